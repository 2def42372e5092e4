// The wind buffeting analysis on the bridge grillage of the static solution benchmark (8 girders
// by 150 stations, 1,200 nodes, 2,242 beam elements with three design sections each, both end
// stations held, 1 t/m on every element in X, Y and Z): 10 eigenmodes solved once, then one
// wind load case over all 10 modes, wind across the bridge 30 m above the ground, with a wind
// area (drag, lift and its slope) on every girder element. The coherence is quadratic in the elements that take part, at
// 102 frequencies for each of the 24 load-term and component pairs of each mode. Reported: the
// time of the wind analysis (displacements, accelerations and mode records) and of the section
// forces that combine the modes, per run.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <random>
#include <vector>

#ifdef VEXA_HAVE_LIBMVEC
#include <immintrin.h>
#endif

#include "analysis/Frame.h"
#include "bench/grillage.h"
#include "model/DynLoad.h"
#include "model/Element.h"
#include "model/Loadcase.h"
#include "model/Mass.h"
#include "model/MemResBase.h"
#include "model/ModeRes.h"
#include "model/Model.h"
#include "model/Structure.h"

namespace {

constexpr int kModes = 10;

void BM_WindAnalysis(benchmark::State& state) {
    bench::GrillageSetup setup;
    setup.anType = AN_EIGEN;
    setup.model0 = [](CModel& m) { m.SetNoOfModes(kModes); };
    int girders = 0;
    setup.element = [&girders](CElement& e, bool girder) {
        e.AddMass(std::make_unique<CMass>(&e, 3, 0, 1.0, 0.0));
        if (!girder) return;
        // Wind along the local L axis: drag 3 m, lift 0.3 m and its slope 2 m; along N drag 1 m.
        const double area[10] = {3.0, 0.3, 2.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 0.0};
        e.AddWindArea(area);
        ++girders;
    };
    auto g = bench::BuildFrame(setup);
    CFrame& f = *g->frame;
    if (!f.RunSystemAnalysis(nullptr)) {
        state.SkipWithError("eigen solution failed");
        return;
    }
    f.SetAnType(AN_WIND);
    for (auto& e : *f.GetElementList()) e->Update(g->structure.get(), AN_WIND, 0);
    auto lc = std::make_unique<CLoadcase>(101, "wind", 3);
    // 30 m/s across the bridge (90 degrees), terrain category 2, damping 0.008, the deck 30 m
    // above the ground (the grillage lies at Z = 0, where the mean wind would be 0).
    auto dyn = std::make_unique<CDynLoad>(1, kModes, 30.0, 90.0, 2.0, 0.008);
    dyn->SetWindData(1, kModes, 30.0, 90.0, 2.0, 0.008, -30.0);
    lc->SetDynLoadPtr(std::move(dyn));
    f.GetLoadcaseList()->push_back(std::move(lc));
    double analysis = 0.0, forces = 0.0;
    int runs = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        if (!f.WindAnalysis(nullptr)) state.SkipWithError("wind analysis failed");
        const auto t1 = std::chrono::steady_clock::now();
        if (!f.CalcSectionForces()) state.SkipWithError("section forces failed");
        const auto t2 = std::chrono::steady_clock::now();
        analysis += std::chrono::duration<double>(t1 - t0).count();
        forces += std::chrono::duration<double>(t2 - t1).count();
        ++runs;
    }
    if (runs == 0) return;
    // The response of mode 1: a run whose elements got no wind would time nothing.
    CModeRes rec(1, 0);
    double values[CModeRes::kValueCount] = {};
    if (CMemResBase* store = g->structure->GetMemResBasePtr();
        store && store->LoadcaseModeResInBase(0, BASE_GET, g->structure->GetNo(), 101, f.GetModelNo(), &rec))
        rec.GetModeRes(values);
    state.counters["mode1_rms"] = values[4];
    state.counters["girder_elements"] = girders;
    state.counters["analysis_ms"] = 1e3 * analysis / runs;
    state.counters["section_forces_ms"] = 1e3 * forces / runs;
}

// The double sum of the coherence, sum over pairs a < b of w(a) w(b) exp(l(a) + l(b) - 2 H(a, b) n)
// at 102 frequencies, for the 1,192 girder elements of the grillage (8 girders of 149 elements of
// 2 m, 2 m apart, the wind across them at 30 m/s, decay 8), every element active. Timed twice:
// through CFrame::CORR with its panel of frequencies, and as the plain vectorised kernel written
// here: contiguous rows, the exponent, glibc's vector exp and the sum fused in one loop, nothing
// else, in eight lanes where the processor has them, else in four. Reported: nanoseconds per pair
// term of each and their ratio.
#ifdef VEXA_HAVE_LIBMVEC
extern "C" __attribute__((target("avx512f"))) __m512d _ZGVeN8v_exp(__m512d);

__attribute__((target("avx512f"))) double ReferenceRow(double le, const double* l, const double* w, const double* H,
                                                       double n, int count) {
    const __m512d vle = _mm512_set1_pd(le), vm2n = _mm512_set1_pd(-2.0 * n);
    __m512d acc = _mm512_setzero_pd();
    for (int b = 0; b < count; b += 8) {
        const __mmask8 mask = static_cast<__mmask8>(count - b >= 8 ? 0xff : (1u << (count - b)) - 1u);
        const __m512d z = _mm512_fmadd_pd(vm2n, _mm512_maskz_loadu_pd(mask, H + b),
                                          _mm512_add_pd(vle, _mm512_maskz_loadu_pd(mask, l + b)));
        acc = _mm512_fmadd_pd(_mm512_maskz_loadu_pd(mask, w + b), _ZGVeN8v_exp(z), acc);
    }
    alignas(64) double lane[8];
    _mm512_store_pd(lane, acc);
    return ((lane[0] + lane[1]) + (lane[2] + lane[3])) + ((lane[4] + lane[5]) + (lane[6] + lane[7]));
}

// The same in four lanes, for processors without AVX-512; the tail is one padded vector.
extern "C" __attribute__((target("avx2,fma"))) __m256d _ZGVdN4v_exp(__m256d);

__attribute__((target("avx2,fma"))) double ReferenceRow4(double le, const double* l, const double* w,
                                                         const double* H, double n, int count) {
    const __m256d vle = _mm256_set1_pd(le), vm2n = _mm256_set1_pd(-2.0 * n);
    __m256d acc = _mm256_setzero_pd();
    int b = 0;
    for (; b + 4 <= count; b += 4) {
        const __m256d z =
            _mm256_fmadd_pd(vm2n, _mm256_loadu_pd(H + b), _mm256_add_pd(vle, _mm256_loadu_pd(l + b)));
        acc = _mm256_fmadd_pd(_mm256_loadu_pd(w + b), _ZGVdN4v_exp(z), acc);
    }
    if (b < count) {
        alignas(32) double ht[4] = {}, lt[4] = {}, wt[4] = {};
        for (int k = 0; b + k < count; ++k) {
            ht[k] = H[b + k];
            lt[k] = l[b + k];
            wt[k] = w[b + k];
        }
        const __m256d z = _mm256_fmadd_pd(vm2n, _mm256_load_pd(ht), _mm256_add_pd(vle, _mm256_load_pd(lt)));
        acc = _mm256_fmadd_pd(_mm256_load_pd(wt), _ZGVdN4v_exp(z), acc);
    }
    alignas(32) double lane[4];
    _mm256_store_pd(lane, acc);
    return (lane[0] + lane[1]) + (lane[2] + lane[3]);
}
#endif

void BM_WindPairSum(benchmark::State& state) {
#ifndef VEXA_HAVE_LIBMVEC
    state.SkipWithError("no vector exp on this system");
    return;
#else
    const bool wide = __builtin_cpu_supports("avx512f");
    if (!wide && !(__builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma"))) {
        state.SkipWithError("the reference kernel needs AVX2 or AVX-512");
        return;
    }
    const auto row = wide ? ReferenceRow : ReferenceRow4;
    constexpr int kPerGirder = 149, kFrequencies = 102;
    const int count = 8 * kPerGirder;
    CFrame::WindCoherence c;
    c.count = count;
    std::vector<double> x(count), y(count);
    for (int e = 0; e < count; ++e) {
        x[e] = 2.0 * (e % kPerGirder) + 1.0;
        y[e] = 2.0 * (e / kPerGirder);
        c.G.push_back(8.0 * 2.0 / (2.0 * 30.0));
    }
    c.H.resize(static_cast<size_t>(count) * count);
    for (int i = 0; i < count; ++i)
        for (int j = 0; j < count; ++j)
            c.H[static_cast<size_t>(i) * count + j] = 8.0 * std::max(std::hypot(x[i] - x[j], y[i] - y[j]), 2.0) / 60.0;
    std::vector<int> active(count);
    for (int e = 0; e < count; ++e) active[e] = e;
    std::mt19937 rng(96);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::vector<double> n(kFrequencies), amplitude(static_cast<size_t>(kFrequencies) * count);
    for (int p = 0; p < kFrequencies; ++p) n[p] = 1e-3 * std::pow(5e3, p / (kFrequencies - 1.0));
    for (double& a : amplitude) a = 1e3 * (unit(rng) - 0.2);
    std::vector<double> S(kFrequencies), R(kFrequencies), work, l(count), w(count);
    double corr = 0.0, reference = 0.0;
    int runs = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        CFrame::CORR(n.data(), kFrequencies, c, active, amplitude.data(), S.data(), &work);
        const auto t1 = std::chrono::steady_clock::now();
        for (int p = 0; p < kFrequencies; ++p) {
            const double* amp = amplitude.data() + static_cast<size_t>(p) * count;
            for (int a = 0; a < count; ++a) {
                l[a] = c.G[a] * n[p];
                w[a] = amp[a] * -std::expm1(-2.0 * l[a]) / l[a];
            }
            double cross = 0.0;
            for (int a = 0; a < count; ++a)
                cross += w[a] * row(l[a], l.data() + a + 1, w.data() + a + 1,
                                             c.H.data() + static_cast<size_t>(a) * count + a + 1, n[p], count - a - 1);
            R[p] = cross / 4.0;
        }
        const auto t2 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(R.data());
        corr += std::chrono::duration<double>(t1 - t0).count();
        reference += std::chrono::duration<double>(t2 - t1).count();
        ++runs;
    }
    if (runs == 0) return;
    const double pairs = 0.5 * count * (count - 1.0) * kFrequencies * runs;
    state.counters["corr_ns_per_pair"] = 1e9 * corr / pairs;
    state.counters["reference_ns_per_pair"] = 1e9 * reference / pairs;
    state.counters["ratio"] = corr / reference;
#endif
}

}  // namespace

BENCHMARK(BM_WindPairSum)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3)->Repetitions(3);
BENCHMARK(BM_WindAnalysis)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
