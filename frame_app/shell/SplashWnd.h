#pragma once
// CSplashWnd: the frame program's start-up picture (bitmap 103), a popup without a title centred
// over the main frame, which hides itself after 2 s or at the first key or mouse press anywhere
// in the program (the press is then kept from its window). The main frame asks to show it when it
// is created, and the application offers it every message first (its message filter).
//
// The program never enables it, so the request shows nothing and the filter passes everything
// on. Enabled, at most one exists; it owns its picture, and it is deleted when it hides.
#include <memory>

#include "frame_app/shell/ReportDialogResources.h"
#include "platform/ui/Window.h"

namespace vx {

class CImageDC;

class CSplashWnd : public CWnd {
public:
    static constexpr int kBitmapId = kSplashPicture;
    static constexpr unsigned kTimer = 1, kShowMs = 2000;

    ~CSplashWnd() override;

    // ---- Program-wide
    static void EnableSplashScreen(bool enable = true);
    static bool IsEnabled();
    // Shows the splash over parent when it is enabled and none shows yet.
    static void ShowSplashScreen(CWnd* parent);
    // The filter: a key, system key or button press while the splash shows hides it and is kept
    // from its window (true); anything else passes (false).
    static bool PreTranslateAppMessage(const MSG& msg);
    // The splash that shows; null when none.
    static CSplashWnd* Current();

    int GetBitmapId() const { return kBitmapId; }
    // Destroys the window, updates the main window and deletes the splash.
    void HideSplashScreen();

protected:
    CSplashWnd() = default;
    void OnPaint(CDC& dc) override;
    void OnTimer(unsigned id) override;

private:
    bool Create(CWnd* parent);
    std::unique_ptr<CImageDC> m_picture;
};

}  // namespace vx
