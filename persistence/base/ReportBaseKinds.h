#pragma once
// The rows of the table of kinds (persistence/base/BaseKinds.h) that carry the design report with its
// text blocks, their plots and its listing orders (persistence/base/ReportBaseRecords.cpp), and the frame
// report with its text blocks, their plots and its result orders
// (persistence/base/FrameReportBaseRecords.cpp).
#include <string>
#include <vector>

class CStructure;
class CVexaBase;

namespace report_base {

// False with `why` set for a report a base could not give back (a block or order outside
// chapters 0 to 9 and parts 0 to 12, a plot type outside 1 to 3, a real that is not finite, more
// numbers than a base keeps apart).
bool DesignReportKeys(const CStructure& s, std::string& why);
// The project's report (code 5); plots without drawing settings are left out and named by
// NameUncarriedParts.
bool WriteDesignReport(CVexaBase& base, CStructure& s);
// The last report the base holds, or the default report when it holds none.
bool ReadDesignReport(CVexaBase& base, CStructure& fresh);
// The report read takes the place of the project's, its plots bound to the project.
void AdoptDesignReport(CStructure& from, CStructure& to);
// The plots the base cannot hold, each as "design report plot P of text block T without drawing
// settings".
void NameUncarriedParts(const CStructure& s, std::vector<std::string>& names);

// The frame report alike: false with `why` for a report a base could not give back (a block or
// order outside chapters 0 to 4 and parts 0 to 20, a drawing setting that is not finite, more
// numbers than a base keeps apart).
bool FrameReportKeys(const CStructure& s, std::string& why);
bool WriteFrameReport(CVexaBase& base, CStructure& s);
bool ReadFrameReport(CVexaBase& base, CStructure& fresh);
void AdoptFrameReport(CStructure& from, CStructure& to);
// Each as "frame report plot P of text block T without drawing settings".
void NameUncarriedFrameParts(const CStructure& s, std::vector<std::string>& names);

}  // namespace report_base
