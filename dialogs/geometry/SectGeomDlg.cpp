// The section geometry dialog:
// 1. OnInitDialog fills the reference lines, the stations of the chosen line (its design sections
//    of types 11, 12 and 13), the shapes and the point types, and shows the shape of the section
//    at the chosen station (SetDialogData).
// 2. Choosing a shape lays out its fields and picture (SetDialogLayout); the fields are never
//    filled from the model.
// 3. "Add" appends one SECTPT line for the general shape; "Apply" (OnApplyData) asks before it
//    replaces a section, runs SECT with its DIM line or the point text, storing the lines, and
//    lists the stations again.
#include "dialogs/geometry/SectGeomDlg.h"

#include "dialogs/geometry/SectGeomResources.h"
#include "geometry/KeySection.h"
#include "geometry/RefLine.h"
#include "model/Structure.h"
#include "platform/DrawDC.h"
#include "platform/Format.h"
#include "platform/MessageBox.h"
#include "platform/ui/Controls.h"

using namespace vx;

namespace {

// The three arrays run side by side: index i is the same row in each, in m_dim and in
// ShapeRow::labels. The index, not the place on the screen, decides which value goes into the DIM
// line.
constexpr int kDimEdits[7] = {1029, 1026, 1030, 1036, 1037, 1038, 1039};
constexpr int kDimLabels[7] = {1140, 1141, 1142, 1143, 1144, 1145, 1146};
constexpr int kDimUnits[7] = {1150, 1151, 1152, 1153, 1154, 1155, 1156};
constexpr int kIdPointIdLabel = 1147, kIdLLabel = 1034, kIdNLabel = 1035;
constexpr int kPointTextChars = 60000;
// The point text keeps its last lines in sight.
constexpr int kShownLines = 12;
// Marks "no station yet", far below any real one. FillCbStation and SetDialogData test for it
// before they compare or look up a station.
constexpr double kNoStation = -1e100;
// The key-section types the dialog makes and offers.
constexpr int kTypeRect = 11, kTypeCirc = 12, kTypeGeneral = 13;

// The rows start hidden and without label; SetDialogLayout shows and names those the shape needs.
#define VX_DIM_ROW(i, y)                                                                                               \
    {kDimLabels[i], CtlKind::Static, "", 0, {7, y, 30, 10}, CS_HIDDEN},                                                \
        {kDimEdits[i], CtlKind::Edit, "", 0, {40, (y)-2, 50, 12}, CS_HIDDEN | CS_TABSTOP}, {                           \
        kDimUnits[i], CtlKind::Static, "mm", 0, {93, y, 15, 10}, CS_HIDDEN                                             \
    }

constexpr DlgControl kControls[] = {
    {IDC_STATIC, CtlKind::Static, "Reference line:", 0, {7, 7, 60, 10}, 0},
    {CSectGeomDlg::kIdRefLine, CtlKind::ComboBox, "", 0, {70, 5, 130, 14}, CS_TABSTOP},
    {CSectGeomDlg::kIdApply, CtlKind::PushButton, "Apply", 0, {243, 5, 50, 14}, CS_TABSTOP},
    {IDC_STATIC, CtlKind::Static, "Station:", 0, {7, 23, 60, 10}, 0},
    {CSectGeomDlg::kIdStation, CtlKind::ComboBox, "", 0, {70, 21, 80, 14}, CS_DROPDOWN | CS_TABSTOP},
    {IDC_STATIC, CtlKind::Static, "Name:", 0, {7, 39, 60, 10}, 0},
    {CSectGeomDlg::kIdName, CtlKind::Edit, "", 0, {70, 37, 130, 12}, CS_TABSTOP},
    {IDC_STATIC, CtlKind::Static, "Shape:", 0, {7, 55, 60, 10}, 0},
    {CSectGeomDlg::kIdShape, CtlKind::ComboBox, "", 0, {70, 53, 80, 14}, CS_TABSTOP},
    // The third field serves no shape; it stands last, so that the thicknesses follow w and h.
    VX_DIM_ROW(0, 73),
    VX_DIM_ROW(1, 87),
    VX_DIM_ROW(3, 101),
    VX_DIM_ROW(4, 115),
    VX_DIM_ROW(5, 129),
    VX_DIM_ROW(6, 143),
    VX_DIM_ROW(2, 157),
    {CSectGeomDlg::kIdPicture, CtlKind::Bitmap, "", CSectGeomDlg::kFirstPicture, {115, 70, 90, 90}, 0},
    {CSectGeomDlg::kIdPointType, CtlKind::ComboBox, "", 0, {215, 70, 78, 14}, CS_HIDDEN | CS_TABSTOP},
    {kIdPointIdLabel, CtlKind::Static, "Id:", 0, {215, 88, 20, 10}, CS_HIDDEN},
    {CSectGeomDlg::kIdPointId, CtlKind::Edit, "", 0, {238, 86, 55, 12}, CS_HIDDEN | CS_TABSTOP},
    {kIdLLabel, CtlKind::Static, "L:", 0, {215, 102, 20, 10}, CS_HIDDEN},
    {CSectGeomDlg::kIdL, CtlKind::Edit, "", 0, {238, 100, 55, 12}, CS_HIDDEN | CS_TABSTOP},
    {kIdNLabel, CtlKind::Static, "N:", 0, {215, 116, 20, 10}, CS_HIDDEN},
    {CSectGeomDlg::kIdN, CtlKind::Edit, "", 0, {238, 114, 55, 12}, CS_HIDDEN | CS_TABSTOP},
    {CSectGeomDlg::kIdAdd, CtlKind::PushButton, "Add", 0, {243, 130, 50, 14}, CS_HIDDEN | CS_TABSTOP},
    {CSectGeomDlg::kIdPoints, CtlKind::Edit, "", 0, {7, 176, 230, 58}, CS_MULTILINE | CS_MONOSPACE | CS_TABSTOP},
    {IDOK, CtlKind::PushButton, "OK", 0, {243, 176, 50, 14}, CS_DEFAULT | CS_TABSTOP},
    {IDCANCEL, CtlKind::PushButton, "Cancel", 0, {243, 194, 50, 14}, CS_TABSTOP},
};
constexpr DlgTemplate kTemplate = {
    CSectGeomDlg::kTemplateId, 300, 240, "Cross section", 0, DS_MODALFRAME | DS_CAPTION | DS_SYSMENU, kControls};

// One entry of the shape list. Two shapes can share a section type: a box is a rectangle with wall
// thicknesses, a tube a circle with one, so the type alone does not tell the shape.
struct ShapeRow {
    const char* text;
    int shape;
    int type;  // of the key section written
    // Null hides the row with that index. The box leaves index 2 out and has its thicknesses at 3
    // to 6; the tube has its single one at 3.
    const char* labels[7];
};
// Keep in list order.
constexpr ShapeRow kShapes[] = {
    {"Rectangular", CSectGeomDlg::kRectangular, kTypeRect, {"w:", "h:"}},
    {"Box", CSectGeomDlg::kBox, kTypeRect, {"w:", "h:", nullptr, "t1:", "t2:", "t3:", "t4:"}},
    {"Circular", CSectGeomDlg::kCircular, kTypeCirc, {"r:"}},
    {"Tubular", CSectGeomDlg::kTubular, kTypeCirc, {"r:", nullptr, nullptr, "t:"}},
    {"General", CSectGeomDlg::kGeneral, kTypeGeneral, {}},
};

// Null for a value that is not in the table; both callers then return without doing anything.
const ShapeRow* FindShape(int shape) {
    for (const ShapeRow& row : kShapes)
        if (row.shape == shape) return &row;
    return nullptr;
}

}  // namespace

const DlgTemplate& CSectGeomDlg::Template() { return kTemplate; }

CSectGeomDlg::CSectGeomDlg(CStructure* structure, CWnd* owner) : CDialog(kTemplate, owner), m_structure(structure) {}

void CSectGeomDlg::DoDataExchange(CDataExchange& dx) {
    DDX_Text(dx, kIdName, m_name);
    for (int i = 0; i < 7; ++i) DDX_Text(dx, kDimEdits[i], m_dim[i]);
    DDX_Text(dx, kIdPointId, m_pointId);
    DDX_Text(dx, kIdL, m_l);
    DDX_Text(dx, kIdN, m_n);
}

bool CSectGeomDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // The order counts. FillCbRefLine settles m_refLine, FillCbStation needs it and settles
    // m_station, and SetDialogData needs both, as well as a filled shape list to select from.
    FillCbRefLine();
    FillCbStation();
    if (auto* list = GetControl<CComboBox>(kIdShape)) {
        // The shape goes along as item data, so SelectedShape and SelectShape do not depend on the
        // order of the rows.
        for (const ShapeRow& row : kShapes) list->SetItemData(list->AddString(row.text), row.shape);
        list->SetCurSel(0);
    }
    if (auto* list = GetControl<CComboBox>(kIdPointType)) {
        // The other methods go by the position in this list, 0 for a coordinate and 1 for a
        // radius, and not by the item data. The order of the two must therefore stay.
        list->SetItemData(list->AddString("Coordinate"), 1);
        list->SetItemData(list->AddString("Radius"), 2);
        list->SetCurSel(0);
    }
    if (auto* edit = GetControl<CEdit>(kIdPoints)) edit->LimitText(kPointTextChars);
    SetDialogData();
    return true;
}

bool CSectGeomDlg::OnCommand(int id, unsigned code) {
    if (id == kIdRefLine && code == CBN_SELCHANGE) {
        auto* list = GetControl<CComboBox>(kIdRefLine);
        // Taken before FillCbStation runs, which lists the stations of m_refLine.
        if (list->GetCurSel() >= 0) m_refLine = static_cast<int>(list->GetItemData(list->GetCurSel()));
        FillCbStation();
        return true;
    }
    if (id == kIdStation && code == CBN_SELCHANGE) {
        ReadStation();
        SetDialogData();
        return true;
    }
    // Typing only stores the station; shape and fields stay, so a new station can be typed for the
    // measures already entered. While the text is no number, the last good station is kept.
    if (id == kIdStation && code == EN_CHANGE) {
        ReadStation();
        return true;
    }
    if (id == kIdShape && code == CBN_SELCHANGE) {
        SetDialogLayout(SelectedShape());
        return true;
    }
    if (id == kIdPointType && code == CBN_SELCHANGE) {
        OnSelchangeCbPointType();
        return true;
    }
    if (code == BN_CLICKED && id == kIdAdd) {
        OnAdd();
        return true;
    }
    if (code == BN_CLICKED && id == kIdApply) {
        OnApplyData();
        return true;
    }
    return CDialog::OnCommand(id, code);
}

// Also decides m_refLine: it is kept if the structure still has that line, otherwise it becomes
// the first one listed. With an empty list it is left as it was.
void CSectGeomDlg::FillCbRefLine() {
    auto* list = GetControl<CComboBox>(kIdRefLine);
    if (!list || !m_structure || !m_structure->GetRefLineList()) return;
    list->ResetContent();
    int select = 0;
    for (CRefLine* line : *m_structure->GetRefLineList()) {
        const int at = list->AddString(Format("%5d      %s", line->GetNo(), line->GetName().c_str()));
        list->SetItemData(at, line->GetNo());
        if (line->GetNo() == m_refLine) select = at;
    }
    if (list->GetCount() == 0) return;
    list->SetCurSel(select);
    m_refLine = static_cast<int>(list->GetItemData(select));
}

void CSectGeomDlg::FillCbStation() {
    auto* list = GetControl<CComboBox>(kIdStation);
    if (!list) return;
    list->ResetContent();
    CRefLine* line = m_structure ? m_structure->GetRefLinePtr(m_refLine) : nullptr;
    if (!line) return;
    // -1 until a listed station equals m_station; the first one found counts.
    int select = -1;
    // Types 11, 12 and 13 follow one another, so two comparisons pick them out. A further type
    // would have to join that run or get its own test.
    for (const auto& ks : *line->GetKeySectionList()) {
        // The design sections the dialog makes and knows.
        if (ks->GetType() < kTypeRect || ks->GetType() > kTypeGeneral) continue;
        const int at = list->AddString(Format("%.3lf", ks->GetStationNo()));
        if (select < 0 && m_station != kNoStation && ks->GetStationNo() == m_station) select = at;
    }
    // Without a design section on the line, m_station keeps its value.
    if (list->GetCount() == 0) return;
    list->SetCurSel(select < 0 ? 0 : select);
    double station = 0.0;
    // Read back from the entry, so that m_station is the number the user sees, with three
    // decimals.
    if (ReadDouble(list->GetText(list->GetCurSel()), station)) m_station = station;
    list->SetWindowText(Format(m_refLine == 0 ? "%.0lf" : "%.3lf", m_station));
}

// Changes m_station only when the text is a number. OnApplyData stops on false, while the change
// handlers ignore the result and go on with the earlier station.
bool CSectGeomDlg::ReadStation() {
    const CWnd* list = GetDlgItem(kIdStation);
    double station = 0.0;
    if (!list || !ReadDouble(list->GetWindowText(), station)) return false;
    m_station = station;
    return true;
}

int CSectGeomDlg::SelectedShape() const {
    auto* list = GetControl<CComboBox>(kIdShape);
    const int at = list ? list->GetCurSel() : -1;
    // 0 stands for no selection.
    return at < 0 ? 0 : static_cast<int>(list->GetItemData(at));
}

// Selects without laying out, so SetDialogLayout has to follow. A shape not in the list leaves the
// selection alone.
void CSectGeomDlg::SelectShape(int shape) {
    auto* list = GetControl<CComboBox>(kIdShape);
    if (!list) return;
    for (int i = 0; i < list->GetCount(); ++i)
        if (list->GetItemData(i) == shape) list->SetCurSel(i);
}

void CSectGeomDlg::SetDialogData() {
    const CKeySection* ks =
        m_structure && m_station != kNoStation ? m_structure->GetKeySectionPtr(m_refLine, m_station) : nullptr;
    if (!ks) {
        SetDialogLayout(kRectangular);
        return;
    }
    int shape = 0;
    // The first thickness tells the two shapes of a type apart. It is the third value of type 11
    // and the second of type 12, counted from 0: 400 by 600 with a third value of 0 is
    // rectangular, with 20 it is a box.
    switch (ks->GetType()) {
    case kTypeRect: shape = ks->GetSpecParam(2) <= 0.0 ? kRectangular : kBox; break;
    case kTypeCirc: shape = ks->GetSpecParam(1) <= 0.0 ? kCircular : kTubular; break;
    case kTypeGeneral: shape = kGeneral; break;
    // Another type has no shape here; the selection and the fields stay as they are.
    default: return;
    }
    SelectShape(shape);
    SetDialogLayout(shape);
}

void CSectGeomDlg::SetDialogLayout(int shape) {
    const ShapeRow* row = FindShape(shape);
    // Tested before anything is shown or hidden, so an unknown shape leaves the whole layout in
    // place.
    if (!row) return;
    for (int i = 0; i < 7; ++i) {
        const bool shown = row->labels[i] != nullptr;
        for (int id : {kDimLabels[i], kDimEdits[i], kDimUnits[i]})
            if (CWnd* w = GetDlgItem(id)) w->ShowWindow(shown);
        if (shown) SetDlgItemText(kDimLabels[i], row->labels[i]);
    }
    const bool general = shape == kGeneral;
    for (int id : {kIdPointType, kIdPointIdLabel, kIdPointId, kIdLLabel, kIdL, kIdNLabel, kIdN, kIdAdd})
        if (CWnd* w = GetDlgItem(id)) w->ShowWindow(general);
    // Must follow the loop above, which has just shown the N label and field; for a radius point
    // they are hidden again here.
    if (general) OnSelchangeCbPointType();
    if (auto* picture = GetControl<CStatic>(kIdPicture)) {
        picture->ShowWindow(!general);
        // The picture id is the shape's distance from kRectangular, so the shape constants have to
        // run in the order of SectGeomBitmaps: rectangle, box, circle, tube. The general shape has
        // no picture and its point fields take the place.
        if (!general) picture->SetBitmap(kFirstPicture + shape - kRectangular);
    }
}

void CSectGeomDlg::OnSelchangeCbPointType() {
    auto* list = GetControl<CComboBox>(kIdPointType);
    // A missing list or an empty selection counts as a coordinate. Only the display changes: what
    // was typed for N stays in its field.
    const bool coordinate = !list || list->GetCurSel() <= 0;
    SetDlgItemText(kIdLLabel, coordinate ? "L:" : "R:");
    for (int id : {kIdNLabel, kIdN})
        if (CWnd* w = GetDlgItem(id)) w->ShowWindow(coordinate);
}

void CSectGeomDlg::OnAdd() {
    if (!UpdateData(true)) return;
    // The point text is not part of DoDataExchange. It is fetched here so that lines the user
    // typed or deleted by hand are kept.
    m_points = GetDlgItemText(kIdPoints);
    auto* list = GetControl<CComboBox>(kIdPointType);
    const bool radius = list && list->GetCurSel() == 1;
    // RAD is the command language's word for a radius point.
    m_points += Format("SECTPT, %d, %.3lf, %d, %.0lf, %s, %.2lf, %.2lf\r\n", m_refLine, m_station, 1, m_pointId,
                       radius ? "RAD" : "0", m_l, m_n);
    SetDlgItemText(kIdPoints, m_points);
    // Fresh text is taken to show from its top: with 15 lines it moves down by 3, which leaves the
    // last 12 in view. Up to 12 lines need no scrolling.
    if (auto* edit = GetControl<CEdit>(kIdPoints); edit && edit->GetLineCount() > kShownLines)
        edit->LineScroll(edit->GetLineCount() - kShownLines);
}

void CSectGeomDlg::OnApplyData() {
    if (!UpdateData(true) || !m_structure) return;
    // Nothing has been sent yet when the station is no number; the focus goes back to the field to
    // be mended.
    if (!ReadStation()) {
        MessageBox(kPromptNumber, "", MB_OK | MB_ICONWARNING);
        if (CWnd* list = GetDlgItem(kIdStation)) list->SetFocus();
        return;
    }
    // Only an existing section at the station brings up the question, and the warning about
    // results is added only for a consistency status of 0 or more.
    if (m_structure->GetKeySectionPtr(m_refLine, m_station)) {
        const char* question = m_structure->GetConsistStatus() >= 0
                                   ? "Replace existing section?\r\nNon-consistent results will be deleted!"
                                   : "Replace existing section?";
        if (MessageBox(question, "", MB_YESNO | MB_ICONQUESTION) != IDYES) return;
    }
    const ShapeRow* row = FindShape(SelectedShape());
    if (!row) return;
    // SECT has to stand first: the DIM or SECTPT lines after it refer to the section by the same
    // line and station. The type comes from the shape's row, so a box is written as type 11.
    std::string text =
        Format("SECT, %d, %.3lf, %d, %d, \"%s\"\r\n", m_refLine, m_station, row->type, 1, m_name.c_str());
    const double* d = m_dim;
    switch (row->shape) {
    case kRectangular: text += Format("DIM, %d, %.3lf, %.0lf, %.0lf\r\n", m_refLine, m_station, d[0], d[1]); break;
    // Index 2 is skipped, as the box has no such field, so the thicknesses follow directly on w
    // and h. 400, 600, 20, 20, 25, 25 gives "DIM, 3, 2.500, 400, 600, 20, 20, 25, 25". All
    // measures are rounded to whole millimetres.
    case kBox:
        text += Format("DIM, %d, %.3lf, %.0lf, %.0lf, %.0lf, %.0lf, %.0lf, %.0lf\r\n", m_refLine, m_station, d[0], d[1],
                       d[3], d[4], d[5], d[6]);
        break;
    case kCircular: text += Format("DIM, %d, %.3lf, %.0lf\r\n", m_refLine, m_station, d[0]); break;
    // The thickness sits at index 3 but is the second value of the line, the one SetDialogData
    // later reads to tell a tube from a circle.
    case kTubular: text += Format("DIM, %d, %.3lf, %.0lf, %.0lf\r\n", m_refLine, m_station, d[0], d[3]); break;
    // The general shape has no DIM line. Its points are taken from the control as they stand,
    // including changes made by hand since the last "Add".
    default: text += GetDlgItemText(kIdPoints); break;
    }
    m_structure->CommandConvert(&text, nullptr, 1, 1);
    // Errors counted during this run are not carried over into later commands.
    m_structure->ResetErrCount();
    // The stations are listed anew so that a section just made appears; m_station is selected
    // again if it is among them.
    FillCbStation();
}

// ---- The shapes' pictures: the outline with its measures, black on white.

namespace {

// The margin is a sixth of the width on all sides: at 135 that is 22, so the outline runs from 22
// to 113. Margin and wall come from cx for both directions, which suits the square pictures.
void Outline(CDC& dc, int cx, int cy, bool round, bool hollow) {
    const CPen pen(PS_SOLID, 2, RGB(0, 0, 0));
    const CPen oldPen = dc.SelectObject(pen);
    const CBrush oldBrush = dc.SelectObject(CBrush(RGB(192, 192, 192)));
    const int m = cx / 6;
    if (round)
        dc.Ellipse(m, m, cx - m, cy - m);
    else
        dc.Rectangle(m, m, cx - m, cy - m);
    if (hollow) {
        // The hole is a smaller white figure painted over the grey one, so it must come second. At
        // 135 it runs from 22 + 16 = 38 to 97. The brush to restore is the one saved at the start,
        // not the grey one replaced here.
        dc.SelectObject(CBrush(RGB(255, 255, 255)));
        const int t = m + cx / 8;
        if (round)
            dc.Ellipse(t, t, cx - t, cy - t);
        else
            dc.Rectangle(t, t, cx - t, cy - t);
    }
    // The first brush and pen go back, so that the caller's later drawing does not use the ones
    // made here.
    dc.SelectObject(oldBrush);
    dc.SelectObject(oldPen);
}

void PaintRect(CDC& dc, int cx, int cy) {
    Outline(dc, cx, cy, false, false);
    dc.TextOut(cx / 2 - 4, 2, "w");
    dc.TextOut(2, cy / 2 - 6, "h");
}
void PaintBox(CDC& dc, int cx, int cy) {
    Outline(dc, cx, cy, false, true);
    dc.TextOut(cx / 2 - 4, 2, "w");
    dc.TextOut(2, cy / 2 - 6, "h");
    // Begins at y = 24, in the upper wall, which lies between 22 and 38.
    dc.TextOut(cx / 2 - 6, cy / 6 + 2, "t3");
}
void PaintCircle(CDC& dc, int cx, int cy) {
    Outline(dc, cx, cy, true, false);
    dc.MoveTo(cx / 2, cy / 2);
    // Ends at x = 113, exactly on the rim that Outline draws with the same cx / 6. If the margin
    // there changes, the radius lines here and in PaintTube must change with it.
    dc.LineTo(cx - cx / 6, cy / 2);
    dc.TextOut(cx * 2 / 3, cy / 2 - 14, "r");
}
void PaintTube(CDC& dc, int cx, int cy) {
    Outline(dc, cx, cy, true, true);
    dc.MoveTo(cx / 2, cy / 2);
    dc.LineTo(cx - cx / 6, cy / 2);
    dc.TextOut(cx * 2 / 3, cy / 2 - 14, "r");
    // Starts 2 to the right of the rim, clear of the wall it names.
    dc.TextOut(cx - cx / 6 + 2, cy / 2 + 2, "t");
}

}  // namespace

std::span<const BitmapResource> SectGeomBitmaps() {
    // Static, because the returned span only points at the array and has to stay valid after the
    // call. The ids count up from kFirstPicture in the order SetDialogLayout works out.
    static constexpr BitmapResource kBitmaps[] = {
        {CSectGeomDlg::kFirstPicture, 135, 135, PaintRect},
        {CSectGeomDlg::kFirstPicture + 1, 135, 135, PaintBox},
        {CSectGeomDlg::kFirstPicture + 2, 135, 135, PaintCircle},
        {CSectGeomDlg::kFirstPicture + 3, 135, 135, PaintTube},
    };
    return kBitmaps;
}
