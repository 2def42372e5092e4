// Element listings: the element table with its end releases (210) and with each element's stiffness
// matrix in its local axes (211), the wind areas and force coefficients (231), the masses with the
// frame's mass sums (230), the section properties (214), the same properties as SECTINS command
// lines (1001) and the members (720).
//
// Elements with a number below 1 stand for design sections of section forces, never for beams: the
// element listings leave them out. The reference-line test of 210 reads the structure's nodes also
// for a frame listing; 214 and 1001 read the frame's nodes when they list a frame.
#include "analysis/Frame.h"
#include "geometry/KeySection.h"
#include "model/Element.h"
#include "model/Mass.h"
#include "model/Member.h"
#include "model/Node.h"
#include "model/Structure.h"
#include "platform/Format.h"
#include "platform/Utf8.h"
#include "reports/ListServer.h"

namespace {

// The released degrees of freedom of an end, from the digits of its release code: 100000 PL,
// 10000 PM, 1000 PN, 100 ML, 10 MM, 1 MN (digit 1 released).
std::string ReleaseText(double code) {
    static const struct {
        double value;
        const char* name;
    } kDigits[] = {{100000.0, "PL"}, {10000.0, "PM"}, {1000.0, "PN"}, {100.0, "ML"}, {10.0, "MM"}, {1.0, "MN"}};
    std::string text;
    double rest = code;
    for (const auto& d : kDigits) {
        if (rest >= d.value) {
            text += d.name;
            rest -= d.value;
        }
    }
    return text;
}

// Right-aligns a text in a field of `width` characters (not bytes: "°" takes two bytes).
std::string RightAligned(const std::string& text, size_t width) {
    size_t chars = 0;
    for (unsigned char c : text) chars += (c & 0xC0) != 0x80;
    return chars >= width ? text : std::string(width - chars, ' ') + text;
}

// A warning field of blanks as wide as the warning, so that every line of 210 is as long.
const char* const kOppositeWarning = " Warn.: M-axis opposite RFL-direction!";
const std::string kNoWarning(38, ' ');

// The element's stiffness matrix in its own axes: the stored transformation turns the global matrix
// back, k = T K T^t with T holding the rotation R (rows the local axes) on its four diagonal blocks.
void ToLocal(const vx::beam::Matrix12 K, const double R[3][3], vx::beam::Matrix12 k) {
    for (int bi = 0; bi < 4; ++bi)
        for (int bj = 0; bj < 4; ++bj)
            for (int r = 0; r < 3; ++r)
                for (int s = 0; s < 3; ++s) {
                    double sum = 0.0;
                    for (int c = 0; c < 3; ++c)
                        for (int d = 0; d < 3; ++d) sum += R[r][c] * K[bi * 3 + c][bj * 3 + d] * R[s][d];
                    k[bi * 3 + r][bj * 3 + s] = sum;
                }
}

// Mass types as the mass records store them.
constexpr int kMassDensity = 1;
constexpr int kMassDistributed = 3;
constexpr int kMassConcentrated = 4;
constexpr int kMassRotational = 5;

struct MassTypeRow {
    int type;
    const char* text;
    const char* unitM;
    const char* unitA;
};

// Keep in mass-type order.
const MassTypeRow kMassTypes[] = {
    {kMassDensity, " Density", " [ton/m3]", " "},
    {kMassDistributed, " Distributed", " [ton/m]", " "},
    {kMassConcentrated, " Concentrated", " [ton]", " [m]"},
    {kMassRotational, " Concentrated rot.", " [ton*m2]", " [m]"},
};

// A node as the section-property listings see it: in the frame they list, else in the structure.
const CNode* FindListedNode(const CListServer& server, int number) {
    if (server.GetType() == 2 && server.GetFrame()) return server.GetFrame()->GetNodePtr(number);
    return server.GetStructure() ? server.GetStructure()->GetNodePtr(number) : nullptr;
}

const char* MassDirectionText(int direction) {
    static const char* const kDirections[] = {"All", " X", " Y", " Z", " L", " M", " N"};
    return direction >= 0 && direction <= 6 ? kDirections[direction] : "";
}

}  // namespace

int CListServer::MakeElementListing(std::string& text, int passOn, int mode) {
    MakeModelHeader(text);
    const std::vector<CElement*> elements = FindElementList();
    if (elements.empty()) return 0;
    vx::AppendFormat(text, "%83s\r\n", "Released degrees of freedom");
    vx::AppendFormat(text, "%6s%7s%7s%9s%9s%7s%7s    %-14s  %-14s\r\n", "Elem", "Node1", "Node2", "Length", "Sect",
                     "Node3", "Alpha", "End1", "End2");
    text += vx::Format("%29s", "[m]") + RightAligned("[°]", 23) + "\r\n";
    for (CElement* e : elements) {
        if (!e || e->GetNo() < 1 || !CheckInterval(e->GetNo())) continue;
        const CNode* n1 = m_Structure->GetNodePtr(e->GetNodeNo1());
        const CNode* n2 = m_Structure->GetNodePtr(e->GetNodeNo2());
        const bool byRefLine = n1 && n1->GetRefLineConnect() && !e->GetSectionPtr();
        const char* warning = kNoWarning.c_str();
        if (byRefLine && n2 && n1->GetRefLineNo() >= 1 && n1->GetRefLineNo() == n2->GetRefLineNo() &&
            n2->GetStationNo() < n1->GetStationNo())
            warning = kOppositeWarning;
        const std::string end1 = ReleaseText(e->GetJoint1()), end2 = ReleaseText(e->GetJoint2());
        if (byRefLine)
            vx::AppendFormat(text, "%6d%7d%7d%9.3f%9s%7d%7.2f    %-14s  %-14s%s%3s\r\n", e->GetNo(), e->GetNodeNo1(),
                             e->GetNodeNo2(), e->GetLength(), "By RfL", e->GetNodeNo3(), e->GetAlpha(), end1.c_str(),
                             end2.c_str(), warning, "");
        else
            vx::AppendFormat(text, "%6d%7d%7d%9.3f%9d%7d%7.2f    %-14s  %-14s%s%3s\r\n", e->GetNo(), e->GetNodeNo1(),
                             e->GetNodeNo2(), e->GetLength(), e->GetSectionNo(), e->GetNodeNo3(), e->GetAlpha(),
                             end1.c_str(), end2.c_str(), warning, "");
        if (mode == 1) {
            vx::beam::Matrix12 K = {}, k = {};
            double v[12] = {};
            double R[3][3] = {};
            text += "Stiffness matrix - local axis:\r\n";
            // An element whose axes or section cannot be found has no matrix: its rows stay zero.
            if (e->MakeTransMatrix(m_Structure) && e->MakeStiffMatrix(m_Structure, K, v, 1, 0)) {
                e->GetTransMatrix(R);
                ToLocal(K, R, k);
            }
            for (int i = 0; i < 12; ++i) {
                text += " ";
                for (int j = 0; j < 12; ++j) vx::AppendFormat(text, "%15e ", k[i][j]);
                text += "\r\n";
            }
            text += "\r\n\r\n";
        }
    }
    if (mode == -1) {
        MakeWindAreaListing(text, passOn);
        MakeMassListing(text, passOn);
    }
    return 1;
}

int CListServer::MakeWindAreaListing(std::string& text, int header) {
    const std::vector<CElement*> elements = FindElementList();
    if (elements.empty()) return 0;
    if (header) MakeModelHeader(text);
    text += "\r\n\r\nELEMENT WIND AREAS AND FACTORS:\r\n\r\n";
    vx::AppendFormat(text, "%6s%40s  %40s\r\n", "    ", "------------ L - Direction-----------",
                     "------------ N - Direction-----------");
    vx::AppendFormat(text, "%6s %7s %7s %7s %7s %7s  %7s %7s %7s %7s %15s\r\n", "  Elem", "Cd*H", "CL*B", "dCL*B/a",
                     "CM*B*B", "dCM*B*B/a", "Cd*H", "CL*B", "dCL*B/a", "CM*B*B", "dCM*B*B/a  Btheta");
    for (CElement* e : elements) {
        if (!e || e->GetNo() <= 0) continue;
        double w[2][5] = {};
        e->GetWindArea(w);
        vx::AppendFormat(text, "%6d %7.3f %7.3f %7.3f %7.3f %7.3f    %7.3f %7.3f %7.3f %7.3f %7.3f  %7.3f\r\n",
                         e->GetNo(), w[0][0], w[0][1], w[0][2], w[0][3], w[0][4], w[1][0], w[1][1], w[1][2], w[1][3],
                         w[1][4], e->GetBL());
    }
    return 1;
}

int CListServer::MakeMassListing(std::string& text, int header) {
    const std::vector<CElement*> elements = FindElementList();
    if (elements.empty()) return 0;
    if (header) MakeModelHeader(text);
    text += "\r\n\r\nELEMENT MASS DATA:\r\n\r\n";
    vx::AppendFormat(text, "%6s %-22s %5s %9s %9s %12s %9s %12s\r\n", "  Elem", " Mass type", " Dir.", " M ", "",
                     " A ", "", " Sum");
    int lines = 0;
    for (CElement* e : elements) {
        if (!e) continue;
        for (const auto& mass : *e->GetMassList()) {
            if (!mass) continue;
            int elementNo = 0, type = 0, direction = 0;
            double m = 0.0, a = 0.0;
            mass->GetMassData(&elementNo, &type, &direction, &m, &a);
            const MassTypeRow* row = nullptr;
            for (const MassTypeRow& r : kMassTypes)
                if (r.type == type) row = &r;
            // The mass in tons the record adds to its element: a rotational mass adds its own value.
            std::string sum;
            switch (type) {
                case kMassDensity: {
                    // An element without a section at mid-length (area -1) has no mass per volume.
                    const double area = e->FindSectionArea(m_Structure, 0.5);
                    sum = area < 0.0 ? std::string(9, ' ') : vx::Format("%9.3f", e->GetLength() * m * area);
                    break;
                }
                case kMassDistributed: sum = vx::Format("%9.3f", e->GetLength() * m); break;
                case kMassConcentrated:
                case kMassRotational: sum = vx::Format("%9.3f", m); break;
                default: sum = std::string(9, ' '); break;
            }
            const std::string typeText = row ? std::string(row->text) : vx::Format("Type %d", type);
            const char* unitM = row ? row->unitM : "";
            if (type == kMassConcentrated || type == kMassRotational)
                vx::AppendFormat(text, "%6d %-22s %5s %9.3f %-12s %9.3f %-12s %s %-12s", elementNo, typeText.c_str(),
                                 MassDirectionText(direction), m, unitM, a, row->unitA, sum.c_str(), " [ton]");
            else
                vx::AppendFormat(text, "%6d %-22s %5s %9.3f %-12s %22s %s %-12s", elementNo, typeText.c_str(),
                                 MassDirectionText(direction), m, unitM, "", sum.c_str(), row ? " [ton]" : "");
            text += "\r\n";
            ++lines;
        }
    }
    if (lines == 0) text += "\r\n  - No mass data entered! -\r\n";
    if (m_Frame) {
        double s[6] = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
        m_Frame->CalcSumMass(&s[0], &s[1], &s[2], &s[3], &s[4], &s[5]);
        vx::AppendFormat(text, "\r\n%s\r\n", "Mass summary:    [tons] or [tons*m*m]");
        vx::AppendFormat(text, "%10s %10s %10s %10s %10s %10s\r\n", "Mass-X", "Mass-Y", "Mass-Z", "Mass-RX", "Mass-RY",
                         "Mass-RZ");
        vx::AppendFormat(text, "%10.3f %10.3f %10.3f %10.3f %10.3f %10.3f\r\n", s[0], s[1], s[2], s[3], s[4], s[5]);
        text += "\r\n";
    }
    return 1;
}

int CListServer::MakeElementStiffnessListing(std::string& text, int flag) {
    (void)flag;  // the listing always says what it is based on
    MakeModelHeader(text);
    const std::vector<CElement*> elements = FindElementList();
    if (elements.empty()) return 0;
    text += "\r\nElement section properties:\r\n";
    const char* const kHead = "%6s %8s %11s %11s %11s %11s %9s %11s %11s %11s\r\n";
    vx::AppendFormat(text, kHead, "", "[MPa]", "[m**2]", "[m**4]", "[m**4]", "[m**4]", " Sec.no./", "Start", "End",
                     " delta stat./");
    vx::AppendFormat(text, kHead, "El.No", "E-mod.", "Area", "I-L", "I-N", "I-M", " Rfl.no.", "Station", "Station",
                     "length");
    for (CElement* e : elements) {
        if (!e || e->GetNo() <= 0 || !CheckInterval(e->GetNo())) continue;
        // An element without its first node has no place and no section: it gets no line.
        if (!FindListedNode(*this, e->GetNodeNo1())) continue;
        int sectionNo = 0, refLine = 0;
        double start = 0.0, end = 0.0;
        bool byRefLine = false;
        if (const CKeySection* own = e->GetSectionPtr()) {
            sectionNo = static_cast<int>(own->GetStationNo());
        } else {
            e->FindReflineConnection(m_Structure, &refLine, &start, &end);
            byRefLine = refLine > 0;
        }
        double a = 0.0, il = 0.0, im = 0.0, in = 0.0, ym = 0.0, poisson = 0.0, axial = 0.0;
        if (!e->CalcElementSectParam(m_Structure, &a, &il, &im, &in, &ym, &poisson, &axial)) {
            byRefLine = false;
            sectionNo = 0;
        }
        if (byRefLine) {
            vx::AppendFormat(text, "%6i %8.1f %11.3e %11.3e %11.3e %11.3e", e->GetNo(), ym, a, il, in, im);
            const double length = e->GetLength();
            vx::AppendFormat(text, "%9i %11.3f %11.3f %11.3f\r\n", refLine, start, end,
                             length != 0.0 ? (end - start) / length : 0.0);
        } else if (sectionNo > 0) {
            vx::AppendFormat(text, "%6i %8.1f %11.3e %11.3e %11.3e %11.3e", e->GetNo(), ym, a, il, in, im);
            vx::AppendFormat(text, "%9i %11s %11s %11s\r\n", sectionNo, "  N/A", "  N/A", "  N/A");
        } else {
            vx::AppendFormat(text, "%6i %8.1f %11.3e %11.3e %11.3e %11.3e", e->GetNo(), 0.0, 0.0, 0.0, 0.0, 0.0);
            vx::AppendFormat(text, "%s\r\n",
                             refLine > 0 ? "   Unable to calc. section by ref. line!" : "   No section found!");
        }
    }
    return 1;
}

int CListServer::MakeElemStiffAsciiListing(std::string& text) {
    MakeModelHeader(text);
    const std::vector<CElement*> elements = FindElementList();
    if (elements.empty()) return 0;
    text += "\r\nElement section properties listed as ascii input\r\nrepresenting general VexaFrame sections:\r\n";
    vx::AppendFormat(text, "%9s %8s %4s %9s %8s", "", "Sec.no.", " Ty.", "E-mod", " Poisson");
    vx::AppendFormat(text, " %9s %9s %9s %9s %9s\r\n", "Area", "I-L", "I-M", "I-N", " Name");
    for (CElement* e : elements) {
        if (!e || !CheckInterval(e->GetNo())) continue;
        const CNode* n1 = FindListedNode(*this, e->GetNodeNo1());
        if (!n1 || !n1->GetRefLineConnect() || e->GetSectionPtr()) continue;
        double a = 0.0, il = 0.0, im = 0.0, in = 0.0, ym = 0.0, poisson = 0.0, axial = 0.0;
        // A line of zeros would read back as a section without stiffness: no section, no line.
        if (!e->CalcElementSectParam(m_Structure, &a, &il, &im, &in, &ym, &poisson, &axial)) continue;
        vx::AppendFormat(text, "%9s %8i %4s %9.1f %8.2f", "SECTINS", e->GetNo() + 1000, " 1 ", ym, poisson);
        vx::AppendFormat(text, " %9.3f %9.3f %9.3f %9.3f", a, il, im, in);
        vx::AppendFormat(text, "%10s %5i\r\n", " Element:", e->GetNo());
    }
    return 1;
}

int CListServer::MakeMemberListing(std::string& text) {
    ObjList<CMember>* members = m_Structure ? m_Structure->GetMemberList() : nullptr;
    if (!members || members->IsEmpty()) return 0;
    for (CMember* member : *members) {
        if (!member) continue;
        const int type = member->GetType();
        vx::AppendFormat(text, "Member no: %6i, Name: %s\r\n  Type    : %s\r\n  Elements:", member->GetNo(),
                         member->GetName().c_str(), type == 1 ? "COLUMN" : type == 2 ? "BEAM" : "?");
        double length = 0.0;
        for (const CElement* e : *member->GetElementList()) {
            if (!e) continue;
            vx::AppendFormat(text, "%i,", e->GetNo());
            length += e->GetLength();
        }
        text += "\r\n";
        vx::AppendFormat(text, "  Length  : %-9.3f\r\n", length);
        text += "\r\n";
    }
    return 1;
}
