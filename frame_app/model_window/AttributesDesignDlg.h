#pragma once
// CAttributesDesignDlg (template 227, "Attributes"): the model window's modeless dialog that
// switches what the cross-section drawing of section display mode shows, one check box per part
// of the drawing. A click on any box writes all seventeen show flags into the model window's
// section drawing settings and has the section rebuilt and repainted. The flags are read from
// those settings once, when the object is made, with "Center of gravity" and "Refline
// intersection" always starting cleared; a window made again shows the flags as last applied.
//
// Owned by the model window, which keeps the object, shows this dialog or the frame attributes
// dialog in the same place, and destroys only the window when the dialog posts WM_USER + 7. It
// writes drawing settings only: no model data, no change record. The "..." beside the section
// results opens the section-result specification; the other "..." buttons open the scaling
// dialog, which comes later: until then they are disabled.
#include <array>

#include "platform/ui/Dialog.h"

class CDesignDrawAtt;

namespace vx {

class CFrameInput;

class CAttributesDesignDlg : public CDialog {
public:
    static constexpr int kTemplateId = 227;
    static constexpr int kIdGroup = 1063, kIdHelp = 1574;
    static constexpr int kIdCog = 2033, kIdConnect = 2021, kIdDimLines = 1057, kIdReinfNo = 1069,
                         kIdSectionResults = 1079, kIdSecResSpecify = 1082;
    static constexpr int kFlagCount = 17;
    static constexpr unsigned kClosed = WM_USER + 7;
    static const DlgTemplate& Template();

    // One row of the dialog: its check box, its "..." button (0: none), the scaling dialog's type
    // the button opens (0: none, or the section-result specification), its text and the setting.
    struct Row {
        int box, more, scalingType;
        const char* text;
        int (CDesignDrawAtt::*get)() const;
        void (CDesignDrawAtt::*set)(int);
    };
    static const std::array<Row, kFlagCount>& Rows();

    explicit CAttributesDesignDlg(CFrameInput* modelWindow);

    // The flags in row order (0 off, 1 on).
    std::array<int, kFlagCount> m_Flags{};

    // All boxes read and all seventeen flags written into the shown section's settings, in the
    // settings' own order; the section rebuilt and repainted.
    void ApplyAttributes();

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange& dx) override;
    bool OnCommand(int id, unsigned code) override;
    // "Close": the boxes read, WM_USER + 7 posted, the window hidden until the model window
    // destroys it. Escape hides it and tells nobody.
    void OnOK() override;
    void OnMove(int x, int y) override;

private:
    void OpenSecResSpecify();
    void OpenScaling(int type);

    CFrameInput* m_modelWindow;
};

}  // namespace vx
