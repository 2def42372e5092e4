// The calculation frame: what its constructors copy, its message output through boxes and the
// error file, its status window, the completeness check with its exact texts and order, and the
// solutions that are not built yet.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "model/CalcGroup.h"
#include "model/DynLoad.h"
#include "model/EigenMode.h"
#include "model/Element.h"
#include "analysis/Frame.h"
#include "command/StructureCmd.h"
#include "design/Tendon.h"
#include "geometry/KeySection.h"
#include "model/Loadcase.h"
#include "model/Model.h"
#include "model/Node.h"
#include "model/Structure.h"
#include "platform/MessageBox.h"
#include "platform/Progress.h"
#include "platform/TextFile.h"
#include "tests/support/ScratchDocument.h"
#include "tests/support/TestPaths.h"

namespace {

namespace fs = std::filesystem;

// Built from the test data directory, so the tests do not depend on the directory they are started
// in.
const std::string kExamples = std::string(VEXA_TEST_DATA) + "/../../examples/";

// The arguments of one message box call, kept by the handler in SetUp.
struct Box {
    std::string text;
    std::string caption;
    unsigned style;
};

// A project with its document and error file, filled from the two-span frame example: nodes 1-9 and
// 20, elements 1-8 and 20 on the sections 1 and 2 of reference line 0, load cases 1, 2, 3 and 10.
class FrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The handler is installed before the structure exists, so boxes raised while it is being
        // built are recorded too. It answers each box with IDOK, even a yes/no question, and
        // captures this, so it must not stay installed after the fixture is gone.
        oldHandler = vx::SetMessageBoxHandler([this](const std::string& t, const std::string& c, unsigned st) {
            boxes.push_back({t, c, st});
            return vx::IDOK;
        });
        s = std::make_unique<CStructure>(2);
        ASSERT_EQ(s->OpenErrFile(1), 1);
    }
    void TearDown() override {
        // The structure goes first, while the recording handler is still in place; a message from
        // its destruction then lands in boxes and not in the previous handler.
        s.reset();
        vx::SetMessageBoxHandler(oldHandler);
    }
    void ReadExample() {
        std::string messages;
        // A fatal assertion leaves only this helper, not the test that called it; after a failed
        // read the test goes on with whatever was loaded.
        ASSERT_EQ(s->GetStructureCmd()->ReadCommandFile(kExamples + "two-span-frame.inp", &messages, 0), 0) << messages;
        s->OpenErrFile(1);  // start the error file empty for the frame's own messages
        boxes.clear();
    }
    std::string ErrFile() const { return m_doc.ErrFile(); }
    // The numbers come in list order, so comparing with a vector also checks the order of the
    // copied elements.
    static std::vector<int> ElementNos(CFrame& f) {
        std::vector<int> out;
        for (const auto& e : *f.GetElementList()) out.push_back(e->GetNo());
        return out;
    }
    static std::vector<int> LoadcaseNos(CFrame& f) {
        std::vector<int> out;
        for (const auto& lc : *f.GetLoadcaseList()) out.push_back(lc->GetLoadcaseNo());
        return out;
    }
    // Every element end and section points into the frame's own nodes and the structure's sections.
    void ExpectLinkedToOwnNodes(CFrame& f) {
        for (const auto& e : *f.GetElementList()) {
            SCOPED_TRACE("element " + std::to_string(e->GetNo()));
            // Fatal, because two null pointers would satisfy the comparisons that follow.
            ASSERT_NE(e->GetNodeNo1Ptr(), nullptr);
            EXPECT_EQ(e->GetNodeNo1Ptr(), f.GetNodePtr(e->GetNodeNo1()));
            EXPECT_EQ(e->GetNodeNo2Ptr(), f.GetNodePtr(e->GetNodeNo2()));
            // Nodes and sections are treated differently: the frame has its own copy of each node,
            // but its elements point at the key sections of the structure. A change to a section
            // is therefore seen by both, a change to a frame node is not.
            EXPECT_NE(e->GetNodeNo1Ptr(), s->GetNodePtr(e->GetNodeNo1()));
            EXPECT_EQ(e->GetSectionPtr(), s->GetKeySectionPtr(0, e->GetSectionNo()));
        }
    }

    ScratchDocument m_doc{"vexa_frame"};
    // Whatever handler was active before the test; TearDown puts it back.
    vx::MessageBoxHandler oldHandler;
    std::vector<Box> boxes;
    std::unique_ptr<CStructure> s;
};

TEST_F(FrameTest, WholeStructureFrameCopiesAllButTemporaryElements) {
    ReadExample();
    // The negative number marks the element as temporary. It joins two existing nodes, so its
    // number is what keeps it out of the frame.
    auto temporary = std::make_unique<CElement>(-1);
    temporary->SetNodeNo1(1);
    temporary->SetNodeNo2(2);
    s->AddElement(std::move(temporary));
    // Both values are set before the frame is made, because its constructor takes them over.
    s->SetFrameYModulus(210000.0);
    s->SetFramePoisson(0.3);

    CFrame f(s.get(), nullptr);
    EXPECT_EQ(ElementNos(f), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 20}));
    // The nodes 1 to 9 and 20.
    EXPECT_EQ(f.GetNodeList()->size(), 10u);
    EXPECT_EQ(LoadcaseNos(f), (std::vector<int>{1, 2, 3, 10}));
    EXPECT_EQ(f.GetAnType(), 1);
    EXPECT_EQ(f.GetModelNo(), 0);
    EXPECT_EQ(f.GetCalcGroupNo(), 0);
    EXPECT_EQ(f.GetAnalysisNo(), 0);
    EXPECT_DOUBLE_EQ(f.GetYoungsModulus(), 210000.0);
    EXPECT_DOUBLE_EQ(f.GetPoisson(), 0.3);
    EXPECT_EQ(f.GetMemResBasePtr(), s->GetMemResBasePtr());
    EXPECT_EQ(f.GetTrafResBasePtr(), nullptr);
    EXPECT_EQ(f.GetBatch(), 0);
    ExpectLinkedToOwnNodes(f);
    // A length of 5 shows that the copied element works with its linked nodes, without a further
    // call by the test.
    EXPECT_DOUBLE_EQ(f.GetElementPtr(1)->GetLength(), 5.0);

    // Reordering and changing the copies never reaches the structure.
    f.GetNodePtr(9)->SetX(99.0);
    f.SortNodesByCoord(SORT_BY_X);
    EXPECT_DOUBLE_EQ(s->GetNodePtr(9)->GetX(), 40.0);
}

TEST_F(FrameTest, ModelFrameIsFilledByTheModelAndTheGroup) {
    ReadExample();
    auto model = std::make_unique<CModel>(2, "Deck", static_cast<const CElementList*>(nullptr));
    model->GetElementNoArray()->assign({1, 2, 3});
    CCalcGroup group(7, "G");
    group.SetAnalysisType(1);
    // The order 3, 1, 10 differs from that of the structure, so the result 3, 1 shows that the
    // frame follows the group's array.
    group.SetLoadNoArray({3, 1, 10});  // 10 is a creep load case: not for a static group

    CFrame f(model.get(), &group, s.get(), nullptr);
    EXPECT_EQ(f.GetModelNo(), 2);
    EXPECT_EQ(f.GetCalcGroupNo(), 7);
    EXPECT_EQ(f.GetAnType(), 1);
    EXPECT_EQ(ElementNos(f), (std::vector<int>{1, 2, 3}));
    // The elements 1, 2 and 3 follow one another and need four nodes; the other six of the example
    // are left out.
    EXPECT_EQ(f.GetNodeList()->size(), 4u);
    EXPECT_EQ(LoadcaseNos(f), (std::vector<int>{3, 1}));
    ExpectLinkedToOwnNodes(f);

    // The same group with the same load numbers now selects the opposite: a creep group keeps load
    // case 10 and drops 3 and 1.
    group.SetAnalysisType(3);
    CFrame creep(model.get(), &group, s.get(), nullptr);
    EXPECT_EQ(creep.GetAnType(), 3);
    EXPECT_EQ(LoadcaseNos(creep), (std::vector<int>{10}));

    // Without a group there is nothing to filter by: the analysis type falls back to 1 and all
    // four load cases are taken, the creep one included.
    CFrame noGroup(model.get(), nullptr, s.get(), nullptr);
    EXPECT_EQ(noGroup.GetAnType(), 1);
    EXPECT_EQ(noGroup.GetCalcGroupNo(), 0);
    EXPECT_EQ(LoadcaseNos(noGroup), (std::vector<int>{1, 2, 3, 10}));
}

TEST_F(FrameTest, CopyIsDeepAndOutlivesItsSource) {
    ReadExample();
    // Declared before both frames, so it outlives the window pointers they hold.
    vx::CStaticText window;
    auto source = std::make_unique<CFrame>(s.get(), nullptr);
    source->SetAnType(4);
    source->SetAnalysisNo(3);
    source->SetBatch(1);
    source->SetStatusText("Running");
    source->SetStatusWnd(&window, nullptr);
    source->SetAnimateFac(3.0);
    // Put straight into the frame's list, past the constructor that leaves temporary elements out.
    // The copy has to keep it, unlike a frame made from a structure.
    source->GetElementList()->push_back(std::make_unique<CElement>(-4));  // a frame's own temporary one

    CFrame copy(*source);
    // The source is destroyed before anything is checked, so a pointer from the copy into the
    // source's nodes or elements would be dangling in the checks below.
    source.reset();
    EXPECT_EQ(ElementNos(copy), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 20, -4}));
    EXPECT_EQ(copy.GetNodeList()->size(), 10u);
    EXPECT_EQ(LoadcaseNos(copy), (std::vector<int>{1, 2, 3, 10}));
    EXPECT_EQ(copy.GetAnType(), 4);
    EXPECT_EQ(copy.GetAnalysisNo(), 3);
    EXPECT_EQ(copy.GetBatch(), 1);
    EXPECT_DOUBLE_EQ(copy.GetAnimateFac(), 1.0);  // the animation starts over
    // The window is the one thing here that is shared and not copied: both frames write to the
    // same control, and the status text set on the source appears through the copy.
    EXPECT_EQ(copy.GetStatusWnd(), &window);
    copy.Status(nullptr);
    EXPECT_EQ(window.GetWindowText(), "Running");
    // The temporary element has no nodes and would fail the link check, so it is taken off the
    // tail first.
    copy.GetElementList()->pop_back();
    ExpectLinkedToOwnNodes(copy);
}

TEST_F(FrameTest, LoadCaseListCanBeLentAndTakenBack) {
    ReadExample();
    CFrame f(s.get(), nullptr);
    CLoadcaseList lent;
    lent.push_back(std::make_unique<CLoadcase>(50, "Unit", 2));
    // Taken before the list is moved. Moving the list hands over the owning pointers but leaves
    // the load case where it is, so this address stays valid for the comparisons.
    CLoadcase* unit = lent.front().get();
    // SetLoadcaseList takes the new list and hands back the old one with its ownership. The caller
    // has to keep the returned list, or the frame's own load cases are destroyed with it.
    CLoadcaseList own = f.SetLoadcaseList(std::move(lent));
    EXPECT_EQ(own.size(), 4u);
    EXPECT_EQ(f.GetLoadcasePtr(50), unit);
    CLoadcaseList back = f.SetLoadcaseList(std::move(own));
    ASSERT_EQ(back.size(), 1u);
    // The lent load case comes back as the same object, not as a copy.
    EXPECT_EQ(back.front().get(), unit);
    EXPECT_EQ(LoadcaseNos(f), (std::vector<int>{1, 2, 3, 10}));
}

// The text shown is the stored status text followed directly by the extra text; a null extra shows
// the status text alone. The second window stays empty throughout.
TEST_F(FrameTest, StatusWindowShowsStatusAndExtraText) {
    CFrame f(s.get(), nullptr);
    f.SetStatusText("Combination 4: ");
    const std::string extra = "element 12";
    f.Status(&extra);  // no window: nothing happens
    vx::CStaticText status, second;
    f.SetStatusWnd(&status, &second);
    f.Status(&extra);
    EXPECT_EQ(status.GetWindowText(), "Combination 4: element 12");
    EXPECT_EQ(second.GetWindowText(), "");
    f.Status(nullptr);
    EXPECT_EQ(status.GetWindowText(), "Combination 4: ");
    f.SetStatusWnd(nullptr, nullptr);
    f.Status(&extra);
    // A detached window keeps its last text: the extra passed here does not reach it.
    EXPECT_EQ(status.GetWindowText(), "Combination 4: ");
}

TEST_F(FrameTest, DisplayMessageShowsABoxUnlessInBatchAndAlwaysWritesTheErrorFile) {
    const std::string node7 = "Node no.: 7";
    const std::string negative = "Warning!\n\nNegative Stiffness value on main diagonal!\r\nNode no.: 7";
    // The expected text is the message of the id, a line break, then the extra text. The message
    // 40306 ends with a break of its own and so shows two. An unknown id has no message but keeps
    // the break before the extra, while id 0 without extra gives an empty text. Batch rows show no
    // box, so their style of 0 is not compared.
    struct Row {
        int type, id;
        const std::string* extra;
        int batch;
        bool box;
        const char* caption;
        unsigned style;
        std::string text;
    } rows[] = {
        {3, 41003, &node7, 0, true, "Warning", vx::MB_OK | vx::MB_ICONWARNING, negative},
        {3, 41003, &node7, 1, false, "Warning", 0, negative},
        {2, 0, nullptr, 0, true, "Info", vx::MB_OK | vx::MB_ICONINFORMATION, ""},
        {2, 40306, nullptr, 0, true, "Info", vx::MB_OK | vx::MB_ICONINFORMATION, "No nodes defined.\r\n\r\n"},
        {1, 41010, nullptr, 0, true, "Question", vx::MB_YESNO | vx::MB_ICONQUESTION, "Building system matrices!\r\n"},
        {4, 41008, nullptr, 1, false, "Error", 0, "Frame input data are incomplete!\r\n"},
        {4, 99999, &node7, 0, true, "Error", vx::MB_OK | vx::MB_ICONERROR, "\r\nNode no.: 7"},  // unknown id
    };
    for (const Row& row : rows) {
        SCOPED_TRACE("type " + std::to_string(row.type) + " id " + std::to_string(row.id) + " batch " +
                     std::to_string(row.batch));
        CFrame f(s.get(), nullptr);
        f.SetBatch(row.batch);
        boxes.clear();
        // Reopening empties the error file, so each row reads back its own message only.
        s->OpenErrFile(1);
        f.DisplayMessage(row.type, row.id, row.extra);
        // Fatal, because boxes[0] is read next.
        ASSERT_EQ(boxes.size(), row.box ? 1u : 0u);
        if (row.box) {
            EXPECT_EQ(boxes[0].text, row.text);
            EXPECT_EQ(boxes[0].caption, row.caption);
            EXPECT_EQ(boxes[0].style, row.style);
        }
        // The file gets caption and text with nothing between them, whether or not a box was
        // shown.
        EXPECT_EQ(ErrFile(), row.caption + row.text);
    }
    // Any other type shows and records nothing.
    CFrame f(s.get(), nullptr);
    // The types 0 and 5 lie on either side of the valid range 1 to 4; the id is a known one, so
    // the type alone silences the message.
    boxes.clear();
    s->OpenErrFile(1);
    f.DisplayMessage(5, 41003, &node7);
    f.DisplayMessage(0, 41003, nullptr);
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(ErrFile(), "");
}

TEST_F(FrameTest, CompleteModelPassesTheCheck) {
    ReadExample();
    CFrame f(s.get(), nullptr);
    // The strings start with old content to show that the check overwrites them and does not
    // append.
    std::string errors = "old", warnings = "old";
    EXPECT_EQ(f.IsModelComplete(&errors, &warnings), 1);
    EXPECT_EQ(errors, "");
    EXPECT_EQ(warnings, "");
}

// The structure is left empty here, so each missing part is reported, in the fixed order nodes,
// elements, section geometries, load cases.
TEST_F(FrameTest, EmptyFrameReportsEveryMissingPart) {
    CFrame f(s.get(), nullptr);
    std::string errors, warnings;
    EXPECT_EQ(f.IsModelComplete(&errors, &warnings), 0);
    EXPECT_EQ(errors, "No nodes defined.\r\nNo elements defined.\r\nNo section geometries defined.\r\n"
                      "No loadcases defined.\r\n");
    EXPECT_EQ(warnings, "");
    // Traffic and mode analyses bring their own loads.
    for (int type : {2, 4, 7, 8}) {
        f.SetAnType(type);
        // The strings are reused from one call to the next without being cleared; the exact
        // comparison holds only because each call starts them afresh.
        f.IsModelComplete(&errors, &warnings);
        EXPECT_EQ(errors, "No nodes defined.\r\nNo elements defined.\r\nNo section geometries defined.\r\n") << type;
    }
}

// Findings on the frame's copies of the example, one row each, with the exact text and where it goes.
TEST_F(FrameTest, ModelCheckFindingsHaveTheirExactTexts) {
    ReadExample();
    // Each row changes one thing in an otherwise complete example. The result is listed on its own
    // because it does not follow from which string is filled: a section without Young's modulus is
    // reported as a warning and still gives 0.
    struct Row {
        const char* what;
        int anType;
        void (*change)(CFrame&, CStructure&);
        int result;
        std::string errors, warnings;
    } rows[] = {
        {"element without section off any line", 1,
         [](CFrame& f, CStructure&) { f.GetElementPtr(5)->SetSectionNo(0); }, 0,
         "Element no 5 has no section geometry.\r\n", ""},
        {"element on a line without key sections", 1,
         [](CFrame& f, CStructure&) {
             f.GetElementPtr(5)->SetSectionNo(0);
             f.GetNodePtr(5)->SetRefLineNo(3);
         },
         0, "Element no.: 5  on reference line no.: 3  is not defined by sufficent cross sections.\r\n", ""},
        {"section without Young's modulus", 1,
         [](CFrame& f, CStructure& s) {
             // The section belongs to the structure, and the frame's elements point at it, so the
             // change reaches the frame. Section 2 is then moved from element 20 to element 7,
             // which makes the message name element 7.
             s.GetKeySectionPtr(0, 2.0)->SetYoungsModulus(0.0);
             f.GetElementPtr(7)->SetSectionNo(2);
             f.GetElementPtr(20)->SetSectionNo(1);  // element 7 alone on section 2
         },
         0, "", "Section associated with element no.:  7  has zero value for youngs modulus!\r\n"},
        {"section without area", 1,
         [](CFrame& f, CStructure& s) {
             s.GetKeySectionPtr(0, 2.0)->SetSectionArea(0.0);
             f.GetElementPtr(7)->SetSectionNo(2);
             f.GetElementPtr(20)->SetSectionNo(1);  // element 7 alone on section 2
         },
         0, "", "Section associated with element no.:  7 has a zero value for one or more section properties.\r\n"},
        {"spring section", 1,
         [](CFrame& f, CStructure& s) {
             CKeySection* spring = s.GetKeySectionPtr(0, 2.0);
             spring->SetType(20);
             // Zero Young's modulus and an empty design section list are both findings on an
             // ordinary element, as other rows show; the spring type lifts both.
             spring->SetYoungsModulus(0.0);
             f.GetElementPtr(7)->SetSectionNo(2);
             f.GetElementPtr(20)->SetSectionNo(1);  // element 7 alone on section 2
             f.GetElementPtr(7)->EmptyDesignSectionList();  // a spring needs no design sections
         },
         1, "", ""},
        {"element without design sections", 1,
         [](CFrame& f, CStructure&) { f.GetElementPtr(3)->EmptyDesignSectionList(); }, 0, "",
         "Element no 3 has no defined design sections\r\n"},
        {"eigen analysis without masses", 4, [](CFrame&, CStructure&) {}, 0, "",
         "Warning: Element no.  20  has no mass definition.\r\n"},
        {"zero length", 1,
         [](CFrame& f, CStructure&) {
             // This puts node 2 on node 1, so element 1 shrinks to nothing.
             f.GetNodePtr(2)->SetX(0.0);
         },
         0, "Error: Element no.  1  has zero length.\r\n", ""},
        {"slave without master", 1,
         [](CFrame& f, CStructure&) {
             // A negative fix code names the master node by its absolute value: -99 refers to node
             // 99, which the example does not have. All six directions refer to it, yet the node
             // is reported once.
             for (int d = 0; d < 6; ++d) f.GetNodePtr(4)->SetFix(d, -99);
         },
         0, "Node no. 4 , master node no. 99 , not found.\r\n", ""},
        {"tendon whose geometry can be built", 1, [](CFrame&, CStructure& s) { s.AddTendon(std::make_unique<CTendon>(1, "T1")); },
         1, "", ""},
        {"tendon placed on itself", 1,
         [](CFrame&, CStructure& s) {
             auto t = std::make_unique<CTendon>(1, "T1");
             // The tendon names its own number as the one it is connected to, so following the
             // chain arrives at tendon 1 a second time. The check has to report this and stop, not
             // follow the chain for ever.
             t->SetConnectTendon(1);
             s.AddTendon(std::move(t));
         },
         0, "ERROR: \r\nTendon no.:  1\r\nConnected tendon no.: 1 is met twice in the chain of connected tendons!\r\n\r\n", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Rows change key sections and add tendons, which live in the structure and not in the
        // frame. Working on a copy keeps one row from affecting the next.
        CStructure copy(*s);
        CFrame f(&copy, nullptr);
        f.SetAnType(row.anType);
        row.change(f, copy);
        // The changes replace section and line numbers only; the pointers behind them have to be
        // resolved again before the check reads them.
        f.UpdatePointers(0);
        std::string errors, warnings;
        EXPECT_EQ(f.IsModelComplete(&errors, &warnings), row.result);
        EXPECT_EQ(errors, row.errors);
        // With 20 elements' worth of text left out of the table, only the start of the warnings is
        // compared, followed by a search for the line of element 1.
        if (row.anType == 4) {
            // Every element lacks masses; the last listed comes first.
            EXPECT_EQ(warnings.substr(0, row.warnings.size()), row.warnings);
            EXPECT_NE(warnings.find("Element no.  1  has no mass definition.\r\n"), std::string::npos);
        } else {
            EXPECT_EQ(warnings, row.warnings);
        }
    }
}

// Element 6 is reported before element 2 although it stands later in the list. It also has two
// findings: the missing section does not end its check, and the second finding goes to the other
// string.
TEST_F(FrameTest, ModelCheckWalksElementsFromTheTail) {
    ReadExample();
    CFrame f(s.get(), nullptr);
    f.GetElementPtr(2)->SetSectionNo(0);
    f.GetElementPtr(6)->SetSectionNo(0);
    f.GetElementPtr(6)->EmptyDesignSectionList();
    f.UpdatePointers(0);
    std::string errors, warnings;
    EXPECT_EQ(f.IsModelComplete(&errors, &warnings), 0);
    EXPECT_EQ(errors, "Element no 6 has no section geometry.\r\nElement no 2 has no section geometry.\r\n");
    EXPECT_EQ(warnings, "Element no 6 has no defined design sections\r\n");
}

// A wind analysis of load case 3 asking for modes 1 to 5 of a model that has modes 1 to 3.
TEST_F(FrameTest, MissingEigenfrequenciesAreWarningsOnly) {
    ReadExample();
    auto wind = std::make_unique<CLoadcase>(30, "Wind", 3);
    // The first two arguments are the range of modes the load asks for, 1 to 5.
    wind->SetDynLoadPtr(std::make_unique<CDynLoad>(1, 5, 30.0, 0.0, 0.05, 0.01));
    s->AddLoadcase(std::move(wind));
    auto model = std::make_unique<CModel>(2, "All", static_cast<const CElementList*>(nullptr));
    model->GetElementNoArray()->assign({1, 2, 3, 4, 5, 6, 7, 8, 20});
    // Kept because the structure takes ownership in AddModel, while the test still has to add
    // modes to the model and build frames from it.
    CModel* m = model.get();
    s->AddModel(std::move(model), 0);
    CCalcGroup group(1, "Wind");
    group.SetAnalysisType(5);
    group.SetLoadNoArray({30});

    std::string errors, warnings;
    {
        CFrame f(m, &group, s.get(), nullptr);
        EXPECT_EQ(f.IsModelComplete(&errors, &warnings), 0);
        // With no modes at all the check fails with an error, and no load case or mode is named.
        // The space after the line break is part of the text.
        EXPECT_EQ(errors, "No eigenmodes are calculated for.\r\n ");
    }
    // Modes 1 to 3 exist now, which leaves 4 and 5 of the requested range missing.
    for (int mode = 1; mode <= 3; ++mode) m->AddEigenMode(std::make_unique<CEigenMode>(mode, 2));
    CFrame f(m, &group, s.get(), nullptr);
    // Some missing modes are no obstacle: the result is 1, and each missing mode gets its own
    // warning with load case and mode number.
    EXPECT_EQ(f.IsModelComplete(&errors, &warnings), 1);
    EXPECT_EQ(errors, "");
    EXPECT_EQ(warnings, "Missing eigenfrequency, lc no: 30, mode no: 4\r\nMissing eigenfrequency, lc no: 30, mode no: 5\r\n");
}

TEST_F(FrameTest, SolutionsNotBuiltYetRefuseWithAMessage) {
    CFrame f(s.get(), nullptr);
    // In batch mode the messages go to the error file only, so the calls can be checked together
    // through its contents.
    f.SetBatch(1);
    // The eigenvalue solution needs the system that the frame's system analysis assembles.
    EXPECT_EQ(f.SolveDynamicAnalysis(3, 60, 9, 12, 1, 60, nullptr), 0);
    // The wind analysis reads the eigenmodes of a model the whole-structure frame does not have.
    EXPECT_EQ(f.WindAnalysis(nullptr), 0);
    f.CalcModalMass();
    EXPECT_TRUE(boxes.empty());
    // Three calls leave two messages, as CalcModalMass writes nothing here. The word Error appears
    // twice in a row because the caption is written directly before a text that begins with the
    // same word.
    EXPECT_EQ(ErrFile(),
              "ErrorError! Solving eigenmodes:\r\nNo assembled system: the eigenvalue analysis runs inside the "
              "system analysis.\r\n"
              "ErrorError! Wind analysis:\r\nNo model 0 with eigenmodes and results to read.\r\n");
    // Outside batch mode the same failure also shows a box, with the caption separate from the
    // text.
    f.SetBatch(0);
    EXPECT_EQ(f.WindAnalysis(nullptr), 0);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "Error");
    EXPECT_EQ(boxes[0].text, "Error! Wind analysis:\r\nNo model 0 with eigenmodes and results to read.\r\n");
}

// A flag other than 0 asks for a >= b, flag 0 for a <= b; -5 behaves like 1. Equal values give 1
// either way. The function is static and needs no frame.
TEST(FrameCompare, LessOrEqualFollowsTheFlag) {
    struct Row { int flag, a, b, result; } rows[] = {
        {1, 3, 2, 1}, {1, 2, 2, 1}, {1, 1, 2, 0}, {0, 1, 2, 1}, {0, 2, 2, 1}, {0, 3, 2, 0}, {-5, 3, 2, 1},
    };
    for (const Row& r : rows) EXPECT_EQ(CFrame::LE(r.flag, r.a, r.b), r.result) << r.flag << " " << r.a << " " << r.b;
}

}  // namespace
