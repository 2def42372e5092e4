// The listing dialogs: the listing window (modal type 6), "List properties" (type 10) and "List
// section coordinates".
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "analysis/Frame.h"
#include "dialogs/common/ListingDlg.h"
#include "dialogs/tests/DlgTestSupport.h"
#include "model/Node.h"
#include "platform/ui/Menu.h"
#include "platform/ui/Print.h"
#include "reports/FrameDoc.h"
#include "tests/support/BatchRun.h"

using namespace vx;
using dlgtest::DlgTest;

namespace {

// find gives npos only when the part is missing, so an empty part counts as found.
bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Runs the command through the shell and gives what it writes to standard output. The exit status
// is dropped, and a command that cannot be started gives an empty string, so callers see a failure
// only as text they don't find.
std::string Capture(const std::string& command) {
    std::string out;
    if (FILE* p = popen(command.c_str(), "r")) {
        char buf[4096];
        // The buffer is not null-terminated, so the count from fread sets how much is appended; a
        // count of 0 (end or error) ends the loop.
        for (size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
        pclose(p);
    }
    return out;
}

class ListingDlgTest : public DlgTest {
protected:
    // Opens the listing window on `text` and runs `script` on it.
    int Show(std::string text, const std::function<void(CListingDlg&)>& script) {
        // Pushed before Modal, since that call returns only once the dialog has ended: each script
        // has to end the window itself. The cast is unchecked and holds because modal type 6 opens
        // a CListingDlg.
        PushModalScript([&](CWnd& w) { script(static_cast<CListingDlg&>(w)); });
        return Modal(6, &text);
    }
};

TEST_F(ListingDlgTest, TheTextShowsFromItsStart) {
    const std::string text = "Line 1\r\nLine 2\r\nLine 3\r\n";
    // Started at -1, which no check below accepts, so a script that never ran can't pass for a
    // selection at 0.
    int start = -1, end = -1, first = -1;
    std::string shown, caption;
    EXPECT_EQ(Show(text,
                   [&](CListingDlg& dlg) {
                       auto* edit = dlg.GetControl<CEdit>(CListingDlg::kTextId);
                       edit->GetSel(start, end);
                       first = edit->GetFirstVisibleLine();
                       shown = edit->GetWindowText();
                       caption = dlg.GetWindowText();
                       // Leaves by the menu's own exit command, not by EndDialog, so the IDOK
                       // expected from Show is the result that command gives.
                       dlg.ChooseMenuItem(ID_APP_EXIT);
                   }),
              IDOK);
    EXPECT_EQ(caption, "Listing");
    EXPECT_EQ(shown, text);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, 0);
    EXPECT_EQ(first, 0);
}

TEST_F(ListingDlgTest, ResizingKeepsTheTextFillingTheWindow) {
    Rect r;
    Show("x", [&](CListingDlg& dlg) {
        dlg.Resize(800, 600);
        // Read while the window is still open and checked after it has closed. The text control
        // has to start at 0, 0 and take the full 800 x 600 given to Resize.
        r = dlg.GetDlgItem(CListingDlg::kTextId)->GetWindowRect();
        dlg.EndDialog(IDOK);
    });
    EXPECT_EQ(r.x, 0);
    EXPECT_EQ(r.y, 0);
    EXPECT_EQ(r.cx, 800);
    EXPECT_EQ(r.cy, 600);
}

TEST_F(ListingDlgTest, SaveAsksOnceAndWritesTheTextAsItIs) {
    // Line ends of both kinds: the file keeps the text's own.
    const std::string text = "Nodes\r\n  1  0.000\n  2  1.000\r\n";
    int asked = 0;
    std::string first = (dir / "first.lst").string(), second = (dir / "second.lst").string();
    // Stands in for the user's file dialog; returning true accepts the path. It refers to locals
    // of this test, and DlgTest::TearDown replaces it with an empty handler.
    SetFileDialogHandler([&](const FileDialogRequest& r, std::string& path) {
        EXPECT_FALSE(r.open);
        EXPECT_EQ(r.defaultExt, "lst");
        // The first request gets the first path and later ones the second, so the two files show
        // which command asked.
        path = ++asked == 1 ? first : second;
        return true;
    });
    std::string initialName;
    Show(text, [&](CListingDlg& dlg) {
        initialName = dlg.GetFileName();
        dlg.ChooseMenuItem(ID_FILE_SAVE);
        PumpMessages();
        dlg.ChooseMenuItem(ID_FILE_SAVE);
        PumpMessages();
        // The second Save reuses the path chosen at the first, so the count stays at 1; Save As
        // asks again although a path is known.
        EXPECT_EQ(asked, 1);
        dlg.ChooseMenuItem(ID_FILE_SAVE_AS);
        PumpMessages();
        EXPECT_EQ(asked, 2);
        dlg.EndDialog(IDOK);
    });
    EXPECT_EQ(initialName, "noname.lst");
    // The text mixes "\r\n" and a bare "\n", so any translation of line ends on writing would make
    // the files differ from it.
    EXPECT_EQ(test::ReadWholeFile(first), text);
    EXPECT_EQ(test::ReadWholeFile(second), text);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(ListingDlgTest, AFileThatCannotBeWrittenIsNamed) {
    // SetUp makes the test's folder anew and empty, so this subfolder doesn't exist and the file
    // can't be opened for writing.
    const std::string bad = (dir / "no-such-folder" / "x.lst").string();
    SetFileDialogHandler([&](const FileDialogRequest&, std::string& path) {
        path = bad;
        return true;
    });
    int saved = -1;
    Show("text", [&](CListingDlg& dlg) {
        dlg.ChooseMenuItem(ID_FILE_SAVE);
        PumpMessages();
        saved = dlg.GetSaved();
        dlg.EndDialog(IDOK);
    });
    // Saved must read 0 after the failed write; the initial -1 would mean that the script never
    // got there.
    EXPECT_EQ(saved, 0);
    EXPECT_EQ(boxes, std::vector<std::string>{Format(kUnableToOpenListing, bad.c_str())});
}

TEST_F(ListingDlgTest, WithoutAModelTheTextLiesInTheSheetsOwnRectangle) {
    // The rectangle runs downwards into negative y: 1780 - 120 = 1660 wide and 2820 high for a
    // default page setup.
    EXPECT_EQ(ListingPrintRect(PageSetup{}), CRect(120, 0, 1780, -2820));
    // Without a model the window starts empty, whatever the text.
    std::string text = "not read";
    std::string shown = "?";
    // Show can't be used here because it goes through Modal, which passes the test's model; the
    // library is called directly with a null one.
    PushModalScript([&](CWnd& w) {
        shown = w.GetDlgItem(CListingDlg::kTextId)->GetWindowText();
        static_cast<CDialog&>(w).EndDialog(IDOK);
    });
    library.DoModalDialog(6, nullptr, 0, &text);
    EXPECT_EQ(shown, "");
}

TEST_F(ListingDlgTest, PrintWritesTheTextBlocksPagesUnderTheReportsHeader) {
    std::string text;
    // 200 rows are more than one page holds, which the last checks rely on: row 200 must be in the
    // document but not on page 1.
    for (int i = 1; i <= 200; ++i) text += Format("Row %d of the listing\r\n", i);
    model->GetFrameDocPtr()->SetInclHeader(1);
    const std::string pdf = (dir / "listing.pdf").string();
    SetPrintDialogHandler([&](PrintRequest& r) {
        r.path = pdf;
        return true;
    });
    Show(text, [&](CListingDlg& dlg) {
        dlg.ChooseMenuItem(ID_FILE_PRINT);
        PumpMessages();
        dlg.EndDialog(IDOK);
    });
    // DlgTest::TearDown itself resets only the file dialog handler, so this one is cleared here,
    // before the local path it refers to goes away.
    SetPrintDialogHandler({});
    const std::string bytes = test::ReadWholeFile(pdf);
    ASSERT_EQ(bytes.rfind("%PDF", 0), 0u);
    EXPECT_TRUE(boxes.empty());
    // Needs an outside tool. Where it doesn't run, the test is skipped from here on, after the
    // file's start and the absence of message boxes have been checked.
    if (std::system("pdftotext -v > /dev/null 2>&1") != 0) GTEST_SKIP() << "pdftotext is not installed";
    const std::string page1 = Capture("pdftotext -layout -f 1 -l 1 '" + pdf + "' -");
    // The title block: "Page:" with the page number right of it (the project number below).
    EXPECT_TRUE(Has(page1, "Page:")) << page1;
    // The number may stand alone on its line or end one. A listing row can't be taken for it, as
    // each row ends in "listing".
    EXPECT_TRUE(Has(page1, "\n1\n") || Has(page1, " 1\n")) << page1;
    EXPECT_TRUE(Has(page1, "Row 1 of the listing")) << page1;
    const std::string all = Capture("pdftotext -layout '" + pdf + "' -");
    EXPECT_TRUE(Has(all, "Row 200 of the listing"));
    EXPECT_FALSE(Has(page1, "Row 200 of the listing"));
}

TEST_F(ListingDlgTest, APrinterThatCannotBeWrittenIsAPrinterError) {
    SetPrintDialogHandler([&](PrintRequest& r) {
        r.path = (dir / "no-such-folder" / "listing.pdf").string();
        return true;
    });
    Show("text", [&](CListingDlg& dlg) {
        dlg.ChooseMenuItem(ID_FILE_PRINT);
        PumpMessages();
        dlg.EndDialog(IDOK);
    });
    SetPrintDialogHandler({});
    EXPECT_EQ(boxes, std::vector<std::string>{kPrinterError});
}

// ---- List properties

class ListItemDlgTest : public DlgTest {
protected:
    // The base comes first: Read writes into the folder and fills the model that DlgTest::SetUp
    // makes.
    void SetUp() override {
        DlgTest::SetUp();
        Read(kNodes);
    }
    // Also written to the batch job's command file below, so the dialog's listing and the batch
    // listing start from the same nodes.
    static constexpr const char* kNodes = "NODEINS, 1, 4, 1, 0, 0, 0, 1.0";
    // The index of the entry whose text starts with `start`; -1 when none.
    static int Find(CWnd& w, int id, const std::string& start) {
        // Compares only the start of each entry, since entries may be padded at the end; the first
        // match wins.
        auto* box = static_cast<CDialog&>(w).GetControl<CListBox>(id);
        for (int i = 0; i < box->GetCount(); ++i)
            if (box->GetText(i).rfind(start, 0) == 0) return i;
        return -1;
    }
    static std::string Trimmed(std::string s) {
        while (!s.empty() && s.back() == ' ') s.pop_back();
        return s;
    }
    // The text of the listing window that "Make listing!" opens.
    std::string Make(CWnd& w) {
        // Stays as it is when the click opens no listing window, so a failed check shows that
        // cause.
        std::string listed = "(no listing window)";
        PushModalScript([&](CWnd& listing) {
            listed = listing.GetDlgItem(CListingDlg::kTextId)->GetWindowText();
            static_cast<CDialog&>(listing).EndDialog(IDOK);
        });
        // The script for the listing window must be pushed before this click, which opens that
        // window and returns after it has closed. Make can therefore be called from within another
        // dialog's script.
        w.Click(1806);
        return listed;
    }
};

TEST_F(ListItemDlgTest, GroupsItemsAndTheRange) {
    std::vector<std::string> groups;
    std::string nodes, listed, concrete;
    bool allAtStart = true, allForNodes = false, rangeOff = false, allForConcrete = true;
    int checkedForConcrete = 0;
    std::string fromForConcrete;
    PushModalScript([&](CWnd& w) {
        auto& dlg = static_cast<CDialog&>(w);
        auto* box = dlg.GetControl<CListBox>(1748);
        for (int i = 0; i < box->GetCount(); ++i) groups.push_back(Trimmed(box->GetText(i)));
        allAtStart = dlg.GetDlgItem(1955)->IsWindowEnabled();
        w.SelectItem(1748, Find(w, 1748, "Geometry data"));
        nodes = Trimmed(dlg.GetControl<CListBox>(1749)->GetText(5));
        w.SelectItem(1749, 5);
        allForNodes = dlg.GetDlgItem(1955)->IsWindowEnabled();
        // Taken with the "all" box 1955 still checked: the range fields stay disabled until the
        // click below clears it.
        rangeOff = !dlg.GetDlgItem(1798)->IsWindowEnabled() && !dlg.GetDlgItem(1797)->IsWindowEnabled();
        w.Click(1955);
        w.Type(1798, "2");
        w.Type(1802, "3");
        w.Type(1804, "1");
        listed = Make(w);

        w.SelectItem(1748, Find(w, 1748, "Materials and design data"));
        w.SelectItem(1749, Find(w, 1749, "Concrete material"));
        concrete = Trimmed(dlg.GetControl<CListBox>(1749)->GetText(dlg.GetControl<CListBox>(1749)->GetCurSel()));
        // Concrete material takes no range: the box is disabled and checked again, and the "2"
        // typed for the nodes has gone back to "-1".
        allForConcrete = dlg.GetDlgItem(1955)->IsWindowEnabled();
        checkedForConcrete = dlg.IsDlgButtonChecked(1955);
        fromForConcrete = dlg.GetDlgItemText(1798);
        w.Click(1805);
    });
    EXPECT_EQ(Modal(10), IDOK);
    EXPECT_EQ(groups, (std::vector<std::string>{"Geometry data", "Load combinations", "Load data",
                                                "Materials and design data", "Miscellaneous", "Models and analyses",
                                                "Reference line data", "Tendon", "X Export alternatives"}));
    EXPECT_FALSE(allAtStart);
    EXPECT_EQ(nodes, "Nodes");
    EXPECT_TRUE(allForNodes);
    EXPECT_TRUE(rangeOff);
    EXPECT_FALSE(allForConcrete);
    EXPECT_EQ(checkedForConcrete, 1);
    EXPECT_EQ(fromForConcrete, "-1");
    EXPECT_TRUE(Has(concrete, "Concrete material")) << concrete;

    // The same listing as a command file asks for it.
    const std::filesystem::path job = dir / "job";
    std::filesystem::create_directories(job);
    std::ofstream(job / "list.inp", std::ios::binary) << kNodes << "\nOUTPUT, MODEL, 201, 2, 3, \"list.lst\"\n";
    const test::BatchResult r = test::RunBatch({"list.inp"}, job);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    const std::string file = test::ReadWholeFile(job / "list.lst");
    // The batch file may hold more than the dialog's text, so the text is looked for as one
    // unbroken part of it.
    ASSERT_TRUE(Has(file, listed)) << listed << "\n----\n" << file;
    // The spaces around the number match the padded node column, not a digit within a coordinate.
    // Of the range 2 to 3, node 2 is in and node 4 is out.
    EXPECT_TRUE(Has(listed, "    2 ")) << listed;
    EXPECT_FALSE(Has(listed, "    4 ")) << listed;
}

TEST_F(ListItemDlgTest, NoItemGivesNothingToListAndF1AsksForHelp) {
    std::string listed;
    PushModalScript([&](CWnd& w) {
        // No group or item has been selected, yet the listing window still opens, with the
        // kNothingToList text in it.
        listed = Make(w);
        w.PressKey(VK_F1);
        w.Click(1805);
    });
    EXPECT_EQ(Modal(10), IDOK);
    EXPECT_EQ(listed, kNothingToList);
    EXPECT_EQ(TakeHelpRequests(), std::vector<unsigned>{1199});
}

// With a kind of 2 the object is a calculation frame, whose own nodes are listed (node 40 is the
// frame's alone); without a kind the model is.
TEST_F(ListItemDlgTest, AFrameOrTheModelIsListed) {
    CFrame frame(model.get(), nullptr);
    frame.GetNodeList()->push_back(std::make_unique<CNode>(40, 1.0, 2.0, 3.0));
    auto listNodes = [&](CWnd& w) {
        w.SelectItem(1748, Find(w, 1748, "Geometry data"));
        w.SelectItem(1749, 5);
        std::string text = Make(w);
        w.Click(1805);
        return text;
    };
    std::string ofFrame, ofModel;
    PushModalScript([&](CWnd& w) { ofFrame = listNodes(w); });
    int kind = 2;
    // The frame travels through the CStructure pointer parameter, and the kind alone tells the
    // library what it really points to. The two must agree: a frame passed without kind 2 would be
    // taken for a model.
    EXPECT_EQ(library.DoModalDialog(10, reinterpret_cast<CStructure*>(&frame), 0, &kind), IDOK);
    PushModalScript([&](CWnd& w) { ofModel = listNodes(w); });
    EXPECT_EQ(Modal(10, nullptr), IDOK);
    EXPECT_TRUE(Has(ofFrame, "     40 ")) << ofFrame;
    EXPECT_TRUE(Has(ofModel, "    3 ")) << ofModel;
    EXPECT_FALSE(Has(ofModel, "     40 ")) << ofModel;
}

// Reference line 1 runs straight from station 0 to 100 with a 400 x 600 rectangle at both ends.
TEST_F(ListItemDlgTest, SectionPointCoordinates) {
    Read("REFLINE, 1, 1, \"Axis\"\n"
         "RFLHORI, 1, 1, 1, 0, 0, 0, 100, 100, 0\n"
         "XSECT, 1, 0, 11, CONCR, 1, 1, 1, \"A\"\nDIM, 1, 0, 400, 600\n"
         "XSECT, 1, 100, 11, CONCR, 1, 1, 1, \"B\"\nDIM, 1, 100, 400, 600");
    std::vector<std::string> lines, points;
    std::string listed, empty;
    int firstPoints = -1;
    PushModalScript([&](CWnd& w) {
        w.SelectItem(1748, Find(w, 1748, "Reference line data"));
        w.SelectItem(1749, Find(w, 1749, "Section point coordinate table"));
        // Scripts nest three deep here: the list dialog's, this one for the coordinate dialog that
        // the click on 1806 opens, and the one Make pushes for each listing window.
        PushModalScript([&](CWnd& c) {
            auto& dlg = static_cast<CDialog&>(c);
            auto* lineBox = dlg.GetControl<CComboBox>(1615);
            for (int i = 0; i < lineBox->GetCount(); ++i) lines.push_back(lineBox->GetText(i));
            // Line 0, the project's own, comes first; its sections have no points.
            firstPoints = dlg.GetControl<CListBox>(1213)->GetCount();
            c.SelectItem(1615, 1);
            auto* box = dlg.GetControl<CListBox>(1213);
            for (int i = 0; i < box->GetCount(); ++i) points.push_back(box->GetText(i));
            // Indexes count from 0, so 0 and 2 select points 1 and 3, the two columns of the
            // expected table.
            box->SetSel(0);
            box->SetSel(2);
            // From 0 to 100 in steps of 50: three rows, at stations 0, 50 and 100, both ends
            // included.
            c.Type(2049, "0");
            c.Type(2050, "100");
            c.Type(1129, "50");
            listed = Make(c);
            // No line selected: nothing to list.
            lineBox->SetCurSel(-1);
            empty = Make(c);
            c.PressCloseBox();
        });
        w.Click(1806);
        w.Click(1805);
    });
    EXPECT_EQ(Modal(10), IDOK);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1], "    1      Axis");
    EXPECT_EQ(firstPoints, 0);
    EXPECT_EQ(points, (std::vector<std::string>{"     1 ", "     2 ", "     3 ", "     4 ", "     5 "}));
    const std::string rule(92, '-');
    // The section is 600 high, so the points lie half of that from the middle: 600 / 2 = 300,
    // listed as -0.300 and 0.300. Both ends have the same section, so station 50 between them
    // gives the same values.
    EXPECT_EQ(listed, "     Station      Pt-Z   1    Pt-Z   3\r\n" + rule +
                          "\r\n"
                          "       0.000 0        -0.300        0.300 \r\n"
                          "      50.000 0        -0.300        0.300 \r\n"
                          "     100.000 0        -0.300        0.300 \r\n");
    EXPECT_EQ(empty, kNothingToList);
}

}  // namespace
