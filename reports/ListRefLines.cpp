// Reference-line listings: the geometry definition of each line (401, 402; 405 with the
// calculated positions), the column lines with their column data (406) and the table of all lines
// and their axes that no listing number leads to. The text of one line's geometry is the line's
// own (CRefLine::ListRefLineGeomDefinition); these listings choose the lines and add the rest.
//
// The listing interval selects lines by number in 401 to 406; the data table lists every line.
#include "geometry/Axis.h"
#include "geometry/RefLine.h"
#include "model/Structure.h"
#include "platform/Format.h"
#include "reports/ListServer.h"

namespace {

const char* ColumnTypeText(int type) {
    switch (type) {
    case 1: return "(By station. auto top)";
    case 2: return "(By axis. auto top )";
    case 3: return "(By station. enter top)";
    case 4: return "(By axis. enter top)";
    default: return "(UnKnown!)";
    }
}

const char* LineTypeText(int type) {
    switch (type) {
    case CRefLine::ST_HORIZONTAL: return "Horiz. projection";
    case CRefLine::ST_VERTICAL: return "Vert. projection";
    default: return "No projection";
    }
}

// The 89-dash rule of the data tables.
std::string Rule89() { return vx::Format("%2s%s\r\n", "", std::string(89, '-').c_str()); }

}  // namespace

int CListServer::MakeRefLineListing(std::string& text) { return MakeRefLineGeomListing(text, 0); }

int CListServer::MakeRefLineGeomListing(std::string& text, int flag) {
    auto* lines = m_Structure ? m_Structure->GetRefLineList() : nullptr;
    if (!lines || lines->IsEmpty()) return 0;
    for (CRefLine* line : *lines) {
        if (!line || !CheckInterval(line->GetNo())) continue;
        std::string geometry;
        line->ListRefLineGeomDefinition(&geometry, 1, flag == 1 ? 1 : 0);
        text += geometry;
    }
    return 1;
}

int CListServer::MakeRefLineColumnListing(std::string& text) {
    auto* lines = m_Structure ? m_Structure->GetRefLineList() : nullptr;
    if (!lines || lines->IsEmpty()) return 0;
    for (CRefLine* line : *lines) {
        if (!line || !line->GetColumn() || !CheckInterval(line->GetNo())) continue;
        std::string geometry;
        line->ListRefLineGeomDefinition(&geometry, 1, 0);
        text += geometry;
        double location = 0.0, offset = 0.0, angle = 0.0, top = 0.0, bottom = 0.0;
        line->GetColumnValues(&location, &offset, &angle, &top, &bottom);
        text += "  Column data     :\r\n";
        text += vx::Format("  Attached to     :     %5i \r\n", line->GetRefLineFromColumn());
        text += vx::Format("  Station no      :     %9.3f\r\n", line->GetColumnAtStationNo());
        text += vx::Format("  Column type     :    %5i   %s\r\n", line->GetColumnType(),
                           ColumnTypeText(line->GetColumnType()));
        text += vx::Format("  Location (axis) :    %9.3f\r\n", location);
        text += vx::Format("  Offset          :    %9.3f\r\n", offset);
        text += vx::Format("  Angle           :    %9.3f\r\n", angle);
        text += vx::Format("  Top             :    %9.3f\r\n", top);
        text += vx::Format("  Bot.            :    %9.3f\r\n", bottom);
        text += "\r\n\r\n";
    }
    return 1;
}

int CListServer::MakeRefLineDataListing(std::string& text) {
    auto* lines = m_Structure ? m_Structure->GetRefLineList() : nullptr;
    if (!lines || lines->IsEmpty()) {
        text += "No data entered!\r\n";
        return 1;
    }
    std::string out = vx::Format("%2s%s\r\n", "", "REFLINES");
    out += vx::Format("%6s%4s%-20s%-s\r\n", "No", "", "Type", "Name");
    out += Rule89();
    for (CRefLine* line : *lines) {
        if (!line) continue;
        out +=
            vx::Format("%6d%4s%-20s%-s\r\n", line->GetNo(), "", LineTypeText(line->GetType()), line->GetName().c_str());
    }
    out += "\r\n";
    out += vx::Format("%2s%s\r\n", "", "AXIS");
    out += vx::Format("%6s%8s%10s%4s%-s\r\n", "Refl", "Axis", "Station", "", "Name");
    out += Rule89();
    bool any = false;
    for (CRefLine* line : *lines) {
        // Line 0 holds the numbered sections and has no axes of its own.
        if (!line || line->GetNo() <= 0) continue;
        for (const auto& axis : *line->GetAxisList()) {
            if (!axis) continue;
            out += vx::Format("%6d%8d%10.3lf%4s%-s\r\n", line->GetNo(), axis->GetNo(), axis->GetStationNo(), "",
                              axis->GetName().c_str());
            any = true;
        }
    }
    if (!any) out += vx::Format("  %-s\r\n", "  No data entered!\r\n");
    text += out;
    return 1;
}
