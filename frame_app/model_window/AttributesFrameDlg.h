#pragma once
// CAttributesFrameDlg (template 326, "Attributes"): the model window's modeless dialog that
// switches what the three-dimensional frame drawing shows, one check box per part of the drawing.
// A click on any box writes all seventeen show flags into the drawing settings of the model
// window's current frame and repaints; the flags are read from those settings once, when the
// object is made, so a window made again shows the flags as last applied.
//
// Owned by the model window, which keeps the object and destroys only its window when the dialog
// posts WM_USER + 7. It writes drawing settings only: no model data, no change record. The "..."
// button beside each box opens that part's plot specification dialog modally, with the model
// window disabled while it runs.
#include <array>

#include "platform/ui/Dialog.h"

class CFrameDrawAtt;

namespace vx {

class CFrameInput;

class CAttributesFrameDlg : public CDialog {
public:
    static constexpr int kTemplateId = 326;
    static constexpr int kIdGroup = 1212, kIdHelp = 1574;
    // The check boxes in row order; "Mass" and "Wind areas" recompute their maxima first.
    static constexpr int kIdMass = 1228, kIdWindAreas = 1229, kIdRebar = 2119;
    static constexpr int kFlagCount = 17;
    static constexpr unsigned kClosed = WM_USER + 7;
    static const DlgTemplate& Template();

    // One row of the dialog: its check box, its "..." button, its text and the setting it shows.
    struct Row {
        int box, more;
        const char* text;
        int (CFrameDrawAtt::*get)() const;
        void (CFrameDrawAtt::*set)(int);
    };
    static const std::array<Row, kFlagCount>& Rows();

    explicit CAttributesFrameDlg(CFrameInput* modelWindow);

    // The flags in row order (0 off, 1 on).
    std::array<int, kFlagCount> m_Flags{};

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange& dx) override;
    bool OnCommand(int id, unsigned code) override;
    void OnOK() override {}
    void OnCancel() override { Close(); }
    void OnMove(int x, int y) override;

private:
    void Close();
    void Apply(int box);
    // The specification dialog of a "..." button, run modally.
    void OpenSpecification(int more);

    CFrameInput* m_modelWindow;
};

}  // namespace vx
