// The dynamic-load, external-result and axial-force groups of the converter.
//
// Dynamic loads: DYNWIND makes a wind-buffeting load case and EARTHQUA an earthquake load case, each
// with its dynamic-load definition; a dynamic load case is always new. The two keywords share one
// command counter.
//
// External results: DISPINS gives the six displacements of a node and FORCINS the six section forces
// of a design section, for a load case (code 1) or a load combination (code 2) that is made and
// marked external when the model lacks it. The values go to the model's result store under the
// code 10 + that code, where the command interpreter's DISPL and FORCE put theirs; a load case or
// combination the analysis computes is never overwritten.
//
// Axial forces: AXIAL gives each element of a range a stored axial force with its end moments
// (input type 1) or up to two load cases whose axial forces are taken with a factor (input type 2).
#include <memory>

#include "frame_app/convert/ConvertTexts.h"
#include "frame_app/convert/FrameConvert.h"
#include "model/Axial.h"
#include "model/DesignSection.h"
#include "model/Displace.h"
#include "model/DynLoad.h"
#include "model/Element.h"
#include "model/ExternalCase.h"
#include "model/Id.h"
#include "model/Loadcase.h"
#include "model/Loadcomb.h"
#include "model/MemResBase.h"
#include "model/Structure.h"
#include "platform/NumberRange.h"
#include "platform/TextFile.h"

namespace {

enum : int {
    kDispIns = 220,
    kForcIns = 225,
    kAxial = 230,
    kDynWind = 240,
    kEarthqua = 241,
};

// The result kinds of the store that the interpreter's DISPL and FORCE write as well.
constexpr int kKindDisplacements = 0;
constexpr int kKindForces = 1;

}  // namespace

// ---------------------------------------------------------------------------------------------------
// Readers

int CFrameConvert::ReadDynLoadCommands() {
    static const GroupKeyword kKeywords[] = {{kDynWind, true}, {kEarthqua, true}};
    static const Group kGroup = {kKeywords, std::size(kKeywords), &CFrameConvert::CheckDynLoadCommand,
                                 &CFrameConvert::ApplyDynLoadCommand, false};
    return RunPass(kGroup);
}

int CFrameConvert::ReadDispCommands() {
    static const GroupKeyword kKeywords[] = {{kDispIns, true}};
    static const Group kGroup = {kKeywords,
                                 std::size(kKeywords),
                                 &CFrameConvert::CheckDispCommand,
                                 &CFrameConvert::ApplyDispCommand,
                                 false,
                                 nullptr,
                                 true};
    return RunPass(kGroup);
}

int CFrameConvert::ReadForceCommands() {
    static const GroupKeyword kKeywords[] = {{kForcIns, true}};
    static const Group kGroup = {kKeywords,
                                 std::size(kKeywords),
                                 &CFrameConvert::CheckForceCommand,
                                 &CFrameConvert::ApplyForceCommand,
                                 false,
                                 nullptr,
                                 true};
    return RunPass(kGroup);
}

int CFrameConvert::ReadAxialCommands() {
    static const GroupKeyword kKeywords[] = {{kAxial, true}};
    static const Group kGroup = {kKeywords,
                                 std::size(kKeywords),
                                 &CFrameConvert::CheckAxialCommand,
                                 &CFrameConvert::ApplyAxialCommand,
                                 false,
                                 &CFrameConvert::ReadAxialMore,
                                 true};
    return RunPass(kGroup);
}

// Input type 1 reads its three values by the table of the older syntax. Input type 2: a leading
// value and up to two pairs (load-case no., factor) into the reals 1 to 5; the list ends at the
// first value that cannot be read, and one that ends without a leading value or on a load case
// without its factor is not valid. Any other type reads no reals.
void CFrameConvert::ReadAxialMore(int, int* status) {
    if (m_int[3] != 2) return;
    int count = 0;
    for (int i = 1; i <= 5; ++i) {
        const size_t at = m_cursor;
        int read = 0;
        const double v = ReadReal(&read);
        if (read != 1) {
            m_cursor = at;
            break;
        }
        m_real[i] = v;
        ++count;
    }
    if (count % 2 == 0) *status = 0;
}

// ---------------------------------------------------------------------------------------------------
// Dynamic loads

void CFrameConvert::CheckDynLoadCommand(int code, int status, int tooMany, int no, int, int* error, int* warning) {
    const Kind E = Kind::kError;
    *error = *warning = 0;
    const char* keyword = code == kDynWind ? "DYNWIND command no." : "EARTHQUA command no.";
    // 1. Values that could not be read.
    if (status == 0) {
        *error = 1;
        Put(E, keyword);
        PutNo(E, no);
        Put(E, " is not valid.\r\n");
        return;
    }
    // 2. Surplus values.
    if (tooMany) {
        *warning = 1;
        Put(Kind::kWarning, std::string("To many numbers in ") + keyword);
        PutEnd(Kind::kWarning, no);
    }
    // 3. The load case (a number below 1 would not read back); 4. a load case that is there already
    // refuses the command, said among the errors.
    if (m_int[0] < 1) {
        *error = 1;
        Put(E, std::string("Loadcase no. ") + keyword);
        PutNo(E, no);
        Put(E, "can't be zero. This command will not be executed.  \r\n");
    }
    if (m_structure->GetLoadcasePtr(m_int[0])) {
        *error = 1;
        Put(E, keyword + std::to_string(no) + ", loadcase is already used.\r\n ");
    }
    // 5. and 6. A spectrum the model does not have; 0 names none.
    const int spectrum = m_int[3];
    const bool missing =
        code == kDynWind ? !m_structure->GetWindSpectraPtr(spectrum) : !m_structure->GetEarthquakeSpectraPtr(spectrum);
    if (*error == 0 && spectrum != 0 && missing) {
        *error = 1;
        Put(E, "Spectra no.: ");
        PutNo(E, spectrum);
        Put(E, code == kDynWind ? "in DYNWIND command no." : "in EARTHQUA command no.");
        PutNo(E, no);
        Put(E, "is not defined. ");
    }
}

// EARTHQUA's reals are the damping, the ground acceleration and the scales in X, Y and Z.
void CFrameConvert::ApplyDynLoadCommand(int, int code) {
    if (m_structure->GetLoadcasePtr(m_int[0])) return;
    std::unique_ptr<CDynLoad> dyn;
    if (code == kDynWind) {
        dyn = std::make_unique<CDynLoad>(m_int[1], m_int[2], m_real[0], m_real[1], m_real[2], m_real[3]);
        dyn->SetWindSpectraNo(m_int[3]);
    } else if (code == kEarthqua) {
        dyn = std::make_unique<CDynLoad>(m_int[1], m_int[2], m_real[1], m_real[2], m_real[3], m_real[4], m_real[0]);
        dyn->SetEarthquakeSpectraNo(m_int[3]);
    } else {
        return;
    }
    auto lc = std::make_unique<CLoadcase>(m_int[0], vx::Cp1252ToUtf8(m_workString), 1);
    lc->SetDynamic();
    lc->SetDynLoadPtr(std::move(dyn));
    m_structure->AddLoadcase(std::move(lc));
}

// ---------------------------------------------------------------------------------------------------
// External results

// Steps 2 to 5 of the external-result check: the code, the number, and a load case or combination
// the analysis computes.
void CFrameConvert::CheckExternalTarget(const char* inCommand, int no, int* error) {
    const int kind = m_int[0], number = m_int[1];
    const auto refuse = [&](const char* first, const char* last) {
        *error = 1;
        Put(Kind::kError, first);
        Put(Kind::kError, inCommand);
        PutNo(Kind::kError, no);
        Put(Kind::kError, last);
    };
    if (kind < 1 || kind > 2)
        refuse("The code given for loadcase/comb. ", "is not defined. This command will be ignored. \r\n");
    else if (number <= 0)
        refuse("The loadcase/comb. no. given ", "must be higher than zero. This command will be ignored.\r\n");
    else if (kind == 1 && m_structure->GetLoadcasePtr(number) && !m_structure->GetLoadcasePtr(number)->GetExternal())
        refuse("The loadcase no given ", "is already defined. This command will be ignored. \r\n");
    else if (kind == 2 && m_structure->GetLoadcombPtr(number) && !m_structure->GetLoadcombPtr(number)->GetExternal())
        refuse("The loadcombination no given ", "is already defined. This command will be ignored. \r\n");
}

void CFrameConvert::CheckDispCommand(int, int status, int tooMany, int no, int, int* error, int* warning) {
    const Kind E = Kind::kError, W = Kind::kWarning;
    *error = *warning = 0;
    if (status == 0) {
        *error = 1;
        Put(E, "DISPINS command no. ");
        PutNo(E, no);
        Put(E, "is not valid.\r\n");
        return;
    }
    CheckExternalTarget("in DISPINS command no. ", no, error);
    const int node = m_int[2];
    if (*error == 0 && !m_structure->GetNodePtr(node)) {
        *error = 1;
        Put(E, "Node no. ");
        PutNo(E, node);
        Put(E, "in DISPINS command no. ");
        PutNo(E, no);
        Put(E, "is not defined. This command will be ignored. \r\n");
    }
    if (*error != 0) return;
    if (tooMany) {
        *warning = 1;
        Put(W, "To many numbers in DISPINS command no. ");
        PutEnd(W, no);
    }
    // Values given before for the node: where these commands put them.
    CDisplace held;
    const CMemResBase* store = m_structure->GetMemResBasePtr();
    if (store && store->GetDisplace(10 + m_int[0], m_int[1], node, &held)) {
        *warning = 1;
        Put(W, "Displacement specified in DISPINS command no. ");
        PutNo(W, no);
        Put(W, "is already given. The old values will be erased. \r\n");
    }
}

void CFrameConvert::ApplyDispCommand(int, int) {
    CMemResBase* store = m_structure->GetMemResBasePtr();
    if (!store) return;
    const int kind = m_int[0], number = m_int[1], node = m_int[2];
    CDisplace displace;  // the store keeps its own copy
    displace.SetValues(node, 10 + kind, number, m_real);
    store->NodeDisplaceInBase(kKindDisplacements, BASE_WRITE, m_structure->GetNo(), node, 10 + kind, number, &displace);
    vx::CreateExternal(*m_structure, kind, number, vx::Cp1252ToUtf8(m_workString));
}

void CFrameConvert::CheckForceCommand(int, int status, int tooMany, int no, int, int* error, int* warning) {
    const Kind E = Kind::kError, W = Kind::kWarning;
    *error = *warning = 0;
    if (status == 0) {
        *error = 1;
        Put(E, "FORCINS command no. ");
        PutNo(E, no);
        Put(E, "is not valid.\r\n");
        return;
    }
    CheckExternalTarget("in FORCINS command no. ", no, error);
    const int elementNo = m_int[2], sectionNo = m_int[3];
    const CElement* element = m_structure->GetElementPtr(elementNo);
    const CDesignSection* section = element && sectionNo >= 1 ? element->GetDesignSection(sectionNo - 1) : nullptr;
    const auto refuse = [&](const char* first, int number) {
        *error = 1;
        Put(E, first);
        PutNo(E, number);
        Put(E, "in FORCINS command no. ");
        PutNo(E, no);
        Put(E, "is not defined. This command will be ignored. \r\n");
    };
    if (*error == 0 && !element) refuse("Element no. ", elementNo);
    if (*error == 0 && !section) refuse("Section no. ", sectionNo);
    if (*error != 0) return;
    if (tooMany) {
        *warning = 1;
        Put(W, "To many numbers in FORCINS command no. ");
        PutEnd(W, no);
    }
    // Forces given before for the design section: where these commands put them.
    const CMemResBase* store = m_structure->GetMemResBasePtr();
    double forces[8] = {};
    int limitState = 0, longTerm = 0;
    if (store &&
        store->GetForce(10 + m_int[0], m_int[1], elementNo, section->GetXoverL(), limitState, longTerm, forces)) {
        *warning = 1;
        Put(W, "Section forces specified in FORCINS command no. ");
        PutNo(W, no);
        Put(W, "is already given. The old values will be erased. \r\n");
    }
}

void CFrameConvert::ApplyForceCommand(int, int) {
    CMemResBase* store = m_structure->GetMemResBasePtr();
    const CElement* element = m_structure->GetElementPtr(m_int[2]);
    const CDesignSection* section = element && m_int[3] >= 1 ? element->GetDesignSection(m_int[3] - 1) : nullptr;
    if (!store || !section) return;
    const int kind = m_int[0], number = m_int[1];
    int limitState = 0, longTerm = 0;
    double forces[6];
    for (int i = 0; i < 6; ++i) forces[i] = m_real[i];
    store->SectionForceInBase(kKindForces, BASE_WRITE, m_structure->GetNo(), m_int[2], section->GetXoverL(), 10 + kind,
                              number, limitState, longTerm, forces);
    vx::CreateExternal(*m_structure, kind, number, vx::Cp1252ToUtf8(m_workString));
}

// ---------------------------------------------------------------------------------------------------
// Axial forces

void CFrameConvert::CheckAxialCommand(int code, int status, int tooMany, int no, int, int* error, int* warning) {
    const Kind E = Kind::kError, W = Kind::kWarning;
    *error = *warning = 0;
    // 1. to 3. Values that could not be read, the range, surplus values.
    if (!CheckRangeStart(code, status, tooMany, no, {"AXIAL command no. ", " is not valid.\r\n"},
                         {"To many numbers ", "in AXIAL command no."}, error, warning))
        return;
    const int type = m_int[3];
    // 4. Elements that are not there, and (but for given values) elements without design sections.
    int warned = 0;
    CurrentRange().Walk([&](int n, int) {
        CElement* element = m_structure->GetElementPtr(n);
        if (element && (type == 1 || !element->GetSectionListPtr()->empty())) return true;
        *warning = 1;
        if (++warned > kMaxWarningsOfAKind) {
            PutText(W, 40129);
            return false;
        }
        Put(W, "Element no. ");
        PutNo(W, n);
        Put(W, "in AXIAL command no.");
        PutNo(W, no);
        Put(W, element ? " has no design sections. \r\n" : "is not defined.  \r\n");
        return true;
    });
    const auto refuse = [&](const char* first) {
        *error = 1;
        Put(E, first);
        Put(E, "in AXIAL command no.");
        PutNo(E, no);
        Put(E, " is not valid.\r\n");
    };
    // 5. to 7. The increment, the input type, the load cases named.
    if (RangeRunsAway()) refuse("The increment given ");
    if (type != 1 && type != 2) refuse("The type of input  ");
    if (type != 2) return;
    for (int i : {0, 2, 4}) {
        const int lc = vx::num::WholeClamped(m_real[i]);
        if (lc <= 0 || m_structure->GetLoadcasePtr(lc)) continue;
        *error = 1;
        Put(E, "In AXIAL command no.");
        PutNo(E, no);
        Put(E, "; Loadcase no. ");
        PutNo(E, lc);
        Put(E, "is not defined. This command will be ignored. \r\n");
    }
}

void CFrameConvert::ApplyAxialCommand(int, int) {
    const int type = m_int[3];
    CurrentRange().Walk([&](int n, int) {
        CElement* element = m_structure->GetElementPtr(n);
        if (!element) return true;
        if (type == 1) {
            element->AddAxial(std::make_unique<CAxial>(element, m_real[0], m_real[1], m_real[2]));
            return true;
        }
        for (int i : {0, 2, 4}) {
            const int lc = vx::num::WholeClamped(m_real[i]);
            if (lc > 0) element->AddAxial(std::make_unique<CAxial>(element, lc, m_real[i + 1]));
        }
        return true;
    });
}
