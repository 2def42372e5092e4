// The block store's arrays of owned rows.
//
// Invariants:
//  1. Every row is a copy of the bytes written (CRowArray::Write); nothing the caller holds is kept.
//  2. A write at an index that holds a row replaces it; a write at a new index grows the array, and
//     the indices between stay empty (not written).
//  3. A read copies min(requested, stored) bytes and returns kBlockStoreDone; an index never
//     written, a negative index, a block of 0 or below or one never written, and a record size
//     other than the two record classes give kBlockStoreUnknown and copy nothing.
//  4. The matrix and factor rows of block b live in element b − 1 of their vectors, which grow to
//     take any block of 1 or more (WriteBlockRow).
#include "solver/StiffBlockStore.h"

#include <algorithm>
#include <cstring>

bool CStiffBlockStore::CRowArray::Write(int index, const void* data, int size) {
    if (index < 0 || size < 0 || (size > 0 && !data)) return false;
    const std::size_t at = static_cast<std::size_t>(index);
    if (at >= m_Rows.size()) m_Rows.resize(at + 1);
    Row& row = m_Rows[at];
    const auto* bytes = static_cast<const unsigned char*>(data);
    row.bytes.assign(bytes, bytes + size);
    row.written = true;
    return true;
}

int CStiffBlockStore::CRowArray::Read(int index, void* data, int size) const {
    if (index < 0 || size < 0 || static_cast<std::size_t>(index) >= m_Rows.size()) return kBlockStoreUnknown;
    const Row& row = m_Rows[static_cast<std::size_t>(index)];
    if (!row.written) return kBlockStoreUnknown;
    const std::size_t n = std::min(row.bytes.size(), static_cast<std::size_t>(size));
    if (n > 0) {
        if (!data) return kBlockStoreUnknown;
        std::memcpy(data, row.bytes.data(), n);
    }
    return kBlockStoreDone;
}

CStiffBlockStore::CStiffBlockStore() {
    // Three blocks' arrays up front, as the static path uses them; more grow on demand.
    m_MatrixRows.reserve(3);
    m_FactorRows.reserve(3);
    for (int b = 0; b < 3; ++b) {
        m_MatrixRows.emplace_back(100);
        m_FactorRows.emplace_back(100);
    }
}

CStiffBlockStore::~CStiffBlockStore() { FreeAll(); }

void CStiffBlockStore::FreeAll() {
    m_StaticRecords.Clear();
    m_DynamicRecords.Clear();
    for (CRowArray& a : m_MatrixRows) a.Clear();
    for (CRowArray& a : m_FactorRows) a.Clear();
    m_Vectors.Clear();
    m_IndexRows.Clear();
}

bool CStiffBlockStore::WriteElemRecord(int index, const void* record, int size) {
    if (size == static_cast<int>(sizeof(ElementStiffStruct))) return m_StaticRecords.Write(index, record, size);
    if (size == static_cast<int>(sizeof(ElementStiffStruct2))) return m_DynamicRecords.Write(index, record, size);
    return false;
}

int CStiffBlockStore::ReadElemRecord(int index, void* record, int size) const {
    if (size == static_cast<int>(sizeof(ElementStiffStruct))) return m_StaticRecords.Read(index, record, size);
    if (size == static_cast<int>(sizeof(ElementStiffStruct2))) return m_DynamicRecords.Read(index, record, size);
    return kBlockStoreUnknown;
}

bool CStiffBlockStore::WriteBlockRow(std::vector<CRowArray>& blocks, int block, int index, const void* row,
                                     int size) {
    if (block < 1 || index < 0) return false;
    const std::size_t b = static_cast<std::size_t>(block) - 1;
    if (b >= blocks.size()) blocks.resize(b + 1);
    return blocks[b].Write(index, row, size);
}

int CStiffBlockStore::ReadBlockRow(const std::vector<CRowArray>& blocks, int block, int index, void* row,
                                   int size) {
    if (block < 1 || static_cast<std::size_t>(block) > blocks.size()) return kBlockStoreUnknown;
    return blocks[static_cast<std::size_t>(block) - 1].Read(index, row, size);
}

bool CStiffBlockStore::WriteMatrixRow(int block, int index, const double* row, int size) {
    return WriteBlockRow(m_MatrixRows, block, index, row, size);
}

bool CStiffBlockStore::WriteFactorRow(int block, int index, const double* row, int size) {
    return WriteBlockRow(m_FactorRows, block, index, row, size);
}

int CStiffBlockStore::ReadMatrixRow(int block, int index, double* row, int size) const {
    return ReadBlockRow(m_MatrixRows, block, index, row, size);
}

int CStiffBlockStore::ReadFactorRow(int block, int index, double* row, int size) const {
    return ReadBlockRow(m_FactorRows, block, index, row, size);
}

bool CStiffBlockStore::WriteVector(int index, const double* row, int size) { return m_Vectors.Write(index, row, size); }

bool CStiffBlockStore::WriteIndexRow(int index, const int* row, int size) { return m_IndexRows.Write(index, row, size); }

int CStiffBlockStore::ReadVector(int index, double* row, int size) const { return m_Vectors.Read(index, row, size); }

int CStiffBlockStore::ReadIndexRow(int index, int* row, int size) const { return m_IndexRows.Read(index, row, size); }
