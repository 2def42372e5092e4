// The beam wizard's pages:
// 1. Showing a page (OnSetActive) sets the wizard's buttons (introduction: Next; system to
//    additional loads: Back and Next; calculations: Back and Finish) and writes the record's values
//    into its controls.
// 2. Leaving a page reads and checks its controls into the record (OnKillActive, the default);
//    a value outside its range keeps the wizard on the page with the range message.
// 3. A change by the user marks the page modified (CBeamWizPage::OnCommand); the system page
//    also shows the spans in use, the clamps an end without a cantilever can have, and its picture.
// 4. On the calculations page "View Results..." serves only while the project holds what the
//    pages show: after a Calculate that succeeded, and on showing the page when no page is
//    modified; any change on the page turns it off.
#include "dialogs/wizard/BeamWizPages.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "dialogs/wizard/BeamWizInput.h"
#include "dialogs/wizard/BeamWizPictures.h"
#include "dialogs/wizard/BeamWizSheet.h"
#include "dialogs/wizard/BeamWizSummary.h"
#include "platform/Format.h"
#include "platform/MessageBox.h"
#include "platform/ui/Controls.h"

namespace vx {

namespace {

// Every one of the seven page templates uses this style and the size below, so the sheet can swap
// pages without a change of frame. The control positions in the tables have to stay inside 320 by
// 200; the lowest one on the system page, the picture, ends at 112 + 80 = 192.
constexpr unsigned kPage = DS_CHILD | DS_CAPTION;
constexpr int kCx = 320, kCy = 200;

// ---- Page 0: introduction
constexpr int kIdLoad = 1074;
// Only the load button has an id that the page's code acts on. The texts and the picture are
// fixed, and so the introduction has no data exchange of its own.
constexpr DlgControl kPage0Controls[] = {
    {IDC_STATIC,
     CtlKind::Static,
     "This wizard builds a continuous reinforced concrete beam of one to five spans, with a cantilever at "
     "either end if wanted, and designs it.",
     0,
     {10, 10, 300, 26},
     0},
    {IDC_STATIC,
     CtlKind::Static,
     "Describe the system, the section, the reinforcement and the loads on the next pages; the last page "
     "writes the model into the project, calculates it and shows a summary.",
     0,
     {10, 40, 300, 26},
     0},
    {1050, CtlKind::Bitmap, "", kBeamWizIntroPicture, {10, 72, 200, 90}, 0},
    {kIdLoad, CtlKind::PushButton, "Load wizard input from file...", 0, {10, 172, 130, 14}, CS_TABSTOP},
};
// The constructor gives this template to the base class, and Template() gives out the same object,
// so both describe one layout. The other pages follow the same pattern.
constexpr DlgTemplate kPage0 = {CBeamWizPage0::kTemplateId, kCx, kCy, "Beam wizard", 0, kPage, kPage0Controls};

// ---- Page 1: system
constexpr int kIdSpanCount = 1128, kIdSpan1 = 1121, kIdLeftCant = 1126, kIdRightCant = 1127, kIdLeftClamp = 2009,
              kIdRightClamp = 2010, kIdSystemPicture = 1136;
// The label and unit of span i (0 … 4), shown with its edit.
constexpr int kIdSpanLabel1 = 1221, kIdSpanUnit1 = 1231;
// The label, edit and unit of span i have the ids 1221 + i, 1121 + i and 1231 + i, and
// DoDataExchange and ShowSystem compute them that way, so each group must stay consecutive. The
// edits fill 1121 to 1125 and the left cantilever follows at 1126: a sixth span would need new
// numbers. The picture given here is only a start value, as ShowSystem sets the one that fits the
// record.
constexpr DlgControl kPage1Controls[] = {
    {IDC_STATIC, CtlKind::Static, "Number of spans:", 0, {10, 10, 70, 10}, 0},
    {kIdSpanCount, CtlKind::ComboBox, "", 0, {85, 8, 40, 14}, CS_TABSTOP},
    {kIdSpanLabel1, CtlKind::Static, "Span 1", 0, {10, 28, 50, 10}, 0},
    {kIdSpan1, CtlKind::Edit, "", 0, {85, 26, 40, 12}, CS_TABSTOP | CS_RIGHT},
    {kIdSpanUnit1, CtlKind::Static, "m", 0, {128, 28, 10, 10}, 0},
    {kIdSpanLabel1 + 1, CtlKind::Static, "Span 2", 0, {10, 44, 50, 10}, 0},
    {kIdSpan1 + 1, CtlKind::Edit, "", 0, {85, 42, 40, 12}, CS_TABSTOP | CS_RIGHT},
    {kIdSpanUnit1 + 1, CtlKind::Static, "m", 0, {128, 44, 10, 10}, 0},
    {kIdSpanLabel1 + 2, CtlKind::Static, "Span 3", 0, {10, 60, 50, 10}, 0},
    {kIdSpan1 + 2, CtlKind::Edit, "", 0, {85, 58, 40, 12}, CS_TABSTOP | CS_RIGHT},
    {kIdSpanUnit1 + 2, CtlKind::Static, "m", 0, {128, 60, 10, 10}, 0},
    {kIdSpanLabel1 + 3, CtlKind::Static, "Span 4", 0, {10, 76, 50, 10}, 0},
    {kIdSpan1 + 3, CtlKind::Edit, "", 0, {85, 74, 40, 12}, CS_TABSTOP | CS_RIGHT},
    {kIdSpanUnit1 + 3, CtlKind::Static, "m", 0, {128, 76, 10, 10}, 0},
    {kIdSpanLabel1 + 4, CtlKind::Static, "Span 5", 0, {10, 92, 50, 10}, 0},
    {kIdSpan1 + 4, CtlKind::Edit, "", 0, {85, 90, 40, 12}, CS_TABSTOP | CS_RIGHT},
    {kIdSpanUnit1 + 4, CtlKind::Static, "m", 0, {128, 92, 10, 10}, 0},
    {IDC_STATIC, CtlKind::Static, "Left cantilever:", 0, {150, 10, 70, 10}, 0},
    {kIdLeftCant, CtlKind::Edit, "", 0, {225, 8, 40, 12}, CS_TABSTOP | CS_RIGHT},
    {IDC_STATIC, CtlKind::Static, "m", 0, {268, 10, 10, 10}, 0},
    {IDC_STATIC, CtlKind::Static, "Right cantilever:", 0, {150, 26, 70, 10}, 0},
    {kIdRightCant, CtlKind::Edit, "", 0, {225, 24, 40, 12}, CS_TABSTOP | CS_RIGHT},
    {IDC_STATIC, CtlKind::Static, "m", 0, {268, 26, 10, 10}, 0},
    {kIdLeftClamp, CtlKind::CheckBox, "Left support clamped", 0, {150, 44, 110, 10}, CS_TABSTOP},
    {kIdRightClamp, CtlKind::CheckBox, "Right support clamped", 0, {150, 58, 110, 10}, CS_TABSTOP},
    {kIdSystemPicture, CtlKind::Bitmap, "", 175, {10, 112, 300, 80}, 0},
};
constexpr DlgTemplate kPage1 = {CBeamWizPage1::kTemplateId, kCx, kCy, "System", 0, kPage, kPage1Controls};

// ---- Page 2: cross section
constexpr int kIdSectionType = 1134, kIdConcrete = 1135, kIdWidth = 1075, kIdHeight = 1077;
// Both combos start empty; OnInitDialog fills them. The edits take metres, the unit the record
// keeps, so no conversion takes place.
constexpr DlgControl kPage2Controls[] = {
    {IDC_STATIC, CtlKind::Static, "Section type:", 0, {10, 10, 70, 10}, 0},
    {kIdSectionType, CtlKind::ComboBox, "", 0, {85, 8, 80, 14}, CS_TABSTOP},
    {IDC_STATIC, CtlKind::Static, "Concrete:", 0, {10, 28, 70, 10}, 0},
    {kIdConcrete, CtlKind::ComboBox, "", 0, {85, 26, 80, 14}, CS_TABSTOP},
    {IDC_STATIC, CtlKind::Static, "Width:", 0, {10, 46, 70, 10}, 0},
    {kIdWidth, CtlKind::Edit, "", 0, {85, 44, 40, 12}, CS_TABSTOP | CS_RIGHT},
    {IDC_STATIC, CtlKind::Static, "m", 0, {128, 46, 10, 10}, 0},
    {IDC_STATIC, CtlKind::Static, "Height:", 0, {10, 64, 70, 10}, 0},
    {kIdHeight, CtlKind::Edit, "", 0, {85, 62, 40, 12}, CS_TABSTOP | CS_RIGHT},
    {IDC_STATIC, CtlKind::Static, "m", 0, {128, 64, 10, 10}, 0},
};
constexpr DlgTemplate kPage2 = {CBeamWizPage2::kTemplateId, kCx, kCy, "Cross section", 0, kPage, kPage2Controls};

// ---- Page 3: reinforcement
constexpr int kIdCover = 1013, kIdSteel = 1160, kIdBar = 1148, kIdStirrup = 1149, kIdSectionPicture = 1150;
// All four inputs are combos, so a user can pick only values from the lists in BeamWizInput.h and
// no range check is needed. Steel has no unit beside it because its entries are grade names.
constexpr DlgControl kPage3Controls[] = {
    {IDC_STATIC, CtlKind::Static, "Concrete cover:", 0, {10, 10, 80, 10}, 0},
    {kIdCover, CtlKind::ComboBox, "", 0, {95, 8, 45, 14}, CS_TABSTOP},
    {IDC_STATIC, CtlKind::Static, "mm", 0, {143, 10, 15, 10}, 0},
    {IDC_STATIC, CtlKind::Static, "Reinforcement steel:", 0, {10, 28, 80, 10}, 0},
    {kIdSteel, CtlKind::ComboBox, "", 0, {95, 26, 45, 14}, CS_TABSTOP},
    {IDC_STATIC, CtlKind::Static, "Bar diameter:", 0, {10, 46, 80, 10}, 0},
    {kIdBar, CtlKind::ComboBox, "", 0, {95, 44, 45, 14}, CS_TABSTOP},
    {IDC_STATIC, CtlKind::Static, "mm", 0, {143, 46, 15, 10}, 0},
    {IDC_STATIC, CtlKind::Static, "Stirrup diameter:", 0, {10, 64, 80, 10}, 0},
    {kIdStirrup, CtlKind::ComboBox, "", 0, {95, 62, 45, 14}, CS_TABSTOP},
    {IDC_STATIC, CtlKind::Static, "mm", 0, {143, 64, 15, 10}, 0},
    {kIdSectionPicture, CtlKind::Bitmap, "", kBeamWizStirrupPicture, {180, 8, 120, 150}, 0},
};
constexpr DlgTemplate kPage3 = {CBeamWizPage3::kTemplateId, kCx, kCy, "Reinforcement", 0, kPage, kPage3Controls};

// ---- Page 4: standard loads
constexpr int kIdLoadWidth = 1169, kIdDead = 1017, kIdSnow = 1373, kIdLive = 1013;
// Control ids need to be unique only within a page: the live load combo has the number 1013, which
// the cover combo has on the reinforcement page. An id therefore means something only together
// with its page, and a lookup must go through the page that owns the control.
constexpr DlgControl kPage4Controls[] = {
    {IDC_STATIC, CtlKind::Static, "Load width:", 0, {10, 10, 70, 10}, 0},
    {kIdLoadWidth, CtlKind::Edit, "", 0, {85, 8, 40, 12}, CS_TABSTOP | CS_RIGHT},
    {IDC_STATIC, CtlKind::Static, "m", 0, {128, 10, 30, 10}, 0},
    {IDC_STATIC, CtlKind::Static, "Dead weight:", 0, {10, 28, 70, 10}, 0},
    {kIdDead, CtlKind::Edit, "", 0, {85, 26, 40, 12}, CS_TABSTOP | CS_RIGHT},
    {IDC_STATIC, CtlKind::Static, "kN/m2", 0, {128, 28, 30, 10}, 0},
    {IDC_STATIC, CtlKind::Static, "Snow load:", 0, {10, 46, 70, 10}, 0},
    {kIdSnow, CtlKind::Edit, "", 0, {85, 44, 40, 12}, CS_TABSTOP | CS_RIGHT},
    {IDC_STATIC, CtlKind::Static, "kN/m2", 0, {128, 46, 30, 10}, 0},
    {IDC_STATIC, CtlKind::Static, "Live load:", 0, {10, 64, 70, 10}, 0},
    {kIdLive, CtlKind::ComboBox, "", 0, {85, 62, 40, 14}, CS_TABSTOP},
    {IDC_STATIC, CtlKind::Static, "kN/m2", 0, {128, 64, 30, 10}, 0},
};
constexpr DlgTemplate kPage4 = {CBeamWizPage4::kTemplateId, kCx, kCy, "Standard loads", 0, kPage, kPage4Controls};

// ---- Page 5: additional loads, a row per load.
constexpr int kIdPointX[4] = {1126, 1127, 1128, 1134}, kIdPointLoad = 1183, kIdPointUls = 1136, kIdPointSls = 1179;
// Each of these is the id of the first row, and row i (0 to 3) adds i. The ranges lie close
// together: the line SLS factors take 1175 to 1178, the point SLS factors 1179 to 1182 and the
// point loads 1183 to 1186, so a fifth row would run into its neighbour. The point positions are
// not consecutive and so come from an array.
constexpr int kIdLineX1 = 1151, kIdLineQ1 = 1141, kIdLineX2 = 1166, kIdLineQ2 = 1161, kIdLineUls = 1156,
              kIdLineSls = 1175;
// Vertical layout: row r of the point loads starts at 20 + 20 * r, so P1 is at 20 and P4 at 80.
// The headings of the line loads take the place of a fifth row, at 100.
constexpr int kRowTop = 20, kRowStep = 20;
// The brackets around `row` matter because callers pass an expression such as `i - 1`. Without
// them the second row would get 20 + 2 - 1 * 20 = 2 instead of 40.
#define VX_EDIT(id, x, row)                                                                                            \
    { (id), CtlKind::Edit, "", 0, {(x), kRowTop + (row)*kRowStep, 34, 12}, CS_TABSTOP | CS_RIGHT }
// One label and four edits for point load i, counted from 1. The argument must be a plain digit,
// since #i turns it into the label text ("P1"). The label sits 2 lower than the edits to line up
// with their text. The last entry has no comma after it; the table adds it.
#define VX_POINT_ROW(i)                                                                                                \
    {IDC_STATIC, CtlKind::Static, "P" #i, 0, {6, kRowTop + (i - 1) * kRowStep + 2, 14, 10}, 0},                        \
        VX_EDIT(kIdPointX[i - 1], 22, i - 1), VX_EDIT(kIdPointLoad + i - 1, 60, i - 1),                                \
        VX_EDIT(kIdPointUls + i - 1, 98, i - 1), VX_EDIT(kIdPointSls + i - 1, 136, i - 1)
// One label and six edits for line load i, counted from 1. The edits are at 20 + (i + 3) * 20 +
// 10, which gives 110 for Q1, right under its headings, and 170 for Q4, whose edits end at 182 and
// so still fit the page height of 200.
#define VX_LINE_ROW(i)                                                                                                 \
    {IDC_STATIC, CtlKind::Static, "Q" #i, 0, {6, kRowTop + (i + 3) * kRowStep + 12, 14, 10}, 0},                       \
        {kIdLineX1 + i - 1,    CtlKind::Edit, "", 0, {22, kRowTop + (i + 3) * kRowStep + 10, 34, 12},                  \
         CS_TABSTOP | CS_RIGHT},                                                                                       \
        {kIdLineQ1 + i - 1,    CtlKind::Edit, "", 0, {60, kRowTop + (i + 3) * kRowStep + 10, 34, 12},                  \
         CS_TABSTOP | CS_RIGHT},                                                                                       \
        {kIdLineX2 + i - 1,    CtlKind::Edit, "", 0, {98, kRowTop + (i + 3) * kRowStep + 10, 34, 12},                  \
         CS_TABSTOP | CS_RIGHT},                                                                                       \
        {kIdLineQ2 + i - 1,    CtlKind::Edit, "", 0, {136, kRowTop + (i + 3) * kRowStep + 10, 34, 12},                 \
         CS_TABSTOP | CS_RIGHT},                                                                                       \
        {kIdLineUls + i - 1,   CtlKind::Edit, "", 0, {174, kRowTop + (i + 3) * kRowStep + 10, 34, 12},                 \
         CS_TABSTOP | CS_RIGHT},                                                                                       \
    {                                                                                                                  \
        kIdLineSls + i - 1, CtlKind::Edit, "", 0, {212, kRowTop + (i + 3) * kRowStep + 10, 34, 12},                    \
            CS_TABSTOP | CS_RIGHT                                                                                      \
    }
// The order of the entries runs row by row, from left to right. The columns of the points and of
// the lines share the same x positions up to 136, and the lines add two more columns for their
// second position and load.
constexpr DlgControl kPage5Controls[] = {
    {IDC_STATIC, CtlKind::Static, "X (m)", 0, {22, 6, 34, 10}, 0},
    {IDC_STATIC, CtlKind::Static, "P (kN)", 0, {60, 6, 34, 10}, 0},
    {IDC_STATIC, CtlKind::Static, "ULS", 0, {98, 6, 34, 10}, 0},
    {IDC_STATIC, CtlKind::Static, "SLS", 0, {136, 6, 34, 10}, 0},
    VX_POINT_ROW(1),
    VX_POINT_ROW(2),
    VX_POINT_ROW(3),
    VX_POINT_ROW(4),
    {IDC_STATIC, CtlKind::Static, "X1 (m)", 0, {22, kRowTop + 4 * kRowStep, 34, 10}, 0},
    {IDC_STATIC, CtlKind::Static, "q1 (kN/m)", 0, {60, kRowTop + 4 * kRowStep, 34, 10}, 0},
    {IDC_STATIC, CtlKind::Static, "X2 (m)", 0, {98, kRowTop + 4 * kRowStep, 34, 10}, 0},
    {IDC_STATIC, CtlKind::Static, "q2 (kN/m)", 0, {136, kRowTop + 4 * kRowStep, 34, 10}, 0},
    {IDC_STATIC, CtlKind::Static, "ULS", 0, {174, kRowTop + 4 * kRowStep, 34, 10}, 0},
    {IDC_STATIC, CtlKind::Static, "SLS", 0, {212, kRowTop + 4 * kRowStep, 34, 10}, 0},
    VX_LINE_ROW(1),
    VX_LINE_ROW(2),
    VX_LINE_ROW(3),
    VX_LINE_ROW(4),
};
#undef VX_LINE_ROW
#undef VX_POINT_ROW
#undef VX_EDIT
constexpr DlgTemplate kPage5 = {CBeamWizPage5::kTemplateId, kCx, kCy, "Additional loads", 0, kPage, kPage5Controls};

// ---- Page 6: calculations
constexpr int kIdMatFactor = 1014, kIdEnvClass = 1015, kIdUls = 1187, kIdSls = 1188, kIdMinReinf = 1161,
              kIdStdLoads = 1190, kIdAddLoads = 1191;
// "View Results..." starts disabled, and OnSetActive relies on this: it never turns the button on,
// so a wizard that has not calculated yet cannot show results.
constexpr DlgControl kPage6Controls[] = {
    {IDC_STATIC, CtlKind::Static, "Material safety factor:", 0, {10, 10, 90, 10}, 0},
    {kIdMatFactor, CtlKind::ComboBox, "", 0, {105, 8, 60, 14}, CS_TABSTOP},
    {IDC_STATIC, CtlKind::Static, "Environmental class:", 0, {10, 28, 90, 10}, 0},
    {kIdEnvClass, CtlKind::ComboBox, "", 0, {105, 26, 60, 14}, CS_TABSTOP},
    {kIdUls, CtlKind::CheckBox, "ULS", 0, {10, 48, 60, 10}, CS_TABSTOP},
    {kIdSls, CtlKind::CheckBox, "SLS", 0, {10, 62, 60, 10}, CS_TABSTOP},
    {kIdMinReinf, CtlKind::CheckBox, "Add minimum reinforcement amounts", 0, {10, 76, 160, 10}, CS_TABSTOP},
    {kIdStdLoads, CtlKind::CheckBox, "Include standard loads", 0, {10, 90, 160, 10}, CS_TABSTOP},
    {kIdAddLoads, CtlKind::CheckBox, "Include additional loads", 0, {10, 104, 160, 10}, CS_TABSTOP},
    {CBeamWizPage6::kIdCalculate, CtlKind::PushButton, "Calculate!", 0, {200, 8, 100, 14}, CS_TABSTOP},
    {CBeamWizPage6::kIdViewResults,
     CtlKind::PushButton,
     "View Results...",
     0,
     {200, 26, 100, 14},
     CS_TABSTOP | CS_DISABLED},
    {CBeamWizPage6::kIdSave, CtlKind::PushButton, "Save wizard input to file...", 0, {200, 44, 100, 14}, CS_TABSTOP},
};
constexpr DlgTemplate kPage6 = {CBeamWizPage6::kTemplateId, kCx, kCy, "Calculations", 0, kPage, kPage6Controls};

// Fills a combo once: a missing control, or one that already has entries, is left alone, so a
// second call does not double the list. The order of the texts is part of the meaning, because the
// exchange functions work with the index of an entry.
template <size_t N> void FillCombo(CComboBox* box, const char* const (&texts)[N]) {
    if (!box || box->GetCount() > 0) return;
    for (const char* t : texts) box->AddString(t);
}

// A combo whose entries stand for the values of a list: writing selects the entry equal to the
// value (none equal: the selection stays), reading takes the selected entry's value.
template <size_t N>
void DDX_ListValue(CDataExchange& dx, CDialog& page, int id, double& value, const double (&list)[N]) {
    // A page without this control leaves the value as it is.
    auto* box = page.GetControl<CComboBox>(id);
    if (!box) return;
    if (dx.Saving()) {
        // With nothing selected the index is negative and the value keeps what it had. The upper
        // limit guards the list if the combo should hold more texts than the list has values.
        const int sel = box->GetCurSel();
        if (sel >= 0 && sel < int(N)) value = list[sel];
        return;
    }
    // The comparison is exact, which works because the values come from the same lists or are
    // whole numbers and halves that a double holds exactly. A cover of 45 is found at position 4
    // and selects the fifth entry, "45"; a cover of 42 is not found and changes nothing.
    const auto at = std::find(std::begin(list), std::end(list), value);
    if (at != std::end(list)) box->SetCurSel(int(at - std::begin(list)));
}

// The check box exchange works on an int, so the flag goes through one in both directions. When
// the controls are being written, the int is unchanged and the flag gets its own value back.
void DDX_Flag(CDataExchange& dx, int id, bool& flag) {
    int v = flag ? 1 : 0;
    DDX_Check(dx, id, v);
    flag = v != 0;
}

// The range check must come directly after the exchange of the same control: it tests the value
// just read, and a failure belongs to the control handled last.
void DDX_Number(CDataExchange& dx, int id, double& value, double lo, double hi) {
    DDX_Text(dx, id, value);
    DDV_MinMaxDouble(dx, id, value, lo, hi);
}

}  // namespace

// ---- Common

BeamWizInput& CBeamWizPage::In() const { return m_wiz->Input(); }

// Replaces the text, it does not append to it. The block is chosen by the page's index in the
// sheet, so the order in which the sheet holds its pages decides which block a page gets.
void CBeamWizPage::MakeIndataListing(std::string& text) const {
    text = BeamWizIndataListing(m_wiz->Input(), m_wiz->GetStructure(), m_wiz->GetPageIndex(this));
}

// Pages that override this call it first and then adjust their controls, since UpdateData(false)
// is what brings the record's current values, for example those from a loaded file, into the
// controls.
bool CBeamWizPage::OnSetActive() {
    if (CPropertySheet* sheet = GetSheet()) sheet->SetWizardButtons(m_buttons);
    UpdateData(false);
    return true;
}

bool CBeamWizPage::OnCommand(int id, unsigned code) {
    // Buttons of their own are handled by the page; edits, lists and boxes change the input.
    const CWnd* control = GetDlgItem(id);
    // Check boxes are CButton objects too and send the same BN_CLICKED, so the class alone does
    // not tell them apart; the kind does. A click on the "SLS" box counts as a change of input, a
    // click on a push button does not. An id without a control counts as not being a push button.
    const bool isPush = control && dynamic_cast<const CButton*>(control) &&
                        static_cast<const CButton*>(control)->GetKind() == CtlKind::PushButton;
    if (!isPush && (code == EN_CHANGE || code == CBN_SELCHANGE || code == BN_CLICKED)) SetModified(true);
    return CPropertyPage::OnCommand(id, code);
}

// ---- Page 0

const DlgTemplate& CBeamWizPage0::Template() { return kPage0; }

CBeamWizPage0::CBeamWizPage0(CBeamWizSheet* sheet) : CBeamWizPage(kPage0, sheet, PSWIZB_NEXT) {}

// The result of the sheet's load is passed on unchanged for callers that need it; the button
// handler below has no use for it.
int CBeamWizPage0::LoadFile(const std::string& path) { return m_wiz->LoadInputFile(path); }

bool CBeamWizPage0::OnCommand(int id, unsigned code) {
    // The click counts as handled even when the file dialog is cancelled, and it does not reach
    // the base class. Everything else does.
    if (id == kIdLoad && code == BN_CLICKED) {
        CFileDialog dlg(true, "inp", "", "Wizard input files (*.bwz)|*.bwz|All files (*.*)|*.*|");
        if (dlg.DoModal() == IDOK) LoadFile(dlg.GetPathName());
        return true;
    }
    return CBeamWizPage::OnCommand(id, code);
}

// ---- Page 1

const DlgTemplate& CBeamWizPage1::Template() { return kPage1; }

CBeamWizPage1::CBeamWizPage1(CBeamWizSheet* sheet) : CBeamWizPage(kPage1, sheet, PSWIZB_BACK | PSWIZB_NEXT) {}

int CBeamWizPage1::SystemPicture(const BeamWizInput& in) {
    // A cantilever exists when its length is above 0, the same test that BeamWizInput::Fields
    // uses, so the picture and the number of beam fields agree.
    return BeamWizSystemPicture(in.spans, in.leftCant > 0.0, in.rightCant > 0.0, in.leftClamped, in.rightClamped);
}

// The combo must have its entries before the base class runs, because the first writing of the
// record into the controls selects an entry by index. ShowSystem comes last, when the values are
// in place.
bool CBeamWizPage1::OnInitDialog() {
    FillCombo(GetControl<CComboBox>(kIdSpanCount), {"1", "2", "3", "4", "5"});
    const bool ok = CBeamWizPage::OnInitDialog();
    ShowSystem();
    return ok;
}

// The record may have changed while another page was shown, for instance by loading a file, so the
// visible spans, the clamps and the picture are worked out again after the values are written.
bool CBeamWizPage1::OnSetActive() {
    CBeamWizPage::OnSetActive();
    ShowSystem();
    return true;
}

// The count must be exchanged first: on reading, the loop below uses the new in.spans to decide
// which edits to read. The combo works with an index from 0, so 3 spans are entry 2. With 2 spans
// chosen, only the first two edits are read, and spans 3 to 5 keep their values in the record. On
// writing all five are filled, hidden ones too, so that a span shown later already has its value.
void CBeamWizPage1::DoDataExchange(CDataExchange& dx) {
    BeamWizInput& in = In();
    int count = in.spans - 1;
    DDX_CBIndex(dx, kIdSpanCount, count);
    if (dx.Saving() && count >= 0) in.spans = count + 1;
    // Only the spans in use are read and checked.
    for (int i = 0; i < 5; ++i)
        if (!dx.Saving() || i < in.spans) DDX_Number(dx, kIdSpan1 + i, in.span[size_t(i)], 0.0, 1000000.0);
    DDX_Number(dx, kIdLeftCant, in.leftCant, 0.0, 1000000000.0);
    DDX_Number(dx, kIdRightCant, in.rightCant, 0.0, 10000000000.0);
    DDX_Flag(dx, kIdLeftClamp, in.leftClamped);
    DDX_Flag(dx, kIdRightClamp, in.rightClamped);
}

// Brings the page in line with the record and reads no control, so callers must put their change
// into the record first.
void CBeamWizPage1::ShowSystem() {
    const BeamWizInput& in = In();
    for (int i = 0; i < 5; ++i) {
        const bool shown = i < in.spans;
        for (int id : {kIdSpan1 + i, kIdSpanLabel1 + i, kIdSpanUnit1 + i})
            if (CWnd* w = GetDlgItem(id)) w->ShowWindow(shown);
    }
    // A clamp box is available only while its end has no cantilever: a length of 1.5 disables it,
    // 0 enables it again. The flag in the record is not cleared, so the user's choice is still
    // there when the cantilever is removed.
    if (CWnd* w = GetDlgItem(kIdLeftClamp)) w->EnableWindow(!(in.leftCant > 0.0));
    if (CWnd* w = GetDlgItem(kIdRightClamp)) w->EnableWindow(!(in.rightCant > 0.0));
    if (auto* picture = GetControl<CStatic>(kIdSystemPicture)) picture->SetBitmap(SystemPicture(in));
}

// The base class goes first, so that the page is marked modified whatever the rest does. The
// branches then take over the one thing that changed and redraw the system.
bool CBeamWizPage1::OnCommand(int id, unsigned code) {
    const bool handled = CBeamWizPage::OnCommand(id, code);
    BeamWizInput& in = In();
    // Only the count is taken from the combo here, not the whole page, so a span edit that is
    // empty or half typed does not stop the choice. Going from 3 to 4 shows the fourth edit with
    // the value the record has for it.
    if (id == kIdSpanCount && code == CBN_SELCHANGE) {
        const int sel = GetControl<CComboBox>(kIdSpanCount)->GetCurSel();
        if (sel >= 0) in.spans = sel + 1;
        ShowSystem();
    } else if ((id == kIdLeftCant || id == kIdRightCant) && code == EN_CHANGE) {
        // A cantilever is taken only once its text is a value the page accepts.
        if (!GetDlgItemText(id).empty() && UpdateData(true)) ShowSystem();
    } else if ((id == kIdLeftClamp || id == kIdRightClamp) && code == BN_CLICKED) {
        (id == kIdLeftClamp ? in.leftClamped : in.rightClamped) = IsDlgButtonChecked(id) != 0;
        // The clicked flag was taken from its box alone, without reading the lengths on the page;
        // only the picture depends on it.
        ShowSystem();
    }
    return handled;
}

// ---- Page 2

const DlgTemplate& CBeamWizPage2::Template() { return kPage2; }

CBeamWizPage2::CBeamWizPage2(CBeamWizSheet* sheet) : CBeamWizPage(kPage2, sheet, PSWIZB_BACK | PSWIZB_NEXT) {}

// The entries must stand in the same order as the values they are exchanged with: "Rectangular"
// for type 1, and the concrete names for kBeamWizGrades. A new grade has to be added at the same
// place in both.
bool CBeamWizPage2::OnInitDialog() {
    FillCombo(GetControl<CComboBox>(kIdSectionType), {"Rectangular"});
    FillCombo(GetControl<CComboBox>(kIdConcrete), {"C15", "C25", "C35", "C45", "C55", "C65", "C75", "C85"});
    return CBeamWizPage::OnInitDialog();
}

void CBeamWizPage2::DoDataExchange(CDataExchange& dx) {
    BeamWizInput& in = In();
    static constexpr double kTypes[] = {1};
    // The list exchange works on doubles while the record keeps these two as int, so they go
    // through local copies. All list values are whole numbers, so the way back loses nothing:
    // grade 45 selects entry 3, "C45", and reading that entry gives 45 again.
    double type = in.sectionType, grade = in.grade;
    DDX_ListValue(dx, *this, kIdSectionType, type, kTypes);
    DDX_ListValue(dx, *this, kIdConcrete, grade, kBeamWizGrades);
    in.sectionType = int(type);
    in.grade = int(grade);
    DDX_Text(dx, kIdWidth, in.width);
    DDX_Text(dx, kIdHeight, in.height);
}

// ---- Page 3

const DlgTemplate& CBeamWizPage3::Template() { return kPage3; }

CBeamWizPage3::CBeamWizPage3(CBeamWizSheet* sheet) : CBeamWizPage(kPage3, sheet, PSWIZB_BACK | PSWIZB_NEXT) {}

// Four text lists that must match kBeamWizCovers, kBeamWizSteels, kBeamWizBars and
// kBeamWizStirrups entry by entry. "<None>" stands at the front of the stirrups because its value
// there is 0. The compiler does not notice a difference in order or length.
bool CBeamWizPage3::OnInitDialog() {
    FillCombo(GetControl<CComboBox>(kIdCover),
              {"25", "30", "35", "40", "45", "50", "55", "60", "65", "70", "80", "90", "100"});
    FillCombo(GetControl<CComboBox>(kIdSteel), {"K400", "K500"});
    FillCombo(GetControl<CComboBox>(kIdBar), {"6", "8", "10", "12", "14", "16", "20", "25", "32", "40"});
    FillCombo(GetControl<CComboBox>(kIdStirrup), {"<None>", "6", "8", "10", "12", "14", "16"});
    return CBeamWizPage::OnInitDialog();
}

// The picture is set in both directions, after the stirrup value has been exchanged. On showing
// the page it follows the record, on reading it follows the entry just chosen: 0 gives the section
// without stirrups, anything above 0 the one with them.
void CBeamWizPage3::DoDataExchange(CDataExchange& dx) {
    BeamWizInput& in = In();
    DDX_ListValue(dx, *this, kIdCover, in.cover, kBeamWizCovers);
    DDX_ListValue(dx, *this, kIdSteel, in.steel, kBeamWizSteels);
    DDX_ListValue(dx, *this, kIdBar, in.bar, kBeamWizBars);
    DDX_ListValue(dx, *this, kIdStirrup, in.stirrup, kBeamWizStirrups);
    if (auto* picture = GetControl<CStatic>(kIdSectionPicture))
        picture->SetBitmap(in.stirrup > 0.0 ? kBeamWizStirrupPicture : kBeamWizSectionPicture);
}

bool CBeamWizPage3::OnCommand(int id, unsigned code) {
    const bool handled = CBeamWizPage::OnCommand(id, code);
    // Reading the page is enough to change the picture, since DoDataExchange sets it.
    if (code == CBN_SELCHANGE) UpdateData(true);  // the picture follows the stirrups
    return handled;
}

// ---- Page 4

const DlgTemplate& CBeamWizPage4::Template() { return kPage4; }

CBeamWizPage4::CBeamWizPage4(CBeamWizSheet* sheet) : CBeamWizPage(kPage4, sheet, PSWIZB_BACK | PSWIZB_NEXT) {}

// The texts match kBeamWizLiveLoads by position; the steps are 0.5 up to 2.0 and 1.0 after that,
// so a value cannot be worked out from the index and has to come from the list.
bool CBeamWizPage4::OnInitDialog() {
    FillCombo(GetControl<CComboBox>(kIdLive), {"0.0", "0.5", "1.0", "1.5", "2.0", "3.0", "4.0", "5.0"});
    return CBeamWizPage::OnInitDialog();
}

// Three free numbers that may not be negative, and the live load, which is taken from its list and
// so needs no range.
void CBeamWizPage4::DoDataExchange(CDataExchange& dx) {
    BeamWizInput& in = In();
    DDX_Number(dx, kIdLoadWidth, in.loadWidth, 0.0, 1000000.0);
    DDX_Number(dx, kIdDead, in.deadWeight, 0.0, 1000000.0);
    DDX_Number(dx, kIdSnow, in.snow, 0.0, 1000000.0);
    DDX_ListValue(dx, *this, kIdLive, in.live, kBeamWizLiveLoads);
}

// ---- Page 5

const DlgTemplate& CBeamWizPage5::Template() { return kPage5; }

CBeamWizPage5::CBeamWizPage5(CBeamWizSheet* sheet) : CBeamWizPage(kPage5, sheet, PSWIZB_BACK | PSWIZB_NEXT) {}

// Row i of the page is element i of both arrays, so one loop serves the points and the lines. Only
// the position of a point load has a range. The loads have none, which leaves their sign free.
void CBeamWizPage5::DoDataExchange(CDataExchange& dx) {
    BeamWizInput& in = In();
    for (int i = 0; i < 4; ++i) {
        BeamWizPointLoad& p = in.point[size_t(i)];
        DDX_Number(dx, kIdPointX[i], p.x, 0.0, 1000000.0);
        DDX_Text(dx, kIdPointLoad + i, p.load);
        DDX_Text(dx, kIdPointUls + i, p.ulsFactor);
        DDX_Text(dx, kIdPointSls + i, p.slsFactor);
        BeamWizLineLoad& q = in.line[size_t(i)];
        DDX_Text(dx, kIdLineX1 + i, q.x1);
        DDX_Text(dx, kIdLineQ1 + i, q.q1);
        DDX_Text(dx, kIdLineX2 + i, q.x2);
        DDX_Text(dx, kIdLineQ2 + i, q.q2);
        DDX_Text(dx, kIdLineUls + i, q.ulsFactor);
        DDX_Text(dx, kIdLineSls + i, q.slsFactor);
    }
}

// ---- Page 6

const DlgTemplate& CBeamWizPage6::Template() { return kPage6; }

CBeamWizPage6::CBeamWizPage6(CBeamWizSheet* sheet) : CBeamWizPage(kPage6, sheet, PSWIZB_BACK | PSWIZB_FINISH) {}

// For these two combos the record keeps the index itself, so the order of the texts defines what
// the numbers mean. A new entry belongs at the end; placed in front, it would change the meaning
// of the values in input files already written.
bool CBeamWizPage6::OnInitDialog() {
    FillCombo(GetControl<CComboBox>(kIdMatFactor), {"Standard", "Reduced"});
    FillCombo(GetControl<CComboBox>(kIdEnvClass), {"LA", "NA", "MA"});
    return CBeamWizPage::OnInitDialog();
}

// Showing the page can only turn the button off. It stays on if a calculation had enabled it and
// no page has been modified since; a change made on an earlier page after going back turns it off
// here.
bool CBeamWizPage6::OnSetActive() {
    CBeamWizPage::OnSetActive();
    if (CWnd* view = GetDlgItem(kIdViewResults))
        view->EnableWindow(view->IsWindowEnabled() && !m_wiz->AnyModifications());
    return true;
}

// The two indexes go straight into the record, without the step of 1 that the span count needs, as
// both count from 0.
void CBeamWizPage6::DoDataExchange(CDataExchange& dx) {
    BeamWizInput& in = In();
    DDX_CBIndex(dx, kIdMatFactor, in.materialFactor);
    DDX_CBIndex(dx, kIdEnvClass, in.envClass);
    DDX_Flag(dx, kIdUls, in.uls);
    DDX_Flag(dx, kIdSls, in.sls);
    DDX_Flag(dx, kIdMinReinf, in.minReinf);
    DDX_Flag(dx, kIdStdLoads, in.stdLoads);
    DDX_Flag(dx, kIdAddLoads, in.addLoads);
}

bool CBeamWizPage6::OnCommand(int id, unsigned code) {
    // The page is read first, so the calculation works with what the controls show. If the reading
    // fails, nothing is calculated and the results button keeps its state. Only a result of 1
    // enables the button; any other result disables it, even if an earlier calculation had
    // succeeded.
    if (code == BN_CLICKED && id == kIdCalculate) {
        if (!UpdateData(true)) return true;
        const int done = m_wiz->Calculate();
        if (CWnd* view = GetDlgItem(kIdViewResults)) view->EnableWindow(done == 1);
        return true;
    }
    if (code == BN_CLICKED && id == kIdViewResults) {
        OnViewResults();
        return true;
    }
    if (code == BN_CLICKED && id == kIdSave) {
        OnSave();
        return true;
    }
    // Only commands other than the three buttons get here. The base class has to run before the
    // test, since it is what marks the page modified; a click on "ULS", for instance, sets the
    // mark and then turns off the results button.
    const bool handled = CBeamWizPage::OnCommand(id, code);
    if (IsModified())
        if (CWnd* view = GetDlgItem(kIdViewResults)) view->EnableWindow(false);
    return handled;
}

// Reads the page before asking for a name, so a refused value ends the save without a dialog. The
// other pages need no reading here, because each one wrote its values into the record when it was
// left.
void CBeamWizPage6::OnSave() {
    if (!UpdateData(true)) return;
    CFileDialog dlg(false, "bwz", "", "Beam wizard input files (*.bwz)|*.bwz|All files (*.*)|*.*");
    if (dlg.DoModal() == IDOK) m_wiz->SaveInputFile(dlg.GetPathName());
}

void CBeamWizPage6::OnViewResults() { m_wiz->ViewResults(); }

// Unlike MakeIndataListing this does not depend on the page's index: it is made from the whole
// record and the project's structure, and it too replaces the text.
void CBeamWizPage6::MakeResultListing(std::string& text) const {
    text = BeamWizResultListing(m_wiz->Input(), m_wiz->GetStructure());
}

// Finish is called only when this page could be read into the record, and the wizard's finish is
// accepted only when the sheet answers 1.
bool CBeamWizPage6::OnWizardFinish() { return UpdateData(true) && m_wiz->Finish() == 1; }

}  // namespace vx
