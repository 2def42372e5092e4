// dialog-gallery: every dialog template of the tree shown as the program shows it, one PNG per
// dialog and per sheet page, for a reviewer to look at; with --check it also checks each one's
// geometry (platform/wx/WxGeometry.h) and fails when any is unsound. It needs a display:
// scripts/screenshots.sh runs it under xvfb-run.
//
//     dialog-gallery [--check] FOLDER
//
// The gallery is a table of entries. Every template that a module's registration lists is a
// bare entry unless a driver claims its id: it runs modally, as the programs run dialogs, with
// lists and combos given a few items, and a modal script photographs it (and each page of a
// sheet of the pages) and ends it. A driver opens a real window of a module under a modal script,
// photographs each state it names and closes it: the application shell's test program
// (platform/tests/UiTestApp.h) with one note open, "note-program.png", and the tests' drawing
// window (platform/tests/UiTestWindow.h) as opened and with a zoom frame drawn. The dialog
// library's windows are each shown once on a small project (ShowDialogLibrary). The two programs'
// main windows are photographed with a project document open, as "frame-program.png" (the simple
// beam example solved and saved by vexa-batch) and "design-program.png" (a new project of codes 105
// and 201 as vexa-batch saves it, copied into FOLDER), and the design program once more with its
// report rebuilt and shown page by page ("design-report.png"); the frame program's About box as
// "100-about-vexaframe.png"; the solved project's frame report with automatic update on, at page 1
// ("frame-report.png") and page 2 ("frame-report-2.png"); the frame program's report settings and
// message dialogs as its report view opens them (ShowFrameDialogs); the model window over the
// solved project in frame mode ("134-model-window-frame.png") and in section mode
// ("134-model-window-sections.png"), and its structure sheet on its input-file and node pages
// ("177-geometry-input-file.png", "139-geometry-input-nodes.png"); the solve dialogs after a run
// and the dynamic-properties listing and the program information, and the wind spectra and
// basic-wind-speed dialogs with their parameter and factor dialogs (ShowSolveDialogs); the result
// listing with a listing shown and its export in each component order (ShowListingDialogs); the
// result plot dialogs and the combination tracer in use, with the model window drawing what they
// chose (ShowPlotDialogs).
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <cairo.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <wx/wx.h>

#include "design/Chart.h"
#include "design_app/DesignApp.h"
#include "design_app/calculation/CapacityChartDlg.h"
#include "design_app/calculation/ChartAttDlg.h"
#include "design_app/calculation/ChartLineDlg.h"
#include "design_app/calculation/ChartListDlg.h"
#include "design_app/calculation/DesignCalcDlg.h"
#include "design_app/calculation/DesignListDlg.h"
#include "design_app/calculation/DesignSetupDlg.h"
#include "design_app/geometry_sheet/CircGeomPage.h"
#include "design_app/geometry_sheet/GenGeomPage.h"
#include "design_app/geometry_sheet/RectGeomPage.h"
#include "design_app/parameter_sheet/ParamSheet.h"
#include "design_app/reinforcement_sheet/PrestPages.h"
#include "design_app/reinforcement_sheet/ReinfSheet.h"
#include "design_app/reinforcement_sheet/ReinfSheetBase.h"
#include "design_app/section_dialogs/ConnectReinfDlg.h"
#include "design_app/section_dialogs/RefLineDlgs.h"
#include "design_app/section_dialogs/SectionCopyDlg.h"
#include "design_app/section_dialogs/SectionForceDlgs.h"
#include "design_app/section_sheets/AbsReinfPage.h"
#include "design_app/section_sheets/ReinfTypeDlg.h"
#include "design_app/section_sheets/SectAreaSheet.h"
#include "design_app/section_sheets/ShearReinfPage.h"
#include "design_app/section_window/AttributesDlg.h"
#include "design_app/section_window/PlotToDoc.h"
#include "design_app/section_window/SectionDesignDlg.h"
#include "design_app/shell/DesignResources.h"
#include "design_app/shell/ShellDialogs.h"
#include "design_app/shell/VexaDesignDoc.h"
#include "design_app/shell/VexaDesignView.h"
#include "design_app/small_dialogs/DesignListingDlg.h"
#include "design_app/small_dialogs/ProgressDialogs.h"
#include "design_app/small_dialogs/ProjectDialogs.h"
#include "design_app/small_dialogs/SectionStepDlg.h"
#include "design_app/small_dialogs/SurfaceFileDlg.h"
#include "dialogs/common/AliasDlg.h"
#include "dialogs/common/ErrAndWarDlg.h"
#include "dialogs/interface/IVexaDlgApp.h"
#include "dialogs/interface/VexaDlg.h"
#include "dialogs/parameters/ParamPage.h"
#include "frame_app/FrameApp.h"
#include "frame_app/model_window/AttributesDesignDlg.h"
#include "frame_app/model_window/AttributesFrameDlg.h"
#include "frame_app/model_window/EarthQuakeSpectraDlg.h"
#include "frame_app/model_window/FrameInput.h"
#include "frame_app/model_window/FrameViewDlg.h"
#include "frame_app/model_window/SectionStepDlg.h"
#include "frame_app/model_window/SelectDlg.h"
#include "frame_app/plots/CombTracerDlg.h"
#include "frame_app/plots/PlotDispDlg.h"
#include "frame_app/plots/PlotFrameDesResDlg.h"
#include "frame_app/plots/PlotListSpecDlg.h"
#include "frame_app/plots/PlotSectionResDlg.h"
#include "frame_app/plots/PlotTextDlg.h"
#include "frame_app/plots/PlotTrafPosDlg.h"
#include "frame_app/results/ListDynPropDlg.h"
#include "frame_app/results/PostListDlg.h"
#include "frame_app/results/SolveDlg.h"
#include "frame_app/results/VexaDesExpDlg.h"
#include "frame_app/sheets/AnalysisPages.h"
#include "frame_app/sheets/CopyReflineDlg.h"
#include "frame_app/sheets/DynLoadPage.h"
#include "frame_app/sheets/IndataPropSheet.h"
#include "frame_app/sheets/LoadCombPropSheet.h"
#include "frame_app/sheets/LoadDataPages.h"
#include "frame_app/sheets/LoadPages.h"
#include "frame_app/sheets/LoadPropSheet.h"
#include "frame_app/sheets/MiscPropSheet.h"
#include "frame_app/sheets/ModelPropSheet.h"
#include "frame_app/sheets/RefLinePropSheet.h"
#include "frame_app/sheets/RefLineZelpPage.h"
#include "frame_app/sheets/StabilityPages.h"
#include "frame_app/sheets/TendonDesignDlg.h"
#include "frame_app/sheets/TendonPages.h"
#include "frame_app/sheets/TendonPropSheet.h"
#include "frame_app/sheets/WindDetails.h"
#include "frame_app/sheets/WindFactors.h"
#include "frame_app/sheets/WindMunicipalities.h"
#include "frame_app/sheets/WindSpectraDlg.h"
#include "frame_app/shell/DocumentDlg.h"
#include "frame_app/shell/ErrAndWarDlg.h"
#include "frame_app/shell/FrameResources.h"
#include "frame_app/shell/ProgInfo.h"
#include "frame_app/shell/ProjectDataDlg.h"
#include "frame_app/shell/VexaFrameDoc.h"
#include "frame_app/shell/VexaFrameView.h"
#include "geometry/HorSegment.h"
#include "geometry/KeySection.h"
#include "geometry/RefLine.h"
#include "model/Analysis.h"
#include "model/FrameDrawAtt.h"
#include "model/Structure.h"
#include "platform/Format.h"
#include "platform/MessageBox.h"
#include "platform/Progress.h"
#include "platform/TextFile.h"
#include "platform/tests/UiTestApp.h"
#include "platform/tests/UiTestTemplates.h"
#include "platform/tests/UiTestWindow.h"
#include "platform/ui/DlgLibrary.h"
#include "platform/ui/PropertySheet.h"
#include "platform/ui/ResourceModule.h"
#include "platform/wx/WxGeometry.h"
#include "platform/wx/WxHost.h"
#include "reports/DesignDoc.h"
#include "reports/ListServer.h"
#include "reports/design_listings/DesignResOrder.h"
#include "section_design/WorkSection.h"

using namespace vx;

namespace {

struct Gallery {
    wx::CWxHost& host;
    std::filesystem::path folder;
    bool check = false;
    std::vector<std::string> faults, written;
};

// Counts what the window system does: every event but the timers (the binding's message pump
// ticks all the time) and the idle-time ones that come with every pass of the loop.
class WindowActivity : public wxEventFilter {
public:
    WindowActivity() { wxEvtHandler::AddFilter(this); }
    ~WindowActivity() override { wxEvtHandler::RemoveFilter(this); }
    int FilterEvent(wxEvent& event) override {
        const wxEventType type = event.GetEventType();
        if (type != wxEVT_TIMER && type != wxEVT_IDLE && type != wxEVT_UPDATE_UI) ++m_events;
        return Event_Skip;
    }
    long Events() const { return m_events; }

private:
    long m_events = 0;
};

// Lets the window system map, lay out and draw what the binding made: rounds of its events and
// idle time, each ended by a round trip to the display server (whatever it answers is then
// waiting), until for 40 ms no round has run an event or found one waiting. GTK lays out and
// paints from its frame clock's timer, at most once a frame (16 ms), so that a shorter calm
// proves nothing. A window that never comes to rest is given a second.
void Settle() {
    using Clock = std::chrono::steady_clock;
    using DisplayFn = void* (*)();
    using SyncFn = void (*)(void* display);
    static const auto display = reinterpret_cast<DisplayFn>(dlsym(RTLD_DEFAULT, "gdk_display_get_default"));
    static const auto sync = reinterpret_cast<SyncFn>(dlsym(RTLD_DEFAULT, "gdk_display_sync"));
    static WindowActivity activity;
    constexpr auto kCalm = std::chrono::milliseconds(40), kLongest = std::chrono::milliseconds(1000);
    const Clock::time_point start = Clock::now();
    Clock::time_point calmSince = start;
    long events = activity.Events();
    for (int round = 0;; ++round) {
        wxYield();
        const bool more = wxTheApp->ProcessIdle();
        if (void* d = display && sync ? display() : nullptr) sync(d);
        const Clock::time_point now = Clock::now();
        const bool ran = activity.Events() != events;
        events = activity.Events();
        if (ran || more || wxTheApp->Pending() || wxTheApp->HasPendingEvents() || PendingMessageCount() > 0)
            calmSince = now;
        else if (round > 0 && now - calmSince >= kCalm)
            return;
        if (now - start >= kLongest) return;
        wxMilliSleep(5);
    }
}

// The pictures show widgets at rest, whenever they are taken: GTK's transitions (a focus ring
// fading in, a box being ticked, a field greyed) end at once, and the focused field's caret shows
// steadily instead of blinking.
void StillWidgets() {
    using SettingsFn = void* (*)();
    using SetFn = void (*)(void* object, const char* first, ...);
    const auto settings = reinterpret_cast<SettingsFn>(dlsym(RTLD_DEFAULT, "gtk_settings_get_default"));
    const auto set = reinterpret_cast<SetFn>(dlsym(RTLD_DEFAULT, "g_object_set"));
    if (void* s = settings && set ? settings() : nullptr)
        set(s, "gtk-enable-animations", 0, "gtk-cursor-blink", 0, static_cast<const char*>(nullptr));
}

// A program's posted messages and idle time, the window system settling after each round, until
// two rounds in a row find no message to run (twenty at most).
void SettleProgram(CWinApp& app) {
    int calm = 0;
    for (int i = 0; i < 20 && calm < 2; ++i) {
        const bool ran = PumpMessages();
        app.OnIdle(0);
        Settle();
        calm = ran || PendingMessageCount() > 0 ? 0 : calm + 1;
    }
}

// A view just scrolled, at rest: GTK shows its overlay scroll indicator until the view has been
// still for two seconds (it looks every half second).
void SettleScrolled(CWinApp& app) {
    SettleProgram(app);
    const auto still = std::chrono::steady_clock::now() + std::chrono::milliseconds(2600);
    while (std::chrono::steady_clock::now() < still) Settle();
}

// A file name from a template number and a caption: "210-fields.png".
std::string FileName(int id, const std::string& caption) {
    std::string name = Format("%d", id);
    if (!caption.empty()) name += "-";
    for (char ch : caption)
        if (std::isalnum(static_cast<unsigned char>(ch)))
            name += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        else if (!name.empty() && name.back() != '-')
            name += '-';
    while (!name.empty() && name.back() == '-') name.pop_back();
    return name + ".png";
}

// GTK draws a widget and everything inside it into any cairo context; the window system's own
// library is already loaded by wxWidgets, so its drawing call is looked up rather than linked.
using GtkWidgetDrawFn = void (*)(void* widget, cairo_t* cr);

void Photograph(Gallery& g, const CWnd& top, const std::string& file) {
    wxTopLevelWindow* w = g.host.TopOf(top);
    static const auto draw = reinterpret_cast<GtkWidgetDrawFn>(dlsym(RTLD_DEFAULT, "gtk_widget_draw"));
    if (!w || !draw) {
        g.faults.push_back(Format("%s: no window shows it", file.c_str()));
        return;
    }
    w->Refresh();
    w->Update();
    Settle();
    const wxSize size = w->GetSize();
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.x, size.y);
    cairo_t* cr = cairo_create(surface);
    draw(w->GetHandle(), cr);
    cairo_destroy(cr);
    const std::filesystem::path path = g.folder / file;
    if (cairo_surface_write_to_png(surface, path.c_str()) != CAIRO_STATUS_SUCCESS)
        g.faults.push_back(Format("%s: cannot be written", path.string().c_str()));
    else
        g.written.push_back(path.string());
    cairo_surface_destroy(surface);
}

void Check(Gallery& g, const CWnd& container) {
    if (!g.check) return;
    for (const std::string& f : wx::CheckGeometry(g.host, container)) g.faults.push_back(f);
}

// A few items in every list and combo, so that the picture shows what they look like filled.
void Fill(CWnd& dlg) {
    for (CWnd* c : dlg.GetChildren())
        if (auto* l = dynamic_cast<CListBox*>(c)) {
            for (const char* item : {"Concrete B35", "Steel S355", "Prestressing steel Y1860"}) l->AddString(item);
            if (!l->IsExtended()) l->SetCurSel(0);
        }
}

void ShowDialog(Gallery& g, const DlgTemplate& tpl) {
    CDialog dlg(tpl);
    PushModalScript([&](CWnd& w) {
        Fill(w);
        g.host.SyncAll();
        Settle();
        Check(g, w);
        Photograph(g, w, FileName(tpl.id, TemplateText(tpl.caption, tpl.captionId)));
        dlg.EndDialog(IDCANCEL);
    });
    if (dlg.DoModal() == -1) g.faults.push_back(Format("template %d: the dialog cannot be made", tpl.id));
}

// The page templates in one modal sheet, each page photographed in turn.
void ShowPages(Gallery& g, const std::vector<const DlgTemplate*>& pages) {
    if (pages.empty()) return;
    std::vector<std::unique_ptr<CPropertyPage>> made;
    CPropertySheet sheet("Pages");
    for (const DlgTemplate* t : pages) {
        made.push_back(std::make_unique<CPropertyPage>(*t));
        sheet.AddPage(made.back().get());
    }
    PushModalScript([&](CWnd&) {
        for (int i = 0; i < sheet.GetPageCount(); ++i) {
            if (!sheet.SetActivePage(i)) {
                g.faults.push_back(Format("template %d: the page cannot be shown", pages[i]->id));
                continue;
            }
            Fill(*sheet.GetPage(i));
            g.host.SyncAll();
            Settle();
            Check(g, *sheet.GetPage(i));
            Photograph(g, sheet, FileName(pages[i]->id, sheet.GetTabCaption(i)));
        }
        Check(g, sheet);
        sheet.EndDialog(IDCANCEL);
    });
    sheet.DoModal();
}

// A program's main window as it starts, photographed after `prepare` (which says whether it
// did what it should), then File Exit.
template <class App, class Prepare> void ShowProgram(Gallery& g, const char* name, const char* file, Prepare prepare) {
    App app;
    if (!app.InitInstance()) {
        g.faults.push_back(Format("the %s cannot start", name));
        return;
    }
    SettleProgram(app);
    if (!prepare(app)) g.faults.push_back(Format("the %s is not as it should be for its photograph", name));
    SettleProgram(app);
    Photograph(g, *app.GetMainFrame(), file);
    app.GetMainFrame()->ChooseMenuItem(ID_APP_EXIT);
    app.Run();
    app.ExitInstance();
}

// The document the programs open for their photographs, copied beside the photographs (the
// programs write its owner flag); "" when it cannot be copied.
std::string GalleryDocument(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    std::error_code ec;
    for (const char* ext : {".vmd", ".vrd"}) {
        fs::copy_file(std::string(VEXA_TEST_DATA "/document/empty-105-201") + ext,
                      folder / (std::string("project") + ext), fs::copy_options::overwrite_existing, ec);
        if (ec) return "";
    }
    return (folder / "project.vmd").string();
}

// The solved project of the frame program's photograph, as a user makes it: vexa-batch (beside the
// gallery) solves the simple beam example and saves it into FOLDER; "" when that fails.
std::string BatchProject(const std::filesystem::path& folder, const char* name, std::vector<std::string> inputs) {
    const std::string batch = ExecutableFolder() + "/vexa-batch";
    const std::string doc = (folder / name).string();
    std::vector<std::string> args = {batch, "--save", doc};
    args.insert(args.end(), inputs.begin(), inputs.end());
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addchdir_np(&quiet, folder.c_str());  // its error file goes there
    pid_t pid = 0;
    int status = -1;
    if (posix_spawn(&pid, batch.c_str(), &quiet, nullptr, argv.data(), environ) == 0) waitpid(pid, &status, 0);
    posix_spawn_file_actions_destroy(&quiet);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? doc : "";
}

// The cross-section window over the designed beam with reference line 1, as vexa-batch saves it
// from design-rc-beam.inp and the window tests' section-window.inp: the box section drawn
// ("130-cross-section-design.png"), its attributes dialog ("144-attributes.png"), the scaling
// dialog of "Shear areas" ("146-specify-scaling.png"), and the printed page
// ("130-cross-section-print.pdf").
void ShowSectionWindow(Gallery& g) {
    namespace fs = std::filesystem;
    const std::string batch = ExecutableFolder() + "/vexa-batch";
    const std::string doc = (g.folder / "section-project.vmd").string();
    std::vector<std::string> args = {batch,
                                     "--codes",
                                     "105,202",
                                     "--save",
                                     doc,
                                     VEXA_TEST_DATA "/../../examples/design-rc-beam.inp",
                                     VEXA_TEST_DATA "/../../design_app/tests/data/section-window.inp"};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addchdir_np(&quiet, g.folder.c_str());
    pid_t pid = 0;
    int status = -1;
    if (posix_spawn(&pid, batch.c_str(), &quiet, nullptr, argv.data(), environ) == 0) waitpid(pid, &status, 0);
    posix_spawn_file_actions_destroy(&quiet);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        g.faults.push_back("the cross-section window's project cannot be made");
        return;
    }
    PushModalScript([](CWnd& w) { static_cast<CDialog&>(w).EndDialog(IDOK); });  // the welcome
    ShowProgram<CVexaDesignApp>(g, "cross-section window", "design-program-section-window.png", [&](CWinApp& app) {
        auto* d = dynamic_cast<CVexaDesignDoc*>(app.OpenDocumentFile(doc));
        if (!d || !app.GetMainFrame()->ChooseMenuItem(CVexaDesignView::ID_CROSS_SECTIONS)) return false;
        for (int i = 0; i < 20; ++i) PumpMessages();
        CMDIChildWnd* child = app.GetMainFrame()->MDIGetActive();
        auto* view = child ? dynamic_cast<CVexaDesignView*>(child->GetActiveView()) : nullptr;
        auto* wnd = view ? dynamic_cast<CSectionDesignDlg*>(view->GetSectionWindowObject()) : nullptr;
        if (!wnd || !wnd->IsWindow()) return false;
        auto settle = [&] {
            SettleProgram(app);
            g.host.SyncAll();
            Settle();
        };
        wnd->SelectItem(CSectionDesignDlg::kIdRefLineBox, 1);
        wnd->SelectItem(CSectionDesignDlg::kIdSectionBox, 0);
        settle();
        // Not checked: the selection boxes stand in the band between the tool bar and the picture.
        Photograph(g, *wnd, "130-cross-section-design.png");
        wnd->ChooseMenuItem(CSectionDesignDlg::ID_ATTRIBUTES);
        settle();
        CAttributesDlg* attributes = wnd->GetAttributesDlg();
        if (!attributes || !attributes->IsWindow()) return false;
        Check(g, *attributes);
        Photograph(g, *attributes, "144-attributes.png");
        bool scaled = false;
        PushModalScript([&](CWnd& w) {
            g.host.SyncAll();
            Settle();
            Check(g, w);
            Photograph(g, w, "146-specify-scaling.png");
            scaled = true;
            static_cast<CDialog&>(w).EndDialog(IDCANCEL);
        });
        attributes->Click(CAttributesDlg::ScalingButton(7));
        settle();
        ClearModalScripts();
        const std::string pdf = (g.folder / "130-cross-section-print.pdf").string();
        SetPrintDialogHandler([&pdf](PrintRequest& r) {
            r.path = pdf;
            return true;
        });
        wnd->ChooseMenuItem(CSectionDesignDlg::ID_PRINT);
        settle();
        SetPrintDialogHandler({});
        std::error_code ec;
        if (fs::exists(pdf, ec)) g.written.push_back(pdf);
        wnd->ChooseMenuItem(ID_FILE_CLOSE);
        settle();
        d->SetModifiedFlag(false);
        return scaled && fs::exists(pdf, ec) && !wnd->IsWindow();
    });
}

// The section-areas sheet on the rectangle of its tests, each page with an area applied
// ("250-sub-areas.png", "177-shear-area.png", "182-torsion-area.png") and each page's dialog of
// calculated properties ("251-sub-area-properties.png", "210-shear-area-properties.png",
// "217-torsion-area-properties.png").
void ShowAreaSheet(Gallery& g) {
    const std::string doc =
        BatchProject(g.folder, "area-project.vmd",
                     {"--codes", "101,201", VEXA_TEST_DATA "/../../design_app/tests/data/area-sheet.inp"});
    if (doc.empty()) {
        g.faults.push_back("the section-areas sheet's project cannot be made");
        return;
    }
    PushModalScript([](CWnd& w) { static_cast<CDialog&>(w).EndDialog(IDOK); });  // the welcome
    ShowProgram<CVexaDesignApp>(g, "section-areas sheet", "design-program-areas.png", [&](CWinApp& app) {
        auto* d = dynamic_cast<CVexaDesignDoc*>(app.OpenDocumentFile(doc));
        if (!d || !app.GetMainFrame()->ChooseMenuItem(CVexaDesignView::ID_CROSS_SECTIONS)) return false;
        for (int i = 0; i < 20; ++i) PumpMessages();
        CMDIChildWnd* child = app.GetMainFrame()->MDIGetActive();
        auto* view = child ? dynamic_cast<CVexaDesignView*>(child->GetActiveView()) : nullptr;
        auto* wnd = view ? dynamic_cast<CSectionDesignDlg*>(view->GetSectionWindowObject()) : nullptr;
        if (!wnd || !wnd->IsWindow()) return false;
        auto settle = [&] {
            SettleProgram(app);
            g.host.SyncAll();
            Settle();
        };
        int shown = 0;
        // "Properties..." of a page, photographed.
        auto properties = [&](CPropertyPage& page, const char* file) {
            PushModalScript([&, file](CWnd& dlg) {
                g.host.SyncAll();
                Settle();
                Check(g, dlg);
                Photograph(g, dlg, file);
                ++shown;
                static_cast<CDialog&>(dlg).EndDialog(IDOK);
            });
            page.Click(CSubAreaPage::kIdProperties);
        };
        auto photograph = [&](CSectAreaSheet& sheet, const char* file) {
            g.host.SyncAll();
            Settle();
            if (CPropertyPage* page = sheet.GetActivePage()) Check(g, *page);
            Check(g, sheet);
            Photograph(g, sheet, file);
            ++shown;
        };
        PushModalScript([&](CWnd& w) {
            auto& sheet = static_cast<CSectAreaSheet&>(w);
            CSubAreaPage& sub = sheet.SubAreaPage();
            auto* avail = sub.GetControl<CListBox>(CSubAreaPage::kIdAvailable);
            for (int i = 0; avail && i < avail->GetCount(); ++i) avail->SetSel(i, avail->GetItemData(i) <= 4);
            sub.Click(CSubAreaPage::kIdAdd);
            sub.Click(CSubAreaPage::kIdApply);
            photograph(sheet, "250-sub-areas.png");
            properties(sub, "251-sub-area-properties.png");
            sheet.ClickTab(1);
            sheet.ShearAreaPage().Click(CShearAreaPage::kIdApply);
            photograph(sheet, "177-shear-area.png");
            properties(sheet.ShearAreaPage(), "210-shear-area-properties.png");
            sheet.ClickTab(2);
            sheet.TorsionAreaPage().Click(CTorsionAreaPage::kIdApply);
            photograph(sheet, "182-torsion-area.png");
            properties(sheet.TorsionAreaPage(), "217-torsion-area-properties.png");
            sheet.PressCancel();
        });
        wnd->ChooseMenuItem(CSectionDesignDlg::ID_SHEAR_TORSION_AREAS);
        settle();
        ClearModalScripts();
        wnd->ChooseMenuItem(ID_FILE_CLOSE);
        settle();
        d->SetModifiedFlag(false);
        return shown == 6 && !wnd->IsWindow();
    });
}

// The reinforcement sheet of the cross-section window on the beam's rectangle
// ("148-reinforcement-rectangle.png", with the types dialog of "Modify list..." once per kind in
// "152-reinforcement-types-bundles.png", "152-reinforcement-types-centre-distance.png" and
// "152-reinforcement-types-area.png"), on the ring of the sheet's tests ("192-reinforcement-circle.png")
// and on the slab ("191-reinforcement-general.png"), each page filled as the user finds it.
void ShowReinfSheet(Gallery& g) {
    const std::string doc = BatchProject(g.folder, "reinforcement-project.vmd",
                                         {"--codes", "105,202", VEXA_TEST_DATA "/../../examples/design-rc-beam.inp",
                                          VEXA_TEST_DATA "/../../design_app/tests/data/section-window.inp",
                                          VEXA_TEST_DATA "/../../design_app/tests/data/reinf-sheet.inp"});
    if (doc.empty()) {
        g.faults.push_back("the reinforcement sheet's project cannot be made");
        return;
    }
    PushModalScript([](CWnd& w) { static_cast<CDialog&>(w).EndDialog(IDOK); });  // the welcome
    ShowProgram<CVexaDesignApp>(g, "reinforcement sheet", "design-program-reinforcement.png", [&](CWinApp& app) {
        auto* d = dynamic_cast<CVexaDesignDoc*>(app.OpenDocumentFile(doc));
        if (!d || !app.GetMainFrame()->ChooseMenuItem(CVexaDesignView::ID_CROSS_SECTIONS)) return false;
        for (int i = 0; i < 20; ++i) PumpMessages();
        CMDIChildWnd* child = app.GetMainFrame()->MDIGetActive();
        auto* view = child ? dynamic_cast<CVexaDesignView*>(child->GetActiveView()) : nullptr;
        auto* wnd = view ? dynamic_cast<CSectionDesignDlg*>(view->GetSectionWindowObject()) : nullptr;
        if (!wnd || !wnd->IsWindow()) return false;
        auto settle = [&] {
            SettleProgram(app);
            g.host.SyncAll();
            Settle();
        };
        const struct {
            int line, section;
            const char* file;
        } shots[] = {{0, 0, "148-reinforcement-rectangle.png"},
                     {1, 1, "192-reinforcement-circle.png"},
                     {1, 2, "191-reinforcement-general.png"}};
        int shown = 0;
        for (const auto& s : shots) {
            wnd->SelectItem(CSectionDesignDlg::kIdRefLineBox, s.line);
            wnd->SelectItem(CSectionDesignDlg::kIdSectionBox, s.section);
            settle();
            PushModalScript([&](CWnd& w) {
                g.host.SyncAll();
                Settle();
                auto& sheet = static_cast<CReinfSheet&>(w);
                if (CPropertyPage* page = sheet.GetActivePage()) Check(g, *page);
                Check(g, sheet);
                Photograph(g, sheet, s.file);
                if (s.line == 0) {
                    PushModalScript([&](CWnd& types) {
                        auto& dlg = static_cast<CDialog&>(types);
                        const struct {
                            int id;
                            const char* file;
                        } kinds[] = {{CReinfTypeDlg::kIdKindBundles, "152-reinforcement-types-bundles.png"},
                                     {CReinfTypeDlg::kIdKindCentre, "152-reinforcement-types-centre-distance.png"},
                                     {CReinfTypeDlg::kIdKindArea, "152-reinforcement-types-area.png"}};
                        for (const auto& k : kinds) {
                            dlg.Click(k.id);
                            g.host.SyncAll();
                            Settle();
                            Check(g, types);
                            Photograph(g, types, k.file);
                        }
                        dlg.EndDialog(IDCANCEL);
                    });
                    CPropertyPage* page = sheet.GetActivePage();
                    page->Click(CReinfGroupPage::kIdLockType);
                    page->Click(CReinfGroupPage::kIdModifyList);
                }
                ++shown;
                sheet.PressCancel();
            });
            wnd->ChooseMenuItem(CSectionDesignDlg::ID_REINFORCEMENT);
            settle();
            ClearModalScripts();
        }
        wnd->ChooseMenuItem(ID_FILE_CLOSE);
        settle();
        d->SetModifiedFlag(false);
        return shown == 3 && !wnd->IsWindow();
    });
}

// A sheet of the reinforcement-by-coordinates page alone, which the program's sheet does not
// show; nothing is applied on it, so it keeps no copies.
class CAbsReinfShowSheet : public CReinfSheetBase {
public:
    CAbsReinfShowSheet(CSectionDesignDlg* wnd, CStructure* model, CKeySection* section)
        : CReinfSheetBase("Reinforcement and tendons", wnd, 0) {
        m_pStructure = model;
        m_pKeySection = section;
        AddPage(&page);
    }
    void AcceptChanges() override {}
    void RevertChanges() override {}
    CAbsReinfPage page;
};

// The shear reinforcement page of the reinforcement sheet on the rectangle of its tests, with a
// stirrup walked around the outline and applied ("184-shear-reinforcement.png"), its end-hook
// dialog ("211-shear-reinforcement-ends.png") and its properties ("215-shear-reinforcement-properties.png"),
// and the reinforcement-by-coordinates page in a sheet of its own ("193-reinforcement-by-coordinates.png").
void ShowShearPage(Gallery& g) {
    const std::string doc = BatchProject(g.folder, "shear-project.vmd",
                                         {VEXA_TEST_DATA "/../../design_app/tests/data/shear-page.inp"});
    if (doc.empty()) {
        g.faults.push_back("the shear reinforcement page's project cannot be made");
        return;
    }
    PushModalScript([](CWnd& w) { static_cast<CDialog&>(w).EndDialog(IDOK); });  // the welcome
    ShowProgram<CVexaDesignApp>(g, "shear reinforcement page", "design-program-shear.png", [&](CWinApp& app) {
        auto* d = dynamic_cast<CVexaDesignDoc*>(app.OpenDocumentFile(doc));
        if (!d || !app.GetMainFrame()->ChooseMenuItem(CVexaDesignView::ID_CROSS_SECTIONS)) return false;
        for (int i = 0; i < 20; ++i) PumpMessages();
        CMDIChildWnd* child = app.GetMainFrame()->MDIGetActive();
        auto* view = child ? dynamic_cast<CVexaDesignView*>(child->GetActiveView()) : nullptr;
        auto* wnd = view ? dynamic_cast<CSectionDesignDlg*>(view->GetSectionWindowObject()) : nullptr;
        if (!wnd || !wnd->IsWindow()) return false;
        auto settle = [&] {
            SettleProgram(app);
            g.host.SyncAll();
            Settle();
        };
        int shown = 0;
        auto shoot = [&](const char* file) {
            PushModalScript([&, file](CWnd& dlg) {
                g.host.SyncAll();
                Settle();
                Check(g, dlg);
                Photograph(g, dlg, file);
                ++shown;
                static_cast<CDialog&>(dlg).EndDialog(IDOK);
            });
        };
        PushModalScript([&](CWnd& w) {
            auto& sheet = static_cast<CReinfSheet&>(w);
            if (!sheet.ClickTab(1)) return;
            CGenShearPage& page = sheet.ShearPage();
            page.Type(CGenShearPage::kIdName, "S1");
            page.Type(CGenShearPage::kIdPoint, "1");
            for (int i = 0; i < 4; ++i) page.Click(CGenShearPage::kIdInsert);
            PushModalScript([](CWnd& types) {
                auto& dlg = static_cast<CDialog&>(types);
                auto* project = dlg.GetControl<CListBox>(CReinfTypeDlg::kIdProjectList);
                // The numbered types only: "<void>" is not a type to add.
                for (int i = 0; project && i < project->GetCount(); ++i)
                    project->SetSel(i, project->GetText(i).rfind("No.", 0) == 0);
                dlg.Click(CReinfTypeDlg::kIdAdd);
                dlg.Click(IDOK);
            });
            page.Click(CGenShearPage::kIdModifyList);
            page.Click(CGenShearPage::kIdApply);
            g.host.SyncAll();
            Settle();
            Check(g, page);
            Check(g, sheet);
            Photograph(g, sheet, "184-shear-reinforcement.png");
            if (page.GetCurrent()) ++shown;
            // Properties first: after OK in the end-hook dialog the page counts as changed, and
            // Properties would apply it again with its replace question.
            shoot("215-shear-reinforcement-properties.png");
            page.Click(CGenShearPage::kIdProperties);
            shoot("211-shear-reinforcement-ends.png");
            page.Click(CGenShearPage::kIdEndHooks);
            sheet.PressCancel();
        });
        wnd->ChooseMenuItem(CSectionDesignDlg::ID_REINFORCEMENT);
        settle();
        ClearModalScripts();
        // The reinforcement-by-coordinates page, which the program's sheet does not show, in a
        // sheet of its own with a row of bars typed in.
        {
            CAbsReinfShowSheet sheet(wnd, d->GetStructure(), wnd->GetKeySection());
            PushModalScript([&](CWnd&) {
                CAbsReinfPage& page = sheet.page;
                page.Type(CAbsReinfPage::kIdName, "Top");
                page.Type(CAbsReinfPage::kIdX1, "-150");
                page.Type(CAbsReinfPage::kIdY1, "250");
                page.Type(CAbsReinfPage::kIdX2, "150");
                page.Type(CAbsReinfPage::kIdY2, "250");
                g.host.SyncAll();
                Settle();
                Check(g, page);
                Check(g, sheet);
                Photograph(g, sheet, "193-reinforcement-by-coordinates.png");
                ++shown;
                sheet.PressCancel();
            });
            sheet.DoModal();
            settle();
            ClearModalScripts();
        }
        wnd->ChooseMenuItem(ID_FILE_CLOSE);
        settle();
        d->SetModifiedFlag(false);
        return shown == 4 && !wnd->IsWindow();
    });
}

// The tendon pages of the reinforcement sheet on the prestress-groups example with the ring and
// the plate of the pages' tests: the beam's face groups ("195-tendons-rectangle.png"), the slab's
// group between two points ("196-tendons-general.png"), the ring with a group applied on the
// page ("198-tendons-circle.png") and the beam's tendons by coordinates with a group applied
// ("197-tendons-by-coordinates.png").
void ShowPrestPages(Gallery& g) {
    const std::string doc = BatchProject(g.folder, "tendon-project.vmd",
                                         {VEXA_TEST_DATA "/../../examples/prestress-groups.inp",
                                          VEXA_TEST_DATA "/../../design_app/tests/data/prest-pages.inp"});
    if (doc.empty()) {
        g.faults.push_back("the tendon pages' project cannot be made");
        return;
    }
    PushModalScript([](CWnd& w) { static_cast<CDialog&>(w).EndDialog(IDOK); });  // the welcome
    ShowProgram<CVexaDesignApp>(g, "tendon pages", "design-program-tendons.png", [&](CWinApp& app) {
        auto* d = dynamic_cast<CVexaDesignDoc*>(app.OpenDocumentFile(doc));
        if (!d || !app.GetMainFrame()->ChooseMenuItem(CVexaDesignView::ID_CROSS_SECTIONS)) return false;
        for (int i = 0; i < 20; ++i) PumpMessages();
        CMDIChildWnd* child = app.GetMainFrame()->MDIGetActive();
        auto* view = child ? dynamic_cast<CVexaDesignView*>(child->GetActiveView()) : nullptr;
        auto* wnd = view ? dynamic_cast<CSectionDesignDlg*>(view->GetSectionWindowObject()) : nullptr;
        if (!wnd || !wnd->IsWindow()) return false;
        auto settle = [&] {
            SettleProgram(app);
            g.host.SyncAll();
            Settle();
        };
        auto pick = [&](int id, const std::string& part) {
            auto* box = wnd->GetControl<CComboBox>(id);
            for (int i = 0; box && i < box->GetCount(); ++i)
                if (box->GetText(i).find(part) != std::string::npos) return wnd->SelectItem(id, i);
            return false;
        };
        const struct {
            const char* section;
            const char* file;
            int tab;
        } shots[] = {{"\"Beam\"", "195-tendons-rectangle.png", 1},
                     {"\"Slab\"", "196-tendons-general.png", 1},
                     {"\"Ring\"", "198-tendons-circle.png", 1},
                     {"\"Beam\"", "197-tendons-by-coordinates.png", 2}};
        int shown = 0;
        for (const auto& s : shots) {
            if (!pick(CSectionDesignDlg::kIdRefLineBox, "    1 ") || !pick(CSectionDesignDlg::kIdSectionBox, s.section))
                continue;
            settle();
            PushModalScript([&](CWnd& w) {
                auto& sheet = static_cast<CReinfSheet&>(w);
                // The shear reinforcement page stands before the tendon pages on all but a circle.
                int tab = s.tab;
                for (int i = 0; i < sheet.GetPageCount(); ++i)
                    if (dynamic_cast<CGenShearPage*>(sheet.GetPage(i)) && tab >= i) ++tab;
                if (!sheet.ClickTab(tab)) return;
                auto* page = dynamic_cast<CPrestGroupPage*>(sheet.GetActivePage());
                if (auto* coord = dynamic_cast<CAbsPrestPage*>(page)) {
                    // The beam's line group has a name of eight characters: the page keeps six.
                    coord->Type(CPrestGroupPage::kIdName, "T1");
                    coord->Click(CPrestGroupPage::kIdFirstFree);
                    coord->Type(CAbsPrestPage::kIdX1, "-100");
                    coord->Type(CAbsPrestPage::kIdY1, "-150");
                    coord->Type(CAbsPrestPage::kIdX2, "100");
                    coord->Type(CAbsPrestPage::kIdY2, "-150");
                    coord->Click(CPrestGroupPage::kIdGivenNumber);
                    coord->Type(CPrestGroupPage::kIdCables, "2");
                    coord->Type(CPrestGroupPage::kIdArea, "150");
                    coord->Type(CPrestGroupPage::kIdDuct, "40");
                    coord->Click(CPrestGroupPage::kIdApply);
                } else if (page && page->GetSelGroup() == nullptr) {
                    page->Type(CPrestGroupPage::kIdName, "Outer");
                    page->Type(CPrestGroupPage::kIdCables, "8");
                    page->Type(CPrestGroupPage::kIdArea, "150");
                    page->Type(CPrestGroupPage::kIdDuct, "60");
                    page->Click(CPrestGroupPage::kIdApply);
                }
                g.host.SyncAll();
                Settle();
                if (page) Check(g, *page);
                Check(g, sheet);
                Photograph(g, sheet, s.file);
                if (page && page->GetSelGroup()) ++shown;
                sheet.PressCancel();
            });
            wnd->ChooseMenuItem(CSectionDesignDlg::ID_REINFORCEMENT);
            settle();
            ClearModalScripts();
        }
        wnd->ChooseMenuItem(ID_FILE_CLOSE);
        settle();
        d->SetModifiedFlag(false);
        return shown == 4 && !wnd->IsWindow();
    });
}

namespace {

// Two road lines with a straight and a grade each, as a road-model base would give them.
class GalleryRoadSource : public IRoadModelSource {
public:
    bool ReadLineNames(const std::string&, std::vector<std::string>& names) override {
        names = {"E6 Main", "E6 Ramp north to the bridge"};
        return true;
    }
    void ReadSegments(const std::string&, const std::string&, CRefLine& line) override {
        auto h = std::make_unique<CHorSegment>();
        h->SetHorSegNo(1);
        h->SetType(1);
        h->SetStartX(100);
        h->SetStartY(200);
        h->SetEndStation(50);
        h->SetEndX(130);
        h->SetEndY(240);
        line.AddHorSegment(std::move(h));
    }
};

}  // namespace

void ShowRefLineSheet(Gallery& g) {
    const std::string project =
        BatchProject(g.folder, "refline-project.vmd", {VEXA_TEST_DATA "/../../examples/refline.inp"});
    ShowProgram<CVexaFrameApp>(g, "reference-line sheet", "frame-program-refline.png", [&](CWinApp& app) {
        CDocument* opened = project.empty() ? nullptr : app.OpenDocumentFile(project);
        if (!opened || !app.GetMainFrame()->ChooseMenuItem(ID_ANALYSIS_FRAME)) return false;
        PumpMessages();
        auto* view = opened->GetViews().empty() ? nullptr : dynamic_cast<CVexaFrameView*>(opened->GetViews().front());
        CFrameInput* wnd = view ? view->GetModelWindow() : nullptr;
        if (!wnd || !wnd->IsWindow() || !wnd->ChooseMenuItem(ID_MW_REF_LINES)) return false;
        PumpMessages();
        auto* frame = dynamic_cast<CRefLinePropFrame*>(wnd->GetInputSheet(ID_MW_REF_LINES));
        if (!frame || !frame->GetRefLineSheet()) return false;
        CRefLinePropSheet& sheet = *frame->GetRefLineSheet();
        GalleryRoadSource roads;
        sheet.GetRoadModelPage().SetRoadModelSource(&roads);
        for (int i = 0; i < sheet.GetPageCount(); ++i) {
            sheet.SetActivePage(i);
            CPropertyPage* shown = sheet.GetPage(i);
            if (i == CRefLinePropSheet::kTabRoadModel) {
                sheet.GetRoadModelPage().m_path = "roads.gdd";
                sheet.GetRoadModelPage().UpdateData(false);
                sheet.GetRoadModelPage().ReadBase();
            }
            g.host.SyncAll();
            Settle();
            Check(g, *shown);
            Photograph(g, *frame, FileName(shown->GetTemplate().id, sheet.GetTabCaption(i)));
        }
        frame->ShowWindow(false);
        PumpMessages();
        opened->SetModifiedFlag(false);
        return wnd->CloseModelWindow();
    });
}

std::string SolvedProject(const std::filesystem::path& folder) {
    return BatchProject(folder, "frame-project.vmd", {VEXA_TEST_DATA "/../../examples/simple-beam-solve.inp"});
}

// The note program with one note open, and the two programs with a project document open; the
// frame program's About box as its command 57664 opens it.
void ShowFrameDialogs(Gallery& g, const std::string& solved);
void ShowModelWindowDialogs(Gallery& g, const std::string& solved);
void ShowSolveDialogs(Gallery& g);
void ShowListingDialogs(Gallery& g, const std::string& solved);
void ShowPlotDialogs(Gallery& g, const std::string& solved);

// The reference-line sheet in its frame on the reference-line example, each page; the road-model
// page lists two road lines of a stand-in base.
void ShowRefLineSheet(Gallery& g);

void ShowPrograms(Gallery& g) {
    const std::string doc = GalleryDocument(g.folder);
    ShowProgram<uitest::CNoteApp>(g, "note program", "note-program.png", [](uitest::CNoteApp& app) {
        app.GetMainFrame()->ChooseMenuItem(ID_FILE_NEW);
        for (int i = 0; i < 20; ++i) PumpMessages();
        return app.ActiveNote() != nullptr;
    });
    const std::string solved = SolvedProject(g.folder);
    ShowProgram<CVexaFrameApp>(g, "frame program", "frame-program.png", [&](CWinApp& app) {
        bool shown = false;
        PushModalScript([&](CWnd& w) {
            g.host.SyncAll();
            Settle();
            Check(g, w);
            Photograph(g, w, FileName(w.GetDlgCtrlID(), w.GetWindowText()));
            shown = true;
            static_cast<CDialog&>(w).EndDialog(IDOK);
        });
        // The command is posted: the box opens, and the script ends it, while the messages run.
        app.GetMainFrame()->ChooseMenuItem(ID_APP_ABOUT);
        for (int i = 0; i < 20 && !shown; ++i) PumpMessages();
        ClearModalScripts();
        return shown && !solved.empty() && app.OpenDocumentFile(solved) != nullptr;
    });
    // The solved project's report with automatic update on: page 1 at the top of the view, then
    // the view scrolled to page 2.
    ShowProgram<CVexaFrameApp>(g, "frame report", "frame-report-2.png", [&](CWinApp& app) {
        CDocument* opened = solved.empty() ? nullptr : app.OpenDocumentFile(solved);
        if (!opened || !app.GetMainFrame()->ChooseMenuItem(ID_AUTO_UPDATE)) return false;
        SettleProgram(app);
        Photograph(g, *app.GetMainFrame(), "frame-report.png");
        if (opened->GetViews().empty()) return false;
        opened->GetViews().front()->ScrollToPosition(CPoint(0, 862));
        SettleScrolled(app);
        return true;
    });
    ShowFrameDialogs(g, solved);
    // The model window over the solved project, in each of its display modes.
    ShowProgram<CVexaFrameApp>(g, "model window", "frame-program-model-window.png", [&](CWinApp& app) {
        CDocument* opened = solved.empty() ? nullptr : app.OpenDocumentFile(solved);
        if (!opened || !app.GetMainFrame()->ChooseMenuItem(ID_ANALYSIS_FRAME)) return false;
        PumpMessages();
        auto* view = opened->GetViews().empty() ? nullptr : dynamic_cast<CVexaFrameView*>(opened->GetViews().front());
        CFrameInput* wnd = view ? view->GetModelWindow() : nullptr;
        if (!wnd || !wnd->IsWindow()) return false;
        // The beam seen at an angle ("View 1"), with the moments of the dead load plotted.
        const double view1[3] = {0.0, 30.0, 45.0};
        wnd->GetFrameDrawAtt()->SetRotation(view1);
        wnd->GetFrameDrawAtt()->SetOrderedPlotType(1);
        wnd->GetFrameDrawAtt()->SetShowSecFor(1);
        wnd->GetFrameDrawAtt()->AddLCombResToPlot(1);
        wnd->RefreshModel();
        auto shoot = [&](const char* file) {
            SettleProgram(app);
            g.host.SyncAll();
            Settle();
            // Not checked: the window places its combos on the row of its tool bars by design.
            Photograph(g, *wnd, file);
        };
        shoot("134-model-window-frame.png");
        if (!wnd->ChooseMenuItem(ID_MW_VIEW_SECTIONS)) return false;
        shoot("134-model-window-sections.png");
        // The structure sheet in its frame over the same project: its input-file page and its
        // node page.
        if (!wnd->ChooseMenuItem(ID_MW_BUILD_GEOMETRY)) return false;
        PumpMessages();
        auto* geometry = dynamic_cast<CIndataPropFrame*>(wnd->GetInputSheet(ID_MW_BUILD_GEOMETRY));
        if (!geometry || !geometry->GetIndataSheet()) return false;
        CIndataPropSheet& sheet = *geometry->GetIndataSheet();
        for (int page : {0, 1}) {
            sheet.SetActivePage(page);
            // The node page on consecutive axes of a reference line.
            if (page == 1) sheet.GetPage(page)->Click(1616);
            g.host.SyncAll();
            Settle();
            Check(g, *sheet.GetPage(page));
            Photograph(g, *geometry, page == 0 ? "177-geometry-input-file.png" : "139-geometry-input-nodes.png");
        }
        // The pages that compose their lines from fields: the elements, the sections (box girder),
        // the element specifications in "Alpha" mode, the boundaries in master-slave mode, the
        // joints, the design sections, the masses (point mass) and the wind factors.
        struct FieldTab {
            int index, click;
            const char* file;
        };
        for (const FieldTab& t : {FieldTab{2, 0, "140-geometry-elements.png"},
                                  FieldTab{3, 1172, "210-geometry-sections.png"},
                                  FieldTab{5, 0, "147-geometry-boundaries-ordinary.png"},
                                  FieldTab{4, 1237, "150-geometry-element-specification.png"},
                                  FieldTab{5, CBoundCondPrP::kIdMasterSlave, "147-geometry-boundaries.png"},
                                  FieldTab{6, 0, "186-geometry-joints.png"},
                                  FieldTab{7, 0, "157-geometry-design-sections.png"},
                                  FieldTab{8, 1865, "285-geometry-masses.png"},
                                  FieldTab{9, 0, "287-geometry-wind-factors.png"}}) {
            sheet.SetActivePage(t.index);
            if (t.click) sheet.GetPage(t.index)->Click(t.click);
            g.host.SyncAll();
            Settle();
            Check(g, *sheet.GetPage(t.index));
            Photograph(g, *geometry, t.file);
        }
        geometry->Click(CInputSheet::kIdClose);
        PumpMessages();
        // The load sheet in its frame: each page, the load-case page in TENDON mode, the
        // traffic-load page on T-2000, the dynamic load page in its other kind, and the creep
        // calculator after a calculation, opened from the creep load page in value mode.
        if (!wnd->ChooseMenuItem(ID_MW_LOAD_DATA)) return false;
        PumpMessages();
        auto* loadFrame = dynamic_cast<CLoadPropFrame*>(wnd->GetInputSheet(ID_MW_LOAD_DATA));
        if (!loadFrame || !loadFrame->GetLoadSheet()) return false;
        CLoadPropSheet& loads = *loadFrame->GetLoadSheet();
        auto shootLoads = [&](CWnd& page, const std::string& file) {
            g.host.SyncAll();
            Settle();
            Check(g, page);
            Photograph(g, *loadFrame, file);
        };
        for (int i = 0; i < loads.GetPageCount(); ++i) {
            loads.SetActivePage(i);
            CPropertyPage* shown = loads.GetPage(i);
            shootLoads(*shown, FileName(shown->GetTemplate().id, loads.GetTabCaption(i)));
            CInputPage* page = loads.GetInputPage(i);
            if (!page) continue;
            const int id = page->Kind().templateId;
            if (id == 148) {
                page->SelectItem(CLoadPrP::kIdType, 12);
                shootLoads(*page, "148-loads-tendon.png");
                page->SelectItem(CLoadPrP::kIdType, 0);
            }
            if (id == 188) {
                page->SelectItem(CTrafLoadPrP::kIdModel, 13);
                shootLoads(*page, "188-traffic-loads-t-2000.png");
                page->SelectItem(CTrafLoadPrP::kIdModel, 0);
            }
            if (id == 291) {
                page->SelectItem(CDynLoadPrP::kIdKind, 1);
                shootLoads(*page, "291-dyn-loads-earthquake.png");
                page->SelectItem(CDynLoadPrP::kIdKind, 0);
            }
            if (id == 293) {
                page->Click(CCreepLoadPrP::kIdValue);
                PushModalScript([&](CWnd& w) {
                    static_cast<CDialog&>(w).Click(CCreepCalculator::kIdCalculate);
                    g.host.SyncAll();
                    Settle();
                    Check(g, w);
                    Photograph(g, w, "172-creep-calculator.png");
                    static_cast<CDialog&>(w).EndDialog(IDCANCEL);
                });
                page->Click(CCreepLoadPrP::kIdCalculator);
                ClearModalScripts();
            }
        }
        loadFrame->Click(CInputSheet::kIdClose);
        PumpMessages();
        // The load-combination sheet in its frame: each page, and its progress window with the
        // text of a run without analysis results.
        if (!wnd->ChooseMenuItem(ID_MW_LOADCOMBS)) return false;
        PumpMessages();
        auto* combFrame = dynamic_cast<CLoadCombPropFrame*>(wnd->GetInputSheet(ID_MW_LOADCOMBS));
        if (!combFrame || !combFrame->GetLoadCombSheet()) return false;
        CLoadCombPropSheet& combs = *combFrame->GetLoadCombSheet();
        for (int i = 0; i < combs.GetPageCount(); ++i) {
            combs.SetActivePage(i);
            CPropertyPage* shown = combs.GetPage(i);
            g.host.SyncAll();
            Settle();
            Check(g, *shown);
            Photograph(g, *combFrame, FileName(shown->GetTemplate().id, combs.GetTabCaption(i)));
        }
        {
            CMLessMsgDlg progress;
            if (progress.Create(&combs)) {
                progress.Status()->SetWindowText(SheetText(CLoadCombPropSheet::kStrNoResults));
                g.host.SyncAll();
                Settle();
                Check(g, progress);
                Photograph(g, progress, "159-combination-progress.png");
                progress.DestroyWindow();
            }
        }
        combFrame->ShowWindow(false);
        PumpMessages();
        // The models-and-analyses sheet in its frame: each page, and the analyses page's setup
        // dialog.
        if (!wnd->ChooseMenuItem(ID_MW_MODELS)) return false;
        PumpMessages();
        auto* modelFrame = dynamic_cast<CModelPropFrame*>(wnd->GetInputSheet(ID_MW_MODELS));
        if (!modelFrame || !modelFrame->GetModelSheet()) return false;
        CModelPropSheet& models = *modelFrame->GetModelSheet();
        for (int i = 0; i < models.GetPageCount(); ++i) {
            models.SetActivePage(i);
            CPropertyPage* shown = models.GetPage(i);
            // The modification page with its fullest kind: an axial force by load cases.
            if (auto* modify = dynamic_cast<CModelModifyPrP*>(models.GetInputPage(i)))
                modify->SelectItem(CModelModifyPrP::kIdKinds, 6);
            g.host.SyncAll();
            Settle();
            Check(g, *shown);
            Photograph(g, *modelFrame, FileName(shown->GetTemplate().id, models.GetTabCaption(i)));
            CInputPage* page = models.GetInputPage(i);
            if (!page || page->Kind().templateId != 255) continue;
            PushModalScript([&](CWnd& w) {
                g.host.SyncAll();
                Settle();
                Check(g, w);
                Photograph(g, w, "332-analysis-setup.png");
                static_cast<CDialog&>(w).EndDialog(IDOK);
            });
            page->Click(CAnalysisPrP::kIdMore);
            ClearModalScripts();
        }
        modelFrame->ShowWindow(false);
        PumpMessages();
        // The tendon sheet in its frame: each page, the geometry page on an angle curve; then the
        // tendon design window, which no command opens yet.
        if (!wnd->ChooseMenuItem(ID_MW_TENDONS)) return false;
        PumpMessages();
        auto* tendonFrame = dynamic_cast<CTendonPropFrame*>(wnd->GetInputSheet(ID_MW_TENDONS));
        if (!tendonFrame || !tendonFrame->GetTendonSheet()) return false;
        CTendonPropSheet& tendons = *tendonFrame->GetTendonSheet();
        for (int i = 0; i < tendons.GetPageCount(); ++i) {
            tendons.SetActivePage(i);
            CPropertyPage* shown = tendons.GetPage(i);
            if (shown->GetTemplate().id == 136) shown->SelectItem(CTendonGeomPrP::kIdCurve, 5);
            g.host.SyncAll();
            Settle();
            Check(g, *shown);
            Photograph(g, *tendonFrame, FileName(shown->GetTemplate().id, tendons.GetTabCaption(i)));
        }
        tendonFrame->ShowWindow(false);
        PumpMessages();
        {
            CTendonDesignDlg design(wnd, dynamic_cast<CVexaFrameDoc*>(opened));
            if (design.Create(wnd)) {
                design.SetZoomRect(CRect(80, 90, 300, 220), true);
                design.ShowWindow(true);
                g.host.SyncAll();
                Settle();
                Check(g, design);
                Photograph(g, design, "296-tendon-design.png");
                design.DestroyWindow();
            }
        }
        // The miscellaneous sheet: the axial-force, buckling and member pages.
        {
            if (!wnd->ChooseMenuItem(ID_MW_BUCKLING)) return false;
            PumpMessages();
            auto* misc = dynamic_cast<CMiscPropFrame*>(wnd->GetInputSheet(ID_MW_BUCKLING));
            if (!misc || !misc->GetMiscSheet()) return false;
            CMiscPropSheet& hosted = *misc->GetMiscSheet();
            for (int i = 0; i < hosted.GetPageCount(); ++i) {
                hosted.SetActivePage(i);
                CInputPage* page = hosted.GetInputPage(i);
                g.host.SyncAll();
                Settle();
                Check(g, *page);
                Photograph(g, *misc, FileName(page->Kind().templateId, hosted.GetTabCaption(i)));
            }
            misc->ShowWindow(false);
            PumpMessages();
        }
        // The reference-line copy dialog with the first line of the reference-line example as
        // its road alignment.
        {
            CStructure road(2);
            std::string text, messages;
            ReadTextFile(VEXA_TEST_DATA "/../../examples/refline.inp", text);
            road.CommandConvert(&text, &messages, 0, 0);
            if (CRefLine* source = road.GetRefLinePtr(1)) {
                CCopyReflineDlg copy(wnd, wnd);
                copy.TakeSource(*source);
                PushModalScript([&](CWnd& w) {
                    g.host.SyncAll();
                    Settle();
                    Check(g, w);
                    Photograph(g, w, "223-copy-reference-line.png");
                    static_cast<CDialog&>(w).EndDialog(IDOK);
                });
                copy.DoModal();
                ClearModalScripts();
            }
        }
        opened->SetModifiedFlag(false);
        return wnd->CloseModelWindow();
    });
    ShowModelWindowDialogs(g, solved);
    ShowRefLineSheet(g);
    ShowSolveDialogs(g);
    ShowListingDialogs(g, solved);
    ShowPlotDialogs(g, solved);
    auto open = [&doc](CWinApp& app) { return !doc.empty() && app.OpenDocumentFile(doc) != nullptr; };
    // The design program starts behind its welcome dialog, photographed and ended at once.
    PushModalScript([&g](CWnd& w) {
        g.host.SyncAll();
        Settle();
        Check(g, w);
        Photograph(g, w, "316-welcome.png");
        static_cast<CDialog&>(w).EndDialog(IDOK);
    });
    ShowProgram<CVexaDesignApp>(g, "design program", "design-program.png", open);
    // Again with automatic update switched on and the report rebuilt: its pages with headers,
    // scrolled to the third page.
    PushModalScript([](CWnd& w) { static_cast<CDialog&>(w).EndDialog(IDOK); });
    ShowProgram<CVexaDesignApp>(g, "design program's report", "design-report.png", [&doc](CWinApp& app) {
        auto* d = doc.empty() ? nullptr : dynamic_cast<CVexaDesignDoc*>(app.OpenDocumentFile(doc));
        if (!d) return false;
        d->SetAutoUpdate(1);
        d->UpdateDocument(1, 1, 8, 1, 0);
        // The third page's header and the report's first chapters at the top.
        CMDIChildWnd* child = app.GetMainFrame()->MDIGetActive();
        if (CView* view = child ? child->GetActiveView() : nullptr) view->ScrollToPosition(CPoint(0, 2 * 862));
        SettleScrolled(app);
        return d->GetPageCount() > 2;
    });
}

// The design program's own dialogs, each once with what it shows in use: the About box, the
// error and warning dialog with two errors and a warning, "2010 Test" and "Document update".
void ShowDesignDialogs(Gallery& g) {
    CResourceGuard resources(DesignResources());
    auto show = [&g](CDialog& dlg, const char* file) {
        PushModalScript([&g, &dlg, file](CWnd& w) {
            g.host.SyncAll();
            Settle();
            Check(g, w);
            Photograph(g, w, file);
            dlg.EndDialog(IDOK);
        });
        if (dlg.DoModal() == -1) g.faults.push_back(Format("%s: the dialog cannot be made", file));
    };
    design::CAboutDlg about;
    show(about, "100-about-vexadesign.png");
    vx::CErrAndWarDlg messages;
    messages.m_OkOnly = 1;
    messages.m_ErrText = "REINTYP, 12: the diameter 0 is not above 0\r\nREINTYP, 14: type 3 is defined twice\r\n";
    messages.m_WarText = "REINTYP, 20: the bar area is rounded to 314 mm2\r\n";
    show(messages, "139-error-and-warning-messages.png");
    C2010Test test;
    show(test, "330-dialog.png");
    CAutoUpdateDlg update;
    show(update, "322-document-update.png");
}

// The design program's small dialogs on the small test project (design-rc-beam.inp with reference
// line 1 "Deck"): the project, backup, surface-file, section step and listing dialogs modally,
// the progress windows and the modeless message window as their callers make them.
void ShowSmallDialogs(Gallery& g) {
    CResourceGuard resources(DesignResources());
    CStructure model(2);
    model.SetConcrCode(105);
    model.SetSteelCode(202);
    model.CreateDefaultContents(2, 0);
    // The example writes its listings into the working folder: a scratch one.
    const std::filesystem::path cwd = std::filesystem::current_path();
    std::filesystem::current_path(std::filesystem::temp_directory_path());
    for (const char* file : {"/../../examples/design-rc-beam.inp", "/../../design_app/tests/data/small-dialogs.inp"}) {
        std::ifstream in(std::string(VEXA_TEST_DATA) + file, std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::string messages;
        model.CommandConvert(&text, &messages, 0);
    }
    std::filesystem::current_path(cwd);
    model.SetAutoBackup(1);
    model.SetAutoBackupInt(5400000);
    auto show = [&g](CDialog& dlg, const char* file) {
        PushModalScript([&g, &dlg, file](CWnd& w) {
            g.host.SyncAll();
            Settle();
            Check(g, w);
            Photograph(g, w, file);
            dlg.EndDialog(IDCANCEL);
        });
        if (dlg.DoModal() == -1) g.faults.push_back(Format("%s: the dialog cannot be made", file));
    };
    design::CStartDlg start;
    start.SetStructure(&model);
    show(start, "287-design-start-new-project.png");
    design::CProjectDlg project;
    project.SetStructure(&model);
    show(project, "246-design-project-data.png");
    design::CAutoBackupDlg backup;
    backup.SetStructure(&model);
    show(backup, "270-design-automatic-backup.png");
    design::CVRmodDlg surface;
    surface.SetStructure(&model);
    show(surface, "277-vr-model-surface-file.png");
    // The section step dialog made from the box at station 25 of line 1, in front of a
    // cross-section window that is not shown.
    CSectionDesignDlg sectionWindow;
    CKeySection* box = nullptr;
    if (CRefLine* line = model.GetRefLinePtr(1))
        for (auto& ks : *line->GetKeySectionList())
            if (ks->GetStationNo() == 25.0) box = ks.get();
    if (box) {
        design::CSectionStepDlg step(*box, &sectionWindow);
        show(step, "117-step-to-view-sections.png");
    } else {
        g.faults.push_back("117-step-to-view-sections.png: the small test project has no box at station 25");
    }
    // The listing window with the key sections of the project listed.
    std::string text = "KEY SECTIONS\r\n\r\n  Ref.line   Station   Type   Name\r\n";
    for (const CRefLine* line : *model.GetRefLineList())
        for (const auto& ks : *line->GetKeySectionList())
            text += Format("  %8d %9.3f %6d   %s\r\n", line->GetNo(), ks->GetStationNo(), ks->GetType(),
                           ks->GetName().c_str());
    design::CListingDlg listing;
    listing.SetText(text);
    show(listing, "155-design-listing.png");
    auto shootModeless = [&g](CWnd& w, const char* file) {
        g.host.SyncAll();
        Settle();
        Check(g, w);
        Photograph(g, w, file);
    };
    design::CProgressDlg progress(0);
    if (progress.Create() == 1) {
        progress.StepIt();
        shootModeless(progress, "107-design-status.png");
        progress.DestroyWindow();
    } else {
        g.faults.push_back("107-design-status.png: the dialog cannot be made");
    }
    design::CDesignProgressDlg bar;
    if (bar.Create()) {
        bar.GetProgressCtrl()->SetPos(40);
        shootModeless(bar, "190-design-progress.png");
        bar.DestroyWindow();
    } else {
        g.faults.push_back("190-design-progress.png: the dialog cannot be made");
    }
    design::CModelessDlg modeless;
    if (modeless.Create()) {
        shootModeless(modeless, "207-dialog.png");
        modeless.DestroyWindow();
    } else {
        g.faults.push_back("207-dialog.png: the dialog cannot be made");
    }
}

// The design program's section dialogs on the small project of section-dialogs.inp, each as its
// caller sets it up: reference line 2 "Ramp" ("216-design-reference-line.png"), stepping on line 1
// ("218-section-geometry-by-station.png"), copying its section at 100 ("269-copy-cross-section.png"),
// the forces of free section 7 ("244-section-forces-view.png"), an N-M chart of section 8
// ("173-plot-loadcombinations.png") and section 7's groups ("214-connected-reinforcement-groups.png").
void ShowSectionDialogs(Gallery& g) {
    CResourceGuard resources(DesignResources());
    CStructure model(2);
    model.SetConcrCode(105);
    model.SetSteelCode(202);
    model.CreateDefaultContents(2, 0);
    const std::filesystem::path cwd = std::filesystem::current_path();
    std::filesystem::current_path(std::filesystem::temp_directory_path());
    {
        std::ifstream in(std::string(VEXA_TEST_DATA) + "/../../design_app/tests/data/section-dialogs.inp",
                         std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::string messages;
        model.CommandConvert(&text, &messages, 0);
    }
    std::filesystem::current_path(cwd);
    auto show = [&g](CDialog& dlg, const char* file) {
        PushModalScript([&g, &dlg, file](CWnd& w) {
            g.host.SyncAll();
            Settle();
            Check(g, w);
            Photograph(g, w, file);
            dlg.EndDialog(IDCANCEL);
        });
        if (dlg.DoModal() == -1) g.faults.push_back(Format("%s: the dialog cannot be made", file));
    };
    auto section = [&model](int line, double station) {
        std::unique_ptr<CWorkSection> ws(model.CreateWorkSection(0, 1, line, station, 0, nullptr, nullptr, 0));
        if (ws) ws->Update(0);
        return ws;
    };
    design::CRefLineDlg refLine;
    refLine.m_pRefLine = model.GetRefLinePtr(2);
    refLine.m_pStructure = &model;
    refLine.m_ExistingLine = 1;
    show(refLine, "216-design-reference-line.png");
    CSectionDesignDlg window;
    design::CStationStepDlg step(&window);
    step.m_pRefLine = model.GetRefLinePtr(1);
    step.SetWorkSection(section(1, 110.0).release());
    show(step, "218-section-geometry-by-station.png");
    auto deck = section(1, 100.0);
    design::CSectionCopyDlg copy;
    copy.m_pStructure = &model;
    copy.m_pSourceSection = deck.get();
    show(copy, "269-copy-cross-section.png");
    auto seven = section(0, 7.0);
    design::CSectionForceViewDlg forces;
    forces.SetWorkSection(seven.get());
    show(forces, "244-section-forces-view.png");
    auto eight = section(0, 8.0);
    CChart chart(1, "N-M", eight.get());
    chart.SetLimitState(1);
    chart.SetPlotAngle(2);
    std::array<int, 26> plot{};
    plot[0] = 1;
    plot[1] = 24;
    chart.SetPlotLoadcomb(plot);
    design::CChartPlotDlg chartPlot;
    chartPlot.m_pChart = &chart;
    show(chartPlot, "173-plot-loadcombinations.png");
    design::ReinfConnectionList connections;
    connections.push_back(std::make_unique<design::ReinfConnection>());
    connections.back()->no = 2;
    design::CConnectReinfDlg connect;
    connect.m_Kind = design::CConnectReinfDlg::kReinfGroups;
    connect.m_pConnections = &connections;
    connect.m_pWorkSection = seven.get();
    show(connect, "214-connected-reinforcement-groups.png");
    CShearReinfTypeDlg shearTypes;
    shearTypes.m_pStructure = &model;
    show(shearTypes, "185-shear-reinforcement-types.png");
}

// The design program's older geometry sheet on the small test project, each page once: the
// rectangular and circular pages on the box at station 25 of reference line 1 "Deck", the
// general page on a copy of it with its points listed ("135-rectangular.png",
// "136-circular.png", "137-general.png").
void ShowGeometrySheet(Gallery& g) {
    CResourceGuard resources(DesignResources());
    CStructure model(2);
    model.SetConcrCode(105);
    model.SetSteelCode(202);
    model.CreateDefaultContents(2, 0);
    const std::filesystem::path cwd = std::filesystem::current_path();
    std::filesystem::current_path(std::filesystem::temp_directory_path());
    for (const char* file : {"/../../examples/design-rc-beam.inp", "/../../design_app/tests/data/small-dialogs.inp"}) {
        std::ifstream in(std::string(VEXA_TEST_DATA) + file, std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::string messages;
        model.CommandConvert(&text, &messages, 0);
    }
    std::filesystem::current_path(cwd);
    CRefLine* line = model.GetRefLinePtr(1);
    CKeySection* box = nullptr;
    if (line)
        for (auto& ks : *line->GetKeySectionList())
            if (ks->GetStationNo() == 25.0) box = ks.get();
    if (!box) {
        g.faults.push_back("135-rectangular.png: the small test project has no box at station 25");
        return;
    }
    CKeySection copy(*box, 0);
    design::CRectGeomPage rect;
    design::CCircGeomPage circ;
    design::CGenGeomPage gen;
    rect.m_pKeySection = circ.m_pKeySection = box;
    gen.m_pKeySection = &copy;
    rect.m_nRefLineNo = circ.m_nRefLineNo = gen.m_nRefLineNo = 1;
    // The rectangular page shows the point and offset fields of its last connection choice.
    rect.m_nConnection = 3;
    design::CSectGeomSheet sheet("Cross section geometry", nullptr);
    sheet.m_bNewSection = 0;
    sheet.m_pStructure = &model;
    sheet.AddPage(&rect);
    sheet.AddPage(&circ);
    sheet.AddPage(&gen);
    const char* files[] = {"135-rectangular.png", "136-circular.png", "137-general.png"};
    PushModalScript([&](CWnd&) {
        for (int i = 0; i < sheet.GetPageCount(); ++i) {
            if (!sheet.SetActivePage(i)) {
                g.faults.push_back(Format("%s: the page cannot be shown", files[i]));
                continue;
            }
            g.host.SyncAll();
            Settle();
            Check(g, *sheet.GetPage(i));
            Photograph(g, sheet, files[i]);
        }
        Check(g, sheet);
        sheet.EndDialog(IDCANCEL);
    });
    if (sheet.DoModal() == -1) g.faults.push_back("135-rectangular.png: the sheet cannot be made");
}

// The design program's older parameter sheet on the small test project, each page once: the
// material form ("201-concrete.png", "202-reinforcement.png") and the design-parameter form
// ("206-section.png", "203-concrete.png", "204-reinforcement.png", "205-tendons.png").
void ShowParamSheet(Gallery& g) {
    CResourceGuard resources(DesignResources());
    CStructure model(2);
    model.SetConcrCode(101);
    model.CreateDefaultContents(2, 0);
    const std::filesystem::path cwd = std::filesystem::current_path();
    std::filesystem::current_path(std::filesystem::temp_directory_path());
    for (const char* file : {"/../../examples/design-rc-beam.inp", "/../../design_app/tests/data/small-dialogs.inp"}) {
        std::ifstream in(std::string(VEXA_TEST_DATA) + file, std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::string messages;
        model.CommandConvert(&text, &messages, 0);
    }
    std::filesystem::current_path(cwd);
    struct Form {
        const char* caption;
        int kind;
        std::vector<const char*> files;
    };
    const Form forms[] = {
        {"Material parameters", design::CParamSheet::kMaterials, {"201-concrete.png", "202-reinforcement.png"}},
        {"Design parameters",
         design::CParamSheet::kDesignParameters,
         {"206-section.png", "203-concrete.png", "204-reinforcement.png", "205-tendons.png"}},
    };
    for (const Form& form : forms) {
        const std::vector<const char*>& files = form.files;
        design::CParamSheet sheet(form.caption, nullptr, 0, form.kind);
        sheet.m_pStructure = &model;
        sheet.InitSheet(0);
        PushModalScript([&](CWnd&) {
            for (int i = 0; i < sheet.GetPageCount(); ++i) {
                if (!sheet.SetActivePage(i)) {
                    g.faults.push_back(Format("%s: the page cannot be shown", files[i]));
                    continue;
                }
                g.host.SyncAll();
                Settle();
                Check(g, *sheet.GetPage(i));
                Photograph(g, sheet, files[i]);
            }
            Check(g, sheet);
            sheet.PressCancel();
        });
        if (sheet.DoModal() == -1) g.faults.push_back(Format("%s: the sheet cannot be made", files[0]));
    }
}

// The design-calculations window as the view's command opens it on the designed beam of the
// results example, listing the concrete results of free sections 1 and 2 as values
// ("249-design-calculations.png"); from it the run dialog ("260-run-design-calculations.png"), the
// convergence settings ("325-convergence-settings.png") and the design setup dialog on setup 4
// ("189-design-setup.png") with its section ("235-design-setup-sections.png") and
// load-combination ("240-design-setup-combinations.png") selections, and the result list dialog
// on element sections 1 to 3 ("188-list-design-results.png").
void ShowDesignCalculations(Gallery& g) {
    const std::string doc = BatchProject(g.folder, "design-calc.vmd",
                                         {VEXA_TEST_DATA "/../../examples/design-rc-beam.inp",
                                          VEXA_TEST_DATA "/../../examples/design-rc-results.inp"});
    int shown = 0;
    auto shoot = [&g, &shown](CWnd& w, const char* file) {
        g.host.SyncAll();
        Settle();
        Check(g, w);
        Photograph(g, w, file);
        ++shown;
    };
    PushModalScript([](CWnd& w) { static_cast<CDialog&>(w).EndDialog(IDOK); });  // the welcome
    ShowProgram<CVexaDesignApp>(g, "design calculations", "design-calculations-program.png", [&](CWinApp& app) {
        if (doc.empty() || !app.OpenDocumentFile(doc)) return false;
        PushModalScript([&](CWnd& wnd) {
            auto& w = static_cast<CDesignCalcDlg&>(wnd);
            CDesignResOrder& o = *w.GetResOrder();
            o.SetSelectBy(CDesignResOrder::SELECT_BY_REFLINE);
            o.SetRefLineNo(0);
            o.SetCombCode(2);
            o.GetSectArrayPtr()->push_back({1, 2, 0, 0});
            o.GetCombArrayPtr()->push_back({1, 2});
            w.ClickToolButton(32955);
            w.ClickToolButton(CDesignCalcDlg::ID_VALUES_BUTTON);
            for (int i = 0; i < 20; ++i) {
                PumpMessages();
                IdleUpdateWindows();
            }
            // Laid out again once the window system has given the tool bar its height.
            g.host.SyncAll();
            Settle();
            const CRect client = w.GetClientRect();
            w.Resize(client.Width(), client.Height());
            shoot(w, "249-design-calculations.png");
            PushModalScript([&](CWnd& d) {
                shoot(d, "260-run-design-calculations.png");
                static_cast<CDialog&>(d).EndDialog(IDCANCEL);
            });
            w.ChooseMenuItem(CDesignCalcDlg::ID_RUN);
            for (int i = 0; i < 20; ++i) PumpMessages();
            PushModalScript([&](CWnd& d) {
                shoot(d, "325-convergence-settings.png");
                static_cast<CDialog&>(d).EndDialog(IDCANCEL);
            });
            w.ChooseMenuItem(CDesignCalcDlg::ID_CONVERGENCE);
            for (int i = 0; i < 20; ++i) PumpMessages();
            PushModalScript([&](CWnd& d) {
                auto& setup = static_cast<CDesignSetupDlg&>(d);
                if (auto* list = setup.GetControl<CComboBox>(CDesignSetupDlg::kIdSetupList))
                    for (int i = 0; i < list->GetCount(); ++i)
                        if (list->GetItemData(i) == 4) setup.SelectItem(CDesignSetupDlg::kIdSetupList, i);
                shoot(d, "189-design-setup.png");
                PushModalScript([&](CWnd& s) {
                    shoot(s, "235-design-setup-sections.png");
                    s.Click(IDCANCEL);
                });
                setup.Click(CDesignSetupDlg::kIdModifySections);
                PushModalScript([&](CWnd& l) {
                    shoot(l, "240-design-setup-combinations.png");
                    l.Click(IDCANCEL);
                });
                setup.Click(CDesignSetupDlg::kIdModifyCombinations);
                setup.Click(IDCANCEL);
            });
            w.ChooseMenuItem(CDesignCalcDlg::ID_SETUP);
            for (int i = 0; i < 20; ++i) PumpMessages();
            PushModalScript([&](CWnd& d) {
                auto& list = static_cast<CDesignListDlg&>(d);
                list.Click(CDesignListDlg::kIdElementSections);
                if (auto* sections = list.GetControl<CListBox>(CDesignListDlg::kIdSections)) {
                    for (int i = 0; i < sections->GetCount() && i < 3; ++i) sections->SetSel(i);
                    list.SendMessage(WM_COMMAND, MakeCommand(CDesignListDlg::kIdSections, LBN_SELCHANGE));
                }
                if (auto* combs = list.GetControl<CListBox>(CDesignListDlg::kIdCombinations)) combs->SetSel(0);
                shoot(d, "188-list-design-results.png");
                list.Click(IDCANCEL);
            });
            w.ChooseMenuItem(CDesignCalcDlg::ID_LIST_RESULTS);
            for (int i = 0; i < 20; ++i) PumpMessages();
            w.EndDialog(IDCANCEL);
        });
        app.GetMainFrame()->ChooseMenuItem(CVexaDesignView::ID_DESIGN_CALCULATIONS);
        for (int i = 0; i < 20; ++i) PumpMessages();
        ClearModalScripts();
        return shown == 7;
    });
}

// The three small dialogs of the capacity chart window on chart 1 of the capacity-chart example,
// as vexa-batch --codes 105,202 saves it, the chart calculated: its attributes
// ("169-chart-attributes.png"), a chart line with both rows ("168-chart-line.png") and its
// listing ("171-chart-listing.png").
void ShowChartDialogs(Gallery& g) {
    const std::string doc = BatchProject(g.folder, "chart.vmd",
                                         {"--codes", "105,202", VEXA_TEST_DATA "/../../examples/capacity-chart.inp"});
    int shown = 0;
    auto shoot = [&g, &shown](CDialog& d, const char* file) {
        PushModalScript([&g, &shown, &d, file](CWnd& w) {
            g.host.SyncAll();
            Settle();
            Check(g, w);
            Photograph(g, w, file);
            ++shown;
            d.EndDialog(IDCANCEL);
        });
        if (d.DoModal() == -1) g.faults.push_back(Format("%s: the dialog cannot be made", file));
    };
    PushModalScript([](CWnd& w) { static_cast<CDialog&>(w).EndDialog(IDOK); });  // the welcome
    ShowProgram<CVexaDesignApp>(g, "chart dialogs", "chart-dialogs-program.png", [&](CWinApp& app) {
        auto* d = doc.empty() ? nullptr : dynamic_cast<CVexaDesignDoc*>(app.OpenDocumentFile(doc));
        CChart* chart = d ? d->GetStructure()->GetChartPtr(1) : nullptr;
        if (!chart || chart->Update(0) != 1) return false;
        CChartAttDlg att;
        att.m_bInclHorzGrid = chart->GetInclHorzGrid();
        att.m_bInclVertGrid = chart->GetInclVertGrid();
        att.m_strName = *chart->GetName();
        att.m_dHorzFrom = chart->GetHorzFrom(), att.m_dHorzTo = chart->GetHorzTo();
        att.m_dHorzStep = chart->GetHorzStep(), att.m_strHorzText = *chart->GetHorzText();
        att.m_dVertFrom = chart->GetVertFrom(), att.m_dVertTo = chart->GetVertTo();
        att.m_dVertStep = chart->GetVertStep(), att.m_strVertText = *chart->GetVertText();
        att.m_nAxisPos = chart->GetAxisPos();
        shoot(att, "169-chart-attributes.png");
        CChartLineDlg line;
        line.m_nMode = 4;
        line.m_dPhi = 0.0;
        line.m_dN = -500.0;
        line.m_nLevel = 1;
        shoot(line, "168-chart-line.png");
        CChartListDlg listing;
        listing.m_pChart = chart;
        listing.m_pDoc = d;
        shoot(listing, "171-chart-listing.png");
        chart->DeleteWorkSection();
        return shown == 3;
    });
}

// The capacity chart window on the capacity-chart example with one chart of each type, as
// vexa-batch --codes 105,202 saves it: the window showing chart 1 ("157-capacity-chart.png") and
// the set-up dialog of each type as Modify opens it ("166-mn-chart-setup.png",
// "164-mk-chart-setup.png", "165-mm-chart-setup.png", "167-me-chart-setup.png").
void ShowCapacityChart(Gallery& g) {
    const std::filesystem::path input = g.folder / "capacity-charts.inp";
    {
        std::ifstream in(VEXA_TEST_DATA "/../../examples/capacity-chart.inp");
        std::ofstream out(input);
        out << in.rdbuf();
        out << "CHART, 2, 2, 0, 30, 1, 0, -3.5, 10, 10, \"M-K\"\nCHARTLN, 2, 0, 360, -500, 2\n"
               "CHART, 3, 3, 0, 30, 1, 0, -3.5, 10, 10, \"Mx-My\"\nCHARTLN, 3, 0, 360, -500, 2\n"
               "CHART, 4, 4, 0, 30, 1, 0, -3.5, 10, 10, -1.0, \"M-eps\"\nCHARTLN, 4, 0, 360, 0, 2\n";
    }
    const std::string doc = BatchProject(g.folder, "charts.vmd", {"--codes", "105,202", input.string()});
    int shown = 0;
    PushModalScript([](CWnd& w) { static_cast<CDialog&>(w).EndDialog(IDOK); });  // the welcome
    ShowProgram<CVexaDesignApp>(g, "capacity chart", "capacity-chart-program.png", [&](CWinApp& app) {
        auto* d = doc.empty() ? nullptr : dynamic_cast<CVexaDesignDoc*>(app.OpenDocumentFile(doc));
        if (!d || !d->GetStructure()) return false;
        CCapacityChartDlg window;
        window.m_pDoc = d;
        window.m_pStructure = d->GetStructure();
        PushModalScript([&](CWnd& w) {
            static const char* const files[] = {"166-mn-chart-setup.png", "164-mk-chart-setup.png",
                                                "165-mm-chart-setup.png", "167-me-chart-setup.png"};
            for (int i = 0; i < 4; ++i) {
                window.SelectItem(CCapacityChartDlg::kIdChartList, i);
                PushModalScript([&g, &shown, file = files[i]](CWnd& setup) {
                    g.host.SyncAll();
                    Settle();
                    Check(g, setup);
                    Photograph(g, setup, file);
                    ++shown;
                    static_cast<CDialog&>(setup).EndDialog(IDCANCEL);
                });
                window.OnModifyChart();
            }
            window.SelectItem(CCapacityChartDlg::kIdChartList, 0);
            g.host.SyncAll();
            Settle();
            Check(g, w);
            Photograph(g, w, "157-capacity-chart.png");
            ++shown;
            w.PressKey(VK_ESCAPE);
        });
        if (window.DoModal() == -1) g.faults.push_back("157-capacity-chart.png: the window cannot be made");
        return shown == 5;
    });
}

// The report's set-up dialogs as menu 129 opens them on the opened project: page setup, project
// data, and document setup with the chapter set-up of chapter 7 and the figure list of chapter 5
// (three plots) with a caption being edited.
void ShowReportSetup(Gallery& g) {
    const std::string doc = GalleryDocument(g.folder);
    int shown = 0;
    auto shoot = [&g, &shown](CWnd& w) {
        g.host.SyncAll();
        Settle();
        Check(g, w);
        Photograph(g, w, FileName(static_cast<CDialog&>(w).GetTemplate().id, w.GetWindowText()));
        ++shown;
    };
    auto shootAndCancel = [shoot](CWnd& w) {
        shoot(w);
        static_cast<CDialog&>(w).EndDialog(IDCANCEL);
    };
    PushModalScript([](CWnd& w) { static_cast<CDialog&>(w).EndDialog(IDOK); });  // the welcome
    ShowProgram<CVexaDesignApp>(g, "design program's set-up dialogs", "design-setup.png", [&](CWinApp& app) {
        auto* d = doc.empty() ? nullptr : dynamic_cast<CVexaDesignDoc*>(app.OpenDocumentFile(doc));
        if (!d || !d->GetDesignDoc()) return false;
        CDesignDoc& report = *d->GetDesignDoc();
        if (!report.GetChapAndPart(5, 7)) report.AddToContent(std::make_unique<CDesignDocText>(5, 7), 5, 7);
        for (const char* caption : {"Cross section at support", "Cross section at mid-span", "Reinforcement"}) {
            auto plot = std::make_unique<CDesignDocPlot>(1);
            plot->SetText(caption);
            report.GetChapAndPart(5, 7)->AddPlot(std::move(plot));
        }
        auto run = [&app](int command) {
            app.GetMainFrame()->ChooseMenuItem(command);
            for (int i = 0; i < 20; ++i) PumpMessages();
            ClearModalScripts();
        };
        PushModalScript(shootAndCancel);
        run(CVexaDesignView::ID_PAGE_SETUP);
        PushModalScript(shootAndCancel);
        run(CVexaDesignView::ID_PROJECT_DATA);
        PushModalScript([&](CWnd& w) {
            shoot(w);
            w.Click(1333);  // chapter 7
            w.Click(1331);  // chapter 5: the figure list
            static_cast<CDialog&>(w).EndDialog(IDCANCEL);
        });
        PushModalScript(shootAndCancel);
        PushModalScript([&](CWnd& w) {
            w.SelectItem(CChapPlSetupDlg::kIdList, 1);
            shoot(w);
            w.Click(CChapPlSetupDlg::kIdEdit);
            static_cast<CDialog&>(w).EndDialog(IDOK);
        });
        PushModalScript(shootAndCancel);
        run(CVexaDesignView::ID_DOCUMENT_SETUP);
        return shown == 6;
    });
}

// The frame program's report settings and message dialogs on the solved simple beam, as its
// report view's commands open them: page set-up, project data, and the document set-up with each
// chapter's dialog (chapter 2 with two figures), the front page and the plot-text dialog; then the
// messages dialog with a three-line error text, the slow rebuild's question and the small project
// dialogs. "132-document-page.png", "174-analysis-results.png" and the like.
void ShowFrameDialogs(Gallery& g, const std::string& solved) {
    CVexaFrameApp app;
    if (!app.InitInstance()) {
        g.faults.push_back("the frame program cannot start for its dialogs");
        return;
    }
    auto* doc = solved.empty() ? nullptr : dynamic_cast<CVexaFrameDoc*>(app.OpenDocumentFile(solved));
    CVexaFrameView* view = doc && !doc->GetViews().empty() ? dynamic_cast<CVexaFrameView*>(doc->GetViews().front())
                                                           : nullptr;
    auto shoot = [&g](CWnd& w) {
        g.host.SyncAll();
        Settle();
        Check(g, w);
        Photograph(g, w, FileName(static_cast<CDialog&>(w).GetTemplate().id, w.GetWindowText()));
    };
    auto shootAndEnd = [&](CWnd& w) {
        shoot(w);
        static_cast<CDialog&>(w).EndDialog(IDCANCEL);
    };
    if (!view) {
        g.faults.push_back("the frame program's dialogs: the solved project cannot be opened");
    } else {
        for (const char* caption : {"Moments, load case 1", "Displacements, load case 2"}) {
            auto plot = std::make_unique<CFrameDocPlot>();
            plot->SetText(caption);
            doc->AddPlotToPart(2, 19, std::move(plot));
        }
        PushModalScript(shootAndEnd);
        view->OnPageSetup();
        PushModalScript(shootAndEnd);
        view->OnProjectData();
        PushModalScript([&](CWnd& w) {
            auto& dlg = static_cast<CDialog&>(w);
            shoot(dlg);
            PushModalScript(shootAndEnd);
            dlg.Click(CDocumentDlg::kIdSpecifyFront);
            PushModalScript(shootAndEnd);
            dlg.Click(CDocumentDlg::kIdSpecifyGeometry);
            PushModalScript([&](CWnd& chapter) {
                auto& c = static_cast<CDialog&>(chapter);
                c.SelectItem(CCustChapterDlg::kIdList, 1);
                shoot(c);
                PushModalScript(shootAndEnd);
                c.Click(CCustChapterDlg::kIdEdit);
                c.EndDialog(IDCANCEL);
            });
            dlg.Click(CDocumentDlg::kIdSpecifyResults);
            PushModalScript(shootAndEnd);
            dlg.Click(CDocumentDlg::kIdSpecifyLoadcomb);
            PushModalScript(shootAndEnd);
            dlg.Click(CDocumentDlg::kIdSpecifySteel);
            dlg.EndDialog(IDCANCEL);
        });
        view->OnDocumentSetup();
    }
    ClearModalScripts();
    // The dialog library and the design program have a messages dialog 138 and a "Document
    // update" 322 of their own: these two are named after the program.
    auto show = [&](CDialog& dlg, const char* file = nullptr) {
        PushModalScript([&, file](CWnd& w) {
            if (!file) return shootAndEnd(w);
            g.host.SyncAll();
            Settle();
            Check(g, w);
            Photograph(g, w, file);
            dlg.EndDialog(IDCANCEL);
        });
        if (dlg.DoModal() == -1) g.faults.push_back(Format("template %d: the dialog cannot be made", dlg.GetTemplate().id));
    };
    frame::CErrAndWarDlg messages;
    messages.m_Errors = 1;
    messages.m_Text = "ELEM, 12: node 40 is not defined\r\nELEM, 13: node 41 is not defined\r\n"
                      "LOAD, 3: element 99 is not defined\r\n";
    show(messages, "138-vexaframe-messages.png");
    frame::CAutoUpdateDlg update;
    show(update, "322-vexaframe-document-update.png");
    CProjectDlg project(nullptr);
    show(project);
    CSaveDataDlg save;
    save.m_Text = "The project has changed.\r\nSave the data?";
    show(save);
    CAutoBackupDlg backup(doc ? doc->GetStructure() : nullptr);
    PushModalScript(shootAndEnd);
    if (backup.DoModal() == -1) g.faults.push_back("template 270: the dialog cannot be made");
    ClearModalScripts();
    for (CDocument* d : app.GetDocuments()) d->SetModifiedFlag(false);
    app.GetMainFrame()->ChooseMenuItem(ID_APP_EXIT);
    app.Run();
    app.ExitInstance();
}

// The tests' drawing window: its menu bar, two tool bars, bitmap and picture, then the same with
// Zoom Area chosen and a rubber band drawn from (40, 90) to (260, 200).
void ShowZoomWindow(Gallery& g) {
    uitest::CZoomWindow wnd;
    PushModalScript([&](CWnd& w) {
        g.host.SyncAll();
        Settle();
        Check(g, w);
        Photograph(g, w, "130-zoom-window.png");
        wnd.ChooseMenuItem(uitest::kIdZoomArea);
        PumpMessages();
        wnd.MouseAction(WM_LBUTTONDOWN, CPoint(40, 90), MK_LBUTTON);
        wnd.MouseAction(WM_MOUSEMOVE, CPoint(260, 200), MK_LBUTTON);
        PumpMessages();
        g.host.SyncAll();
        Settle();
        Photograph(g, w, "130-zoom-window-band.png");
        ReleaseCapture();
        SetCursor(IDC_ARROW);
        wnd.EndDialog(IDCANCEL);
    });
    if (wnd.DoModal() == -1) g.faults.push_back("the zoom window cannot be made");
}

// The dialog library's windows, each once on a small project (nodes 1 to 4, reference line 1 with a
// 400 x 600 rectangle at stations 0 and 100), as the programs open them through the library's
// interface: its modal types under modal scripts, the alias window as a caller shows it, and the
// messages dialog as the alias window's Apply opens it.
// The cross-section geometry window on each of its tabs with a small project's texts, and the
// section geometry dialog in each of its shapes: "cross-sections-1020-section.png",
// "1008-cross-section-box.png" and the like.
void ShowSectionGeometry(Gallery& g, CStructure& project, CVexaDlg& library) {
    const std::string input = "XSECT, 1, 20, MASSIVE, CONCR, 1, 1, 1, \"General B\"\r\n";
    std::string refused;
    project.CommandConvert(&input, &refused, 0);
    project.SetASCIICommand(1601, "XSECT, 1, 0.000, RECT, CONCR, 1, 1, 1 \"A\"\r\n"
                                  "XSECT, 1, 20.000, MASSIVE, CONCR, 1, 1, 1 \"General B\"\r\n"
                                  "XSECT, 1, 100.000, RECT, CONCR, 1, 1, 1 \"B\"\r\n");
    project.SetASCIICommand(1603, "DIM, 1, 0.000, 400.0, 600.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0\r\n");
    project.SetASCIICommand(1602, "PT, 1, 20.000,  1, ABS, 0.0, 0.0\r\nPT, 1, 20.000,  2, ABS, 400.0, 0.0\r\n"
                                  "PT, 1, 20.000,  3, ABS, 400.0, 600.0\r\nPT, 1, 20.000,  4, ABS, 0.0, 600.0\r\n");
    project.SetASCIICommand(1606, "CONN, 1, 20.000, 2, 3, 0.100, -0.050\r\n");
    project.SetASCIICommand(1801, "SECTFACE  1     20.000  1  4  1  UPPER   \r\n");
    std::unique_ptr<CWnd> frame(library.CreateModelessWindow(7, &project, nullptr, 0));
    auto* sheet =
        frame ? dynamic_cast<CPropertySheet*>(frame->GetChildren().empty() ? nullptr : frame->GetChildren().front())
              : nullptr;
    if (!sheet) {
        g.faults.push_back("the cross-section geometry window cannot be made");
    } else {
        for (int i = 0; i < sheet->GetPageCount(); ++i) {
            if (!sheet->SetActivePage(i)) {
                g.faults.push_back(Format("the cross-section geometry window cannot show its page %d", i));
                continue;
            }
            CPropertyPage& page = *sheet->GetPage(i);
            // Line 1, whose sections the pages' lists then offer.
            for (int id : {1015, 1615})
                if (auto* lines = page.GetControl<CComboBox>(id))
                    for (int k = 0; k < lines->GetCount(); ++k)
                        if (lines->GetItemData(k) == 1) page.SelectItem(id, k);
            g.host.SyncAll();
            Settle();
            Check(g, page);
            Photograph(g, *frame, "cross-sections-" + FileName(page.GetTemplate().id, page.GetCaption()));
        }
        frame->ShowWindow(SW_HIDE);
    }
    frame.reset();
    for (int shape = 0; shape < 5; ++shape) {
        PushModalScript([&](CWnd& w) {
            auto& dlg = static_cast<CDialog&>(w);
            dlg.SelectItem(1033, shape);
            g.host.SyncAll();
            Settle();
            Check(g, dlg);
            auto* shapes = dlg.GetControl<CComboBox>(1033);
            Photograph(g, dlg, FileName(1008, dlg.GetWindowText() + " " + shapes->GetText(shape)));
            dlg.EndDialog(IDCANCEL);
        });
        library.DoModalDialog(5, &project, 0, nullptr);
        ClearModalScripts();
    }
}

void ShowDialogLibrary(Gallery& g) {
    CStructure project(2);
    project.SetConcrCode(105);
    project.CreateDefaultContents(2, 0);
    const std::string input = "NODEINS, 1, 4, 1, 0, 0, 0, 1.0\r\nREFLINE, 1, 1, \"Axis\"\r\n"
                              "RFLHORI, 1, 1, 1, 0, 0, 0, 100, 100, 0\r\n"
                              "XSECT, 1, 0, 11, CONCR, 1, 1, 1, \"A\"\r\nDIM, 1, 0, 400, 600\r\n"
                              "XSECT, 1, 100, 11, CONCR, 1, 1, 1, \"B\"\r\nDIM, 1, 100, 400, 600\r\n"
                              "PI = 3.14\r\n";
    std::string messages;
    project.CommandConvert(&input, &messages, 0);
    project.ReCalcAllKeySections(0);
    project.SetASCIICommand(CAliasDlg::kAliasGroup, "PI = 3.14\r\nSPAN = 10.0\r\n");
    CVexaDlg library;
    auto shoot = [&g](CWnd& w) {
        g.host.SyncAll();
        Settle();
        Check(g, w);
        Photograph(g, w, FileName(w.GetDlgCtrlID(), w.GetWindowText()));
    };
    auto modal = [&](int type, void* arg, std::function<void(CDialog&)> drive) {
        PushModalScript([&](CWnd& w) {
            drive(static_cast<CDialog&>(w));
            if (w.IsWindow()) static_cast<CDialog&>(w).EndDialog(IDCANCEL);
        });
        library.DoModalDialog(type, &project, 0, arg);
        ClearModalScripts();
    };
    modal(0, nullptr, shoot);
    modal(1, nullptr, shoot);
    modal(9, nullptr, shoot);
    std::string listing;
    CListServer server(&project);
    server.MakeListing(201, listing);
    modal(6, &listing, shoot);
    modal(10, nullptr, [&](CDialog& dlg) {
        auto select = [&dlg](int id, const char* start) {
            auto* box = dlg.GetControl<CListBox>(id);
            for (int i = 0; box && i < box->GetCount(); ++i)
                if (box->GetText(i).rfind(start, 0) == 0) dlg.SelectItem(id, i);
        };
        select(1748, "Reference line data");
        select(1749, "Section point coordinate table");
        shoot(dlg);
        PushModalScript([&](CWnd& w) {
            w.SelectItem(1615, 1);  // reference line 1: line 0 comes first
            if (auto* points = static_cast<CDialog&>(w).GetControl<CListBox>(1213); points && points->GetCount() > 2) {
                points->SetSel(0);
                points->SetSel(2);
            }
            w.Type(2050, "100");
            w.Type(1129, "50");
            shoot(w);
            static_cast<CDialog&>(w).EndDialog(IDCANCEL);
        });
        dlg.Click(1806);
    });
    // The beam wizard: each of its pages in turn, reached by Next as a user reaches it.
    PushModalScript([&](CWnd& w) {
        auto& sheet = static_cast<CPropertySheet&>(w);
        for (int i = 0; i < sheet.GetPageCount(); ++i) {
            if (i > 0 && !sheet.PressNext()) {
                g.faults.push_back(Format("the beam wizard's page %d cannot be reached", i));
                break;
            }
            CPropertyPage& page = *sheet.GetPage(i);
            g.host.SyncAll();
            Settle();
            Check(g, page);
            Photograph(g, sheet, FileName(page.GetTemplate().id, page.GetCaption()));
        }
        sheet.PressCancel();
    });
    library.DoModalDialog(100, &project, 0, nullptr);
    ClearModalScripts();
    // Its summary after a calculation at the defaults, which needs a project of code 101 or 102.
    {
        CStructure beam(2);
        beam.SetConcrCode(101);
        beam.SetSteelCode(201);
        beam.CreateDefaultContents(2, 0);
        beam.SetName("Beam wizard");
        PushModalScript([&](CWnd& w) {
            auto& sheet = static_cast<CPropertySheet&>(w);
            while (sheet.GetActiveIndex() < sheet.GetPageCount() - 1 && sheet.PressNext()) {}
            CPropertyPage& last = *sheet.GetActivePage();
            last.Click(1398);  // "Calculate!"
            PushModalScript([&](CWnd& listing) {
                g.host.SyncAll();
                Settle();
                Check(g, listing);
                Photograph(g, listing, "155-beam-wizard-summary.png");
                static_cast<CDialog&>(listing).EndDialog(IDOK);
            });
            if (!last.GetDlgItem(1137) || !last.GetDlgItem(1137)->IsWindowEnabled())
                g.faults.push_back("the beam wizard does not calculate its defaults");
            else
                last.Click(1137);  // "View Results..."
            sheet.PressCancel();
        });
        library.DoModalDialog(100, &beam, 0, nullptr);
        ClearModalScripts();
    }
    // The parameter sheets of each concrete code whose pages differ, every page in turn, on the
    // small project made under that code: "101-107-concrete.png" (material),
    // "des-105-1035-section.png" (design) and the like. The section pages are photographed once more with their steel half (set 2,
    // a steel set of every code), "des-101-1010-section-steel.png".
    auto sheets = [&](int type, const char* what, const char* prefix, std::initializer_list<int> codes) {
        for (int code : codes) {
            CStructure sets(2);
            sets.SetConcrCode(code);
            sets.CreateDefaultContents(2, 0);
            std::string refused;
            sets.CommandConvert(&input, &refused, 0);
            PushModalScript([&](CWnd& w) {
                auto& sheet = static_cast<CPropertySheet&>(w);
                for (int i = 0; i < sheet.GetPageCount(); ++i) {
                    if (!sheet.SetActivePage(i)) {
                        g.faults.push_back(Format("the %s sheet of code %d cannot show its page %d", what, code, i));
                        continue;
                    }
                    CPropertyPage& page = *sheet.GetPage(i);
                    const std::string name =
                        Format("%s%d-", prefix, code) + FileName(page.GetTemplate().id, page.GetCaption());
                    g.host.SyncAll();
                    Settle();
                    Check(g, page);
                    Photograph(g, sheet, name);
                    if (type == 3 && i == 0 && page.SelectItem(kIdParamList, 1)) {
                        g.host.SyncAll();
                        Settle();
                        Check(g, page);
                        Photograph(g, sheet, name.substr(0, name.size() - 4) + "-steel.png");
                    }
                }
                sheet.PressCancel();
            });
            if (library.DoModalDialog(type, &sets, 0, nullptr) != IDCANCEL)
                g.faults.push_back(Format("the %s sheet of code %d does not show", what, code));
            ClearModalScripts();
        }
    };
    sheets(2, "material", "", {101, 103, 104, 105, 106});
    sheets(3, "design", "des-", {101, 103, 104, 105});
    // The forces dialog with three lines inserted: ULS, SLS with a combination for the permanent
    // loads, and PLS on section 2.
    modal(4, nullptr, [&](CDialog& dlg) {
        dlg.Type(1007, "-1500");
        dlg.Type(1008, "250.5");
        dlg.Click(1006);
        dlg.SelectItem(1284, 2);
        dlg.Click(1014);
        dlg.Type(1289, "1");
        dlg.Type(1010, "80");
        dlg.Click(1006);
        dlg.SelectItem(1284, 1);
        dlg.Click(1014);
        dlg.Type(1288, "2");
        dlg.Click(1006);
        shoot(dlg);
    });
    {
        std::unique_ptr<CWnd> alias(library.CreateModelessWindow(11, &project, nullptr, 0));
        if (!alias) {
            g.faults.push_back("the alias window cannot be made");
        } else {
            alias->ShowWindow(SW_SHOW);
            shoot(*alias);
            alias->ShowWindow(SW_HIDE);
        }
    }
    ShowSectionGeometry(g, project, library);
    CResourceGuard resources(GetDllResourceHandle());
    ::CErrAndWarDlg messagesDlg;
    // The messages of an alias the alias window's Apply refuses.
    const std::string refused = "Y = Q + 1\r\n";
    std::string refusal;
    project.CommandConvert(&refused, &refusal, 0);
    messagesDlg.SetMessages(refusal);
    PushModalScript([&](CWnd& w) {
        shoot(w);
        messagesDlg.EndDialog(IDOK);
    });
    messagesDlg.DoModal();
}

// The drivers, and the template each claims from its module (0: none).
struct Driver {
    int templateId;
    void (*run)(Gallery& g);
};
// The progress window as SOLVE shows it while an analysis runs: titled, no bar, Cancel disabled,
// a status line of the run. The bare template keeps its own photograph.
void ShowAnalysisProgress(Gallery& g) {
    CCommandProgress progress("Frame analysis");
    progress.Status()->SetWindowText("Building system matrices!");
    if (!progress.Window().IsWindow()) {
        g.faults.push_back("the progress window cannot be made");
        return;
    }
    g.host.SyncAll();
    Settle();
    Check(g, progress.Window());
    Photograph(g, progress.Window(), "107-frame-analysis.png");
}

constexpr Driver kDrivers[] = {{uitest::kZoomTemplate, ShowZoomWindow}, {0, ShowPrograms}, {0, ShowAnalysisProgress}};

// Every module's bare templates, each module's under its guard, then its drivers.
void ShowModule(Gallery& g, const CResourceModule& module, bool withDrivers) {
    CResourceGuard guard(module);
    std::vector<const DlgTemplate*> pages;
    for (const DlgTemplate* t : module.GetTables().templates) {
        if (std::any_of(std::begin(kDrivers), std::end(kDrivers),
                        [&](const Driver& d) { return d.templateId == t->id; }))
            continue;
        if (t->style & DS_CHILD)
            pages.push_back(t);
        else
            ShowDialog(g, *t);
    }
    ShowPages(g, pages);
    if (withDrivers)
        for (const Driver& d : kDrivers) d.run(g);
}

// The model window's display dialogs over the solved project: the frame view dialog (142), the
// visible-element dialog (185) while a marked area is spanned in the X-Z plane view, with the
// model window showing the rectangle, and the attributes dialog (326) with node and element
// numbers ticked, with the model window drawing them.
void ShowModelWindowDialogs(Gallery& g, const std::string& solved) {
    ShowProgram<CVexaFrameApp>(g, "model window dialogs", "133-model-window-main.png", [&](CWinApp& app) {
        CDocument* opened = solved.empty() ? nullptr : app.OpenDocumentFile(solved);
        if (!opened || !app.GetMainFrame()->ChooseMenuItem(ID_ANALYSIS_FRAME)) return false;
        PumpMessages();
        auto* view = opened->GetViews().empty() ? nullptr : dynamic_cast<CVexaFrameView*>(opened->GetViews().front());
        CFrameInput* wnd = view ? view->GetModelWindow() : nullptr;
        if (!wnd || !wnd->IsWindow()) return false;
        auto settle = [&] {
            SettleProgram(app);
            g.host.SyncAll();
            Settle();
        };
        auto shoot = [&](CWnd& w, const char* file, bool check) {
            settle();
            if (check) Check(g, w);
            Photograph(g, w, file);
        };
        auto step = [&](bool done, const char* what) {
            if (!done) g.faults.push_back(Format("model window dialogs: %s failed", what));
            return done;
        };
        // Each picture is taken when its steps went well; the window is closed in any case, so
        // that the program can end.
        auto pictures = [&] {
            settle();
            if (!step(wnd->ExecuteCommand(33117), "View 1") || !step(wnd->ExecuteCommand(ID_MW_VIEW), "View..."))
                return false;
            settle();
            CDialog* frameView = wnd->GetDisplayDialog(CFrameViewDlg::kTemplateId);
            if (!step(frameView != nullptr, "the frame view dialog")) return false;
            shoot(*frameView, "142-frame-view.png", true);
            frameView->PressKey(VK_ESCAPE);
            settle();

            if (!step(wnd->ExecuteCommand(33213), "X-Z plane") ||
                !step(wnd->ExecuteCommand(ID_MW_VISIBLE), "Visible elements..."))
                return false;
            settle();
            auto* select = dynamic_cast<CSelectDlg*>(wnd->GetDisplayDialog(CSelectDlg::kTemplateId));
            if (!step(select != nullptr, "the visible elements dialog")) return false;
            select->Type(CSelectDlg::kIdLast, "11");
            select->Type(CSelectDlg::kIdIncrement, "2");
            select->Click(CSelectDlg::kIdInsert);
            select->Click(CSelectDlg::kIdMarkArea);
            shoot(*select, "185-visible-elements.png", true);
            const CRect client = wnd->GetClientRect();
            wnd->MouseAction(WM_LBUTTONDOWN, CPoint(client.Width() / 3, client.Height() / 3));
            PumpMessages();
            wnd->MouseAction(WM_MOUSEMOVE, CPoint(client.Width() * 2 / 3, client.Height() * 3 / 4), MK_LBUTTON);
            PumpMessages();
            g.host.SyncAll();
            Settle();
            Photograph(g, *wnd, "133-model-window-marked-area.png");
            wnd->MouseAction(WM_LBUTTONDOWN, CPoint(client.Width() * 2 / 3, client.Height() * 3 / 4));
            // The next paint shows the nodes inside the rectangle and the elements between them.
            shoot(*wnd, "133-model-window-area-shown.png", false);
            select->Click(CSelectDlg::kIdSelectAll);
            select->PressKey(VK_ESCAPE);
            settle();

            if (!step(wnd->ExecuteCommand(33117), "View 1") ||
                !step(wnd->ExecuteCommand(ID_MW_ATTRIBUTES), "Attributes..."))
                return false;
            settle();
            CDialog* attributes = wnd->GetDisplayDialog(CAttributesFrameDlg::kTemplateId);
            if (!step(attributes != nullptr, "the attributes dialog")) return false;
            attributes->Click(1120);
            attributes->Click(1162);
            shoot(*attributes, "326-attributes.png", true);
            shoot(*wnd, "133-model-window-attributes.png", false);

            // The specification dialog behind each kind of "..." button, as it opens; the rebar
            // groups' button is hidden, so that dialog is opened directly.
            const struct {
                int more;
                const char* file;
            } specs[] = {
                {1220, "154-specify-scaling.png"},          {1018, "155-specify-global-axis-scale.png"},
                {1223, "156-specify-geometric-sections.png"}, {1022, "161-specify-displacement-plot.png"},
                {1222, "162-specify-loadcase-plot.png"},    {1023, "163-specify-section-forces-plot.png"},
                {1024, "253-specify-reference-line-plot.png"}, {1026, "300-specify-wind-factor-plot.png"},
                {1025, "301-specify-mass-plot.png"},        {1027, "303-specify-tendon-plot.png"},
                {1028, "330-specify-design-results.png"},   {0, "254-specify-rebar-groups.png"},
            };
            for (const auto& spec : specs) {
                bool shown = false;
                PushModalScript([&](CWnd& w) {
                    g.host.SyncAll();
                    Settle();
                    Check(g, w);
                    Photograph(g, w, spec.file);
                    shown = true;
                    static_cast<CDialog&>(w).EndDialog(IDCANCEL);
                });
                if (spec.more) {
                    attributes->Click(spec.more);
                } else {
                    CPlotSpecRebarDlg rebar(attributes);
                    rebar.DoModal();
                }
                settle();
                ClearModalScripts();
                step(shown, spec.file);
            }

            // The design-result plot dialogs, the concrete one with a reinforcement item chosen.
            if (!step(wnd->ExecuteCommand(ID_MW_PLOT_STEEL), "Plot steel design results...")) return false;
            settle();
            CResultPlotDlg* steel = wnd->GetPlotDialog(CPlotFrameDesResDlg::kTemplateId);
            if (!step(steel && steel->IsWindow(), "the steel design-result dialog")) return false;
            steel->SelectItem(CPlotFrameDesResDlg::kIdList, 0);
            shoot(*steel, "329-plot-steel-design-results.png", true);
            steel->Click(IDOK);
            if (!step(wnd->ExecuteCommand(ID_MW_PLOT_CONCRETE), "Plot concrete design results...")) return false;
            settle();
            CResultPlotDlg* concrete = wnd->GetPlotDialog(CPlotFrameConDesResDlg::kTemplateId);
            if (!step(concrete && concrete->IsWindow(), "the concrete design-result dialog")) return false;
            concrete->SelectItem(CPlotFrameConDesResDlg::kIdItems[0], 5);
            concrete->SelectItem(CPlotFrameConDesResDlg::kIdItems[1], 1);
            shoot(*concrete, "262-plot-concrete-design-results.png", true);
            concrete->Click(IDOK);
            settle();
            return true;
        };
        const bool done = pictures();
        opened->SetModifiedFlag(false);
        return wnd->CloseModelWindow() && done;
    });
}

// The solve dialogs, the dynamic-properties listing and the program information. "Solve
// Analysis" (272) over the simple beam with two models after "Solve All Analysis": analysis 1 of
// the whole beam completes, analysis 2 of its left half alone (a mechanism) fails; the completed
// one chosen for its information. "Solve" (158) and "List dynamic properties" (238) over the
// earthquake example as vexa-batch saves it; "Program info" (181) with a text longer than its box.
void ShowSolveDialogs(Gallery& g) {
    // The analyses say what they find in message boxes; answered at once, as nobody sits here.
    const MessageBoxHandler oldBoxes =
        SetMessageBoxHandler([](const std::string&, const std::string&, unsigned) { return IDOK; });
    const std::string models = (std::filesystem::path(g.folder) / "solve-analyses.inp").string();
    WriteTextFile(models, "MODEL, 1,, 3, 1, 10, 1, \"Whole beam\"\r\n"
                          "MODEL, 2,, 3, 1, 5, 1, \"Left half\"\r\n"
                          "CALCGRP, 1, STATIC, 1, 2, 1, \"Dead and live\"\r\n"
                          "ANALYSIS, 1, 1, 1, 0, 0, \"Whole beam\"\r\n"
                          "ANALYSIS, 2, 2, 1, 0, 0, \"Left half alone\"\r\n");
    const std::string analyses =
        BatchProject(g.folder, "frame-analyses.vmd", {VEXA_TEST_DATA "/../../examples/simple-beam-solve.inp", models});
    const std::string quake =
        BatchProject(g.folder, "frame-quake.vmd", {VEXA_TEST_DATA "/../../examples/earthquake.inp"});
    // The model window over a project; the steps run with the window open and it is closed after.
    auto withModelWindow = [&g](const char* name, const char* file, const std::string& project,
                                std::function<bool(CFrameInput&)> steps) {
        ShowProgram<CVexaFrameApp>(g, name, file, [&](CWinApp& app) {
            CDocument* opened = project.empty() ? nullptr : app.OpenDocumentFile(project);
            if (!opened || !app.GetMainFrame()->ChooseMenuItem(ID_ANALYSIS_FRAME)) return false;
            PumpMessages();
            auto* view =
                opened->GetViews().empty() ? nullptr : dynamic_cast<CVexaFrameView*>(opened->GetViews().front());
            CFrameInput* wnd = view ? view->GetModelWindow() : nullptr;
            if (!wnd || !wnd->IsWindow()) return false;
            const bool done = steps(*wnd);
            ClearModalScripts();
            opened->SetModifiedFlag(false);
            return wnd->CloseModelWindow() && done;
        });
    };
    auto shoot = [&g](CWnd& w, const char* file) {
        g.host.SyncAll();
        Settle();
        Check(g, w);
        Photograph(g, w, file);
    };
    withModelWindow("solve-analysis dialog", "frame-program-solve-analysis.png", analyses, [&](CFrameInput& wnd) {
        bool shown = false;
        PushModalScript([&](CWnd& w) {
            auto& d = static_cast<CDialog&>(w);
            w.SelectItem(CSolveAnalysisDlg::kIdAll, 0);
            w.Click(CSolveAnalysisDlg::kIdAdd);
            w.Click(CSolveAnalysisDlg::kIdSolveAll);
            ClearModalScripts();
            w.SelectItem(CSolveAnalysisDlg::kIdAll, 0);
            // The summary of the run beside the information of the completed analysis.
            d.SetDlgItemText(CSolveAnalysisDlg::kIdStatus, "Completed! \r\nErrors found!");
            shown = wnd.GetStructure()->GetAnalysisPtr(1)->GetAnalysisStatus() == 1 &&
                    wnd.GetStructure()->GetAnalysisPtr(2)->GetAnalysisStatus() == 2;
            shoot(w, "272-solve-analysis.png");
            d.EndDialog(IDCANCEL);
        });
        // Warnings of a run would ask whether it goes on: "Continue".
        PushModalScript([](CWnd& w) { static_cast<CDialog&>(w).EndDialog(IDOK); });
        wnd.ChooseMenuItem(ID_MW_SOLVE_ANALYSIS);
        PumpMessages();
        if (!shown) g.faults.push_back("template 272: the run did not give one completed and one failed analysis");
        return shown;
    });
    withModelWindow("solve dialogs", "frame-program-solve.png", quake, [&](CFrameInput& wnd) {
        int shown = 0;
        PushModalScript([&](CWnd& w) {
            w.Click(CSolveDlg::kIdStatic);
            w.Click(CSolveDlg::kIdEigen);
            w.Click(CSolveDlg::kIdQuake);
            shoot(w, "158-solve.png");
            ++shown;
            static_cast<CDialog&>(w).EndDialog(IDCANCEL);
        });
        CSolveDlg solve(&wnd);
        solve.DoModal();
        PushModalScript([&](CWnd& w) {
            w.SelectItem(CListDynPropDlg::kIdSection, 1);
            shoot(w, "238-list-dynamic-properties.png");
            ++shown;
            static_cast<CDialog&>(w).EndDialog(IDCANCEL);
        });
        CListDynPropDlg list(&wnd);
        list.DoModal();
        return shown == 2;
    });
    // The wind dialogs over the same project: "Wind spectra" (288) with a second spectrum applied
    // and "von Karman" chosen, its listing parameters (222), and the basic wind speed (212) for
    // Bergen after its four factor dialogs (230, 229, 217, 225), each photographed as it is used.
    withModelWindow("wind dialogs", "frame-program-wind.png", quake, [&](CFrameInput& wnd) {
        int shown = 0;
        PushModalScript([&](CWnd& w) {
            w.Type(CWindSpectraDlg::kIdNo, "9");
            w.Type(CWindSpectraDlg::kIdName, "Coast");
            w.Type(CWindSpectraDlg::kIdHeight, "40");
            w.Type(CWindSpectraDlg::kIdValues[0], "0.12");
            w.Click(CWindSpectraDlg::kIdApply);
            w.SelectItem(CWindSpectraDlg::kIdType, 1);
            shoot(w, "288-wind-spectra.png");
            ++shown;
            PushModalScript([&](CWnd& p) {
                shoot(p, "222-wind-parameters.png");
                ++shown;
                static_cast<CDialog&>(p).EndDialog(IDCANCEL);
            });
            // The dialog library's listing window, ended at once.
            PushModalScript([](CWnd& l) { static_cast<CDialog&>(l).EndDialog(IDOK); });
            w.Click(CWindSpectraDlg::kIdListing);
            ClearModalScripts();
            static_cast<CDialog&>(w).EndDialog(IDOK);
        });
        wnd.ChooseMenuItem(ID_MW_WIND_SPECTRA);
        PumpMessages();
        int bergen = 0;
        for (const char* row : WindMunicipalityRows()) {
            WindMunicipality m;
            if (ReadWindMunicipality(row, m) && m.number == "1201") break;
            ++bergen;
        }
        CWindDetails details(&wnd);
        PushModalScript([&](CWnd& w) {
            w.SelectItem(CWindDetails::kIdMunicipality, bergen);
            PushModalScript([&](CWnd& f) {
                f.SelectItem(CWindDirectionFactor::kIdRegion, 7);
                f.SelectItem(CWindDirectionFactor::kIdDirection, 5);
                shoot(f, "230-direction-factor.png");
                ++shown;
                static_cast<CDialog&>(f).Click(IDOK);
            });
            PushModalScript([&](CWnd& f) {
                f.SelectItem(CWindYearFactor::kIdPeriod, 0);
                shoot(f, "229-year-season-factor.png");
                ++shown;
                static_cast<CDialog&>(f).Click(IDOK);
            });
            PushModalScript([&](CWnd& f) {
                f.Type(CWindLevelFactor::kIdHeight, "1000");
                shoot(f, "217-hight-above-sealevel-factor.png");
                ++shown;
                static_cast<CDialog&>(f).Click(IDOK);
            });
            PushModalScript([&](CWnd& f) {
                f.SelectItem(CWindProbFactor::kIdPeriod, 0);
                shoot(f, "225-wind-probability-factor.png");
                ++shown;
                static_cast<CDialog&>(f).Click(IDOK);
            });
            for (int id : {CWindDetails::kIdDirectionDetails, CWindDetails::kIdYearDetails,
                           CWindDetails::kIdLevelDetails, CWindDetails::kIdProbDetails})
                w.Click(id);
            w.Click(CWindDetails::kIdApply);
            shoot(w, "212-basic-wind-speed.png");
            ++shown;
            static_cast<CDialog&>(w).EndDialog(IDCANCEL);
        });
        details.DoModal();
        ClearModalScripts();
        if (shown != 7) g.faults.push_back(Format("wind dialogs: %d of 7 pictures taken", shown));
        return shown == 7;
    });
    // "Earhquake spectra" (292) over the same project: spectrum 1 by its points with point 2
    // chosen, then the code set after "By seismic design code".
    withModelWindow("earthquake spectra", "frame-program-quake-spectra.png", quake, [&](CFrameInput& wnd) {
        int shown = 0;
        PushModalScript([&](CWnd& w) {
            w.SelectItem(CEarthQuakeSpectraDlg::kIdPoints, 1);
            shoot(w, "292-earthquake-spectra-by-points.png");
            ++shown;
            w.Click(CEarthQuakeSpectraDlg::kIdByCode);
            shoot(w, "292-earthquake-spectra-by-code.png");
            ++shown;
            static_cast<CDialog&>(w).EndDialog(IDCANCEL);
        });
        wnd.ChooseMenuItem(ID_MW_QUAKE_SPECTRA);
        PumpMessages();
        if (shown != 2) g.faults.push_back(Format("earthquake spectra: %d of 2 pictures taken", shown));
        return shown == 2;
    });
    // Section mode over the prestressed girder on line 1: "Attributes" (227) with point numbers
    // and the centre of gravity ticked beside the section it draws, and "Step to view sections"
    // (228) after stepping to 17.5 m.
    const std::string girder =
        BatchProject(g.folder, "frame-girder.vmd", {VEXA_TEST_DATA "/../../examples/prestressed-girder.inp"});
    withModelWindow("section dialogs", "frame-program-section-dialogs.png", girder, [&](CFrameInput& wnd) {
        if (!wnd.ChooseMenuItem(ID_MW_VIEW_SECTIONS)) return false;
        PumpMessages();
        if (auto* lines = wnd.GetControl<CComboBox>(CFrameInput::kIdModels))
            for (int i = 0; i < lines->GetCount(); ++i)
                if (lines->GetText(i).rfind("    1", 0) == 0) wnd.SelectItem(CFrameInput::kIdModels, i);
        PumpMessages();
        if (!wnd.ChooseMenuItem(ID_MW_ATTRIBUTES)) return false;
        PumpMessages();
        auto* attributes = dynamic_cast<CAttributesDesignDlg*>(wnd.GetDisplayDialog(CAttributesDesignDlg::kTemplateId));
        if (!attributes || !attributes->IsWindow()) return false;
        attributes->Click(1055);
        attributes->Click(CAttributesDesignDlg::kIdCog);
        PumpMessages();
        shoot(*attributes, "227-section-attributes.png");
        Photograph(g, wnd, "133-model-window-section-attributes.png");
        bool stepped = false;
        PushModalScript([&](CWnd& w) {
            w.Type(CSectionStepDlg::kIdCurrent, "10");
            w.LeaveField(CSectionStepDlg::kIdCurrent);
            w.Type(CSectionStepDlg::kIdStep, "2.5");
            for (int i = 0; i < 3; ++i) w.Spin(CSectionStepDlg::kIdSpin, 1);
            shoot(w, "228-step-sections.png");
            stepped = true;
            static_cast<CDialog&>(w).EndDialog(IDCANCEL);
        });
        wnd.ChooseMenuItem(ID_MW_STEP_SECTIONS);
        PumpMessages();
        if (!stepped) g.faults.push_back("template 228: the step dialog was not shown");
        return stepped;
    });
    CResourceGuard resources(FrameResources());
    CProgInfo info;
    for (int i = 1; i <= 40; ++i)
        info.m_Text += Format("%2d. A line of the program information; more lines than the box shows.\r\n", i);
    PushModalScript([&](CWnd& w) {
        shoot(w, "181-program-info.png");
        info.EndDialog(IDOK);
    });
    if (info.DoModal() == -1) g.faults.push_back("template 181: the dialog cannot be made");
    SetMessageBoxHandler(oldBoxes);
}

// "Listing of results" (176) over the solved simple beam with the section forces of load case 1
// listed, and its "Customized Export" (187) of combination 10 at element 5 in each component order.
void ShowListingDialogs(Gallery& g, const std::string& solved) {
    const MessageBoxHandler oldBoxes =
        SetMessageBoxHandler([](const std::string&, const std::string&, unsigned) { return IDOK; });
    auto shoot = [&g](CWnd& w, const char* file) {
        g.host.SyncAll();
        Settle();
        Check(g, w);
        Photograph(g, w, file);
    };
    ShowProgram<CVexaFrameApp>(g, "result listing", "frame-program-result-listing.png", [&](CWinApp& app) {
        CDocument* opened = solved.empty() ? nullptr : app.OpenDocumentFile(solved);
        if (!opened || !app.GetMainFrame()->ChooseMenuItem(ID_ANALYSIS_FRAME)) return false;
        PumpMessages();
        auto* view = opened->GetViews().empty() ? nullptr : dynamic_cast<CVexaFrameView*>(opened->GetViews().front());
        CFrameInput* wnd = view ? view->GetModelWindow() : nullptr;
        if (!wnd || !wnd->IsWindow()) return false;
        int shown = 0;
        PushModalScript([&](CWnd& w) {
            auto& d = static_cast<CPostListDlg&>(w);
            w.SelectItem(CPostListDlg::kIdKinds, 1);
            w.Click(CPostListDlg::kIdAllItems);
            d.GetControl<CListBox>(CPostListDlg::kIdLoads)->SetSel(0, true);
            w.Click(CPostListDlg::kIdView);
            shoot(w, "176-result-listing.png");
            ++shown;
            w.Click(CPostListDlg::kIdLoadcombs);
            d.GetControl<CListBox>(CPostListDlg::kIdItems)->SetSel(-1, false);
            d.GetControl<CListBox>(CPostListDlg::kIdItems)->SetSel(4, true);
            d.GetControl<CListBox>(CPostListDlg::kIdLoads)->SetSel(0, true);
            PushModalScript([&](CWnd& e) {
                const std::pair<int, const char*> orders[] = {{CVexaDesExpDlg::kIdVF, "187-export-vf.png"},
                                                              {CVexaDesExpDlg::kIdVD, "187-export-vd.png"},
                                                              {CVexaDesExpDlg::kIdBlocks, "187-export-rm.png"}};
                for (const auto& [id, file] : orders) {
                    e.Click(id);
                    shoot(e, file);
                    ++shown;
                }
                static_cast<CDialog&>(e).EndDialog(IDCANCEL);
            });
            w.Click(CPostListDlg::kIdExport);
            static_cast<CDialog&>(w).EndDialog(IDCANCEL);
        });
        wnd->ChooseMenuItem(ID_MW_LIST_RES);
        PumpMessages();
        ClearModalScripts();
        opened->SetModifiedFlag(false);
        return wnd->CloseModelWindow() && shown == 4;
    });
    SetMessageBoxHandler(oldBoxes);
}

// The result plot dialogs over the solved simple beam: "Results to plot" (160) with the moments
// of load case 1 loaded and the model window drawing them, the combination tracer (325) at
// element 5, and in section mode "Plot section results" (165) with load case 1 chosen and its
// specification (331). Over the traffic example: "Plot of governing traffic position" (168) at
// element 15, x/L 1, Max-ML, with the model window drawing the governing loads.
void ShowPlotDialogs(Gallery& g, const std::string& solved) {
    const MessageBoxHandler oldBoxes =
        SetMessageBoxHandler([](const std::string&, const std::string&, unsigned) { return IDOK; });
    const std::string traffic =
        BatchProject(g.folder, "frame-traffic.vmd", {VEXA_TEST_DATA "/../../examples/traffic-beam.inp"});
    auto withModelWindow = [&g](const char* name, const char* file, const std::string& project,
                                std::function<bool(CWinApp&, CFrameInput&)> steps) {
        ShowProgram<CVexaFrameApp>(g, name, file, [&](CWinApp& app) {
            CDocument* opened = project.empty() ? nullptr : app.OpenDocumentFile(project);
            if (!opened || !app.GetMainFrame()->ChooseMenuItem(ID_ANALYSIS_FRAME)) return false;
            PumpMessages();
            auto* view =
                opened->GetViews().empty() ? nullptr : dynamic_cast<CVexaFrameView*>(opened->GetViews().front());
            CFrameInput* wnd = view ? view->GetModelWindow() : nullptr;
            if (!wnd || !wnd->IsWindow()) return false;
            const bool done = steps(app, *wnd);
            ClearModalScripts();
            opened->SetModifiedFlag(false);
            return wnd->CloseModelWindow() && done;
        });
    };
    auto settle = [&g](CWinApp& app) {
        SettleProgram(app);
        g.host.SyncAll();
        Settle();
    };
    auto fault = [&g](bool done, const char* what) {
        if (!done) g.faults.push_back(Format("plot dialogs: %s failed", what));
        return done;
    };
    withModelWindow("plot dialogs", "frame-program-plot-dialogs.png", solved, [&](CWinApp& app, CFrameInput& wnd) {
        const double view1[3] = {0.0, 30.0, 45.0};
        wnd.GetFrameDrawAtt()->SetRotation(view1);
        if (!fault(wnd.ChooseMenuItem(ID_MW_PLOT_RES), "Plot analysis results...")) return false;
        settle(app);
        auto* results = dynamic_cast<CPlotDispDlg*>(wnd.GetPlotDialog(CPlotDispDlg::kTemplateId));
        if (!fault(results && results->IsWindow(), "the results dialog")) return false;
        results->SelectItem(CPlotDispDlg::kIdList, 0);
        results->Click(CPlotDispDlg::kIdLoad);
        settle(app);
        Check(g, *results);
        Photograph(g, *results, "160-results-to-plot-loaded.png");
        Photograph(g, wnd, "134-model-window-section-forces.png");
        results->Click(IDOK);
        settle(app);

        bool traced = false;
        PushModalScript([&](CWnd& w) {
            auto* elements = static_cast<CDialog&>(w).GetControl<CListBox>(CCombTracerDlg::kIdElement);
            if (elements) w.SelectItem(CCombTracerDlg::kIdElement, elements->FindStringExact(-1, "    5 "));
            g.host.SyncAll();
            Settle();
            Check(g, w);
            Photograph(g, w, "325-combination-tracer-element-5.png");
            traced = true;
            static_cast<CDialog&>(w).EndDialog(IDOK);
        });
        wnd.ChooseMenuItem(ID_MW_COMB_TRACER);
        settle(app);
        ClearModalScripts();
        if (!fault(traced, "the combination tracer")) return false;

        if (!fault(wnd.ChooseMenuItem(ID_MW_VIEW_SECTIONS), "View sections")) return false;
        settle(app);
        if (!fault(wnd.ChooseMenuItem(ID_MW_PLOT_SECT_RES), "Plot section results...")) return false;
        settle(app);
        auto* section = dynamic_cast<CPlotSectionResDlg*>(wnd.GetPlotDialog(CPlotSectionResDlg::kTemplateId));
        if (!fault(section && section->IsWindow(), "the section results dialog")) return false;
        section->SelectItem(CPlotSectionResDlg::kIdList, 0);
        section->Click(CPlotSectionResDlg::kIdLoad);
        settle(app);
        Check(g, *section);
        Photograph(g, *section, "165-plot-section-results-loaded.png");
        bool specified = false;
        PushModalScript([&](CWnd& w) {
            g.host.SyncAll();
            Settle();
            Check(g, w);
            Photograph(g, w, "331-specify-section-results-as-set.png");
            specified = true;
            static_cast<CDialog&>(w).EndDialog(IDCANCEL);
        });
        {
            CResourceGuard resources(FrameResources());
            CPlotSecResSpecify spec(&wnd);
            spec.DoModal();
        }
        ClearModalScripts();
        section->Click(IDOK);
        settle(app);
        return fault(specified, "the section result specification");
    });
    withModelWindow("traffic position", "frame-program-traffic-position.png", traffic,
                    [&](CWinApp& app, CFrameInput& wnd) {
                        const double view1[3] = {0.0, 30.0, 45.0};
                        wnd.GetFrameDrawAtt()->SetRotation(view1);
                        if (!fault(wnd.ChooseMenuItem(ID_MW_PLOT_TRAF_POS), "Plot traffic position...")) return false;
                        settle(app);
                        auto* dlg = dynamic_cast<CPlotTrafPosDlg*>(wnd.GetPlotDialog(CPlotTrafPosDlg::kTemplateId));
                        if (!fault(dlg && dlg->IsWindow(), "the traffic position dialog")) return false;
                        auto pick = [&](int id, const char* row) {
                            auto* combo = dlg->GetControl<CComboBox>(id);
                            const int at = combo ? combo->FindStringExact(-1, row) : -1;
                            return at >= 0 && dlg->SelectItem(id, at);
                        };
                        if (!fault(pick(CPlotTrafPosDlg::kIdElement, "   15 ") &&
                                       pick(CPlotTrafPosDlg::kIdSection, "1.000 ") &&
                                       dlg->SelectItem(CPlotTrafPosDlg::kIdComponent, 3),
                                   "choosing element 15, x/L 1, Max-ML"))
                            return false;
                        settle(app);
                        Check(g, *dlg);
                        Photograph(g, *dlg, "168-governing-traffic-position-element-15.png");
                        Photograph(g, wnd, "134-model-window-traffic-position.png");
                        dlg->Click(IDOK);
                        settle(app);
                        return true;
                    });
    SetMessageBoxHandler(oldBoxes);
}


}  // namespace

int main(int argc, char** argv) {
    bool check = false;
    const char* folder = nullptr;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--check") == 0)
            check = true;
        else
            folder = argv[i];
    }
    if (!folder) {
        std::fprintf(stderr, "usage: dialog-gallery [--check] FOLDER\n");
        return 2;
    }
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    wxApp::SetInstance(new wxApp());
    int wxArgc = 1;
    if (!wxEntryStart(wxArgc, argv)) {
        std::fprintf(stderr, "dialog-gallery: no display to show the dialogs on\n");
        return 2;
    }
    StillWidgets();
    int status = 0;
    {
        wx::CWxHost host;
        Gallery g{host, folder, check, {}, {}};
        ShowModule(g, PlatformResources(), false);
        ShowModule(g, uitest::UiTestResources(), true);
        ShowDialogLibrary(g);
        ShowDesignDialogs(g);
        ShowReportSetup(g);
        ShowSectionWindow(g);
        ShowReinfSheet(g);
        ShowShearPage(g);
        ShowPrestPages(g);
        ShowAreaSheet(g);
        ShowDesignCalculations(g);
        ShowChartDialogs(g);
        ShowCapacityChart(g);
        ShowSmallDialogs(g);
        ShowGeometrySheet(g);
        ShowSectionDialogs(g);
        ShowParamSheet(g);
        for (const std::string& w : g.written) std::printf("%s\n", w.c_str());
        for (const std::string& f : g.faults) std::fprintf(stderr, "%s\n", f.c_str());
        status = g.faults.empty() ? 0 : 1;
    }
    wxEntryCleanup();
    return status;
}

