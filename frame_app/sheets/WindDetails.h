#pragma once
// CWindDetails (template 212, "Determination of basic wind speed"): the modal dialog that finds
// the basic wind speed of a site, vb = vref x Cdir x Cyear x Clevel x Cprob, from the reference
// wind speed vref of a municipality (the table of frame_app/sheets/WindMunicipalities.h) and four
// correction factors, each with its own dialog (frame_app/sheets/WindFactors.h).
//
// Pages with a basic-wind-speed field open it through TakeBasicWindSpeed from their "..details"
// button and take vb whichever button closed it. It lives on the stack of that button; the
// factors start at 1.0 and the row at 0 every time, nothing is remembered between openings, and
// it never touches the model.
#include <vector>

#include "platform/ui/Dialog.h"

namespace vx {

class CWindDetails : public CDialog {
public:
    static constexpr int kTemplateId = 212;
    static constexpr int kIdMunicipality = 1921, kIdApply = 1118, kIdBasicSpeed = 2040;
    // The factor fields and their "...details" buttons: direction, year season, level, probability.
    static constexpr int kIdDirection = 2032, kIdDirectionDetails = 2033, kIdYear = 2034, kIdYearDetails = 2035,
                         kIdLevel = 2036, kIdLevelDetails = 2037, kIdProb = 2038, kIdProbDetails = 2039;
    static const DlgTemplate& Template();

    explicit CWindDetails(CWnd* parent);

    // The basic wind speed [m/s] as last computed (0.0 before the dialog opens).
    double GetBasicWindSpeed() const { return m_basicSpeed; }
    // The reference wind speed [m/s] of the chosen row.
    double GetReferenceSpeed() const { return m_refSpeed; }
    // The factors the factor dialogs hand in on OK; vb follows at the next row choice, "Apply !!"
    // or OK.
    void SetDirectionFactor(double f) { m_factor[0] = f; }
    void SetYearFactor(double f) { m_factor[1] = f; }
    void SetLevelFactor(double f) { m_factor[2] = f; }
    void SetProbFactor(double f) { m_factor[3] = f; }

    // What a page's "..details" button does: reads the page's fields, runs the dialog over it and
    // writes vb into `field` whichever button closed it, then shows the page's fields again.
    // False, with nothing run, when the page's fields do not read.
    static bool TakeBasicWindSpeed(CDialog& page, double& field);

protected:
    bool OnInitDialog() override;
    bool OnCommand(int id, unsigned code) override;
    void DoDataExchange(CDataExchange& dx) override;
    void OnOK() override;

private:
    void Compute();
    void OnRowChosen();
    void OnApply();
    void RunFactorDialog(CDialog& dlg);

    std::vector<double> m_speeds;  // of every row, m/s
    int m_row = 0;
    double m_refSpeed = 0.0;
    double m_factor[4] = {1.0, 1.0, 1.0, 1.0};  // Cdir, Cyear, Clevel, Cprob
    double m_basicSpeed = 0.0;
};

// The templates of the basic-wind-speed dialog and its four factor dialogs.
std::vector<const DlgTemplate*> WindDetailsTemplates();

}  // namespace vx
