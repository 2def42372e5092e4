// The page header band and the report's date and time texts (PageHeader.h).
#include "design_app/report/PageHeader.h"

#include "platform/Clock.h"
#include "platform/DrawDC.h"
#include "platform/Format.h"

namespace vx {

namespace {

constexpr const char* kProgramTitle = "VexaDesign 6";
// Left-aligned, and right-aligned, lines broken only at the text's own line breaks.
constexpr unsigned kLeftFormat = DT_EXTERNALLEADING | DT_LEFT;
constexpr unsigned kRightFormat = DT_EXTERNALLEADING | DT_RIGHT;

// A local time whose day or month is 0 was not had: no valid date has either.
bool Valid(const LocalTime& t) { return t.day != 0 && t.month != 0; }

}  // namespace

void DrawPageHeaderBand(CDC* dc, const CRect& band, const CRect& text, const CRect& labels, const PageHeaderValues& v) {
    if (!dc) return;
    dc->TextOut(band.left, band.top, kProgramTitle);
    CRect box = text;
    dc->DrawText(v.header, &box, kLeftFormat);
    std::string names, values;
    if (v.inclPageNo) {
        names += "Page:\r\n";
        values += Format("%s%d\r\n", v.prefix.c_str(), v.page);
    }
    if (v.inclProjectNo) {
        names += "Project:\r\n";
        values += Format("%d\r\n", v.projectNo);
    }
    if (v.inclDate) {
        names += "Date:\r\nTime:\r\n";
        values += Format("%s\r\n", v.date.c_str()) + Format("%s\r\n", v.time.c_str());
    }
    if (v.inclResponsible) {
        names += "Resp.:";
        values += v.responsible;
    }
    box = labels;
    dc->DrawText(names, &box, kLeftFormat);
    box = labels;
    dc->DrawText(values, &box, kRightFormat);
    dc->MoveTo(band.right, band.bottom);
    dc->LineTo(band.left, band.bottom);
}

std::string ReportDateText() {
    const LocalTime t = GetLocalTime();
    if (!Valid(t)) return Format("%d/%d-%d", 0, 0, 0);
    return Format("%d/%d-%d", t.day, t.month, t.year);
}

std::string ReportTimeText() {
    const LocalTime t = GetLocalTime();
    if (!Valid(t)) return Format("%d:%02d", -1, -1);
    return Format("%d:%02d", t.hour, t.minute);
}

}  // namespace vx
