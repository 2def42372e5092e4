// The alignments and the coordinate points of a reference line, kept as road-line geometry: the
// horizontal alignment as the point chain of a road line of type 50 with one element per point
// and its segment type in point attribute 309, the vertical alignment as the vertical elements of
// the same road line (the longitudinal profile of a road line addressed by identifier), the
// coordinate points as the point chain of a line of type 51 with their heights.
//
// Reading carries its position in the road-line routines: op 0 (or 1 to 4) reads a line's first
// element and op 20 each next one, until the one read last was the last (m_roadAtEnd). Writing
// likewise: op 5 or 6 begins a line with its first point, op 25 appends each next element.
#include <cmath>
#include <cstring>
#include <limits>

#include "database/StructureObjects.h"

namespace {

constexpr int kRoadLineType = 50, kCoordLineType = 51;
constexpr int kHorizontal = 0, kVertical = 1, kCoordinates = 2;
constexpr int kElementTypeAttribute = 309;
constexpr int kGet = 0, kLast = 4, kWrite = 5, kUpdate = 6, kReadNext = 20, kWriteNext = 25, kDelete = 99;

}  // namespace

// The line an operation addresses: the 24 bytes that identify it (a MemID, or a blank-padded
// identifier) and whether it goes by identifier.
struct CqStructure::RoadAddress {
    bool byIdentifier = false;
    char ident[25] = {};
};

// Builds the line's address from the record's keys (or id) and, for ops 0 to 4, finds the line:
// op 0 exactly, 1 to 4 the first, next, previous or last one (the record's keys, or id, then
// name the line reached). 1 when found (or for other ops always).
int CqStructure::FindRoadAddress(int op, int byIdentifier, long* code1, long* code2, int type, int32_t* structure,
                                 int32_t* refLine, char* id, RoadAddress* road) {
    road->byIdentifier = byIdentifier != 0;
    if (road->byIdentifier) {
        std::memset(road->ident, ' ', 24);
        for (size_t i = 0; id && i < 24 && id[i] != '\0'; ++i) road->ident[i] = id[i];
    } else {
        int codelen = 0, prefixlen = 0;
        if (!QuObjIDConstructModel(type, 1, *structure, *refLine, 0.0, 0, 0, 0, &codelen, &prefixlen, road->ident))
            return 0;
        if (id) std::memcpy(id, road->ident, 24);
    }
    if (op < kGet || op > kLast) return 1;
    if (op == kGet)
        return road->byIdentifier ? QuFindAndReadObjectWithID(road->ident) : QuFindAndReadObjectWithMemID(road->ident);
    if (road->byIdentifier) {
        char reached[25] = {};
        std::memcpy(reached, road->ident, 24);
        if (QuFindCLID(op, reached) != 1) return 0;
        std::memcpy(road->ident, reached, 24);
        if (id) std::memcpy(id, reached, 24);
        return 1;
    }
    // Every line of the structure qualifies: the held keys reach past the parent prefix.
    int every[10] = {1, 1, 1, 1};
    if (QuMemObjectFunc(op, every, code1, code2, type, *structure, *refLine, 0.0, 0, 0, 0) != kReadRecord) return 0;
    std::memcpy(road->ident, &HeadImage()[2], 24);
    const auto* m = reinterpret_cast<const unsigned char*>(road->ident);
    *refLine = m[6] << 8 | m[7];
    if (id) std::memcpy(id, road->ident, 24);
    return 1;
}

// Deletes the whole line the address names: 1, or 0 when there is none.
int CqStructure::DeleteRoadLine(RoadAddress& road) {
    if (road.byIdentifier) return QuFindCLID(0, road.ident) == 1 && qusobj(0) == 0 ? 1 : 0;
    return QuFindAndReadObjectWithMemID(road.ident) == 1 && QuDeleteObjectWithMemID() == 1 ? 1 : 0;
}

int CqStructure::QuObjHorSegment(int op, int byIdentifier, long* code1, long* code2, HorSegmentStruct* seg, char* id) {
    RoadAddress road;
    if (!FindRoadAddress(op, byIdentifier, code1, code2, kRoadLineType, &seg->structure, &seg->refLine, id, &road))
        return 0;
    int c1 = static_cast<int>(*code1), c2 = static_cast<int>(*code2), code = 0, end = 0;
    double first = 0, second = 0, station = 0, r1 = 0, r2 = 0, a = 0;
    char scratch[25] = {};
    bool& atEnd = m_roadAtEnd[kHorizontal];
    switch (op) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 4:
        atEnd = true;
        if (qhghor(road.byIdentifier ? 4 : 11, road.ident, &c2, &c1, &first, &second, &code, &station, &r1, &r2, &a,
                   &end) ||
            end != 0)
            return 0;
        if (qhghor(5, scratch, &c2, &c1, &first, &second, &code, &station, &r1, &r2, &a, &end)) return 0;
        *code1 = c1, *code2 = c2;
        atEnd = end != 0;
        seg->startStation = seg->endStation = station;
        seg->startX = seg->endX = first;
        seg->startY = seg->endY = second;
        seg->startRadius = r1, seg->endRadius = r2, seg->clothoidA = a;
        seg->segment = code, seg->segmentType = 0;
        return 1;
    case kReadNext: {
        if (atEnd) return 0;
        if (qhghor(6, scratch, &c2, &c1, &first, &second, &code, &station, &r1, &r2, &a, &end)) {
            atEnd = true;
            return 0;
        }
        atEnd = end != 0;
        seg->startStation = seg->endStation, seg->startX = seg->endX, seg->startY = seg->endY;
        seg->endStation = station, seg->endX = first, seg->endY = second;
        seg->startRadius = r1, seg->endRadius = r2, seg->clothoidA = a, seg->segment = code;
        long type = 0, spare = 0;
        if (QuFindFixedPtAttr(kElementTypeAttribute)) QuAttrElementType(0, &type, &spare);
        seg->segmentType = static_cast<int32_t>(type);
        return 1;
    }
    case kWrite:
    case kUpdate: {
        const bool exists = road.byIdentifier ? QuFindAndReadObjectWithID(road.ident) == 1
                                              : QuFindAndReadObjectWithMemID(road.ident) == 1;
        if (exists != (op == kUpdate)) return 0;
        // The line begins at the record's start; the element code of that first point is 0.
        station = seg->startStation, first = seg->startX, second = seg->startY;
        if (qhghor(12, road.ident, &c2, &c1, &first, &second, &code, &station, &r1, &r2, &a, &end)) return 0;
        QuSaveObjectInLargeStack(kRoadLineType);
        return op == kWrite ? kWriteRecord : kRewriteRecord;
    }
    case kWriteNext: {
        code = seg->segment, station = seg->endStation, first = seg->endX, second = seg->endY;
        r1 = seg->startRadius, r2 = seg->endRadius, a = seg->clothoidA;
        if (qhghor(3, road.ident, &c2, &c1, &first, &second, &code, &station, &r1, &r2, &a, &end)) return 0;
        long type = seg->segmentType, spare = 0;
        QuAttrElementType(QuFindFixedPtAttr(kElementTypeAttribute) ? -2 : 2, &type, &spare);
        return 1;
    }
    case kDelete: return DeleteRoadLine(road);
    default: return 0;
    }
}

int CqStructure::QuObjVerSegment(int op, int byIdentifier, long* code1, long* code2, VerSegmentStruct* seg, char* id) {
    RoadAddress road;
    if (!FindRoadAddress(op, byIdentifier, code1, code2, kRoadLineType, &seg->structure, &seg->refLine, id, &road))
        return 0;
    int c1 = static_cast<int>(*code1), c2 = static_cast<int>(*code2), code = 0, end = 0;
    // Station, elevation, radius; the fourth and fifth values are 0.
    double v[5] = {};
    char scratch[25] = {};
    bool& atEnd = m_roadAtEnd[kVertical];
    // The vertical elements of a line by MemID, the longitudinal profile of one by identifier. A
    // read that finds no value leaves v[0] not a number.
    const auto routine = [&](int byMemId, int byId, char* ident) {
        v[0] = std::numeric_limits<double>::quiet_NaN();
        if (!road.byIdentifier) return qhgvrt(byMemId, ident, &c2, &c1, &code, v, &end);
        code = 0;
        return qhglnp(byId, ident, &c2, &c1, v, &end);
    };
    const auto write = [&](int byMemId, int byId, double station, double z, double radius) {
        v[0] = station, v[1] = z, v[2] = radius, v[3] = v[4] = 0.0;
        if (!road.byIdentifier) return qhgvrt(byMemId, road.ident, &c2, &c1, &code, v, &end);
        return qhglnp(byId, road.ident, &c2, &c1, v, &end);
    };
    switch (op) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 4:
        atEnd = true;
        if (routine(14, 4, road.ident) || end != 0) return 0;
        if (routine(5, 5, scratch) || std::isnan(v[0])) return 0;
        *code1 = c1, *code2 = c2;
        atEnd = end != 0;
        seg->startStation = seg->endStation = v[0];
        seg->startZ = seg->endZ = v[1];
        seg->radius = v[2], seg->segment = code;
        return 1;
    case kReadNext:
        if (atEnd) return 0;
        if (routine(6, 6, scratch) || std::isnan(v[0])) {
            atEnd = true;
            return 0;
        }
        atEnd = end != 0;
        seg->startStation = seg->endStation, seg->startZ = seg->endZ;
        seg->endStation = v[0], seg->endZ = v[1], seg->radius = v[2], seg->segment = code;
        return 1;
    case kWrite:
    case kUpdate: {
        // The vertical part (or profile) must be missing for a write and present for an update.
        if (routine(14, 4, road.ident)) return 0;
        if ((end == 0) != (op == kUpdate)) return 0;
        // The first element holds the start; its code and radius are 0.
        code = 0;
        if (write(12, 2, seg->startStation, seg->startZ, 0.0)) return 0;
        QuSaveObjectInLargeStack(kRoadLineType);
        return op == kWrite ? kWriteRecord : kRewriteRecord;
    }
    case kWriteNext: code = seg->segment; return write(3, 3, seg->endStation, seg->endZ, seg->radius) == 0 ? 1 : 0;
    case kDelete: return DeleteRoadLine(road);
    default: return 0;
    }
}

int CqStructure::QuObjCoord(int op, long* code1, long* code2, CoordStruct* c) {
    RoadAddress road;
    if (!FindRoadAddress(op, 0, code1, code2, kCoordLineType, &c->structure, &c->refLine, nullptr, &road)) return 0;
    int c1 = static_cast<int>(*code1), c2 = static_cast<int>(*code2), code = 0, end = 0;
    double first = 0, second = 0, station = 0, r1 = 0, r2 = 0, a = 0;
    char scratch[25] = {};
    bool& atEnd = m_roadAtEnd[kCoordinates];
    // The point read last into the record, with its height.
    const auto deliver = [&](int pointType) {
        double n = 0, e = 0, h = 0;
        quhnpk(&n, &e, &h);
        c->point = code, c->pointType = pointType;
        c->station = station, c->x = first, c->y = second, c->z = h;
        atEnd = end != 0;
        return 1;
    };
    // The height of the point written last.
    const auto height = [&] {
        double n = 0, e = 0, h = 0;
        return quhnpk(&n, &e, &h) == 0 && quwrpk(n, e, c->z) == 0;
    };
    switch (op) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 4:
        atEnd = true;
        if (qhghor(11, road.ident, &c2, &c1, &first, &second, &code, &station, &r1, &r2, &a, &end) || end != 0)
            return 0;
        if (qhghor(5, scratch, &c2, &c1, &first, &second, &code, &station, &r1, &r2, &a, &end)) return 0;
        *code1 = c1, *code2 = c2;
        return deliver(1);
    case kReadNext:
        if (atEnd) return 0;
        if (qhghor(6, scratch, &c2, &c1, &first, &second, &code, &station, &r1, &r2, &a, &end)) {
            atEnd = true;
            return 0;
        }
        return deliver(2);
    case kWrite:
    case kUpdate:
    case kWriteNext: {
        if (op != kWriteNext && (QuFindAndReadObjectWithMemID(road.ident) == 1) != (op == kUpdate)) return 0;
        code = c->point, station = c->station, first = c->x, second = c->y;
        if (qhghor(op == kWriteNext ? 3 : 12, road.ident, &c2, &c1, &first, &second, &code, &station, &r1, &r2, &a,
                   &end) ||
            !height())
            return 0;
        if (op == kWriteNext) return 1;
        QuSaveObjectInLargeStack(kCoordLineType);
        return op == kWrite ? kWriteRecord : kRewriteRecord;
    }
    case kDelete: return DeleteRoadLine(road);
    default: return 0;
    }
}
