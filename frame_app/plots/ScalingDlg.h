#pragma once
// CScalingDlg (template 154, "Specify scaling"): the small modal dialog that sets whether one kind
// of label or symbol follows the zoom of the view and how large it is drawn. Its type says which
// pair of settings it edits: types 1 to 6 a pair of the frame drawing settings (node and element
// numbers, boundary conditions, local axes, design sections, joints), types 21 to 31 a pair of
// the cross-section drawing settings (point, panel, reinforcement and tendon numbers, dimension
// lines, coordinates, areas).
//
// The caller sets the type and hands it the settings record before running it; the dialog owns
// neither. OK writes the pair (the factor must lie in 0 to 10000) and refreshes the model window
// the dialog's parent belongs to; Cancel writes nothing. It never touches model data.
//
// In its own namespace: the design program's section window has a scaling dialog of the same
// name (template 146), and the gallery links both programs.
#include "platform/ui/Dialog.h"

class CFrameDrawAtt;
class CDesignDrawAtt;

namespace vx {
class CFrameInput;
}

namespace vx::frame {

class CScalingDlg : public CDialog {
public:
    static constexpr int kTemplateId = 154;
    static constexpr int kIdZoomGroup = 1226, kIdZoom = 1224, kIdNoZoom = 1225, kIdFactorLabel = 1227, kIdFactor = 1228,
                         kIdHelp = 1627;
    // The factor's accepted range.
    static constexpr double kMinFactor = 0.0, kMaxFactor = 10000.0;
    // Types below this one edit frame drawing settings, the others cross-section settings.
    static constexpr int kFirstSectionType = 21;
    static const DlgTemplate& Template();

    // parent: the frame or section attributes dialog; the model window refreshed after OK is the
    // first of the parent and its ancestors.
    explicit CScalingDlg(CWnd* parent);

    // One of 1 to 6 and 21 to 31; any other type edits nothing.
    void SetType(int type) { m_type = type; }
    int GetType() const { return m_type; }
    void SetFrameDrawAtt(CFrameDrawAtt* att) { m_frameAtt = att; }
    void SetDesignDrawAtt(CDesignDrawAtt* att) { m_designAtt = att; }
    // Whether the type names a pair of settings.
    static bool IsKnownType(int type);

    // The radio index (0 "Apply zooming", 1 "Do not apply"; the zoom flag is 1 minus it) and the
    // factor. Radio 0 and factor 1.0 until the settings are read at opening.
    int m_NoZoom = 0;
    double m_Factor = 1.0;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange& dx) override;
    void OnOK() override;
    bool OnCommand(int id, unsigned code) override;

private:
    CFrameInput* ModelWindow() const;
    // Reads (false) or writes (true) the type's pair; false when the type has no pair or its
    // settings record was not handed over.
    bool Exchange(bool write);

    CWnd* m_parent;
    int m_type = 0;
    CFrameDrawAtt* m_frameAtt = nullptr;
    CDesignDrawAtt* m_designAtt = nullptr;
};

}  // namespace vx::frame
