#pragma once
// The dynamic load page of the load sheet (kind 1104): dynamic wind load cases (DYNWIND, a range
// of eigenmodes under a wind spectrum) and earthquake load cases (EARTHQUA, a response spectrum).
// The page offers the model's spectra of the chosen kind, sets the defaults and labels of the
// kind and of the wind spectrum's type, and gives the model a default wind spectrum when it has
// none. Every kind switch overwrites the five values with the new kind's defaults.
#include <string>
#include <vector>

#include "frame_app/sheets/InputSheet.h"

namespace vx {

class CDynLoadPrP : public CInputPage {
public:
    static constexpr int kIdLoadcase = 1094, kIdDescription = 1163, kIdKind = 1906, kIdFirst = 1108, kIdLast = 1109,
                         kIdSpectra = 1911, kIdDetails = 2087;
    static constexpr int kIdValues[5] = {1165, 1053, 1050, 1908, 1910};
    static constexpr int kIdLabels[5] = {1151, 1153, 1152, 1907, 1909};
    static constexpr int kIdUnits[5] = {1106, 1737, 1735, 2116, 2117};
    enum Kind { DynamicWind = 1, Earthquake = 2 };
    explicit CDynLoadPrP(const InputKind& kind);
    int m_loadcase = 1, m_first = 1, m_last = 1;
    int m_kind = DynamicWind;
    std::string m_description;
    // Wind: speed [m/s], direction [deg], roughness [m] or terrain category, mechanical damping,
    // ground elevation [m]. Earthquake: Ga [m/s2], its scales in X, Y and Z, damping [%].
    double m_value[5] = {};

    // The selection changes of the kind list and the spectrum list.
    void OnKindChange();
    void OnSpectrumChange();

protected:
    bool OnInitDialog() override;
    bool OnCommand(int id, unsigned code) override;
    void DoDataExchange(CDataExchange& dx) override;
    bool ComposeLine(std::string& line) override;
    int InsertLinesInView() const override { return 5; }
    int ApplyTextId() const override { return 62478; }
    void BeforeRefresh() override;

private:
    void FillSpectra();
    // The number of the selected spectrum (0 when none) and the type of the selected wind
    // spectrum (0 when none).
    int SelectedSpectrum() const;
    int SelectedWindType() const;
    void SetWindLabels(int type);
    void SetEarthquakeLabels();
};

std::vector<const DlgTemplate*> DynLoadPageTemplates();

}  // namespace vx
