// Change marking and the owner flag shared by the two programs.
//
// Protocol of the owner-flag file beside the document (one line "%i\n"):
// 1. 0 means free; 1 the design program, 2 the frame program holds unsaved changes.
// 2. Every change a program makes rewrites its own id into the file (AddChange).
// 3. Before a change a program reads the file; the other program's id refuses the change with a
//    message (IsBaseBusy, CanChangesBePerformed); its own id or 0 lets it go on.
// 4. Saving or discarding writes 0 (SetBaseBusy with busy 0; the document writer on save).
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
#include "platform/TextFile.h"

namespace {

// Position of the file name in a path (after the last '/' or '\').
size_t FileNameStart(const std::string& path) {
    const size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? 0 : slash + 1;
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
    const std::string text = vx::Format("%i\n", value);
    // Reading is far cheaper than rewriting: a flag that already stands is left alone.
    std::string held;
    if (vx::ReadTextFile(name, held) && held == text) return;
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
    std::vector<std::string> lines;
    if (!vx::ReadTextLines(name, lines) || lines.empty()) return 0;
    int flag = 0;
    if (std::sscanf(lines.front().c_str(), "%i", &flag) != 1) flag = 0;
    return flag;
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
