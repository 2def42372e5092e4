// The handle's wrappers of the storage units: they pass their arguments on by address and turn
// the layer's status into the error word.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "database/FileIo.h"
#include "database/FileName.h"
#include "database/Storage.h"
#include "database/Zintra.h"

namespace {

// These codes share the error word with the layer's own statuses, and qugerr stores either sort.
enum HandleError {
    kRecordWriteClosed = -1078,  // record write with no base open
    kWordWriteClosed = -1079,    // word write with no base open
    kBaseWriteFailed = -1085,    // a read, write or sync of a base file failed
};
constexpr int kExistOldShared = 5;  // "OLD" with share "DENYNONE"
// It also caps the buffer of qlovrn, so a copy of any length needs at most this many words of
// memory.
constexpr int kCopyPiece = 10000;   // words per piece of a copy between files

// The outcomes of a register search, which only the caller can judge.
bool IsSearchOutcome(int status) {
    // On an open unit RecordStatus keeps these out of the error word, because a search that finds
    // nothing is an ordinary answer.
    return status == kStorageNotOpen || status == kStorageKeyNotFound || status == kStorageBeforeFirst ||
           status == kStorageAfterLast || status == kStoragePositionLost;
}

}  // namespace

// The first error wins: later codes are dropped until quterr clears the word, so it names the
// cause and not its consequences.
void CvZintra::qugerr(int code) {
    if (m_errorWord == 0) m_errorWord = code;
}

// An I/O failure also sets m_failed, which outlives the error word. After one, quterr delivers
// -1085 and clears the word, yet the next qlrirn or qlrirc is refused with -1085 again.
void CvZintra::StorageError(int status) {
    if (status == kStorageIoFailed) {
        m_failed = true;
        qugerr(kBaseWriteFailed);
    } else {
        qugerr(status);
    }
}

// Reading consumes the error: a second call straight after the first yields 0 in *out and returns
// 0.
int CvZintra::quterr(long* out) {
    *out = m_errorWord;
    m_errorWord = 0;
    return *out != 0 ? 1 : 0;
}

// A null name becomes an empty one, and a name longer than 260 characters is cut to fit the
// buffer. The parameters are copies, so nothing changed here reaches the caller's variables.
int CvZintra::OpenUnit(int unit, const char* name, int kind, int existence) {
    char buffer[261] = {};
    std::snprintf(buffer, sizeof buffer, "%s", name ? name : "");
    // The share is chosen before the next line rewrites existence. A 5 thus becomes "DENYNONE"
    // with kExistOld; after the rewrite it could no longer be told from a plain kExistOld.
    const char* share = existence == kExistOldShared ? "DENYNONE" : "DENYWR";
    if (existence == kExistOldShared) existence = kExistOld;
    int access = kAccessWrite, mode = 1, status = 0;
    BF2SDI(&unit, buffer, &kind, &access, &mode, &existence, share, &status);
    if (status != kStorageOk) StorageError(status);
    return status;
}

int CvZintra::qloped(int* unit, const char* name, int* existence) {
    return OpenUnit(*unit, name, kPlainFile, *existence);
}

// The file is opened as indexed unless the existence is kExistUnknown, which opens it as a plain
// file.
int CvZintra::qlopei(int* unit, const char* name, int* existence) {
    return OpenUnit(*unit, name, *existence == kExistUnknown ? kPlainFile : kIndexedFile, *existence);
}

// Closing a unit that has no open file succeeds, so a repeated close does no harm.
int CvZintra::CloseUnit(int unit) {
    CvUnitScope scope(unit);
    CvRegisterFile* file = CvStorageUnits::Instance().OpenFile(unit);
    if (!file) return kStorageOk;
    int status = file->Close();
    if (status != kStorageOk) StorageError(status);
    return status;
}

int CvZintra::qlclod(int* unit) { return CloseUnit(*unit); }
int CvZintra::qlcloi(int* unit) { return CloseUnit(*unit); }
int CvZintra::qlclrd(int* unit) { return CloseUnit(*unit); }
int CvZintra::qlclri(int* unit) { return CloseUnit(*unit); }

int CvZintra::qlearn(int* unit, int32_t* buffer, int* address, int* count) {
    CvUnitScope scope(*unit);
    CvRegisterFile* file = CvStorageUnits::Instance().Use(*unit);
    if (!file) return kStorageOk;
    int status = file->ReadWords(buffer, *address, *count);
    if (status != kStorageOk) StorageError(status);
    return status;
}

// Both refusals come before the unit is touched. The closed base is tested first, so a handle that
// is closed and has also failed reports -1079, not -1085.
int CvZintra::qlrirn(int* unit, const int32_t* buffer, int* address, int* count) {
    if (!m_openState) {
        qugerr(kWordWriteClosed);
        return kWordWriteClosed;
    }
    if (m_failed) {
        qugerr(kBaseWriteFailed);
        return kBaseWriteFailed;
    }
    CvUnitScope scope(*unit);
    CvRegisterFile* file = CvStorageUnits::Instance().Use(*unit);
    if (!file) return kStorageOk;
    int status = file->WriteWords(buffer, *address, *count);
    if (status != kStorageOk) StorageError(status);
    return status;
}

// The copy stops at the first piece that fails to read or write; pieces written before it stay in
// the target.
int CvZintra::qlovrn(int* unitFrom, int* addressFrom, int* count, int* unitTo, int* addressTo) {
    CvStorageUnits& units = CvStorageUnits::Instance();
    CvUnitScope scopeFrom(*unitFrom), scopeTo(*unitTo);
    CvRegisterFile* from = units.Use(*unitFrom);
    CvRegisterFile* to = units.Use(*unitTo);
    if (!from || !to) return kStorageOk;
    // The clamp keeps a negative count from turning into a huge size. A count of 300 allocates 300
    // words, and 0 or less allocates none and skips the loop.
    std::vector<int32_t> piece(static_cast<size_t>(std::clamp(*count, 0, kCopyPiece)));
    int status = kStorageOk;
    // A count of 25000 runs with done at 0, 10000 and 20000, and n at 10000, 10000 and 5000. The
    // 64-bit done also makes the address sums 64-bit, so they cannot overflow an int.
    for (int64_t done = 0; status == kStorageOk && done < *count; done += kCopyPiece) {
        int64_t n = std::min<int64_t>(kCopyPiece, *count - done);
        status = from->ReadWords(piece.data(), *addressFrom + done, n);
        if (status == kStorageOk) status = to->WriteWords(piece.data(), *addressTo + done, n);
    }
    if (status != kStorageOk) StorageError(status);
    return status;
}

void CvZintra::qlfarn() { CvStorageUnits::Instance().DeferAll(); }

// Unlike qlfarn, this call has a status to report, and an I/O failure here blocks the handle's
// later writes through m_failed.
int CvZintra::qlslrn() {
    int status = CvStorageUnits::Instance().FlushAll();
    if (status != kStorageOk) StorageError(status);
    return status;
}

// Failure shows only as -1 in *result; the error word stays as it was. A name that does not
// resolve never reaches Remove.
void CvZintra::qldelf(const char* name, int* result) {
    std::string path;
    CvFileIo& io = CvStorageUnits::Instance().DefaultFileIo();
    *result = ResolveStorageName(StorageNameOf(name), CurrentFolder(), path) && io.Remove(path) ? 0 : -1;
}

// Both names must resolve before Rename is tried, so a bad new name leaves the old file alone.
void CvZintra::qlrenf(const char* oldName, const char* newName, int* result) {
    std::string from, to;
    CvFileIo& io = CvStorageUnits::Instance().DefaultFileIo();
    *result = ResolveStorageName(StorageNameOf(oldName), CurrentFolder(), from) &&
                      ResolveStorageName(StorageNameOf(newName), CurrentFolder(), to) && io.Rename(from, to)
                  ? 0
                  : -1;
}

// The caller gets a plain 0 or -1 in *status and the exact layer status as the return value. A key
// not found on an open unit gives -1 and leaves the error word alone; the same status on a unit
// without an open file is recorded as an error.
int CvZintra::RecordStatus(int unit, int layerStatus, int* status) {
    if (layerStatus != kStorageOk && (!IsSearchOutcome(layerStatus) || !CvStorageUnits::Instance().OpenFile(unit)))
        StorageError(layerStatus);
    *status = layerStatus == kStorageOk ? 0 : -1;
    return layerStatus;
}

int CvZintra::qlasrc(int* unit, int* reg, int32_t* outKey, int32_t* data, int* length, int* status) {
    // The preset makes a layer call that leaves the status untouched count as not open instead of
    // as a success.
    int layer = kStorageNotOpen;
    BLASRC(unit, &layer, reg, outKey, data, length);
    return RecordStatus(*unit, layer, status);
}

int CvZintra::qlearc(int* unit, int* reg, const int32_t* key, int32_t* outKey, int32_t* data, int* length,
                     int* status) {
    int layer = kStorageNotOpen;
    BREARC(unit, &layer, reg, key, outKey, data, length);
    return RecordStatus(*unit, layer, status);
}

int CvZintra::qlrvrc(int* unit, int* reg, const int32_t* key, int32_t* outKey, int32_t* data, int* length,
                     int* status) {
    int layer = kStorageNotOpen;
    BPRVRC(unit, &layer, reg, key, outKey, data, length);
    return RecordStatus(*unit, layer, status);
}

// Passing outKey back as the next key walks a register in order until the return value is no
// longer 0.
int CvZintra::qlxsrc(int* unit, int* reg, const int32_t* key, int32_t* outKey, int32_t* data, int* length,
                     int* status) {
    int layer = kStorageNotOpen;
    BNXSRC(unit, &layer, reg, key, outKey, data, length);
    return RecordStatus(*unit, layer, status);
}

// The refusals set *status themselves, because they return before RecordStatus would do it.
int CvZintra::qlrirc(int* unit, int* reg, const int32_t* key, const int32_t* data, int* status) {
    if (!m_openState) {
        qugerr(kRecordWriteClosed);
        *status = -1;
        return kRecordWriteClosed;
    }
    if (m_failed) {
        qugerr(kBaseWriteFailed);
        *status = -1;
        return kBaseWriteFailed;
    }
    int layer = kStorageNotOpen;
    BWRIRC(unit, &layer, reg, key, data);
    return RecordStatus(*unit, layer, status);
}

int CvZintra::qleldi(int* unit, int* reg, const int32_t* key, int* status) {
    CvUnitScope scope(*unit);
    CvRegisterFile* file = CvStorageUnits::Instance().Use(*unit);
    int layer = !file ? kStorageOk : file->IsOpen() ? file->DeleteRecord(*reg, key) : kStorageNotOpen;
    return RecordStatus(*unit, layer, status);
}

int CvZintra::qlindl(int* unit, int* reg, int* status) {
    // Here the preset is success, unlike in the searches: a status left untouched by the layer
    // counts as done.
    int layer = kStorageOk;
    BINRDI(unit, &layer, reg);
    return RecordStatus(*unit, layer, status);
}
