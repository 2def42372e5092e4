// Value checks of command lines: the dispatcher by command number, the range check, and the
// checks of the control commands (CLEAR, DELETE, PROJECT).
//
// Conventions of every check:
//  1. Result 0 passes, -1 means a warning was given and the line goes on, below -1 refuses it.
//  2. Warning level 0 (or below) passes everything but the range completion of StepCheck.
//  3. Integer tests use the value truncated toward zero; a value outside the int range (such as
//     the not-given mark -1e101) reads as the smallest int (vx::num::WholeOrMin).
// The dispatch table grows with the handlers: one row per command number that has a check.
#include <algorithm>
#include <climits>
#include <map>

#include "model/Element.h"
#include "command/StructureCmd.h"
#include "model/Structure.h"
#include "platform/NumberRange.h"

using vx::num::WholeOrMin;

namespace {

struct CheckRow {
    int number;
    int (CStructureCmd::*check)(double* values, int showBoxes);
};

// Gives the protected checks to the table below.
class DataCheckRows : public CStructureCmd {
public:
    static const CheckRow* Find(int number) {
        // Keep in command-number order.
        static const CheckRow rows[] = {
            {1, &DataCheckRows::ElemDataCheck},
            {2, &DataCheckRows::NodeDataCheck},
            {3, &DataCheckRows::BoundcondDataCheck},
            {5, &DataCheckRows::PolyDataCheck},
            {8, &DataCheckRows::PtfuncDataCheck},
            {11, &DataCheckRows::RflDataCheck},
            {12, &DataCheckRows::RflhorDataCheck},
            {13, &DataCheckRows::RflverDataCheck},
            {14, &DataCheckRows::RflcolDataCheck},
            {15, &DataCheckRows::RflcoordDataCheck},
            {16, &DataCheckRows::RflaxisDataCheck},
            {18, &DataCheckRows::ForceDataCheck},
            {19, &DataCheckRows::DisplaceDataCheck},
            {20, &DataCheckRows::ReinftypDataCheck},
            {22, &DataCheckRows::MconcrDataCheck},
            {23, &DataCheckRows::MsteelDataCheck},
            {24, &DataCheckRows::MreinfDataCheck},
            {26, &DataCheckRows::LoadDataCheck},
            {28, &DataCheckRows::JointDataCheck},
            {30, &DataCheckRows::OrdcombDataCheck},
            {31, &DataCheckRows::GeomsectDataCheck},
            {32, &DataCheckRows::ElemspecDataCheck},
            {33, &DataCheckRows::MassDataCheck},
            {34, &DataCheckRows::DessectDataCheck},
            {35, &DataCheckRows::WindfactDataCheck},
            {36, &DataCheckRows::TraflineDataCheck},
            {37, &DataCheckRows::TrafloadDataCheck},
            {38, &DataCheckRows::EarthquaDataCheck},
            {40, &DataCheckRows::CreepcmbDataCheck},
            {41, &DataCheckRows::CreeplcDataCheck},
            {42, &DataCheckRows::AxialDataCheck},
            {43, &DataCheckRows::ModelDataCheck},
            {44, &DataCheckRows::ModmodifDataCheck},
            {45, &DataCheckRows::CalcgrpDataCheck},
            {46, &DataCheckRows::AnalysisDataCheck},
            {47, &DataCheckRows::SortcombDataCheck},
            {48, &DataCheckRows::SortlineDataCheck},
            {50, &DataCheckRows::AxisnodeDataCheck},
            {51, &DataCheckRows::Axis2nodDataCheck},
            {53, &DataCheckRows::MprestDataCheck},
            {54, &DataCheckRows::CalccombDataCheck},
            {56, &DataCheckRows::DpsectDataCheck},
            {57, &DataCheckRows::DpconcrDataCheck},
            {58, &DataCheckRows::DpsteelDataCheck},
            {59, &DataCheckRows::DpreinfDataCheck},
            {60, &DataCheckRows::DpprestDataCheck},
            {61, &DataCheckRows::ReDataCheck},
            {62, &DataCheckRows::ReasDataCheck},
            {63, &DataCheckRows::ShreDataCheck},
            {64, &DataCheckRows::ShreasDataCheck},
            {65, &DataCheckRows::ShreptDataCheck},
            {66, &DataCheckRows::TeDataCheck},
            {67, &DataCheckRows::TeasDataCheck},
            {68, &DataCheckRows::ShearDataCheck},
            {69, &DataCheckRows::SubarDataCheck},
            {70, &DataCheckRows::TorarDataCheck},
            {71, &DataCheckRows::DeleteDataCheck},
            {72, &DataCheckRows::DcsetupDataCheck},
            {73, &DataCheckRows::DcsolveDataCheck},
            {74, &DataCheckRows::DcsectDataCheck},
            {75, &DataCheckRows::DccombDataCheck},
            {76, &DataCheckRows::DcoptDataCheck},
            {77, &DataCheckRows::SectforceDataCheck},
            {78, &DataCheckRows::ChartDataCheck},
            {80, &DataCheckRows::ShretypDataCheck},
            {93, &DataCheckRows::AnsolveDataCheck},
            {100, &DataCheckRows::ClearDataCheck},
            {106, &DataCheckRows::BucklingDataCheck},
            {108, &DataCheckRows::PanelDataCheck},
            {110, &DataCheckRows::TendonDataCheck},
            {112, &DataCheckRows::TengeoDataCheck},
            {113, &DataCheckRows::TengeonDataCheck},
            {114, &DataCheckRows::TengeolDataCheck},
            {115, &DataCheckRows::TenlossDataCheck},
            {116, &DataCheckRows::TenstressDataCheck},
            {117, &DataCheckRows::ProjectDataCheck},
            {118, &DataCheckRows::DcconvDataCheck},
            {121, &DataCheckRows::EqspecptDataCheck},
            {130, &DataCheckRows::XsectDataCheck},
            {131, &DataCheckRows::ConnDataCheck},
            {176, &DataCheckRows::TorsionADDataCheck},
            {1001, &DataCheckRows::DimDataCheck},
            {1004, &DataCheckRows::SectDataCheck},
            {1005, &DataCheckRows::Subar_DataCheck},
        };
        for (const CheckRow& row : rows)
            if (row.number == number) return &row;
        return nullptr;
    }
};

}  // namespace

int CStructureCmd::DataCheck(int command, double* values, int showBoxes) {
    if (!values) return 0;
    const CheckRow* row = DataCheckRows::Find(command);
    if (!row) return 0;
    m_stepWarning = 0;
    const int r = (this->*(row->check))(values, showBoxes);
    const int worst = std::min(r, m_stepWarning);
    m_stepWarning = 0;
    return worst;
}

int CStructureCmd::StepCheck(int /*unused*/, double* range, int showBoxes) {
    if (!range) return 0;
    vx::num::Range walk = vx::num::Range::Of(range);
    if (walk.last == 0 && walk.step == 0) {  // one number
        walk.last = walk.first;
        walk.step = 1;
        range[1] = range[0];
        range[2] = 1.0;
    }
    if (walk.step == 0 && walk.first == walk.last) {
        walk.step = 1;
        range[2] = 1.0;
    }
    const int code = walk.Check();
    if (code == 3501 || code == 3500) {
        Message(code, showBoxes, 0, 0.0, nullptr);
        return -2;
    }
    if (code == 2200) {
        Message(2200, showBoxes, 0, 0.0, nullptr);
        m_stepWarning = -1;
        return -1;
    }
    return 0;
}

int CStructureCmd::WalkBound(const double* range, int showBoxes) {
    if (vx::num::Range::Of(range).Count() <= kMaxRangeNumbers) return 0;
    Message(3373, showBoxes, static_cast<int>(kMaxRangeNumbers), 0.0, nullptr);
    return -2;
}

int CStructureCmd::ClearDataCheck(double* values, int showBoxes) {
    if (m_warnLevel < 1) return 0;
    const int what = WholeOrMin(values[0]);
    if (what != -1 && what != 1) {
        Message(2102, showBoxes, 0, 0.0, nullptr);
        return -2;
    }
    return 0;
}

int CStructureCmd::DeleteDataCheck(double* values, int showBoxes) {
    // A range warning (step larger than the range) lets the line go on, but the checks of the
    // kind and of connected nodes still run: they guard the model, not the range.
    const int step = StepCheck(0, values + 1, showBoxes);
    if (step < -1) return step;
    if (m_warnLevel < 1) return step;
    const int kind = WholeOrMin(values[0]);
    if (kind != 1 && kind != 2) {
        Message(3338, showBoxes, kind, values[0], nullptr);
        return -2;
    }
    if (kind == 1 && m_structure) {
        // The first element (in list order) that uses each node.
        std::map<int, int> userOf;
        if (ObjList<CElement>* elements = m_structure->GetElementList()) {
            for (const CElement* e : *elements) {
                for (int node : {e->GetNodeNo1(), e->GetNodeNo2(), e->GetNodeNo3()})
                    userOf.emplace(node, e->GetNo());
            }
        }
        const long long from = WholeOrMin(values[1]), to = WholeOrMin(values[2]), by = WholeOrMin(values[3]);
        // ALL (first number -1) deletes every node: refused while any element uses one, named by
        // the first such element, as for a single node (elements without nodes would be left).
        if (from == -1) {
            if (ObjList<CElement>* elements = m_structure->GetElementList())
                for (const CElement* e : *elements)
                    for (int node : {e->GetNodeNo1(), e->GetNodeNo2(), e->GetNodeNo3()})
                        if (node != 0 && m_structure->GetNodePtr(node)) {
                            Message(3515, showBoxes, e->GetNo(), 0.0, nullptr);
                            return -2;
                        }
            return step;
        }
        // The range is walked from its first number; report the first used node met.
        const bool up = by > 0;
        auto it = up ? userOf.lower_bound(static_cast<int>(from)) : userOf.end();
        if (up) {
            for (; it != userOf.end() && it->first <= to; ++it)
                if ((it->first - from) % by == 0) {
                    Message(3515, showBoxes, it->second, 0.0, nullptr);
                    return -2;
                }
        } else if (by < 0) {
            for (auto r = userOf.rbegin(); r != userOf.rend(); ++r) {
                if (r->first > from) continue;
                if (r->first < to) break;
                if ((from - r->first) % (-by) == 0) {
                    Message(3515, showBoxes, r->second, 0.0, nullptr);
                    return -2;
                }
            }
        }
    }
    return step;
}

int CStructureCmd::ProjectDataCheck(double* values, int showBoxes) {
    if (m_warnLevel < 1) return 0;
    const int concrete = WholeOrMin(values[1]);
    // Every code that has default contents: a project of any of them must read its own backup.
    if (concrete < 101 || concrete > 106) {
        Message(3137, showBoxes, 0, 0.0, nullptr);
        return -2;
    }
    const int steel = WholeOrMin(values[2]);
    if (steel < 201 || steel > 202) {
        Message(3138, showBoxes, 0, 0.0, nullptr);
        return -2;
    }
    return 0;
}
