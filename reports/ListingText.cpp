/*
 * Builds text pieces for listings: load factors gathered into fixed-width rows, and a heading
 * looked up by concrete code.
 */
#include "reports/ListingText.h"

#include "platform/Format.h"
#include "platform/Utf8.h"

namespace vx::listing {

void AppendFactorRows(std::string& out, const CLoadfactList& factors, int code, const char* head) {
    std::string row;
    int inRow = 0;
    bool any = false;
    for (const auto& f : factors) {
        if (!f || f->GetCode() != code) continue;
        // The head waits for the first match, so a code without factors leaves the text unchanged.
        if (!any) {
            out += head;
            any = true;
        }
        if (inRow == 0) row = "             ";
        row += vx::Format("%6d%9.3f", f->GetNo(), f->GetFact());
        if (++inRow == 4) {
            out += row + "\r\n";
            inRow = 0;
        }
    }
    // Writes the unfinished row: five matches give a full row of four in the loop and one group
    // here.
    if (inRow > 0) out += row + "\r\n";
}

const char* ConcreteCodeHeading(int concreteCode) {
    static const struct {
        int code;
        const char* heading;
    } kHeadings[] = {
        {101, "  Concrete design code:  NS 3474 rev. 5\r\n\r\n"},
        {102, "  Concrete design code:  NS 3474 rev. 4\r\n\r\n"},
        {105, "  Concrete design code:  NS-EN 1992-1-1:2004+NA:2008\r\n\r\n"},
    };
    for (const auto& row : kHeadings)
        if (row.code == concreteCode) return row.heading;
    // An empty string, not null, so the result can be appended untested.
    return "";
}

}  // namespace vx::listing
