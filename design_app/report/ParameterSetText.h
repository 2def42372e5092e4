#pragma once
// The frame shared by the parameter-set writers of chapters 2 and 3 of the design report: the text
// of a list of sets, each set a heading line and the rows its writer gives, sets one empty line
// apart. Used by MaterialChapter.cpp and DesignParChapter.cpp only.
//
// The text, in order:
// 1. A list without entries: "  No data entered!\r\n" alone (no heading, no rows).
// 2. Otherwise each set in list order; an empty entry writes nothing. Before every set but the
//    first one written, "\r\n".
// 3. A set: the heading "%2s%-3s%5d%4s" + "%-8s%12s\r\n" (the number label, the number, "Name:"
//    and the name), then its rows.
#include <string>

#include "design_app/report/ReportText.h"
#include "model/ObjList.h"

namespace vx::report {

// The number label of the headings: "No." in block 2.1 (one column further left), "No.:" elsewhere.
inline constexpr const char* kConcreteNoLabel = "No.";
inline constexpr const char* kSetNoLabel = "No.:";
inline constexpr int kNoDataText = 64051;

// The 15-blank indent every body row starts with is its format's "%15s" with this argument.
inline constexpr const char* kIndent = "";

template <class T, class Rows> std::string ParameterSetText(const ObjList<T>* list, const char* noLabel, Rows rows) {
    if (!list || list->GetCount() == 0) return ReportString(kNoDataText);
    std::string out;
    bool first = true;
    for (const T* set : *list) {
        if (!set) continue;
        if (!first) out += "\r\n";
        first = false;
        out += ReportRow("%2s%-3s%5d%4s", {"", noLabel, set->GetNo(), ""});
        out += ReportRow("%-8s%12s\r\n", {"Name:", set->GetName()});
        rows(*set, out);
    }
    return out;
}

}  // namespace vx::report
