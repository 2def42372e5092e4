// The dynamic load page: its template, labels by kind and spectrum type, defaults and lines.
//
// Lines (the keyword text, then the values; the two keywords write their last values with
// different decimals):
//   DYNWIND   "%4i  %4i  %4i  %4i  %7.3f  %7.3f  %7.3f  %7.4f  %7.4f " of the load case, the mode
//             range, the spectrum number and the five values;
//   EARTHQUA  "%4i  %4i  %4i  %4i  %7.3f  %7.3f  %7.3f  %7.3f  %7.4f " of the same fields;
//   then the description in double quotes and "  \r\n".
//
// The "..details" button, shown for spectra of type 1, runs the basic-wind-speed dialog and takes
// its speed into the first value.
#include "frame_app/sheets/DynLoadPage.h"

#include "analysis/Frame.h"
#include "frame_app/sheets/WindDetails.h"
#include "model/EarthquakeSpectra.h"
#include "model/Structure.h"
#include "model/WindSpectra.h"

namespace vx {

namespace {

using P = CDynLoadPrP;
// kEdit is the frame and tab stop shared by the one-line fields. kText adds several lines and a
// fixed-width font, so the columns of the composed load lines stay aligned.
constexpr unsigned kEdit = CS_BORDER | CS_TABSTOP, kText = CS_MULTILINE | CS_BORDER | CS_TABSTOP | CS_MONOSPACE;

// One value row: label, edit field and unit. The two texts sit 2 units lower than the edit, so a
// row at y = 98 has its edit at 98 and its texts at 100, level with the typed number.
#define VX_DYN_ROW(y, label, id, unit)                                                                                 \
    {label, CtlKind::Static, "", 0, {14, y + 2, 90, 8}, 0}, {id, CtlKind::Edit, "", 0, {106, y, 56, 12}, kEdit}, {     \
        unit, CtlKind::Static, "", 0, {166, y + 2, 30, 8}, 0                                                           \
    }
// The ids of the five value rows must stay in step with kIdLabels, kIdValues and kIdUnits, because
// the code reaches a row by its index there. The third row, for instance, is 1152, 1050 and 1735,
// which is index 2 in all three arrays. The value labels start empty and get their texts from
// ApplyLabels.
constexpr DlgControl kControls[] = {
    {1903, CtlKind::GroupBox, "Dynamic loads", 0, {7, 4, 266, 160}, 0},
    {IDC_STATIC, CtlKind::Static, "Loadcase no.", 0, {14, 18, 50, 8}, 0},
    {P::kIdLoadcase, CtlKind::Edit, "", 0, {66, 16, 40, 12}, kEdit},
    {IDC_STATIC, CtlKind::Static, "Description:", 0, {114, 18, 46, 8}, 0},
    {P::kIdDescription, CtlKind::Edit, "", 0, {162, 16, 104, 12}, kEdit},
    {IDC_STATIC, CtlKind::Static, "Type of load:", 0, {14, 36, 50, 8}, 0},
    {P::kIdKind, CtlKind::ComboBox, "", 0, {66, 34, 100, 14}, CS_TABSTOP},
    {IDC_STATIC, CtlKind::Static, "First mode:", 0, {66, 52, 44, 8}, 0},
    {IDC_STATIC, CtlKind::Static, "Last mode:", 0, {114, 52, 44, 8}, 0},
    {IDC_STATIC, CtlKind::Static, "Mode no.:", 0, {14, 64, 50, 8}, 0},
    {P::kIdFirst, CtlKind::Edit, "", 0, {66, 62, 44, 12}, kEdit},
    {P::kIdLast, CtlKind::Edit, "", 0, {114, 62, 44, 12}, kEdit},
    {IDC_STATIC, CtlKind::Static, "Spectra:", 0, {14, 82, 50, 8}, 0},
    {P::kIdSpectra, CtlKind::ComboBox, "", 0, {66, 80, 140, 14}, CS_TABSTOP},
    {P::kIdDetails, CtlKind::PushButton, "..details", 0, {212, 79, 54, 14}, CS_TABSTOP},
    VX_DYN_ROW(98, 1151, 1165, 1106),
    VX_DYN_ROW(111, 1153, 1053, 1737),
    VX_DYN_ROW(124, 1152, 1050, 1735),
    VX_DYN_ROW(137, 1907, 1908, 2116),
    VX_DYN_ROW(150, 1909, 1910, 2117),
    {CInputPage::kIdFrame, CtlKind::GroupBox, nullptr, 62210, {7, 168, 266, 68}, 0},
    {CInputPage::kIdText, CtlKind::Edit, "", 0, {14, 180, 252, 50}, kText},
    {CInputPage::kIdInsert, CtlKind::PushButton, nullptr, 62209, {7, 240, 50, 14}, CS_TABSTOP},
    {CInputPage::kIdApply, CtlKind::PushButton, nullptr, 62478, {64, 240, 50, 14}, CS_TABSTOP},
};
#undef VX_DYN_ROW

constexpr DlgTemplate kTemplate = {291, 280, 260, nullptr, 20070, DS_CHILD, kControls};

// Labels and units by kind: dynamic wind under a type-1 spectrum, under any other, earthquake.
// Texts in the order of kIdLabels / kIdUnits; null hides the unit.
struct LabelSet {
    // None of these may be null, since ApplyLabels passes them on without a test.
    const char* labels[5];
    const char* units[5];
    // Whether the "..details" button shows with this set; of the three sets below, the type-1 wind
    // set alone has it.
    bool details;
};
constexpr LabelSet kWindType1 = {
    {"Basic wind speed:", "Wind direction.:", "Terrain category:", "Mech. dampening:", "Ground elev.:"},
    {"[m/s]", "[deg]", nullptr, "[-]", "[m]"},
    true};
constexpr LabelSet kWindOther = {
    {"Wind speed:", "Wind direction.:", "Terrain roughness:", "Mech. dampening:", "Ground elev.:"},
    {"[m/s]", "[deg]", "[m]", "[-]", "[m]"},
    false};
constexpr LabelSet kEarthquake = {
    {"Ground Acc. Ga:", "Scale Ga in X-dir.:", "Scale Ga in Y-dir.:", "Scale Ga in Z-dir.:", "Mech. dampening:"},
    {"[m/s2]", nullptr, nullptr, " ", "[o/o]"},
    false};

// In the order of the value rows. The third value, 2.0, is a terrain category under a type-1
// spectrum; OnKindChange puts kWindRoughnessType2 in its place when the selected spectrum is of
// type 2.
constexpr double kWindDefaults[5] = {31.0, 0.0, 2.0, 0.008, 0.0};
constexpr double kWindRoughnessType2 = 0.7;
constexpr double kEarthquakeDefaults[5] = {2.4, 1.0, 0.85, 1.0, 0.0};
constexpr int kMaxDescription = 60;

}  // namespace

// The template is a constant of static storage, so the returned pointer stays valid for the whole
// run.
std::vector<const DlgTemplate*> DynLoadPageTemplates() { return {&kTemplate}; }

CDynLoadPrP::CDynLoadPrP(const InputKind& kind) : CInputPage(kTemplate, kind) {}

bool CDynLoadPrP::OnInitDialog() {
    CInputPage::OnInitDialog();
    if (auto* kinds = GetControl<CComboBox>(kIdKind)) {
        kinds->ResetContent();
        // The vx:: prefix is needed: inside the class the plain name finds the member ComposeLine,
        // which hides the formatting function. The kind travels as item data, so the code does not
        // depend on the position in the list.
        kinds->SetItemData(kinds->AddString(vx::ComposeLine("%-20s", {"DYNAMIC WIND"})), DynamicWind);
        kinds->SetItemData(kinds->AddString(vx::ComposeLine("%-20s", {"EARTHQUAKE"})), Earthquake);
        kinds->SetCurSel(0);
    }
    // Called directly so that the spectra, labels and default values fit the first kind as soon as
    // the page opens. It also ends with the transfer of the members to the fields.
    OnKindChange();
    return true;
}

// Refills the spectrum list for m_kind, which therefore has to be set first. The list is emptied
// before the model is looked up, so without a sheet or model it stays empty and SelectedSpectrum
// gives 0.
void CDynLoadPrP::FillSpectra() {
    auto* list = GetControl<CComboBox>(kIdSpectra);
    if (!list) return;
    list->ResetContent();
    CInputSheet* sheet = Sheet();
    CStructure* model = sheet ? sheet->GetStructure() : nullptr;
    if (!model) return;
    if (m_kind == DynamicWind) {
        // Showing the page can change the model here: an empty wind list gets one default
        // spectrum, whose ownership passes to the model. An earthquake list gets no such default
        // and may stay empty.
        if (model->GetWindSpectraList()->GetCount() == 0) {
            auto spectra = std::make_unique<CWindSpectra>();
            spectra->SetDefaultSpectra();
            model->AddWindSpectra(std::move(spectra));
        }
        // The entry shows the number right-aligned in five columns, three blanks and the name;
        // spectrum 7 starts with four blanks. The number is also kept as item data, which is what
        // the load line needs.
        for (CWindSpectra* w : *model->GetWindSpectraList())
            if (w)
                list->SetItemData(list->AddString(vx::ComposeLine("%5i%3s%-20s", {w->GetNo(), "", w->GetName()})),
                                  w->GetNo());
    } else {
        for (CEarthquakeSpectra* e : *model->GetEarthquakeSpectraList())
            if (e)
                list->SetItemData(list->AddString(vx::ComposeLine("%5i%3s%-20s", {e->GetNo(), "", e->GetName()})),
                                  e->GetNo());
    }
    // Selects the first spectrum, or nothing when the list is empty, so that a following
    // SelectedWindType has a defined answer.
    list->SetCurSel(list->GetCount() > 0 ? 0 : -1);
}

// Gives the spectrum's own number, not its place in the list: with spectra 3 and 8 listed and the
// second selected, the result is 8.
int CDynLoadPrP::SelectedSpectrum() const {
    auto* list = GetControl<CComboBox>(kIdSpectra);
    const int at = list ? list->GetCurSel() : -1;
    return at >= 0 ? static_cast<int>(list->GetItemData(at)) : 0;
}

// The test of m_kind matters because both kinds share one list: without it the number of an
// earthquake spectrum would be looked up among the wind spectra and could hit an unrelated one.
int CDynLoadPrP::SelectedWindType() const {
    auto* list = GetControl<CComboBox>(kIdSpectra);
    CInputSheet* sheet = Sheet();
    CStructure* model = sheet ? sheet->GetStructure() : nullptr;
    if (!list || list->GetCurSel() < 0 || !model || m_kind != DynamicWind) return 0;
    const CWindSpectra* w = model->GetWindSpectraPtr(SelectedSpectrum());
    return w ? w->GetType() : 0;
}

namespace {

// Puts one label set on the page. A unit that is null keeps its old text but is hidden; a later
// set with a unit in that row writes the text anew and shows it again.
void ApplyLabels(CInputPage& page, const LabelSet& set) {
    for (int i = 0; i < 5; ++i) {
        page.SetDlgItemText(CDynLoadPrP::kIdLabels[i], set.labels[i]);
        if (set.units[i]) page.SetDlgItemText(CDynLoadPrP::kIdUnits[i], set.units[i]);
        if (CWnd* w = page.GetDlgItem(CDynLoadPrP::kIdUnits[i])) w->ShowWindow(set.units[i] != nullptr);
    }
    if (CWnd* w = page.GetDlgItem(CDynLoadPrP::kIdDetails)) w->ShowWindow(set.details);
}

}  // namespace

// Type 0, which SelectedWindType gives when no wind spectrum is selected, takes the general wind
// labels and hides the "..details" button.
void CDynLoadPrP::SetWindLabels(int type) { ApplyLabels(*this, type == 1 ? kWindType1 : kWindOther); }

void CDynLoadPrP::SetEarthquakeLabels() { ApplyLabels(*this, kEarthquake); }

void CDynLoadPrP::OnKindChange() {
    auto* kinds = GetControl<CComboBox>(kIdKind);
    const int at = kinds ? kinds->GetCurSel() : -1;
    if (at < 0) return;
    m_kind = static_cast<int>(kinds->GetItemData(at));
    // Takes in what is typed before the final UpdateData(false) writes all members back; without
    // it the load case, description and mode range would fall back to their older values.
    UpdateData(true);
    // The wind labels and the roughness default follow the wind spectrum the refilled list
    // selects, not the earthquake spectrum selected until now.
    FillSpectra();
    if (m_kind == DynamicWind) {
        const int type = SelectedWindType();
        SetWindLabels(type);
        // The kind's defaults replace the five values just read. A type-2 wind spectrum ends with
        // 31.0, 0.0, 0.7, 0.008 and 0.0.
        for (int i = 0; i < 5; ++i) m_value[i] = kWindDefaults[i];
        if (type == 2) m_value[2] = kWindRoughnessType2;
    } else {
        SetEarthquakeLabels();
        for (int i = 0; i < 5; ++i) m_value[i] = kEarthquakeDefaults[i];
    }
    UpdateData(false);
}

// Another spectrum of the same kind changes the labels, the units and the "..details" button, and
// leaves the typed values as they are. Earthquake labels do not depend on the spectrum.
void CDynLoadPrP::OnSpectrumChange() {
    if (m_kind == DynamicWind) SetWindLabels(SelectedWindType());
}

// The comma expressions run the handler and then report the command as handled; other commands go
// on to the base page.
bool CDynLoadPrP::OnCommand(int id, unsigned code) {
    if (code == CBN_SELCHANGE && id == kIdKind) return OnKindChange(), true;
    if (code == CBN_SELCHANGE && id == kIdSpectra) return OnSpectrumChange(), true;
    if (code == BN_CLICKED && id == kIdDetails) return CWindDetails::TakeBasicWindSpeed(*this, m_value[0]), true;
    return CInputPage::OnCommand(id, code);
}

// The two lists are not exchanged here: m_kind is set by OnKindChange, and the spectrum is read
// from its list when the line is composed. The length check directly follows the exchange of the
// text it checks.
void CDynLoadPrP::DoDataExchange(CDataExchange& dx) {
    DDX_Text(dx, kIdLoadcase, m_loadcase);
    DDX_Text(dx, kIdDescription, m_description);
    DDV_MaxChars(dx, kIdDescription, m_description, kMaxDescription);
    DDX_Text(dx, kIdFirst, m_first);
    DDX_Text(dx, kIdLast, m_last);
    for (int i = 0; i < 5; ++i) DDX_Text(dx, kIdValues[i], m_value[i]);
}

// The two formats differ in the fourth value alone: wind writes it with four decimals because it
// is the damping there, so 0.0123 stays 0.0123 where three decimals would leave 0.012. In an
// earthquake line it is the Z scale.
bool CDynLoadPrP::ComposeLine(std::string& line) {
    const int spectrum = SelectedSpectrum();
    if (m_kind == Earthquake)
        line = "EARTHQUA " + vx::ComposeLine("%4i  %4i  %4i  %4i  %7.3f  %7.3f  %7.3f  %7.3f  %7.4f ",
                                             {m_loadcase, m_first, m_last, spectrum, m_value[0], m_value[1], m_value[2],
                                              m_value[3], m_value[4]});
    else
        line = "DYNWIND " + vx::ComposeLine("%4i  %4i  %4i  %4i  %7.3f  %7.3f  %7.3f  %7.4f  %7.4f ",
                                            {m_loadcase, m_first, m_last, spectrum, m_value[0], m_value[1], m_value[2],
                                             m_value[3], m_value[4]});
    // The description is appended after formatting, so a percent sign in it is plain text and not
    // a format code.
    line += "\"" + m_description + "\"  \r\n";
    return true;
}

void CDynLoadPrP::BeforeRefresh() {
    // The load arrows scale to the largest load, dynamic ones included.
    CInputSheet* sheet = Sheet();
    // Sheet, window and frame may each be missing; the maximum is then left as it was.
    CFrameInput* window = sheet ? sheet->GetModelWindow() : nullptr;
    if (CFrame* frame = window ? window->GetFrame() : nullptr) frame->CalculateMaxLoads(nullptr);
}

}  // namespace vx
