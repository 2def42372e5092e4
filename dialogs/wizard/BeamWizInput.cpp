// The wizard's page vectors and its input file. Every value read from a file is checked against
// its page's range or list before any of its line is taken: a hand-made file must not carry a
// span count past the combination table or a class the design parameters have no set for.
#include "dialogs/wizard/BeamWizInput.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <span>

#include "platform/Format.h"
#include "platform/TextFile.h"

namespace vx {

namespace {

constexpr int kCounts[kBeamWizLines] = {10, 4, 4, 4, 4, 4, 4, 4, 6, 6, 6, 6, 7};

// One value's check: a range (lo … hi), or a list, or a flag.
struct Check {
    const char* name;
    double lo, hi;
    std::span<const double> list = {};
    bool whole = false;
};

constexpr double kFlags[] = {0, 1};
constexpr double kSectionTypes[] = {1};

constexpr Check kSystem[] = {{"left cantilever", 0, 1e9},
                             {"right cantilever", 0, 1e10},
                             {"number of spans", 1, 5, {}, true},
                             {"span 1", 0, 1e6},
                             {"span 2", 0, 1e6},
                             {"span 3", 0, 1e6},
                             {"span 4", 0, 1e6},
                             {"span 5", 0, 1e6},
                             {"left clamping", 0, 0, kFlags},
                             {"right clamping", 0, 0, kFlags}};
constexpr Check kSection[] = {{"section type", 0, 0, kSectionTypes},
                              {"concrete grade", 0, 0, kBeamWizGrades},
                              {"width", 0, 1e6},
                              {"height", 0, 1e6}};
constexpr Check kReinf[] = {{"cover", 0, 0, kBeamWizCovers},
                            {"steel grade", 0, 0, kBeamWizSteels},
                            {"bar diameter", 0, 0, kBeamWizBars},
                            {"stirrup diameter", 0, 0, kBeamWizStirrups}};
constexpr Check kStdLoads[] = {
    {"load width", 0, 1e6}, {"dead weight", 0, 1e6}, {"snow load", 0, 1e6}, {"live load", 0, 0, kBeamWizLiveLoads}};
constexpr Check kPoint[] = {
    {"position", 0, 1e6}, {"load", -1e300, 1e300}, {"ULS factor", -1e300, 1e300}, {"SLS factor", -1e300, 1e300}};
constexpr Check kLine[] = {{"start", -1e300, 1e300},      {"start intensity", -1e300, 1e300},
                           {"end", -1e300, 1e300},        {"end intensity", -1e300, 1e300},
                           {"ULS factor", -1e300, 1e300}, {"SLS factor", -1e300, 1e300}};
constexpr Check kCalc[] = {{"material factor", 0, 1, {}, true},
                           {"environmental class", 0, 2, {}, true},
                           {"ULS flag", 0, 0, kFlags},
                           {"SLS flag", 0, 0, kFlags},
                           {"minimum-reinforcement flag", 0, 0, kFlags},
                           {"standard-loads flag", 0, 0, kFlags},
                           {"additional-loads flag", 0, 0, kFlags}};

std::span<const Check> ChecksOf(int index) {
    if (index == 0) return kSystem;
    if (index == 1) return kSection;
    if (index == 2) return kReinf;
    if (index == 3) return kStdLoads;
    if (index <= 7) return kPoint;
    if (index <= 11) return kLine;
    return kCalc;
}

std::string Refusal(const Check& c, double v) {
    const std::string value = Format("%g", v);
    if (!std::isfinite(v)) return Format("%s %s is not a number", c.name, value.c_str());
    if (!c.list.empty()) return Format("%s %s is not in the list", c.name, value.c_str());
    if (c.whole && v != std::floor(v)) return Format("%s %s is not a whole number", c.name, value.c_str());
    return Format("%s %s is not %g to %g", c.name, value.c_str(), c.lo, c.hi);
}

bool Passes(const Check& c, double v) {
    if (!std::isfinite(v)) return false;
    if (!c.list.empty()) return std::find(c.list.begin(), c.list.end(), v) != c.list.end();
    if (c.whole && v != std::floor(v)) return false;
    return v >= c.lo && v <= c.hi;
}

}  // namespace

int BeamWizLineCount(int index) { return index >= 0 && index < kBeamWizLines ? kCounts[index] : 0; }

std::vector<double> GetBeamWizLine(const BeamWizInput& in, int index) {
    switch (index) {
    case 0:
        return {
            in.leftCant, in.rightCant,           double(in.spans),       in.span[0], in.span[1], in.span[2], in.span[3],
            in.span[4],  double(in.leftClamped), double(in.rightClamped)};
    case 1: return {double(in.sectionType), double(in.grade), in.width, in.height};
    case 2: return {in.cover, in.steel, in.bar, in.stirrup};
    case 3: return {in.loadWidth, in.deadWeight, in.snow, in.live};
    case 12:
        return {double(in.materialFactor), double(in.envClass), double(in.uls),     double(in.sls),
                double(in.minReinf),       double(in.stdLoads), double(in.addLoads)};
    default: break;
    }
    if (index >= 4 && index <= 7) {
        const BeamWizPointLoad& p = in.point[size_t(index - 4)];
        return {p.x, p.load, p.ulsFactor, p.slsFactor};
    }
    if (index >= 8 && index <= 11) {
        const BeamWizLineLoad& q = in.line[size_t(index - 8)];
        return {q.x1, q.q1, q.x2, q.q2, q.ulsFactor, q.slsFactor};
    }
    return {};
}

std::string SetBeamWizLine(BeamWizInput& in, int index, const std::vector<double>& v) {
    const int count = BeamWizLineCount(index);
    if (count == 0) return "no such line";
    if (static_cast<int>(v.size()) < count) return Format("%d numbers where %d are needed", int(v.size()), count);
    const std::span<const Check> checks = ChecksOf(index);
    for (int i = 0; i < count; ++i)
        if (!Passes(checks[size_t(i)], v[size_t(i)])) return Refusal(checks[size_t(i)], v[size_t(i)]);
    switch (index) {
    case 0:
        in.leftCant = v[0];
        in.rightCant = v[1];
        in.spans = int(v[2]);
        std::copy(v.begin() + 3, v.begin() + 8, in.span.begin());
        in.leftClamped = v[8] != 0;
        in.rightClamped = v[9] != 0;
        break;
    case 1:
        in.sectionType = int(v[0]);
        in.grade = int(v[1]);
        in.width = v[2];
        in.height = v[3];
        break;
    case 2:
        in.cover = v[0];
        in.steel = v[1];
        in.bar = v[2];
        in.stirrup = v[3];
        break;
    case 3:
        in.loadWidth = v[0];
        in.deadWeight = v[1];
        in.snow = v[2];
        in.live = v[3];
        break;
    case 12:
        in.materialFactor = int(v[0]);
        in.envClass = int(v[1]);
        in.uls = v[2] != 0;
        in.sls = v[3] != 0;
        in.minReinf = v[4] != 0;
        in.stdLoads = v[5] != 0;
        in.addLoads = v[6] != 0;
        break;
    default:
        if (index <= 7)
            in.point[size_t(index - 4)] = BeamWizPointLoad{v[0], v[1], v[2], v[3]};
        else
            in.line[size_t(index - 8)] = BeamWizLineLoad{v[0], v[1], v[2], v[3], v[4], v[5]};
        break;
    }
    return {};
}

std::string BeamWizFileText(const BeamWizInput& in) {
    std::string text;
    for (int i = 0; i < kBeamWizLines; ++i) {
        const std::vector<double> v = GetBeamWizLine(in, i);
        for (size_t k = 0; k < v.size(); ++k) AppendFormat(text, k ? " %lf" : "%lf", v[k]);
        text += "\r\n";
    }
    return text;
}

int ReadBeamWizText(const std::string& text, BeamWizInput& in, int& badLine, std::string& why,
                    void (*onLine)(void*, int), void* context) {
    why.clear();
    badLine = 0;
    const std::vector<std::string> lines = SplitLines(text);
    for (int i = 0; i < kBeamWizLines; ++i) {
        if (i >= static_cast<int>(lines.size())) return 0;
        std::vector<double> values;
        const char* at = lines[size_t(i)].c_str();
        for (;;) {
            char* end = nullptr;
            const double v = StrToD(at, &end);
            if (end == at) break;
            values.push_back(v);
            at = end;
        }
        // Anything but blanks after the numbers is a fault of the line, not a shorter line.
        while (*at == ' ' || *at == '\t') ++at;
        if (*at != '\0' && static_cast<int>(values.size()) < BeamWizLineCount(i)) {
            badLine = i + 1;
            why = Format("\"%s\" is not a number", at);
            return 0;
        }
        const std::string refused = SetBeamWizLine(in, i, values);
        if (!refused.empty()) {
            badLine = i + 1;
            why = refused;
            return 0;
        }
        if (onLine) onLine(context, i);
    }
    return 1;
}

}  // namespace vx
