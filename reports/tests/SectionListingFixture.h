#pragma once
// The listing fixture with the project's default contents (reference line 0, the material sets
// of the codes) and command text read as a command file, so that the model is brought up to date
// at the file's end exactly as a user's file is.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "reports/tests/ListingFixture.h"

class SectionListingFixture : public ListingFixture {
protected:
    void SetUp() override {
        ListingFixture::SetUp();
        m_model->SetConcrCode(105);
        m_model->CreateDefaultContents(2, 0);
    }
    // Writes the lines ("\n" between them) to a command file and reads it; no line may give a message.
    void ReadFile(const std::string& lines) {
        const std::filesystem::path file =
            std::filesystem::temp_directory_path() / ("vexa-sections-" + std::to_string(::getpid()) + ".inp");
        std::ofstream(file, std::ios::binary) << lines << "\n";
        std::string messages;
        const int r = m_model->ReadCommandFile(file.string(), &messages, 0);
        std::filesystem::remove(file);
        ASSERT_GE(r, 0) << messages;
        ASSERT_EQ(messages, "") << lines;
    }
    static bool HasLine(const std::vector<std::string>& lines, const std::string& line) {
        for (const std::string& l : lines)
            if (l == line) return true;
        return false;
    }
};
