// Road lines of a base: the horizontal alignment as a chain of points with one element attribute
// each, the vertical elements and the longitudinal profile as attributes of the object; the points
// of a clothoid at whole steps, the terrain height from the nearest points and two power routines.
//
// Element attributes (32-bit words, a double taking two in memory order):
//   3 clothoid: code, station, start radius, end radius, A, 0          (10 words)
//   9 arc: code, station, radius, 1, 0                                 (7 words)
//   10 line: code, station, 0                                          (4 words)
//   12 profile value: first, third, second value                      (6 words)
//   13 vertical element: code, first, third, fourth, fifth, second, 0  (12 words)
//   294 exact coordinates of a point: first, second                    (4 words)
// A point's stored height marks its height unknown: -999999 written new, -999 rewritten, both
// below the -900 under which the terrain search passes a point over.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "database/Zintra.h"
#include "database/ZintraInternal.h"
#include "platform/MathConst.h"

using namespace zintra_detail;

namespace {

using vx::kPi;

enum RoadError { kDamaged = -1086, kBlankRoadLine = -1087 };

enum ElementType { kClothoid = 3, kArc = 9, kLine = 10, kProfileValue = 12, kVerticalElement = 13, kExact = 294 };
enum RoadKind { kHorizontalKind = 209 };

constexpr double kNewHeight = -999999.0, kRewrittenHeight = -999.0;
constexpr double kLeastParameter = 0.01;  // A at most this is no clothoid
constexpr double kLeastRadius = 0.01;     // radii at most this in magnitude make no arc
constexpr double kInfiniteRadius = 0.0009;
constexpr float kLeastCellSize = 0.001f;
constexpr int kMaxClothoidPoints = 1000000;

// The two parts of a road line kept as object attributes: their type, the kind of a road line
// holding only that part, and the kind a road line below it gets when the part is written.
struct Part {
    int type, only, raised;
};
constexpr Part kParts[2] = {{kVerticalElement, 500, 509}, {kProfileValue, 400, 409}};

void Put(int32_t* w, double v) { std::memcpy(w, &v, 8); }
double Get(const int32_t* w) {
    double v;
    std::memcpy(&v, w, 8);
    return v;
}

void ClothoidWords(int code, double station, double r1, double r2, double a, int32_t* w) {
    w[0] = code;
    Put(w + 1, station);
    Put(w + 3, r1);
    Put(w + 5, r2);
    Put(w + 7, a);
    w[9] = 0;
}

void ArcWords(int code, double station, double r, int32_t* w) {
    w[0] = code;
    Put(w + 1, station);
    Put(w + 3, r);
    w[5] = 1;
    w[6] = 0;
}

void LineWords(int code, double station, int32_t* w) {
    w[0] = code;
    Put(w + 1, station);
    w[3] = 0;
}

// The element attribute of a horizontal point chosen from its values: its type and words.
int ElementWords(int code, double station, double r1, double r2, double a, int32_t* w) {
    if (a > kLeastParameter) {
        ClothoidWords(code, station, r1, r2, a, w);
        return kClothoid;
    }
    if (std::fabs(r1) > kLeastRadius && std::fabs(r2) > kLeastRadius) {
        ArcWords(code, station, r1, w);
        return kArc;
    }
    LineWords(code, station, w);
    return kLine;
}

void VerticalWords(int code, const double* v, int32_t* w) {
    w[0] = code;
    Put(w + 1, v[0]);
    Put(w + 3, v[2]);
    Put(w + 5, v[3]);
    Put(w + 7, v[4]);
    Put(w + 9, v[1]);
    w[11] = 0;
}

void ProfileWords(const double* v, int32_t* w) {
    Put(w, v[0]);
    Put(w + 2, v[2]);
    Put(w + 4, v[1]);
}

bool IsElementType(int type) { return type == kClothoid || type == kArc || type == kLine; }

}  // namespace

// --- Attribute writers, rewriters and readers

int CvZintra::qulklo(int code, double station, double r1, double r2, double a) {
    ClothoidWords(code, station, r1, r2, a, m_attrBuffer.data());
    return qlwdyn(2, kClothoid);
}

int CvZintra::qulsir(int code, double station, double r) {
    ArcWords(code, station, r, m_attrBuffer.data());
    return qlwdyn(2, kArc);
}

int CvZintra::qullin(int code, double station) {
    LineWords(code, station, m_attrBuffer.data());
    return qlwdyn(2, kLine);
}

int CvZintra::qullpl(const double* values) {
    ProfileWords(values, m_attrBuffer.data());
    return qlwdyn(1, kProfileValue);
}

int CvZintra::qulvrl(int code, const double* values) {
    VerticalWords(code, values, m_attrBuffer.data());
    return qlwdyn(1, kVerticalElement);
}

int CvZintra::qurklo(int code, double station, double r1, double r2, double a) {
    ClothoidWords(code, station, r1, r2, a, m_attrBuffer.data());
    return qlrdyn(2, kClothoid);
}

int CvZintra::qursir(int code, double station, double r) {
    ArcWords(code, station, r, m_attrBuffer.data());
    return qlrdyn(2, kArc);
}

int CvZintra::qurlin(int code, double station) {
    LineWords(code, station, m_attrBuffer.data());
    return qlrdyn(2, kLine);
}

int CvZintra::qurlpl(const double* values) {
    ProfileWords(values, m_attrBuffer.data());
    return qlrdyn(1, kProfileValue);
}

int CvZintra::qurvrl(int code, const double* values) {
    VerticalWords(code, values, m_attrBuffer.data());
    return qlrdyn(1, kVerticalElement);
}

void CvZintra::qufklo(int* code, double* station, double* r1, double* r2, double* a) const {
    *code = m_attrBuffer[0];
    *station = Get(&m_attrBuffer[1]);
    *r1 = Get(&m_attrBuffer[3]);
    *r2 = Get(&m_attrBuffer[5]);
    *a = Get(&m_attrBuffer[7]);
}

void CvZintra::qufsir(int* code, double* station, double* r) const {
    *code = m_attrBuffer[0];
    *station = Get(&m_attrBuffer[1]);
    *r = Get(&m_attrBuffer[3]);
}

void CvZintra::quflin(int* code, double* station) const {
    *code = m_attrBuffer[0];
    *station = Get(&m_attrBuffer[1]);
}

void CvZintra::quflpl(double* values) const {
    values[0] = Get(&m_attrBuffer[0]);
    values[2] = Get(&m_attrBuffer[2]);
    values[1] = Get(&m_attrBuffer[4]);
}

void CvZintra::qufvrl(int* code, double* values) const {
    *code = m_attrBuffer[0];
    values[0] = Get(&m_attrBuffer[1]);
    values[2] = Get(&m_attrBuffer[3]);
    values[3] = Get(&m_attrBuffer[5]);
    values[4] = Get(&m_attrBuffer[7]);
    values[1] = Get(&m_attrBuffer[9]);
}

int CvZintra::qugrec(int* code1, int* code2, char* identifier) {
    if (m_head == 0) return Refuse(-1041);
    *code1 = m_headImage[0];
    *code2 = m_headImage[1];
    CopyIdentifier(&m_headImage[2], identifier);
    return 0;
}

// --- Walking attributes

// The first attribute after `from` (0: the owner's first) of the current object (owner 1) or
// point (2) whose type is `type` (0: any element type of a horizontal point); 0 when none, or the
// error word's code.
int32_t CvZintra::AttributeAfter(int32_t from, int type) {
    const int owner = type == 0 || type == kExact ? 2 : 1;
    int32_t a = from;
    if (from == 0) a = owner == 1 ? m_headImage[10] : (m_point != 0 ? m_pointImage[4] : 0);
    const int64_t limit = m_dataNext / 2 + 1;
    for (int64_t step = 0; a != 0; ++step) {
        int32_t link = 0;
        int t = 0, length = 0;
        if (step > limit || AttributeAt(a, &link, &t, &length)) return Refuse(kDamaged);
        if (a != from && (t == type || (type == 0 && IsElementType(t)))) return a;
        a = link;
    }
    return 0;
}

// --- Element writers and reader

// Writes a point of the horizontal alignment (a rewrite in place, or a new point) with its element
// and exact coordinates, and enters the segment from the previous point into the grid.
int CvZintra::PointElement(bool rewrite, bool first, int code, double station, double r1, double r2, double a,
                           double north, double east) {
    double rn = 0, re = 0;
    quboff(north, east, &rn, &re);
    if (rewrite) {
        if (first && WithdrawFromGrid()) return m_errorWord;
        if (qurepk(first ? 1 : 0, rn, re, kRewrittenHeight)) return m_errorWord;
    } else if (qulnpk(first ? 1 : 0, rn, re, kNewHeight)) {
        return m_errorWord;
    }
    int32_t words[10];
    const int type = ElementWords(code, station, r1, r2, a, words);
    const int32_t old = rewrite ? AttributeAfter(0, 0) : 0;
    if (old < 0) return old;
    int oldType = 0;
    if (old != 0) {
        int32_t link = 0;
        int length = 0;
        if (AttributeAt(old, &link, &oldType, &length)) return Refuse(kDamaged);
        m_attr = old;
        // An element of another family has another length: it goes, the new one is appended.
        if (oldType != type && qusdyn(2)) return m_errorWord;
    }
    std::copy_n(words, AttributeLength(type), m_attrBuffer.begin());
    if ((oldType == type ? qlrdyn(2, type) : qlwdyn(2, type)) != 0) return m_errorWord;
    const int32_t exact = rewrite ? AttributeAfter(0, kExact) : 0;
    if (exact < 0) return exact;
    if (exact != 0) m_attr = exact;
    if (!QuTabDoubleNorthEast(exact != 0 ? -2 : 2, &north, &east)) return m_errorWord;
    if (std::fabs(m_cellSize) >= kLeastCellSize) {
        if (first) m_road.previous = {rn, re};
        if (qulprn(first ? 1 : 2, m_road.previous[0], m_road.previous[1], rn, re)) return m_errorWord;
    }
    m_road.previous = {rn, re};
    return 0;
}

int CvZintra::qusnel(int mode, int code, double station, double r1, double r2, double a, double first, double second) {
    return PointElement(false, mode == 1, code, station, r1, r2, a, first, second);
}

int CvZintra::qureel(int mode, int code, double station, double r1, double r2, double a, double first, double second) {
    return PointElement(true, mode == 1, code, station, r1, r2, a, first, second);
}

int CvZintra::quhnel(int mode, int* code, double* station, double* r1, double* r2, double* a, double* first,
                     double* second, int* end) {
    *end = 0;
    double n = 0, e = 0, h = 0;
    int last = 0, r = 0;
    if (mode == 1) {
        r = qufipk(&n, &e, &h, &last);
    } else if (mode == 3) {
        r = quhnpk(&n, &e, &h);
        last = m_point == m_headImage[9] ? 1 : 0;
    } else {
        r = qunxpk(&n, &e, &h, &last);
    }
    if (r) {
        *end = -1;
        return r;
    }
    qufrtf(n, e, first, second);
    *r1 = *r2 = *a = 0.0;
    int state = -1, type = 0;
    if (qufdyn(2, &state, &type)) return m_errorWord;
    for (int64_t step = 0; state >= 0 && step <= m_dataNext / 2; ++step) {
        switch (type) {
        case kClothoid: qufklo(code, station, r1, r2, a); break;
        case kArc:
            qufsir(code, station, r1);
            *r2 = *r1;
            *a = 0.0;
            break;
        case kLine:
            quflin(code, station);
            *r1 = *r2 = *a = 0.0;
            break;
        case kExact: QuTabDoubleNorthEast(0, first, second); break;
        default: break;
        }
        if (state == 0) break;
        if (qufdyn(3, &state, &type)) return m_errorWord;
    }
    *end = last ? -1 : 0;
    return 0;
}

// --- Road lines

// Finds a road line by identifier (mode 1) or MemID (11): current, head read, found flag and kind
// set. 1 found, 0 not.
int CvZintra::FindRoadLine(int mode, const char* identifier) {
    const int found = mode == 11 ? QuFindAndReadObjectWithMemID(identifier) : QuFindAndReadObjectWithID(identifier);
    m_road.found = found == 1;
    m_road.hadPart = false;
    m_road.kind = found == 1 ? qltype() : 0;
    return found == 1 ? 1 : 0;
}

// Rewrites the head of the road line found, or makes a new one, with `kind`. A blank identifier
// is refused: such a road line has no key and could never be found again.
int CvZintra::BeginRoadLine(bool memid, const char* identifier, int code1, int code2, int kind) {
    const std::array<int32_t, 6> id = memid ? MemIdWords(identifier) : IdentifierWords(identifier);
    if (IsBlank(id.data())) return Refuse(kBlankRoadLine);
    const int r = m_road.found ? RewriteObject(code1, code2, id, kind) : NewObject(code1, code2, id, kind);
    if (r == 0) m_road.kind = kind;
    return r;
}

int CvZintra::qhghor(int mode, char* identifier, int* code2, int* code1, double* first, double* second, int* code,
                     double* station, double* r1, double* r2, double* a, int* end) {
    *end = 0;
    switch (mode) {
    case 1:
    case 4:
    case 11:
        if (!FindRoadLine(mode == 11 ? 11 : 1, identifier)) *end = -1;
        return 0;
    case 2:
    case 12: {
        // Found again here, so that a line found before under another name is never rewritten.
        FindRoadLine(mode == 12 ? 11 : 1, identifier);
        int kind = m_road.found ? m_road.kind : kHorizontalKind;
        if (kind % 100 != kHorizontalKind % 100) kind += kHorizontalKind % 100 - kind % 100;  // 400 -> 409, 500 -> 509
        if (int r = BeginRoadLine(mode == 12, identifier, *code1, *code2, kind)) {
            *end = -1;
            return r;
        }
        return PointElement(m_road.found, true, *code, *station, 0.0, 0.0, 0.0, *first, *second);
    }
    case 3: return PointElement(m_road.found, false, *code, *station, *r1, *r2, *a, *first, *second);
    case 5:
        if (int r = qulahp(code1, code2, identifier, nullptr)) {
            *end = -1;
            return r;
        }
        return quhnel(1, code, station, r1, r2, a, first, second, end);
    case 6: return quhnel(2, code, station, r1, r2, a, first, second, end);
    case 7:
        if (!FindRoadLine(1, identifier)) {
            *end = -1;
            return 0;
        }
        m_road = RoadLine{};
        return qusobj(0);
    default: return 0;
    }
}

// The vertical part (part 0) or the profile (1) of a road line; `value` holds the words to write,
// `out` receives the words read.
int CvZintra::RoadPart(int part, int mode, char* identifier, int* code2, int* code1, const int32_t* value, int32_t* out,
                       int* end) {
    const Part& p = kParts[part];
    const int words = AttributeLength(p.type);
    *end = 0;
    out[words] = 0;  // set when a value was read
    // The value at `address` into `out`; *end -1 when no value of the part follows it.
    const auto read = [&](int32_t address) {
        int state = 0, type = 0;
        if (ReadAttribute(address, &state, &type)) return m_errorWord;
        std::copy_n(m_attrBuffer.begin(), words, out);
        out[words] = 1;
        const int32_t next = AttributeAfter(address, p.type);
        if (next < 0) return next;
        m_attr = address;
        if (next == 0) *end = -1;
        return 0;
    };
    switch (mode) {
    case 1:
    case 4:
    case 11:
    case 14: {
        const bool memid = mode >= 11;
        if (FindRoadLine(memid ? 11 : 1, identifier)) {
            if ((mode == 4 || mode == 14) && m_road.kind < p.only) *end = -1;
            return 0;
        }
        *end = -1;
        if (mode == 4 || mode == 14) return 0;
        const int r = BeginRoadLine(memid, identifier, *code1, *code2, p.only);
        m_road.found = r == 0;
        return r;
    }
    case 2:
    case 12: {
        FindRoadLine(mode == 12 ? 11 : 1, identifier);
        int kind = m_road.found ? m_road.kind : p.only;
        if (kind < p.only) kind = p.raised;
        const int32_t stored = m_road.found && m_head != 0 ? AttributeAfter(0, p.type) : 0;
        if (stored < 0) return stored;
        if (int r = BeginRoadLine(mode == 12, identifier, *code1, *code2, kind)) {
            *end = -1;
            return r;
        }
        m_road.found = true;
        m_road.hadPart = stored != 0;
        std::copy_n(value, words, m_attrBuffer.begin());
        if (stored == 0) return qlwdyn(1, p.type);
        m_attr = stored;
        return qlrdyn(1, p.type);
    }
    case 3: {
        if (m_head == 0) return Refuse(-1041);
        const int32_t next = m_road.hadPart && m_attr != 0 ? AttributeAfter(m_attr, p.type) : 0;
        if (next < 0) return next;
        std::copy_n(value, words, m_attrBuffer.begin());
        if (next == 0) {
            m_road.hadPart = false;  // past the values stored: the rest is appended
            return qlwdyn(1, p.type);
        }
        m_attr = next;
        return qlrdyn(1, p.type);
    }
    case 5:
    case 21: {
        if (int r = qulahp(code1, code2, identifier, nullptr)) {
            *end = -1;
            return r;
        }
        if (mode == 21) return 0;
        const int32_t first = AttributeAfter(0, p.type);
        if (first <= 0) {
            *end = -1;
            return first;
        }
        return read(first);
    }
    case 6: {
        const int32_t next = m_head != 0 && m_attr != 0 ? AttributeAfter(m_attr, p.type) : 0;
        if (next <= 0) {
            *end = -1;
            return next;
        }
        return read(next);
    }
    case 7:
    case 9: {
        if (m_head == 0) return Refuse(-1041);
        // Mode 9 from the current value on (when it is one of the part), 7 all of them.
        int32_t a = 0;
        if (mode == 9) {
            int32_t link = 0;
            int type = 0, length = 0;
            if (m_attr == 0 || AttributeAt(m_attr, &link, &type, &length) || type != p.type) return 0;
            a = m_attr;
        } else {
            a = AttributeAfter(0, p.type);
        }
        std::vector<int32_t> doomed;
        for (; a > 0; a = AttributeAfter(a, p.type)) doomed.push_back(a);
        if (a < 0) return a;
        for (int32_t d : doomed) {
            m_attr = d;
            if (qusdyn(1)) return m_errorWord;
        }
        return 0;
    }
    default: return 0;
    }
}

int CvZintra::qhgvrt(int mode, char* identifier, int* code2, int* code1, int* code, double* values, int* end) {
    int32_t in[12] = {}, out[13] = {};
    if (mode == 2 || mode == 12 || mode == 3) VerticalWords(*code, values, in);
    if (mode == 9 || mode == 21) return 0;
    const int r = RoadPart(0, mode, identifier, code2, code1, in, out, end);
    if (out[12] == 1) {
        std::copy_n(out, 12, m_attrBuffer.begin());
        qufvrl(code, values);
    }
    return r;
}

int CvZintra::qhglnp(int mode, char* identifier, int* code2, int* code1, double* values, int* end) {
    int32_t in[6] = {}, out[7] = {};
    if (mode == 2 || mode == 12 || mode == 3) ProfileWords(values, in);
    const int r = RoadPart(1, mode, identifier, code2, code1, in, out, end);
    if (out[6] == 1) {
        std::copy_n(out, 6, m_attrBuffer.begin());
        quflpl(values);
    }
    return r;
}

// --- Clothoid points

int CvZintra::qlklot(double step, const double stations[2], const double radii[2], double a, const double first[2],
                     const double second[2], double directions[2], std::vector<double>* radius,
                     std::vector<double>* station, std::vector<double>* outFirst, std::vector<double>* outSecond,
                     std::vector<double>* direction) {
    for (std::vector<double>* v : {radius, station, outFirst, outSecond, direction}) v->clear();
    if (!(a > kLeastParameter) || !(step > 0.0)) return 0;
    const double a2 = a * a, r1 = radii[0], r2 = radii[1];
    const double l1 = std::fabs(r1) >= kInfiniteRadius ? a2 / std::fabs(r1) : 0.0;
    const double l2 = std::fabs(r2) >= kInfiniteRadius ? a2 / std::fabs(r2) : 0.0;
    if (l1 == l2) return 0;  // two straight ends or equal radii: no clothoid lies between them
    const bool straight1 = std::fabs(r1) < kLeastRadius, straight2 = std::fabs(r2) < kLeastRadius;
    const double sigma = ((straight1 || straight2) && r1 < r2) || (!straight1 && !straight2 && r1 > r2) ? -1.0 : 1.0;
    const double sign = r1 < 0.0 || r2 < 0.0 ? -1.0 : 1.0;
    const double tau1 = l1 * l1 / (2.0 * a2), tau2 = l2 * l2 / (2.0 * a2);
    const double u[2] = {qlxklo(tau1, a), qlxklo(tau2, a)};
    const double v[2] = {sigma * qlyklo(tau1, a), sigma * qlyklo(tau2, a)};
    double ra = 0, rb = 0, tx = 0, ty = 0;
    if (!qlhklo(u, v, first, second, &ra, &rb, &tx, &ty)) return 0;
    const double theta = qldrei(ra, rb);
    const bool towardsOrigin = l1 >= l2;
    // The tangent direction in gon at tangent angle tau, turned by half a turn (in radians) first.
    const auto gon = [&](double tau, double turn) {
        double w = kPi / 2.0 - tau;
        w = sigma > 0.0 ? w + theta : kPi + theta - w;
        double g = (w + turn) * 200.0 / kPi;
        return g > 400.0 ? g - 400.0 : g;
    };
    directions[0] = gon(tau1, 0.0) + (towardsOrigin ? 200.0 : 0.0);
    directions[1] = gon(tau2, 0.0) + (towardsOrigin ? 200.0 : 0.0);

    const double s0 = stations[0];
    const double rest = s0 - std::floor(s0 / step) * step;
    double st = rest <= 0.001 ? s0 : s0 - rest + step;
    const double oneGon = kPi / 200.0;
    const auto inside = [&](double l) { return towardsOrigin ? l < l1 && l > l2 : l > l1 && l < l2; };
    double tauBefore = tau1;
    for (int n = 0; n < kMaxClothoidPoints; ++n, st += step) {
        double l = towardsOrigin ? l1 - (st - s0) : l1 + (st - s0);
        if (l == l1) continue;  // the start point itself lies on no element inside
        if (!inside(l)) break;
        double tau = l * l / (2.0 * a2);
        if (std::fabs(tau - tauBefore) < oneGon) {
            tau = towardsOrigin ? tauBefore - oneGon : tauBefore + oneGon;
            if (tau <= 0.0) break;
            l = std::sqrt(2.0 * a2 * tau);
            if (!inside(l)) break;
            st = towardsOrigin ? s0 + (l1 - l) : s0 + (l - l1);
        }
        const double pu = qlxklo(tau, a), pv = sigma * qlyklo(tau, a);
        station->push_back(st);
        outFirst->push_back(tx + ra * pv - rb * pu);
        outSecond->push_back(ty + rb * pv + ra * pu);
        direction->push_back(gon(tau, towardsOrigin ? kPi : 0.0));
        radius->push_back(sign * a2 / l);
        tauBefore = tau;
    }
    return static_cast<int>(station->size());
}

// --- Powers

double CvZintra::qlpowi(double x, int n) {
    if (x == 0.0) return 0.0;
    double base = n < 0 ? 1.0 / x : x, result = 1.0;
    // The magnitude of the power without negating INT_MIN.
    for (unsigned m = n < 0 ? 0u - static_cast<unsigned>(n) : static_cast<unsigned>(n); m != 0; m >>= 1) {
        if (m & 1u) result *= base;
        base *= base;
    }
    return result;
}

int CvZintra::qlipow(int a, int n) {
    if (a == 0) return 0;
    // 32-bit unsigned arithmetic wraps where signed arithmetic would be undefined.
    uint32_t base = n < 0 ? static_cast<uint32_t>(1 / a) : static_cast<uint32_t>(a), result = 1;
    for (unsigned m = n < 0 ? 0u - static_cast<unsigned>(n) : static_cast<unsigned>(n); m != 0; m >>= 1) {
        if (m & 1u) result *= base;
        base *= base;
    }
    return static_cast<int32_t>(result);
}

// --- Terrain height

int CvZintra::qhfhoy(int mode, double first, double second, double radius, double* height) {
    *height = 0.0;
    if (qufpkv(mode, first, second, radius) <= 0) return -1;
    double weights = 0.0, sum = 0.0;
    for (int q = 0; q < 4; ++q) {
        const int32_t p = m_slots[0][static_cast<size_t>(q)];
        if (p == 0) continue;
        int32_t w[3];
        if (CheckData(p, 3) || ReadWords(1, w, p, 3)) return -1;
        const double dn = AsFloat(w[0]) - first, de = AsFloat(w[1]) - second, z = AsFloat(w[2]);
        const double d2 = dn * dn + de * de;
        if (d2 == 0.0) {  // a point at the query point is its height
            *height = z;
            return 0;
        }
        weights += 1.0 / d2;
        sum += z / d2;
    }
    if (weights == 0.0) return -1;
    *height = sum / weights;
    return 0;
}
