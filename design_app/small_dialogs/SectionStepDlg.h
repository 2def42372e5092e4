#pragma once
// CSectionStepDlg (template 117, "Step to view sections"): a companion of the cross-section
// window. The user picks a reference line and one of its key sections, steps along the line by a
// fixed station increment with the spin, or types a station; every choice is handed to the
// window (CSectionDesignDlg::LoadKeySection), which keeps its own copy. A stepped or typed
// station gives the window a new key section of type 10 at that station, whether or not the line
// has a section there.
//
// The model, the owner window and every reference line and key section in the lists are the
// caller's (not owned; the boxes' item data point at them). The dialog owns only its work
// section, which exists from construction on and is the sign that selections may be applied.
#include <memory>

#include "geometry/KeySection.h"
#include "platform/ui/Dialog.h"

class CRefLine;
class CStructure;
class CWorkSection;

namespace vx {
class CSectionDesignDlg;
}

namespace vx::design {

class CSectionStepDlg : public CDialog {
public:
    static constexpr int kTemplateId = 117;
    static constexpr int kIdRefLineLabel = 2007, kIdRefLine = 1615, kIdSection = 1921, kIdSpin = 2008,
                         kIdCurrentLabel = 2018, kIdCurrent = 2017, kIdStep = 1375;
    // The spin runs from 0 to 10000 and starts again from its middle after each new list or
    // typed station, so that the user can step 5000 times either way.
    static constexpr int kSpinLower = 0, kSpinUpper = 10000, kSpinMiddle = 5000;
    // The type of a section made at a stepped or typed station.
    static constexpr int kSteppedSectionType = 10;
    static const DlgTemplate& Template();

    // The model, line and station are taken from `section`; the owner shows the choices.
    CSectionStepDlg(const CKeySection& section, CSectionDesignDlg* owner);
    ~CSectionStepDlg() override;

    int GetRefLineNo() const { return m_nRefLineNo; }
    double GetStationNo() const { return m_dStationNo; }
    int GetSpinPos() const { return m_nSpinPos; }

    double m_dCurrentStation = 0.0;  // m
    double m_dStepStation = 2.0;     // m

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange& dx) override;
    bool OnCommand(int id, unsigned code) override;
    void OnMove(int x, int y) override;
    std::int64_t WindowProc(unsigned msg, std::uint64_t wParam, std::int64_t lParam) override;

private:
    void FillRefLineList();
    void FillSectionList();
    void ApplySelectedSection();
    void OnRefLineChanged();
    void OnStep(unsigned code, int pos);
    void OnLeaveCurrentStation();
    void ResetSpin();
    // The object of the selected item of a box (null without a selection or object).
    CRefLine* SelectedRefLine(bool* selected = nullptr) const;
    CKeySection* SelectedSection() const;
    // Hands the owner a section of type 10 at the current station.
    void LoadSteppedSection();

    int m_nRefLineNo = 0;
    double m_dStationNo = 0.0;
    CSectionDesignDlg* m_pOwner = nullptr;  // not owned
    CStructure* m_pStructure = nullptr;     // not owned
    std::unique_ptr<CWorkSection> m_pWorkSection;
    int m_nSpinPos = kSpinMiddle;
};

}  // namespace vx::design
