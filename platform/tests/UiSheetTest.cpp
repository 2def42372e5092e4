// Property sheets: pages that refuse to be left, Apply following the pages' modified flags, OK,
// Cancel and help, a modeless sheet in a frame window with the frame's own buttons, and the
// wizard mode's Back, Next, Finish and Cancel.
#include <gtest/gtest.h>

#include "platform/tests/UiTestSupport.h"
#include "platform/tests/UiTestTemplates.h"
#include "platform/ui/Menu.h"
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

// F1 in a page or in the sheet is the sheet's Help: the active page's topic.
TEST_F(UiSheet, F1InAPageOrTheSheetAsksForTheActivePagesHelp) {
    PushModalScript([&](CWnd&) {
        a.PressKey(VK_F1);
        sheet.SetActivePage(1);
        sheet.PressKey(VK_F1);
        b.PressKey(VK_ESCAPE);
    });
    EXPECT_EQ(sheet.DoModal(), IDCANCEL);
    EXPECT_EQ(TakeHelpRequests(), (std::vector<unsigned>{220, 221}));
}

// F1 as the user presses it (PressHelpKey on the window in front): from the field that has the
// focus in a page it climbs to that page's help; without a focus in the window, to the active
// page's.
TEST_F(UiSheet, F1PressedInAPagesFieldAsksForThatPagesHelp) {
    PushModalScript([&](CWnd&) {
        a.GetDlgItem(1001)->SetFocus();
        EXPECT_TRUE(PressHelpKey(sheet));
        sheet.SetActivePage(1);
        b.SetFocus();
        EXPECT_TRUE(PressHelpKey(sheet));
        b.PressKey(VK_ESCAPE);
    });
    EXPECT_EQ(sheet.DoModal(), IDCANCEL);
    EXPECT_EQ(TakeHelpRequests(), (std::vector<unsigned>{220, 221}));
}

// A modal sheet is the window the user works in while it runs; its owner is in front again after.
TEST_F(UiSheet, AModalSheetIsTheActiveWindowWhileItRuns) {
    COwnerWnd owner;
    ASSERT_TRUE(owner.Create("Owner", nullptr));
    owner.SetActiveWindow();
    CPropertySheet owned{"Material properties", &owner};
    CNumberPage page;
    owned.AddPage(&page);
    const CWnd* during = nullptr;
    PushModalScript([&](CWnd&) {
        during = CWnd::GetActiveWindow();
        owned.Click(IDCANCEL);
    });
    EXPECT_EQ(owned.DoModal(), IDCANCEL);
    EXPECT_EQ(during, &owned);
    EXPECT_EQ(CWnd::GetActiveWindow(), &owner);
    owner.DestroyWindow();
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

// Wizard pages: each sets the buttons it serves with on activation and may refuse a step.
class CWizNumberPage : public CNumberPage {
public:
    int answerNext = 0, backs = 0;
    bool OnSetActive() override {
        GetSheet()->SetWizardButtons(PSWIZB_NEXT);
        return true;
    }
    int OnWizardNext() override { return answerNext; }
    int OnWizardBack() override {
        ++backs;
        return 0;
    }
};

class CWizLastPage : public CCheckPage {
public:
    bool agree = false;
    int finishes = 0;
    bool OnSetActive() override {
        GetSheet()->SetWizardButtons(PSWIZB_BACK | PSWIZB_FINISH);
        return true;
    }
    bool OnWizardFinish() override {
        ++finishes;
        return agree;
    }
};

class UiWizard : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        sheet.SetWizardMode();
        sheet.AddPage(&a);
        sheet.AddPage(&b);
    }
    bool Serves(int id) const {
        const CWnd* w = sheet.GetDlgItem(id);
        return w && w->IsWindowVisible() && w->IsWindowEnabled();
    }
    CWizNumberPage a;
    CWizLastPage b;
    CPropertySheet sheet{"Beam"};
};

TEST_F(UiWizard, BackNextAndFinishServeAsThePagesSayAndMayBeRefused) {
    PushModalScript([&](CWnd&) {
        // No tabs: the pages start at the top, and a tab cannot be clicked.
        EXPECT_EQ(sheet.GetPageRect().y, 7);
        EXPECT_FALSE(sheet.ClickTab(1));
        EXPECT_EQ(sheet.GetDlgItem(IDOK), nullptr);
        EXPECT_EQ(sheet.GetDlgItem(ID_APPLY_NOW), nullptr);
        EXPECT_TRUE(Serves(ID_WIZNEXT));
        EXPECT_FALSE(Serves(ID_WIZBACK));
        EXPECT_FALSE(Serves(ID_WIZFINISH));
        EXPECT_FALSE(sheet.PressBack());
        EXPECT_FALSE(sheet.PressFinish());
        // Finish shares Next's place.
        EXPECT_EQ(sheet.GetDlgItem(ID_WIZFINISH)->GetWindowRect().x, sheet.GetDlgItem(ID_WIZNEXT)->GetWindowRect().x);
        // The page refuses Next; then its fields refuse to be left.
        a.answerNext = -1;
        EXPECT_TRUE(sheet.Click(ID_WIZNEXT));  // pressed, and refused
        EXPECT_EQ(sheet.GetActiveIndex(), 0);
        a.answerNext = 0;
        a.Type(1001, "3O");
        EXPECT_FALSE(sheet.PressNext());
        EXPECT_EQ(sheet.GetActiveIndex(), 0);
        EXPECT_EQ(boxes, std::vector<std::string>{kPromptNumber});
        a.Type(1001, "35");
        EXPECT_TRUE(sheet.PressNext());
        EXPECT_EQ(sheet.GetActiveIndex(), 1);
        EXPECT_TRUE(Serves(ID_WIZBACK));
        EXPECT_TRUE(Serves(ID_WIZFINISH));
        EXPECT_FALSE(Serves(ID_WIZNEXT));
        EXPECT_FALSE(sheet.PressNext());
        // Finish that the page refuses keeps the sheet open.
        EXPECT_TRUE(sheet.Click(ID_WIZFINISH));  // pressed, and refused
        EXPECT_EQ(b.finishes, 1);
        EXPECT_TRUE(sheet.PressBack());
        EXPECT_EQ(a.backs, 0);  // Back is asked of the page it leaves
        EXPECT_EQ(sheet.GetActiveIndex(), 0);
        // A page may name the page to go to by its template.
        a.answerNext = kPageB.id;
        b.agree = true;
        a.PressKey(VK_RETURN);  // Enter is Next
        EXPECT_EQ(sheet.GetActiveIndex(), 1);
        EXPECT_TRUE(sheet.PressBack());
        EXPECT_TRUE(sheet.PressNext());
        b.PressKey(VK_RETURN);  // and Finish on the last page
    });
    EXPECT_EQ(sheet.DoModal(), ID_WIZFINISH);
    EXPECT_EQ(b.finishes, 2);
    EXPECT_DOUBLE_EQ(a.value, 35.0);
    EXPECT_EQ(a.applied, 0);  // a wizard applies nothing itself
}

TEST_F(UiWizard, CancelEndsTheWizardAndADisabledFinishShowsButDoesNotServe) {
    PushModalScript([&](CWnd&) {
        sheet.SetWizardButtons(PSWIZB_DISABLEDFINISH);
        EXPECT_TRUE(sheet.GetDlgItem(ID_WIZFINISH)->IsWindowVisible());
        EXPECT_FALSE(Serves(ID_WIZFINISH));
        EXPECT_FALSE(sheet.GetDlgItem(ID_WIZNEXT)->IsWindowVisible());
        EXPECT_FALSE(sheet.PressFinish());
        sheet.Click(IDCANCEL);
    });
    EXPECT_EQ(sheet.DoModal(), IDCANCEL);
    EXPECT_EQ(a.reset, 1);
}

constexpr const DlgTemplate* kTemplates[] = {&kPageA, &kPageB};

TEST(TemplateLint, TheSheetTestsTemplatesAreSound) {
    for (const DlgTemplate* t : kTemplates) EXPECT_EQ(LintTemplate(*t), std::vector<std::string>{});
}

}  // namespace
