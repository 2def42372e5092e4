#pragma once
// The tests' own writer of road-model bases: the bases a road-design program leaves, which the
// frame program's road-model import page and a project's map read. A base holds road lines, each
// one object of the base named by its 24-character identifier: a chain of horizontal points (the
// first a line's start, each further point the end of the element before it, whose radii and
// clothoid parameter give its kind) and, when given, a chain of vertical elements.
//
// With a structure given, the base also holds that project as structure 1 (written as
// --base-save writes it) before the road lines are added, so that one base can be read both as a
// road model and through --base-open.
#include <cstring>
#include <string>
#include <vector>

#include "database/StructureObjects.h"
#include "model/Structure.h"
#include "persistence/base/BaseKinds.h"
#include "persistence/base/VexaBase.h"

namespace roadbase {

// One point of a road line's horizontal chain: station (m), plan coordinates north and east (m),
// start and end radius of the element that ends here (0: straight) and its clothoid parameter.
struct HorPoint {
    double station, north, east, r1 = 0.0, r2 = 0.0, a = 0.0;
};

// One vertical element, from the end of the one before (or from the line's start): end station,
// end height (m) and radius (0: a straight grade).
struct VerElement {
    double endStation, endZ, radius = 0.0;
};

struct RoadLine {
    std::string name;  // the first 24 characters are its identifier
    std::vector<HorPoint> points;
    double startZ = 0.0;              // the height at the first point, when elements follow
    std::vector<VerElement> profile;  // empty: no vertical alignment
};

// Writes a new base at `stem` (no extension) holding the road lines, and `project` as
// structure 1 when given. False with `why` set when a step fails.
inline bool WriteRoadModelBase(const std::string& stem, const std::vector<RoadLine>& lines, std::string* why,
                               CStructure* project = nullptr) {
    CVexaBase base(2);
    base.SetBaseNo(1);
    auto fail = [&](const std::string& what) {
        if (why) *why = what + (base.LastError().empty() ? "" : ": " + base.LastError());
        base.CloseBase();
        return false;
    };
    if (project) {
        base.SetStructureNo(project->GetNo());
        if (!WriteProjectToNewBase(base, *project, stem)) return fail("the project was not written");
        if (!base.OpenExistingBase(stem + ".GDD", 0)) return fail("the base does not open again");
    } else if (!base.OpenNewBase(stem)) {
        return fail("the base was not made");
    }
    CqStructure& q = *base.GetQuaPtr();
    for (const RoadLine& line : lines) {
        char id[25] = {};
        std::strncpy(id, line.name.c_str(), 24);
        int end = 0;
        for (size_t i = 0; i < line.points.size(); ++i) {
            HorPoint p = line.points[i];
            int c1 = 3, c2 = 7, code = static_cast<int>(i) + 1;
            if (q.qhghor(i == 0 ? 2 : 3, id, &c2, &c1, &p.north, &p.east, &code, &p.station, &p.r1, &p.r2, &p.a,
                         &end) != 0)
                return fail(line.name + ": horizontal point " + std::to_string(i + 1) + " was not written");
        }
        if (line.profile.empty()) continue;
        long c1 = CVexaBase::kObjectClass, c2 = CVexaBase::kObjectCode;
        VerSegmentStruct v{};
        v.startStation = line.points.empty() ? 0.0 : line.points.front().station;
        v.startZ = line.startZ;
        char pid[25] = {};
        std::strncpy(pid, line.name.c_str(), 24);
        if (!q.QuObjVerSegment(5, 1, &c1, &c2, &v, pid)) return fail(line.name + ": the profile was not begun");
        for (const VerElement& e : line.profile) {
            v.endStation = e.endStation, v.endZ = e.endZ, v.radius = e.radius;
            if (!q.QuObjVerSegment(25, 1, &c1, &c2, &v, pid))
                return fail(line.name + ": a vertical element was not written");
        }
    }
    if (!base.CloseBase()) return fail("the base was not closed");
    return true;
}

}  // namespace roadbase
