// The dialog-library binding: the real library loads and makes and deletes its interface object;
// without the library, or with a library lacking one of its functions, the user is told once and
// every use does nothing.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/tests/UiTestSupport.h"
#include "platform/ui/DlgLibrary.h"
#include "tests/support/TestPaths.h"

using namespace vx;

namespace {

class DlgLibrary : public UiTest {};

TEST_F(DlgLibrary, TheRealLibraryLoadsFromTheProgramsFolder) {
    EXPECT_TRUE(std::filesystem::equivalent(ExecutableFolder(), VEXA_BIN_DIR));
    CDlgLibrary lib;
    ASSERT_TRUE(lib.Load());
    EXPECT_TRUE(boxes.empty());
    // The test dialog answers; the design sheet without a model, and a type that names nothing,
    // show nothing and say nothing.
    PushModalScript([](CWnd& w) { w.Click(IDOK); });
    EXPECT_EQ(lib.DoModalDialog(0, nullptr, 0, nullptr), IDOK);
    EXPECT_EQ(lib.DoModalDialog(3, nullptr, 0, nullptr), 0);
    EXPECT_EQ(lib.DoModalDialog(8, nullptr, 0, nullptr), 0);
    EXPECT_EQ(lib.CreateModelessWindow(9, nullptr, nullptr, 0), nullptr);
    EXPECT_TRUE(boxes.empty());
    lib.Free();
    EXPECT_FALSE(lib.IsLoaded());
}

TEST_F(DlgLibrary, TheInterfaceFunctionsMakeAndFreeOneObject) {
    CDlgLibrary lib;
    ASSERT_TRUE(lib.Load());
    // The same calls the binding makes, by hand: deleting null is harmless.
    void* module = dlopen((std::string(VEXA_BIN_DIR) + "/" + CDlgLibrary::kFileName).c_str(), RTLD_NOW);
    ASSERT_NE(module, nullptr);
    auto get = reinterpret_cast<GetVexaDlgInterfaceFn>(dlsym(module, CDlgLibrary::kGetName));
    auto del = reinterpret_cast<DeleteVexaDlgInterfaceFn>(dlsym(module, CDlgLibrary::kDeleteName));
    ASSERT_TRUE(get && del);
    I_VexaDlg* dlg = get();
    ASSERT_NE(dlg, nullptr);
    del(dlg);
    del(nullptr);
    dlclose(module);
}

TEST_F(DlgLibrary, WithoutTheLibraryTheMessageComesOnceAndNothingHappens) {
    CDlgLibrary lib;
    EXPECT_FALSE(lib.Load("/nonexistent-folder"));
    EXPECT_FALSE(lib.Load("/nonexistent-folder"));
    EXPECT_EQ(lib.DoModalDialog(9, nullptr, 0, nullptr), 0);
    EXPECT_EQ(boxes, std::vector<std::string>{"Finner ikke programfilen libIVexaDlg44.so!"});
}

TEST_F(DlgLibrary, ALibraryLackingAFunctionIsNamedOnceAndNotUsed) {
    CDlgLibrary lib;
    ASSERT_TRUE(lib.Load(VEXA_STUB_DLG_DIR));
    EXPECT_EQ(lib.DoModalDialog(9, nullptr, 0, nullptr), 0);
    EXPECT_EQ(boxes, std::vector<std::string>{
                         "Finner ikke funksjonen DeleteVexaDlgInterface i programfilen libIVexaDlg44.so!"});
}

}  // namespace
