#pragma once
// A project model with its interpreter for the frame-model command tests: runs command text at a
// chosen warning level and keeps the messages of the last run.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "command/StructureCmd.h"
#include "model/Structure.h"
#include "platform/MessageBox.h"

class FrameFixture : public ::testing::Test {
protected:
    void SetUp() override {
        vx::SetMessageBoxHandler([](const std::string&, const std::string&, unsigned) { return vx::IDOK; });
        m_model = std::make_unique<CStructure>(2);
    }
    void TearDown() override {
        m_model.reset();
        vx::SetMessageBoxHandler({});
    }
    int Run(const std::string& text, int level = 1) {
        m_messages.clear();
        m_model->GetStructureCmd()->SetWarningLevel(level);
        const std::string line = text + "\r\n";
        return m_model->CommandConvert(&line, &m_messages, 0);
    }
    bool Says(const std::string& text) const { return m_messages.find(text) != std::string::npos; }

    // One row of a refusal table: a line at a warning level, the line's result and a text the
    // messages must hold ("" for no message at all).
    struct Case {
        int level;
        const char* line;
        int result;
        const char* message;
    };
    void RunCases(const Case* cases, size_t count) {
        for (size_t i = 0; i < count; ++i) {
            const Case& c = cases[i];
            SCOPED_TRACE(std::string(c.line) + " at level " + std::to_string(c.level));
            EXPECT_EQ(Run(c.line, c.level), c.result) << m_messages;
            if (*c.message) EXPECT_TRUE(Says(c.message)) << m_messages;
            else EXPECT_TRUE(m_messages.empty()) << m_messages;
        }
    }

    std::unique_ptr<CStructure> m_model;
    std::string m_messages;
};
