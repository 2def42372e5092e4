#pragma once
// A project model with its interpreter for the frame-model command tests: runs command text at a
// chosen warning level and keeps the messages of the last run.
#include <string>

#include "tests/support/CommandFixture.h"

class FrameFixture : public CommandFixture {
protected:
    // One line (a line end is added) at a warning level (1 unless given).
    int Run(const std::string& text, int level = 1) {
        Level(level);
        return CommandFixture::Run(text + "\r\n");
    }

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
};
