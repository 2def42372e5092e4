// The beam wizard's summary listing. The result block reduces, per beam field (elements 1-4 in
// column 1, 5-8 in column 2, …), what the project's result store holds for the field's design
// sections (x/L 0 of every element, x/L 1 of the field's last element) under the load
// combinations: the least and greatest bending moment, the greatest shear, and from the section
// design results the least concrete stress, the greatest steel stress of the upper group and of
// the others, the greatest crack width and the greatest shear utilisation of an ULS combination.
// The deflection is the least Uz of the field's nodes over the SLS combinations; a support's Fz
// the least and greatest PZ over all combinations. A cell without any data shows the dash.
#include "dialogs/wizard/BeamWizSummary.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "design/GroupRes.h"
#include "design/ReinfGroup.h"
#include "design/ReinfType.h"
#include "design/SectionRes.h"
#include "design/ShearReinf.h"
#include "dialogs/wizard/BeamWizInput.h"
#include "geometry/KeySection.h"
#include "model/Displace.h"
#include "model/Element.h"
#include "model/Force.h"
#include "model/Loadcomb.h"
#include "model/MemResBase.h"
#include "model/Structure.h"
#include "platform/Format.h"
#include "reports/DesignDoc.h"

namespace vx {

namespace {

// Results of load combinations in the result store.
constexpr int kCombResults = 2;
// Marks a combination as SLS. Every other limit state counts as not SLS, both when the SLS numbers
// are collected and when the shear utilisation is formed.
constexpr int kSls = 3;
constexpr int kMaxColumns = 7;
// Start value of a running minimum and, negated, of a running maximum, so the first real value
// replaces it. Cell recognises it by magnitude; results must stay far below it.
constexpr double kUnset = 1e100;
// Two legs per metre of a stirrup of diameter 1 mm: 2 π × 1000.
constexpr double kStirrupArea = 6283.185307180001;
// As wide as a filled cell such as "  %6.1lf kNm", so the columns to its right stay aligned.
constexpr const char* kDash = "        -   ";

const char* YesNo(bool b) { return b ? "YES" : "NO"; }

// Running extremes of one beam field. The moments and stresses start at kUnset with the sign that
// lets the first value win. vMax collects absolute values and can start at 0; uz also starts at 0,
// so only negative displacements change it.
struct Column {
    double mMin = kUnset, mMax = -kUnset, vMax = 0.0, uz = 0.0;
    double fcMin = kUnset, fsUpper = -kUnset, fsLower = -kUnset, wk = -1.0, ur = -1.0;
};

// The column of element `no` (1 …), an element past 28 in the column of the one before it.
int ColumnOf(int no, int previous) { return no <= 4 * kMaxColumns ? (no - 1) / 4 + 1 : previous; }

// The magnitude is tested, so an untouched minimum (+1e100) and an untouched maximum (-1e100) both
// give the dash. The format must take exactly one double.
std::string Cell(double v, const char* fmt) { return std::fabs(v) >= kUnset ? kDash : Format(fmt, v); }

// The stirrup contribution to the shear capacity (kN), from shear reinforcement 1 of key section
// 0 and its type; 0 without them.
double StirrupCapacity(const BeamWizInput& in, const CStructure& s) {
    // Each lookup depends on the one before it, so a missing section, stirrup or type falls
    // through to the null test below and gives 0. That test also keeps a zero spacing out of the
    // division.
    const CKeySection* section = s.GetKeySectionPtr(0, 1);
    const CShearReinf* stirrup = section ? section->GetShearReinfPtr(1) : nullptr;
    const CShearReinfType* type = stirrup ? s.GetShearReinfTypePtr(stirrup->GetShearReinfTypeNo()) : nullptr;
    if (!type || type->GetSpacing() <= 0.0) return 0.0;
    const double phi = type->GetDiameter();
    const double asw = (phi / 2.0) * (phi / 2.0) * kStirrupArea * type->GetBarsPrBundle();
    // Material factor 1 selects the smaller divisor: steel 500 gives 500 / 1.15 = 434.8, any other
    // setting 500 / 1.25 = 400. The listing of page 6 calls the first one "Reduced".
    const double fyd = in.steel / (in.materialFactor == 1 ? 1.15 : 1.25);
    const double z = (in.height - (in.cover - phi) / 1000.0) * 900.0;
    // Example: diameter 10, one bar per bundle and spacing 200 give 25 × 6283.19 / 200 = 785.4 mm2
    // per metre; with fyd 400 and z 450 mm that is 785.4 × 400 × 450 / 1000000 = 141.4 kN.
    return asw / type->GetSpacing() * fyd * z / 1000000.0;
}

}  // namespace

// Builds the block of one page from the input record; page 3 also needs the project. A known page
// returns its heading, its lines and one blank line, so blocks can simply be joined.
std::string BeamWizIndataListing(const BeamWizInput& in, const CStructure* s, int page) {
    std::string t;
    switch (page) {
    case 1: {
        t = "    *** System data***\r\n";
        const char* spans = "    Number of spans        :   %6d\r\n";
        // Both ends are tested first, since either single test would also be true for a beam
        // clamped at both. Each variant keeps exactly one %6d, because one argument is passed
        // whichever is chosen.
        if (in.leftClamped && in.rightClamped)
            spans = "    Number of spans        :   %6d      (Left and right support clamped)\r\n";
        else if (in.leftClamped)
            spans = "    Number of spans        :   %6d      (Left support clamped)\r\n";
        else if (in.rightClamped)
            spans = "    Number of spans        :   %6d      (Right support clamped)\r\n";
        AppendFormat(t, spans, in.spans);
        // A cantilever length of 0 means there is none, and its line is left out. The result block
        // uses the same test to decide which columns are cantilevers.
        if (in.leftCant > 0.0) AppendFormat(t, "    Left cantilever        :   %6.3lf m\r\n", in.leftCant);
        for (int i = 0; i < in.spans; ++i)
            AppendFormat(t, "    Span %d                 :   %6.3lf m\r\n", i + 1, in.span[size_t(i)]);
        if (in.rightCant > 0.0) AppendFormat(t, "    Right cantilever       :   %6.3lf m\r\n", in.rightCant);
        break;
    }
    case 2:
        t = "    *** Section data ***\r\n    Section type           :    Rectangular\r\n";
        AppendFormat(t, "    Width                  :   %6.3lf m\r\n", in.width);
        AppendFormat(t, "    Height                 :   %6.3lf m\r\n", in.height);
        AppendFormat(t, "    Concrete               :    C%.0lf\r\n", double(in.grade));
        break;
    case 3: {
        t = "    *** Reinforcement ***\r\n";
        // Without a project the section is null, and so are the groups and types derived from it.
        // A group that was found implies a project, which is why s is not tested again below.
        const CKeySection* section = s ? s->GetKeySectionPtr(0, 1) : nullptr;
        const CReinfGroup* upper = section ? section->GetReinfGroupPtr(1) : nullptr;
        const CReinfGroup* lower = section ? section->GetReinfGroupPtr(2) : nullptr;
        const CReinfType* upperType = upper ? s->GetReinfTypePtr(upper->GetReinfTypeNo()) : nullptr;
        const CReinfType* lowerType = lower ? s->GetReinfTypePtr(lower->GetReinfTypeNo()) : nullptr;
        const CShearReinf* stirrup = section ? section->GetShearReinfPtr(1) : nullptr;
        const CShearReinfType* stirrupType =
            stirrup ? s->GetShearReinfTypePtr(stirrup->GetShearReinfTypeNo()) : nullptr;
        const bool stirrups = in.stirrup > 0.0;
        // With a type missing, the block is just its heading. A stirrup type is demanded only when
        // the input asks for stirrups, so a beam without them is still listed in full.
        if (!upperType || !lowerType || (stirrups && !stirrupType)) break;
        AppendFormat(t, "    Cover                  :   %6.0lf mm\r\n", in.cover);
        AppendFormat(t, "    Reinforcement steel    :   K%.0lf\r\n", in.steel);
        // The bar descriptions come from the project while cover and steel come from the input
        // record, so the block is consistent only when the project was written from this same
        // input.
        AppendFormat(t, "    Upper face             :   %s\r\n", upperType->GetDescription().c_str());
        AppendFormat(t, "    Lower face             :   %s\r\n", lowerType->GetDescription().c_str());
        if (stirrups)
            AppendFormat(t, "    Shear reinforcement    :   %s\r\n", stirrupType->GetDescription().c_str());
        else
            t += "    Shear reinforcement :   not included\r\n";
        break;
    }
    case 4:
        t = "    *** Standard loads ***\r\n";
        AppendFormat(t, "    Load width             :   %6.3lf m\r\n", in.loadWidth);
        AppendFormat(t, "    Dead weight            :   %6.1lf kN/m2\r\n", in.deadWeight);
        AppendFormat(t, "    Snow load (So, my=0.8) :   %6.1lf kN/m2\r\n", in.snow);
        AppendFormat(t, "    Live load              :   %6.1lf kN/m2\r\n", in.live);
        break;
    case 5:
        t = "    *** Additional loads ***\r\n";
        // Loads of zero are skipped but the others keep their own number: with only the third load
        // set, the single line reads P3.
        for (int i = 0; i < 4; ++i)
            if (in.point[size_t(i)].load != 0.0)
                AppendFormat(t, "    P%d                     :   %6.1lf kN at %.3lf m\r\n", i + 1,
                             in.point[size_t(i)].load, in.point[size_t(i)].x);
        for (int i = 0; i < 4; ++i) {
            const BeamWizLineLoad& q = in.line[size_t(i)];
            // Both ends must be zero for the load to be left out, so a triangular load from 0 to
            // 10 kN/m is listed.
            if (q.q1 != 0.0 || q.q2 != 0.0)
                AppendFormat(t,
                             "    Q%d                     :   %6.1lf kN/m at %.3lf m   to  %6.1lf kN/m at %.3lf m\r\n",
                             i + 1, q.q1, q.x1, q.q2, q.x2);
        }
        break;
    case 6: {
        static constexpr const char* kClasses[] = {"LA", "NA", "MA"};
        t = "    *** Calculation setup ***\r\n";
        AppendFormat(t, "    Material safety factor :       %s\r\n", in.materialFactor == 1 ? "Reduced" : "Standard");
        // The class indexes a table of three texts; clamping keeps an out-of-range value inside
        // it, so 5 prints as "MA" and -1 as "LA".
        AppendFormat(t, "    Environmental class    :       %s\r\n", kClasses[std::clamp(in.envClass, 0, 2)]);
        AppendFormat(t, "    ULS combinations       :       %s\r\n", YesNo(in.uls));
        AppendFormat(t, "    SLS combinations       :       %s\r\n", YesNo(in.sls));
        AppendFormat(t, "    Minimum reinforcement  :       %s\r\n", YesNo(in.minReinf));
        AppendFormat(t, "    Standard loads         :       %s\r\n", YesNo(in.stdLoads));
        AppendFormat(t, "    Additional loads       :       %s\r\n", YesNo(in.addLoads));
        break;
    }
    // A page number outside 1 to 6 gives an empty string, without even the closing blank line.
    default: return {};
    }
    return t + "\r\n";
}

// Gathers everything first and prints afterwards: the elements fill the columns, the number of
// columns gives the number of spans, and that gives the supports. Without a project or a result
// store the headings and labels still appear.
std::string BeamWizResultListing(const BeamWizInput& in, const CStructure* s) {
    std::string t = "    *** Result summary ***\r\n";
    const CMemResBase* store = s ? s->GetMemResBasePtr() : nullptr;
    std::vector<int> combs, sls;
    if (s && s->GetLoadcombList())
        for (const CLoadcomb* c : *s->GetLoadcombList()) {
            combs.push_back(c->GetLoadcombNo());
            if (c->GetLimitState() == kSls) sls.push_back(c->GetLoadcombNo());
        }

    // ---- the columns: the fields the elements lie in
    std::vector<Column> columns;
    // Column of the last element taken, needed for numbers past 28. Elements 25 to 28 lie in
    // column 7, and a following 29 joins them there, so for such numbers the order of the element
    // list matters.
    int lastColumn = 0;
    const double vs = s ? StirrupCapacity(in, *s) : 0.0;
    if (s && s->GetElementList()) {
        for (const CElement* e : *s->GetElementList()) {
            // Number 0 has to be dropped here: (0 - 1) / 4 truncates to 0 and would put it in
            // column 1.
            if (!e || e->GetNo() <= 0) continue;
            const int c = ColumnOf(e->GetNo(), lastColumn);
            // Happens when an element past 28 comes before any other has set a column; there is no
            // field to put it in.
            if (c <= 0) continue;
            lastColumn = c;
            // Grows the list before the reference below is taken, since a resize may move the
            // columns. A field number that is skipped leaves a column with its start values.
            if (int(columns.size()) < c) columns.resize(size_t(c));
            Column& col = columns[size_t(c - 1)];
            // Tested after the column exists, so a project without results still gets one column
            // per field.
            if (!store) continue;
            std::vector<double> places = {0.0};
            // The end of an element is normally covered by the start of the next one. The last of
            // a field has no successor there, so elements 1 to 4 give five sections: x/L 0 of each
            // and x/L 1 of element 4.
            if (e->GetNo() % 4 == 0) places.push_back(1.0);
            for (double xl : places) {
                std::vector<std::unique_ptr<CForce>> forces;
                std::vector<std::unique_ptr<CSectionRes>> results;
                store->RetrieveSectionForceList(0, 0, e->GetNo(), xl, kCombResults, &forces);
                store->RetrieveSectionResList(0, 0, e->GetNo(), xl, kCombResults, &results);
                for (const auto& f : forces) {
                    const double m = f->GetForce(3), v = f->GetForce(2);
                    col.mMin = std::min(col.mMin, m);
                    col.mMax = std::max(col.mMax, m);
                    col.vMax = std::max(col.vMax, std::fabs(v));
                    // SLS forces count for the moments and the shear above but not for the
                    // utilisation below.
                    if (f->GetLimitState() == kSls) continue;
                    for (const auto& r : results) {
                        // Forces and design results come in separate lists and are paired by
                        // combination number. A result without shear data has no capacity to
                        // compare with.
                        if (r->GetLcNo() != f->GetLoadCombNo() || r->GetShearAreaResList()->empty()) continue;
                        const double capacity = r->GetShearAreaResList()->front()->GetVcd() + vs;
                        // Utilisation in percent, the sign of the shear dropped: v = -120 with Vcd
                        // 100 and a stirrup part of 140 gives 120 × 100 / 240 = 50. A capacity of
                        // zero is passed over to avoid the division.
                        if (capacity != 0.0) col.ur = std::max(col.ur, std::fabs(v * 100.0 / capacity));
                    }
                }
                for (const auto& r : results) {
                    col.fcMin = std::min(col.fcMin, r->GetFc());
                    for (const auto& g : *r->GetReinfGroupResList()) {
                        // Group 1 is the upper face; every other group number is counted as lower.
                        // The reference lets one maximum update whichever was chosen, while the
                        // crack width is shared by both.
                        double& fs = g->GetReinfGroupNo() == 1 ? col.fsUpper : col.fsLower;
                        fs = std::max(fs, g->GetFs());
                        col.wk = std::max(col.wk, g->GetWk());
                    }
                }
            }
            // The field's nodes: element i runs from node i to node i + 1.
            for (int comb : sls)
                for (int node : {e->GetNo(), e->GetNo() + 1}) {
                    CDisplace d;
                    // A node without a stored displacement is skipped. Node 5 belongs to elements
                    // 4 and 5 and so counts in both neighbouring fields.
                    if (store->GetDisplace(kCombResults, comb, node, &d)) col.uz = std::min(col.uz, d.GetUz());
                }
        }
    }
    const int cantilevers = (in.leftCant > 0.0 ? 1 : 0) + (in.rightCant > 0.0 ? 1 : 0);
    // Spans are counted from the project's elements, not from in.spans. Four columns with a left
    // cantilever give three spans; the lower bound of 0 covers a project without elements.
    const int spanColumns = std::max(int(columns.size()) - cantilevers, 0);

    // ---- the heading and the rows
    t += "    Beam model results     ";
    // The headings must follow the column order, left cantilever, spans, right cantilever, because
    // the rows below print the columns by position without checking what they are.
    if (in.leftCant > 0.0) t += "     L. Cant";
    for (int i = 1; i <= spanColumns; ++i) AppendFormat(t, "      Span %d", i);
    t += in.rightCant > 0.0 ? "     R. Cant\r\n" : "\r\n";
    // Prints one line: the label, then the text that cell makes for each column in turn.
    auto row = [&](const char* label, auto cell) {
        t += label;
        for (const Column& c : columns) t += cell(c);
        t += "\r\n";
    };
    row("    Mx  (min)             :", [](const Column& c) { return Cell(c.mMin, "  %6.1lf kNm"); });
    row("    Mx  (max)             :", [](const Column& c) { return Cell(c.mMax, "  %6.1lf kNm"); });
    row("    Vy                    :", [](const Column& c) { return Format("  %6.1lf kN ", c.vMax); });
    // Displacements are held in metres and shown in millimetres: -0.004 prints as -4.0.
    row("    uz  (SLS, Eck)        :",
        [&](const Column& c) { return in.sls ? Format("  %6.1lf mm ", c.uz * 1000.0) : std::string(kDash); });
    t += "\r\n";
    if (in.uls || in.sls) {
        t += "    Design calculation results\r\n";
        row("    fc                    :", [](const Column& c) { return Cell(c.fcMin / 1000.0, "  %6.2lf MPa"); });
        row("    fs  (upper face)      :", [](const Column& c) { return Cell(c.fsUpper / 1000.0, "  %6.1lf MPa"); });
        row("    fs  (lower face)      :", [](const Column& c) { return Cell(c.fsLower / 1000.0, "  %6.1lf MPa"); });
        row("    wk                    :",
            [&](const Column& c) { return in.sls ? Format("  %6.2lf mm ", c.wk) : std::string("       -   "); });
        row("    Vcd (UR)              :",
            [&](const Column& c) { return in.uls ? Format("  %6.0lf %s  ", c.ur, "%") : std::string(kDash); });
        t += "\r\n";
    }

    // ---- the supports: every fourth node from the first span's left end
    const int supports = spanColumns + 1, first = in.leftCant > 0.0 ? 5 : 1;
    t += "    Support reaction forces";
    for (int i = 1; i <= supports; ++i) AppendFormat(t, "   Support %d", i);
    t += "\r\n";
    std::vector<double> fzMin(size_t(supports), kUnset), fzMax(size_t(supports), -kUnset);
    // Four elements per field put supports four nodes apart. With a left cantilever over nodes 1
    // to 5 and three spans, they are nodes 5, 9, 13 and 17; without it the first is node 1. With
    // no store the loop does not run and the dashes remain.
    for (int i = 0; store && i < supports; ++i)
        for (int comb : combs) {
            double values[6] = {0, 0, 0, 0, 0, 0};
            if (!store->GetReaction(kCombResults, comb, first + 4 * i, values)) continue;
            // Stored reactions act on the structure; the summary shows the support's force.
            const double fz = -values[2];
            // The sign was turned before comparing, so stored values of -80 and -120 give a
            // minimum of 80 and a maximum of 120.
            fzMin[size_t(i)] = std::min(fzMin[size_t(i)], fz);
            fzMax[size_t(i)] = std::max(fzMax[size_t(i)], fz);
        }
    t += "    Fz  (min vertical)    :";
    for (double v : fzMin) t += Cell(v, "  %6.1lf kN ");
    t += "\r\n    Fz  (max vertical)    :";
    for (double v : fzMax) t += Cell(v, "  %6.1lf kN ");
    t += "\r\n";
    return t;
}

// Joins the header, the six input blocks and the result block. Without a project the name and date
// are blank and the project number is 0, but the summary is still produced.
std::string BeamWizSummary(const BeamWizInput& in, const CStructure* s) {
    std::string t;
    const CDesignDoc* doc = s ? s->GetDesignDocPtr() : nullptr;
    AppendFormat(t, "    Beam Wizard 1.0              %-30s                  Proj.: %10d\r\n",
                 s ? s->GetName().c_str() : "", s ? s->GetProjectNo() : 0);
    AppendFormat(t, "                                                                                 Date : %10s\r\n",
                 doc ? doc->GetDateText().c_str() : "");
    t += "                                                                                 Resp.:\r\n";
    t += "    " + std::string(97, '_') + "\r\n\r\n";
    t += "    Summary for Beam Wizard\r\n\r\n";
    for (int page = 1; page <= 6; ++page) t += BeamWizIndataListing(in, s, page);
    return t + BeamWizResultListing(in, s);
}

}  // namespace vx
