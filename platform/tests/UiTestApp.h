#pragma once
// A small program on the application shell, driven headless by the shell's tests and shown under
// a display by the binding's tests and the gallery: one document class (a note: a text and a
// "dark" switch, in a file of two lines), one view that draws a filled rectangle 100 x 50 mm at
// 10 mm from the top-left corner (blue, black while dark) and prints it on two pages, a main
// menu and a document menu, a tool bar whose Dark button is shown pressed while the note is
// dark, accelerators (Ctrl+D toggles dark) and a status bar.
//
// Routing probe: command kIdProbe is handled by the targets whose bits stand in probeLevels when
// they are made; each handler adds its name to probeHits.
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Format.h"
#include "platform/ui/App.h"

namespace vx::uitest {

enum : int { kIdDark = 32800, kIdClear = 32801, kIdProbe = 32802 };
enum : unsigned { kProbeView = 1, kProbeDoc = 2, kProbeChild = 4, kProbeMain = 8, kProbeApp = 16 };

inline constexpr MenuRow kNoteMainMenu[] = {
    {kMenuPopup, "&File"},
    {ID_FILE_NEW, "&New\tCtrl+N"},
    {ID_FILE_OPEN, "&Open...\tCtrl+O"},
    {ID_FILE_PRINT_SETUP, "P&rint Setup..."},
    {0, nullptr},
    {ID_FILE_MRU_FILE1, "Recent File"},
    {0, nullptr},
    {ID_APP_EXIT, "E&xit"},
    {kMenuEnd, nullptr},
    {kMenuPopup, "&View"},
    {ID_VIEW_TOOLBAR, "&Toolbar"},
    {ID_VIEW_STATUS_BAR, "&Status Bar"},
    {kMenuEnd, nullptr},
    {kMenuPopup, "&Help"},
    {ID_HELP_FINDER, "&Help Topics"},
    {kIdProbe, "&Probe"},
    {kMenuEnd, nullptr},
};

inline constexpr MenuRow kNoteDocMenu[] = {
    {kMenuPopup, "&File"},
    {ID_FILE_NEW, "&New\tCtrl+N"},
    {ID_FILE_OPEN, "&Open...\tCtrl+O"},
    {ID_FILE_CLOSE, "&Close"},
    {ID_FILE_SAVE, "&Save\tCtrl+S"},
    {ID_FILE_SAVE_AS, "Save &As..."},
    {0, nullptr},
    {ID_FILE_PRINT, "&Print...\tCtrl+P"},
    {ID_FILE_PRINT_PREVIEW, "Print Pre&view"},
    {ID_FILE_PRINT_SETUP, "P&rint Setup..."},
    {0, nullptr},
    {ID_FILE_MRU_FILE1, "Recent File"},
    {0, nullptr},
    {ID_APP_EXIT, "E&xit"},
    {kMenuEnd, nullptr},
    {kMenuPopup, "&Note"},
    {kIdDark, "&Dark\tCtrl+D"},
    {kIdClear, "C&lear"},
    {kIdProbe, "&Probe"},
    {kMenuEnd, nullptr},
    {kMenuPopup, "&View"},
    {ID_VIEW_TOOLBAR, "&Toolbar"},
    {ID_VIEW_STATUS_BAR, "&Status Bar"},
    {kMenuEnd, nullptr},
    {kMenuPopup, "&Window"},
    {ID_WINDOW_NEW, "&New Window"},
    {ID_WINDOW_CASCADE, "&Cascade"},
    {kMenuEnd, nullptr},
    {kMenuPopup, "&Help"},
    {ID_HELP_FINDER, "&Help Topics"},
    {kMenuEnd, nullptr},
};

inline constexpr ToolRow kNoteTools[] = {
    {ID_FILE_NEW, "New", "Create a new note"},
    {ID_FILE_OPEN, "Open", "Open a note"},
    {ID_FILE_SAVE, "Save", "Save the note"},
    {0, nullptr, nullptr},
    {kIdDark, "Dark", "Switch the dark rectangle on or off"},
    {ID_FILE_PRINT, "Print", "Print the note"},
};

inline constexpr AccelRow kNoteAccels[] = {
    {FCONTROL, 'N', ID_FILE_NEW},   {FCONTROL, 'O', ID_FILE_OPEN}, {FCONTROL, 'S', ID_FILE_SAVE},
    {FCONTROL, 'P', ID_FILE_PRINT}, {FCONTROL, 'D', kIdDark},      {0, VK_F1, ID_HELP},
};

inline constexpr StatusRow kNotePanes[] = {
    {0, ""}, {ID_INDICATOR_CAPS, "CAP"}, {ID_INDICATOR_NUM, "NUM"}, {ID_INDICATOR_SCRL, "SCRL"}};

inline constexpr const char* kNoteDocStrings =
    "\nUntitled\nNote\nNote Files (*.vtn)\n.vtn\nNote.Document\nNote Document";
inline constexpr const char* kNoteHeader = "VexaNote 1";

// The rectangle in 0.1 mm, y up: 10 mm from the left and the top, 100 x 50 mm.
inline constexpr CRect kNoteRect{100, -100, 1100, -600};

struct NoteProbe {
    unsigned levels = 0;
    std::vector<std::string> hits;
};

class CNoteDoc : public CDocument {
public:
    explicit CNoteDoc(NoteProbe& probe) {
        MapCommand(kIdDark, [this] {
            dark = !dark;
            SetModifiedFlag();
            UpdateAllViews(nullptr);
        });
        MapUpdate(kIdDark, [this](CCmdUI& ui) { ui.SetCheck(dark ? 1 : 0); });
        MapCommand(kIdClear, [this] {
            dark = false;
            SetModifiedFlag();
            UpdateAllViews(nullptr);
        });
        MapUpdate(kIdClear, [this](CCmdUI& ui) { ui.Enable(dark); });
        if (probe.levels & kProbeDoc) MapCommand(kIdProbe, [&probe] { probe.hits.push_back("document"); });
    }
    bool dark = false;
    std::string text;

protected:
    void DeleteContents() override {
        dark = false;
        text.clear();
    }
    bool ReadFile(const std::string& path, std::string& reason) override {
        std::ifstream in(path);
        std::string head, flag;
        if (!std::getline(in, head) || head != kNoteHeader || !std::getline(in, flag) ||
            (flag != "dark 0" && flag != "dark 1")) {
            reason = Format("%s is not a note.", path.c_str());
            return false;
        }
        dark = flag == "dark 1";
        std::getline(in, text);
        return true;
    }
    bool WriteFile(const std::string& path, std::string& reason) override {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << kNoteHeader << "\n" << (dark ? "dark 1" : "dark 0") << "\n" << text << "\n";
        out.close();
        if (!out) reason = Format("%s cannot be written.", path.c_str());
        return static_cast<bool>(out);
    }
};

class CNoteView : public CView {
public:
    explicit CNoteView(NoteProbe& probe) {
        MapCommand(ID_FILE_PRINT, [this] { DoPrint(); });
        MapCommand(ID_FILE_PRINT_PREVIEW, [this] { DoPrintPreview(); });
        if (probe.levels & kProbeView) MapCommand(kIdProbe, [&probe] { probe.hits.push_back("view"); });
    }
    CNoteDoc* Note() const { return static_cast<CNoteDoc*>(GetDocument()); }
    std::vector<CPoint> clicks;  // logical points of the left button
    std::vector<CRect> drags;    // from press to release, logical
    int updates = 0;
    std::vector<long> hints;  // of each update, in order

    void OnInitialUpdate() override {
        SetScrollSizes(MM_LOMETRIC, CSize(2100, 2970));
        CView::OnInitialUpdate();
    }
    void OnUpdate(CView* sender, long hint) override {
        ++updates;
        hints.push_back(hint);
        CView::OnUpdate(sender, hint);
    }
    void OnDraw(CDC& dc) override {
        const CNoteDoc* doc = Note();
        const CBrush brush(doc && doc->dark ? RGB(0, 0, 0) : RGB(0, 0, 255));
        const CBrush old = dc.SelectObject(brush);
        dc.Rectangle(kNoteRect);
        dc.SelectObject(old);
    }
    bool OnPreparePrinting(CPrintInfo& info) override {
        info.SetMaxPage(2);
        return DoPreparePrinting(info);
    }
    void OnPrint(CDC& dc, CPrintInfo& info) override {
        OnDraw(dc);
        dc.TextOut(100, -700, Format("Page %d", info.curPage));
    }

protected:
    void OnLButtonDown(unsigned, CPoint p) override {
        m_down = ClientToLogical(p);
        m_dragging = true;
        clicks.push_back(m_down);
    }
    void OnLButtonUp(unsigned, CPoint p) override {
        if (!m_dragging) return;
        m_dragging = false;
        const CPoint up = ClientToLogical(p);
        if (!(up == m_down)) drags.push_back(CRect(m_down.x, m_down.y, up.x, up.y));
    }

private:
    CPoint m_down;
    bool m_dragging = false;
};

class CNoteChild : public CMDIChildWnd {
public:
    explicit CNoteChild(NoteProbe& probe) {
        if (probe.levels & kProbeChild) MapCommand(kIdProbe, [&probe] { probe.hits.push_back("child frame"); });
    }
};

class CNoteMainFrame : public CMDIFrameWnd {
public:
    explicit CNoteMainFrame(NoteProbe& probe) {
        if (probe.levels & kProbeMain) MapCommand(kIdProbe, [&probe] { probe.hits.push_back("main frame"); });
    }

protected:
    int OnCreate() override { return CreateToolBar(kNoteTools) && CreateStatusBar(kNotePanes) ? 0 : -1; }
};

class CNoteApp : public CWinApp {
public:
    explicit CNoteApp(unsigned probeLevels = 0) : CWinApp("Note") {
        probe.levels = probeLevels;
        if (probe.levels & kProbeApp) MapCommand(kIdProbe, [this] { probe.hits.push_back("application"); });
    }
    bool InitInstance() override {
        LoadStdProfileSettings(4);
        NoteProbe* p = &probe;
        AddDocTemplate(std::make_unique<CDocTemplate>(
            129, kNoteDocStrings, kNoteDocMenu, [p] { return std::make_unique<CNoteDoc>(*p); },
            [p] { return std::make_unique<CNoteChild>(*p); }, [p] { return std::make_unique<CNoteView>(*p); }));
        auto frame = std::make_unique<CNoteMainFrame>(probe);
        if (!frame->LoadFrame(*this, 128, "Note", kNoteMainMenu, kNoteAccels)) return false;
        SetMainFrame(std::move(frame));
        GetMainFrame()->ShowMaximized();
        return true;
    }
    // The active view and its note; null when no document is open.
    CNoteView* ActiveView() const {
        CMDIChildWnd* c = GetMainFrame() ? GetMainFrame()->MDIGetActive() : nullptr;
        return c ? static_cast<CNoteView*>(c->GetActiveView()) : nullptr;
    }
    CNoteDoc* ActiveNote() const { return ActiveView() ? ActiveView()->Note() : nullptr; }

    NoteProbe probe;
};

}  // namespace vx::uitest
