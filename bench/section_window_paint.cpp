// The design program's cross-section window opened headless over a general section of 2,000
// points (a circle of radius 3 m) with 50 reinforcement groups along its face, in a 1280 x 1024
// client: the full paint (the section drawn into the off-screen picture, then copied) and the
// paint after hint 0x434 (the stored picture copied alone). The first grows with the primitives,
// the second only with the pixels copied.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "design_app/DesignApp.h"
#include "design_app/section_window/SectionDesignDlg.h"
#include "design_app/shell/VexaDesignDoc.h"
#include "design_app/shell/VexaDesignView.h"
#include "geometry/KeySection.h"
#include "model/Structure.h"
#include "platform/ActiveDocument.h"
#include "platform/Format.h"
#include "platform/MathConst.h"
#include "platform/MessageBox.h"

namespace {

constexpr int kWidth = 1280, kHeight = 1024, kPoints = 2000, kGroups = 50;

// XSECT, PT, RE and REAS lines of the section on reference line 0 (section 1).
std::string SectionText() {
    std::string text = "XSECT, 0, 1, 13, CONCR, 1, 1, 1, \"Ring\"\n";
    for (int i = 0; i < kPoints; ++i) {
        const double a = 2.0 * vx::kPi * i / kPoints;
        text += vx::Format("PT, 0, 1, %d, 0, %.3f, %.3f\n", i + 1, 3000.0 * std::cos(a), 3000.0 * std::sin(a));
    }
    const int span = kPoints / kGroups;
    for (int g = 0; g < kGroups; ++g) {
        const int first = g * span + 1, second = first + span / 2;
        text +=
            vx::Format("RE, 0, 1, %d, %d, %d, 50, 50, 50, 50, 500, 1, 0, 1, \"G%d\"\n", g + 1, first, second, g + 1);
        text += vx::Format("REAS, 0, 1, %d, 1, 1, , 16, 1\n", g + 1);
    }
    return text;
}

// The program with a new project holding the section and its cross-section window open.
struct OpenWindow {
    vx::CVexaDesignApp app;
    vx::CSectionDesignDlg* wnd = nullptr;
    vx::MessageBoxHandler oldBoxes;
    int points = 0, groups = 0;

    OpenWindow() {
        oldBoxes = vx::SetMessageBoxHandler([](const std::string&, const std::string&, unsigned) { return vx::IDNO; });
        app.SetDlgLibraryFolder("/nonexistent");  // a new project is made unasked
        if (!app.InitInstance()) return;
        app.GetMainFrame()->ChooseMenuItem(vx::ID_FILE_NEW);
        app.Run();
        auto* doc = dynamic_cast<vx::CVexaDesignDoc*>(vx::GetActiveDocument());
        if (!doc) return;
        const std::string text = SectionText();
        std::string messages;
        doc->GetStructure()->CommandConvert(&text, &messages, 0);
        auto* view = dynamic_cast<vx::CVexaDesignView*>(doc->GetViews().front());
        view->OnCrossSections();
        wnd = dynamic_cast<vx::CSectionDesignDlg*>(view->GetSectionWindowObject());
        if (!wnd || !wnd->IsWindow()) return;
        wnd->Resize(kWidth, kHeight);
        if (CKeySection* ks = wnd->GetKeySection()) {
            points = static_cast<int>(ks->GetSectPointList()->size());
            groups = static_cast<int>(ks->GetReinfGroupList()->size());
        }
    }
    ~OpenWindow() {
        if (wnd && wnd->IsWindow()) wnd->DestroyWindow();
        if (app.GetMainFrame()) {
            for (vx::CDocument* d : app.GetDocuments()) d->SetModifiedFlag(false);
            app.GetMainFrame()->ChooseMenuItem(vx::ID_APP_EXIT);
            app.Run();
        }
        app.ExitInstance();
        vx::SetMessageBoxHandler(oldBoxes);
    }
};

void BM_SectionWindowFullPaint(benchmark::State& state) {
    OpenWindow w;
    if (!w.wnd || w.points != kPoints) {
        state.SkipWithError("the cross-section window did not open on the section");
        return;
    }
    for (auto _ : state) w.wnd->Redraw();
    state.counters["points"] = w.points;
    state.counters["groups"] = w.groups;
}
BENCHMARK(BM_SectionWindowFullPaint)->Unit(benchmark::kMillisecond);

void BM_SectionWindowCopyPaint(benchmark::State& state) {
    OpenWindow w;
    if (!w.wnd || w.points != kPoints) {
        state.SkipWithError("the cross-section window did not open on the section");
        return;
    }
    w.wnd->Redraw();
    for (auto _ : state) {
        w.wnd->OnSectionHint(vx::CVexaDesignView::HINT_WINDOW_MOVED);
        w.wnd->InvalidateRect(nullptr, false);
        w.wnd->UpdateWindow();
    }
    state.counters["pixels"] = static_cast<double>(kWidth) * kHeight;
}
BENCHMARK(BM_SectionWindowCopyPaint)->Unit(benchmark::kMillisecond);

}  // namespace
