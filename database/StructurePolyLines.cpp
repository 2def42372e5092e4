// Section points of a polyline: points of the polyline's object, all at (0, 0, 0), each carrying
// its section point record as point attribute 240, and the handle's table of the current
// polyline's points and keys.
//
// States of the table:
// 1. Empty (loaded false): no polyline was read or written yet, or the last one was deleted
//    (QuObjPolyLine with op 98 or 99). Every section point operation refuses.
// 2. Loaded: a polyline read or written by QuObjPolyLine; QuReadPointsInPolyLine walked its
//    points, the current entry is none and the next chain rewrite starts at the first point.
// 3. Rewriting: after the first chain rewrite or insert (QuWritePointInCurrentPolyLine modes 6 and
//    7) each chain rewrite takes the point after the one rewritten last.
// Every operation first makes the polyline's object current again (MakePolyLineCurrent), so that
// the point it touches is always one of that polyline's.
#include <cmath>
#include <cstring>

#include "database/StructureObjects.h"

namespace {

constexpr int kSectPointAttribute = 240;
constexpr int kKeyOffset = 24;              // the point's key, a double
constexpr double kSameKey = 9e-6;           // keys closer than this name one point
constexpr int kClearedBytes[2] = {94, 95};  // written as zero: they carry nothing

double KeyOf(const void* record) {
    double key;
    std::memcpy(&key, static_cast<const unsigned char*>(record) + kKeyOffset, 8);
    return key;
}

}  // namespace

int CqStructure::QuObjPolyLine(int op, int* mask, long* code1, long* code2, PolyLineStruct* rec) {
    const int answer = QuObjRecord(Kind<PolyLineStruct>(), op, mask, code1, code2, rec);
    if (op == kDelete || op == kDeleteWithoutIndex) {
        if (answer == kDone) m_polyLine = PolyLineTable{};
    } else if (answer == kDone && op != kCut && op != kCopy && op != kPaste) {
        QuReadPointsInPolyLine(rec->structure, rec->key2, rec->key3, rec->key4);
    }
    return answer;
}

int CqStructure::QuReadPointsInPolyLine(int structure, int refline, double station, int polyline) {
    m_polyLine = PolyLineTable{};
    m_polyLine.loaded = true;
    m_polyLine.structure = structure;
    m_polyLine.refLine = refline;
    m_polyLine.station = station;
    m_polyLine.polyLine = polyline;
    m_polyLine.object = QlGetCurrObjectNo();
    m_polyLine.firstRewrite = true;
    if (!QuAreTherePtInObj()) return 1;
    double n = 0, e = 0, h = 0;
    int end = 0;
    if (qufipk(&n, &e, &h, &end)) return 1;
    // A chain visits no more points than the data file holds.
    for (int64_t step = 0; step <= DataEnd() / 5; ++step) {
        const int32_t point = PointAddress();
        if (QuFindFixedPtAttr(kSectPointAttribute)) m_polyLine.entries.push_back({point, KeyOf(AttributeBuffer() + 1)});
        if (end || qunxpk(&n, &e, &h, &end)) break;
    }
    return 1;
}

bool CqStructure::MakePolyLineCurrent() {
    if (!m_polyLine.loaded) return false;
    if (QlGetCurrObjectNo() == m_polyLine.object && HeadAddress() != 0) return true;
    return qugthp(static_cast<int>(m_polyLine.object)) == 0;
}

int CqStructure::QuFindPointInCurrentPolyLine(int mode, double key) {
    const auto& entries = m_polyLine.entries;
    const int count = static_cast<int>(entries.size());
    int index = -1, answer = 1;
    switch (mode) {
    case 0:
        for (int i = 0; i < count && index < 0; ++i) {
            if (std::fabs(entries[size_t(i)].key - key) < kSameKey)
                index = i;
            else if (entries[size_t(i)].key > key)
                index = i, answer = -1;
        }
        break;
    case 1: index = count > 0 ? 0 : -1; break;
    case 2: index = m_polyLine.current + 1 < count ? m_polyLine.current + 1 : -1; break;
    case 3: index = m_polyLine.current > 0 ? m_polyLine.current - 1 : -1; break;
    case 4: index = count - 1; break;
    default: break;
    }
    if (index < 0 || !MakePolyLineCurrent()) return 0;
    m_polyLine.current = index;
    if (!QuSetPointAddress(entries[size_t(index)].point)) return 0;
    return answer;
}

int CqStructure::ReadSectPoint(SectPointStruct* pt) {
    if (!QuFindFixedPtAttr(kSectPointAttribute)) return 0;
    QuAttrSectPoint(0, pt);
    return 1;
}

// Writes pt as attribute 240 of the current point: new (mode 2) or over the one it has (-2). An
// error this raises is cleared: 0 then, 1 when written.
int CqStructure::WriteSectPoint(int mode, SectPointStruct* pt) {
    const bool clean = GetErrorWord() == 0;
    QuAttrSectPoint(mode, pt);
    if (GetErrorWord() == 0) return 1;
    if (clean) qunerr();
    return 0;
}

int CqStructure::QuWritePointInCurrentPolyLine(int mode, SectPointStruct* pt) {
    for (int b : kClearedBytes) reinterpret_cast<unsigned char*>(pt)[b] = 0;
    if (!MakePolyLineCurrent()) return 0;
    auto& table = m_polyLine;
    const double key = KeyOf(pt);
    double n = 0, e = 0, h = 0;
    int end = 0;
    switch (mode) {
    case 5: {
        if (QuAreTherePtInObj() ? qufspk(&n, &e, &h, &end) || qulnpk(2, 0, 0, 0) : qulnpk(1, 0, 0, 0)) return 0;
        const int32_t point = PointAddress();
        if (WriteSectPoint(2, pt)) table.entries.push_back({point, key});
        return 1;
    }
    case 6: {
        // The chain in order: the first point after a load, then the one after the last rewritten.
        // Past the last point there is nothing to rewrite: 0, and the error word stays as it was.
        int r = 0;
        if (table.firstRewrite)
            r = QuAreTherePtInObj() ? qufipk(&n, &e, &h, &end) : 1;
        else
            r = table.rewriteAt == HeadImage()[9] || !QuSetPointAddress(table.rewriteAt) || qunxpk(&n, &e, &h, &end);
        table.firstRewrite = false;
        if (r) return 0;
        table.rewriteAt = PointAddress();
        if (quwrpk(0, 0, 0)) return 0;
        for (auto& entry : table.entries)
            if (entry.point == table.rewriteAt) entry.key = key;
        return WriteSectPoint(QuFindFixedPtAttr(kSectPointAttribute) ? -2 : 2, pt);
    }
    case 7: {
        // Before the current point; without one, after the last.
        const bool before = table.current >= 0 && QuSetPointAddress(table.entries[size_t(table.current)].point);
        if (before ? quspui(0, 0, 0) != 0 : QuWritePointInCurrentPolyLine(5, pt) == 0) return 0;
        table.firstRewrite = false;
        if (!before) {
            // Appended at the end of the table: move it to its place in key order.
            if (table.entries.empty() || table.entries.back().point != PointAddress()) return 1;
            table.entries.pop_back();
        } else if (!WriteSectPoint(2, pt)) {
            return 1;
        }
        size_t at = 0;
        while (at < table.entries.size() && table.entries[at].key <= key) ++at;
        table.entries.insert(table.entries.begin() + static_cast<std::ptrdiff_t>(at), {PointAddress(), key});
        table.current = static_cast<int>(at);
        return 1;
    }
    case 99: {
        if (table.current < 0 || table.current >= static_cast<int>(table.entries.size())) return 0;
        if (!QuSetPointAddress(table.entries[size_t(table.current)].point) || qudpui()) return 0;
        table.entries.erase(table.entries.begin() + table.current);
        table.current = -1;
        return 0;
    }
    default: return 0;
    }
}

int CqStructure::QuPointSectPolyLine(int op, long*, long*, SectPointStruct* pt) {
    if (op != kPaste) m_cut = m_copy = false;
    if (!m_polyLine.loaded || pt->structure != m_polyLine.structure || pt->key2 != m_polyLine.refLine ||
        std::memcmp(&pt->key3, &m_polyLine.station, 8) != 0 || pt->key4 != m_polyLine.polyLine)
        return kNothing;
    const double key = pt->pointKey;
    switch (op) {
    case kGet: return QuFindPointInCurrentPolyLine(0, key) == 1 ? ReadSectPoint(pt) : kNothing;
    case kFirst:
    case kNext:
    case kPrevious:
    case kLast: return QuFindPointInCurrentPolyLine(op, 0.0) == 1 ? ReadSectPoint(pt) : kNothing;
    case kWrite:
        if (QuFindPointInCurrentPolyLine(0, key) == 1) return kNothing;
        return QuWritePointInCurrentPolyLine(5, pt);
    case kUpdate: {
        // The point with this key is rewritten in place: rewriting the chain in order would put
        // this record over whichever point comes next.
        if (QuFindPointInCurrentPolyLine(0, key) != 1) return kNothing;
        for (int b : kClearedBytes) reinterpret_cast<unsigned char*>(pt)[b] = 0;
        WriteSectPoint(QuFindFixedPtAttr(kSectPointAttribute) ? -2 : 2, pt);
        return kDone;
    }
    case kDelete:
        if (QuFindPointInCurrentPolyLine(0, key) != 1) return kNothing;
        QuWritePointInCurrentPolyLine(99, pt);
        return kDone;
    default: return kNothing;
    }
}
