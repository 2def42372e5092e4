#include "model/EarthquakeSpectra.h"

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
        m_Type = 1;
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
