// The command-file page, in order:
// - Export!: the file name gets the extension when it has none; the save dialog; under the wait
//   cursor the sheet's typed pages are read back and the blocks composed (ComposeExportText);
//   the text is written with CR LF line ends and a closing line end. A file that cannot be
//   opened gives message 41990 and nothing else changes. Then the extension is cut and 1054
//   reads "OK".
// - Import!: the change permission; the open dialog; the edit confirmation (structure and load
//   sheets, declining reads nothing); the file is read whole, so that a line of any length
//   arrives whole, with CR LF or LF ends and a last line without an end; Replace empties the
//   pages first. Each line goes to the page that owns its command type, and a line that
//   continues a placed line ("&" before any comment mark or quote) goes where that line went.
//   Lines no page owns (comments, headlines, other sheets' commands) are dropped.
#include "frame_app/sheets/AsciiPage.h"

#include <cstdio>

#include "analysis/Frame.h"
#include "command/StructureCmd.h"
#include "frame_app/shell/FrameResources.h"
#include "model/Structure.h"
#include "model/Utility.h"
#include "platform/Progress.h"
#include "platform/TextFile.h"

namespace vx {

namespace {

constexpr int kStrProjectName = 62018;
// The template's texts that are strings, set at initialisation.
struct TextRow {
    int id, string;
};
constexpr TextRow kTexts[] = {{1053, 62001},
                              {1047, 62002},
                              {CAsciiFilePage::kIdBrowse, 62003},
                              {1409, 62004},
                              {CAsciiFilePage::kIdAdd, 62005},
                              {CAsciiFilePage::kIdReplace, 62006},
                              {1410, 62007},
                              {CAsciiFilePage::kIdHeadlines, 62017},
                              {CAsciiFilePage::kIdImport, 62015},
                              {CAsciiFilePage::kIdExport, 62016}};

// A command file that cannot be opened or written: in the model window's frame when there is
// one, else in a box.
void SayCannotOpen(CInputSheet& sheet) {
    CResourceGuard resources(FrameResources());
    if (CFrameInput* window = sheet.GetModelWindow(); window && window->GetFrame())
        window->GetFrame()->DisplayMessage(MSG_ERROR, CInputSheet::kStrCannotOpen, nullptr);
    else
        MessageBox(SheetText(CInputSheet::kStrCannotOpen), "", MB_OK | MB_ICONERROR);
}

// True when the line continues on the next one: a "&" before any comment mark or quote.
bool Continues(const std::string& line) {
    const size_t amp = line.find('&');
    if (amp == std::string::npos) return false;
    const size_t mark = line.find_first_of("%!\"");
    return mark == std::string::npos || mark > amp;
}

}  // namespace

CAsciiFilePage::CAsciiFilePage(const DlgTemplate& tpl, const AsciiMember& member)
    : CPropertyPage(tpl), m_member(member) {}

bool CAsciiFilePage::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    for (const TextRow& t : kTexts) SetDlgItemText(t.id, SheetText(t.string));
    for (const AsciiBlock& b : m_member.blocks)
        if (b.checkTextId) SetDlgItemText(b.checkId, SheetText(b.checkTextId));
    UpdateData(false);
    return true;
}

void CAsciiFilePage::DoDataExchange(CDataExchange& dx) {
    DDX_Text(dx, kIdFile, m_fileName);
    DDX_Radio(dx, kIdAdd, m_mode);
    DDX_Check(dx, kIdHeadlines, m_headlines);
    for (size_t i = 0; i < m_member.blocks.size() && i < kMaxBlocks; ++i)
        DDX_Check(dx, m_member.blocks[i].checkId, m_include[i]);
}

bool CAsciiFilePage::OnCommand(int id, unsigned code) {
    if (code == BN_CLICKED) {
        if (id == kIdBrowse) return OnBrowse(), true;
        if (id == kIdImport) return OnImport(), true;
        if (id == kIdExport) return OnExport(), true;
    }
    return CPropertyPage::OnCommand(id, code);
}

void CAsciiFilePage::CutExtension() {
    const size_t dot = m_fileName.rfind('.');
    const size_t slash = m_fileName.find_last_of('/');
    if (dot != std::string::npos && dot > 0 && (slash == std::string::npos || dot > slash)) m_fileName.resize(dot);
}

std::string CAsciiFilePage::WithExtension() const {
    if (m_fileName.empty()) return m_fileName;
    const size_t slash = m_fileName.find_last_of('/');
    const std::string name = slash == std::string::npos ? m_fileName : m_fileName.substr(slash + 1);
    return name.find('.') == std::string::npos ? m_fileName + "." + m_member.extension : m_fileName;
}

void CAsciiFilePage::OnBrowse() {
    CInputSheet* sheet = Sheet();
    if (m_member.browseAsks && sheet && !sheet->CanChange()) return;
    if (!UpdateData(true)) return;
    CFileDialog dlg(true, m_member.extension, m_fileName, m_member.filter, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT);
    if (dlg.DoModal() == IDOK) m_fileName = dlg.GetPathName();
    if (m_member.browseCuts) CutExtension();
    UpdateData(false);
}

std::string ComposeExportText(const CInputSheet& sheet, std::span<const AsciiBlock> blocks, const int* flags) {
    std::string out;
    const bool headlines = flags[0] != 0;
    if (headlines) {
        out += "\r\n";
        out += SheetText(kStrProjectName);
        if (const CStructure* model = sheet.GetStructure()) out += model->GetName();
        out += "\r\n \r\n ";
    }
    for (size_t i = 0; i < blocks.size(); ++i) {
        if (!flags[i + 1]) continue;
        if (headlines)
            out += "\r\n  \r\n " + (blocks[i].headline ? blocks[i].headline : SheetText(blocks[i].headlineId)) + "\r\n";
        else if (i > 0)
            out += "\r\n \r\n";
        if (blocks[i].groupCode)
            if (const CInputPage* page = sheet.PageOf(blocks[i].groupCode)) out += page->GetCommandText();
    }
    return out;
}

std::string CAsciiFilePage::ExportText() {
    CInputSheet* sheet = Sheet();
    if (!sheet) return std::string();
    sheet->RefreshPageTexts();
    int flags[kMaxBlocks + 1] = {m_headlines};
    for (size_t i = 0; i < m_member.blocks.size() && i < kMaxBlocks; ++i) flags[i + 1] = m_include[i];
    std::string text = ComposeExportText(*sheet, m_member.blocks, flags);
    // Every line end CR LF, and one closing line end.
    ConvertLineEnds(text, 1);
    text += "\n";
    ConvertLineEnds(text, 0);
    return text;
}

void CAsciiFilePage::OnExport() {
    CInputSheet* sheet = Sheet();
    if (!sheet || !UpdateData(true)) return;
    m_fileName = WithExtension();
    CFileDialog dlg(false, m_member.extension, m_fileName, m_member.filter, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT);
    if (dlg.DoModal() != IDOK) {
        if (m_member.okAfterCancel) sheet->SetOkCaption();
        return;
    }
    CWaitCursor wait;
    const std::string text = ExportText();
    const std::string path = dlg.GetPathName();
    // Whole or not at all: a full disk leaves the old file as it was.
    if (!ReplaceTextFile(path, text)) {
        SayCannotOpen(*sheet);
        return;
    }
    m_fileName = path;
    CutExtension();
    UpdateData(false);
    sheet->SetOkCaption();
}

int CAsciiFilePage::ImportText(const std::string& fileText, int mode) {
    CInputSheet* sheet = Sheet();
    if (!sheet) return 0;
    if (mode == 1) sheet->ClearPageTexts();
    CStructureCmd classifier(nullptr, 0);
    int placed = 0;
    // The page the last line went to while that line continues (null: dropped or ended).
    CInputPage* continued = nullptr;
    bool continuing = false;
    int untaken = 0;
    size_t at = 0;
    while (at < fileText.size()) {
        size_t end = fileText.find('\n', at);
        const size_t next = end == std::string::npos ? fileText.size() : end + 1;
        if (end == std::string::npos) end = fileText.size();
        std::string line = fileText.substr(at, end - at);
        at = next;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const bool goesOn = Continues(line);
        line += "\r\n";
        const int type = continuing ? 0 : classifier.GetCommandType(line);
        if (type != 0 && type == m_member.untakenType) ++untaken;
        CInputPage* page = continuing ? continued : sheet->PageOfType(type);
        if (page) {
            if (continuing)
                page->AppendCommandText(line);
            else
                sheet->AddImportedLine(type, 1, line);
            ++placed;
        }
        continuing = goesOn;
        continued = goesOn ? page : nullptr;
    }
    if (untaken > 0 && m_member.untakenNote)
        MessageBox(vx::ComposeLine(untaken == 1 && m_member.untakenNoteOne ? m_member.untakenNoteOne
                                                                            : m_member.untakenNote,
                                   {untaken}),
                   "", MB_OK | MB_ICONINFORMATION);
    return placed;
}

void CAsciiFilePage::OnImport() {
    CInputSheet* sheet = Sheet();
    if (!sheet) return;
    {
        CWaitCursor wait;
        if (!sheet->CanChange()) return;
    }
    if (!UpdateData(true)) return;
    m_fileName = WithExtension();
    CFileDialog dlg(true, m_member.extension, m_fileName, m_member.filter, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT);
    if (dlg.DoModal() != IDOK) return;
    if (m_member.confirmBeforeRead && sheet->ConfirmInputEdit() == 1) return;
    CWaitCursor wait;
    const std::string path = dlg.GetPathName();
    std::string text;
    if (!ReadTextFile(path, text)) {
        SayCannotOpen(*sheet);
        return;
    }
    ImportText(text, m_mode);
    if (m_member.refreshAfterImport) {
        m_fileName = path;
        CutExtension();
        UpdateData(false);
        sheet->RefreshPages();
    }
    if (!m_member.confirmBeforeRead) sheet->ConfirmInputEdit();
}

}  // namespace vx
