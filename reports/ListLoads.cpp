// Load listings: the load cases with their typed load rows, dynamic and creep loads (301), the creep
// loads alone (320), the creep parameters each creep load gives its element (321), the elements'
// axial-force input (330) and the force table of the design sections (no listing number).
//
// A load row's four values mean what its load type says; the table of row formats below holds one
// row per load type. The creep block of 301 and listing 320 are one function: 301 repeats the
// load-case number on every row, 320 prints it on the first row of a load case only.
#include <cmath>

#include "model/Axial.h"
#include "model/DesignSection.h"
#include "model/Element.h"
#include "model/Force.h"
#include "model/Load.h"
#include "model/Loadcase.h"
#include "model/Structure.h"
#include "analysis/Frame.h"
#include "platform/Format.h"
#include "reports/ListServer.h"

namespace {

// Load-case types as the load cases store them.
constexpr int kOrdinaryType = 1;
constexpr int kCreepType = 4;

// Direction codes of a creep load row: the three times given, or the creep coefficient given.
constexpr int kCreepByTimes = 1;
constexpr int kCreepGiven = 2;

// How the values of a row follow its labels.
enum class RowShape {
    Pairs,      // up to four (label, value) pairs
    Wind,       // two pairs, a standing text, two more pairs
    Tendon,     // tendon number, load-action text, phase, losses: the numbers as integers
};

struct LoadRowFormat {
    int type;
    const char* name;
    RowShape shape;
    int pairs;              // Pairs: how many (label, value) pairs the tail takes
    const char* labels[4];
    const char* text;       // Wind: the text between the second and the third pair
    const char* tail;       // the part of the format after the common columns, from the first label
};

// One row per load type; keep in load-type order. Every row's format starts after the common
// columns "%6s  %-12s%5s %5d%5d%5d  " with the "%10s" of its first label. "°" is the degree sign.
const LoadRowFormat kLoadRows[] = {
    {LOAD_DEAD_WEIGHT, "Dead weight", RowShape::Pairs, 1, {"gamma ="}, nullptr, "%10s%10.2f kN/m3\r\n"},
    {LOAD_TEMPERATURE, "Temperature", RowShape::Pairs, 4, {"T =", "dT/W-L=", "dT/W-N=", "alfa ="}, nullptr,
     "%10s%10.2f °C   %8s%7.3f °C/m\r\n%53s%10.2f °C/m   %5s%7.3f*e-5/°C \r\n"},
    {LOAD_UNIFORM, "Distributed", RowShape::Pairs, 3, {"q =", "eL =", "eN ="}, nullptr,
     "%10s%10.2f kN/m %7s%7.3f m\r\n%53s%10.3f m \r\n"},
    {LOAD_POINT_FORCE, "Concentrated", RowShape::Pairs, 2, {"P =", "x1 ="}, nullptr, "%10s%10.2f kN     %5s%7.3f m\r\n"},
    {LOAD_POINT_MOMENT, "Moment", RowShape::Pairs, 2, {"M  =", "x1 ="}, nullptr, "%10s%10.2f kNm    %5s%7.3f m\r\n"},
    {LOAD_PRESTRESS, "Prestress", RowShape::Pairs, 4, {"Np =", "e1 =", "e2 =", "ncab="}, nullptr,
     "%10s%10.2f kN     %5s%7.3f m\r\n %52s%10.2f m      %5s%7.3f \r\n"},
    {LOAD_TRAPEZOID, "Trapezodial", RowShape::Pairs, 4, {"q1 =", "x1 =", "q2 =", "x2 ="}, nullptr,
     "%10s%10.2f kN/m   %5s%7.3f m\r\n %52s%10.2f kN/m   %5s%7.3f m\r\n"},
    {LOAD_WIND, "Static wind", RowShape::Pairs, 4, {"V10= ", "Dir= ", "Ground lev.", "Exp= "}, nullptr,
     "%10s%10.2f m/s   %5s%7.3f deg.\r\n %52s%10.3f m     %5s%7.3f\r\n"},
    {LOAD_PRESTRESS_SECTION, "Prestress", RowShape::Pairs, 4, {"Np =", "e1 =", "e2 =", "ncab="}, nullptr,
     "%10s%10.2f kN     %5s%7.3f m\r\n %52s%10.2f m      %5s%7.3f \r\n"},
    {LOAD_SHRINKAGE, "Shrinkage", RowShape::Pairs, 1, {"eps= "}, nullptr, "%10s%10.3f [0/00]\r\n"},
    {LOAD_TENDON, "Tendon ", RowShape::Tendon, 0, {"Ten.No.:", nullptr, "Phase: ", "Losses:     "}, nullptr,
     "%10s%10i     %12s  \r\n %51s%11i     %8s%4i  \r\n"},
    {20, "Gradient X", RowShape::Pairs, 4, {"q1 =", "X1 = ", "q2 = ", "X2 = "}, nullptr,
     "%10s%10.2f kN/m   %5s%7.3f m\r\n %52s%10.2f kN/m   %5s%7.3f m\r\n"},
    {21, "Gradient Y", RowShape::Pairs, 4, {"q1 =", "Y1 =", "q2 =", "Y2 ="}, nullptr,
     "%10s%10.2f kN/m   %5s%7.3f m\r\n %52s%10.2f kN/m   %5s%7.3f m\r\n"},
    {22, "Gradient Z", RowShape::Pairs, 4, {"q1 =", "Z1 =", "q2 =", "Z2 ="}, nullptr,
     "%10s%10.2f kN/m   %5s%7.3f m\r\n %52s%10.2f kN/m   %5s%7.3f m\r\n"},
    {30, "Hydr. pressure", RowShape::Pairs, 2, {"Zp0=", "Rw ="}, nullptr, "%10s%10.2f m   %5s%7.3f kg/m3 \r\n"},
    {40, "Soil pressure", RowShape::Pairs, 4, {"Zp =", "Rs =", "ps =", "k  ="}, nullptr,
     "%10s%10.2f m   %5s%7.3f kg/m3\r\n %52s%10.2f m   %5s%7.3f\r\n"},
    {LOAD_WIND_MEAN, "Static wind", RowShape::Wind, 0, {"Vbasic= ", "Dir= ", "Ter. cat.", "Ground lev."},
     "       (NS3471-4 10min.Mean)", "%10s%10.2f m/s   %5s%7.3f deg.\r\n %-32s%20s%10.3f      %5s%7.3f m\r\n"},
    {LOAD_WIND_PEAK, "Static wind", RowShape::Wind, 0, {"Vbasic10= ", "Dir= ", "Ter. cat.", "Ground lev."},
     "       (NS3471-4 Gust)", "%10s%10.2f m/s   %5s%7.3f deg.\r\n %-32s%20s%10.3f      %5s%7.3f m\r\n"},
};

const LoadRowFormat* FindLoadRowFormat(int type) {
    for (const LoadRowFormat& row : kLoadRows)
        if (row.type == type) return &row;
    return nullptr;
}

// Static wind loads act along the wind's own direction: their direction code means nothing.
bool WithoutDirection(int type) { return type == LOAD_WIND || type == LOAD_WIND_MEAN || type == LOAD_WIND_PEAK; }

// The rest of one typed-load entry after its common columns.
std::string LoadRowTail(const LoadRowFormat* f, const double v[4]) {
    if (!f) {
        // A load type without a format of its own (a type-50 creep row in an ordinary load case):
        // the four values as they stand.
        return vx::FormatCells("%10s%10.3f%10.3f%10.3f%10.3f\r\n", "", v[0], v[1], v[2], v[3]);
    }
    const char* const* l = f->labels;
    switch (f->shape) {
        case RowShape::Tendon: {
            // The numbers are whole numbers held as values: truncated toward zero.
            const int action = static_cast<int>(std::trunc(v[1]));
            return vx::Format(f->tail, l[0], static_cast<int>(std::trunc(v[0])),
                              action == 1 ? "Load action: Parasite!" : action == 0 ? "Load action: Full!" : "", l[2],
                              static_cast<int>(std::trunc(v[2])), l[3], static_cast<int>(std::trunc(v[3])));
        }
        case RowShape::Wind:
            return vx::Format(f->tail, l[0], v[0], l[1], v[1], f->text, l[2], v[2], l[3], v[3]);
        case RowShape::Pairs:
            switch (f->pairs) {
                case 1: return vx::Format(f->tail, l[0], v[0]);
                case 2: return vx::Format(f->tail, l[0], v[0], l[1], v[1]);
                case 3: return vx::Format(f->tail, l[0], v[0], l[1], v[1], l[2], v[2]);
                default: return vx::Format(f->tail, l[0], v[0], l[1], v[1], l[2], v[2], l[3], v[3]);
            }
    }
    return "\r\n";
}

// The typed-load block of 301: the rows of every ordinary load case, its number on its first row.
void AppendTypedLoads(std::string& out, ObjList<CLoadcase>& cases) {
    out += "\r\n  LOADCASES\r\n";
    out += vx::Format("%81s\r\n", "Loaded elements    Load values and position on element");
    out += "    Lc  Type          Dir  from   to  inc\r\n";
    for (CLoadcase* lc : cases) {
        if (!lc || lc->GetType() != kOrdinaryType) continue;
        bool first = true;
        for (const auto& row : *lc->GetLoadInpList()) {
            if (!row) continue;
            int from = 0, to = 0, inc = 0, type = 0, dir = 0;
            double v[4] = {0.0, 0.0, 0.0, 0.0};
            row->GetLoadData(&from, &to, &inc, &type, &dir, &v[0], &v[1], &v[2], &v[3]);
            // A creep load line keeps its creep combination in the type field: it is a creep load.
            if (row->GetCreep()) type = LOAD_CREEP;
            const LoadRowFormat* f = FindLoadRowFormat(type);
            const std::string number = first ? vx::Format("%6d", lc->GetLoadcaseNo()) : std::string();
            const std::string name = f ? std::string(f->name) : vx::Format("Type %d", type);
            out += vx::Format("%6s  %-12s%5s %5d%5d%5d  ", number.c_str(), name.c_str(),
                              WithoutDirection(type) ? "N/A" : LoadDirectionLetter(dir), from, to, inc);
            out += LoadRowTail(f, v);
            first = false;
        }
    }
}

}  // namespace

void CListServer::MakeCreepLoadBlock(std::string& out, bool numberOnEveryRow) const {
    ObjList<CLoadcase>* cases = m_Structure ? m_Structure->GetLoadcaseList() : nullptr;
    if (!cases) return;
    bool firstCase = true;
    for (CLoadcase* lc : *cases) {
        if (!lc || lc->GetType() != kCreepType) continue;
        if (firstCase) {
            out += "\r\n\r\n   Loadcases with results from creep loads:\r\n\r\n";
            out += vx::Format("%s\r\n", "    Lc from   to  inc  Creep comb no.:    DFI     Time0     Time1    Time 2    "
                                        "Calc. DFI");
            firstCase = false;
        }
        bool firstRow = true;
        for (const auto& row : *lc->GetLoadInpList()) {
            if (!row) continue;
            int from = 0, to = 0, inc = 0, comb = 0, dir = 0;
            double v[4] = {0.0, 0.0, 0.0, 0.0};
            row->GetLoadData(&from, &to, &inc, &comb, &dir, &v[0], &v[1], &v[2], &v[3]);
            const std::string number =
                numberOnEveryRow || firstRow ? vx::Format("%6d", lc->GetLoadcaseNo()) : std::string();
            vx::AppendFormat(out, "%6s%5d%5d%5d%15d", number.c_str(), from, to, inc, comb);
            if (dir == kCreepByTimes)
                vx::AppendFormatCells(out, "%10s%10.1f%10.1f%10.1f", "", v[1], v[2], v[3]);
            else if (dir == kCreepGiven)
                vx::AppendFormat(out, "%10.4f", v[0]);
            // Any other code says neither how the coefficient is found nor what it is.
            out += "\r\n";
            firstRow = false;
        }
    }
}

int CListServer::MakeLoadcaseListing(std::string& text) {
    ObjList<CLoadcase>* cases = m_Structure ? m_Structure->GetLoadcaseList() : nullptr;
    if (!cases || cases->IsEmpty()) return 0;
    std::string out = "  LOADCASES\r\n    Lc  Name\r\n";
    for (CLoadcase* lc : *cases)
        if (lc) vx::AppendFormat(out, "%6d  %-s\r\n", lc->GetLoadcaseNo(), lc->GetName().c_str());
    AppendTypedLoads(out, *cases);
    MakeDynamicLoadBlock(out);
    MakeCreepLoadBlock(out, true);
    text += out;
    return 1;
}

int CListServer::MakeCreepLoadListing(std::string& text) {
    ObjList<CLoadcase>* cases = m_Structure ? m_Structure->GetLoadcaseList() : nullptr;
    if (!cases || cases->IsEmpty()) return 0;
    std::string out;
    MakeCreepLoadBlock(out, false);
    text += out;
    return 1;
}

int CListServer::MakeCreepLoadCalcDataListing(std::string& text) {
    ObjList<CLoadcase>* cases = m_Structure ? m_Structure->GetLoadcaseList() : nullptr;
    if (!cases || cases->IsEmpty()) return 0;
    text += "CREEP LOADCASES\r\n";
    MakeModelHeader(text);
    for (CLoadcase* lc : *cases) {
        if (!lc || lc->GetType() != kCreepType) continue;
        vx::AppendFormat(text, "\r\n\r\n%-8s%-i\r\n%-8s%-s\r\n\r\n", "Lc.no. : ", lc->GetLoadcaseNo(), "Name   : ",
                         lc->GetName().c_str());
        vx::AppendFormat(text, "%-6s%6s%8s%8s%8s%8s%8s%8s%8s\r\n", "      ", "   ", "[mm]", "[%]", "[MPa]", "[days]",
                         "[days]", "[days]", "");
        vx::AppendFormat(text, "%-6s%6s%8s%8s%8s%8s%8s%8s%8s\r\n", "El.No.", "DFI", "h0", "RH", "Fcck", "Time0",
                         "Time1", "Time2", "CrCmb:");
        for (const auto& load : *lc->GetLoadList()) {
            if (!load || load->GetType() != LOAD_CREEP) continue;
            CElement* element = m_Type == 2 && m_Frame ? m_Frame->GetElementPtr(load->GetElementNo())
                                                       : m_Structure->GetElementPtr(load->GetElementNo());
            if (!element) continue;
            double given = 0.0, t0 = 0.0, t1 = 0.0, t2 = 0.0;
            load->GetLoadValues(&given, &t0, &t1, &t2);
            // Values a calculation does not reach print as these marks.
            double phi = -99.0, h0 = -1.0, rh = -1.0, fck = -1.0;
            if (t0 > 0.0 && t1 > 0.0 && t2 > 0.0) {
                if (element->CalcPartialCreep(m_Structure, &phi, t0, t1, t2) == 0) {
                    vx::AppendFormat(text, "%-5i%9s\r\n", element->GetNo(), "Failed");
                    continue;
                }
                element->CalcCreepParam(m_Structure, &h0, &rh, &fck);
                vx::AppendFormatCells(text, "%4i%8.3f%8.0f%8.0f%8.0f%8.0f%8.0f%8.0f%8i\r\n", element->GetNo(), phi, h0, rh,
                                 fck, t0, t1, t2, load->GetCreepCombNo());
            } else {
                vx::AppendFormat(text, "%4i%8.3f%48s%8i\r\n", element->GetNo(), given, "", load->GetCreepCombNo());
            }
        }
    }
    return 1;
}

namespace {

// Axial-force record types: a value given, a load case times a factor, from the model database.
constexpr int kAxialValue = 1;
constexpr int kAxialLoadcase = 2;
constexpr int kAxialFromBase = 3;

}  // namespace

int CListServer::MakeAxialForceListing(std::string& text) {
    std::string out = "ELEMENT AXIAL DATA:\r\n\r\n";
    vx::AppendFormat(out, "%6s%-20s%15s%15s%8s\r\n", "  Elem", "   Axial type", " Value.     ", " Lc.no.", " Fact.");
    int listed = 0;
    // The structure's elements also for a frame listing: the axial input belongs to the model.
    std::vector<CElement*> elements;
    if (m_Structure && m_Structure->GetElementList())
        for (CElement* e : *m_Structure->GetElementList()) elements.push_back(e);
    for (CElement* element : elements) {
        if (!element) continue;
        for (const auto& axial : *element->GetAxialList()) {
            if (!axial) continue;
            const int type = axial->GetType();
            if (type == kAxialValue) {
                vx::AppendFormat(out, "%6d%-20s%9.3f%-6s\r\n", element->GetNo(), "   Value", axial->GetAxialValue(),
                                 " [kN]");
            } else if (type == kAxialLoadcase || type == kAxialFromBase) {
                vx::AppendFormat(out, "%6i%-20s%15s%15i%6.3f\r\n", element->GetNo(),
                                 type == kAxialLoadcase ? "   Loadcase" : "   From DB", "", axial->GetLoadcaseNo(),
                                 axial->GetLoadcaseFac());
            } else {
                continue;  // a record of no known type adds nothing to the element's axial force
            }
            ++listed;
        }
    }
    if (listed == 0) out += "\r\n  - No axial data entered! -\r\n";
    text += out;
    return 1;
}

int CListServer::MakeForceListing(std::string& text) {
    text += "Section     Lc  State  PrmLc         N        Mx        My        Vx        Vx        T\r\n";
    text += "                                   [kN]     [kNm]     [kNm]      [kN]      [kN]    [kNm]\r\n";
    ObjList<CElement>* elements = m_Structure ? m_Structure->GetElementList() : nullptr;
    if (!elements) return 0;
    static const char* const kStates[] = {"ULS", "PLS", "SLS"};
    int lines = 0;
    for (CElement* element : *elements) {
        // Elements with negative numbers stand for the design sections given by section forces.
        if (!element || element->GetNo() >= 0) continue;
        const int section = -element->GetNo();
        for (const auto& ds : *element->GetSectionListPtr()) {
            if (!ds) continue;
            for (const auto& force : *ds->GetForceList()) {
                if (!force) continue;
                const int state = force->GetLimitState();
                const char* stateText = state >= 1 && state <= 3 ? kStates[state - 1] : "";
                double f[6];
                for (int i = 0; i < 6; ++i) f[i] = force->GetForce(i);
                if (force->GetLongTermCombNo() > 0)
                    vx::AppendFormatCells(text, "%7d %6d %6s %6d %9.1lf %9.1lf %9.1lf %9.1lf %9.1lf %9.1lf\r\n", section,
                                     force->GetLoadCombNo(), stateText, force->GetLongTermCombNo(), f[1], f[3], f[5],
                                     f[0], f[2], f[4]);
                else
                    vx::AppendFormatCells(text, "%7d %6d %6s      - %9.1lf %9.1lf %9.1lf %9.1lf %9.1lf %9.1lf\r\n", section,
                                     force->GetLoadCombNo(), stateText, f[1], f[3], f[5], f[0], f[2], f[4]);
                ++lines;
            }
        }
        text += "\r\n";
    }
    return lines > 0 ? 1 : 0;
}
