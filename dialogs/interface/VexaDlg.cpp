// A call into the dialog library:
// 1. The library's resource module is installed for the length of the call (CResourceGuard); the
//    caller's comes back on every way out, early returns included.
// 2. A modal call turns the owner's handle into its window (none for a null handle or a window
//    that is gone) and runs the row of kModalTypes for the type: the dialog is made on the
//    stack, run modally and gone before the call returns. A type without a row gives 0.
// 3. A modeless call runs the row of kModelessTypes: the window is made with the caller's window
//    as owner and handed over; a window that cannot be made is deleted and null returned.
// Types whose dialogs are not built yet say so and show nothing.
#include "dialogs/interface/VexaDlg.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>

#include "analysis/Frame.h"
#include "dialogs/common/AliasDlg.h"
#include "dialogs/common/ListItemDlg.h"
#include "dialogs/common/ListingDlg.h"
#include "dialogs/common/ReadInputDlg.h"
#include "dialogs/common/SectForceDlg.h"
#include "dialogs/common/StartDlg.h"
#include "dialogs/common/TestDlg.h"
#include "dialogs/geometry/SectGeomDlg.h"
#include "dialogs/geometry/SectGeomSheet.h"
#include "dialogs/interface/IVexaDlgApp.h"
#include "dialogs/parameters/DesignSheet.h"
#include "dialogs/parameters/MaterialSheet.h"
#include "dialogs/wizard/BeamWizSheet.h"
#include "model/Structure.h"
#include "platform/Format.h"
#include "platform/MessageBox.h"
#include "platform/ui/PropertySheet.h"
#include "reports/ListServer.h"

namespace {

using namespace vx;

int RunTest(int, CStructure*, CWnd* owner, void*) { return CTestDlg(owner).DoModal(); }

int RunReadInput(int, CStructure* structure, CWnd* owner, void*) { return ReadInputFile(structure, owner); }

int RunListing(int, CStructure* structure, CWnd*, void* arg) {
    CListingDlg dlg(nullptr);
    if (structure) {
        dlg.SetStructure(structure);
        if (arg) dlg.SetText(*static_cast<const std::string*>(arg));
    }
    return dlg.DoModal();
}

// A sheet of no pages cannot be made: the platform's -1, and nothing shows.
int RunSections(int, CStructure*, CWnd*, void*) { return CPropertySheet("Sections").DoModal(); }

int RunStart(int, CStructure* structure, CWnd* owner, void* arg) {
    CStartDlg dlg(owner, structure);
    const int result = dlg.DoModal();
    if (arg) *static_cast<int*>(arg) = dlg.GetChoice();
    return result;
}

// The object is the model for a kind of 0 or less (no pArg: 0), else a calculation frame whose
// model the dialog lists from.
int RunListItems(int, CStructure* object, CWnd* owner, void* arg) {
    if (!object) return 0;
    const int kind = arg ? *static_cast<const int*>(arg) : 0;
    CFrame* frame = kind >= 1 ? reinterpret_cast<CFrame*>(object) : nullptr;
    CStructure* structure = frame ? frame->GetStructurePtr() : object;
    CListItemDlg dlg(structure, owner);
    dlg.GetServer().SetFrame(frame);
    dlg.GetServer().SetType(kind);
    return dlg.DoModal();
}

int RunMaterials(int, CStructure* structure, CWnd*, void*) { return RunMaterialSheet(structure); }

int RunDesignParameters(int, CStructure* structure, CWnd*, void*) { return RunDesignSheet(structure); }

int RunSectForces(int, CStructure* structure, CWnd* owner, void*) { return CSectForceDlg(structure, owner).DoModal(); }

int RunBeamWizard(int, CStructure* structure, CWnd* owner, void*) { return CBeamWizSheet(structure, owner).DoModal(); }

int RunSectGeom(int, CStructure* structure, CWnd* owner, void*) { return CSectGeomDlg(structure, owner).DoModal(); }

struct ModalRow {
    int type;
    int (*run)(int type, CStructure* structure, CWnd* owner, void* arg);
};
// Keep in type order.
constexpr ModalRow kModalTypes[] = {
    {0, RunTest},       {1, RunReadInput},  {2, RunMaterials},    {3, RunDesignParameters},
    {4, RunSectForces}, {5, RunSectGeom},   {6, RunListing},      {7, RunSections},
    {9, RunStart},      {10, RunListItems}, {100, RunBeamWizard},
};

template <class Dlg> CWnd* MakeModeless(std::unique_ptr<Dlg> dlg, CWnd* parent) {
    if (!dlg->Create(parent)) return nullptr;
    return dlg.release();
}

CWnd* MakeTest(int, CStructure*, CWnd* parent, std::intptr_t) {
    return MakeModeless(std::make_unique<CTestDlg>(parent), parent);
}
CWnd* MakeAlias(int, CStructure* structure, CWnd* parent, std::intptr_t document) {
    return MakeModeless(std::make_unique<CAliasDlg>(structure, document), parent);
}
CWnd* MakeSectGeom(int, CStructure* structure, CWnd* parent, std::intptr_t document) {
    auto frame = std::make_unique<CSectGeomFrame>(structure, document);
    if (!frame->Create(parent)) return nullptr;
    if (!frame->IsWindowVisible()) frame->ShowWindow(SW_SHOW);
    return frame.release();
}

struct ModelessRow {
    int type;
    CWnd* (*make)(int type, CStructure* structure, CWnd* parent, std::intptr_t arg);
};
// Keep in type order.
constexpr ModelessRow kModelessTypes[] = {{0, MakeTest}, {7, MakeSectGeom}, {11, MakeAlias}};

template <class Row, size_t N> const Row* FindType(const Row (&rows)[N], int type) {
    const Row* end = rows + N;
    const Row* at = std::lower_bound(rows, end, type, [](const Row& r, int t) { return r.type < t; });
    return at != end && at->type == type ? at : nullptr;
}

}  // namespace

int CVexaDlg::DoModalDialog(int type, CStructure* structure, HWND parent, void* arg) {
    CResourceGuard resources(GetDllResourceHandle());
    const ModalRow* row = FindType(kModalTypes, type);
    if (!row) return 0;
    CWnd* owner = parent ? CWnd::FromHandle(parent) : nullptr;
    return row->run(type, structure, owner, arg);
}

CWnd* CVexaDlg::CreateModelessWindow(int type, CStructure* structure, CWnd* parent, std::intptr_t arg) {
    CResourceGuard resources(GetDllResourceHandle());
    const ModelessRow* row = FindType(kModelessTypes, type);
    return row ? row->make(type, structure, parent, arg) : nullptr;
}
