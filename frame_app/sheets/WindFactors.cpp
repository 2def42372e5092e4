// The four correction-factor dialogs. Each is opened by CWindDetails between a read and a show of
// its fields and, in order:
//  1. opening (OnInitDialog): fills its list, chooses its first row (the probability dialog
//     "50 years") and shows its initial fields; nothing is computed;
//  2. a row chosen, or for the level and probability dialogs a number typed (OnCommand): the
//     factor of the row, or CalcLevelFactor / CalcProbFactor, shown; a field holding nothing or a
//     lone "-" is not read while typing;
//  3. OK (OnOK): the fields read (a field that does not read keeps the dialog open), then the
//     factor handed to CWindDetails: the field's own for direction, season and level, the one
//     last computed for the probability.
// Cancel hands in nothing.
#include "frame_app/sheets/WindFactors.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <iterator>

#include "frame_app/sheets/WindDetails.h"
#include "platform/MessageBox.h"

namespace vx {

namespace {

constexpr unsigned kEdit = CS_BORDER | CS_TABSTOP;

// True when a field being typed into holds something worth reading.
bool Readable(const CDialog& dlg, int id) {
    const std::string text = dlg.GetDlgItemText(id);
    return !text.empty() && text != "-";
}

void FillList(CDialog& dlg, int id, std::initializer_list<const char*> rows, int chosen) {
    auto* list = dlg.GetControl<CListBox>(id);
    if (!list) return;
    list->ResetContent();
    for (const char* row : rows) list->AddString(row);
    list->SetCurSel(chosen);
}

int Chosen(const CDialog& dlg, int id) {
    const auto* list = dlg.GetControl<CListBox>(id);
    return list ? list->GetCurSel() : -1;
}

// Only the one field, so that a number being typed into another is not rewritten.
void ShowField(CDialog& dlg, int id, double& value) {
    CDataExchange dx(&dlg, false);
    DDX_Text(dx, id, value);
}

// ==== Direction

using DF = CWindDirectionFactor;

// Keep in region order: the list shows the two name words joined by one blank.
struct DirectionRow {
    const char* name;
    double factor[8];  // N, NE, E, SE, S, SW, W, NW
};
constexpr DirectionRow kDirectionRows[DF::kRegions] = {
    {"Østlandet, øst", {1.0, 0.9, 0.8, 0.9, 1.0, 1.0, 0.9, 0.9}},
    {"Skagerakkysten, øst", {1.0, 0.9, 0.8, 0.9, 1.0, 1.0, 1.0, 1.0}},
    {"Skagerakkysten, vest", {0.9, 0.9, 0.8, 0.9, 1.0, 1.0, 1.0, 1.0}},
    {"Østlandet, vest", {0.8, 0.9, 0.9, 0.9, 1.0, 1.0, 1.0, 0.9}},
    {"Østlandet, nord", {0.7, 0.9, 0.9, 0.9, 1.0, 1.0, 1.0, 1.0}},
    {"Sørlandet, øst", {0.9, 0.6, 0.8, 1.0, 1.0, 1.0, 1.0, 1.0}},
    {"Sørlandet, vest", {0.9, 0.6, 0.8, 0.9, 1.0, 1.0, 1.0, 1.0}},
    {"Hordaland, ytre", {0.8, 0.6, 0.8, 1.0, 0.9, 0.9, 1.0, 0.9}},
    {"Hordaland, indre", {0.7, 0.6, 0.9, 1.0, 0.9, 1.0, 1.0, 0.9}},
    {"Rogaland, ytre", {0.8, 0.8, 0.6, 0.6, 0.9, 1.0, 1.0, 0.9}},
    {"Rogaland, indre", {0.9, 0.8, 0.8, 1.0, 0.9, 1.0, 1.0, 1.0}},
    {"SognogFjorane, ytre", {0.8, 0.7, 0.8, 1.0, 1.0, 1.0, 1.0, 1.0}},
    {"SognogFjorane, indre", {0.9, 0.8, 0.8, 1.0, 1.0, 1.0, 1.0, 1.0}},
    {"MøreogRomsdal, ytre", {0.8, 0.7, 0.8, 1.0, 1.0, 1.0, 1.0, 1.0}},
    {"MøreogRomsdal, indre", {0.9, 0.8, 0.7, 0.7, 0.8, 1.0, 1.0, 0.9}},
    {"Trøndelag, vest", {0.8, 0.8, 0.9, 1.0, 1.0, 1.0, 1.0, 0.9}},
    {"Trøndelag, øst", {0.9, 0.9, 0.8, 0.8, 0.9, 1.0, 1.0, 0.9}},
    {"Rødøy, nord", {0.8, 0.8, 0.9, 0.9, 0.8, 1.0, 1.0, 0.9}},
    {"Meløy, Gildeskål", {0.9, 0.8, 0.9, 1.0, 0.8, 1.0, 1.0, 0.9}},
    {"Lofoten, Vesterålen", {0.9, 0.9, 0.9, 0.9, 0.9, 1.0, 1.0, 0.9}},
    {"Narvik, Ballangen", {0.9, 0.8, 0.9, 0.9, 0.9, 1.0, 1.0, 0.9}},
    {"Tysfjord, ..", {1.0, 0.8, 0.8, 0.8, 0.9, 1.0, 1.0, 1.0}},
    {"Nordland, resterende,indre", {1.0, 0.8, 0.8, 0.8, 0.9, 0.9, 1.0, 1.0}},
    {"Nordland, resterende,ytre", {1.0, 0.8, 0.8, 0.9, 1.0, 1.0, 1.0, 1.0}},
    {"Troms, ytre", {1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0}},
};
constexpr const char* kDirectionNames[DF::kDirections] = {"N", "NE", "E", "SE", "S", "SW", "W", "NW"};

constexpr DlgControl kDirectionControls[] = {
    {IDC_STATIC, CtlKind::GroupBox, "Region", 0, {7, 6, 150, 112}, 0},
    {DF::kIdRegion, CtlKind::ListBox, "", 0, {14, 18, 136, 94}, CS_BORDER | CS_TABSTOP},
    {IDC_STATIC, CtlKind::GroupBox, "Wind direction", 0, {163, 6, 60, 112}, 0},
    {DF::kIdDirection, CtlKind::ListBox, "", 0, {170, 18, 46, 94}, CS_BORDER | CS_TABSTOP},
    {IDC_STATIC, CtlKind::Static, "Direction factor Cdir :", 0, {7, 128, 90, 8}, 0},
    {DF::kIdFactor, CtlKind::Edit, "", 0, {100, 126, 46, 12}, kEdit},
    {IDOK, CtlKind::PushButton, nullptr, 61600, {117, 146, 50, 14}, CS_DEFAULT | CS_TABSTOP},
    {IDCANCEL, CtlKind::PushButton, nullptr, 61601, {173, 146, 50, 14}, CS_TABSTOP},
};
constexpr DlgTemplate kDirectionTemplate = {
    DF::kTemplateId, 230, 168, "Direction Factor", 0, DS_MODALFRAME | DS_CAPTION | DS_SYSMENU, kDirectionControls};

// ==== Year season

using YF = CWindYearFactor;

constexpr DlgControl kYearControls[] = {
    {IDC_STATIC, CtlKind::GroupBox, "Period", 0, {7, 6, 140, 50}, 0},
    {YF::kIdPeriod, CtlKind::ListBox, "", 0, {14, 18, 126, 30}, CS_BORDER | CS_TABSTOP},
    {IDC_STATIC, CtlKind::Static, "Year season factor Cyear:", 0, {7, 66, 96, 8}, 0},
    {YF::kIdFactor, CtlKind::Edit, "", 0, {106, 64, 41, 12}, kEdit},
    {IDOK, CtlKind::PushButton, nullptr, 61600, {40, 86, 50, 14}, CS_DEFAULT | CS_TABSTOP},
    {IDCANCEL, CtlKind::PushButton, nullptr, 61601, {97, 86, 50, 14}, CS_TABSTOP},
};
constexpr DlgTemplate kYearTemplate = {
    YF::kTemplateId, 154, 108, "Year season factor", 0, DS_MODALFRAME | DS_CAPTION | DS_SYSMENU, kYearControls};
constexpr double kSummerFactor = 0.6;  // "May - August"; the rest of the year 1.0
constexpr int kSummerRow = 1;

// ==== Height above sea level

using LF = CWindLevelFactor;

// Keep in list order. Heights in m: below H0 no increase, above Htop no further increase.
struct LevelRow {
    const char* name;
    double h0, htop;
};
constexpr LevelRow kLevelRows[] = {
    {"Sør-Norge inkl. Sør-Trøndelag", 900.0, 1500.0},
    {"Nord-Trøndelag, Nordland, Troms", 700.0, 1300.0},
    {"Finnmark, Svalbard", 400.0, 1000.0},
};
// The speed at and above which height adds nothing, m/s.
constexpr double kLevelSpeed = 30.0;

constexpr DlgControl kLevelControls[] = {
    {IDC_STATIC, CtlKind::GroupBox, "Region", 0, {7, 6, 180, 56}, 0},
    {LF::kIdRegion, CtlKind::ListBox, "", 0, {14, 18, 166, 38}, CS_BORDER | CS_TABSTOP},
    {IDC_STATIC, CtlKind::Static, "Hight above sealevel (m):", 0, {7, 72, 110, 8}, 0},
    {LF::kIdHeight, CtlKind::Edit, "", 0, {120, 70, 67, 12}, kEdit},
    {IDC_STATIC, CtlKind::Static, "Hight above sealevel factor:", 0, {7, 88, 110, 8}, 0},
    {LF::kIdFactor, CtlKind::Edit, "", 0, {120, 86, 67, 12}, kEdit},
    {IDOK, CtlKind::PushButton, nullptr, 61600, {81, 108, 50, 14}, CS_DEFAULT | CS_TABSTOP},
    {IDCANCEL, CtlKind::PushButton, nullptr, 61601, {137, 108, 50, 14}, CS_TABSTOP},
};
constexpr DlgTemplate kLevelTemplate = {
    LF::kTemplateId, 194, 130, "Hight above sealevel factor", 0, DS_MODALFRAME | DS_CAPTION | DS_SYSMENU,
    kLevelControls};

// ==== Probability

using PF = CWindProbFactor;

struct PeriodRow {
    const char* name;
    double p;  // yearly probability of exceedance
};
constexpr PeriodRow kPeriodRows[] = {{"100 years", 0.01}, {"50 years", 0.02}, {"10 years", 0.1}, {"2 years", 0.5}};
constexpr int kFirstPeriod = 1;
// The shape parameter K, the exponent n and the reference probability of the factor; below the
// smallest probability nothing is computed.
constexpr double kShapeK = 0.2, kExponentN = 0.5, kReferenceP = 0.02, kSmallestP = 0.00001, kLargestP = 0.5;

constexpr DlgControl kProbControls[] = {
    {IDC_STATIC, CtlKind::GroupBox, "Return period", 0, {7, 6, 156, 64}, 0},
    {PF::kIdPeriod, CtlKind::ListBox, "", 0, {14, 18, 142, 46}, CS_BORDER | CS_TABSTOP},
    {IDC_STATIC, CtlKind::Static, "Yearly probability  p:", 0, {7, 80, 90, 8}, 0},
    {PF::kIdProbability, CtlKind::Edit, "", 0, {100, 78, 63, 12}, kEdit},
    {IDC_STATIC, CtlKind::Static, "Probability factor:", 0, {7, 96, 90, 8}, 0},
    {PF::kIdFactor, CtlKind::Edit, "", 0, {100, 94, 63, 12}, kEdit},
    {IDOK, CtlKind::PushButton, nullptr, 61600, {56, 116, 50, 14}, CS_DEFAULT | CS_TABSTOP},
    {IDCANCEL, CtlKind::PushButton, nullptr, 61601, {113, 116, 50, 14}, CS_TABSTOP},
};
constexpr DlgTemplate kProbTemplate = {
    PF::kTemplateId, 170, 138, "Wind probability factor", 0, DS_MODALFRAME | DS_CAPTION | DS_SYSMENU, kProbControls};

}  // namespace

// ==== CWindDirectionFactor

const DlgTemplate& CWindDirectionFactor::Template() { return kDirectionTemplate; }

double CWindDirectionFactor::TableFactor(int region, int direction) {
    if (region < 0 || region >= kRegions || direction < 0 || direction >= kDirections) return 1.0;
    return kDirectionRows[region].factor[direction];
}

CWindDirectionFactor::CWindDirectionFactor(CWindDetails* owner) : CDialog(kDirectionTemplate, owner), m_owner(owner) {}

bool CWindDirectionFactor::OnInitDialog() {
    CDialog::OnInitDialog();
    if (auto* list = GetControl<CListBox>(kIdRegion)) {
        list->ResetContent();
        for (const DirectionRow& r : kDirectionRows) list->AddString(r.name);
        list->SetCurSel(0);
    }
    if (auto* list = GetControl<CListBox>(kIdDirection)) {
        list->ResetContent();
        for (const char* d : kDirectionNames) list->AddString(d);
        list->SetCurSel(0);
    }
    TakeTableFactor();
    return true;
}

void CWindDirectionFactor::TakeTableFactor() {
    m_factor = TableFactor(Chosen(*this, kIdRegion), Chosen(*this, kIdDirection));
    UpdateData(false);
}

bool CWindDirectionFactor::OnCommand(int id, unsigned code) {
    if ((id == kIdRegion || id == kIdDirection) && code == LBN_SELCHANGE) return TakeTableFactor(), true;
    return CDialog::OnCommand(id, code);
}

void CWindDirectionFactor::DoDataExchange(CDataExchange& dx) { DDX_Text(dx, kIdFactor, m_factor); }

void CWindDirectionFactor::OnOK() {
    if (!UpdateData(true)) return;
    if (m_owner) m_owner->SetDirectionFactor(m_factor);
    EndDialog(IDOK);
}

// ==== CWindYearFactor

const DlgTemplate& CWindYearFactor::Template() { return kYearTemplate; }

CWindYearFactor::CWindYearFactor(CWindDetails* owner) : CDialog(kYearTemplate, owner), m_owner(owner) {}

bool CWindYearFactor::OnInitDialog() {
    CDialog::OnInitDialog();
    FillList(*this, kIdPeriod, {"September - April", "May - August"}, 0);
    m_factor = 1.0;
    UpdateData(false);
    return true;
}

bool CWindYearFactor::OnCommand(int id, unsigned code) {
    if (id == kIdPeriod && code == LBN_SELCHANGE) {
        m_factor = Chosen(*this, kIdPeriod) == kSummerRow ? kSummerFactor : 1.0;
        UpdateData(false);
        return true;
    }
    return CDialog::OnCommand(id, code);
}

void CWindYearFactor::DoDataExchange(CDataExchange& dx) { DDX_Text(dx, kIdFactor, m_factor); }

void CWindYearFactor::OnOK() {
    if (!UpdateData(true)) return;
    if (m_owner) m_owner->SetYearFactor(m_factor);
    EndDialog(IDOK);
}

// ==== CWindLevelFactor

const DlgTemplate& CWindLevelFactor::Template() { return kLevelTemplate; }

double CWindLevelFactor::Factor(int region, double vref, double height) {
    if (region < 0 || region >= static_cast<int>(std::size(kLevelRows))) return 1.0;
    const LevelRow& r = kLevelRows[region];
    // A speed of 0 cannot come from the municipality table; it would divide by zero.
    if (vref >= kLevelSpeed || vref <= 0.0 || height <= r.h0) return 1.0;
    return 1.0 + (kLevelSpeed / vref - 1.0) * (std::min(height, r.htop) - r.h0) / (r.htop - r.h0);
}

CWindLevelFactor::CWindLevelFactor(CWindDetails* owner) : CDialog(kLevelTemplate, owner), m_owner(owner) {}

bool CWindLevelFactor::OnInitDialog() {
    CDialog::OnInitDialog();
    FillList(*this, kIdRegion, {kLevelRows[0].name, kLevelRows[1].name, kLevelRows[2].name}, 0);
    m_refSpeed = m_owner ? m_owner->GetReferenceSpeed() : 0.0;
    m_height = 10.0;
    m_factor = 1.0;
    UpdateData(false);
    return true;
}

void CWindLevelFactor::CalcLevelFactor() {
    if (!UpdateData(true)) return;
    m_factor = Factor(Chosen(*this, kIdRegion), m_refSpeed, m_height);
    ShowField(*this, kIdFactor, m_factor);
}

bool CWindLevelFactor::OnCommand(int id, unsigned code) {
    if (id == kIdRegion && code == LBN_SELCHANGE) return CalcLevelFactor(), true;
    if (id == kIdHeight && code == EN_CHANGE) {
        if (Readable(*this, kIdHeight)) CalcLevelFactor();
        return true;
    }
    return CDialog::OnCommand(id, code);
}

void CWindLevelFactor::DoDataExchange(CDataExchange& dx) {
    DDX_Text(dx, kIdHeight, m_height);
    DDX_Text(dx, kIdFactor, m_factor);
}

void CWindLevelFactor::OnOK() {
    if (!UpdateData(true)) return;
    if (m_owner) m_owner->SetLevelFactor(m_factor);
    EndDialog(IDOK);
}

// ==== CWindProbFactor

const DlgTemplate& CWindProbFactor::Template() { return kProbTemplate; }

double CWindProbFactor::Factor(double p) {
    const double reference = 1.0 - kShapeK * std::log(-std::log(1.0 - kReferenceP));
    return std::pow((1.0 - kShapeK * std::log(-std::log(1.0 - p))) / reference, kExponentN);
}

CWindProbFactor::CWindProbFactor(CWindDetails* owner) : CDialog(kProbTemplate, owner), m_owner(owner) {}

bool CWindProbFactor::OnInitDialog() {
    CDialog::OnInitDialog();
    FillList(*this, kIdPeriod, {kPeriodRows[0].name, kPeriodRows[1].name, kPeriodRows[2].name, kPeriodRows[3].name},
             kFirstPeriod);
    m_probability = kPeriodRows[kFirstPeriod].p;
    m_factor = m_typed = 1.0;
    UpdateData(false);
    return true;
}

void CWindProbFactor::CalcProbFactor() {
    if (!UpdateData(true)) return;
    if (m_probability < kSmallestP) return;
    if (m_probability > kLargestP) {
        MessageBox(kTooLarge, "", MB_OK);
        return;
    }
    m_factor = m_typed = Factor(m_probability);
    ShowField(*this, kIdFactor, m_factor);
}

bool CWindProbFactor::OnCommand(int id, unsigned code) {
    if (id == kIdPeriod && code == LBN_SELCHANGE) {
        const int row = Chosen(*this, kIdPeriod);
        if (row < 0 || row >= static_cast<int>(std::size(kPeriodRows))) return true;
        m_probability = kPeriodRows[row].p;
        ShowField(*this, kIdProbability, m_probability);
        CalcProbFactor();
        return true;
    }
    if (id == kIdProbability && code == EN_CHANGE) {
        if (Readable(*this, kIdProbability)) CalcProbFactor();
        return true;
    }
    return CDialog::OnCommand(id, code);
}

void CWindProbFactor::DoDataExchange(CDataExchange& dx) {
    DDX_Text(dx, kIdProbability, m_probability);
    // The field shows the computed factor; what it reads is checked but never taken.
    if (dx.Saving())
        DDX_Text(dx, kIdFactor, m_typed);
    else
        DDX_Text(dx, kIdFactor, m_factor);
}

void CWindProbFactor::OnOK() {
    const double computed = m_factor;
    if (!UpdateData(true)) return;
    if (m_owner) m_owner->SetProbFactor(computed);
    EndDialog(IDOK);
}

}  // namespace vx
