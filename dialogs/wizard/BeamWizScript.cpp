// The ten script steps of the beam wizard, in the order Calculate runs them:
// 1. Clear: the project is emptied.
// 2. Section: the concrete, the rectangular key section 1 of line 0, its sub and shear areas.
// 3. Reinf: the steels, the bar types that fit the width (single bars and pairs, by area), the
//    upper and lower groups, and the stirrup types with the stirrup.
// 4. System: nodes along global Y, elements, their frame section, design sections, supports.
// 5. StdLoads: dead weight, snow, and one live-load case per field.
// 6. AddLoads: the point loads that lie on the beam and the four line loads.
// 7. Loadcombs: ULS and SLS combinations with the live-load sets of the number of fields.
// 8. DesignParams, 9. DesignSetup: the design parameter sets and design setup 1.
// 10. Run: solve, combine, design.
// Every line ends with CR LF; the formats are the system's and keep their blanks.
#include "dialogs/wizard/BeamWizScript.h"

#include <algorithm>
#include <cmath>

#include "platform/Format.h"
#include "platform/MathConst.h"

namespace vx {

namespace {

// The length the model gives an element of a field: the node increment as the node line writes
// it, with three decimals.
double ElementLength(double field) { return StrToD(Format("%.3lf", field / 4.0).c_str(), nullptr); }

std::vector<double> FieldLengths(const BeamWizInput& in) {
    std::vector<double> fields;
    if (in.leftCant > 0.0) fields.push_back(in.leftCant);
    for (int i = 0; i < in.spans; ++i) fields.push_back(in.span[size_t(i)]);
    if (in.rightCant > 0.0) fields.push_back(in.rightCant);
    return fields;
}

struct Member {
    int no;
    double factor;
};

// Members three to a line, the last line padded with empty pairs.
void AppendComb(std::string& text, int no, int limitState, int kind, const std::vector<Member>& members,
                const char* name, int nameNo) {
    for (size_t i = 0; i < members.size(); i += 3) {
        Member m[3] = {{0, 0.0}, {0, 0.0}, {0, 0.0}};
        for (size_t k = 0; k < 3 && i + k < members.size(); ++k) m[k] = members[i + k];
        AppendFormat(text, "ORDCOMB, %d ,%d ,%d ,%d ,%.3lf, %d ,%.3lf, %d ,%.3lf, \"%s%d\"\r\n", no, limitState, kind,
                     m[0].no, m[0].factor, m[1].no, m[1].factor, m[2].no, m[2].factor, name, nameNo);
    }
}

// The live-load sets by number of fields (columns 1 … 7) and set k (rows 2 … 15): live-load case
// 10 + j loads field j. Zero ends a set; an empty set ends the column.
constexpr int kLiveSets[14][7][4] = {
    /* 2 */ {{11}, {12}, {12}, {12, 14}, {12, 14}, {12, 14, 16}, {12, 14, 16}},
    /* 3 */ {{}, {11}, {11, 13}, {11, 13}, {11, 13, 15}, {11, 13, 15}, {11, 13, 15, 17}},
    /* 4 */ {{}, {11, 12}, {13}, {13}, {13, 15}, {13, 15}, {13, 15, 17}},
    /* 5 */ {{}, {}, {11, 12}, {11, 12, 14}, {11, 12, 14}, {11, 12, 14, 16}, {11, 12, 14, 16}},
    /* 6 */ {{}, {}, {11}, {11, 14}, {11, 14}, {11, 14, 16}, {11, 14, 16}},
    /* 7 */ {{}, {}, {12, 13}, {12, 13}, {12, 13, 15}, {12, 13, 15}, {12, 13, 15, 17}},
    /* 8 */ {{}, {}, {}, {12}, {12, 15}, {12, 15}, {12, 15, 17}},
    /* 9 */ {{}, {}, {}, {11, 13, 14}, {11, 13, 14}, {11, 13, 14, 16}, {11, 13, 14, 16}},
    /* 10 */ {{}, {}, {}, {}, {11, 13}, {11, 13, 16}, {11, 13, 16}},
    /* 11 */ {{}, {}, {}, {}, {12, 14, 15}, {12, 14, 15}, {12, 14, 15, 17}},
    /* 12 */ {{}, {}, {}, {}, {}, {12, 14}, {12, 14, 17}},
    /* 13 */ {{}, {}, {}, {}, {}, {11, 13, 15, 16}, {11, 13, 15, 16}},
    /* 14 */ {{}, {}, {}, {}, {}, {}, {11, 13, 15}},
    /* 15 */ {{}, {}, {}, {}, {}, {}, {12, 14, 16, 17}},
};

}  // namespace

std::vector<int> CBeamWizScript::LiveLoadSet(int fields, int k) {
    std::vector<int> set;
    if (fields < 1 || fields > 7 || k < 2 || k > 15) return set;
    for (int c : kLiveSets[k - 2][fields - 1])
        if (c != 0) set.push_back(c);
    return set;
}

std::string CBeamWizScript::Clear() const { return "CLEAR, ALL\r\n"; }

std::string CBeamWizScript::Section() const {
    std::string t;
    AppendFormat(t, "MCONCR, 1, %.0lf, \"C%.0lf\"\r\n", double(m_in.grade), double(m_in.grade));
    AppendFormat(t, "SECT, 0, 1, 11, 1, 1, 1, \"%s\"\r\n", "Beam cross section");
    AppendFormat(t, "DIM, 0, 1, %.0lf, %.0lf\r\n", m_in.width * 1000.0, m_in.height * 1000.0);
    AppendFormat(t, "SUBAR, 0, 1, %d,0,,,,, 1, 2, 3, 4, 5\r\n", 1);
    AppendFormat(t, "SHEAR, 0, 1, %d,,1\r\n", 1);
    return t;
}

BeamWizReinf CBeamWizScript::Reinf(double ftk) const {
    BeamWizReinf r;
    const double fy = m_in.steel, phi = m_in.bar, phiS = m_in.stirrup, c = m_in.cover;
    const double b = m_in.width, h = m_in.height;
    std::string& t = r.text;
    AppendFormat(t, "MREINF, 1, %.0lf, \"B%.0lf\"\r\n", fy, fy);
    t += "MTEND, 1, 1670, \"Spennstål\"\r\n";

    // Clear distance between bars (mm), pitch of single bars and of pairs.
    const double a = m_in.envClass >= 3 ? 45.0 : 40.0;
    const double s1 = phi + std::max(2.0 * phi, a);
    const double s2 = std::max(2.0 * std::sqrt(2.0) * phi, a) + 2.0 * phi;
    int m1 = 2, m2 = 2;
    if (m_in.minReinf) {
        const double kh = std::max(1.5 - h, 1.0);
        const double as = (ftk / 1000.0) * 0.25 * kh * b * h * 1000000.0 / fy;
        const int single = int(std::trunc(as / (kPi * phi * phi * 0.25))) + 1;
        const int pairs = int(std::trunc(as / (kTwoPi * phi * phi * 0.25))) + 1;
        if (single > 2) m1 = single;
        if (pairs > 2) m2 = pairs;
    }
    const double w = b * 1000.0;
    r.widthNeeded = phi + 2.0 * (c + phiS) + s1;
    r.widthTooSmall = w < r.widthNeeded;
    int k1 = int(std::trunc((w - 2.0 * c - phi) / s1)) + 1;
    int k2 = int(std::trunc((w - 2.0 * c - 2.0 * phi) / s2)) + 1;
    r.noRoomForMinimum = k1 < m1;
    k1 = std::max(k1, m1);
    k2 = std::max(k2, m2);

    struct Candidate {
        int bundle, count;
        double area;
    };
    std::vector<Candidate> list;
    const double barArea = kPi * (phi / 2.0) * (phi / 2.0);
    for (int n = m1; n <= k1; ++n) list.push_back({1, n, n * barArea});
    for (int n = m2; n <= k2; ++n) {
        const Candidate pair{2, n, (2 * n) * barArea};
        const auto at = std::find_if(list.begin(), list.end(), [&](const Candidate& e) { return e.area > pair.area; });
        list.insert(at, pair);
    }
    std::string t1;
    for (size_t i = 0; i < list.size(); ++i) {
        const int no = 101 + int(i);
        AppendFormat(t, "RETYP, %d, 1, %.0lf, %.0lf, %.0lf\r\n", no, double(list[i].count), double(list[i].bundle),
                     phi);
        AppendFormat(t1, ", %d", no);
    }
    const double d = c + phiS, hh = h * 1000.0;
    AppendFormat(t, "RE, 0, 1, 1, 1, 2, %.0lf, %.0lf, %.0lf, %.0lf, %.0lf, \"OK\"\r\n", d, d, d, d, hh);
    AppendFormat(t, "REAS, 0, 1, 1, 1, 1,, 101, %s\r\n", t1.c_str());
    AppendFormat(t, "RE, 0, 1, 2, 2, 2, %.0lf, %.0lf, %.0lf, %.0lf, %.0lf, \"UK\"\r\n", d, d, d, d, hh);
    AppendFormat(t, "REAS, 0, 1, 2, 1, 1,, 101, %s\r\n", t1.c_str());

    if (phiS > 0.0) {
        int s0 = 300;
        if (m_in.minReinf) {
            const double asw = 2.0 * kPi * phiS * phiS * 0.25;  // two legs
            const double need = (ftk / 1000.0) * b * 200000.0 / fy;
            // No tensile strength or no width asks for no stirrups: the widest spacing then.
            s0 = need > 0.0 ? 25 * int(std::min(std::trunc(1000.0 * asw / need / 25.0), 1e6)) : 500;
            s0 = std::min(s0, 500);
            s0 = std::min(s0, 25 * (int(std::trunc(0.6 * (hh - 2.0 * c - 2.0 * phiS - phi))) / 25));
            s0 = std::max(s0, 50);
        }
        std::string t2;
        int no = 201;
        for (int s = s0; s >= 50; s -= 25, ++no) {
            AppendFormat(t, "SHRETYP  %d, 1, %.0lf, %d\r\n", no, phiS, s);
            AppendFormat(t2, ", %d", no);
        }
        t += "SHRE, 0, 1, 1, \"Bøyle\"\r\n";
        for (int p = 1; p <= 5; ++p) AppendFormat(t, "SHREPT, 0, 1, 1, 0, %d, %.0lf, %.0lf\r\n", p, c, c);
        AppendFormat(t, "SHREAS, 0, 1, 1, 1, 1,, 201, %s\r\n", t2.c_str());
    }
    return r;
}

BeamWizSystem CBeamWizScript::System() const {
    BeamWizSystem s;
    const char* node = "NODEINS, %d, %d, %d, %.3lf, %.3lf, %.3lf, %.3lf, %.3lf, %.3lf\r\n";
    const double lc = m_in.leftCant, rc = m_in.rightCant;
    double y0 = 0.0;
    int k = 1;
    if (lc > 0.0) {
        AppendFormat(s.nodes, node, 1, 4, 1, 0.0, 0.0, 0.0, 0.0, lc / 4.0, 0.0);
        y0 = lc;
        k = 5;
    }
    for (int i = 1; i <= m_in.spans; ++i) {
        const double len = m_in.span[size_t(i - 1)];
        const int last = i == m_in.spans && rc <= 0.0 ? k + 4 : k + 3;
        AppendFormat(s.nodes, node, k, last, 1, 0.0, y0, 0.0, 0.0, len / 4.0, 0.0);
        y0 += len;
        k = last + 1;
    }
    if (rc > 0.0) AppendFormat(s.nodes, node, k, k + 4, 1, 0.0, y0, 0.0, 0.0, rc / 4.0, 0.0);

    const int fields = m_in.Fields(), elements = 4 * fields;
    AppendFormat(s.elements, "ELEMINS, %d, %d, %d, %d, %d, %d\r\n", 1, elements, 1, 1, 2, 1);
    AppendFormat(s.springs, "ELSPINS, %d, %d, %d, %d, %d, %d, %d\r\n", 1, elements, 1, 1, 0, 3, 3);
    for (int j = 1; j <= fields; ++j) {
        const int t = 4 * j;
        AppendFormat(s.sections, "DESGINS, %d, %d, %d, %.2lf, %.2lf, %.2lf\r\n", t - 3, t - 1, 1, 0.0, 1.0, 0.5);
        AppendFormat(s.sections, "DESGINS, %d, %d, %d, %.2lf, %.2lf, %.2lf\r\n", t, t, 1, 0.0, 1.0, 0.5);
    }

    const char* bound = "BOUNDINS, %d, %d, %d, %d, %d, %d, %d, %d, %d\r\n";
    const int v = lc > 0.0 ? 5 : 1, e = v + 4 * m_in.spans;
    const bool leftFixed = lc <= 0.0 && m_in.leftClamped, rightFixed = rc <= 0.0 && m_in.rightClamped;
    AppendFormat(s.supports, bound, v, e, 4, 1, 0, 1, 0, 0, 0);
    if (!rightFixed) {
        if (leftFixed)
            AppendFormat(s.supports, bound, v, v, 1, 1, 1, 1, 1, 1, 1);
        else
            AppendFormat(s.supports, bound, v, v, 1, 1, 1, 1, 0, 1, 0);
    } else if (leftFixed) {
        AppendFormat(s.supports, bound, v, v, 0, 1, 1, 1, 1, 1, 1);
    }
    if (rightFixed)
        AppendFormat(s.supports, "BOUNDINS, %d, %d, %d, %d, %d, %d, %d, %d, %d\r\n\r\n", e, e, 1, 1, 1, 1, 1, 1, 1);
    return s;
}

std::string CBeamWizScript::StdLoads() const {
    if (!m_in.stdLoads) return {};
    std::string t;
    const int fields = m_in.Fields(), elements = 4 * fields;
    const double w = m_in.loadWidth;
    AppendFormat(t, "LOADINS  %d, %d, %d, %d, 1, 3, %.3lf, 0.0, 0.0, 0.0, \"DEAD WEIGHT (INCL. BEAM)\"\r\n", 1, 1,
                 elements, 1, -25.0);
    AppendFormat(t, "LOADINS  %d, %d, %d, %d, 3, 3, %.3lf, 0.0, 0.0, 0.0, \"DEAD WEIGHT (INCL. BEAM)\"\r\n", 1, 1,
                 elements, 1, -m_in.deadWeight * w);
    AppendFormat(t, "LOADINS  %d, %d, %d, %d, 3, 3, %.3lf, 0.0, 0.0, 0.0, \"SNOW LOAD\"\r\n", 2, 1, elements, 1,
                 -0.8 * m_in.snow * w);
    for (int j = 1; j <= std::min(fields, 7); ++j) {
        if (j == 1)
            AppendFormat(t, "LOADINS  %d, 1, 4, 1, 3, 3, %.3lf, 0.0, 0.0, 0.0, \"LIVE LOAD 1\"\r\n", 11,
                         -m_in.live * w);
        else
            AppendFormat(t, "LOADINS  %d, %d, %d, 1, 3, 3, %.3lf, 0.0, 0.0, 0.0, \"LIVE LOAD %d\"\r\n", 10 + j,
                         4 * j - 3, 4 * j, -m_in.live * w, j);
    }
    t += "\r\n";
    return t;
}

std::vector<BeamWizPlacement> CBeamWizScript::PlacedPointLoads() const {
    std::vector<BeamWizPlacement> placed;
    if (!m_in.addLoads) return placed;
    const std::vector<double> fields = FieldLengths(m_in);
    for (int i = 0; i < 4; ++i) {
        const double x = m_in.point[size_t(i)].x;
        double s = 0.0;
        int element = 0;
        bool on = false;
        // The first element that holds the position, its ends included.
        for (size_t f = 0; f < fields.size() && !on; ++f) {
            const double len = ElementLength(fields[f]);
            for (int e = 0; e < 4 && !on; ++e) {
                ++element;
                if (s <= x && x <= s + len)
                    on = true;
                else
                    s += len;
            }
        }
        if (on) placed.push_back({i, element, x - s});
    }
    return placed;
}

std::string CBeamWizScript::AddLoads() const {
    if (!m_in.addLoads) return {};
    std::string t;
    // A load that lies on no element writes nothing, and the next placed one takes its case.
    int loadCase = kBeamWizFirstPointCase;
    for (const BeamWizPlacement& p : PlacedPointLoads())
        AppendFormat(t, "LOADINS  %d, %d, 0, 0, 4, 3, %.3lf, %.3lf, 0.0, 0.0, \"P%d\"\r\n", loadCase++, p.element,
                     -m_in.point[size_t(p.index)].load, p.at, p.index + 1);
    const int elements = 4 * m_in.Fields();
    for (int i = 0; i < 4; ++i) {
        const BeamWizLineLoad& q = m_in.line[size_t(i)];
        AppendFormat(t, "LOADINS, %d, 1, %d, 1, 21, 3, %.3lf, %.3lf, %.3lf, %.3lf, \"Q%d\"\r\n",
                     kBeamWizFirstLineCase + i, elements, -q.q1, q.x1, -q.q2, q.x2, i + 1);
    }
    t += "\r\n";
    return t;
}

std::string CBeamWizScript::Loadcombs() const {
    std::string t;
    const std::vector<BeamWizPlacement> placed = PlacedPointLoads();
    const int fields = m_in.Fields();
    // Only the load cases the load steps write: a combination naming a case that is not there
    // draws a warning and combines nothing.
    auto firstMembers = [&](bool uls) {
        std::vector<Member> m;
        if (m_in.stdLoads) {
            m.push_back({1, uls ? 1.2 : 1.0});
            m.push_back({2, uls ? 1.6 : 1.0});
        }
        if (m_in.addLoads) {
            for (size_t k = 0; k < placed.size(); ++k) {
                const BeamWizPointLoad& p = m_in.point[size_t(placed[k].index)];
                m.push_back({kBeamWizFirstPointCase + int(k), uls ? p.ulsFactor : p.slsFactor});
            }
            for (int i = 0; i < 4; ++i)
                m.push_back(
                    {kBeamWizFirstLineCase + i, uls ? m_in.line[size_t(i)].ulsFactor : m_in.line[size_t(i)].slsFactor});
        }
        return m;
    };
    auto write = [&](bool uls) {
        const int offset = uls ? 0 : kBeamWizSlsOffset, limitState = uls ? 1 : 3;
        const char* name = uls ? "ULS" : "SLS";
        const std::vector<Member> first = firstMembers(uls);
        AppendComb(t, offset + 1, limitState, 1, first, name, 1);
        // Without the standard loads there are no live-load cases to vary.
        if (!m_in.stdLoads) return;
        for (int k = 2;; ++k) {
            const std::vector<int> set = LiveLoadSet(fields, k);
            if (set.empty()) break;
            // Each further combination builds on the first of its own limit state.
            if (!first.empty()) AppendComb(t, offset + k, limitState, 2, {{offset + 1, 1.0}}, name, k);
            std::vector<Member> live;
            for (int c : set) live.push_back({c, uls ? 1.6 : 1.0});
            AppendComb(t, offset + k, limitState, 1, live, name, k);
        }
    };
    if (m_in.uls) write(true);
    if (m_in.sls) write(false);
    t += "\r\n";
    return t;
}

std::string CBeamWizScript::DesignParams(double epscu) const {
    std::string t;
    const double e = epscu * 1000.0;
    const bool reduced = m_in.materialFactor == 1;
    t += "DPSECT, 1, \"Default values\"\r\n";
    AppendFormat(t, "DPCONCR, 1, %.2lf, %.2lf, %.2lf, %.2lf, %.2lf, %.2lf, \"Default values\"\r\n",
                 reduced ? 1.25 : 1.40, reduced ? 1.10 : 1.20, 1.00, e, e, e);
    struct ByClass {
        double bond, kt, wk;
    };
    static constexpr ByClass kReinf[3] = {{1.00, 1.00, 30}, {1.00, 0.40, 40}, {1.50, 0.30, 55}};
    static constexpr ByClass kPrest[3] = {{1.50, 1.00, 40}, {1.50, 0.30, 55}, {2.00, 0.20, 65}};
    const int env = std::clamp(m_in.envClass, 0, 2);
    const double g1 = reduced ? 1.15 : 1.25, g2 = reduced ? 1.00 : 1.10;
    const char* fmt =
        "%s, 1,, %.2lf, %.2lf, %.0lf, 0, %.2lf, %.2lf, %.2lf, %.2lf, %.2lf, %.2lf, \"Default values\"\r\n";
    AppendFormat(t, fmt, "DPREINF", kReinf[env].bond, kReinf[env].kt, kReinf[env].wk, g1, g2, 1.00, 5.00, 5.00, 5.00);
    AppendFormat(t, fmt, "DPPREST", kPrest[env].bond, kPrest[env].kt, kPrest[env].wk, g1, g2, 1.00, 10.00, 10.00,
                 10.00);
    return t;
}

std::string CBeamWizScript::DesignSetup() const {
    std::string t = "DCSETUP, 1, BYELEM, 1, \"All beam elements\"\r\n";
    const char* sect = "DCSECT, 1, %d, %d, %.1lf, %.1lf\r\n";
    AppendFormat(t, sect, -1, -1, 0.0, 0.1);
    const int last = m_in.spans - 1 + (m_in.leftCant > 0.0 ? 1 : 0);
    for (int i = 0; i <= last; ++i) AppendFormat(t, sect, 4 * i + 4, 4 * i + 4, 0.9, 1.0);
    if (m_in.uls) t += "DCCOMB, 1, ULS, ALL\r\n";
    if (m_in.sls) t += "DCCOMB, 1, SLS, ALL\r\n";
    t += "DCOPT, 1, CONCR, 1, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0\r\n";
    return t;
}

std::string CBeamWizScript::Run() const {
    // Without ULS and SLS the design setup has no combination to design, and a design of nothing
    // is refused: the run then only solves and combines.
    std::string t = "SOLVE, STATIC\r\nCALCCOMB, 1\r\n";
    if (m_in.uls || m_in.sls) t += "DCSOLVE, 1\r\n";
    return t;
}

}  // namespace vx
