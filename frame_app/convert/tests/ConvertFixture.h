#pragma once
// The fixture of the converter's in-process tests: a new frame project with its default contents,
// older-syntax text converted into it through the driver, the converter's error and warning texts
// and notes kept to be read back, and the check every message table makes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame_app/convert/ConvertDriver.h"
#include "frame_app/convert/FrameConvert.h"
#include "tests/support/CommandFixture.h"
#include "tests/support/Describe.h"

class ConvertFixture : public CommandFixture {
protected:
    void SetUp() override {
        CommandFixture::SetUp();
        m_model->SetNo(1);
        m_model->CreateDefaultContents(2, 0);
    }
    // Converts `old` into the project; the driver's result (1 when a command erred or warned).
    int Convert(const std::string& old) {
        CFrameConvert converter;
        std::string text;
        const int result = vx::convert::ConvertOldCommands(*m_model, old, converter, text);
        m_errors = *converter.GetErrors();
        m_warnings = *converter.GetWarnings();
        m_notes = converter.GetNotes();
        return result;
    }
    // Converts `old` and expects exactly these error and warning texts; an error changes nothing.
    void ExpectMessages(const std::string& old, const std::string& errors, const std::string& warnings) {
        const std::string before = testing::PrintToString(Describe(*m_model));
        EXPECT_EQ(Convert(old), errors.empty() && warnings.empty() ? 0 : 1);
        EXPECT_EQ(m_errors, errors);
        EXPECT_EQ(m_warnings, warnings);
        if (!errors.empty()) {
            EXPECT_EQ(testing::PrintToString(Describe(*m_model)), before);
        }
    }
    std::string m_errors, m_warnings;
    std::vector<ConvertNote> m_notes;
};
