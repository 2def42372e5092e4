// The design objects of key sections, their area and line elements and the road profiles of
// reference lines in a model base: the records word for word through the handle, what is left out
// and what comes back through the extension, the examples' objects through a base, and the
// corrupted bases a retrieval refuses.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "database/StructureObjects.h"
#include "database/tests/BaseTestSupport.h"
#include "design/PrestGroup.h"
#include "design/ReinfGroup.h"
#include "design/ShearArea.h"
#include "design/ShearReinf.h"
#include "design/SubArea.h"
#include "design/TorsionArea.h"
#include "geometry/AreaElem.h"
#include "geometry/KeySection.h"
#include "geometry/LineElem.h"
#include "geometry/PolyLine.h"
#include "geometry/RefLine.h"
#include "geometry/RoadProfile.h"
#include "geometry/SectPoint.h"
#include "model/Structure.h"
#include "persistence/base/BaseKinds.h"
#include "persistence/base/RefLineBaseKinds.h"
#include "persistence/base/VexaBase.h"
#include "platform/Format.h"
#include "platform/MessageBox.h"
#include "platform/TextFile.h"
#include "tests/support/Describe.h"
#include "tests/support/TestPaths.h"

namespace {

using storage_test::TempFolder;

// The unit range that the fixture hands to SetLayer and ResetUnits begins here. It goes with the
// base number 1 that Binding() sets, so the two change together.
constexpr int kFirstUnit = 10;  // base number 1
// Section parts are looked up under this station as key k3. Road profiles use 0.0 there and a
// position as k4 instead.
constexpr double kStation = 5.0;

// The stored value (the length word first, then record word k at index k + 1) of the object of
// `type` under keys (1, k2, k3, k4).
std::vector<int32_t> ObjectWords(CqStructure& q, int type, int k2, double k3, int k4) {
    // The lookup makes the object current, and the attribute calls after it work on that current
    // object. An object that isn't in the base gives an empty vector, which is how the tests show
    // that a part was left out. `type` must have an entry that FindRecordKind finds, since its
    // result is used without a check.
    char memid[24] = {};
    int codelen = 0, prefixlen = 0;
    q.QuObjIDConstructModel(type, 1, 1, k2, k3, k4, 0, 0, &codelen, &prefixlen, memid);
    if (!q.QuFindAndReadObjectWithMemID(memid)) return {};
    long len = 0;
    if (!q.QuFindAttrType(1, FindRecordKind(type)->attribute, &len) || len < 1) return {};
    std::vector<int32_t> words(static_cast<size_t>(len), 0);
    if (!q.QuReadCurrLargeAttr(len, words.data())) return {};
    return words;
}

// Rewrites the stored value of that object after `change` (the object found as above).
void Damage(CqStructure& q, int type, int k2, double k3, int k4,
            const std::function<void(std::vector<int32_t>&)>& change) {
    // ObjectWords also leaves the object current, which QlUpdateLargeAttr relies on, so no other
    // lookup may come between the two. The assertion keeps `change` from indexing an empty vector.
    // The value goes back at its old size, so `change` may alter words but not add or remove them.
    std::vector<int32_t> w = ObjectWords(q, type, k2, k3, k4);
    ASSERT_FALSE(w.empty()) << type;
    change(w);
    ASSERT_TRUE(q.QlUpdateLargeAttr(1, FindRecordKind(type)->attribute, static_cast<long>(w.size()), w.data()));
}

using base_test::RecordWord;
// Copies the bytes because a double may start at an odd word of the value, as the profile's
// station does at index 5, where an int32_t buffer promises no 8-byte alignment. `valueWord`
// counts the length word: record word 4 is index 5.
double RealAt(const std::vector<int32_t>& w, size_t valueWord) {
    double d;
    std::memcpy(&d, &w.at(valueWord), 8);
    return d;
}

// A general section (type 13): its groups are placed between its points, as RE lines place them.
std::unique_ptr<CKeySection> Section(double station) {
    // One outer polyline, number 1, carries points 1 to 8. It is in the list before
    // MergeAllPolyLines runs, so the merge sees its points. The section's reference line number
    // must match the line that MakeProject adds it to.
    auto ks = std::make_unique<CKeySection>(station, 13, "K");
    auto pl = std::make_unique<CPolyLine>(1, 0, 1);
    for (int i = 1; i <= 8; ++i) pl->AddSectPoint(std::make_unique<CSectPoint>(double(i), 1, 0.1 * i, 0.2 * i));
    ks->GetPolyLineList()->push_back(std::move(pl));
    ks->MergeAllPolyLines();
    ks->SetRefLineNo(1);
    return ks;
}

// Only number, name, types and direction differ between groups; every group made here lies between
// points 1 and 2 of polyline 1. The length of `types` shows up in the stored length, as one extra
// word for each type.
std::unique_ptr<CReinfGroup> Group(int no, std::vector<int> types, int direction) {
    auto g = std::make_unique<CReinfGroup>();
    g->SetNo(no);
    g->SetName(vx::Format("G%d", no));
    g->SetType(1);
    g->SetDirection(direction);
    g->SetCover1(0.05);
    g->SetPointNo1(1);
    g->SetPointNo2(2);
    g->SetPolyLineNo1(1);
    for (int t : types) g->AddReinfTypeNo(t);
    return g;
}

// A `tendon` of 0 makes a group that belongs to the section itself and is stored. Any other number
// marks it as made from that tendon, and the tests expect such a group to be missing from the
// base.
std::unique_ptr<CPrestGroup> Prest(int no, int tendon) {
    auto g = std::make_unique<CPrestGroup>();
    g->SetNo(no);
    g->SetName(vx::Format("P%d", no));
    g->SetType(2);  // along a line, as a TE line places one
    g->SetTendonNo(tendon);
    g->SetCrackFlag(1);
    g->SetTenType(1);
    g->SetNumOfCables(4);
    g->SetExternal(1);
    const double slope[2] = {0.01, -0.02};
    g->SetInclination(slope);
    g->SetAddEpssi(0.125);
    return g;
}

// The path values grow with the point number and differ in size and sign, so swapped points or
// coordinates would show. Point 2, for example, is 2, 0, 0.02, -0.04, 0.
std::unique_ptr<CShearReinf> Stirrup(int no, int points) {
    auto r = std::make_unique<CShearReinf>();
    r->SetNo(no);
    r->SetName("S");
    r->SetColor(4);
    r->AddShearReinfType(2);
    for (int i = 1; i <= points; ++i) {
        const double p[5] = {double(i), 0, 0.01 * i, -0.02 * i, 0};
        r->AddReinfPoint(p);
    }
    return r;
}

// The corners are points 7, 8, 1 and 2, running across the end of the 8-point outline.
// AddSectPoint takes polyline, point, corner, while the stored entry holds point, corner,
// polyline. Faces 1 to 4 name groups 1 to 4 although the section made by MakeProject holds only
// groups 1 and 2: they are plain numbers here.
std::unique_ptr<CSubArea> SubArea(int no) {
    auto a = std::make_unique<CSubArea>();
    a->SetNo(no);
    a->SetType(3);
    a->SetCornerFlag(1);
    a->SetStrutAngle(30.0);
    a->SetLabel("web");
    a->AddSectPoint(1, 7.0, 2);
    a->AddSectPoint(1, 8.0, 0);
    a->AddSectPoint(1, 1.0, 1);
    a->AddSectPoint(1, 2.0, 3);
    for (int face = 1; face <= 4; ++face) a->AddReinfGroupFace(face, face);
    return a;
}

// The points alternate between polylines 1 and 2 and are numbered 1.0, 2.0 and so on. With 60
// points they pass the 50 that the fixed record has room for, so the rest has to travel another
// way. The count is set before the points are filled in by index.
std::unique_ptr<CAreaElem> Area(int no, int points, int temporary = 0) {
    auto e = std::make_unique<CAreaElem>();
    e->SetNo(no);
    e->SetType(1);
    e->SetDesNo(3);
    e->SetEffAge(28);
    e->SetTemporary(temporary);
    e->SetSlope(0.5);
    e->SetPointCount(points);
    for (int i = 0; i < points; ++i) e->SetPoint(i, 1 + i % 2, 1.0 + i);
    return e;
}

// Line 1 with one section holding one of every kind (and what is never stored), and a profile.
std::unique_ptr<CStructure> MakeProject() {
    // The parts that are not stored, prestress group 2 and area element 2, are added last in their
    // lists. WhatTheRecordsCannotHoldComesBack removes them with pop_back before it compares, so a
    // part added after them would break that test.
    auto s = std::make_unique<CStructure>(2);
    s->SetNo(1);
    s->SetName("Design");
    auto line = std::make_unique<CRefLine>(1, "L", 3);
    auto ks = Section(kStation);
    ks->AddReinfGroup(Group(1, {3, 5}, 2));
    ks->AddReinfGroup(Group(2, {}, 1));
    ks->AddPrestGroup(Prest(1, 0));
    ks->AddPrestGroup(Prest(2, 7));  // made from tendon 7
    ks->AddShearReinf(Stirrup(1, 2));
    ks->AddSubArea(SubArea(1));
    auto shear = std::make_unique<CShearArea>();
    shear->SetNo(1);
    shear->SetDir(2);
    shear->SetSubAreaNo(1);
    ks->AddShearArea(std::move(shear));
    auto torsion = std::make_unique<CTorsionArea>();
    torsion->SetNo(1);
    torsion->SetAreaType(1);
    torsion->SetSubArea1No(1);
    ks->AddTorsionArea(std::move(torsion));
    ks->AddAreaElem(Area(1, 60));
    ks->AddAreaElem(Area(2, 4, 1));  // temporary
    auto le = std::make_unique<CLineElem>();
    le->SetNo(1);
    le->SetDesNo(2);
    le->SetIsClosed(1);
    le->SetThick1(0.2);
    le->SetPointCount(2);
    le->SetPoint(0, 1, 1.0);
    le->SetPoint(1, 1, 2.0);
    ks->AddLineElem(std::move(le));
    line->AddKeySection(std::move(ks));
    auto profile = std::make_unique<CRoadProfile>(1, 12.5);
    // Left values count from 1 and right values from 101, so a value read from the wrong side or
    // position is recognisable: left[19] is 20 and right[19] is 120.
    double left[CRoadProfile::kValueCount], right[CRoadProfile::kValueCount];
    for (int i = 0; i < CRoadProfile::kValueCount; ++i) {
        left[i] = i + 1;
        right[i] = 101 + i;
    }
    profile->SetProfLeft(left);
    profile->SetProfRight(right);
    line->AddRoadProfile(std::move(profile));
    s->AddRefLine(std::move(line), 0);
    return s;
}

// The lines of Describe(s, true) that tell the key sections' parts and the profiles.
std::vector<std::string> PartLines(CStructure& s) {
    // The leading spaces are part of the match, as they tell the nesting levels in the description
    // apart. The prefixes exclude one another, so a line is taken at most once, and the order of
    // Describe is kept. A change to the layout of Describe could silently drop lines from the
    // comparison.
    std::vector<std::string> out;
    for (const std::string& line : Describe(s, true))
        for (const char* prefix : {"  on ", "    reinf group", "    area", "    line", "  profile"})
            if (line.rfind(prefix, 0) == 0) out.push_back(line);
    return out;
}

// Gives each test its own folder and file layer, and the helpers that take a project through a
// base. Writing and reading use separate bindings, so what is read back comes from the files and
// not from the object that wrote them.
class DesignObjectBaseTest : public ::testing::Test {
protected:
    void SetUp() override { base_test::SetLayer(&disk, kFirstUnit, 6); }
    // Takes the layer out while `disk` still exists: the fixture's members are destroyed only
    // after TearDown, and the units must not be left pointing at a dead object.
    void TearDown() override {
        base_test::SetLayer(nullptr, kFirstUnit, 6);
        base_test::ResetUnits(kFirstUnit, 30);
    }
    static std::unique_ptr<CVexaBase> Binding() {
        auto b = std::make_unique<CVexaBase>(2);
        b->SetBaseNo(1);
        return b;
    }
    // A fatal assertion needs a void function and ends only this helper, so a test goes on to its
    // next statement after a failed write.
    void WriteBase(CStructure& s, const std::string& stem) {
        auto b = Binding();
        ASSERT_TRUE(WriteProjectToNewBase(*b, s, stem)) << b->LastError();
    }
    // Reads the base into `p`; the base's LastError in `why`.
    int ReadBase(CStructure& p, const std::string& stem, std::string& why) {
        // The order at the end matters. The message box handler is put back whatever the result,
        // the base is closed, and `p` loses its pointer before `b` goes out of scope and would
        // leave it dangling. LastError is copied out last, while the binding still lives. The
        // returned value is 1 for a project read and 0 for a refused base.
        auto b = Binding();
        b->SetBaseName(stem + ".GDD");
        p.SetDatabasePtr(b.get());
        // Answers any message with OK, so a refused retrieval can't stop the run waiting for a
        // user.
        auto old = vx::SetMessageBoxHandler([](const std::string&, const std::string&, unsigned) { return vx::IDOK; });
        const int read = p.RetrieveFromDbb(1, 20);
        vx::SetMessageBoxHandler(std::move(old));
        b->CloseBase();
        p.SetDatabasePtr(nullptr);
        why = b->LastError();
        return read;
    }
    TempFolder dir;
    CvFaultyFileIo disk;
};

TEST_F(DesignObjectBaseTest, RecordsHoldTheirWordsThroughTheHandle) {
    auto s = MakeProject();
    const std::string stem = dir / "words";
    WriteBase(*s, stem);
    auto b = Binding();
    b->SetBaseName(stem + ".GDD");
    ASSERT_EQ(b->OpenVexaBase(), 1);
    // The handle belongs to the open base, so every lookup through `q` has to come before
    // CloseBase.
    CqStructure& q = *b->GetQuaPtr();
    struct Row {
        const char* what;
        int type, k4;
        double k3;
        int length;
        std::vector<std::pair<int, uint32_t>> valueWords;   // index into the stored value
        std::vector<std::pair<int, uint32_t>> recordWords;  // byte 4k of the record
    };
    // clang-format off
    const Row rows[] = {
        {"group with types 3 and 5, direction 2", ReinfGroupStruct::kType, 1, kStation, 85, {{83, 3}, {84, 5}},
         {{4, 1}, {28, 0}, {29, 0x40000000}, {74, 2}}},
        {"group with no types", ReinfGroupStruct::kType, 2, kStation, 83, {}, {{74, 0}}},
        {"stirrup of one type and two path points", ShearReinfStruct::kType, 1, kStation, 64, {{39, 2}},
         {{35, 1}, {36, 2}}},
        {"sub-area of four points, a group on each face", SubAreaStruct::kType, 1, kStation, 61,
         {{29, 1}, {30, 0}, {31, 2}, {33, 3}, {35, 4}, {36, 0}}, {{14, 4}, {15, 1}, {19, 0}, {23, 1}}},
        {"prestress group, crack flag 1, tendon type 1", PrestGroupStruct::kType, 1, kStation, 90, {},
         {{78, 0}, {79, 0x3FF00000}, {80, 0}, {81, 0x3FF00000}}},
        {"shear area", ShearAreaStruct::kType, 1, kStation, 14, {}, {{6, 2}, {7, 1}}},
        {"torsion area", TorsionAreaStruct::kType, 1, kStation, 16, {}, {{5, 1}, {6, 1}}},
        // Left value 11 is 11.0; the record holds 15 values a side.
        {"road profile", RoadProfileStruct::kType, 1, 0.0, 68, {},
         {{2, 1}, {5, 0x40290000}, {46, 0}, {47, 0x40260000}}},
        {"area element of 60 points", SectAreaElemStruct::kType, 1, kStation, 188, {},
         {{17, 50}, {18, 1}, {19, 2}, {168, 0xFFFFFFFFu}, {174, 0xFFFFFFFFu}}},
        {"line element", SectLineElemStruct::kType, 1, kStation, 64, {},
         {{15, 2}, {42, 0xFFFFFFFFu}, {50, 0xFFFFFFFFu}}},
    };
    // clang-format on
    for (const Row& row : rows) {
        // Names the failing row in the output, as the assertions below are shared by every row.
        SCOPED_TRACE(row.what);
        const std::vector<int32_t> w = ObjectWords(q, row.type, 1, row.k3, row.k4);
        ASSERT_FALSE(w.empty());
        // The length word counts itself. The group's record takes indexes 1 to 82, so a group with
        // no types is 83 words long, and types 3 and 5 at indexes 83 and 84 make it 85.
        EXPECT_EQ(w[0], row.length);
        for (const auto& [k, v] : row.valueWords)
            EXPECT_EQ(static_cast<uint32_t>(w.at(size_t(k))), v) << "value word " << k;
        // Doubles appear in the table as two words with the low one first: 0 and 0x40290000 are
        // 12.5, 0 and 0x3FF00000 are 1.0. The crack flag and tendon type of the prestress group
        // are checked in this form, so they are stored as reals.
        for (const auto& [k, v] : row.recordWords) EXPECT_EQ(RecordWord(w, k), v) << "record word " << k;
    }
    // The stirrup's path points follow its one type number at 12 words each; the sub-area's points
    // (number, corner, polyline) follow its face entries.
    const std::vector<int32_t> stirrup = ObjectWords(q, ShearReinfStruct::kType, 1, kStation, 1);
    // The type number sits at index 39, so point 1 takes indexes 40 to 51 and point 2 takes 52 to
    // 63, which gives the length of 64. Within a point the third value lies four words in, hence
    // 44 and 56.
    EXPECT_EQ(RealAt(stirrup, 40), 1.0);
    EXPECT_EQ(RealAt(stirrup, 44), 0.01);
    EXPECT_EQ(RealAt(stirrup, 52), 2.0);
    EXPECT_EQ(RealAt(stirrup, 56), 0.02);
    const std::vector<int32_t> sub = ObjectWords(q, SubAreaStruct::kType, 1, kStation, 1);
    // The four face entries take two words each, indexes 29 to 36. The points follow at six words
    // each, from 37, 43, 49 and 55, and end at the length of 61. Index 55 is therefore the fourth
    // point, number 2, with its corner 3 at 57.
    EXPECT_EQ(RealAt(sub, 37), 7.0);
    EXPECT_EQ(RealAt(sub, 39), 2.0);
    EXPECT_EQ(RealAt(sub, 41), 1.0);
    EXPECT_EQ(RealAt(sub, 55), 2.0);
    EXPECT_EQ(RealAt(sub, 57), 3.0);
    // Neither the tendon's group nor the temporary area element is stored.
    EXPECT_TRUE(ObjectWords(q, PrestGroupStruct::kType, 1, kStation, 2).empty());
    EXPECT_TRUE(ObjectWords(q, SectAreaElemStruct::kType, 1, kStation, 2).empty());
    b->CloseBase();
}

TEST_F(DesignObjectBaseTest, WhatTheRecordsCannotHoldComesBack) {
    auto s = MakeProject();
    // A name of 62 ASCII bytes and a two-byte character: the base keeps the 62 bytes.
    const std::string longName = std::string(62, 'n') + "\xC3\xA6" + "x";
    // The name field is 16 words, or 64 bytes, including a zero byte at the end. The 62 letters
    // fit, but the two-byte character would need bytes 63 and 64 and leave no room for the zero.
    // It is dropped whole, not split, and the "x" after it goes too.
    s->GetRefLinePtr(1)->GetKeySectionList()->front()->GetReinfGroupList()->at(1)->SetName(longName);
    const std::string stem = dir / "back";
    WriteBase(*s, stem);
    // The cut is reported from the project in memory, which still holds the long name; writing the
    // base doesn't shorten it there.
    const std::vector<std::string> cut = RefLineTextsCut(*s);
    ASSERT_EQ(cut.size(), 1u);
    EXPECT_EQ(cut[0], "the name of reinforcement group 2 of the key section at 5 of reference line 1 cut to \"" +
                          std::string(62, 'n') + "\"");

    CStructure t(2);
    t.SetNo(1);
    std::string why;
    ASSERT_EQ(ReadBase(t, stem, why), 1) << why;
    CKeySection& back = *t.GetRefLinePtr(1)->GetKeySectionList()->front();
    ASSERT_EQ(back.GetPrestGroupList()->size(), 1u);
    EXPECT_EQ(back.GetPrestGroupList()->front()->GetTendonNo(), 0);
    // The outline the general section makes for itself when the open updates it is temporary: no
    // stored part.
    std::erase_if(*back.GetAreaElemList(), [](const auto& e) { return e->GetTemporary() != 0; });
    ASSERT_EQ(back.GetAreaElemList()->size(), 1u);
    // All 60 points return although the record's own count is 50.
    EXPECT_EQ(back.GetAreaElemList()->front()->GetPointCount(), 60);
    const auto& points = back.GetSubAreaList()->front()->GetSectPointArray();
    ASSERT_EQ(points.size(), 4u);
    // The entry reads point 7, corner 2, polyline 1.
    EXPECT_EQ(points[0], (CSubArea::PointEntry{7.0, 2.0, 1.0}));
    EXPECT_EQ(back.GetReinfGroupList()->at(1)->GetName(), std::string(62, 'n'));
    double left[CRoadProfile::kValueCount];
    t.GetRefLinePtr(1)->GetRoadProfileList()->front()->GetProfLeft(left);
    // Value 20 lies past the 15 values a side that the record holds, so it can't have come from
    // the record alone.
    EXPECT_EQ(left[19], 20.0);

    // Everything else as it went in, once the tendon's group, the temporary element and the cut
    // name are left out of the original.
    CKeySection& ks = *s->GetRefLinePtr(1)->GetKeySectionList()->front();
    // Both calls rely on MakeProject adding the part that isn't stored last.
    ks.GetPrestGroupList()->pop_back();
    ks.GetAreaElemList()->pop_back();
    ks.GetReinfGroupList()->at(1)->SetName(std::string(62, 'n'));
    EXPECT_EQ(PartLines(t), PartLines(*s));
}

// A section written again keeps in the base only the parts it holds now.
TEST_F(DesignObjectBaseTest, ARewrittenSectionKeepsNoStalePart) {
    auto s = MakeProject();
    CKeySection& ks = *s->GetRefLinePtr(1)->GetKeySectionList()->front();
    auto b = Binding();
    ASSERT_TRUE(b->OpenNewBase(dir / "rewrite"));
    // The first write puts the full section in the base. The update then has to remove the objects
    // of parts that are gone, since writing only the remaining ones would leave group 2, the
    // sub-area and the line element behind under their old keys.
    ASSERT_EQ(b->KeySectionInBase(0, CVexaBase::kWrite, 1, 1, &ks), 1) << b->LastError();
    ks.GetReinfGroupList()->pop_back();
    ks.GetSubAreaList()->clear();
    ks.GetLineElemList()->clear();
    ASSERT_EQ(b->KeySectionInBase(0, CVexaBase::kUpdate, 1, 1, &ks), 1) << b->LastError();
    std::vector<std::unique_ptr<CReinfGroup>> groups;
    std::vector<std::unique_ptr<CSubArea>> areas;
    std::vector<std::unique_ptr<CLineElem>> elems;
    std::vector<std::unique_ptr<CShearReinf>> stirrups;
    // A retrieval that finds nothing still returns 1 and leaves the list empty, so the return
    // value alone doesn't show whether parts were there.
    ASSERT_EQ(b->RetrieveReinfGroupList(0, 1, 1, kStation, &groups), 1) << b->LastError();
    ASSERT_EQ(b->RetrieveSubAreaList(0, 1, 1, kStation, &areas), 1) << b->LastError();
    ASSERT_EQ(b->RetrieveLineElemList(0, 1, 1, kStation, &elems), 1) << b->LastError();
    ASSERT_EQ(b->RetrieveShearReinfList(0, 1, 1, kStation, &stirrups), 1) << b->LastError();
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups[0]->GetNo(), 1);
    EXPECT_EQ(groups[0]->GetReinfTypeArray(), (std::vector<int>{3, 5}));
    EXPECT_TRUE(areas.empty());
    EXPECT_TRUE(elems.empty());
    // The stirrup wasn't touched between the two writes; it shows that the update doesn't clear
    // parts the section still holds, and doesn't store them twice.
    EXPECT_EQ(stirrups.size(), 1u);
    b->DiscardNewBase();
}

// Profiles are stored at positions counted from 1 on each line, and deleted all together.
TEST_F(DesignObjectBaseTest, ProfilesOfEveryLineAreWrittenAndDeletedTogether) {
    ObjList<CRefLine> lines;
    for (int no : {1, 2}) {
        auto line = std::make_unique<CRefLine>(no, "L", 1);
        for (double station : {0.0, 10.0}) line->AddRoadProfile(std::make_unique<CRoadProfile>(no, station + no));
        lines.AddTail(std::move(line));
    }
    auto b = Binding();
    ASSERT_TRUE(b->OpenNewBase(dir / "profiles"));
    ASSERT_EQ(b->WriteAllRoadProfiles(0, 1, &lines), 1) << b->LastError();
    CqStructure& q = *b->GetQuaPtr();
    for (int no : {1, 2})
        for (int position : {1, 2}) {
            const std::vector<int32_t> w = ObjectWords(q, RoadProfileStruct::kType, no, 0.0, position);
            ASSERT_FALSE(w.empty()) << no << "/" << position;
            EXPECT_EQ(RealAt(w, 5), (position - 1) * 10.0 + no);
        }
    std::vector<std::unique_ptr<CRoadProfile>> read;
    ASSERT_EQ(b->RetrieveRoadProfileList(0, 1, 2, &read), 1) << b->LastError();
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[1]->GetStationNo(), 12.0);
    EXPECT_EQ(read[1]->GetRefLineNo(), 2);
    ASSERT_EQ(b->DeleteAllRoadProfiles(0, 1), 1);
    // The list is emptied first so that profiles from the earlier read can't be mistaken for ones
    // still in the base.
    read.clear();
    ASSERT_EQ(b->RetrieveRoadProfileList(0, 1, 1, &read), 1);
    EXPECT_TRUE(read.empty());
    b->DiscardNewBase();
}

// The examples' key sections through a base: their parts as they were.
TEST_F(DesignObjectBaseTest, TheExamplesKeepTheirSectionParts) {
    const struct {
        const char* example;
        int concrete, steel;
    } rows[] = {{"box-shear-torsion", 105, 202},        {"design-rc-shear", 105, 202},
                {"design-rc-column-torsion", 105, 202}, {"stirrups", 105, 202},
                {"prestress-groups", 101, 201},         {"refline", 101, 201},
                {"command-text-round-trip", 101, 201}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.example);
        CStructure s(2);
        s.SetNo(1);
        // The codes and default contents are set up before the command file is read, since its
        // lines act on the structure as it then stands.
        s.SetConcrCode(row.concrete);
        s.SetSteelCode(row.steel);
        s.CreateDefaultContents(2, 0);
        // The design runs and their listings play no part here: their lines are left out.
        std::ifstream in(VEXA_TEST_DATA + "/../../examples/" + std::string(row.example) + ".inp", std::ios::binary);
        const std::string input = dir / (std::string(row.example) + ".inp");
        {
            // The inner block closes the file, and so flushes it, before ReadCommandFile opens it.
            std::ofstream out(input, std::ios::binary);
            for (std::string line; std::getline(in, line);)
                if (line.rfind("DCSOLVE", 0) != 0 && line.rfind("OUTPUT", 0) != 0) out << line << "\n";
        }
        std::string messages;
        s.GetStructureCmd()->ReadCommandFile(input, &messages, 0);
        const std::vector<std::string> before = PartLines(s);
        // Guards against an empty comparison: an example file that can't be opened yields no
        // lines, and the test would then have no section parts to compare.
        ASSERT_FALSE(before.empty());
        const std::string stem = dir / row.example;
        WriteBase(s, stem);
        CStructure t(2);
        t.SetNo(1);
        std::string why;
        ASSERT_EQ(ReadBase(t, stem, why), 1) << why;
        EXPECT_EQ(PartLines(t), before);
    }
}

TEST_F(DesignObjectBaseTest, ACorruptedBaseLeavesTheProjectUnchanged) {
    struct Row {
        const char* what;
        int type, k4;
        std::function<void(std::vector<int32_t>&)> change;
        const char* message;
    };
    // The shared middle of the messages. Each row's text has one %s after the part's number, which
    // this fills in.
    const char* const at = " of the key section at 5 of reference line 1: ";
    const Row rows[] = {
        {"a face-1 count beyond the stored tail", SubAreaStruct::kType, 1, [](auto& w) { w[1 + 15] = 30; },
         "the sub-area 1%sits face-1 reinforcement-group count 30 runs past its stored length of 61 words"},
        {"corner 9", SubAreaStruct::kType, 1,
         [](auto& w) {
             // Corners are stored as reals, so the value is written as the 8 bytes of a double.
             // Index 39 is the corner of the first point, which starts at 37.
             const double nine = 9.0;
             std::memcpy(&w[39], &nine, 8);
         },
         "the sub-area 1%sits corner number 9 is no whole number from 0 to 4"},
        {"a stirrup of -1 path points", ShearReinfStruct::kType, 1, [](auto& w) { w[1 + 36] = -1; },
         "the shear reinforcement 1%sits path point count -1 lies below 0"},
        {"an area element of 51 points", SectAreaElemStruct::kType, 1, [](auto& w) { w[1 + 17] = 51; },
         "the area element 1%sits point count 51 lies outside 0 to 50"},
        {"a group name without its zero byte", ReinfGroupStruct::kType, 1,
         [](auto& w) { std::fill(w.begin() + 1 + 5, w.begin() + 1 + 21, 0x41414141); },
         "the reinforcement group 1%sits name has no end"},
    };
    const std::string stem = dir / "bad";
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Every row starts from a newly written base, so one row's damage can't be the reason
        // another is refused.
        auto s = MakeProject();
        WriteBase(*s, stem);
        {
            auto b = Binding();
            b->SetBaseName(stem + ".GDD");
            ASSERT_EQ(b->OpenVexaBase(), 1);
            Damage(*b->GetQuaPtr(), row.type, 1, kStation, row.k4, row.change);
            // The damaged value has to be on file and the base closed before ReadBase opens it
            // through a binding of its own.
            b->CloseBase();
        }
        CStructure p(2);
        p.SetNo(1);
        p.SetName("Kept");
        p.AddRefLine(std::make_unique<CRefLine>(4, "Kept", 1), 0);
        const std::vector<std::string> before = Describe(p, true);
        std::string why;
        EXPECT_EQ(ReadBase(p, stem, why), 0);
        EXPECT_EQ(Describe(p, true), before);
        // Looks for the message within LastError, so text around it doesn't matter. The part, the
        // place and the offending value all have to be named.
        EXPECT_NE(why.find(vx::Format(row.message, at)), std::string::npos) << why;
        // The rows reuse one stem, so the units are reset and the layer is set again before the
        // next row writes its base.
        base_test::ResetUnits(kFirstUnit, 6);
        base_test::SetLayer(&disk, kFirstUnit, 6);
    }
}

}  // namespace
