// The splash window's life:
// 1. ShowSplashScreen: nothing unless enabled and none shows; else the picture is loaded (a
//    missing bitmap: no splash) and the popup made at its size, centred, painted at once, with
//    timer 1 at 2000 ms (Create).
// 2. OnPaint copies the picture to (0, 0).
// 3. The timer, or the filter on a press (PreTranslateAppMessage), hides it: HideSplashScreen
//    destroys the window, updates the main window and deletes the object, so that none shows.
#include "frame_app/shell/SplashWnd.h"

#include "platform/DrawCairoDC.h"
#include "platform/ui/ResourceModule.h"

namespace vx {

namespace {

// Presses that hide the splash, with the platform's usual numbers: keys and system keys, and the
// three buttons in the client and the non-client area.
constexpr unsigned kPresses[] = {
    WM_KEYDOWN, 0x0104 /* system key */, WM_LBUTTONDOWN, WM_RBUTTONDOWN, 0x0207 /* middle */, 0x00A1, 0x00A4,
    0x00A7 /* non-client L, R, M */};

struct SplashState {
    bool enabled = false;
    std::unique_ptr<CSplashWnd> shown;
};

// The program has one splash at most; its state lives as long as the program.
SplashState& State() {
    static SplashState state;
    return state;
}

}  // namespace

CSplashWnd::~CSplashWnd() = default;

void CSplashWnd::EnableSplashScreen(bool enable) { State().enabled = enable; }

bool CSplashWnd::IsEnabled() { return State().enabled; }

CSplashWnd* CSplashWnd::Current() { return State().shown.get(); }

void CSplashWnd::ShowSplashScreen(CWnd* parent) {
    SplashState& s = State();
    if (!s.enabled || s.shown) return;
    std::unique_ptr<CSplashWnd> splash(new CSplashWnd());
    if (!splash->Create(parent)) return;
    s.shown = std::move(splash);
}

bool CSplashWnd::Create(CWnd* parent) {
    const BitmapResource* bitmap = FindBitmapResource(kBitmapId);
    if (!bitmap) return false;
    m_picture = LoadBitmap(kBitmapId);
    SetCursor(IDC_ARROW);
    CreateWindowObject(parent, 0, "", Rect{0, 0, bitmap->cx, bitmap->cy}, 0, true);
    ShowWindow(true);
    CenterWindow();
    SetTimer(kTimer, kShowMs);
    UpdateWindow();
    return IsWindow();
}

void CSplashWnd::OnPaint(CDC& dc) {
    if (m_picture) dc.BitBlt(0, 0, m_picture->GetWidth(), m_picture->GetHeight(), m_picture.get(), 0, 0);
}

void CSplashWnd::OnTimer(unsigned id) {
    if (id == kTimer) HideSplashScreen();
}

bool CSplashWnd::PreTranslateAppMessage(const MSG& msg) {
    CSplashWnd* splash = Current();
    if (!splash) return false;
    for (unsigned press : kPresses)
        if (msg.message == press) {
            splash->HideSplashScreen();
            return true;
        }
    return false;
}

void CSplashWnd::HideSplashScreen() {
    DestroyWindow();
    if (CWnd* main = CWnd::GetMainWnd()) main->UpdateWindow();
    // Deletes this object: nothing of it may be touched after.
    if (State().shown.get() == this) State().shown.reset();
}

}  // namespace vx
