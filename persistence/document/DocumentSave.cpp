// Saving and opening the project document: the command-text backup (".bak"), the model file
// (".vmd"), the result file (".vrd") and the owner flag (".adm") beside them.
//
// Save, in order (CStructure::SaveToFile):
// 1. The save gets its stamp: the model's save counter plus one and the time. The model file is
//    made in memory, carrying the stamp, and the result file's lines are counted; nothing on disk
//    has changed yet.
//    a. The model file's text is read back into a model of its own, as an open reads it, and the
//       result file's values are held to the reader's rules, the smaller blocks' as they are
//       counted, the large blocks' as they are written in step 2: a project the reader would
//       refuse (a value that is not a finite number, two objects where the reader takes one) is
//       not saved, and the message names the file, the line and the reason.
// 2. Temporary files an earlier, unfinished save left are removed (and named in the message).
//    Each text is written to a temporary file beside its target (target + ".tmp") through one
//    buffered writer, and synced to the disk: the backup's text and the result file's lines as
//    they are made (the backup carrying the stamp line after its header, CBackupSink), the model
//    file's pieces as they stand. Any failure, a result the reader would refuse among them,
//    removes every temporary file and returns 0: the old files are untouched.
// 3. Only when all three are whole are they renamed over their targets, .bak, .vrd and .vmd in
//    that order. The model file's rename is the commit point: until it is done the document is the
//    old one, and a backup or result file renamed before a failure carries the new stamp, which
//    the next open finds differing from the model file's.
// 4. The owner flag gets 0 and the change list is emptied: no program holds unsaved changes.
//
// Open, in order (CStructure::ReadFromFile):
// 0. Temporary files of an unfinished save beside the document are removed, each named in the
//    message.
// 1. Both files are read whole into memory, each in one read of its size (a missing one refuses
//    the open before anything is read).
// 2. The model file is read into a new model without a document, so reading reports no change and
//    writes no owner flag; the result file into a new result store.
// 3. Only when both were read whole does the project take the kinds the document holds and the
//    store from them, and run the steps that follow reading. A refused line leaves the project
//    as it was and says which file, line and field. A result file whose stamp is not the model
//    file's is of another save: its store is not taken (the project opens without results) and
//    the message says so; a backup of another save is named the same way. The change list is
//    emptied: the project holds what the document holds.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "command/AsciiWriter.h"
#include "command/StructureCmd.h"
#include "model/MemResBase.h"
#include "model/NodePlacement.h"
#include "model/ProfileLib.h"
#include "model/StructureKinds.h"
#include "persistence/FileLayer.h"
#include "persistence/document/DocumentBlocks.h"
#include "persistence/document/DocumentText.h"
#include "platform/BoundedRead.h"
#include "platform/Clock.h"
#include "platform/Format.h"
#include "platform/MessageBox.h"

namespace {

namespace fs = std::filesystem;

const char* const kSaveModelText = "Klarer ikke å åpne modelldatabase-fil (*.vmd)";
const char* const kSaveResultText = "Klarer ikke å åpne resultatdatabase-fil (*.vrd)";
const char* const kOpenModelText = "Klarer ikke å åpne modelldatabase-fil";
const char* const kOpenResultText = "Klarer ikke å åpne resultatdatabase-fil";

// Shows the document's message with the reason below it and hands the reason to the caller.
int Refuse(const char* boxText, const std::string& why, std::string* message) {
    vx::MessageBox(std::string(boxText) + "\r\n" + why, "", vx::MB_OK | vx::MB_ICONERROR);
    if (message) *message = why;
    return 0;
}

using vx::FileBytes;

// A document file read whole, with the bound of a document; false with the reason.
bool ReadBytes(const std::string& path, FileBytes& bytes, std::string& why) {
    const vx::FileRefusal refusal = vx::ReadBoundedFile(path, vx::kMaxDocumentFileBytes, bytes);
    if (refusal == vx::FileRefusal::kNone) return true;
    why = path + ": " + vx::FileRefusalText(refusal, vx::kMaxDocumentFileBytes);
    return false;
}

// The first `limit` bytes of an ordinary file (a backup's head); false when it cannot be read.
bool ReadHead(const std::string& path, size_t limit, std::string& head) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return false;
    bool ok = vx::CheckFileToRead(fd, vx::kMaxDocumentFileBytes) == vx::FileRefusal::kNone;
    head.resize(ok ? limit : 0);
    size_t size = 0;
    while (ok && size < limit) {
        const ssize_t n = ::read(fd, head.data() + size, limit - size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ok = n == 0;
            break;
        }
        size += static_cast<size_t>(n);
    }
    ::close(fd);
    head.resize(ok ? size : 0);
    return ok;
}

// Hands a document writer's pieces to the file being saved.
class CFileSink : public vx::doc::CDocSink {
public:
    explicit CFileSink(vx::CFileWriter& file) : m_file(file) {}
    bool Put(const char* data, size_t size) override { return m_file.Put(data, size); }

private:
    vx::CFileWriter& m_file;
};

// The project record and the settings the model file holds, from one model to another.
void CopySettings(const CStructure& from, CStructure& to) {
    int stats[5];
    double conv[6];
    from.GetRunStatistics(stats);
    from.GetConvOptions(conv);
    to.SetNo(from.GetNo());
    to.SetProjectNo(from.GetProjectNo());
    to.SetAutoBackup(from.GetAutoBackup());
    to.SetAutoBackupInt(from.GetAutoBackupInt());
    to.SetConsistStatus(from.GetConsistStatus());
    to.SetVersionAndRevision(2, from.GetVersion(2), from.GetRevision(2));
    to.SetFrameAnType(from.GetFrameAnType());
    to.SetFrameYModulus(from.GetFrameYModulus());
    to.SetFramePoisson(from.GetFramePoisson());
    to.SetMaterialChoice(from.GetMaterialChoice());
    to.SetRunStatistics(stats);
    to.SetConcrCode(from.GetConcrCode());
    to.SetSteelCode(from.GetSteelCode());
    to.SetConvOptions(conv);
    to.SetName(from.GetName());
    to.SetSteelGrade(from.GetSteelGrade());
    to.SetSteelMaterialFactor(from.GetSteelMaterialFactor());
}

// The backup's line that carries the save's stamp; a comment to the interpreter.
const char* const kBackupStampLine = "% Save stamp    :  ";

// Hands the backup's text to its file with the save's stamp line after the header (the first
// five lines), or at the end of a text of fewer lines. The text comes in pieces of any size.
class CBackupSink : public ascii::CTextSink {
public:
    CBackupSink(vx::CFileWriter& file, const std::string& stamp)
        : m_file(file), m_stampLine(kBackupStampLine + stamp + "\r\n") {}
    bool Put(const char* data, size_t size) override {
        size_t at = 0;
        for (; m_linesLeft > 0 && at < size; ++at)
            if (data[at] == '\n' && --m_linesLeft == 0) {
                ++at;
                if (!m_file.Put(data, at) || !PutStamp()) return false;
                return m_file.Put(data + at, size - at);
            }
        return m_file.Put(data, size);
    }
    // After the last piece: the stamp line of a text too short to have placed it.
    bool Finish() { return m_linesLeft == 0 || PutStamp(); }

private:
    bool PutStamp() {
        m_linesLeft = 0;
        return m_file.Put(m_stampLine.data(), m_stampLine.size());
    }
    vx::CFileWriter& m_file;
    const std::string m_stampLine;
    int m_linesLeft = 5;
};

// Bytes of a backup read for its stamp: its header and stamp lines, with room to spare.
constexpr size_t kBackupHeadBytes = 64 * 1024;

// The stamp a backup's first lines carry; "" for none.
std::string BackupStamp(const std::string& text) {
    size_t pos = 0;
    for (int line = 0; line < 8 && pos < text.size(); ++line) {
        size_t end = text.find('\n', pos);
        if (end == std::string::npos) end = text.size();
        std::string_view l(text.data() + pos, end - pos);
        if (!l.empty() && l.back() == '\r') l.remove_suffix(1);
        if (l.substr(0, std::strlen(kBackupStampLine)) == kBackupStampLine)
            return std::string(l.substr(std::strlen(kBackupStampLine)));
        pos = end + 1;
    }
    return std::string();
}

// The counter of a stamp ("<counter> <time>"); 0 for none.
long long StampCounter(const std::string& stamp) {
    long long n = 0;
    for (char c : stamp) {
        if (c < '0' || c > '9' || n > (1LL << 40)) break;
        n = n * 10 + (c - '0');
    }
    return n;
}

// Removes the temporary files of the document's three files that a save left behind (it was
// killed, or its disk failed); each removed one is named in `notes`.
void RemoveStaleTemporaries(vx::CFileLayer& layer, const std::string& stem, std::string& notes) {
    for (const char* ext : {"bak", "vrd", "vmd"}) {
        const std::string tmp = stem + ext + ".tmp";
        std::error_code ec;
        if (!fs::is_regular_file(tmp, ec)) continue;
        layer.Remove(tmp);
        notes +=
            (notes.empty() ? "" : "\r\n") + std::string("Removed \"") + tmp + "\", left by a save that did not finish.";
    }
}

std::string StampShown(const std::string& stamp) { return stamp.empty() ? "none" : "\"" + stamp + "\""; }

template <class T>
void Rebind(ObjList<T>* list, CStructure* owner) {
    for (T* item : *list)
        if (item) item->SetStructure(owner);
}

// What a save that succeeded tells: the notes of its start, the kinds the command-file backup
// could not write and the kinds the document files do not hold (the backup at `backupPath` does).
std::string SaveNotes(const std::string& notes, const std::vector<std::string>& writerLeftOut,
                      const std::vector<std::string>& documentLeftOut, const std::string& backupPath) {
    std::string text = notes;
    if (!writerLeftOut.empty()) text += (text.empty() ? "" : "\r\n") + ascii::LeftOutText(backupPath, writerLeftOut);
    if (!documentLeftOut.empty()) {
        std::string list;
        for (const std::string& k : documentLeftOut) list += (list.empty() ? "" : ", ") + k;
        text += (text.empty() ? "" : "\r\n") + std::string("The document files do not hold yet (the backup \"") +
                backupPath + "\" holds them): " + list + ".";
    }
    return text;
}

// The report the model file describes taken over from `fresh` when it holds one; the date and time
// it shows stay the project's.
void TakeDesignReport(CStructure& project, CStructure& fresh) {
    if (!fresh.GetDesignDocPtr()) return;
    std::unique_ptr<CDesignDoc> old = project.SetDesignDocPtr(fresh.SetDesignDocPtr(nullptr));
    if (old) {
        project.GetDesignDocPtr()->SetDateText(old->GetDateText());
        project.GetDesignDocPtr()->SetTimeText(old->GetTimeText());
    }
}

// What the document's files gave an open: the project the model file describes, the results of
// the same save (an empty store when the result file is of another) and the notes.
struct ReadDocument {
    std::unique_ptr<CStructure> fresh;
    std::unique_ptr<CMemResBase> store;
    std::string notes;
};

// The open's reading (ReadFromFile, steps 1 to 3): the model and result files read whole into a
// fresh project and a fresh store, the stamps of the result file and the backup compared with the
// model file's. 1, or Refuse's answer when a file cannot be read.
int ReadDocumentFiles(CStructure& project, const std::string& docPath, ReadDocument& read, std::string* message) {
    const std::string stem = docPath.substr(0, docPath.size() - 3);
    const std::string modelPath = stem + "vmd", resultPath = stem + "vrd", backupPath = stem + "bak";
    std::string& notes = read.notes;
    RemoveStaleTemporaries(vx::CFileLayer::Default(), stem, notes);
    FileBytes modelBytes, resultBytes;
    std::string why;
    if (!ReadBytes(modelPath, modelBytes, why)) return Refuse(kOpenModelText, why, message);
    if (!ReadBytes(resultPath, resultBytes, why)) return Refuse(kOpenResultText, why, message);
    const std::string modelText(modelBytes.View());
    modelBytes = FileBytes();

    read.fresh = std::make_unique<CStructure>(0);  // no program id: no document, so reading reports no change
    CStructure& fresh = *read.fresh;
    // A file without a project record (an older file whose first line is taken as the version
    // line) keeps the project's settings, its design codes among them.
    CopySettings(project, fresh);
    if (fresh.ReadModelFromFile(modelText, modelPath, &why) != 0) return Refuse(kOpenModelText, why, message);
    read.store = std::make_unique<CMemResBase>(&project);
    std::string resultStamp;
    if (vx::doc::ReadResultText(resultBytes.View(), resultPath, read.store.get(), &why, &resultStamp) != 0)
        return Refuse(kOpenResultText, why, message);
    const std::string& modelStamp = fresh.GetSaveStamp();
    if (resultStamp != modelStamp) {
        // Another save's results: a save that failed between its renames, or files copied together
        // from two saves. The model file alone names the document.
        read.store = std::make_unique<CMemResBase>(&project);
        notes += (notes.empty() ? "" : "\r\n") + std::string("The result file \"") + resultPath +
                 "\" is of another save (stamp " + StampShown(resultStamp) + ") than the model file (stamp " +
                 StampShown(modelStamp) + "): its results are not used.";
    }
    // The backup's stamp stands in its first lines: the rest of it is not read.
    std::string backupText;
    if (!modelStamp.empty() && ReadHead(backupPath, kBackupHeadBytes, backupText) &&
        BackupStamp(backupText) != modelStamp)
        notes += (notes.empty() ? "" : "\r\n") + std::string("The backup \"") + backupPath +
                 "\" is of another save (stamp " + StampShown(BackupStamp(backupText)) +
                 ") than the model file (stamp " + StampShown(modelStamp) + "): it does not hold this model.";
    return 1;
}

// What a refused result file's message ends with.
const char* const kResultsLeft = ": the document would not open again, and the files on disk are left as they were";

// Rule 1a: nothing replaces a document that opens with one that would not. The model file's text
// is read back as an open reads it, into a model of its own; the values of the result file's
// smaller blocks were held to the reader's rule (finite reals) as they were counted. 0 (refused,
// `message` says why) when the document would not open again.
int OpensAgain(const CStructure& project, const std::string& modelText, const std::string& modelPath,
               const vx::doc::CDocTextWriter& resultLines, const std::string& resultPath, std::string* message) {
    if (!resultLines.Fault().empty())
        return Refuse(kSaveResultText, resultPath + ": " + resultLines.Fault() + kResultsLeft, message);
    CStructure check(0);
    CopySettings(project, check);
    std::string why;
    if (check.ReadModelFromFile(modelText, modelPath, &why) == 0) return 1;
    return Refuse(kSaveModelText,
                  why + ": the model would be saved as a file that does not open again, and the files on disk are "
                        "left as they were",
                  message);
}

// The result file's lines streamed to `file` after the counted ones' stamp block: "" or why the
// file is not whole; `refused` gets a value the reader would refuse (rule 1a), met as it was written.
std::string StreamResults(const CStructure& s, const std::string& stamp, const vx::doc::CDocTextWriter& counted,
                          vx::CFileWriter& file, std::string& refused) {
    CFileSink sink(file);
    vx::doc::CDocTextWriter results(stamp, counted, sink);
    vx::doc::WriteResultBlocks(s, results);
    refused = results.Fault();
    if (!results.FinishStream() && file.Ok() && !results.Counted())
        return "the results changed while they were written";
    return std::string();
}

}  // namespace

std::vector<std::string> CStructure::DocumentLeftOut() const {
    // Every kind a project holds travels through the document now. A kind a later class adds is
    // named here until its block exists, so that SAVE warns instead of dropping it silently.
    return {};
}

int CStructure::SaveToFile(std::string docPath, std::string* message, vx::CFileLayer* files) {
    if (message) message->clear();
    if (docPath.size() < 3) return Refuse(kSaveModelText, "\"" + docPath + "\" names no document", message);
    vx::CFileLayer& layer = files ? *files : vx::CFileLayer::Default();
    const std::string stem = docPath.substr(0, docPath.size() - 3);

    // The counter goes on even when this save fails: a later save never repeats a stamp that a
    // file renamed before the failure may carry.
    const vx::LocalTime now = vx::GetLocalTime();
    m_SaveStamp = vx::doc::StampText(
        StampCounter(m_SaveStamp) + 1,
        vx::Format("%04d-%02d-%02dT%02d:%02d:%02d", now.year, now.month, now.day, now.hour, now.minute, now.second));
    std::string notes;
    RemoveStaleTemporaries(layer, stem, notes);

    std::vector<std::string> writerLeftOut;
    struct Target {
        std::string path;
        const char* failText;
    };
    const Target targets[3] = {
        {stem + "bak", kSaveModelText}, {stem + "vmd", kSaveModelText}, {stem + "vrd", kSaveResultText}};
    vx::doc::CDocTextWriter model(m_SaveStamp), resultLines(vx::doc::CDocTextWriter::CountOnly{});
    vx::doc::WriteModelBlocks(*this, model);
    // The result file, the largest by far, is streamed to its file: its lines are counted first,
    // for the stamp block that stands in front of them.
    vx::doc::WriteResultBlocks(*this, resultLines);
    const std::string modelText = model.Finish();
    if (!OpensAgain(*this, modelText, targets[1].path, resultLines, targets[2].path, message)) return 0;

    auto removeTemps = [&layer, &targets] {
        for (const Target& t : targets) layer.Remove(t.path + ".tmp");
    };
    for (int i = 0; i < 3; ++i) {
        const Target& t = targets[i];
        std::string why, refused;  // refused: a result the reader would refuse (rule 1a)
        // Renamed over a device or a pipe, a temporary would take its place: only an ordinary
        // file (or none) is replaced.
        struct stat st {};
        if (::stat(t.path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
            removeTemps();
            return Refuse(t.failText, t.path + ": it is not an ordinary file", message);
        }
        {
            vx::CFileWriter file(layer, t.path + ".tmp");
            if (i == 0 && file.Ok()) {
                CBackupSink sink(file, m_SaveStamp);
                if (ascii::StreamAsciiText(*this, 1, 0, &writerLeftOut, sink)) sink.Finish();
            } else if (i == 1 && file.Ok()) {
                file.Put(modelText.data(), modelText.size());
            } else if (file.Ok()) {
                why = StreamResults(*this, m_SaveStamp, resultLines, file, refused);
            }
            if (!file.Finish() && why.empty()) why = file.Why();
        }  // the file is closed before its temporary is removed
        if (!why.empty() || !refused.empty()) {
            removeTemps();
            return Refuse(t.failText,
                          refused.empty() ? t.path + ".tmp: " + why : t.path + ": " + refused + kResultsLeft, message);
        }
    }
    // The model file last: a document whose model file is new is wholly new.
    for (int i : {0, 2, 1}) {
        const Target& t = targets[i];
        if (!layer.Rename(t.path + ".tmp", t.path)) {
            const std::string why = std::strerror(errno ? errno : EIO);
            removeTemps();
            return Refuse(t.failText, t.path + ": " + why, message);
        }
    }
    layer.SyncFolder(fs::path(docPath).parent_path().string());
    SetFileAdminFlag(docPath, 0);
    EmptyChangesList();  // every change is in the files now

    if (message) *message = SaveNotes(notes, writerLeftOut, DocumentLeftOut(), targets[0].path);
    return 1;
}

// The steps of an open: 1. the model file read into a fresh project; 2. the result file read into
// a fresh store, kept only when of the same save; 3. the backup's stamp compared (the three in
// ReadDocumentFiles); 4. the fresh project's lists, report (TakeDesignReport) and aliases taken over; 5. the store
// taken over; 6. what the model computes from its input computed again.
int CStructure::ReadFromFile(std::string docPath, std::string* message) {
    if (message) message->clear();
    if (docPath.size() < 3) return Refuse(kOpenModelText, "\"" + docPath + "\" names no document", message);
    ReadDocument read;
    if (const int refused = ReadDocumentFiles(*this, docPath, read, message); refused != 1) return refused;
    CStructure& fresh = *read.fresh;
    std::unique_ptr<CMemResBase>& store = read.store;
    const std::string& notes = read.notes;

    CopySettings(fresh, *this);
    m_SaveStamp = fresh.m_SaveStamp;
    // The lists the model file holds; the sets ask their model for its design code.
    std::swap(m_ConcrMatParList, fresh.m_ConcrMatParList);
    std::swap(m_ReinfMatParList, fresh.m_ReinfMatParList);
    std::swap(m_PrestMatParList, fresh.m_PrestMatParList);
    std::swap(m_SteelMatParList, fresh.m_SteelMatParList);
    std::swap(m_SectDesParList, fresh.m_SectDesParList);
    std::swap(m_ConcrDesParList, fresh.m_ConcrDesParList);
    std::swap(m_ReinfDesParList, fresh.m_ReinfDesParList);
    std::swap(m_PrestDesParList, fresh.m_PrestDesParList);
    std::swap(m_SteelDesParList, fresh.m_SteelDesParList);
    std::swap(m_ReinfTypeList, fresh.m_ReinfTypeList);
    std::swap(m_ShearReinfTypeList, fresh.m_ShearReinfTypeList);
    std::swap(m_RefLineList, fresh.m_RefLineList);
    std::swap(m_NodeList, fresh.m_NodeList);
    std::swap(m_ElementList, fresh.m_ElementList);
    std::swap(m_SelectionList, fresh.m_SelectionList);
    std::swap(m_MemberList, fresh.m_MemberList);
    std::swap(m_TendonList, fresh.m_TendonList);
    std::swap(m_ChartList, fresh.m_ChartList);
    std::swap(m_DesignSetupList, fresh.m_DesignSetupList);
    TakeProfileLib(*this, fresh);  // before the key sections below compute from their library rows
    TakeDesignReport(*this, fresh);
    std::swap(m_LoadcaseList, fresh.m_LoadcaseList);
    std::swap(m_TrafLoadList, fresh.m_TrafLoadList);
    std::swap(m_TrafLineList, fresh.m_TrafLineList);
    std::swap(m_WindSpectraList, fresh.m_WindSpectraList);
    std::swap(m_EarthquakeSpectraList, fresh.m_EarthquakeSpectraList);
    std::swap(m_CreepCombList, fresh.m_CreepCombList);
    std::swap(m_ConstrSeqList, fresh.m_ConstrSeqList);
    std::swap(m_ModelList, fresh.m_ModelList);
    std::swap(m_CalcGroupList, fresh.m_CalcGroupList);
    std::swap(m_AnalysisList, fresh.m_AnalysisList);
    std::swap(m_AnalysisSetupList, fresh.m_AnalysisSetupList);
    std::swap(m_LoadcombList, fresh.m_LoadcombList);
    std::swap(m_SortCombList, fresh.m_SortCombList);
    std::swap(m_SortCombLineList, fresh.m_SortCombLineList);
    std::swap(m_ASCIICommandList, fresh.m_ASCIICommandList);
    // The texts are the document's data: replayed, they run as its (CStructure::ReplayASCIICommand).
    const std::string modelPath = docPath.substr(0, docPath.size() - 3) + "vmd";
    for (CCommandString* text : *m_ASCIICommandList) text->SetSourceFile(modelPath);
    if (m_Cmd && fresh.m_Cmd) {
        m_Cmd->EmptyUserAlias();
        for (const auto& [name, value] : fresh.m_Cmd->GetUserAliasTable()) m_Cmd->AddUserAlias(value, name);
    }
    Rebind(m_ConcrMatParList.get(), this);
    Rebind(m_ReinfMatParList.get(), this);
    Rebind(m_PrestMatParList.get(), this);
    Rebind(m_SteelMatParList.get(), this);
    Rebind(m_SectDesParList.get(), this);
    Rebind(m_ConcrDesParList.get(), this);
    Rebind(m_ReinfDesParList.get(), this);
    Rebind(m_PrestDesParList.get(), this);
    Rebind(m_SteelDesParList.get(), this);
    Rebind(m_ChartList.get(), this);
    store->SetFrame(m_MemResBase ? m_MemResBase->GetFrame() : nullptr);
    SetMemResBasePtr(std::move(store));

    ReCalcAllRoadProfiles();
    ReCalcAllKeySections(0);
    // A node its line cannot place stays where the file put it: the open loses no object.
    PlaceNodesOnRefLines(*this, -1, UnplacedNodes::Keep);
    ReCalcAllModelDependencies();
    UpdatePointers();
    EmptyChangesList();  // the project is the document again
    // Results the document kept though they no longer matched its model are stale here too.
    TakeSavedConsistStatus();
    if (message) *message = notes;
    return 1;
}
