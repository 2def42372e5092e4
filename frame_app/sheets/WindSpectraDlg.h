#pragma once
// CWindSpectraDlg (template 288, "Wind spectra"): the model window's modal dialog that edits the
// project's wind spectra (CWindSpectra) in place in the project's list, and CWindParamDlg
// (template 222, "Wind parameters for current listing"), which asks for the wind of one listing.
//
// The dialog works on the list directly and composes no command lines. Spectrum 0 is the default
// spectrum: the dialog makes it (without a change record) when the project has none, and never
// changes or deletes it. New spectra go to the end of the list, not into number order. Every
// "Apply" and "Delete" reports one change record (code 520, action 5), a refused one included.
// Both dialogs live on the stack of their callers and own nothing.
#include <string>
#include <vector>

#include "platform/ui/Dialog.h"

class CStructure;
class CWindSpectra;

namespace vx {

class CWindParamDlg : public CDialog {
public:
    static constexpr int kTemplateId = 222;
    static constexpr int kIdSpeed = 1982, kIdTerrain = 1983, kIdHeight = 1984, kIdListValues = 1988,
                         kIdListProfiles = 1957, kIdSpeedLabel = 1985, kIdTerrainLabel = 1986, kIdTerrainUnit = 1089;
    static const DlgTemplate& Template();

    explicit CWindParamDlg(CWnd* parent);
    // The spectrum type the labels and the terrain value follow (1: terrain category 2.0; any
    // other: roughness 0.05 m); set before DoModal.
    void SetSpectraType(int type) { m_type = type; }

    double m_speed = 30.0;    // wind speed at 10 m, m/s
    double m_terrain = 0.05;  // terrain category (type 1) or roughness length, m
    double m_height = 10.0;   // m
    int m_listValues = 0, m_listProfiles = 0;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange& dx) override;

private:
    int m_type = 1;
};

class CWindSpectraDlg : public CDialog {
public:
    static constexpr int kTemplateId = 288;
    static constexpr int kIdList = 1923, kIdNo = 1007, kIdName = 1178, kIdType = 1749, kIdHeight = 1924;
    // Iu, Iv, Iw, xLu, xLv, xLw: in the order of CWindSpectra::SetValues.
    static constexpr int kIdValues[6] = {1925, 1926, 1927, 1928, 1098, 1929};
    static constexpr int kIdCu = 1930, kIdCw = 1931, kIdAero = 1919, kIdIntermediate = 1920;
    static constexpr int kIdDelete = 1092, kIdListing = 1120, kIdApply = 1118, kIdClose = 1119;
    static constexpr int kListingType = 6;
    static constexpr const char* kNoModify = "You are not allowed to modify default spectra!";
    static constexpr const char* kNoDelete = "You are not allowed to delete default spectra!";
    static constexpr const char* kNoneSelected = "No spectra is selected!";
    static const DlgTemplate& Template();

    explicit CWindSpectraDlg(CWnd* modelWindow);
    void SetStructure(CStructure* structure) { m_structure = structure; }

    // The list refilled, one row "%5d %s" per spectrum in list order; the row of `chosen` (else
    // the first) chosen and its spectrum loaded into the fields.
    void FillSpectraList(const CWindSpectra* chosen);

protected:
    bool OnInitDialog() override;
    bool OnCommand(int id, unsigned code) override;
    void DoDataExchange(CDataExchange& dx) override;
    // "Close", Escape and the close box: the fields read, the dialog ended with OK; nothing applied.
    void OnCancel() override;

private:
    void LoadSpectra(const CWindSpectra& spectra);
    void StoreFields(CWindSpectra& spectra) const;
    CWindSpectra* ChosenSpectra() const;
    // The type the type list chooses; the loaded spectrum's own when it chooses none.
    int ChosenType() const;
    void Apply();
    void Delete();
    void MakeListing();
    void ReportChange();

    CWnd* m_modelWindow;
    CStructure* m_structure = nullptr;
    int m_no = 0;
    std::string m_name;
    int m_typeRow = 0;
    int m_loadedType = 1;
    double m_height = 0.0;
    double m_values[6] = {};
    double m_cu = 0.0, m_cw = 0.0;
    int m_aero = 0, m_intermediate = 0;
};

// The templates of the two dialogs.
std::vector<const DlgTemplate*> WindSpectraTemplates();

}  // namespace vx
