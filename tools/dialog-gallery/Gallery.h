#pragma once
// What the dialog gallery's tables of windows share: the gallery's state (the display binding,
// the folder the photographs go to, the faults found and the files written), the helpers that let
// the window system settle and photograph a window, and the three tables of windows, one per
// program and one for the dialog library, which main walks in order (DialogGallery.cpp).
// Nothing here owns a window; each row opens what it shows and closes it again.
#include <filesystem>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "platform/Format.h"
#include "platform/ui/App.h"
#include "platform/ui/Template.h"
#include "platform/wx/WxHost.h"

namespace gallery {

struct Gallery {
    vx::wx::CWxHost& host;
    std::filesystem::path folder;
    bool check = false;
    std::vector<std::string> faults{}, written{};
    // The solved simple beam the frame program's windows share, made once (FrameGallery.cpp).
    std::string solved{};
    bool solvedMade = false;
    // The kinds of window checked on every screen so far (CheckOnScreens).
    std::set<std::string> screensChecked{};
};

// One row of a table of windows: what it shows, and the function that shows and photographs it.
struct GalleryWindows {
    const char* name;
    void (*show)(Gallery& g);
};

// The tables, in the order main walks them.
std::span<const GalleryWindows> FrameWindows();
std::span<const GalleryWindows> DesignWindows();
std::span<const GalleryWindows> LibraryWindows();

// ---- settling and photographing ----
// Lets the window system map, lay out and draw what the binding made.
void Settle();
// The pictures show widgets at rest (no transitions, a steady caret).
void StillWidgets();
// A program's posted messages and idle time until two rounds in a row find none.
void SettleProgram(vx::CWinApp& app);
// A view just scrolled, at rest (GTK's overlay scroll indicator gone).
void SettleScrolled(vx::CWinApp& app);
// A file name from a template number and a caption: "210-fields.png".
std::string FileName(int id, const std::string& caption);
void Photograph(Gallery& g, const vx::CWnd& top, const std::string& file);
// The window's geometry checked when the gallery runs with --check.
void Check(Gallery& g, const vx::CWnd& container);
// A top-level window on every screen it must work on (platform/wx/WxGeometry.h), once per kind
// of window; Photograph runs it for each window it photographs.
void CheckOnScreens(Gallery& g, const vx::CWnd& top);
// A few items in every list and combo, so that the picture shows what they look like filled.
void Fill(vx::CWnd& dlg);
void ShowDialog(Gallery& g, const vx::DlgTemplate& tpl);
// The page templates in one modal sheet, each page photographed in turn.
void ShowPages(Gallery& g, const std::vector<const vx::DlgTemplate*>& pages);

// ---- projects ----
// The document the programs open for their photographs, copied beside the photographs (the
// programs write its owner flag); "" when it cannot be copied.
std::string GalleryDocument(const std::filesystem::path& folder);
// A project as a user makes it: vexa-batch (beside the gallery) runs `inputs` and saves the
// project as `name` into FOLDER; "" when that fails.
std::string BatchProject(const std::filesystem::path& folder, const char* name, std::vector<std::string> inputs);

// A program's main window as it starts, photographed after `prepare` (which says whether it
// did what it should), then File Exit.
template <class App, class Prepare> void ShowProgram(Gallery& g, const char* name, const char* file, Prepare prepare) {
    App app;
    if (!app.InitInstance()) {
        g.faults.push_back(vx::Format("the %s cannot start", name));
        return;
    }
    SettleProgram(app);
    if (!prepare(app)) g.faults.push_back(vx::Format("the %s is not as it should be for its photograph", name));
    SettleProgram(app);
    Photograph(g, *app.GetMainFrame(), file);
    app.GetMainFrame()->ChooseMenuItem(vx::ID_APP_EXIT);
    app.Run();
    app.ExitInstance();
}

}  // namespace gallery
