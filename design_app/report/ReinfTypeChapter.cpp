// Chapter 6 of the design report: the reinforcement types (6.1) and the shear reinforcement types
// (6.2), one row per type under column titles, units and a rule. Diameters and spacings in mm,
// areas in mm2, as held. A type numbered 0 (the unset type) is not listed; a project without types
// gives the single line "  No data entered!". Block 6.2 ends with one more empty line.
#include "design/ReinfType.h"
#include "design_app/report/DesignReportBuilder.h"
#include "design_app/report/ReportText.h"
#include "model/Structure.h"
#include "reports/DesignDoc.h"

namespace vx {

namespace {

enum Texts {
    kMmUnit = 35001,
    kMm2Unit = 35028,
    kNoTitle = 35030,
    kRule = 63051,
    kNoData = 64051,
    kNGiven = 64150,
    kCcGiven = 64151,
    kAsGiven = 64152,
    kTypeTitle = 64153,
    kDiameterTitle = 64154,
    kBundleTitle = 64155,
    kCcTitle = 64156,
    kAsTitle = 64157,
    kNTitle = 64158,
};

// A type's kind says which quantity defines it: 1 the number of bundles, 2 the centre spacing,
// any other the area.
enum TypeKind { kByBundles = 1, kBySpacing = 2 };

template <class Type> std::string TypeTable(const ObjList<Type>* types) {
    if (!types || types->GetCount() == 0) return ReportString(kNoData);
    std::string out = ReportRow("%6s%4s%-10s%8s%8s%8s%8s%8s\r\n",
                                {ReportString(kNoTitle), "", ReportString(kTypeTitle), ReportString(kBundleTitle),
                                 ReportString(kDiameterTitle), ReportString(kNTitle), ReportString(kCcTitle),
                                 ReportString(kAsTitle)});
    out += ReportRow("%6s%4s%10s%8s%8s%8s%8s%8s\r\n",
                     {"", "", "", "", ReportString(kMmUnit), "", ReportString(kMmUnit), ReportString(kMm2Unit)});
    out += ReportRow("%2s%s\r\n", {"", ReportString(kRule)});
    for (const Type* t : *types) {
        if (!t || t->GetNo() == 0) continue;
        switch (t->GetType()) {
        case kByBundles:
            out += ReportRow("%6d%4s%-10s%8.1lf%8.1lf%8d%8s%8s\r\n",
                             {t->GetNo(), "", ReportString(kNGiven), t->GetBarsPrBundle(), t->GetDiameter(),
                              t->GetBundleCount(), "", ""});
            break;
        case kBySpacing:
            out += ReportRow("%6d%4s%-10s%8.1lf%8.1lf%8s%8.1lf%8s\r\n",
                             {t->GetNo(), "", ReportString(kCcGiven), t->GetBarsPrBundle(), t->GetDiameter(), "",
                              t->GetSpacing(), ""});
            break;
        default:
            out += ReportRow(
                "%6d%4s%-10s%8.1lf%8.1lf%8s%8s%8.1lf\r\n",
                {t->GetNo(), "", ReportString(kAsGiven), t->GetBarsPrBundle(), t->GetDiameter(), "", "", t->GetArea()});
            break;
        }
    }
    return out;
}

}  // namespace

void CDesignReportBuilder::MakeReinfTypeText(CDesignDocText* text) {
    CStructure* s = GetStructure();
    if (!text || !s) return;
    text->RemoveText();
    text->SetText(TypeTable(s->GetReinfTypeList()));
}

void CDesignReportBuilder::MakeShearReinfTypeText(CDesignDocText* text) {
    CStructure* s = GetStructure();
    if (!text || !s) return;
    text->RemoveText();
    text->SetText(TypeTable(s->GetShearReinfTypeList()) + "\r\n");
}

}  // namespace vx
