// What a PROJECT line that changes the design codes does to the parameter sets: the project gets
// the default sets of the new codes, as a new project of those codes gets them, and keeps every
// set a line gave.
//
// Steps (GiveDefaultsOfCodes), in order:
//  1. Each set of a kind whose defaults follow the codes (materials, design parameters, section
//     design parameters) that writes, under the old concrete code, the line of the old codes'
//     default set of its number (in either language of the defaults) is a default set: it is
//     replaced by a copy of the new codes' default set of that number.
//  2. Every other set was given by a line and stays as it was.
//  3. After the codes changed (the caller sets them), a kept set of a kind whose line layout
//     follows the concrete code, whose own line under the new code makes another set, is named
//     in one warning: under the new code its values mean other values.
#include <cstdlib>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "command/AsciiSections.h"
#include "command/AsciiWriter.h"
#include "command/StructureCmd.h"
#include "model/StructureKinds.h"
#include "platform/Format.h"

namespace {

// The default set `no` of `from` copied into `to`; false when `from` has none.
template <class Set, Set* (CStructure::*Get)(int) const, void (CStructure::*Add)(std::unique_ptr<Set>, int)>
bool CopyDefault(const CStructure& from, CStructure& to, int no) {
    const Set* set = (from.*Get)(no);
    if (!set) return false;
    auto copy = std::make_unique<Set>(*set);
    copy->SetStructure(&to);
    (to.*Add)(std::move(copy), 1);
    return true;
}

struct CodeSetKind {
    const char* what;  // as the warning names a set of the kind
    void (*section)(ascii::Writer&);
    bool (*copy)(const CStructure& from, CStructure& to, int no);
    bool layoutByCode;  // the line layout follows the concrete code
};

// The kinds of CreateDefaultContents whose sets depend on the codes; keep in the writer's order.
const CodeSetKind kCodeSetKinds[] = {
    {"MCONCR", ascii::Mconcr, CopyDefault<CConcrMatPar, &CStructure::GetConcrMatParPtr, &CStructure::AddConcrMatPar>,
     true},
    {"MSTEEL", ascii::Msteel, CopyDefault<CSteelMatPar, &CStructure::GetSteelMatParPtr, &CStructure::AddSteelMatPar>,
     false},
    {"MREINF", ascii::Mreinf, CopyDefault<CReinfMatPar, &CStructure::GetReinfMatParPtr, &CStructure::AddReinfMatPar>,
     true},
    {"MTEND", ascii::Mtend, CopyDefault<CPrestMatPar, &CStructure::GetPrestMatParPtr, &CStructure::AddPrestMatPar>,
     true},
    {"DPCONCR", ascii::Dpconcr, CopyDefault<CConcrDesPar, &CStructure::GetConcrDesParPtr, &CStructure::AddConcrDesPar>,
     false},
    {"DPSTEEL", ascii::Dpsteel, CopyDefault<CSteelDesPar, &CStructure::GetSteelDesParPtr, &CStructure::AddSteelDesPar>,
     false},
    {"DPREINF", ascii::Dpreinf, CopyDefault<CReinfDesPar, &CStructure::GetReinfDesParPtr, &CStructure::AddReinfDesPar>,
     true},
    {"DPTEND", ascii::Dptend, CopyDefault<CPrestDesPar, &CStructure::GetPrestDesParPtr, &CStructure::AddPrestDesPar>,
     true},
    {"DPSECT", ascii::Dpsect, CopyDefault<CSectDesPar, &CStructure::GetSectDesParPtr, &CStructure::AddSectDesPar>,
     true},
};

// The set number of a set line "KEYWORD, number, ...", or -1.
int SetNumber(const std::string& line) {
    const size_t comma = line.find(',');
    return comma == std::string::npos ? -1 : std::atoi(line.c_str() + comma + 1);
}

const std::string* LineOfSet(const std::vector<std::string>& lines, int no) {
    for (const std::string& l : lines)
        if (SetNumber(l) == no) return &l;
    return nullptr;
}

}  // namespace

std::vector<std::pair<int, int>> CStructureCmd::GiveDefaultsOfCodes(int oldConcr, int oldSteel, int newConcr,
                                                                    int newSteel) {
    std::vector<std::pair<int, int>> kept;  // (kind, set number) of the sets a line gave
    const int languages[] = {2, 1};
    for (size_t k = 0; k < std::size(kCodeSetKinds); ++k) {
        const CodeSetKind& kind = kCodeSetKinds[k];
        const std::vector<std::string> own = ascii::SectionLinesUnder(*m_structure, kind.section, oldConcr);
        for (const std::string& line : own) {
            const int no = SetNumber(line);
            bool replaced = false;
            for (int language : languages) {
                CStructure* before = ascii::Defaults(oldConcr, oldSteel, language);
                const std::vector<std::string> defaults = ascii::SectionLinesUnder(*before, kind.section, oldConcr);
                const std::string* def = LineOfSet(defaults, no);
                if (!def || *def != line) continue;
                replaced = kind.copy(*ascii::Defaults(newConcr, newSteel, language), *m_structure, no);
                break;
            }
            if (!replaced) kept.emplace_back(static_cast<int>(k), no);
        }
    }
    return kept;
}

void CStructureCmd::WarnSetsReadOtherwise(const std::vector<std::pair<int, int>>& kept, int oldConcr, int showBoxes) {
    const int code = m_structure->GetConcrCode();
    if (code == oldConcr || kept.empty()) return;
    ascii::TrialProjects trial;
    std::string names;
    for (size_t k = 0; k < std::size(kCodeSetKinds); ++k) {
        const CodeSetKind& kind = kCodeSetKinds[k];
        if (!kind.layoutByCode) continue;
        const std::vector<int> otherwise = ascii::SetsReadOtherwiseUnder(*m_structure, kind.section, code, trial);
        for (const auto& [keptKind, no] : kept) {
            if (keptKind != static_cast<int>(k)) continue;
            for (int n : otherwise)
                if (n == no) names += vx::Format("%s%s %d", names.empty() ? "" : ", ", kind.what, no);
        }
    }
    if (names.empty()) return;
    const std::string text = vx::Format(
        "The design code changes from %d to %d: the sets given before this line stay as they were given (%s), "
        "and code %d reads their values otherwise (its own line of each set makes another set). Give these sets "
        "again after this line, or give the codes before the sets (PROJECT first, or vexa-batch --codes).",
        oldConcr, code, names.c_str(), code);
    Message(2412, showBoxes, 0, 0.0, &text);
}
