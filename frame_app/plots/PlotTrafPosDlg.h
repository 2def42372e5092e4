#pragma once
// CPlotTrafPosDlg (template 168, "Plot of governing traffic position"): the model window's
// modeless dialog that shows where the traffic of one traffic load stands when it governs one
// envelope component (Max-PL .. Min-MN) at one design section, for the tracks chosen; "Print"
// writes those governing loads as LOADINS lines of a load case into an input file, so that the
// position can be read back as an ordinary load case.
//
// Owned by the model window (see CResultPlotDlg; it posts WM_USER + 15), which hands it the
// project before every opening. It fills the traffic-position and load plot lists of the current
// frame's drawing settings; the frame's drawing generates the governing loads. The tracks it
// keeps belong to the traffic load.
#include <string>
#include <vector>

#include "frame_app/plots/ResultPlotDlg.h"

class CStructure;
class CTrafTrack;
class CTrafLoad;

namespace vx {

class CPlotTrafPosDlg : public CResultPlotDlg {
public:
    static constexpr int kTemplateId = 168;
    static constexpr int kIdLoad = 1749, kIdTracks = 1748, kIdElement = 1751, kIdElementSpin = 1942, kIdSection = 1752,
                         kIdComponent = 1753, kIdPrint = 404, kIdPrintLc = 405;
    static constexpr unsigned kClosed = WM_USER + 15;
    static constexpr int kDefaultPrintLc = 999, kStrCannotOpen = 41990;
    static constexpr const char* kPrintFilter = " Result listing (*.inp)|*.inp| All files (*.*)|*.*||";
    static const DlgTemplate& Template();

    explicit CPlotTrafPosDlg(CFrameInput* modelWindow);
    void SetStructure(CStructure* structure) { m_structure = structure; }

    int GetTrafLoadNo() const { return m_trafLoadNo; }
    int GetElementNo() const { return m_elementNo; }
    double GetXoverL() const { return m_xOverL; }
    // 1 to 12: Max-PL .. Max-MN, then Min-PL .. Min-MN.
    int GetComponent() const { return m_component; }
    const std::vector<CTrafTrack*>& GetChosenTracks() const { return m_tracks; }

protected:
    bool OnInitDialog() override;
    bool OnCommand(int id, unsigned code) override;
    void OnClosing() override;
    void DoDataExchange(CDataExchange& dx) override;
    std::int64_t WindowProc(unsigned msg, std::uint64_t wParam, std::int64_t lParam) override;

private:
    CTrafLoad* CurrentLoad() const;
    void FillTracks();
    void TakeTracks();
    void FillSections();
    void FillComponents();
    void OnElementChanged();
    void OnSectionChanged();
    // Empties the plot lists and the generated loads; with a load case of the traffic load's
    // number in the frame, plots the governing position of each chosen track (UpdatePlot).
    // printLc > 0 makes the drawing store the loads as command text for that load case.
    void UpdatePlot(int printLc = 0);
    void RemoveGeneratedLoads();
    void Print();

    CStructure* m_structure = nullptr;
    int m_trafLoadNo = 0;
    std::vector<CTrafTrack*> m_tracks;
    int m_elementNo = 0;
    double m_xOverL = 0.0;
    int m_component = 1;
    int m_printLc = kDefaultPrintLc;
};

}  // namespace vx
