#pragma once
// The storage units of the model database: one table of 100 units shared by the whole process
// (every handle reaches its files by unit number). Units 1 to 99 are usable; unit 0 makes an
// operation return at once without a message; any other number prints
// "ERROR : You cannot use unit N !" and does nothing. A unit's file object (CvRegisterFile) is
// made when an operation names the unit and deleted after any operation that leaves its file
// closed, so it lives as long as its file is open.
//
// The routines keep the storage layer's calling convention: arguments by address, a status out.
// The settings of a unit (its file layer, its blocks) outlive its file object; give them before
// the unit opens. Not thread-safe: one thread uses the library.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "database/RegisterFile.h"

class CvFileIo;

constexpr int kStorageUnits = 100;

// --- Opening and closing
// unit; file name (at most 260 characters, ending at the first blank or NUL, "*" for a blank;
// search mode 3 may write the resolved name back); kind (1 plain, 2 indexed); access (0 close,
// 1 read, 2 write); search mode (0 or 1 the name, 2 also the name ending in "1" to "5", 3 through
// the directory file "KVALDA.DIR"); existence (1 "OLD", 2 "NEW", 3 "UNKNOWN"); share text
// ("DENYRW", "DENYWR", "DENYRD", "DENYNO"; anything else opens without sharing); out: status.
// Any failed open reports -9.
void BF2SDI(int* unit, char* name, int* kind, int* access, int* searchMode, int* existence, const char* share,
            int* status);
void BFTSDI(int* unit, char* name, int* kind, int* access, int* searchMode, int* existence, int* status);

// --- Registers (database/RegisterFile.h tells the records); register numbers from 1.
// Defines `count` registers from 16-byte descriptions (int unused; type letter, key words as one
// digit, "1" for a variable register, one spare character; record words or slots; int unused).
struct CvRegisterDescription {
    int32_t unused1 = 2;
    char code[4] = {'I', '1', '0', ' '};
    int32_t dataWords = 0;
    int32_t unused2 = 12;
};
void BINIDI(int* unit, int* status, int* count, const CvRegisterDescription* descriptions);
void BLASRC(int* unit, int* status, int* reg, int32_t* outKey, int32_t* data, int* length);
void BREARC(int* unit, int* status, int* reg, const int32_t* key, int32_t* outKey, int32_t* data, int* length);
void BWRIRC(int* unit, int* status, int* reg, const int32_t* key, const int32_t* data);
void BPRVRC(int* unit, int* status, int* reg, const int32_t* key, int32_t* outKey, int32_t* data, int* length);
void BNXSRC(int* unit, int* status, int* reg, const int32_t* key, int32_t* outKey, int32_t* data, int* length);
void BINRDI(int* unit, int* status, int* reg);

// --- The unit table
class CvStorageUnits {
public:
    // The one table of the process.
    static CvStorageUnits& Instance() {
        static CvStorageUnits units;
        return units;
    }

    // The unit's file object, made when missing; null (after the unit message) for a number
    // outside 0 to 99, null without a message for unit 0.
    CvRegisterFile* Use(int unit) {
        if (unit > 0 && unit < kStorageUnits && m_units[static_cast<size_t>(unit)].file)
            return m_units[static_cast<size_t>(unit)].file.get();
        return Make(unit);
    }
    // The unit's file object when its file is open, else null.
    CvRegisterFile* OpenFile(int unit);
    // Deletes the unit's file object when its file is not open (after every operation).
    void Release(int unit) {
        if (unit <= 0 || unit >= kStorageUnits) return;
        Unit& u = m_units[static_cast<size_t>(unit)];
        if (u.file && !u.file->IsOpen()) u.file.reset();
    }

    // The file layer the unit's next file object uses (null: POSIX); not owned.
    void SetFileIo(int unit, CvFileIo* io);
    CvFileIo& FileIoOf(int unit);
    // The blocks of the unit's file object (count, bytes; a count of 0: the default cache); a
    // later file object gets them too.
    int SetBlocks(int unit, int count, int bytes);
    // The layer of deletions and renamings (null: POSIX); not owned.
    void SetDefaultFileIo(CvFileIo* io) { m_defaultIo = io; }
    CvFileIo& DefaultFileIo();

    // Every open unit into deferred-write mode.
    void DeferAll();
    // Writes every dirty block of every unit back and puts every unit into write-through mode;
    // 0, or -12 when a unit failed.
    int FlushAll();

    // Opens, closes or re-opens the unit by the rules of BF2SDI; the status (any open failure -9).
    int Open(int unit, char* name, int kind, int access, int searchMode, int existence, int shareMode);

private:
    struct Unit {
        std::unique_ptr<CvRegisterFile> file;
        CvFileIo* io = nullptr;
        int blockCount = 0;  // 0: the file object's default
        int blockBytes = 0;
    };
    CvRegisterFile* Make(int unit);
    int OpenOnce(CvRegisterFile& file, const std::string& name, int kind, int access, int existence, int shareMode);
    int OpenThroughDirectory(int unit, CvRegisterFile& file, char* name, int kind, int access, int existence,
                             int shareMode);

    std::vector<Unit> m_units = std::vector<Unit>(kStorageUnits);
    CvFileIo* m_defaultIo = nullptr;
};

// Releases the unit when the scope ends: its file object goes when its file is not open.
class CvUnitScope {
public:
    explicit CvUnitScope(int unit) : m_unit(unit) {}
    ~CvUnitScope() { CvStorageUnits::Instance().Release(m_unit); }
    CvUnitScope(const CvUnitScope&) = delete;
    CvUnitScope& operator=(const CvUnitScope&) = delete;

private:
    int m_unit;
};

// The share mode of a share text.
int ShareModeOf(const char* share);
