// Rules of the string table:
// 1. The built-in table holds the frame program's and the class library's strings as one table, so
//    that every program (vexa-batch acts as the frame program) finds both by number.
// 2. A registered text replaces the built-in one of the same number.
// 3. A number that neither holds gives false and an empty text.
// 4. The current resource module's strings (SetStringSource) come before both.
// 5. The class library's own texts whose numbers the frame program's table gives other words (the
//    design result listings' 63052, 63055, 63056) live in a table of their own, with the other
//    texts of those listings. LoadLibraryString asks a registered text first (the running
//    program's own table), then that table, and never the frame program's texts.
#include "platform/StringTable.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "platform/StringSource.h"

namespace vx {

namespace {

struct BuiltInString {
    int id;
    const char* text;
};

// Keep in ascending id order: looked up by binary search.
const BuiltInString kBuiltIn[] = {
    // The class library's caption of the progress dialog.
    {1, "Save Progress"},
    // The design program's title, the caption of its own boxes.
    {128, "VexaDesign"},
    // The design program's labels of a circular section's radii.
    {34001, "Inner Rad."},
    {34002, "Outer Rad."},
    // The class library's unit of strains in per mille.
    {35064, "o/oo"},
    // The design program's texts of the capacity-chart page.
    {35072, "Station no."},
    {35080, "ULS"},
    {35081, "PLS"},
    {35082, "SLS"},
    {35083, "Limit state"},
    {35084, "Section no."},
    {35085, "Ref. line no."},
    {35086, "Chart title:"},
    {35087, "Chart no.:"},
    // The design program's box when a new section's properties cannot be computed.
    {40036, "Can't calculate section properties. Please check your input."},
    // The frame program's texts.
    {40300, "Element no"},
    {40302, "has no defined design sections\r\n"},
    {40306, "No nodes defined.\r\n"},
    {40314, "No eigenmodes are calculated for.\r\n"},
    // The class library's texts of the calculation frame.
    {41001, "Error!\n\nUnable to open or access temporary files! Run will be terminated!"},
    {41002, "Error!\n\nUnable to allocate enough memory! Run will be terminated!"},
    {41003, "Warning!\n\nNegative Stiffness value on main diagonal!"},
    {41004, "Error!\n\nZero stiffness on main diagonal! Run will be terminated!"},
    {41005, "Error!\n\nSystem too large! Run will be terminated!"},
    {41006, "Error!\n\nSystem with no degrees of freedom! Run will be terminated!"},
    {41007, "Error!\n\nBand width is too large!\nUnable to perform analysis!"},
    {41008, "Frame input data are incomplete!"},
    {41009, "Error!\n\nNot enough memory available!\nUnable to perform analysis."},
    {41010, "Building system matrices!"},
    {41011, "Deleting old loadcase results."},
    {41012, "Deleting old loadcombination results."},
    {41013, "Frame input data are incomplete \n for performing static analysis with traffic loads!"},
    // The class library's text of a torsion area whose cell cannot be built.
    {41106, "Unable to find all specified section points! Please check section point input data!"},
    // The class library's texts of the stirrup path check.
    {41116, "Not enough reinforcement points defined! Geometry not accepted!"},
    {41117, "Shear reinforcement can not start with a radius point! Geometry not accepted!"},
    {41118, "Shear reinforcement can not end with a radius point! Geometry not accepted!"},
    {41119, "Two consecutive radius points is not allowed! Geometry not accepted!"},
    // The design program's texts of the capacity-chart page.
    {62400, "Chart lines"},
    {62401, "Setup"},
    {62402, "Design par."},
    {62403, "Strain limits"},
    {62404, "Concrete:"},
    {62405, "Reinforc.:"},
    {62406, "Tendons:"},
    // The frame view's legend.
    {62560, "Geometric sections"},
    {62561, "Name"},
    {62562, "Max. displ. for all curves"},
    {62563, "Max. displ. for each curve"},
    {62564, "No."},
    {62565, "L.Case"},
    {62566, "Value [mm]"},
    {62567, "Max./min. sect.for. for all curves"},
    {62568, "Max./min. sect.for. for each curve"},
    // Also the frame program's extra line of a section legend's stress block.
    {63052, "Envelope curves are plotted"},
    {63053, "Type"},
    {63054, "Value [kN/ kNm]"},
    {63055, "L.Comb."},
    {63056, "Loadcases are plotted"},
    {63057, "Loadcombinations are plotted"},
    {63058, "Traffic loads are plotted"},
    {63059, "Sorted comb. lines are plotted"},
    {63060, "Traf.L."},
    {63061, "Line no."},
    // The section-force components, PL to MN.
    {63500, "PL"},
    {63501, "PM"},
    {63502, "PN"},
    {63503, "ML"},
    {63504, "MM"},
    {63505, "MN"},
};

// The class library's texts of the design result listings. Keep in ascending id order.
const BuiltInString kLibrary[] = {
    {35101, "Value"},
    {35113, "UR"},
    // Sub-area type names, by type 0 to 5.
    {35116, "BEAM"},
    {35117, "COLUMN"},
    {35118, "FLANGE"},
    {35119, "WEB"},
    {35120, "WALL"},
    {35121, "PLATE"},
    {63052, "Included elements:"},
    {63055, "Extreme values"},
    {63056, "Maximum utilization ratios"},
    {63070, "No results available for selected sections and loadcombinations"},
    {63088, "Maximum values "},
    {63089, "Minimum values"},
};

std::map<int, std::string>& Registered() {
    static std::map<int, std::string> t;
    return t;
}

template <size_t N>
const char* Find(const BuiltInString (&table)[N], int id) {
    auto it = std::lower_bound(std::begin(table), std::end(table), id,
                               [](const BuiltInString& s, int wanted) { return s.id < wanted; });
    return (it != std::end(table) && it->id == id) ? it->text : nullptr;
}

bool FromRegistered(int id, std::string& text) {
    auto it = Registered().find(id);
    if (it == Registered().end()) return false;
    text = it->second;
    return true;
}

bool FromTable(const char* found, std::string& text) {
    if (found) {
        text = found;
        return true;
    }
    text.clear();
    return false;
}

}  // namespace

void SetResourceString(int id, const std::string& text) { Registered()[id] = text; }

void AddResourceStrings(const std::map<int, std::string>& table) {
    for (const auto& [id, text] : table) Registered()[id] = text;
}

static const IStringSource*& CurrentSource() {
    thread_local const IStringSource* source = nullptr;
    return source;
}

const IStringSource* SetStringSource(const IStringSource* source) { return std::exchange(CurrentSource(), source); }

bool LoadPlatformString(int id, std::string& text) {
    return FromRegistered(id, text) || FromTable(Find(kBuiltIn, id), text);
}

bool LoadResourceString(int id, std::string& text) {
    if (const IStringSource* source = CurrentSource(); source && source->FindString(id, text)) return true;
    return LoadPlatformString(id, text);
}

bool LoadLibraryString(int id, std::string& text) {
    return FromRegistered(id, text) || FromTable(Find(kLibrary, id), text);
}

std::string LoadLibraryString(int id) {
    std::string s;
    LoadLibraryString(id, s);
    return s;
}

void RemoveResourceString(int id) { Registered().erase(id); }

std::string LoadResourceString(int id) {
    std::string s;
    LoadResourceString(id, s);
    return s;
}

}  // namespace vx
