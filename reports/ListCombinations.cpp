// Combination listings: ordinary load combinations (601), sorted combinations (602), sort lines
// (603), and the combination tracer, which splits one combination result at one element section
// into the contributions of its load cases. None honours the interval or writes a model header.
//
// The tracer reads only load-case results from the result store (code 1, else 11, per load case)
// and sums them itself; the caller splits the combination into load-case factors and prints the
// stored combination result beside the tracer's sum, so a load case without results shows up as a
// difference between the two sums.
#include <algorithm>
#include <cmath>
#include <set>

#include "model/Loadcase.h"
#include "model/Loadcomb.h"
#include "model/MemResBase.h"
#include "model/MemResCodes.h"
#include "model/SortComb.h"
#include "model/SortCombLine.h"
#include "model/Structure.h"
#include "platform/Format.h"
#include "reports/ListServer.h"
#include "reports/ListingText.h"

namespace {

// Below this a governing total counts as zero and a share as no share.
constexpr double kTracerZero = 1e-5;
constexpr double kShareLimit = 0.001;

const char* OrdLimitStateText(int limitState) {
    if (limitState == 1) return "ULS";
    if (limitState == 2) return "PLS";
    return "SLS";
}

const char* SortLimitStateText(int limitState) {
    switch (limitState) {
    case 0: return "N/A";
    case 1: return "ULS";
    case 2: return "PLS";
    case 3: return "SLS";
    default: return "?";
    }
}

struct MethodText {
    int method;
    const char* text;
};

const MethodText kMethods[] = {
    {COMB_ADD, "Add!"},
    {COMB_MOST_UNFAVOURABLE, "The most unfavourable!"},
    {COMB_MOST_UNFAVOURABLE_SIGNED, "The most unfavourable, pos. or neg.!"},
    {COMB_ADD_IF_UNFAVOURABLE, "Add if unfavourable.!"},
    {COMB_ADD_IF_UNFAVOURABLE_SIGNED, "Add if unfavourable, pos. or neg.!"},
    {COMB_RMS, "RMS sum!"},
    {COMB_RMS_PHASE, "RMS sum with phase info!"},
    {COMB_DYNAMIC, "The most unfavourable dynamic force!"},
};

const char* MethodName(int method) {
    for (const MethodText& m : kMethods)
        if (m.method == method) return m.text;
    return "Unknown method.!";
}

// The twelve components of the tracer; k and k + 6 are the same force.
const char* const kComponents[12] = {"Max-PL", "Max-PM", "Max-PN", "Max-ML", "Max-MM", "Max-MN",
                                     "Min-PL", "Min-PM", "Min-PN", "Min-ML", "Min-MM", "Min-MN"};

// Labels of the factor codes of a sorted combination, 12 characters each.
const char* SortFactorLabel(int code) {
    switch (code) {
    case 1: return "   Lc.  Fact";
    case 2: return "  Comb  Fact";
    case 3: return " Tr.Lo. Fact";
    case 4: return "  S.cb. Fact";
    default: return "";
    }
}

bool IsRms(int method) { return method == 10 || method == 11; }

// The six section forces of a load case at an element section: its own results (code 1), else
// the results given from outside (code 11). False when neither is stored.
bool LoadcaseForces(CStructure* s, CMemResBase* store, int elementNo, double xOverL, int loadcaseNo,
                    double forces[6]) {
    for (int code : {RES_CODE_LOADCASE, RES_CODE_EXTERNAL_LOADCASE}) {
        int limitState = 3;
        int longTerm = 0;
        if (store->SectionForceInBase(0, BASE_GET, s->GetNo(), elementNo, xOverL, code, loadcaseNo, limitState,
                                      longTerm, forces))
            return true;
    }
    return false;
}

}  // namespace

int CListServer::MakeLoadCombListing(std::string& text) {
    if (!m_Structure || !m_Structure->GetLoadcombList() || m_Structure->GetLoadcombList()->IsEmpty()) return 1;
    std::string out = "  Comb  Limit  Name\r\n";
    for (CLoadcomb* comb : *m_Structure->GetLoadcombList()) {
        if (!comb) continue;
        out += vx::Format("%6d  %-6s %-60s\r\n", comb->GetLoadcombNo(), OrdLimitStateText(comb->GetLimitState()),
                          comb->GetName().c_str());
        int code = comb->GetBucklDes();
        out += "  Buckling length worst of:";
        if (code >= 100) {
            out += " section";
            code -= 100;
        }
        if (code >= 10) {
            out += " elements";
            code -= 10;
        }
        if (code >= 1) {
            out += " models";
            out += comb->GetBucklModel() > 0 ? vx::Format(", model no.: %i", comb->GetBucklModel()) : ", all models";
        }
        out += "\r\n";
        vx::listing::AppendFactorRows(out, *comb->GetLoadfactList(), 1, vx::listing::kLcFactorHead);
        vx::listing::AppendFactorRows(
            out, *comb->GetLoadfactList(), 2,
            "               Comb     Fact  Comb     Fact  Comb     Fact  Comb     Fact\r\n");
    }
    text += out;
    return 1;
}

int CListServer::MakeSortCombListing(std::string& text) {
    if (!m_Structure || !m_Structure->GetSortCombList() || m_Structure->GetSortCombList()->IsEmpty()) return 1;
    std::string out = "S.Comb  Limit   Method                     Name\r\n";
    for (CSortComb* comb : *m_Structure->GetSortCombList()) {
        if (!comb) continue;
        out += vx::Format("%6d  %-6s %-10s %-40s\r\n", comb->GetSortCombNo(), SortLimitStateText(comb->GetLimitState()),
                          MethodName(comb->GetCombMethod()), comb->GetName()->c_str());
        std::string labels;
        std::string values;
        int inRow = 0;
        for (const auto& f : *comb->GetLoadfactList()) {
            if (!f) continue;
            if (inRow == 0) {
                labels = "             ";
                values = "             ";
            }
            labels += SortFactorLabel(f->GetCode());
            values += vx::Format("%6d%9.3f", f->GetNo(), f->GetFact());
            if (++inRow == 4) {
                out += labels + "\r\n" + values + "\r\n";
                inRow = 0;
            }
        }
        if (inRow > 0) out += labels + "\r\n" + values + "\r\n";
    }
    text += out;
    return 1;
}

int CListServer::MakeSortCombLineListing(std::string& text) {
    if (!m_Structure || !m_Structure->GetSortCombLineList() || m_Structure->GetSortCombLineList()->IsEmpty()) return 1;
    std::string out = "  Line  Limit   Name\r\n";
    for (CSortCombLine* line : *m_Structure->GetSortCombLineList()) {
        if (!line) continue;
        const char* limit = line->GetLimitState() == 1 ? "ULS" : line->GetLimitState() == 2 ? "PLS" : "SLS";
        out += vx::Format("%5d%3s%-8s%-32s", line->GetSortCombLineNo(), "", limit, line->GetName().c_str());
        out += vx::Format("%-25s\r\n", "Included sort combinations:");

        // The existing sorted combinations of the interval, walked from its first number towards
        // its last (a step of 0 counts as 1). Taken from the list, so that an interval up to the
        // largest int costs no more than the combinations there are.
        int from = 0, to = 0, step = 0;
        line->GetSortCombInterval(&from, &to, &step);
        if (step == 0) step = 1;
        std::set<int> numbers;
        for (CSortComb* comb : *m_Structure->GetSortCombList()) {
            if (!comb) continue;
            const long long n = comb->GetSortCombNo();
            const bool inside = step > 0 ? (n >= from && n <= to) : (n <= from && n >= to);
            if (inside && (n - from) % step == 0) numbers.insert(static_cast<int>(n));
        }
        std::vector<int> walk(numbers.begin(), numbers.end());
        if (step < 0) std::reverse(walk.begin(), walk.end());
        for (int n : walk) {
            CSortComb* comb = m_Structure->GetSortCombPtr(n);
            if (comb) out += vx::Format("%50s%-6d%-32s\r\n", "", n, comb->GetName()->c_str());
        }

        out += vx::Format("%48s%-30s\r\n", "", "Included elements in line:");
        const std::vector<int>& elements = *line->GetElementNoArray();
        for (size_t i = 0; i < elements.size(); ++i) {
            if (i % 5 == 0) out += vx::Format("%50s", "");
            out += vx::Format("%-6i%1s", elements[i], ",");
            if (i % 5 == 4) out += "\r\n";
        }
        out += "\r\n";

        out += vx::Format("%48s%-30s\r\n", "", "Buckling length worst of:");
        int code = line->GetBucklDes();
        if (code >= 100) {
            out += vx::Format("%50s%-30s\r\n", "", "Section des. par.");
            code -= 100;
        }
        if (code >= 10) {
            out += vx::Format("%50s%-30s\r\n", "", "Elements");
            code -= 10;
        }
        if (code >= 1) {
            out += vx::Format("%50s%-30s", "", "Models");
            out += line->GetBucklModel() > 0 ? vx::Format(", model no.: %i\r\n", line->GetBucklModel())
                                             : std::string(", all models\r\n");
        }
        out += "\r\n";
    }
    text += out;
    return 1;
}

int CListServer::MakeCombTracerListing(std::string& text, const CLoadfactList* factors, int elementNo,
                                       double xOverL, int component, int method, int showAll, int kind,
                                       int govSortCombNo, int combNo, const std::string& combName,
                                       const std::string& govSortCombName) {
    CMemResBase* store = m_Structure ? m_Structure->GetMemResBasePtr() : nullptr;
    if (!store) return 0;
    // A component outside 0-11 has no force to split by: refuse rather than read past the table.
    if (component < 0 || component > 11) return 0;
    const int k = component % 6;
    const bool maxComponent = component < 6;
    const bool rms = IsRms(method);

    std::string head = "\r\n\r\n";
    head += "COMBINATION TRACER:\r\n";
    if (kind == 2) head += "Ordinary combination:\r\n";
    if (kind == 3) head += "Sorted combination:\r\n";
    if (kind == 4) head += "Sorted combination line:\r\n";
    head += vx::Format("No.      : %-i\r\n", combNo);
    head += vx::Format("Name     : %-s\r\n", combName.c_str());
    head += vx::Format("Element  : %-i\r\n", elementNo);
    head += vx::Format("(X/L)    : %-.3f\r\n", xOverL);
    if (kind > 2) head += std::string("Comp     :") + kComponents[component] + "\r\n";
    if (kind == 4) {
        head += vx::Format("Governing sort. comb. no.  : %-i\r\n", govSortCombNo);
        head += vx::Format("Governing sort. comb. name : %-s\r\n", govSortCombName.c_str());
    }
    if (rms) head += vx::Format("Method   :  %s\r\n", "Note! this is a RMS sum");
    // Method 13 moves the other components of the first factor away from zero by their own signs:
    // a split by one sign per load case holds for the governed component only.
    if (method == 13)
        head += vx::Format("Method   :  %s\r\n", "Note! only the governed component is split for this method");
    text += head;
    text += "\r\n\r\n";
    text += "This listing splits the combination into loadcases!\r\n\r\n\r\n";

    const std::string rule = std::string(101, '-') + "\r\n";
    text += vx::Format("%6s %-20s  %7.3s", "No.:", "Name:", "fact.");
    text += vx::Format("%10s %10s %10s %10s %10s %10s", "fac*PL", "fac*PM", "fac*PN", "fac*ML", "fac*MM", "fac*MN");
    // The percentages are shares of one force's total: the component's, which for an ordinary
    // combination is the first (PL). Their head says which, so that no reader takes them for
    // shares of a moment; it is as narrow as they are, so that it stays on the sheet.
    static const char* const forces[6] = {"PL", "PM", "PN", "ML", "MM", "MN"};
    text += vx::Format("  %% of %s\r\n", forces[k]);
    text += rule;

    // First pass: the sum, plain or as root of the sum of squares.
    double sum[6] = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
    if (factors) {
        for (const auto& f : *factors) {
            if (!f) continue;
            double forces[6] = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
            if (!LoadcaseForces(m_Structure, store, elementNo, xOverL, f->GetNo(), forces)) continue;
            const double fac = f->GetFact();
            for (int i = 0; i < 6; ++i)
                sum[i] = rms ? std::sqrt(sum[i] * sum[i] + (fac * forces[i]) * (fac * forces[i])) : sum[i] + fac * forces[i];
        }
    }
    const double total = sum[k];

    // Second pass: one line per load case with its share of the governing total.
    if (factors) {
        for (const auto& f : *factors) {
            if (!f) continue;
            const double fac = f->GetFact();
            std::string line;
            std::string freqText;
            CLoadcase* lc = m_Structure->GetLoadcasePtr(f->GetNo());
            // A load case that no longer exists but left results is listed without a name.
            line = vx::Format("%6i %-20s  %7.3f", f->GetNo(),
                              lc ? vx::listing::FirstChars(lc->GetName(), 20).c_str() : "", fac);
            if (lc && rms) {
                double freq = 0.0;
                if (lc->FindEigenFreq(m_Structure, 0, &freq, nullptr, nullptr)) freqText = vx::Format(" %5.3f Hz", freq);
            }
            double forces[6] = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
            if (!LoadcaseForces(m_Structure, store, elementNo, xOverL, f->GetNo(), forces)) continue;
            if (method == 10) {
                for (double& v : forces) v = std::fabs(v);
            } else if (method == 11) {
                // The phase of a mode: turn the contribution so that it acts with the component.
                const double governing = fac * forces[k];
                if ((maxComponent && governing < kTracerZero) || (!maxComponent && governing > kTracerZero))
                    for (double& v : forces) v = -v;
            }
            double share = 0.0;
            std::string shareText;
            if (std::fabs(total) > kTracerZero) {
                share = fac * forces[k] / total;
                if (rms) share *= share;
                shareText = vx::Format(" %4.1f%s", 100.0 * share, "%");
            }
            if (std::fabs(share) <= kShareLimit && showAll == 0) continue;
            line += vx::Format("%10.1f %10.1f %10.1f %10.1f %10.1f %10.1f %s%s", fac * forces[0], fac * forces[1],
                               fac * forces[2], fac * forces[3], fac * forces[4], fac * forces[5], shareText.c_str(),
                               freqText.c_str());
            text += line + "\r\n";
        }
    }

    text += rule;
    text += vx::Format("%6s %-15s  %12s", "", "", "Calc. sum :");
    text += vx::Format("%10.1f %10.1f %10.1f %10.1f %10.1f %10.1f\r\n", sum[0], sum[1], sum[2], sum[3], sum[4], sum[5]);
    text += rule;
    return 1;
}
