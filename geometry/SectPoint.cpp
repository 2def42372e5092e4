/*
 * Makes and frees cross-section points and works out their offsets, global coordinates and arc
 * links. A point's memory comes from one process-wide pool, and new, delete and the batched
 * FreeSectPoints must agree on which blocks belong to it. Offsets pass from a stored base through
 * a law chosen per direction: SetParaData or CalcParaFactors sets its factors, and ParaDelta
 * evaluates it on each GetDeltaX or GetDeltaY call. Ten-value geometry data is stored apart from
 * the point and allocated only once something other than +0.0 is set.
 */
#include "geometry/SectPoint.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <typeinfo>

#include "platform/BlockPool.h"
#include "platform/MessageBox.h"

namespace {

// The sanitizer checks each point's memory on its own only when each point has its own block.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif
#else
constexpr bool kPooled = true;
#endif

// Never deleted: points may be freed up to the end of the process (a static model's).
vx::CBlockPool& PointPool()
{
    // Built on first use, so points created while other static objects are being initialised
    // already find a pool.
    static vx::CBlockPool* const pool = new vx::CBlockPool(sizeof(CSectPoint));
    return *pool;
}

}  // namespace

// Each pointer is released from the list before its point is destroyed, so the closing clear()
// meets only nulls and frees nothing twice. With 100 plain points, 64 go back inside the loop and
// the remaining 36 in the flush after it.
void FreeSectPoints(CSectPointList& points)
{
    if (!kPooled) {
        points.clear();
        return;
    }
    constexpr std::size_t kBatch = 64;  // blocks handed to the pool under one lock
    constexpr std::size_t kAhead = 12;  // points read ahead of the one destroyed
    void* blocks[kBatch];
    std::size_t held = 0;
    const std::size_t n = points.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (i + kAhead < n)
            PrefetchSectPoint(points[i + kAhead].get());
        CSectPoint* p = points[i].release();
        if (!p)
            continue;
        // Only an exact CSectPoint may take the short path. A derived point needs its own
        // destructor, and delete passes its real size on to operator delete, which picks the
        // matching memory.
        if (typeid(*p) != typeid(CSectPoint)) {
            delete p;
            continue;
        }
        // Destroys without freeing; the block stays out of the pool until its batch is handed
        // over.
        p->~CSectPoint();
        blocks[held++] = p;
        if (held == kBatch) {
            PointPool().FreeBatch(blocks, held);
            held = 0;
        }
    }
    if (held)
        PointPool().FreeBatch(blocks, held);
    points.clear();
}

// Derived classes inherit this operator, so the size has to be tested: the pool's blocks fit
// exactly sizeof(CSectPoint).
void* CSectPoint::operator new(std::size_t bytes)
{
    if (kPooled && bytes == sizeof(CSectPoint))
        return PointPool().Allocate();
    return ::operator new(bytes);
}

// The virtual destructor makes `bytes` the size of the real object even through a base pointer.
// The test must mirror operator new, or a block would return to the wrong allocator.
void CSectPoint::operator delete(void* p, std::size_t bytes)
{
    if (kPooled && bytes == sizeof(CSectPoint))
        PointPool().Free(p);
    else
        ::operator delete(p);
}

CSectPoint::CSectPoint(double no, int type) : m_No(no), m_PLine(1), m_Type(static_cast<short>(type))
{
    m_RadiusFlag = (type == -1) ? 1 : 0;
}

// The offsets start as the coordinates. With the default law 1 and C = 0, GetDeltaX therefore
// gives x at any finite distance.
CSectPoint::CSectPoint(double x, double y) : m_PLine(1), m_X(x), m_Y(y), m_DeltaX(x), m_DeltaY(y) {}

CSectPoint::CSectPoint(double no, int polyLineNo, double x, double y)
    : m_No(no), m_PLine(polyLineNo), m_X(x), m_Y(y), m_DeltaX(x), m_DeltaY(y)
{
}

// For type -1, `b` is ignored and x and y stay 0.
CSectPoint::CSectPoint(int type, int polyLineNo, double no, double a, double b)
    : m_No(no), m_PLine(polyLineNo), m_Type(static_cast<short>(type))
{
    if (type == -1) {
        m_RadiusFlag = 1;
        m_R = a;
        m_DeltaX = a;  // delta R
    } else {
        m_X = a;
        m_DeltaX = a;
        m_Y = b;
        m_DeltaY = b;
    }
}

CSectPoint::CSectPoint(double r) : m_PLine(1), m_R(r), m_RadiusFlag(1) {}

void CSectPoint::SetGeomData(const double* data)
{
    if (!data)
        return;
    // Ten +0.0 values need no storage while none exists. Once it does, zeros must be written too,
    // to replace the old values.
    if (!m_Rare.Peek() && std::all_of(data, data + 10, IsPlusZero))
        return;
    std::memcpy(m_Rare.Make().geomData, data, sizeof(Rare::geomData));
}

void CSectPoint::GetGeomData(double* data) const
{
    if (!data)
        return;
    if (const Rare* rare = m_Rare.Peek())
        std::memcpy(data, rare->geomData, sizeof(Rare::geomData));
    else
        std::fill(data, data + 10, 0.0);
}

void CSectPoint::SetParaType(int index, int type)
{
    if (index == 0 || index == 1)
        m_ParaType[index] = type;
}

int CSectPoint::GetParaType(int index) const
{
    return (index == 0 || index == 1) ? m_ParaType[index] : 0;
}

void CSectPoint::SetAfactor(double v, int index)
{
    if (index == 0 || index == 1)
        m_Afactor[index] = v;
}

void CSectPoint::SetBfactor(double v, int index)
{
    if (index == 0 || index == 1)
        m_Bfactor[index] = v;
}

void CSectPoint::SetCfactor(double v, int index)
{
    if (index == 0 || index == 1)
        m_Cfactor[index] = v;
}

double CSectPoint::GetAfactor(int index) const { return (index == 0 || index == 1) ? m_Afactor[index] : 0.0; }
double CSectPoint::GetBfactor(int index) const { return (index == 0 || index == 1) ? m_Bfactor[index] : 0.0; }
double CSectPoint::GetCfactor(int index) const { return (index == 0 || index == 1) ? m_Cfactor[index] : 0.0; }

void CSectPoint::SetK(int, int, double)
{
    vx::MessageBox("CSectPoint::SetK ikke fullført");
}

double CSectPoint::GetK(int, int)
{
    vx::MessageBox("CSectPoint::GetK ikke fullført");
    return 0.0;
}

// Offset by the parametric law of direction `index` (0 x, 1 y). The type-3 law differs
// between the directions: in x it is a power of dist/B worked in single precision (base,
// exponent and power each rounded to float, so offsets match stored models digit for digit);
// in y it is dist/B scaled by e^C. A law whose divisor B is 0, or whose value is not a real
// number, has no value and keeps the stored offset.
double CSectPoint::ParaDelta(int index, double base, double dist) const
{
    // Within 1 mm of the key section the law is skipped, so type -1 shows no box there.
    if (std::fabs(dist) < 0.001)
        return base;
    const double a = m_Afactor[index], b = m_Bfactor[index], c = m_Cfactor[index];
    switch (m_ParaType[index]) {
    case -1:
        vx::MessageBox("ParaType = -1 er ikke implementert (mangler peker til CKeySection)");
        return base;
    case 1:
        return base + c * dist;
    case 2:
        // The cubic has no constant term, so it runs into the stored offset as the distance nears
        // 0.
        return base + a * dist * dist * dist + b * dist * dist + c * dist;
    case 3: {
        // B can still be 0 here, since SetBfactor does not check it.
        if (b == 0.0)
            return base;
        double v;
        if (index == 0) {
            // With A = 2, B = 10, C = 2 and dist = 5, x moves by 2 * 0.5^2 = 0.5, while y would
            // move by 2 * 0.5 * e^2, about 7.39.
            const float power = std::pow(static_cast<float>(dist / b), static_cast<float>(c));
            v = base + a * static_cast<double>(power);
        } else {
            v = base + a * (dist / b) * std::exp(c);
        }
        // Catches a negative dist/B raised to a fractional exponent (NaN) as well as overflow to
        // infinity.
        return std::isfinite(v) ? v : base;
    }
    default:
        return base;
    }
}

double CSectPoint::GetDeltaX(double dist) const { return ParaDelta(0, m_DeltaX, dist); }
double CSectPoint::GetDeltaY(double dist) const { return ParaDelta(1, m_DeltaY, dist); }

int CSectPoint::SetParaData(int xy, int type, const double data[3])
{
    if (xy != 1 && xy != 2)
        return 0;
    // Tested before anything is stored, so a refused call leaves the previous law whole.
    if (type == 3 && data && data[1] == 0.0)
        return 0;  // a power law divides the distance by B
    const int i = xy - 1;
    m_ParaType[i] = type;
    switch (type) {
    case 0:
        m_Afactor[i] = m_Bfactor[i] = m_Cfactor[i] = 0.0;
        break;
    // The linear law takes only data[2]; A and B are cleared whatever the caller passed.
    case 1:
        m_Afactor[i] = m_Bfactor[i] = 0.0;
        m_Cfactor[i] = data ? data[2] : 0.0;
        break;
    case 2:
    case 3:
        // Without data the type changes but the factors already held stay in force.
        if (data) {
            m_Afactor[i] = data[0];
            m_Bfactor[i] = data[1];
            m_Cfactor[i] = data[2];
        }
        break;
    default:
        break;
    }
    return 1;
}

// A bad xy leaves `type` and `data` untouched. A null `data` still yields the type.
void CSectPoint::GetParaData(int xy, int& type, double data[3]) const
{
    if (xy != 1 && xy != 2)
        return;
    const int i = xy - 1;
    type = m_ParaType[i];
    if (!data)
        return;
    if (type == 1 || type == 2 || type == 3) {
        data[0] = m_Afactor[i];
        data[1] = m_Bfactor[i];
        data[2] = m_Cfactor[i];
    } else if (type == 0) {
        data[2] = m_Cfactor[i];
    }
}

void CSectPoint::CalcParaFactors(const CSectPoint* next, double dist)
{
    // C is the slope to the next point: offsets 1.0 and 1.5 over 25 m give 0.02, and GetDeltaX(25)
    // then returns 1.5. Without a next point or a distance the offset stays constant.
    if (m_ParaType[0] == 1)
        m_Cfactor[0] = (next && dist != 0.0) ? (next->m_DeltaX - m_DeltaX) / dist : 0.0;
    else if (m_ParaType[0] != -1)
        return;
    if (m_ParaType[1] == 1)
        m_Cfactor[1] = (next && dist != 0.0) ? (next->m_DeltaY - m_DeltaY) / dist : 0.0;
}

// Rows t[0] and t[1] are the section's x and y axes in global terms; t[2] is not needed for a
// point in the section plane. The shift is applied before the rotation. Later SetX or SetY calls
// do not update the result.
void CSectPoint::CalcGlobCoord(const double origin[3], const double t[3][3], double dx, double dy)
{
    const double x = m_X + dx, y = m_Y + dy;
    m_Xg = origin[0] + x * t[0][0] + y * t[1][0];
    m_Yg = origin[1] + x * t[0][1] + y * t[1][1];
    m_Zg = origin[2] + x * t[0][2] + y * t[1][2];
}

double CSectPoint::DistanceTo(const CSectPoint* p) const
{
    if (!p)
        return -1.0;
    return std::hypot(p->m_X - m_X, p->m_Y - m_Y);
}

// Looks at position only and is looser than operator==: two points 1e-6 apart in x match here but
// differ there.
int CSectPoint::CompareCoord(const CSectPoint* p) const
{
    if (!p)
        return 0;
    return (std::fabs(p->m_X - m_X) < 1e-5 && std::fabs(p->m_Y - m_Y) < 1e-5) ? 1 : 0;
}

int CSectPoint::operator==(const CSectPoint& p) const
{
    return (std::fabs(m_X - p.m_X) < 1e-10 && std::fabs(m_Y - p.m_Y) < 1e-10 && std::fabs(m_R - p.m_R) < 1e-10) ? 1
                                                                                                                   : 0;
}

// Only the first point numbered no1 is tried, and `reversed` is written only on success. In the
// chain 1, radius, 2, 3, asking for 1 to 2 gives reversed 0, and 2 to 1 gives reversed 1.
CSectPoint* RadiusPointBetween(const CSectPointList& points, double no1, double no2, int& reversed)
{
    const size_t n = points.size();
    size_t i = 0;
    while (i < n && std::fabs(points[i]->GetNo() - no1) >= 1e-5)
        ++i;
    // An empty list also leaves here, before any modulo by n.
    if (i == n)
        return nullptr;
    CSectPoint* m = points[(i + 1) % n].get();
    const CSectPoint* q = points[(i + 2) % n].get();
    if (m->IsRadius() && std::fabs(q->GetNo() - no2) < 1e-5) {
        reversed = 0;
        return m;
    }
    m = points[(i + n - 1) % n].get();
    // 2 * n keeps the unsigned sum from going below zero when n is 1 and i is 0.
    q = points[(i + 2 * n - 2) % n].get();
    if (m->IsRadius() && std::fabs(q->GetNo() - no2) < 1e-5) {
        reversed = 1;
        return m;
    }
    return nullptr;
}
