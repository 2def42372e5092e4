// CKeySection: catalogue profile sections, type 10000 + i for profile i of the model's profile
// library. The profile's row gives the dimensions and the section properties; the section gets
// the outline with its root or corner radii and an area element over it (I and hollow sections),
// the centre-line model with line elements and unit-stress vectors, its parameters (the row) and
// the steel-section record.
//
// Steps of RefreshLibProfile, in order:
//  1. the row of the library (a missing profile: the message, nothing built);
//  2. by family: the outline on polyline 1 and its area element; the centre line on polyline 2
//     (the tube's on polyline 1, it has no outline); the line elements, updated as they are added;
//  3. the stress vectors of every stress point, then the properties and the parameters;
//  4. a new steel-section record.
// Families other than the I sections (101 to 105), hollow sections (130 to 133) and tubes (140,
// 141) build nothing.
#include <cmath>

#include "geometry/AreaElem.h"
#include "geometry/KeySection.h"
#include "geometry/LineElem.h"
#include "geometry/PolyLine.h"
#include "geometry/SectPoint.h"
#include "model/Structure.h"
#include "platform/Format.h"

namespace {

enum LibRecordCode { kLibISection = 10101, kLibHollow = 10131, kLibTube = 10140 };

}  // namespace

int CKeySection::RefreshLibProfile()
{
    const double* row = m_Structure ? m_Structure->GetLibProfileData(m_Type - 10000) : nullptr;
    if (!row) {
        AddMessage(vx::Format("Library steel profile: %s is not available in current library file:\r\n\r\n%s",
                              m_Name.c_str(), m_Structure ? m_Structure->GetProfileLibFile().c_str() : ""));
        return 0;
    }
    const int family = static_cast<int>(row[0]);
    const bool iSection = family >= 101 && family <= 105, hollow = family >= 130 && family <= 133,
               tube = family == 140 || family == 141;
    if (!iSection && !hollow && !tube)
        return 0;
    // The area element of the outline: every ordinary point of polyline 1, in list order.
    auto outlineArea = [&]() {
        auto e = std::make_unique<CAreaElem>(1, 1, 1, m_MatType, m_MatParNo, this);
        if (const CPolyLine* pl = GetPolyLinePtr(1))
            for (const auto& p : *pl->GetSectPointList())
                if (!p->IsRadius())
                    e->AddSectPoint(1, p->GetNo());
        AddAreaElem(std::move(e));
    };
    auto pt = [&](int pl, double no, double x, double y) { AddSteelPoint(pl, no, x, y); };
    auto rad = [&](int pl, double r) { AddSteelRadius(pl, r); };
    double p[kParamCount] = {};
    for (int i = 0; i < 30; ++i)
        p[i] = row[i];

    if (iSection) {
        const double h = row[1] / 1000, b = row[2] / 1000, tw = row[3] / 1000, tf = row[4] / 1000, r = row[5] / 1000;
        const double A = row[7] * 1e-6, IL = row[8] * 1e-12, IN = row[12] * 1e-12, IT = row[16] * 1e-12,
                     Iw = row[19] * 1e-18, Wpl = row[11] * 1e-9;
        AddPolyLine(std::make_unique<CPolyLine>(1, 4, 0));
        pt(1, 1, -b / 2, -h / 2), pt(1, 2, b / 2, -h / 2), pt(1, 3, b / 2, -h / 2 + tf);
        pt(1, 4, tw / 2 + r, -h / 2 + tf), rad(1, -r), pt(1, 5, tw / 2, -h / 2 + tf + r);
        pt(1, 6, tw / 2, h / 2 - tf - r), rad(1, -r), pt(1, 7, tw / 2 + r, h / 2 - tf);
        pt(1, 8, b / 2, h / 2 - tf), pt(1, 9, b / 2, h / 2), pt(1, 10, -b / 2, h / 2), pt(1, 11, -b / 2, h / 2 - tf);
        pt(1, 12, -tw / 2 - r, h / 2 - tf), rad(1, -r), pt(1, 13, -tw / 2, h / 2 - tf - r);
        pt(1, 14, -tw / 2, -h / 2 + tf + r), rad(1, -r), pt(1, 15, -tw / 2 - r, -h / 2 + tf);
        pt(1, 16, -b / 2, -h / 2 + tf), pt(1, 17, -b / 2, -h / 2);
        outlineArea();
        AddPolyLine(std::make_unique<CPolyLine>(2, 4, 0));
        pt(2, 21, -b / 2, -h / 2 + tf / 2), pt(2, 22, 0, -h / 2 + tf / 2), pt(2, 23, b / 2, -h / 2 + tf / 2);
        pt(2, 24, 0, -h / 2 + tf), pt(2, 25, 0, h / 2 - tf);
        pt(2, 26, -b / 2, h / 2 - tf / 2), pt(2, 27, 0, h / 2 - tf / 2), pt(2, 28, b / 2, h / 2 - tf / 2);
        AddPanel(1, -1, 2, 22, 21, tf);
        AddPanel(2, -1, 2, 23, 22, tf);
        AddPanel(3, -1, 2, 24, 25, tw);
        AddPanel(4, -1, 2, 26, 27, tf);
        AddPanel(5, -1, 2, 27, 28, tf);
        // k: h, b, tw, tf, IL, IN, Wpl, the sign of sigma3 and tau0, the sign of tau2.
        double k[9] = {h, b, tw, tf, IL, IN, Wpl, 1, 1};
        auto flange = [](double x, double, const double* k, double* s, double* t) {
            const double h = k[0], b = k[1], tf = k[3], IL = k[4], IN = k[5];
            s[3] = k[7] * 0.001 * (h / 2) / IL;
            s[5] = -0.001 * x / IN;
            t[0] = k[7] * 0.001 * (b * b / 8 - x * x / 2) / IN;
            t[2] = k[8] * 0.001 * (b / 2 - std::fabs(x)) * (h - tf) / (2 * IL);
        };
        const struct {
            int no;
            double sign, tauSign;
        } flanges[] = {{1, 1, -1}, {2, 1, 1}, {4, -1, -1}, {5, -1, 1}};
        for (const auto& f : flanges) {
            k[7] = f.sign;
            k[8] = f.tauSign;
            SetStresses(f.no, A, k, flange);
        }
        SetStresses(3, A, k, [](double x, double y, const double* k, double* s, double* t) {
            const double tw = k[2], IL = k[4], IN = k[5], Wpl = k[6];
            s[3] = -0.001 * y / IL;
            s[5] = -0.001 * x / IN;
            t[2] = 0.001 * (Wpl / 2 - tw * y * y / 2) / (IL * tw);
        });
        SetSteelProps(A, IL, IN, IT, Iw);
        p[0] = row[0];
        SetParam(p);
        NewSteelRecord(kLibISection, b, h, tf, tf, tw, 0, -b / 2, b / 2, -h / 2, h / 2);
        return 1;
    }

    if (hollow) {
        const double h = row[1] / 1000, b = row[2] / 1000, t = row[3] / 1000;
        const bool square = family == 130 || family == 132;
        const double A = row[5] * 1e-6;
        const double IL = row[6] * 1000 * 1e-12, IN = (square ? row[6] : row[7]) * 1000 * 1e-12;
        const double IT = (square ? row[10] : row[14]) * 1000 * 1e-12;
        const double W = (square ? row[8] : row[10]) * 1000 * 1e-9, Wf = (square ? row[8] : row[11]) * 1000 * 1e-9;
        const double c = square ? row[11] : row[15];  // torsion modulus in 1000 mm3, as tabulated
        const double ro = 2 * t, ri = t;             // the drawn corner radii
        AddPolyLine(std::make_unique<CPolyLine>(1, 4, 0));
        pt(1, 1, b / 2, -h / 2 + ro), pt(1, 2, b / 2, h / 2 - ro), rad(1, ro), pt(1, 3, b / 2 - ro, h / 2);
        pt(1, 4, -b / 2 + ro, h / 2), rad(1, ro), pt(1, 5, -b / 2, h / 2 - ro);
        pt(1, 6, -b / 2, -h / 2 + ro), rad(1, ro), pt(1, 7, -b / 2 + ro, -h / 2), pt(1, 8, b / 2 - ro, -h / 2);
        pt(1, 9, b / 2 - t - ri, -h / 2 + t), pt(1, 10, -b / 2 + t + ri, -h / 2 + t), rad(1, -ri);
        pt(1, 11, -b / 2 + t, -h / 2 + t + ri), pt(1, 12, -b / 2 + t, h / 2 - t - ri), rad(1, -ri);
        pt(1, 13, -b / 2 + t + ri, h / 2 - t), pt(1, 14, b / 2 - t - ri, h / 2 - t), rad(1, -ri);
        pt(1, 15, b / 2 - t, h / 2 - t - ri), pt(1, 16, b / 2 - t, -h / 2 + t + ri), rad(1, -ri);
        pt(1, 17, b / 2 - t - ri, -h / 2 + t), pt(1, 18, b / 2 - ro, -h / 2), rad(1, ro), pt(1, 19, b / 2, -h / 2 + ro);
        outlineArea();
        AddPolyLine(std::make_unique<CPolyLine>(2, 4, 0));
        pt(2, 21, b / 2 - t / 2, -h / 2 + t / 2), pt(2, 22, b / 2 - t / 2, h / 2 - t / 2);
        pt(2, 23, -b / 2 + t / 2, h / 2 - t / 2), pt(2, 24, -b / 2 + t / 2, -h / 2 + t / 2);
        pt(2, 25, b / 2 - t / 2, -h / 2 + t / 2);
        for (int no = 1; no <= 4; ++no)
            AddPanel(no, -1, 2, 20 + no, 21 + no, t);
        // k: h, b, t, IL, IN, W, Wf, c, the wall's sign.
        double k[9] = {h, b, t, IL, IN, W, Wf, c, 1};
        auto wall = [](double, double y, const double* k, double* s, double* tau) {
            const double b = k[1], t = k[2], IL = k[3], IN = k[4], W = k[5], sg = k[8];
            s[3] = -0.001 * y / IL;
            s[5] = -sg * 0.001 * (b / 2) / IN;
            tau[0] = 0.001 * y * (b - t) / (2 * IN);
            tau[2] = sg * 0.001 * (W / 2 - t * y * y / 2) / (IL * 2 * t);
            tau[4] = 1000 / k[7];
        };
        auto flange = [](double x, double, const double* k, double* s, double* tau) {
            const double h = k[0], b = k[1], t = k[2], IL = k[3], IN = k[4], Wf = k[6], sg = k[8];
            s[3] = -sg * 0.001 * (h / 2) / IL;
            s[5] = -0.001 * x / IN;
            tau[0] = sg * 0.001 * (Wf / 2 - t * x * x / 2) / (IN * 2 * t);
            tau[2] = 0.001 * x * (b - t) / (2 * IL);
            tau[4] = 1000 / k[7];
        };
        SetStresses(1, A, k, wall);
        SetStresses(2, A, k, flange);
        k[8] = -1;
        SetStresses(3, A, k, wall);
        SetStresses(4, A, k, flange);
        SetSteelProps(A, IL, IN, IT, 0.0);
        SetParam(p);
        NewSteelRecord(kLibHollow, b, h, t, t, t, 0, -b / 2, b / 2, -h / 2, h / 2);
        return 1;
    }

    // Tubes: no outline, the centre line on polyline 1.
    const double D = row[1] / 1000, t = row[2] / 1000, Di = D - 2 * t, rm = (D / 2 + Di / 2) / 2;
    const double A = row[3] * 1e-6, I = row[4] * 1000 * 1e-12, IT = row[8] * 1000 * 1e-12;
    AddPolyLine(std::make_unique<CPolyLine>(1, 4, 0));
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
    SetSteelProps(A, I, I, IT, 0.0);
    SetParam(p);
    NewSteelRecord(kLibTube, D, D, t, t, t, 0, -D / 2, D / 2, -D / 2, D / 2);
    return 1;
}
