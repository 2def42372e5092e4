#pragma once
// The tendon design window ("Tendon Design"): a modeless drawing window with a tool bar, a
// selector for a tendon or tendon group and an off-screen picture below the bar. No command of
// the program opens it yet: it draws its background and, when one is set, a dashed zoom
// rectangle; it computes nothing and changes nothing in the model. Its tool bar's commands have
// no handler here.
#include <memory>
#include <span>
#include <vector>

#include "platform/ui/Dialog.h"
#include "platform/ui/Menu.h"
#include "platform/ui/ResourceModule.h"

class CStructure;

namespace vx {

class CDC;
class CVexaFrameDoc;

class CTendonDesignDlg : public CDialog {
public:
    static constexpr int kTemplateId = 296, kToolBarId = 291, kIdTendon = 1708;
    // The parent the window belongs to, and the document whose model it is given (may be null).
    CTendonDesignDlg(CWnd* parent, CVexaFrameDoc* doc);
    ~CTendonDesignDlg() override;
    static const DlgTemplate& Template();

    CStructure* GetStructure() const { return m_structure; }
    // The off-screen picture (null before the first size) and the first client size.
    CDC* GetPictureDC() const { return m_picture.get(); }
    int FirstWidth() const { return m_firstCx; }
    int FirstHeight() const { return m_firstCy; }
    double ScaleX() const { return m_scaleX; }
    double ScaleY() const { return m_scaleY; }
    // The zoom rectangle (client pixels) and whether it is drawn.
    void SetZoomRect(const CRect& rect, bool drawn) {
        m_zoom = rect;
        m_drawZoom = drawn ? 1 : 0;
    }

protected:
    bool OnInitDialog() override;
    void OnPaint(CDC& dc) override;
    void OnSize(unsigned type, int cx, int cy) override;

private:
    CWnd* m_parent;
    CVexaFrameDoc* m_doc;
    CStructure* m_structure = nullptr;
    std::unique_ptr<CDC> m_picture;
    int m_firstCx = 0, m_firstCy = 0;
    double m_scaleX = 1.0, m_scaleY = 1.0;
    CRect m_zoom;
    int m_drawZoom = 0;
};

// The tool bar's buttons: command ids the window does not handle (keep unique in the program).
inline constexpr ToolRow kTendonDesignBar[] = {
    {33401, "Zoom in", "Zoom in"}, {33402, "Zoom out", "Zoom out"}, {33403, "Zoom marked area", "Zoom marked area"},
    {33404, "No zoom", "No zoom"}, {0, nullptr, nullptr},           {33405, "Print", "Print the drawing"},
};
inline constexpr ToolBarResource kTendonDesignToolBar = {CTendonDesignDlg::kToolBarId, kTendonDesignBar,
                                                         CTendonDesignDlg::kToolBarId};
std::span<const BitmapResource> TendonDesignBitmaps();
std::span<const ResourceString> TendonDesignStrings();

}  // namespace vx
