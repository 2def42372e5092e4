// Property sheets: pages that refuse to be left, Apply following the pages' modified flags, OK,
// Cancel and help, and a modeless sheet in a frame window with the frame's own buttons.
#include <gtest/gtest.h>

#include "platform/tests/UiTestSupport.h"
#include "platform/tests/UiTestTemplates.h"
#include "platform/ui/PropertySheet.h"

using namespace vx;
using namespace vx::uitest;

namespace {

// A frame that records the messages it gets.
class COwnerWnd : public CFrameWnd {
public:
    std::vector<unsigned> got;

protected:
    std::int64_t OnMessage(unsigned msg, std::uint64_t, std::int64_t) override {
        got.push_back(msg);
        return 0;
    }
};

class CNumberPage : public CPropertyPage {
public:
    CNumberPage() : CPropertyPage(kPageA) {}
    double value = 30.0;
    int applied = 0, reset = 0;
    bool refuseApply = false;
    bool OnApply() override {
        if (refuseApply) return false;
        ++applied;
        return true;
    }
    void OnReset() override { ++reset; }

protected:
    void DoDataExchange(CDataExchange& dx) override { DDX_Text(dx, 1001, value); }
};

class CCheckPage : public CPropertyPage {
public:
    CCheckPage() : CPropertyPage(kPageB) {}
    int applied = 0;
    bool OnApply() override {
        ++applied;
        return true;
    }
};

class UiSheet : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        sheet.AddPage(&a);
        sheet.AddPage(&b);
    }
    CNumberPage a;
    CCheckPage b;
    CPropertySheet sheet{"Material properties"};
};

TEST_F(UiSheet, APageThatRefusesToBeLeftKeepsTheSheetOnIt) {
    PushModalScript([&](CWnd&) {
        EXPECT_EQ(sheet.GetActiveIndex(), 0);
        EXPECT_EQ(sheet.GetTabCaption(0), "Concrete");
        EXPECT_EQ(sheet.GetTabCaption(1), "Steel");
        EXPECT_FALSE(b.IsWindow());  // made when first shown
        a.Type(1001, "3O");
        EXPECT_FALSE(sheet.ClickTab(1));
        EXPECT_EQ(sheet.GetActiveIndex(), 0);
        EXPECT_TRUE(a.IsWindowVisible());
        EXPECT_FALSE(sheet.PressOK());  // nor can OK leave it
        EXPECT_EQ(boxes, (std::vector<std::string>{kPromptNumber, kPromptNumber}));
        a.Type(1001, "35");
        EXPECT_TRUE(sheet.ClickTab(1));
        EXPECT_TRUE(b.IsWindowVisible());
        EXPECT_FALSE(a.IsWindowVisible());
        sheet.Click(IDOK);
    });
    EXPECT_EQ(sheet.DoModal(), IDOK);
    EXPECT_DOUBLE_EQ(a.value, 35.0);
    EXPECT_EQ(a.applied, 1);
    EXPECT_EQ(b.applied, 1);
    EXPECT_FALSE(a.IsWindow());
}

TEST_F(UiSheet, ApplyFollowsTheModifiedFlagsAndOKAppliesEveryPageMade) {
    PushModalScript([&](CWnd&) {
        CWnd* apply = sheet.GetDlgItem(ID_APPLY_NOW);
        ASSERT_NE(apply, nullptr);
        EXPECT_FALSE(apply->IsWindowEnabled());
        EXPECT_FALSE(sheet.Click(ID_APPLY_NOW));
        a.SetModified();
        EXPECT_TRUE(apply->IsWindowEnabled());
        EXPECT_TRUE(sheet.Click(ID_APPLY_NOW));
        EXPECT_EQ(a.applied, 1);
        EXPECT_EQ(b.applied, 0);  // never shown: nothing to apply
        EXPECT_FALSE(a.IsModified());
        EXPECT_FALSE(apply->IsWindowEnabled());
        // A page that refuses its apply becomes the active page and the sheet stays open.
        sheet.SetActivePage(1);
        a.refuseApply = true;
        EXPECT_FALSE(sheet.PressOK());
        EXPECT_EQ(sheet.GetActiveIndex(), 0);
        a.refuseApply = false;
        sheet.Click(IDHELP);
        a.PressKey(VK_RETURN);  // Enter in a page is the sheet's OK
    });
    EXPECT_EQ(sheet.DoModal(), IDOK);
    EXPECT_EQ(a.applied, 2);
    EXPECT_EQ(b.applied, 1);
    EXPECT_EQ(TakeHelpRequests(), std::vector<unsigned>{220});
}

TEST_F(UiSheet, CancelResetsThePagesMade) {
    PushModalScript([&](CWnd&) { a.PressKey(VK_ESCAPE); });
    EXPECT_EQ(sheet.DoModal(), IDCANCEL);
    EXPECT_EQ(a.reset, 1);
    EXPECT_EQ(a.applied, 0);
}

TEST_F(UiSheet, AModelessSheetLivesInAFrameWithTheFramesButtons) {
    COwnerWnd frame;
    ASSERT_TRUE(frame.Create("Materials", nullptr));
    ASSERT_TRUE(sheet.Create(&frame));
    EXPECT_EQ(sheet.GetParent(), &frame);
    EXPECT_EQ(sheet.GetDlgItem(IDOK), nullptr);  // no buttons of its own
    // The pages lie below the tabs; the frame's buttons go below the sheet.
    const Rect pages = sheet.GetPageRect();
    EXPECT_EQ(pages.cx, 300);  // the widest page: 200 dialog units
    EXPECT_EQ(pages.cy, 162);  // the tallest: 100 dialog units
    const int y = sheet.GetWindowRect().Bottom() + 10;
    const struct { int id, x; } buttons[] = {{1054, 15}, {1055, 95}, {1056, 175}};
    for (const auto& bt : buttons) frame.CreateButton(bt.id, "", Rect{bt.x, y, 70, 25}, 0);
    EXPECT_EQ(frame.GetDlgItem(1055)->GetWindowRect().x, 95);
    EXPECT_TRUE(frame.Click(1054));
    EXPECT_TRUE(sheet.ClickTab(1));
    // Closing the frame's sheet only hides it.
    sheet.EndDialog(IDCANCEL);
    EXPECT_TRUE(sheet.IsWindow());
    EXPECT_FALSE(sheet.IsWindowVisible());
}

TEST_F(UiTest, PagesThatAreMembersOfTheirSheetGoFirstAndLeaveIt) {
    // The usual shape: a sheet class whose pages are its members, destroyed before its base.
    struct CMaterialSheet : CPropertySheet {
        CNumberPage concrete;
        CCheckPage steel;
        CMaterialSheet() : CPropertySheet("Materials") {
            AddPage(&concrete);
            AddPage(&steel);
        }
    };
    auto sheet = std::make_unique<CMaterialSheet>();
    PushModalScript([&](CWnd&) { sheet->SetActivePage(1); });
    EXPECT_EQ(sheet->DoModal(), IDCANCEL);
    ASSERT_TRUE(sheet->Create(nullptr));
    sheet.reset();  // with the page windows still made: nothing is touched twice
}

constexpr const DlgTemplate* kTemplates[] = {&kPageA, &kPageB};

TEST(TemplateLint, TheSheetTestsTemplatesAreSound) {
    for (const DlgTemplate* t : kTemplates) EXPECT_EQ(LintTemplate(*t), std::vector<std::string>{});
}

}  // namespace
