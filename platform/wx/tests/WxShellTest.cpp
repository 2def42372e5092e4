// The application shell under a display (Xvfb): the note program of the shell's headless tests
// shows as an MDI frame with its menu bar, tool bar and status bar; a File New chosen from the
// menu bar opens a document frame whose canvas the view paints through the drawing device; the
// tool bar's Dark button toggles the note and shows pressed; a recent file shows in the File menu
// before it opens; F1 says the help topic is missing;
// File Exit asks for the modified note and ends the program's loop with 0.
#include <gtest/gtest.h>

#include <cairo.h>
#include <dlfcn.h>
#include <unistd.h>

#include <wx/mdi.h>
#include <wx/wx.h>

#include "platform/Format.h"
#include "platform/Profile.h"
#include "platform/tests/UiTestApp.h"
#include "platform/wx/WxHost.h"
#include "platform/wx/tests/WxAppSettle.h"

using namespace vx;
using vx::wxtest::Settle;
using namespace vx::uitest;

namespace {

// The colour of a pixel of a window as GTK draws it.
COLORREF PixelOf(wxWindow* w, int x, int y) {
    using DrawFn = void (*)(void*, cairo_t*);
    static const auto draw = reinterpret_cast<DrawFn>(dlsym(RTLD_DEFAULT, "gtk_widget_draw"));
    if (!draw) return RGB(1, 2, 3);
    const wxSize s = w->GetSize();
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, s.x, s.y);
    cairo_t* cr = cairo_create(surface);
    draw(w->GetHandle(), cr);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const auto px = *reinterpret_cast<const std::uint32_t*>(data + y * stride + x * 4);
    cairo_surface_destroy(surface);
    return RGB((px >> 16) & 0xFF, (px >> 8) & 0xFF, px & 0xFF);
}

TEST(WxShell, TheNoteProgramRunsThroughItsMenusToolBarAndCanvas) {
    const std::string oldProfile = GetProfileName();
    SetProfileName(Format("WxShellTest-%d", static_cast<int>(::getpid())));
    int code = -1;
    std::vector<std::string> boxes;
    {
        wx::CWxHost host;
        MessageBoxHandler old = SetMessageBoxHandler([&](const std::string& text, const std::string&, unsigned) {
            boxes.push_back(text);
            return IDNO;
        });
        CNoteApp app;
        ASSERT_TRUE(app.InitInstance());
        Settle(app);
        auto* mdi = dynamic_cast<wxMDIParentFrame*>(host.TopOf(*app.GetMainFrame()));
        ASSERT_NE(mdi, nullptr);
        EXPECT_TRUE(mdi->IsShown());
        ASSERT_NE(mdi->GetMenuBar(), nullptr);
        EXPECT_EQ(mdi->GetMenuBar()->GetMenuCount(), 3u);
        EXPECT_EQ(mdi->GetMenuBar()->GetMenuLabelText(0), "File");
        wxToolBar* tools = mdi->GetToolBar();
        ASSERT_NE(tools, nullptr);
        EXPECT_EQ(tools->GetToolsCount(), 6u);
        const wxToolBarToolBase* dark = tools->GetToolByPos(4);
        ASSERT_NE(dark, nullptr);
        const int darkId = dark->GetId();
        EXPECT_EQ(tools->GetToolShortHelp(darkId), "Dark");
        ASSERT_NE(mdi->GetStatusBar(), nullptr);
        EXPECT_EQ(mdi->GetStatusBar()->GetFieldsCount(), 4);
        EXPECT_EQ(mdi->GetStatusBar()->GetStatusText(0), kIdleMessage);
        EXPECT_FALSE(tools->GetToolEnabled(darkId));

        // File New from the menu bar: the document menu and a frame with a painted canvas.
        wxQueueEvent(mdi, new wxCommandEvent(wxEVT_MENU, mdi->GetMenuBar()->FindMenuItem("File", "New")));
        Settle(app);
        ASSERT_NE(app.ActiveNote(), nullptr);
        EXPECT_EQ(mdi->GetMenuBar()->GetMenuCount(), 5u);
        EXPECT_EQ(mdi->GetMenuBar()->GetMenuLabelText(1), "Note");
        wxMDIChildFrame* child = mdi->GetActiveChild();
        ASSERT_NE(child, nullptr);
        EXPECT_EQ(child->GetTitle(), "Untitled1");
        ASSERT_FALSE(child->GetChildren().empty());
        wxWindow* canvas = child->GetChildren().front();
        // The rectangle's middle, 60 x 35 mm from the corner: 226.8 x 132.3 px at 96 dpi.
        EXPECT_EQ(PixelOf(canvas, 227, 132), RGB(0, 0, 255));
        EXPECT_EQ(PixelOf(canvas, 10, 10), RGB(255, 255, 255));

        // The Dark button: the note turns dark, the button stays pressed, the canvas repaints.
        EXPECT_TRUE(tools->GetToolEnabled(darkId));
        auto* click = new wxCommandEvent(wxEVT_TOOL, darkId);
        click->SetEventObject(tools);
        wxQueueEvent(tools, click);
        Settle(app);
        EXPECT_TRUE(app.ActiveNote()->dark);
        EXPECT_TRUE(tools->GetToolState(darkId));
        EXPECT_EQ(PixelOf(canvas, 227, 132), RGB(0, 0, 0));

        // A recent file is in the File menu before it opens: a label set while the menu shows
        // is cut at the menu's edge.
        const std::string recent = "/a/folder/of/projects/with/a/long/name/beam-of-the-long-bridge.vmd";
        app.AddToRecentFileList(recent);
        Settle(app);
        const wxMenuItem* first = mdi->GetMenuBar()->FindItem(mdi->GetMenuBar()->FindMenuItem("File", "1 " + recent));
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->GetItemLabel(), "&1 " + recent);

        // F1: the help file lies outside the system.
        ASSERT_TRUE(app.GetMainFrame()->PressKeys(VK_F1));
        Settle(app);
        EXPECT_EQ(boxes, std::vector<std::string>{Format("Help topic %i is not available.", kHelpResourceBase + 129)});

        // File Exit: the modified note asks (No), and the loop ends with 0.
        boxes.clear();
        wxQueueEvent(mdi, new wxCommandEvent(wxEVT_MENU, mdi->GetMenuBar()->FindMenuItem("File", "Exit")));
        code = app.Run();
        EXPECT_EQ(boxes, std::vector<std::string>{"Save changes to Untitled1?"});
        EXPECT_FALSE(app.GetMainFrame()->IsWindow());
        SetMessageBoxHandler(old);
    }
    EXPECT_EQ(code, 0);
    std::remove(GetProfilePath().c_str());
    SetProfileName(oldProfile);
}

}  // namespace
