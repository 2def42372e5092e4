// The sections the model makes or finds for a place: work and key sections for an element or a
// reference-line station, the design section, a stored force and the governing key section.
// The model is built from command text, as a user builds it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "design/ReinfGroup.h"
#include "design/SectionRes.h"
#include "design/ShearReinf.h"
#include "design/ShearArea.h"
#include "design/SubArea.h"
#include "design/TorsionArea.h"
#include "geometry/KeySection.h"
#include "section_design/KeySectionTypes.h"
#include "geometry/PolyLine.h"
#include "geometry/RefLine.h"
#include "geometry/SectPoint.h"
#include "section_design/WorkSection.h"
#include "model/DesignSection.h"
#include "model/Element.h"
#include "model/Force.h"
#include "model/Id.h"
#include "model/MemResBase.h"
#include "model/StructureReinfTypes.h"
#include "tests/support/CommandFixture.h"

namespace {

// Line 0: a concrete rectangle 7 carried by element 1, cross-sections 4 and 5 and a steel plate girder
// at 30. Line 3: a 600 x 1600 girder from station 0 to 40, nodes every 5 m, elements 11 to 18
// with design sections at x/L 0, 0.5 and 1 (stations 0, 2.5, 5, ... 40).
const char* kModel =
    "REFLINE, 0, 1, \"Frame sections\"\r\n"
    "XSECT, 0, 7, 11, 1, 1, 1, 1, \"Rect\"\r\n"
    "DIM, 0, 7, 400, 1000\r\n"
    "XSECT, 0, 5, 11, 1, 1, 1, 1, \"Other\"\r\n"
    "DIM, 0, 5, 500, 1200\r\n"
    "XSECT, 0, 4, 11, 1, 1, 1, 1, \"Third\"\r\n"
    "DIM, 0, 4, 600, 1200\r\n"
    "XSECT, 0, 30, ISS, STEEL, 1, 1, 1, \"Plate girder\"\r\n"
    "DIM, 0, 30, 800, 300, 20, 400, 25, 12\r\n"
    "NODE, 1, 2, 1, 0, 50, 0, 5\r\n"
    "ELEM, 1, 1, 1, 1, 2, 1\r\n"
    "ELSPINS, 1, 1, 1, 7, 0, 4\r\n"
    "REFLINE, 3, 1, \"Girder\"\r\n"
    "RFLAXIS, 1, 3, 0, \"A\"\r\n"
    "RFLAXIS, 2, 3, 40, \"B\"\r\n"
    "RFLHORI, 1, 3, 1, 0, 0, 0, 40, 40, 0\r\n"
    "RFLVERT, 1, 3, 5, 0, 10, 40, 10, 0\r\n"
    "XSECT, 3, 0, 11, 1, 1, 1, 1, \"Girder\"\r\n"
    "DIM, 3, 0, 600, 1600, 0, 0, 0, 0\r\n"
    "XSECT, 3, 40, 11, 1, 1, 1, 1, \"Girder\"\r\n"
    "DIM, 3, 40, 600, 1600, 0, 0, 0, 0\r\n"
    "RFLNODE, 11, 19, 1, 3, 0, 40\r\n"
    "ELEM, 11, 18, 1, 11, 12, 1\r\n"
    "DESGINS, 11, 18, 1, 0, 1, 0.5\r\n";

// Fixture shared by every test here. It owns no state of its own: m_model, m_messages and m_boxes
// come from CommandFixture. GoogleTest makes a new fixture object and runs SetUp for each test, so
// a test may add groups, forces or commands to the model without touching its neighbours.
class StructureSections : public CommandFixture {
protected:
    void SetUp() override
    {
        // The base SetUp has to come first, since the lines after it already use m_model.
        CommandFixture::SetUp();
        m_model->SetConcrCode(105);
        m_model->SetSteelCode(201);
        m_model->CreateDefaultContents(2, 0);
        // A negative return means the command text failed, and the collected messages are then
        // printed. A fatal failure in SetUp keeps the test body from running on a half-built
        // model.
        ASSERT_GE(Run(kModel), 0) << m_messages;
        ASSERT_NE(m_model->GetMemResBasePtr(), nullptr);
    }
    std::unique_ptr<CWorkSection> Work(int kind, int no, double position)
    {
        return std::unique_ptr<CWorkSection>(
            m_model->CreateWorkSection(0, kind, no, position, 0, nullptr, nullptr, 0));
    }
    // Takes the same kind, number and position as Work, so one place can be asked for both
    // sections and the answers compared.
    std::unique_ptr<CKeySection> Key(int kind, int no, double position)
    {
        return std::unique_ptr<CKeySection>(
            m_model->CreateKeySection(0, kind, no, position, 0, nullptr, nullptr, 0));
    }
    // Writes one force with limit state 1 to the result base. Only f[1] is set, which is the
    // component the tests read back with GetForce(1). The ASSERT leaves just this helper when it
    // fails: the test is marked failed, but its body goes on.
    void StoreForce(int element, double xOverL, int code, int caseNo, double n)
    {
        int limitState = 1, longTerm = 0;
        double f[6] = {0, n, 0, 0, 0, 0};
        ASSERT_TRUE(m_model->GetMemResBasePtr()->SectionForceInBase(0, BASE_WRITE, m_model->GetNo(), element,
                                                                     xOverL, code, caseNo, limitState, longTerm, f));
    }
};

TEST_F(StructureSections, WorkSectionOnlyForConcreteAtAKnownPlace)
{
    struct Row {
        const char* what;
        int kind, no;
        double position;
        bool made;
    } rows[] = {
        {"element on cross-section 7", 0, 1, 0.5, true},
        {"line 0 cross-section 7", 1, 0, 7.0, true},
        {"steel cross-section", 1, 0, 30.0, false},
        {"line 0 without such a section", 1, 0, 9.0, false},
        {"element on line 3", 0, 12, 0.5, true},
        {"line 3 at a design section", 1, 3, 7.5, true},
        {"line 3 within 1e-5 of one", 1, 3, 10.000009, true},
        {"missing element", 0, 99, 0.0, false},
        {"cross-section element", 0, -5, 0.0, false},
        {"missing line", 1, 4, 0.0, false},
        {"negative line", 1, -1, 0.0, false},
        {"kind 2", 2, 1, 0.5, false},
        {"kind -1", -1, 1, 0.5, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        auto w = Work(r.kind, r.no, r.position);
        EXPECT_EQ(w != nullptr, r.made);
    }
    // These refusals are silent. A station on an element but off its design sections behaves
    // differently and raises a message box, see StationBetweenDesignSectionsIsNotFound.
    EXPECT_TRUE(m_boxes.empty());
}

// A work section is handed over computed: its outline converted and its properties made, so
// that the 400 x 1000 rectangle has its outer area of 0.4 m2 without the caller updating it.
TEST_F(StructureSections, AWorkSectionComesComputed)
{
    for (auto [kind, no, position] : {std::tuple{1, 0, 7.0}, std::tuple{0, 1, 0.5}}) {
        SCOPED_TRACE(kind);
        auto w = Work(kind, no, position);
        ASSERT_NE(w, nullptr);
        EXPECT_NEAR(w->GetOuterSectionArea(), 0.4, 1e-12);
        // For this plain rectangle the converted outline has as many points as the given one; an
        // outline left unconverted would differ in count.
        EXPECT_EQ(w->GetConvSectPointList()->size(), w->GetSectPointList()->size());
    }
}

TEST_F(StructureSections, WorkSectionOfAnElementCopiesItsCrossSection)
{
    CKeySection* seven = m_model->GetKeySectionPtr(0, 7.0);
    ASSERT_NE(seven, nullptr);
    // The group goes into the model's own section before Work is called, so that the copy has
    // something to show. GetKeySectionPtr hands out the stored object, not a copy, which is why
    // the change is seen by the model.
    seven->AddReinfGroup(std::make_unique<CReinfGroup>());
    auto w = Work(0, 1, 0.0);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->GetName(), "Rect");
    EXPECT_EQ(w->GetRefLineNo(), 0);
    EXPECT_DOUBLE_EQ(w->GetStationNo(), 7.0);
    EXPECT_EQ(w->GetSectPointList()->size(), seven->GetSectPointList()->size());
    ASSERT_EQ(w->GetReinfGroupList()->size(), 1u);
    // The copy must be deep. The copied group points to the new work section while the original
    // group still points to none; a shared group would fail one of these two checks.
    EXPECT_EQ(w->GetReinfGroupList()->front()->GetWorkSectionPtr(), w.get());
    EXPECT_EQ(seven->GetReinfGroupList()->front()->GetWorkSectionPtr(), nullptr);
    EXPECT_EQ(w->GetStructure(), m_model.get());

    // On line 3 the section is interpolated at the element's station: 5 + (10 - 5) x 0.5.
    auto onLine = Work(0, 12, 0.5);
    ASSERT_NE(onLine, nullptr);
    EXPECT_EQ(onLine->GetRefLineNo(), 3);
    EXPECT_NEAR(onLine->GetStationNo(), 7.5, 1e-9);

    // An element of line 3 given a cross-section of its own is made of it, as its key section
    // is, though its line has sections of its own.
    ASSERT_GE(Run("ELSPINS, 13, 13, 1, 5, 0, 4\r\n"), 0) << m_messages;
    auto own = Work(0, 13, 0.5);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->GetName(), "Other");
    EXPECT_EQ(own->GetRefLineNo(), 0);
    EXPECT_DOUBLE_EQ(own->GetStationNo(), 5.0);
    auto key = Key(0, 13, 0.5);
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(key->GetName(), "Other");
}

TEST_F(StructureSections, StationBetweenDesignSectionsIsNotFound)
{
    // Design sections of line 3 stand every 2.5 m; 7.6 and 7.5 + 2e-5 lie on element 12 but on
    // none of its sections.
    for (double station : {7.6, 7.50002}) {
        SCOPED_TRACE(station);
        // Boxes pile up over the loop, so they are cleared to let the count of one below belong to
        // this call alone.
        m_boxes.clear();
        EXPECT_EQ(Work(1, 3, station), nullptr);
        ASSERT_EQ(m_boxes.size(), 1u);
        EXPECT_EQ(m_boxes.front(), "Element not found");
    }
    // The key section needs no design section there.
    EXPECT_NE(Key(1, 3, 7.6), nullptr);
}

TEST_F(StructureSections, KeySectionAtAPlace)
{
    struct Row {
        const char* what;
        int kind, no;
        double position;
        // The value -1 marks a row where no key section is expected; the station of such a row is
        // not compared.
        int line;         // -1: none is made
        double station;
    } rows[] = {
        {"element with its own section", 0, 1, 0.3, 0, 7.0},
        {"steel cross-section", 1, 0, 30.0, 0, 30.0},
        {"line 0 cross-section 5", 1, 0, 5.0, 0, 5.0},
        {"element on line 3", 0, 18, 1.0, 3, 40.0},
        {"line 3 between design sections", 1, 3, 12.3, 3, 12.3},
        {"line 0 without such a section", 1, 0, 9.0, -1, 0.0},
        {"negative line", 1, -2, 1.0, -1, 0.0},
        {"missing element", 0, 40, 0.0, -1, 0.0},
        {"kind 2", 2, 3, 1.0, -1, 0.0},
    };
    // Unlike a work section, a key section is also made for steel and at a station without a
    // design section, such as 12.3. For an element with its own cross-section the x/L plays no
    // part in the result: 0.3 on element 1 still gives station 7.
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        auto k = Key(r.kind, r.no, r.position);
        // Fatal on a mismatch, so that a missing section is not dereferenced further down.
        ASSERT_EQ(k != nullptr, r.line >= 0);
        if (!k)
            continue;
        EXPECT_EQ(k->GetRefLineNo(), r.line);
        EXPECT_NEAR(k->GetStationNo(), r.station, 1e-9);
    }
    // Section 30 was entered as STEEL, so its material type must differ from 1, the type a
    // concrete section reports. The temporary key section lives to the end of this statement, long
    // enough for the call.
    EXPECT_NE(Key(1, 0, 30.0)->GetMatType(), 1);
}

TEST_F(StructureSections, DesignSectionAtAPlace)
{
    CElement* e12 = m_model->GetElementPtr(12);
    CElement* e13 = m_model->GetElementPtr(13);
    CElement* e5 = m_model->GetElementPtr(-5);
    ASSERT_TRUE(e12 && e13 && e5);
    struct Row {
        const char* what;
        int kind, no;
        double position;
        // The expected value is the very object held by the element, so the comparison is by
        // address and nothing here is to be deleted.
        CDesignSection* expected;
    } rows[] = {
        {"element 12 at x/L 0.5", 0, 12, 0.5, e12->GetSectXoverL(0.5)},
        {"element 12 between", 0, 12, 0.3, nullptr},
        {"missing element", 0, 77, 0.5, nullptr},
        {"cross-section 5", 1, 0, 5.0, e5->GetSectXoverL(0.0)},
        {"cross-section 5, position cut", 1, 0, 5.9, e5->GetSectXoverL(0.0)},
        // Station 10 ends element 12 (x/L 1.0) and starts 13: the first in list order wins.
        {"line 3 at an element end", 1, 3, 10.0, e12->GetSectXoverL(1.0)},
        {"line 3 within 1e-5", 1, 3, 12.500009, e13->GetSectXoverL(0.5)},
        {"line 3 2e-5 away", 1, 3, 12.50002, nullptr},
        {"kind 3", 3, 3, 10.0, nullptr},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        EXPECT_EQ(m_model->GetDesignSectionPtr(r.kind, r.no, r.position), r.expected);
    }
    // Without this the row for station 10 could pass by comparing null with null.
    EXPECT_NE(e12->GetSectXoverL(1.0), nullptr);
}

TEST_F(StructureSections, ForceOfAnyCaseTakesTheFirstCodeThatHasOne)
{
    // Code 15 is stored first and is also the code asked for below, yet code 12 must win. That
    // shows the search follows its own order of codes, neither the order of storing nor the code
    // argument.
    StoreForce(12, 0.5, 15, 4, -150.0);
    StoreForce(12, 0.5, 12, 3, -120.0);
    // Case -2 asks for any case. The returned force belongs to the caller and is therefore held in
    // a unique_ptr.
    std::unique_ptr<CForce> any(m_model->GetForcePtr(0, 12, 0.5, 15, -2));
    ASSERT_NE(any, nullptr);
    EXPECT_EQ(any->GetCode(), 12);
    EXPECT_EQ(any->GetLoadCombNo(), 3);
    EXPECT_DOUBLE_EQ(any->GetForce(1), -120.0);

    std::unique_ptr<CForce> one(m_model->GetForcePtr(0, 12, 0.5, 15, 4));
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->GetCode(), 15);
    EXPECT_EQ(one->GetLoadCombNo(), 4);
    EXPECT_EQ(one->GetElementNo(), 12);
    EXPECT_DOUBLE_EQ(one->GetXoverL(), 0.5);
    EXPECT_EQ(one->GetLimitState(), 1);
    EXPECT_DOUBLE_EQ(one->GetForce(1), -150.0);

    // With a definite case number the code counts too: case 4 exists under code 15 but not under
    // code 12. The next line shows that a force on element 12 is not lent to its neighbour 13.
    EXPECT_EQ(m_model->GetForcePtr(0, 12, 0.5, 12, 4), nullptr);
    EXPECT_EQ(m_model->GetForcePtr(0, 13, 0.5, 15, -2), nullptr);
}

TEST_F(StructureSections, GoverningKeySectionOfAnElementPlace)
{
    CRefLine* line3 = m_model->GetRefLinePtr(3);
    ASSERT_NE(line3, nullptr);
    struct Row {
        const char* what;
        int element;
        double xOverL;
        // Expected sections are the model's own objects, compared by address. For a negative
        // element number the x/L has no influence: -5 at 0.7 and -4 at 0.25 simply give sections 5
        // and 4.
        CKeySection* expected;
    } rows[] = {
        {"cross-section 5 by element -5", -5, 0.7, m_model->GetKeySectionPtr(0, 5.0)},
        {"cross-section 7 by element -7", -7, 0.0, m_model->GetKeySectionPtr(0, 7.0)},
        {"cross-section 4 by element -4", -4, 0.25, m_model->GetKeySectionPtr(0, 4.0)},
        {"no cross-section 6", -6, 0.0, nullptr},
        {"element 18 near its end", 18, 0.99, line3->GetKeySectionPtr(0.0)},
        {"element 18 at its end", 18, 1.0, line3->GetKeySectionPtr(40.0)},
        {"missing element", 55, 0.5, nullptr},
    };
    // Element 18 covers stations 35 to 40. At x/L 0.99 the station is 39.95 and the key section at
    // 0 still governs; the one at 40 takes over when its station is reached.
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        EXPECT_EQ(m_model->GetKeySectionFor(r.element, r.xOverL), r.expected);
    }
    // These guards keep a row from passing as null against null. They address rows by index (0, 2
    // and 5), so they must be adjusted when rows are inserted or moved.
    EXPECT_NE(rows[0].expected, nullptr);
    EXPECT_NE(rows[2].expected, nullptr);
    EXPECT_NE(rows[5].expected, nullptr);
}

// A general outline (its points are given, not generated) with a bow, one group and one area of
// each kind.
TEST_F(StructureSections, KeySectionMadeFromAWorkSection)
{
    CKeySection general(m_model.get());
    general.SetType(13);
    general.SetName("General");
    general.SetRefLineNo(3);
    general.SetStationNo(12.5);
    general.AddPolyLine(std::make_unique<CPolyLine>(4, 1, 1));
    general.AddSectPoint(std::make_unique<CSectPoint>(1.0, 4, 0.0, 0.0), 1);
    general.AddSectPoint(std::make_unique<CSectPoint>(2.0, 4, 1.0, 0.0), 1);
    // The point numbered -1 is the bow between points 2 and 3. It sits in the list as an entry of
    // its own, which makes five entries for four corners.
    general.AddSectPoint(std::make_unique<CSectPoint>(-1, 4, 0.0, 1.0, 0.0), 1);
    general.AddSectPoint(std::make_unique<CSectPoint>(3.0, 4, 2.0, 1.0), 1);
    general.AddSectPoint(std::make_unique<CSectPoint>(4.0, 4, 0.0, 1.0), 1);
    auto g = std::make_unique<CReinfGroup>();
    g->SetNo(2);
    general.AddReinfGroup(std::move(g));
    auto w = std::make_unique<CWorkSection>(m_model.get(), general, nullptr);
    CWorkSection::SubAreaList sub;
    sub.push_back(std::make_unique<CSubArea>());
    w->SetSubAreaList(sub);
    CWorkSection::ShearAreaList shear;
    shear.push_back(std::make_unique<CShearArea>());
    shear.back()->SetDir(2);
    w->SetShearAreaList(shear);
    CWorkSection::TorsionAreaList torsion;
    torsion.push_back(std::make_unique<CTorsionArea>());
    w->SetTorsionAreaList(torsion);
    // The count is kept in a local because the work section is destroyed before the comparisons.
    const std::size_t points = w->GetSectPointList()->size();
    ASSERT_EQ(points, 5u);

    auto k = std::make_unique<CKeySection>(w.get());
    w.reset();  // the key section owns copies; nothing of it names the work section
    EXPECT_EQ(k->GetName(), "General");
    EXPECT_EQ(k->GetType(), 13);
    EXPECT_EQ(k->GetMatType(), 1);
    EXPECT_EQ(k->GetRefLineNo(), 3);
    EXPECT_DOUBLE_EQ(k->GetStationNo(), 12.5);
    ASSERT_EQ(k->GetSectPointList()->size(), points);
    ASSERT_EQ(k->GetPolyLineList()->size(), 1u);
    const CPolyLine& line = *k->GetPolyLineList()->front();
    EXPECT_EQ(line.GetNo(), 1);
    EXPECT_EQ(line.GetType(), 1);
    EXPECT_EQ(line.GetClosed(), 0);
    ASSERT_EQ(line.GetSectPointList()->size(), points);
    for (std::size_t i = 0; i < points; ++i) {
        const CSectPoint& flat = *(*k->GetSectPointList())[i];
        const CSectPoint& onLine = *(*line.GetSectPointList())[i];
        // The section keeps its points twice, in its flat list and in the polyline. The two must
        // be separate objects with equal values, in the same order.
        EXPECT_NE(&flat, &onLine);
        EXPECT_DOUBLE_EQ(flat.GetNo(), onLine.GetNo());
        EXPECT_EQ(flat.IsRadius(), onLine.IsRadius());
        // A radius entry has no corner coordinates to compare, so X and Y are checked for true
        // points only.
        if (!flat.IsRadius()) {
            EXPECT_DOUBLE_EQ(flat.GetX(), onLine.GetX());
            EXPECT_DOUBLE_EQ(flat.GetY(), onLine.GetY());
        }
        EXPECT_EQ(onLine.GetPLine(), 1);
    }
    ASSERT_EQ(k->GetReinfGroupList()->size(), 1u);
    EXPECT_EQ(k->GetReinfGroupList()->front()->GetNo(), 2);
    // The group must have been given its new owner; its link to a work section is null, as that
    // section is gone by now.
    EXPECT_EQ(k->GetReinfGroupList()->front()->GetKeySection(), k.get());
    EXPECT_EQ(k->GetReinfGroupList()->front()->GetWorkSectionPtr(), nullptr);
    EXPECT_EQ(k->GetSubAreaList()->size(), 1u);
    ASSERT_EQ(k->GetShearAreaList()->size(), 1u);
    EXPECT_EQ(k->GetShearAreaList()->front()->GetDir(), 2);
    EXPECT_EQ(k->GetShearAreaList()->front()->GetWorkSection(), nullptr);
    EXPECT_EQ(k->GetTorsionAreaList()->size(), 1u);
}

}  // namespace

namespace {

// A result with group 1 of `groupType` and stirrup 1 of type 3.
void StoreResult(CStructure& s, int element, double xOverL, int code, int groupType)
{
    // The record can be a local because SetSectionRes is finished with it before it goes out of
    // scope; later reads go to the result base.
    CSectionRes r;
    r.GetReinfGroupResList()->push_back(std::make_unique<CReinfGroupRes>(1));
    r.GetReinfGroupResList()->back()->SetReinfTypeNo(groupType);
    r.GetReinfGroupResList()->push_back(std::make_unique<CReinfGroupRes>(9));  // no such group
    r.GetShearReinfResList()->push_back(std::make_unique<CShearReinfRes>(1));
    r.GetShearReinfResList()->back()->SetShearReinfTypeNo(3);
    ASSERT_EQ(s.GetMemResBasePtr()->SetSectionRes(code, 1, element, xOverL, &r), 1);
}

// Serves both CWorkSection and CKeySection, which declare list types of the same names. The
// starting types 5 and 2 differ from the stored ones (stirrup type 3), so a type taken from a
// result can be told from one left alone.
template <class Section>
void AddGroupAndStirrup(Section& section)
{
    auto g = std::make_unique<CReinfGroup>();
    g->SetNo(1);
    g->SetReinfTypeNo(5);
    auto st = std::make_unique<CShearReinf>();
    st->SetNo(1);
    st->SetShearReinfTypeNo(2);
    typename Section::ReinfGroupList groups;
    groups.push_back(std::move(g));
    section.SetReinfGroupList(groups);
    typename Section::ShearReinfList stirrups;
    stirrups.push_back(std::move(st));
    section.SetShearReinfList(stirrups);
}

}  // namespace

TEST_F(StructureSections, StoredResultsGiveTheirTypesByCodeOrder)
{
    struct Row {
        const char* what;
        // Listed in the order of storing. The first and third rows store the winning code last, so
        // a search that took the first stored result would fail.
        std::vector<std::pair<int, int>> stored;  // code, group type
        int workType, keyType;
    } rows[] = {
        {"codes 12 and 41: 12 first", {{41, 20}, {12, 14}}, 14, 14},
        {"code 44 only: the work section only", {{44, 25}}, 25, 5},
        {"code 2 before 15", {{15, 30}, {2, 12}}, 12, 12},
        {"nothing stored", {}, 5, 5},
        {"another place", {{12, 14}}, 5, 5},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // The model is shared by the rows, so results of the previous row must be removed first.
        m_model->GetMemResBasePtr()->Clear();
        // The row's text decides the element here: changing "another place" in the table would
        // store the result on element 12 and alter the case.
        const int element = std::string(row.what) == "another place" ? 13 : 12;
        for (auto [code, type] : row.stored) StoreResult(*m_model, element, 0.5, code, type);
        CWorkSection work;
        AddGroupAndStirrup(work);
        LoadReinfTypesFromResults(*m_model, 0, 12, 0.5, &work);
        EXPECT_EQ(work.GetReinfGroupPtr(1)->GetReinfTypeNo(), row.workType);
        // The stirrup follows the group: where no result was found the group stays at 5 and the
        // stirrup at 2, otherwise the stirrup gets the stored 3. This holds as long as no row
        // stores group type 5.
        EXPECT_EQ(work.GetShearReinfPtr(1)->GetShearReinfTypeNo(), row.workType == 5 ? 2 : 3);
        CKeySection key(m_model.get());
        AddGroupAndStirrup(key);
        // The key section is loaded through a narrower choice of codes: a result under code 44
        // reaches the work section (25) but leaves the key section at 5.
        LoadReinfTypes(*m_model, 12, 0.5, &key);
        EXPECT_EQ(key.GetReinfGroupPtr(1)->GetReinfTypeNo(), row.keyType);
    }
    // Both loaders must accept a null section; returning without a crash is the whole check.
    LoadReinfTypesFromResults(*m_model, 0, 12, 0.5, nullptr);
    LoadReinfTypes(*m_model, 12, 0.5, nullptr);
}

TEST_F(StructureSections, WorkSectionAtADesignSectionTakesTheStoredTypes)
{
    // Station 7.5 of line 3 is the design section of element 12 at x/L 0.5.
    for (CKeySection* key : {m_model->GetKeySectionPtr(3, 0.0), m_model->GetKeySectionPtr(3, 40.0)}) {
        ASSERT_NE(key, nullptr);
        // Station 7.5 lies between the key sections at 0 and 40, so both are given the same group
        // and stirrup.
        AddGroupAndStirrup(*key);
    }
    StoreResult(*m_model, 12, 0.5, 12, 16);
    // One design section addressed in two ways, by station and by element with x/L; the stored
    // types must arrive by either.
    for (auto [kind, no, position] : {std::tuple{1, 3, 7.5}, std::tuple{0, 12, 0.5}}) {
        SCOPED_TRACE(kind);
        auto w = Work(kind, no, position);
        ASSERT_NE(w, nullptr);
        ASSERT_NE(w->GetReinfGroupPtr(1), nullptr);
        EXPECT_EQ(w->GetReinfGroupPtr(1)->GetReinfTypeNo(), 16);
        EXPECT_EQ(w->GetShearReinfPtr(1)->GetShearReinfTypeNo(), 3);
    }
    // Another design section of the element keeps the section's own types.
    auto other = Work(1, 3, 5.0);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->GetReinfGroupPtr(1)->GetReinfTypeNo(), 5);
}

TEST_F(StructureSections, KeySectionTakesBackTheTypesOfTheWorkSectionsRecords)
{
    struct Row {
        const char* what;
        // A type of 0 leaves the group without a record, whereas -1 attaches a record holding an
        // invalid type. The two cases are thus distinct.
        int type1, type2;  // record types of work groups 1 and 2; 0: no record
        int stirrupType;
        int key1, key2, keyStirrup;
    } rows[] = {
        {"every group done, then the stirrups", 14, 16, 4, 14, 16, 4},
        {"second group without a record: stirrups not walked", 14, 0, 4, 14, 6, 2},
        {"first group type below 1 stops at once", -1, 16, 4, 5, 6, 2},
        {"stirrup without a record", 14, 16, 0, 14, 16, 2},
    };
    // The walk goes through the groups in order and reaches the stirrups only if it got through
    // them all. With 14 and no second record, group 1 becomes 14, group 2 stays 6 and the stirrup
    // stays 2. With -1 first, even the valid 16 of group 2 is not taken, so 5, 6 and 2 remain.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        CKeySection key(m_model.get());
        CWorkSection work;
        for (auto* groups : {key.GetReinfGroupList(), work.GetReinfGroupList()})
            for (int no : {1, 2}) {
                groups->push_back(std::make_unique<CReinfGroup>());
                groups->back()->SetNo(no);
                groups->back()->SetReinfTypeNo(no == 1 ? 5 : 6);
            }
        for (auto* stirrups : {key.GetShearReinfList(), work.GetShearReinfList()}) {
            stirrups->push_back(std::make_unique<CShearReinf>());
            stirrups->back()->SetShearReinfTypeNo(2);
        }
        // The work section gets plain pointers to these locals. They are declared after it and so
        // are destroyed before it.
        CReinfGroupRes r1(1), r2(2);
        CShearReinfRes sr(1);
        r1.SetReinfTypeNo(row.type1);
        r2.SetReinfTypeNo(row.type2);
        sr.SetShearReinfTypeNo(row.stirrupType);
        if (row.type1) (*work.GetReinfGroupList())[0]->SetReinfGroupRes(&r1);
        if (row.type2) (*work.GetReinfGroupList())[1]->SetReinfGroupRes(&r2);
        if (row.stirrupType) (*work.GetShearReinfList())[0]->SetShearReinfRes(&sr);
        CopyReinfTypes(&key, &work);
        EXPECT_EQ((*key.GetReinfGroupList())[0]->GetReinfTypeNo(), row.key1);
        EXPECT_EQ((*key.GetReinfGroupList())[1]->GetReinfTypeNo(), row.key2);
        EXPECT_EQ((*key.GetShearReinfList())[0]->GetShearReinfTypeNo(), row.keyStirrup);
        // A null work section must be tolerated.
        CopyReinfTypes(&key, nullptr);
        // Drops the pointers to the local records while these still exist, so that the work
        // section does not outlive them with dangling links.
        work.SetResObjectsToNull();
    }
}
