#pragma once
// CStiffBlockStore: an in-memory store of numbered rows for the frame's solution: the element
// stiffness records of the static and the dynamic solvers, matrix and factor rows per block,
// vectors and index rows. Each row is a copy owned by the store; every read copies out.
//
// Rows are addressed by an index of 0 or more (1-based or 0-based as the caller chooses); an array
// grows to take any such index. Blocks are numbered from 1, with no upper limit. The store never
// shows a message: a refused write returns false, a refused read returns kBlockStoreUnknown.
#include <cstddef>
#include <cstdint>
#include <vector>

// The element record of the static assembly: count of matrix values, order, 24 equation numbers
// and the upper triangle of the order × order element matrix, row by row.
struct ElementStiffStruct {
    std::int32_t count;
    std::int32_t order;
    std::int32_t equations[24];
    double matrix[300];
};
// The element record of the dynamic and buckling solvers: two matrices' worth of values.
struct ElementStiffStruct2 {
    std::int32_t count;
    std::int32_t order;
    std::int32_t equations[24];
    double matrix[600];
};
// The store tells the two records apart by their size.
static_assert(sizeof(ElementStiffStruct) == 2504, "static element record is 2504 bytes");
static_assert(sizeof(ElementStiffStruct2) == 4904, "dynamic element record is 4904 bytes");

// Status of the read operations.
enum : int {
    kBlockStoreDone = 5100,
    kBlockStoreUnknown = -5001,  // block, record size or index the store does not hold
};

class CStiffBlockStore {
public:
    CStiffBlockStore();
    ~CStiffBlockStore();
    CStiffBlockStore(const CStiffBlockStore&) = delete;
    CStiffBlockStore& operator=(const CStiffBlockStore&) = delete;

    // Deletes every row of every array.
    void FreeAll();

    // A record of 2504 bytes goes to the static records, one of 4904 bytes to the dynamic ones;
    // a record already at the index is replaced. Any other size (or a negative index) stores
    // nothing and returns false.
    bool WriteElemRecord(int index, const void* record, int size);
    int ReadElemRecord(int index, void* record, int size) const;

    // Rows of doubles of one block (1 or more), size in bytes; a row already at the index is
    // replaced. Block 0 or below stores nothing.
    bool WriteMatrixRow(int block, int index, const double* row, int size);
    bool WriteFactorRow(int block, int index, const double* row, int size);
    int ReadMatrixRow(int block, int index, double* row, int size) const;
    int ReadFactorRow(int block, int index, double* row, int size) const;

    bool WriteVector(int index, const double* row, int size);
    bool WriteIndexRow(int index, const int* row, int size);
    int ReadVector(int index, double* row, int size) const;
    int ReadIndexRow(int index, int* row, int size) const;
    // A read copies min(size, the stored row's size) bytes.

private:
    // One growable array of owned rows, each a copy of the bytes written.
    class CRowArray {
    public:
        explicit CRowArray(std::size_t initial = 0) { m_Rows.reserve(initial); }
        bool Write(int index, const void* data, int size);
        int Read(int index, void* data, int size) const;
        void Clear() { m_Rows.clear(); }

    private:
        struct Row {
            bool written = false;
            std::vector<unsigned char> bytes;
        };
        std::vector<Row> m_Rows;
    };

    static bool WriteBlockRow(std::vector<CRowArray>& blocks, int block, int index, const void* row, int size);
    static int ReadBlockRow(const std::vector<CRowArray>& blocks, int block, int index, void* row, int size);

    CRowArray m_StaticRecords{100};
    CRowArray m_DynamicRecords{0};
    std::vector<CRowArray> m_MatrixRows;  // [block − 1]
    std::vector<CRowArray> m_FactorRows;  // [block − 1]
    CRowArray m_Vectors{10};
    CRowArray m_IndexRows{10};
};
