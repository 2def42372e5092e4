#pragma once
// The header band of a printed page of the design program's documents: the program's title at the
// band's top left, the report's header text in the title cell, and the labelled values (page,
// project, date, time, responsible) in the page-number cell, with a rule along the band's bottom
// drawn from right to left. The report view and the document's printouts draw it alike; the caller
// chooses the mapping, font and pen.
//
// The date and time texts of a report: today as "%d/%d-%d" (day, month, year) and now as "%d:%02d";
// "0/0-0" and "-1:-1" when the local time cannot be had.
#include <string>

#include "platform/DrawTypes.h"

namespace vx {

class CDC;

struct PageHeaderValues {
    std::string header;
    int inclPageNo = 1, inclProjectNo = 1, inclDate = 1, inclResponsible = 1;
    std::string prefix;
    int page = 0, projectNo = 0;
    std::string date, time, responsible;
};

// `band` the header box, `text` its title cell, `labels` its page-number cell.
void DrawPageHeaderBand(CDC* dc, const CRect& band, const CRect& text, const CRect& labels, const PageHeaderValues& v);

std::string ReportDateText();
std::string ReportTimeText();

}  // namespace vx
