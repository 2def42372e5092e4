// The three dialogs of calculated area properties: the values the class library computed when
// the area was last applied, formatted into read-only boxes. Under design code 105 the code
// group and some labels take the names of that code.
#include "design/ShearArea.h"
#include "design/SubArea.h"
#include "design/TorsionArea.h"
#include "design_app/section_sheets/AreaPages.h"
#include "platform/Format.h"

namespace vx {

namespace {

constexpr int kNorwegianCode = 105;
// Radians to degrees as the dialogs have always turned them.
constexpr double kDegreesPerRadian = 57.29577951307855;
// The code group's frame (2020) and the label ids of the templates' rows (2001 up).
constexpr int kIdCodeGroup = 2020;
// Ao is shown the same under every code.
constexpr int kAoCode = 101;

struct Relabel {
    int id;
    const char* text;
};

void SetValue(CDialog& dlg, int id, const char* format, double value) { dlg.SetDlgItemText(id, Format(format, value)); }

}  // namespace

CSubAreaPropDlg::CSubAreaPropDlg(CWnd* parent) : CDialog(Template(), parent) {}
CShearAreaPropDlg::CShearAreaPropDlg(CWnd* parent) : CDialog(Template(), parent) {}
CTorsionAreaPropDlg::CTorsionAreaPropDlg(CWnd* parent) : CDialog(Template(), parent) {}

bool CSubAreaPropDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    const CSubArea* a = m_pSubArea;
    if (!a) return true;
    double ic[2] = {}, sc[2] = {};
    a->GetIc(ic);
    a->GetSc(sc);
    // The smallest thickness across the shear's direction.
    const int type = a->GetType();
    const bool widthWise = type == CSubArea::kBeam || type == CSubArea::kWeb || type == CSubArea::kWall;
    SetValue(*this, 1666, "%.3lf", a->GetAc());
    SetValue(*this, 1940, "%.6lf", ic[0]);
    SetValue(*this, 1376, "%.6lf", ic[1]);
    SetValue(*this, 1941, "%.6lf", sc[0]);
    SetValue(*this, 1377, "%.6lf", sc[1]);
    SetValue(*this, 1939, "%.3lf", a->GetB());
    SetValue(*this, 1379, "%.3lf", a->GetH());
    SetValue(*this, 1384, "%.3lf", widthWise ? a->GetBmin() : a->GetHmin());
    SetValue(*this, 1942, "%.1lf", a->GetThetaB() * kDegreesPerRadian);
    SetValue(*this, 1381, "%.1lf", a->GetThetaH() * kDegreesPerRadian);
    SetValue(*this, 1943, "%.0lf", a->GetAsvxd());
    SetValue(*this, 1385, "%.0lf", a->GetAsvyd());
    return true;
}

bool CShearAreaPropDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    if (m_nDesignCode == kNorwegianCode) {
        static constexpr Relabel kRelabel[] = {{kIdCodeGroup, "NS-EN 1992 cl. 6.2.2"}, {2004, "S"}, {2006, "Asw"}};
        for (const Relabel& r : kRelabel) SetDlgItemText(r.id, r.text);
    }
    const CShearArea* a = m_pShearArea;
    if (!a) return true;
    SetValue(*this, 1666, "%.3lf", a->GetAc());
    SetValue(*this, 1374, "%.6lf", a->GetIc());
    SetValue(*this, 1380, "%.1lf", a->GetTheta() * kDegreesPerRadian);
    SetValue(*this, 1375, "%.6lf", a->GetSc());
    SetValue(*this, 1377, "%.3lf", a->GetBw());
    SetValue(*this, 1382, "%.0lf", a->GetAsvd());
    return true;
}

bool CTorsionAreaPropDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    if (m_nDesignCode == kNorwegianCode) {
        static constexpr Relabel kRelabel[] = {{kIdCodeGroup, "NS-EN 1992 cl. 6.3.2"},
                                               {2003, "Ak"},
                                               {2004, "A"},
                                               {2005, "tef"},
                                               {2006, "u"},
                                               {2007, "uk"},
                                               {2008, "Asw"}};
        for (const Relabel& r : kRelabel) SetDlgItemText(r.id, r.text);
    }
    const CTorsionArea* a = m_pTorsionArea;
    if (!a) return true;
    SetValue(*this, 1666, "%.3lf", a->GetAc());
    SetValue(*this, 1757, "%.6lf", a->GetIt());
    SetValue(*this, 1736, "%.3lf", a->GetAo(kAoCode));
    SetValue(*this, 1737, "%.3lf", a->GetAct());
    SetValue(*this, 1739, "%.3lf", a->GetTmin());
    SetValue(*this, 1745, "%.3lf", a->GetUc());
    SetValue(*this, 1747, "%.3lf", a->GetUo());
    SetValue(*this, 1382, "%.1lf", a->GetAsvmin());
    return true;
}

}  // namespace vx
