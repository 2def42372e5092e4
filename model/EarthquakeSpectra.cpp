// Earthquake spectra: the predefined ones, the pseudo-velocity at a frequency and the listing.
//
// Evaluation (CalcPseudoVelocity), in order:
//  1. the damping correction factor of the method (DampingFactor);
//  2. point spectra: log-log interpolation between the listed points, proportional to f below the
//     first point and to 1/f from the last one on, then converted to a pseudo-velocity by the type
//     (accelerations divided by omega, displacements times omega);
//  3. the code spectrum: the spectral factor of the ground type's periods, divided by omega.
#include "model/EarthquakeSpectra.h"

#include <algorithm>
#include <cmath>

#include "platform/Format.h"
#include "platform/MathConst.h"

namespace {
void ClearPoints(double points[3][CEarthquakeSpectra::kPointCount][2]) {
    for (int a = 0; a < 3; ++a)
        for (int i = 0; i < CEarthquakeSpectra::kPointCount; ++i) {
            points[a][i][0] = -1.0;
            points[a][i][1] = -1.0;
        }
}

void CopyPoints(const double from[CEarthquakeSpectra::kPointCount][2], double to[CEarthquakeSpectra::kPointCount][2]) {
    for (int i = 0; i < CEarthquakeSpectra::kPointCount; ++i) {
        to[i][0] = from[i][0];
        to[i][1] = from[i][1];
    }
}
}  // namespace

CEarthquakeSpectra::CEarthquakeSpectra() { ClearPoints(m_Points); }

CEarthquakeSpectra::CEarthquakeSpectra(int no, int type, const std::string& name)
    : m_No(no), m_Type(type), m_Name(name) {
    ClearPoints(m_Points);
}

void CEarthquakeSpectra::SetPointArray(const double a1[kPointCount][2], const double a2[kPointCount][2],
                                       const double a3[kPointCount][2]) {
    SetPointArray1(a1);
    SetPointArray2(a2);
    SetPointArray3(a3);
}

void CEarthquakeSpectra::GetPointArray(double a1[kPointCount][2], double a2[kPointCount][2],
                                       double a3[kPointCount][2]) const {
    if (a1) CopyPoints(m_Points[0], a1);
    if (a2) CopyPoints(m_Points[1], a2);
    if (a3) CopyPoints(m_Points[2], a3);
}

void CEarthquakeSpectra::SetPointArray1(const double a[kPointCount][2]) {
    if (a) CopyPoints(a, m_Points[0]);
}

void CEarthquakeSpectra::SetPointArray2(const double a[kPointCount][2]) {
    if (a) CopyPoints(a, m_Points[1]);
}

void CEarthquakeSpectra::SetPointArray3(const double a[kPointCount][2]) {
    if (a) CopyPoints(a, m_Points[2]);
}

int CEarthquakeSpectra::SetPoint(int array, int index, double frequency, double value) {
    if (array < 1 || array > 2 || index < 0 || index >= kPointCount) return 0;
    m_Points[array - 1][index][0] = frequency;
    m_Points[array - 1][index][1] = value;
    return 1;
}

void CEarthquakeSpectra::GetPoint(int array, int index, double* frequency, double* value) const {
    if (array < 1 || array > 2) return;
    double f = -1.0, v = -1.0;
    if (index >= 0 && index < kPointCount) {
        f = m_Points[array - 1][index][0];
        v = m_Points[array - 1][index][1];
    }
    if (frequency) *frequency = f;
    if (value) *value = v;
}

namespace {
// The predefined spectra. Points are written from index 0; the pairs from `clearFrom` to `clearTo`
// are then marked unused (-1, -1), in array 2 too when the spectrum has vertical points.
struct PredefinedSpectrum {
    int kind;
    const char* name;
    double normalization;
    int count;
    const double* frequencies;
    const double* horizontal;
    const double* vertical;  // null: array 2 is left as it was
    int clearFrom, clearTo;
};

const double kNpd10000F[] = {0.2, 0.631, 6.607, 19.953, 39.811};
const double kNpd10000V[] = {0.2236, 0.724, 0.724, 0.241, 0.04};
const double kNpd100F[] = {0.2, 0.65, 7.5, 19.953, 39.811};
const double kNpd100V[] = {0.18, 0.59, 0.59, 0.35, 0.04};
const double kBjorvikaF[] = {0.2, 0.5, 1.0, 2.0, 5.0, 10.0, 20.0, 40.0};
const double kBjorvikaV[] = {0.08, 0.4, 0.45, 0.3, 0.3, 0.15, 0.03, 0.01};
const double kAashtoF[] = {0.1, 0.24, 0.25, 0.5, 1.171, 1.637, 2.288, 3.007};
const double kAashto1V[] = {0.152, 0.204, 0.208, 0.165, 0.124, 0.111, 0.1, 0.091};
const double kAashto2V[] = {0.183, 0.245, 0.25, 0.198, 0.149, 0.134, 0.119, 0.091};
const double kSzonF[] = {0.2, 0.3, 0.5, 0.8, 1, 2, 4, 5, 8, 10, 16, 25, 40, 100};
const double kSzonA[] = {0.3269, 0.3828, 0.4671, 0.5107, 0.5329, 0.6214, 0.6069,
                         0.6058, 0.408,  0.3382, 0.1627, 0.0812, 0.039,  0.0156};
const double kSzonB[] = {0.3269, 0.3828, 0.4671, 0.5107, 0.5329, 0.6214, 0.6069,
                         0.9996, 1.2241, 1.0147, 0.488,  0.1623, 0.039,  0.0156};
const double kSzonC[] = {0.3269, 0.3828, 1.0742, 1.7876, 1.8651, 2.175,  1.2192,
                         1.2216, 0.8161, 0.6764, 0.3253, 0.1623, 0.039,  0.0156};
const double kSzonVertical[] = {0.2942, 0.3445, 0.4204, 0.4597, 0.4796, 0.3784, 0.4267,
                                0.4241, 0.2856, 0.2368, 0.1139, 0.0568, 0.0273, 0.0109};

const PredefinedSpectrum kPredefined[] = {
    {0, "NPD 10000 years (Default)", 10.0, 5, kNpd10000F, kNpd10000V, nullptr, 5, 9},
    {1, "NPD 100 years", 10.0, 5, kNpd100F, kNpd100V, nullptr, 5, 9},
    {20, "Bj\xc3\xb8rvika horisontal", 1.0, 8, kBjorvikaF, kBjorvikaV, nullptr, 8, 9},
    {5, "AASHTO Soil Profile I, 0.07g", 1.0, 8, kAashtoF, kAashto1V, nullptr, 8, 9},
    {6, "AASHTO Soil Profile II, 0.07g", 1.0, 8, kAashtoF, kAashto2V, nullptr, 8, 9},
    {2, "SZoN SOIL A", 9.81, 14, kSzonF, kSzonA, kSzonVertical, 14, 19},
    {3, "SZoN SOIL B", 9.81, 14, kSzonF, kSzonB, kSzonVertical, 14, 19},
    {4, "SZoN SOIL C", 9.81, 14, kSzonF, kSzonC, kSzonVertical, 14, 19},
};
}  // namespace

int CEarthquakeSpectra::MakeSpectra(int kind) {
    for (const PredefinedSpectrum& p : kPredefined) {
        if (p.kind != kind) continue;
        m_Name = p.name;
        // The values of kinds 0 to 6 are pseudo-velocities (kind 0 is the built-in pseudo-velocity
        // curve point for point); only kind 20 lists accelerations.
        m_Type = p.kind == 20 ? 1 : 2;
        m_Normalization = p.normalization;
        m_DampCorrMethod = 0;
        m_Dampening = 5.0;
        for (int i = 0; i < p.count; ++i) {
            m_Points[0][i][0] = p.frequencies[i];
            m_Points[0][i][1] = p.horizontal[i];
            if (p.vertical) {
                m_Points[1][i][0] = p.frequencies[i];
                m_Points[1][i][1] = p.vertical[i];
            }
        }
        for (int i = p.clearFrom; i <= p.clearTo; ++i) {
            m_Points[0][i][0] = m_Points[0][i][1] = -1.0;
            if (p.vertical) m_Points[1][i][0] = m_Points[1][i][1] = -1.0;
        }
        return 1;
    }
    return 0;
}

namespace {

// The pair before the first negative frequency (the last pair when all are used); -1 for an empty
// list.
int LastPoint(const double points[CEarthquakeSpectra::kPointCount][2]) {
    int last = -1;
    for (int i = 0; i < CEarthquakeSpectra::kPointCount && points[i][0] >= 0.0; ++i) last = i;
    return last;
}

}  // namespace

CEarthquakeSpectra::PointListUse CEarthquakeSpectra::DescribePoints(int array) const {
    PointListUse use;
    if (array < 1 || array > 2) return use;
    const double(*points)[2] = m_Points[array - 1];
    use.used = LastPoint(points) + 1;
    for (int i = use.used; i < kPointCount && use.firstLeftOut < 0; ++i)
        if (points[i][0] >= 0.0) use.firstLeftOut = i;
    for (int i = 1; i < use.used && use.firstNotRising < 0; ++i)
        if (!(points[i][0] > points[i - 1][0])) use.firstNotRising = i;
    if (use.used > 0) {
        use.firstFrequency = points[0][0];
        use.lastFrequency = points[use.used - 1][0];
    }
    return use;
}

namespace {

// The list's value at f, before the type's conversion and the damping factor: log-log between the
// two points around f (linear in log f where a value is not positive), proportional to f below the
// first point and to 1/f from the last one on. 0 for an empty list.
double PointValue(const double points[CEarthquakeSpectra::kPointCount][2], double f) {
    const int last = LastPoint(points);
    if (last < 0 || points[0][0] <= 0.0) return 0.0;
    const double lf = std::log10(f);
    for (int i = 0; i < last; ++i) {
        const double x0 = points[i][0], x1 = points[i + 1][0];
        if (x0 <= 0.0 || x1 <= 0.0) continue;
        const double l0 = std::log10(x0), l1 = std::log10(x1);
        if (!(l0 <= lf && l1 >= lf)) continue;
        const double y0 = points[i][1], y1 = points[i + 1][1];
        const double t = l1 > l0 ? (lf - l0) / (l1 - l0) : 0.0;
        if (y0 > 0.0 && y1 > 0.0) {
            const double ly0 = std::log10(y0), ly1 = std::log10(y1);
            return std::pow(10.0, ly0 + t * (ly1 - ly0));
        }
        return y0 + t * (y1 - y0);
    }
    if (std::log10(points[0][0]) > lf) return points[0][1] * f / points[0][0];
    return points[last][1] * points[last][0] / f;
}

// Periods of one ground type for the code spectrum [s] and its soil factor.
struct CodePeriods {
    double S, TB, TC, TD;
};

// NS-EN 1998-1 with its national annex, ground types A..E; horizontal then vertical.
const CodePeriods kCodeHorizontal[5] = {
    {1.0, 0.1, 0.25, 1.5}, {1.25, 0.1, 0.3, 1.5}, {1.4, 0.15, 0.35, 1.5}, {1.6, 0.15, 0.45, 1.5}, {1.7, 0.1, 0.35, 1.5}};
const CodePeriods kCodeVertical[5] = {
    {1.0, 0.05, 0.2, 1.2}, {1.25, 0.05, 0.2, 1.2}, {1.4, 0.05, 0.2, 1.2}, {1.6, 0.05, 0.2, 1.2}, {1.7, 0.05, 0.2, 1.2}};
// The lower bound of the long-period branches.
constexpr double kCodeBeta = 0.2;

// The spectral factor at period T; each interval is closed at its upper end.
double CodeFactor(const CodePeriods& p, double q, double T) {
    if (T > 0.0 && T <= p.TB) return (T / p.TB * (2.5 / q - 2.0 / 3.0) + 2.0 / 3.0) * p.S;
    if (T > p.TB && T <= p.TC) return 2.5 / q * p.S;
    if (T > p.TC && T <= p.TD) return std::max(2.5 / q * p.S * p.TC / T, kCodeBeta);
    if (T > p.TD) return std::max(2.5 / q * p.S * p.TC * p.TD / (T * T), kCodeBeta);
    return 0.0;
}

}  // namespace

double CEarthquakeSpectra::DampingFactor(double xi) const {
    switch (m_DampCorrMethod) {
    case 1: return 1.4828 - 0.3 * std::log(xi);
    case 2: return std::max(std::sqrt(10.0 / (5.0 + xi)), 0.55);
    default: return 1.0;
    }
}

int CEarthquakeSpectra::CalcPseudoVelocity(double f, double xi, double* horizontal, double* vertical) const {
    double h = 0.0, v = 0.0;
    int result = -1;
    const double eta = DampingFactor(xi);
    const double omega = vx::kTwoPi * f;
    if (f > 0.0 && std::isfinite(eta)) {
        if (m_Type == 0) {
            const double ground = m_CodeData[1];
            const double q = m_CodeData[2];
            if (static_cast<int>(m_CodeData[0]) == 1) {
                result = 1;
                for (int g = 1; g <= 5; ++g) {
                    if (ground != static_cast<double>(g) || q == 0.0) continue;
                    h = CodeFactor(kCodeHorizontal[g - 1], q, 1.0 / f) * eta / omega;
                    v = CodeFactor(kCodeVertical[g - 1], q, 1.0 / f) * eta / omega;
                }
            }
        } else {
            result = 1;
            // Accelerations become pseudo-velocities divided by omega, displacements times omega.
            auto convert = [&](double value) {
                if (m_Type == 1) return value / omega;
                if (m_Type == 3) return value * omega;
                return value;
            };
            h = convert(PointValue(m_Points[0], f) * eta);
            v = m_Points[1][0][0] > 0.0 ? convert(PointValue(m_Points[1], f) * eta) : h;
        }
    }
    if (horizontal) *horizontal = h;
    if (vertical) *vertical = v;
    return result;
}

namespace {
// The periods of the listing's tables [s], in hundredths of a second.
const int kTablePeriods[] = {1,   2,   3,   4,   5,   6,    7,    8,    9,    10,   15,   20,   25,
                             30,  35,  40,  45,  50,  100,  150,  200,  250,  300,  350,  400,  450,
                             500, 1000, 2000, 3000, 4000, 5000, 6000, 7000, 8000, 9000, 10000, 20000, 30000};
static_assert(sizeof(kTablePeriods) / sizeof(kTablePeriods[0]) == 39);
}  // namespace

int CEarthquakeSpectra::ListSpectra(std::string* text, int title, int table) const {
    if (!text) return 1;
    std::string out = "\r\n\r\n";
    if (title) vx::AppendFormat(out, "%-20s\r\n", "EARTHQUAKE SPECTRA:");
    vx::AppendFormat(out, "%-20s%3s%-30i\r\n", "Specter number", " : ", m_No);
    vx::AppendFormat(out, "%-20s%3s%-30s\r\n", "Specter name", " : ", m_Name.c_str());
    const bool nsEn = m_Type == 0 && static_cast<int>(m_CodeData[0]) == 1;
    if (m_Type == 0) {
        if (m_CodeData[0] == 1.0)
            vx::AppendFormat(out, "%-20s%3s%-30s\r\n", "Specter type", " : ", "NS-EN 1998-1:2004+NA:2008");
    } else if (m_Type >= 1 && m_Type <= 3) {
        static const char* const kTypes[] = {"By specified acceleration specter points",
                                             "By specified velocity specter points",
                                             "By specified displecement specter points"};
        vx::AppendFormat(out, "%-20s%3s%30s\r\n", "Specter type", " : ", kTypes[m_Type - 1]);
    }
    if (m_Type > 0) {
        vx::AppendFormat(out, "%-20s%3s%-30.3f\r\n", "Normalization", " : ", m_Normalization);
        vx::AppendFormat(out, "%-20s%3s%-30.3f\r\n", "Damping", " : ", m_Dampening);
        static const char* const kMethods[] = {"No correction", "ELOCS 1984", "Eurocode-8"};
        if (m_DampCorrMethod >= 0 && m_DampCorrMethod <= 2)
            vx::AppendFormat(out, "%-20s%3s%-30s\r\n", "Damp. correction", " : ", kMethods[m_DampCorrMethod]);
        out += "\r\n";
        static const char* const kQuantity[] = {"", "Sa", "Sv", "Sd"};
        static const char* const kUnit[] = {"", "[m/s2]", "[m/s]", "[m]"};
        const int t = m_Type <= 3 ? m_Type : 0;
        vx::AppendFormat(out, "%-20s%18s%-20s%18s\r\n", "Spectra Points:", "  Horizontal", "", "   Vertical");
        vx::AppendFormat(out, "%-20s%9s%9s%-20s%9s%9s\r\n", "", "Freq.", kQuantity[t], "", "Freq.", kQuantity[t]);
        vx::AppendFormat(out, "%-20s%9s%9s%-20s%9s%9s\r\n", " ", "[Hz]", kUnit[t], " ", "[Hz]", kUnit[t]);
        vx::AppendFormat(out, "%-17s%s%-17s%s\r\n", "", "----------------------", "", "----------------------");
        for (int i = 0; i < kPointCount; ++i) {
            const bool h = m_Points[0][i][0] > 0.0, v = m_Points[1][i][0] > 0.0;
            if (!h && !v) continue;
            if (h)
                vx::AppendFormat(out, "%17s%-2i%1s%9.3f%9.3f", " ", i + 1, ":", m_Points[0][i][0], m_Points[0][i][1]);
            else
                vx::AppendFormat(out, "%38s", "");
            if (v)
                vx::AppendFormat(out, "%17s%-2i%1s%9.3f%9.3f\r\n", " ", i + 1, ":", m_Points[1][i][0], m_Points[1][i][1]);
            else
                out += "\r\n";
        }
        out += "\r\n\r\n";
    }
    if (nsEn) {
        static const char* const kGround[] = {"A", "B", "C", "D", "E"};
        const int g = static_cast<int>(m_CodeData[1]);
        if (g >= 1 && g <= 5) vx::AppendFormat(out, "%-20s%3s%-30s\r\n", "Soil type", " : ", kGround[g - 1]);
        vx::AppendFormat(out, "%-20s%3s%-30.2f\r\n", "Constr. factor q", " : ", m_CodeData[2]);
    }
    if (m_Type == 0) out += "\r\n";
    if (table) {
        // The tables show the spectrum without damping correction, except the ELOCS factor, which
        // has no value at a damping of 0: it is shown at the spectrum's own damping.
        const double xi = m_DampCorrMethod == 1 ? m_Dampening : 0.0;
        for (int vertical = 0; vertical < 2; ++vertical) {
            out += vertical ? "VERTICAL\r\n\r\n" : "HORIZONTAL\r\n\r\n";
            vx::AppendFormat(out, "%9s  %9s  %9s  %9s    %9s  %9s  %9s\r\n", "Freq", " T ", " w ", "lg(Freq)", "Sv",
                             "Sa", "Sd");
            vx::AppendFormat(out, "%9s  %9s  %9s  %9s    %9s  %9s  %9s\r\n", "[Hz]", "[s]", "[rad/s]", "[lg(Hz)]",
                             "[m/s]", "[m/s**2]", "[m]");
            out += std::string(77, '-') + "\r\n";
            for (int hundredths : kTablePeriods) {
                const double T = hundredths / 100.0;
                const double f = 1.0 / T;
                const double omega = vx::kTwoPi * f;
                double h = 0.0, v = 0.0;
                CalcPseudoVelocity(f, xi, &h, &v);
                const double pv = vertical ? v : h;
                vx::AppendFormat(out, "%9.3f  %9.3f  %9.3f  %9.3f    %9.3f  %9.3f  %9.3f\r\n", f, T, omega,
                                 std::log10(f), pv, pv * omega, pv / omega);
            }
            out += "\r\n";
        }
    }
    *text += out;
    return 1;
}
