// The base file set and the handle's life cycle.
//
// States of the handle and the function that makes each transition:
// 1. Constructed: name "@$$@", closed.
// 2. Defined: name, file names and units stored (qudnpd).
// 3. Open, state 1: a hot journal rolled back under the exclusive lock, the journal layer slotted
//    under the four units, the four files opened, the header read (quopdf, quopdh) or written
//    anew and committed (quifig). A failed open lets every file it opened go and stays closed.
// 4. Commit: header written, dirty blocks written, files synced, journal deleted (Commit, called
//    by QuCommit, quclos and at the end of quifig).
// 5. Failed: a storage call failed (-1085): every write is refused and nothing is committed; the
//    close lets the files go and the next open rolls back (StorageError, LetGo).
// 6. Closed: quclos or quclor commit and let the four files go; the layers are given back.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "database/BaseJournal.h"
#include "database/FileIo.h"
#include "database/FileName.h"
#include "database/Storage.h"
#include "database/Zintra.h"
#include "platform/Clock.h"

namespace {

enum BaseError {
    kOpenHeader = -1001,  // the four files in order: -1001 .. -1004
    kBaseOpen = -1005,
    kNoBase = -1009,
    kBadHeader = -1010,
    kNoRegisters = -1011,
    kJournalReadOnly = -1012,  // a hot journal beside a base that can only be read
    kNameTooLong = -1051,
    kWriteFailed = -1085,
    kScratchOpen = -1100,
    kScratchClose = -1102,
    kScratchDelete = -1104,
    kNoTempIndex = -9068,
};

constexpr int kFormat = 201;
constexpr size_t kMaxBaseName = 124;
constexpr int kDirectoryStart = 512;
constexpr int kHeadWords = 14;
constexpr int32_t kBlankWord = 0x20202020;
constexpr int kExistShared = 5;  // "OLD" shared with every other opener
constexpr const char* kNoName = "@$$@";
constexpr const char* kExtensions[8] = {".GDH", ".GDD", ".GDN", ".GDI", ".GDR", ".GDT", ".ZTM", ".ZRG"};
constexpr int kOpenUnits[6] = {20, 21, 22, 23, 24, 25};  // the units VCZOpen uses

// Header words read at opening and written back at every commit.
constexpr int kHeaderLow = 57;                    // words 0 .. 56
constexpr int kKeptFirst = 256, kKeptCount = 30;  // words 256 .. 285

std::string StoredName(const char* name) {
    std::string s = name ? name : "";
    for (char& c : s)
        if (c == ' ') c = '*';
    return s;
}

// Whether the system refuses to let this process change `path`'s folder (a read-only medium, or a
// folder it may not write): the journal could never be made there.
bool FolderRefusesWrites(const std::string& path) {
    const size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    return ::access(folder.c_str(), W_OK) != 0 && (errno == EACCES || errno == EROFS || errno == EPERM);
}

std::string ResolvedPath(const std::string& name) {
    std::string path;
    return ResolveStorageName(StorageNameOf(name.c_str()), CurrentFolder(), path) ? path : std::string();
}

// Opens `name` on `unit` for writing (or only for reading); the storage status (the error word is
// the caller's).
int OpenRaw(int unit, const std::string& name, int kind, int existence, const char* share, bool readOnly = false) {
    char buffer[261] = {};
    std::snprintf(buffer, sizeof buffer, "%s", name.c_str());
    int access = readOnly ? kAccessRead : kAccessWrite, mode = 1, status = 0;
    BF2SDI(&unit, buffer, &kind, &access, &mode, &existence, share, &status);
    return status;
}

// The seven registers of the name index: keys of 2, 2, 7, 2, 2, 2 and 5 words, records of 0, 0,
// 0, 2, 0, 2 and 0 words, all of order 8.
std::vector<CvRegisterDescription> NameIndexRegisters() {
    static const struct {
        char type, words;
        int data;
    } kRegs[7] = {{'I', '2', 0}, {'I', '2', 0}, {'C', '7', 0}, {'I', '2', 2},
                  {'I', '2', 0}, {'I', '2', 2}, {'I', '5', 0}};
    std::vector<CvRegisterDescription> d(7);
    for (size_t i = 0; i < 7; ++i) {
        d[i].code[0] = kRegs[i].type;
        d[i].code[1] = kRegs[i].words;
        d[i].code[2] = '0';
        d[i].dataWords = kRegs[i].data;
    }
    return d;
}

bool NameIndexHasItsLayout(const CvRegisterFile* file) {
    const std::vector<CvRegisterDescription> want = NameIndexRegisters();
    if (!file || file->RegisterCount() != static_cast<int>(want.size())) return false;
    for (size_t i = 0; i < want.size(); ++i) {
        int keyWords = 0, dataWords = 0;
        bool variable = false;
        if (!file->RegisterShape(static_cast<int>(i) + 1, &keyWords, &dataWords, &variable) || variable ||
            keyWords != want[i].code[1] - '0' || dataWords != want[i].dataWords)
            return false;
    }
    return true;
}

}  // namespace

CvZintra::CvZintra() = default;

CvZintra::~CvZintra() {
    // Callers close first; a handle deleted with its base open commits nothing.
    if (m_openState) LetGo(false);
}

int32_t CvZintra::DateStamp() {
    vx::LocalTime t = vx::GetLocalTime();
    return (t.year - 1900) * 10000000 + t.month * 100000 + t.day * 1000 +
           static_cast<int32_t>(10.0 * t.hour + 0.166 * t.minute);
}

int32_t CvZintra::HeadStamp() {
    if (vx::HasClockSource()) return DateStamp();
    const int64_t second = static_cast<int64_t>(std::time(nullptr));
    if (second != m_stampSecond) {
        m_stamp = DateStamp();
        m_stampSecond = second;
    }
    return m_stamp;
}

// --- Virtual operations

int CvZintra::VCZOpen(int mode) {
    if (m_baseName == kNoName) return 0;
    std::string name = m_baseName;
    return VCZOpen(name.c_str(), mode);
}

int CvZintra::VCZOpen(const char* name, int mode) {
    if (mode == -1) mode = 0;
    if (m_openState) {
        if (StoredName(name) == m_baseName && mode == m_openState) return 1;
        Close();
    }
    qunerr();
    int units[6];
    std::memcpy(units, kOpenUnits, sizeof units);
    if (qudnpd(name, &units[0], &units[1], &units[2], &units[3], &units[4], &units[5]) != 0) return 0;
    if (quopdh() != 0) return 0;
    // The sets of a base closed before describe another directory.
    qunerr();
    ForgetSelections();
    if (qusasr(1) != 0 || quinsr(1) != 0) return 0;
    m_openState = 1;
    return 1;
}

int CvZintra::Close() { return m_openState == 2 ? quclor() : quclos(); }

int CvZintra::GetCurrentDBNavn(char* out) {
    if (out) std::snprintf(out, kMaxBaseName + 1, "%s", m_baseName.c_str());
    return m_openState;
}

int CvZintra::qbapdb(long*, long*, char*) { return 1; }

int CvZintra::qbavbr(int what) {
    if (what == 3) quanhp(&m_slotCount);
    return 0;
}

// --- Defining, opening, creating and closing

int CvZintra::qudnpd(const char* name, int* header, int* data, int* index, int* grid, int* fifth, int* sixth) {
    if (m_openState) {
        qugerr(kBaseOpen);
        return m_errorWord;
    }
    if (!name || std::strlen(name) > kMaxBaseName) {
        qugerr(kNameTooLong);
        return m_errorWord;
    }
    qunerr();
    m_baseName = StoredName(name);
    for (size_t i = 0; i < 8; ++i) m_fileNames[i] = m_baseName + kExtensions[i];
    m_units = {*header, *data, *index, *grid, *fifth, *sixth, *fifth, *sixth};
    m_scratchName = "ZINTRA.SCR";
    return 0;
}

void CvZintra::InstallJournal() {
    if (!m_useJournal) return;
    CvStorageUnits& units = CvStorageUnits::Instance();
    std::array<std::string, 4> paths;
    for (size_t i = 0; i < 4; ++i) {
        paths[i] = ResolvedPath(m_fileNames[i]);
        m_unitIo[i] = &units.FileIoOf(m_units[i]);
    }
    std::string journal = paths[0].substr(0, paths[0].size() - 4) + ".GDJ";
    m_journal = std::make_unique<CvBaseJournal>(*m_unitIo[0], paths, journal);
    for (size_t i = 0; i < 4; ++i) units.SetFileIo(m_units[i], m_journal.get());
}

void CvZintra::LetGo(bool flush) {
    CvStorageUnits& units = CvStorageUnits::Instance();
    for (size_t i = 0; i < 4; ++i) {
        if (CvRegisterFile* file = units.OpenFile(m_units[i])) {
            if (flush)
                file->Close();
            else
                file->Abandon();
        }
        units.Release(m_units[i]);
        if (m_journal) units.SetFileIo(m_units[i], m_unitIo[i]);
    }
    m_journal.reset();
    m_openState = 0;
    m_failed = false;
    m_head = m_point = m_attr = m_attrWritten = 0;
}

int CvZintra::OpenFiles(int existence) {
    if (m_openState) {
        qugerr(kBaseOpen);
        return m_errorWord;
    }
    std::array<std::string, 4> paths;
    for (size_t i = 0; i < 4; ++i) paths[i] = ResolvedPath(m_fileNames[i]);
    if (paths[0].size() < 5) {
        qugerr(kOpenHeader);
        return m_errorWord;
    }
    const std::string journal = paths[0].substr(0, paths[0].size() - 4) + ".GDJ";
    CvFileIo& io = CvStorageUnits::Instance().FileIoOf(m_units[0]);
    const bool shared = existence == kExistShared;
    // A base the system lets this process only read (read-only files, medium or folder) is
    // opened for reading: nothing is written, not even at the close.
    bool readOnly = false;
    if (shared) {
        // Only the holder of the exclusive lock may roll a journal back or finish a switch.
        if (CvBaseJournal::Exists(io, journal) ||
            CvBaseJournal::Exists(io, journal.substr(0, journal.size() - 1) + "C")) {
            qugerr(kOpenHeader);
            return m_errorWord;
        }
    } else {
        // A compression that died after its marker: the new files are whole, the switch goes on
        // (not in a base only read, which is then left as it is).
        if (int finished = m_readOnlyAsked ? 0 : FinishSwitch()) {
            qugerr(finished);
            return m_errorWord;
        }
        if (m_readOnlyAsked && CvBaseJournal::Exists(io, journal.substr(0, journal.size() - 1) + "C")) {
            qugerr(kOpenHeader);
            return m_errorWord;
        }
        int fd = io.Open(paths[0], m_readOnlyAsked ? CvFileIo::kReadOnly : CvFileIo::kReadWrite);
        readOnly = existence == kExistOld &&
                   (m_readOnlyAsked ||
                    (fd < 0 ? errno == EACCES || errno == EROFS || errno == EPERM : FolderRefusesWrites(paths[0])));
        if (readOnly && CvBaseJournal::Exists(io, journal)) {
            // Its last change was never committed, and the rollback cannot be written.
            if (fd >= 0) io.Close(fd);
            qugerr(kJournalReadOnly);
            return m_errorWord;
        }
        if (fd >= 0 && !readOnly) {
            bool locked = io.Lock(fd, true);
            int recovered = locked ? CvBaseJournal::Recover(io, paths, journal) : -1;
            io.Close(fd);
            if (recovered < 0) {
                qugerr(kOpenHeader);
                return m_errorWord;
            }
        } else if (fd >= 0) {
            io.Close(fd);
        }
    }
    if (!readOnly) InstallJournal();
    const char* share = shared || readOnly ? "DENYNONE" : "DENYWR";
    const int exist = shared ? kExistOld : existence;
    const int kinds[4] = {kPlainFile, kPlainFile, existence == kExistUnknown ? kPlainFile : kIndexedFile, kPlainFile};
    for (int i = 0; i < 4; ++i) {
        if (OpenRaw(m_units[static_cast<size_t>(i)], m_fileNames[static_cast<size_t>(i)], kinds[i], exist, share,
                    readOnly) != kStorageOk) {
            LetGo(false);
            qugerr(kOpenHeader - i);
            return m_errorWord;
        }
    }
    // The name index is read into buffers of its own layout: a file that defines its registers
    // otherwise (a damaged or foreign one) is refused before any search could overrun them.
    if (kinds[2] == kIndexedFile && !NameIndexHasItsLayout(CvStorageUnits::Instance().OpenFile(m_units[2]))) {
        LetGo(false);
        qugerr(kOpenHeader - 2);
        return m_errorWord;
    }
    qlfarn();
    m_openState = readOnly ? 2 : 1;
    m_failed = false;
    m_head = m_point = m_attr = m_attrWritten = m_rewriteLast = 0;
    m_freeFirst = m_freeLast = 0;
    return 0;
}

int CvZintra::quopdf(int existence) { return OpenFiles(existence); }

int CvZintra::FileWords(int file) const {
    CvRegisterFile* f = CvStorageUnits::Instance().OpenFile(m_units[static_cast<size_t>(file)]);
    return f ? static_cast<int>(std::min<int64_t>(f->LogicalSize() / 4, INT32_MAX)) : 0;
}

bool CvZintra::WholeBlocks(int file) const {
    const CvRegisterFile* f = CvStorageUnits::Instance().OpenFile(m_units[static_cast<size_t>(file)]);
    return f && f->LogicalSize() > 0 && f->LogicalSize() % f->BlockSize() == 0;
}

int CvZintra::ReadHeader() {
    // The storage writes whole blocks, so a file of a base that ends within a block (or holds
    // none) was cut short, even where the words it lost were not in use yet: it is refused with
    // the code of the file that could not be opened.
    for (int i = 0; i < 4; ++i)
        if (!WholeBlocks(i)) {
            qugerr(kOpenHeader - i);
            return m_errorWord;
        }
    if (ReadWords(0, m_header.data(), 0, kHeaderLow) || ReadWords(0, &m_header[kKeptFirst], kKeptFirst, kKeptCount) ||
        ReadWords(1, &m_dataNext, 0, 1))
        return m_errorWord;
    int32_t grid[2];
    if (ReadWords(3, grid, 0, 2)) return m_errorWord;
    m_gridNext = grid[0];
    std::memcpy(&m_cellSize, &grid[1], 4);
    const int32_t end = m_header[0];
    // Every count the rest of the library trusts is checked here once.
    bool sound = m_header[43] == kFormat && end >= kDirectoryStart && (end - kDirectoryStart) % kHeadWords == 0 &&
                 end <= FileWords(0) && m_dataNext >= 1 && m_dataNext <= FileWords(1) && m_gridNext >= 2 &&
                 m_gridNext <= FileWords(3);
    if (!sound) qugerr(kBadHeader);
    return m_errorWord;
}

int CvZintra::WriteHeader() {
    int32_t grid[2] = {m_gridNext, 0};
    std::memcpy(&grid[1], &m_cellSize, 4);
    int result = WriteWords(0, m_header.data(), 0, kHeaderLow);
    if (result == 0) result = WriteWords(0, &m_header[kKeptFirst], kKeptFirst, kKeptCount);
    if (result == 0) result = WriteWords(1, &m_dataNext, 0, 1);
    if (result == 0) result = WriteWords(3, grid, 0, 2);
    return result;
}

int CvZintra::quopdh() {
    if (m_errorWord) return m_errorWord;
    if (OpenFiles(kExistOld)) return m_errorWord;
    if (ReadHeader()) LetGo(false);
    return m_errorWord;
}

int CvZintra::quifig() {
    if (OpenFiles(kExistUnknown)) return m_errorWord;
    int unit = m_units[2], status = 0, count = 7;
    std::vector<CvRegisterDescription> regs = NameIndexRegisters();
    BINIDI(&unit, &status, &count, regs.data());
    CvStorageUnits::Instance().Release(unit);
    if (status != kStorageOk) {
        StorageError(status == kStorageIoFailed ? status : kNoRegisters);
        LetGo(false);
        return m_errorWord;
    }
    // An empty header: 512 blank words, then the fields; header words 10 to 42, 45 and 47 to 56
    // of a new base are 0.
    std::array<int32_t, 512> blank;
    blank.fill(kBlankWord);
    m_header.fill(0);
    for (int i = kHeaderLow; i < 512; ++i) m_header[static_cast<size_t>(i)] = kBlankWord;
    for (int i = kKeptFirst; i < kKeptFirst + kKeptCount; ++i) m_header[static_cast<size_t>(i)] = 0;
    m_header[0] = kDirectoryStart;
    m_header[43] = kFormat;
    const float least = 999999.0f, greatest = -999999.0f;
    std::memcpy(&m_header[6], &least, 4);
    std::memcpy(&m_header[7], &least, 4);
    std::memcpy(&m_header[8], &greatest, 4);
    std::memcpy(&m_header[9], &greatest, 4);
    m_dataNext = 1;
    m_gridNext = 2;
    m_cellSize = 0.0f;
    int result = WriteWords(0, blank.data(), 0, 512);
    if (result == 0) result = Commit(true);
    if (result != 0) LetGo(false);
    return result;
}

// 0, or the code of the failure (the error word keeps the first error).
int CvZintra::Commit(bool header) {
    if (m_failed) return Refuse(kWriteFailed);
    if (header) {
        if (int result = WriteHeader()) return result;
    }
    CvStorageUnits& units = CvStorageUnits::Instance();
    for (size_t i = 0; i < 4; ++i) {
        CvRegisterFile* file = units.OpenFile(m_units[i]);
        int status = file ? file->Flush() : kStorageNotOpen;
        if (status != kStorageOk) {
            StorageError(kStorageIoFailed);
            return kWriteFailed;
        }
    }
    if (m_journal && !m_journal->Commit()) {
        m_failed = true;
        return Refuse(kWriteFailed);
    }
    return 0;
}

int CvZintra::QuCommit() {
    if (!m_openState) return Refuse(kNoBase);
    return Commit(m_openState == 1);
}

int CvZintra::quclos() {
    if (m_openState != 1) return Refuse(kNoBase);
    const int result = Commit(true);
    // After a commit nothing is dirty; after a failure nothing more may be written.
    LetGo(false);
    return result;
}

int CvZintra::quclor() {
    if (m_openState != 2) return Refuse(kNoBase);
    const int result = Commit(false);
    LetGo(false);
    return result;
}

int CvZintra::qlukke(int value) {
    if (value == 1 || value == 2) m_openState = value;
    if (value == 11) m_openState = 0;
    return m_openState;
}

int CvZintra::qlintm(int unit) {
    CvRegisterDescription d[2];
    d[0].code[1] = '1';
    d[1].code[1] = '1';
    d[0].dataWords = 0;
    d[1].dataWords = 1;
    int status = 0, count = 2;
    BINIDI(&unit, &status, &count, d);
    CvStorageUnits::Instance().Release(unit);
    if (status != kStorageOk) qugerr(kNoTempIndex);
    return status != kStorageOk ? kNoTempIndex : 0;
}

// --- Scratch files

int CvZintra::QlTestAndOpenFilName(int unit, char* name) {
    const size_t length = StorageNameOf(name).size();
    if (length == 0) return 0;
    for (int attempt = 0; attempt < 10; ++attempt) {
        if (attempt > 0) name[length - 1] = static_cast<char>('0' + attempt);
        if (OpenRaw(unit, name, kPlainFile, kExistUnknown, "DENYWR") == kStorageOk) return 1;
    }
    return 0;
}

int CvZintra::quinfs() {
    char buffer[261] = {};
    std::snprintf(buffer, sizeof buffer, "%s", m_scratchName.c_str());
    if (!QlTestAndOpenFilName(m_units[4], buffer)) return Refuse(kScratchOpen);
    m_scratchName = buffer;
    ForgetSelections();
    return 0;
}

int CvZintra::QuInitSC(const char* name) {
    m_scratchName = name ? name : "";
    return quinfs();
}

int CvZintra::quinsc() {
    if (OpenRaw(m_units[6], m_fileNames[6], kPlainFile, kExistUnknown, "DENYWR") != kStorageOk)
        return Refuse(kScratchOpen);
    return 0;
}

int CvZintra::quins2() {
    if (OpenRaw(m_units[5], m_tableName, kPlainFile, kExistUnknown, "DENYWR") != kStorageOk)
        return Refuse(kScratchOpen);
    return 0;
}

namespace {

// Closes the unit's file and deletes the file `name`: 0, -1102 or -1104.
int DropScratch(CvZintra& z, int unit, const std::string& name) {
    CvUnitScope scope(unit);
    if (CvRegisterFile* file = CvStorageUnits::Instance().OpenFile(unit))
        if (file->Close() != kStorageOk) return kScratchClose;
    int result = 0;
    z.qldelf(name.c_str(), &result);
    return result == 0 ? 0 : kScratchDelete;
}

}  // namespace

int CvZintra::QuDeleteSC() {
    int status = DropScratch(*this, m_units[4], m_scratchName);
    if (status) qugerr(status);
    m_scratchName = "ZINTRA.SCR";
    return status;
}

int CvZintra::quslfs() {
    int status = DropScratch(*this, m_units[4], m_scratchName);
    if (status) qugerr(status);
    return status;
}

int CvZintra::quslsc() {
    int status = DropScratch(*this, m_units[6], m_fileNames[6]);
    if (status) qugerr(status);
    return status;
}
