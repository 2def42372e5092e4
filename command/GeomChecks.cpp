// Value checks of the geometry, key-section, material, design-parameter, tendon and design
// calculation commands. Same conventions as the other checks (command/DataCheck.cpp): warning
// level 0 or below runs only range completions, the first failing test gives its message and
// result, later tests do not run. A key section is named by (reference line, station) in the
// first two values; its absence gives 3015.
#include <algorithm>
#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include "command/FrameSection.h"
#include "command/StructureCmd.h"
#include "design/DesPar.h"
#include "design/ParSetRules.h"
#include "design/ReinfType.h"
#include "design/Tendon.h"
#include "geometry/ConcreteShapeDims.h"
#include "geometry/KeySection.h"
#include "geometry/RefLine.h"
#include "model/Element.h"
#include "model/Node.h"
#include "model/Structure.h"
#include "platform/Format.h"
#include "platform/NumberRange.h"

using vx::num::WholeOrMin;

namespace {

bool Given(double v) { return v > CStructureCmd::kNotGiven; }

// Values a handler of the longest lines reads (SUBAR, SHREPT): checks never look past them.
constexpr int kLongLineValues = 110;

}  // namespace

int CStructureCmd::KeySectionCheck(const double* v, int showBoxes) {
    if (KeySectionAt(WholeOrMin(v[0]), v[1])) return 0;
    return Refuse(3015, showBoxes, WholeOrMin(v[0]), v[1]);
}

int CStructureCmd::Refuse(int code, int showBoxes, int n, double x, const std::string* text) {
    Message(code, showBoxes, n, x, text);
    return -2;
}

// Station interval test of SECT and XSECT on lines numbered 1 or more: 2104 and -1 outside.
int CStructureCmd::StationIntervalCheck(const double* v, int showBoxes) {
    const int lineNo = WholeOrMin(v[0]);
    if (lineNo < 1) return 0;
    CRefLine* line = m_structure->GetRefLinePtr(lineNo);
    const double start = line->GetStationStart();
    const double end = line->GetStationEnd();
    if (v[1] < start || v[1] > end) {
        const std::string interval = vx::Format("<%.3lf, %.3lf>", start, end);
        Message(2104, showBoxes, lineNo, v[1], &interval);
        return -1;
    }
    return 0;
}

// --- key sections and their contents ------------------------------------------------------------

int CStructureCmd::GeomsectDataCheck(double* v, int showBoxes) {
    if (m_warnLevel < 1) return 0;
    if (v[0] < 1) return Refuse(3103, showBoxes);
    const int type = WholeOrMin(v[1]);
    if (!IsFrameSectionType(type)) return Refuse(3304, showBoxes, type);
    if (v[2] < 0) return Refuse(3104, showBoxes);
    if (v[3] < 0 || v[3] > 1) return Refuse(3105, showBoxes);
    return 0;
}

int CStructureCmd::SectDataCheck(double* v, int showBoxes) {
    if (m_warnLevel < 1) return 0;
    const int lineNo = WholeOrMin(v[0]);
    if (!(m_structure && m_structure->GetRefLinePtr(lineNo))) return Refuse(3010, showBoxes, lineNo);
    const int kind = WholeOrMin(v[2]);
    if (kind < 11 || kind > 13) return Refuse(3344, showBoxes, kind);
    if (!m_structure->GetConcrMatParPtr(WholeOrMin(v[3]))) return Refuse(3045, showBoxes, WholeOrMin(v[3]));
    if (!m_structure->GetConcrDesParPtr(WholeOrMin(v[4]))) return Refuse(3046, showBoxes, WholeOrMin(v[4]));
    const CSectDesPar* set = m_structure->GetSectDesParPtr(WholeOrMin(v[5]));
    if (!set) return Refuse(3047, showBoxes, WholeOrMin(v[5]));
    const int conn = WholeOrMin(v[6]);
    if (conn < 1 || conn > 4) return Refuse(3345, showBoxes, conn);
    // The warnings come last: they let the line go on, so they must not hide a refusal.
    const int other = SectDesParMaterialCheck("SECT", 6, 1, *set, showBoxes);
    return StationIntervalCheck(v, showBoxes) < 0 || other < 0 ? -1 : 0;
}

int CStructureCmd::XsectDataCheck(double* v, int showBoxes) {
    if (m_warnLevel < 1) return 0;
    const int lineNo = WholeOrMin(v[0]);
    if (!(m_structure && m_structure->GetRefLinePtr(lineNo))) return Refuse(3010, showBoxes, lineNo);
    if (lineNo >= 1 && v[1] < 0) return Refuse(3356, showBoxes, lineNo);
    const int type = WholeOrMin(v[2]);
    // Library profile n (0-based) is type 10000 + n.
    const int profiles = static_cast<int>(m_structure->GetProfileLib().size());
    const bool profile = type >= 10000 && type - 10000 < profiles;
    const bool typeOk = (type >= 1 && type <= 5) || (type >= 11 && type <= 14) || (type >= 20 && type <= 22) ||
                        (type >= 1000 && type <= 1005) || profile || type == -10;
    if (!typeOk) return Refuse(3351, showBoxes);
    // A section given by its values keeps E and Poisson's ratio as SECTINS does, and the writer
    // gives it back as a SECTINS line: the same limits, or the written model would not read back.
    if (type >= 1 && type <= 5) {
        if (v[3] < 0) return Refuse(3104, showBoxes);
        if (v[4] < 0 || v[4] > 1) return Refuse(3105, showBoxes);
    }
    if ((type >= 11 && type <= 14) || type >= 1000) {
        const int kind = WholeOrMin(v[3]);
        if (kind != 1 && kind != 2) return Refuse(3350, showBoxes, kind);
        const int mat = WholeOrMin(v[4]), des = WholeOrMin(v[5]);
        if (kind == 1) {
            if (!m_structure->GetConcrMatParPtr(mat)) return Refuse(3045, showBoxes, mat);
            if (!m_structure->GetConcrDesParPtr(des)) return Refuse(3046, showBoxes, des);
        } else {
            if (!m_structure->GetSteelMatParPtr(mat)) return Refuse(3050, showBoxes, mat);
            if (!m_structure->GetSteelDesParPtr(des)) return Refuse(3051, showBoxes, des);
        }
        const CSectDesPar* set = m_structure->GetSectDesParPtr(WholeOrMin(v[6]));
        if (!set) return Refuse(3047, showBoxes, WholeOrMin(v[6]));
        // The warnings come last: they let the line go on, so they must not hide a refusal (an
        // undefined material would be kept, and refused when the written model is read).
        const int other = SectDesParMaterialCheck("XSECT", 7, kind, *set, showBoxes);
        return StationIntervalCheck(v, showBoxes) < 0 || other < 0 ? -1 : 0;
    } else if (type == -10) {
        const int source = WholeOrMin(v[3]);
        if (!m_structure->GetRefLinePtr(source)) return Refuse(3010, showBoxes, source);
        if (!m_structure->GetKeySectionPtr(source, v[4])) return Refuse(3015, showBoxes, source, v[4]);
    }
    return StationIntervalCheck(v, showBoxes) < 0 ? -1 : 0;
}

// A section design set is of one material: a steel set holds buckling lengths, curves and lateral
// buckling data, a concrete set slenderness, creep and tolerances. A section on a set of the other
// material is designed without what its own check needs (2431 and -1).
int CStructureCmd::SectDesParMaterialCheck(const char* keyword, int position, int kind, const CSectDesPar& set,
                                           int showBoxes) {
    const int setKind = set.GetType();
    if (setKind == kind || (setKind != 1 && setKind != 2)) return 0;
    const bool no = m_language == 1;
    const std::string named = vx::Format("%d ('%s')", set.GetNo(), set.GetName().c_str());
    const std::string head = std::string(keyword) + ": ", at = std::to_string(position);
    const std::string text =
        kind == 2 ? (no ? head + "et st\u00e5ltverrsnitt med tverrsnittsdesignsett " + named +
                              ", et betongsett: st\u00e5lkontrollen f\u00e5r ingen knekklengder, knekkurver eller "
                              "vippedata fra det, s\u00e5 knekking og vipping kontrolleres ikke (N/Nk er "
                              "spenningskontrollen alene). Gi et st\u00e5lsett (DPSECT type 2; sett 2 er "
                              "standard st\u00e5lsett) i verdi " + at + "!"
                        : head + "a steel section on section design set " + named +
                              ", a concrete set: the steel check takes no buckling lengths, curves or lateral "
                              "buckling data from it, so it checks no flexural or lateral-torsional buckling (N/Nk is "
                              "the stress check alone). Name a steel set (DPSECT type 2; set 2 is the default steel "
                              "set) in value " + at + "!")
                  : (no ? head + "et betongtverrsnitt med tverrsnittsdesignsett " + named +
                              ", et st\u00e5lsett: dimensjoneringen f\u00e5r ingen knekklengder, slankhet eller "
                              "kryptall fra det, s\u00e5 andreordensmomentet beregnes ikke. Gi et betongsett "
                              "(DPSECT type 1; sett 1 er standard betongsett) i verdi " + at + "!"
                        : head + "a concrete section on section design set " + named +
                              ", a steel set: the design takes no buckling lengths, slenderness limits or creep factor "
                              "from it, so it computes no second-order moment. Name a concrete set (DPSECT type 1; set "
                              "1 is the default concrete set) in value " + at + "!");
    Message(2431, showBoxes, 0, 0.0, &text);
    return -1;
}

int CStructureCmd::DimDataCheck(double* v, int showBoxes) {
    if (m_warnLevel < 1) return 0;
    if (KeySectionCheck(v, showBoxes) < 0) return -2;
    const CKeySection* ks = KeySectionAt(WholeOrMin(v[0]), v[1]);
    // The concrete shapes' dimensions (mm): a zero, negative or endless length makes no section,
    // and a design on it divides by zero.
    const int type = ks->GetType();
    if (const vx::ConcreteShapeDims* row = vx::FindConcreteShapeDims(type)) {
        const int i = vx::ShapeDimensionFault(*row, v + 2);
        if (i >= 0) {
            const std::string text =
                vx::Format("DIM: section type %d: d%d = %g mm is not a length %s 0 and at most %.0f mm.", type, i + 1,
                           v[2 + i], i < row->outer ? "above" : "of", vx::kMaxShapeDimensionMm);
            return Refuse(3397, showBoxes, 0, 0.0, &text);
        }
    }
    if (type == 12 && v[3] > 0 && !(v[2] > v[3])) return Refuse(3055, showBoxes, WholeOrMin(v[0]), v[1]);
    return 0;
}

int CStructureCmd::ConnDataCheck(double* v, int showBoxes) {
    if (m_warnLevel < 1) return 0;
    if (WholeOrMin(v[0]) == 0) return Refuse(3353, showBoxes);
    if (KeySectionCheck(v, showBoxes) < 0) return -2;
    const int kind = WholeOrMin(v[2]);
    if (kind != 1 && kind != 2) return Refuse(3352, showBoxes, kind);
    if (kind == 2 && !KeySectionAt(WholeOrMin(v[0]), v[1])->GetSectPointPtr(static_cast<double>(WholeOrMin(v[3]))))
        return Refuse(3052, showBoxes, WholeOrMin(v[3]));
    return 0;
}

int CStructureCmd::PtfuncDataCheck(double* v, int showBoxes) {
    if (m_warnLevel < 1) return 0;
    return KeySectionCheck(v, showBoxes);
}

int CStructureCmd::PolyDataCheck(double* v, int showBoxes) {
    if (m_warnLevel < 1) return 0;
    if (KeySectionCheck(v, showBoxes) < 0) return -2;
    const int no = WholeOrMin(v[2]), closing = WholeOrMin(v[3]), type = WholeOrMin(v[4]);
    if (no < 1) return Refuse(3128, showBoxes);
    if (closing != 0 && closing != 1) return Refuse(3332, showBoxes, closing);
    if (type < 1 || type > 3) return Refuse(3333, showBoxes, type);
    if (m_warnLevel >= 2 && KeySectionAt(WholeOrMin(v[0]), v[1])->GetPolyLinePtr(no))
        return Refuse(2023, showBoxes, no);
    return 0;
}

int CStructureCmd::PanelDataCheck(double* v, int showBoxes) {
    if (m_warnLevel < 1) return 0;
    if (KeySectionCheck(v, showBoxes) < 0) return -2;
    if (WholeOrMin(v[2]) < 1) return Refuse(3139, showBoxes);
    const CKeySection* ks = KeySectionAt(WholeOrMin(v[0]), v[1]);
    for (int k : {3, 4})
        if (!ks->GetSectPointPtr(static_cast<double>(WholeOrMin(v[k])))) return Refuse(3052, showBoxes, WholeOrMin(v[k]));
    if (!(v[5] > 0)) return Refuse(3602, showBoxes);
    return 0;
}

int CStructureCmd::ReDataCheck(double* v, int showBoxes) {
    if (m_warnLevel < 1) return 0;
    if (KeySectionCheck(v, showBoxes) < 0) return -2;
    if (WholeOrMin(v[2]) < 1) return Refuse(3126, showBoxes);
    CKeySection* ks = KeySectionAt(WholeOrMin(v[0]), v[1]);
    const int type = ks->GetType();
    if (type == 12) {
        if (WholeOrMin(v[5]) < 1 || v[5] > 2) return Refuse(3176, showBoxes);
    } else if (type != 11 && type != 13) {
        return Refuse(3175, showBoxes);
    }
    // Covers are measured into the concrete from its faces: a negative one lays the bars outside
    // it, where a design would count them as if they were inside.
    const int group = WholeOrMin(v[2]);
    const int first = type == 11 ? 5 : 7, last = type == 11 ? 8 : (type == 12 ? 7 : 6);
    for (int i = first; i <= last; ++i) {
        // A cover not given takes the handler's default.
        if (!Given(v[i]) || vx::IsBarCover(v[i])) continue;
        const std::string text =
            vx::Format("RE: the cover %g mm of group %d lays its bars outside the concrete.", v[i], group);
        return Refuse(3397, showBoxes, 0, 0.0, &text);
    }
    if (ReCoverCheck(*ks, v, showBoxes) < 0) return -1;
    if (m_warnLevel >= 2 && ks->GetReinfGroupPtr(WholeOrMin(v[2]))) {
        Message(2022, showBoxes, WholeOrMin(v[2]), 0.0, nullptr);
        return -1;
    }
    return 0;
}

// A cover of a rectangle's or circle's group measured from its face past the middle of the
// concrete it lies in lays the group's bars on the other side of the centre line (top bars below
// it): the group then works as the opposite face's reinforcement. On an outer face the concrete is
// the section (half its height, width or radius), on the inner face of a box or tube the wall
// (its thickness). 2432 and -1.
int CStructureCmd::ReCoverCheck(const CKeySection& ks, const double* v, int showBoxes) {
    const double* p = ks.GetParams();  // mm: type 11 b, h, walls left, right, top, bottom; 12 r, wall
    const int type = ks.GetType(), group = WholeOrMin(v[2]);
    double cover = 0.0, room = 0.0;
    const char *what = "", *whatNo = "";
    if (type == 11) {
        const int face = WholeOrMin(v[3]);
        const bool inner = WholeOrMin(v[4]) == 1, level = face == 1 || face == 2;
        if (face < 1 || face > 4) return 0;
        cover = std::max(v[5], v[6]);
        static constexpr int kWallOfFace[5] = {0, 4, 5, 2, 3};  // top, bottom, left, right walls
        room = inner ? p[kWallOfFace[face]] : (level ? p[1] : p[0]) / 2.0;
        what = inner ? "the wall thickness" : (level ? "half the section height" : "half the section width");
        whatNo = inner ? "veggtykkelsen" : (level ? "halve tverrsnittsh\u00f8yden" : "halve tverrsnittsbredden");
    } else if (type == 12) {
        const bool inner = WholeOrMin(v[5]) == 2;
        cover = v[7];
        room = inner ? p[1] : p[0];
        what = inner ? "the wall thickness" : "the radius";
        whatNo = inner ? "veggtykkelsen" : "radien";
    }
    if (!(room > 0.0) || !(cover > room)) return 0;
    const std::string text =
        m_language == 1
            ? vx::Format("RE gruppe %d: overdekningen %g mm er st\u00f8rre enn %s, %g mm: st\u00e5ngene ligger "
                         "p\u00e5 den andre siden av midten. Overdekningen er i mm fra flaten!",
                         group, cover, whatNo, room)
            : vx::Format("RE group %d: the cover %g mm is more than %s, %g mm: its bars lie on the other side of the "
                         "middle. Covers are in mm from the face!",
                         group, cover, what, room);
    Message(2432, showBoxes, 0, 0.0, &text);
    return -1;
}

// REAS and SHREAS: the group, its material and parameters, then the chosen type and the list of
// types from value 9 on. `shear` picks the shear reinforcement lists.
int CStructureCmd::ReinfAssignCheck(double* v, int showBoxes, bool shear) {
    if (m_warnLevel < 1) return 0;
    if (KeySectionCheck(v, showBoxes) < 0) return -2;
    CKeySection* ks = KeySectionAt(WholeOrMin(v[0]), v[1]);
    const int group = WholeOrMin(v[2]);
    if (shear ? !ks->GetShearReinfPtr(group) : !ks->GetReinfGroupPtr(group))
        return Refuse(shear ? 3040 : 3037, showBoxes, group);
    if (!m_structure->GetReinfMatParPtr(WholeOrMin(v[3]))) return Refuse(3033, showBoxes, WholeOrMin(v[3]));
    if (!m_structure->GetReinfDesParPtr(WholeOrMin(v[4]))) return Refuse(3034, showBoxes, WholeOrMin(v[4]));
    auto typeExists = [&](int no) {
        return shear ? m_structure->GetShearReinfTypePtr(no) != nullptr : m_structure->GetReinfTypePtr(no) != nullptr;
    };
    const int chosen = WholeOrMin(v[6]);
    if (!typeExists(chosen)) return Refuse(3032, showBoxes, chosen);
    int result = 0;
    if (Given(v[8])) {
        // Values 9 to 100 (indices 8 to 99) list the types to choose among.
        for (int k = 8; k < 100; ++k) {
            if (!Given(v[k])) {
                Message(2103, showBoxes, 0, 0.0, nullptr);
                result = -1;
                break;
            }
            if (WholeOrMin(v[k]) == chosen) break;
        }
        for (int k = 8; k < 100 && Given(v[k]); ++k)
            if (!typeExists(WholeOrMin(v[k]))) return Refuse(3032, showBoxes, WholeOrMin(v[k]));
    }
    return result;
}

int CStructureCmd::ReasDataCheck(double* v, int showBoxes) { return ReinfAssignCheck(v, showBoxes, false); }

int CStructureCmd::ShreasDataCheck(double* v, int showBoxes) { return ReinfAssignCheck(v, showBoxes, true); }

int CStructureCmd::ShreDataCheck(double* v, int showBoxes) {
    if (m_warnLevel < 1) return 0;
    if (KeySectionCheck(v, showBoxes) < 0) return -2;
    if (WholeOrMin(v[2]) < 1) return Refuse(3126, showBoxes);
    if (m_warnLevel >= 2 && KeySectionAt(WholeOrMin(v[0]), v[1])->GetShearReinfPtr(WholeOrMin(v[2]))) {
        Message(2024, showBoxes, WholeOrMin(v[2]), 0.0, nullptr);
        return -1;
    }
    return 0;
}

int CStructureCmd::ShreptDataCheck(double* v, int showBoxes) {
    if (m_warnLevel < 1) return 0;
    if (KeySectionCheck(v, showBoxes) < 0) return -2;
    if (!KeySectionAt(WholeOrMin(v[0]), v[1])->GetShearReinfPtr(WholeOrMin(v[2])))
        return Refuse(3040, showBoxes, WholeOrMin(v[2]));
    return 0;
}

int CStructureCmd::ShearDataCheck(double* v, int showBoxes) {
    if (m_warnLevel < 1) return 0;
    if (WholeOrMin(v[2]) < 1) return Refuse(3129, showBoxes);
    if (KeySectionCheck(v, showBoxes) < 0) return -2;
    const int dir = WholeOrMin(v[3]);
    if (dir < 0 || dir > 2) return Refuse(3334, showBoxes, dir);
    if (!KeySectionAt(WholeOrMin(v[0]), v[1])->GetSubAreaPtr(WholeOrMin(v[4])))
        return Refuse(3035, showBoxes, WholeOrMin(v[4]));
    return 0;
}

int CStructureCmd::TorarDataCheck(double* v, int showBoxes) {
    if (m_warnLevel < 1) return 0;
    if (WholeOrMin(v[2]) < 1) return Refuse(3129, showBoxes);
    if (KeySectionCheck(v, showBoxes) < 0) return -2;
    const int type = WholeOrMin(v[3]);
    if (type != 0 && type != 1) return Refuse(3335, showBoxes, type);
    const CKeySection* ks = KeySectionAt(WholeOrMin(v[0]), v[1]);
    const int last = type == 1 ? 7 : 4;
    for (int k = 4; k <= last; ++k)
        if (!ks->GetSubAreaPtr(WholeOrMin(v[k]))) return Refuse(3035, showBoxes, WholeOrMin(v[k]));
    return 0;
}

int CStructureCmd::Subar_DataCheck(double* v, int showBoxes) {
    if (m_warnLevel < 1) return 0;
    if (KeySectionCheck(v, showBoxes) < 0) return -2;
    if (WholeOrMin(v[2]) < 1) return Refuse(3129, showBoxes);
    // 0 BEAM to 5 PLATE: the writer writes every type, and each must read back.
    const int type = WholeOrMin(v[3]);
    if (type < 0 || type > 5) return Refuse(3336, showBoxes, type);
    const bool ns = m_structure->GetConcrCode() == 105;
    if (ns) {
        const double a = v[4];
        const bool ok = (a >= 21.8 - 1e-5 && a <= 63.5 + 1e-5) || std::fabs(a + 1) < 1e-5 || std::fabs(a + 2) < 1e-5;
        if (!ok) return Refuse(3174, showBoxes, WholeOrMin(a), a);
    }
    const int first = ns ? 9 : 8;
    const int count = ns ? 99 : 100;
    const CKeySection* ks = KeySectionAt(WholeOrMin(v[0]), v[1]);
    int last = first;
    for (; last < first + count && last < kLongLineValues && Given(v[last]); ++last)
        if (!ks->GetSectPointPtr(v[last])) return Refuse(3052, showBoxes, WholeOrMin(v[last]), v[last]);
    // Given corners name points of the outline: one that is not would be dropped, and the sub-area
    // kept with corners it cannot find.
    const int firstCorner = ns ? 5 : 4;
    if (vx::num::WholeOrZero(v[firstCorner]) > 0)
        for (int c = firstCorner; c < firstCorner + 4; ++c) {
            const int corner = vx::num::WholeOrZero(v[c]);
            bool onOutline = false;
            for (int k = first; k < last && !onOutline; ++k) onOutline = v[k] == corner;
            if (!onOutline) {
                const std::string text = vx::Format("Corner %c of the sub-area, point %d, is not a point of its outline!",
                                                    static_cast<char>('A' + c - firstCorner), corner);
                return Refuse(3057, showBoxes, 0, 0.0, &text);
            }
        }
    return 0;
}

int CStructureCmd::SubarDataCheck(double* v, int showBoxes) {
    if (m_warnLevel < 1) return 0;
    if (WholeOrMin(v[2]) < 1) return Refuse(3129, showBoxes);
    if (KeySectionCheck(v, showBoxes) < 0) return -2;
    const int type = WholeOrMin(v[3]);
    if (type < 1 || type > 5) return Refuse(3336, showBoxes, type);
    const bool ns = m_structure->GetConcrCode() == 105;
    const int first = ns ? 9 : 8;
    const int maxPairs = ns ? 99 : 100;
    const CKeySection* ks = KeySectionAt(WholeOrMin(v[0]), v[1]);
    int pairs = 0;
    for (int k = first; pairs < maxPairs && k + 1 < kLongLineValues && Given(v[k]) && Given(v[k + 1]); k += 2) {
        if (!ks->GetSectPointPtr(WholeOrMin(v[k]), v[k + 1])) return Refuse(3036, showBoxes, WholeOrMin(v[k + 1]), v[k + 1]);
        ++pairs;
    }
    if (WholeOrMin(v[4]) > 0)
        for (int k = 4; k <= 7; ++k)
            if (WholeOrMin(v[k]) > pairs + 1) return Refuse(3601, showBoxes, WholeOrMin(v[k]));
    return 0;
}

int CStructureCmd::TeDataCheck(double* v, int showBoxes) {
    if (m_warnLevel < 1) return 0;
    if (KeySectionCheck(v, showBoxes) < 0) return -2;
    if (WholeOrMin(v[14]) < 0) return Refuse(3172, showBoxes, WholeOrMin(v[14]));
    const int type = WholeOrMin(v[15]);
    if (type != 0 && type != 1) return Refuse(3173, showBoxes, type);
    if (m_warnLevel >= 2 && KeySectionAt(WholeOrMin(v[0]), v[1])->GetPrestGroupPtr(WholeOrMin(v[2]))) {
        Message(2025, showBoxes, WholeOrMin(v[2]), 0.0, nullptr);
        return -1;
    }
    return 0;
}

int CStructureCmd::TeasDataCheck(double* v, int showBoxes) {
    if (m_warnLevel < 1) return 0;
    if (KeySectionCheck(v, showBoxes) < 0) return -2;
    if (!KeySectionAt(WholeOrMin(v[0]), v[1])->GetPrestGroupPtr(WholeOrMin(v[2])))
        return Refuse(3041, showBoxes, WholeOrMin(v[2]));
    if (!m_structure->GetPrestMatParPtr(WholeOrMin(v[3]))) return Refuse(3042, showBoxes, WholeOrMin(v[3]));
    if (!m_structure->GetPrestDesParPtr(WholeOrMin(v[4]))) return Refuse(3043, showBoxes, WholeOrMin(v[4]));
    return 0;
}

// --- materials, design parameters and types ----------------------------------------------------

namespace {

// The values of a material or design set against the rows of its set (design/ParSetRules.h), the
// same rows a document's set line is held to. 3462 names the value as a command line carries it
// (never 67 digits of a fixed format), its position and the bound it breaks.
int ParSetCheck(CStructureCmd& cmd, vx::ParSet set, const double* v, int showBoxes) {
    const CStructure* s = cmd.GetStructure();
    int pos = 0;
    const vx::ParSetRule* row = vx::ParSetValueFault(set, s ? s->GetConcrCode() : 0, v, &pos);
    if (!row) return 0;
    enum : int { kNotValid = 1487, kMustBe = 1591, kAbove = 1592, kAtLeast = 1593, kAtMost = 1594, kWhole = 1595,
                 kAnd = 1596 };
    std::string text = vx::Format("%.15g %s %d: %s ", v[pos - 1], cmd.GetString(kNotValid).c_str(), pos,
                                  cmd.GetString(kMustBe).c_str());
    if (row->whole) text += cmd.GetString(kWhole) + " ";
    if (std::isfinite(row->lo)) text += cmd.GetString(row->loOpen ? kAbove : kAtLeast) + vx::Format(" %.15g", row->lo);
    if (std::isfinite(row->hi))
        text += (std::isfinite(row->lo) ? " " + cmd.GetString(kAnd) + " " : "") + cmd.GetString(kAtMost) +
                vx::Format(" %.15g", row->hi);
    cmd.Message(3462, showBoxes, pos, v[pos - 1], &text);
    return -2;
}

}  // namespace

int CStructureCmd::MconcrDataCheck(double* v, int showBoxes) {
    if (m_warnLevel < 1) return 0;
    if (WholeOrMin(v[0]) == 0) return Refuse(3130, showBoxes);
    return ParSetCheck(*this, vx::ParSet::Concrete, v, showBoxes);
}

int CStructureCmd::MsteelDataCheck(double* v, int showBoxes) {
    if (m_warnLevel < 1) return 0;
    if (WholeOrMin(v[0]) == 0) return Refuse(3130, showBoxes);
    if (ParSetCheck(*this, vx::ParSet::Steel, v, showBoxes) < 0) return -2;
    // A yield strength off the codes' grade tables (175 MPa, S235 beyond 200 mm, to 460 MPa, S460)
    // is a slip (3550 for 355): it is taken, and every utilisation scales with it. Above 10,000 the
    // value is a grade code.
    constexpr double kWeakest = 175.0, kStrongest = 460.0, kGradeCodes = 10000.0;
    const double fy = v[1];
    if (!Given(fy) || fy > kGradeCodes || (fy >= kWeakest && fy <= kStrongest)) return 0;
    const std::string text =
        m_language == 1
            ? vx::Format("MSTEEL %d: flytegrensen %g MPa ligger utenfor st\u00e5ltabellene (%g til %g MPa, S235 til "
                         "S460) og tas som gitt; flytegrensen er i MPa: skriv 355 for S355!",
                         WholeOrMin(v[0]), fy, kWeakest, kStrongest)
            : vx::Format("MSTEEL %d: the yield strength %g MPa lies off the steel grade tables (%g to %g MPa, S235 to "
                         "S460) and is taken as given; the strength is in MPa: type 355 for S355!",
                         WholeOrMin(v[0]), fy, kWeakest, kStrongest);
    Message(2432, showBoxes, 0, 0.0, &text);
    return -1;
}

int CStructureCmd::MreinfDataCheck(double* v, int showBoxes) {
    if (m_warnLevel < 1) return 0;
    if (WholeOrMin(v[0]) == 0) return Refuse(3130, showBoxes);
    return ParSetCheck(*this, vx::ParSet::ReinfSteel, v, showBoxes);
}

int CStructureCmd::MprestDataCheck(double* v, int showBoxes) {
    if (m_warnLevel < 1) return 0;
    if (WholeOrMin(v[0]) == 0) return Refuse(3130, showBoxes);
    return ParSetCheck(*this, vx::ParSet::PrestSteel, v, showBoxes);
}

int CStructureCmd::DpconcrDataCheck(double* v, int showBoxes) {
    if (m_warnLevel < 1) return 0;
    if (WholeOrMin(v[0]) == 0) return Refuse(3131, showBoxes);
    return ParSetCheck(*this, vx::ParSet::ConcreteDesign, v, showBoxes);
}

int CStructureCmd::DpsteelDataCheck(double* v, int showBoxes) {
    if (m_warnLevel < 1) return 0;
    if (WholeOrMin(v[0]) == 0) return Refuse(3131, showBoxes);
    return ParSetCheck(*this, vx::ParSet::SteelDesign, v, showBoxes);
}

int CStructureCmd::DpreinfDataCheck(double* v, int showBoxes) {
    if (m_warnLevel < 1) return 0;
    if (WholeOrMin(v[0]) == 0) return Refuse(3131, showBoxes);
    return ParSetCheck(*this, vx::ParSet::ReinfDesign, v, showBoxes);
}

int CStructureCmd::DpprestDataCheck(double* v, int showBoxes) {
    if (m_warnLevel < 1) return 0;
    if (WholeOrMin(v[0]) == 0) return Refuse(3131, showBoxes);
    return ParSetCheck(*this, vx::ParSet::PrestDesign, v, showBoxes);
}

int CStructureCmd::DpsectDataCheck(double* v, int showBoxes) {
    if (m_warnLevel < 1) return 0;
    if (WholeOrMin(v[0]) == 0) return Refuse(3131, showBoxes);
    const int kind = WholeOrMin(v[1]);
    if (kind < 1 || kind > 2) return Refuse(3131, showBoxes);
    if (ParSetCheck(*this, vx::ParSet::Section, v, showBoxes) < 0) return -2;
    if (DpsectCodeCheck(kind, v, showBoxes) < 0) return -2;
    if (kind == 1 && ParSetCheck(*this, vx::ParSet::ConcreteSection, v, showBoxes) < 0) return -2;
    // Buckling lengths are in m: no member buckles over a kilometre; 6000 is 6 m typed in mm.
    constexpr double kLongest = 1000.0;
    static const std::vector<int> kConcreteLengths = {3, 4}, kSteelLengths = {5, 6, 9, 10};
    for (int pos : kind == 1 ? kConcreteLengths : kSteelLengths) {
        if (!(v[pos - 1] > kLongest)) continue;
        const std::string text =
            m_language == 1
                ? vx::Format("DPSECT verdi %d: knekklengden %g m er over %g m og tas som gitt; lengder er i m: skriv "
                             "6 for 6 m!",
                             pos, v[pos - 1], kLongest)
                : vx::Format("DPSECT value %d: the buckling length %g m is above %g m and is taken as given; lengths "
                             "are in m: type 6 for 6 m!",
                             pos, v[pos - 1], kLongest);
        Message(2432, showBoxes, 0, 0.0, &text);
        return -1;
    }
    return 0;
}

// The coded fields of a section design set: a steel set's product type, buckling curves and
// lateral-buckling curve, whose other numbers the check would read as "take the profile's" (curve
// 4 typed for curve d gives the profile's curves); a concrete set's creep factor, which below 0
// shrinks the second-order moment. 3400 and -2.
int CStructureCmd::DpsectCodeCheck(int kind, const double* v, int showBoxes) {
    const bool no = m_language == 1;
    struct Coded {
        int pos, hi;
        const char *en, *nb;
    };
    static const Coded kSteel[] = {
        {4, 2, "product type: 0 (the profile's own), 1 (ROLLED) or 2 (WELDED)",
         "produksjonstype: 0 (profilets egen), 1 (ROLLED) eller 2 (WELDED)"},
        {7, 3,
         "buckling curve about x: 0 (CALC, the profile's curve, d where its rows give d), 1 (CURVEA), 2 (CURVEB) "
         "or 3 (CURVEC)",
         "knekkurve om x: 0 (CALC, profilets kurve, d der tabellen gir d), 1 (CURVEA), 2 (CURVEB) eller 3 (CURVEC)"},
        {8, 3,
         "buckling curve about y: 0 (CALC, the profile's curve, d where its rows give d), 1 (CURVEA), 2 (CURVEB) "
         "or 3 (CURVEC)",
         "knekkurve om y: 0 (CALC, profilets kurve, d der tabellen gir d), 1 (CURVEA), 2 (CURVEB) eller 3 (CURVEC)"},
        {13, 2, "lateral-buckling curve: 0 (CALC, the profile's), 1 (V15) or 2 (V20)",
         "vippekurve: 0 (CALC, profilets), 1 (V15) eller 2 (V20)"},
    };
    if (kind == 2) {
        for (const Coded& c : kSteel) {
            const int code = WholeOrMin(v[c.pos - 1]);
            if (!Given(v[c.pos - 1]) || (code >= 0 && code <= c.hi)) continue;
            const std::string text =
                no ? vx::Format("DPSECT verdi %d: %g er ingen kode; et st\u00e5lsett tar %s!", c.pos, v[c.pos - 1],
                                c.nb)
                   : vx::Format("DPSECT value %d: %g is no code; a steel set takes the %s!", c.pos, v[c.pos - 1], c.en);
            return Refuse(3400, showBoxes, 0, 0.0, &text);
        }
    } else if (Given(v[7]) && v[7] < 0.0) {
        const std::string text =
            no ? vx::Format("DPSECT verdi 8: kryptallet %g er under 0 og ville minske andreordensmomentet; gi 0 eller "
                            "mer (0: ingen kryp)!",
                            v[7])
               : vx::Format("DPSECT value 8: the creep factor %g is below 0 and would shrink the second-order moment; "
                            "give 0 or more (0: no creep)!",
                            v[7]);
        return Refuse(3400, showBoxes, 0, 0.0, &text);
    }
    return 0;
}

int CStructureCmd::ReinftypDataCheck(double* v, int showBoxes) {
    if (m_warnLevel < 1) return 0;
    const int no = WholeOrMin(v[0]);
    if (no < 0) return Refuse(3125, showBoxes);
    if (no > 0) {
        // The line's own fields, then the type it would make held to the rule a document's type
        // line is held to.
        auto bars = [](double d) { return d >= 0.5 && d <= 4; };
        bool ok = true;
        switch (WholeOrMin(v[1])) {
        case 1: ok = WholeOrMin(v[2]) >= 0 && bars(v[3]) && WholeOrMin(v[4]) >= 1; break;
        case 2: ok = bars(v[2]) && v[3] > 0 && v[4] >= 1; break;
        case 3: ok = WholeOrMin(v[2]) >= 0 && bars(v[3]) && v[4] > 0 && WholeOrMin(v[5]) >= 2; break;
        case 4: ok = WholeOrMin(v[2]) >= 0 && bars(v[3]) && v[4] > 0; break;
        default: break;
        }
        const std::unique_ptr<CReinfType> type = MakeReinfType(v);
        if (!ok || (type && !IsValidReinfType(*type))) return Refuse(3600, showBoxes);
    }
    if (m_warnLevel >= 2 && m_structure && m_structure->GetReinfTypePtr(no)) return Refuse(2021, showBoxes, no);
    return 0;
}

int CStructureCmd::ShretypDataCheck(double* v, int showBoxes) {
    if (m_warnLevel < 1) return 0;
    const int no = WholeOrMin(v[0]);
    if (no < 0) return Refuse(3125, showBoxes);
    if (no > 0 && !IsValidShearReinfType(*MakeShearReinfType(v))) return Refuse(3600, showBoxes);
    if (m_warnLevel >= 2 && m_structure && m_structure->GetShearReinfTypePtr(no)) return Refuse(2021, showBoxes, no);
    return 0;
}

// --- tendons ---------------------------------------------------------------------------------

int CStructureCmd::TendonDataCheck(double* v, int showBoxes) {
    if (m_warnLevel < 1) return 0;
    const int no = WholeOrMin(v[0]);
    if (no < 0) return Refuse(3134, showBoxes, no);
    const int type = WholeOrMin(v[1]);
    if (type < 0 || type > 2) return Refuse(3349, showBoxes, type);
    if (!(m_structure && m_structure->GetPrestMatParPtr(WholeOrMin(v[2])))) return Refuse(3042, showBoxes, WholeOrMin(v[2]));
    if (!m_structure->GetPrestDesParPtr(WholeOrMin(v[3]))) return Refuse(3043, showBoxes, WholeOrMin(v[3]));
    if (m_warnLevel >= 2 && no != 0 && m_structure->GetTendonPtr(no)) return Refuse(2026, showBoxes, no);
    return 0;
}

int CStructureCmd::TendonExistsCheck(const double* v, int showBoxes) {
    if (m_structure && m_structure->GetTendonPtr(WholeOrMin(v[0]))) return 0;
    return Refuse(3044, showBoxes, WholeOrMin(v[0]));
}

int CStructureCmd::TengeoDataCheck(double* v, int showBoxes) {
    if (m_warnLevel < 1) return 0;
    if (TendonExistsCheck(v, showBoxes) < 0) return -2;
    const int geomType = WholeOrMin(v[1]);
    if (geomType < 0 || geomType > 2) return Refuse(3346, showBoxes, geomType);
    CRefLine* line = nullptr;
    if (v[1] > 1) {
        line = m_structure->GetRefLinePtr(WholeOrMin(v[2]));
        if (!line) return Refuse(3048, showBoxes, WholeOrMin(v[2]));
    }
    const int relType = WholeOrMin(v[3]);
    if (relType < 1 || relType > 5) return Refuse(3347, showBoxes, relType);
    if (line && relType == 5 && !line->GetKeySectionList()->empty()) {
        const CKeySection* first = line->GetKeySectionList()->front().get();
        if (!first->GetSectPointPtr(static_cast<double>(WholeOrMin(v[4])))) return Refuse(3036, showBoxes, WholeOrMin(v[4]));
    }
    return 0;
}

namespace {

// The span covered by a tendon's N rows, whatever order they came in. The first row's start and the
// last row's end are that span only while rows follow each other along the tendon: a row given later
// for an earlier stretch would otherwise shrink it, so an L row accepted before that row came would be
// refused when the written model is read back (the writer gives every N row before the L rows).
void NGeomSpan(const CTendon* tendon, double* lo, double* hi) {
    double from = 0.0, to = 0.0;
    tendon->GetTendonNGeom(&from, &to);
    *lo = std::min(from, to);
    *hi = std::max(from, to);
    for (const auto& g : *tendon->GetN_GeomList()) {
        double a = 0.0, b = 0.0;
        if (tendon->GetGeomType() == 0) {
            int first = 0, last = 0;
            g->GetElements(&first, &last, nullptr);
            a = first;
            b = last;
        } else {
            g->GetStations(&a, &b);
        }
        *lo = std::min({*lo, a, b});
        *hi = std::max({*hi, a, b});
    }
}

}  // namespace

// TENGEON and TENGEOL: the range of values 3 to 5, the tendon, the line kind 1 to 9 and, for kind 5,
// its C within 0 to 1; an L row must lie inside the span of the tendon's N rows (none yet: nothing
// fits). Then, for a tendon by elements, the warnings: a range that names an element that does not
// exist, and an N row that does not go on from where the rows before it end (the tendon would
// jump).
int CStructureCmd::TendonRowCheck(double* v, int showBoxes, int dir) {
    const int step = StepCheck(0, v + 2, showBoxes);
    if (step < -1) return step;  // a step warning (2200) does not end the checking
    if (m_warnLevel < 1) return 0;
    if (TendonExistsCheck(v, showBoxes) < 0) return -2;
    const int kind = WholeOrMin(v[1]);
    if (kind < 1 || kind > 9) return Refuse(3348, showBoxes, kind);
    // Kind 5 joins two parabolas at 1 - C: with C below 0 the row never reaches B at its end, above
    // 1 it does not start at A.
    if (kind == 5 && Given(v[7]) && !(v[7] >= 0.0 && v[7] <= 1.0)) {
        const std::string text = vx::Format(
            "%s row of kind 5 with C = %g: C must lie between 0 and 1, the share of the row from its end where "
            "its two parabolas meet; outside it the curve does not run from A to B. Give C within 0 to 1 "
            "(1 ends the row with a horizontal tangent, 0 starts it with one).",
            dir == 1 ? "TENGEOL" : "TENGEON", v[7]);
        return Refuse(3389, showBoxes, 0, v[7], &text);
    }
    const CTendon* tendon = m_structure->GetTendonPtr(WholeOrMin(v[0]));
    if (dir == 1) {
        double lo = 0.0, hi = 0.0;
        NGeomSpan(tendon, &lo, &hi);
        double a = v[2], b = v[3];
        if (tendon->GetGeomType() == 0) {
            a = std::trunc(a);
            b = std::trunc(b);
        }
        lo -= 1e-5;
        hi += 1e-5;
        if (!(a >= lo && a <= hi && b >= lo && b <= hi)) return Refuse(3355, showBoxes, WholeOrMin(v[0]));
    }
    if (tendon->GetGeomType() != 0) return 0;
    int r = WarnTendonRowElements(*tendon, v, showBoxes);
    if (dir == 2 && WarnTendonRowJump(*tendon, v, showBoxes) < 0) r = -1;
    return r;
}

int CStructureCmd::TengeonDataCheck(double* v, int showBoxes) { return TendonRowCheck(v, showBoxes, 2); }
int CStructureCmd::TengeolDataCheck(double* v, int showBoxes) { return TendonRowCheck(v, showBoxes, 1); }

namespace {

// The elements of a row's range (first, last, step) that exist, in the walk's order.
std::vector<int> ExistingOfRange(CStructure& structure, vx::num::Range range) {
    std::vector<int> existing;
    if (auto* list = structure.GetElementList())
        for (const CElement* e : *list)
            if (e) existing.push_back(e->GetNo());
    return range.VisitedOf(std::move(existing));
}

// "9..12" or "9..12 step 2".
std::string RangeText(vx::num::Range range) {
    std::string t = std::to_string(range.first);
    if (range.last != range.first) t += ".." + std::to_string(range.last);
    if (range.last != range.first && range.step != 1) t += " step " + std::to_string(range.step);
    return t;
}

// Whether two elements share a node: the second can follow the first along a tendon.
bool ShareANode(const CElement& a, const CElement& b) {
    const CNode* na[2] = {a.GetNodeNo1Ptr(), a.GetNodeNo2Ptr()};
    const CNode* nb[2] = {b.GetNodeNo1Ptr(), b.GetNodeNo2Ptr()};
    for (const CNode* x : na)
        for (const CNode* y : nb)
            if (x && x == y) return true;
    return false;
}

}  // namespace

// A row by elements over numbers some of which name no element is laid over those that exist: its
// curve stretches over them and the tendon covers less than the row says (2421, a warning). Tendons
// given before any element (the elements are looked up when the tendon is computed) are told of at
// level 2 only.
int CStructureCmd::WarnTendonRowElements(const CTendon& tendon, const double* v, int showBoxes) {
    const vx::num::Range range = vx::num::Range::Of(v + 2);
    int missing = 0;
    const auto exists = [&](int n) { return m_structure->GetElementPtr(n) != nullptr; };
    const long long elements = m_structure->GetElementList()->GetCount();
    if (!range.FirstMissing(elements, exists, missing)) return 0;
    const size_t found = ExistingOfRange(*m_structure, range).size();
    if (elements == 0) {
        if (m_warnLevel < 2) return 0;
        const std::string text = vx::Format(
            "Tendon %d: no element exists yet, none of the row's range %s either. The row covers the elements of "
            "the range that exist when the tendon is computed. Define the elements, or give the row the range of "
            "the elements the tendon runs along.",
            tendon.GetNo(), RangeText(range).c_str());
        Message(2421, showBoxes, missing, 0.0, &text);
        return -1;
    }
    const std::string text =
        found == 0
            ? vx::Format("Tendon %d: no element of the row's range %s exists (element %d is the first), so the row "
                         "covers nothing and the tendon less than its rows say. Define the elements first, or give "
                         "the row the range of the elements the tendon runs along.",
                         tendon.GetNo(), RangeText(range).c_str(), missing)
            : vx::Format("Tendon %d: element %d of the row's range %s does not exist. The row is laid over the "
                         "elements of the range that exist (%zu of %lld), so its curve is stretched over them and the "
                         "tendon covers less than the row says. Define the elements first, or give the row the range "
                         "of the elements the tendon runs along.",
                         tendon.GetNo(), missing, RangeText(range).c_str(), found, range.Count());
    Message(2421, showBoxes, missing, 0.0, &text);
    return -1;
}

// The N rows of a tendon by elements give its path from end 1 to end 2 in their order: an element
// that shares no node with the one before it makes the path jump, and the elements between are
// left out of the tendon; its friction and draw-in run on as if they were not there (2421).
int CStructureCmd::WarnTendonRowJump(const CTendon& tendon, const double* v, int showBoxes) {
    std::vector<int> path;
    if (!tendon.GetN_GeomList()->empty()) {
        int first = 0, last = 0, step = 0;
        tendon.GetN_GeomList()->back()->GetElements(&first, &last, &step);
        const std::vector<int> before = ExistingOfRange(*m_structure, vx::num::Range(first, last, step));
        if (!before.empty()) path.push_back(before.back());
    }
    for (int n : ExistingOfRange(*m_structure, vx::num::Range::Of(v + 2))) path.push_back(n);
    for (size_t i = 1; i < path.size(); ++i) {
        const CElement* a = m_structure->GetElementPtr(path[i - 1]);
        const CElement* b = m_structure->GetElementPtr(path[i]);
        if (!a || !b || ShareANode(*a, *b)) continue;
        std::string between;
        if (const CNode* end = a->GetNodeNo2Ptr())
            for (const CElement* e : *m_structure->GetElementList())
                if (e && e != a && e->GetNodeNo1Ptr() == end) {
                    between = vx::Format(" (element %d runs on from node %d)", e->GetNo(), end->GetNo());
                    break;
                }
        const std::string text = vx::Format(
            "Tendon %d: elements %d and %d follow each other in its N rows but share no node: the tendon jumps "
            "from one to the other%s, and what lies between is left out of it, its friction and draw-in running "
            "on as if it were not there. Give the rows over every element from end 1 to end 2, in order.",
            tendon.GetNo(), path[i - 1], path[i], between.c_str());
        Message(2421, showBoxes, path[i], 0.0, &text);
        return -1;
    }
    return 0;
}

// TENLOSS: the tendon; then each value given that would read otherwise than it was likely meant is
// warned (2420) and taken as typed: a friction coefficient above 1 per radian or below 0, a wobble
// below 0, a draw-in below 0 or between 0 and 0.1 mm (one typed in m), a shrinkage or creep strain
// above 0 (shortening is negative: a positive strain turns the loss into a gain).
int CStructureCmd::TenlossDataCheck(double* v, int showBoxes) {
    if (m_warnLevel < 1) return 0;
    if (TendonExistsCheck(v, showBoxes) < 0) return -2;
    const CTendon* tendon = m_structure->GetTendonPtr(WholeOrMin(v[0]));
    int r = 0;
    const auto warn = [&](double value, const std::string& text) {
        Message(2420, showBoxes, tendon->GetNo(), value, &text);
        r = -1;
    };
    const double friction = v[1], wobble = v[2], wedge = v[3], shrinkage = v[4], creep = v[5];
    if (Given(friction) && (friction > 1.0 || friction < 0.0))
        warn(friction, vx::Format("TENLOSS friction coefficient %g of tendon %d is %s: mu is per radian of the "
                                  "tendon's turn, about 0.1 to 0.3, and the force falls as e^-(mu theta + k x) %s. "
                                  "It is taken as typed; give mu per radian (0.2, not 20).",
                                  friction, tendon->GetNo(), friction > 1.0 ? "above 1" : "below 0",
                                  friction > 1.0 ? "(above 1 most of it goes over any curve)"
                                                 : "(below 0 it grows along the tendon)"));
    if (Given(wobble) && wobble < 0.0)
        warn(wobble, vx::Format("TENLOSS wobble coefficient %g of tendon %d is below 0: k is per metre of "
                                "tendon, and below 0 the force grows along it. It is taken as typed; give k in 1/m "
                                "(0.002, say).",
                                wobble, tendon->GetNo()));
    if (Given(wedge) && (wedge < 0.0 || (wedge > 0.0 && wedge < 0.1)))
        warn(wedge, vx::Format("TENLOSS wedge draw-in %g of tendon %d is %s: the draw-in is given in mm (6 for "
                               "6 mm). It is taken as %g mm; give it in mm.",
                               wedge, tendon->GetNo(), wedge < 0.0 ? "below 0 (no draw-in)" : "below 0.1 mm",
                               wedge < 0.0 ? 0.0 : wedge));
    const double ep = tendon->GetEp(m_structure), area = tendon->GetArea();
    const auto strain = [&](double value, const char* what) {
        if (!Given(value) || !(value > 0.0)) return;
        warn(value, vx::Format("TENLOSS %s strain %g of tendon %d is positive: strains are per mille with "
                               "shortening negative, so it raises the tendon's force by %.1f kN instead of lowering "
                               "it. It is taken as typed; give %g for a shortening of %g per mille.",
                               what, value, tendon->GetNo(), value * ep * area * 1e-6, -value, value));
    };
    strain(shrinkage, "shrinkage");
    strain(creep, "creep");
    return r;
}

// TENSTRESS: the tendon and the stressing code, 1 (end 1 before end 2) or 2 (end 2 before end 1),
// refused otherwise; a stress above 100 per cent of fsk, or below 0 (an end not stressed), is
// warned (2420) and taken as typed.
int CStructureCmd::TenstressDataCheck(double* v, int showBoxes) {
    if (m_warnLevel < 1) return 0;
    if (TendonExistsCheck(v, showBoxes) < 0) return -2;
    const CTendon* tendon = m_structure->GetTendonPtr(WholeOrMin(v[0]));
    const int code = WholeOrMin(v[3]);
    if (Given(v[3]) && code != 1 && code != 2) {
        const std::string text = vx::Format(
            "TENSTRESS stressing code %s of tendon %d is neither 1 (end 1 stressed before end 2) nor 2 (end 2 "
            "before end 1). Give 1 or 2.",
            vx::Format("%g", v[3]).c_str(), tendon->GetNo());
        return Refuse(3389, showBoxes, code, v[3], &text);
    }
    int r = 0;
    const double fp = tendon->GetFp(m_structure);
    for (int end : {1, 2}) {
        const double stress = v[end];
        if (!Given(stress) || (stress >= 0.0 && stress <= 100.0)) continue;
        const std::string text =
            stress > 100.0
                ? vx::Format("TENSTRESS stress %g at end %d of tendon %d is above 100 per cent of fsk: it jacks "
                             "%.1f kN, more than the %.1f kN the steel holds. Stresses are in per cent of fsk "
                             "(75 for 0.75 fsk); it is taken as typed.",
                             stress, end, tendon->GetNo(), tendon->GetArea() * fp * stress / 100000.0,
                             tendon->GetArea() * fp / 1000.0)
                : vx::Format("TENSTRESS stress %g at end %d of tendon %d is below 0: that end is not stressed. "
                             "Give 0 for an end that is not stressed, or its stress in per cent of fsk.",
                             stress, end, tendon->GetNo());
        Message(2420, showBoxes, tendon->GetNo(), stress, &text);
        r = -1;
    }
    return r;
}

// --- design calculations and charts ------------------------------------------------------------

int CStructureCmd::DcsetupDataCheck(double* v, int showBoxes) {
    if (m_warnLevel < 1) return 0;
    if (WholeOrMin(v[0]) < 1) return Refuse(3132, showBoxes);
    if (WholeOrMin(v[1]) < 0 || WholeOrMin(v[1]) > 1) return Refuse(3340, showBoxes, WholeOrMin(v[1]), v[1]);
    if (WholeOrMin(v[2]) < 1 || WholeOrMin(v[2]) > 2) return Refuse(3341, showBoxes, WholeOrMin(v[2]), v[2]);
    return 0;
}

int CStructureCmd::DesignSetupCheck(const double* v, int showBoxes) {
    if (m_structure && m_structure->GetDesignSetupPtr(WholeOrMin(v[0]))) return 0;
    return Refuse(3038, showBoxes, WholeOrMin(v[0]));
}

int CStructureCmd::DcsolveDataCheck(double* v, int showBoxes) {
    if (m_warnLevel < 1 || WholeOrMin(v[0]) == -1) return 0;
    return DesignSetupCheck(v, showBoxes);
}

int CStructureCmd::DcoptDataCheck(double* v, int showBoxes) {
    if (m_warnLevel < 1) return 0;
    return DesignSetupCheck(v, showBoxes);
}

int CStructureCmd::DcsectDataCheck(double* v, int showBoxes) {
    if (m_warnLevel < 1) return 0;
    if (DesignSetupCheck(v, showBoxes) < 0) return -2;
    if (WholeOrMin(v[1]) > 0 && WholeOrMin(v[2]) < WholeOrMin(v[1])) v[2] = v[1];
    if (WholeOrMin(v[3]) > 0 && WholeOrMin(v[4]) < WholeOrMin(v[3])) v[4] = v[3];
    return 0;
}

int CStructureCmd::DccombDataCheck(double* v, int showBoxes) {
    if (m_warnLevel < 1) return 0;
    if (DesignSetupCheck(v, showBoxes) < 0) return -2;
    const int limitState = WholeOrMin(v[1]);
    if (limitState != -1 && (limitState < 1 || limitState > 3)) return Refuse(3321, showBoxes, limitState);
    if (WholeOrMin(v[2]) > 0 && WholeOrMin(v[3]) < WholeOrMin(v[2])) v[3] = v[2];
    return 0;
}

int CStructureCmd::DcconvDataCheck(double* v, int showBoxes) {
    if (m_warnLevel < 1) return 0;
    if (!(WholeOrMin(v[0]) > 0 && v[1] > 0 && v[2] > 0 && v[3] > 0 && WholeOrMin(v[4]) >= 0)) return Refuse(3136, showBoxes);
    return 0;
}

int CStructureCmd::ChartDataCheck(double* v, int showBoxes) {
    if (m_warnLevel < 1) return 0;
    if (WholeOrMin(v[0]) < 1) return Refuse(3114, showBoxes);
    const int type = WholeOrMin(v[1]);
    if (type < 1 || type > 4) return Refuse(3342, showBoxes, type);
    const int lineNo = WholeOrMin(v[2]);
    if (!(m_structure && m_structure->GetRefLinePtr(lineNo))) return Refuse(3010, showBoxes, lineNo);
    if (lineNo == 0 && !m_structure->GetKeySectionPtr(0, v[3])) return Refuse(3015, showBoxes, lineNo, v[3]);
    const int limitState = WholeOrMin(v[4]);
    if (limitState < 1 || limitState > 3) return Refuse(3321, showBoxes, limitState);
    return 0;
}
