// Reading a project back from its model base (RetrieveFromDbb).
//
// Level 20, in order:
// 1. No model base bound, or unsaved changes: 0, nothing read.
// 2. The base opened when asked; a level already read (and not forced again) is not read again.
// 3. Every row of the table of kinds reads into a fresh project, without change reporting. The
//    first failure ends the retrieval: 0, the project unchanged, the message naming the kind, its
//    keys and the database's error code.
// 4. Only then is the model emptied and each row's objects taken over, and the steps that follow
//    reading recalculate the derived data.
#include "persistence/StructureBase.h"
#include "model/MemResBase.h"
#include "model/Structure.h"

#include "persistence/BaseKinds.h"
#include "persistence/VexaBase.h"
#include "platform/MessageBox.h"

namespace {

// A later request is skipped when the model holds the level already.
constexpr int kFullModelLevel = 20;

}  // namespace

int RetrieveFromDbb(CStructure& structure, int open, int level) {
    CVexaBase* base = structure.GetDatabasePtr();
    if (!base) return 0;
    if (!structure.GetChangesList()->IsEmpty()) {
        vx::MessageBox("Please save your changes before you perform this operation", "", vx::MB_OK | vx::MB_ICONERROR);
        return 0;
    }
    if (level != kFullModelLevel) {
        vx::MessageBox("Reading this part of a project from a base is not available yet", "",
                       vx::MB_OK | vx::MB_ICONERROR);
        return 0;
    }
    if (open && !base->OpenVexaBase()) return 0;
    if (!structure.GetRetrieveFromBaseInAnyCase() && structure.GetRetrievedLevel() == level) return 1;

    base->ClearError();
    CStructure fresh(structure.ActiveApp());
    fresh.SetNo(structure.GetNo());
    for (const BaseKind& kind : BaseKinds()) {
        if (kind.read(*base, fresh)) continue;
        base->Fail(std::string(kind.name) + " does not read");
        vx::MessageBox(base->LastError(), "", vx::MB_OK | vx::MB_ICONERROR);
        return 0;
    }
    structure.DeleteAllObjects(0);
    if (CMemResBase* store = structure.GetMemResBasePtr()) store->Clear();
    for (const BaseKind& kind : BaseKinds()) kind.adopt(fresh, structure);
    structure.ReCalcAllRoadProfiles();
    structure.ReCalcAllKeySections(0);
    structure.ReCalcAllNodesOnRefLines(-1);
    structure.ReCalcAllModelDependencies();
    structure.UpdatePointers();
    structure.SetRetrievedLevel(level);
    return 1;
}

std::string DatabaseNameOf(const CStructure& structure) {
    const CVexaBase* base = structure.GetDatabasePtr();
    return base ? base->GetBaseName() : std::string();
}
