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
    if (inRow > 0) out += row + "\r\n";
}

}  // namespace vx::listing
