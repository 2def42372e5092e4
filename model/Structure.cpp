// Construction, destruction and settings of the project root.
//
// Invariants of a model's life:
// 1. After construction every one of the 36 lists exists (empty), the result store, both report
//    documents and the interpreter exist, and nothing is bound to a database (CStructure(int)).
// 2. A list setter swaps the list pointer only and hands the old list back (Set...List).
// 3. The destructor deletes the documents and the interpreter first, then empties every list from
//    its tail in a fixed order, then the result store, texts and profile library (~CStructure).
//    The database bindings are never deleted by the model.
#include "model/Structure.h"

#include <type_traits>

#include "model/StructureKinds.h"

namespace {

// Copies every object of `from` to the tail of `to`, in list order.
template <class T>
void CopyInto(const ObjList<T>* from, ObjList<T>* to) {
    // The assertion turns a listed class without a usable copy constructor into a readable compile
    // error here, instead of a long template error from make_unique.
    static_assert(std::is_copy_constructible_v<T>, "a model copy must copy every listed kind");
    // A list setter accepts null, so the source list can be missing; the copy then keeps the empty
    // list CreateLists gave it.
    if (!from || !to) return;
    // Appending without sorting keeps the source order exactly. That matters for objects sharing a
    // number, because look-up by number takes the first from the head.
    for (const T* obj : *from) to->AddTail(std::make_unique<T>(*obj));
}

template <class T>
std::unique_ptr<ObjList<T>> NewList(int (*no)(const T&)) {
    // Callers must name T explicitly: it cannot be deduced from a lambda, and only with T known
    // does the captureless lambda convert to this function pointer.
    return std::make_unique<ObjList<T>>(no);
}

}  // namespace

// The number each list goes by, read through the kind's own accessor.
void CStructure::CreateLists() {
    // Each list needs a line here as well as its entry in one of the two list tables of the
    // header. A list that is only in a table gets a member that stays null, and CopyInto then
    // skips it silently when a model is copied.
    m_ASCIICommandList = NewList<CCommandString>([](const CCommandString& o) { return o.GetCode(); });
    // The cast makes the lambda return exactly int, which the conversion to NewList's function
    // pointer type requires.
    m_ChangesList = NewList<CId>([](const CId& o) { return static_cast<int>(o.GetNo(2)); });
    m_RefLineList = NewList<CRefLine>([](const CRefLine& o) { return o.GetNo(); });
    // Forces go by element number, so a number does not single out one force: those at different
    // places or load cases of an element share it.
    m_ForceList = NewList<CForce>([](const CForce& o) { return o.GetElementNo(); });
    m_ElementList = NewList<CElement>([](const CElement& o) { return o.GetNo(); });
    m_ConcrMatParList = NewList<CConcrMatPar>([](const CConcrMatPar& o) { return o.GetNo(); });
    m_SteelMatParList = NewList<CSteelMatPar>([](const CSteelMatPar& o) { return o.GetNo(); });
    m_ReinfMatParList = NewList<CReinfMatPar>([](const CReinfMatPar& o) { return o.GetNo(); });
    m_PrestMatParList = NewList<CPrestMatPar>([](const CPrestMatPar& o) { return o.GetNo(); });
    m_ConcrDesParList = NewList<CConcrDesPar>([](const CConcrDesPar& o) { return o.GetNo(); });
    m_SteelDesParList = NewList<CSteelDesPar>([](const CSteelDesPar& o) { return o.GetNo(); });
    m_ReinfDesParList = NewList<CReinfDesPar>([](const CReinfDesPar& o) { return o.GetNo(); });
    m_PrestDesParList = NewList<CPrestDesPar>([](const CPrestDesPar& o) { return o.GetNo(); });
    m_SectDesParList = NewList<CSectDesPar>([](const CSectDesPar& o) { return o.GetNo(); });
    m_ReinfTypeList = NewList<CReinfType>([](const CReinfType& o) { return o.GetNo(); });
    m_ShearReinfTypeList = NewList<CShearReinfType>([](const CShearReinfType& o) { return o.GetNo(); });
    m_ChartList = NewList<CChart>([](const CChart& o) { return o.GetNo(); });
    m_DesignSetupList = NewList<CDesignSetup>([](const CDesignSetup& o) { return o.GetNo(); });
    m_NodeList = NewList<CNode>([](const CNode& o) { return o.GetNo(); });
    m_LoadcaseList = NewList<CLoadcase>([](const CLoadcase& o) { return o.GetLoadcaseNo(); });
    m_LoadcombList = NewList<CLoadcomb>([](const CLoadcomb& o) { return o.GetLoadcombNo(); });
    m_SortCombList = NewList<CSortComb>([](const CSortComb& o) { return o.GetSortCombNo(); });
    m_SortCombLineList = NewList<CSortCombLine>([](const CSortCombLine& o) { return o.GetSortCombLineNo(); });
    m_TrafLoadList = NewList<CTrafLoad>([](const CTrafLoad& o) { return o.GetTrafLoadNo(); });
    m_TrafLineList = NewList<CTrafLine>([](const CTrafLine& o) { return o.GetTrafLineNo(); });
    m_ConstrSeqList = NewList<CConstrSeq>([](const CConstrSeq& o) { return o.GetNo(); });
    m_ModelList = NewList<CModel>([](const CModel& o) { return o.GetModelNo(); });
    m_CalcGroupList = NewList<CCalcGroup>([](const CCalcGroup& o) { return o.GetCalcGroupNo(); });
    m_AnalysisList = NewList<CAnalysis>([](const CAnalysis& o) { return o.GetAnalysisNo(); });
    m_WindSpectraList = NewList<CWindSpectra>([](const CWindSpectra& o) { return o.GetNo(); });
    m_EarthquakeSpectraList = NewList<CEarthquakeSpectra>([](const CEarthquakeSpectra& o) { return o.GetNo(); });
    m_CreepCombList = NewList<CCreepComb>([](const CCreepComb& o) { return o.GetCreepCombNo(); });
    m_TendonList = NewList<CTendon>([](const CTendon& o) { return o.GetNo(); });
    m_MemberList = NewList<CMember>([](const CMember& o) { return o.GetNo(); });
    m_AnalysisSetupList = NewList<CAnalysisSetup>([](const CAnalysisSetup& o) { return o.GetNo(); });
    m_SelectionList = NewList<CSelection>([](const CSelection& o) { return o.GetNo(); });
}

CStructure::CStructure(int appId) : m_AppId(appId) {
    // The store receives this model while all list pointers are still null, so its constructor
    // must not reach for the lists. The interpreter is made after CreateLists and finds them in
    // place.
    m_MemResBase = std::make_unique<CMemResBase>(this);
    m_FrameDoc = std::make_unique<CFrameDoc>();
    m_DesignDoc = std::make_unique<CDesignDoc>(1);
    CreateLists();
    m_Cmd = std::make_unique<CStructureCmd>(this, 2);
    LoadProfileLibData(-1);
}

CStructure::CStructure(const char* basePath, int appId, const std::string& appVersion)
    : m_AppId(appId), m_AppVersion(appVersion) {
    // These repeat the in-class initialisers of the header (6.0 and 0.0); a new starting version
    // has to be changed in both places.
    for (int i = 0; i < 6; ++i) {
        m_Version[i] = 6.0;
        m_Revision[i] = 0.0;
    }
    m_MemResBase = std::make_unique<CMemResBase>(this);
    m_FrameDoc = std::make_unique<CFrameDoc>();
    m_DesignDoc = std::make_unique<CDesignDoc>(1);
    CreateLists();
    m_Cmd = std::make_unique<CStructureCmd>(this, 2);
    // Differs from the in-class defaults in the second to fourth values, 0.1 here against 0.5
    // there, so a model made by the constructor without a base path starts with other options.
    const double conv[6] = {50.0, 0.1, 0.1, 0.1, 0.0, 2.0};
    SetConvOptions(conv);
    LoadProfileLibData(-1);
    // Runs last, so that the lists, the result store and the interpreter all exist by the time the
    // bases are made and opened.
    BindNewBases(basePath);
}

// A member named neither in this list nor in the body silently keeps its in-class initial value:
// the save stamp starts empty and the message listener hears nothing, for example. A new member
// must therefore be added by hand if copies are to carry it.
CStructure::CStructure(const CStructure& o)
    : m_No(o.m_No),
      m_AppId(o.m_AppId),
      m_ProjectNo(o.m_ProjectNo),
      m_Name(o.m_Name),
      m_ConsistStatus(o.m_ConsistStatus),
      m_RetrievedLevel(o.m_RetrievedLevel),
      m_RetrieveInAnyCase(o.m_RetrieveInAnyCase),
      m_AppVersion(o.m_AppVersion),
      m_AutoBackup(o.m_AutoBackup),
      m_AutoBackupInt(o.m_AutoBackupInt),
      m_Database(o.m_Database),
      m_ResBase(o.m_ResBase),
      m_OwnDatabase(o.m_OwnDatabase),
      m_OwnResBase(o.m_OwnResBase),
      m_StaleResults(o.m_StaleResults),
      m_FrameYModulus(o.m_FrameYModulus),
      m_FramePoisson(o.m_FramePoisson),
      m_FrameAnType(o.m_FrameAnType),
      m_SteelGrade(o.m_SteelGrade),
      m_SteelMaterialFactor(o.m_SteelMaterialFactor),
      m_MaterialChoice(o.m_MaterialChoice),
      m_ConcrCode(o.m_ConcrCode),
      m_SteelCode(o.m_SteelCode),
      m_MsgCount(o.m_MsgCount),
      m_MsgLimit(o.m_MsgLimit),
      m_MsgOption(o.m_MsgOption) {
    // Built-in arrays cannot be initialised from another array in the initialiser list, so they
    // are copied element by element here.
    for (int i = 0; i < 6; ++i) {
        m_Version[i] = o.m_Version[i];
        m_Revision[i] = o.m_Revision[i];
        m_LoggTime[i] = o.m_LoggTime[i];
        m_BaseTime[i] = o.m_BaseTime[i];
        m_ConvOptions[i] = o.m_ConvOptions[i];
    }
    for (int i = 0; i < 5; ++i) m_RunStatistics[i] = o.m_RunStatistics[i];
    // The store is built for this copy, since it is given the model it belongs to; the source's
    // store is neither shared nor read.
    m_MemResBase = std::make_unique<CMemResBase>(this);
    // The document setters accept null, so a source may lack either document; the copy then lacks
    // it too.
    if (o.m_FrameDoc) m_FrameDoc = std::make_unique<CFrameDoc>(*o.m_FrameDoc);
    if (o.m_DesignDoc) m_DesignDoc = std::make_unique<CDesignDoc>(*o.m_DesignDoc);
    // Each model deletes its own optional texts, so the copy holds duplicates.
    if (o.m_BucklingString) m_BucklingString = std::make_unique<std::string>(*o.m_BucklingString);
    if (o.m_ProfileStdString) m_ProfileStdString = std::make_unique<std::string>(*o.m_ProfileStdString);
    if (o.m_ProfileGenString) m_ProfileGenString = std::make_unique<std::string>(*o.m_ProfileGenString);
    // Must come before the copying below: CopyInto does nothing when the target list is null, so
    // the copy would end up without objects and without an error.
    CreateLists();
// For (CNode, Node) this gives CopyInto(o.m_NodeList.get(), m_NodeList.get()). The two tables
// together name all 36 lists, 27 with a setter and 9 without.
#define VX_COPY_LIST(C, N) CopyInto(o.m_##N##List.get(), m_##N##List.get());
    VX_STRUCTURE_LISTS_WITH_SETTER(VX_COPY_LIST)
    VX_STRUCTURE_LISTS_NO_SETTER(VX_COPY_LIST)
#undef VX_COPY_LIST
    m_Cmd = std::make_unique<CStructureCmd>(this, 2);
    // The open flag and path of the error file are not taken from the source, so the copy makes
    // its own call once everything else is in place.
    OpenErrFile(1);
}

CStructure::~CStructure() {
    // Both documents are declared before the lists, and members are destroyed in reverse order of
    // declaration; without these calls the documents would outlive the lists.
    m_FrameDoc.reset();
    m_DesignDoc.reset();
    // From here on GetStructureCmd returns null, so nothing that runs while the lists are emptied
    // may count on an interpreter.
    m_Cmd.reset();
    // Lists in this order, each emptied from its tail (ObjList's destructor does that).
    m_ChangesList.reset();
    // reset() clears the pointer before it deletes the list, so a destructor that asks the model
    // for a list being emptied, or one already gone, gets null.
    m_RefLineList.reset();
    m_ElementList.reset();
    m_ForceList.reset();
    m_ConcrMatParList.reset();
    m_SteelMatParList.reset();
    m_ReinfMatParList.reset();
    m_PrestMatParList.reset();
    m_ConcrDesParList.reset();
    m_SteelDesParList.reset();
    m_ReinfDesParList.reset();
    m_PrestDesParList.reset();
    m_SectDesParList.reset();
    m_ReinfTypeList.reset();
    m_ShearReinfTypeList.reset();
    m_ChartList.reset();
    m_DesignSetupList.reset();
    m_NodeList.reset();
    // The elements are already gone at this point, so the destructor of a load must not follow its
    // element pointer. The same holds for the members further down.
    m_LoadcaseList.reset();
    m_LoadcombList.reset();
    m_SortCombList.reset();
    m_SortCombLineList.reset();
    m_TrafLoadList.reset();
    m_TrafLineList.reset();
    m_ModelList.reset();
    m_CalcGroupList.reset();
    m_AnalysisList.reset();
    m_WindSpectraList.reset();
    m_EarthquakeSpectraList.reset();
    m_CreepCombList.reset();
    m_TendonList.reset();
    m_SelectionList.reset();
    m_ConstrSeqList.reset();
    m_ASCIICommandList.reset();
    m_MemberList.reset();
    m_AnalysisSetupList.reset();
    // The store outlives every list, so its destructor must not look up model objects through the
    // model it was given.
    m_MemResBase.reset();
    m_BucklingString.reset();
    m_ProfileStdString.reset();
    m_ProfileGenString.reset();
    EmptyProfileLib();
    // Only the flag is cleared: the error file is appended to by path, so there is no open handle
    // to close.
    m_ErrFileOpen = false;
    // Last, the bindings this model made (a copy still using them keeps them alive).
    m_OwnResBase.reset();
    // With one copy still alive the shared count falls from 2 to 1 and the base stays open until
    // that copy goes. Bases set through SetDatabasePtr or SetResBasePtr are plain pointers and are
    // left alone.
    m_OwnDatabase.reset();
}

// Nothing is reported as a change and no pointers between records are bound again. A caller that
// drops the returned list deletes its objects while other records may still point at them. The new
// list brings its own number function, and null is accepted, after which the getter returns null.
#define VX_LIST_SET(C, N)                                                                  \
    std::unique_ptr<ObjList<C>> CStructure::Set##N##List(std::unique_ptr<ObjList<C>> list) { \
        std::unique_ptr<ObjList<C>> old = std::move(m_##N##List);                           \
        m_##N##List = std::move(list);                                                      \
        return old;                                                                         \
    }
VX_STRUCTURE_LISTS_WITH_SETTER(VX_LIST_SET)
#undef VX_LIST_SET

std::unique_ptr<CMemResBase> CStructure::SetMemResBasePtr(std::unique_ptr<CMemResBase> store) {
    // After the swap the parameter holds the old store, and returning it moves it out. The
    // incoming store is not told about this model; it keeps whatever model it was constructed
    // with.
    m_MemResBase.swap(store);
    return store;
}

std::unique_ptr<CFrameDoc> CStructure::SetFrameDocPtr(std::unique_ptr<CFrameDoc> doc) {
    std::unique_ptr<CFrameDoc> old = std::move(m_FrameDoc);
    m_FrameDoc = std::move(doc);
    return old;
}

std::unique_ptr<CDesignDoc> CStructure::SetDesignDocPtr(std::unique_ptr<CDesignDoc> doc) {
    std::unique_ptr<CDesignDoc> old = std::move(m_DesignDoc);
    m_DesignDoc = std::move(doc);
    return old;
}

void CStructure::SetVersionAndRevision(int index, double version, double revision) {
    // Indices count from 1: 6 writes the last element, [5], while 0 and 7 are dropped without a
    // message.
    if (index < 1 || index > 6) return;
    m_Version[index - 1] = version;
    m_Revision[index - 1] = revision;
}

double CStructure::GetVersion(int index) const { return (index >= 1 && index <= 6) ? m_Version[index - 1] : 0.0; }

// 0.0 is also the initial revision, so the result does not tell a bad index from a revision that
// was never set.
double CStructure::GetRevision(int index) const { return (index >= 1 && index <= 6) ? m_Revision[index - 1] : 0.0; }

// The [5] in the parameter is not checked by the compiler, which sees a plain pointer; the caller
// must supply room for five values. The array getters and setters below rely on their sizes in the
// same way.
void CStructure::GetRunStatistics(int stats[5]) const {
    for (int i = 0; i < 5; ++i) stats[i] = m_RunStatistics[i];
}

void CStructure::SetRunStatistics(const int stats[5]) {
    for (int i = 0; i < 5; ++i) m_RunStatistics[i] = stats[i];
}

void CStructure::GetBaseTime(int t[6]) const {
    for (int i = 0; i < 6; ++i) t[i] = m_BaseTime[i];
}

void CStructure::SetBaseTime(const int t[6]) {
    for (int i = 0; i < 6; ++i) m_BaseTime[i] = t[i];
}

void CStructure::GetConvOptions(double opt[6]) const {
    for (int i = 0; i < 6; ++i) opt[i] = m_ConvOptions[i];
}

void CStructure::SetConvOptions(const double opt[6]) {
    for (int i = 0; i < 6; ++i) m_ConvOptions[i] = opt[i];
}

int CStructure::GetWarnLevel() const { return m_Cmd ? m_Cmd->GetWarningLevel() : 2; }

void CStructure::SetWarnLevel(int level) {
    // Without an interpreter the level is lost, and GetWarnLevel goes on returning 2.
    if (!m_Cmd) return;
    // A negative level sets the interpreter's no-store flag: lines run are not filed as stored texts.
    if (level < 0) {
        // The warning level itself is left as it was: after level 3, a call with -1 only stops the
        // storing.
        m_Cmd->SetSimpleFormat(1);
        return;
    }
    // Any level from 0 up turns storing on again, so passing GetWarnLevel's value back ends the
    // no-store state without changing the level.
    m_Cmd->SetSimpleFormat(0);
    m_Cmd->SetWarningLevel(level);
}

// The steel-profile library lives in model/StructureProfileLib.cpp.
