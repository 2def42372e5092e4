// Compression of a base: the objects that are not deleted are copied into a temporary base (the
// second handle, another instance of this class), renumbered densely, and the new files take the
// base's names while the old ones stay as backups.
//
// Steps and what a failure at each leaves:
// 1. Open the base (on units 14 to 19) and read its header: -7101 / -7102, -7103 no origin,
//    -7104 marked not to be compressed; the base is closed and untouched.
// 2. The translation table "ZINTRA.SC2" in the base's folder: object i -> new number or -1.
// 3. The temporary base "ZINTEMP" in the base's folder gets every kept object, its head, its
//    attributes (object references translated), its points and their attributes, and the grid.
//    It is closed (written and synced). A failure in 2 or 3 removes every temporary file.
// 4. The marker "<base>.GDC" names the renames; it is written and synced, then the four base
//    files become backups and the four temporary files take their names, the folder is synced
//    and the marker removed. From the synced marker on, the new files are whole: an open that
//    finds the marker completes the switch (FinishSwitch), so a crash never leaves a mix.
//
// Objects sharing one point chain: the copy of each sharing object takes the chain of its
// lowest-numbered surviving partner (the one copied first), so the group keeps one chain.
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <vector>

#include "database/BaseDigest.h"
#include "database/FileIo.h"
#include "database/FileName.h"
#include "database/Storage.h"
#include "database/Zintra.h"
#include "database/ZintraInternal.h"

using namespace zintra_detail;

namespace {

enum CompressError {
    kTableFailed = -7001,
    kTemporaryFailed = -7002,
    kSwitchFailed = -7003,
    kNotOpened = -7101,
    kNoHeader = -7102,
    kNoOrigin = -7103,
    kNotToCompress = -7104,
    kNotToCopy = -8001,
    kScratchClose = -1102,
    kDamaged = -1086,
};

constexpr const char* kExtensions[4] = {".GDH", ".GDD", ".GDN", ".GDI"};
constexpr int kSourceUnits[6] = {14, 15, 16, 17, 18, 19};
constexpr int kTemporaryUnits[6] = {8, 9, 10, 11, 12, 13};
constexpr const char* kTemporary = "ZINTEMP";
constexpr const char* kTable = "ZINTRA.SC2";
constexpr int kTextType = 4;
constexpr int kPointObject = 6;  // kind modulo 100 of an object whose points stand alone

// The folder part of a stored name, separator included ("" for a bare name).
std::string FolderPart(const std::string& name) {
    const size_t slash = name.find_last_of("/\\");
    return slash == std::string::npos ? std::string() : name.substr(0, slash + 1);
}

std::string Resolved(const std::string& name) {
    std::string path;
    return ResolveStorageName(StorageNameOf(name.c_str()), CurrentFolder(), path) ? path : std::string();
}

bool Exists(CvFileIo& io, const std::string& path) {
    const int fd = io.Open(path, CvFileIo::kReadOnly);
    if (fd < 0) return false;
    io.Close(fd);
    return true;
}

bool SyncFolder(CvFileIo& io, const std::string& path) {
    const size_t slash = path.find_last_of('/');
    const std::string folder = slash == 0 ? "/" : path.substr(0, slash);
    const int fd = io.Open(folder, CvFileIo::kReadOnly);
    if (fd < 0) return false;
    const bool synced = io.Sync(fd);
    return io.Close(fd) && synced;
}

bool IsReference(int type) { return (type >= 70 && type <= 75) || type == 81 || type == 82; }

}  // namespace

// The resolved paths of one switch: base files, backups, temporaries and the marker, and the
// marker's text (names relative to the base's folder, so that a moved folder still completes).
struct CvZintra::SwitchNames {
    std::array<std::string, 4> base, backup, temporary;
    std::string marker, text;
    bool valid = false;
};

CvZintra::SwitchNames CvZintra::Switch() const {
    SwitchNames s;
    const std::string base = Resolved(m_baseName);
    const size_t slash = base.find_last_of('/');
    if (base.empty() || slash == std::string::npos) return s;
    const std::string folder = base.substr(0, slash + 1), leaf = base.substr(slash + 1);
    for (size_t i = 0; i < 4; ++i) {
        s.base[i] = base + kExtensions[i];
        s.backup[i] = BackupName(s.base[i]);
        s.temporary[i] = folder + kTemporary + kExtensions[i];
        s.text += leaf + kExtensions[i] + "\n" + BackupName(leaf + kExtensions[i]) + "\n";
    }
    for (size_t i = 0; i < 4; ++i)
        s.text += std::string(kTemporary) + kExtensions[i] + "\n" + leaf + kExtensions[i] + "\n";
    s.text += "end\n";
    s.marker = base + ".GDC";
    s.valid = true;
    return s;
}

std::string CvZintra::BackupName(const std::string& file) {
    const size_t slash = file.find_last_of("/\\");
    const size_t dot = file.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash) || dot + 3 > file.size()) return file;
    std::string backup = file;
    backup.replace(dot + 1, 2, "BK");
    return backup;
}

namespace {

// The renames of a switch, each done only when still due: a base file is backed up while its
// temporary exists (the temporary leaves only by taking the base's name), then each temporary
// takes its name. Run again after a crash at any step it completes the same switch.
bool RunSwitch(CvFileIo& io, const std::array<std::string, 4>& base, const std::array<std::string, 4>& backup,
               const std::array<std::string, 4>& temporary) {
    // The old files' digest does not describe the new ones (database/BaseDigest.h): it goes before
    // the first rename; the binding writes the new files' one.
    io.Remove(base_digest::PathOf(base[0]));
    for (size_t i = 0; i < 4; ++i)
        if (Exists(io, temporary[i]) && Exists(io, base[i]) && !io.Rename(base[i], backup[i])) return false;
    for (size_t i = 0; i < 4; ++i)
        if (Exists(io, temporary[i]) && !io.Rename(temporary[i], base[i])) return false;
    for (size_t i = 0; i < 4; ++i)
        if (!Exists(io, base[i])) return false;
    return SyncFolder(io, base[0]);
}

}  // namespace

int CvZintra::FinishSwitch() {
    const SwitchNames s = Switch();
    if (!s.valid) return 0;
    CvFileIo& io = CvStorageUnits::Instance().FileIoOf(m_units[0]);
    const int fd = io.Open(s.marker, CvFileIo::kReadWrite);
    if (fd < 0) return 0;
    // The marker's lock keeps two switches of one base apart; a switch that ended while this one
    // waited has removed the marker.
    int result = kSwitchFailed;
    std::string text(s.text.size() + 1, '\0');
    int64_t got = -1;
    if (io.Lock(fd, true)) {
        result = Exists(io, s.marker) ? kSwitchFailed : 0;
        if (result) got = io.Read(fd, text.data(), text.size(), 0);
    }
    if (got >= 0) {
        text.resize(static_cast<size_t>(got));
        if (text == s.text) {
            if (RunSwitch(io, s.base, s.backup, s.temporary) && io.Remove(s.marker) && SyncFolder(io, s.marker))
                result = 0;
        } else if (s.text.compare(0, text.size(), text) == 0) {
            // A marker cut short was never synced: no rename had begun, the base is the old one.
            for (const std::string& t : s.temporary) io.Remove(t);
            if (io.Remove(s.marker)) result = 0;
        }
    }
    io.Close(fd);
    return result;
}

// --- Renaming

int CvZintra::qurenm(const char* from, const char* to) {
    int failed = 0;
    for (const char* ext : kExtensions) {
        int result = 0;
        qlrenf((std::string(from ? from : "") + ext).c_str(), (std::string(to ? to : "") + ext).c_str(), &result);
        if (result != 0) ++failed;
    }
    // The digest goes with its files; a base that has none stays without one.
    int result = 0;
    const std::string digest = std::string(from ? from : "") + base_digest::kExtension;
    if (::access(digest.c_str(), F_OK) == 0)
        qlrenf(digest.c_str(), (std::string(to ? to : "") + base_digest::kExtension).c_str(), &result);
    return failed;
}

int CvZintra::qusbak() {
    // The base's files become its backups: the digest of them as the base is no longer true.
    CvStorageUnits::Instance().FileIoOf(m_units[0]).Remove(base_digest::PathOf(m_fileNames[0]));
    int failed = 0;
    for (size_t i = 0; i < 4; ++i) {
        int result = 0;
        qlrenf(m_fileNames[i].c_str(), BackupName(m_fileNames[i]).c_str(), &result);
        if (result != 0) ++failed;
    }
    return failed;
}

// --- The translation table

int CvZintra::qladrt(long* count) {
    *count = 0;
    int slots = 0;
    quanhp(&slots);
    std::vector<int32_t> table(static_cast<size_t>(2 * slots));
    int32_t next = 0;
    for (int i = 1; i <= slots; ++i) {
        const int32_t head = static_cast<int32_t>(498 + kHeadWords * i);
        int32_t status = 0;
        if (ReadWords(0, &status, head + 11, 1)) return -1;
        int32_t number = -1;
        if (!HasBit(status, kStatusDeleted)) {
            m_head = head;
            const int answer = qbavbr(2);
            if (answer == -2) return -1;
            if (answer == 0) number = ++next;
        }
        table[static_cast<size_t>(2 * (i - 1))] = i;
        table[static_cast<size_t>(2 * (i - 1) + 1)] = number;
    }
    m_head = 0;
    int unit = m_units[5], address = 0, words = static_cast<int>(table.size());
    if (words > 0 && qlrirn(&unit, table.data(), &address, &words) != 0) return -1;
    *count = next;
    return 0;
}

int CvZintra::qlfnad(long oldNumber, long* newNumber) {
    int slots = 0;
    quanhp(&slots);
    if (oldNumber < 1 || oldNumber > slots) return 0;
    int unit = m_units[5], address = static_cast<int>(2 * (oldNumber - 1)), words = 2;
    int32_t pair[2] = {0, -1};
    if (qlearn(&unit, pair, &address, &words) != 0 || pair[0] != oldNumber || pair[1] <= 0) return 0;
    *newNumber = pair[1];
    return 1;
}

int CvZintra::qusls2() {
    const int unit = m_units[5];
    int status = 0;
    {
        CvUnitScope scope(unit);
        if (CvRegisterFile* file = CvStorageUnits::Instance().OpenFile(unit))
            if (file->Close() != kStorageOk) status = kScratchClose;
        CvStorageUnits::Instance().Release(unit);
    }
    int result = 0;
    qldelf(m_tableName.c_str(), &result);
    if (status) qugerr(status);
    return status;
}

// --- Copying into the second base

int CvZintra::Q2CopyObject(const int32_t* head) {
    if (!m_second) return Refuse(kTemporaryFailed);
    CvZintra& t = *m_second;
    std::array<int32_t, 6> id;
    std::copy_n(head + 2, 6, id.begin());
    if (t.NewObject(head[0], head[1], id, 0)) return Refuse(t.m_errorWord);
    t.m_headImage[11] = WithBit(head[11], kStatusSharing, false);
    t.m_headImage[12] = head[12];
    t.m_headImage[13] = head[13];
    if (t.WriteHead()) return Refuse(t.m_errorWord);
    return 0;
}

int CvZintra::Q2WriteLargeAttr(int owner, int type, long words, const int32_t* buf) {
    if (!m_second) return Refuse(kTemporaryFailed), 0;
    if (m_second->QlWriteLargeAttr(owner, type, words, buf)) return 1;
    qugerr(m_second->m_errorWord);
    return 0;
}

int CvZintra::qllagr(int mode, int* out) {
    if (mode == 1) m_pointsShared = false;
    if (mode == 2) m_pointsShared = true;
    if (out) *out = mode == 3 && m_pointsShared ? -1 : 0;
    return 0;
}

int CvZintra::qlnytx(int owner, const int32_t* value) {
    const int words = value[0];
    std::vector<int32_t> text(value, value + words);
    // Word count, character count, an int, the positions (north, east floats relative to the
    // origin), then the characters: the words left after the characters are the positions.
    const int characters = std::clamp(value[1], 0, 4 * words);
    const int floats = words - 3 - (characters + 3) / 4;
    const int positions = floats >= 4 ? 2 : floats >= 2 ? 1 : 0;
    for (int k = 0; k < positions; ++k) {
        double north = 0, east = 0, relNorth = 0, relEast = 0;
        qufrtf(AsFloat(text[static_cast<size_t>(3 + 2 * k)]), AsFloat(text[static_cast<size_t>(4 + 2 * k)]), &north,
               &east);
        m_second->quboff(north, east, &relNorth, &relEast);
        text[static_cast<size_t>(3 + 2 * k)] = AsWord(relNorth);
        text[static_cast<size_t>(4 + 2 * k)] = AsWord(relEast);
    }
    return Q2WriteLargeAttr(owner, kTextType, words, text.data()) ? 0 : m_errorWord;
}

int CvZintra::QlCopyAttrDB2DB(int owner) {
    if (m_errorWord) return m_errorWord;
    qllagr(1, nullptr);
    m_referenceCategory = 0;
    m_smallestPartner = LONG_MAX;
    int type = 0;
    long length = 0;
    std::vector<int32_t> value;
    int step = QuGetNextAttrType(owner == 2 ? 2 : 1, &type, &length);
    for (int64_t n = 0; step >= 0 && n <= m_dataNext / 2; ++n) {
        const int32_t at = m_attr;
        value.assign(static_cast<size_t>(std::max<long>(length, 1)), 0);
        if (!QuReadCurrLargeAttr(length, value.data())) return m_errorWord ? m_errorWord : Refuse(kDamaged);
        long translated = 0;
        bool write = true;
        if (type == kTextType) {
            write = false;
            if (qlnytx(owner, value.data())) return m_errorWord;
        } else if (type == kShareType) {
            write = qlfnad(value[0], &translated) == 1;
            if (write) {
                value[0] = static_cast<int32_t>(translated);
                m_smallestPartner = std::min(m_smallestPartner, translated);
            }
            m_referenceCategory = 1;
        } else if (IsReference(type)) {
            write = qlfnad(std::labs(long(value[0])), &translated) == 1;
            if (write) value[0] = static_cast<int32_t>(value[0] < 0 ? -translated : translated);
            m_referenceCategory = 2;
        } else if (type == 86) {
            write = qlfnad(value[0], &translated) == 1;
            if (write) value[0] = static_cast<int32_t>(translated);
            m_referenceCategory = 3;
        }
        if (m_errorWord) return m_errorWord;
        if (write && !Q2WriteLargeAttr(owner, type, length, value.data())) return m_errorWord;
        if (step == 0) break;
        m_attr = at;
        step = QuGetNextAttrType(3, &type, &length);
    }
    if (step < 0 && m_errorWord) return m_errorWord;
    if (m_smallestPartner != LONG_MAX) qllagr(2, nullptr);
    return 0;
}

int CvZintra::qlndyn(int owner) { return QlCopyAttrDB2DB(owner); }

int CvZintra::qlovfo() {
    if (m_head == 0) return Refuse(-1041);
    if (ReadHead(m_head, m_headImage)) return m_errorWord;
    m_point = m_attr = 0;
    CvZintra& t = *m_second;
    const std::array<int32_t, 14> head = m_headImage;
    const bool pointObject = qltype() % 100 == kPointObject;
    if (Q2CopyObject(head.data()) || QlCopyAttrDB2DB(1)) return m_errorWord;

    // A sharing object takes the chain of its lowest-numbered surviving partner; the lowest
    // survivor of a group copies the chain.
    long self = 0;
    qlfnad((m_head - 498) / kHeadWords, &self);
    const bool sharing = HasBit(head[11], kStatusSharing) && m_pointsShared;
    if (sharing) t.m_headImage[11] = WithBit(t.m_headImage[11], kStatusSharing, true);
    if (sharing && m_smallestPartner < self) {
        std::array<int32_t, 14> partner;
        if (t.ReadHead(static_cast<int32_t>(498 + kHeadWords * m_smallestPartner), partner))
            return Refuse(t.m_errorWord);
        t.m_headImage[8] = partner[8];
        t.m_headImage[9] = partner[9];
    } else {
        const bool grid = std::fabs(t.m_cellSize) >= 0.001f;
        double previous[2] = {0, 0};
        int32_t p = head[8];
        for (int64_t step = 0; p != 0; ++step) {
            if (step > m_dataNext / 5 || ReadPoint(p)) return Refuse(kDamaged);
            double north = 0, east = 0, rel[2] = {0, 0};
            qufrtf(AsFloat(m_pointImage[0]), AsFloat(m_pointImage[1]), &north, &east);
            t.quboff(north, east, &rel[0], &rel[1]);
            if (t.qulnpk(step == 0 ? 1 : 0, rel[0], rel[1], AsFloat(m_pointImage[2]))) return Refuse(t.m_errorWord);
            // Every point of a point object is an entry of its own; the first point of a line
            // enters as a segment of no length, so that a lone point stays findable.
            if (grid) {
                const bool own = pointObject || step == 0;
                if (own) previous[0] = rel[0], previous[1] = rel[1];
                if (t.qulprn(own ? 1 : 2, previous[0], previous[1], rel[0], rel[1])) return Refuse(t.m_errorWord);
                previous[0] = rel[0], previous[1] = rel[1];
            }
            if (qlndyn(2)) return m_errorWord;
            if (p == head[9]) break;
            p = m_pointImage[3];
        }
    }
    t.m_headImage[12] = head[12];
    if (t.WriteHead()) return Refuse(t.m_errorWord);
    m_headImage = head;
    return 0;
}

int CvZintra::qulgfb() {
    if (m_header[45] == -1) return Refuse(kNotToCopy);
    if (!m_second || m_errorWord) return m_errorWord ? m_errorWord : Refuse(kTemporaryFailed);
    if (qbavbr(3) == -2) return 0;
    int slots = 0;
    quanhp(&slots);
    // The new origin comes from the first point copied: set it before any text is re-based.
    for (int old = 1; old <= slots && m_second->m_header[5] == 0; ++old) {
        long number = 0;
        if (!qlfnad(old, &number)) continue;
        if (qugthp(old)) return m_errorWord;
        if (m_headImage[8] == 0) continue;
        if (ReadPoint(m_headImage[8])) return m_errorWord;
        double north = 0, east = 0, rel[2];
        qufrtf(AsFloat(m_pointImage[0]), AsFloat(m_pointImage[1]), &north, &east);
        m_second->quboff(north, east, &rel[0], &rel[1]);
    }
    for (int old = 1; old <= slots; ++old) {
        long number = 0;
        if (!qlfnad(old, &number)) {
            if (m_errorWord) return m_errorWord;
            continue;
        }
        if (qugtsh(old)) return m_errorWord;
        if (qbavbr(4) == -2) break;
        if (qlovfo()) return m_errorWord;
    }
    return m_errorWord;
}

// --- Compression

void CvZintra::CloseSource() {
    if (!m_openState) return;
    Commit(false);
    LetGo(false);
}

void CvZintra::RemoveTemporaries() {
    const SwitchNames s = Switch();
    CvFileIo& io = CvStorageUnits::Instance().FileIoOf(m_units[0]);
    for (const std::string& t : s.temporary) io.Remove(t);
    io.Remove(Resolved(m_tableName));
    io.Remove(s.marker);
}

// Lets the temporary base and the table go, closes the base and removes every temporary file;
// the error word keeps the first error (`code` when none was set).
int CvZintra::FailCompression(int code) {
    if (m_second) {
        if (m_second->m_openState) m_second->LetGo(false);
        m_second.reset();
    }
    const int unit = m_units[5];
    if (CvRegisterFile* file = CvStorageUnits::Instance().OpenFile(unit)) file->Abandon();
    CvStorageUnits::Instance().Release(unit);
    CloseSource();
    RemoveTemporaries();
    qugerr(code);
    return m_errorWord;
}

int CvZintra::qucmpr(const char* path) {
    qunerr();
    if (m_openState) return Refuse(kNotOpened);
    int u[6];
    std::memcpy(u, kSourceUnits, sizeof u);
    if (qudnpd(path, &u[0], &u[1], &u[2], &u[3], &u[4], &u[5])) {
        qunerr();
        return Refuse(kNotOpened);
    }
    const std::string folder = FolderPart(m_baseName);
    m_tableName = folder + kTable;
    if (OpenFiles(kExistOld)) {
        qunerr();
        return Refuse(kNotOpened);
    }
    if (ReadHeader()) {
        LetGo(false);
        qunerr();
        return Refuse(kNoHeader);
    }
    if (m_header[5] == 0 || m_header[45] == -1) {
        CloseSource();
        qunerr();
        return Refuse(m_header[5] == 0 ? kNoOrigin : kNotToCompress);
    }
    if (qbavbr(1) != 0) {
        CloseSource();
        return Refuse(kTableFailed);
    }
    RemoveTemporaries();  // left by a compression that died before its marker
    long kept = 0;
    if (quins2() || qladrt(&kept) < 0 || m_errorWord) {
        qunerr();
        return FailCompression(kTableFailed);
    }

    // The temporary base: created empty, unjournaled (it is thrown away unless whole), with the
    // base's cell size and the header words every base keeps as read.
    m_second = std::make_unique<CvZintra>();
    CvZintra& t = *m_second;
    t.UseJournal(false);
    t.m_baseName = folder + kTemporary;
    for (size_t i = 0; i < 8; ++i)
        t.m_fileNames[i] = t.m_baseName + std::string(".GDH.GDD.GDN.GDI.GDR.GDT.ZTM.ZRG", 4 * i, 4);
    t.m_units = {kTemporaryUnits[0], kTemporaryUnits[1], kTemporaryUnits[2], kTemporaryUnits[3],
                 kTemporaryUnits[4], kTemporaryUnits[5], kTemporaryUnits[4], kTemporaryUnits[5]};
    if (t.quifig()) {
        qunerr();
        return FailCompression(kTemporaryFailed);
    }
    float size = m_cellSize;
    int flag = 0;
    t.quirut(&size, &flag);
    for (int w = 10; w <= 56; ++w)
        if (w != 43 && w != 45) t.m_header[static_cast<size_t>(w)] = m_header[static_cast<size_t>(w)];
    std::copy_n(m_header.begin() + 256, 30, t.m_header.begin() + 256);

    if (qulgfb() || m_errorWord) return FailCompression(kTemporaryFailed);
    if (t.quclos()) {
        qugerr(t.m_errorWord);
        return FailCompression(kTemporaryFailed);
    }
    m_second.reset();
    if (qusls2()) return FailCompression(kScratchClose);
    CloseSource();
    if (m_errorWord) return FailCompression(m_errorWord);

    // The marker, whole and synced, before the first rename; locked until the switch ends.
    const SwitchNames s = Switch();
    CvFileIo& io = CvStorageUnits::Instance().FileIoOf(m_units[0]);
    const int fd = s.valid ? io.Open(s.marker, CvFileIo::kReadWrite | CvFileIo::kCreate) : -1;
    const bool marked = fd >= 0 && io.Lock(fd, true) && io.Truncate(fd, 0) &&
                        io.Write(fd, s.text.data(), s.text.size(), 0) && io.Sync(fd) && SyncFolder(io, s.marker);
    if (!marked) {
        if (fd >= 0) io.Close(fd);
        return FailCompression(kSwitchFailed);
    }
    const bool switched =
        RunSwitch(io, s.base, s.backup, s.temporary) && io.Remove(s.marker) && SyncFolder(io, s.marker);
    io.Close(fd);
    if (!switched) return Refuse(kSwitchFailed);
    return 0;
}
