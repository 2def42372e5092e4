// Change marking and the owner flag shared by the two programs.
//
// Protocol of the owner-flag file beside the document (first line "%i\n"):
// 1. 0 means free; 1 the design program, 2 the frame program holds unsaved changes.
// 2. Every change a program makes rewrites its own id into the file (AddChange), with a second
//    line that names its process (platform/ProcessStamp.h). Every reader takes the first line
//    alone, so a file of either shape reads the same; "0\n" has no second line. A flag that
//    already gives the same id to a holder that may run (another process of the same program,
//    or an older program's one line) is left as it is (SetFileAdminFlag).
// 3. Before a change a program reads the file; the other program's id refuses the change with a
//    message (IsBaseBusy, CanChangesBePerformed); its own id or 0 lets it go on.
// 4. Saving or discarding writes 0 (SetBaseBusy with busy 0; the document writer on save).
// 5. A flag whose second line names a process of this host that no longer runs was left by a
//    program killed before it could save or discard: nobody holds the changes it stood for.
//    GetFileAdminFlag clears it (writes 0) and says so once; a flag without that line, or one of
//    another host, can name no process that can be looked at and stands as it is.
// The file is opened, written and closed in one short step; the last writer wins. A program
// writes the file only when its content changes (SetFileAdminFlag reads it first): a run of
// thousands of changes, as inside one SOLVE, writes it once.
//
// The change list (AddChange) holds the changes made since the document was last saved or
// opened:
// 1. AddChange first drops the records the new one makes redundant (DeleteRedundantChanges),
//    then appends the new one. A model without a document keeps none: it has nowhere to save them.
// 2. A dialog that undoes its edits on Cancel copies the list when it opens (CopyChangesList) and
//    puts the copy back (SetChangesList), so that the edits it undid leave no record.
// 3. A whole save (SaveToFile) and an open (ReadFromFile) empty it.
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "model/StructureKinds.h"
#include "platform/ActiveDocument.h"
#include "platform/Clock.h"
#include "platform/Format.h"
#include "platform/MessageBox.h"
#include "platform/ProcessStamp.h"
#include "platform/TextFile.h"

namespace {

// Position of the file name in a path (after the last '/' or '\').
size_t FileNameStart(const std::string& path) {
    const size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? 0 : slash + 1;
}

// The flag file's text for `value`: the value alone on the first line, then, while a program
// holds changes, the stamp of its process on a second line (none when the system gives none).
std::string AdminFlagText(int value) {
    const std::string text = vx::Format("%i\n", value);
    if (value == 0) return text;
    const std::string stamp = vx::OwnProcessStamp();
    return stamp.empty() ? text : text + stamp + "\n";
}

// Whether the flag text `held` gives `value` to a holder that may still run: another process of
// the same program, or one that names no process (an older program's one line). It stays the
// holder: were it replaced by this process's stamp, a kill of this process would later clear
// the flag of a holder that still runs.
bool HeldByAnother(const std::string& held, int value) {
    if (value == 0) return false;
    const std::vector<std::string> lines = vx::SplitLines(held);
    int flag = 0;
    if (lines.empty() || std::sscanf(lines.front().c_str(), "%i", &flag) != 1 || flag != value) return false;
    return lines.size() < 2 || vx::StampedProcessState(lines[1]) != vx::StampedProcess::kGone;
}

// Clears the flag file `name` that held `text`, whose holder `stamp` no longer runs, and says so.
// The file is read again first: a program that wrote it since keeps what it wrote.
void ClearLeftFlag(const std::string& name, const std::string& text, const std::string& stamp, bool norwegian) {
    std::string now;
    if (!vx::ReadTextFile(name, now) || now != text || !vx::WriteTextFile(name, "0\n")) return;
    const std::string pid = stamp.substr(0, stamp.find(' '));
    vx::MessageBox(norwegian ? vx::Format("Eierflagget i \"%s\" ble satt av prosess %s, som ikke lenger kj\xC3\xB8rer: "
                                          "det er nullstilt",
                                          name.c_str(), pid.c_str())
                             : vx::Format("The owner flag in \"%s\" was set by process %s, which no longer runs: it "
                                          "was cleared",
                                          name.c_str(), pid.c_str()),
                   "", vx::MB_OK | vx::MB_ICONINFORMATION);
}

}  // namespace

// The document's path with its extension replaced by "adm"; ".adm" is appended to a file name
// without an extension. Only the file name is looked at, so a dot in a folder name is no extension.
std::string CStructure::AdminFileName(const std::string& docPath) {
    if (docPath.empty()) return std::string();
    const size_t start = FileNameStart(docPath);
    const size_t dot = docPath.find_last_of('.');
    if (dot == std::string::npos || dot < start) return docPath + ".adm";
    return docPath.substr(0, dot) + ".adm";
}

// The document's path cut at the first dot of its file name, plus ".err"; a file name without a
// dot gets ".err" appended (a document must never lose its error file for want of an extension).
// A dot in a folder name must not cut the path: "/home/a.b/c.vmd" gives "/home/a.b/c.err", not
// "/home/a.err".
std::string CStructure::ErrFileName(const std::string& docPath) {
    if (docPath.empty()) return std::string();
    const size_t start = FileNameStart(docPath);
    const size_t dot = docPath.find('.', start);
    if (dot == std::string::npos) return docPath + ".err";
    return docPath.substr(0, dot) + ".err";
}

void CStructure::ReportChange(int code, int action, double no2, double no3) {
    auto id = std::make_unique<CId>();
    id->SetNo(1, m_No);
    id->SetNo(2, no2);
    id->SetNo(3, no3);
    id->SetCode(code);
    id->SetAction(action);
    AddChange(ActiveApp(), std::move(id));
}

void CStructure::ReportGroup(int code, int action) { AddChange(ActiveApp(), std::make_unique<CId>(m_No, code, action)); }

void CStructure::AddChange(int, std::unique_ptr<CId> id) {
    const int app = ActiveApp();
    vx::IActiveDocument* doc = GetDocumentPtr();
    if (!doc) return;
    if (id && m_ChangesList) {
        DeleteRedundantChanges(id.get());
        id->SetActiveApp(app);
        m_ChangesList->AddTail(std::move(id));
    }
    doc->SetModifiedFlag(true);
    SetFileAdminFlag(doc->GetPathName(), app);
    SetLoggTime(nullptr);
}

int CStructure::DeleteRedundantChanges(CId* newId) {
    if (!newId) return 0;
    const int code = newId->GetCode();
    const int action = newId->GetAction();
    static const int kTriggers[] = {303, 307, 402, 404, 405, 407, 502, 602, 804, 805,
                                    807, 809, 811, 813, 823, 827, 899};
    bool trigger = false;
    for (int t : kTriggers) trigger = trigger || t == code;
    if (!trigger) return 0;
    if (action != 99 && action != 5) return 0;

    std::vector<int> removed;
    switch (code) {
        case 402: removed = {401, 402}; break;
        case 404: removed = {403, 404, 406}; break;
        case 405: removed = {403, 405, 406}; break;
        case 407: removed = {406, 407}; break;
        case 502: removed = {501, 502}; break;
        case 602: removed = {601, 602}; break;
        case 807: removed = action == 5 ? std::vector<int>{807, 502} : std::vector<int>{807}; break;
        case 809: removed = action == 5 ? std::vector<int>{809, 602} : std::vector<int>{809}; break;
        case 811: removed = action == 5 ? std::vector<int>{811, 810} : std::vector<int>{811}; break;
        case 813: removed = action == 5 ? std::vector<int>{813, 812} : std::vector<int>{813}; break;
        case 823: removed = {822, 823}; break;
        case 827: removed = {826, 827}; break;
        case 899:
            removed = {801, 802, 806, 807, 808, 809, 810, 811, 812, 813, 822, 823, 826, 827, 850, 851, 899};
            break;
        default: removed = {code}; break;  // 303, 307, 804, 805
    }
    if (m_ChangesList) {
        m_ChangesList->EraseIf([&removed](const CId* id) {
            for (int c : removed)
                if (id->GetCode() == c) return true;
            return false;
        });
    }
    return 1;
}

// Saves the model into the active document's files and clears its modified flag: 1 saved, 0 no
// document or the files could not be written (the document stays modified, `message` says why).
// A save that left out kinds the document cannot hold yet still saves; `message` names them.
int CStructure::SaveChanges(int, int, int, std::string* message, int) {
    vx::IActiveDocument* doc = GetDocumentPtr();
    if (!doc) return 0;
    std::string why;
    const int saved = SaveToFile(doc->GetPathName(), &why);
    if (message) *message = why;
    if (!saved) {
        AddErrMessage(why + "\r\n");
        return 0;
    }
    doc->SetModifiedFlag(false);
    return 1;
}

void CStructure::SetLoggTime(const int* t) {
    if (t) {
        for (int i = 0; i < 6; ++i) m_LoggTime[i] = t[i];
        return;
    }
    const vx::LocalTime now = vx::GetLocalTime();
    m_LoggTime[0] = now.year;
    m_LoggTime[1] = now.month;
    m_LoggTime[2] = now.day;
    m_LoggTime[3] = now.hour;
    m_LoggTime[4] = now.minute;
    m_LoggTime[5] = now.second;
}

void CStructure::GetLoggTime(int t[6]) const {
    for (int i = 0; i < 6; ++i) t[i] = m_LoggTime[i];
}

void CStructure::SetFileAdminFlag(const std::string& docPath, int value) {
    const std::string name = AdminFileName(docPath);
    if (name.empty()) return;
    const std::string text = AdminFlagText(value);
    // Reading is far cheaper than rewriting: a flag that already stands is left alone.
    std::string held;
    if (vx::ReadTextFile(name, held) && (held == text || HeldByAnother(held, value))) return;
    WriteAdminFile(name, text);
}

void CStructure::WriteAdminFile(const std::string& name, const std::string& text) {
    if (vx::WriteTextFile(name, text)) {
        m_AdminFlagFailed.clear();
        return;
    }
    const int error = errno;
    // Every change writes the flag: a full disk would say so at each one.
    if (m_AdminFlagFailed == name) return;
    m_AdminFlagFailed = name;
    const bool norwegian = m_Cmd && m_Cmd->GetLanguage() == 1;
    const std::string reason = std::strerror(error ? error : EIO);
    vx::MessageBox(std::string(norwegian ? "Klarer ikke å åpne administrator-fil (*.adm)"
                                         : "Unable to open the administrator file (*.adm)") +
                       "\r\n" + name + ": " + reason,
                   "", vx::MB_OK | vx::MB_ICONERROR);
}

int CStructure::GetFileAdminFlag(const std::string& docPath) const {
    const std::string name = AdminFileName(docPath);
    if (name.empty()) return 0;
    std::string text;
    if (!vx::ReadTextFile(name, text)) return 0;
    const std::vector<std::string> lines = vx::SplitLines(text);
    if (lines.empty()) return 0;
    int flag = 0;
    if (std::sscanf(lines.front().c_str(), "%i", &flag) != 1) flag = 0;
    if (flag != 0 && lines.size() >= 2 && vx::StampedProcessState(lines[1]) == vx::StampedProcess::kGone) {
        ClearLeftFlag(name, text, lines[1], m_Cmd && m_Cmd->GetLanguage() == 1);
        return 0;
    }
    return flag;
}

std::string CStructure::GetFileAdminText(const std::string& docPath) const {
    GetFileAdminFlag(docPath);
    std::string text;
    if (docPath.empty() || !vx::ReadTextFile(AdminFileName(docPath), text)) return std::string();
    return text;
}

void CStructure::PutBackFileAdminText(const std::string& docPath, const std::string& found) {
    const std::string name = AdminFileName(docPath);
    std::string held;
    if (name.empty() || !vx::ReadTextFile(name, held) || held != AdminFlagText(ActiveApp())) return;
    const std::string text = found.empty() ? vx::Format("%i\n", 0) : found;
    if (text != held) WriteAdminFile(name, text);
}

int CStructure::IsBaseBusy(int, int& lastSeen, int) {
    vx::IActiveDocument* doc = GetDocumentPtr();
    if (!doc) return 0;
    const int flag = GetFileAdminFlag(doc->GetPathName());
    if (flag == lastSeen) return 0;
    lastSeen = flag;
    if (flag == 0) return 0;
    if (flag == 1) {
        vx::MessageBox(
            "Database already used by VexaDesign\r\nPlease save your changes in VexaDesign before you perform "
            "this operation!",
            "", vx::MB_OK | vx::MB_ICONERROR);
    } else if (flag == 2) {
        vx::MessageBox(
            "Database already used by VexaFrame\r\nPlease save your changes in VexaFrame before you perform "
            "this operation!",
            "", vx::MB_OK | vx::MB_ICONERROR);
    }
    return 1;
}

int CStructure::CanChangesBePerformed(int, int, int& appId, int&) { return 1 - IsBaseBusy(0, appId, 1); }

int CStructure::SetBaseBusy(int, int appId, int busy, int) {
    vx::IActiveDocument* doc = GetDocumentPtr();
    if (!doc) return 0;
    const int flag = GetFileAdminFlag(doc->GetPathName());
    if (flag != 0 && flag != appId) return 0;
    SetFileAdminFlag(doc->GetPathName(), busy ? appId : 0);
    return 1;
}

int CStructure::ShouldDataBeRetrived(int, int, int&, int& a, int& b) {
    a = 0;
    b = 1;
    return 1;
}
