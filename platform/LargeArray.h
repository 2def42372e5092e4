#pragma once
// CLargeArray: a work array of doubles that lives as long as one run of a solver (the blocks of
// iteration vectors of the subspace iterations, a copy of the band). Above kLargeArrayMinBytes it
// sits in a region advised for huge pages (MapLargeRegion), so that its first touch costs one
// fault per huge page instead of one per small page; below, or when the system refuses a region,
// it takes ordinary memory.
//
// Resize keeps the values up to the smaller size and never shrinks the storage, so an array sized
// once for the largest use of a run is not allocated again. Values beyond the old size are
// unspecified until written. Move-only; it owns its memory and shares it with no one.
#include <cstddef>

namespace vx {

constexpr std::size_t kLargeArrayMinBytes = 256 * 1024;

class CLargeArray {
public:
    CLargeArray() = default;
    CLargeArray(const CLargeArray&) = delete;
    CLargeArray& operator=(const CLargeArray&) = delete;
    CLargeArray(CLargeArray&& other) noexcept;
    CLargeArray& operator=(CLargeArray&& other) noexcept;
    ~CLargeArray();

    // count values, the first min(size(), count) kept. Throws std::bad_alloc when no memory is left.
    void Resize(std::size_t count);
    // count values, every one v.
    void Assign(std::size_t count, double v);
    // count zeros in storage of its own, not shared with what the array held. A region fresh from the
    // system is zero already and is left unwritten, so that its pages are first touched by whoever
    // fills them, once, instead of by a clearing pass and again by the filling.
    void AssignZeros(std::size_t count);
    // Capacity for count values without changing the size.
    void Reserve(std::size_t count);

    double* data() { return m_Data; }
    const double* data() const { return m_Data; }
    std::size_t size() const { return m_Size; }
    // The values it holds room for without moving.
    std::size_t capacity() const { return m_Capacity; }
    bool empty() const { return m_Size == 0; }
    double* begin() { return m_Data; }
    double* end() { return m_Data + m_Size; }
    const double* begin() const { return m_Data; }
    const double* end() const { return m_Data + m_Size; }
    double& operator[](std::size_t i) { return m_Data[i]; }
    double operator[](std::size_t i) const { return m_Data[i]; }

    // Equal sizes and equal values, position by position.
    bool operator==(const CLargeArray& other) const;

private:
    void Release();

    double* m_Data = nullptr;
    std::size_t m_Size = 0;
    std::size_t m_Capacity = 0;
    bool m_Mapped = false;  // m_Data is a region of MapLargeRegion, else operator new
};

}  // namespace vx
