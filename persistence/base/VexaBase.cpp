// The base binding's life cycle and file operations.
//
// States of a binding, and the function that makes each transition:
// 1. Closed, no handle: the constructor.
// 2. Open (handle, open flag 1): OpenExistingBase (and OpenVexaBase), or OpenNewBase, which opens
//    a new empty base under temporary names beside the target ("building").
// 3. Closed, handle kept: CloseBase. A base being built replaces its target here (RenameOver): the
//    old files step aside under temporary names, the new ones take their places, the header last,
//    then the old ones go; until then the old files are the base. A failed close or rename puts
//    the old files back and removes the temporaries (0).
// 4. Abandoned: DiscardNewBase (or the destructor) removes the temporaries of a base being built.
// CopyDataBase builds its copy the same way: the four files under temporary names, renamed when
// all four are whole.
#include "persistence/base/VexaBase.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "database/BaseDigest.h"
#include "database/FileIo.h"
#include "database/StructureObjects.h"
#include "persistence/FileLayer.h"
#include "platform/BoundedRead.h"
#include "platform/FileDialog.h"
#include "platform/Format.h"
#include "platform/MessageBox.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kCaption = "VexaBase";
// The four files, in the order they are copied and deleted; renamed in the reverse order so that
// the header, which names everything else, comes last.
constexpr const char* kExtensions[4] = {".GDD", ".GDI", ".GDN", ".GDH"};
// The old files of a base being replaced, while the new ones take their places.
constexpr const char* kOldSuffix = ".old~";
// The order in which the database opens the four files, and its codes for the one that failed.
constexpr const char* kOpenOrder[4] = {".GDH", ".GDD", ".GDN", ".GDI"};
constexpr long kFileOpenCodes[4] = {-1001, -1002, -1003, -1004};
// The database's code for a base it may only read that holds a journal it cannot roll back.
constexpr long kJournalReadOnlyCode = -1012;
// What a base's journal and its scratch file of selections leave beside it.
constexpr const char* kSideFiles[2] = {".GDJ", ".ZTM"};

std::string Stem(const std::string& name) { return name.size() >= 4 ? name.substr(0, name.size() - 4) : ""; }

bool SameIgnoringCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// `path`, or the file of its folder whose name differs from it only in letter case, as the
// database finds a base named in another case.
std::string ExistingPath(const std::string& path) {
    std::error_code ec;
    if (fs::exists(path, ec)) return path;
    const fs::path p(path);
    const fs::path folder = p.has_parent_path() ? p.parent_path() : fs::path(".");
    for (const auto& entry : fs::directory_iterator(folder, ec))
        if (SameIgnoringCase(entry.path().filename().string(), p.filename().string())) return entry.path().string();
    return path;
}

// The bytes of a file; false with `why` set. Only an ordinary file is read (a pipe named as a
// base file would be waited for).
bool ReadFileBytes(const std::string& named, std::string& bytes, std::string& why) {
    const std::string path = ExistingPath(named);
    const vx::FileRefusal refusal = vx::ReadBoundedFile(path, vx::kMaxDocumentFileBytes, bytes);
    if (refusal == vx::FileRefusal::kNone) return true;
    why = path + ": " + vx::FileRefusalText(refusal, vx::kMaxDocumentFileBytes);
    return false;
}

}  // namespace

CVexaBase::CVexaBase(int application) : m_ActiveApp(application) {}

CVexaBase::~CVexaBase() {
    if (m_Building) DiscardNewBase();
}

void CVexaBase::SetBaseName(const std::string& name) {
    m_BaseName = name;
    if (!name.empty()) m_NameGiven = 1;
}

int CVexaBase::Fail(const std::string& why) {
    if (m_LastError.empty()) m_LastError = why;
    return 0;
}

vx::CFileLayer& CVexaBase::Files() const { return m_Files ? *m_Files : vx::CFileLayer::Default(); }

void CVexaBase::DefineUnits(int units[6]) const {
    const int first = (m_BaseNo - 1) * 10 + 10;
    for (int i = 0; i < 6; ++i) units[i] = first + i;
}

long CVexaBase::TakeError(const char* step) {
    long code = 0;
    m_Handle->quterr(&code);
    if (code != 0) Fail(vx::Format("%s: %s failed, the database's error code %ld", m_BaseName.c_str(), step, code));
    return code;
}

// Defines the base at `path` (no extension) on the units of the base number, gives it the grid
// cell, and creates it empty or opens it.
int CVexaBase::DefineAndOpen(const std::string& path, bool create) {
    int u[6];
    DefineUnits(u);
    m_Handle->qunerr();
    m_Handle->qudnpd(path.c_str(), &u[0], &u[1], &u[2], &u[3], &u[4], &u[5]);
    if (TakeError("defining the base")) return 0;
    if (create) {
        m_Handle->quifig();
        if (TakeError("creating the base")) return 0;
    }
    float cell = kGridCell;
    int flag = 0;
    m_Handle->quirut(&cell, &flag);
    if (TakeError("setting the grid cell")) return 0;
    if (!create) {
        m_Handle->quopdh();
        long code = 0;
        m_Handle->quterr(&code);
        if (code >= kFileOpenCodes[3] && code <= kFileOpenCodes[0]) {
            // The file the database could not open as part of the base: missing, or cut short.
            const std::string file = ExistingPath(path + kOpenOrder[kFileOpenCodes[0] - code]);
            std::error_code ec;
            return Fail(vx::Format("%s: %s, so the base does not open (the database's error code %ld)", file.c_str(),
                                   fs::exists(file, ec) ? "the file is cut short or damaged" : "the file is missing",
                                   code));
        }
        if (code == kJournalReadOnlyCode)
            return Fail(vx::Format("%s.GDJ: the base's last change was never finished and its folder cannot be "
                                   "written, so it cannot be rolled back and the base does not open (the "
                                   "database's error code %ld)",
                                   path.c_str(), code));
        if (code != 0)
            return Fail(
                vx::Format("%s: opening the base failed, the database's error code %ld", m_BaseName.c_str(), code));
    }
    return 1;
}

int CVexaBase::CheckValidBaseName(const std::string& name) {
    if (name.size() <= kMaxNameLength) return 1;
    const std::string text =
        "Maximum path length is exceeded. Limit is 124 characters including file name.\r\n"
        "Please select a shorter directory or file name!" +
        vx::Format("\r\n\r\n%s%i%s", "(Your path length is: ", static_cast<int>(name.size()), " characters.)");
    vx::MessageBox(text, kCaption, vx::MB_OK | vx::MB_ICONINFORMATION);
    return Fail(name + ": the path is longer than 124 characters");
}

int CVexaBase::OpenNewBase(const std::string& path) {
    ClearError();
    if (!CheckValidBaseName(path)) return 0;
    if (m_Building) DiscardNewBase();
    if (m_Handle && m_Open) CloseBase();
    // The new base is built beside its target; the target's files are replaced at CloseBase.
    m_BuildPath = path + kTempSuffix;
    RecoverSwitch(path);
    RemoveBaseFiles(m_BuildPath);
    m_Handle = std::make_unique<CqStructure>();
    m_BaseName = path + ".GDD";
    m_Building = true;
    if (!DefineAndOpen(m_BuildPath, true)) {
        DiscardNewBase();
        return 0;
    }
    m_Open = 1;
    for (int program : {1, 2, 3, 6}) SetBusy(0, program, 0);
    m_Handle->qunerr();  // a new base holds no structure to mark: nothing went wrong
    return 1;
}

int CVexaBase::OpenExistingBase(const std::string& nameIn, int askUser) {
    ClearError();
    std::string name = nameIn;
    if (m_BaseNo != 2 && !CheckValidBaseName(name)) return 0;
    if (m_Handle && m_Open && name == m_BaseName) return 1;
    if (m_Building) {
        // Another base is asked for while a new one is built: the new one is finished first.
        if (!CloseBase()) return 0;
    }
    if (m_Handle && m_Open) CloseBase();
    if (!m_Handle) m_Handle = std::make_unique<CqStructure>();
    bool chosen = false;
    if (askUser) {
        vx::OpenFileRequest request;
        request.defaultExtension = "gdd";
        request.filter = " Database files (*.gdd)|*.gdd| All files (*.*)|*.*||";
        request.initialName = m_BaseName;
        if (!vx::OpenFileDialog(request, name)) return Fail("no base was chosen");
        if (name.find(' ') != std::string::npos) {
            vx::MessageBox(
                "Space in file name or path is not accepted!\r\nPlease select another directory or file name!",
                kCaption, vx::MB_OK | vx::MB_ICONINFORMATION);
            return Fail(name + ": a blank in the name");
        }
        chosen = true;
    }
    // A binding that was never given a name stands for no base: its empty stem would name files
    // of the current folder.
    if (name.empty()) return Fail("no base is named");
    if (!SameIgnoringCase(name, m_BaseName)) {
        chosen = true;
        if (!m_ReadOnly && !CopyDataBase(m_BaseName, name)) return 0;
    }
    if (chosen) m_NameGiven = 1;
    m_BaseName = name;
    if (!m_ReadOnly) RecoverSwitch(Stem(name));
    m_Handle->SetReadOnly(m_ReadOnly);
    if (!CheckDigest(Stem(name))) return 0;
    if (!DefineAndOpen(Stem(name), false)) return 0;
    m_Open = 1;
    return 1;
}

int CVexaBase::OpenVexaBase() { return OpenExistingBase(m_BaseName, 0); }

int CVexaBase::CloseBase() {
    bool closed = true;
    const bool written = m_Handle && m_Open && m_Handle->IsOpen() == 1;
    if (m_Handle && m_Open) {
        // A base opened for reading only (its folder or medium refuses writes) closes as such.
        m_Handle->Close();
        closed = TakeError("closing the base") == 0;
    }
    m_Open = 0;
    if (!m_Building) {
        // A change in place removed the save's digest (database/BaseDigest.h, rule 2): the files
        // as they are now get a new one.
        const std::string stem = Stem(m_BaseName);
        std::error_code ec;
        if (closed && written && !stem.empty() && !fs::exists(ExistingPath(stem + base_digest::kExtension), ec))
            WriteDigest(stem);
        return closed ? 1 : 0;
    }
    m_Building = false;
    if (!closed) {
        RemoveBaseFiles(m_BuildPath);
        return 0;
    }
    return RenameOver(m_BuildPath, Stem(m_BaseName)) ? 1 : 0;
}

void CVexaBase::DiscardNewBase() {
    if (!m_Building) return;
    if (m_Handle && m_Open) {
        // Nothing of a discarded base is committed: its files are let go and removed.
        m_Handle->quclos();
        long code = 0;
        m_Handle->quterr(&code);
    }
    m_Open = 0;
    m_Building = false;
    RemoveBaseFiles(m_BuildPath);
}

void CVexaBase::EmptyBase(int closeAfter) {
    OpenNewBase(Stem(m_BaseName));
    if (closeAfter) CloseBase();
}

void CVexaBase::RemoveBaseFiles(const std::string& path) const {
    for (const char* ext : kExtensions) Files().Remove(path + ext);
    for (const char* ext : kSideFiles) Files().Remove(path + ext);
}

bool CVexaBase::RenameOver(const std::string& temp, const std::string& target) {
    // 0. The old base's digest goes: from here on the files may be a mix. 1. The old files step
    // aside under their own temporary names; 2. the new ones take their places, GDD, GDI, GDN and
    // the header GDH last; 3. the old ones go; 4. the new files' digest is written. A failure in 1
    // or 2 puts back what was moved, so the old base stays whole (without its digest).
    const std::string old = target + kOldSuffix;
    CvFileIo::Posix().Remove(target + base_digest::kExtension);
    std::error_code ec;
    bool moved[4] = {}, placed[4] = {};
    const auto undo = [&](const std::string& why) {
        for (int i = 3; i >= 0; --i) {
            if (placed[i]) Files().Remove(target + kExtensions[i]);
            if (moved[i]) Files().Rename(old + kExtensions[i], target + kExtensions[i]);
        }
        RemoveBaseFiles(temp);
        return Fail(why) != 0;
    };
    for (int i = 0; i < 4; ++i) {
        const std::string file = target + kExtensions[i];
        if (!fs::exists(file, ec)) continue;
        if (!Files().Rename(file, old + kExtensions[i]))
            return undo(file + ": it cannot be moved aside: " + std::strerror(errno));
        moved[i] = true;
    }
    for (int i = 0; i < 4; ++i) {
        const std::string file = target + kExtensions[i];
        if (!Files().Rename(temp + kExtensions[i], file))
            return undo(file + ": it cannot replace the old file: " + std::strerror(errno));
        placed[i] = true;
    }
    for (int i = 0; i < 4; ++i)
        if (moved[i]) Files().Remove(old + kExtensions[i]);
    for (const char* ext : kSideFiles) Files().Remove(temp + ext);
    const std::string folder = fs::path(target).parent_path().string();
    Files().SyncFolder(folder.empty() ? "." : folder);
    WriteDigest(target);
    return true;
}

// The base is whole without its digest, as one of an earlier version: a digest that cannot be
// written fails nothing, and says so.
void CVexaBase::WriteDigest(const std::string& stem) {
    std::string why;
    if (!base_digest::Write(CvFileIo::Posix(), DigestPaths(stem), stem + base_digest::kExtension, why))
        m_Notes.push_back("The base's digest was not written: " + why);
}

std::array<std::string, 4> CVexaBase::DigestPaths(const std::string& stem) {
    return {ExistingPath(stem + ".GDH"), ExistingPath(stem + ".GDD"), ExistingPath(stem + ".GDN"),
            ExistingPath(stem + ".GDI")};
}

// The four files against the digest their save wrote (database/BaseDigest.h): false, having
// failed the open with the file and what differs, when they are not those files. A base without a
// digest opens as it stands, with a note that says so.
bool CVexaBase::CheckDigest(const std::string& stem) {
    int file = -1;
    std::string why;
    const std::string digest = ExistingPath(stem + base_digest::kExtension);
    const std::array<std::string, 4> paths = DigestPaths(stem);
    switch (base_digest::Verify(CvFileIo::Posix(), paths, digest, file, why)) {
    case base_digest::Check::kMatches: m_Unchecked.clear(); return true;
    case base_digest::Check::kNone:
        m_Unchecked = vx::Format("The base \"%s\" has no digest (a base of an earlier version, or one whose last "
                                 "change was stopped): it is read as it stands, unchecked.",
                                 stem.c_str());
        return true;
    case base_digest::Check::kDiffers:
        Fail(vx::Format("%s: %s, so the file was changed or damaged after the base was saved and the base does not "
                        "open",
                        paths[static_cast<size_t>(file)].c_str(), why.c_str()));
        return false;
    case base_digest::Check::kUnreadable: break;
    }
    Fail(why + ", so the base does not open");
    return false;
}

// What a stopped save can leave, and what makes the base whole again. RenameOver moves each old
// file X to X.old~ (step 1), then each new file X.new~ to X (step 2), then removes the X.old~
// (step 3); the new files are whole before step 1 begins (the build closed them).
// - X.old~ files and X.new~ files: stopped in step 1 or 2. Each X.old~ goes back to X and the
//   X.new~ are removed: the base is the old one.
// - X.old~ files and no X.new~: stopped in step 3. The four X are the new base; the X.old~ go.
// - X.new~ files, no X.old~, and each of the four either X or X.new~ but not both, some of each:
//   a first save (no old base) stopped in step 2. The rest of the X.new~ take their places.
// - X.new~ files otherwise: stopped while building (or before step 1): the X.new~ go, the X stay.
// The journal and the selection scratch file of a build go with it. A build that is still
// running (another process holds its lock) is left alone.
void CVexaBase::RecoverSwitch(const std::string& stem) {
    if (stem.empty()) return;
    const std::string old = stem + kOldSuffix, temp = stem + kTempSuffix;
    std::error_code ec;
    bool t[4], o[4], n[4];
    int targets = 0, olds = 0, temps = 0;
    for (int i = 0; i < 4; ++i) {
        t[i] = fs::exists(stem + kExtensions[i], ec);
        o[i] = fs::exists(old + kExtensions[i], ec);
        n[i] = fs::exists(temp + kExtensions[i], ec);
        targets += t[i], olds += o[i], temps += n[i];
    }
    bool sides[2];
    for (int k = 0; k < 2; ++k) sides[k] = fs::exists(temp + kSideFiles[k], ec);
    if (olds == 0 && temps == 0 && !sides[0] && !sides[1]) return;
    // A build under way in another process (or in this one) holds the lock of its header file.
    CvFileIo& io = CvFileIo::Posix();
    for (int i = 0; i < 4; ++i) {
        if (!n[i]) continue;
        const int fd = io.Open(temp + kExtensions[i], CvFileIo::kReadOnly);
        if (fd < 0) continue;
        const bool free = io.Lock(fd, true);
        io.Close(fd);
        if (!free) return;
    }
    const auto note = [this](const std::string& text) { m_Notes.push_back(text); };
    // A stopped switch leaves no digest that holds (a save removes it before its first rename):
    // whichever base is put together here opens unchecked.
    CvFileIo::Posix().Remove(stem + base_digest::kExtension);
    const auto removeTemp = [&](const std::string& file) {
        Files().Remove(file);
        note("Removed \"" + file + "\", left by a base save that did not finish.");
    };
    bool firstSave = olds == 0 && targets > 0 && targets < 4;
    for (int i = 0; i < 4 && firstSave; ++i) firstSave = t[i] != n[i];
    if (olds > 0 && temps > 0) {
        for (int i = 0; i < 4; ++i) {
            if (!o[i]) continue;
            const std::string file = stem + kExtensions[i];
            if (Files().Rename(old + kExtensions[i], file))
                note("Put back \"" + file + "\" from \"" + old + kExtensions[i] +
                     "\": a base save was stopped while it replaced the files, so the base is the one it "
                     "would have replaced.");
            else
                note("\"" + file + "\" could not be put back from \"" + old + kExtensions[i] +
                     "\": " + std::strerror(errno));
        }
        for (int i = 0; i < 4; ++i)
            if (n[i]) removeTemp(temp + kExtensions[i]);
    } else if (olds > 0) {
        for (int i = 0; i < 4; ++i) {
            if (!o[i]) continue;
            Files().Remove(old + kExtensions[i]);
            note("Removed \"" + old + kExtensions[i] +
                 "\": a base save was stopped after it had replaced the files, so the base is the one it wrote.");
        }
    } else if (firstSave) {
        for (int i = 0; i < 4; ++i) {
            if (!n[i]) continue;
            const std::string file = stem + kExtensions[i];
            if (Files().Rename(temp + kExtensions[i], file))
                note("Put \"" + temp + kExtensions[i] + "\" in place as \"" + file +
                     "\": a first save of the base was stopped while it placed its files, which were whole.");
            else
                note("\"" + temp + kExtensions[i] + "\" could not be put in place: " + std::strerror(errno));
        }
    } else {
        for (int i = 0; i < 4; ++i)
            if (n[i]) removeTemp(temp + kExtensions[i]);
    }
    for (int k = 0; k < 2; ++k)
        if (sides[k]) removeTemp(temp + kSideFiles[k]);
    const std::string folder = fs::path(stem).parent_path().string();
    Files().SyncFolder(folder.empty() ? "." : folder);
}

void CVexaBase::DeleteBaseFiles() {
    CloseBase();
    // Without a name there are no files of this base: an empty stem would remove ".GDD" and the
    // rest from whatever folder is current.
    const std::string stem = Stem(m_BaseName);
    if (stem.empty()) return;
    for (const char* ext : kExtensions) Files().Remove(stem + ext);
    Files().Remove(stem + base_digest::kExtension);
}

int CVexaBase::CopyDataBase(const std::string& source, const std::string& target, int) {
    const std::string from = Stem(source), to = Stem(target);
    if (from.empty() || to.empty()) return Fail("no base to copy from \"" + source + "\" to \"" + target + "\"");
    const std::string temp = to + kTempSuffix;
    RecoverSwitch(to);
    for (const char* ext : kExtensions) {
        std::string bytes, why;
        if (!ReadFileBytes(from + ext, bytes, why) || !vx::WriteWholeFile(Files(), temp + ext, bytes, why)) {
            RemoveBaseFiles(temp);
            return Fail(why);
        }
    }
    return RenameOver(temp, to) ? 1 : 0;
}

namespace {

// Both forms: the names the file system holds are the long ones.
int RewriteByComponents(std::string& path) {
    std::string result;
    size_t start = 0;
    for (size_t i = 0; i <= path.size(); ++i) {
        if (i < path.size() && path[i] != '\\' && path[i] != '/') continue;
        if (i > 0 && path[i - 1] == ':') {
            result = path.substr(0, i) + "\\";
            start = i + 1;
            continue;
        }
        if (i == start) {  // a leading separator: the root
            result += path.substr(i, 1);
            start = i + 1;
            continue;
        }
        struct stat st {};
        if (::stat(path.substr(0, i).c_str(), &st) != 0) return 0;
        if (!result.empty() && result.back() != '\\' && result.back() != '/') result += path[start - 1];
        result += path.substr(start, i - start);
        start = i + 1;
    }
    if (!result.empty()) path = result;
    return 1;
}

}  // namespace

int CVexaBase::MakeLongFilename(std::string& path) { return RewriteByComponents(path); }
int CVexaBase::MakeShortFilename(std::string& path) { return RewriteByComponents(path); }

int CVexaBase::CompressBase() {
    // Without a name there is no base to compress: an empty stem would name files of the current
    // folder.
    if (Stem(m_BaseName).empty()) return 0;
    const bool wasOpen = m_Open != 0;
    CloseBase();
    if (m_Handle) {
        m_Handle->qucmpr(Stem(m_BaseName).c_str());
        long code = 0;
        m_Handle->quterr(&code);
        // The switch removed the old files' digest: the new files get theirs.
        if (code == 0) WriteDigest(Stem(m_BaseName));
    }
    if (wasOpen) OpenVexaBase();
    return 1;
}

int CVexaBase::ReIndexBase() {
    const bool wasOpen = m_Open != 0;
    CloseBase();
    if (!OpenVexaBase()) return 0;
    m_Handle->QuReIndex(kGridCell);
    ++m_ReIndexCount;
    CloseBase();
    if (wasOpen) OpenVexaBase();
    return 1;
}

bool CVexaBase::FindFirstStructure() {
    StructureStruct rec{};
    int mask[10] = {};
    long code1 = kObjectClass, code2 = kObjectCode;
    return m_Handle->QuObjStructure(kFirst, mask, &code1, &code2, &rec) != 0;
}

int CVexaBase::SetBusy(int openFlag, int application, int busy) {
    if (!m_Handle) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        if (!FindFirstStructure()) return 0;
        long date = 0, time = 0, code = 0;
        // The mark read: 0 when set (its code then given), 1 when clear.
        if (q.QuLockStatus(0, &date, &time, &code) == 0 && code != application) return 0;
        code = application;
        return q.QuLockStatus(busy ? 1 : -1, &date, &time, &code) ? 1 : 0;
    });
}

int CVexaBase::IsBusy(int openFlag, int& application) {
    if (!m_Handle || (openFlag && !OpenVexaBase())) {
        application = -1;
        return 0;
    }
    int result = 0;
    if (!FindFirstStructure()) {
        application = -1;
    } else {
        long date = 0, time = 0, code = 0;
        if (m_Handle->QuLockStatus(0, &date, &time, &code) == 0) {
            result = code != application ? 1 : 0;
            application = static_cast<int>(code);
        }
    }
    if (openFlag) CloseBase();
    return result;
}

void CVexaBase::SetTime(int openFlag, int& application) {
    if (!openFlag && !m_Handle) return;
    Transfer(openFlag, [&](CqStructure& q) {
        if (!FindFirstStructure()) return 0;
        long date = 0, time = 0, code = application;
        return q.QuLastModification(1, &date, &time, &code);
    });
}

void CVexaBase::GetTime(int openFlag, int time[6], int& application) {
    if (!openFlag && !m_Handle) return;
    Transfer(openFlag, [&](CqStructure& q) {
        if (!FindFirstStructure()) return 0;
        long date = 0, clock = 0, code = 0;
        if (!q.QuLastModification(0, &date, &clock, &code)) return 0;
        time[0] = static_cast<int>(date / 10000);
        time[1] = static_cast<int>((date - time[0] * 10000L) / 100);
        time[2] = static_cast<int>(date - time[0] * 10000L - time[1] * 100L);
        time[3] = static_cast<int>(clock / 10000);
        time[4] = static_cast<int>((clock - time[3] * 10000L) / 100);
        time[5] = static_cast<int>(clock - time[3] * 10000L - time[4] * 100L);
        application = static_cast<int>(code);
        return 1;
    });
}

int CVexaBase::GetKeyGeomValues(double& width, double& height, double& centreX, double& centreY) {
    if (!m_Handle || !OpenVexaBase()) return 0;
    double x0 = 0, y0 = 0, minX = 0, minY = 0, maxX = 0, maxY = 0, cell = 0;
    m_Handle->qugoff(&x0, &y0, &minX, &minY, &maxX, &maxY, &cell);
    if (TakeError("reading the extent")) return 0;
    // The extent is held in single precision, in tenths of the unit the caller works in.
    const float fx0 = static_cast<float>(minX), fy0 = static_cast<float>(minY);
    const float fx1 = static_cast<float>(maxX), fy1 = static_cast<float>(maxY);
    width = (fx1 - fx0) * 10.0;
    height = (fy1 - fy0) * 10.0;
    centreX = (fx1 + fx0) * 10.0 / 2.0;
    centreY = (fy1 + fy0) * 10.0 / 2.0;
    CloseBase();
    return 1;
}

int CVexaBase::ContainMap() {
    double w = 0, h = 0, x = 0, y = 0;
    return GetKeyGeomValues(w, h, x, y);
}

namespace {

void ReadHead(CqStructure& q, int& code, int& kind, std::string& memId) {
    int code1 = 0, code2 = 0, k = 0;
    char id[25] = {};
    q.qulahp(&code1, &code2, id, &k);
    code = code2;
    kind = k;
    memId.assign(id, 24);  // every byte: a MemID holds zero bytes inside
}

}  // namespace

void CVexaBase::ReadFirstObject(int& code, int& kind, std::string& memId, int& endFlag) {
    if (!m_Handle) return;
    m_Handle->qublhp(1, &endFlag);
    ReadHead(*m_Handle, code, kind, memId);
}

void CVexaBase::ReadNextObject(int& code, int& kind, std::string& memId, int& endFlag) {
    if (!m_Handle) return;
    m_Handle->qublhp(2, &endFlag);
    ReadHead(*m_Handle, code, kind, memId);
}

int CVexaBase::ReadFirstPointInObject(double& x, double& y, double& z, int& lastFlag) {
    if (!m_Handle) return 0;
    double n = 0, e = 0, h = 0;
    int end = 0;
    if (m_Handle->qufipk(&n, &e, &h, &end) != 0) return 0;
    x = n, y = e, z = h, lastFlag = end;
    return 1;
}

int CVexaBase::ReadNextPointInObject(double& x, double& y, double& z, int& lastFlag) {
    if (!m_Handle) return 0;
    double n = 0, e = 0, h = 0;
    int end = 0;
    if (m_Handle->qunxpk(&n, &e, &h, &end) != 0) return 0;
    x = n, y = e, z = h, lastFlag = end;
    return 1;
}
