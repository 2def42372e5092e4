/*
 * Sums w[i] * exp(z[i]) with the widest vector path the processor has. ExpDot asks ExpDotLanes,
 * which detects the processor once, and passes the arrays to the 8-lane, 4-lane or plain loop.
 * Builds without the vector exp get an ExpDot that forwards to the plain loop, so callers see the
 * same functions either way.
 */
#include "platform/ExpSum.h"

#include <cmath>

#if defined(__x86_64__) && defined(__GLIBC__) && defined(VEXA_HAVE_LIBMVEC)
#define VEXA_EXP_LANES 1
#include <immintrin.h>
#endif

namespace vx {

double ExpDotPlain(const double* w, const double* z, std::size_t n) {
    double sum = 0.0;
    for (std::size_t i = 0; i < n; ++i) sum += w[i] * std::exp(z[i]);
    return sum;
}

#ifdef VEXA_EXP_LANES

// glibc's vector exp of 4 and 8 lanes (the x86-64 vector function ABI names); each picks its own
// fastest variant for the processor when the program loads.
extern "C" __attribute__((target("avx2,fma"))) __m256d _ZGVdN4v_exp(__m256d);
extern "C" __attribute__((target("avx512f"))) __m512d _ZGVeN8v_exp(__m512d);

namespace {

// A tail shorter than the lanes runs as one padded vector: weight 0 and exponent 0 add nothing.
__attribute__((target("avx2,fma"))) double ExpDot4(const double* w, const double* z, std::size_t n) {
    // Two accumulators form independent chains, so one multiply-add need not wait for the other's
    // result.
    __m256d acc0 = _mm256_setzero_pd(), acc1 = _mm256_setzero_pd();
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        acc0 = _mm256_fmadd_pd(_mm256_loadu_pd(w + i), _ZGVdN4v_exp(_mm256_loadu_pd(z + i)), acc0);
        acc1 = _mm256_fmadd_pd(_mm256_loadu_pd(w + i + 4), _ZGVdN4v_exp(_mm256_loadu_pd(z + i + 4)), acc1);
    }
    for (; i < n; i += 4) {
        // Copying the tail keeps the loads inside the arrays: with n = 10 the main loop takes 8
        // terms and this one takes 2 beside two zero pairs.
        alignas(32) double wt[4] = {}, zt[4] = {};
        for (std::size_t k = 0; k < 4 && i + k < n; ++k) {
            wt[k] = w[i + k];
            zt[k] = z[i + k];
        }
        acc0 = _mm256_fmadd_pd(_mm256_load_pd(wt), _ZGVdN4v_exp(_mm256_load_pd(zt)), acc0);
    }
    alignas(32) double lane[4];
    _mm256_store_pd(lane, _mm256_add_pd(acc0, acc1));
    return (lane[0] + lane[1]) + (lane[2] + lane[3]);
}

__attribute__((target("avx512f"))) double ExpDot8(const double* w, const double* z, std::size_t n) {
    __m512d acc0 = _mm512_setzero_pd(), acc1 = _mm512_setzero_pd();
    std::size_t i = 0;
    for (; i + 16 <= n; i += 16) {
        acc0 = _mm512_fmadd_pd(_mm512_loadu_pd(w + i), _ZGVeN8v_exp(_mm512_loadu_pd(z + i)), acc0);
        acc1 = _mm512_fmadd_pd(_mm512_loadu_pd(w + i + 8), _ZGVeN8v_exp(_mm512_loadu_pd(z + i + 8)), acc1);
    }
    for (; i < n; i += 8) {
        const std::size_t left = n - i < 8 ? n - i : 8;
        // One bit per remaining term: left = 3 gives binary 111, left = 8 gives 255. Masked-out
        // lanes load as zero and their memory is not touched, so no copy is needed.
        const __mmask8 mask = static_cast<__mmask8>((1u << left) - 1u);
        acc0 =
            _mm512_fmadd_pd(_mm512_maskz_loadu_pd(mask, w + i), _ZGVeN8v_exp(_mm512_maskz_loadu_pd(mask, z + i)), acc0);
    }
    alignas(64) double lane[8];
    _mm512_store_pd(lane, _mm512_add_pd(acc0, acc1));
    return ((lane[0] + lane[1]) + (lane[2] + lane[3])) + ((lane[4] + lane[5]) + (lane[6] + lane[7]));
}

int DetectLanes() {
    // Fills the processor data the checks below read, which matters if a static initializer calls
    // ExpDot early.
    __builtin_cpu_init();
    if (__builtin_cpu_supports("avx512f")) return 8;
    // Both are required, since ExpDot4 is compiled for AVX2 and FMA together.
    if (__builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma")) return 4;
    return 1;
}

}  // namespace

int ExpDotLanes() {
    // The static is initialized once even when several threads make the first call.
    static const int lanes = DetectLanes();
    return lanes;
}

double ExpDot(const double* w, const double* z, std::size_t n) {
    switch (ExpDotLanes()) {
    case 8: return ExpDot8(w, z, n);
    case 4: return ExpDot4(w, z, n);
    default: return ExpDotPlain(w, z, n);
    }
}

#else

int ExpDotLanes() { return 1; }

double ExpDot(const double* w, const double* z, std::size_t n) { return ExpDotPlain(w, z, n); }

#endif

}  // namespace vx
