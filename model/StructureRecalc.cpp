// Recalculation after input: brings derived data up to date and binds the pointers between records
// after a batch of input (a command file, a document read from disk, a retrieval from a model base).
//
// Invariants the operations keep:
//  1. Every operation can run again without changing the result (ReCalcAllModelDependencies
//     included: it rebuilds each composed model's inherited modifications from scratch).
//  2. After ReCalcAllNodesOnRefLines no element points at a node that is not in the node list: a node
//     that cannot be placed is kept where it stands (UnplacedNodes::Keep, or any node an element
//     uses) or deleted and every element pointer to it cleared in the same call (only nodes no
//     element names by number, so no element is left without its nodes).
//  3. After DeleteAllNegativeElements / DeleteAllPositiveElements no load and no member points at a
//     deleted element (the loads keep their element numbers).
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "model/Element.h"
#include "design/MatPar.h"
#include "geometry/KeySection.h"
#include "geometry/RefLine.h"
#include "geometry/RoadProfile.h"
#include "model/Load.h"
#include "model/Loadcase.h"
#include "model/Loadcomb.h"
#include "model/Member.h"
#include "model/Model.h"
#include "model/Node.h"
#include "model/NodePlacement.h"
#include "model/Structure.h"
#include "platform/Format.h"
#include "platform/MessageBox.h"

namespace {

// Clears every reference to elements that are about to be deleted: load pointers (the loads keep
// their element numbers) and member entries.
void ForgetElements(CStructure* structure, const std::set<const CElement*>& doomed) {
    if (doomed.empty()) return;
    if (ObjList<CLoadcase>* loadcases = structure->GetLoadcaseList()) {
        for (CLoadcase* loadcase : *loadcases) {
            if (!loadcase) continue;
            for (const auto& load : *loadcase->GetLoadList())
                if (load && doomed.count(load->GetStoredElemPtr())) load->SetElemPtr(nullptr);
        }
    }
    if (ObjList<CMember>* members = structure->GetMemberList()) {
        for (CMember* member : *members)
            if (member) member->RemoveElementsIf([&](const CElement* e) { return doomed.count(e) != 0; });
    }
}

void DeleteElementsIf(CStructure* structure, bool (*doomedNo)(int)) {
    ObjList<CElement>* elements = structure->GetElementList();
    if (!elements) return;
    std::set<const CElement*> doomed;
    for (CElement* element : *elements)
        if (element && doomedNo(element->GetNo())) doomed.insert(element);
    ForgetElements(structure, doomed);
    elements->EraseIf([&](const CElement* e) { return doomed.count(e) != 0; });
}

}  // namespace

int CStructure::LE(int reverse, int a, int b) {
    if (reverse == 0) return a <= b ? 1 : 0;
    return a >= b ? 1 : 0;
}

void CStructure::ReCalcAllRoadProfiles() {
    ObjList<CRefLine>* lines = GetRefLineList();
    if (!lines) return;
    for (CRefLine* line : *lines) {
        if (!line) continue;
        for (const auto& profile : *line->GetRoadProfileList()) {
            if (!profile) continue;
            double coord[3] = {0.0, 0.0, 0.0}, dir1[3] = {0.0, 0.0, 0.0}, dir2[3] = {0.0, 0.0, 0.0};
            line->CalcCoordAndDirByStation(profile->GetStationNo(), coord, dir1, dir2, this);
            profile->GenerateRoadPoints();
            profile->CalcGlobCoord(coord, dir1, dir2);
        }
    }
}

void CStructure::ReCalcAllKeySections(int flag) {
    ObjList<CRefLine>* lines = GetRefLineList();
    if (!lines) return;
    for (CRefLine* line : *lines) {
        if (!line) continue;
        CKeySectionList* sections = line->GetKeySectionList();
        // Interpolation factors towards the next section, taken as soon as that neighbour is up to
        // date too (a factor taken before its neighbour is recomputed would hold the neighbour's
        // old offsets), while both sections' points are still in the cache. A section's update
        // changes that section alone, and a factor reads only the offsets of the two sections, so
        // the factors are those of a pass after every update. None for the last section or on
        // line 0.
        const bool factors = line->GetNo() >= 1;
        for (size_t i = 0; i < sections->size(); ++i) {
            CKeySection* section = (*sections)[i].get();
            if (!section) continue;
            section->SetStructure(this);
            section->UpdateKeySection(flag);
            if (factors && i > 0 && (*sections)[i - 1]) (*sections)[i - 1]->CalcParaFactors(section);
        }
    }
}

void CStructure::ReCalcAllNodesOnRefLines(int refLineNo) {
    PlaceNodesOnRefLines(*this, refLineNo, UnplacedNodes::Delete);
}

void PlaceNodesOnRefLines(CStructure& s, int refLineNo, UnplacedNodes unplacedNodes) {
    ObjList<CNode>* nodes = s.GetNodeList();
    if (!nodes || nodes->IsEmpty()) return;
    int errors = 0;
    std::vector<CNode*> unplaced;
    std::optional<std::set<int>> used;  // the node numbers elements use, gathered at the first failure
    for (CNode* node : *nodes) {
        if (!node || node->GetRefLineNo() == 0) continue;
        if (refLineNo != -1 && node->GetRefLineNo() != refLineNo) continue;
        CRefLine* line = s.GetRefLinePtr(node->GetRefLineNo());
        if (!line) continue;

        double xyz[3] = {0.0, 0.0, 0.0};
        if (line->CalcCoordByStation(node->GetStationNo(), xyz)) {
            double offset[3] = {0.0, 0.0, 0.0};
            if (line->CalcRefLineToCoGByStation(node->GetStationNo(), offset) == 1) {
                node->SetX(xyz[0] + offset[0]);
                node->SetY(xyz[1] + offset[1]);
                node->SetZ(xyz[2] + offset[2]);
                node->SetRefLineOffset(offset);
            }
            continue;
        }

        std::string text = "Node no. " + vx::Format("%i ", node->GetNo()) +
                           " calculation failed. \r\nPlease check geometry data for Reference Line no. " +
                           vx::Format("%i ", line->GetNo()) + "Station number: " + vx::Format("%.3lf", node->GetStationNo());
        if (unplacedNodes == UnplacedNodes::Keep) {
            vx::MessageBox(text + " \r\nThe node keeps its stored coordinates.", "Warning ", vx::MB_OK | vx::MB_ICONWARNING);
            continue;
        }
        // An element never loses a node: one that an element uses stays where it stands.
        if (!used) {
            used.emplace();
            if (const ObjList<CElement>* elements = s.GetElementList())
                for (const CElement* element : *elements)
                    if (element)
                        for (int no : {element->GetNodeNo1(), element->GetNodeNo2(), element->GetNodeNo3()}) used->insert(no);
        }
        const bool keep = used->count(node->GetNo()) != 0;
        if (keep) text += " \r\nThe node keeps its stored coordinates.";
        ++errors;
        if (errors <= 5) {
            if (errors == 5) text += " \r\n \r\nFurther warnings will not be shown. ";
            vx::MessageBox(text, "Warning ", vx::MB_OK | vx::MB_ICONWARNING);
        }
        if (!keep) unplaced.push_back(node);
    }
    if (unplaced.empty()) return;

    // The unplaced nodes leave the model for good; no element may keep pointing at them.
    const std::set<const CNode*> doomed(unplaced.begin(), unplaced.end());
    if (ObjList<CElement>* elements = s.GetElementList()) {
        for (CElement* element : *elements) {
            if (!element) continue;
            if (doomed.count(element->GetNodeNo1Ptr())) element->SetNodeNo1Ptr(nullptr);
            if (doomed.count(element->GetNodeNo2Ptr())) element->SetNodeNo2Ptr(nullptr);
            if (doomed.count(element->GetNodeNo3Ptr())) element->SetNodeNo3Ptr(nullptr);
        }
    }
    for (CNode* node : unplaced) nodes->Erase(node);
}

namespace {

// Resolves the modification list of one model: its inherited part (entries whose model number is not
// the model's own) is rebuilt from the resolved lists of the models it depends on, deepest first; its
// own part stays, after the inherited one. A dependency that closes a cycle adds nothing. For a
// dependency that names no model, the entries that came straight from that model number are kept.
class CDependencyResolver {
public:
    explicit CDependencyResolver(CStructure* structure) : m_Structure(structure) {}

    void Resolve(CModel* model) {
        if (!model || m_Done.count(model) || m_Active.count(model)) return;
        m_Active.insert(model);

        CModelModifyList* list = model->GetModelModifyList();
        CModelModifyList own;
        std::map<int, CModelModifyList> inherited;  // old copies by the model number they carry
        for (auto& modify : *list) {
            if (!modify) continue;
            // An entry whose model field is the default -1 was given for this model itself.
            if (modify->GetModel() != -1 && model->IsInheritedModify(modify.get()))
                inherited[modify->GetModel()].push_back(std::move(modify));
            else
                own.push_back(std::move(modify));
        }
        list->clear();

        CModelModifyList rebuilt;
        for (int depNo : *model->GetDepModelNoArray()) {
            CModel* dep = m_Structure->GetModelPtr(depNo);
            if (!dep) {
                auto kept = inherited.find(depNo);
                if (kept != inherited.end()) {
                    for (auto& modify : kept->second) rebuilt.push_back(std::move(modify));
                    inherited.erase(kept);
                }
                continue;
            }
            if (dep == model || m_Active.count(dep)) continue;
            Resolve(dep);
            for (const auto& modify : *dep->GetModelModifyList())
                if (modify) rebuilt.push_back(std::make_unique<CModelModify>(*modify));
        }
        for (auto& modify : own) rebuilt.push_back(std::move(modify));
        *list = std::move(rebuilt);

        m_Active.erase(model);
        m_Done.insert(model);
    }

private:
    CStructure* m_Structure;
    std::set<const CModel*> m_Active;
    std::set<const CModel*> m_Done;
};

}  // namespace

void CStructure::ReCalcAllModelDependencies() {
    ObjList<CModel>* models = GetModelList();
    if (!models) return;
    CDependencyResolver resolver(this);
    for (CModel* model : *models) resolver.Resolve(model);
}

namespace {

// What the pointers between records depend on: each list that holds pointed-at objects (its
// address and how many objects have left it) and the key sections of reference line 0 (address and
// station of each, since they live in a plain vector of their line), handed to `take` one number at
// a time. Two equal stamps mean no pointed-at object was freed in between.
template <class Take> void WalkBindingStamp(const CStructure& s, Take&& take) {
    auto list = [&take](const auto* l) {
        take(reinterpret_cast<std::uintptr_t>(l));
        take(l ? l->GetRemovals() : 0);
    };
    list(s.GetNodeList());
    list(s.GetElementList());
    list(s.GetRefLineList());
    list(s.GetMemberList());
    if (const CRefLine* line = s.GetRefLinePtr(0)) {
        for (const auto& k : *line->GetKeySectionList()) {
            take(reinterpret_cast<std::uintptr_t>(k.get()));
            double station = k ? k->GetStationNo() : 0.0;
            std::uint64_t bits = 0;
            std::memcpy(&bits, &station, sizeof bits);
            take(bits);
        }
    }
}

std::vector<std::uint64_t> BindingStamp(const CStructure& s) {
    std::vector<std::uint64_t> stamp;
    WalkBindingStamp(s, [&stamp](std::uint64_t v) { stamp.push_back(v); });
    return stamp;
}

// Whether the stamp is `bound`, compared as it is walked: RebindIfStale runs after every command
// line, and most lines free nothing.
bool StampIs(const CStructure& s, const std::vector<std::uint64_t>& bound) {
    size_t i = 0;
    bool same = true;
    WalkBindingStamp(s, [&](std::uint64_t v) {
        same = same && i < bound.size() && bound[i] == v;
        ++i;
    });
    return same && i == bound.size();
}

// Binds every pointer between records by number; with `lengths` the elements' lengths are
// recalculated from their nodes too (after a batch of input), else they stay as they are (between
// lines, where a length may still be one a caller gave).
void BindPointers(CStructure& s, bool lengths) {
    if (ObjList<CElement>* elements = s.GetElementList()) {
        for (CElement* element : *elements) {
            if (!element) continue;
            element->SetMemberPtr(nullptr);
            if (element->GetNo() <= 0) continue;
            element->SetNodeNo1Ptr(s.GetNodePtr(element->GetNodeNo1()));
            element->SetNodeNo2Ptr(s.GetNodePtr(element->GetNodeNo2()));
            element->SetNodeNo3Ptr(s.GetNodePtr(element->GetNodeNo3()));
            element->SetSectionPtr(s.GetKeySectionPtr(0, static_cast<double>(element->GetSectionNo())));
            if (lengths) element->CalcElementLength();
        }
    }
    if (ObjList<CLoadcase>* loadcases = s.GetLoadcaseList()) {
        for (CLoadcase* loadcase : *loadcases) {
            if (!loadcase) continue;
            for (const auto& load : *loadcase->GetLoadList())
                if (load) load->SetElemPtr(s.GetElementPtr(load->GetElementNo()));
        }
    }
    // Members hold their elements' numbers; an element that is gone leaves its member.
    if (ObjList<CMember>* members = s.GetMemberList()) {
        for (CMember* member : *members) {
            if (!member) continue;
            member->RebindByNumber([&s](int no) { return s.GetElementPtr(no); });
            for (CElement* element : *member->GetElementList())
                if (element) element->SetMemberPtr(member);
        }
    }
    // The sections of the lines' profile lists come with their lines from the project an open
    // read into; nothing else binds them.
    if (ObjList<CRefLine>* lines = s.GetRefLineList())
        for (CRefLine* line : *lines)
            if (line)
                for (CKeySectionList* list : {line->GetProfileStdList(), line->GetProfileGenList()})
                    for (const auto& ks : *list)
                        if (ks) ks->SetStructure(&s);
    // Steel material sets are not bound.
    if (auto* sets = s.GetConcrMatParList())
        for (CConcrMatPar* set : *sets)
            if (set) set->SetStructure(&s);
    if (auto* sets = s.GetReinfMatParList())
        for (CReinfMatPar* set : *sets)
            if (set) set->SetStructure(&s);
    if (auto* sets = s.GetPrestMatParList())
        for (CPrestMatPar* set : *sets)
            if (set) set->SetStructure(&s);
}

}  // namespace

void CStructure::RebindIfStale() {
    if (StampIs(*this, m_BoundStamp)) return;
    m_BoundStamp = BindingStamp(*this);
    BindPointers(*this, false);
}

void CStructure::UpdatePointers() {
    m_BoundStamp = BindingStamp(*this);
    BindPointers(*this, true);
}

int CStructure::CreateTempSections(int which, CElement* element, CRefLine* line) {
    if (which == 0 || which == -1) {
        if (element) {
            element->CreateTempSections(this);
        } else if (ObjList<CElement>* elements = GetElementList()) {
            for (CElement* e : *elements)
                if (e && e->GetNo() > 0) e->CreateTempSections(this);
        }
    }
    if (which == 1 || which == -1) {
        if (line) {
            line->CreateTempSections(nullptr, nullptr);
        } else if (ObjList<CRefLine>* lines = GetRefLineList()) {
            for (CRefLine* l : *lines)
                if (l && l->GetNo() > 0) l->CreateTempSections(nullptr, nullptr);
        }
    }
    return 0;
}

void CStructure::DeleteAllNegativeElements() {
    DeleteElementsIf(this, [](int no) { return no < 1; });
}

void CStructure::DeleteAllPositiveElements() {
    DeleteElementsIf(this, [](int no) { return no > 0; });
}

int CStructure::IsExternalLoadcombinations() const {
    if (ObjList<CLoadcomb>* combs = GetLoadcombList())
        for (CLoadcomb* comb : *combs)
            if (comb && comb->GetExternal()) return 1;
    if (ObjList<CLoadcase>* loadcases = GetLoadcaseList())
        for (CLoadcase* loadcase : *loadcases)
            if (loadcase && loadcase->GetExternal()) return 1;
    return 0;
}
