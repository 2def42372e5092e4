#pragma once
// CConvOptionsDlg: the modal dialog "Convergence settings" (template 325): the largest number of
// iterations of the section design, the tolerances of N, Mx and My and the switch for incremental
// loading. The dialog edits its members only; the design-calculations window fills them from the
// model and applies them as one DCCONV line (CDesignCalcDlg::OnConvergenceSettings).
#include <functional>

#include "platform/ui/Dialog.h"

namespace vx {

class CConvOptionsDlg : public CDialog {
public:
    static constexpr int kTemplateId = 325;
    static constexpr int kIdMaxIterations = 1373, kIdTolN = 1393, kIdTolMx = 1394, kIdTolMy = 1395,
                         kIdIncremental = 2023;
    // The ranges accepted.
    static constexpr int kMinIterations = 1, kMaxIterations = 100000;
    static constexpr double kMinTolerance = 0.0, kMaxTolerance = 100.0;
    static const DlgTemplate& Template();

    explicit CConvOptionsDlg(CWnd* parent = nullptr);

    int m_nMaxIterations = 0;
    double m_dTolN = 0.0;
    double m_dTolMx = 0.0;
    double m_dTolMy = 0.0;
    int m_bIncrementalLoading = 0;
    // Called on OK once every field has passed its range check; false keeps the dialog open (the
    // caller has said why). Unset: OK closes.
    std::function<bool(const CConvOptionsDlg&)> m_onApply;

protected:
    void DoDataExchange(CDataExchange& dx) override;
    void OnOK() override;
};

}  // namespace vx
