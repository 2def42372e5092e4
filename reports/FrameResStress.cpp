// Item 8 of CFrameResOrder: the elastic concrete stresses on the upper and the lower face of the
// cross-sections at the design sections, for the results of sort lines. A block is the results of
// one sort line at one design section; it keeps the largest and smallest stress of each face over
// the line's components, computed on a work section that carries the section's tendons, under the
// section forces less the forces the tendons impose.
//
// Block states, per record in list order (WriteElasticStresses):
//  1. Open: the title is written, the extremes and the tendon forces reset (Open). With the sort
//     switch 0 the first record of a sort line at a design section opens its block; sorted, a
//     record of code 41 does.
//  2. Gather: every record while a work section exists moves the extremes (Gather).
//  3. Close: the body is written and the work section deleted (Close). With the sort switch 0 a
//     record of another line or section closes the open block before it opens its own, and the
//     end of the list closes the last; sorted, a record of code 52 closes.
// Without the sort switch a line that computes no PL or no MN component thus still has blocks of
// its own; sorted, records of one block arrive apart and only the component codes can tell blocks.
// A compact block with no value to show (no work section could be made) ends its line empty.
#include <cmath>
#include <memory>

#include "section_design/WorkSection.h"
#include "model/Force.h"
#include "model/Structure.h"
#include "model/Utility.h"
#include "platform/Format.h"
#include "reports/FrameResListing.h"
#include "reports/FrameResOrder.h"
#include "reports/design_listings/ListingCell.h"

using vx::Format;

namespace vx::resorder {

namespace {

// One extreme of a face: the stress (MPa), its section point, the component code it came from and
// the stored PM, ML, MN of that component.
struct Extreme {
    double stress;
    int point = -1;
    int code = -1;
    double forces[3] = {};
};

// The tension marks of a stress: one star above 0, two above 0.5, three above 1.0 MPa.
std::string TensionMarks(double stress) {
    if (!(stress > 0.0)) return {};
    return stress > 1.0 ? "  ***" : stress > 0.5 ? "  **" : "  *";
}

std::string Cell(const char* format, double value) {
    return DesignListingCell(format, std::isfinite(value) ? value : 0.0);
}

class StressBlock {
public:
    StressBlock(CStructure& s, int detail) : m_S(s), m_Detail(detail) {}

    bool IsOpen() const { return m_Open; }
    long long Key() const { return m_Key; }

    // Makes the work section when none is held (for the record's place).
    void NeedSection(const CForce& f) {
        if (!m_Ws) m_Ws.reset(m_S.CreateWorkSection(0, 0, f.GetElementNo(), f.GetXoverL(), 0, nullptr, nullptr, 0));
    }

    // The block's title; the extremes and tendon forces start again.
    std::string Open(const CForce& f, long long key) {
        m_Open = true;
        m_Key = key;
        m_Ext[0] = {-1e99};
        m_Ext[1] = {1e99};
        m_Ext[2] = {-1e99};
        m_Ext[3] = {1e99};
        m_T[0] = m_T[1] = m_T[2] = 0.0;
        if (m_Ws) m_Ws->InternalForces(f.GetLimitState(), &m_T[0], &m_T[1], &m_T[2]);
        if (m_Detail == 1)
            return std::string(kCrLf) +
                   Format("%-14s%5i%14s%5i%7s%5.2f", "Sort.Line No: ", f.GetLoadCombNo(),
                          ", Element No: ", f.GetElementNo(), ", X/L: ", f.GetXoverL()) +
                   Format("\r\n%-53s\r\n", std::string(52, '-').c_str());
        if (m_Detail == 0) return Format("%11i %11i %7.3f", f.GetLoadCombNo(), f.GetElementNo(), f.GetXoverL());
        return {};
    }

    void Gather(const CForce& f) {
        if (!m_Ws) return;
        const double pm = f.GetForce(1), ml = f.GetForce(3), mn = f.GetForce(5);
        const double net[3] = {pm - m_T[0], ml - m_T[1], mn - m_T[2]};
        double sigmaN = 0.0, max[5], min[5];
        int maxPt[5], minPt[5];
        m_Ws->ConcrElastStress(net, &sigmaN, max, maxPt, min, minPt);
        // Upper face is group 1, lower face group 2; ties keep the earlier component.
        const auto take = [&](Extreme& e, double stress, int point, bool larger) {
            if (larger ? !(stress > e.stress) : !(stress < e.stress)) return;
            e.stress = stress;
            e.point = point;
            e.code = f.GetCode();
            e.forces[0] = pm;
            e.forces[1] = ml;
            e.forces[2] = mn;
        };
        take(m_Ext[0], max[1], maxPt[1], true);
        take(m_Ext[1], min[1], minPt[1], false);
        take(m_Ext[2], max[2], maxPt[2], true);
        take(m_Ext[3], min[2], minPt[2], false);
    }

    // The block's body; the work section is let go.
    std::string Close() {
        const bool titled = m_Open;
        m_Open = false;
        m_Ws.reset();
        // A compact title has no line end of its own: a block with nothing to show still ends it.
        if (m_Ext[0].code <= 0 && m_Ext[2].code <= 0) return m_Detail == 0 && titled ? kCrLf : "";
        std::string body;
        if (m_Detail == 1) {
            static const char* const kFaces[4] = {"UpperMax  ", "UpperMin  ", "LowerMax  ", "LowerMin  "};
            body = "Face:      Comp:       PM[kN]       ML[kN]       MN[kN]   Sec. Pt:      Stress[MPa]:\r\n";
            for (int i = 0; i < 4; ++i) {
                const Extreme& e = m_Ext[i];
                if (e.code <= 0 || e.point <= 0) continue;
                std::string label;
                GetLoadcaseKindLabel(label, e.code, 0);
                body += kFaces[i] + Format("%6s ", label.c_str()) + Cell("%12.3f", e.forces[0]) + " " +
                        Cell("%12.3f", e.forces[1]) + " " + Cell("%12.3f", e.forces[2]) + Format(" %10i ", e.point) +
                        Cell("%15.3f", e.stress) + TensionMarks(e.stress) + kCrLf;
            }
            body += "Tendon           " + Cell("%12.3f", -m_T[0]) + " " + Cell("%12.3f", -m_T[1]) + " " +
                    Cell("%12.3f", -m_T[2]) + kCrLf;
        } else if (m_Detail == 0) {
            for (const Extreme& e : m_Ext)
                if (e.code > 0) body += Cell("%12.3f", e.stress);
            body += kCrLf;
        }
        return body;
    }

private:
    CStructure& m_S;
    int m_Detail;
    bool m_Open = false;
    long long m_Key = 0;
    Extreme m_Ext[4] = {{-1e99}, {1e99}, {-1e99}, {1e99}};  // upper max, upper min, lower max, lower min
    double m_T[3] = {};                                     // the forces the tendons impose
    std::unique_ptr<CWorkSection> m_Ws;
};

}  // namespace

void WriteElasticStresses(CFrameResOrder& order, CStructure& s, Chunks& out) {
    const int detail = order.GetDetailLevel();
    std::string text = "\r\nDescription:\r\n"
                       "This listing consists of calculated elastic stresses for the upper face\r\n"
                       "and the lower face of the cross sections associated with the selected elements.\r\n"
                       "Upper and lower face are defined by using the SECTFACE command.\r\n";
    if (detail >= 1) {
        text += "Tendon positions and stressing level are calculated for each design section.\r\n"
                "The sum of cross section forces imposed by tendons are presented.\r\n"
                "Tensile stresses are marked with '*'  depending on their size.\r\n"
                "\r\n\r\n";
    } else if (detail < 0) {
        text += "\r\n\r\n";
    } else {
        text += "\r\n\r\n";
        text +=
            Format("%-12s%12s%8s%24s%24s\r\n", "Sort.    ", " Element ", " X/L: ", " Upper       ", " Lower       ");
        text += Format("%-12s%12s%8s%12s%12s%12s%12s\r\n", "Line No: ", " No: ", "",
                       " Max: ", " Min: ", " Max: ", " Min: ");
        // No line end: the first group's separator ends the line.
        text += std::string(80, '-');
    }
    out.Add(text);
    out.Check();
    if (order.GetLoad() != CFrameResOrder::LOAD_SORT_LINES) return;
    const int leading = order.GetLeading();
    if (leading != 0 && leading != 1) return;

    const bool sorted = order.GetSort() != 0;
    StressBlock block(s, detail);
    long long previous = LLONG_MIN;
    const std::string noHeading;
    const auto write = [&](const Entry<CForce>& e) {
        CForce f(*e.record);
        f.SetLimitState(0);
        const long long key = BlockKey(e.block, e.place);
        const int code = f.GetCode();
        std::string record;
        if (!sorted && block.IsOpen() && (key != block.Key() || code == kFirstSortLineCode)) record += block.Close();
        out.Add(record);
        GroupBreak(order, s, out, noHeading, f.GetElementNo(), f.GetLoadCombNo(), &previous);
        block.NeedSection(f);
        std::string title;
        if (sorted ? code == kFirstSortLineCode : !block.IsOpen()) title = block.Open(f, key);
        block.Gather(f);
        std::string body;
        if (code == kLastSortLineCode && (sorted || block.IsOpen())) body = block.Close();
        out.Add(title + body);
        out.Check();
    };
    CollectForces(order, s, write);
    if (block.IsOpen()) {
        out.Add(block.Close());
        out.Check();
    }
}

}  // namespace vx::resorder
