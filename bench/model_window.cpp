// The frame program's model window opened headless over the solver benchmark's grillage (8
// girders by 150 stations: 1,200 nodes, 2,242 beam elements with three design sections each) with
// the section forces of its one load case plotted, in a 1200 x 900 client: the first paint (the
// frame drawn into the off-screen picture, then copied) and a paint that keeps the image (the
// copy alone, which a moved dialog asks for). The second grows only with the pixels copied.
#include <benchmark/benchmark.h>

#include <string>

#include "analysis/Frame.h"
#include "bench/grillage_deck.h"
#include "frame_app/FrameApp.h"
#include "frame_app/model_window/FrameInput.h"
#include "frame_app/shell/FrameResources.h"
#include "frame_app/shell/VexaFrameDoc.h"
#include "frame_app/shell/VexaFrameView.h"
#include "model/FrameDrawAtt.h"
#include "model/Structure.h"
#include "platform/DrawCairoDC.h"
#include "platform/MessageBox.h"

namespace {

constexpr int kWidth = 1200, kHeight = 900;

// The program with a new project holding the solved grillage and its model window open, the
// moments of load case 1 plotted.
struct OpenWindow {
    vx::CVexaFrameApp app;
    vx::CFrameInput* wnd = nullptr;
    vx::MessageBoxHandler oldBoxes;

    OpenWindow() {
        // Every question is answered No: nothing is saved at the end.
        oldBoxes = vx::SetMessageBoxHandler([](const std::string&, const std::string&, unsigned) { return vx::IDNO; });
        if (!app.InitInstance()) return;
        app.GetDlgLibrary().Free();  // a new project is made unasked
        app.GetMainFrame()->ChooseMenuItem(vx::ID_FILE_NEW);
        app.Run();
        auto* doc = dynamic_cast<vx::CVexaFrameDoc*>(vx::GetActiveDocument());
        if (!doc) return;
        const std::string deck = bench::DeckText(bench::GrillageDeckLines(150, 1));
        std::string messages;
        doc->GetStructure()->CommandConvert(&deck, &messages, 0);
        auto* view = dynamic_cast<vx::CVexaFrameView*>(doc->GetViews().front());
        view->OnAnalysisFrame();
        wnd = view->GetModelWindow();
        if (!wnd || !wnd->IsWindow()) return;
        wnd->Resize(kWidth, kHeight);
        CFrameDrawAtt* att = wnd->GetFrameDrawAtt();
        att->SetOrderedPlotType(1);
        att->SetShowSecFor(1);
        att->AddLCombResToPlot(1);
        wnd->RefreshModel();
    }
    ~OpenWindow() {
        if (wnd && wnd->IsWindow()) wnd->CloseModelWindow();
        if (app.GetMainFrame()) {
            app.GetMainFrame()->ChooseMenuItem(vx::ID_APP_EXIT);
            app.Run();
        }
        app.ExitInstance();
        vx::SetMessageBoxHandler(oldBoxes);
    }
};

void BM_ModelWindowFirstPaint(benchmark::State& state) {
    OpenWindow w;
    if (!w.wnd) {
        state.SkipWithError("the model window did not open");
        return;
    }
    vx::CImageDC screen(kWidth, kHeight);
    for (auto _ : state) {
        w.wnd->SetKeepImage(0);
        w.wnd->Paint(screen);
    }
    state.counters["elements"] = static_cast<double>(w.wnd->GetFrame()->GetElementList()->size());
}
BENCHMARK(BM_ModelWindowFirstPaint)->Unit(benchmark::kMillisecond);

void BM_ModelWindowKeepImagePaint(benchmark::State& state) {
    OpenWindow w;
    if (!w.wnd) {
        state.SkipWithError("the model window did not open");
        return;
    }
    vx::CImageDC screen(kWidth, kHeight);
    w.wnd->Paint(screen);
    for (auto _ : state) {
        w.wnd->SetKeepImage(1);
        w.wnd->Paint(screen);
    }
}
BENCHMARK(BM_ModelWindowKeepImagePaint)->Unit(benchmark::kMillisecond);

}  // namespace
