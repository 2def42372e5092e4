// Recalculation after input: model dependencies rebuilt from scratch (one call or ten), pointer
// binding, deletion of elements by sign without dangling references, external flags, LE.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "model/Element.h"
#include "geometry/HorSegment.h"
#include "geometry/KeySection.h"
#include "geometry/PolyLine.h"
#include "geometry/RefLine.h"
#include "geometry/SectPoint.h"
#include "model/Load.h"
#include "model/Loadcase.h"
#include "model/Loadcomb.h"
#include "model/Member.h"
#include "model/Model.h"
#include "model/Node.h"
#include "model/Structure.h"
#include "platform/MessageBox.h"

namespace {

// (model number, type, from, to, step, D1) of every entry, in list order.
using ModifyRow = std::tuple<int, int, int, int, int, double>;

// Flattens the list into tuples so that one comparison checks content and order. The first field,
// the model an entry came from, tells an inherited copy from an own entry; of the values just the
// first is taken.
std::vector<ModifyRow> Rows(CModel* model) {
    std::vector<ModifyRow> rows;
    for (const auto& m : *model->GetModelModifyList()) {
        int from, to, step;
        m->GetInterval(&from, &to, &step);
        rows.emplace_back(m->GetModel(), m->GetType(), from, to, step, m->GetData1());
    }
    return rows;
}

// The returned pointer stays usable after the move, since the structure takes over the object
// where it is. Dependencies are plain numbers, so a model may name one that comes later or never.
CModel* AddModel(CStructure& s, int no, std::vector<int> deps = {}) {
    auto model = std::make_unique<CModel>(no, "M" + std::to_string(no), static_cast<const CElementList*>(nullptr));
    for (int d : deps) model->AddDepModelNo(d);
    CModel* raw = model.get();
    s.AddModel(std::move(model), 0);
    return raw;
}

void AddModify(CModel* model, int type, int from, double d1) {
    auto m = std::make_unique<CModelModify>(model->GetModelNo(), type);
    m->SetInterval(from, from, 1);
    m->SetValues(d1, 0, 0, 0, 0, 0);
    model->GetModelModifyList()->push_back(std::move(m));
}

}  // namespace

// Model 3 names just model 2 and still has to receive model 1's entries through it. Copies stand
// before own entries and keep the number of their source, so model 3 ends with 1, 1, 2, 3.
TEST(ModelDependencyTest, InheritedModificationsComeFirstAndDoNotPileUp) {
    CStructure s(2);
    CModel* m1 = AddModel(s, 1);
    AddModify(m1, MODIFY_SUPPORT, 1, 111000);
    AddModify(m1, MODIFY_MASS_ADD, 2, 3);
    CModel* m2 = AddModel(s, 2, {1});
    AddModify(m2, MODIFY_SLAVE, 5, 10);
    CModel* m3 = AddModel(s, 3, {2});  // composed of a composed model
    AddModify(m3, MODIFY_JOINT, 7, 1);

    s.ReCalcAllModelDependencies();
    const std::vector<ModifyRow> once2 = Rows(m2);
    const std::vector<ModifyRow> once3 = Rows(m3);
    EXPECT_EQ(once2, (std::vector<ModifyRow>{{1, 1, 1, 1, 1, 111000}, {1, 20, 2, 2, 1, 3}, {2, 2, 5, 5, 1, 10}}));
    EXPECT_EQ(once3, (std::vector<ModifyRow>{{1, 1, 1, 1, 1, 111000}, {1, 20, 2, 2, 1, 3}, {2, 2, 5, 5, 1, 10},
                                              {3, 10, 7, 7, 1, 1}}));

    // Each further call has to replace the copies of the one before. If it appended them again,
    // model 2 would grow by two entries a call, from 3 to 21.
    for (int i = 0; i < 9; ++i) s.ReCalcAllModelDependencies();
    EXPECT_EQ(Rows(m2), once2);
    EXPECT_EQ(Rows(m3), once3);
    EXPECT_EQ(Rows(m1).size(), 2u);
}

TEST(ModelDependencyTest, RecalculatingTwiceGivesTheSameExpandedModelAsOnce) {
    CStructure s(2);
    for (int i = 1; i <= 4; ++i) s.AddNode(std::make_unique<CNode>(i, double(i), 0, 0));
    for (int i = 1; i <= 3; ++i) {
        auto e = std::make_unique<CElement>(i);
        e->SetNodeNo1(i);
        e->SetNodeNo2(i + 1);
        s.AddElement(std::move(e));
    }
    CModel* base = AddModel(s, 1);
    for (int i = 1; i <= 3; ++i) base->AddElementNo(i);
    AddModify(base, MODIFY_MASS_ADD, 2, 3);
    // No AddDepModelNo call follows, so the link to model 1, and with it the mass entry, has to
    // come from this constructor.
    auto composed = std::make_unique<CModel>(2, "Composed", *base);  // as the MODEL command composes
    CModel* m2 = composed.get();
    s.AddModel(std::move(composed), 0);

    // The lists are new for each call, so the masses counted come from this one expansion. The
    // recalculations do add up: the checks below stand after 1, 2 and 7 of them.
    auto massesAfter = [&](int calls) {
        for (int i = 0; i < calls; ++i) s.ReCalcAllModelDependencies();
        CElementList elements;
        CNodeList nodes;
        EXPECT_EQ(m2->ExpandModel(&s, &elements, &nodes), 1);
        return CModel::GetElementPtr(2, &elements)->GetMassList()->size();
    };
    EXPECT_EQ(massesAfter(1), 1u);
    EXPECT_EQ(massesAfter(1), 1u);  // a second call: still one mass, not two
    EXPECT_EQ(massesAfter(5), 1u);
}

TEST(ModelDependencyTest, ListReadBackWithItsCopiesIsNotDuplicated) {
    // A document stores a composed model's whole list, copies included, each with the number of the
    // model it came from; reading it back and recalculating gives the same list.
    CStructure s(2);
    CModel* m1 = AddModel(s, 1);
    AddModify(m1, MODIFY_SUPPORT, 1, 1);
    CModel* m2 = AddModel(s, 2, {1});
    AddModify(m2, MODIFY_SUPPORT, 2, 10);
    s.ReCalcAllModelDependencies();
    const std::vector<ModifyRow> expected = Rows(m2);

    CStructure read(2);
    CModel* r1 = AddModel(read, 1);
    AddModify(r1, MODIFY_SUPPORT, 1, 1);
    CModel* r2 = AddModel(read, 2, {1});
    // The rows go in under the model numbers they had, so model 2 starts with a copy already in
    // place. Taken for an own entry, it would stay beside the new copy and the list would have
    // three entries instead of two.
    for (const auto& row : expected) {
        auto m = std::make_unique<CModelModify>(std::get<0>(row), std::get<1>(row));
        m->SetInterval(std::get<2>(row), std::get<3>(row), std::get<4>(row));
        m->SetValues(std::get<5>(row), 0, 0, 0, 0, 0);
        r2->GetModelModifyList()->push_back(std::move(m));
    }
    read.ReCalcAllModelDependencies();
    EXPECT_EQ(Rows(r2), expected);
}

// Inheritance is renewed by each recalculation: model 2, without entries of its own, ends with the
// early entry once and the late one added.
TEST(ModelDependencyTest, ChangesOfTheBaseReachTheComposedModel) {
    CStructure s(2);
    CModel* m1 = AddModel(s, 1);
    AddModify(m1, MODIFY_SUPPORT, 1, 1);
    CModel* m2 = AddModel(s, 2, {1});
    s.ReCalcAllModelDependencies();
    AddModify(m1, MODIFY_SUPPORT, 3, 100);
    s.ReCalcAllModelDependencies();
    EXPECT_EQ(Rows(m2), (std::vector<ModifyRow>{{1, 1, 1, 1, 1, 1}, {1, 1, 3, 3, 1, 100}}));
}

TEST(ModelDependencyTest, MissingDependencyKeepsItsCopiesAndCyclesEnd) {
    CStructure s(2);
    CModel* m2 = AddModel(s, 2, {9});  // model 9 does not exist
    // Stands for a copy whose source is gone. With no model 9 to copy from again, dropping it in
    // the rebuild would lose it for good.
    m2->GetModelModifyList()->push_back(std::make_unique<CModelModify>(9, 1));
    AddModify(m2, MODIFY_SUPPORT, 4, 1);
    s.ReCalcAllModelDependencies();
    s.ReCalcAllModelDependencies();
    ASSERT_EQ(m2->GetModelModifyList()->size(), 2u);
    EXPECT_EQ(m2->GetModelModifyList()->front()->GetModel(), 9);

    CModel* a = AddModel(s, 5, {6});
    CModel* b = AddModel(s, 6, {5});
    AddModify(a, MODIFY_SUPPORT, 1, 1);
    AddModify(b, MODIFY_SUPPORT, 2, 1);
    CModel* self = AddModel(s, 7, {7});
    AddModify(self, MODIFY_SUPPORT, 3, 1);
    s.ReCalcAllModelDependencies();
    const auto ra = Rows(a), rb = Rows(b);
    s.ReCalcAllModelDependencies();
    EXPECT_EQ(Rows(a), ra);
    EXPECT_EQ(Rows(b), rb);
    EXPECT_EQ(Rows(self).size(), 1u);
    // Room for the two own entries and one copy; copying in both directions would give 4. Which
    // model receives the other's entry is left open, but a second pass must not change it.
    EXPECT_LE(ra.size() + rb.size(), 3u);
}

// Elements and loads are entered with numbers, and UpdatePointers turns these into pointers once
// everything is in the structure. A number without a match ends as a null pointer: node 8, and
// element 6 of the second load.
TEST(RecalcTest, UpdatePointersBindsNodesSectionsAndLoads) {
    CStructure s(2);
    s.AddRefLine(std::make_unique<CRefLine>(0, "Sections", 0), 0);
    s.AddKeySection(std::make_unique<CKeySection>(4.0, 1, "S4"));
    s.AddNode(std::make_unique<CNode>(1, 0, 0, 0));
    s.AddNode(std::make_unique<CNode>(2, 3, 4, 0));
    auto e = std::make_unique<CElement>(1);
    e->SetNodeNo1(1);
    e->SetNodeNo2(2);
    e->SetNodeNo3(8);  // no such node
    e->SetSectionNo(4);
    s.AddElement(std::move(e));
    auto lc = std::make_unique<CLoadcase>(1, "Dead", 1);
    lc->AddLoad(std::make_unique<CLoad>(1, 1, 1, 3, 25, 0, 0, 0));
    lc->AddLoad(std::make_unique<CLoad>(1, 6, 1, 3, 25, 0, 0, 0));
    CLoadcase* loadcase = lc.get();
    s.AddLoadcase(std::move(lc));

    s.UpdatePointers();
    CElement* element = s.GetElementPtr(1);
    EXPECT_EQ(element->GetNodeNo1Ptr(), s.GetNodePtr(1));
    EXPECT_EQ(element->GetNodeNo2Ptr(), s.GetNodePtr(2));
    EXPECT_EQ(element->GetNodeNo3Ptr(), nullptr);
    EXPECT_EQ(element->GetSectionPtr(), s.GetKeySectionPtr(0, 4.0));
    // Without this the line above would also pass with null on both sides.
    EXPECT_NE(element->GetSectionPtr(), nullptr);
    EXPECT_DOUBLE_EQ(element->GetLength(), 5.0);
    EXPECT_EQ((*loadcase->GetLoadList())[0]->GetElement(), element);
    EXPECT_EQ((*loadcase->GetLoadList())[1]->GetElement(), nullptr);
}

// Loads and member hold pointers here, so deletion must clear them too. The two delete calls
// divide the numbers at zero, and 0 goes with the negative ones.
TEST(RecalcTest, ElementsDeletedBySignLeaveNoDanglingReferences) {
    CStructure s(2);
    for (int no : {-3, 0, 1, 7}) s.AddElement(std::make_unique<CElement>(no));
    auto lc = std::make_unique<CLoadcase>(1, "L", 1);
    for (int no : {-3, 0, 1, 7}) lc->AddLoad(std::make_unique<CLoad>(1, s.GetElementPtr(no), 1, 3, 1, 0, 0, 0));
    CLoadcase* loadcase = lc.get();
    s.AddLoadcase(std::move(lc));
    auto member = std::make_unique<CMember>(1);
    for (int no : {0, 1, 7}) member->AddElement(s.GetElementPtr(no));
    CMember* m = member.get();
    s.AddMember(std::move(member));

    s.DeleteAllNegativeElements();  // -3 and 0
    EXPECT_EQ(s.GetElementPtr(-3), nullptr);
    EXPECT_EQ(s.GetElementPtr(0), nullptr);
    ASSERT_NE(s.GetElementPtr(1), nullptr);
    const auto& loads = *loadcase->GetLoadList();
    ASSERT_EQ(loads.size(), 4u);  // the loads stay, with their numbers
    EXPECT_EQ(loads[0]->GetElementNo(), -3);
    EXPECT_EQ(loads[0]->GetStoredElemPtr(), nullptr);
    EXPECT_EQ(loads[1]->GetStoredElemPtr(), nullptr);
    EXPECT_EQ(loads[2]->GetElement(), s.GetElementPtr(1));
    // A load just loses its pointer, but a member loses the entry: of 0, 1 and 7, two are left.
    EXPECT_EQ(m->GetElementList()->size(), 2u);

    // The first element 0 is gone; a new one shows that the positive deletion stops above zero.
    s.AddElement(std::make_unique<CElement>(0));
    s.DeleteAllPositiveElements();  // 1 and 7; element 0 stays
    EXPECT_NE(s.GetElementPtr(0), nullptr);
    EXPECT_EQ(s.GetElementList()->GetCount(), 1);
    EXPECT_EQ(loads[2]->GetStoredElemPtr(), nullptr);
    EXPECT_EQ(loads[3]->GetStoredElemPtr(), nullptr);
    EXPECT_TRUE(m->GetElementList()->empty());
}

TEST(RecalcTest, ExternalLoadCombinationsOrLoadCases) {
    CStructure s(2);
    EXPECT_EQ(s.IsExternalLoadcombinations(), 0);
    s.AddLoadcomb(std::make_unique<CLoadcomb>(1, "C", 1));
    s.AddLoadcase(std::make_unique<CLoadcase>(1, "L", 1));
    EXPECT_EQ(s.IsExternalLoadcombinations(), 0);
    s.GetLoadcasePtr(1)->SetExternal(1);
    EXPECT_EQ(s.IsExternalLoadcombinations(), 1);
    // Cleared first, so that the next 1 can come from the combination alone.
    s.GetLoadcasePtr(1)->SetExternal(0);
    s.GetLoadcombPtr(1)->SetExternal(1);
    EXPECT_EQ(s.IsExternalLoadcombinations(), 1);
}

// Both pointers are null, so an unknown kind has to be answered with 0 without using them.
TEST(RecalcTest, CreateTempSectionsOfAnUnknownKindDoesNothing) {
    CStructure s(2);
    EXPECT_EQ(s.CreateTempSections(2, nullptr, nullptr), 0);
    EXPECT_EQ(s.CreateTempSections(-1, nullptr, nullptr), 0);
}

// Direction 0 asks for a <= b, direction 1 for a >= b, and equal values count in both. Direction
// -1 gives 1 and 2 the answer of direction 1, which is 0.
TEST(RecalcTest, LessOrEqualByDirection) {
    const struct {
        int reverse, a, b, expected;
    } rows[] = {{0, 1, 2, 1}, {0, 2, 2, 1}, {0, 3, 2, 0}, {1, 3, 2, 1}, {1, 2, 2, 1}, {1, 1, 2, 0}, {-1, 1, 2, 0}};
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.reverse << " " << row.a << " " << row.b);
        EXPECT_EQ(CStructure::LE(row.reverse, row.a, row.b), row.expected);
    }
}

namespace {

// Straight line `no` along X at Y = y, stations 0 to 100.
void AddStraightLine(CStructure& s, int no, double y) {
    auto line = std::make_unique<CRefLine>(no, "L" + std::to_string(no), CRefLine::ST_HORIZONTAL);
    line->AddHorSegment(std::make_unique<CHorSegment>(1, line.get(), 1, 0.0, 0.0, y, 100.0, 100.0, y, 0.0, 0.0, 0.0));
    s.AddRefLine(std::move(line), 0);
}

// The coordinates 999 are a mark: a node that still has them was not placed.
CNode* AddNodeOnLine(CStructure& s, int no, int line, double station) {
    auto node = std::make_unique<CNode>(no, 999.0, 999.0, 999.0);
    node->SetRefLineNo(line);
    node->SetStationNo(station);
    CNode* raw = node.get();
    s.AddNode(std::move(node));
    return raw;
}

// Catches message boxes while it lives. The destructor must put the earlier handler back, because
// the installed one captures this and would otherwise be called on a dead object. Declared before
// the structure, it outlives it in the tests below.
class BoxCollector {
public:
    BoxCollector() {
        m_Previous = vx::SetMessageBoxHandler([this](const std::string& text, const std::string& caption, unsigned) {
            texts.push_back(text);
            captions.push_back(caption);
            return vx::IDOK;
        });
    }
    ~BoxCollector() { vx::SetMessageBoxHandler(m_Previous); }
    std::vector<std::string> texts, captions;

private:
    vx::MessageBoxHandler m_Previous;
};

}  // namespace

TEST(NodesOnRefLinesTest, OnlyTheNodesOfTheAskedLineMove) {
    BoxCollector boxes;
    CStructure s(2);
    AddStraightLine(s, 3, 0.0);
    AddStraightLine(s, 4, 50.0);
    CNode* on3 = AddNodeOnLine(s, 1, 3, 40.0);
    CNode* on4 = AddNodeOnLine(s, 2, 4, 10.0);
    CNode* free = AddNodeOnLine(s, 3, 0, 10.0);
    CNode* onMissing = AddNodeOnLine(s, 4, 8, 10.0);  // no line 8: skipped

    s.ReCalcAllNodesOnRefLines(3);
    EXPECT_DOUBLE_EQ(on3->GetX(), 40.0);
    EXPECT_DOUBLE_EQ(on3->GetY(), 0.0);
    EXPECT_DOUBLE_EQ(on3->GetZ(), 0.0);
    EXPECT_DOUBLE_EQ(on4->GetX(), 999.0);

    s.ReCalcAllNodesOnRefLines(-1);
    EXPECT_DOUBLE_EQ(on4->GetX(), 10.0);
    EXPECT_DOUBLE_EQ(on4->GetY(), 50.0);
    EXPECT_DOUBLE_EQ(free->GetX(), 999.0);
    EXPECT_DOUBLE_EQ(onMissing->GetX(), 999.0);
    EXPECT_EQ(s.GetNodeList()->GetCount(), 4);
    EXPECT_TRUE(boxes.texts.empty());
}

// Stations 211 to 216 lie beyond the end at 100, so six nodes cannot be placed. Use decides their
// fate: 11 and 16 belong to the element and stay, 12 to 15 go.
TEST(NodesOnRefLinesTest, UnplacedNodesAreDeletedUnlessAnElementUsesThem) {
    BoxCollector boxes;
    CStructure s(2);
    AddStraightLine(s, 3, 0.0);
    AddNodeOnLine(s, 1, 3, 40.0);
    for (int no = 11; no <= 16; ++no) AddNodeOnLine(s, no, 3, 200.0 + no);  // beyond the line's end
    auto e = std::make_unique<CElement>(1);
    e->SetNodeNo1(1);
    e->SetNodeNo2(11);
    e->SetNodeNo3(16);
    s.AddElement(std::move(e));
    s.UpdatePointers();
    CNode* used = s.GetNodePtr(11);
    ASSERT_NE(s.GetElementPtr(1)->GetNodeNo2Ptr(), nullptr);

    s.ReCalcAllNodesOnRefLines(-1);
    // Six failures give five boxes: the fifth, for node 15, announces the end of the warnings, and
    // node 16 fails without one. The sentence on stored coordinates belongs to nodes that are
    // kept, so node 12 has none.
    ASSERT_EQ(boxes.texts.size(), 5u);
    EXPECT_EQ(boxes.texts[0],
              "Node no. 11  calculation failed. \r\nPlease check geometry data for Reference Line no. 3 "
              "Station number: 211.000 \r\nThe node keeps its stored coordinates.");
    EXPECT_EQ(boxes.captions[0], "Warning ");
    EXPECT_EQ(boxes.texts[1],
              "Node no. 12  calculation failed. \r\nPlease check geometry data for Reference Line no. 3 "
              "Station number: 212.000");
    EXPECT_EQ(boxes.texts[4],
              "Node no. 15  calculation failed. \r\nPlease check geometry data for Reference Line no. 3 "
              "Station number: 215.000 \r\n \r\nFurther warnings will not be shown. ");
    // Nodes 12 to 15 go; 11 and 16, which the element uses, stay where they stood.
    EXPECT_EQ(s.GetNodeList()->GetCount(), 3);
    for (int no = 12; no <= 15; ++no) EXPECT_EQ(s.GetNodePtr(no), nullptr) << no;
    EXPECT_EQ(s.GetNodePtr(11), used);
    EXPECT_DOUBLE_EQ(used->GetX(), 999.0);

    CElement* element = s.GetElementPtr(1);
    EXPECT_EQ(element->GetNodeNo1Ptr(), s.GetNodePtr(1));
    EXPECT_EQ(element->GetNodeNo2Ptr(), s.GetNodePtr(11));
    EXPECT_EQ(element->GetNodeNo3Ptr(), s.GetNodePtr(16));
    EXPECT_NE(element->GetNodeNo3Ptr(), nullptr);
}

// The sections are added through their lines, not through the structure, and on either line must
// end up pointing to it.
TEST(RecalcTest, KeySectionsAreBoundToTheModelOnEveryLine) {
    CStructure s(2);
    AddStraightLine(s, 3, 0.0);
    s.AddRefLine(std::make_unique<CRefLine>(0, "Sections", 0), 0);
    auto onLine = std::make_unique<CKeySection>(10.0, 1, "A");
    CKeySection* a = onLine.get();
    s.GetRefLinePtr(3)->AddKeySection(std::move(onLine));
    auto numbered = std::make_unique<CKeySection>(2.0, 1, "N");
    CKeySection* n = numbered.get();
    s.GetRefLinePtr(0)->AddKeySection(std::move(numbered));
    s.ReCalcAllRoadProfiles();
    s.ReCalcAllKeySections(0);
    EXPECT_EQ(a->GetStructure(), &s);
    EXPECT_EQ(n->GetStructure(), &s);
}

// The interpolation factors towards the next section are taken while the sections are updated, as
// soon as the neighbour is up to date: they must be those of a pass over the whole line after every
// section is updated. Boxes of growing size give every point a factor of its own; line 0 has none.
TEST(RecalcTest, KeySectionFactorsAreThoseOfAPassAfterEveryUpdate) {
    CStructure s(2);
    AddStraightLine(s, 3, 0.0);
    s.AddRefLine(std::make_unique<CRefLine>(0, "Sections", 0), 0);
    const struct {
        double station, width, height;
    } kBoxes[] = {{10.0, 400, 800}, {20.0, 600, 800}, {25.0, 600, 1200}, {40.0, 1000, 500}};
    for (int lineNo : {3, 0})
        for (const auto& box : kBoxes) {
            auto k = std::make_unique<CKeySection>(box.station, 11, "Box");
            k->SetSpecParam(0, box.width);
            k->SetSpecParam(1, box.height);
            k->SetRefLineNo(lineNo);
            s.GetRefLinePtr(lineNo)->AddKeySection(std::move(k));
        }
    s.ReCalcAllRoadProfiles();
    s.ReCalcAllKeySections(0);

    // Puts the factors of the section points, then of the polyline points, into one row, so that
    // two states of a section compare as a whole.
    const auto factors = [](const CKeySection& k) {
        std::vector<double> f;
        for (const auto& p : *k.GetSectPointList()) f.insert(f.end(), {p->GetCfactor(0), p->GetCfactor(1)});
        for (const auto& pl : *k.GetPolyLineList())
            for (const auto& p : *pl->GetSectPointList()) f.insert(f.end(), {p->GetCfactor(0), p->GetCfactor(1)});
        return f;
    };
    CKeySectionList& line = *s.GetRefLinePtr(3)->GetKeySectionList();
    ASSERT_EQ(line.size(), std::size(kBoxes));
    std::vector<std::vector<double>> taken;
    // Copied out first, because the next loop overwrites the factors in the sections.
    for (const auto& k : line) taken.push_back(factors(*k));
    // A factor is the change of a coordinate over the distance of the stations. From 20 to 25 the
    // half height grows from 0.4 to 0.6 m, so the first point's y has -0.2 / 5 = -0.04. The last
    // section has no next one and is passed over.
    for (size_t i = 0; i + 1 < line.size(); ++i) line[i]->CalcParaFactors(line[i + 1].get());
    for (size_t i = 0; i < line.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_FALSE(taken[i].empty());
        // Exact equality is meant: a neighbour read before it was up to date would give other
        // numbers.
        EXPECT_EQ(factors(*line[i]), taken[i]);
        const bool last = i + 1 == line.size();
        // Guards the comparison above against passing with zeros on both sides; the last section,
        // without a neighbour, must have zeros.
        EXPECT_EQ(std::any_of(taken[i].begin(), taken[i].end(), [](double f) { return f != 0.0; }), !last);
    }
    // First point (-b/2, -h/2) of the first box towards the second: x from -0.2 to -0.3 m over 10 m.
    EXPECT_DOUBLE_EQ(line[0]->GetSectPointList()->front()->GetCfactor(0), -0.01);
    EXPECT_DOUBLE_EQ(line[0]->GetSectPointList()->front()->GetCfactor(1), 0.0);
    for (const auto& k : *s.GetRefLinePtr(0)->GetKeySectionList())
        for (double f : factors(*k)) EXPECT_EQ(f, 0.0);
}
