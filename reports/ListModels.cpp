// Listings of the calculation models: the modifications a model applies (504), the per-element
// results an analysis of the model stored (503) and all data of every model (501).
//
// 504 and 503 list the model of the server's calculation frame; 501 makes a frame of its own for
// each model and deletes it before the next. The element results are read from the result store,
// which every analysis fills; a model database, once one is bound, is to be read first.
//
// Modifications come out grouped by kind whatever their order in the model: masses, wind areas,
// axial forces. Modifications of nodes, joints and sections show in the supports, slaves and
// element rows of 501 instead.
#include "analysis/Frame.h"
#include "model/Element.h"
#include "model/MemResBase.h"
#include "model/ModeRes.h"
#include "model/Model.h"
#include "model/Node.h"
#include "model/Structure.h"
#include "platform/Format.h"
#include "platform/Utf8.h"
#include "reports/ListServer.h"

namespace {

// ---- modifications (504) ----

enum class ModifyKind { Mass, Wind, Axial };

struct ModifyRow {
    int type;
    const char* text;
    ModifyKind kind;
};

// The modification types the listing shows, with their descriptions; keep in type order.
const ModifyRow kModifyRows[] = {
    {MODIFY_MASS_ADD, " Add mass", ModifyKind::Mass},
    {MODIFY_MASS_SET, " Replace mass", ModifyKind::Mass},
    {MODIFY_AXIAL_ADD, " Add loadcases", ModifyKind::Axial},
    {MODIFY_AXIAL_SET, " Replace loadcases", ModifyKind::Axial},
    {MODIFY_AXIAL_GIVEN, " New axial value", ModifyKind::Axial},
    {MODIFY_AXIAL_TYPE3, " Load from database, ", ModifyKind::Axial},
    {MODIFY_WIND_ADD_BOTH, " Add wind area", ModifyKind::Wind},
    {MODIFY_WIND_SET_BOTH, " Replace wind area", ModifyKind::Wind},
    {MODIFY_WIND_ADD_FIRST, " Add wind area L-dir", ModifyKind::Wind},
    {MODIFY_WIND_SET_FIRST, " Replace wind area L-dir", ModifyKind::Wind},
    {MODIFY_WIND_ADD_SECOND, " Add wind area N-dir", ModifyKind::Wind},
    {MODIFY_WIND_SET_SECOND, " Replace wind area N-dir", ModifyKind::Wind},
};

const ModifyRow* FindModifyRow(int type) {
    for (const ModifyRow& row : kModifyRows)
        if (row.type == type) return &row;
    return nullptr;
}

// "Desription" is the column's name as the listing has always spelt it.
std::string ModifyColumnHead() {
    return vx::Format("%-5s%-20s%6s%6s%6s", "Code", "Desription", "First", "Last", "Incr");
}

std::string ModifySectionHead(ModifyKind kind) {
    std::string head;
    switch (kind) {
    case ModifyKind::Mass:
        head = vx::Format("\r\n%s\r\n", "Modifications made to element mass properties:") + ModifyColumnHead();
        head += vx::Format("%-6s%6s%9s%9s\r\n", "Type", "Dir", "Value1", "Value2");
        break;
    case ModifyKind::Wind:
        head = vx::Format("\r\n%s\r\n", "Modifications made to element wind areas:") + ModifyColumnHead();
        head += vx::Format("%6s%40s  %40s\r\n", "   ", "------------ L - Direction-----------",
                           "------------ N - Direction-----------");
        head += vx::Format("%48s %7s %7s %7s %7s %7s  %7s %7s %7s %7s %7s %7s\r\n", "", "Cd*H", "CL*B", "dCL*B/a",
                           "CM*B*B", "dCM*B*B/a", "Cd*H", "CL*B", "dCL*B/a", "CM*B*B", "dCM*B*B/a", "dCM*B*B/a");
        break;
    case ModifyKind::Axial:
        head = vx::Format("\r\n%s\r\n", "Modifications made to element axial force level:") + ModifyColumnHead();
        head += "\r\n";
        break;
    }
    return head;
}

// A value that stands for a whole number (a type, a direction, a load-case number), truncated.
int Whole(double v) { return static_cast<int>(v); }

std::string ModifyLine(const CModelModify& m, const ModifyRow& row) {
    int from = 0, to = 0, step = 0;
    m.GetInterval(&from, &to, &step);
    double d[6] = {};
    m.GetValues(&d[0], &d[1], &d[2], &d[3], &d[4], &d[5]);
    const int t = row.type;
    const char* s = row.text;
    switch (t) {
    case MODIFY_MASS_ADD:
    case MODIFY_MASS_SET:
        return vx::FormatCells("%4i%-21s%6i%6i%6i%6i%6i%9.3f%9.3f\r\n", t, s, from, to, step, Whole(d[0]), Whole(d[1]), d[2],
                          d[3]);
    case MODIFY_WIND_ADD_BOTH:
    case MODIFY_WIND_SET_BOTH:
        return vx::FormatCells("%4i%-21s\r\n%25s%6i%6i%6i%8.3f%8.3f%8.3f%8s%8s%8.3f%8.3f%8.3f%8s%8s\r\n", t, s, "", from, to,
                          step, d[0], d[1], d[2], "", "", d[3], d[4], d[5], "", "");
    case MODIFY_WIND_ADD_FIRST:
        // One blank column fewer than type 43 writes: its third blank field has no width.
        return vx::FormatCells("%3i %-25s%6i%6i%6i %8.3f%8.3f%8.3f%8.3f%8.3f %8s%8s%s%8s%8s\r\n", t, s, from, to, step,
                          d[0], d[1], d[2], d[3], d[4], "", "", "", "", "");
    case MODIFY_WIND_SET_FIRST:
        return vx::FormatCells("%3i %-25s%6i%6i%6i %8.3f%8.3f%8.3f%8.3f%8.3f %8s%8s%8s%8s%8s\r\n", t, s, from, to, step,
                          d[0], d[1], d[2], d[3], d[4], "", "", "", "", "");
    case MODIFY_WIND_ADD_SECOND:
    case MODIFY_WIND_SET_SECOND:
        return vx::FormatCells("%3i %-25s%6i%6i%6i %8s%8s%8s%8s%8s %8.3f%8.3f%8.3f%8.3f%8.3f\r\n", t, s, from, to, step, "",
                          "", "", "", "", d[0], d[1], d[2], d[3], d[4]);
    case MODIFY_AXIAL_ADD:
    case MODIFY_AXIAL_SET:
        return vx::FormatCells("%4i%-21s%6i%6i%6i%9i%9.3f%9i%9.3f%9i%9.3f\r\n", t, s, from, to, step, Whole(d[0]), d[1],
                          Whole(d[2]), d[3], Whole(d[4]), d[5]);
    case MODIFY_AXIAL_GIVEN: return vx::Format("%4i%-21s%6i%6i%6i%9.3f\r\n", t, s, from, to, step, d[0]);
    case MODIFY_AXIAL_TYPE3: return vx::Format("%4i%-21s%s\r\n", t, s, "applies to all elements!");
    default: return "";
    }
}

// The modifications of one model, section by section; empty when it has none the listing shows.
std::string ModificationText(CModel& model) {
    std::string mass, wind, axial;
    for (const auto& m : *model.GetModelModifyList()) {
        if (!m) continue;
        const ModifyRow* row = FindModifyRow(m->GetType());
        if (!row) continue;
        std::string& section = row->kind == ModifyKind::Mass ? mass : row->kind == ModifyKind::Wind ? wind : axial;
        if (section.empty()) section = ModifySectionHead(row->kind);
        section += ModifyLine(*m, *row);
    }
    return mass + wind + axial;
}

// ---- element results (503, part E of 501) ----

// The record an analysis of the model stored for the element; false when there is none.
bool FindElemRes(CStructure& s, int modelNo, int elementNo, CModelElemRes& record) {
    CMemResBase* store = s.GetMemResBasePtr();
    if (!store) return false;
    record.SetElementNo(elementNo);
    return store->ModelElemResInBase(0, BASE_GET, s.GetNo(), modelNo, &record) == 1;
}

const char* const kElemResTitle = "\r\nElement axial force and/or section properties based on reference lines:\r\n";
const char* const kElemResColumns = "%6s %15s %9s %9s %9s %9s %12s";

// The element number with its axial force, or blanks when the element carries no axial force.
std::string AxialColumns(CElement& e, const CModelElemRes& r) {
    if (!e.GetAxialList()->empty()) return vx::Format("%6i %15.2f ", e.GetNo(), r.GetAxialForce());
    return vx::Format("%6i %15s ", e.GetNo(), " ");
}

std::string PropertyColumns(const CModelElemRes& r) {
    double a = 0.0, il = 0.0, im = 0.0, in = 0.0;
    r.GetElementProperties(&a, &il, &im, &in);
    return vx::FormatCells("%9.5f %9.5f %9.5f %9.5f %12.1f", a, il, in, im, r.GetYoungsModulus());
}

// ---- all model data (501) ----

constexpr int kReleaseWeights[] = {100000, 10000, 1000, 100, 10, 1};
const char* const kReleaseNames[] = {"PL", "PM", "PN", "ML", "MM", "MN"};

// The released degrees of freedom of an end, two characters each: the name of a released one,
// blanks for a fixed one.
std::string ReleaseColumns(double code) {
    std::string text;
    double rest = code;
    for (size_t i = 0; i < std::size(kReleaseWeights); ++i) {
        if (kReleaseWeights[i] <= rest) {
            text += kReleaseNames[i];
            rest -= kReleaseWeights[i];
        } else {
            text += "  ";
        }
    }
    return text;
}

// Right-aligns a text in a field of `width` characters (not bytes: "°" takes two bytes).
std::string RightAligned(const std::string& text, size_t width) {
    size_t chars = 0;
    for (unsigned char c : text) chars += (c & 0xC0) != 0x80;
    return chars >= width ? text : std::string(width - chars, ' ') + text;
}

std::string ModelSupports(CFrame& frame) {
    std::string out;
    CNodeList& nodes = *frame.GetNodeList();
    if (nodes.empty()) return out;
    out += vx::Format("%-20s \r\n", "Model boundary conditions: ");
    out += "          0 = free   1 = fixed\r\n\r\n";
    out += "   Node    Ux    Uy    Uz    Rx    Ry    Rz\r\n";
    for (const auto& n : nodes) {
        if (!n) continue;
        const int* f = n->GetFixArray();
        if (f[0] > 0 || f[1] > 0 || f[2] > 0 || f[3] > 0 || f[4] > 0 || f[5] > 0)
            out += vx::Format("%7d%6d%6d%6d%6d%6d%6d\r\n", n->GetNo(), f[0], f[1], f[2], f[3], f[4], f[5]);
    }
    // Slaves (a negative first code names the master) two pairs to a line.
    bool headed = false;
    int pending[2] = {0, 0};
    bool hasPending = false;
    for (const auto& n : nodes) {
        if (!n || n->GetFixArray()[0] >= 0) continue;
        const int slave = n->GetNo(), master = -n->GetFixArray()[0];
        if (!hasPending) {
            pending[0] = slave;
            pending[1] = master;
            hasPending = true;
            continue;
        }
        if (!headed) {
            out += "\r\n   Slave   Master     Slave   Master\r\n";
            headed = true;
        }
        out += vx::Format("%7d%7d     %7d%7d\r\n", pending[0], pending[1], slave, master);
        hasPending = false;
    }
    if (hasPending) {
        if (!headed) out += "\r\n   Slave   Master\r\n";
        out += vx::Format("%7d%7d\r\n", pending[0], pending[1]);
    }
    return out;
}

std::string ModelElements(CFrame& frame) {
    std::string out = "\r\n";
    out += vx::Format("%-20s \r\n", "Model element data: ");
    out += vx::Format("%83s\r\n", "Released degrees of freedom");
    out += "  Elem  Node1  Node2   Length     Sect  Node3   Alfa    End1            End2\r\n";
    out += vx::Format("%29s", "[m]") + RightAligned("[°]", 23) + "\r\n";
    for (const auto& e : *frame.GetElementList()) {
        if (!e) continue;
        const CNode* n1 = frame.GetNodePtr(e->GetNodeNo1());
        const bool byRefLine = n1 && n1->GetRefLineConnect() && !e->GetSectionPtr();
        const std::string end1 = ReleaseColumns(e->GetJoint1()), end2 = ReleaseColumns(e->GetJoint2());
        if (byRefLine)
            out += vx::FormatCells("%6d%7d%7d%9.3f%9s%7d%7.2f    %-14s  %-14s\r\n", e->GetNo(), e->GetNodeNo1(),
                              e->GetNodeNo2(), e->GetLength(), "By RfL", e->GetNodeNo3(), e->GetAlpha(), end1.c_str(),
                              end2.c_str());
        else
            out += vx::FormatCells("%6d%7d%7d%9.3f%9d%7d%7.2f    %-14s  %-14s\r\n", e->GetNo(), e->GetNodeNo1(),
                              e->GetNodeNo2(), e->GetLength(), e->GetSectionNo(), e->GetNodeNo3(), e->GetAlpha(),
                              end1.c_str(), end2.c_str());
    }
    double m[6] = {};
    frame.CalcSumMass(&m[0], &m[1], &m[2], &m[3], &m[4], &m[5]);
    out += vx::Format("\r\n%s\r\n", "Mass summary:    [tons] or [tons*m*m]");
    out += vx::Format("%10s%10s%10s%10s%10s%10s\r\n", "Mass-X", "Mass-Y", "Mass-Z", "Mass-RX", "Mass-RY", "Mass-RZ");
    out += vx::FormatCells("%10.3f%10.3f%10.3f%10.3f%10.3f%10.3f\r\n", m[0], m[1], m[2], m[3], m[4], m[5]);
    out += "\r\n";
    return out;
}

// Part E of a model block: the element results, or nothing at all when no element has one.
std::string ModelElementResults(CStructure& s, CFrame& frame, int modelNo) {
    std::string rows;
    for (const auto& e : *frame.GetElementList()) {
        if (!e) continue;
        CModelElemRes record;
        if (!FindElemRes(s, modelNo, e->GetNo(), record)) continue;
        rows += AxialColumns(*e, record) + PropertyColumns(record) + "\r\n";
    }
    if (rows.empty()) return rows;
    return std::string(kElemResTitle) +
           vx::Format("%6s %15s %9s %9s %9s %9s %12s\r\n", "No", "Axial", "Area", "I-L", "I-N", "I-M", "YMod") + rows;
}

}  // namespace

int CListServer::MakeModelModificationListing(std::string& text) {
    if (!m_Frame || m_Frame->GetModelNo() <= 0 || !m_Structure) return 0;
    CModel* model = m_Structure->GetModelPtr(m_Frame->GetModelNo());
    if (!model) return 0;
    text += ModificationText(*model);
    return 1;
}

int CListServer::MakeModelElemResListing(std::string& text, CVexaBase*, int header) {
    if (!m_Structure || !m_Structure->GetMemResBasePtr() || !m_Frame) return 0;
    CModel* model = m_Structure->GetModelPtr(m_Frame->GetModelNo());
    if (!model) return 0;
    if (header) MakeModelHeader(text);
    std::string work = kElemResTitle;
    work += vx::Format(kElemResColumns, "No", "Axial", "Area", "I-L", "I-N", "I-M", "YMod");
    work += vx::Format("%7s %7s\r\n", "Lk-L", "Lk-N");
    work += vx::Format(kElemResColumns, "", "[kN]", "[m**2]", "[m**4]", "[m**4]", "[m**4]", "[MPa]");
    // One unit for each of the two buckling-length columns.
    work += vx::Format("%7s %7s\r\n", "[m]", "[m]");
    work += std::string(53, '-') + std::string(53, '-') + "\r\n";
    for (const auto& e : *m_Frame->GetElementList()) {
        if (!e || !CheckInterval(e->GetNo())) continue;
        CModelElemRes record;
        if (!FindElemRes(*m_Structure, model->GetModelNo(), e->GetNo(), record)) continue;
        double lkL = 0.0, lkN = 0.0;
        record.GetBucklingLengths(&lkL, &lkN);
        work += AxialColumns(*e, record) + PropertyColumns(record) + vx::FormatCells("%7.1f %7.1f ", lkL, lkN) + "\r\n";
    }
    text += work;
    return 1;
}

int CListServer::MakeAllModelListing(std::string& text, CVexaBase*) {
    auto* models = m_Structure ? m_Structure->GetModelList() : nullptr;
    if (!models || models->IsEmpty()) {
        text += "No data entered\r\n";
        return 1;
    }
    // Model 0 (the whole structure, which SOLVE analyses) stands beside the models MODEL lines
    // define and is left out; a project without such a model lists model 0, never nothing.
    bool onlyModel0 = true;
    for (const CModel* model : *models)
        if (model && model->GetModelNo() != 0) onlyModel0 = false;
    std::string work;
    for (CModel* model : *models) {
        if (!model || (model->GetModelNo() == 0 && !onlyModel0)) continue;
        // A frame of the model alone, deleted before the next model.
        CFrame frame(model, nullptr, m_Structure, nullptr);
        work += vx::Format("%-16s%3s%-i\r\n", "MODEL NO.", ":  ", model->GetModelNo());
        work += vx::Format("%-16s%3s%-32s\r\n", "Model name", ":  ", model->GetModelName().c_str());
        work += "\r\n";
        work += vx::Format("%-16s%3s\r\n", "Detailed model contents", ":  ");
        work += ModelSupports(frame);
        work += ModelElements(frame);
        work += ModificationText(*model);
        work += ModelElementResults(*m_Structure, frame, model->GetModelNo());
        work += "\r\n\r\n";
    }
    text += work;
    return 1;
}
