#pragma once
// CEarthQuakeSpectraDlg (template 292, "Earthquake spectra"): the model window's modal editor of
// the project's earthquake response spectra (CEarthquakeSpectra). A spectrum is defined either by
// the seismic design code (a soil type and a behaviour factor q) or by up to twenty points
// (frequency, value) per direction with the kind of the values, a normalization, a damping and a
// damping correction; the definition radio shows one of the two control sets and hides the other.
//
// The dialog works on the project's list directly and composes no command lines: "Apply" puts a
// new spectrum in place of the one of its number, "Delete" removes one, and each reports one
// change record (code 521, action 5). Lives on the stack of the model window's command; owns
// nothing but its field values. A changed flag remembers edits not yet applied, and the list,
// spectrum choice and close ask about them.
#include <string>
#include <vector>

#include "platform/ui/Dialog.h"

class CStructure;
class CEarthquakeSpectra;

namespace vx {

class CFrameInput;

class CEarthQuakeSpectraDlg : public CDialog {
public:
    static constexpr int kTemplateId = 292;
    static constexpr int kPointCount = 20;
    // Identification and the lists.
    static constexpr int kIdList = 1921, kIdNo = 1974, kIdName = 1976, kIdByCode = 1737, kIdByPoints = 1738;
    static constexpr int kIdDesignCode = 2107, kIdSoil = 2114, kIdPointType = 2113, kIdDampCorr = 1749,
                         kIdPoints = 1748;
    // The point fields, the direction radios and the spectrum values.
    static constexpr int kIdHorizontal = 1751, kIdVertical = 1752, kIdPointNo = 1978, kIdFrequency = 1973,
                         kIdValue = 1094, kIdValueLabel = 1914, kIdNormalization = 1979, kIdDamping = 1890, kIdQ = 1802;
    // The two definition group boxes, drawn in the same place.
    static constexpr int kIdCodeGroup = 2112, kIdPointGroup = 1968;
    static constexpr int kIdDelete = 1092, kIdFirstFree = 1122, kIdModify = 1121, kIdListing = 1120, kIdApply = 1118,
                         kIdClose = 1977;
    static constexpr int kListingType = 6;
    static constexpr const char* kNoneSelected = "No spectra is selected!";
    static constexpr const char* kDeleteQuestion = "Delete material?\r\nNon-consistent results will be deleted!";
    static constexpr const char* kListQuestion =
        "You have made changes to the current specter.\r\nApply changes before listing?";
    static constexpr const char* kChooseQuestion = "You have made changes to the current specter.\r\nApply changes?";
    static constexpr const char* kCloseQuestion =
        "You have made changes to the current specter.\r\nApply before closing dialog?";
    static const DlgTemplate& Template();
    // The controls each definition shows, in template order.
    static const std::vector<int>& CodeSet();
    static const std::vector<int>& PointSet();

    explicit CEarthQuakeSpectraDlg(CFrameInput* modelWindow);

    int GetChanged() const { return m_changed; }
    // The spectrum of the chosen row of the list into the fields (nothing with no row chosen or no
    // spectrum of that number).
    void LoadSpectrum();
    // The fields as a new spectrum in place of the one of its number; false when a field does not
    // read.
    bool ApplySpectrum();

    int m_no = 1;
    std::string m_name;
    int m_definition = 0;  // 0 by the design code, 1 by points
    int m_direction = 0;   // 0 horizontal, 1 vertical
    // Horizontal and vertical points (frequency, value); a frequency of 0 or less is no point.
    double m_points[2][kPointCount][2];
    int m_pointNo = 1;
    double m_frequency = 0.0, m_value = 0.0;
    double m_normalization = 1.0;
    double m_damping = 5.0;  // per cent
    double m_q = 1.5;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange& dx) override;
    bool OnCommand(int id, unsigned code) override;

private:
    void FillSpectraList(int chooseNo);
    void FillSoilList();
    void FillPointList();
    void OnPointChosen();
    void ShowDefinition(int definition);
    void SetValueLabel();
    void Modify();
    void FirstFree();
    void Delete();
    bool ResultsStored() const;
    void List();
    void OnSpectrumChosen();
    void Close();
    void ReportChange();
    int ComboRow(int id) const;
    void ChooseRow(int id, int row);
    // The number in the chosen row of the list; -1 with none chosen.
    int ChosenNo() const;

    CFrameInput* m_modelWindow;
    CStructure* m_structure;
    int m_changed = 0;
};

}  // namespace vx
