// Value checks of command lines: the dispatcher by command number, the range check, and the
// checks of the control commands (CLEAR, DELETE, PROJECT).
//
// Conventions of every check:
//  1. Result 0 passes, -1 means a warning was given and the line goes on, below -1 refuses it.
//  2. Warning level 0 (or below) passes everything but the range completion of StepCheck.
//  3. Integer tests use the value truncated toward zero; a value outside the int range (such as
//     the not-given mark -1e101) reads as the smallest int (vx::num::WholeOrMin).
// Each command's check stands in its row of the command table (command/CommandTable.cpp).
#include <algorithm>
#include <climits>
#include <map>

#include "command/CommandTable.h"
#include "command/ObjectNumber.h"
#include "command/StructureCmd.h"
#include "model/Element.h"
#include "model/Structure.h"
#include "platform/Format.h"
#include "platform/NumberRange.h"

using vx::num::WholeOrMin;

int CStructureCmd::CheckValues(double* values, int showBoxes) {
    return m_row ? DataCheck(m_row->number, values, showBoxes) : 0;
}

namespace {

// The commands that make a numbered object, and where on the line its number stands (1-based;
// a second position for the last number of a range the line makes). Keep in command-number order.
struct NumberedObject {
    int command;
    const char* keyword;
    int first, last;
    const char *en, *nb;
};
constexpr NumberedObject kNumberedObjects[] = {
    {1, "ELEM", 1, 2, "element", "element"},
    {2, "NODE", 1, 2, "node", "knutepunkt"},
    {5, "POLY", 3, 0, "polyline", "polylinje"},
    {6, "SECTPT", 4, 0, "section point", "tverrsnittspunkt"},
    {9, "AREAELEM", 3, 0, "area element", "flateelement"},
    {10, "LINEELEM", 3, 0, "line element", "linjeelement"},
    {11, "REFLINE", 1, 0, "reference line", "referanselinje"},
    {18, "FORCE", 2, 0, "load case or combination", "lasttilfelle eller lastkombinasjon"},
    {19, "DISPL", 2, 0, "load case or combination", "lasttilfelle eller lastkombinasjon"},
    {20, "RETYP", 1, 0, "reinforcement type", "armeringstype"},
    {22, "MCONCR", 1, 0, "material set", "materialsett"},
    {23, "MSTEEL", 1, 0, "material set", "materialsett"},
    {24, "MREINF", 1, 0, "material set", "materialsett"},
    {26, "LOAD", 1, 0, "load case", "lasttilfelle"},
    {30, "ORDCOMB", 1, 0, "load combination", "lastkombinasjon"},
    {36, "TRAFLINE", 1, 0, "traffic line", "trafikklinje"},
    {37, "TRAFLOAD", 1, 0, "traffic load", "trafikklast"},
    {38, "EARTHQUA", 1, 0, "load case", "lasttilfelle"},
    {39, "DYNWIND", 1, 0, "load case", "lasttilfelle"},
    {40, "CREEPCMB", 1, 0, "creep combination", "kryptallskombinasjon"},
    {41, "CREEPLC", 1, 0, "load case", "lasttilfelle"},
    {43, "MODEL", 1, 0, "model", "modell"},
    {45, "CALCGRP", 1, 0, "calculation group", "beregningsgruppe"},
    {46, "ANALYSIS", 1, 0, "analysis", "analyse"},
    {47, "SORTCOMB", 1, 0, "sorted combination", "sortert kombinasjon"},
    {48, "SORTLINE", 1, 0, "sort line", "sorteringslinje"},
    {49, "RFLNODE", 1, 2, "node", "knutepunkt"},
    {50, "AXISNODE", 1, 2, "node", "knutepunkt"},
    {51, "AXIS2NOD", 1, 2, "node", "knutepunkt"},
    {52, "NODECOORD", 1, 2, "node", "knutepunkt"},
    {53, "MPREST", 1, 0, "material set", "materialsett"},
    {56, "DPSECT", 1, 0, "design parameter set", "dimensjoneringssett"},
    {57, "DPCONCR", 1, 0, "design parameter set", "dimensjoneringssett"},
    {58, "DPSTEEL", 1, 0, "design parameter set", "dimensjoneringssett"},
    {59, "DPREINF", 1, 0, "design parameter set", "dimensjoneringssett"},
    {60, "DPPREST", 1, 0, "design parameter set", "dimensjoneringssett"},
    {61, "RE", 3, 0, "reinforcement group", "armeringsgruppe"},
    {63, "SHRE", 3, 0, "stirrup group", "b\u00f8ylegruppe"},
    {66, "TEND", 3, 0, "prestress group", "spennarmeringsgruppe"},
    {68, "SHEAR", 3, 0, "shear area", "skj\u00e6rareal"},
    {70, "TORAR", 3, 0, "torsion area", "torsjonsareal"},
    {72, "DCSETUP", 1, 0, "design setup", "dimensjoneringsoppsett"},
    {77, "SECTFORCE", 1, 0, "force set", "kraftsett"},
    {78, "CHART", 1, 0, "chart", "diagram"},
    {80, "SHRETYP", 1, 0, "shear reinforcement type", "skj\u00e6rarmeringstype"},
    {92, "CONSEQ", 1, 0, "construction sequence", "byggesekvens"},
    {110, "TENDON", 1, 0, "tendon", "spennkabel"},
    {120, "EQSPEC", 1, 0, "spectrum", "spekter"},
    {125, "WINDSPEC", 1, 0, "spectrum", "spekter"},
    {130, "XSECT", 2, 0, "section (station)", "tverrsnitt (stasjon)"},
    {132, "MEMBER", 1, 0, "member", "konstruksjonsdel"},
    {133, "ANSETUP", 1, 0, "analysis setup", "analyseoppsett"},
    {151, "ESEL", 1, 0, "selection", "utvalg"},
    {1002, "PT", 3, 0, "section point", "tverrsnittspunkt"},
    {1004, "SECT", 2, 0, "section (station)", "tverrsnitt (stasjon)"},
    {1005, "SUBAR", 3, 0, "sub-area", "delareal"},
    {1007, "TE", 3, 0, "prestress group", "spennarmeringsgruppe"},
};

}  // namespace

// Checked at every warning level, as the line's values are read (CommandValues), before any
// other check reads the number: a number outside would be kept, and no save of the project
// would succeed afterwards.
int CStructureCmd::ObjectNumberCheck(int command, const double* values, int count, int showBoxes) {
    const auto row = std::lower_bound(std::begin(kNumberedObjects), std::end(kNumberedObjects), command,
                                      [](const NumberedObject& o, int c) { return o.command < c; });
    if (row == std::end(kNumberedObjects) || row->command != command) return 0;
    for (const int pos : {row->first, row->last}) {
        if (pos < 1 || pos > count ||
            vx::num::FitsWhole(values[pos - 1], vx::cmd::kMinObjectNumber, vx::cmd::kMaxObjectNumber))
            continue;
        const std::string text =
            m_language == 1
                ? vx::Format("%s verdi %d: %s %.15g er utenfor %lld til %lld, numrene et prosjekts dokument og "
                             "modellbase kan holde (et nummer og det neste m\u00e5 passe i et heltall); gi et nummer "
                             "innenfor!",
                             row->keyword, pos, row->nb, values[pos - 1], vx::cmd::kMinObjectNumber,
                             vx::cmd::kMaxObjectNumber)
                : vx::Format("%s value %d: %s %.15g is outside %lld to %lld, the numbers a project's document and "
                             "model base hold (a number and the next one must fit an int); give a number inside!",
                             row->keyword, pos, row->en, values[pos - 1], vx::cmd::kMinObjectNumber,
                             vx::cmd::kMaxObjectNumber);
        return Refuse(3400, showBoxes, 0, 0.0, &text);
    }
    return 0;
}

int CStructureCmd::DataCheck(int command, double* values, int showBoxes) {
    if (!values) return 0;
    const CommandRow* row = FindCommandRow(command);
    if (!row || !row->check) return 0;
    m_stepWarning = 0;
    const int r = (this->*(row->check))(values, showBoxes);
    const int worst = std::min(r, m_stepWarning);
    m_stepWarning = 0;
    return worst;
}

int CStructureCmd::StepCheck(int /*unused*/, double* range, int showBoxes) {
    if (!range) return 0;
    vx::num::Range walk = vx::num::Range::Of(range);
    if (walk.last == 0 && walk.step == 0) {  // one number
        walk.last = walk.first;
        walk.step = 1;
        range[1] = range[0];
        range[2] = 1.0;
    }
    if (walk.step == 0 && walk.first == walk.last) {
        walk.step = 1;
        range[2] = 1.0;
    }
    const int code = walk.Check();
    if (code == 3501 || code == 3500) return Refuse(code, showBoxes);
    if (code == 2200) {
        Message(2200, showBoxes, 0, 0.0, nullptr);
        m_stepWarning = -1;
        return -1;
    }
    return 0;
}

int CStructureCmd::WalkBound(const double* range, int showBoxes) {
    if (vx::num::Range::Of(range).Count() <= kMaxRangeNumbers) return 0;
    return Refuse(3373, showBoxes, static_cast<int>(kMaxRangeNumbers));
}

int CStructureCmd::ClearDataCheck(double* values, int showBoxes) {
    if (m_warnLevel < 1) return 0;
    const int what = WholeOrMin(values[0]);
    if (what != -1 && what != 1) return Refuse(2102, showBoxes);
    return 0;
}

int CStructureCmd::DeleteDataCheck(double* values, int showBoxes) {
    // A range warning (step larger than the range) lets the line go on, but the checks of the
    // kind and of connected nodes still run: they guard the model, not the range.
    const int step = StepCheck(0, values + 1, showBoxes);
    if (step < -1) return step;
    if (m_warnLevel < 1) return step;
    const int kind = WholeOrMin(values[0]);
    if (kind != 1 && kind != 2) return Refuse(3338, showBoxes, kind, values[0]);
    if (kind == 1 && m_structure) {
        // The first element (in list order) that uses each node.
        std::map<int, int> userOf;
        if (ObjList<CElement>* elements = m_structure->GetElementList()) {
            for (const CElement* e : *elements) {
                for (int node : {e->GetNodeNo1(), e->GetNodeNo2(), e->GetNodeNo3()})
                    userOf.emplace(node, e->GetNo());
            }
        }
        const long long from = WholeOrMin(values[1]), to = WholeOrMin(values[2]), by = WholeOrMin(values[3]);
        // ALL (first number -1) deletes every node: refused while any element uses one, named by
        // the first such element, as for a single node (elements without nodes would be left).
        if (from == -1) {
            if (ObjList<CElement>* elements = m_structure->GetElementList())
                for (const CElement* e : *elements)
                    for (int node : {e->GetNodeNo1(), e->GetNodeNo2(), e->GetNodeNo3()})
                        if (node != 0 && m_structure->GetNodePtr(node)) return Refuse(3515, showBoxes, e->GetNo());
            return step;
        }
        // The range is walked from its first number; report the first used node met.
        const bool up = by > 0;
        auto it = up ? userOf.lower_bound(static_cast<int>(from)) : userOf.end();
        if (up) {
            for (; it != userOf.end() && it->first <= to; ++it)
                if ((it->first - from) % by == 0) return Refuse(3515, showBoxes, it->second);
        } else if (by < 0) {
            for (auto r = userOf.rbegin(); r != userOf.rend(); ++r) {
                if (r->first > from) continue;
                if (r->first < to) break;
                if ((from - r->first) % (-by) == 0) return Refuse(3515, showBoxes, r->second);
            }
        }
    }
    return step;
}

int CStructureCmd::ProjectDataCheck(double* values, int showBoxes) {
    if (m_warnLevel < 1) return 0;
    const int concrete = WholeOrMin(values[1]);
    // Every code that has default contents: a project of any of them must read its own backup.
    if (concrete < 101 || concrete > 106) return Refuse(3137, showBoxes);
    const int steel = WholeOrMin(values[2]);
    if (steel < 201 || steel > 202) return Refuse(3138, showBoxes);
    return 0;
}
