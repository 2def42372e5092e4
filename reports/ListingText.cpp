#include "reports/ListingText.h"

#include "platform/Format.h"

namespace vx::listing {

std::string FirstChars(const std::string& text, size_t count) {
    size_t chars = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            if (chars == count) return text.substr(0, i);
            ++chars;
        }
    }
    return text;
}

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
