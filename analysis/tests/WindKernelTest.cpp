// The numeric pieces of the wind buffeting analysis against closed forms: the peak factor and
// its fallback, the frequency integration of a flat force spectrum, and the modal force spectrum
// of one and two elements with their coherence.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "analysis/Frame.h"
#include "platform/MathConst.h"

namespace {

// k = s + 0.5772/s, s = sqrt(2 ln(600 nu)): 3.7382 at 1 Hz, 3.5484 at 0.5 Hz, 3.0633 at 0.1 Hz,
// 1.5239 at 600 nu = 1.4. At or below 600 nu = 1.3346, where the formula has its minimum and then
// rises without bound, the fallback is taken.
TEST(WindKernel, PeakFactorFollowsTheFormulaAboveItsMinimumAndFallsBackBelow) {
    struct Row {
        double nu, fallback, expected;
        bool fellBack;
    } rows[] = {
        {1.0, 3.0, 3.7382, false},       {0.5, 3.0, 3.5484, false},     {0.1, 3.5, 3.0633, false},
        {1.4 / 600.0, 3.0, 1.5239, false}, {1.2 / 600.0, 3.0, 3.0, true}, {1.2 / 600.0, 3.5, 3.5, true},
        {0.5 / 600.0, 3.0, 3.0, true},   {0.5 / 600.0, 3.5, 3.5, true}, {0.0, 3.0, 3.0, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "nu " << r.nu << " fallback " << r.fallback);
        bool fell = !r.fellBack;
        EXPECT_NEAR(CFrame::WindPeakFactor(r.nu, r.fallback, &fell), r.expected, 5e-5);
        EXPECT_EQ(fell, r.fellBack);
    }
}

// A force spectrum flat in n (n S(n) = S0 n over ln n) gives m0 = S0/K ∫|H|² dn = S0 π f/(4ζ)/K,
// K = (2π f)⁴ M*²; six Simpson panels of 16 steps come within 1.5 %.
TEST(WindKernel, SimpsonPanelsIntegrateAFlatSpectrumToTheClosedForm) {
    struct Row {
        double f, zeta, Mstar;
    } rows[] = {{1.0, 0.01, 1.0}, {1.0, 0.05, 1.0}, {0.4, 0.02, 3.0e4}, {6.0, 0.01, 500.0}};
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "f " << r.f << " zeta " << r.zeta);
        const double w = vx::kTwoPi * r.f;
        const double K = w * w * w * w * r.Mstar * r.Mstar;
        const double S0 = 2.5e3;
        int calls = 0;
        const CFrame::WindMoments m = CFrame::BEREGNY(r.f, r.zeta, r.Mstar, [&](double n) {
            ++calls;
            return S0 * n;
        });
        const double exact = S0 * vx::kPi * r.f / (4.0 * r.zeta) / K;
        EXPECT_NEAR(m.m0, exact, 0.015 * exact);
        EXPECT_EQ(calls, 102);
        // The higher moments weight the same integrand by n², n⁴, n⁶: near resonance m2 ≈ f² m0.
        EXPECT_NEAR(m.m2 / m.m0, r.f * r.f, 0.1 * r.f * r.f);
    }
    // The figures of the flat spectrum at 1 Hz with K = 1: 78.40 at ζ 0.01, 15.91 at ζ 0.05.
    const double K1 = std::pow(vx::kTwoPi, 4);
    EXPECT_NEAR(CFrame::BEREGNY(1.0, 0.01, 1.0, [&](double n) { return K1 * n; }).m0, 78.40, 0.01);
    EXPECT_NEAR(CFrame::BEREGNY(1.0, 0.05, 1.0, [&](double n) { return K1 * n; }).m0, 15.91, 0.01);
}

CFrame::WindCoherence Coherence(std::vector<double> G, double H) {
    CFrame::WindCoherence c;
    c.count = static_cast<int>(G.size());
    c.G = G;
    c.H.assign(G.size() * G.size(), H);
    return c;
}

// One element: the spectrum is its amplitude squared times ∫∫ e^(-2λ|x-y|) = (2λ - 1 + e^(-2λ))/(2λ²),
// the two-term forms below 0.005 and above 100 within 0.5 %; as λ -> 0 the whole amplitude squared.
TEST(WindKernel, OneElementGivesItsAmplitudeTimesItsCoherenceIntegral) {
    for (double lambda : {1e-12, 1e-4, 0.0049, 0.0051, 0.3, 1.0, 20.0, 99.0, 101.0, 1000.0}) {
        SCOPED_TRACE(lambda);
        const double exact = lambda < 1e-6 ? 1.0 : (2.0 * lambda - 1.0 + std::exp(-2.0 * lambda)) / (2.0 * lambda * lambda);
        const double S = CFrame::CORR(1.0, Coherence({lambda}, 0.0), {0}, {3.0});
        EXPECT_NEAR(S, 9.0 * exact, 0.005 * 9.0 * exact);
    }
}

// Two elements: far apart (e^(-2Hn) -> 0) the sum of their own parts; fully coherent (H = 0,
// small λ) the square of the summed amplitudes; long elements whose sinh would overflow stay finite
// and equal the product form of the cross term.
TEST(WindKernel, TwoElementsAddTheirCrossPartByTheirDistance) {
    const double a1 = 2.0, a2 = -0.5;
    const double own = CFrame::CORR(1.0, Coherence({0.3}, 0.0), {0}, {a1}) + CFrame::CORR(1.0, Coherence({0.3}, 0.0), {0}, {a2});
    EXPECT_NEAR(CFrame::CORR(1.0, Coherence({0.3, 0.3}, 500.0), {0, 1}, {a1, a2}), own, 1e-12);
    EXPECT_NEAR(CFrame::CORR(1.0, Coherence({1e-9, 1e-9}, 0.0), {0, 1}, {a1, 3.0}), 25.0, 1e-6);
    // Fully coherent with opposite signs: never negative.
    EXPECT_GE(CFrame::CORR(1.0, Coherence({1e-9, 1e-9}, 0.0), {0, 1}, {1.0, -1.0}), 0.0);
    // λ = 920 each (8·46 m·20 Hz/(2·5.1 m/s) is about 720): sinh(920) is not a double, yet
    // e^(λ1 + λ2 - 2Hn) with Hn = 919 is e^2.
    const double lambda = 920.0, Hn = 919.0;
    const double S = CFrame::CORR(20.0, Coherence({lambda / 20.0, lambda / 20.0}, Hn / 20.0), {0, 1}, {1.0, 1.0});
    ASSERT_TRUE(std::isfinite(S));
    const double g = 1.0 / (1.0 + lambda);
    const double cross = std::exp(2.0) * (1.0 / lambda) * (1.0 / lambda) / 4.0;
    EXPECT_NEAR(S, 2.0 * g + 2.0 * cross, 1e-12);
}

// The modal force spectrum as a plain double loop, every factor of a pair term computed inside
// it. The kernel's vector exponentials and lane sums may move the last bits, never more than a few
// units of 1e-16 of the terms' magnitudes (*magnitude, the sum of their absolute values).
double PlainCorr(double n, const CFrame::WindCoherence& c, const std::vector<int>& active,
                 const std::vector<double>& amplitude, double* magnitude) {
    const auto own = [](double l) {
        if (l < 0.005 || l > 100.0) return 1.0 / (1.0 + l);
        return (l + 0.5 * std::expm1(-2.0 * l)) / (l * l);
    };
    const auto crossFactor = [](double l) { return l > 0.0 ? -std::expm1(-2.0 * l) / l : 2.0; };
    double ownSum = 0.0, cross = 0.0;
    *magnitude = 0.0;
    for (size_t a = 0; a < active.size(); ++a) {
        const double le = c.G[active[a]] * n;
        ownSum += amplitude[a] * amplitude[a] * own(le);
        *magnitude += std::fabs(amplitude[a] * amplitude[a] * own(le));
        double sum = 0.0;
        for (size_t b = a + 1; b < active.size(); ++b) {
            const double lj = c.G[active[b]] * n;
            const double H = c.H[static_cast<size_t>(c.Row(active[a])) * c.count + c.Row(active[b])];
            const double term = amplitude[b] * crossFactor(lj) * std::exp(le + lj - 2.0 * H * n);
            sum += term;
            *magnitude += std::fabs(amplitude[a] * crossFactor(le) * term / 2.0);
        }
        cross += amplitude[a] * crossFactor(le) * sum / 4.0;
    }
    const double S = 2.0 * cross + ownSum;
    return S > 0.0 && std::isfinite(S) ? S : 0.0;
}

// Sixty elements on a line with random lengths and amplitudes of both signs, every third one
// inactive, over the frequencies of a spectral integration from 1e-6 Hz to 10 Hz; once with every
// element a row of the pair factors, once with the pair factors of the active ones only (the rows
// of the inactive ones left out, as the analysis leaves out elements without wind load). The whole
// panel gives, frequency by frequency, the bits of one frequency at a time.
TEST(WindKernel, PairSumEqualsThePlainDoubleLoopAtEveryFrequencyOfAPanel) {
    std::mt19937 rng(96);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    CFrame::WindCoherence full;
    full.count = 60;
    std::vector<double> x(full.count);
    double at = 0.0;
    for (int e = 0; e < full.count; ++e) {
        const double length = 1.0 + 20.0 * unit(rng);
        x[e] = at + 0.5 * length;
        at += length;
        full.G.push_back(8.0 * length / (2.0 * (5.1 + 30.0 * unit(rng))));
    }
    for (int i = 0; i < full.count; ++i)
        for (int j = 0; j < full.count; ++j) full.H.push_back(8.0 * std::fabs(x[i] - x[j]) / 60.0);
    std::vector<int> active;
    std::vector<double> amplitude;
    for (int e = 0; e < full.count; ++e)
        if (e % 3 != 1) {
            active.push_back(e);
            amplitude.push_back(1e3 * (unit(rng) - 0.3));
        }
    CFrame::WindCoherence packed;
    packed.G = full.G;
    packed.slot.assign(full.count, -1);
    for (int e : active) packed.slot[e] = packed.count++;
    for (int i : active)
        for (int j : active) packed.H.push_back(full.H[static_cast<size_t>(i) * full.count + j]);

    std::vector<double> n, amplitudes;
    for (double f = 1e-6; f < 10.0; f *= 1.37) {
        n.push_back(f);
        for (double a : amplitude) amplitudes.push_back(a * (0.5 + f));
    }
    const int panel = static_cast<int>(n.size());
    for (const CFrame::WindCoherence* c : {&full, &packed}) {
        std::vector<double> S(panel), work;
        CFrame::CORR(n.data(), panel, *c, active, amplitudes.data(), S.data(), &work);
        // Where the opposite signs cancel, the sum is clamped to 0: most frequencies must not be.
        int positive = 0;
        for (int p = 0; p < panel; ++p) {
            SCOPED_TRACE(testing::Message() << "n " << n[p] << (c == &full ? " full" : " packed"));
            const std::vector<double> amp(amplitudes.begin() + p * active.size(),
                                          amplitudes.begin() + (p + 1) * active.size());
            double magnitude = 0.0;
            const double plain = PlainCorr(n[p], *c, active, amp, &magnitude);
            positive += plain > 0.0;
            EXPECT_NEAR(S[p], plain, 1e-14 * magnitude);
            EXPECT_EQ(S[p], CFrame::CORR(n[p], *c, active, amp));
        }
        EXPECT_GT(positive, 30);
    }
}

}  // namespace
