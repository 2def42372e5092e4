/*
 * Builds, copies and relinks the working copy of a structure or calculation model that an analysis
 * runs on. Each constructor first fills the element, node and load case lists with separate
 * objects, then calls UpdatePointers, which ties them together by number. The look-ups by number
 * and UpdatePointers follow the same rule for duplicates, so both give the same object. The
 * structure, result base and result store are held as plain pointers and must outlive their use
 * here. The remaining methods swap whole lists, write status texts and pass a text file on to be
 * stored beside the project's document.
 */
#include "analysis/Frame.h"

#include <unordered_map>

#include "geometry/KeySection.h"
#include "geometry/RefLine.h"
#include "model/CalcGroup.h"
#include "model/FrameDrawAtt.h"
#include "model/Mass.h"
#include "model/MemResBase.h"
#include "model/Model.h"
#include "model/Structure.h"
#include "platform/ActiveDocument.h"
#include "platform/Progress.h"
#include "platform/TextFile.h"

namespace {

// Gives the frame attributes of its own in every case, so m_Att can be used without a null test
// right after construction.
std::unique_ptr<CFrameDrawAtt> CopyOrDefault(const CFrameDrawAtt* att) {
    return att ? std::make_unique<CFrameDrawAtt>(*att) : std::make_unique<CFrameDrawAtt>();
}

// Appends to the target without clearing it. Null entries are dropped, so a copy can be shorter
// than its source and positions in the two lists need not match.
template <class T, class List>
void AppendCopies(const List& from, std::vector<std::unique_ptr<T>>* to) {
    for (const auto& item : from)
        if (item) to->push_back(std::make_unique<T>(*item));
}

// Empties an owned list from its tail, as every owner of the system's lists does.
template <class T>
void EmptyFromTail(std::vector<std::unique_ptr<T>>* list) {
    while (!list->empty()) list->pop_back();
}

}  // namespace

CFrame::CFrame(CStructure* structure, CFrameDrawAtt* att) : m_Structure(structure), m_Att(CopyOrDefault(att)) {
    // The copied attributes may carry another model's number; here it becomes 0, the default of a
    // frame made without a model.
    m_Att->SetModelNo(m_ModelNo);
    if (structure) {
        m_StructureNo = structure->GetNo();
        m_YoungsModulus = structure->GetFrameYModulus();
        m_Poisson = structure->GetFramePoisson();
        m_ResBase = structure->GetResBasePtr();
        m_MemResBase = structure->GetMemResBasePtr();
        // Elements numbered 0 or below are temporary ones of the editor: not part of any analysis.
        if (auto* elements = structure->GetElementList())
            for (CElement* e : *elements)
                if (e && e->GetNo() > 0) m_Elements.push_back(std::make_unique<CElement>(*e));
        if (auto* nodes = structure->GetNodeList())
            for (CNode* n : *nodes)
                if (n) m_Nodes.push_back(std::make_unique<CNode>(*n));
        if (auto* loadcases = structure->GetLoadcaseList())
            for (CLoadcase* lc : *loadcases)
                if (lc) m_Loadcases.push_back(std::make_unique<CLoadcase>(*lc));
    }
    UpdatePointers(0);
}

// Without a model the element and node lists stay empty. Without a group the analysis is static
// and every load case of the structure is copied.
CFrame::CFrame(CModel* model, CCalcGroup* group, CStructure* structure, CFrameDrawAtt* att)
    : m_AnType(group ? group->GetAnalysisType() : AN_STATIC),
      m_Structure(structure),
      m_ModelNo(model ? model->GetModelNo() : 0),
      m_CalcGroupNo(group ? group->GetCalcGroupNo() : 0),
      m_Att(CopyOrDefault(att)) {
    m_Att->SetModelNo(m_ModelNo);
    if (structure) {
        m_StructureNo = structure->GetNo();
        m_YoungsModulus = structure->GetFrameYModulus();
        m_Poisson = structure->GetFramePoisson();
        m_ResBase = structure->GetResBasePtr();
        m_MemResBase = structure->GetMemResBasePtr();
    }
    if (model) model->ExpandModel(structure, &m_Elements, &m_Nodes);
    if (group) {
        // A group without load cases of its kind leaves the list empty; the completeness check says so.
        group->ExpandCalcGroup(structure, &m_Loadcases);
    } else if (structure) {
        if (auto* loadcases = structure->GetLoadcaseList())
            for (CLoadcase* lc : *loadcases)
                if (lc) m_Loadcases.push_back(std::make_unique<CLoadcase>(*lc));
    }
    UpdatePointers(0);
}

// The animation factor and step, the progress text, the run report and the results of the last run
// are not taken over; they start at their defaults.
CFrame::CFrame(const CFrame& other)
    : m_Name(other.m_Name),
      m_AnType(other.m_AnType),
      m_Structure(other.m_Structure),
      m_StructureNo(other.m_StructureNo),
      m_ModelNo(other.m_ModelNo),
      m_CalcGroupNo(other.m_CalcGroupNo),
      m_AnalysisNo(other.m_AnalysisNo),
      m_Att(CopyOrDefault(other.m_Att.get())),
      m_YoungsModulus(other.m_YoungsModulus),
      m_Poisson(other.m_Poisson),
      m_ResBase(other.m_ResBase),
      m_MemResBase(other.m_MemResBase),
      m_StatusWnd{other.m_StatusWnd[0], other.m_StatusWnd[1]},
      m_StatusText(other.m_StatusText),
      m_Batch(other.m_Batch) {
    AppendCopies(other.m_Elements, &m_Elements);
    AppendCopies(other.m_Nodes, &m_Nodes);
    AppendCopies(other.m_Loadcases, &m_Loadcases);
    // The faces in their painting order, equal depths included.
    for (const auto& [depth, surface] : other.m_Surfaces)
        if (surface) m_Surfaces.emplace_hint(m_Surfaces.end(), depth, std::make_unique<CSurface>(*surface));
    // Needed after the copying, so that nodes, sections and loads are linked to this frame's
    // objects and not to those of the other frame.
    UpdatePointers(0);
}

CFrame::~CFrame() {
    // Elements, nodes and load cases in this order, each list from its tail; then the attributes.
    EmptyFromTail(&m_Elements);
    EmptyFromTail(&m_Nodes);
    EmptyFromTail(&m_Loadcases);
    m_Att.reset();
}

void CFrame::SetModelNo(int no) {
    m_ModelNo = no;
    m_Att->SetModelNo(no);
}

// Neither binding is deleted, so the caller can install one for a while and put the returned one
// back.
CVexaBase* CFrame::SetResBase(CVexaBase* base) {
    CVexaBase* old = m_ResBase;
    m_ResBase = base;
    return old;
}

// The swap leaves the former list in the parameter, which is then moved out to the caller. Nothing
// is relinked here: call UpdatePointers when the new objects need their pointers set.
CElementList CFrame::SetElementList(CElementList list) {
    m_Elements.swap(list);
    return list;
}

CNodeList CFrame::SetNodeList(CNodeList list) {
    m_Nodes.swap(list);
    return list;
}

CLoadcaseList CFrame::SetLoadcaseList(CLoadcaseList list) {
    m_Loadcases.swap(list);
    return list;
}

CNode* CFrame::GetNodePtr(int no) const {
    for (const auto& n : m_Nodes)
        if (n && n->GetNo() == no) return n.get();
    return nullptr;
}

CElement* CFrame::GetElementPtr(int no) const {
    for (const auto& e : m_Elements)
        if (e && e->GetNo() == no) return e.get();
    return nullptr;
}

CLoadcase* CFrame::GetLoadcasePtr(int no) const {
    for (const auto& lc : m_Loadcases)
        if (lc && lc->GetLoadcaseNo() == no) return lc.get();
    return nullptr;
}

// Stations are compared after truncation: 12.7 is found as number 12, and if 12.2 stands earlier
// in the list, that one is returned. Numbers below 1 are refused, so a station of 0.4 can't be
// reached as 0.
CKeySection* CFrame::GetKeySectionPtr(int no) const {
    if (no < 1 || !m_Structure) return nullptr;
    CRefLine* line = m_Structure->GetRefLinePtr(0);
    if (!line) return nullptr;
    for (const auto& ks : *line->GetKeySectionList())
        if (ks && static_cast<long long>(ks->GetStationNo()) == no) return ks.get();
    return nullptr;
}

void CFrame::UpdatePointers(int) {
    // Number indexes built once: a frame of 100,000 elements must not walk its lists per element.
    // Each keeps the first object of a number from the head, as the look-ups by number do.
    std::unordered_map<int, CNode*> nodes;
    nodes.reserve(m_Nodes.size());
    // emplace ignores a number already present, so of two nodes numbered 7 the first in the list
    // wins, as in GetNodePtr.
    for (const auto& n : m_Nodes)
        if (n) nodes.emplace(n->GetNo(), n.get());
    auto node = [&nodes](int no) -> CNode* {
        auto it = nodes.find(no);
        return it == nodes.end() ? nullptr : it->second;
    };
    std::unordered_map<long long, CKeySection*> sections;
    if (CRefLine* line = m_Structure ? m_Structure->GetRefLinePtr(0) : nullptr)
        for (const auto& ks : *line->GetKeySectionList())
            if (ks) sections.emplace(static_cast<long long>(ks->GetStationNo()), ks.get());
    std::unordered_map<int, CElement*> elements;
    elements.reserve(m_Elements.size());

    for (const auto& e : m_Elements) {
        if (!e) continue;
        // Indexed before the number test below, so a load can still find an element numbered 0 or
        // less, although that element's own links are left as they were.
        elements.emplace(e->GetNo(), e.get());
        if (e->GetNo() <= 0) continue;
        e->SetNodeNo1Ptr(node(e->GetNodeNo1()));
        e->SetNodeNo2Ptr(node(e->GetNodeNo2()));
        e->SetNodeNo3Ptr(node(e->GetNodeNo3()));
        // Without a structure there are no key sections to search, and the section pointers keep
        // their present values instead of being cleared.
        if (m_Structure) {
            auto it = e->GetSectionNo() >= 1 ? sections.find(e->GetSectionNo()) : sections.end();
            e->SetSectionPtr(it == sections.end() ? nullptr : it->second);
        }
        // Comes after the node pointers are set, so the length is not taken over from earlier
        // links.
        e->CalcElementLength();
        for (const auto& m : *e->GetMassList())
            if (m) m->SetElemPtr(e.get());
    }
    // Must follow the element loop, which fills the index used here. A load whose element number
    // is unknown gets a null element pointer.
    for (const auto& lc : m_Loadcases) {
        if (!lc) continue;
        for (const auto& load : *lc->GetLoadList()) {
            if (!load) continue;
            auto it = elements.find(load->GetElementNo());
            load->SetElemPtr(it == elements.end() ? nullptr : it->second);
        }
    }
    // Shown outlines and faces are drawn from the element's section copies at its ends and middle.
    if (m_Att && m_Att->GetShowGeomSect() && (m_Att->GetShowSurfaces() || m_Att->GetShowSectPoly()))
        CreateTempSections(nullptr);
}

void CFrame::SetStatusWnd(vx::CStaticText* status, vx::CStaticText* second) {
    m_StatusWnd[0] = status;
    m_StatusWnd[1] = second;
}

// The stored text is a prefix that stays unchanged: with "Mode " stored, an extra "3" shows "Mode
// 3", and the next call starts from "Mode " again.
void CFrame::Status(const std::string* extra) {
    if (!m_StatusWnd[0]) return;
    m_StatusWnd[0]->SetWindowText(extra ? m_StatusText + *extra : m_StatusText);
}

void CFrame::Progress(const std::string* extra) {
    if (!m_StatusWnd[1]) return;
    m_StatusWnd[1]->SetWindowText(extra ? m_ProgressText + *extra : m_ProgressText);
}

int CFrame::IsExternalLoadcases() const {
    for (const auto& lc : m_Loadcases)
        if (lc && lc->GetExternal()) return 1;
    return 0;
}

void CFrame::CreateTempSections(CElement* element) {
    if (element) {
        element->CreateTempSections(m_Structure);
        return;
    }
    for (const auto& e : m_Elements)
        if (e) e->CreateTempSections(m_Structure);
}

void CFrame::SetFrameDrawAtt(CFrameDrawAtt* att)
{
    // Passing the attributes already held must do nothing: reset would delete the object and leave
    // m_Att pointing at it.
    if (!att || att == m_Att.get()) return;
    m_Att.reset(att);
}

bool CFrame::OnSendToFile(const std::string& text, const std::string& name, std::string* why) const {
    // Without a structure or document an empty path is passed on, and the result and reason come
    // from ReplaceFileBeside.
    const vx::IActiveDocument* doc = m_Structure ? m_Structure->GetDocumentPtr() : nullptr;
    return vx::ReplaceFileBeside(doc ? doc->GetPathName() : std::string(), name, text, why);
}
