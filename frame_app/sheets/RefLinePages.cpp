// The reference-line sheet's text pages: their templates, fields and lines.
//
// Lines (the keyword, then the values, each ended by "\r\n"):
//   REFLINE   "REFLINE " and "%5d  %5d  " of the number and the type (1 road, 2 column, 3
//             general), the name in double quotes and "    \r\n";
//   RFLAXIS   "RFLAXIS " and "%4i  %4i   %10.3f " of the axis, the line and the station, the name
//             in double quotes and "   \r\n";
//   RFLHORI   "RFLHORI " and "%4i  %4i  %4i  %9.3f  %9.3f  %9.3f  %9.3f %9.3f  %9.3f  %9.3f  %9.3f
//             %9.3f \r\n" of the segment, the line, the code (10 x chained + type + 1), the start
//             station, X and Y, the end station, X and Y, the two radii and A;
//   RFLVERT   "RFLVERT  " and "%4i  %4i  %4i   %9.3f  %9.3f  %9.3f  %9.3f  %9.3f \r\n" of the
//             segment, the line, the type (1 straight, 2 circular), the start station and
//             elevation, the end station and elevation and the radius;
//   RFLCOORD  "RFLCOORD " and "%4i  %4i  %4i  %9.3f  %9.3f  %9.3f  %9.3f  \r\n" of the point, the
//             line, the type (1 first, 2 next), X, Y, Z and the station;
//   RFLCOLUM  "RFLCOLUM " and, at a station, "%3d  %3d %3d  %8.3f  %8.3f  %8.3f  %8.3f  %8.3f \r\n"
//             of the column line, the road line, the code (position by + 2 x top given + 1), the
//             station, offset, angle, top and bottom; at an axis "%3d  %3d  %3d  %4d  %8.3f  %8.3f
//             %8.3f  %8.3f \r\n" with the axis number (the field cut to a whole number) in place
//             of the station.
// A line takes the number of the line selected in its selector, 0 when none is.
#include "frame_app/sheets/RefLinePages.h"

#include "frame_app/model_window/FrameInput.h"
#include "geometry/Axis.h"
#include "geometry/RefLine.h"
#include "model/Structure.h"

namespace vx {

namespace {

// The shared rows are laid out for this size: the command group box is 326 wide from x 7, ending
// at 333 of 340, and the two buttons below it end at 232 + 14 = 246 of 252.
constexpr int kPageCx = 340, kPageCy = 252;
// kText is multiline because one box gathers many command lines, and monospaced so that the padded
// number columns line up.
constexpr unsigned kEdit = CS_BORDER | CS_TABSTOP, kText = CS_MULTILINE | CS_BORDER | CS_TABSTOP | CS_MONOSPACE;
// Strings also fetched at run time through SheetText: the insert button's text, and the two labels
// that OnPlacedBy swaps on the column page.
constexpr int kStrInsertPlain = 62859, kStrStationNo = 62219, kStrAxisNo = 62220;

// The command text box with its group box, the insert button and Apply!, from y to the foot.
#define VX_RFL_TEXT(frameId, frameText, frameTextId, y, insertId, insertTextId, applyTextId)                         \
    {frameId, CtlKind::GroupBox, frameText, frameTextId, {7, y, 326, 226 - y}, 0},                                    \
        {CInputPage::kIdText, CtlKind::Edit, "", 0, {14, y + 12, 312, 208 - y}, kText},                               \
        {insertId, CtlKind::PushButton, nullptr, insertTextId, {7, 232, 50, 14}, CS_TABSTOP}, {                      \
        CInputPage::kIdApply, CtlKind::PushButton, nullptr, applyTextId, {64, 232, 50, 14}, CS_TABSTOP                \
    }

using R = CRefLinePrP;
// A row gives its text directly with text id 0, or as nullptr with a string id. The radio buttons
// stand in the order road, column, general although their ids run 1577, 1579, 1578; that order
// must match kIdTypes, whose index becomes m_type. The closing macro with y = 92 makes a group box
// 226 - 92 = 134 high and a text box from 104, 208 - 92 = 116 high, ending at 220.
constexpr DlgControl kRefLineControls[] = {
    {1581, CtlKind::GroupBox, nullptr, 62870, {7, 4, 326, 82}, 0},
    {1720, CtlKind::Static, nullptr, 62853, {14, 18, 24, 8}, 0},
    {R::kIdNumber, CtlKind::Edit, "", 0, {40, 16, 40, 12}, kEdit},
    {1647, CtlKind::Static, nullptr, 62854, {92, 18, 26, 8}, 0},
    {R::kIdName, CtlKind::Edit, "", 0, {120, 16, 206, 12}, kEdit},
    {1577,
     CtlKind::RadioButton,
     "Road - Station by horizontal projection. (Geometry, all types available.)",
     0,
     {14, 36, 312, 10},
     CS_GROUP | CS_TABSTOP},
    {1579,
     CtlKind::RadioButton,
     "Column - Station by vertical projection. (Geometry by Coord. only.) ",
     0,
     {14, 52, 312, 10},
     0},
    {1578,
     CtlKind::RadioButton,
     "General - Station by length of line. (Geometry by Coord. only.) ",
     0,
     {14, 68, 312, 10},
     0},
    VX_RFL_TEXT(1649, nullptr, 62210, 92, CInputPage::kIdInsert, kStrInsertPlain, 62478),
};

using AX = CRefLineAxisPrP;
// Control ids have a meaning only within their page: 1716 is the axis name here and the top
// elevation on the column page, 1727 a label here and the Station button there.
constexpr DlgControl kAxisControls[] = {
    {1717, CtlKind::GroupBox, nullptr, 62862, {7, 4, 326, 72}, 0},
    {1727, CtlKind::Static, nullptr, 62867, {14, 18, 54, 8}, 0},
    {AX::kIdNumber, CtlKind::Edit, "", 0, {70, 16, 40, 12}, kEdit},
    {1726, CtlKind::Static, nullptr, 62868, {122, 18, 44, 8}, 0},
    {AX::kIdName, CtlKind::Edit, "", 0, {168, 16, 158, 12}, kEdit},
    {1720, CtlKind::Static, nullptr, 62861, {14, 36, 54, 8}, 0},
    {CRefLinePage::kIdLine, CtlKind::ComboBox, "", 0, {70, 34, 160, 14}, CS_TABSTOP},
    {1713, CtlKind::Static, nullptr, 62865, {14, 56, 54, 8}, 0},
    {AX::kIdStation, CtlKind::Edit, "", 0, {70, 54, 60, 12}, kEdit},
    {1735, CtlKind::Static, nullptr, 62866, {134, 56, 20, 8}, 0},
    VX_RFL_TEXT(1649, nullptr, 62210, 82, AX::kIdInsertAxis, kStrInsertPlain, 62414),
};

using H = CRefLineHorGeomPrP;
// CS_GROUP opens each set of radio buttons, and on the start station's label it closes the last
// one, so that choosing Chained leaves the chosen segment type alone. OnSegmentType switches the
// labels by bare number, 1090 or 1735 for instance, so an id changed here must be changed there
// too.
constexpr DlgControl kHorControls[] = {
    {1720, CtlKind::Static, "Reference Line No.:", 0, {14, 8, 80, 8}, 0},
    {CRefLinePage::kIdLine, CtlKind::ComboBox, "", 0, {96, 6, 160, 14}, CS_TABSTOP},
    {1093, CtlKind::Static, "Hor. Segment No.:", 0, {14, 26, 80, 8}, 0},
    {H::kIdNumber, CtlKind::Edit, "", 0, {96, 24, 40, 12}, kEdit},
    {1601, CtlKind::GroupBox, "Segment Type ", 0, {7, 40, 160, 48}, 0},
    {1598, CtlKind::RadioButton, "Strait Line Segment", 0, {14, 51, 140, 10}, CS_GROUP | CS_TABSTOP},
    {1599, CtlKind::RadioButton, "Circle Segment", 0, {14, 63, 140, 10}, 0},
    {1600, CtlKind::RadioButton, "Clotoide Segment", 0, {14, 75, 140, 10}, 0},
    {1651, CtlKind::GroupBox, "Segment Properties", 0, {173, 40, 160, 48}, 0},
    {H::kIdDiscrete, CtlKind::RadioButton, "Discrete Segments", 0, {180, 51, 140, 10}, CS_GROUP | CS_TABSTOP},
    {H::kIdChained, CtlKind::RadioButton, "Chained Segments", 0, {180, 63, 140, 10}, 0},
    {1603, CtlKind::GroupBox, "Start coord.", 0, {7, 92, 106, 60}, 0},
    {1735, CtlKind::Static, "Station:", 0, {12, 104, 36, 8}, CS_GROUP},
    {H::kIdStartSt, CtlKind::Edit, "", 0, {50, 102, 58, 12}, kEdit},
    {1087, CtlKind::Static, "X: [m]", 0, {12, 120, 36, 8}, 0},
    {H::kIdStartX, CtlKind::Edit, "", 0, {50, 118, 58, 12}, kEdit},
    {1088, CtlKind::Static, "Y: [m]", 0, {12, 136, 36, 8}, 0},
    {H::kIdStartY, CtlKind::Edit, "", 0, {50, 134, 58, 12}, kEdit},
    {1605, CtlKind::GroupBox, "End coord.", 0, {117, 92, 106, 60}, 0},
    {1734, CtlKind::Static, "Station:", 0, {122, 104, 36, 8}, 0},
    {H::kIdEndSt, CtlKind::Edit, "", 0, {160, 102, 58, 12}, kEdit},
    {1085, CtlKind::Static, "X: [m]", 0, {122, 120, 36, 8}, 0},
    {H::kIdEndX, CtlKind::Edit, "", 0, {160, 118, 58, 12}, kEdit},
    {1086, CtlKind::Static, "Y: [m]", 0, {122, 136, 36, 8}, 0},
    {H::kIdEndY, CtlKind::Edit, "", 0, {160, 134, 58, 12}, kEdit},
    {1604, CtlKind::GroupBox, "Curve properties", 0, {227, 92, 106, 60}, 0},
    {1090, CtlKind::Static, "R start:", 0, {232, 104, 36, 8}, 0},
    {H::kIdR1, CtlKind::Edit, "", 0, {270, 102, 58, 12}, kEdit},
    {1095, CtlKind::Static, "R end:", 0, {232, 120, 36, 8}, 0},
    {H::kIdR2, CtlKind::Edit, "", 0, {270, 118, 58, 12}, kEdit},
    {1097, CtlKind::Static, "A:", 0, {232, 136, 36, 8}, 0},
    {H::kIdA, CtlKind::Edit, "", 0, {270, 134, 58, 12}, kEdit},
    VX_RFL_TEXT(CInputPage::kIdFrame, "Horizontal Line Segments", 0, 156, CInputPage::kIdInsert, 62209, 62478),
};

using V = CRefLineVerGeomPrP;
// Several ids recur from the horizontal page in another role: 1593 is the start elevation here and
// the start X there, 1090 the End label here and the R start label there. An Enable list copied
// from one page to the other would switch the wrong controls.
constexpr DlgControl kVerControls[] = {
    {1720, CtlKind::Static, "Reference Line No.:", 0, {14, 8, 80, 8}, 0},
    {CRefLinePage::kIdLine, CtlKind::ComboBox, "", 0, {96, 6, 160, 14}, CS_TABSTOP},
    {1093, CtlKind::Static, "Ver. Segment No.:", 0, {14, 26, 80, 8}, 0},
    {V::kIdNumber, CtlKind::Edit, "", 0, {96, 24, 40, 12}, kEdit},
    {1601, CtlKind::GroupBox, "Segment Type ", 0, {7, 40, 160, 36}, 0},
    {V::kIdStraight, CtlKind::RadioButton, "Strait Line Segment", 0, {14, 51, 140, 10}, CS_GROUP | CS_TABSTOP},
    {V::kIdCircle, CtlKind::RadioButton, "Circle Segment", 0, {14, 63, 140, 10}, 0},
    {1734, CtlKind::Static, "Station:", 0, {50, 82, 58, 8}, CS_GROUP},
    {1610, CtlKind::Static, "Elev. Z: [m]", 0, {114, 82, 58, 8}, 0},
    {1088, CtlKind::Static, "Start:", 0, {14, 96, 34, 8}, 0},
    {V::kIdStartSt, CtlKind::Edit, "", 0, {50, 94, 58, 12}, kEdit},
    {V::kIdStartZ, CtlKind::Edit, "", 0, {114, 94, 58, 12}, kEdit},
    {1090, CtlKind::Static, "End: ", 0, {14, 112, 34, 8}, 0},
    {V::kIdEndSt, CtlKind::Edit, "", 0, {50, 110, 58, 12}, kEdit},
    {V::kIdEndZ, CtlKind::Edit, "", 0, {114, 110, 58, 12}, kEdit},
    {1736, CtlKind::Static, "Radius:", 0, {190, 96, 32, 8}, 0},
    {V::kIdRadius, CtlKind::Edit, "", 0, {224, 94, 58, 12}, kEdit},
    {1737, CtlKind::Static, "[m].", 0, {286, 96, 20, 8}, 0},
    VX_RFL_TEXT(CInputPage::kIdFrame, "Node", 0, 128, CInputPage::kIdInsert, 62209, 62212),
};

using C = CRefLineCoordPrP;
// First stands before Next so that m_type counts 0 and 1. CS_GROUP on the X label ends this pair.
constexpr DlgControl kCoordControls[] = {
    {1618, CtlKind::GroupBox, "Coordinate data", 0, {7, 4, 326, 104}, 0},
    {1619, CtlKind::Static, "Coordinate no.:", 0, {14, 18, 60, 8}, 0},
    {C::kIdNumber, CtlKind::Edit, "", 0, {76, 16, 40, 12}, kEdit},
    {1720, CtlKind::Static, "Reference Line No.:", 0, {130, 18, 72, 8}, 0},
    {CRefLinePage::kIdLine, CtlKind::ComboBox, "", 0, {204, 16, 122, 14}, CS_TABSTOP},
    {1655, CtlKind::GroupBox, "Coordinate Type:", 0, {14, 36, 110, 38}, 0},
    {C::kIdFirst, CtlKind::RadioButton, "First Coord.", 0, {20, 48, 96, 10}, CS_GROUP | CS_TABSTOP},
    {C::kIdNext, CtlKind::RadioButton, "Next Coord.", 0, {20, 60, 96, 10}, 0},
    {1620, CtlKind::Static, "X-koord. [m]", 0, {140, 38, 56, 8}, CS_GROUP},
    {C::kIdX, CtlKind::Edit, "", 0, {200, 36, 64, 12}, kEdit},
    {1621, CtlKind::Static, "Y-koord. [m]", 0, {140, 54, 56, 8}, 0},
    {C::kIdY, CtlKind::Edit, "", 0, {200, 52, 64, 12}, kEdit},
    {1622, CtlKind::Static, "Z-koord. [m]", 0, {140, 70, 56, 8}, 0},
    {C::kIdZ, CtlKind::Edit, "", 0, {200, 68, 64, 12}, kEdit},
    {1735, CtlKind::Static, "Station [m]", 0, {140, 86, 56, 8}, 0},
    {C::kIdStation, CtlKind::Edit, "", 0, {200, 84, 64, 12}, kEdit},
    VX_RFL_TEXT(CInputPage::kIdFrame, nullptr, 62210, 114, CInputPage::kIdInsert, 62209, 62212),
};

using CO = CRefLineColumnPrP;
// Two independent pairs of radio buttons, each opened by CS_GROUP: station or axis, and calculated
// or given top. The place field serves both positions, so its label has a named id for OnPlacedBy
// to rewrite. The upper selector, kIdLine2, picks the column line and the lower one, kIdLine, the
// road line.
constexpr DlgControl kColumnControls[] = {
    {1756, CtlKind::GroupBox, "Column data", 0, {7, 4, 326, 50}, 0},
    {1619, CtlKind::Static, "Reference Line  to be used as column:", 0, {14, 18, 150, 8}, 0},
    {CRefLinePage::kIdLine2, CtlKind::ComboBox, "", 0, {166, 16, 160, 14}, CS_TABSTOP},
    {1720, CtlKind::Static, "Column position by Reference Line No.:", 0, {14, 36, 150, 8}, 0},
    {CRefLinePage::kIdLine, CtlKind::ComboBox, "", 0, {166, 34, 160, 14}, CS_TABSTOP},
    {1757, CtlKind::GroupBox, "Column data:", 0, {7, 58, 326, 84}, 0},
    {1764, CtlKind::GroupBox, "Column position by:", 0, {14, 68, 90, 38}, 0},
    {CO::kIdStation, CtlKind::RadioButton, "Station", 0, {20, 79, 76, 10}, CS_GROUP | CS_TABSTOP},
    {CO::kIdAxis, CtlKind::RadioButton, "Axis", 0, {20, 91, 76, 10}, 0},
    {CO::kIdPlaceLabel, CtlKind::Static, "Station no.:", 0, {112, 72, 50, 8}, CS_GROUP},
    {CO::kIdPlace, CtlKind::Edit, "", 0, {164, 70, 60, 12}, kEdit},
    {1735, CtlKind::Static, "[m]", 0, {228, 72, 20, 8}, 0},
    {1760, CtlKind::Static, "Offset:", 0, {112, 88, 50, 8}, 0},
    {CO::kIdOffset, CtlKind::Edit, "", 0, {164, 86, 60, 12}, kEdit},
    {1736, CtlKind::Static, "[m]", 0, {228, 88, 20, 8}, 0},
    {1761, CtlKind::Static, "Angle:", 0, {112, 104, 50, 8}, 0},
    {CO::kIdAngle, CtlKind::Edit, "", 0, {164, 102, 60, 12}, kEdit},
    {1737, CtlKind::Static, "[deg]", 0, {228, 104, 24, 8}, 0},
    {CO::kIdAutoTop, CtlKind::RadioButton, "Auto. calc. top elev.", 0, {14, 112, 92, 10}, CS_GROUP | CS_TABSTOP},
    {CO::kIdGivenTop, CtlKind::RadioButton, "Give top elev.:", 0, {14, 126, 68, 10}, 0},
    {CO::kIdTop, CtlKind::Edit, "", 0, {84, 124, 56, 12}, kEdit},
    {CO::kIdTopUnit, CtlKind::Static, "[m]", 0, {144, 126, 16, 8}, 0},
    {1717, CtlKind::Static, "Bot. elev.:", 0, {170, 126, 40, 8}, 0},
    {CO::kIdBottom, CtlKind::Edit, "", 0, {212, 124, 56, 12}, kEdit},
    {1739, CtlKind::Static, "[m]", 0, {272, 126, 16, 8}, 0},
    VX_RFL_TEXT(CInputPage::kIdFrame, nullptr, 62210, 146, CInputPage::kIdInsert, 62209, 62212),
};

// The title comes from a string id, the text pointer being nullptr. 62870 serves both as this
// title and as the caption of the page's first group box.
constexpr DlgTemplate kRefLineTemplate = {216, kPageCx, kPageCy, nullptr, 62870, DS_CHILD, kRefLineControls};
constexpr DlgTemplate kAxisTemplate = {249, kPageCx, kPageCy, nullptr, 62872, DS_CHILD, kAxisControls};
constexpr DlgTemplate kHorTemplate = {250, kPageCx, kPageCy, nullptr, 62873, DS_CHILD, kHorControls};
constexpr DlgTemplate kVerTemplate = {251, kPageCx, kPageCy, nullptr, 62874, DS_CHILD, kVerControls};
constexpr DlgTemplate kCoordTemplate = {248, kPageCx, kPageCy, nullptr, 62871, DS_CHILD, kCoordControls};
constexpr DlgTemplate kColumnTemplate = {259, kPageCx, kPageCy, nullptr, 62876, DS_CHILD, kColumnControls};
// A template has to be listed here to reach the callers of RefLinePageTemplates. The coordinate
// page comes fifth although its id, 248, is lower than those of the three before it.
constexpr const DlgTemplate* kTemplates[] = {&kRefLineTemplate, &kAxisTemplate,  &kHorTemplate,
                                             &kVerTemplate,     &kCoordTemplate, &kColumnTemplate};

// Texts for string ids used in the rows and templates above. The id is the sole link between them,
// so renumbering one here means renumbering it there; 62859 is also the value of kStrInsertPlain.
constexpr ResourceString kStrings[] = {
    {62853, "No.:"},          {62854, "Name:"},
    {62859, "Insert"},       {62861, "Ref. line No.:"},  {62862, "Axis Data"},     {62865, "Station No.:"},
    {62866, "m"},            {62867, "Axis No.:"},       {62868, "Axis Name:"},    {62870, "Reference Line"},
    {62871, "By Coord."},    {62872, "Axis"},            {62873, "Hor. Geom."},    {62874, "Ver. Geom."},
    {62876, "Column"},
};

}  // namespace

// The spans refer to constant arrays with static storage, so they stay valid for the whole run and
// nothing has to be released.
std::span<const DlgTemplate* const> RefLinePageTemplates() { return kTemplates; }
std::span<const ResourceString> RefLinePageStrings() { return kStrings; }

// ==== What the pages share

std::string ListRefLines(const CStructure* model) {
    // Built from the model, not from the page's fields; without a model or a list the result is
    // empty. The name is padded inside the quotes, so one of 4 characters is followed by 16 blanks
    // before the closing quote, and one longer than 20 is not cut.
    std::string out;
    if (model && model->GetRefLineList())
        for (const CRefLine* l : *model->GetRefLineList())
            if (l && l->GetType() >= 1 && l->GetType() <= 3)
                out += "REFLINE " + vx::ComposeLine("%5d  %5d  \"%-20s\"  \r\n", {l->GetNo(), l->GetType(), l->GetName()});
    return out;
}

// Goes through the lines in list order and through the axes of each, so the axes come out grouped
// by line. Unlike ListRefLines it does not filter by the line's type. A station of 12.5 is written
// as 12.500.
std::string ListRefLineAxes(const CStructure* model) {
    std::string out;
    if (model && model->GetRefLineList())
        for (const CRefLine* l : *model->GetRefLineList())
            if (l)
                for (const auto& axis : *l->GetAxisList())
                    if (axis)
                        out += "RFLAXIS " + vx::ComposeLine("%5d  %5d  %5.3f \"%-20s\"  \r\n",
                                                            {axis->GetNo(), l->GetNo(), axis->GetStationNo(),
                                                             axis->GetName()});
    return out;
}

// FillSelectors is virtual, so each page fills its own selectors from here; a page without any
// inherits the empty one. Derived versions call this first and find their selectors filled when
// they go on.
bool CRefLinePage::OnInitDialog() {
    CInputPage::OnInitDialog();
    FillSelectors();
    return true;
}

// An apply on another page may have changed the model's lines since this page was last shown, so
// the selectors are filled again on return.
bool CRefLinePage::OnSetActive() {
    CInputPage::OnSetActive();
    FillSelectors();
    return true;
}

bool CRefLinePage::OnCommand(int id, unsigned code) {
    // A selector that takes the focus is filled again, so that it offers the lines made meanwhile.
    if (code == CBN_SETFOCUS && (id == kIdLine || id == kIdLine2)) {
        // On the column page this refills both selectors, whichever took the focus. Returning true
        // ends the handling here, so the base class does not see the notification.
        FillSelectors();
        return true;
    }
    return CInputPage::OnCommand(id, code);
}

// Rebuilds one list from the model and stores each line's number as item data, so that
// SelectedLine need not parse the shown text. An id the page lacks is ignored.
void CRefLinePage::FillSelector(int id, Filter filter) {
    auto* list = GetControl<CComboBox>(id);
    if (!list) return;
    // Must be read before ResetContent, which drops the entries and the selection with them.
    const int before = SelectedLine(id);
    list->ResetContent();
    CStructure* model = Model();
    int keep = -1;
    if (model && model->GetRefLineList())
        for (CRefLine* line : *model->GetRefLineList()) {
            if (!line) continue;
            const bool listed = filter == Numbered ? line->GetNo() > 0
                                : filter == Road   ? line->GetType() == 1
                                                   : line->GetType() == 2;
            if (!listed) continue;
            const int at = list->AddString(vx::ComposeLine("%5d   %-20s", {line->GetNo(), line->GetName()}));
            list->SetItemData(at, line->GetNo());
            // If a number occurs twice, the first entry is kept.
            if (line->GetNo() == before && keep < 0) keep = at;
        }
    list->SetCurSel(keep >= 0 ? keep : list->GetCount() > 0 ? 0 : -1);
}

// Turns the list position into the line's number through the item data set by FillSelector. A
// missing control gives the same result as an empty selection.
int CRefLinePage::SelectedLine(int id) const {
    auto* list = GetControl<CComboBox>(id);
    const int at = list ? list->GetCurSel() : -1;
    return at >= 0 ? static_cast<int>(list->GetItemData(at)) : 0;
}

// Ids without a control on the page are skipped. Callers pass labels and units along with their
// fields, so that these are switched together.
void CRefLinePage::Enable(std::initializer_list<int> ids, bool on) {
    for (int id : ids)
        if (CWnd* w = GetDlgItem(id)) w->EnableWindow(on);
}

// The page's own step comes before the rebuild and runs in any case; the rebuild is left out when
// there is no sheet or the sheet has no model window.
void CRefLinePage::BeforeRefresh() {
    AfterPageApply();
    if (CInputSheet* sheet = Sheet())
        if (CFrameInput* window = sheet->GetModelWindow()) window->RebuildNodesAndBoundConds();
}

// ==== Reference lines

CRefLinePrP::CRefLinePrP(const InputKind& kind) : CRefLinePage(kRefLineTemplate, kind) {}

bool CRefLinePrP::OnInitDialog() {
    CRefLinePage::OnInitDialog();
    // Set after the base class has initialised the page, so this text replaces whatever the button
    // showed by then.
    SetDlgItemText(kIdInsert, SheetText(kStrInsertPlain));
    UpdateData(false);
    return true;
}

bool CRefLinePrP::OnCommand(int id, unsigned code) {
    for (int i = 0; i < 3; ++i)
        if (code == BN_CLICKED && id == kIdTypes[i]) {
            // The number and name typed so far are read first, else the UpdateData(false) below
            // would write the old members over them. m_type is set after the read because the read
            // fills it too. A click on Column gives i = 1, which ComposeLine writes as type 2.
            UpdateData(true);
            m_type = i;
            UpdateData(false);
            return true;
        }
    return CRefLinePage::OnCommand(id, code);
}

void CRefLinePrP::DoDataExchange(CDataExchange& dx) {
    DDX_Text(dx, kIdNumber, m_number);
    // Takes the first button of the set and counts from 0, so m_type is one less than the type in
    // the command line.
    DDX_Radio(dx, kIdTypes[0], m_type);
    DDX_Text(dx, kIdName, m_name);
}

bool CRefLinePrP::ComposeLine(std::string& line) {
    // The vx:: is needed: inside this member function a plain ComposeLine would find the member
    // and hide the namespace's formatting function. The members are used as they stand, so the
    // fields must have been read into them before the call.
    line = "REFLINE " + vx::ComposeLine("%5d  %5d  ", {m_number, m_type + 1}) + "\"" + m_name + "\"    \r\n";
    // Prepares the next line: the type and name stay and the number moves on, say from 1 to 2.
    // Without the write-back the field would still show 1, and the next read would bring it back.
    ++m_number;
    UpdateData(false);
    return true;
}

void CRefLinePrP::AfterPageApply() {
    // The text shows the model's lines as the reconciliation left them.
    SetCommandText(ListRefLines(Model()));
    UpdateData(false);
    WriteTextControl();
}

// ==== Axes

CRefLineAxisPrP::CRefLineAxisPrP(const InputKind& kind) : CRefLinePage(kAxisTemplate, kind) {}

bool CRefLineAxisPrP::OnInitDialog() {
    CRefLinePage::OnInitDialog();
    UpdateData(false);
    return true;
}

bool CRefLineAxisPrP::OnCommand(int id, unsigned code) {
    // This page's button carries kIdInsertAxis instead of the shared kIdInsert, so its click is
    // passed to OnInsert here. The comma expression makes the call and then yields true for
    // "handled".
    if (code == BN_CLICKED && id == kIdInsertAxis) return OnInsert(), true;
    return CRefLinePage::OnCommand(id, code);
}

// The line selector is not exchanged here; ComposeLine asks SelectedLine at the moment it builds
// the text.
void CRefLineAxisPrP::DoDataExchange(CDataExchange& dx) {
    DDX_Text(dx, kIdNumber, m_number);
    DDX_Text(dx, kIdName, m_name);
    DDX_Text(dx, kIdStation, m_station);
}

bool CRefLineAxisPrP::ComposeLine(std::string& line) {
    // A station of 12.5 is written right-aligned in ten places as 12.500. The name is appended
    // unpadded, unlike in ListRefLineAxes.
    line = "RFLAXIS " + vx::ComposeLine("%4i  %4i   %10.3f ", {m_number, SelectedLine(kIdLine), m_station}) + "\"" +
           m_name + "\"   \r\n";
    ++m_number;
    UpdateData(false);
    return true;
}

// Reached through BeforeRefresh after an apply: the text is replaced by a listing of the model's
// axes, so it no longer holds the commands as they were typed.
void CRefLineAxisPrP::AfterPageApply() {
    SetCommandText(ListRefLineAxes(Model()));
    UpdateData(false);
    WriteTextControl();
}

// ==== Horizontal segments

CRefLineHorGeomPrP::CRefLineHorGeomPrP(const InputKind& kind) : CRefLinePage(kHorTemplate, kind) {}

bool CRefLineHorGeomPrP::OnInitDialog() {
    CRefLinePage::OnInitDialog();
    SetDlgItemText(kIdFrame, "Horizontal Line Segments");
    // A starting state with the positions open and the radii and A closed; OnChaining below then
    // settles both from m_chained and m_type.
    Enable({kIdStartSt, kIdStartX, kIdStartY, kIdEndSt, kIdEndX, kIdEndY}, true);
    Enable({1090, kIdR1, 1095, kIdR2, 1097, kIdA}, false);
    OnChaining(m_chained);
    // Set after OnChaining, whose UpdateData(true) reads the number field into m_number and would
    // overwrite a value set earlier.
    m_number = 1;
    UpdateData(false);
    return true;
}

// Brings fields and values in line with the type (0 straight, 1 circle, 2 clothoid) and with
// m_chained. OnChaining ends here too, so a change of chaining repeats the zeroing: a circle's
// start radius has to be typed after both choices are made.
void CRefLineHorGeomPrP::OnSegmentType(int type) {
    // The start radius belongs to circles and clothoids, the end radius and A to clothoids alone.
    Enable({1090, kIdR1}, type >= 1);
    Enable({1095, kIdR2, 1097, kIdA}, type == 2);
    // A chained segment takes neither a start position nor an end X and Y; its end station stays
    // open, as the next call shows.
    Enable({1735, kIdStartSt, 1087, kIdStartX, 1088, kIdStartY, 1085, kIdEndX, 1086, kIdEndY}, !m_chained);
    Enable({1734, kIdEndSt}, true);
    m_type = type;
    UpdateData(true);
    // UpdateData(true) saves what has been typed, but it also reads the radio buttons into m_type.
    // The requested type is therefore set again after it.
    m_type = type;
    // The command line carries these values whether or not their fields are enabled, so they are
    // zeroed to keep earlier input out of a chained segment. The end station is kept.
    if (m_chained) m_startSt = m_startX = m_startY = m_endX = m_endY = 0.0;
    if (type == 0) m_r1 = m_r2 = m_a = 0.0;
    if (type == 1) m_r1 = m_a = m_endX = m_endY = 0.0;
    // The end X and Y restart at 0 even for a discrete clothoid, but their fields are then enabled
    // and accept new values.
    if (type == 2) m_endX = m_endY = 0.0;
    UpdateData(false);
}

void CRefLineHorGeomPrP::OnChaining(int chained) {
    // Must be set before OnSegmentType, which derives the open fields from it. Passing m_type on
    // keeps the chosen segment type.
    m_chained = chained;
    if (!chained) Enable({kIdStartSt, kIdStartX, kIdStartY, kIdEndSt, kIdEndX, kIdEndY}, true);
    OnSegmentType(m_type);
}

bool CRefLineHorGeomPrP::OnCommand(int id, unsigned code) {
    if (code == BN_CLICKED) {
        // The index in kIdTypes is the segment type, so the order of the ids there carries
        // meaning: 1599 is i = 1, a circle.
        for (int i = 0; i < 3; ++i)
            if (id == kIdTypes[i]) return OnSegmentType(i), true;
        if (id == kIdDiscrete) return OnChaining(0), true;
        if (id == kIdChained) return OnChaining(1), true;
    }
    return CRefLinePage::OnCommand(id, code);
}

void CRefLineHorGeomPrP::DoDataExchange(CDataExchange& dx) {
    DDX_Text(dx, kIdNumber, m_number);
    DDX_Text(dx, kIdStartSt, m_startSt);
    DDX_Text(dx, kIdStartX, m_startX);
    DDX_Text(dx, kIdStartY, m_startY);
    DDX_Text(dx, kIdR1, m_r1);
    DDX_Text(dx, kIdR2, m_r2);
    DDX_Text(dx, kIdA, m_a);
    DDX_Text(dx, kIdEndSt, m_endSt);
    DDX_Text(dx, kIdEndX, m_endX);
    DDX_Text(dx, kIdEndY, m_endY);
    DDX_Radio(dx, kIdTypes[0], m_type);
    // A second set of buttons, counted from kIdDiscrete: 0 is discrete and 1 chained, the factor
    // ComposeLine multiplies by 10.
    DDX_Radio(dx, kIdDiscrete, m_chained);
}

bool CRefLineHorGeomPrP::ComposeLine(std::string& line) {
    // Chaining and type share one number: the tens digit is 1 for a chained segment and the units
    // digit is the type + 1. A discrete straight segment gives 1, a chained clothoid 10 * 1 + 2 +
    // 1 = 13.
    line = "RFLHORI " + vx::ComposeLine("%4i  %4i  %4i  %9.3f  %9.3f  %9.3f  %9.3f %9.3f  %9.3f  %9.3f  %9.3f %9.3f \r\n",
                                        {m_number, SelectedLine(kIdLine), 10 * m_chained + m_type + 1, m_startSt,
                                         m_startX, m_startY, m_endSt, m_endX, m_endY, m_r1, m_r2, m_a});
    // Only the number moves on. The end of this segment is not carried over as the start of the
    // next; the other fields keep their values.
    ++m_number;
    UpdateData(false);
    return true;
}

// ==== Vertical segments

CRefLineVerGeomPrP::CRefLineVerGeomPrP(const InputKind& kind) : CRefLinePage(kVerTemplate, kind) {}

bool CRefLineVerGeomPrP::OnInitDialog() {
    CRefLinePage::OnInitDialog();
    SetDlgItemText(kIdFrame, "Node");
    // Called before the number is set, because it reads the fields, m_number among them. It also
    // settles whether the radius is open.
    OnSegmentType(m_type);
    m_number = 1;
    UpdateData(false);
    return true;
}

void CRefLineVerGeomPrP::OnSegmentType(int type) {
    // Reading first keeps the typed values and lets the assignment of m_type below stand, since
    // the read fills m_type from the buttons.
    UpdateData(true);
    Enable({1736, kIdRadius, 1737}, type == 1);
    m_type = type;
    // The command line has a radius for straight segments too, so that of an earlier circle is
    // cleared. Choosing a circle leaves the radius as it was read.
    if (type == 0) m_radius = 0.0;
    UpdateData(false);
}

bool CRefLineVerGeomPrP::OnCommand(int id, unsigned code) {
    if (code == BN_CLICKED && id == kIdStraight) return OnSegmentType(0), true;
    if (code == BN_CLICKED && id == kIdCircle) return OnSegmentType(1), true;
    return CRefLinePage::OnCommand(id, code);
}

void CRefLineVerGeomPrP::DoDataExchange(CDataExchange& dx) {
    DDX_Text(dx, kIdNumber, m_number);
    DDX_Text(dx, kIdStartSt, m_startSt);
    DDX_Text(dx, kIdStartZ, m_startZ);
    DDX_Text(dx, kIdRadius, m_radius);
    DDX_Text(dx, kIdEndSt, m_endSt);
    DDX_Text(dx, kIdEndZ, m_endZ);
    DDX_Radio(dx, kIdStraight, m_type);
}

bool CRefLineVerGeomPrP::ComposeLine(std::string& line) {
    // The stations and elevations go out in pairs, start then end, with the radius last. m_type 0
    // and 1 become 1 and 2.
    line = "RFLVERT  " + vx::ComposeLine("%4i  %4i  %4i   %9.3f  %9.3f  %9.3f  %9.3f  %9.3f \r\n",
                                         {m_number, SelectedLine(kIdLine), m_type + 1, m_startSt, m_startZ, m_endSt,
                                          m_endZ, m_radius});
    ++m_number;
    UpdateData(false);
    return true;
}

// ==== Coordinate points

CRefLineCoordPrP::CRefLineCoordPrP(const InputKind& kind) : CRefLinePage(kCoordTemplate, kind) {}

bool CRefLineCoordPrP::OnInitDialog() {
    CRefLinePage::OnInitDialog();
    UpdateData(false);
    // The station is open for a first point, the type m_type starts with.
    Enable({kIdStation}, true);
    return true;
}

// Values typed but not yet read stay in their controls, since nothing is written back here. For
// the same reason the two buttons have to be set by hand.
void CRefLineCoordPrP::OnPointType(int type) {
    // The buttons set the type without reading the fields.
    m_type = type;
    if (auto* b = GetControl<CButton>(kIdFirst)) b->SetCheck(type == 0);
    if (auto* b = GetControl<CButton>(kIdNext)) b->SetCheck(type == 1);
    // The station can be entered for a first point alone. m_station is not cleared, so the lines
    // of the next points still carry the value it holds.
    Enable({kIdStation}, type == 0);
}

bool CRefLineCoordPrP::OnCommand(int id, unsigned code) {
    if (code == BN_CLICKED && id == kIdFirst) return OnPointType(0), true;
    if (code == BN_CLICKED && id == kIdNext) return OnPointType(1), true;
    return CRefLinePage::OnCommand(id, code);
}

void CRefLineCoordPrP::DoDataExchange(CDataExchange& dx) {
    DDX_Text(dx, kIdNumber, m_number);
    DDX_Radio(dx, kIdFirst, m_type);
    DDX_Text(dx, kIdX, m_x);
    DDX_Text(dx, kIdY, m_y);
    DDX_Text(dx, kIdZ, m_z);
    DDX_Text(dx, kIdStation, m_station);
}

bool CRefLineCoordPrP::ComposeLine(std::string& line) {
    // Composed before OnPointType(1) changes m_type: the line of a first point gets type 1, and
    // those after it type 2 until First is chosen again.
    line = "RFLCOORD " + vx::ComposeLine("%4i  %4i  %4i  %9.3f  %9.3f  %9.3f  %9.3f  \r\n",
                                         {m_number, SelectedLine(kIdLine), m_type + 1, m_x, m_y, m_z, m_station});
    // A chain of points: the next one follows this one.
    OnPointType(1);
    ++m_number;
    // X, Y and Z are shown again unchanged, so the next point can be edited from this one.
    UpdateData(false);
    return true;
}

// ==== Columns

CRefLineColumnPrP::CRefLineColumnPrP(const InputKind& kind) : CRefLinePage(kColumnTemplate, kind) {}

bool CRefLineColumnPrP::OnInitDialog() {
    CRefLinePage::OnInitDialog();
    UpdateData(false);
    // The page opens with a station and a calculated top, whatever the members held. The two calls
    // come after UpdateData(false) and set members, buttons, label and enabled state together.
    OnPlacedBy(0);
    OnTopGiven(0);
    return true;
}

// One field holds either a station or an axis number, so its label follows the choice. The switch
// does not convert or clear the value in the field.
void CRefLineColumnPrP::OnPlacedBy(int byAxis) {
    SetDlgItemText(kIdPlaceLabel, SheetText(byAxis ? kStrAxisNo : kStrStationNo));
    m_byAxis = byAxis;
    if (auto* b = GetControl<CButton>(kIdStation)) b->SetCheck(byAxis ? 0 : 1);
    if (auto* b = GetControl<CButton>(kIdAxis)) b->SetCheck(byAxis ? 1 : 0);
}

void CRefLineColumnPrP::OnTopGiven(int given) {
    // The unit is switched with its field. The top value itself stays, and ComposeLine writes
    // m_top in both cases; the code in the line tells whether it was given.
    Enable({kIdTop, kIdTopUnit}, given != 0);
    m_topGiven = given;
    if (auto* b = GetControl<CButton>(kIdAutoTop)) b->SetCheck(given ? 0 : 1);
    if (auto* b = GetControl<CButton>(kIdGivenTop)) b->SetCheck(given ? 1 : 0);
}

bool CRefLineColumnPrP::OnCommand(int id, unsigned code) {
    // The two pairs are handled apart: choosing the position leaves the top setting as it is, and
    // the other way round.
    if (code == BN_CLICKED) {
        if (id == kIdStation) return OnPlacedBy(0), true;
        if (id == kIdAxis) return OnPlacedBy(1), true;
        if (id == kIdAutoTop) return OnTopGiven(0), true;
        if (id == kIdGivenTop) return OnTopGiven(1), true;
    }
    return CRefLinePage::OnCommand(id, code);
}

void CRefLineColumnPrP::DoDataExchange(CDataExchange& dx) {
    DDX_Radio(dx, kIdStation, m_byAxis);
    // Exchanged as a floating-point number in both modes; ComposeLine cuts it to a whole number
    // for an axis.
    DDX_Text(dx, kIdPlace, m_place);
    DDX_Text(dx, kIdOffset, m_offset);
    DDX_Text(dx, kIdAngle, m_angle);
    DDX_Radio(dx, kIdAutoTop, m_topGiven);
    DDX_Text(dx, kIdTop, m_top);
    DDX_Text(dx, kIdBottom, m_bottom);
}

bool CRefLineColumnPrP::ComposeLine(std::string& line) {
    // The code packs both choices: 1 for a station or 2 for an axis, and 2 more when the top is
    // given. A station with a calculated top gives 1, an axis with a given top 1 + 2 * 1 + 1 = 4,
    // so an odd code means a station and an even one an axis.
    const int column = SelectedLine(kIdLine2), road = SelectedLine(kIdLine), code = m_byAxis + 2 * m_topGiven + 1;
    // Both forms hold the same eight values in the same order, and the code tells whether the
    // fourth is a station or an axis. The cast drops the fraction, 3.7 becoming 3, and supplies
    // the integer that %4d needs.
    if (m_byAxis)
        line = "RFLCOLUM " + vx::ComposeLine("%3d  %3d  %3d  %4d  %8.3f  %8.3f  %8.3f  %8.3f \r\n",
                                             {column, road, code, static_cast<int>(m_place), m_offset, m_angle, m_top,
                                              m_bottom});
    else
        line = "RFLCOLUM " + vx::ComposeLine("%3d  %3d %3d  %8.3f  %8.3f  %8.3f  %8.3f  %8.3f \r\n",
                                             {column, road, code, m_place, m_offset, m_angle, m_top, m_bottom});
    // Column lines have no running number, so nothing is counted up or written back; with the
    // fields unchanged, another insert composes the same line again.
    return true;
}

}  // namespace vx
