// A window's paint on a 1920 x 1080 window: the picture drawn off screen (10,000 lines) and copied
// to the window's device with BitBlt, and the copy alone, which a paint takes when the picture
// is reused. The first grows with the primitives drawn, the second only with the pixels copied.
#include <benchmark/benchmark.h>

#include "platform/DrawCairoDC.h"

namespace {

constexpr int kWidth = 1920, kHeight = 1080, kLines = 10000;

void DrawLines(vx::CDC& dc) {
    dc.PatBlt(0, 0, kWidth, kHeight, vx::WHITENESS);
    dc.SelectObject(vx::CPen(vx::PS_SOLID, 1, vx::RGB(0, 0, 160)));
    for (int i = 0; i < kLines; ++i) {
        // Lines across the whole picture, in a fan that covers it evenly.
        dc.MoveTo((i * 37) % kWidth, (i * 11) % kHeight);
        dc.LineTo((i * 53 + 400) % kWidth, (i * 29 + 300) % kHeight);
    }
}

void BM_PaintDrawAndCopy(benchmark::State& state) {
    vx::CImageDC window(kWidth, kHeight), picture(kWidth, kHeight);
    for (auto _ : state) {
        DrawLines(picture);
        window.BitBlt(0, 0, kWidth, kHeight, &picture, 0, 0, vx::SRCCOPY);
        benchmark::DoNotOptimize(window.GetPixel(kWidth / 2, kHeight / 2));
    }
}
BENCHMARK(BM_PaintDrawAndCopy)->Unit(benchmark::kMillisecond);

void BM_PaintCopyOnly(benchmark::State& state) {
    vx::CImageDC window(kWidth, kHeight), picture(kWidth, kHeight);
    DrawLines(picture);
    for (auto _ : state) {
        window.BitBlt(0, 0, kWidth, kHeight, &picture, 0, 0, vx::SRCCOPY);
        benchmark::DoNotOptimize(window.GetPixel(kWidth / 2, kHeight / 2));
    }
}
BENCHMARK(BM_PaintCopyOnly)->Unit(benchmark::kMillisecond);

}  // namespace
