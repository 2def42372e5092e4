// The pages that add data to key sections already on a line: dimensions (DIM), points (PT),
// panels (PANEL), the connection to the line (CONN) and the faces of points (SECTFACE). Each
// composes its line from its fields and the section chosen in its lists.
#include "design/DesPar.h"
#include "dialogs/geometry/SectGeomPages.h"
#include "dialogs/geometry/SectGeomSheet.h"
#include "geometry/KeySection.h"
#include "geometry/RefLine.h"
#include "model/Structure.h"
#include "platform/Format.h"
#include "platform/ui/Controls.h"

using namespace vx;

namespace {

// The rows shared by the pages with a reference-line and a section list.
#define VX_SECT_LISTS                                                                                                  \
    {IDC_STATIC, CtlKind::Static, "Reference line:", 0, {7, 7, 60, 10}, 0},                                            \
        {CSectGroupPage::kIdRefLine, CtlKind::ComboBox, "", 0, {70, 5, 160, 14}, CS_TABSTOP},                          \
        {CSectGroupPage::kIdInsert, CtlKind::PushButton, "Insert", 0, {270, 5, 50, 14}, CS_TABSTOP},                   \
        {IDC_STATIC, CtlKind::Static, "Section:", 0, {7, 23, 60, 10}, 0}, {                                            \
        CSectGroupPage::kIdSection, CtlKind::ComboBox, "", 0, {70, 21, 160, 14}, CS_TABSTOP                            \
    }
// The text field reaches down to 260 whatever its top is: y = 172 leaves a height of 88, y = 110
// one of 150. The macro ends without a comma, so the caller writes it.
#define VX_SECT_TEXT(y)                                                                                                \
    {CSectGroupPage::kIdText, CtlKind::Edit, "", 0, {7, y, 256, 260 - (y)}, CS_MULTILINE | CS_MONOSPACE | CS_TABSTOP}, \
    {                                                                                                                  \
        CSectGroupPage::kIdApply, CtlKind::PushButton, "Apply", 0, {270, y, 50, 14}, CS_TABSTOP                        \
    }

// ---- Dimensions

constexpr int kIdProfileText = 1180;
// The four arrays run side by side: index i is the same field in each of them, in m_d and in
// DimRow::labels. The ids are not consecutive, so a field is reached through these tables and not
// by adding to a first id.
constexpr int kDimEdits[8] = {1972, 1051, 1052, 1978, 1979, 1980, 2002, 1974};
constexpr int kDimLabels[8] = {1094, 1097, 1098, 1984, 1985, 1986, 2003, 2004};
constexpr int kDimUnits[8] = {1046, 1018, 1027, 1205, 1206, 1207, 1208, 1209};
// Placeholders from the template; OnSectionChosen writes the labels of the section's type over
// those it shows.
constexpr const char* kDimNames[8] = {"D1:", "D2:", "D3:", "D4:", "D5:", "D6:", "D7:", "D8:"};

// One field as label, edit and unit. The edit stands 2 units higher than its texts so that their
// lines of writing agree.
#define VX_DIM_ROW(i, y)                                                                                               \
    {kDimLabels[i], CtlKind::Static, kDimNames[i], 0, {7, y, 90, 10}, 0},                                              \
        {kDimEdits[i], CtlKind::Edit, "", 0, {100, (y)-2, 60, 12}, CS_TABSTOP}, {                                      \
        kDimUnits[i], CtlKind::Static, "mm", 0, {163, y, 30, 10}, 0                                                    \
    }

// The eight rows stand 14 units apart, from 56 to 154, and the text field begins below them at
// 172. A ninth row would need the text moved down.
constexpr DlgControl kDimControls[] = {
    VX_SECT_LISTS,      {kIdProfileText, CtlKind::Static, "", 0, {7, 40, 250, 10}, 0},
    VX_DIM_ROW(0, 56),  VX_DIM_ROW(1, 70),
    VX_DIM_ROW(2, 84),  VX_DIM_ROW(3, 98),
    VX_DIM_ROW(4, 112), VX_DIM_ROW(5, 126),
    VX_DIM_ROW(6, 140), VX_DIM_ROW(7, 154),
    VX_SECT_TEXT(172),
};
constexpr DlgTemplate kDimTemplate = {CSectPredefPrp::kTemplateId, 420, 266, "Dimensions", 0, DS_CHILD, kDimControls};

// How one section type uses the eight dimension fields. Labels are filled from the front, and
// those not given are null, which is the sign for a field the type does not use.
struct DimRow {
    // Compared with CKeySection::GetType() in FindDimRow.
    int type;
    const char* text;
    const char* labels[8];
    const char* unit;       // of every shown field
    // Set for type 1 alone, where A is shown in "m2" and IL, IM and IN in "m4"; null elsewhere,
    // and D1 then takes the common unit.
    const char* firstUnit;  // of D1 when it differs
};
// Keep in type order.
const DimRow kDimRows[] = {
    {1, "Stiffness properties only (no design)", {"A:", "IL:", "IM:", "IN:"}, "m4", "m2"},
    {2, "Massive circular section (no design)", {"Outer diameter:", "Inner diameter.:"}, "mm", nullptr},
    {3, "Massive rectangular section (no design)", {"Width:", "Height:"}, "mm", nullptr},
    {4,
     "Box section (no design)",
     {"Outer width:", "Outer height:", "Thickness of web:", "Thickness of flange:"},
     "mm",
     nullptr},
    {5,
     "T-section (no design)",
     {"Total width:", "Total height:", "Thickness of web:", "Thickness of flange:"},
     "mm",
     nullptr},
    {11,
     "Massive rectangular section",
     {"Width:", "Height:", "Thick. left web:", "Thick. right web:", "Thick. upper flange:", "Thick. lower flange:"},
     "mm",
     nullptr},
    {12, "Massive circular section", {"Outer radius:", "Wall thick.:"}, "mm", nullptr},
    {20,
     "Deformation spring (no design)",
     {"Stiffness in L-dir:", "Stiffness in M-dir:", "Stiffness in N-dir:"},
     "kN/m",
     nullptr},
    {21,
     "Rotation spring (no design)",
     {"Stiffness about L-axis:", "Stiffness about M-axis:", "Stiffness about N-axis:"},
     "kNm/rad",
     nullptr},
    {22,
     "Rotation spring (no design)",
     {"Matrix Line:", "Col.1:", "Col.2:", "Col.3:", "Col.4:", "Col.5:", "Col.6:"},
     "",
     nullptr},
    {1000,
     "I-profile double symmetric",
     {"Total height:", "Total width:", "Thickness of flange:", "Thickness of web:"},
     "mm",
     nullptr},
    {1001,
     "I-profile double symmetric",
     {"Total height:", "Width upper flange:", "Thickness upper flange:", "Width lower flange:",
      "Thickness lower flange:", "Thickness of web:"},
     "mm",
     nullptr},
    {1002, "T-section", {"Total height:", "Total width:", "Flange thickness:", "Web thickness:"}, "mm", nullptr},
    {1003, "Box", {"Total height:", "Total width:", "Wall thickness:"}, "mm", nullptr},
    {1004, "Pipe", {"Outer diameter:", "Wall thickness:"}, "mm", nullptr},
    {1005,
     "Box with wings",
     {"Total height:", "Upper flange width:", "Upper flange thickness:", "Upper web distance:", "Lower flange width:",
      "Lower flange thickness:", "Lower web distance:", "Web thickness:"},
     "mm",
     nullptr},
};
// All its labels are null, so a section of a type without a row hides the eight fields and shows
// just this text.
const DimRow kNotValid = {0, "Not valid for dimension input", {}, "", nullptr};

// Gives a reference to a lasting row and falls back on kNotValid, so callers need no null test.
const DimRow& FindDimRow(int type) {
    for (const DimRow& row : kDimRows)
        if (row.type == type) return row;
    return kNotValid;
}

// ---- Points, panels, connection

constexpr int kIdCoordinate = 1182, kIdRadius = 1183, kIdPointNoLabel = 1008, kIdNumber = 1007, kIdXLabel = 1188,
              kIdX = 1184, kIdYLabel = 1189, kIdY = 1185, kIdYUnit = 1018;
// The two radio buttons must stay neighbours, with CS_GROUP on the first, because DDX_Radio turns
// their order into m_kind: 0 coordinate, 1 radius. The X field serves both kinds, so its "mm"
// needs no id of its own, while the Y unit has one because it is hidden for a radius.
constexpr DlgControl kPointControls[] = {
    VX_SECT_LISTS,
    {kIdCoordinate, CtlKind::RadioButton, "Coordinate", 0, {7, 42, 60, 10}, CS_GROUP | CS_TABSTOP},
    {kIdRadius, CtlKind::RadioButton, "Radius", 0, {70, 42, 50, 10}, 0},
    {kIdPointNoLabel, CtlKind::Static, "Point no.:", 0, {7, 58, 60, 10}, 0},
    {kIdNumber, CtlKind::Edit, "", 0, {70, 56, 40, 12}, CS_TABSTOP},
    {kIdXLabel, CtlKind::Static, "X-coord.:", 0, {7, 74, 60, 10}, 0},
    {kIdX, CtlKind::Edit, "", 0, {70, 72, 60, 12}, CS_TABSTOP},
    {IDC_STATIC, CtlKind::Static, "mm", 0, {133, 74, 20, 10}, 0},
    {kIdYLabel, CtlKind::Static, "Y-coord.:", 0, {7, 90, 60, 10}, 0},
    {kIdY, CtlKind::Edit, "", 0, {70, 88, 60, 12}, CS_TABSTOP},
    {kIdYUnit, CtlKind::Static, "mm", 0, {133, 90, 20, 10}, 0},
    VX_SECT_TEXT(110),
};
constexpr DlgTemplate kPointTemplate = {CSectPointPrP::kTemplateId, 420, 266, "Points", 0, DS_CHILD, kPointControls};

constexpr int kIdPoint1 = 1393, kIdPoint2 = 1406, kIdThickness = 1186;
// kIdNumber also stands on the point and connection pages. Each page looks its controls up in its
// own window, so an id has to be unique within one template only.
constexpr DlgControl kPanelControls[] = {
    VX_SECT_LISTS,
    {IDC_STATIC, CtlKind::Static, "Panel no.:", 0, {7, 42, 60, 10}, 0},
    {kIdNumber, CtlKind::Edit, "", 0, {70, 40, 40, 12}, CS_TABSTOP},
    {IDC_STATIC, CtlKind::Static, "Point 1:", 0, {7, 58, 60, 10}, 0},
    {kIdPoint1, CtlKind::Edit, "", 0, {70, 56, 40, 12}, CS_TABSTOP},
    {IDC_STATIC, CtlKind::Static, "Point 2:", 0, {7, 74, 60, 10}, 0},
    {kIdPoint2, CtlKind::Edit, "", 0, {70, 72, 40, 12}, CS_TABSTOP},
    {IDC_STATIC, CtlKind::Static, "Thickness:", 0, {7, 90, 60, 10}, 0},
    {kIdThickness, CtlKind::Edit, "", 0, {70, 88, 40, 12}, CS_TABSTOP},
    {IDC_STATIC, CtlKind::Static, "mm", 0, {113, 90, 20, 10}, 0},
    VX_SECT_TEXT(110),
};
constexpr DlgTemplate kPanelTemplate = {CSectPanelPrP::kTemplateId, 420, 266, "Panels", 0, DS_CHILD, kPanelControls};

constexpr int kIdCoG = 1195, kIdSectPoint = 1196, kIdDx = 1193, kIdDy = 1194;
// Here kIdNumber is the section point to connect to; EnablePoint opens it for the second radio
// button only.
constexpr DlgControl kConnControls[] = {
    VX_SECT_LISTS,
    {kIdCoG, CtlKind::RadioButton, "Section CoG", 0, {7, 42, 60, 10}, CS_GROUP | CS_TABSTOP},
    {kIdSectPoint, CtlKind::RadioButton, "Section point no.:", 0, {70, 42, 80, 10}, 0},
    {kIdNumber, CtlKind::Edit, "", 0, {152, 40, 40, 12}, CS_TABSTOP},
    {IDC_STATIC, CtlKind::Static, "Offset in X direction:", 0, {7, 58, 80, 10}, 0},
    {kIdDx, CtlKind::Edit, "", 0, {90, 56, 50, 12}, CS_TABSTOP},
    {IDC_STATIC, CtlKind::Static, "m", 0, {143, 58, 20, 10}, 0},
    {IDC_STATIC, CtlKind::Static, "Offset in Y direction:", 0, {7, 74, 80, 10}, 0},
    {kIdDy, CtlKind::Edit, "", 0, {90, 72, 50, 12}, CS_TABSTOP},
    {IDC_STATIC, CtlKind::Static, "m", 0, {143, 74, 20, 10}, 0},
    VX_SECT_TEXT(110),
};
constexpr DlgTemplate kConnTemplate = {
    CSectConnPrP::kTemplateId, 420, 266, "Refline connection", 0, DS_CHILD, kConnControls};

// ---- Faces

constexpr int kIdFirst = 2049, kIdLast = 2050, kIdStep = 1129, kIdDefault = 1242;
// Written out instead of using VX_SECT_LISTS, because the two lists carry this page's own ids,
// which the constructor passes on in m_refLineId and m_sectionId. The four radio buttons stand in
// the order of kFaceWords, since their position is the index into it.
constexpr DlgControl kFaceControls[] = {
    {IDC_STATIC, CtlKind::Static, "Reference line:", 0, {7, 7, 60, 10}, 0},
    {CSectFacePrP::kIdRefLine, CtlKind::ComboBox, "", 0, {70, 5, 160, 14}, CS_TABSTOP},
    {CSectGroupPage::kIdInsert, CtlKind::PushButton, "Insert!", 0, {270, 5, 50, 14}, CS_TABSTOP},
    {IDC_STATIC, CtlKind::Static, "Section:", 0, {7, 23, 60, 10}, 0},
    {CSectFacePrP::kIdSection, CtlKind::ComboBox, "", 0, {70, 21, 160, 14}, CS_TABSTOP},
    {IDC_STATIC, CtlKind::Static, "First point:", 0, {7, 42, 60, 10}, 0},
    {kIdFirst, CtlKind::Edit, "", 0, {70, 40, 40, 12}, CS_TABSTOP},
    {IDC_STATIC, CtlKind::Static, "Last point:", 0, {7, 58, 60, 10}, 0},
    {kIdLast, CtlKind::Edit, "", 0, {70, 56, 40, 12}, CS_TABSTOP},
    {IDC_STATIC, CtlKind::Static, "Increment:", 0, {7, 74, 60, 10}, 0},
    {kIdStep, CtlKind::Edit, "", 0, {70, 72, 40, 12}, CS_TABSTOP},
    {IDC_STATIC, CtlKind::GroupBox, "Face", 0, {130, 38, 130, 62}, 0},
    {kIdDefault, CtlKind::RadioButton, "Default", 0, {137, 50, 60, 10}, CS_GROUP | CS_TABSTOP},
    {1243, CtlKind::RadioButton, "Upper", 0, {137, 62, 60, 10}, 0},
    {1244, CtlKind::RadioButton, "Lower", 0, {137, 74, 60, 10}, 0},
    {1245, CtlKind::RadioButton, "None", 0, {137, 86, 60, 10}, 0},
    VX_SECT_TEXT(110),
};
constexpr DlgTemplate kFaceTemplate = {
    CSectFacePrP::kTemplateId, 420, 266, "Face association", 0, DS_CHILD, kFaceControls};
// The face words by radio, padded as the command lines carry them.
constexpr const char* kFaceWords[] = {"DEFAULT", "UPPER  ", "LOWER  ", ""};

}  // namespace

// ---- Dimensions

const DlgTemplate& CSectPredefPrp::Template() { return kDimTemplate; }

CSectPredefPrp::CSectPredefPrp() : CSectGroupPage(kDimTemplate, CSectGeomSheet::kDimension) {}

void CSectPredefPrp::DoDataExchange(CDataExchange& dx) {
    // All eight values are exchanged, shown or not; ComposeLine sorts out which of them count.
    for (int i = 0; i < 8; ++i) DDX_Text(dx, kDimEdits[i], m_d[i]);
    CSectGroupPage::DoDataExchange(dx);
}

void CSectPredefPrp::OnSectionChosen() {
    // Written first, so that it is what remains when no section is chosen and the method returns
    // early.
    SetDlgItemText(kIdProfileText, "No sections available");
    const CKeySection* ks = SelectedSection();
    if (!ks) return;
    // Brings the units back to a common start; the loop over the row's labels below has the last
    // word on both their text and whether they show.
    for (int i = 0; i < 8; ++i) {
        if (CWnd* unit = GetDlgItem(kDimUnits[i])) unit->ShowWindow(true);
        if (i < 4) SetDlgItemText(kDimUnits[i], "mm");
    }
    const DimRow& row = FindDimRow(ks->GetType());
    SetDlgItemText(kIdProfileText, row.text);
    // Takes each field through the row for the section's type. For type 1004 the labels at 0 and 1
    // are set, so D1 and D2 read "Outer diameter:" and "Wall thickness:" and the other six fields
    // disappear.
    for (int i = 0; i < 8; ++i) {
        const bool shown = row.labels[i] != nullptr;
        for (int id : {kDimEdits[i], kDimLabels[i], kDimUnits[i]})
            if (CWnd* w = GetDlgItem(id)) {
                w->ShowWindow(shown);
                // More than looks: ComposeLine takes a value only from an enabled edit. With
                // hiding alone, a number typed for an earlier section would end up in the next DIM
                // line.
                w->EnableWindow(shown);
            }
        if (!shown) continue;
        SetDlgItemText(kDimLabels[i], row.labels[i]);
        SetDlgItemText(kDimUnits[i], i == 0 && row.firstUnit ? row.firstUnit : row.unit);
    }
}

// Returns false and leaves the line untouched when there is no key section at the station, as the
// layout of the line depends on the section's type.
bool CSectPredefPrp::ComposeLine(int refLine, double station, std::string& line) {
    const CKeySection* ks = Structure()->GetKeySectionPtr(refLine, station);
    if (!ks) return false;
    double d[8];
    for (int i = 0; i < 8; ++i) {
        const CWnd* edit = GetDlgItem(kDimEdits[i]);
        d[i] = edit && edit->IsWindowEnabled() ? m_d[i] : 0.0;
    }
    const int type = ks->GetType();
    // Areas and moments in m2 and m4 are small numbers, hence six decimals: 0.000125 would come
    // out as 0.0 in the one-decimal form used for millimetres.
    if (type == 1)
        line = Format("DIM, %i, %.3lf, %.6lf, %.6lf, %.6lf, %.6lf\r\n", refLine, station, d[0], d[1], d[2], d[3]);
    else if (type == 20 || type == 21)
        line = Format("DIM, %i, %.3lf, %.6lf, %.6lf, %.6lf\r\n", refLine, station, d[0], d[1], d[2]);
    else
        line = Format("DIM, %i, %.3lf, %.1lf, %.1lf, %.1lf, %.1lf, %.1lf, %.1lf, %.1lf, %.1lf\r\n", refLine, station,
                      d[0], d[1], d[2], d[3], d[4], d[5], d[6], d[7]);
    return true;
}

// ---- Points

const DlgTemplate& CSectPointPrP::Template() { return kPointTemplate; }

CSectPointPrP::CSectPointPrP() : CSectGroupPage(kPointTemplate, CSectGeomSheet::kPoint) {}

void CSectPointPrP::DoDataExchange(CDataExchange& dx) {
    // The radio comes before the number fields, so m_kind is already new should one of those hold
    // no readable number.
    DDX_Radio(dx, kIdCoordinate, m_kind);
    DDX_Text(dx, kIdNumber, m_number);
    DDX_Text(dx, kIdX, m_x);
    DDX_Text(dx, kIdY, m_y);
    CSectGroupPage::DoDataExchange(dx);
}

bool CSectPointPrP::OnCommand(int id, unsigned code) {
    if (code == BN_CLICKED && (id == kIdCoordinate || id == kIdRadius)) {
        // Must run before Relabel, which goes by m_kind and not by the buttons themselves.
        UpdateData(true);
        Relabel();
        return true;
    }
    return CSectGroupPage::OnCommand(id, code);
}

// A newly chosen section changes none of the point values; only the labels and the shown fields
// are brought in line with m_kind.
void CSectPointPrP::OnSectionChosen() { Relabel(); }

void CSectPointPrP::Relabel() {
    const bool coordinate = m_kind == 0;
    SetDlgItemText(kIdXLabel, coordinate ? "X-coord.:" : "Radius:");
    // The X field and its label stay in both kinds, as the field takes the radius. The point
    // number and the Y row have no meaning for a radius and go.
    for (int id : {kIdPointNoLabel, kIdNumber, kIdYLabel, kIdY, kIdYUnit})
        if (CWnd* w = GetDlgItem(id)) w->ShowWindow(coordinate);
}

bool CSectPointPrP::ComposeLine(int refLine, double station, std::string& line) {
    if (m_kind == 1) {
        line = Format("PT, %i, %.3lf,  0, RAD, %.1lf\r\n", refLine, station, m_x);
        return true;
    }
    // The number is a floating value printed without decimals in a width of two. Point 7 at 100
    // and -50 gives "PT, 3, 1.500,  7, ABS, 100.0, -50.0".
    line = Format("PT, %i, %.3lf, %2.0lf, ABS, %.1lf, %.1lf\r\n", refLine, station, m_number, m_x, m_y);
    // Ready for the next point. Only the member moves on: the field follows at the next
    // UpdateData(false), and an UpdateData(true) before that would read the old number back.
    m_number += 1.0;
    return true;
}

// ---- Panels

const DlgTemplate& CSectPanelPrP::Template() { return kPanelTemplate; }

CSectPanelPrP::CSectPanelPrP() : CSectGroupPage(kPanelTemplate, CSectGeomSheet::kPanel) {}

void CSectPanelPrP::DoDataExchange(CDataExchange& dx) {
    DDX_Text(dx, kIdNumber, m_number);
    DDX_Text(dx, kIdPoint1, m_point1);
    DDX_Text(dx, kIdPoint2, m_point2);
    DDX_Text(dx, kIdThickness, m_thickness);
    CSectGroupPage::DoDataExchange(dx);
}

bool CSectPanelPrP::ComposeLine(int refLine, double station, std::string& line) {
    line = Format("PANEL, %i, %.3lf, %.1lf, %.0lf, %.0lf, %.1lf\r\n", refLine, station, m_number, m_point1, m_point2,
                  m_thickness);
    // Counts on as the point page does, and like there the field shows it only after
    // UpdateData(false). The two point numbers stay as typed.
    m_number += 1.0;
    return true;
}

// ---- Connection

const DlgTemplate& CSectConnPrP::Template() { return kConnTemplate; }

CSectConnPrP::CSectConnPrP() : CSectGroupPage(kConnTemplate, CSectGeomSheet::kConnection) {}

void CSectConnPrP::DoDataExchange(CDataExchange& dx) {
    // 0 is the section's CoG, 1 a section point, in the order of the two buttons. Read ahead of
    // the numbers, as on the point page.
    DDX_Radio(dx, kIdCoG, m_kind);
    DDX_Text(dx, kIdNumber, m_point);
    DDX_Text(dx, kIdDx, m_dx);
    DDX_Text(dx, kIdDy, m_dy);
    CSectGroupPage::DoDataExchange(dx);
}

bool CSectConnPrP::OnCommand(int id, unsigned code) {
    if (code == BN_CLICKED && (id == kIdCoG || id == kIdSectPoint)) {
        // EnablePoint looks at m_kind, so the click must first be read into it.
        UpdateData(true);
        EnablePoint();
        return true;
    }
    return CSectGroupPage::OnCommand(id, code);
}

void CSectConnPrP::OnSectionChosen() { EnablePoint(); }

void CSectConnPrP::EnablePoint() {
    // The field is only disabled, not emptied, so the point number is still there when the user
    // switches back.
    if (CWnd* w = GetDlgItem(kIdNumber)) w->EnableWindow(m_kind == 1);
}

bool CSectConnPrP::ComposeLine(int refLine, double station, std::string& line) {
    // The line carries 1 for the CoG and 2 for a point, one more than m_kind. The CoG form leaves
    // the point's place empty (",,") so that the offsets keep their positions: "CONN, 3, 1.500,
    // 1,, 0.100, 0.000" against "CONN, 3, 1.500, 2, 4, 0.100, 0.000" for point 4. The offsets are
    // in metres, so three decimals reach down to the millimetre.
    if (m_kind == 0)
        line = Format("CONN, %i, %.3lf, %d,, %.3lf, %.3lf\r\n", refLine, station, 1, m_dx, m_dy);
    else
        line = Format("CONN, %i, %.3lf, %d, %.0lf, %.3lf, %.3lf\r\n", refLine, station, 2, m_point, m_dx, m_dy);
    return true;
}

// ---- Faces

const DlgTemplate& CSectFacePrP::Template() { return kFaceTemplate; }

CSectFacePrP::CSectFacePrP() : CSectGroupPage(kFaceTemplate, CSectGeomSheet::kFace) {
    // The base works with the ids kept in these members; they have to be set here because this
    // page's lists do not use the ids of VX_SECT_LISTS.
    m_refLineId = kIdRefLine;
    m_sectionId = kIdSection;
    m_asksEdit = false;
}

// Reads the text field alone. The numbers and the face are left out, so an unreadable number in
// them cannot keep the text from being collected.
void CSectFacePrP::Collect() { m_text = GetDlgItemText(kIdText); }

void CSectFacePrP::DoDataExchange(CDataExchange& dx) {
    DDX_Text(dx, kIdFirst, m_first);
    DDX_Text(dx, kIdLast, m_last);
    DDX_Text(dx, kIdStep, m_step);
    // Yields 0 to 3 in button order, the index into kFaceWords; ComposeLine guards against other
    // values.
    DDX_Radio(dx, kIdDefault, m_face);
    CSectGroupPage::DoDataExchange(dx);
}

bool CSectFacePrP::OnInitDialog() {
    // Calls CPropertyPage directly and so passes over the start-up of CSectGroupPage; the lists
    // are filled below instead. Something added to the group page's OnInitDialog will not reach
    // this page.
    CPropertyPage::OnInitDialog();
    auto* list = GetControl<CComboBox>(kIdRefLine);
    CStructure* s = Structure();
    if (list && s && s->GetRefLineList()) {
        // The line number goes along as item data, because a line's place in the list need not
        // equal its number.
        for (CRefLine* line : *s->GetRefLineList())
            list->SetItemData(list->AddString(Format("%5d   %-20s", line->GetNo(), line->GetName().c_str())),
                              line->GetNo());
        // -1 leaves nothing selected when the structure has no reference lines.
        list->SetCurSel(list->GetCount() > 0 ? 0 : -1);
    }
    // After the reference line is selected, since the sections listed are those of the chosen
    // line.
    FillSections();
    UpdateData(false);
    return true;
}

// Unlike ComposeLine on the dimension page, this one needs no existing section: the line is
// composed from the fields alone and appended to the text.
void CSectFacePrP::OnInsert() {
    CSectGeomSheet* sheet = Sheet();
    if (!sheet || !sheet->CanChange()) return;
    if (!UpdateData(true)) return;
    // A missing line or section is written as 0: the interpreter names it when the text runs.
    const int refLine = SelectedRefLine();
    double station = 0.0;
    // Set again on failure, so a value left behind by the failed call cannot reach the line.
    if (!SelectedStation(station)) station = 0.0;
    std::string line;
    // A negative line number means that none is selected. The result is not tested, as this page's
    // ComposeLine has no failing path.
    ComposeLine(refLine < 0 ? 0 : refLine, station, line);
    AppendLine(line);
}

bool CSectFacePrP::ComposeLine(int refLine, double station, std::string& line) {
    // With no button checked the index would be -1; it and other values outside 0 to 3 fall back
    // to "DEFAULT" instead of reading beyond kFaceWords.
    const int face = m_face >= 0 && m_face <= 3 ? m_face : 0;
    // This command is written with blanks between its fields, not commas, and the station is set
    // right in nine places. For "None" the word is empty, so just blanks follow the increment.
    line = "SECTFACE  " +
           Format("%i  %9.3f  %i  %i  %i  %s ", refLine, station, m_first, m_last, m_step, kFaceWords[face]) + "\r\n";
    return true;
}
