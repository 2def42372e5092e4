// Command handlers that build key sections: frame sections (SECTINS), the parts of a
// section (POLY, PTFUNC, AELEM, LELEM), single points and faces (SECTPT, SECTFACE)
// and the section sub-language (XSECT, SECT, PT, DIM, PANEL, CONN).
//
// Every handler follows one protocol:
//  1. preset the values with their defaults and read the line (CommandValues);
//  2. run the value check of its command number; below -1 refuses the line;
//  3. find the key section the line names (reference line, station), or make one;
//  4. change the section; refuse (-2, or -1 where the language says so) and change
//     nothing when the input cannot be used;
//  5. report the change (code 306, action 5) and return 0.
// Refusals here never leave a half-built object in the model.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "command/FrameSection.h"
#include "command/StructureCmd.h"
#include "geometry/AreaElem.h"
#include "geometry/KeySection.h"
#include "geometry/LineElem.h"
#include "geometry/PolyLine.h"
#include "geometry/RefLine.h"
#include "geometry/SectPoint.h"
#include "model/Id.h"
#include "model/Structure.h"
#include "platform/Format.h"
#include "platform/NumberRange.h"
#include "platform/Utf8.h"

using vx::num::WholeOrZero;

namespace {

constexpr int kNameLength = 30;

bool Given(double v) { return v <= 1e100; }

// Polyline 1 of the sub-language: open, of the type that marks centre lines.
void EnsurePolyLine1(CKeySection* ks)
{
    if (!ks->GetPolyLinePtr(1))
        ks->AddPolyLine(std::make_unique<CPolyLine>(1, 4, 0));
}

}  // namespace

CKeySection* CStructureCmd::KeySectionAt(int refLineNo, double station) const
{
    // Stations are identities to three decimals, as the reference line finds its sections.
    if (m_boundSection && m_boundSection->GetRefLineNo() == refLineNo &&
        vx::Format("%.3lf", station) == vx::Format("%.3lf", m_boundSection->GetStationNo()))
        return m_boundSection;
    return m_structure ? m_structure->GetKeySectionPtr(refLineNo, station) : nullptr;
}

CKeySection* CStructureCmd::FindKeySection(const double* v) const
{
    return KeySectionAt(WholeOrZero(v[0]), v[1]);
}

void CStructureCmd::KeySectionChanged(double* v)
{
    // The bound copy is not the model's: its window reports the change when it writes it back.
    if (m_boundSection && FindKeySection(v) == m_boundSection)
        return;
    if (m_staleLine)
        m_staleLine->sections.emplace_back(WholeOrZero(v[0]), v[1]);
    AddChange(CID_KEY_SECTION, v, BASE_WRITE);
}

// --- SECTINS: frame section on reference line 0 -----------------------------------------

int CStructureCmd::Geomsect(std::string& rest, int showBoxes)
{
    double v[20] = {1, 1, 30000.0, 0.3, 0, 0, 0, 0};
    std::string name;
    int r = CommandValues(rest, v, 8, name, showBoxes);
    if (r < 0)
        return r;
    r = CheckValues(v, showBoxes);
    if (r < -1)
        return r;
    const int type = WholeOrZero(v[1]);
    CRefLine* line0 = m_structure ? m_structure->GetRefLinePtr(0) : nullptr;
    if (!line0) {
        Message(3010, showBoxes, 0, 0.0, nullptr);  // key sections live on reference line 0
        return -2;
    }
    if (v[0] < 1) {
        const std::string shown = vx::Format("%g", v[0]);
        Message(3006, showBoxes, 0, 0.0, &shown);
        return -2;
    }
    if (IsTypeWithoutSection(type)) {
        const std::string text = vx::Format("SECTINS: section type %d is a type without a cross-section.", type);
        Message(3397, showBoxes, 0, 0.0, &text);
        return -2;
    }
    const double dims[4] = {v[4], v[5], v[6], v[7]};
    double p[CKeySection::kParamCount];
    FrameSectionParams(type, dims, p);
    if (SteelDimsCheck("SECTINS", type, p, showBoxes) < 0)
        return -2;
    std::unique_ptr<CKeySection> ks = MakeFrameSection(m_structure, v[0], type, name, v[2], v[3], p);
    line0->AddKeySection(std::move(ks));
    KeySectionChanged(v);
    return 0;
}

// --- POLY, PTFUNC, AELEM, LELEM ------------------------------------------------------------

int CStructureCmd::Poly(std::string& rest, int showBoxes)
{
    double v[20] = {0, 0, 1, 1, 1};
    std::string name;
    int r = CommandValues(rest, v, 5, name, showBoxes);
    if (r != 0)
        return r < 0 ? r : -2;
    r = CheckValues(v, showBoxes);
    if (r < -1)
        return r;
    CKeySection* ks = FindKeySection(v);
    const int no = WholeOrZero(v[2]), closed = WholeOrZero(v[3]), type = WholeOrZero(v[4]);
    if (!ks || no < 1 || (closed != 0 && closed != 1))
        return -2;
    ks->AddPolyLine(std::make_unique<CPolyLine>(no, type, closed));
    KeySectionChanged(v);
    return 0;
}

int CStructureCmd::Ptfunc(std::string& rest, int showBoxes)
{
    double v[20] = {0, 0, 1, 1.0, 2, 0};
    std::string name;
    int r = CommandValues(rest, v, 12, name, showBoxes);
    if (r != 0)
        return r < 0 ? r : -2;
    r = CheckValues(v, showBoxes);
    if (r < -1)
        return r;
    CKeySection* ks = FindKeySection(v);
    CSectPoint* p = ks ? ks->GetSectPointPtr(WholeOrZero(v[2]), v[3]) : nullptr;
    if (!p)
        return -2;
    const double data[3] = {v[6], v[7], v[8]};
    // A law that cannot be evaluated (a power law dividing by B = 0) is refused.
    if (!p->SetParaData(WholeOrZero(v[4]), WholeOrZero(v[5]), data))
        return -2;
    KeySectionChanged(v);
    return 0;
}

int CStructureCmd::Aelem(std::string& rest, int showBoxes)
{
    double v[120] = {0, 0, 1, 0, 3, 1, 1, 1};
    for (int i = 8; i < 120; i += 2) {
        v[i] = 1;
        v[i + 1] = 1e101;
    }
    std::string name;
    int r = CommandValues(rest, v, 120, name, showBoxes);
    if (r < 0)
        return r;
    r = CheckValues(v, showBoxes);
    if (r < -1)
        return r;
    CKeySection* ks = FindKeySection(v);
    if (!ks)
        return -2;
    auto e = std::make_unique<CAreaElem>(ks);
    e->SetNo(WholeOrZero(v[2]));
    e->SetPhase(WholeOrZero(v[3]));
    e->SetShape(WholeOrZero(v[4]));
    e->SetType(WholeOrZero(v[5]));
    e->SetMatType(WholeOrZero(v[6]));
    e->SetMatNo(WholeOrZero(v[7]));
    int corners = 0;
    for (int i = 8; i + 1 < 120 && Given(v[i + 1]); i += 2)
        e->SetPoint(corners++, WholeOrZero(v[i]), v[i + 1]);
    e->SetPointCount(corners);
    WarnSectionElement(*ks, "AELEM", WholeOrZero(v[2]), WholeOrZero(v[6]), WholeOrZero(v[7]), 0.0, showBoxes);
    ks->AddAreaElem(std::move(e));
    KeySectionChanged(v);
    return 1;
}

int CStructureCmd::Lelem(std::string& rest, int showBoxes)
{
    double v[20] = {0, 0, 1, 0, 1, 0, 1, 1, 1, 1, 1, 1, 1, -1, -1, -1};
    std::string name;
    int r = CommandValues(rest, v, 16, name, showBoxes);
    if (r < 0)
        return r;
    r = CheckValues(v, showBoxes);
    if (r < -1)
        return r;
    CKeySection* ks = FindKeySection(v);
    const int shape = WholeOrZero(v[4]);
    if (!ks || (shape != 1 && shape != 2))
        return -2;
    auto e = std::make_unique<CLineElem>(ks);
    e->SetNo(WholeOrZero(v[2]));
    e->SetPhase(WholeOrZero(v[3]));
    e->SetShape(shape);
    e->SetType(WholeOrZero(v[5]));
    e->SetMatType(WholeOrZero(v[6]));
    e->SetMatNo(WholeOrZero(v[7]));
    e->SetEffAge(0);
    const int points = shape == 1 ? 2 : 3;
    e->SetPointCount(points);
    for (int i = 0; i < points; ++i)
        e->SetPoint(i, WholeOrZero(v[8 + 2 * i]), v[9 + 2 * i]);
    const double t1 = v[8 + 2 * points], t2 = v[9 + 2 * points];
    // A plate of no or negative thickness has no area to give: refuse it.
    if (!(t1 > 0))
        return -2;
    e->SetThick1(t1);
    e->SetThick2(t2 > 0 ? (t1 + t2) / 2 : t1);
    e->SetThick3(t2 > 0 ? t2 : t1);
    WarnSectionElement(*ks, "LELEM", WholeOrZero(v[2]), WholeOrZero(v[6]), WholeOrZero(v[7]), std::max(t1, t2),
                       showBoxes);
    ks->AddLineElem(std::move(e));
    KeySectionChanged(v);
    return 0;
}

// What an element of a section is taken as otherwise than typed (2432, one warning per line):
//  1. a wall thicker than the tables hold: thicknesses are in m, and the steel grade tables end at
//     250 mm plates (no concrete wall of a section is 5 m thick): a thickness typed in mm;
//  2. an element of the other material than its section's: the section's area and second moments
//     sum every element gross, at the section's one modulus (its centre of gravity alone weighs
//     the elements by their moduli), so no modular ratio is applied.
void CStructureCmd::WarnSectionElement(const CKeySection& ks, const char* keyword, int no, int matType, int matNo,
                                       double thickness, int showBoxes) {
    if (m_warnLevel < 1) return;
    constexpr int kConcrete = 1, kSteel = 2;
    constexpr double kThickestPlate = 0.25, kThickestWall = 5.0;  // m
    const bool nb = m_language == 1;
    const double thickest = matType == kSteel ? kThickestPlate : kThickestWall;
    std::string text;
    if ((matType == kSteel || matType == kConcrete) && thickness > thickest) {
        text = nb ? vx::Format("%s %d: tykkelsen %g m er over %g m (%s); tykkelser er i m: skriv 0.025 for 25 mm!",
                               keyword, no, thickness, thickest,
                               matType == kSteel ? "den tykkeste platen i st\u00e5ltabellene" : "noen betongvegg")
                  : vx::Format("%s %d: the thickness %g m is above %g m (%s); thicknesses are in m: type 0.025 for 25 "
                               "mm!",
                               keyword, no, thickness, thickest,
                               matType == kSteel ? "the thickest plate of the steel grade tables" : "any concrete wall");
    } else if ((matType == kSteel || matType == kConcrete) && (ks.GetMatType() == kSteel || ks.GetMatType() == kConcrete) &&
               matType != ks.GetMatType()) {
        const char* en[3] = {"", "concrete", "steel"};
        const char* no3[3] = {"", "betong", "st\u00e5l"};
        text = nb ? vx::Format("%s %d: et element av %s (sett %d) i et tverrsnitt av %s (referanselinje %d, stasjon "
                               "%.3f): arealet og tregheten summeres brutto med tverrsnittets ene E-modul, uten "
                               "forholdstall mellom modulene. Gi elementet transformert tykkelse i tverrsnittets "
                               "materiale!",
                               keyword, no, no3[matType], matNo, no3[ks.GetMatType()], ks.GetRefLineNo(),
                               ks.GetStationNo())
                  : vx::Format("%s %d: an element of %s (set %d) in a section of %s (reference line %d, station %.3f): "
                               "its area and second moments are summed gross at the section's one modulus, with no "
                               "modular ratio. Give the element its transformed thickness in the section's material!",
                               keyword, no, en[matType], matNo, en[ks.GetMatType()], ks.GetRefLineNo(),
                               ks.GetStationNo());
    }
    if (!text.empty()) Message(2432, showBoxes, 0, 0.0, &text);
}

// --- SECTPT, SECTFACE -------------------------------------------------------------------------

int CStructureCmd::Sectpt(std::string& rest, int showBoxes)
{
    double v[20] = {0, 0, 1, 0, 0, 0, 0, 0, 0};
    std::string name;
    int r = CommandValues(rest, v, 9, name, showBoxes);
    if (r < 0)
        return r;
    r = CheckValues(v, showBoxes);
    if (r < -1)
        return r;
    CKeySection* ks = FindKeySection(v);
    if (!ks)
        return -2;
    const short type = static_cast<short>(WholeOrZero(v[4]));
    if (type == -1 && !(std::fabs(v[5]) > 0))
        return -2;  // an arc of radius 0 does not exist
    auto p = std::make_unique<CSectPoint>();
    p->SetPLine(WholeOrZero(v[2]));
    p->SetNo(v[3]);
    p->SetPointId(0);
    p->SetType(type);
    if (type == -1) {
        p->SetRadiusFlag(1);
        p->SetDeltaR(v[5]);
    } else {
        p->SetDeltaX(v[5]);
        p->SetDeltaY(v[6]);
    }
    p->SetSlopeX(v[7]);
    p->SetSlopeY(v[8]);
    ks->AddSectPoint(std::move(p), 0);
    KeySectionChanged(v);
    return 0;
}

int CStructureCmd::Sectface(std::string& rest, int showBoxes)
{
    double v[20] = {0, 0, 0, 0, 1, -1};
    std::string name;
    int r = CommandValues(rest, v, 6, name, showBoxes);
    if (r < 0)
        return r;
    CKeySection* ks = FindKeySection(v);
    if (!ks)
        return -2;
    int step = WholeOrZero(v[4]);
    if (step == 0)
        step = 1;
    if (step < 0)
        return -2;  // the run goes upward only
    const int face = WholeOrZero(v[5]);
    // Walk no further than the highest point number the section has, and start no lower than its
    // lowest, on the run's own steps: a run from -2e9 visits only the numbers points can have.
    double highest = 0, lowest = HUGE_VAL;
    const auto bound = [&](const CSectPoint& p) {
        highest = std::fmax(highest, p.GetNo());
        lowest = std::fmin(lowest, p.GetNo());
    };
    for (const auto& p : *ks->GetSectPointList())
        bound(*p);
    for (const auto& pl : *ks->GetPolyLineList())
        for (const auto& p : *pl->GetSectPointList())
            bound(*p);
    const long long last = std::min<long long>(WholeOrZero(v[3]), static_cast<long long>(highest));
    long long first = WholeOrZero(v[2]);
    if (lowest == HUGE_VAL)
        first = last + 1;
    else if (const long long low = static_cast<long long>(std::ceil(lowest)); first < low)
        first += (low - first + step - 1) / step * step;
    for (long long n = first; n <= last; n += step) {
        if (CSectPoint* p = ks->GetSectPointPtr(static_cast<double>(n)))
            p->SetFaceConnection(face);
        if (CSectPoint* p = ks->GetSectPointPtr(1, static_cast<double>(n)))
            p->SetFaceConnection(face);
    }
    ks->Update(1, 1, 1, 1);
    KeySectionChanged(v);
    return 0;
}

// --- section sub-language ----------------------------------------------------------------------

int CStructureCmd::Xsect(std::string& rest, int showBoxes)
{
    double v[20] = {0, 0, 13, 1, 1, 1, 1};
    std::string name;
    int r = CommandValues(rest, v, 7, name, showBoxes);
    if (r < 0)
        return r;
    r = CheckValues(v, showBoxes);
    if (r < -1)
        return r;
    if (!m_structure || !m_structure->GetRefLinePtr(WholeOrZero(v[0])))
        return -2;  // no reference line to hold the section
    const int type = WholeOrZero(v[2]);
    std::unique_ptr<CKeySection> ks;
    if (type == -10) {
        // COPY: the source must exist; a copy of nothing is refused.
        const CKeySection* source = m_structure->GetKeySectionPtr(WholeOrZero(v[3]), v[4]);
        if (!source)
            return -2;
        ks = std::make_unique<CKeySection>(*source, 3);
    } else {
        ks = std::make_unique<CKeySection>(m_structure);
        ks->SetType(type);
        if (type >= 1 && type <= 5) {
            ks->SetYoungsModulus(v[3]);
            ks->SetPoisson(v[4]);
            ks->SetMatType(0);
            ks->SetMatParNo(0);
            ks->SetDesParNo(0);
            ks->SetSectDesParNo(0);
        } else if (type >= 20 && type <= 22) {
            ks->SetYoungsModulus(0);
            ks->SetPoisson(0);
            ks->SetMatType(0);
            ks->SetMatParNo(0);
            ks->SetDesParNo(0);
            ks->SetSectDesParNo(0);
        } else {
            ks->SetMatType(WholeOrZero(v[3]));
            ks->SetMatParNo(WholeOrZero(v[4]));
            ks->SetDesParNo(WholeOrZero(v[5]));
            ks->SetSectDesParNo(WholeOrZero(v[6]));
        }
    }
    ks->SetRefLineNo(WholeOrZero(v[0]));
    ks->SetStationNo(v[1]);
    ks->SetName(vx::FirstBytes(name, kNameLength));
    if (m_structure->AddKeySection(std::move(ks)))
        return -2;  // not taken by the model
    KeySectionChanged(v);
    return 0;
}

int CStructureCmd::Sect_(std::string& rest, int showBoxes)
{
    double v[20] = {0, 0, 13, 1, 1, 1, 1, 0, 0, 0};
    std::string name;
    int r = CommandValues(rest, v, 10, name, showBoxes);
    if (r < 0)
        return r;
    r = CheckValues(v, showBoxes);
    if (r < -1)
        return r;
    if (!m_structure || !m_structure->GetRefLinePtr(WholeOrZero(v[0])))
        return -2;
    auto ks = std::make_unique<CKeySection>(m_structure);
    ks->SetRefLineNo(WholeOrZero(v[0]));
    ks->SetStationNo(v[1]);
    ks->SetName(vx::FirstBytes(name, kNameLength));
    ks->SetType(WholeOrZero(v[2]));
    ks->SetMatType(1);
    ks->SetMatParNo(WholeOrZero(v[3]));
    ks->SetDesParNo(WholeOrZero(v[4]));
    ks->SetSectDesParNo(WholeOrZero(v[5]));
    ks->SetConnectType(WholeOrZero(v[6]));
    ks->SetConnectSectPointNo(WholeOrZero(v[7]));
    ks->SetDeltaX(v[8]);
    ks->SetDeltaY(v[9]);
    if (m_structure->AddKeySection(std::move(ks)))
        return -2;
    KeySectionChanged(v);
    return 0;
}

int CStructureCmd::Pt_(std::string& rest, int showBoxes)
{
    double v[20] = {0, 0, 1, 0, 0, 0};
    std::string name;
    int r = CommandValues(rest, v, 6, name, showBoxes);
    if (r < 0)
        return r;
    r = CheckValues(v, showBoxes);
    if (r < -1)
        return r;
    CKeySection* ks = FindKeySection(v);
    if (!ks)
        return -2;
    const short type = static_cast<short>(WholeOrZero(v[3]));
    if (type == -1 && !(std::fabs(v[4]) > 0))
        return -2;  // an arc of radius 0 does not exist
    auto p = std::make_unique<CSectPoint>();
    p->SetPLine(1);
    p->SetNo(v[2]);
    p->SetType(type);
    if (type == -1) {
        p->SetRadiusFlag(1);
        p->SetR(v[4] / 1000);
        p->SetDeltaR(v[4] / 1000);
    } else {
        p->SetX(v[4] / 1000);
        p->SetY(v[5] / 1000);
        p->SetDeltaX(v[4] / 1000);
        p->SetDeltaY(v[5] / 1000);
    }
    EnsurePolyLine1(ks);
    ks->AddSectPoint(std::move(p), 1);
    KeySectionChanged(v);
    return 0;
}

int CStructureCmd::Dim_(std::string& rest, int showBoxes)
{
    double v[20] = {};
    std::string name;
    int r = CommandValues(rest, v, 10, name, showBoxes);
    if (r < 0)
        return r;
    r = CheckValues(v, showBoxes);
    if (r < -1)
        return r;
    CKeySection* ks = FindKeySection(v);
    if (!ks)
        return -2;
    const double* d = v + 2;
    const int type = ks->GetType();
    double p[CKeySection::kParamCount] = {};
    if (type == 2 || type == 3) {
        p[0] = d[0] / 1000;
        p[1] = d[1] / 1000;
    } else if (type == 4 || type == 5) {
        for (int i = 0; i < 4; ++i)
            p[i] = d[i] / 1000;
    } else if (type == 1) {
        for (int i = 0; i < 4; ++i)
            p[i] = d[i];
    } else if (type == 20 || type == 21) {
        for (int i = 0; i < 3; ++i)
            p[i] = d[i];
    } else if (type == 22) {
        // One row of the 6 x 6 spring matrix; rows are numbered 1 to 6.
        const int row = WholeOrZero(d[0]);
        if (row < 1 || row > 6)
            return -2;
        ks->GetParamArray(p);
        for (int j = 0; j < 6; ++j)
            p[6 * row + 1 + j] = d[1 + j];
    } else {
        for (int i = 0; i < 8; ++i)
            p[i] = d[i];
        if (SteelDimsCheck("DIM", type, p, showBoxes) < 0)
            return -2;
    }
    ks->SetParam(p);
    if (type <= 5 || type == 20 || type == 21)
        ks->CalcSectionProp(0);
    ks->CalcSectPoints();
    KeySectionChanged(v);
    return 0;
}

int CStructureCmd::Panel(std::string& rest, int showBoxes)
{
    double v[20] = {0, 0, 1, 0, 0, 0};
    std::string name;
    int r = CommandValues(rest, v, 6, name, showBoxes);
    if (r < 0)
        return r;
    r = CheckValues(v, showBoxes);
    if (r < -1)
        return r;
    CKeySection* ks = FindKeySection(v);
    if (!ks)
        return -1;
    if (v[5] < 0)
        return -2;  // a negative plate thickness would subtract area
    EnsurePolyLine1(ks);
    auto e = std::make_unique<CLineElem>(WholeOrZero(v[2]), 1, 1, ks->GetMatType(), ks->GetMatParNo(), ks);
    e->AddSectPoint(1, v[3]);
    e->AddSectPoint(1, v[4]);
    e->SetThick1(v[5] / 1000);
    e->SetThick2(v[5] / 1000);
    ks->AddLineElem(std::move(e));
    KeySectionChanged(v);
    return 0;
}

int CStructureCmd::Conn(std::string& rest, int showBoxes)
{
    double v[20] = {0, 0, 1, 0, 0, 0};
    std::string name;
    int r = CommandValues(rest, v, 6, name, showBoxes);
    if (r < 0)
        return r;
    r = CheckValues(v, showBoxes);
    if (r < -1)
        return r;
    CKeySection* ks = FindKeySection(v);
    if (!ks)
        return -1;
    const bool offsets = std::fabs(v[4]) > 1e-5 || std::fabs(v[5]) > 1e-5;
    const int kind = WholeOrZero(v[2]);
    if (kind == 1) {
        ks->SetConnectType(offsets ? 2 : 1);
        ks->SetConnectSectPointNo(-1);
    } else if (kind == 2) {
        ks->SetConnectType(offsets ? 4 : 3);
        ks->SetConnectSectPointNo(WholeOrZero(v[3]));
    }
    if (kind == 1 || kind == 2) {
        ks->SetDeltaX(v[4]);
        ks->SetDeltaY(v[5]);
    }
    KeySectionChanged(v);
    return 0;
}
