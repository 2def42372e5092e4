// A project and its model base: the bindings of the base-path constructor, and reading the
// project back from the base (CStructure::RetrieveFromDbb). Members of the project root defined
// on the floor whose job they are, so that the model does not include the binding.
//
// RetrieveFromDbb, level 20, in order:
// 1. No model base bound, or unsaved changes: 0, nothing read.
// 2. The base opened when asked; a level already read (and not forced again) is not read again
//    (DoINeedToRetrieveData).
// 3. Every row of the table of kinds reads into a fresh project, without change reporting. The
//    first failure ends the retrieval: 0, the project unchanged, the message naming the kind, its
//    keys and the database's error code. The forcing flag stays set for the next attempt.
// 4. Only then is the model emptied, the profile library reloaded and each row's objects taken
//    over; the steps that follow reading recalculate the derived data with messages silenced.
// 5. The level is recorded and the forcing flag used up.
#include "persistence/StructureBase.h"

#include "model/MemResBase.h"
#include "model/Structure.h"
#include "persistence/BaseKinds.h"
#include "persistence/VexaBase.h"
#include "platform/MessageBox.h"

namespace {

// The only level read so far: the whole model.
constexpr int kFullModelLevel = 20;

// The deleter of a binding a model made: an open base is closed first, which commits what was
// written into it; a close that fails says why (the old files stay, as CloseBase keeps them).
void CloseAndDelete(CVexaBase* base) {
    if (base->IsBaseOpen() || base->IsBuilding()) {
        base->ClearError();
        if (!base->CloseBase())
            vx::MessageBox(base->LastError().empty() ? base->GetBaseName() + ": the base could not be closed"
                                                     : base->LastError(),
                           "VexaBase", vx::MB_OK | vx::MB_ICONERROR);
    }
    delete base;
}

}  // namespace

void CStructure::BindNewBases(const char* basePath) {
    m_OwnDatabase = std::shared_ptr<CVexaBase>(new CVexaBase(m_AppId), CloseAndDelete);
    m_OwnDatabase->SetBaseNo(1);
    m_OwnDatabase->SetStructureNo(m_No);
    m_OwnResBase = std::shared_ptr<CVexaBase>(new CVexaBase(m_AppId), CloseAndDelete);
    m_OwnResBase->SetBaseNo(2);
    m_OwnResBase->SetStructureNo(m_No);
    m_Database = m_OwnDatabase.get();
    m_ResBase = m_OwnResBase.get();
    // A new base is built under temporary names and only replaces the files at the path when it
    // is whole: closed at once, the new empty base is there, and it is opened as any base is.
    // Construction reports nothing: a base that could not be made leaves the binding closed with
    // its LastError set.
    if (!basePath || !*basePath) {
        m_OwnDatabase->Fail("no path was given for the new base");
        return;
    }
    if (m_OwnDatabase->OpenNewBase(basePath) && m_OwnDatabase->CloseBase()) m_OwnDatabase->OpenVexaBase();
    m_OwnDatabase->SetNameGiven(1);
}

int CStructure::DoINeedToRetrieveData(int, int level) const {
    return m_RetrieveInAnyCase || m_RetrievedLevel != level ? 1 : 0;
}

int CStructure::RetrieveFromDbb(int open, int level) {
    CVexaBase* base = m_Database;
    if (!base) return 0;
    if (!m_ChangesList->IsEmpty()) {
        vx::MessageBox("Please save your changes before you perform this operation", "", vx::MB_OK | vx::MB_ICONERROR);
        return 0;
    }
    if (level != kFullModelLevel) {
        vx::MessageBox("Reading this part of a project from a base is not available yet", "",
                       vx::MB_OK | vx::MB_ICONERROR);
        return 0;
    }
    if (open && !base->OpenVexaBase()) {
        vx::MessageBox(base->LastError().empty() ? base->GetBaseName() + ": the base does not open" : base->LastError(),
                       "", vx::MB_OK | vx::MB_ICONERROR);
        return 0;
    }
    if (!DoINeedToRetrieveData(0, level)) return 1;

    base->ClearError();
    CStructure fresh(m_AppId);
    fresh.SetNo(m_No);
    for (const BaseKind& kind : BaseKinds()) {
        if (kind.read(*base, fresh)) continue;
        base->Fail(std::string(kind.name) + " does not read");
        vx::MessageBox(base->LastError(), "", vx::MB_OK | vx::MB_ICONERROR);
        return 0;
    }
    DeleteAllObjects(0);
    LoadProfileLibData(-1);
    const int oldOption = SetMsgOption(1);
    if (m_MemResBase) m_MemResBase->Clear();
    for (const BaseKind& kind : BaseKinds()) kind.adopt(fresh, *this);
    ReCalcAllRoadProfiles();
    ReCalcAllKeySections(0);
    ReCalcAllNodesOnRefLines(-1);
    ReCalcAllModelDependencies();
    UpdatePointers();
    SetMsgOption(oldOption);
    m_RetrievedLevel = level;
    m_RetrieveInAnyCase = 0;
    return 1;
}

std::string DatabaseNameOf(const CStructure& structure) {
    const CVexaBase* base = structure.GetDatabasePtr();
    return base ? base->GetBaseName() : std::string();
}
