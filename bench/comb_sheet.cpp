// The load-combination sheet's "Apply all!" on the solver benchmark's grillage (8 girders by 150
// stations, 2,242 elements with three design sections each) solved for 100 load cases: 50
// ordinary combinations of two load cases each, one sorted combination of them all and one sorted
// line over every element. Beside it the same text run through the interpreter with CALCCOMB, -1,
// which forms the same results: the sheet should add only the interpreter's pass over its pages
// and the store's deletions.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/grillage_deck.h"
#include "frame_app/FrameApp.h"
#include "frame_app/model_window/FrameInput.h"
#include "frame_app/sheets/InputSheetFrame.h"
#include "frame_app/sheets/LoadCombPropSheet.h"
#include "frame_app/shell/VexaFrameDoc.h"
#include "frame_app/shell/VexaFrameView.h"
#include "model/Structure.h"
#include "platform/Format.h"
#include "platform/MessageBox.h"
#include "platform/ui/Dialog.h"

namespace {

constexpr int kLoadcases = 100, kCombinations = 50, kFirstComb = 1001;

std::string OrdinaryText() {
    std::string text;
    for (int i = 0; i < kCombinations; ++i)
        text += vx::Format("ORDCOMB  %d  ULS  LC    %d  1.350  %d  1.500  \"C%d\"  \r\n", kFirstComb + i, i + 1,
                           i + 1 + kCombinations, i + 1);
    return text;
}

// Later lines of the same number append their pairs.
std::string SortedText() {
    std::string text;
    for (int i = 0; i < kCombinations; i += 3) {
        text += "SORTCOMB  1  ULS  OC  SWORST";
        for (int j = i; j < i + 3 && j < kCombinations; ++j) text += vx::Format("    %d  1.000", kFirstComb + j);
        text += "  \"Worst\"  \r\n";
    }
    return text;
}

std::string LineText(int elements) {
    return vx::Format("SORTLINE     1 ULS       1  %5d     1        1     1     1  111111 \"Deck\"  \r\n", elements);
}

// The program with a new project holding the solved grillage, its model window and its
// load-combination sheet open.
struct OpenSheet {
    vx::CVexaFrameApp app;
    vx::CFrameInput* wnd = nullptr;
    CStructure* structure = nullptr;
    vx::CLoadCombPropSheet* sheet = nullptr;
    vx::MessageBoxHandler oldBoxes;

    OpenSheet() {
        // Every question is answered Yes (results may be deleted); nothing is saved at the end.
        oldBoxes = vx::SetMessageBoxHandler([](const std::string&, const std::string&, unsigned) { return vx::IDYES; });
        if (!app.InitInstance()) return;
        app.GetDlgLibrary().Free();
        app.GetMainFrame()->ChooseMenuItem(vx::ID_FILE_NEW);
        app.Run();
        auto* doc = dynamic_cast<vx::CVexaFrameDoc*>(vx::GetActiveDocument());
        if (!doc) return;
        structure = doc->GetStructure();
        const std::string deck = bench::DeckText(bench::GrillageDeckLines(150, kLoadcases));
        std::string messages;
        structure->CommandConvert(&deck, &messages, 0);
        auto* view = dynamic_cast<vx::CVexaFrameView*>(doc->GetViews().front());
        view->OnAnalysisFrame();
        wnd = view->GetModelWindow();
        if (!wnd || !wnd->IsWindow()) return;
        auto* frame = dynamic_cast<vx::CLoadCombPropFrame*>(wnd->OpenInputSheet(vx::ID_MW_LOADCOMBS));
        sheet = frame ? frame->GetLoadCombSheet() : nullptr;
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
    int Elements() const { return structure->GetElementList()->GetCount(); }
};

void BM_CombSheetApplyAll(benchmark::State& state) {
    OpenSheet open;
    if (!open.sheet) return state.SkipWithError("the sheet cannot be opened");
    open.sheet->GetInputPage(1)->SetCommandText(OrdinaryText());
    open.sheet->GetInputPage(2)->SetCommandText(SortedText());
    open.sheet->GetInputPage(3)->SetCommandText(LineText(open.Elements()));
    for (auto _ : state) {
        // The messages dialog, should the run give any, ends at once.
        vx::PushModalScript([](vx::CWnd& w) { static_cast<vx::CDialog&>(w).EndDialog(vx::IDOK); });
        open.sheet->ApplyAllPages();
        vx::ClearModalScripts();
    }
    state.counters["combinations"] = open.structure->GetLoadcombList()->GetCount();
}
BENCHMARK(BM_CombSheetApplyAll)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_CombTextWithCalccomb(benchmark::State& state) {
    OpenSheet open;
    if (!open.structure) return state.SkipWithError("the project cannot be made");
    const std::string text = OrdinaryText() + SortedText() + LineText(open.Elements()) + "CALCCOMB, -1\r\n";
    for (auto _ : state) {
        std::string messages;
        open.structure->CommandConvert(&text, &messages, 0);
    }
    state.counters["combinations"] = open.structure->GetLoadcombList()->GetCount();
}
BENCHMARK(BM_CombTextWithCalccomb)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
