#pragma once
// CSectionStepDlg (template 228, "Step to view sections"): the model window's modal dialog that
// walks along a reference line in section display mode. The user picks one of the line's key
// sections, types a station, or steps the station up and down with the spin by a chosen length;
// every choice has the model window build and show the section at that station
// (CFrameInput::ShowKeySection, always with the line number and the station).
//
// Lives on the stack of the model window's "Step sections..." command. The project, its
// reference lines and key sections are the model window's (the lists' item data point at them);
// the dialog owns only its working cross-section, which exists from construction on and is the
// sign that a chosen section may be shown. It changes no model data.
#include <memory>

#include "platform/ui/Dialog.h"

class CStructure;
class CWorkSection;
class CRefLine;
class CKeySection;

namespace vx {

class CFrameInput;

class CSectionStepDlg : public CDialog {
public:
    static constexpr int kTemplateId = 228;
    static constexpr int kIdRefLine = 1615, kIdSection = 1921, kIdCurrent = 2017, kIdSpin = 2008, kIdStep = 1804;
    // The spin runs from 0 to 10000 and starts again from its middle at every new section list
    // and typed station, so that the user can step 5000 times either way.
    static constexpr int kSpinLower = 0, kSpinUpper = 10000, kSpinMiddle = 5000;
    static const DlgTemplate& Template();

    explicit CSectionStepDlg(CFrameInput* modelWindow);
    ~CSectionStepDlg() override;

    // What the model window hands over before DoModal: the line its own list has chosen and the
    // station of the section it shows.
    void SetRefLineNo(int no) { m_refLineNo = no; }
    void SetStationNo(double station) { m_station = station; }
    int GetRefLineNo() const { return m_refLineNo; }
    double GetStationNo() const { return m_station; }
    int GetSpinPos() const { return m_spinPos; }

    double m_currentStation = 0.0;  // m, the field "Current station:"
    double m_step = 2.0;            // m, the field "Step station:"

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange& dx) override;
    bool OnCommand(int id, unsigned code) override;
    void OnMove(int x, int y) override;
    std::int64_t WindowProc(unsigned msg, std::uint64_t wParam, std::int64_t lParam) override;

private:
    void FillSectionList();
    void ShowChosenSection();
    void OnStep(int pos);
    void OnLeaveCurrentStation();
    void ResetSpin();
    // The line of the chosen row of 1615; null with no row chosen or a row without a line.
    CRefLine* ChosenRefLine(bool* rowChosen = nullptr) const;
    CKeySection* ChosenSection() const;
    void Show(int refLineNo, double station);

    CFrameInput* m_modelWindow;         // not owned
    CStructure* m_structure = nullptr;  // not owned
    std::unique_ptr<CWorkSection> m_workSection;
    int m_refLineNo = -1;
    double m_station = 0.0;  // m, of the section last chosen or typed
    int m_spinPos = kSpinMiddle;
};

}  // namespace vx
