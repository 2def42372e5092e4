// Material parameter sets: derived concrete values per design code and the stress-strain laws.
//
// Sign convention of every law: tension positive, compression negative, for strains and stresses.
// Concrete strains are ratios; reinforcing and prestressing steel strains are per mille.
#include "design/MatPar.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "design/DesignCode.h"
#include "platform/Format.h"

namespace {

// MPa in one ksi (1000 psi).
constexpr double kMPaPerKsi = 6.894757;

// Truncation toward zero to a whole multiple of step.
double TruncTo(double v, double step) { return std::trunc(v / step) * step; }

struct FcubePoint {
    double fck, fcube;
};

// Cylinder to cube strength (MPa), in ascending fck; intervals open below and closed above.
const FcubePoint kCubeNormal[] = {{0, 0},   {12, 15}, {16, 20}, {20, 25}, {25, 30}, {30, 37}, {35, 45}, {40, 50},
                                  {45, 55}, {50, 60}, {55, 67}, {60, 75}, {70, 85}, {80, 95}, {90, 105}};
const FcubePoint kCubeLight[] = {{0, 0},   {12, 13}, {16, 18}, {20, 22}, {25, 28}, {30, 33}, {35, 38},
                                 {40, 44}, {45, 50}, {50, 55}, {55, 60}, {60, 66}, {70, 77}, {80, 88}};

// Interpolates on a straight line between neighbouring rows. A normal-weight fck of 28 lies
// between 25 and 30 and gives 30 + 3 · 7 / 5 = 34.2. The {0, 0} row carries strengths below 12
// down to the origin, and an fck above the last row gets that row's cube strength.
template <size_t N>
double CubeStrength(const FcubePoint (&table)[N], double fck)
{
    // The search starts at 1 because each interval also reads the row before it. The first row
    // that is not below fck closes the interval, so the rows must stay in ascending fck.
    for (size_t i = 1; i < N; ++i)
        if (fck <= table[i].fck) {
            const FcubePoint& a = table[i - 1];
            const FcubePoint& b = table[i];
            return a.fcube + (fck - a.fck) * (b.fcube - a.fcube) / (b.fck - a.fck);
        }
    return table[N - 1].fcube;
}

struct FtkStep {
    double fck, ftk;  // kN/m²; a step holds from its fck (closed) to the next (open)
};
// The rows are read in order and the last one reached wins, so they must stay ascending in fck.
const FtkStep kFtkSteps[] = {{15000, 1550}, {25000, 2100}, {35000, 2550}, {45000, 2950}, {55000, 3300},
                             {65000, 3650}, {75000, 4000}, {85000, 4300}, {95000, 4600}, {105000, 4900}};

// Strengths the grade constructor of CSteelMatPar copies into a set. A code without a row here
// leaves the set with that constructor's starting values.
struct SteelGrade {
    int code;
    double fb, fy;  // kN/m²
};
const SteelGrade kSteelGrades[] = {
    {10101, 370000, 235000}, {10102, 440000, 275000}, {10103, 520000, 355000}, {10201, 360000, 235000},
    {10202, 430000, 275000}, {10203, 510000, 355000}, {10301, 390000, 275000}, {10302, 490000, 355000},
    {10303, 540000, 420000}, {10304, 570000, 460000}, {10401, 380000, 275000}, {10402, 470000, 355000},
    {10403, 520000, 420000}, {10404, 550000, 460000},
};

// Yield strengths (kN/m²) by plate thickness: t <= 40, 63, 80, 100, 150, 200, 250, beyond.
struct ThicknessRow {
    // Matched against the start of the set's name, with upper and lower case kept apart.
    const char* grade;
    double fy[8];
};
// Upper limits in mm, each belonging to its own column. The first column covers 16 < t <= 40,
// because GetFy answers with the set's own yield strength up to 16, and the eighth column holds
// beyond 250.
const double kThicknessLimits[7] = {40, 63, 80, 100, 150, 200, 250};
// Five-character grades first: they are tried before the four-character ones.
const ThicknessRow kThicknessRows[] = {
    {"S275N", {265000, 255000, 245000, 235000, 225000, 225000, 225000, 225000}},
    {"S355N", {345000, 335000, 325000, 315000, 295000, 295000, 295000, 295000}},
    {"S420N", {400000, 390000, 370000, 360000, 340000, 340000, 340000, 340000}},
    {"S460N", {440000, 430000, 410000, 400000, 400000, 400000, 400000, 400000}},
    {"S275M", {265000, 255000, 255000, 255000, 255000, 255000, 255000, 255000}},
    {"S355M", {345000, 335000, 335000, 335000, 335000, 335000, 335000, 335000}},
    {"S420M", {400000, 390000, 390000, 390000, 390000, 390000, 390000, 390000}},
    {"S460M", {440000, 430000, 430000, 430000, 430000, 430000, 430000, 430000}},
    {"S235", {225000, 215000, 215000, 215000, 195000, 185000, 175000, 175000}},
    {"S275", {265000, 255000, 245000, 235000, 225000, 215000, 205000, 205000}},
    {"S355", {345000, 335000, 325000, 315000, 295000, 285000, 275000, 275000}},
    {"ST37", {225000, 215000, 215000, 215000, 215000, 215000, 215000, 215000}},
    {"ST44", {265000, 255000, 255000, 255000, 255000, 255000, 255000, 255000}},
    {"ST52", {345000, 335000, 335000, 335000, 335000, 335000, 335000, 335000}},
};

// Bilinear law of NS 3473 and BBK94 with a stiff continuation at half the modulus beyond epsU.
double BilinearLaw(double t, double fd, double ed, double epsU)
{
    // The yield strain comes out in per mille like t: fd = 400000 and ed = 2e8 give 2.0. The tests
    // below run from the most compressed strain upwards, and each relies on the ones before it
    // having failed.
    const double ey = 1000.0 * fd / ed;
    if (t <= -epsU)
        return -fd + (t + epsU) * ed / 2000.0;
    if (t <= -ey)
        return -fd;
    if (t <= ey)
        return t * ed / 1000.0;
    if (t <= epsU)
        return fd;
    // The elastic slope per per mille is ed / 1000, so ed / 2000 is half of it. With fd = 400000,
    // ed = 2e8 and epsU = 10, a strain of 12 gives 400000 + 2 · 100000 = 600000.
    return fd + (t - epsU) * ed / 2000.0;
}

// NS-EN 1992-1-1 inclined top branch, running to ftd at +-epsU and held there beyond.
double InclinedLaw(double t, double fd, double ftd, double ey, double epsU, bool closedAtMinusEpsU, int* beyond)
{
    // The ramp below also ends at -ftd, so the stress at exactly -epsU is the same whichever way
    // the end is closed. What changes is whether that strain counts as beyond the limit.
    if (closedAtMinusEpsU ? t <= -epsU : t < -epsU) {
        if (beyond)
            *beyond = 1;
        return -ftd;
    }
    // Numerator and denominator of the slope are both negative when ftd > fd and epsU > ey, so the
    // stress grows with compression. With fd = 400000, ftd = 430000, ey = 2 and epsU = 32, a
    // strain of -17 gives -400000 - 15 · 1000 = -415000.
    if (t <= -ey)
        return -fd + (t + ey) * (fd - ftd) / (ey - epsU);
    if (t <= ey)
        return t * fd / ey;
    if (t <= epsU)
        return fd + (t - ey) * (ftd - fd) / (epsU - ey);
    if (beyond)
        *beyond = 1;
    return ftd;
}

// Takes no ultimate strain: the stress stays at fd however far the steel is strained, and nothing
// is reported as beyond a limit.
double HorizontalLaw(double t, double fd, double ey)
{
    if (t <= -ey)
        return -fd;
    if (t <= ey)
        return t * fd / ey;
    return fd;
}

}  // namespace

// ---- concrete ----------------------------------------------------------------------------------

CConcrMatPar::CConcrMatPar(int no, const std::string& name, double fck, int lwa, double density,
                           CStructure* structure)
    : CParSetBase(no, name)
{
    // fck arrives in MPa and is stored in kN/m². Without a structure this is the one strength
    // derived here. Under NS-EN 1992-1-1 CalculateParam moves the cylinder strength to m_Fcck and
    // puts the cube strength in m_Fck.
    m_Fck = fck * 1000.0;
    // Must come before CalculateParam, which returns at once while the set has no structure to
    // tell it the design code.
    SetStructure(structure);
    if (!structure)
        return;
    const int code = OwnerConcrCode();
    // The caller's density counts for the NS, NS-EN and AASHTO codes. BBK94 and BS 5400 replace it
    // with a fixed value of their own.
    double d = 0.0;
    if (code == kNS3473_5 || code == kNS3473_4 || code == kNSEN1992 || code == kAASHTO)
        d = density;
    else if (code == kBBK94)
        d = 2400.0;
    else if (code == kBS5400)
        d = 2300.0;
    // The lwa given is passed on; only codes 105 and 106 store it.
    CalculateParam(lwa, d, fck);
}

// Takes the code and the message receiver from the owning structure and hands over to the overload
// below. A set without an owner keeps its values as they are.
void CConcrMatPar::CalculateParam(int lwa, double density, double fck)
{
    if (!GetStructure())
        return;
    CalculateParam(OwnerConcrCode(), OwnerMessages(), lwa, density, fck);
}

// Takes fck in MPa and density in kg/m³, and stores strengths and moduli in kN/m² and strains as
// ratios. For NS 3473 fck is the cube strength, for NS-EN 1992-1-1 and AASHTO the cylinder
// strength. A code that matches no branch changes nothing.
void CConcrMatPar::CalculateParam(int code, const MatMessageFn& message, int lwa, double density, double fck)
{
    const double rho = density;
    // BBK94 and BS 5400 derive nothing here (the creator sets their values), but the set still
    // takes the code's density: a set left at 0 would print and write as lightweight concrete.
    if (code == kBBK94 || code == kBS5400) {
        m_Rho = rho;
        return;
    }
    if (code == kNS3473_5 || code == kNS3473_4) {
        const bool fifth = code == kNS3473_5;
        const double rhoRef = fifth ? 2200.0 : 2400.0;
        // Density reduces the values only between 100 and the reference density: 1800 against 2200
        // gives 0.818. A density of 100 or less, such as a 0 that was never filled in, counts as
        // normal density.
        const double eta = (rho > 100.0 && rho < rhoRef) ? rho / rhoRef : 1.0;
        // The two forms meet at fck = 55 with 44. Above that each further MPa of cube strength
        // counts in full, so the second form equals fck - 11: 75 gives 64.
        const double fcck = fck <= 55.0 ? 0.8 * fck : 0.8 * fck + 0.2 * (fck - 55.0);
        const double fcn = 0.56 * fck + 2.8;
        double ft;
        // The pieces join at 1.0, 1.4, 2.0, 2.5 and 2.7 for fck = 15, 25, 45, 65 and 85. Below 15
        // the fifth edition runs to the origin while the other one continues the 0.04 line, so fck
        // = 10 gives 0.67 or 0.8.
        if (fifth && fck <= 15.0)
            ft = fck / 15.0;
        else if (fck <= 25.0)
            ft = 1.0 + 0.04 * (fck - 15.0);
        else if (fck <= 45.0)
            ft = 1.4 + 0.03 * (fck - 25.0);
        else if (fck <= 65.0)
            ft = 2.0 + 0.025 * (fck - 45.0);
        else if (fck <= 85.0)
            ft = 2.5 + 0.01 * (fck - 65.0);
        else
            ft = 2.7;
        const double etaE = fifth ? eta * eta : std::pow(eta, 1.5);
        const double ecn = etaE * 10000.0 * std::pow(fcn, 0.3);
        const double eck = etaE * 9500.0 * std::pow(fcck, 0.3);
        const double epsco = (1.9 + 0.004 * fcn) * 0.001;
        // Strain at peak stress over the strain an elastic concrete would have at fcn.
        // SigCBranches divides by M - 1 and by 0.6 - M, so its curve needs a value above 1.
        const double m = epsco / (fcn / ecn);
        // Cut down to whole thousandths of a per mille. For fck = 45 at normal density, fcn = 28,
        // ecn is about 27174 and m about 1.953. The strain 0.0034844 is then stored as 0.003484.
        const double epscu = TruncTo((2.5 * m - 1.5) * fcn / ecn, 1e-6);
        m_Fcck = fcck * 1000.0;
        m_Fck = fck * 1000.0;
        m_Fcn = fcn * 1000.0;
        // The two weights add up to 1, so normal density leaves ft unreduced and a lighter
        // concrete loses only the part weighted by eta.
        m_Ftn = (fifth ? 0.85 * eta + 0.15 : 0.7 * eta + 0.3) * ft * 1000.0;
        m_Ecn = ecn * 1000.0;
        m_Eck = eck * 1000.0;
        m_Epsco = epsco;
        m_Epscu = epscu;
        m_M = m;
        m_Rho = rho;
        m_YoungsModulus = m_Ecn;
        m_Alpha = 1e-5;
        // The values stay as computed; the user hears that the strength is outside the code.
        if (fifth && rho < 2200.0 && fcck > 94.0 * eta * eta)
            message("fcck, corresponding to specified fck, is not within limitations in NS 3473 par. 11.1", 2, 1);
        if (!fifth && rho < 2400.0 && fck > 105.0 * std::pow(eta, 1.5))
            message("Cube strength, fck, is not within limitations in NS 3473 par. 11.1", 2, 1);
        return;
    }
    if (code == kNSEN1992) {
        // Unlike the NS 3473 checks, this one returns before anything is stored, so the set keeps
        // the values it had. An lwa other than 0 or 1 passes both checks and is calculated as
        // normal-weight concrete.
        if (lwa == 0 && fck > 90.0) {
            message("Specified fck is not within limitations in NS-EN 1992-1-1 cl. 3.1.2 (2)", 2, 1);
            return;
        }
        if (lwa == 1 && fck > 80.0) {
            message("Specified fck is not within limitations in NS-EN 1992-1-1 table 11.3.1", 2, 1);
            return;
        }
        double eta1 = 1.0, etaE = 1.0;
        if (lwa == 1) {
            // At 2200 both factors are 1. A density of 1800 gives eta1 = 0.891 for the tensile
            // strength and ultimate strain, and etaE = 0.669 for the modulus.
            eta1 = 0.4 + 0.6 * rho / 2200.0;
            etaE = (rho / 2200.0) * (rho / 2200.0);
        }
        const double fcube = lwa == 1 ? CubeStrength(kCubeLight, fck) : CubeStrength(kCubeNormal, fck);
        // The lightweight pieces join at 17 for fck = 12 and 22 for fck = 16, and reach 28 at fck
        // = 20, where fck + 8 takes over without a jump.
        double fcm;
        if (lwa != 1 || fck > 20.0)
            fcm = fck + 8.0;
        else if (fck <= 12.0)
            fcm = 17.0 * fck / 12.0;
        else if (fck <= 16.0)
            fcm = 17.0 + 5.0 * (fck - 12.0) / 4.0;
        else
            fcm = 22.0 + 6.0 * (fck - 16.0) / 4.0;
        const double fctm =
            fck <= 50.0 ? eta1 * 0.3 * std::pow(fck, 2.0 / 3.0) : eta1 * 2.12 * std::log(1.0 + fcm / 10.0);
        // Truncated to whole MPa before it is stored: fck = 30 gives fcm = 38 and 32836.6, kept as
        // 32836 MPa.
        const double ecm = std::trunc(etaE * 22.0 * std::pow(fcm / 10.0, 0.3) * 1000.0);
        const double r = std::pow((90.0 - fck) / 100.0, 4);
        double epsc2 = 2.0, epscu2 = 3.5 * eta1, n = 2.0;  // per mille
        // Above 50 the strains and the exponent of the stress curve depend on the strength. Normal
        // concrete with fck = 70 has r = 0.0016, which gives epsc2 = 2.416, epscu2 = 2.656 and n =
        // 1.437.
        if (fck > 50.0) {
            epsc2 = 2.0 + 0.085 * std::pow(fck - 50.0, 0.53);
            epscu2 = 2.6 * eta1 + 35.0 * r;
            n = 1.4 + 23.4 * r;
        }
        // From here on m_Fcck holds the cylinder strength and m_Fck the cube strength.
        // SigCBranches builds its design strength on the first, and GetFtk looks up its step with
        // the second.
        m_Fcck = fck * 1000.0;
        m_Fck = fcube * 1000.0;
        m_Fcn = fcm * 1000.0;
        m_Ftn = fctm * 1000.0;
        m_Ecn = m_Eck = ecm * 1000.0;
        m_Epsco = epsc2 / 1000.0;
        m_Epscu = epscu2 / 1000.0;
        m_M = n;
        m_Lwa = lwa;
        m_Rho = rho;
        m_Alpha = 1e-5;
        return;
    }
    if (code == kAASHTO) {
        // Only a warning: the values are still calculated and stored for the strength given.
        if (lwa == 0 && fck > 70.0)
            message("Specified f'c is above lilitations in cl 5.4.2.1", 2, 1);
        m_Fck = m_Fcck = fck * 1000.0;
        m_Fcn = 0.85 * fck * 1000.0;
        m_Ftn = 0.2 * std::sqrt(fck) * 1000.0;
        // Ec = 1820·√f'c holds in ksi: evaluated in its own units, then whole MPa as kN/m².
        const double fcKsi = fck / kMPaPerKsi;
        // For fck = 28 MPa the strength is 4.061 ksi, the modulus 3667.7 ksi or 25287.7 MPa, and
        // 25287000 kN/m² is stored.
        m_Ecn = m_Eck = std::trunc(1820.0 * std::sqrt(fcKsi) * kMPaPerKsi) * 1000.0;
        m_Epsco = 0.002;
        m_Epscu = 0.003;
        m_M = 2.0;
        m_Lwa = lwa;
        m_Rho = rho;
        m_Alpha = 1e-5;
    }
}

// Looks the strength up in steps, without interpolation: m_Fck = 30000 gives 2100 at normal
// density, the same as 25000. Below 15000 no step is reached and the result is 0. At density 1800
// the value is multiplied by 0.845.
double CConcrMatPar::GetFtk() const
{
    const double eta = (m_Rho > 100.0 && m_Rho < 2200.0) ? 0.15 + 0.85 * m_Rho / 2200.0 : 1.0;
    double step = 0.0;
    for (const FtkStep& f : kFtkSteps)
        if (m_Fck >= f.fck)
            step = f.ftk;
    return step * eta;
}

// Evaluates one branch as a quadratic plus an optional power term, divided by a material factor
// that is constant or changes along the branch. It does not check lo and hi, so the caller must
// choose the branch that holds eps.
double ConcreteBranch::Stress(double eps) const {
    double s = c[0] + c[1] * eps + c[2] * eps * eps;
    // The base is held at 0 because a negative number raised to a fractional power is not a
    // number. Rounding at the end of a branch could otherwise produce one.
    if (k != 0.0) s += k * std::pow(std::max(x0 + x1 * eps, 0.0), p);
    // Besides saving work, this keeps a branch with a constant factor away from the division by r1
    // - r0, which such a branch need not set.
    if (g1 == 0.0) return s / g0;
    const double r = (eps - r0) / (r1 - r0);
    // The factor starts at g0 where eps = r0 and reaches g0 + g1 at r1, following the fourth root
    // of the distance, so most of the change comes early.
    return s / (r <= 0.0 ? g0 : g0 + g1 * std::pow(r, 0.25));
}

namespace {

ConcreteBranch Linear(double slope) {
    ConcreteBranch b;
    b.c[1] = slope;
    return b;
}

ConcreteBranch Constant(double stress) {
    ConcreteBranch b;
    b.c[0] = stress;
    return b;
}

// Appends `b` as the branch a chain of tests "eps <= hi" reaches after the branches before it: it
// starts where the highest of them ends, and one that they cover wholly is left out.
void Chain(ConcreteBranch b, double hi, ConcreteBranch* out, int* n) {
    b.lo = *n == 0 ? -HUGE_VAL : out[*n - 1].hi;
    // No branch reaches into tension, where SigC answers 0 without using the branches.
    b.hi = std::min(hi, 0.0);
    // Dropping an empty branch keeps the ranges ascending and without overlap. If the ultimate
    // strain is 0.003 and the peak strain 0.0035, the plateau would run from -0.003 down to
    // -0.0035 and is left out.
    if (b.hi > b.lo) out[(*n)++] = b;
}

}  // namespace

// Writes the concrete law as adjoining branches from minus infinity up to 0 and returns their
// number, at most four. The order of the Chain calls matters, since each branch begins where the
// last one kept ended. An unknown code returns 0 and writes nothing.
int CConcrMatPar::SigCBranches(int limitState, double acc, double gammaC, const double* gammaLinear,
                               ConcreteBranch* out) const {
    const int code = OwnerConcrCode();
    const double ec = m_Epsco, ecu = m_Epscu;
    int n = 0;
    if (code == kNS3473_5 || code == kNS3473_4 || code == kBBK94) {
        const double e = (limitState == 1 || limitState == 2) ? m_Ecn : m_Eck;
        // The elastic part may have a factor of its own. Without one both ends of the curve use
        // gammaC, so g1 becomes 0 and the divisor is constant.
        const double g2 = gammaLinear ? *gammaLinear : gammaC;
        // Strain at which the straight line of modulus e reaches 60 percent of Fcn; the curved
        // part takes over from there towards compression.
        const double e06 = -0.6 * m_Fcn / e;
        // Beyond the ultimate strain the stress goes on growing in proportion to the strain.
        Chain(Linear(m_Fcn / (gammaC * ecu)), -ecu, out, &n);
        // The plateau meets the line before it at -ecu, where Fcn / (gammaC · ecu) times the
        // strain is also -Fcn / gammaC.
        Chain(Constant(-m_Fcn / gammaC), -ec, out, &n);
        // Fcn ((M - 1) X^p + s) / g with s = E eps / Fcn and X = (0.6 + s) / (0.6 - M), 0 at e06 and
        // 1 at -ec; the factor g runs from g2 at e06 to gammaC at -ec.
        ConcreteBranch curve;
        curve.c[1] = e;
        // When e is Ecn, s equals -M at the peak strain, so the curve ends at Fcn (M - 1 - M) =
        // -Fcn, the height of the plateau before division by the factor.
        curve.k = m_Fcn * (m_M - 1.0);
        curve.x0 = 0.6 / (0.6 - m_M);
        curve.x1 = e / (m_Fcn * (0.6 - m_M));
        curve.p = (m_M - 0.6) / (m_M - 1.0);
        curve.g0 = g2;
        curve.g1 = gammaC - g2;
        curve.r0 = e06;
        curve.r1 = -ec;
        Chain(curve, e06, out, &n);
        Chain(Linear(e / g2), 0.0, out, &n);
        return n;
    }
    if (code == kBS5400) {
        // The root is taken of a strength in MPa, hence the 1000: m_Fck = 40000 with gammaC = 1.5
        // gives 5.16 and a plateau starting at a strain of -0.00126.
        const double k = std::sqrt(m_Fck / (gammaC * 1000.0));
        const double e0 = 0.000244 * k;
        Chain(Linear(m_Fcn / (gammaC * ecu)), -ecu, out, &n);
        Chain(Constant(-m_Fcn / gammaC), -e0, out, &n);
        ConcreteBranch curve;
        curve.c[1] = 1000.0 * 5500.0 * k;
        // The positive square term bends the line of initial slope c[1] so that it is almost flat
        // when it reaches the plateau at -e0.
        curve.c[2] = 1000.0 * 11287313.432835821;
        Chain(curve, 0.0, out, &n);
        return n;
    }
    if (code == kNSEN1992 || code == kAASHTO) {
        // The AASHTO strength uses neither acc nor gammaC. For NS-EN 1992-1-1, fck = 30000, acc =
        // 0.85 and gammaC = 1.5 give 17000.
        const double fcd = code == kNSEN1992 ? acc * m_Fcck / gammaC : 0.85 * m_Fck;
        Chain(Linear(fcd / ecu), -ecu, out, &n);
        Chain(Constant(-fcd), -ec, out, &n);
        // -fcd (1 - (1 - (-eps) / ec)^n)
        ConcreteBranch curve;
        // The constant and the power term cancel at zero strain, and at -ec the power term
        // vanishes and leaves -fcd. Halfway there with an exponent of 2, the stress is -fcd (1 -
        // 0.25) = -0.75 fcd.
        curve.c[0] = -fcd;
        curve.k = fcd;
        curve.x0 = 1.0;
        curve.x1 = 1.0 / ec;
        curve.p = m_M;
        Chain(curve, 0.0, out, &n);
        return n;
    }
    return 0;
}

// Lists the stored values the current code's concrete law needs that are not positive, so the
// caller can name them to the user. The text is empty when none is missing or when the code has no
// law here.
std::string CConcrMatPar::MissingLawValues() const {
    const int code = OwnerConcrCode();
    struct Needed {
        const char* name;
        double value, scale;  // stored value and the factor to the unit named
        const char* unit;
    };
    std::vector<Needed> needed;
    const double kMPa = 1e-3, kPerMille = 1e3;
    if (code == kNS3473_5 || code == kNS3473_4 || code == kBBK94)
        needed = {{"fcn", m_Fcn, kMPa, "MPa"},
                  {"Ecn", m_Ecn, kMPa, "MPa"},
                  {"Eck", m_Eck, kMPa, "MPa"},
                  {"epsco", m_Epsco, kPerMille, "per mille"},
                  {"epscu", m_Epscu, kPerMille, "per mille"}};
    else if (code == kBS5400)
        needed = {{"fcu", m_Fck, kMPa, "MPa"}, {"fcn", m_Fcn, kMPa, "MPa"}, {"epscu", m_Epscu, kPerMille, "per mille"}};
    else if (code == kNSEN1992 || code == kAASHTO)
        needed = {{"fck", code == kNSEN1992 ? m_Fcck : m_Fck, kMPa, "MPa"},
                  {"epsc2", m_Epsco, kPerMille, "per mille"},
                  {"epscu2", m_Epscu, kPerMille, "per mille"}};
    std::string text;
    // The negated test also catches a value that is not a number, which a plain <= 0 would let
    // through. Entries are joined as in "fcn 0.00 MPa, epscu 0.00 per mille".
    for (const Needed& n : needed)
        if (!(n.value > 0.0))
            text += vx::Format("%s%s %.2f %s", text.empty() ? "" : ", ", n.name, n.value * n.scale, n.unit);
    return text;
}

// Builds the branches anew on each call and takes the first whose upper end is not below eps, so a
// strain on a joint belongs to the more compressed branch. A code without a law gives 0.
double CConcrMatPar::SigC(int limitState, double acc, double gammaC, double eps, const double* gammaLinear) const {
    if (eps >= 0.0) return 0.0;
    ConcreteBranch branches[kMaxConcreteBranches];
    const int n = SigCBranches(limitState, acc, gammaC, gammaLinear, branches);
    if (n == 0) return 0.0;
    // A strain that is no number finds no branch and is handed to the last, which keeps it so.
    for (int i = 0; i + 1 < n; ++i)
        if (eps <= branches[i].hi) return branches[i].Stress(eps);
    return branches[n - 1].Stress(eps);
}

// ---- structural steel ----------------------------------------------------------------------------

CSteelMatPar::CSteelMatPar(int no, const std::string& name, double fy, double es, double epssu)
    : CParSetBase(no, name), m_Fy(fy), m_Es(es), m_Rho(7850.0), m_Epssu(epssu), m_Alpha(1.2e-5),
      m_YoungsModulus(2.1e8), m_PoissonRatio(0.3)
{
    // Shear modulus from E and Poisson's ratio, E / (2 (1 + 0.3)), about 8.08e7 kN/m². It is set
    // once here and does not follow later changes of either value by itself.
    m_GModulus = 0.5 * m_YoungsModulus / (1.0 + m_PoissonRatio);
}

CSteelMatPar::CSteelMatPar(int no, int gradeCode, const std::string& name)
    : CParSetBase(no, name), m_Fb(370000.0), m_Fy(235000.0), m_Es(2.1e8), m_Rho(7850.0), m_Epssu(0.012),
      m_Alpha(1.2e-5), m_YoungsModulus(2.1e8), m_PoissonRatio(0.3), m_CalcOption(gradeCode)
{
    m_GModulus = 0.5 * m_YoungsModulus / (1.0 + m_PoissonRatio);
    for (const SteelGrade& g : kSteelGrades)
        if (g.code == gradeCode) {
            m_Fb = g.fb;
            m_Fy = g.fy;
        }
}

// Finds the yield strength from the start of the set's name and the plate thickness in mm. A name
// beginning with S275N gives 225000 at t = 200, but would give 215000 if the S275 row were tried
// first. Names without a row use m_Fy for every thickness.
double CSteelMatPar::GetFy(double t) const
{
    const std::string name = GetName();
    for (const ThicknessRow& row : kThicknessRows) {
        const size_t len = std::strlen(row.grade);
        if (name.compare(0, len, row.grade) != 0 || name.size() < len)
            continue;
        if (t <= 16.0)
            return m_Fy;
        for (int i = 0; i < 7; ++i)
            if (t <= kThicknessLimits[i])
                return row.fy[i];
        return row.fy[7];
    }
    return m_Fy;
}

// Strains are ratios here, not per mille as for the bars. Elastic up to yield, then hardening with
// modulus m_Ey. The yield strength is m_Fy, without the thickness reduction of GetFy.
double CSteelMatPar::SigS(double eps) const
{
    const double ey = m_Fy / m_Es;
    const double fu = m_Fy + (m_Epssu - ey) * m_Ey;
    if (eps < -m_Epssu)
        return fu * eps / m_Epssu;
    if (eps < -ey)
        return -(m_Fy + (-eps - ey) * m_Ey);
    if (eps < ey)
        return m_Es * eps;
    if (eps < m_Epssu)
        return m_Fy + (eps - ey) * m_Ey;
    // Beyond the ultimate strain the stress follows the line from the origin through the end of
    // the hardening part. It joins there without a jump and keeps growing, so twice m_Epssu gives
    // twice fu.
    return fu * eps / m_Epssu;
}

// ---- reinforcing and prestressing steel ----------------------------------------------------------

CReinfMatPar::CReinfMatPar(int no, const std::string& name, double fsk, CStructure* structure)
    : CBarSteelMatPar(no, name, fsk * 1000.0, 2e8, 0.01, 3, fsk * 1000.0)
{
    SetStructure(structure);
}

CReinfMatPar::CReinfMatPar(int no, const std::string& name, double fsk, int steelClass, int curve, double ft,
                           CStructure* structure)
    : CBarSteelMatPar(no, name, fsk * 1000.0, 2e8, 0.01, steelClass, ft * 1000.0)
{
    SetCurve(curve);
    // A class other than 2 or 3 keeps the ultimate strain set by the base constructor.
    if (steelClass == 2)
        SetEpssu(0.02);
    else if (steelClass == 3)
        SetEpssu(0.03);
    SetStructure(structure);
}

// The strains eps, eps0 and epsU are in per mille, and the law is read at eps + eps0. gammaE, when
// given, replaces gamma for the modulus in the NS 3473 and BBK94 law; the other codes ignore it.
double CReinfMatPar::SigS(double gamma, double eps, double epsU, double eps0, const double* gammaE,
                          int* beyondLimit) const
{
    // Cleared before the code is looked at, since only the inclined branch sets it to 1; the other
    // laws would otherwise leave the caller's old value standing.
    if (beyondLimit)
        *beyondLimit = 0;
    const int code = OwnerConcrCode();
    const double t = eps + eps0;
    const double fd = GetFsk() / gamma;
    if (code == kNS3473_5 || code == kNS3473_4 || code == kBBK94)
        return BilinearLaw(t, fd, GetEsk() / (gammaE ? *gammaE : gamma), epsU);
    if (code == kBS5400) {
        const double fsk = GetFsk(), esk = GetEsk();
        const double fy = fsk / gamma;
        // With fsk = 460000, esk = 2e8 and gamma = 1.15, fy is 400000 and fyc 333333. The line
        // from -0.8 fy at e1 = 1.6 per mille arrives at exactly -fyc at the fixed -2 per mille, so
        // compression has no jump there.
        const double fyc = fsk / (fsk / 2e6 + gamma);
        const double e1 = 1000.0 * 0.8 * fsk / (esk * gamma);
        const double e2 = 1000.0 * (fsk / (esk * gamma) + 0.002);
        // Slope that carries the stress from 0.8 fy at e1 to fy at e2. In the same example that is
        // from 320000 at 1.6 to 400000 at 4.0 per mille.
        const double k = 0.2 * fy / (0.2 * fsk / (esk * gamma) + 0.002);
        if (t <= -epsU)
            return -fyc + (t + epsU) * esk / 5000.0;
        if (t <= -2.0)
            return -fyc;
        if (t <= -e1)
            return -0.8 * fy + (t + e1) * k / 1000.0;
        if (t <= e1)
            return t * esk / 1000.0;
        if (t <= e2)
            return 0.8 * fy + (t - e1) * k / 1000.0;
        if (t < epsU)
            return fy;
        return fy + (t - epsU) * esk / 5000.0;
    }
    // AASHTO LRFD takes its bars as NS-EN 1992-1-1 does (its default set names the curve): without a
    // law of its own a bar would carry nothing and no section under it would ever be designed.
    if (code == kNSEN1992 || code == kAASHTO) {
        const double ey = 1000.0 * fd / GetEsk();
        if (GetCurve() == 1)
            return InclinedLaw(t, fd, GetFt() / gamma, ey, epsU, false, beyondLimit);
        if (GetCurve() == 2)
            return HorizontalLaw(t, fd, ey);
    }
    return 0.0;
}

CPrestMatPar::CPrestMatPar(int no, const std::string& name, double fsk, CStructure* structure)
    : CBarSteelMatPar(no, name, fsk * 1000.0, 1.95e8, 0.02, 3, fsk * 1000.0)
{
    SetStructure(structure);
    // Runs after SetStructure because the code is read from the owning structure.
    if (OwnerConcrCode() == kBS5400)
        SetEsk(2e8);
}

CPrestMatPar::CPrestMatPar(int no, const std::string& name, double fsk, int steelClass, int curve, double ft,
                           CStructure* structure)
    : CBarSteelMatPar(no, name, fsk * 1000.0, 1.95e8, 0.02, steelClass, ft * 1000.0)
{
    SetCurve(curve);
    SetStructure(structure);
}

// As for the bars, the law is read at the total strain eps + eps0 in per mille, so the result
// includes the stress from the prestrain.
double CPrestMatPar::SigS(double gamma, double eps, double epsU, double eps0, const double* gammaE) const
{
    const int code = OwnerConcrCode();
    const double t = eps + eps0;
    const double fd = GetFsk() / gamma;
    if (code == kNS3473_5 || code == kNS3473_4 || code == kBBK94)
        return BilinearLaw(t, fd, GetEsk() / (gammaE ? *gammaE : gamma), epsU);
    if (code == kBS5400) {
        // Prestressing steel takes no compression.
        const double fsk = GetFsk(), esk = GetEsk();
        // With fsk = 1725000, esk = 2e8 and gamma = 1.15, the cable is elastic to 1200000 at 6 per
        // mille and reaches fd = 1500000 at 12.5 per mille.
        const double e1 = 1000.0 * 0.8 * fsk / (esk * gamma);
        const double e2 = 1000.0 * (fsk / (esk * gamma) + 0.005);
        const double k = 0.2 * fd / (0.2 * fsk / (esk * gamma) + 0.005);
        if (t <= 0.0)
            return 0.0;
        if (t <= e1)
            return t * esk / 1000.0;
        if (t <= e2)
            return 0.8 * fd + (t - e1) * k / 1000.0;
        if (t < epsU)
            return fd;
        return fd + (t - epsU) * esk / 5000.0;
    }
    // AASHTO LRFD's strands as NS-EN 1992-1-1's, as its bars (CReinfMatPar::SigS).
    if (code == kNSEN1992 || code == kAASHTO) {
        const double ey = 1000.0 * fd / GetEsk();
        if (GetCurve() == 1)
            return InclinedLaw(t, fd, GetFt() / gamma, ey, epsU, true, nullptr);
        if (GetCurve() == 2)
            return HorizontalLaw(t, fd, ey);
        // A curve number other than 1 or 2 has no law; the huge value cannot be mistaken for a
        // real stress.
        return 1e100;
    }
    return 0.0;
}

double CPrestMatPar::SigP(double gamma, double eps, double epsU, double eps0) const
{
    const int code = OwnerConcrCode();
    if (code == kNS3473_5 || code == kNS3473_4) {
        // Yield strain from the undivided strength; gamma enters through ed instead. The stress is
        // counted from the prestrained state, so it is 0 at eps = 0 and yield comes eps0 earlier
        // in tension. With eyk = 8, eps0 = 5, gamma = 1 and esk = 1.95e8, the plateau starts at
        // eps = 3 with 585000.
        const double eyk = 1000.0 * GetFsk() / GetEsk();
        const double ed = GetEsk() / gamma;
        if (eps <= -eps0 - epsU)
            return (-eyk - eps0) * ed / 1000.0 + (eps + epsU + eps0) * ed / 2000.0;
        if (eps <= -eps0 - eyk)
            return (-eyk - eps0) * ed / 1000.0;
        if (eps <= eyk - eps0)
            return eps * ed / 1000.0;
        if (eps <= epsU - eps0)
            return (eyk - eps0) * ed / 1000.0;
        return (eyk - eps0) * ed / 1000.0 + (eps - epsU + eps0) * ed / 2000.0;
    }
    if (code == kNSEN1992 || code == kAASHTO) {
        const double fd = GetFsk() / gamma;
        const double ey = 1000.0 * fd / GetEsk();
        if (GetCurve() == 1)
            return InclinedLaw(eps + eps0, fd, GetFt() / gamma, ey, epsU, true, nullptr);
        if (GetCurve() == 2) {
            // The modulus stays undivided because gamma is already in ey through fd. Both plateaus
            // are shifted by eps0, so each joins the elastic line without a jump.
            const double esk = GetEsk();
            if (eps <= -eps0 - ey)
                return (-ey - eps0) * esk / 1000.0;
            if (eps <= ey - eps0)
                return eps * esk / 1000.0;
            return (ey - eps0) * esk / 1000.0;
        }
        return 1e100;
    }
    return 0.0;
}
