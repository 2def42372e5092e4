#pragma once
// CVRmodDlg (template 277, "VR model surface file"): writes the surface of the model's
// cross-sections to an NFF 2.0 file, for the whole model or one reference line between two
// stations, with a step along the line and one of four colours. "Apply" writes a file and the
// dialog stays open for more. The model is the caller's (not owned); the dialog only reads it.
#include <string>

#include "platform/ui/Dialog.h"

class CStructure;

namespace vx::design {

class CVRmodDlg : public CDialog {
public:
    static constexpr int kTemplateId = 277;
    static constexpr int kIdWholeModel = 2003, kIdRefLineLabel = 1829, kIdRefLine = 1798, kIdFromLabel = 1207,
                         kIdFrom = 1373, kIdToLabel = 1208, kIdTo = 1374, kIdStep = 1375, kIdColour = 2002,
                         kIdFileName = 1799, kIdBrowse = 1381, kIdApply = 1377;
    static const DlgTemplate& Template();

    explicit CVRmodDlg(CWnd* parent = nullptr);
    // Required before DoModal; without one the dialog ends at once as cancelled.
    void SetStructure(CStructure* structure) { m_structure = structure; }

    int m_Colour = 1;  // 0 to 3: "White", "Light gray", "Gray", "Dark grey"
    std::string m_FileName;
    double m_From = 0.0, m_Step = 2.0, m_To = 0.0;  // m
    int m_WholeModel = 1;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange& dx) override;
    bool OnCommand(int id, unsigned code) override;

private:
    void FillRefLineBox();
    void EnableLineControls(bool wholeModel);
    void OnWholeModel();
    void OnBrowse();
    void OnApply();
    CStructure* m_structure = nullptr;
};

inline constexpr const char* kNoSurfaceFileName = "Please enter a filename";
inline constexpr const char* kSurfaceFileTrouble = "Trouble creating VR-model!";

}  // namespace vx::design
