// The unit table and the open rules of the storage layer.
//
// Opening a unit (CvStorageUnits::Open), in order:
// 1. Unit 0 does nothing; a number outside 0 to 99 prints the unit message (Use).
// 2. Access 0 closes the unit.
// 3. An open unit: a writer asked to write the same file stays as it is; asked for another file
//    it refuses (-2, reported as -9) and keeps its file, so that no write lands in the wrong
//    file. An indexed file is closed and opened again for any other request; an open plain file
//    refuses.
// 4. The name is chosen by the search mode (the name; numbered names; the folders of
//    "KVALDA.DIR") and resolved to one absolute path (database/FileName.h).
// 5. The file object opens the path (CvRegisterFile::Open); any failure is reported as -9 and
//    leaves the unit closed.
#include "database/Storage.h"

#include <cstdio>
#include <cstring>

#include "database/BasicAPI.h"
#include "database/FileIo.h"
#include "database/FileName.h"

namespace {

constexpr size_t kCallerNameBytes = 260;
constexpr size_t kNameCopiedBack = 30;  // mode 3 writes back a resolved name shorter than this

bool Resolve(const std::string& name, std::string& path) { return ResolveStorageName(name, CurrentFolder(), path); }

// The lines of the directory file, each without its line end (LF or CR LF).
bool ReadDirectoryFile(CvFileIo& io, std::vector<std::string>& lines) {
    std::string path;
    int fd = -1;
    for (const char* name : {"KVALDA.DIR", "/KVALDA.DIR"}) {
        if (!Resolve(name, path)) continue;
        fd = io.Open(path, CvFileIo::kReadOnly);
        if (fd >= 0) break;
    }
    if (fd < 0) return false;
    std::string text;
    int64_t size = io.Size(fd);
    if (size > 0 && size < (int64_t(1) << 24)) {
        text.resize(static_cast<size_t>(size));
        int64_t got = io.Read(fd, text.data(), text.size(), 0);
        text.resize(got > 0 ? static_cast<size_t>(got) : 0);
    }
    io.Close(fd);
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(at, end - at);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
        at = end + 1;
    }
    return true;
}

}  // namespace

int ShareModeOf(const char* share) {
    static const struct {
        const char* text;
        int mode;
    } kShares[] = {
        {"DENYRW", kShareDenyRW}, {"DENYWR", kShareDenyWrite}, {"DENYRD", kShareDenyRead}, {"DENYNO", kShareDenyNone}};
    if (!share) return kShareNone;
    for (const auto& s : kShares)
        if (std::strncmp(share, s.text, 6) == 0) return s.mode;
    return kShareNone;
}

CvRegisterFile* CvStorageUnits::Make(int unit) {
    if (unit == 0) return nullptr;
    if (unit < 0 || unit >= kStorageUnits) {
        char text[80];
        std::snprintf(text, sizeof text, "ERROR : You cannot use unit %i !\n", unit);
        StorageMessageSink().API_Print(text);
        return nullptr;
    }
    Unit& u = m_units[static_cast<size_t>(unit)];
    if (!u.file) {
        u.file = std::make_unique<CvRegisterFile>(FileIoOf(unit));
        u.file->SetUnit(unit);
        if (u.blockCount > 0) u.file->SetBlocks(u.blockCount, u.blockBytes);
    }
    return u.file.get();
}

CvRegisterFile* CvStorageUnits::OpenFile(int unit) {
    if (unit <= 0 || unit >= kStorageUnits) return nullptr;
    CvRegisterFile* file = m_units[static_cast<size_t>(unit)].file.get();
    return file && file->IsOpen() ? file : nullptr;
}

void CvStorageUnits::SetFileIo(int unit, CvFileIo* io) {
    if (unit > 0 && unit < kStorageUnits) m_units[static_cast<size_t>(unit)].io = io;
}

CvFileIo& CvStorageUnits::FileIoOf(int unit) {
    CvFileIo* io = unit > 0 && unit < kStorageUnits ? m_units[static_cast<size_t>(unit)].io : nullptr;
    return io ? *io : CvFileIo::Posix();
}

CvFileIo& CvStorageUnits::DefaultFileIo() { return m_defaultIo ? *m_defaultIo : CvFileIo::Posix(); }

int CvStorageUnits::SetBlocks(int unit, int count, int bytes) {
    CvUnitScope scope(unit);
    CvRegisterFile* file = Use(unit);
    if (!file) return unit == 0 ? kStorageOk : kStorageInvalid;
    int status = count == 0 ? file->UseDefaultBlocks() : file->SetBlocks(count, bytes);
    if (status == kStorageOk) {
        m_units[static_cast<size_t>(unit)].blockCount = count;
        m_units[static_cast<size_t>(unit)].blockBytes = bytes;
    }
    return status;
}

void CvStorageUnits::DeferAll() {
    for (Unit& u : m_units)
        if (u.file && u.file->IsOpen()) u.file->SetDeferred(true);
}

int CvStorageUnits::FlushAll() {
    int status = kStorageOk;
    for (Unit& u : m_units) {
        if (!u.file || !u.file->IsOpen()) continue;
        if (u.file->Flush() != kStorageOk) status = kStorageIoFailed;
        u.file->SetDeferred(false);
    }
    return status;
}

int CvStorageUnits::OpenOnce(CvRegisterFile& file, const std::string& name, int kind, int access, int existence,
                             int shareMode) {
    std::string path;
    if (!Resolve(name, path)) return file.SetStatus(kStorageInvalid);
    return file.Open(path, kind, access, existence, shareMode);
}

int CvStorageUnits::OpenThroughDirectory(int unit, CvRegisterFile& file, char* name, int kind, int access,
                                         int existence, int shareMode) {
    std::vector<std::string> folders;
    if (!ReadDirectoryFile(FileIoOf(unit), folders)) return file.SetStatus(kStorageNoDirectoryFile);
    const std::string last = StorageNameOf(name, kCallerNameBytes);
    // An "UNKNOWN" file is looked for in every folder before one is made in the first.
    const int passes[2] = {existence == kExistUnknown ? kExistOld : existence, kExistNew};
    for (int pass = 0; pass < (existence == kExistUnknown ? 2 : 1); ++pass) {
        for (const std::string& folder : folders) {
            std::string candidate = folder;
            if (!candidate.empty() && candidate.back() != '\\' && candidate.back() != '/' && candidate.back() != ':')
                candidate += '/';
            candidate += last;
            if (OpenOnce(file, candidate, kind, access, passes[pass], shareMode) != kStorageOk) continue;
            if (file.FileName().size() < kNameCopiedBack) std::strcpy(name, file.FileName().c_str());
            return kStorageOk;
        }
    }
    return file.SetStatus(kStorageNotIndexed);
}

int CvStorageUnits::Open(int unit, char* name, int kind, int access, int searchMode, int existence, int shareMode) {
    CvUnitScope scope(unit);
    CvRegisterFile* file = Use(unit);
    if (!file) return unit == 0 ? kStorageOk : kStorageInvalid;
    if (access == kAccessClose) return file->IsOpen() ? file->Close() : kStorageOk;
    if (file->IsOpen()) {
        std::string path;
        bool resolved = Resolve(StorageNameOf(name, kCallerNameBytes), path);
        if (file->Access() == kAccessWrite && access == kAccessWrite) {
            bool same = resolved &&
                        (path == file->FileName() || FindNameIgnoringCase(FileIoOf(unit), path) == file->FileName());
            if (same) return file->SetStatus(kStorageOk);
            file->SetStatus(kStorageAlreadyOpen);
            return kStorageNotIndexed;
        }
        if (file->Kind() != kIndexedFile) {
            file->SetStatus(kStorageAlreadyOpen);
            return kStorageNotIndexed;
        }
        file->Close();
    }
    int status;
    const std::string given = StorageNameOf(name, kCallerNameBytes);
    if (searchMode == 3) {
        status = OpenThroughDirectory(unit, *file, name, kind, access, existence, shareMode);
    } else {
        status = OpenOnce(*file, given, kind, access, existence, shareMode);
        for (char digit = '1'; searchMode == 2 && status != kStorageOk && digit <= '5' && !given.empty(); ++digit) {
            std::string numbered = given;
            numbered.back() = digit;
            status = OpenOnce(*file, numbered, kind, access, existence, shareMode);
        }
    }
    if (status != kStorageOk) return kStorageNotIndexed;
    return kStorageOk;
}

void BF2SDI(int* unit, char* name, int* kind, int* access, int* searchMode, int* existence, const char* share,
            int* status) {
    *status = CvStorageUnits::Instance().Open(*unit, name, *kind, *access, *searchMode, *existence, ShareModeOf(share));
}

void BFTSDI(int* unit, char* name, int* kind, int* access, int* searchMode, int* existence, int* status) {
    *status = CvStorageUnits::Instance().Open(*unit, name, *kind, *access, *searchMode, *existence, kShareNone);
}

namespace {

// The unit's open file for a register routine; `status` gets -1 when the unit has none.
CvRegisterFile* RegisterUnit(int unit, int* status) {
    CvStorageUnits& units = CvStorageUnits::Instance();
    CvRegisterFile* file = units.Use(unit);
    if (!file) {
        *status = unit == 0 ? kStorageOk : kStorageInvalid;
        return nullptr;
    }
    if (!file->IsOpen()) {
        *status = file->SetStatus(kStorageNotOpen);
        return nullptr;
    }
    return file;
}

int KeyTypeOfLetter(char letter) {
    switch (letter) {
    case 'I': return kKeyInt;
    case 'R': return kKeyReal;
    case 'C': return kKeyChar;
    case 'D': return kKeyDouble;
    default: return 0;
    }
}

}  // namespace

void BINIDI(int* unit, int* status, int* count, const CvRegisterDescription* descriptions) {
    CvUnitScope scope(*unit);
    CvRegisterFile* file = RegisterUnit(*unit, status);
    if (!file) return;
    if (*count < 1 || *count > kMaxRegisters) return;
    std::vector<CvRegisterDef> defs(static_cast<size_t>(*count));
    for (int i = 0; i < *count; ++i) {
        const CvRegisterDescription& d = descriptions[i];
        CvRegisterDef& def = defs[static_cast<size_t>(i)];
        def.keyType = KeyTypeOfLetter(d.code[0]);
        def.keyWords = d.code[1] >= '0' && d.code[1] <= '9' ? d.code[1] - '0' : 0;
        def.variable = d.code[2] == '1' ? 1 : 0;
        def.dataWords = d.dataWords;
        def.order = 8;
    }
    *status = file->DefineRegisters(*count, defs.data());
}

void BLASRC(int* unit, int* status, int* reg, int32_t* outKey, int32_t* data, int* length) {
    CvUnitScope scope(*unit);
    if (CvRegisterFile* file = RegisterUnit(*unit, status)) *status = file->ReadLast(*reg, outKey, data, length);
}

void BREARC(int* unit, int* status, int* reg, const int32_t* key, int32_t* outKey, int32_t* data, int* length) {
    CvUnitScope scope(*unit);
    if (CvRegisterFile* file = RegisterUnit(*unit, status)) *status = file->ReadExact(*reg, key, outKey, data, length);
}

void BWRIRC(int* unit, int* status, int* reg, const int32_t* key, const int32_t* data) {
    CvUnitScope scope(*unit);
    if (CvRegisterFile* file = RegisterUnit(*unit, status)) *status = file->WriteRecord(*reg, key, data);
}

void BPRVRC(int* unit, int* status, int* reg, const int32_t* key, int32_t* outKey, int32_t* data, int* length) {
    CvUnitScope scope(*unit);
    if (CvRegisterFile* file = RegisterUnit(*unit, status))
        *status = file->ReadPrevious(*reg, key, outKey, data, length);
}

void BNXSRC(int* unit, int* status, int* reg, const int32_t* key, int32_t* outKey, int32_t* data, int* length) {
    CvUnitScope scope(*unit);
    if (CvRegisterFile* file = RegisterUnit(*unit, status)) *status = file->ReadNext(*reg, key, outKey, data, length);
}

void BINRDI(int* unit, int* status, int* reg) {
    CvUnitScope scope(*unit);
    if (CvRegisterFile* file = RegisterUnit(*unit, status)) {
        if (*reg < 1 || *reg > kMaxRegisters) return;
        *status = file->EmptyRegister(*reg);
    }
}
