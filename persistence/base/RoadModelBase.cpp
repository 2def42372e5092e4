// The road lines of a road-model base: the lines with a horizontal alignment in the object
// directory, their station range, the terrain height beside a line, the lines as new reference
// lines, and a reference line's point, direction and terrain height. None of these opens or closes
// the base but RetrieveZelpNameList when asked to.
//
// A road line is an object whose kind is 9 modulo 100; it is addressed by its 24-character
// identifier, blank-padded as the base stores it. The road-line routines give the points of a
// line in absolute coordinates; the terrain search takes coordinates relative to the base's
// origin, so every point is moved there first.
#include <cmath>
#include <cstring>

#include "database/StructureObjects.h"
#include "geometry/RefLine.h"
#include "model/Structure.h"
#include "persistence/base/VexaBase.h"

namespace {

constexpr int kRoadLineKind = 9;  // modulo 100
constexpr int kGet = 0, kGetElement = 20;
constexpr int kFindLine = 4, kFirstPoint = 5, kNextPoint = 6;
constexpr float kRoadTerrainReach = 10.0f;
constexpr float kAxisTerrainReach = 400.0f;
constexpr double kDegreesPerRadian = 180.0 / 3.14159265359;

// The identifier of a road line: the first 24 characters of name, blank-padded, and a zero.
struct Identifier {
    char text[25];
    explicit Identifier(const std::string& name) {
        std::memset(text, ' ', 24);
        text[24] = '\0';
        for (size_t i = 0; i < 24 && i < name.size() && name[i] != '\0'; ++i) text[i] = name[i];
    }
};

// One point of a road line as the road-line routine delivers it.
struct RoadPoint {
    double first = 0, second = 0, station = 0;
};

// Reads a point of the line found last (mode 5 the first, 6 the next): false when none was read;
// *last is set when it is the line's last point.
bool ReadPoint(CqStructure& q, int mode, RoadPoint& p, bool* last) {
    char scratch[25] = {};
    int c1 = 0, c2 = 0, code = 0, end = 0;
    double r1 = 0, r2 = 0, a = 0;
    if (q.qhghor(mode, scratch, &c2, &c1, &p.first, &p.second, &code, &p.station, &r1, &r2, &a, &end) != 0)
        return false;
    *last = end == -1;
    return true;
}

bool FindLine(CqStructure& q, const std::string& name) {
    Identifier id(name);
    int c1 = 0, c2 = 0, code = 0, end = 0;
    double first = 0, second = 0, station = 0, r1 = 0, r2 = 0, a = 0;
    return q.qhghor(kFindLine, id.text, &c2, &c1, &first, &second, &code, &station, &r1, &r2, &a, &end) == 0 &&
           end == 0;
}

// Steps the directory (mode 1 first, 2 next) to the next road line that has a horizontal
// alignment; the outputs as ReadFirstHorRoadGeom gives them.
int ReadHorRoadGeom(CqStructure* q, long mode, char* name, int& hasMore, int& objectClass, int& code,
                    double& startStation, double& endStation) {
    hasMore = 0;
    startStation = endStation = 0.0;
    objectClass = code = -1;
    if (name) name[0] = '\0';
    if (!q) return 0;
    long end = 0;
    // After the first step every further one goes on from there: stepping "first" again would
    // find the same object for ever once it is no road line (a base that holds a project too).
    long next = 2;
    for (q->qubrhp(&mode, &end); end == 0; q->qubrhp(&next, &end)) {
        int c1 = 0, c2 = 0, kind = 0;
        char id[25] = {};
        if (q->qulahp(&c1, &c2, id, &kind) != 0) continue;
        objectClass = c1, code = c2;
        if (kind % 100 != kRoadLineKind) continue;
        long k1 = CVexaBase::kObjectClass, k2 = CVexaBase::kObjectCode;
        HorSegmentStruct rec{};
        char ident[25] = {};
        std::memcpy(ident, id, 24);
        if (!q->QuObjHorSegment(kGet, 1, &k1, &k2, &rec, ident)) continue;
        startStation = endStation = rec.startStation;
        // Each element read reaches the next point: a line with at least two points has more than
        // its start, and its last point's station ends it.
        while (q->QuObjHorSegment(kGetElement, 1, &k1, &k2, &rec, ident)) {
            hasMore = 1;
            endStation = rec.endStation;
        }
        if (name) {
            std::memcpy(name, id, 24);
            name[24] = '\0';
        }
        return 1;
    }
    return 0;
}

}  // namespace

int CVexaBase::ReadFirstHorRoadGeom(char* name, int& hasMore, int& objectClass, int& code, double& startStation,
                                    double& endStation) {
    return ReadHorRoadGeom(m_Handle.get(), 1, name, hasMore, objectClass, code, startStation, endStation);
}

int CVexaBase::ReadNextHorRoadGeom(char* name, int& hasMore, int& objectClass, int& code, double& startStation,
                                   double& endStation) {
    return ReadHorRoadGeom(m_Handle.get(), 2, name, hasMore, objectClass, code, startStation, endStation);
}

int CVexaBase::DoesHorRoadGeomExist(const std::string& name) {
    if (!m_Handle) return 0;
    Identifier id(name);
    long k1 = kObjectClass, k2 = kObjectCode;
    HorSegmentStruct rec{};
    return m_Handle->QuObjHorSegment(kGet, 1, &k1, &k2, &rec, id.text);
}

int CVexaBase::ReadHorizontalLineGeometry(int, int, const std::string& name, double& startStation, double& endStation) {
    startStation = endStation = 0.0;
    if (!m_Handle || !FindLine(*m_Handle, name)) return 0;
    RoadPoint p;
    bool last = false;
    if (!ReadPoint(*m_Handle, kFirstPoint, p, &last)) return 0;
    startStation = endStation = p.station;
    while (!last && ReadPoint(*m_Handle, kNextPoint, p, &last)) endStation = p.station;
    return 1;
}

int CVexaBase::ReadTerrainHeightAtGivenStationNo(int, int, const std::string& name, double station, double& height) {
    height = 0.0;
    if (!m_Handle || !(station == station) || !FindLine(*m_Handle, name)) return 0;
    CqStructure& q = *m_Handle;
    RoadPoint reached;
    bool last = false;
    if (!ReadPoint(q, kFirstPoint, reached, &last) || station < reached.station) return 0;
    RoadPoint previous;
    do {
        if (last) return 0;  // the line ends before the station
        previous = reached;
        if (!ReadPoint(q, kNextPoint, reached, &last)) return 0;
    } while (reached.station < station);
    const double span = reached.station - previous.station;
    if (!(span > 0.0)) return 0;
    const double x = previous.first + (reached.first - previous.first) * (station - previous.station) / span;
    const double y = previous.second + (reached.second - previous.second) * (station - previous.station) / span;
    double localX = 0, localY = 0;
    q.quboff(static_cast<float>(x), static_cast<float>(y), &localX, &localY);
    double found = 0.0;
    if (q.qhfhoy(1, static_cast<float>(localX), static_cast<float>(localY), kRoadTerrainReach, &found) != 0) return 0;
    height = found;
    return 1;
}

int CVexaBase::RetrieveZelpNameList(int openFlag, int, ObjList<CRefLine>* lines, CStructure* structure) {
    if (!lines || !structure) return 0;
    if (openFlag && !OpenVexaBase()) return 0;
    char name[25] = {};
    int hasMore = 0, objectClass = 0, code = 0;
    double start = 0, end = 0;
    for (int found = ReadFirstHorRoadGeom(name, hasMore, objectClass, code, start, end); found;
         found = ReadNextHorRoadGeom(name, hasMore, objectClass, code, start, end)) {
        if (!hasMore) continue;  // a lone point is no line
        // The base pads an identifier with blanks to its 24 characters; the padding is no part of
        // the line's name (a search pads the name again).
        std::string lineName(name, strnlen(name, 24));
        lineName.erase(lineName.find_last_not_of(' ') + 1);
        auto line = std::make_unique<CRefLine>(structure->GetFirstFreeRefLineNo(), lineName, 1);
        line->SetFeatureCode(code);
        line->SetGroupNo(objectClass);
        line->SetRoadModel(1);
        line->SetStationMinPlot(start);
        line->SetStationMaxPlot(end);
        lines->AddTail(std::move(line));
    }
    if (openFlag) CloseBase();
    return 1;
}

int CVexaBase::GetAxisCoordAtGivenStationNo(CRefLine* line, double station, double& x, double& y, double& z,
                                            double& direction, double& terrain) {
    terrain = 0.0;
    if (!line) return 0;
    double d[3] = {}, c[3] = {};
    line->CalcDirByStation(station, d);
    line->CalcCoordByStation(station, c);
    x = c[0], y = c[1], z = c[2];
    direction = std::atan2(d[1], d[0]) * kDegreesPerRadian;
    if (!m_Handle) return 0;
    double localX = 0, localY = 0;
    m_Handle->quboff(x, y, &localX, &localY);
    double found = 0.0;
    if (m_Handle->qhfhoy(1, static_cast<float>(localX), static_cast<float>(localY), kAxisTerrainReach, &found) != 0)
        return 0;
    terrain = found;
    return 1;
}
