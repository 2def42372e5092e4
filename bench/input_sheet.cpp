// The structure sheet over a command file of n lines of nodes, elements and supports (45 % NODE,
// 45 % ELEM, 10 % BOUNDINS): the import that sorts the file's lines to the pages (Replace), the
// export that composes the file's text from them, and "Apply all!", which runs every page
// through the interpreter and stores the texts. All three grow linearly with n: no page text is
// rebuilt per line.
#include <benchmark/benchmark.h>

#include <string>

#include "frame_app/FrameApp.h"
#include "frame_app/model_window/FrameInput.h"
#include "frame_app/sheets/IndataPropSheet.h"
#include "frame_app/shell/VexaFrameDoc.h"
#include "frame_app/shell/VexaFrameView.h"
#include "model/Structure.h"
#include "platform/Format.h"
#include "platform/MessageBox.h"
#include "platform/ui/Dialog.h"

namespace {

// A straight chain of nodes 1 m apart, its elements, and a support at every fifth node.
std::string ChainFile(int lines) {
    const int nodes = lines * 45 / 100, supports = lines - 2 * nodes + 1;
    std::string text = "*** A chain of nodes\r\n";
    for (int i = 1; i <= nodes; ++i) text += vx::Format("NODE, %d, %d, 1, %d, 0, 0, 0\r\n", i, i, i);
    for (int i = 1; i < nodes; ++i) text += vx::Format("ELEM, %d, %d, 1, %d, %d, 1\r\n", i, i, i, i + 1);
    for (int i = 0; i < supports; ++i)
        text += vx::Format("BOUNDINS, %d, 0, 0, 1, 1, 1, 1, 0, 0\r\n", 1 + (i * 5) % nodes);
    return text;
}

// The program with a new project, its model window and its structure sheet open.
struct OpenSheet {
    vx::CVexaFrameApp app;
    vx::CFrameInput* wnd = nullptr;
    vx::CIndataPropSheet* sheet = nullptr;
    vx::MessageBoxHandler oldBoxes;

    OpenSheet() {
        // Every question is answered Yes (the edit may go on); nothing is saved at the end.
        oldBoxes = vx::SetMessageBoxHandler([](const std::string&, const std::string&, unsigned) { return vx::IDYES; });
        if (!app.InitInstance()) return;
        app.GetDlgLibrary().Free();
        app.GetMainFrame()->ChooseMenuItem(vx::ID_FILE_NEW);
        app.Run();
        auto* doc = dynamic_cast<vx::CVexaFrameDoc*>(vx::GetActiveDocument());
        if (!doc) return;
        auto* view = dynamic_cast<vx::CVexaFrameView*>(doc->GetViews().front());
        view->OnAnalysisFrame();
        wnd = view->GetModelWindow();
        if (!wnd || !wnd->IsWindow()) return;
        auto* frame = dynamic_cast<vx::CIndataPropFrame*>(wnd->OpenInputSheet(vx::ID_MW_BUILD_GEOMETRY));
        sheet = frame ? frame->GetIndataSheet() : nullptr;
    }
    ~OpenSheet() {
        vx::SetMessageBoxHandler([](const std::string&, const std::string&, unsigned) { return vx::IDNO; });
        if (wnd && wnd->IsWindow()) wnd->CloseModelWindow();
        if (app.GetMainFrame()) {
            app.GetMainFrame()->ChooseMenuItem(vx::ID_APP_EXIT);
            app.Run();
        }
        app.ExitInstance();
        vx::SetMessageBoxHandler(oldBoxes);
    }
};

void BM_Import(benchmark::State& state) {
    OpenSheet open;
    if (!open.sheet) return state.SkipWithError("the sheet cannot be opened");
    const std::string file = ChainFile(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(open.sheet->GetAsciiPage().ImportText(file, 1));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_Export(benchmark::State& state) {
    OpenSheet open;
    if (!open.sheet) return state.SkipWithError("the sheet cannot be opened");
    open.sheet->GetAsciiPage().ImportText(ChainFile(static_cast<int>(state.range(0))), 1);
    for (auto _ : state) benchmark::DoNotOptimize(open.sheet->GetAsciiPage().ExportText());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_ApplyAll(benchmark::State& state) {
    OpenSheet open;
    if (!open.sheet) return state.SkipWithError("the sheet cannot be opened");
    open.sheet->GetAsciiPage().ImportText(ChainFile(static_cast<int>(state.range(0))), 1);
    for (auto _ : state) {
        // The messages dialog, should the run give any, ends at once.
        vx::PushModalScript([](vx::CWnd& w) { static_cast<vx::CDialog&>(w).EndDialog(vx::IDOK); });
        open.sheet->ApplyAllPages();
        vx::ClearModalScripts();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(BM_Import)->Arg(25000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Export)->Arg(25000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ApplyAll)->Arg(25000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
