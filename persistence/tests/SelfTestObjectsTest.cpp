// The fixed objects of the base self-test, each kind written into a fresh base and read back: what
// comes back must be what went in, field by field.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "database/tests/BaseTestSupport.h"
#include "geometry/Coord.h"
#include "geometry/RefLine.h"
#include "model/Analysis.h"
#include "model/Axial.h"
#include "model/CreepComb.h"
#include "model/Displace.h"
#include "model/EigenMode.h"
#include "model/Loadcomb.h"
#include "model/Mass.h"
#include "model/Model.h"
#include "model/SortComb.h"
#include "model/SortCombLine.h"
#include "persistence/base/VexaBase.h"
#include "platform/Format.h"

namespace {

using storage_test::TempFolder;

constexpr int kFirstUnit = 10;

// One kind: writes its fixed objects into the open base, and describes what the base gives back
// (or, with `written`, what was written), one line per object.
struct SelfTestKind {
    const char* kind;
    std::function<void(CVexaBase&)> write;
    std::function<std::vector<std::string>(CVexaBase&)> readBack;
    std::vector<std::string> expected;
};

std::vector<std::string> Range(int from, int to, const std::function<std::string(int)>& line) {
    std::vector<std::string> out;
    for (int i = from; i <= to; ++i) out.push_back(line(i));
    return out;
}

std::vector<SelfTestKind> Kinds() {
    std::vector<SelfTestKind> kinds;
    kinds.push_back({"models",
                     [](CVexaBase& b) {
                         const struct {
                             int no;
                             const char* name;
                             std::vector<int> elements;
                         } models[] = {{10, " Model 10 ", {10, 20, 30, 40, 50, 60}},
                                       {20, " Model 20 ", {101, 201, 301}},
                                       {30, " Model 30 ", {}}};
                         for (const auto& m : models) {
                             CModel model(m.no, m.name, nullptr);
                             model.SetElementNoArray(m.elements);
                             b.ModelInBase(0, CVexaBase::kWrite, 1, &model);
                         }
                     },
                     [](CVexaBase& b) {
                         ObjList<CModel> list;
                         b.RetrieveModelList(0, 1, &list);
                         std::vector<std::string> out;
                         for (CModel* m : list) {
                             std::string line = vx::Format("%d '%s'", m->GetModelNo(), m->GetModelName().c_str());
                             for (int e : *m->GetElementNoArray()) line += vx::Format(" %d", e);
                             out.push_back(line);
                         }
                         return out;
                     },
                     {"10 ' Model 10 ' 10 20 30 40 50 60", "20 ' Model 20 ' 101 201 301", "30 ' Model 30 '"}});
    kinds.push_back({"analyses",
                     [](CVexaBase& b) {
                         for (int i = 10; i <= 19; ++i) {
                             CAnalysis a(i, "Analyse");
                             b.AnalysisInBase(0, CVexaBase::kWrite, 1, &a);
                         }
                     },
                     [](CVexaBase& b) {
                         ObjList<CAnalysis> list;
                         b.RetrieveAnalysisList(0, 1, &list);
                         std::vector<std::string> out;
                         for (CAnalysis* a : list)
                             out.push_back(vx::Format("%d %s", a->GetAnalysisNo(), a->GetName().c_str()));
                         return out;
                     },
                     Range(10, 19, [](int i) { return vx::Format("%d Analyse", i); })});
    kinds.push_back({"sorted combinations",
                     [](CVexaBase& b) {
                         for (int i = 100; i <= 109; ++i) {
                             CSortComb c(i, "SortComb 100", 1, 1);
                             b.SortCombInBase(0, CVexaBase::kWrite, 1, &c);
                         }
                     },
                     [](CVexaBase& b) {
                         ObjList<CSortComb> list;
                         b.RetrieveSortCombList(0, 1, &list);
                         std::vector<std::string> out;
                         for (CSortComb* c : list)
                             out.push_back(vx::Format("%d %s", c->GetSortCombNo(), c->GetName()->c_str()));
                         return out;
                     },
                     Range(100, 109, [](int i) { return vx::Format("%d SortComb 100", i); })});
    kinds.push_back({"sort lines",
                     [](CVexaBase& b) {
                         for (int i = 10; i <= 19; ++i) {
                             CSortCombLine l(i, "SortLine");
                             b.SortCombLineInBase(0, CVexaBase::kWrite, 1, &l);
                         }
                     },
                     [](CVexaBase& b) {
                         ObjList<CSortCombLine> list;
                         b.RetrieveSortCombLineList(0, 1, &list);
                         std::vector<std::string> out;
                         for (CSortCombLine* l : list)
                             out.push_back(vx::Format("%d %s", l->GetSortCombLineNo(), l->GetName().c_str()));
                         return out;
                     },
                     Range(10, 19, [](int i) { return vx::Format("%d SortLine", i); })});
    kinds.push_back(
        {"load combinations",
         [](CVexaBase& b) {
             const struct {
                 int no;
                 const char* name;
                 int kind, first;
             } combs[] = {{10, "Last 10", 1, 1}, {20, "Last 20", 2, 11}};
             for (const auto& c : combs) {
                 CLoadcomb comb(c.no, c.name, c.kind);
                 for (int i = c.first; i < c.first + 4; ++i)
                     comb.AddLoadfact(std::make_unique<CLoadfact>(i, c.kind, i + 1.5));
                 b.LoadcombInBase(0, CVexaBase::kWrite, 1, &comb);
             }
         },
         [](CVexaBase& b) {
             ObjList<CLoadcomb> list;
             b.RetrieveLoadCombList(0, 1, &list);
             std::vector<std::string> out;
             for (CLoadcomb* c : list) {
                 std::string line =
                     vx::Format("%d %s %d:", c->GetLoadcombNo(), c->GetName().c_str(), c->GetLimitState());
                 for (const auto& f : *c->GetLoadfactList())
                     line += vx::Format(" %d/%d/%g", f->GetNo(), f->GetCode(), f->GetFact());
                 out.push_back(line);
             }
             return out;
         },
         {"10 Last 10 1: 1/1/2.5 2/1/3.5 3/1/4.5 4/1/5.5", "20 Last 20 2: 11/2/12.5 12/2/13.5 13/2/14.5 14/2/15.5"}});
    kinds.push_back({"masses",
                     [](CVexaBase& b) {
                         for (int i = 0; i <= 9; ++i) {
                             CMass m(3, 1, 0, 1500.0 * i, 0.0);
                             b.MassInBase(0, CVexaBase::kWrite, 1, 3, i + 1, &m);
                         }
                     },
                     [](CVexaBase& b) {
                         std::vector<std::unique_ptr<CMass>> list;
                         b.RetrieveMassList(0, 1, 3, &list);
                         std::vector<std::string> out;
                         for (const auto& m : list) {
                             int element = 0, type = 0, direction = 0;
                             double v1 = 0, v2 = 0;
                             m->GetMassData(&element, &type, &direction, &v1, &v2);
                             out.push_back(vx::Format("%d %d %d %g %g", element, type, direction, v1, v2));
                         }
                         return out;
                     },
                     Range(0, 9, [](int i) { return vx::Format("3 1 0 %g 0", 1500.0 * i); })});
    kinds.push_back({"creep combinations",
                     [](CVexaBase& b) {
                         for (int i = 0; i <= 9; ++i) {
                             CCreepComb c(i, vx::Format("%s%i", "CreepComb", i));
                             b.CreepCombInBase(0, CVexaBase::kWrite, 1, &c);
                         }
                     },
                     [](CVexaBase& b) {
                         ObjList<CCreepComb> list;
                         b.RetrieveCreepCombList(0, 1, &list);
                         std::vector<std::string> out;
                         for (CCreepComb* c : list)
                             out.push_back(vx::Format("%d %s", c->GetCreepCombNo(), c->GetName().c_str()));
                         return out;
                     },
                     Range(0, 9, [](int i) { return vx::Format("%d CreepComb%d", i, i); })});
    kinds.push_back({"axial forces",
                     [](CVexaBase& b) {
                         for (int i = 0; i <= 9; ++i) {
                             CAxial a(3, 1);
                             a.SetAxialValue(1000.0 * i);
                             a.SetLoadcaseNo(0);
                             a.SetLoadcaseFac(0.0);
                             b.AxialInBase(0, CVexaBase::kWrite, 1, 3, i + 1, &a);
                         }
                     },
                     [](CVexaBase& b) {
                         std::vector<std::unique_ptr<CAxial>> list;
                         b.RetrieveAxialList(0, 1, 3, &list);
                         std::vector<std::string> out;
                         for (const auto& a : list)
                             out.push_back(vx::Format("%d %g %d %g", a->GetElementNo(), a->GetAxialValue(),
                                                      a->GetLoadcaseNo(), a->GetLoadcaseFac()));
                         return out;
                     },
                     Range(0, 9, [](int i) { return vx::Format("3 %g 0 0", 1000.0 * i); })});
    kinds.push_back({"eigen modes",
                     [](CVexaBase& b) {
                         // Modes count from 1: the base reads no mode 0 back.
                         for (int i = 1; i <= 10; ++i) {
                             CEigenMode m(i, 0);
                             m.SetEigenFreq(i);
                             m.SetCalcStatus(1);
                             b.EigenModeInBase(0, CVexaBase::kWrite, 1, 0, &m);
                         }
                     },
                     [](CVexaBase& b) {
                         std::vector<std::unique_ptr<CEigenMode>> list;
                         b.RetrieveEigenModeList(0, 1, 0, &list);
                         std::vector<std::string> out;
                         for (const auto& m : list)
                             out.push_back(
                                 vx::Format("%d %g %d", m->GetEigenModeNo(), m->GetEigenFreq(), m->GetCalcStatus()));
                         return out;
                     },
                     Range(1, 10, [](int i) { return vx::Format("%d %d 1", i, i); })});
    kinds.push_back({"governing sorted combinations",
                     [](CVexaBase& b) {
                         for (int k = 1; k <= 10; ++k) {
                             int values[20];
                             for (int j = 0; j < 20; ++j) values[j] = 10 * k + j;
                             b.GovSortCombInBase(0, CVexaBase::kWrite, 1, k, 0.0, 1, values);
                         }
                     },
                     [](CVexaBase& b) {
                         std::vector<std::string> out;
                         for (int k : {5, 8, 1}) {
                             int values[20] = {};
                             b.GovSortCombInBase(0, CVexaBase::kGet, 1, k, 0.0, 1, values);
                             out.push_back(vx::Format("%d %d %d", k, values[0], values[19]));
                         }
                         return out;
                     },
                     {"5 50 69", "8 80 99", "1 10 29"}});
    kinds.push_back({"traffic-track position results",
                     [](CVexaBase& b) {
                         std::string text = "11111111110000000000111111111110000000000000111111";
                         b.TrafTrackPosResInBase(0, CVexaBase::kWrite, 1, 1, 0.0, 10, 10, 1, &text);
                     },
                     [](CVexaBase& b) {
                         std::string text;
                         b.TrafTrackPosResInBase(0, CVexaBase::kGet, 1, 1, 0.0, 10, 10, 1, &text);
                         return std::vector<std::string>{text};
                     },
                     {"11111111110000000000111111111110000000000000111111"}});
    kinds.push_back({"model modifications",
                     [](CVexaBase& b) {
                         for (int i = 0; i <= 9; ++i) {
                             CModelModify m(i, i);
                             b.ModelModifyInBase(0, CVexaBase::kWrite, 1, 10, i, &m);
                         }
                     },
                     [](CVexaBase& b) {
                         std::vector<std::unique_ptr<CModelModify>> list;
                         b.RetrieveModelModifyList(0, 1, 10, &list);
                         std::vector<std::string> out;
                         for (const auto& m : list) out.push_back(vx::Format("%d %d", m->GetModel(), m->GetType()));
                         return out;
                     },
                     Range(0, 9, [](int i) { return vx::Format("%d %d", i, i); })});
    kinds.push_back({"eigen-mode displacements",
                     [](CVexaBase& b) {
                         for (int i = 1; i <= 10; ++i) {
                             CDisplace d(5, 0, i, 1, 2, 3, 1, 2, 3);
                             b.EigenModeDisplInBase(0, CVexaBase::kWrite, 1, 5, 1, i, &d);
                         }
                     },
                     [](CVexaBase& b) {
                         std::vector<std::unique_ptr<CDisplace>> list;
                         b.RetrieveEigenModeDisplList(0, 1, 5, 1, &list);
                         std::vector<std::string> out;
                         for (const auto& d : list) {
                             std::string line = vx::Format("%d", d->GetNodeNo());
                             for (int k = 0; k < 6; ++k) line += vx::Format(" %g", d->GetDisp(k));
                             out.push_back(line);
                         }
                         return out;
                     },
                     Range(1, 10, [](int i) { return vx::Format("%d 1 2 3 1 2 3", i); })});
    // Line geometry: written, deleted, and written again three times, each time whole.
    kinds.push_back({"reference-line geometry",
                     [](CVexaBase&) {},
                     [](CVexaBase& b) {
                         ObjList<CRefLine> lines;
                         CRefLine* line = lines.AddTail(std::make_unique<CRefLine>(100, "Test", 2));
                         for (int i = 1; i <= 10; ++i)
                             line->AddCoord(std::make_unique<CCoord>(i, line, 1, 10.0 * i, 5.0 * i, 0.5 * i, 0.0));
                         line->FillCoordListStations();
                         const auto count = [&] {
                             std::vector<std::unique_ptr<CCoord>> points;
                             b.RetrieveCoordList(0, 1, 100, &points);
                             std::string text = vx::Format("%zu", points.size());
                             if (!points.empty())
                                 text += vx::Format(" %d-%d %g", points.front()->GetCoordNo(),
                                                    points.back()->GetCoordNo(), points.back()->GetX());
                             return text;
                         };
                         std::vector<std::string> out;
                         b.WriteRefLineGeom(0, 1, line);
                         out.push_back(count());
                         b.DeleteAllRefLineGeom(0, 1, &lines);
                         out.push_back(count());
                         for (int k = 0; k < 3; ++k) {
                             b.WriteRefLineGeom(0, 1, line);
                             out.push_back(count());
                         }
                         return out;
                     },
                     {"10 1-10 100", "0", "10 1-10 100", "10 1-10 100", "10 1-10 100"}});
    return kinds;
}

class SelfTestObjectsTest : public ::testing::Test {
protected:
    void SetUp() override { base_test::SetLayer(&disk, kFirstUnit, 6); }
    void TearDown() override {
        base_test::SetLayer(nullptr, kFirstUnit, 6);
        base_test::ResetUnits(kFirstUnit, 30);
    }
    TempFolder dir;
    CvFaultyFileIo disk;
};

TEST_F(SelfTestObjectsTest, EachKindComesBackAsWritten) {
    int k = 0;
    for (const SelfTestKind& kind : Kinds()) {
        SCOPED_TRACE(kind.kind);
        CVexaBase b(2);
        b.SetBaseNo(1);
        ASSERT_TRUE(b.OpenNewBase(dir.Path() + "/kind" + std::to_string(k++)));
        kind.write(b);
        EXPECT_EQ(kind.readBack(b), kind.expected) << b.LastError();
        b.DiscardNewBase();
    }
}

}  // namespace
