#pragma once
// ReportDump: the design report as text, block by block: a head line with the chapter, part,
// include flag and title, then each line of the block led by "| " so that blank lines show. The
// golden dumps of rebuilt reports compare these lines; pagination is left out.
#include <string>

#include "platform/Format.h"
#include "reports/DesignDoc.h"

namespace vx::test {

inline std::string DumpDesignReport(const CDesignDoc& report) {
    std::string out;
    for (const auto& block : *report.GetContentList()) {
        out += vx::Format("[%d.%d] incl %d \"%s\"\n", block->GetChapter(), block->GetPart(), block->GetInclude(),
                          block->GetTitle().c_str());
        for (const std::string& line : block->GetTextArray()) out += "| " + line + "\n";
    }
    return out;
}

}  // namespace vx::test
