#pragma once
// CFrameViewDlg (template 142, "Frame view"): the model window's modeless dialog that turns the
// three-dimensional frame drawing in steps of 5 degrees, arms the zoom rectangle or takes the
// zoom away, and switches the "3D effect" (elements drawn in depth order, hidden ones behind).
// Every button acts on the model window's current frame at the moment it is pressed and repaints.
//
// Owned by the model window, which keeps the object and destroys only its window when the dialog
// posts WM_USER + 5. It changes no model data; the angles live in the frame's drawing settings.
#include "platform/ui/Dialog.h"

namespace vx {

class CFrameInput;

class CFrameViewDlg : public CDialog {
public:
    static constexpr int kTemplateId = 142;
    static constexpr int kIdRotateGroup = 1071, kIdLabelX = 1072, kIdLabelY = 1073, kIdLabelZ = 1074;
    static constexpr int kIdListX = 1063, kIdListY = 1064, kIdListZ = 1079;
    static constexpr int kIdRotate = 1066, kIdNoRotation = 1070, kIdZoomGroup = 1078, kIdZoom = 1065, kIdNoZoom = 1069,
                         kIdEffectGroup = 1080, kIdOn = 1067, kIdOff = 1068, kIdHelp = 1633;
    // The close notification to the model window.
    static constexpr unsigned kClosed = WM_USER + 5;
    // 72 rows of 5 degrees each: 0, 5, ... 355.
    static constexpr int kRows = 72, kStep = 5;
    static const DlgTemplate& Template();

    explicit CFrameViewDlg(CFrameInput* modelWindow);

    // The row that shows an angle (degrees): the angle truncated to whole degrees, taken modulo
    // 360 so that -10 shows 350, then divided by 5 with the remainder dropped.
    static int RowOfAngle(double angle);

    int m_3DEffect = 0;  // 0 "On", 1 "Off"

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange& dx) override;
    bool OnCommand(int id, unsigned code) override;
    void OnOK() override { Close(); }
    void OnCancel() override { Close(); }
    void OnMove(int x, int y) override;

private:
    void Close();
    // The frame turned to the angles (degrees), sorted when hidden elements are left out, and
    // the window refreshed.
    void RotateTo(const double angles[3]);
    void Rotate();

    CFrameInput* m_modelWindow;
};

}  // namespace vx
