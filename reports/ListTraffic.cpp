// Traffic listings: the traffic lines with their input rows (310), the load positions each line
// gives its elements (311) and the traffic loads with their tracks (312). Each builds its text apart
// and appends it whole; all return 1, also with nothing to list.
#include "model/Structure.h"
#include "model/TrafLine.h"
#include "model/TrafLoad.h"
#include "platform/Format.h"
#include "reports/ListServer.h"

// The list is walked twice, once for the table of names and once for the input rows, so a line
// without input rows still shows its name. No structure, no list and an empty list all end in the
// same message.
int CListServer::MakeTrafLineListing(std::string& text) {
    ObjList<CTrafLine>* lines = m_Structure ? m_Structure->GetTrafLineList() : nullptr;
    if (!lines || lines->IsEmpty()) {
        text += "No data entered\r\n";
        return 1;
    }
    std::string out = "TRAFFIC LINE\r\n    Line no.     Name\r\n";
    for (CTrafLine* line : *lines)
        if (line) vx::AppendFormat(out, "%6d  %5s %-s\r\n", line->GetTrafLineNo(), "", line->GetName()->c_str());
    out += "\r\nTRAFFIC LINE DATA\r\n";
    // The title has 57 characters, so right-aligning it in 71 puts 14 blanks before it and sets it
    // above the from, to and inc columns.
    vx::AppendFormat(out, "%71s\r\n", "Included elements     Number of positions on each element");
    vx::AppendFormat(out, "%10s %7s%7s%7s %12s %14s\r\n", "Line no.", "from", "to", "inc", "no. of pos.",
                     "min pos dist.");
    for (CTrafLine* line : *lines) {
        if (!line) continue;
        for (const auto& row : *line->GetTrafLineInpList()) {
            if (!row) continue;
            // Set anew for each row, so no value can carry over from the row before.
            int from = 0, to = 0, inc = 0, positions = 0;
            double minDist = 0.0;
            row->GetTrafLineData(&from, &to, &inc, &positions, &minDist);
            vx::AppendFormat(out, "%10d %7d%7d%7d %10d %9.3f\r\n", line->GetTrafLineNo(), from, to, inc, positions,
                             minDist);
        }
        // Written once per line, also when it has no rows, so the groups stay apart.
        out += "\r\n";
    }
    text += out;
    return 1;
}

// With nothing to list the caller's text stays untouched, where the other two traffic listings
// write a message. Each line gets its own heading and column head, followed by one row per
// element.
int CListServer::MakeTrafLinePosListing(std::string& text) {
    ObjList<CTrafLine>* lines = m_Structure ? m_Structure->GetTrafLineList() : nullptr;
    if (!lines || lines->IsEmpty()) return 1;
    std::string out = "TRAFFIC LINES AND POSITION DATA\r\n\r\n";
    for (CTrafLine* line : *lines) {
        if (!line) continue;
        vx::AppendFormat(out, "Line No: %6d   Name: %-s\r\n", line->GetTrafLineNo(), line->GetName()->c_str());
        out += "-----------------------------------------\r\n";
        vx::AppendFormat(out, "%10s%10s%15s%10s%10s%15s\r\n", "Elem no.", "length", "acc. length", "pos no.",
                         "acc. pos", "pos. dist.");
        // Positions counted along the line, this element's included.
        int count = 0;
        for (const auto& elem : *line->GetTrafLineElemList()) {
            if (!elem) continue;
            const int positions = elem->GetTrafLineElemPosNo();
            // Added before the row is written, because the row shows the total with this element
            // in it: elements with 3, 0 and 2 positions show 3, 3 and 5.
            count += positions;
            const double length = elem->GetTrafLineElemLength();
            // An element without positions shows 0.000 instead of dividing by zero. The length is
            // a double, so the quotient keeps its fraction: 10.0 over 4 positions gives 2.500.
            const double distance = positions > 0 ? length / positions : 0.0;
            vx::AppendFormatCells(out, "%10i%10.3f%15.3f%10i%10i%15.3f\r\n", elem->GetTrafLineElemNo(), length,
                             elem->GetTrafLineElemAccum(), positions, count, distance);
        }
        out += "\r\n\r\n";
    }
    text += out;
    return 1;
}

int CListServer::MakeTrafLoadListing(std::string& text) {
    ObjList<CTrafLoad>* loads = m_Structure ? m_Structure->GetTrafLoadList() : nullptr;
    if (!loads || loads->IsEmpty()) {
        text += "No data entered\r\n";
        return 1;
    }
    // Both titles end their line with a blank that starts the next one.
    std::string out = "TRAFFIC LOAD\r\n   Load no.     Name\r\n";
    for (CTrafLoad* load : *loads)
        if (load) vx::AppendFormat(out, "%6d %5s  %-s\r\n", load->GetTrafLoadNo(), "", load->GetName()->c_str());
    out += "\r\nTRAFFIC LOAD DATA\r\n ";
    vx::AppendFormat(out, "%61s\r\n", "Line and track             Specific load data               ");
    // Shared by the unit row and the name row. The widths match those of the track rows below, so
    // a width changed in one format must change in the other too.
    const char* const kColumns = "%4s %5s %6s %4s %7s %7s %7s %7s %7s %7s %7s %7s\r\n";
    vx::AppendFormat(out, kColumns, "", "", "", "", "[m]", "[m]", "[kN/m]", "[kN]", "[kN]", "[kN]", "[m]", "[m]");
    vx::AppendFormat(out, kColumns, "No.", "Track", "Line", "Type", "EccMax", "EccMin", "Q", "P1", "P2", "P3", "A", "B");
    for (CTrafLoad* load : *loads) {
        if (!load) continue;
        // A load without tracks gets no row here and shows only in the table of names.
        for (const auto& track : *load->GetTrafTrackList()) {
            if (!track) continue;
            // The order of the eight values is that of the columns EccMax to B. The first two and
            // last two print with three decimals, the four between with one.
            double v[8] = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
            track->GetTrafTrackValues(&v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7]);
            // Load number and line number belong to the load, so they repeat on each of its track
            // rows.
            vx::AppendFormatCells(out, "%4d %5d %6d %4d %7.3f %7.3f %7.1f %7.1f %7.1f %7.1f %7.3f %7.3f\r\n",
                             load->GetTrafLoadNo(), track->GetTrafTrackNo(), load->GetTrafLineNo(),
                             track->GetTrafType(), v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]);
        }
    }
    text += out;
    return 1;
}
