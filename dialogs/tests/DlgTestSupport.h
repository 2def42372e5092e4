#pragma once
// What the dialog library's tests share: the window-layer test state (hand-stepped clock, message
// boxes collected), a caller's resource module of its own (its 62300 differs from the library's),
// a profile and a folder of the test's own, a project made as a user's command file makes it,
// and the library's interface object.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "dialogs/interface/VexaDlg.h"
#include "model/Structure.h"
#include "platform/Format.h"
#include "platform/Profile.h"
#include "platform/tests/UiTestSupport.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/ResourceModule.h"

namespace dlgtest {

inline constexpr const char* kCallerMessages = "The caller's own messages";
inline constexpr vx::ResourceString kCallerStrings[] = {{62300, kCallerMessages}};
inline const vx::CResourceModule& CallerResources() {
    static const vx::CResourceModule module({.name = "caller", .strings = kCallerStrings});
    return module;
}

class DlgTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        vx::SetProfileName(vx::Format("DlgTest-%d", static_cast<int>(::getpid())));
        dir = std::filesystem::temp_directory_path() / vx::Format("vexa-dlg-%d", static_cast<int>(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        m_oldFolder = std::filesystem::current_path();
        m_caller = std::make_unique<vx::CResourceGuard>(CallerResources());
        NewProject(105);
    }
    // A new frame project of those codes with their default contents in place of the test's one
    // (no steel code: the project's own).
    void NewProject(int concrete, int steel = 0) {
        model = std::make_unique<CStructure>(2);
        model->SetConcrCode(concrete);
        if (steel) model->SetSteelCode(steel);
        model->CreateDefaultContents(2, 0);
    }
    void TearDown() override {
        model.reset();
        m_caller.reset();
        vx::SetFileDialogHandler({});
        std::filesystem::current_path(m_oldFolder);
        std::filesystem::remove_all(dir);
        std::error_code ec;
        std::filesystem::remove(vx::GetProfilePath(), ec);
        vx::SetProfileName("Vexa");
        UiTest::TearDown();
    }
    // Writes a file of the test's folder; its path.
    std::string WriteFile(const std::string& name, const std::string& text) {
        const std::filesystem::path p = dir / name;
        std::ofstream(p, std::ios::binary) << text;
        return p.string();
    }
    // Reads command lines ("\n" between them) as a command file; no line may give a message.
    void Read(const std::string& lines) {
        std::string messages;
        const int r = model->ReadCommandFile(WriteFile("input.inp", lines + "\n"), &messages, 0);
        ASSERT_GE(r, 0) << messages;
        ASSERT_EQ(messages, "") << lines;
    }
    int Modal(int type, void* arg = nullptr, vx::HWND parent = 0) {
        return library.DoModalDialog(type, model.get(), parent, arg);
    }

    std::filesystem::path dir;
    std::unique_ptr<CStructure> model;
    CVexaDlg library;

private:
    std::filesystem::path m_oldFolder;
    std::unique_ptr<vx::CResourceGuard> m_caller;
};

}  // namespace dlgtest
