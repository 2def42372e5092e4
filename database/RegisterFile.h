#pragma once
// CvRegisterFile: one open storage file of the model database: an array of 32-bit little-endian
// words (word n at byte 4n) read and written through a cache of fixed-size blocks in
// least-recently-used order, holding up to ten B-tree registers when it is an indexed file. The
// unit table (database/Storage.h) owns one per open unit; the file object lives as long as its
// file is open.
//
// The cache finds a block by a hash of its address and keeps the blocks in one list from the one
// used longest ago to the one used last; by default it may hold as many blocks as a share of the
// memory available gives, up to 16 MiB (DefaultCacheBlocks), taken as the file needs them, and up
// to 48 MiB (GrownCacheBlocks) once it has read back a cache's worth of blocks it wrote back. Blocks go to the file
// and come from it in runs of neighbours: a dirty block written back takes the dirty blocks after
// it along, and a block read where the reads run on takes the blocks after it along.
//
// The blocks' words lie in a few regions, taken in growing sizes as the cache grows: blocks taken
// one after the other lie side by side, so that a run of them comes from the file without a copy,
// and a cache of many megabytes costs a few allocations instead of one per block. A run written
// back goes to the file as the pieces of memory it lies in, in one call, without a copy.
// (Huge pages for the regions were tried: a save took longer with them.)
//
// Every file call goes through the CvFileIo layer the object was given. A failed read, write,
// flush or sync leaves the file refusing further writes (status -12) until it is closed; a damaged index
// closes the file without writing its dirty blocks (status -90). Nothing here throws, exits or
// loops on a bad file: every count and address read from the file is checked before it is used.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "database/BasicAPI.h"
#include "database/FileIo.h"

// Status codes of the storage layer; keep them as stored in the file object's status.
enum StorageStatus {
    kStorageOk = 0,
    kStorageNotOpen = -1,        // file not open; first or last record of an empty register
    kStorageAlreadyOpen = -2,    // the open routines then report -9
    kStorageNoRegister = -3,     // register not defined
    kStorageRegisterRange = -4,  // register number outside 1 to 10
    kStorageKeyNotFound = -5,
    kStorageBeforeFirst = -6,  // no current record, or before the first record
    kStorageAfterLast = -7,
    kStoragePositionLost = -8,
    kStorageNotIndexed = -9,        // no index description; any failed open; too few slots
    kStorageBadDescription = -10,   // invalid register description (also a damaged header)
    kStorageReadOnly = -11,         // writing to a file opened for reading; "NEW" with reading
    kStorageIoFailed = -12,         // a read, write, flush or sync of the file failed
    kStorageNoEnvironment = -13,    // environment variable not set (path-list lookup)
    kStorageNoMemory = -14,         // not enough memory for the blocks
    kStorageNoDirectoryFile = -16,  // "KVALDA.DIR" not found
    kStorageDamaged = -90,          // damaged index node; the file was closed without writing
    kStorageVariable = -98,         // a variable-length register used with a fixed-record routine
    kStorageInvalid = -99,          // invalid argument
    kStorageQueryStatus = -9999,    // passed to SetStatus: answer the status, store nothing
};

enum StorageKind { kPlainFile = 1, kIndexedFile = 2 };
enum StorageAccess { kAccessClose = 0, kAccessRead = 1, kAccessWrite = 2 };
enum StorageExistence { kExistOld = 1, kExistNew = 2, kExistUnknown = 3 };
enum StorageShare {
    kShareNone = -1,
    kShareDenyRW = 16,
    kShareDenyWrite = 32,
    kShareDenyRead = 48,
    kShareDenyNone = 64
};
enum StorageKeyType { kKeyInt = 1, kKeyReal = 2, kKeyChar = 3, kKeyDouble = 4 };

constexpr int kMaxRegisters = 10;
constexpr int kMaxKeyWords = 20;
constexpr int kNodeBufferWords = 512;
constexpr int32_t kIndexMark = 123456789;
constexpr int32_t kUnwrittenWord = 0x2A2F2A2F;  // "/*/*": a word the file never held
constexpr int kNextFreeWord = 60;               // of an indexed file: the next free word

// One block of the cache.
struct CvFileBlock {
    int32_t* data = nullptr;          // the block's words (block size / 4), in one of the file's regions
    int64_t address = -1;             // byte address in the file of the block held; -1 empty
    bool dirty = false;
    int older = -1, newer = -1;  // neighbours in the order of use (-1: none)
};

// One register's definition as given to DefineRegisters.
struct CvRegisterDef {
    int keyType = kKeyInt;  // StorageKeyType
    int keyWords = 1;       // 1 to 20
    int variable = 0;       // 1: variable-length records
    int dataWords = 0;      // fixed record length, or the number of block slots of a variable register
    int order = 8;          // clamped to 4 to 20 and made even
};

class CvRegisterFile : public CvBaseClass {
public:
    explicit CvRegisterFile(CvFileIo& io);
    ~CvRegisterFile() override;
    CvRegisterFile(const CvRegisterFile&) = delete;
    CvRegisterFile& operator=(const CvRegisterFile&) = delete;
    const char* GetClassName() const override { return "CvRegisterFile"; }

    // --- Status and state
    // Stores `status` and answers it; kStorageQueryStatus answers the current status instead.
    int SetStatus(int status);
    bool IsOpen() const { return m_fd >= 0; }
    int Access() const { return m_access; }
    int ShareMode() const { return m_shareMode; }
    int Kind() const { return m_kind; }
    const std::string& FileName() const { return m_fileName; }
    // The unit number the messages name.
    void SetUnit(int unit) { m_unit = unit; }
    int64_t LogicalSize() const { return m_logicalSize; }
    bool Deferred() const { return m_deferred; }

    // --- Cache
    // Sets `count` blocks of `bytes` each (a size below 2000 becomes 2000, rounded up to a
    // multiple of 4; at most 100 blocks). An open file writes its dirty blocks back first.
    int SetBlocks(int count, int bytes);
    // The cache a new file object gets: blocks of 8192 bytes, as many as DefaultCacheBlocks.
    int UseDefaultBlocks();
    // The blocks of 8192 bytes a file's cache may hold by default: a share of the memory
    // available, at least 20 and at most 16 MiB of them.
    static int DefaultCacheBlocks();
    // The blocks a default cache may grow to once it reads back a cache's worth of blocks it wrote
    // back since the file opened: an 8th of the memory available, at most 48 MiB of them, at
    // least the default.
    static int GrownCacheBlocks();
    // The blocks the cache may hold (it takes them as the file needs them).
    int BlockCount() const { return m_capacity; }
    int BlockSize() const { return m_blockSize; }
    void SetDeferred(bool deferred);

    // --- Opening and closing
    // Opens the resolved path (steps 2 to 6 of the open rules): kind, access, existence and share
    // mode as the StorageXxx values.
    int Open(const std::string& path, int kind, int access, int existence, int shareMode);
    // Writes the dirty blocks back (a file open for writing), syncs and closes; the file is
    // closed even when writing fails (status -12).
    int Close();
    // Writes every dirty block back in buffer order, empties the blocks and syncs the file.
    int Flush();
    // Lets the file go as a killed process would: the descriptor (and its lock) is released,
    // dirty blocks are dropped unwritten.
    void Abandon() { CloseDiscarding(); }

    // --- Word access
    int ReadWords(int32_t* words, int64_t address, int64_t count);
    int WriteWords(const int32_t* words, int64_t address, int64_t count);

    // --- Registers (numbered from 1). A null key means "from the current record".
    int DefineRegisters(int count, const CvRegisterDef* defs);
    int RegisterCount() const { return m_index.count; }
    // The key words, record words and variable flag of register `reg` as the file defines it; false
    // for a register the file lacks.
    bool RegisterShape(int reg, int* keyWords, int* dataWords, bool* variable) const {
        if (reg < 1 || reg > m_index.count) return false;
        const Register& r = m_index.reg[static_cast<size_t>(reg - 1)];
        *keyWords = r.keyWords, *dataWords = r.dataWords, *variable = r.variable != 0;
        return true;
    }
    int32_t NextFreeWord() const { return m_index.nextFree; }
    // Whether searches may start from where the register's last search or insertion left off
    // (on by default). Off, every search walks down from the root: for the tests that compare the
    // two.
    void UseFingers(bool use);
    // Records: `key` in, `outKey` (key words), `data` (record words) and `*length` out.
    int ReadLast(int reg, int32_t* outKey, int32_t* data, int* length);
    int ReadExact(int reg, const int32_t* key, int32_t* outKey, int32_t* data, int* length);
    int ReadPrevious(int reg, const int32_t* key, int32_t* outKey, int32_t* data, int* length);
    int ReadNext(int reg, const int32_t* key, int32_t* outKey, int32_t* data, int* length);
    int WriteRecord(int reg, const int32_t* key, const int32_t* data);
    int DeleteRecord(int reg, const int32_t* key);
    int EmptyRegister(int reg);
    // Variable-length records: `count` words (-1 refused); read back whole.
    int WriteVariable(int reg, const int32_t* key, const int32_t* words, int count);
    int ReadVariable(int reg, const int32_t* key, std::vector<int32_t>& words);
    // The data address of the entry last found (negative when deleted).
    int32_t LastDataAddress() const { return m_index.lastData; }
    // The file's structure, walked whole: keys ascending in every node, children between their
    // separators, parent words right, nodes below the next free word. 0 or -90.
    int CheckRegister(int reg);

private:
    struct Register {
        int order = 0, root = 0, type = 0, keyWords = 0, variable = 0, dataWords = 0;
        int position = 0;  // 0 none, 1 search started, 2 on a record, 3 after the last, 4 lost
        std::array<int32_t, kMaxKeyWords> key{};
        int32_t dataAddress = 0;
    };
    struct Index {
        int state = 0;  // 0 none, 2 loaded
        int count = 0;
        std::array<Register, kMaxRegisters> reg{};
        int32_t nextFree = 0;
        int32_t lastData = 0;
    };
    struct Node {
        int32_t address = 0;
        std::vector<int32_t> w;  // empty: not read yet
    };
    struct Entry;
    // Where one node of a walk down a register was entered: its address and the child taken (in
    // the node a walk ends in: the first entry above the key sought, or the entry count).
    struct WalkStep {
        int32_t address = 0;
        int at = 0;
    };
    // A register's finger: the walk down to the first entry above `from`, valid while the file
    // holds what it held at write count `writes` (-1: none). `found` says whether an entry lies
    // above `from`; `level` and `key`/`data` are that entry's level in the walk and its key and
    // data address.
    struct Finger {
        int64_t writes = -1;
        int64_t used = 0;  // when the finger was last used: the longest unused goes first
        std::array<int32_t, kMaxKeyWords> from{};
        bool found = false;
        // The walk ends above the leaves, at the highest node a split changed: it knows no entry,
        // and only a seek goes on from it.
        bool partial = false;
        int level = 0;
        std::array<int32_t, kMaxKeyWords> key{};
        int32_t data = 0;
        std::vector<WalkStep> steps;
    };

    // Cache
    // The address of the block that holds byte `byte`.
    int64_t BlockOf(int64_t byte) const {
        return m_blockMask != 0 ? byte & ~m_blockMask : byte / m_blockSize * m_blockSize;
    }
    int GetBlock(int64_t blockAddress, CvFileBlock** out);
    int Miss(int64_t blockAddress, int* out);
    int TakeSlot(int* out);
    int32_t* NewBlockWords();
    void FreeRegions();
    // Whether the blocks of `slots` lie side by side in memory in their order.
    bool SideBySide(const std::vector<int>& slots) const;
    int WriteBack(int slot);
    int WriteRun(const std::vector<int>& slots);
    int FlushDirty();
    int ReadRun(const std::vector<int>& slots, int64_t blockAddress);
    int FindSlot(int64_t blockAddress) const;
    void HashInsert(int slot);
    void GrowHash();
    void HashErase(int64_t blockAddress);
    void Unlink(int slot);
    void LinkNewest(int slot);
    void LinkOldest(int slot);
    void ResetBlocks();
    int Transfer(int32_t* read, const int32_t* write, int64_t address, int64_t count);
    bool CloseDiscarding();  // false when the close itself failed
    bool SoleWriter() const;

    // Index
    int LoadDescription();
    int CheckRegisterNumber(int reg, Register** out);
    int NodeWords(const Register& r) const { return (r.order + 1) * (r.keyWords + 2) + 3; }
    // Keys by the register's type: -1, 0 or 1. Character keys compare as unsigned bytes in order,
    // so that a key padded with 0xFF sorts after every key it prefixes whatever byte follows
    // (ASCII keys sort as they always did); each word read as big-endian compares its 4 bytes so.
    int Compare(const Register& r, const int32_t* a, const int32_t* b) const {
        if (r.type == kKeyChar) {
            for (int i = 0; i < r.keyWords; ++i) {
                if (a[i] == b[i]) continue;
                return __builtin_bswap32(static_cast<uint32_t>(a[i])) < __builtin_bswap32(static_cast<uint32_t>(b[i]))
                           ? -1
                           : 1;
            }
            return 0;
        }
        if (r.type == kKeyInt) {
            for (int i = 0; i < r.keyWords; ++i)
                if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
            return 0;
        }
        return CompareOther(r, a, b);
    }
    int CompareOther(const Register& r, const int32_t* a, const int32_t* b) const;
    int Damaged();
    int ReadNode(const Register& r, int32_t address, int32_t parent, Node& node);
    int WriteNode(const Node& node);
    int Allocate(int32_t words, int32_t* address);
    int RootOf(int reg, int32_t* root);
    // The checked words of a node in place (in the cache, or copied when it spans two blocks):
    // valid until the next access of the file.
    int PeekNode(const Register& r, int32_t address, int32_t parent, const int32_t** words);
    int LoadNode(const Register& r, std::vector<Node>& path, size_t level);
    int Search(int reg, const int32_t* key, std::vector<Node>& path, std::vector<int>& at, bool* found);
    int Adjacent(int reg, const int32_t* key, bool forward, bool live, Entry& entry);
    bool Fingered(const Register& r) const;
    Finger* CoveringFinger(int reg, const int32_t* key);
    Finger* PickFinger(int reg, const int32_t* key, int* how);
    Finger& SpareFinger(int reg, int64_t holds);
    void UseFinger(int reg, Finger& finger);
    void BreakFingers(int reg, int32_t leaf);
    int Descend(int reg, const int32_t* from, Finger& finger);
    int Successor(int reg, Finger& finger);
    int Seek(int reg, const int32_t* from, Finger& finger);
    // *fingered: the finger left on the key inserted (the caller stamps it once its writes are
    // done), or null.
    int Insert(int reg, const int32_t* key, int32_t* dataAddress, bool* isNew, Finger** fingered);
    int InsertPath(int reg, const int32_t* key, const Finger* cover, std::vector<Node>& path, std::vector<int>& at,
                   bool* found, bool* edge);
    int Inserted(int reg, const int32_t* key, int j, int n, bool follow, bool covered, Finger* finger,
                 Finger** fingered);
    int InsertAtFinger(int reg, const int32_t* key, Finger& finger, int32_t* dataAddress, bool* done);
    int Revive(const Register& r, Node& node, int j, int32_t* dataAddress);
    int InsertIntoLeaf(int reg, const int32_t* key, int32_t dataAddress, bool follow, bool covered, Finger& finger,
                       Finger** fingered);
    int TouchNode(const Register& r, int32_t address, int32_t parent, int32_t** words, int* slot);
    int PutNextFree();
    int Split(int reg, std::vector<Node>& path, std::vector<int>& at, std::vector<WalkStep>* rightmost, size_t* top);
    void ForgetFingers();
    // Marks the writes of a register's own insertion or deletion while it lives: they break only
    // the fingers the operation breaks itself.
    class OwnWrites {
    public:
        explicit OwnWrites(CvRegisterFile& file) : m_file(file) { m_file.m_ownWrites = true; }
        ~OwnWrites() { m_file.m_ownWrites = false; }
        OwnWrites(const OwnWrites&) = delete;
        OwnWrites& operator=(const OwnWrites&) = delete;

    private:
        CvRegisterFile& m_file;
    };
    int SetParent(const Register& r, int32_t child, int32_t parent);
    int Deliver(int reg, const Entry& entry, int32_t* outKey, int32_t* data, int* length);
    int Step(int reg, const int32_t* key, bool forward, int32_t* outKey, int32_t* data, int* length);
    int RefuseVariable(int reg, const char* routine, const char* verb);
    int WriteSlot(int32_t slotAddress, const int32_t* words, int count);
    int ReadSlot(int32_t head, std::vector<int32_t>& words);
    int CheckSubtree(const Register& r, int32_t address, int32_t parent, const int32_t* low, const int32_t* high,
                     int depth);

    CvFileIo& m_io;
    int m_unit = 0;
    int m_status = 0;
    int64_t m_logicalSize = 0;  // bytes
    int m_access = 0;
    int m_shareMode = kShareNone;
    int m_fd = -1;
    int m_kind = kPlainFile;
    std::string m_fileName;
    int m_blockSize = 8192;
    int64_t m_blockMask = 8191;         // block size - 1 when it is a power of two, else 0
    int m_capacity = 0;                 // blocks the cache may hold
    int m_growTo = 0;                   // blocks it may grow to (a default cache's larger bound)
    int64_t m_openBytes = 0;            // the file's bytes when it opened
    int64_t m_readBack = 0;             // blocks read back from past m_openBytes since the open
    std::vector<CvFileBlock> m_blocks;  // taken as needed, up to m_capacity (reserved: never moves)
    struct Region {
        int32_t* words = nullptr;  // new[]
        size_t bytes = 0;
    };
    std::vector<Region> m_regions;  // the blocks' words; the last one's free blocks follow m_regionUsed
    size_t m_regionUsed = 0;        // blocks of the last region taken
    size_t m_regionBlocks = 0;      // blocks the last region holds
    struct HashEntry {
        int64_t address = -1;
        int32_t slot = -1;  // -1: free
    };
    std::vector<HashEntry> m_hash;     // open addressing by block number
    int m_oldest = -1, m_newest = -1;  // the ends of the order of use
    int m_lastBlock = -1;
    struct Recent {
        int64_t address = -1;
        int slot = -1;
    };
    std::array<Recent, 4> m_recent{};  // blocks found last, checked before the hash
    int m_nextRecent = 0;
    int64_t m_diskBytes = 0;  // bytes the file holds on the disk (known while the sole writer)
    int64_t m_nextMiss = -1;  // the block number a read running on would miss next
    int m_readRun = 1;        // blocks the next such miss reads
    std::vector<int32_t> m_runBuffer;
    std::vector<int> m_runSlots;
    std::vector<CvFileIo::Piece> m_runPieces;  // a write run's pieces (WriteRun)
    int64_t m_writes = 0;  // writes into the file since the object was made: a finger's stamp
    bool m_ownWrites = false;
    bool m_useFingers = true;
    // A few fingers per register, so that searches among several kinds of record (an element, its
    // design sections, its masses) each go on from where the last of their kind left off.
    static constexpr int kFingers = 8;
    struct FingerSet {
        std::array<Finger, kFingers> at;
        int last = 0;  // the finger used last
        int64_t clock = 0;
    };
    std::array<FingerSet, kMaxRegisters> m_fingers;
    // Scratch of the index routines, kept between calls for its buffers.
    std::vector<Node> m_path;
    std::vector<int> m_at;
    std::vector<WalkStep> m_edge;
    Node m_left, m_right;
    std::vector<int32_t> m_peek;
    bool m_deferred = true;
    bool m_previousDeferred = true;
    bool m_nextFreePending = false;  // header word 60 lags m_index.nextFree (deferred writing only)
    bool m_writeFailed = false;      // a read, write, flush or sync failed: writes are refused until closed
    Index m_index;
};
