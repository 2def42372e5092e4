// dialog-gallery: every dialog template of the tree shown as the program shows it, one PNG per
// dialog and per sheet page, for a reviewer to look at; with --check it also checks each one's
// geometry (platform/wx/WxGeometry.h) and fails when any is unsound. It needs a display:
// scripts/screenshots.sh runs it under xvfb-run.
//
//     dialog-gallery [--check] [--part modules|frame|design|library] FOLDER
//
// --part shows one part only (the bare templates and drivers, or one table), so that the parts can
// be photographed side by side, each in a process and on a display of its own.
// The gallery is a table of entries. Every template that a module's registration lists is a
// bare entry unless a driver claims its id: it runs modally, as the programs run dialogs, with
// lists and combos given a few items, and a modal script photographs it (and each page of a
// sheet of the pages) and ends it. A driver opens a real window of a module under a modal script,
// photographs each state it names and closes it: the application shell's test program
// (platform/tests/UiTestApp.h) with one note open, "note-program.png", the tests' drawing
// window (platform/tests/UiTestWindow.h) as opened and with a zoom frame drawn, and the progress
// window as SOLVE shows it. Then each program and the dialog library show their windows, one table
// of them each, in this order: the frame program (FrameGallery.cpp), the design program
// (DesignGallery.cpp) and the dialog library (LibraryGallery.cpp).
#include "tools/dialog-gallery/Gallery.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include <cairo.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <wx/wx.h>

#include "design/Chart.h"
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

namespace gallery {

// Counts what the window system does: every event but the timers (the binding's message pump
// ticks all the time) and the idle-time ones that come with every pass of the loop.
namespace {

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

}  // namespace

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

// The Help button of a window as a user sees it, told apart here on its own (not by the window
// layer's rule, which the check below tests): an enabled push button that reads "help" whatever
// the case and the "&" of its key, or the platform's IDHELP.
const CButton* HelpButtonOf(CWnd& wnd) {
    for (CWnd* child : wnd.GetChildren()) {
        const auto* b = dynamic_cast<const CButton*>(child);
        if (!b || b->GetKind() != CtlKind::PushButton || !b->CanTakeInput()) continue;
        std::string text;
        for (char c : b->GetWindowText())
            if (c != '&' && c != ' ') text += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (text == "help" || b->GetDlgCtrlID() == IDHELP) return b;
    }
    return nullptr;
}

// The first field of a dialog or page a user can click into (an edit, a list, a combo, a box or
// a button): where F1 is pressed; null when it has none.
CWnd* FirstField(CWnd& in) {
    for (CWnd* c : in.GetChildren()) {
        if (!c->CanTakeInput()) continue;
        if (dynamic_cast<CEdit*>(c) || dynamic_cast<CListBox*>(c)) return c;
        if (const auto* b = dynamic_cast<const CButton*>(c); b && b->GetKind() != CtlKind::GroupBox) return c;
    }
    return nullptr;
}

// F1 pressed in a field of a dialog or of a sheet's page, as a user presses it (the field has the
// focus and the key reaches the window through the window system), asks for help: that of the
// Help button nearest to it (the page's own, else the sheet's, else that of the frame that holds
// the sheet, whatever the button's id and the case of its caption), or the topic the page gives
// F1 itself. The key and the button are pressed and their help requests compared. The help shown
// is the binding's message box, answered here.
void CheckHelpKey(Gallery& g, CWnd& top, const std::string& file) {
    if (!g.check) return;
    auto* sheet = dynamic_cast<CPropertySheet*>(&top);
    for (CWnd* child : top.GetChildren())
        if (!sheet) sheet = dynamic_cast<CPropertySheet*>(child);
    CPropertyPage* page = sheet ? sheet->GetActivePage() : nullptr;
    if (page && !page->IsWindow()) page = nullptr;
    if (!sheet && !dynamic_cast<CDialog*>(&top)) return;
    CWnd* holder = nullptr;
    for (CWnd* w : {static_cast<CWnd*>(page), static_cast<CWnd*>(sheet), &top})
        if (w && !holder && HelpButtonOf(*w)) holder = w;
    wxTopLevelWindow* shown = g.host.TopOf(top);
    if (!holder || !shown) return;
    const int id = HelpButtonOf(*holder)->GetDlgCtrlID();
    const auto asked = [](const std::vector<unsigned>& topics) {
        std::string text;
        for (unsigned t : topics) text += Format("%s%u", text.empty() ? "" : ", ", t);
        return text.empty() ? std::string("none") : "topic " + text;
    };
    CWnd* field = FirstField(page ? *static_cast<CWnd*>(page) : top);
    if (field) {
        if (wxWindow* widget = g.host.WidgetOf(*field)) widget->SetFocus();
        field->SetFocus();
    }
    MessageBoxHandler old = SetMessageBoxHandler([](const std::string&, const std::string&, unsigned) { return IDOK; });
    TakeHelpRequests();
    wxKeyEvent key(wxEVT_CHAR_HOOK);
    key.m_keyCode = WXK_F1;
    key.SetEventObject(shown);
    shown->HandleWindowEvent(key);
    PumpMessages();
    const std::vector<unsigned> byKey = TakeHelpRequests();
    holder->Click(id);
    PumpMessages();
    const std::vector<unsigned> byButton = TakeHelpRequests();
    // A page may give a topic of its own to F1 (the reinforcement pages share one): F1 pressed
    // on the page itself says which.
    std::vector<unsigned> byPage;
    if (page) {
        page->PressKey(VK_F1);
        PumpMessages();
        byPage = TakeHelpRequests();
    }
    SetMessageBoxHandler(std::move(old));
    const std::string where = field ? Format("in control %d", field->GetDlgCtrlID()) : std::string("in the window");
    if (byKey != byButton && (byPage.empty() || byKey != byPage))
        g.faults.push_back(Format("%s: F1 %s asks for help %s, its Help button (%d) for %s", file.c_str(),
                                  where.c_str(), asked(byKey).c_str(), id, asked(byButton).c_str()));
}

void Photograph(Gallery& g, const CWnd& top, const std::string& file) {
    CheckHelpKey(g, const_cast<CWnd&>(top), file);
    wxTopLevelWindow* w = g.host.TopOf(top);
    static const auto draw = reinterpret_cast<GtkWidgetDrawFn>(dlsym(RTLD_DEFAULT, "gtk_widget_draw"));
    if (!w || !draw) {
        g.faults.push_back(Format("%s: no window shows it", file.c_str()));
        return;
    }
    // Every window photographed is one a user sees: each works on every screen.
    if (const CWnd* shown = const_cast<CWnd&>(top).GetTopLevel()) CheckOnScreens(g, *shown);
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

// A top-level window as it opened: whole on the work area of its screen, every time it is
// photographed. Then on each screen it must work on, once per kind of window: no larger than the
// screen; a window the user can size is sized to the screen and its controls and bars checked
// there, then given its size and place back.
void CheckOnScreens(Gallery& g, const CWnd& top) {
    if (!g.check) return;
    for (const std::string& f : wx::CheckPlace(g.host, top)) g.faults.push_back(f);
    const auto* dlg = dynamic_cast<const CDialog*>(&top);
    const std::string kind =
        Format("%s %d %s", typeid(top).name(), dlg ? dlg->GetTemplate().id : 0, dlg ? "" : top.GetWindowText().c_str());
    if (!g.screensChecked.insert(kind).second) return;
    wxTopLevelWindow* w = g.host.TopOf(top);
    if (!w) return;
    const bool sized = wx::CanBeSized(g.host, top);
    const wxRect before = w->GetRect();
    for (const wx::ScreenSize& screen : wx::kCheckedScreens) {
        if (sized) {
            w->SetSize(0, 0, screen.cx, screen.cy);
            for (int i = 0; i < 2; ++i) {
                PumpMessages();
                g.host.SyncAll();
                Settle();
            }
            for (const std::string& f : wx::CheckGeometry(g.host, top))
                g.faults.push_back(Format("%s (%d x %d)", f.c_str(), screen.cx, screen.cy));
        }
        for (const std::string& f : wx::CheckOnScreen(g.host, top, screen)) g.faults.push_back(f);
    }
    // The photograph that follows lets it settle at its own size again.
    if (sized) w->SetSize(before);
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

// A project as a user makes it: vexa-batch (beside the gallery) runs the inputs and saves the
// project into FOLDER; "" when that fails.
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

namespace {

// The note program with one note open.
void ShowNoteProgram(Gallery& g) {
    ShowProgram<uitest::CNoteApp>(g, "note program", "note-program.png", [](uitest::CNoteApp& app) {
        app.GetMainFrame()->ChooseMenuItem(ID_FILE_NEW);
        for (int i = 0; i < 20; ++i) PumpMessages();
        return app.ActiveNote() != nullptr;
    });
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

constexpr Driver kDrivers[] = {
    {uitest::kZoomTemplate, ShowZoomWindow}, {0, ShowNoteProgram}, {0, ShowAnalysisProgress}};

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

}  // namespace
}  // namespace gallery

int main(int argc, char** argv) {
    using namespace gallery;
    bool check = false;
    const char* folder = nullptr;
    const char* part = nullptr;  // nullptr: every part
    constexpr const char* kParts[] = {"modules", "frame", "design", "library"};
    bool usage = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--check") == 0)
            check = true;
        else if (std::strcmp(argv[i], "--part") == 0 && i + 1 < argc)
            part = argv[++i];
        else if (!folder && argv[i][0] != '-')
            folder = argv[i];
        else
            usage = true;
    }
    if (part &&
        std::none_of(std::begin(kParts), std::end(kParts), [&](const char* p) { return std::strcmp(p, part) == 0; }))
        usage = true;
    if (!folder || usage) {
        std::fprintf(stderr, "usage: dialog-gallery [--check] [--part modules|frame|design|library] FOLDER\n");
        return 2;
    }
    const auto shows = [&](const char* name) { return !part || std::strcmp(part, name) == 0; };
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
        Gallery g{host, folder, check};
        if (shows("modules")) {
            ShowModule(g, PlatformResources(), false);
            ShowModule(g, uitest::UiTestResources(), true);
        }
        const std::pair<const char*, std::span<const GalleryWindows>> tables[] = {
            {"frame", FrameWindows()}, {"design", DesignWindows()}, {"library", LibraryWindows()}};
        for (const auto& [name, table] : tables)
            if (shows(name))
                for (const GalleryWindows& row : table) row.show(g);
        for (const std::string& w : g.written) std::printf("%s\n", w.c_str());
        // A fault seen again in a later photograph of the same window is said once.
        std::set<std::string> said;
        for (const std::string& f : g.faults)
            if (said.insert(f).second) std::fprintf(stderr, "%s\n", f.c_str());
        status = g.faults.empty() ? 0 : 1;
    }
    wxEntryCleanup();
    return status;
}
