// The basic-wind-speed dialog. vb = vref x Cdir x Cyear x Clevel x Cprob is computed (Compute)
// at these moments only, so that a factor handed in by a factor dialog waits for the next one:
//  1. opening (OnInitDialog): row 0, all factors 1.0, so vb is that row's speed;
//  2. a municipality chosen (OnRowChosen): vref of the row, the factors as they stand;
//  3. "Apply !!" (OnApply): the fields read, then vref of the chosen row;
//  4. OK (OnOK): the fields read (a field that does not read keeps the dialog open), computed and
//     shown, so a basic wind speed typed into its field is replaced by the computed one.
// A factor dialog runs between a read of the fields and a show of them (RunFactorDialog).
#include "frame_app/sheets/WindDetails.h"

#include "frame_app/sheets/WindFactors.h"
#include "frame_app/sheets/WindMunicipalities.h"

namespace vx {

namespace {

using D = CWindDetails;
constexpr unsigned kEdit = CS_BORDER | CS_TABSTOP;

#define VX_FACTOR_ROW(y, label, field, details)                                                                        \
    {IDC_STATIC, CtlKind::Static, label, 0, {14, y + 2, 136, 8}, 0},                                                   \
        {field, CtlKind::Edit, "", 0, {152, y, 58, 12}, kEdit}, {                                                      \
        details, CtlKind::PushButton, "...details", 0, {214, y - 1, 42, 14}, CS_TABSTOP                                \
    }
constexpr DlgControl kControls[] = {
    {IDC_STATIC, CtlKind::GroupBox, "Reference wind speed  ", 0, {7, 6, 256, 34}, 0},
    {D::kIdMunicipality, CtlKind::ComboBox, "", 0, {14, 19, 242, 14}, CS_TABSTOP},
    {IDC_STATIC, CtlKind::GroupBox, "Correcton factors  ", 0, {7, 46, 256, 80}, 0},
    VX_FACTOR_ROW(58, "Direction factor Cdir:", D::kIdDirection, D::kIdDirectionDetails),
    VX_FACTOR_ROW(74, "Year season factor Cyear:", D::kIdYear, D::kIdYearDetails),
    VX_FACTOR_ROW(90, "Hight above sealevel factor Clevel:", D::kIdLevel, D::kIdLevelDetails),
    VX_FACTOR_ROW(106, "Probability factor Cprob:", D::kIdProb, D::kIdProbDetails),
    {IDC_STATIC, CtlKind::Static, "Basic wind speed:", 0, {14, 136, 136, 8}, 0},
    {D::kIdBasicSpeed, CtlKind::Edit, "", 0, {152, 134, 58, 12}, kEdit},
    {IDC_STATIC, CtlKind::Static, "[m/s]", 0, {214, 136, 30, 8}, 0},
    {D::kIdApply, CtlKind::PushButton, "Apply !!", 0, {7, 158, 50, 14}, CS_TABSTOP},
    {IDOK, CtlKind::PushButton, nullptr, 61600, {156, 158, 50, 14}, CS_DEFAULT | CS_TABSTOP},
    {IDCANCEL, CtlKind::PushButton, nullptr, 61601, {213, 158, 50, 14}, CS_TABSTOP},
};
#undef VX_FACTOR_ROW

constexpr DlgTemplate kTemplate = {
    D::kTemplateId, 270, 180, "Determination of basic wind speed", 0, DS_MODALFRAME | DS_CAPTION | DS_SYSMENU,
    kControls};

constexpr int kFactorIds[4] = {D::kIdDirection, D::kIdYear, D::kIdLevel, D::kIdProb};

}  // namespace

const DlgTemplate& CWindDetails::Template() { return kTemplate; }

std::vector<const DlgTemplate*> WindDetailsTemplates() {
    return {&kTemplate, &CWindDirectionFactor::Template(), &CWindYearFactor::Template(), &CWindLevelFactor::Template(),
            &CWindProbFactor::Template()};
}

CWindDetails::CWindDetails(CWnd* parent) : CDialog(kTemplate, parent) {
    for (const char* row : WindMunicipalityRows()) {
        WindMunicipality m;
        m_speeds.push_back(ReadWindMunicipality(row, m) ? m.speed : 0.0);
    }
}

bool CWindDetails::TakeBasicWindSpeed(CDialog& page, double& field) {
    if (!page.UpdateData(true)) return false;
    CWindDetails dlg(&page);
    dlg.DoModal();
    field = dlg.GetBasicWindSpeed();
    page.UpdateData(false);
    return true;
}

bool CWindDetails::OnInitDialog() {
    CDialog::OnInitDialog();
    if (auto* list = GetControl<CComboBox>(kIdMunicipality)) {
        list->ResetContent();
        for (const char* row : WindMunicipalityRows()) {
            WindMunicipality m;
            ReadWindMunicipality(row, m);
            list->AddString(WindMunicipalityListText(m));
        }
        list->SetCurSel(0);
    }
    m_row = 0;
    m_refSpeed = m_speeds.empty() ? 0.0 : m_speeds[0];
    Compute();
    UpdateData(false);
    return true;
}

void CWindDetails::DoDataExchange(CDataExchange& dx) {
    DDX_CBIndex(dx, kIdMunicipality, m_row);
    for (int i = 0; i < 4; ++i) DDX_Text(dx, kFactorIds[i], m_factor[i]);
    DDX_Text(dx, kIdBasicSpeed, m_basicSpeed);
}

void CWindDetails::Compute() { m_basicSpeed = m_refSpeed * m_factor[0] * m_factor[1] * m_factor[2] * m_factor[3]; }

void CWindDetails::OnRowChosen() {
    auto* list = GetControl<CComboBox>(kIdMunicipality);
    const int row = list ? list->GetCurSel() : -1;
    if (row < 0 || row >= static_cast<int>(m_speeds.size())) return;
    m_row = row;
    m_refSpeed = m_speeds[static_cast<size_t>(row)];
    Compute();
    UpdateData(false);
}

void CWindDetails::OnApply() {
    if (!UpdateData(true)) return;
    if (m_row >= 0 && m_row < static_cast<int>(m_speeds.size())) m_refSpeed = m_speeds[static_cast<size_t>(m_row)];
    Compute();
    UpdateData(false);
}

void CWindDetails::RunFactorDialog(CDialog& dlg) {
    if (!UpdateData(true)) return;
    dlg.DoModal();
    UpdateData(false);
}

bool CWindDetails::OnCommand(int id, unsigned code) {
    if (id == kIdMunicipality && code == CBN_SELCHANGE) return OnRowChosen(), true;
    if (id == kIdDirection && code == EN_CHANGE) {
        // Typing reads the fields at once, but not while the field holds nothing or a lone sign.
        const std::string text = GetDlgItemText(kIdDirection);
        if (!text.empty() && text != "-") UpdateData(true);
        return true;
    }
    if (code != BN_CLICKED) return CDialog::OnCommand(id, code);
    switch (id) {
    case kIdApply: OnApply(); return true;
    case kIdDirectionDetails: {
        CWindDirectionFactor dlg(this);
        RunFactorDialog(dlg);
        return true;
    }
    case kIdYearDetails: {
        CWindYearFactor dlg(this);
        RunFactorDialog(dlg);
        return true;
    }
    case kIdLevelDetails: {
        CWindLevelFactor dlg(this);
        RunFactorDialog(dlg);
        return true;
    }
    case kIdProbDetails: {
        CWindProbFactor dlg(this);
        RunFactorDialog(dlg);
        return true;
    }
    default: return CDialog::OnCommand(id, code);
    }
}

void CWindDetails::OnOK() {
    if (!UpdateData(true)) return;
    Compute();
    UpdateData(false);
    EndDialog(IDOK);
}

}  // namespace vx
