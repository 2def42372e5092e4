// The design-setup commands: DCSETUP makes a setup (replacing one of the same number with all its
// rows), DCSECT appends a section row, DCCOMB a combination row per limit state and DCOPT sets the
// switches of a concrete design. Each reports the setup as written (kind 200, action 5). DCSOLVE
// brings the model up to date and runs the design calculation of one setup.
//
// Invariants:
//  1. A refused DCSETUP leaves an existing setup of its number as it was (the new setup is made
//     aside and installed only when complete).
//  2. DCSECT, DCCOMB and DCOPT never create a setup: a missing one refuses the line with -2, with
//     the check's message at warning level 1 and above and silently at level 0.
//  3. Rows are appended at the end, in the order of the lines.
#include <cmath>
#include <memory>
#include <string>

#include "command/StructureCmd.h"
#include "design/DesignSetup.h"
#include "model/Id.h"
#include "model/Structure.h"
#include "platform/Format.h"
#include "platform/MessageRoute.h"
#include "platform/NumberRange.h"
#include "platform/Progress.h"
#include "platform/Utf8.h"

using vx::num::WholeOrMin;

namespace {

// Combination types of DCSETUP and the combination codes they stand for.
constexpr int kCombTypeOrdinary = 1, kCombTypeSorted = 2;
constexpr int kCombCodeOrdinary = 2, kCombCodeSorted = 4;
// DCCOMB's limit state for all three.
constexpr int kAllLimitStates = -1;
// DCOPT's materials.
constexpr int kMaterialConcrete = 1, kMaterialSteel = 2;
// The longest setup name kept, in bytes.
constexpr int kNameLength = 30;

// DCOPT positions 3 to 19, each with the switch it sets; keep in position order. Positions 17 to
// 19 came last and default to 0, so that a line of 16 values reads as it always did.
using Setter = void (*)(CDesignSetup&, int);
const Setter kOptionSetters[] = {
    [](CDesignSetup& d, int v) { d.SetShear(v); },
    [](CDesignSetup& d, int v) { d.SetTorsion(v); },
    [](CDesignSetup& d, int v) { d.SetSortMaxMin(v); },
    [](CDesignSetup& d, int v) { d.SetSlender(v); },
    [](CDesignSetup& d, int v) { d.SetLockTypes(v); },
    [](CDesignSetup& d, int v) { d.SetCrack(v); },
    [](CDesignSetup& d, int v) { d.SetStepCompr(v); },
    [](CDesignSetup& d, int v) { d.SetOrdFirstType(v); },
    [](CDesignSetup& d, int v) { d.SetLockShearTypes(v); },
    [](CDesignSetup& d, int v) { d.SetShearSpacing(v); },
    [](CDesignSetup& d, int v) { d.SetShearFirstType(v); },
    [](CDesignSetup& d, int v) { d.SetCalcTendons(v); },
    [](CDesignSetup& d, int v) { d.SetGivenTendons(v); },
    [](CDesignSetup& d, int v) { d.SetLongLosses(v); },
    [](CDesignSetup& d, int v) { d.SetShearOrd(v); },
    [](CDesignSetup& d, int v) { d.SetTorsionOrd(v); },
    [](CDesignSetup& d, int v) { d.SetOrdSpacing(v); },
};
constexpr int kOptionValues = 19;
constexpr int kFirstOption = 2;  // index of position 3 in the values
// A design calculation of an existing setup that did not reach its end.
constexpr int kDesignRunFailed = 3445;
// A design calculation that finished but told errors or warnings of its sections on the way.
constexpr int kDesignRunErrors = 3446, kDesignRunWarnings = 2446;
constexpr int kKindWarning = 2, kKindError = 3;

// The sections a setup's rows name, as the user gave them: element ranges for a setup by element,
// reference lines and station ranges for one by station.
std::string NamedSections(const CDesignSetup& setup) {
    std::string out;
    for (const CDesignSetup::SectionRow& r : *setup.GetSectionArrayPtr()) {
        if (!out.empty()) out += "; ";
        const int first = static_cast<int>(std::trunc(r[0])), last = static_cast<int>(std::trunc(r[1]));
        if (setup.GetType() == 1)
            out += r[2] == -1.0 ? vx::Format("reference line %d", first)
                                : vx::Format("reference line %d, stations %.3lf to %.3lf", first, r[2], r[3]);
        else
            out += first == -1 ? std::string("every element") : vx::Format("elements %d to %d", first, last);
    }
    return out.empty() ? std::string("no section at all (no DCSECT line)") : out;
}

}  // namespace

int CStructureCmd::Dcsetup(std::string& rest, int showBoxes) {
    double v[20] = {1, 0, 1, -1, -1};
    std::string name;
    int r = CommandValues(rest, v, 5, name, showBoxes);
    if (r < 0) return r;
    r = CheckValues(v, showBoxes);
    if (r < -1) return r;
    if (!m_structure) return -2;
    auto setup = std::make_unique<CDesignSetup>(WholeOrMin(v[0]), vx::FirstBytes(name, kNameLength));
    setup->SetType(WholeOrMin(v[1]));
    const int combType = WholeOrMin(v[2]);
    if (combType == kCombTypeOrdinary)
        setup->SetCombCode(kCombCodeOrdinary);
    else if (combType == kCombTypeSorted)
        setup->SetCombCode(kCombCodeSorted);
    else
        return -2;  // the check names a bad type at level 1 and above
    m_structure->AddDesignSetup(std::move(setup), 1);
    AddChange(CID_DESIGN_SETUP, v, BASE_WRITE);
    return 0;
}

int CStructureCmd::Dcsect(std::string& rest, int showBoxes) {
    double v[20] = {1, -1, -1, -1, -1};
    std::string name;
    int r = CommandValues(rest, v, 5, name, showBoxes);
    if (r < 0) return r;
    r = CheckValues(v, showBoxes);
    if (r < -1) return r;
    CDesignSetup* setup = m_structure ? m_structure->GetDesignSetupPtr(WholeOrMin(v[0])) : nullptr;
    if (!setup) return -2;
    setup->InsertSection(-1, v[1], v[2], v[3], v[4]);
    AddChange(CID_DESIGN_SETUP, v, BASE_WRITE);
    return 0;
}

int CStructureCmd::Dccomb(std::string& rest, int showBoxes) {
    double v[20] = {1, -1, -1, -1};
    std::string name;
    int r = CommandValues(rest, v, 4, name, showBoxes);
    if (r < 0) return r;
    r = CheckValues(v, showBoxes);
    if (r < -1) return r;
    CDesignSetup* setup = m_structure ? m_structure->GetDesignSetupPtr(WholeOrMin(v[0])) : nullptr;
    if (!setup) return -2;
    const int limitState = WholeOrMin(v[1]), first = WholeOrMin(v[2]), last = WholeOrMin(v[3]);
    switch (limitState) {
        case kAllLimitStates:
            // Every combination of each limit state; the line's numbers are not read.
            setup->InsertULS(-1, -1, 0);
            setup->InsertPLS(-1, -1, 0);
            setup->InsertSLS(-1, -1, 0);
            break;
        case 1: setup->InsertULS(-1, first, last); break;
        case 2: setup->InsertPLS(-1, first, last); break;
        case 3: setup->InsertSLS(-1, first, last); break;
        default: break;  // refused by the check at level 1 and above; appends nothing at level 0
    }
    AddChange(CID_DESIGN_SETUP, v, BASE_WRITE);
    return 0;
}

int CStructureCmd::Dcopt(std::string& rest, int showBoxes) {
    double v[20] = {1, 1, 1, 1, 0, 1, 1, 0, 0, 0, 1, 0, 0, 1, 1, 1, 0, 0, 0};
    std::string name;
    int r = CommandValues(rest, v, kOptionValues, name, showBoxes);
    if (r < 0) return r;
    r = CheckValues(v, showBoxes);
    if (r < -1) return r;
    CDesignSetup* setup = m_structure ? m_structure->GetDesignSetupPtr(WholeOrMin(v[0])) : nullptr;
    if (!setup) return -2;
    const int material = WholeOrMin(v[1]);
    if (material == kMaterialConcrete) {
        int at = kFirstOption;
        for (Setter set : kOptionSetters) set(*setup, WholeOrMin(v[at++]));
    } else if (material != kMaterialSteel) {
        return -2;  // steel designs take no switches from a setup; any other material is unknown
    }
    AddChange(CID_DESIGN_SETUP, v, BASE_WRITE);
    return 0;
}

int CStructureCmd::Dcsolve(std::string& rest, int showBoxes) {
    double v[20] = {1};
    std::string name;
    int r = CommandValues(rest, v, 1, name, showBoxes);
    if (r < 0) return r;
    r = CheckValues(v, showBoxes);
    if (r < -1) return r;
    if (!m_structure) return -2;
    BringModelUpToDate(showBoxes);
    const int setupNo = WholeOrMin(v[0]);
    int done = 0;
    int finished = 0;
    // The sections' own errors and warnings reach the error file as texts without a number: they are
    // counted on their way, so that the line can say the run was not clean.
    int errors = 0, warnings = 0;
    {
        CStructure* owner = m_structure;
        vx::CMessageRoute route(owner, [owner, &errors, &warnings](const std::string& text, int kind, int mode) {
            errors += kind == kKindError;
            warnings += kind == kKindWarning;
            owner->SendMessageA(text, kind, mode);
        });
        vx::CProgressDlg progress;
        progress.Create();
        progress.ShowProgressBar(1);
        progress.EnableCancelButton(0);
        progress.SetWindowText("Design calculations");
        progress.SetStatus("Running concrete design calculations");
        progress.SetRange(0, 10);
        progress.SetStep(1);
        progress.StepIt();
        finished = m_structure->CalculateDesignSetup(setupNo, 1, &done, nullptr, &progress);
        progress.DestroyWindow();
    }
    AddChange(CID_ALL_CALC_SECTION_RES, nullptr, BASE_WRITE);
    // A missing setup calculates nothing, which is no failure of the calculation.
    if (!finished && m_structure->GetDesignSetupPtr(setupNo)) {
        const std::string text = vx::Format("Design calculation of setup %d did not finish!", setupNo);
        Message(kDesignRunFailed, showBoxes, 0, 0.0, &text);
        return -2;
    }
    // A setup that designs nothing is no result: the sections it names got no forces of its
    // combinations (a misspelt line, a section no force reaches), and the user must hear which.
    // A section that could not be made has said so, and its error fails the line below.
    if (const CDesignSetup* setup = m_structure->GetDesignSetupPtr(setupNo); setup && done == 0 && errors == 0) {
        const std::string text =
            vx::Format("Design setup %d designed no section: none of the sections it names (%s) has section forces "
                       "of its load combinations.",
                       setupNo, NamedSections(*setup).c_str());
        Message(kDesignRunFailed, showBoxes, 0, 0.0, &text);
        return -2;
    }
    if (errors > 0 || warnings > 0) {
        const std::string text = vx::Format("The design calculation of setup %d gave %d error(s) and %d warning(s): see the "
                                            "messages above.",
                                            setupNo, errors, warnings);
        Message(errors > 0 ? kDesignRunErrors : kDesignRunWarnings, showBoxes, 0, 0.0, &text);
    }
    return 0;
}
