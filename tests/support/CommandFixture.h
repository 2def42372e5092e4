#pragma once
// The shared fixture of the tests that drive a project through its command interpreter: a new
// frame project (program id 2), message boxes caught instead of shown, command text run as the
// command page runs it, and the messages of the last run kept to be read back.
// Tests derive from it and add their own model data in SetUp (after CommandFixture::SetUp).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "command/StructureCmd.h"
#include "model/Structure.h"
#include "platform/MessageBox.h"

class CommandFixture : public ::testing::Test {
protected:
    void SetUp() override {
        vx::SetMessageBoxHandler([this](const std::string& text, const std::string&, unsigned) {
            m_boxes.push_back(text);
            return vx::IDOK;
        });
        m_model = std::make_unique<CStructure>(2);
    }
    void TearDown() override {
        m_model.reset();
        vx::SetMessageBoxHandler({});
    }

    // The project vexa-batch --codes 105,202 makes: NS-EN 1992-1-1 and its steel code with their
    // default sets.
    void UseNsEnProject() {
        m_model->SetConcrCode(105);
        m_model->SetSteelCode(202);
        m_model->CreateDefaultContents(2, 0);
    }

    // Runs command text (any number of lines); the smallest line result. The run's messages are
    // in m_messages.
    int Run(const std::string& text, int showBoxes = 0) {
        m_messages.clear();
        return m_model->CommandConvert(&text, &m_messages, showBoxes);
    }
    // True when the last run's messages hold `text`.
    bool Says(const std::string& text) const { return m_messages.find(text) != std::string::npos; }
    // Runs `text` and expects its result and a message text ("" for no message at all).
    void ExpectRun(const std::string& text, int result, const std::string& message) {
        SCOPED_TRACE(text);
        EXPECT_EQ(Run(text), result) << m_messages;
        if (message.empty())
            EXPECT_EQ(m_messages, "");
        else
            EXPECT_TRUE(Says(message)) << "expected \"" << message << "\" in:\n" << m_messages;
    }
    void Level(int level) { m_model->GetStructureCmd()->SetWarningLevel(level); }

    // One row of a table of lines run at a warning level: the line's result and a text its messages
    // must hold ("" holds in any messages).
    struct LevelCase {
        int level;
        std::string line;
        int result;
        std::string message;
    };
    // Runs each row at its level and checks its result and message. `prepare` runs before each row,
    // `check` after it, to look at what the row left behind.
    void RunLevelCases(const std::vector<LevelCase>& rows, const std::function<void(const LevelCase&)>& check = {},
                       const std::function<void()>& prepare = {}) {
        for (const LevelCase& row : rows) {
            SCOPED_TRACE("level " + std::to_string(row.level) + ": " + row.line);
            if (prepare) prepare();
            Level(row.level);
            EXPECT_EQ(Run(row.line), row.result) << m_messages;
            EXPECT_TRUE(Says(row.message)) << "expected \"" << row.message << "\" in:\n" << m_messages;
            if (check) check(row);
        }
    }
    CStructureCmd* Cmd() { return m_model->GetStructureCmd(); }

    std::unique_ptr<CStructure> m_model;
    std::string m_messages;
    std::vector<std::string> m_boxes;  // texts of the boxes shown, in order
};
