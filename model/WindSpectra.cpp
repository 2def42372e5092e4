/*
 * Evaluates wind laws selected by m_Type: mean speed over height, turbulence intensities and
 * length scales, and frequency-weighted spectra, and prints them as a text listing. CalcWindSpeed
 * and CalcWindParam work from their arguments and the given values and store nothing. Update runs
 * CalcWindParam at one height and keeps the result, which CalcSpectra reads, so CalcSpectra
 * refuses to work before the first Update. The setters do not clear the updated flag; after
 * changing the type or a given value, call Update again before asking for spectra. ListSpectra
 * calls all of these and leaves the spectrum updated for its own arguments.
 */
#include "model/WindSpectra.h"

#include <algorithm>
#include <cmath>

#include "platform/Format.h"
#include "platform/MathConst.h"

namespace {

// Terrain categories 0..4 of type 1: kr, z0 [m], zmin [m].
struct Category {
    // kr scales the logarithmic speed profile, z0 is the length inside its logarithm, and zmin is
    // the height below which the profile is held constant. In each row zmin exceeds z0, which
    // keeps the logarithm positive.
    double kr, z0, zmin;
};
const Category kCategories[5] = {
    {0.16, 0.003, 2.0}, {0.17, 0.01, 2.0}, {0.19, 0.05, 4.0}, {0.22, 0.3, 8.0}, {0.24, 1.0, 16.0},
};

// Truncation drops the fraction, so 2.9 selects category 2 and -0.5 selects category 0. The
// negated range test also turns away NaN before the cast to int. Callers must handle the null
// result.
const Category* CategoryOf(double roughness) {
    const double k = std::trunc(roughness);
    if (!(k >= 0.0 && k <= 4.0)) return nullptr;
    return &kCategories[static_cast<int>(k)];
}

// A value of magnitude at most this is "not given".
constexpr double kGiven = 1e-5;
// Coriolis parameter of the logarithmic-linear profile (latitude 62 degrees).
const double kCoriolis = 0.0001458 * std::sin(62.0 * vx::kDegToRad);

// Friction velocity of the logarithmic-linear profile for the speed vb at 10 m over z0.
double FrictionVelocity(double vb, double z0) { return vb / (2.5 * std::log(10.0 / z0)); }

// The friction velocity cancels in the second term, which becomes 86.25 * kCoriolis * z, about
// 0.11 m/s at 10 m. The speed at 10 m is therefore slightly above vb. Both z and z0 must be
// positive.
double LogLinearSpeed(double vb, double z0, double z) {
    const double u = FrictionVelocity(vb, z0);
    return 2.5 * u * (std::log(z / z0) + 34.5 * kCoriolis * z / u);
}

// Frequency table of the listing: entry i is 0.01 i up to 10, then 0.1 (i - 10), (i - 20) and
// 10 (i - 30); the listing uses entries 1..29, so 0.1 and 1.0 appear twice.
double TableFrequency(int i) {
    // The steps grow by decade: entry 7 is 0.07, entry 15 is 0.5 and entry 29 is 9. Entry 0 would
    // be 0, which has no logarithm for the listing.
    if (i <= 10) return 0.01 * i;
    if (i <= 20) return 0.1 * (i - 10);
    if (i <= 30) return 1.0 * (i - 20);
    return 10.0 * (i - 30);
}

}  // namespace

// Written by hand so that the members filled by Update keep their initial zeros and the copy
// reports itself as not updated. A new given member must be added here too, or copies silently
// lose it.
CWindSpectra::CWindSpectra(const CWindSpectra& other)
    : m_No(other.m_No),
      m_Type(other.m_Type),
      m_Name(other.m_Name),
      m_RefHeight(other.m_RefHeight),
      m_HorCoherence(other.m_HorCoherence),
      m_VerCoherence(other.m_VerCoherence),
      m_AeroInclude(other.m_AeroInclude),
      m_IntermedRes(other.m_IntermedRes) {
    for (int i = 0; i < 3; ++i) {
        m_I[i] = other.m_I[i];
        m_XL[i] = other.m_XL[i];
    }
}

void CWindSpectra::SetDefaultSpectra() {
    m_No = 0;
    m_Type = 1;
    m_Name = "NS3491-4 (Default)";
    m_RefHeight = 0.0;
    // Zero means "not given", so CalcWindParam uses the law's own figure for all six values.
    SetValues(0.0, 0.0, 0.0, 0.0, 0.0, 0.0);
    m_HorCoherence = 9.0;
    m_VerCoherence = 6.0;
    m_AeroInclude = 1;
    m_IntermedRes = 1;
}

void CWindSpectra::SetTurbIntensity(double iu, double iv, double iw) {
    m_I[0] = iu;
    m_I[1] = iv;
    m_I[2] = iw;
}

// Hands back the given values, not those found by Update. Each pointer may be null when its
// component is not wanted.
void CWindSpectra::GetTurbIntensity(double* iu, double* iv, double* iw) const {
    if (iu) *iu = m_I[0];
    if (iv) *iv = m_I[1];
    if (iw) *iw = m_I[2];
}

void CWindSpectra::SetLengthScales(double xlu, double xlv, double xlw) {
    m_XL[0] = xlu;
    m_XL[1] = xlv;
    m_XL[2] = xlw;
}

void CWindSpectra::GetLengthScales(double* xlu, double* xlv, double* xlw) const {
    if (xlu) *xlu = m_XL[0];
    if (xlv) *xlv = m_XL[1];
    if (xlw) *xlw = m_XL[2];
}

void CWindSpectra::SetValues(double iu, double iv, double iw, double xlu, double xlv, double xlw) {
    SetTurbIntensity(iu, iv, iw);
    SetLengthScales(xlu, xlv, xlw);
}

void CWindSpectra::GetValues(double* iu, double* iv, double* iw, double* xlu, double* xlv, double* xlw) const {
    GetTurbIntensity(iu, iv, iw);
    GetLengthScales(xlu, xlv, xlw);
}

const char* CWindSpectra::TypeListingName(int type) {
    switch (type) {
    case 1:
        return "NS3491-4 (Default)";
    case 2:
        return "von Karman";
    case 101:
        return "StoneCutter";
    default:
        return "";
    }
}

double CWindSpectra::CalcWindSpeed(double vb, double roughness, double z) const {
    // The negated test also catches NaN, and it keeps non-positive heights away from the
    // logarithms and the power below.
    if (!(z > 0.0)) return 0.0;
    double v = 0.0;
    switch (m_Type) {
    case 1:
        // Heights below zmin use the speed at zmin. In category 2 with vb = 20, a height of 10 m
        // gives 20 * 0.19 * ln(200) = 20.1 m/s, while 1 m is raised to 4 m and gives 16.7 m/s.
        if (const Category* c = CategoryOf(roughness)) v = vb * c->kr * std::log(std::max(z, c->zmin) / c->z0);
        break;
    case 2:
    case 3:
    case 4:
        if (roughness > 0.0) v = LogLinearSpeed(vb, roughness, z);
        break;
    case 101:
        // Power law anchored at 10 m, where it returns vb exactly; at 100 m the factor is about
        // 1.55. The roughness plays no part.
        v = vb * std::pow(z / 10.0, 0.19);
        break;
    default:
        break;
    }
    // The logarithmic-linear law turns negative close to the ground below z0, and a z0 of exactly
    // 10 m divides by ln(1) = 0. Both end as 0 here.
    return std::isfinite(v) && v > 0.0 ? v : 0.0;
}

// Runs in three stages: the law of the type fills local arrays, given values then replace single
// entries, and last the non-null outputs are written. A height or type without a law still writes
// zeros or given values, so outputs are never left unset.
void CWindSpectra::CalcWindParam(double vb, double roughness, double z, double* iu, double* iv, double* iw,
                                 double* xlu, double* xlv, double* xlw) const {
    double I[3] = {0.0, 0.0, 0.0}, XL[3] = {0.0, 0.0, 0.0};
    if (z > 0.0) {
        switch (m_Type) {
        case 1:
            if (const Category* c = CategoryOf(roughness)) {
                const double zz = std::max(z, c->zmin);
                // In category 2 at 10 m, Iu = 1 / ln(200) = 0.189, Iv = 0.142 and Iw = 0.094. The
                // exponent alpha is 0.520, so xLu = 300 * 0.05^0.520, about 63 m. At 200 m xLu is
                // 300 m in every category.
                I[0] = 1.0 / std::log(zz / c->z0);
                I[1] = 0.75 * I[0];
                I[2] = 0.5 * I[0];
                const double alpha = 0.67 + 0.05 * std::log(c->z0);
                XL[0] = 300.0 * std::pow(zz / 200.0, alpha);
                XL[1] = XL[0] / 4.0;
                XL[2] = XL[0] / 12.0;
            }
            break;
        case 2: {
            const double z0 = roughness;
            if (!(z0 > 0.0)) break;
            const double u = FrictionVelocity(vb, z0), f = kCoriolis;
            // h is the height where eta reaches 0, since eta equals 1 - z / h. With vb = 20 and z0
            // = 0.05, u is about 1.51 m/s and h about 1955 m.
            const double h = u / (6.0 * f);
            const double eta = 1.0 - 6.0 * f * z / u;
            const double sigma = u * 7.5 * eta * std::pow(0.538 + 0.09 * std::log(z / z0), std::pow(eta, 16.0)) /
                                 (1.0 + 0.156 * std::log(u / (f * z0)));
            const double V = LogLinearSpeed(vb, z0, z);
            I[0] = sigma / V;
            // c falls from nearly 1 at the ground to 0 at h, so Iv goes from 0.78 Iu up to Iu, and
            // Iw from 0.55 Iu up to Iu.
            const double c = std::pow(std::cos(vx::kPi * z / (2.0 * h)), 4.0);
            I[1] = (1.0 - 0.22 * c) * I[0];
            I[2] = (1.0 - 0.45 * c) * I[0];
            const double zc = 0.39 * h * std::pow(u / (f * z0), -1.0 / 8.0);
            // kz climbs along a quarter ellipse from 0 at the ground to 0.2 at zc and stays there.
            // The two expressions meet at zc, and the condition keeps the root's argument from
            // going negative above it.
            const double kz = z <= zc ? 0.2 * std::sqrt(1.0 - (1.0 - z / zc) * (1.0 - z / zc)) : 0.2;
            const double A = 0.115 * std::pow(1.0 + 0.315 * std::pow(1.0 - z / h, 6.0), 2.0 / 3.0);
            const double su = sigma / u;
            XL[0] = std::pow(A, 1.5) * su * su * su * z /
                    (2.5 * std::pow(kz, 1.5) * (1.0 - z / h) * (1.0 - z / h) * (1.0 + 5.75 * z / h));
            // Uses the intensities of the law, before any given ones are put in below. A given Iv
            // therefore changes the intensity output but not xLv.
            XL[1] = 0.5 * XL[0] * std::pow(I[1] / I[0], 3.0);
            XL[2] = 0.5 * XL[0] * std::pow(I[2] / I[0], 3.0);
            break;
        }
        case 3:
        case 4:
            // Types 3 and 4 have a law for the u component alone; the v and w values stay 0 unless
            // given. The test on vb prevents a division by zero.
            I[0] = vb > 0.0 && roughness > 0.0 ? 0.735 * std::sqrt(roughness) * std::pow(z / vb, -0.2) : 0.0;
            XL[0] = m_Type == 3 ? 1200.0 : 1800.0;
            break;
        case 101:
            // Fixed figures, the same at every height, speed and roughness.
            I[0] = 0.17;
            I[1] = 0.131;
            I[2] = 0.091;
            XL[0] = 1230.0;
            XL[1] = 410.0;
            XL[2] = 308.0;
            break;
        default:
            break;
        }
        // Each component is replaced on its own: a given Iu of 0.2 with the other five at 0
        // changes Iu and nothing else. This applies to every type, including those without a law,
        // but not at heights of 0 or below.
        for (int i = 0; i < 3; ++i) {
            if (m_I[i] > kGiven) I[i] = m_I[i];
            if (m_XL[i] > kGiven) XL[i] = m_XL[i];
        }
    }
    if (iu) *iu = I[0];
    if (iv) *iv = I[1];
    if (iw) *iw = I[2];
    if (xlu) *xlu = XL[0];
    if (xlv) *xlv = XL[1];
    if (xlw) *xlw = XL[2];
}

// Takes the parameters with given values already put in, so CalcSpectra needs no replacement step.
// A zref of 0 or below still marks the spectrum updated, with all intensities and scales at 0.
int CWindSpectra::Update(double vb, double roughness, double zref) {
    m_CalcRefHeight = zref;
    CalcWindParam(vb, roughness, zref, &m_CalcI[0], &m_CalcI[1], &m_CalcI[2], &m_CalcXL[0], &m_CalcXL[1],
                  &m_CalcXL[2]);
    m_CalcVb = vb;
    m_CalcRoughness = roughness;
    m_Updated = 1;
    return 1;
}

int CWindSpectra::CalcSpectra(double n, double V, double roughness, double z, double* su, double* sv,
                              double* sw) const {
    if (m_Updated != 1) return -1;
    // The fallback is the basic speed passed to Update, not the profile speed at zref; a caller
    // who wants the latter must pass it. V has to be non-zero after this line, because every law
    // divides by it.
    if (std::fabs(V) <= kGiven) V = m_CalcVb;
    if (std::fabs(roughness) <= kGiven) roughness = m_CalcRoughness;
    if (std::fabs(z) <= kGiven) z = m_CalcRefHeight;
    double S[3] = {0.0, 0.0, 0.0};
    double f[3], sigma2[3];
    for (int i = 0; i < 3; ++i) {
        // f is the frequency made dimensionless by length scale and speed, and sigma2 the variance
        // (I * V)^2. With n = 0.1, xL = 100 and V = 20, f is 0.5; with I = 0.2, sigma2 is 16.
        f[i] = n * m_CalcXL[i] / V;
        sigma2[i] = m_CalcI[i] * V * m_CalcI[i] * V;
    }
    switch (m_Type) {
    case 1:
        // Continuing with f = 0.5 and sigma2 = 16, this gives 16 * 3.4 / 6.1^(5/3), about 2.67.
        S[0] = sigma2[0] * 6.8 * f[0] / std::pow(1.0 + 10.2 * f[0], 5.0 / 3.0);
        for (int i = 1; i < 3; ++i) S[i] = sigma2[i] * 9.4 * f[i] / std::pow(1.0 + 14.1 * f[i], 5.0 / 3.0);
        break;
    case 2:
        S[0] = sigma2[0] * 4.0 * f[0] / std::pow(1.0 + 70.8 * f[0] * f[0], 5.0 / 6.0);
        for (int i = 1; i < 3; ++i)
            S[i] = sigma2[i] * 4.0 * f[i] * (1.0 + 755.2 * f[i] * f[i]) / std::pow(1.0 + 283.2 * f[i] * f[i], 11.0 / 6.0);
        break;
    case 3: {
        // Types 3 and 4 use fixed lengths (1200 or 1800 m, and 10 m) and scale with r * V^2
        // instead of sigma2, so given intensities and length scales have no effect on their
        // spectra. The height z enters through q alone, in the w component of type 3.
        const double r = roughness, x = 1200.0 * n / V, y = 10.0 * n / V, q = n * z / V;
        S[0] = 4.0 * r * V * V * x * x / std::pow(1.0 + x * x, 4.0 / 3.0);
        S[1] = 15.0 * r * V * V * y / std::pow(1.0 + 9.5 * y, 5.0 / 3.0);
        S[2] = 6.0 * r * V * V * q / ((1.0 + 4.0 * q) * (1.0 + 4.0 * q));
        break;
    }
    case 4: {
        const double r = roughness, x = 1800.0 * n / V, y = 10.0 * n / V;
        S[0] = 4.0 * r * V * V * x * x / std::pow(2.0 + x * x, 5.0 / 6.0);
        S[1] = 15.0 * r * V * V * y / std::pow(1.0 + 9.5 * y, 5.0 / 3.0);
        S[2] = 6.0 * r * V * V * y / std::pow(1.0 + 10.0 * y, 5.0 / 3.0);
        break;
    }
    case 101:
        // One shape serves all three components; they differ through their own length scale and
        // intensity.
        for (int i = 0; i < 3; ++i) S[i] = sigma2[i] * f[i] / std::pow(1.0 + 1.5 * f[i], 5.0 / 3.0);
        break;
    default:
        return 0;
    }
    if (su) *su = S[0];
    if (sv) *sv = S[1];
    if (sw) *sw = S[2];
    return 1;
}

// Builds the whole text locally and appends it at the end. The object is changed through Update,
// even when text is null.
int CWindSpectra::ListSpectra(std::string* text, int heading, int details, double zref, double roughness, double vb,
                              int spectrumTable, int profileTable) {
    using vx::AppendFormat;
    std::string out = "\r\n\r\n";
    if (heading) AppendFormat(out, "%-20s\r\n\r\n", "WIND SPECTRAS:");
    AppendFormat(out, "%-25s%3s%-i\r\n", "WIND SPECTRA NO.", ":  ", m_No);
    AppendFormat(out, "%s\r\n", std::string(55, '-').c_str());
    AppendFormat(out, "%-25s%3s%-s\r\n", "Wind spectra name", ":  ", m_Name.c_str());
    AppendFormat(out, "%-25s%3s%-32s\r\n", "Spectra type", ":  ", TypeListingName(m_Type));
    out += "\r\n";
    AppendFormat(out, "%-25s%3s\r\n", "Spectra values", ":  ");
    double V = 0.0, I[3], XL[3];
    const bool speed = vb > kGiven;
    if (speed) {
        V = CalcWindSpeed(vb, roughness, zref);
        CalcWindParam(vb, roughness, zref, &I[0], &I[1], &I[2], &XL[0], &XL[1], &XL[2]);
        if (m_Type == 1) {
            AppendFormat(out, "%-25s%2s%9.3f%-6s\r\n", "Basic wind speed at 10m", ": ", vb, " [m/s]");
            // Truncated as in CategoryOf, so the printed number matches the category used. A
            // number outside 0..4 is printed too, while the mean speed then reads 0.
            AppendFormat(out, "%-25s%2s%5i%-9s\r\n", "Terrain category", ": ", static_cast<int>(std::trunc(roughness)),
                         "");
        } else if (m_Type == 2) {
            AppendFormat(out, "%-25s%2s%9.3f%-6s\r\n", "Wind speed at 10m", ": ", vb, " [m/s]");
            AppendFormat(out, "%-25s%2s%9.3f%-6s\r\n", "Terrain roughness", ": ", roughness, " [m]");
        }
    } else {
        GetValues(&I[0], &I[1], &I[2], &XL[0], &XL[1], &XL[2]);
        // From here on zref is the spectrum's own height, so the printed reference height and the
        // Update below agree.
        zref = m_RefHeight;
    }
    AppendFormat(out, "%-25s%2s%9.3f%-6s\r\n", "Reference height", ": ", zref, " [m]");
    out += "\r\n";
    AppendFormat(out, "%-25s%2s%9.3f%6s\r\n", "Wind speed at ref. height", ": ", V, " [m/s]");
    static const char* const kIntensity[3] = {"Turbulence intencity Iu", "Turbulence intencity Iv",
                                              "Turbulence intencity Iw"};
    static const char* const kScale[3] = {"Length scale xLu", "Length scale xLv", "Length scale xLw"};
    for (int i = 0; i < 3; ++i) AppendFormat(out, "%-25s%2s%9.3f\r\n", kIntensity[i], ": ", I[i]);
    for (int i = 0; i < 3; ++i) AppendFormat(out, "%-25s%2s%9.3f%-6s\r\n", kScale[i], ": ", XL[i], " [m]");
    AppendFormat(out, "%-25s%2s%9.3f\r\n", "Coherence decay factor Cu", ": ", m_HorCoherence);
    AppendFormat(out, "%-25s%2s%9.3f\r\n", "Coherence decay factor Cw", ": ", m_VerCoherence);
    AppendFormat(out, "%-25s%2s%9s\r\n", "Include aero. dampening", ": ", m_AeroInclude == 1 ? "Yes" : " No");
    AppendFormat(out, "%-25s%2s%9s\r\n", "Include intermediate res.", ": ", m_IntermedRes == 1 ? "Yes" : " No");
    // Must precede the frequency table: CalcSpectra and the normalising there read the stored
    // values, which could otherwise belong to an earlier height or speed.
    Update(vb, roughness, zref);

    if (details && spectrumTable && speed && V > kGiven) {
        out += "\r\n\r\n";
        const char* const kRow = "%9s  %9s  %9s    %9s  %9s  %9s\r\n";
        AppendFormat(out, kRow, "Freq", " w ", "lg(Freq)", "Suu*Freq", "Svv*Freq", "Sww*Freq");
        AppendFormat(out, kRow, "[Hz]", "[rad/s]", "[lg(Hz)]", "sigu**2", "sigv**2", "sigw**2");
        out += std::string(66, '-') + "\r\n";
        for (int i = 1; i <= 29; ++i) {
            const double n = TableFrequency(i);
            double S[3] = {0.0, 0.0, 0.0};
            CalcSpectra(n, V, roughness, zref, &S[0], &S[1], &S[2]);
            AppendFormat(out, "%9.3f  %9.3f  %9.3f  ", n, vx::kTwoPi * n, std::log10(n));
            for (int c = 0; c < 3; ++c) {
                // An intensity of 0 (the v and w of types 3 and 4) has nothing to normalise by.
                const double s2 = m_CalcI[c] * V * m_CalcI[c] * V;
                if (s2 > 0.0)
                    AppendFormat(out, "  %9.3f", S[c] / s2);
                else
                    AppendFormat(out, "  %9s", "-");
            }
            out += "\r\n";
        }
    }
    if (details && profileTable) {
        out += "\r\n\r\n";
        const char* const kHead = "%9s  %9s  %9s    %9s  %9s  %9s  %9s  %9s\r\n";
        AppendFormat(out, kHead, "Z", " V(z)", "Iu", "Iv", "Iw", "xLu", "xLv", "xLw");
        AppendFormat(out, kHead, "[m]", "[m/s]", "", "", "", "[m]", "[m]", "[m]");
        out += std::string(88, '-') + "\r\n";
        // Lists heights 10 to 190 m. A given intensity or length scale replaces the law at each of
        // them, so its column shows one constant value. Unlike the frequency table, this one does
        // not depend on vb being given.
        for (int k = 1; k <= 19; ++k) {
            const double z = 10.0 * k;
            double p[6];
            CalcWindParam(vb, roughness, z, &p[0], &p[1], &p[2], &p[3], &p[4], &p[5]);
            AppendFormat(out, "%9.3f  %9.3f  %9.3f    %9.3f  %9.3f  %9.3f  %9.3f  %9.3f\r\n", z,
                         CalcWindSpeed(vb, roughness, z), p[0], p[1], p[2], p[3], p[4], p[5]);
        }
    }
    if (text) *text += out;
    return 1;
}
