// Keeping a work section consistent: the update after an edit, change records turned into result
// deletions, comparisons with another work section, the groups' wall thicknesses by face, the
// groups of a deleted parameter set and the default areas. Sections are made as a user makes
// them (XSECT, DIM, RE); the box is 2000 x 1500 with webs 300/250 and flanges 250/200 (mm).
#include <gtest/gtest.h>

#include <unistd.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "design/PrestGroup.h"
#include "design/ReinfGroup.h"
#include "design/ShearArea.h"
#include "design/SubArea.h"
#include "design/TorsionArea.h"
#include "geometry/KeySection.h"
#include "geometry/SectPoint.h"
#include "model/Id.h"
#include "model/MemResBase.h"
#include "persistence/base/BaseKinds.h"
#include "persistence/base/VexaBase.h"
#include "platform/Clock.h"
#include "platform/Format.h"
#include "section_design/WorkSection.h"
#include "tests/support/CommandFixture.h"

namespace {

constexpr double kPi = 3.14159265359;

class WorkSectionUpdateTest : public CommandFixture {
protected:
    void SetUp() override {
        CommandFixture::SetUp();
        m_model->SetConcrCode(101);
        m_model->SetSteelCode(201);
        m_model->CreateDefaultContents(2, 0);
        ASSERT_EQ(0, Run("REFLINE, 1, 1, \"Line\"\r\nRFLHORI, 1, 1, 1, 0, 0, 0, 100, 100, 0\r\n"
                         "XSECT, 1, 10, 11, CONCR, 1, 1, 1\r\nDIM, 1, 10, 400, 1000\r\n"
                         "RE, 1, 10, 1, 1, 2\r\nRE, 1, 10, 2, 2, 2\r\n"
                         "XSECT, 1, 30, 11, CONCR, 1, 1, 1\r\nDIM, 1, 30, 2000, 1500, 300, 250, 250, 200\r\n"
                         "RE, 1, 30, 1, 2, 2\r\nRE, 1, 30, 2, 1, 2\r\nRE, 1, 30, 3, 3, 1\r\n"
                         "XSECT, 1, 40, 12, CONCR, 1, 1, 1\r\nDIM, 1, 40, 500, 100\r\n"))
            << m_messages;
    }
    std::unique_ptr<CWorkSection> Work(double station) {
        return std::make_unique<CWorkSection>(m_model.get(), *m_model->GetKeySectionPtr(1, station), nullptr);
    }
};

// Update(1) converts the outline only; Update(0) lays out the steel and brings the properties
// along, and a failed part is reported without holding back the rest. Each group of the rectangle
// carries one bundle of a 20 mm bar.
TEST_F(WorkSectionUpdateTest, UpdateAfterAnEdit) {
    ASSERT_EQ(0, Run("RETYP, 9, 1, 1, 1, 20\r\nREAS, 1, 10, 1, 1, 1,, 9, 0\r\nREAS, 1, 10, 2, 1, 1,, 9, 0\r\n"))
        << m_messages;
    auto work = Work(10);
    work->SetReinfArea(-5.0);
    const double ac = work->GetAc();
    EXPECT_EQ(work->Update(1), 1);
    EXPECT_EQ(work->GetConvSectPointList()->size(), work->GetSectPointList()->size());
    EXPECT_EQ(work->GetReinfArea(), -5.0);
    EXPECT_EQ(work->GetAc(), ac);

    EXPECT_EQ(work->Update(0), 1);
    EXPECT_NEAR(work->GetReinfArea(), 2 * kPi * 100, 1e-9);
    EXPECT_NEAR(work->GetAc(), 0.4, 1e-12);
    EXPECT_NEAR(work->GetOuterSectionArea(), 0.4, 1e-12);

    // Two outline points: no properties, and the top group (points 3 and 4) has no face left, but
    // the bottom group is laid out and its steel summed.
    work->GetSectPointList()->resize(2);
    EXPECT_EQ(work->Update(0), 0);
    EXPECT_TRUE(work->GetReinfGroupList()->front()->GetReinfList()->empty());
    EXPECT_NEAR(work->GetReinfArea(), kPi * 100, 1e-9);
    EXPECT_NEAR(work->GetAc(), 0.4, 1e-12);
}

// Change records of the section's steel delete the design results only; records of its concrete
// or outline delete every result; other records nothing. A stored section force stands for the
// results that only a deletion of every result removes.
TEST_F(WorkSectionUpdateTest, SavingChangesDeletesTheResultsThatNoLongerFit) {
    struct Record {
        int code, action;
    };
    struct Row {
        const char* name;
        double station;
        std::vector<Record> records;
        bool forcesKept;
        size_t recordsLeft;
    } rows[] = {
        {"group written", 10, {{CID_REINF_GROUP, BASE_WRITE}}, true, 0},
        {"point deleted", 10, {{CID_SECTION_POINT, BASE_DELETE}}, false, 0},
        {"group then point", 10, {{CID_REINF_GROUP, BASE_WRITE}, {CID_SECTION_POINT, BASE_DELETE}}, false, 0},
        {"material set updated", 10, {{CID_CONCR_MAT_PAR, BASE_UPDATE}}, false, 0},
        {"prestress design set", 10, {{CID_PREST_DES_PAR, BASE_DELETE}, {CID_SHEAR_AREA, BASE_WRITE}}, true, 0},
        {"other kinds and actions", 10, {{CID_NODE, BASE_WRITE}, {CID_SUB_AREA, BASE_CUT}}, true, 0},
        {"no key section there", 77, {{CID_SECTION_POINT, BASE_DELETE}}, true, 1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        double f[6] = {1, 2, 3, 4, 5, 6};
        int ls = 1, lt = -1;
        ASSERT_EQ(m_model->GetMemResBasePtr()->SectionForceInBase(0, BASE_WRITE, m_model->GetNo(), 3, 0.5, 1, 1, ls,
                                                                  lt, f),
                  1);
        ASSERT_EQ(m_model->AnyResults(0, 0, 0), 1);
        auto work = Work(10);
        work->SetStationNo(r.station);
        for (const Record& rec : r.records)
            work->GetChangesList()->push_back(std::make_unique<CId>(1, rec.code, rec.action));
        EXPECT_EQ(work->AnyChanges(), 1);
        EXPECT_EQ(work->SaveChanges(0), 1);
        EXPECT_EQ(m_model->AnyResults(0, 0, 0), r.forcesKept ? 1 : 0);
        EXPECT_EQ(work->GetChangesList()->size(), r.recordsLeft);
    }
    CWorkSection alone;
    EXPECT_EQ(alone.SaveChanges(0), 0);
}

TEST_F(WorkSectionUpdateTest, ComparisonsWithAnotherSection) {
    auto rect = Work(10);
    auto circle = Work(40);
    struct Row {
        const char* name;
        CWorkSection* base;
        std::function<void(CWorkSection&)> edit;
        int name_, station, geometry, refLine, params;
    } rows[] = {
        {"a copy", rect.get(), [](CWorkSection&) {}, 0, 0, 0, 0, 0},
        {"width 0.001 mm more", rect.get(), [](CWorkSection& w) { w.SetWidth(w.GetWidth() + 0.001); }, 0, 0, 1, 0, 0},
        {"width 1e-6 mm more", rect.get(), [](CWorkSection& w) { w.SetWidth(w.GetWidth() + 1e-6); }, 0, 0, 0, 0, 0},
        {"lower flange", rect.get(), [](CWorkSection& w) { w.SetLowerFlangeThick(10); }, 0, 0, 1, 0, 0},
        {"circle's third parameter", circle.get(), [](CWorkSection& w) { w.SetLeftWebThick(10); }, 0, 0, 0, 0, 0},
        {"circle's wall", circle.get(), [](CWorkSection& w) { w.SetWallThick(90); }, 0, 0, 1, 0, 0},
        {"name", rect.get(), [](CWorkSection& w) { w.SetName("Other"); }, 1, 0, 0, 0, 0},
        {"station", rect.get(), [](CWorkSection& w) { w.SetStationNo(10.0000001); }, 0, 1, 0, 0, 0},
        {"offset", rect.get(), [](CWorkSection& w) { w.SetDeltaY(0.01); }, 0, 0, 0, 1, 0},
        {"connection point", rect.get(), [](CWorkSection& w) { w.SetConnectSectPointNo(3); }, 0, 0, 0, 1, 0},
        {"design set", rect.get(), [](CWorkSection& w) { w.SetSectDesParNo(2); }, 0, 0, 0, 0, 1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        CWorkSection other(*r.base);
        r.edit(other);
        EXPECT_EQ(r.base->IsNameModified(&other), r.name_);
        EXPECT_EQ(r.base->IsStationNoModified(&other), r.station);
        EXPECT_EQ(r.base->IsGeometryModified(&other), r.geometry);
        EXPECT_EQ(r.base->IsRefLineInterSectModified(&other), r.refLine);
        EXPECT_EQ(r.base->IsParametersModified(&other), r.params);
    }
    // A general section compares its outlines point by point.
    ASSERT_EQ(0, Run("XSECT, 1, 20, 13, CONCR, 1, 1, 1\r\nPT, 1, 20, 1, 1, 0, 0\r\nPT, 1, 20, 2, 1, 500, 0\r\n"
                     "PT, 1, 20, 3, 1, 0, 500\r\n"))
        << m_messages;
    auto general = Work(20);
    CWorkSection moved(*general), shorter(*general);
    EXPECT_EQ(general->IsGeometryModified(&moved), 0);
    (*moved.GetSectPointList())[1]->SetY(0.001);
    EXPECT_EQ(general->IsGeometryModified(&moved), 1);
    shorter.GetSectPointList()->pop_back();
    EXPECT_EQ(general->IsGeometryModified(&shorter), 1);
    // With nothing to compare with, everything counts as changed.
    EXPECT_EQ(rect->IsNameModified(nullptr), 1);
    EXPECT_EQ(rect->IsStationNoModified(nullptr), 1);
    EXPECT_EQ(rect->IsGeometryModified(nullptr), 1);
    EXPECT_EQ(rect->IsRefLineInterSectModified(nullptr), 1);
    EXPECT_EQ(rect->IsParametersModified(nullptr), 1);
}

// Each group of the box gets the wall of its face: the top face (7, 10) the upper flange 250, the
// inner left face (14, 15) the left web 300, in either order of its points; a group on no face
// keeps its thickness and the groups after it are still done.
TEST_F(WorkSectionUpdateTest, GroupsTakeTheWallThicknessOfTheirFace) {
    auto box = Work(30);
    auto& groups = *box->GetReinfGroupList();
    ASSERT_EQ(groups.size(), 3u);
    groups[0]->SetPointNo1(2);  // the flange end 2-3: no face
    groups[0]->SetPointNo2(3);
    for (const auto& g : groups)
        g->SetEffThick(-7);
    auto prest = [](double a, double b) {
        auto p = std::make_unique<CPrestGroup>();
        p->SetPointNo1(a);
        p->SetPointNo2(b);
        p->SetEffThick(-7);
        return p;
    };
    box->GetPrestGroupList()->push_back(prest(5, 6));
    box->GetPrestGroupList()->push_back(prest(18, 17));
    box->ConsistentThicknesses();
    EXPECT_EQ(groups[0]->GetEffThick(), -7);
    EXPECT_EQ(groups[1]->GetEffThick(), 250);
    EXPECT_EQ(groups[2]->GetEffThick(), 300);
    EXPECT_EQ((*box->GetPrestGroupList())[0]->GetEffThick(), -7);
    EXPECT_EQ((*box->GetPrestGroupList())[1]->GetEffThick(), 200);

    struct Row {
        double station;
        int a, b;
        int face;
    } rows[] = {
        {30, 7, 10, 1}, {30, 10, 7, 1}, {30, 1, 4, 2}, {30, 10, 13, 3}, {30, 4, 7, 4},
        {30, 15, 16, 1}, {30, 17, 18, 2}, {30, 14, 15, 3}, {30, 16, 17, 4}, {30, 3, 4, 0},
        {10, 3, 4, 1}, {10, 1, 2, 2}, {10, 4, 5, 3}, {10, 3, 2, 4}, {10, 7, 10, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(vx::Format("%g: %d-%d", r.station, r.a, r.b));
        auto work = Work(r.station);
        CReinfGroup g;
        g.SetPointNo1(r.a + 0.4);  // whole numbers count
        g.SetPointNo2(r.b);
        int face = -1;
        EXPECT_EQ(work->CalcRectSectFace(&g, nullptr, face), r.face ? 1 : 0);
        if (r.face) {
            EXPECT_EQ(face, r.face);
        }
    }
    int face = 0;
    EXPECT_EQ(box->CalcRectSectFace(nullptr, nullptr, face), 0);

    // The massive rectangle's top group (3, 4) is as thick as the rectangle is high; a circle's
    // groups take its wall whatever their points.
    auto rect = Work(10);
    rect->ConsistentThicknesses();
    EXPECT_EQ(rect->GetReinfGroupList()->front()->GetEffThick(), 1000);
    auto circle = Work(40);
    circle->GetPrestGroupList()->push_back(prest(0, 0));
    circle->ConsistentThicknesses();
    EXPECT_EQ(circle->GetPrestGroupList()->front()->GetEffThick(), 100);
}

TEST_F(WorkSectionUpdateTest, GroupsOfADeletedSetLoseIt) {
    auto work = Work(10);
    auto& groups = *work->GetReinfGroupList();
    groups[0]->SetReinfMatParNo(2);
    groups[0]->SetReinfDesParNo(3);
    groups[1]->SetReinfMatParNo(3);
    groups[1]->SetReinfDesParNo(2);
    auto prest = std::make_unique<CPrestGroup>();
    prest->SetPrestMatParNo(2);
    prest->SetPrestDesParNo(2);
    work->GetPrestGroupList()->push_back(std::move(prest));
    const CPrestGroup& p = *work->GetPrestGroupList()->front();

    work->ConsistentRemovedReinfMat(2);
    work->ConsistentRemovedReinfDes(2);
    EXPECT_EQ(groups[0]->GetReinfMatParNo(), -1);
    EXPECT_EQ(groups[0]->GetReinfDesParNo(), 3);
    EXPECT_EQ(groups[1]->GetReinfMatParNo(), 3);
    EXPECT_EQ(groups[1]->GetReinfDesParNo(), -1);
    EXPECT_EQ(p.GetPrestMatParNo(), 2);
    work->ConsistentRemovedPrestMat(2);
    EXPECT_EQ(p.GetPrestMatParNo(), -1);
    EXPECT_EQ(p.GetPrestDesParNo(), 2);
    work->ConsistentRemovedPrestDes(2);
    EXPECT_EQ(p.GetPrestDesParNo(), -1);
}

TEST_F(WorkSectionUpdateTest, DefaultAreas) {
    auto box = Work(30);
    for (int round = 0; round < 2; ++round) {  // twice gives one set
        SCOPED_TRACE(round);
        box->MakeDefaultAreas();
        const std::vector<std::vector<double>> points = {{1, 2, 14, 15, 9, 10, 11, 12, 13},
                                                         {3, 4, 5, 6, 7, 8, 16, 17, 3},
                                                         {6, 7, 8, 9, 10, 11, 15, 16, 6},
                                                         {1, 2, 3, 4, 5, 17, 18, 12, 13}};
        const int types[] = {3, 3, 2, 2};
        ASSERT_EQ(box->GetSubAreaList()->size(), 4u);
        for (size_t i = 0; i < 4; ++i) {
            const CSubArea& s = *(*box->GetSubAreaList())[i];
            EXPECT_EQ(s.GetNo(), int(i) + 1);
            EXPECT_EQ(s.GetType(), types[i]);
            EXPECT_EQ(s.GetWorkSection(), box.get());
            for (int face = 1; face <= 4; ++face)
                EXPECT_EQ(s.GetDefShearReinfFace(face), 1);
            ASSERT_EQ(s.GetSectPointArray().size(), 9u);
            for (size_t k = 0; k < 9; ++k)
                EXPECT_EQ(s.GetSectPointArray()[k], (std::array<double, 3>{points[i][k], 0.0, 1.0}));
        }
        const int shear[4][2] = {{2, 1}, {2, 2}, {1, 3}, {1, 4}};
        ASSERT_EQ(box->GetShearAreaList()->size(), 4u);
        for (size_t i = 0; i < 4; ++i) {
            const CShearArea& s = *(*box->GetShearAreaList())[i];
            EXPECT_EQ(s.GetNo(), int(i) + 1);
            EXPECT_EQ(s.GetDir(), shear[i][0]);
            EXPECT_EQ(s.GetSubAreaNo(), shear[i][1]);
            EXPECT_EQ(s.GetWorkSection(), box.get());
        }
        ASSERT_EQ(box->GetTorsionAreaList()->size(), 1u);
        const CTorsionArea& t = *box->GetTorsionAreaList()->front();
        EXPECT_EQ(t.GetAreaType(), 1);
        EXPECT_EQ(t.GetWorkSection(), box.get());
        EXPECT_EQ((std::array<int, 4>{t.GetSubArea1No(), t.GetSubArea2No(), t.GetSubArea3No(), t.GetSubArea4No()}),
                  (std::array<int, 4>{1, 2, 4, 3}));
    }

    auto rect = Work(10);
    rect->MakeDefaultAreas();
    ASSERT_EQ(rect->GetSubAreaList()->size(), 1u);
    const CSubArea& whole = *rect->GetSubAreaList()->front();
    EXPECT_EQ(whole.GetType(), 0);
    ASSERT_EQ(whole.GetSectPointArray().size(), 5u);
    for (size_t k = 0; k < 5; ++k)
        EXPECT_EQ(whole.GetSectPointArray()[k][0], (*rect->GetSectPointList())[k]->GetNo());
    ASSERT_EQ(rect->GetShearAreaList()->size(), 1u);
    EXPECT_EQ(rect->GetShearAreaList()->front()->GetDir(), 2);
    ASSERT_EQ(rect->GetTorsionAreaList()->size(), 1u);
    EXPECT_EQ(rect->GetTorsionAreaList()->front()->GetAreaType(), 0);
    EXPECT_EQ(rect->GetTorsionAreaList()->front()->GetSubArea1No(), 1);

    // Other types keep their areas.
    ASSERT_EQ(0, Run("XSECT, 1, 20, 13, CONCR, 1, 1, 1\r\nPT, 1, 20, 1, 1, 0, 0\r\nPT, 1, 20, 2, 1, 500, 0\r\n"
                     "PT, 1, 20, 3, 1, 0, 500\r\n"))
        << m_messages;
    for (double station : {20.0, 40.0}) {
        SCOPED_TRACE(station);
        auto other = Work(station);
        other->GetSubAreaList()->push_back(std::make_unique<CSubArea>(other.get()));
        const size_t sub = other->GetSubAreaList()->size(), shear = other->GetShearAreaList()->size();
        other->MakeDefaultAreas();
        EXPECT_EQ(other->GetSubAreaList()->size(), sub);
        EXPECT_EQ(other->GetShearAreaList()->size(), shear);
        EXPECT_TRUE(other->GetTorsionAreaList()->empty());
    }
}

}  // namespace

// Saving the changes stamps the structure's result base with the time and the active program,
// opening and closing it when asked to, and compresses it; a named base that does not open
// keeps the changes, and a binding that names no base is passed over.
TEST_F(WorkSectionUpdateTest, SavingChangesStampsAndCompressesTheResultBase) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("vexa-work-save-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path cwd = fs::current_path();
    fs::create_directories(dir / "current");
    fs::current_path(dir / "current");  // compression's scratch files go to the current folder
    CVexaBase results(m_model->ActiveApp());
    results.SetBaseNo(2);
    results.SetStructureNo(m_model->GetNo());
    const std::string stem = (dir / "results").string();
    ASSERT_TRUE(WriteProjectToNewBase(results, *m_model, stem)) << results.LastError();
    results.SetBaseName(stem + ".GDD");
    m_model->SetResBasePtr(&results);
    vx::SetClock([] { return vx::LocalTime{2026, 12, 19, 23, 10, 7}; });

    auto work = Work(10);
    work->GetChangesList()->push_back(std::make_unique<CId>(1, CID_REINF_GROUP, BASE_WRITE));
    EXPECT_EQ(work->SaveChanges(1), 1);
    EXPECT_TRUE(work->GetChangesList()->empty());
    EXPECT_FALSE(results.IsBaseOpen());
    int time[6] = {}, app = -1;
    results.GetTime(1, time, app);
    EXPECT_EQ(std::vector<int>(time, time + 6), (std::vector<int>{2026, 12, 19, 23, 10, 7}));
    EXPECT_EQ(app, m_model->ActiveApp());
    results.CloseBase();

    // A named base that is gone: nothing is done and the changes stay.
    CVexaBase gone(m_model->ActiveApp());
    gone.SetBaseNo(2);
    gone.SetBaseName((dir / "gone.GDD").string());
    m_model->SetResBasePtr(&gone);
    work->GetChangesList()->push_back(std::make_unique<CId>(1, CID_REINF_GROUP, BASE_WRITE));
    EXPECT_EQ(work->SaveChanges(1), 0);
    EXPECT_EQ(work->GetChangesList()->size(), 1u);
    // A binding without a name stands for no base: the changes are saved all the same, and no
    // file is made in the current folder.
    CVexaBase unnamed(m_model->ActiveApp());
    unnamed.SetBaseNo(2);
    m_model->SetResBasePtr(&unnamed);
    EXPECT_EQ(work->SaveChanges(1), 1);
    EXPECT_TRUE(work->GetChangesList()->empty());
    m_model->SetResBasePtr(nullptr);
    vx::SetClock(nullptr);
    fs::current_path(cwd);
    // Only the named base's files (its compression keeps the former ones beside it); the
    // current folder is left empty.
    for (const auto& e : fs::directory_iterator(dir)) {
        if (e.is_regular_file()) {
            EXPECT_EQ(e.path().stem(), "results") << e.path();
        }
    }
    EXPECT_TRUE(fs::is_empty(dir / "current"));
    fs::remove_all(dir);
}
