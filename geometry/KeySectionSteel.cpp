// CKeySection: the thin-walled steel sections. Six parametric types (1000 doubly symmetric I,
// 1001 singly symmetric I, 1002 T, 1003 rectangular tube, 1004 circular pipe, 1005 trapezoidal
// box) and the catalogue profiles of the model's profile library (types 10000 + i) each build a
// centre-line model: points, one line element per plate strip, the unit-stress vectors of every
// stress point, the section properties and the steel-section record the steel checks read.
//
// Every generator runs these steps, in order:
//  1. refuse dimensions that make no section (SteelDimensionFault): nothing is built, the
//     properties are 0 and the section's message says which dimension is wrong;
//  2. empty the flat point list and put polyline 1 in place (StartCentreLine);
//  3. make the points, then the line elements, each added before it is updated (AddPanel);
//  4. set the stress vectors on every stress point of the new elements (SetStresses);
//  5. the properties, then a new steel-section record replacing the old one (NewRecord).
// A second run replaces what the first made; line elements numbered above the generator's own
// stay.
//
// Units: parametric dimensions in mm (parameters 0 to 7), library rows in mm, mm2, mm4 (hollow
// sections and tubes in 1000 mm4 and 1000 mm3); everything computed in m. Stress vectors hold MPa
// per kN (PL, PM, PN) or per kNm (ML, MM, MN).
#include <cmath>
#include <string>

#include "geometry/AreaElem.h"
#include "geometry/KeySection.h"
#include "geometry/LineElem.h"
#include "geometry/PolyLine.h"
#include "geometry/SectPoint.h"
#include "model/Structure.h"
#include "platform/Format.h"

namespace {

enum SteelType { kIds = 1000, kIss = 1001, kTee = 1002, kBox = 1003, kPipe = 1004, kWbox = 1005 };

// The dimensions of each type, in parameter order, as the messages name them.
struct SteelDims {
    int type;
    int count;
    const char* names[8];
    unsigned plates;  // bit i: dimension i is a plate thickness
};

const SteelDims kSteelDims[] = {
    {kIds, 4, {"height h", "flange width b", "flange thickness tf", "web thickness tw"}, 0b1100},
    {kIss, 6, {"height h", "top flange width bt", "top flange thickness tt", "bottom flange width bb",
               "bottom flange thickness tb", "web thickness tw"}, 0b110100},
    {kTee, 4, {"height h", "flange width b", "flange thickness tf", "web thickness tw"}, 0b1100},
    {kBox, 3, {"height h", "width b", "wall thickness t"}, 0b100},
    {kPipe, 2, {"outer diameter D", "wall thickness t"}, 0b10},
    {kWbox, 8, {"height h", "top flange width bt", "top flange thickness tt", "web distance at the top at",
                "bottom flange width bb", "bottom flange thickness tb", "web distance at the bottom ab",
                "web thickness tw"}, 0b10100100},
};

// What the standard tables hold (mm): the smallest profile is 20 mm across (RHS20x2) with 2 mm
// walls, and the grade tables end at plates of 250 mm.
constexpr double kSmallestProfile = 20.0, kThinnestPlate = 2.0, kThickestPlate = 250.0;

using StressFn = void (*)(double x, double y, const double* k, double* s, double* t);

}  // namespace

std::string CKeySection::SteelDimensionFault(int type, const double* p)
{
    for (const SteelDims& d : kSteelDims) {
        if (d.type != type)
            continue;
        for (int i = 0; i < d.count; ++i)
            if (!(p[i] > 0.0))
                return std::string("the ") + d.names[i] + " must be greater than 0";
        switch (type) {
        case kIds:
            return p[0] - 2 * p[2] > 0 ? "" : "the web height h - 2 tf must be greater than 0";
        case kIss:
        case kWbox:
            return p[0] - p[2] - p[type == kIss ? 4 : 5] > 0 ? "" : "the web height h - tt - tb must be greater than 0";
        case kTee:
            return p[0] - p[2] > 0 ? "" : "the web height h - tf must be greater than 0";
        case kBox:
            if (!(2 * p[2] < p[1]))
                return "the wall thickness t must be less than half the width b";
            return 2 * p[2] < p[0] ? "" : "the wall thickness t must be less than half the height h";
        case kPipe:
            return 2 * p[1] < p[0] ? "" : "the wall thickness t must be less than half the outer diameter D";
        default:
            return "";
        }
    }
    return "";
}

std::string CKeySection::SteelDimensionDoubt(int type, const double* p)
{
    for (const SteelDims& d : kSteelDims) {
        if (d.type != type)
            continue;
        for (int i = 0; i < d.count; ++i) {
            const bool plate = (d.plates >> i) & 1u;
            // The web distances of a trapezoidal box are offsets, which may be small.
            if (!(p[i] > 0.0) || (type == kWbox && (i == 3 || i == 6)))
                continue;
            if (plate ? (p[i] >= kThinnestPlate && p[i] <= kThickestPlate) : p[i] >= kSmallestProfile)
                continue;
            return vx::Format("the %s %g mm is %s the standard tables hold (%s); it is taken as given, and steel "
                              "dimensions are in mm: type 1600 for 1.6 m",
                              d.names[i], p[i], p[i] > kThickestPlate ? "thicker than" : "smaller than",
                              plate ? "plates of 2 to 250 mm" : "profiles of 20 mm and more");
        }
    }
    return "";
}

// Steps 1 and 2: with usable dimensions, an empty flat list and a new polyline 1. 0 (and the
// section left without points, elements of its own and properties) when they make no section.
int CKeySection::StartSteelSection()
{
    m_FlatIndex.Reset();
    m_SectPointList.clear();
    m_PolyLineList.clear();
    if (const std::string fault = SteelDimensionFault(m_Type, m_Param); !fault.empty()) {
        for (int no = 1; no <= 12; ++no)
            DeleteLineElem(no);
        m_Ic[0] = m_Ic[1] = m_Ic[2] = m_Ic[3] = 0.0;
        m_WarpingStiffness = 0.0;
        m_SteelSection.reset();
        AddMessage(vx::Format("Section type %d: %s; no section is made.", m_Type, fault.c_str()));
        return 0;
    }
    AddPolyLine(std::make_unique<CPolyLine>(1, 4, 0));
    return 1;
}

void CKeySection::AddSteelPoint(int polyLine, double no, double x, double y)
{
    AddSectPoint(NewPoint(CSectPoint(no, polyLine, x, y)), 1);
}

void CKeySection::AddSteelRadius(int polyLine, double r)
{
    AddSectPoint(NewPoint(CSectPoint(-1, polyLine, 0.0, r, 0.0)), 1);
}

CLineElem* CKeySection::AddPanel(int no, int type, int polyLine, double first, double second, double t)
{
    auto e = std::make_unique<CLineElem>(no, type, 1, m_MatType, m_MatParNo, this);
    e->AddSectPoint(polyLine, first);
    e->AddSectPoint(polyLine, second);
    e->SetThick1(t);
    e->SetThick2(t);
    AddLineElem(std::move(e));
    CLineElem* added = GetLineElemPtr(no);
    if (added)
        added->Update();
    return added;
}

// Step 4: the vectors of every stress point of element `no`: normal entry 1 is 0.001/A, the
// entries `fn` does not write are 0.
void CKeySection::SetStresses(int no, double A, const double* k, void (*fn)(double, double, const double*, double*, double*))
{
    CLineElem* e = GetLineElemPtr(no);
    if (!e)
        return;
    for (auto& sp : *e->GetStressPointList()) {
        double s[6] = {0, 0.001 / A, 0, 0, 0, 0}, t[6] = {};
        fn(sp->GetX(), sp->GetY(), k, s, t);
        sp->SetStressVectors(s, t);
    }
}

void CKeySection::NewSteelRecord(int code, double width, double height, double tMax, double tFlange, double tWeb,
                                 int prodType, double xMin, double xMax, double yMin, double yMax)
{
    auto r = std::make_unique<SteelSectionStruct>();
    r->Area = m_Ic[0];
    r->InertL = m_Ic[1];
    r->InertM = m_Ic[3];
    r->InertN = m_Ic[2];
    r->Warping = m_WarpingStiffness;
    r->SectionCode = code;
    r->Width = width;
    r->Height = height;
    r->MaxThickness = tMax;
    r->FlangeThickness = tFlange;
    r->WebThickness = tWeb;
    r->ProdType = prodType;
    r->XMin = xMin;
    r->XMax = xMax;
    r->YMin = yMin;
    r->YMax = yMax;
    m_SteelSection = std::move(r);
}

void CKeySection::SetSteelProps(double A, double IL, double IN, double IT, double Iw)
{
    m_Ic[0] = A;
    m_Ic[1] = IL;
    m_Ic[2] = IN;
    m_Ic[3] = IT;
    m_WarpingStiffness = Iw;
}

// ---- type 1000, doubly symmetric I ------------------------------------------------------------

int CKeySection::IDSymSection()
{
    if (!StartSteelSection())
        return 0;
    const double h = m_Param[0] / 1000, b = m_Param[1] / 1000, tf = m_Param[2] / 1000, tw = m_Param[3] / 1000;
    const double hw = h - 2 * tf;
    const double A = 2 * b * tf + hw * tw;
    const double IL = 2 * b * tf * (h - tf) * (h - tf) / 4 + tw * hw * hw * hw / 12;
    const double IN = 2 * tf * b * b * b / 12 + hw * tw * tw * tw / 12;
    const double IT = (2 * b * tf * tf * tf + hw * tw * tw * tw) / 3;
    const double Iw = 0.5 * (h - tf) * (h - tf) * tf * b * b * b / 12;
    AddSteelPoint(1, 1, -b / 2, -h / 2 + tf / 2);
    AddSteelPoint(1, 2, 0, -h / 2 + tf / 2);
    AddSteelPoint(1, 3, b / 2, -h / 2 + tf / 2);
    AddSteelPoint(1, 4, 0, -h / 2 + tf);
    AddSteelPoint(1, 5, 0, h / 2 - tf);
    AddSteelPoint(1, 6, -b / 2, h / 2 - tf / 2);
    AddSteelPoint(1, 7, 0, h / 2 - tf / 2);
    AddSteelPoint(1, 8, b / 2, h / 2 - tf / 2);
    AddPanel(1, 1, 1, 1, 2, tf);
    AddPanel(2, 1, 1, 2, 3, tf);
    AddPanel(3, 1, 1, 4, 5, tw);
    AddPanel(4, 1, 1, 6, 7, tf);
    AddPanel(5, 1, 1, 7, 8, tf);
    // k: h, b, tf, tw, hw, IL, IN, then the sign of the flange's tau2 and of its sigma3.
    double k[9] = {h, b, tf, tw, hw, IL, IN, 1, 1};
    auto flange = [](double x, double, const double* k, double* s, double* t) {
        const double h = k[0], b = k[1], tf = k[2], IL = k[5], IN = k[6];
        s[3] = k[8] * 0.001 * (h / 2) / IL;
        s[5] = -0.001 * x / IN;
        t[0] = -0.001 * (b * b / 8 - x * x / 2) / IN;
        t[2] = k[7] * 0.001 * (b / 2 - std::fabs(x)) * (h - tf) / (2 * IL);
    };
    const struct {
        int no;
        double tauSign, sigmaSign;
    } flanges[] = {{1, 1, 1}, {2, -1, 1}, {4, -1, -1}, {5, 1, -1}};
    for (const auto& f : flanges) {
        k[7] = f.tauSign;
        k[8] = f.sigmaSign;
        SetStresses(f.no, A, k, flange);
    }
    SetStresses(3, A, k, [](double x, double y, const double* k, double* s, double* t) {
        const double h = k[0], b = k[1], tf = k[2], tw = k[3], hw = k[4], IL = k[5], IN = k[6];
        s[3] = -0.001 * y / IL;
        s[5] = -0.001 * x / IN;
        t[2] = 0.001 * ((hw / 2 - y) * tw * (hw / 2 + y) / 2 + b * tf * (h - tf) / 2) / (IL * tw);
    });
    SetSteelProps(A, IL, IN, IT, Iw);
    NewSteelRecord(kIds, b, h, tf, tf, tw, 0, -b / 2, b / 2, -h / 2, h / 2);
    return 1;
}

// ---- type 1001, singly symmetric I (y from the bottom face) ---------------------------------

int CKeySection::ISSymSection()
{
    if (!StartSteelSection())
        return 0;
    const double h = m_Param[0] / 1000, bt = m_Param[1] / 1000, tt = m_Param[2] / 1000, bb = m_Param[3] / 1000,
                 tb = m_Param[4] / 1000, tw = m_Param[5] / 1000;
    const double hw = h - tt - tb;
    const double A = bt * tt + hw * tw + bb * tb;
    const double yc = (bt * tt * (h - tt / 2) + hw * tw * (hw / 2 + tb) + bb * tb * tb / 2) / A;
    const double e = (h - tt / 2 - tb / 2) * (tt * bt * bt * bt / 12) * 12 / (tt * bt * bt * bt + tb * bb * bb * bb);
    const double IL = bt * tt * tt * tt / 12 + bt * tt * std::pow(h - yc - tt / 2, 2) + tw * hw * hw * hw / 12 +
                      hw * tw * std::pow(yc - tb - hw / 2, 2) + bb * tb * tb * tb / 12 + bb * tb * std::pow(yc - tb / 2, 2);
    const double IN = (tt * bt * bt * bt + hw * tw * tw * tw + tb * bb * bb * bb) / 12;
    const double IT = (bt * tt * tt * tt + hw * tw * tw * tw + bb * tb * tb * tb) / 3;
    // e is measured from the middle of the bottom flange: the flanges' centres lie hs - e above and
    // e below the shear centre (hs the distance between them), so Iw = It·Ib·hs²/(It + Ib).
    const double hs = h - tt / 2 - tb / 2;
    const double Iw = std::pow(hs - e, 2) * tt * bt * bt * bt / 12 + e * e * tb * bb * bb * bb / 12;
    m_CoGX = 0;
    m_CoGY = yc;
    m_CoSX = 0;
    m_CoSY = tb / 2 + e;
    AddSteelPoint(1, 1, -bb / 2, tb / 2);
    AddSteelPoint(1, 2, 0, tb / 2);
    AddSteelPoint(1, 3, bb / 2, tb / 2);
    AddSteelPoint(1, 4, 0, tb);
    AddSteelPoint(1, 5, 0, yc);
    AddSteelPoint(1, 6, 0, h - tt);
    AddSteelPoint(1, 7, -bt / 2, h - tt / 2);
    AddSteelPoint(1, 8, 0, h - tt / 2);
    AddSteelPoint(1, 9, bt / 2, h - tt / 2);
    AddPanel(1, 1, 1, 1, 2, tb);
    AddPanel(2, 1, 1, 2, 3, tb);
    AddPanel(3, 1, 1, 4, 5, tw);
    AddPanel(4, 1, 1, 5, 6, tw);
    AddPanel(5, 1, 1, 7, 8, tt);
    AddPanel(6, 1, 1, 8, 9, tt);
    // k: h, bt, tt, bb, tb, tw, yc, IL, IN, then the sign of s (+1 for x measured from the left edge).
    double k[10] = {h, bt, tt, bb, tb, tw, yc, IL, IN, 1};
    auto bottom = [](double x, double, const double* k, double* s, double* t) {
        const double bb = k[3], tb = k[4], yc = k[6], IL = k[7], IN = k[8], sg = k[9];
        const double sl = bb / 2 + sg * x;
        s[3] = 0.001 * yc / IL;
        s[5] = -0.001 * x / IN;
        t[0] = -0.001 * sl * (bb / 2 - sl / 2) / IN;
        t[2] = sg * 0.001 * sl * (yc - tb / 2) / IL;
    };
    auto top = [](double x, double, const double* k, double* s, double* t) {
        const double h = k[0], bt = k[1], tt = k[2], yc = k[6], IL = k[7], IN = k[8], sg = k[9];
        const double sl = bt / 2 + sg * x;
        s[3] = -0.001 * (h - yc) / IL;
        s[5] = -0.001 * x / IN;
        t[0] = -0.001 * sl * (bt / 2 - sl / 2) / IN;
        t[2] = -sg * 0.001 * sl * (h - yc - tt / 2) / IL;
    };
    k[9] = 1;
    SetStresses(1, A, k, bottom);
    SetStresses(5, A, k, top);
    k[9] = -1;
    SetStresses(2, A, k, bottom);
    SetStresses(6, A, k, top);
    SetStresses(3, A, k, [](double, double y, const double* k, double* s, double* t) {
        const double bb = k[3], tb = k[4], tw = k[5], yc = k[6], IL = k[7];
        s[3] = -0.001 * (y - yc) / IL;
        t[2] = 0.001 * ((y - tb) * tw * (yc - tb - (y - tb) / 2) + bb * tb * (yc - tb / 2)) / (IL * tw);
    });
    SetStresses(4, A, k, [](double, double y, const double* k, double* s, double* t) {
        const double h = k[0], bt = k[1], tt = k[2], tw = k[5], yc = k[6], IL = k[7];
        const double u = h - tt - y;
        s[3] = -0.001 * (y - yc) / IL;
        t[2] = 0.001 * (u * tw * (y - yc + u / 2) + bt * tt * (h - yc - tt / 2)) / (IL * tw);
    });
    SetSteelProps(A, IL, IN, IT, Iw);
    NewSteelRecord(kIss, bt, h, std::fmax(tt, tw), tt, tw, 0, -bt / 2, bt / 2, -yc, h - yc);
    return 1;
}

// ---- type 1002, T with the flange on top (points about the centre of gravity) -----------------

int CKeySection::TSection()
{
    if (!StartSteelSection())
        return 0;
    const double h = m_Param[0] / 1000, b = m_Param[1] / 1000, tf = m_Param[2] / 1000, tw = m_Param[3] / 1000;
    const double hw = h - tf;
    const double A = b * tf + hw * tw;
    const double yc = (hw * tw * hw / 2 + b * tf * (h - tf / 2)) / A;
    const double IL = tw * hw * hw * hw / 12 + hw * tw * std::pow(yc - hw / 2, 2) + b * tf * tf * tf / 12 +
                      b * tf * std::pow(h - yc - tf / 2, 2);
    const double IN = hw * tw * tw * tw / 12 + tf * b * b * b / 12;
    const double IT = (hw * tw * tw * tw + b * tf * tf * tf) / 3;
    m_CoGX = 0;
    m_CoGY = yc;
    m_CoSX = 0;
    m_CoSY = h - 0.5 * tf;
    AddSteelPoint(1, 1, 0, -yc);
    AddSteelPoint(1, 2, 0, 0);
    AddSteelPoint(1, 3, 0, hw - yc);
    AddSteelPoint(1, 4, -b / 2, h - tf / 2 - yc);
    AddSteelPoint(1, 5, 0, h - tf / 2 - yc);
    AddSteelPoint(1, 6, b / 2, h - tf / 2 - yc);
    AddPanel(1, 1, 1, 1, 2, tw);
    AddPanel(2, 1, 1, 2, 3, tw);
    AddPanel(3, 1, 1, 4, 5, tf);
    AddPanel(4, 1, 1, 5, 6, tf);
    double k[8] = {h, b, tf, tw, yc, IL, IN, 1};
    SetStresses(1, A, k, [](double, double y, const double* k, double* s, double* t) {
        const double yc = k[4], IL = k[5];
        s[3] = -0.001 * y / IL;
        t[2] = 0.001 * (yc + y) * (yc - y) / (2 * IL);
    });
    SetStresses(2, A, k, [](double, double y, const double* k, double* s, double* t) {
        const double h = k[0], b = k[1], tf = k[2], tw = k[3], yc = k[4], IL = k[5];
        const double u = h - tf - yc - y;
        s[3] = -0.001 * y / IL;
        t[2] = 0.001 * (u * tw * (u / 2 + y) + b * tf * (h - tf / 2 - yc)) / (IL * tw);
    });
    auto flange = [](double x, double y, const double* k, double* s, double* t) {
        const double h = k[0], b = k[1], yc = k[4], IL = k[5], IN = k[6];
        const double sl = b / 2 - std::fabs(x);
        s[3] = -0.001 * (h - yc) / IL;
        s[5] = -0.001 * x / IN;
        t[0] = 0.001 * sl * (b / 2 - sl / 2) / IN;
        t[2] = k[7] * 0.001 * sl * y / IL;
    };
    k[7] = -1;
    SetStresses(3, A, k, flange);
    k[7] = 1;
    SetStresses(4, A, k, flange);
    SetSteelProps(A, IL, IN, IT, 0.0);
    NewSteelRecord(kTee, b, h, std::fmax(tf, tw), tf, tw, 0, -b / 2, b / 2, -yc, h - yc);
    return 1;
}

// ---- type 1003, rectangular tube --------------------------------------------------------------

int CKeySection::TubeSection()
{
    if (!StartSteelSection())
        return 0;
    const double h = m_Param[0] / 1000, b = m_Param[1] / 1000, t = m_Param[2] / 1000;
    const double A = b * h - (b - 2 * t) * (h - 2 * t);
    const double IL = (b * h * h * h - (b - 2 * t) * std::pow(h - 2 * t, 3)) / 12;
    const double IN = (h * b * b * b - (h - 2 * t) * std::pow(b - 2 * t, 3)) / 12;
    const double IT = 2 * (h - t) * (h - t) * (b - t) * (b - t) * t / ((b - t) + (h - t));
    const double yf = (h - t) / 2, xw = (b - t) / 2, yw = (h - 2 * t) / 2;
    AddSteelPoint(1, 1, -b / 2, -yf);
    AddSteelPoint(1, 2, 0, -yf);
    AddSteelPoint(1, 3, b / 2, -yf);
    AddSteelPoint(1, 10, -b / 2, yf);
    AddSteelPoint(1, 11, 0, yf);
    AddSteelPoint(1, 12, b / 2, yf);
    AddSteelPoint(1, 4, -xw, -yw);
    AddSteelPoint(1, 5, -xw, 0);
    AddSteelPoint(1, 6, -xw, yw);
    AddSteelPoint(1, 7, xw, -yw);
    AddSteelPoint(1, 8, xw, 0);
    AddSteelPoint(1, 9, xw, yw);
    AddPanel(1, 1, 1, 1, 2, t);
    AddPanel(2, 1, 1, 2, 3, t);
    AddPanel(3, 1, 1, 4, 5, t);
    AddPanel(4, 1, 1, 7, 8, t);
    AddPanel(5, 1, 1, 5, 6, t);
    AddPanel(6, 1, 1, 8, 9, t);
    AddPanel(7, 1, 1, 10, 11, t);
    AddPanel(8, 1, 1, 11, 12, t);
    // k: h, b, t, IL, IN, then +1 bottom flange or left web, -1 top flange or right web.
    double k[6] = {h, b, t, IL, IN, 1};
    auto flange = [](double x, double, const double* k, double* s, double* tau) {
        const double h = k[0], b = k[1], t = k[2], IL = k[3], IN = k[4], sg = k[5];
        s[3] = sg * 0.001 * (h / 2) / IL;
        s[5] = -0.001 * x / IN;
        tau[0] = -0.001 * (t * (b * b / 4 - x * x) / 2 + (h - 2 * t) * t * (b - t) / 4) / (IN * t);
        tau[2] = sg * 0.001 * x * (h - t) / (2 * IL);
        tau[4] = 0.001 / (2 * (b - t) * (h - t) * t);
    };
    auto web = [](double, double y, const double* k, double* s, double* tau) {
        const double h = k[0], b = k[1], t = k[2], IL = k[3], IN = k[4], sg = k[5];
        s[3] = -0.001 * y / IL;
        s[5] = sg * 0.001 * (b / 2) / IN;
        tau[0] = -sg * 0.001 * y * (b - t) / (2 * IN);
        tau[2] = 0.001 * (t * ((h - 2 * t) * (h - 2 * t) / 4 - y * y) / 2 + b * t * (h - t) / 4) / (IL * t);
        tau[4] = 0.001 / (2 * (b - t) * (h - t) * t);
    };
    for (int no : {1, 2})
        SetStresses(no, A, k, flange);
    for (int no : {3, 5})
        SetStresses(no, A, k, web);
    k[5] = -1;
    for (int no : {7, 8})
        SetStresses(no, A, k, flange);
    for (int no : {4, 6})
        SetStresses(no, A, k, web);
    SetSteelProps(A, IL, IN, IT, 0.0);
    NewSteelRecord(kBox, b, h, t, t, t, 0, -b / 2, b / 2, -h / 2, h / 2);
    return 1;
}

// ---- type 1004, circular pipe -----------------------------------------------------------------

int CKeySection::PipeSection()
{
    if (!StartSteelSection())
        return 0;
    const double D = m_Param[0] / 1000, t = m_Param[1] / 1000;
    const double Di = D - 2 * t, rm = (D - t) / 2;
    // The system's own constants for pi/4 and pi/64.
    const double A = (D * D - Di * Di) * 0.7853981633975;
    const double I = (std::pow(D, 4) - std::pow(Di, 4)) * 0.04908738521234375;
    AddRingCentreLine(1, rm);
    CalcSectPointCoord();
    for (int no = 1; no <= 4; ++no)
        AddPanel(no, 1, 1, no, no + 1, t);
    const double k[5] = {D, Di, rm, I, D / (2 * rm)};
    for (int no = 1; no <= 4; ++no)
        SetStresses(no, A, k, [](double x, double y, const double* k, double* s, double* tau) {
            const double D = k[0], Di = k[1], rm = k[2], I = k[3], kk = k[4];
            s[3] = -0.001 * kk * y / I;
            s[5] = -0.001 * kk * x / I;
            tau[0] = 0.001 * rm * y / I;
            tau[2] = 0.001 * rm * x / I;
            tau[4] = 0.016 * D / ((std::pow(D, 4) - std::pow(Di, 4)) * 3.14159265359);
        });
    SetSteelProps(A, I, I, 2 * I, 0.0);
    NewSteelRecord(kPipe, D, D, t, t, t, 0, -D / 2, D / 2, -D / 2, D / 2);
    return 1;
}

// The centre line of a ring: points 1 to 5 around the circle of radius rm, radius points between.
void CKeySection::AddRingCentreLine(int polyLine, double rm)
{
    AddSectPoint(std::make_unique<CSectPoint>(0, polyLine, 1.0, -rm, 0.0), 1);
    AddSteelRadius(polyLine, rm);
    AddSectPoint(std::make_unique<CSectPoint>(0, polyLine, 2.0, 0.0, -rm), 1);
    AddSteelRadius(polyLine, rm);
    AddSectPoint(std::make_unique<CSectPoint>(0, polyLine, 3.0, rm, 0.0), 1);
    AddSteelRadius(polyLine, rm);
    AddSectPoint(std::make_unique<CSectPoint>(0, polyLine, 4.0, 0.0, rm), 1);
    AddSteelRadius(polyLine, rm);
    AddSectPoint(std::make_unique<CSectPoint>(0, polyLine, 5.0, -rm, 0.0), 1);
}

// ---- type 1005, trapezoidal box girder (y from the bottom face) --------------------------------

int CKeySection::WingSection()
{
    if (!StartSteelSection())
        return 0;
    const double h = m_Param[0] / 1000, bt = m_Param[1] / 1000, tt = m_Param[2] / 1000, at = m_Param[3] / 1000,
                 bb = m_Param[4] / 1000, tb = m_Param[5] / 1000, ab = m_Param[6] / 1000, tw = m_Param[7] / 1000;
    const double hw = h - tt - tb, dx = (at - ab) / 2, L = std::sqrt(hw * hw + dx * dx);
    const double sn = dx / L, cs = hw / L;
    const double A = bt * tt + 2 * L * tw + bb * tb;
    const double yc = (bt * tt * (h - tt / 2) + 2 * L * tw * (hw / 2 + tb) + bb * tb * tb / 2) / A;
    const double e = (h - 0.5 * tt - 0.5 * tb) * (tt * bt * bt * bt / 12) * 12 / (tt * bt * bt * bt + tb * bb * bb * bb);
    const double Am = (at + ab) * (h - tt / 2 - tb / 2) / 2;
    const double IL = (bt * tt * tt * tt + 2 * tw * L * hw * hw + bb * tb * tb * tb) / 12 +
                      bt * tt * std::pow(h - tt / 2 - yc, 2) + 2 * L * tw * std::pow(yc - tb - hw / 2, 2) +
                      bb * tb * std::pow(yc - tb / 2, 2);
    const double IN = (tt * bt * bt * bt + 2 * L * tw * tw * tw + tb * bb * bb * bb) / 12 + 2 * tw * L * (at + ab) * (at + ab) / 16;
    const double IT = 4 * Am * Am / (at / tt + (tt / 2 + L + tb / 2) * 2 / tw + ab / tb);
    // e is measured from the middle of the bottom flange: the flanges' centres lie hs - e above and
    // e below the shear centre (hs the distance between them), so Iw = It·Ib·hs²/(It + Ib).
    const double hs = h - tt / 2 - tb / 2;
    const double Iw = std::pow(hs - e, 2) * tt * bt * bt * bt / 12 + e * e * tb * bb * bb * bb / 12;
    const double ac = (at - ab) * (yc - tb) / hw + ab;
    m_CoGX = 0;
    m_CoGY = yc;
    m_CoSX = 0;
    m_CoSY = 0.5 * tb + e;
    AddSteelPoint(1, 1, -bb / 2, tb / 2);
    AddSteelPoint(1, 2, -ab / 2, tb / 2);
    AddSteelPoint(1, 3, 0, tb / 2);
    AddSteelPoint(1, 4, ab / 2, tb / 2);
    AddSteelPoint(1, 5, bb / 2, tb / 2);
    AddSteelPoint(1, 6, -ab / 2, tb);
    AddSteelPoint(1, 7, -ac / 2, yc);
    AddSteelPoint(1, 8, -at / 2, h - tt);
    AddSteelPoint(1, 9, ab / 2, tb);
    AddSteelPoint(1, 10, ac / 2, yc);
    AddSteelPoint(1, 11, at / 2, h - tt);
    AddSteelPoint(1, 12, -bt / 2, h - tt / 2);
    AddSteelPoint(1, 13, -at / 2, h - tt / 2);
    AddSteelPoint(1, 14, 0, h - tt / 2);
    AddSteelPoint(1, 15, at / 2, h - tt / 2);
    AddSteelPoint(1, 16, bt / 2, h - tt / 2);
    const int panels[12][3] = {{1, 2, 0}, {2, 3, 0}, {3, 4, 0}, {4, 5, 0}, {6, 7, 1}, {9, 10, 1},
                               {7, 8, 1}, {10, 11, 1}, {12, 13, 2}, {13, 14, 2}, {14, 15, 2}, {15, 16, 2}};
    const double thick[3] = {tb, tw, tt};
    for (int i = 0; i < 12; ++i)
        AddPanel(i + 1, 1, 1, panels[i][0], panels[i][1], thick[panels[i][2]]);
    const double Qb = (bb - ab) / 2 * tb * (bb / 2 - (bb - ab) / 4);
    const double Wb = ((yc - tb) / cs) * tw * (ab + (yc - tb) * sn) / 2;
    const double Qt = (bt - at) / 2 * tt * (bt / 2 - (bt - at) / 4);
    const double Wt = ((hw + tb - yc) / cs) * tw * (at / 2 - (hw + tb - yc) * sn / 2);
    const double Fb = bb * tb / 2 * (yc - tb / 2), Ft = bt * tt / 2 * (h - tt / 2 - yc);
    // k: 0 h, 1 bt, 2 tt, 3 at, 4 bb, 5 tb, 6 ab, 7 tw, 8 yc, 9 IL, 10 IN, 11 Am, 12 sin, 13 cos,
    //    14 Qb + Wb, 15 Qt + Wt, 16 Fb, 17 Ft, 18 the element's case.
    double k[19] = {h, bt, tt, at, bb, tb, ab, tw, yc, IL, IN, Am, sn, cs, Qb + Wb, Qt + Wt, Fb, Ft, 0};
    for (int no = 1; no <= 12; ++no) {
        k[18] = no;
        SetStresses(no, A, k, [](double x, double y, const double* k, double* s, double* tau) {
            const double h = k[0], bt = k[1], tt = k[2], at = k[3], bb = k[4], tb = k[5], ab = k[6], tw = k[7],
                         yc = k[8], IL = k[9], IN = k[10], Am = k[11], sn = k[12], cs = k[13];
            const int no = static_cast<int>(k[18]);
            if (no <= 4) {
                s[3] = 0.001 * yc / IL;
                s[5] = -0.001 * x / IN;
                const double yb = yc - tb / 2;
                if (no == 1 || no == 4) {
                    const double sl = no == 1 ? bb / 2 + x : bb / 2 - x;
                    tau[0] = -0.001 * sl * tb * (bb / 2 - sl / 2) / (IN * tb);
                    tau[2] = (no == 1 ? 1 : -1) * 0.001 * sl * tb * yb / (IL * tb);
                } else {
                    const double sl = no == 2 ? ab / 2 + x : ab / 2 - x;
                    tau[0] = -0.001 * (sl * tb * (ab / 2 - sl / 2) + k[14]) / (IN * tb);
                    tau[2] = 0.001 * x * tb * yb / (IL * tb);
                    tau[4] = 0.001 / (2 * Am * tb);
                }
            } else if (no <= 8) {
                const bool left = no == 5 || no == 7;
                s[3] = 0.001 * (yc - y) / IL;
                s[5] = left ? -0.001 * (x - tw / 2) / IN : -0.001 * (x + tw / 2) / IN;
                tau[4] = (left ? -1 : 1) * 0.001 / (2 * Am * tw);
                if (no == 5 || no == 6) {
                    const double d = (yc - y) / cs;
                    tau[0] = no == 5 ? 0.001 * d * tw * (-x + (yc - y) * sn / 2) / (IN * tw)
                                     : -0.001 * d * tw * ((yc - y) * sn / 2 + x) / (IN * tw);
                    tau[2] = 0.001 * ((y - tb) * tw * (yc - y + (y - tb) / 2) / cs + k[16]) / (IL * tw);
                } else {
                    const double d = (y - yc) / cs;
                    const double q = 0.001 * d * tw * (ab / 2 + (yc - tb) * sn + (y - yc) * sn / 2) / (IN * tw);
                    tau[0] = no == 7 ? -q : q;
                    tau[2] = 0.001 * ((h - tt - y) * tw * (y - yc + (h - tt - y) / 2) / cs + k[17]) / (IL * tw);
                }
            } else {
                s[3] = -0.001 * (h - yc) / IL;
                s[5] = -0.001 * x / IN;
                const double yt = h - tt / 2 - yc;
                if (no == 9 || no == 12) {
                    const double sl = no == 9 ? bt / 2 + x : bt / 2 - x;
                    tau[0] = -0.001 * sl * tt * (bt / 2 - sl / 2) / (IN * tt);
                    tau[2] = (no == 9 ? 1 : -1) * 0.001 * sl * tt * yt / (IL * tt);
                } else {
                    const double sl = no == 10 ? at / 2 + x : at / 2 - x;
                    tau[0] = -0.001 * (sl * tt * (at / 2 - sl / 2) + k[15]) / (IN * tt);
                    tau[2] = -0.001 * x * tt * yt / (IL * tt);
                    tau[4] = -0.001 / (2 * Am * tt);
                }
            }
        });
    }
    SetSteelProps(A, IL, IN, IT, Iw);
    NewSteelRecord(kWbox, bt, h, tt, tt, tw, 1, -bt / 2, bt / 2, -yc, h - yc);
    return 1;
}

int CKeySection::SteelSection()
{
    switch (m_Type) {
    case kIds:
        return IDSymSection();
    case kIss:
        return ISSymSection();
    case kTee:
        return TSection();
    case kBox:
        return TubeSection();
    case kPipe:
        return PipeSection();
    case kWbox:
        return WingSection();
    default:
        return 0;
    }
}
