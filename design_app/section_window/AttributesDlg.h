#pragma once
// What the cross-section window draws and how large. CAttributesDlg (template 144) is modeless:
// sixteen boxes, each applied to the window's drawing settings at once, and beside eleven of them
// a "..." button that opens CScalingDlg (template 146), a modal dialog for that item's size
// factor and whether it follows the zoom. The attributes dialog is made once per cross-section
// window, which owns it and destroys its window when it is closed; it holds no settings of its
// own: every read and write goes to the window's CDesignDrawAtt, fetched afresh each time.
#include "platform/ui/Dialog.h"

class CDesignDrawAtt;

namespace vx {

class CSectionDesignDlg;

class CAttributesDlg : public CDialog {
public:
    static constexpr int kTemplateId = 144;
    static constexpr unsigned kHelpContext = 144;
    enum : int { kIdGroup = 1063, kIdHelp = 1062 };
    // The sixteen boxes, in the order their values are written.
    enum : int {
        kIdLegend = 1079,
        kIdCog = 2020,
        kIdConnect = 2021,
        kIdPointNo = 1055,
        kIdDimLines = 1057,
        kIdPanelNo = 1056,
        kIdCoord = 1058,
        kIdReinf = 1073,
        kIdReinfNo = 1069,
        kIdReinfDiam = 1071,
        kIdPrest = 1074,
        kIdPrestNo = 1075,
        kIdPrestArea = 1077,
        kIdSubArea = 1080,
        kIdShearArea = 1065,
        kIdTorsionArea = 1067,
    };
    static constexpr int kBoxes = 16;
    static constexpr int kModes = 11;
    static const DlgTemplate& Template();
    // The "..." button of a mode (1 to 11); 0 for another mode.
    static int ScalingButton(int mode);

    explicit CAttributesDlg(CSectionDesignDlg* owner);

    // Every box into the owner's settings, then the owner's redraw.
    void ApplyAttributes();
    // The modal scaling dialog of a mode (1 to 11).
    void OpenScaling(int mode);
    CSectionDesignDlg* GetOwnerWindow() const { return m_pOwner; }

    // The box values, in the order of the ids above.
    int m_Values[kBoxes] = {};

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange& dx) override;
    bool OnCommand(int id, unsigned code) override;
    void OnOK() override;
    void OnMove(int x, int y) override;
    void OnKeyDown(unsigned vk, unsigned modifiers) override;

private:
    CDesignDrawAtt* Att() const;
    CSectionDesignDlg* m_pOwner;
};

class CScalingDlg : public CDialog {
public:
    static constexpr int kTemplateId = 146;
    enum : int {
        kIdApplyZoom = 1065,
        kIdNoZoom = 1066,
        kIdGroup = 1067,
        kIdFactor = 1068,
        kIdLabel = 1069,
        kIdHelp = 1064
    };
    // The factor's bounds: at 0 or below labels vanish or turn over.
    static constexpr double kMinFactor = 0.01, kMaxFactor = 100.0;
    static const DlgTemplate& Template();

    CScalingDlg(CAttributesDlg* owner, int mode);

    int m_Mode;
    int m_ZoomChoice = 0;  // 0 apply zooming on the item, 1 do not
    double m_Factor = 1.0;

    // The zoom flag and factor of a mode in a settings record; false for a mode outside 1 to 11.
    static bool GetModeValues(const CDesignDrawAtt& att, int mode, int& zoom, double& factor);
    static bool SetModeValues(CDesignDrawAtt& att, int mode, int zoom, double factor);

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange& dx) override;
    void OnOK() override;

private:
    CAttributesDlg* m_pOwner;
};

}  // namespace vx
