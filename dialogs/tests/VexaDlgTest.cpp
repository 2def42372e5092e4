// The dialog library's interface: the type tables of both calls and the switch of the resource
// module around every call.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "dialogs/interface/IVexaDlgApp.h"
#include "dialogs/tests/DlgTestSupport.h"
#include "platform/StringTable.h"
#include "tests/support/TestPaths.h"

using namespace vx;
using dlgtest::DlgTest;
using dlgtest::kCallerMessages;

namespace {

class VexaDlgTest : public DlgTest {};

// Each modal script presses a button and notes what string 62300 read while the dialog ran.
TEST_F(VexaDlgTest, ModalTypesGiveTheirResultsUnderTheLibrarysResources) {
    struct Row {
        const char* what;
        int type;
        bool structure;
        int button;  // 0: no dialog may show
        int result;
    };
    const Row rows[] = {
        {"test dialog, OK", 0, true, IDOK, 1},
        {"test dialog, Cancel", 0, true, IDCANCEL, 2},
        {"no dialog of type 8", 8, true, 0, 0},
        {"no dialog of type 11", 11, true, 0, 0},
        {"list properties without a model returns at once", 10, false, 0, 0},
        {"a sheet of sections without pages", 7, true, 0, -1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        std::string during;
        bool shown = false;
        ClearModalScripts();
        PushModalScript([&](CWnd& w) {
            shown = true;
            during = LoadResourceString(62300);
            w.Click(row.button);
        });
        EXPECT_EQ(library.DoModalDialog(row.type, row.structure ? model.get() : nullptr, 0, nullptr), row.result);
        EXPECT_EQ(shown, row.button != 0);
        if (row.button) {
            EXPECT_EQ(during, "Error and warning messages");
        }
        EXPECT_EQ(LoadResourceString(62300), kCallerMessages);
    }
    EXPECT_TRUE(boxes.empty());
}

TEST_F(VexaDlgTest, ModelessWindowsBelongToTheCaller) {
    CFrameWnd caller;
    ASSERT_TRUE(caller.Create("Caller", nullptr, Rect{0, 0, 400, 300}));
    std::unique_ptr<CWnd> test(library.CreateModelessWindow(0, model.get(), &caller, 0));
    ASSERT_NE(test, nullptr);
    EXPECT_EQ(test->GetWindowText(), "Test of VexaDlg interface");
    EXPECT_EQ(test->GetOwner(), &caller);
    EXPECT_TRUE(test->IsWindowVisible());

    std::unique_ptr<CWnd> alias(library.CreateModelessWindow(11, model.get(), &caller, 0));
    ASSERT_NE(alias, nullptr);
    EXPECT_EQ(alias->GetWindowText(), "Alias input");
    EXPECT_FALSE(alias->IsWindowVisible());

    EXPECT_EQ(library.CreateModelessWindow(9, model.get(), &caller, 0), nullptr);
    EXPECT_EQ(LoadResourceString(62300), kCallerMessages);
    EXPECT_TRUE(boxes.empty());
}

TEST(DlgLibraryResources, EveryTemplateStringAndMenuIsSound) {
    EXPECT_EQ(LintResourceModule(CIVexaDlgApp::Resources()), std::vector<std::string>{});
}

// The exported functions, as the programs bind them.
TEST_F(VexaDlgTest, TheModuleHandsOutAndTakesBackInterfaceObjects) {
    CDlgLibrary dll;
    ASSERT_TRUE(dll.Load(VEXA_BIN_DIR));
    PushModalScript([](CWnd& w) { w.Click(IDOK); });
    EXPECT_EQ(dll.DoModalDialog(0, model.get(), 0, nullptr), IDOK);
    EXPECT_EQ(LoadResourceString(62300), kCallerMessages);
}

}  // namespace
