// The project root's object lists: look-up by number, insertion by the kind's pattern (with the
// change records some insertions report), first free numbers, emptying and copying.
//
// Invariants:
// 1. A look-up returns the first object from the head with the number (ObjList::FindNo), or null;
//    a missing list counts as empty.
// 2. Pattern R keeps unique, ascending numbers: an equal number is replaced in place, else the
//    object goes before the first larger number, else to the tail (ObjList::InsertReplace).
// 3. Pattern S keeps equal numbers in arrival order (ObjList::InsertSorted); T appends.
// 4. An insertion reports "appended" only when nothing equal or larger was in the list; the
//    change records that depend on it are reported only then.
#include <cmath>

#include "design/SectionOf.h"
#include "geometry/RoadProfile.h"
#include "model/StructureKinds.h"
#include "platform/ActiveDocument.h"

namespace {

// The list keeps ownership of what it returns: the pointer is borrowed and must not be held across
// a call that empties the list or erases the object. The look-ups built on this are const members
// but hand out non-const objects, and a change made through such a pointer is not reported here.
template <class T>
T* Find(ObjList<T>* list, int no) {
    return list ? list->FindNo(no) : nullptr;
}

// A missing list yields 1, the same as a numbering that has not started, so the result does not
// prove that an insertion will work: the Add methods drop the object when their list is missing.
template <class T>
int FirstFree(const ObjList<T>* list) {
    return list ? list->GetFirstFreeNo() : 1;
}

// Destroys the objects but leaves the list itself in place, so the Add methods, which need a list,
// go on working afterwards. No change record is reported for the objects removed.
template <class T>
void Empty(ObjList<T>* list) {
    if (list) list->Clear();
}

// Copies each object with its copy constructor and appends it, without emptying the target or
// looking at numbers: 3 objects copied to a target that holds 2 leave 5, and equal numbers stand
// side by side. The two lists must be different, since the target grows during the walk. The
// result is 1 for an empty source too; 0 means that one of the lists is missing.
template <class T>
int CopyList(const ObjList<T>* from, ObjList<T>* to) {
    if (!from) return 0;
    if (!to) return 0;
    for (const T* obj : *from) to->AddTail(std::make_unique<T>(*obj));
    return 1;
}

}  // namespace

// ---- look-up ----

CRefLine* CStructure::GetRefLinePtr(int no) const { return Find(m_RefLineList.get(), no); }
CElement* CStructure::GetElementPtr(int no) const { return Find(m_ElementList.get(), no); }
CConcrMatPar* CStructure::GetConcrMatParPtr(int no) const { return Find(m_ConcrMatParList.get(), no); }
CSteelMatPar* CStructure::GetSteelMatParPtr(int no) const { return Find(m_SteelMatParList.get(), no); }
CReinfMatPar* CStructure::GetReinfMatParPtr(int no) const { return Find(m_ReinfMatParList.get(), no); }
CPrestMatPar* CStructure::GetPrestMatParPtr(int no) const { return Find(m_PrestMatParList.get(), no); }
CConcrDesPar* CStructure::GetConcrDesParPtr(int no) const { return Find(m_ConcrDesParList.get(), no); }
CSteelDesPar* CStructure::GetSteelDesParPtr(int no) const { return Find(m_SteelDesParList.get(), no); }
CReinfDesPar* CStructure::GetReinfDesParPtr(int no) const { return Find(m_ReinfDesParList.get(), no); }
CPrestDesPar* CStructure::GetPrestDesParPtr(int no) const { return Find(m_PrestDesParList.get(), no); }
CSectDesPar* CStructure::GetSectDesParPtr(int no) const { return Find(m_SectDesParList.get(), no); }
CReinfType* CStructure::GetReinfTypePtr(int no) const { return Find(m_ReinfTypeList.get(), no); }
CShearReinfType* CStructure::GetShearReinfTypePtr(int no) const { return Find(m_ShearReinfTypeList.get(), no); }
CChart* CStructure::GetChartPtr(int no) const { return Find(m_ChartList.get(), no); }
CDesignSetup* CStructure::GetDesignSetupPtr(int no) const { return Find(m_DesignSetupList.get(), no); }
CNode* CStructure::GetNodePtr(int no) const { return Find(m_NodeList.get(), no); }
CLoadcase* CStructure::GetLoadcasePtr(int no) const { return Find(m_LoadcaseList.get(), no); }
CLoadcomb* CStructure::GetLoadcombPtr(int no) const { return Find(m_LoadcombList.get(), no); }
CSortComb* CStructure::GetSortCombPtr(int no) const { return Find(m_SortCombList.get(), no); }
CSortCombLine* CStructure::GetSortCombLinePtr(int no) const { return Find(m_SortCombLineList.get(), no); }
CTrafLoad* CStructure::GetTrafLoadPtr(int no) const { return Find(m_TrafLoadList.get(), no); }
CTrafLine* CStructure::GetTrafLinePtr(int no) const { return Find(m_TrafLineList.get(), no); }
CConstrSeq* CStructure::GetConstrSeqPtr(int no) const { return Find(m_ConstrSeqList.get(), no); }
CModel* CStructure::GetModelPtr(int no) const { return Find(m_ModelList.get(), no); }
CCalcGroup* CStructure::GetCalcGroupPtr(int no) const { return Find(m_CalcGroupList.get(), no); }
CAnalysis* CStructure::GetAnalysisPtr(int no) const { return Find(m_AnalysisList.get(), no); }
CWindSpectra* CStructure::GetWindSpectraPtr(int no) const { return Find(m_WindSpectraList.get(), no); }
CEarthquakeSpectra* CStructure::GetEarthquakeSpectraPtr(int no) const {
    return Find(m_EarthquakeSpectraList.get(), no);
}
CCreepComb* CStructure::GetCreepCombPtr(int no) const { return Find(m_CreepCombList.get(), no); }
CTendon* CStructure::GetTendonPtr(int no) const { return Find(m_TendonList.get(), no); }
CMember* CStructure::GetMemberPtr(int no) const { return Find(m_MemberList.get(), no); }
CAnalysisSetup* CStructure::GetAnalysisSetupPtr(int no) const { return Find(m_AnalysisSetupList.get(), no); }
CSelection* CStructure::GetSelectionPtr(int no) const { return Find(m_SelectionList.get(), no); }

// Gives a place in the list instead of the object. A missing list gives a default-constructed
// position, the counterpart of the null that GetReinfTypePtr returns.
ObjList<CReinfType>::Pos CStructure::GetReinfTypePos(int no) const {
    return m_ReinfTypeList ? m_ReinfTypeList->FindNoPos(no) : ObjList<CReinfType>::Pos();
}

ObjList<CShearReinfType>::Pos CStructure::GetShearReinfTypePos(int no) const {
    return m_ShearReinfTypeList ? m_ShearReinfTypeList->FindNoPos(no) : ObjList<CShearReinfType>::Pos();
}

// The whole name must match: the given name and the line's name, each cut to n characters, are
// equal. (Comparing only the shorter prefix would let "A" find the line "AB".)
CRefLine* CStructure::GetRefLinePtr(int n, const std::string& name) const {
    // n is tested before the casts below: a negative n would turn into a huge length, and 0 would
    // cut every name to nothing, so that the first line would match whatever its name. An empty
    // name is refused because it would otherwise find a line without a name.
    if (!m_RefLineList || n < 1 || name.empty()) return nullptr;
    const std::string key = name.substr(0, static_cast<size_t>(n));
    for (CRefLine* line : *m_RefLineList) {
        const std::string own = line->GetName();
        // With n = 3, "ABCD" finds a line "ABCX", as both are cut to "ABC", while "AB" does not
        // find "ABC". If several lines match, the one nearest the head wins.
        if (own.substr(0, static_cast<size_t>(n)) == key) return line;
    }
    return nullptr;
}

// The line's key section at a station (rounded to 3 decimals, within 1e-5).
CKeySection* CStructure::GetKeySectionPtr(int refLineNo, double station) const {
    // A missing line and a missing section both end in null, so a caller that must tell them apart
    // has to look up the line itself.
    CRefLine* line = GetRefLinePtr(refLineNo);
    return line ? line->GetKeySectionPtr(station) : nullptr;
}

// Looks only in the first load case with the number, although the load case list may hold equal
// numbers. The load's own load case number is compared as well: a load in the list of case 5 that
// carries number 6 is passed over. Empty entries are skipped, and the pointer returned stays owned
// by the load list.
CLoad* CStructure::GetLoadPtr(int loadcaseNo, int elementNo) const {
    CLoadcase* lc = GetLoadcasePtr(loadcaseNo);
    if (!lc || !lc->GetLoadList()) return nullptr;
    for (auto& load : *lc->GetLoadList())
        if (load && load->GetLoadcaseNo() == loadcaseNo && load->GetElementNo() == elementNo) return load.get();
    return nullptr;
}

// The index is a place in the list, not the line's number, so it goes out of date when a line with
// a smaller number is inserted. A missing list gives -1.
int CStructure::GetRefLineIndex(const CRefLine* line) const {
    return m_RefLineList ? m_RefLineList->IndexOf(line) : -1;
}

int CStructure::GetModelIndex(const CModel* model) const { return m_ModelList ? m_ModelList->IndexOf(model) : -1; }

// Worth asking before AddRefLine when an existing line must survive, because that call replaces a
// line with the same number.
int CStructure::RefLineNoIsUsed(int no) const { return GetRefLinePtr(no) ? 1 : 0; }

// Starts from 32700: numbers above it never become the minimum. The walk from the head stops at 1,
// so in an ascending list (the element list's own order) the result is the smallest number.
int CStructure::GetMinElementNo() const {
    // 0 stands for "no elements" here, whereas a list whose numbers all lie above 32700 gives
    // 32700: elements 40000 and 50000 yield 32700, a number that neither of them has.
    if (!m_ElementList || m_ElementList->IsEmpty()) return 0;
    if (m_ElementList->IsAscending()) {
        const int first = m_ElementList->GetMinNo(32700);
        return first < 32700 ? first : 32700;
    }
    int minNo = 32700;
    for (const CElement* e : *m_ElementList) {
        if (e->GetNo() < minNo) minNo = e->GetNo();
        if (minNo == 1) break;
    }
    return minNo;
}

// Never negative: a list that holds only -7 and -3 gives 0, the same as an empty or missing list.
// Such negative numbers do occur, as AddKeySection creates elements with them.
int CStructure::GetMaxElementNo() const {
    if (!m_ElementList) return 0;
    const int maxNo = m_ElementList->GetMaxNo(0);
    return maxNo > 0 ? maxNo : 0;
}

// The kind selects the list: 1 takes the concrete sets, 2 the steel sets. An unknown kind and a
// missing set both give 0.0, so a caller that divides by the result must test it first.
double CStructure::GetYoungsModulus(int kind, int setNo) const {
    if (kind == 1) {
        const CConcrMatPar* set = GetConcrMatParPtr(setNo);
        return set ? set->GetYoungsModulus() : 0.0;
    }
    if (kind == 2) {
        const CSteelMatPar* set = GetSteelMatParPtr(setNo);
        return set ? set->GetYoungsModulus() : 0.0;
    }
    return 0.0;
}

// Gives the active document only under application ids 1 and 2, the two that also have a message
// box caption. With any other id the result is null, and OpenErrFile then opens no error file.
vx::IActiveDocument* CStructure::GetDocumentPtr() const {
    if (m_AppId != 1 && m_AppId != 2) return nullptr;
    return vx::GetActiveDocument();
}

// ---- insertion ----

void CStructure::AddRefLine(std::unique_ptr<CRefLine> line, int report) {
    // A line that cannot be stored is destroyed on return, and the caller gets no sign of it.
    if (!line || !m_RefLineList) return;
    bool appended = false;
    CRefLine* added = m_RefLineList->InsertReplace(std::move(line), &appended);
    if (report && appended && m_Database) ReportChange(CID_REF_LINE, BASE_WRITE, added->GetNo());
}

// Reports nothing, whatever the outcome; a caller that needs a change record writes it itself, as
// AddKeySection does.
void CStructure::AddElement(std::unique_ptr<CElement> element) {
    if (element && m_ElementList) m_ElementList->InsertReplace(std::move(element));
}

// N forms both the method name and the list member, so ConcrMatPar gives AddConcrMatPar and
// m_ConcrMatParList. The number is read before the move because the pointer is null afterwards.
// Unlike AddRefLine, the record depends on the report flag alone, so replacing a set is recorded
// as well as adding one.
#define VX_ADD_PAR(C, N, CODE)                                          \
    void CStructure::Add##N(std::unique_ptr<C> set, int report) {       \
        if (!set || !m_##N##List) return;                               \
        const int no = set->GetNo();                                    \
        m_##N##List->InsertReplace(std::move(set));                     \
        if (report) ReportChange(CODE, BASE_WRITE, no);                 \
    }
VX_ADD_PAR(CConcrMatPar, ConcrMatPar, CID_CONCR_MAT_PAR)
VX_ADD_PAR(CSteelMatPar, SteelMatPar, 105)
VX_ADD_PAR(CReinfMatPar, ReinfMatPar, CID_REINF_MAT_PAR)
VX_ADD_PAR(CPrestMatPar, PrestMatPar, CID_PREST_MAT_PAR)
VX_ADD_PAR(CConcrDesPar, ConcrDesPar, CID_CONCR_DES_PAR)
VX_ADD_PAR(CSteelDesPar, SteelDesPar, 145)
VX_ADD_PAR(CReinfDesPar, ReinfDesPar, CID_REINF_DES_PAR)
VX_ADD_PAR(CPrestDesPar, PrestDesPar, CID_PREST_DES_PAR)
VX_ADD_PAR(CSectDesPar, SectDesPar, CID_SECT_DES_PAR)
#undef VX_ADD_PAR

void CStructure::AddReinfType(std::unique_ptr<CReinfType> type) {
    if (!type || !m_ReinfTypeList) return;
    const int no = type->GetNo();
    m_ReinfTypeList->InsertReplaceTailFirst(std::move(type));
    // There is neither a report flag nor an "appended" test here: each type that is stored leaves
    // a record, also when it takes the place of an equal number.
    ReportChange(CID_REINF_TYPE, BASE_WRITE, no);
}

// Works as AddReinfType does, with its own list and change code; the number is again read before
// the move.
void CStructure::AddShearReinfType(std::unique_ptr<CShearReinfType> type) {
    if (!type || !m_ShearReinfTypeList) return;
    const int no = type->GetNo();
    m_ShearReinfTypeList->InsertReplaceTailFirst(std::move(type));
    ReportChange(CID_SHEAR_REINF_TYPE, BASE_WRITE, no);
}

void CStructure::AddChart(std::unique_ptr<CChart> chart) {
    if (chart && m_ChartList) m_ChartList->InsertReplace(std::move(chart));
}

void CStructure::AddDesignSetup(std::unique_ptr<CDesignSetup> setup, int report) {
    if (!setup || !m_DesignSetupList) return;
    // Decides on the record as AddRefLine does, but without asking for a database: with setups 1,
    // 2 and 4, adding 3 stores it without a record, while adding 5 is reported.
    bool appended = false;
    CDesignSetup* added = m_DesignSetupList->InsertReplace(std::move(setup), &appended);
    if (report && appended) ReportChange(CID_DESIGN_SETUP, BASE_WRITE, added->GetNo());
}

void CStructure::AddNode(std::unique_ptr<CNode> node) {
    if (node && m_NodeList) m_NodeList->InsertReplace(std::move(node));
}

// Nothing is replaced: a second load case 7 goes behind the first, and GetLoadcasePtr(7) goes on
// returning the first. To exchange an object, the old one must be removed beforehand. These
// insertions report no change.
#define VX_ADD_SORTED(C, N)                                \
    void CStructure::Add##N(std::unique_ptr<C> obj) {      \
        if (obj && m_##N##List) m_##N##List->InsertSorted(std::move(obj)); \
    }
VX_ADD_SORTED(CLoadcase, Loadcase)
VX_ADD_SORTED(CLoadcomb, Loadcomb)
VX_ADD_SORTED(CSortComb, SortComb)
VX_ADD_SORTED(CSortCombLine, SortCombLine)
VX_ADD_SORTED(CTrafLoad, TrafLoad)
VX_ADD_SORTED(CTrafLine, TrafLine)
VX_ADD_SORTED(CConstrSeq, ConstrSeq)
VX_ADD_SORTED(CCalcGroup, CalcGroup)
VX_ADD_SORTED(CAnalysis, Analysis)
VX_ADD_SORTED(CCreepComb, CreepComb)
VX_ADD_SORTED(CTendon, Tendon)
VX_ADD_SORTED(CMember, Member)
#undef VX_ADD_SORTED

void CStructure::AddModel(std::unique_ptr<CModel> model, int report) {
    if (!model || !m_ModelList) return;
    bool appended = false;
    // The record below carries no number, as it stands for the models as a whole. A second model
    // with an existing number is stored but not reported, since an equal number was already there.
    m_ModelList->InsertSorted(std::move(model), &appended);
    if (report && appended) ReportChange(CID_ALL_MODELS, BASE_WRITE);
}

// Has no report flag: the place in the list alone decides, so a spectrum inserted before a larger
// number leaves no record.
void CStructure::AddWindSpectra(std::unique_ptr<CWindSpectra> spectra) {
    if (!spectra || !m_WindSpectraList) return;
    bool appended = false;
    m_WindSpectraList->InsertSorted(std::move(spectra), &appended);
    if (appended) ReportChange(CID_ALL_WIND_SPECTRAS, BASE_WRITE);
}

// The opposite of AddWindSpectra: the flag alone decides, wherever the spectrum ends up in the
// list.
void CStructure::AddEarthquakeSpectra(std::unique_ptr<CEarthquakeSpectra> spectra, int report) {
    if (!spectra || !m_EarthquakeSpectraList) return;
    m_EarthquakeSpectraList->InsertSorted(std::move(spectra));
    if (report) ReportChange(CID_ALL_EQ_SPECTRAS, BASE_WRITE);
}

void CStructure::AddAnalysisSetup(std::unique_ptr<CAnalysisSetup> setup) {
    if (setup && m_AnalysisSetupList) m_AnalysisSetupList->InsertReplace(std::move(setup));
}

// Selections stand in the order of arrival, and their numbers need be neither unique nor
// ascending. With equal numbers GetSelectionPtr returns the oldest.
void CStructure::AddSelection(std::unique_ptr<CSelection> selection) {
    if (selection && m_SelectionList) m_SelectionList->AddTail(std::move(selection));
}

// Ownership shows in the result: null means that the section was taken over, and a section handed
// back was not stored because its line or the line's section list is missing. A null argument also
// returns null, so null alone does not prove that something was stored.
std::unique_ptr<CKeySection> CStructure::AddKeySection(std::unique_ptr<CKeySection> ks) {
    if (!ks) return ks;
    CRefLine* line = GetRefLinePtr(ks->GetRefLineNo());
    if (!line || !line->GetKeySectionList()) return ks;
    // Line number and station are copied now because the section is moved away below, while the
    // records still need both.
    const int lineNo = ks->GetRefLineNo();
    const double station = ks->GetStationNo();
    // The line replaces a section standing at exactly this station, else inserts by station.
    const bool replaced = line->IsStationNoFree(station) == 0;
    // Must come after the test for a free station: once the section is stored, its station is
    // occupied in either case, and a new section could no longer be told from a replaced one.
    line->AddKeySection(std::move(ks));
    ReportChange(CID_KEY_SECTION, BASE_WRITE, lineNo, station);
    if (lineNo == 0 && !replaced) {
        // The design program's companion element of a free cross-section: number -trunc(station).
        const int elNo = -static_cast<int>(std::trunc(station));
        auto element = std::make_unique<CElement>(elNo);
        element->AddDesignSection(std::make_unique<CDesignSection>(0.0, 0.0, 0.0, 0.0));
        AddElement(std::move(element));
        // AddElement leaves no record of its own, so the new element is reported here, in addition
        // to the section's record above.
        ReportChange(CID_ELEMENT, BASE_WRITE, elNo);
    }
    return nullptr;
}

// Hands the section back when it cannot be stored, like AddKeySection, but appends without sorting
// or replacing: two sections at the same station both stay. The record has the same code as that
// of a key section, with line number and station, so the record alone does not tell them apart.
std::unique_ptr<CKeySection> CStructure::AddProfileStd(std::unique_ptr<CKeySection> ks) {
    if (!ks) return ks;
    CRefLine* line = GetRefLinePtr(ks->GetRefLineNo());
    if (!line || !line->GetProfileStdList()) return ks;
    const int lineNo = ks->GetRefLineNo();
    const double station = ks->GetStationNo();
    line->GetProfileStdList()->push_back(std::move(ks));
    ReportChange(CID_KEY_SECTION, BASE_WRITE, lineNo, station);
    return nullptr;
}

// Same steps and the same record as AddProfileStd, but for the line's other profile list.
std::unique_ptr<CKeySection> CStructure::AddProfileGen(std::unique_ptr<CKeySection> ks) {
    if (!ks) return ks;
    CRefLine* line = GetRefLinePtr(ks->GetRefLineNo());
    if (!line || !line->GetProfileGenList()) return ks;
    const int lineNo = ks->GetRefLineNo();
    const double station = ks->GetStationNo();
    line->GetProfileGenList()->push_back(std::move(ks));
    ReportChange(CID_KEY_SECTION, BASE_WRITE, lineNo, station);
    return nullptr;
}

// The line takes ownership and decides where the profile goes; a profile whose line does not exist
// is handed back. No change is reported here.
std::unique_ptr<CRoadProfile> CStructure::AddRoadProfile(std::unique_ptr<CRoadProfile> profile) {
    if (!profile) return profile;
    CRefLine* line = GetRefLinePtr(profile->GetRefLineNo());
    if (!line) return profile;
    line->AddRoadProfile(std::move(profile));
    return nullptr;
}

// ---- first free numbers ----

int CStructure::GetFirstFreeRefLineNo() const { return FirstFree(m_RefLineList.get()); }
int CStructure::GetFirstFreeConcrMatParNo() const { return FirstFree(m_ConcrMatParList.get()); }
int CStructure::GetFirstFreeSteelMatParNo() const { return FirstFree(m_SteelMatParList.get()); }
int CStructure::GetFirstFreeReinfMatParNo() const { return FirstFree(m_ReinfMatParList.get()); }
int CStructure::GetFirstFreePrestMatParNo() const { return FirstFree(m_PrestMatParList.get()); }
int CStructure::GetFirstFreeConcrDesParNo() const { return FirstFree(m_ConcrDesParList.get()); }
int CStructure::GetFirstFreeSteelDesParNo() const { return FirstFree(m_SteelDesParList.get()); }
int CStructure::GetFirstFreeReinfDesParNo() const { return FirstFree(m_ReinfDesParList.get()); }
int CStructure::GetFirstFreePrestDesParNo() const { return FirstFree(m_PrestDesParList.get()); }
int CStructure::GetFirstFreeSectDesParNo() const { return FirstFree(m_SectDesParList.get()); }
int CStructure::GetFirstFreeChartNo() const { return FirstFree(m_ChartList.get()); }

// ---- emptying ----

void CStructure::EmptyRefLineList() { Empty(m_RefLineList.get()); }
void CStructure::EmptyElementList() { Empty(m_ElementList.get()); }
void CStructure::EmptyConcrMatParList() { Empty(m_ConcrMatParList.get()); }
void CStructure::EmptySteelMatParList() { Empty(m_SteelMatParList.get()); }
void CStructure::EmptyReinfMatParList() { Empty(m_ReinfMatParList.get()); }
void CStructure::EmptyPrestMatParList() { Empty(m_PrestMatParList.get()); }
void CStructure::EmptyConcrDesParList() { Empty(m_ConcrDesParList.get()); }
void CStructure::EmptySteelDesParList() { Empty(m_SteelDesParList.get()); }
void CStructure::EmptyReinfDesParList() { Empty(m_ReinfDesParList.get()); }
void CStructure::EmptyPrestDesParList() { Empty(m_PrestDesParList.get()); }
void CStructure::EmptySectDesParList() { Empty(m_SectDesParList.get()); }
void CStructure::EmptyReinfTypeList() { Empty(m_ReinfTypeList.get()); }
void CStructure::EmptyShearReinfTypeList() { Empty(m_ShearReinfTypeList.get()); }
void CStructure::EmptyDesignSetupList() { Empty(m_DesignSetupList.get()); }
void CStructure::EmptyNodeList() { Empty(m_NodeList.get()); }
// Elements keep their node numbers and pointers; callers refresh them with UpdatePointers.
void CStructure::DeleteAllNodes() { Empty(m_NodeList.get()); }
// Takes every load case, including the ones that EmptyDynLoadList and EmptyCreepLoadList would
// pick out and those put in for traffic loads. The traffic loads themselves stay in their own
// list.
void CStructure::EmptyLoadcaseList() { Empty(m_LoadcaseList.get()); }
void CStructure::EmptyLoadcombList() { Empty(m_LoadcombList.get()); }
void CStructure::EmptySortCombList() { Empty(m_SortCombList.get()); }
void CStructure::EmptySortCombLineList() { Empty(m_SortCombLineList.get()); }
void CStructure::EmptyTrafLineList() { Empty(m_TrafLineList.get()); }
void CStructure::EmptyConstrSeqList() { Empty(m_ConstrSeqList.get()); }
void CStructure::EmptyModelList() { Empty(m_ModelList.get()); }
void CStructure::EmptyCalcGroupList() { Empty(m_CalcGroupList.get()); }
void CStructure::EmptyAnalysisList() { Empty(m_AnalysisList.get()); }
void CStructure::EmptyWindSpectraList() { Empty(m_WindSpectraList.get()); }
void CStructure::EmptyEarthquakeSpectraList() { Empty(m_EarthquakeSpectraList.get()); }
void CStructure::EmptyCreepCombList() { Empty(m_CreepCombList.get()); }
void CStructure::EmptyTendonList() { Empty(m_TendonList.get()); }
void CStructure::EmptyMemberList() { Empty(m_MemberList.get()); }
void CStructure::EmptyAnalysisSetupList() { Empty(m_AnalysisSetupList.get()); }
void CStructure::EmptySelectionList() { Empty(m_SelectionList.get()); }
void CStructure::EmptyChangesList() { Empty(m_ChangesList.get()); }
void CStructure::EmptyASCIICommandList() { Empty(m_ASCIICommandList.get()); }

// Each traffic load t owns the twelve load cases t to t+11 that its unit loads were put in.
void CStructure::EmptyTrafLoadList() {
    if (!m_TrafLoadList) return;
    while (!m_TrafLoadList->IsEmpty()) {
        // The load is out of the list but still alive in this pointer, so its number can be read;
        // it is destroyed at the end of the pass.
        std::unique_ptr<CTrafLoad> load = m_TrafLoadList->RemoveTail();
        const int t = load->GetTrafLoadNo();
        // Without a load case list the traffic loads are still removed.
        if (m_LoadcaseList) {
            // For t = 101 this clears load cases 101 to 112. The inner loop repeats each number
            // until nothing more is erased, because the load case list may hold equal numbers. The
            // number alone decides: a load case in this range goes even if something else put it
            // there.
            for (int no = t; no <= t + 11; ++no)
                while (m_LoadcaseList->EraseNo(no)) {
                }
        }
    }
}

void CStructure::EmptyDynLoadList() {
    // Any value other than 0 counts as dynamic. The load cases that are left keep their order.
    if (m_LoadcaseList) m_LoadcaseList->EraseIf([](const CLoadcase* lc) { return lc->GetDynamic() != 0; });
}

void CStructure::EmptyCreepLoadList() {
    // Only the load cases of type 4 go; the creep combinations have a list of their own, which
    // EmptyCreepCombList clears.
    if (m_LoadcaseList) m_LoadcaseList->EraseIf([](const CLoadcase* lc) { return lc->GetType() == 4; });
}

// ---- copying ----

int CStructure::CopyElementList(ObjList<CElement>* target) const { return CopyList(m_ElementList.get(), target); }
int CStructure::CopyConcrMatList(ObjList<CConcrMatPar>* target) const {
    return CopyList(m_ConcrMatParList.get(), target);
}
int CStructure::CopyReinfMatList(ObjList<CReinfMatPar>* target) const {
    return CopyList(m_ReinfMatParList.get(), target);
}
int CStructure::CopyPrestMatList(ObjList<CPrestMatPar>* target) const {
    return CopyList(m_PrestMatParList.get(), target);
}
int CStructure::CopyConcrDesList(ObjList<CConcrDesPar>* target) const {
    return CopyList(m_ConcrDesParList.get(), target);
}
int CStructure::CopyReinfDesList(ObjList<CReinfDesPar>* target) const {
    return CopyList(m_ReinfDesParList.get(), target);
}
int CStructure::CopyPrestDesList(ObjList<CPrestDesPar>* target) const {
    return CopyList(m_PrestDesParList.get(), target);
}
int CStructure::CopySectDesList(ObjList<CSectDesPar>* target) const {
    return CopyList(m_SectDesParList.get(), target);
}
// The records stay in the project after copying; dropping them takes a separate call of
// EmptyChangesList.
int CStructure::CopyChangesList(ObjList<CId>* target) const { return CopyList(m_ChangesList.get(), target); }

// The type returned can be modified although the project is passed as const, and it stays owned by
// the project. Null means that the number or the whole list is missing.
CReinfType* ProjectReinfType(const CStructure& project, int no) { return project.GetReinfTypePtr(no); }

ObjList<CReinfType>::Pos ProjectReinfTypePos(const CStructure& project, int no) { return project.GetReinfTypePos(no); }
