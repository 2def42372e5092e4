// The start dialog (modal type 9) on a project of codes 101 and 201.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "dialogs/tests/DlgTestSupport.h"

using namespace vx;
using dlgtest::DlgTest;

namespace {

class StartDlgTest : public DlgTest {
protected:
    void SetUp() override {
        DlgTest::SetUp();
        model->SetConcrCode(101);
        model->SetSteelCode(201);
        model->SetProjectNo(7);
        model->SetName("Old");
    }
    bool Unchanged() const {
        return model->GetProjectNo() == 7 && model->GetName() == "Old" && model->GetConcrCode() == 101 &&
               model->GetSteelCode() == 201;
    }
};

TEST_F(StartDlgTest, OkWritesTheProjectAndTheChosenCodes) {
    struct Row {
        const char* what;
        std::function<void(CWnd&)> edit;
        int concrete, steel;
        std::string name;
    };
    const std::string thirty(30, 'x');
    const Row rows[] = {
        {"unchanged", [](CWnd&) {}, 105, 202, "New project"},
        {"AASHTO", [](CWnd& w) { w.SelectItem(1148, 2); }, 106, 202, "New project"},
        {"the older steel code", [](CWnd& w) { w.SelectItem(1149, 1); }, 105, 201, "New project"},
        {"a title of 30 characters", [&](CWnd& w) { w.Type(1003, thirty); }, 105, 202, thirty},
        // Thirty characters, not thirty bytes: each "ø" is two bytes.
        {"a title of 30 characters in UTF-8", [](CWnd& w) { w.Type(1003, std::string(15, 'a') + "øøøøøøøøøøøøøøø"); },
         105, 202, std::string(15, 'a') + "øøøøøøøøøøøøøøø"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        model->SetProjectNo(7);
        int choice = -5;
        std::string concreteText;
        PushModalScript([&](CWnd& w) {
            auto& dlg = static_cast<CDialog&>(w);
            concreteText = dlg.GetControl<CComboBox>(1148)->GetText(2);
            row.edit(w);
            w.Click(IDOK);
        });
        EXPECT_EQ(Modal(9, &choice), IDOK);
        EXPECT_EQ(concreteText, "AASHTO LRFD 2012");
        EXPECT_EQ(choice, 1);
        EXPECT_EQ(model->GetProjectNo(), 1);
        EXPECT_EQ(model->GetName(), row.name);
        EXPECT_EQ(model->GetConcrCode(), row.concrete);
        EXPECT_EQ(model->GetSteelCode(), row.steel);
    }
    EXPECT_TRUE(boxes.empty());
}

TEST_F(StartDlgTest, BadFieldsKeepTheDialogOpenAndTheProjectUnchanged) {
    struct Row {
        int id;
        std::string text;
        const char* prompt;
    };
    const Row rows[] = {
        {1003, std::string(31, 'x'), "Please enter no more than 30 characters."},
        {1011, "1.5", "Please enter an integer."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.prompt);
        boxes.clear();
        bool open = false;
        int focus = 0;
        int choice = -5;
        PushModalScript([&](CWnd& w) {
            w.Type(row.id, row.text);
            w.Click(IDOK);
            open = w.IsWindow();
            focus = CWnd::GetFocus() ? CWnd::GetFocus()->GetDlgCtrlID() : 0;
            EXPECT_TRUE(Unchanged());
            w.Click(IDCANCEL);
        });
        EXPECT_EQ(Modal(9, &choice), IDCANCEL);
        EXPECT_TRUE(open);
        EXPECT_EQ(focus, row.id);
        EXPECT_EQ(boxes, std::vector<std::string>{row.prompt});
        EXPECT_EQ(choice, 0);
        EXPECT_TRUE(Unchanged());
    }
}

TEST_F(StartDlgTest, CancelChangesNothingAndANullOutValueIsFine) {
    int choice = -5;
    PushModalScript([](CWnd& w) { w.Click(IDCANCEL); });
    EXPECT_EQ(Modal(9, &choice), IDCANCEL);
    EXPECT_EQ(choice, 0);
    EXPECT_TRUE(Unchanged());
    PushModalScript([](CWnd& w) { w.Click(IDOK); });
    EXPECT_EQ(Modal(9, nullptr), IDOK);
    EXPECT_EQ(model->GetName(), "New project");
}

}  // namespace
