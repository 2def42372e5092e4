/*
 * Holds doubles in one of two kinds of storage, a mapped region or operator new memory, with
 * m_Mapped recording which, so that Release gives it back the right way. Reserve is the one place
 * that allocates; Resize, Assign and AssignZeros go through it and then set the size or the
 * values.
 */
#include "platform/LargeArray.h"

#include <algorithm>
#include <limits>
#include <new>
#include <utility>

#include "platform/Prefault.h"

namespace vx {

CLargeArray::CLargeArray(CLargeArray&& other) noexcept
    : m_Data(std::exchange(other.m_Data, nullptr)), m_Size(std::exchange(other.m_Size, 0)),
      m_Capacity(std::exchange(other.m_Capacity, 0)), m_Mapped(std::exchange(other.m_Mapped, false)) {}

CLargeArray& CLargeArray::operator=(CLargeArray&& other) noexcept {
    if (this != &other) {
        Release();
        m_Data = std::exchange(other.m_Data, nullptr);
        m_Size = std::exchange(other.m_Size, 0);
        m_Capacity = std::exchange(other.m_Capacity, 0);
        m_Mapped = std::exchange(other.m_Mapped, false);
    }
    return *this;
}

CLargeArray::~CLargeArray() { Release(); }

// Leaves the array empty as well, so a second call, or one on a moved-from array, frees nothing.
void CLargeArray::Release() {
    if (m_Mapped)
        UnmapLargeRegion(m_Data, m_Capacity * sizeof(double));
    else
        ::operator delete(m_Data);
    m_Data = nullptr;
    m_Size = m_Capacity = 0;
    m_Mapped = false;
}

void CLargeArray::Reserve(std::size_t count) {
    if (count <= m_Capacity) return;
    if (count > std::numeric_limits<std::size_t>::max() / sizeof(double)) throw std::bad_alloc();
    std::size_t bytes = count * sizeof(double);
    double* data = nullptr;
    bool mapped = false;
    // From 32768 values on (262144 / 8) a region is tried first.
    if (bytes >= kLargeArrayMinBytes) {
        // The region is whole huge pages: what rounding adds is capacity too.
        bytes = (bytes + kLargePageBytes - 1) & ~(kLargePageBytes - 1);
        data = static_cast<double*>(MapLargeRegion(bytes));
        mapped = data != nullptr;
    }
    if (!data) {
        bytes = count * sizeof(double);
        data = static_cast<double*>(::operator new(bytes));
    }
    // The new storage exists before the old is touched, so a throw above leaves the array as it
    // was. Release zeroes m_Size, hence the copy of it.
    std::copy(m_Data, m_Data + m_Size, data);
    const std::size_t size = m_Size;
    Release();
    m_Data = data;
    m_Size = size;
    // Release unmaps by this figure, so it must count the rounded region, not just the values
    // asked for.
    m_Capacity = bytes / sizeof(double);
    m_Mapped = mapped;
}

void CLargeArray::Resize(std::size_t count) {
    Reserve(count);
    m_Size = count;
}

void CLargeArray::Assign(std::size_t count, double v) {
    // Nothing of the old values is kept: a larger region need not copy them.
    if (count > m_Capacity) Release();
    Resize(count);
    std::fill(m_Data, m_Data + m_Size, v);
}

void CLargeArray::AssignZeros(std::size_t count) {
    // With the capacity at zero, Reserve must allocate anew for any count above zero, so m_Mapped
    // below speaks of a fresh region.
    Release();
    Resize(count);
    if (!m_Mapped) std::fill(m_Data, m_Data + m_Size, 0.0);
}

bool CLargeArray::operator==(const CLargeArray& other) const {
    return m_Size == other.m_Size && std::equal(m_Data, m_Data + m_Size, other.m_Data);
}

}  // namespace vx
