// RE and REAS through the interpreter: the group RE places on each kind of key section (face codes
// of rectangles and boxes, arcs of circles, point numbers of general sections), the steel REAS
// gives it (sets, current type, lock, step table), their refusals by warning level, and what the
// group then answers about its current type and candidates.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "design/ReinfGroup.h"
#include "design/ReinfType.h"
#include "command/KeySectionBinding.h"
#include "geometry/KeySection.h"
#include "section_design/WorkSection.h"
#include "tests/support/CommandFixture.h"

namespace {

// The interpreter's own words for a line a handler refuses without a message.
const std::string kRefused = "One or more of the values in command line are not valid!";

class ReinfGroupCommandsTest : public CommandFixture {
protected:
    void SetUp() override {
        CommandFixture::SetUp();
        m_model->SetConcrCode(101);
        m_model->SetSteelCode(201);
        m_model->CreateDefaultContents(2, 0);
        // A 400 x 1000 rectangle, a 2000 x 1500 box, a tube, a general section and a steel
        // section, at stations 10 to 50; the rectangle again at 12.5. Candidate types 12 to 17.
        ASSERT_EQ(0, Run("REFLINE, 1, 1, \"Line\"\r\nRFLHORI, 1, 1, 1, 0, 0, 0, 100, 100, 0\r\n"
                         "XSECT, 1, 10, 11, CONCR, 1, 1, 1, \"Rect\"\r\nDIM, 1, 10, 400, 1000\r\n"
                         "XSECT, 1, 12.5, 11, CONCR, 1, 1, 1, \"Rect\"\r\nDIM, 1, 12.5, 400, 1000\r\n"
                         "XSECT, 1, 20, 11, CONCR, 1, 1, 1, \"Box\"\r\nDIM, 1, 20, 2000, 1500, 300, 250, 250, 200\r\n"
                         "XSECT, 1, 30, 12, CONCR, 1, 1, 1, \"Tube\"\r\nDIM, 1, 30, 500, 100\r\n"
                         "XSECT, 1, 40, 13, CONCR, 1, 1, 1, \"General\"\r\nXSECT, 1, 50, 20, \"Steel\"\r\n"
                         "RETYP, 7, 2, 1, 20, 150\r\nRETYP, 12, 1, 5, 2, 25\r\nREINFTYP, 14, 4, 1005.3, 1, 16\r\n"
                         "RETYP, 16, 2, 1, 16, 200\r\nRETYP, 17, 3, 1005, 1, 16, 200\r\n"))
            << m_messages;
    }
    CKeySection& Ks(double station) {
        CKeySection* ks = m_model->GetKeySectionPtr(1, station);
        EXPECT_NE(ks, nullptr) << station;
        return *ks;
    }
    CReinfGroup* Group(double station, int no) { return Ks(station).GetReinfGroupPtr(no); }
};

// RE by key-section type: which positions give which fields. Face codes of a rectangle and of the
// box's outer and inner contours become the points of that face, and read back as the codes.
TEST_F(ReinfGroupCommandsTest, ReFillsTheFieldsOfEachSectionType) {
    struct Row {
        const char* line;
        double station;
        int no, type;
        double point1, point2;
        int face1, face2;
        double cover1, cover2, lat1, lat2, start, end;
        int connection, edge;
    };
    const Row rows[] = {
        {"RE, 1, 10, 1, 1, 2, 50, 45, 40, 35, 400, 1, 0, 1", 10, 1, 1, 3, 4, 1, 2, 50, 45, 40, 35, 0, 0, 0, 0},
        {"RE, 1, 10, 2, 4, 2, 50, 45, 40, 35, 400, 1, 0, 1", 10, 2, 1, 2, 3, 4, 2, 50, 45, 40, 35, 0, 0, 0, 0},
        {"RE, 1, 20, 1, 1, 2, 50, 45, 40, 35, 400, 1, 0, 1", 20, 1, 1, 7, 10, 1, 2, 50, 45, 40, 35, 0, 0, 0, 0},
        {"RE, 1, 20, 2, 3, 1, 50, 45, 40, 35, 400, 1, 0, 1", 20, 2, 1, 14, 15, 3, 1, 50, 45, 40, 35, 0, 0, 0, 0},
        {"RE, 1, 20, 3, 2, 2, 50, 45, 40, 35, 400, 1, 0, 1", 20, 3, 1, 1, 4, 2, 2, 50, 45, 40, 35, 0, 0, 0, 0},
        // A face outside the table places the group nowhere.
        {"RE, 1, 20, 4, 5, 2, 50, 45, 40, 35, 400, 1, 0, 1", 20, 4, 1, 0, 0, 0, 0, 50, 45, 40, 35, 0, 0, 0, 0},
        // Circle: both covers from position 8, lateral covers 8 mm; position 9 is not used.
        {"RE, 1, 30, 1, 0, 360, 1, 2, 45, 99, 400, 1, 0, 1", 30, 1, 3, 0, 0, 0, 0, 45, 45, 8, 8, 0, 360, 1, 2},
        {"RE, 1, 40, 1, 11, 12.5, 50, 45, 40, 35, 400, 1, 0, 1", 40, 1, 1, 11, 12.5, 0, 0, 50, 45, 40, 35, 0, 0, 0, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.line);
        ASSERT_EQ(Run(r.line), 0) << m_messages;
        EXPECT_EQ(m_messages, "");
        const CReinfGroup* g = Group(r.station, r.no);
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(g->GetKeySection(), &Ks(r.station));
        EXPECT_EQ(g->GetType(), r.type);
        EXPECT_EQ(g->GetPointNo1(), r.point1);
        EXPECT_EQ(g->GetPointNo2(), r.point2);
        EXPECT_EQ(g->GetFaceCode1(), r.face1);
        EXPECT_EQ(g->GetFaceCode2(), r.face2);
        EXPECT_EQ(g->GetCover1(), r.cover1);
        EXPECT_EQ(g->GetCover2(), r.cover2);
        EXPECT_EQ(g->GetLatCover1(), r.lat1);
        EXPECT_EQ(g->GetLatCover2(), r.lat2);
        EXPECT_EQ(g->GetStartSect(), r.start);
        EXPECT_EQ(g->GetEndSect(), r.end);
        EXPECT_EQ(g->GetFaceConnection(), r.connection);
        EXPECT_EQ(g->GetSectEdgeCode(), r.edge);
        EXPECT_EQ(g->GetEffThick(), 400);
        EXPECT_EQ(g->GetLatLocCode(), 1);
        EXPECT_EQ(g->GetCrackFlag(), 1);
    }
}

// The common fields, the name cut to 6 characters, a rotation kept as given (a quarter turn), a
// group of the same number replaced, and the defaults of an empty line.
TEST_F(ReinfGroupCommandsTest, ReKeepsTheCommonFieldsAndReplacesByNumber) {
    ASSERT_EQ(Run("RE, 1, 10, 3, 1, 2, 50, 50, 50, 50, 250, 2, 1.5708, 0, \"Øvre lag\""), 0) << m_messages;
    CReinfGroup* g = Group(10, 3);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->GetName(), "Øvre l");
    EXPECT_EQ(g->GetRotation(), 1.5708);
    EXPECT_EQ(g->GetEffThick(), 250);
    EXPECT_EQ(g->GetLatLocCode(), 2);
    EXPECT_EQ(g->GetCrackFlag(), 0);

    ASSERT_EQ(Run("RE, 1, 10, 3, 2, 2"), 0) << m_messages;
    ASSERT_EQ(Ks(10).GetReinfGroupList()->size(), 1u);
    g = Group(10, 3);
    EXPECT_EQ(g->GetName(), "");
    EXPECT_EQ(g->GetFaceCode1(), 2);
    EXPECT_EQ(g->GetCover1(), 50);
    EXPECT_EQ(g->GetEffThick(), 500);
    EXPECT_EQ(g->GetRotation(), 0);
    EXPECT_EQ(g->GetCrackFlag(), 1);
}

// A steel section has no RE fields of its own: level 1 refuses the line, level 0 makes a group of
// the common fields only. Level 2 warns of a group it replaces and replaces it.
TEST_F(ReinfGroupCommandsTest, ReOnAnotherSectionTypeByWarningLevel) {
    ExpectRun("RE, 1, 50, 1, 1, 2, 50, 45, 40, 35, 300, 2, 0.5, 0, \"Steel\"", -2,
              m_model->GetStructureCmd()->ComposeMessage(3175, 0, 0.0, nullptr));
    EXPECT_TRUE(Ks(50).GetReinfGroupList()->empty());
    Level(0);
    ASSERT_EQ(Run("RE, 1, 50, 1, 1, 2, 50, 45, 40, 35, 300, 2, 0.5, 0, \"Steel\""), 0) << m_messages;
    const CReinfGroup* g = Group(50, 1);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->GetType(), 1);
    EXPECT_EQ(g->GetName(), "Steel");
    EXPECT_EQ(g->GetPointNo1(), 0);
    EXPECT_EQ(g->GetCover1(), 0);
    EXPECT_EQ(g->GetEffThick(), 300);
    EXPECT_EQ(g->GetLatLocCode(), 2);
    EXPECT_EQ(g->GetRotation(), 0.5);
    EXPECT_EQ(g->GetCrackFlag(), 0);
    // Without checks a missing section refuses the line with the interpreter's general message.
    ExpectRun("RE, 1, 99, 1", -2, kRefused);
}

// REAS: the step table, the current type and lock, by line.
TEST_F(ReinfGroupCommandsTest, ReasGivesTheGroupItsSteel) {
    struct Row {
        const char* line;
        int typeNo, lock;
        std::vector<int> table;
        bool warns;  // 2103: the current type is not in the step table
    };
    const Row rows[] = {
        {"REAS, 1, 12.5, 1, 1, 1,, 7, 0", 7, 0, {7}, false},
        {"REAS, 1, 12.5, 1, 1, 1,, 14, 1, 12, 14, 16", 14, 1, {12, 14, 16}, false},
        {"REAS, 1, 12.5, 1, 1, 1,, 7, 0, 12, 14", 7, 0, {12, 14}, true},
        {"REAS, 1, 12.5, 1, 1, 1,, 16, 0, 16,, 12", 16, 0, {16}, false},  // the table ends at a gap
    };
    ASSERT_EQ(Run("RE, 1, 12.5, 1, 1, 2"), 0) << m_messages;
    const std::string warning = m_model->GetStructureCmd()->ComposeMessage(2103, 0, 0.0, nullptr);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.line);
        EXPECT_GE(Run(r.line), -1) << m_messages;
        EXPECT_EQ(Says(warning), r.warns) << m_messages;
        const CReinfGroup* g = Group(12.5, 1);
        EXPECT_EQ(g->GetReinfTypeNo(), r.typeNo);
        EXPECT_EQ(g->GetReinfTypeLock(), r.lock);
        EXPECT_EQ(g->GetReinfTypeArray(), r.table);
        EXPECT_EQ(g->GetReinfMatParNo(), 1);
        EXPECT_EQ(g->GetReinfDesParNo(), 1);
    }
}

// REAS refusals: a missing key section by level, a missing group, a missing type of the step table.
TEST_F(ReinfGroupCommandsTest, ReasRefusals) {
    ASSERT_EQ(Run("RE, 1, 10, 1, 1, 2"), 0) << m_messages;
    CStructureCmd* cmd = m_model->GetStructureCmd();
    ExpectRun("REAS, 1, 11, 1, 1, 1,, 7, 0", -2, cmd->ComposeMessage(3015, 1, 11.0, nullptr));
    ExpectRun("REAS, 1, 10, 2, 1, 1,, 7, 0", -2, cmd->ComposeMessage(3037, 2, 0.0, nullptr));
    ExpectRun("REAS, 1, 10, 1, 1, 1,, 7, 0, 7, 99", -2, cmd->ComposeMessage(3032, 99, 0.0, nullptr));
    EXPECT_EQ(Group(10, 1)->GetReinfTypeNo(), 0);  // nothing assigned
    Level(0);
    ExpectRun("REAS, 1, 11, 1, 1, 1,, 7, 0", -2, kRefused);
    ExpectRun("REAS, 1, 10, 2, 1, 1,, 7, 0", -2, kRefused);
}

// After REAS the group answers about its current type through the project; a type given by an
// area with a derived spacing answers as an area type with that spacing.
TEST_F(ReinfGroupCommandsTest, LookUpsAnswerFromTheCurrentType) {
    struct Row {
        int typeNo;
        int kind, bundles;
        double diameter, spacing, bars, area;
    };
    const double derived = 1000.0 / (1005.3 / (3.14159265359 * 16 * 16 / 4));  // 200.002 mm
    const Row rows[] = {
        {12, 1, 5, 25, 0, 2, 0},  // bundles: the layout's spacing, none computed yet
        {14, 3, 11, 16, derived, 1, 1005.3},
        {16, 2, 0, 16, 200, 1, 0},
        {17, 3, 11, 16, 200, 1, 1005},
        {99, 0, 0, 0, 0, 0, 0},  // no such type
    };
    ASSERT_EQ(Run("RE, 1, 10, 1, 1, 2"), 0) << m_messages;
    Level(0);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.typeNo);
        ASSERT_EQ(Run("REAS, 1, 10, 1, 1, 1,, " + std::to_string(r.typeNo) + ", 0, 12, 14, 16, 17"), 0) << m_messages;
        const CReinfGroup* g = Group(10, 1);
        EXPECT_EQ(g->GetReinfTypePtr(r.typeNo), m_model->GetReinfTypePtr(r.typeNo));
        EXPECT_EQ(g->GetReinfTypeType(), r.kind);
        EXPECT_EQ(g->GetNumberOfBundles(), r.bundles);
        EXPECT_EQ(g->GetDiameter(1), r.diameter);
        EXPECT_NEAR(g->GetSpacing(), r.spacing, 1e-9);
        EXPECT_EQ(g->GetNumberOfBarsPrBundle(), r.bars);
        EXPECT_EQ(g->GetReinfArea(), r.area);
        EXPECT_EQ(g->GetDiameter(0), 0.0);  // no bars laid out
        EXPECT_EQ(static_cast<bool>(g->GetReinfTypePos(r.typeNo)), r.kind != 0);
    }
    // A group without a section finds no type.
    CReinfGroup loose;
    loose.SetReinfTypeNo(14);
    EXPECT_EQ(loose.GetReinfTypePtr(14), nullptr);
    EXPECT_EQ(loose.GetReinfTypeType(), 0);
    EXPECT_EQ(loose.GetReinfArea(), 0.0);
}

// The candidates as types: walked in order, copied out as the project's types, set from a list;
// a copy of the group keeps every field and its candidates, its bars belong to no group, and it
// compares equal until a field of the specification changes.
TEST_F(ReinfGroupCommandsTest, CandidatesCopiesAndComparison) {
    ASSERT_EQ(Run("RE, 1, 20, 1, 3, 1, 40, 40, 30, 30, 450, 3, 0.25, 1, \"Web\"\r\n"
                  "REAS, 1, 20, 1, 1, 1,, 14, 1, 12, 14, 16\r\n"),
              0)
        << m_messages;
    CReinfGroup* g = Group(20, 1);
    std::vector<int> walked;
    int index = -1;
    while (const CReinfType* t = g->GetNextTypeInArray(&index)) walked.push_back(t->GetNo());
    EXPECT_EQ(walked, (std::vector<int>{12, 14, 16}));
    EXPECT_EQ(index, -1);
    EXPECT_EQ(g->GetTypeInArray(1), m_model->GetReinfTypePtr(14));
    EXPECT_EQ(g->GetTypeInArray(3), nullptr);
    EXPECT_EQ(g->GetTypeArrayIndex(16), 2);

    CReinfGroup::TypeList types;
    g->GetReinfTypes(types);
    ASSERT_EQ(types.size(), 3u);
    EXPECT_EQ(types[1]->GetNo(), 14);
    EXPECT_NE(types[1].get(), m_model->GetReinfTypePtr(14));  // a copy
    EXPECT_EQ(types[1]->GetDescription(), "As=1005 (1" + std::string(kDiameterSign) + "16c200)");
    types.erase(types.begin());
    g->SetReinfTypes(types);
    EXPECT_EQ(g->GetReinfTypeArray(), (std::vector<int>{14, 16}));

    g->GetReinfList()->push_back(std::make_unique<CReinf>(0.1, -0.2, 16, 1));
    g->GetReinfList()->back()->SetParent(g);
    g->SetLayoutSpacing(150), g->SetFaceLength(1050), g->SetSelected(1);
    CReinfGroup copy(*g);
    EXPECT_EQ(copy.GetKeySection(), &Ks(20));
    EXPECT_EQ(copy.GetName(), "Web");
    EXPECT_EQ(copy.GetFaceCode1(), 3);
    EXPECT_EQ(copy.GetFaceCode2(), 1);
    EXPECT_EQ(copy.GetRotation(), 0.25);
    EXPECT_EQ(copy.GetReinfTypeArray(), g->GetReinfTypeArray());
    EXPECT_EQ(copy.GetLayoutSpacing(), 150);
    EXPECT_EQ(copy.GetFaceLength(), 1050);
    EXPECT_EQ(copy.GetSelected(), 1);
    ASSERT_EQ(copy.GetReinfList()->size(), 1u);
    EXPECT_EQ(copy.GetReinfList()->front()->GetY(), -0.2);
    EXPECT_EQ(copy.GetReinfList()->front()->GetParent(), nullptr);
    EXPECT_EQ(copy.GetDiameter(0), 16);

    EXPECT_EQ(g->CompareReinfSpec(&copy, 1), 0);
    copy.SetCover2(40.00001);
    EXPECT_EQ(g->CompareReinfSpec(&copy, 1), 1);
    EXPECT_EQ(g->CompareReinfSpec(&copy, 2), 0);
    copy.SetCover2(40);
    copy.SetReinfTypeNo(16);
    EXPECT_EQ(g->CompareReinfSpec(&copy, 1), 1);
    copy.SetReinfTypeNo(14);
    copy.SetName("Other"), copy.SetRotation(1), copy.SetReinfTypeLock(0);  // not part of the specification
    EXPECT_EQ(g->CompareReinfSpec(&copy, 1), 0);

    // The design copy of the section: its group belongs to the work section alone and finds its
    // types through the work section's project.
    CWorkSection work(m_model.get(), Ks(20), nullptr);
    ASSERT_EQ(work.GetReinfGroupList()->size(), 1u);
    const CReinfGroup* designed = work.GetReinfGroupList()->front().get();
    EXPECT_EQ(designed->GetKeySection(), nullptr);
    EXPECT_EQ(designed->GetWorkSectionPtr(), &work);
    EXPECT_EQ(designed->GetReinfTypeType(), 3);
    EXPECT_EQ(designed->GetNumberOfBundles(), 11);
}

}  // namespace

// A window's working copy bound into the interpreter: RE and REAS naming its place act on the copy,
// in their checks as in their handlers; the model's section stays as it was, and a line the checks
// refuse on the copy is refused as it would be on the model's.
TEST_F(ReinfGroupCommandsTest, ABoundWorkingCopyTakesTheLinesThatNameItsPlace) {
    CKeySection copy(Ks(10), 0);
    {
        const CKeySectionBinding binding(m_model.get(), &copy);
        EXPECT_EQ(0, Run("RE, 1, 10, 3, 2, 2, 40, 40, 40, 40, 500, 1, 0, 1, \"Low\"\r\n"
                         "REAS, 1, 10.000, 3, 1, 1,, 16, 0, 16, 17\r\n"))
            << m_messages;
        // The group the copy now has is found by the check of a line naming it.
        EXPECT_EQ(0, Run("REAS, 1, 10, 3, 1, 1,, 17, 1, 16, 17\r\n")) << m_messages;
        // Another place is still the model's.
        EXPECT_EQ(0, Run("RE, 1, 12.5, 3, 2, 2, 40, 40, 40, 40, 500, 1, 0, 1, \"Other\"\r\n")) << m_messages;
        ExpectRun("REAS, 1, 10, 9, 1, 1,, 16, 0\r\n", -2, "Reinforcement group number 9 is not defined!");
    }
    ASSERT_NE(copy.GetReinfGroupPtr(3), nullptr);
    EXPECT_EQ(copy.GetReinfGroupPtr(3)->GetName(), "Low");
    EXPECT_EQ(copy.GetReinfGroupPtr(3)->GetReinfTypeNo(), 17);
    EXPECT_EQ(copy.GetReinfGroupPtr(3)->GetReinfTypeLock(), 1);
    EXPECT_EQ(copy.GetReinfGroupPtr(3)->GetReinfTypeArray(), (std::vector<int>{16, 17}));
    EXPECT_EQ(Group(10, 3), nullptr);
    EXPECT_NE(Group(12.5, 3), nullptr);
    // Unbound, the place is the model's section again.
    ExpectRun("REAS, 1, 10, 3, 1, 1,, 16, 0\r\n", -2, "Reinforcement group number 3 is not defined!");
}
