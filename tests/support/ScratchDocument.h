#pragma once
// A project document in a scratch folder of its own, the active document for as long as it lives,
// so that the error file a project writes beside its document can be read back by a test. Made as a
// member of a fixture, it is active before the fixture's SetUp makes the project and is put away
// (deactivated, folder removed) after its TearDown has deleted the project.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "platform/ActiveDocument.h"
#include "platform/TextFile.h"

class ScratchDocument {
public:
    // `tag` starts the folder's name (the process and the test make it unique); `file` is the
    // document's name in it.
    explicit ScratchDocument(const std::string& tag, const std::string& file = "bridge.vmd")
        : m_dir(std::filesystem::temp_directory_path() /
                (tag + "_" + std::to_string(::getpid()) + "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name())),
          m_errFile(m_dir / (std::filesystem::path(file).stem().string() + ".err")) {
        std::error_code ec;
        std::filesystem::remove_all(m_dir, ec);
        std::filesystem::create_directories(m_dir);
        m_doc.SetPathName((m_dir / file).string());
        vx::SetActiveDocument(&m_doc);
    }
    ~ScratchDocument() {
        vx::SetActiveDocument(nullptr);
        std::error_code ec;
        std::filesystem::remove_all(m_dir, ec);
    }
    ScratchDocument(const ScratchDocument&) = delete;
    ScratchDocument& operator=(const ScratchDocument&) = delete;

    const std::filesystem::path& Dir() const { return m_dir; }
    vx::CPlainDocument* Get() { return &m_doc; }
    // The text of the project's error file (the document's name with ".err"); empty when none.
    std::string ErrFile() const {
        std::string text;
        vx::ReadTextFile(m_errFile.string(), text);
        return text;
    }

private:
    std::filesystem::path m_dir;
    std::filesystem::path m_errFile;
    vx::CPlainDocument m_doc;
};
