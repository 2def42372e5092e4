// The input-file page: import and export of the six group texts as one section input file.
#include "dialogs/geometry/SectAsciiPage.h"
#include "platform/TextFile.h"

#include <fstream>
#include <sstream>

#include "command/StructureCmd.h"
#include "dialogs/geometry/SectGeomSheet.h"
#include "dialogs/interface/IVexaDlgApp.h"
#include "platform/BoundedRead.h"
#include "platform/MessageBox.h"
#include "platform/Progress.h"
#include "platform/StringTable.h"
#include "platform/ui/ResourceModule.h"

using namespace vx;

namespace {

// The page is made from the caller's message loop, where the library's strings are not at hand:
// its texts stand in the template (the library's strings 62000 to 62023 hold the same).
constexpr DlgControl kControls[] = {
    {1053, CtlKind::GroupBox, "ASCII-file", 0, {7, 7, 316, 36}, 0},
    {1047, CtlKind::Static, "File:", 0, {14, 22, 22, 10}, 0},
    {CSectAsciiPrP::kIdFile, CtlKind::Edit, "", 0, {38, 20, 200, 12}, CS_TABSTOP},
    {CSectAsciiPrP::kIdBrowse, CtlKind::PushButton, "Browse...", 0, {244, 19, 60, 14}, CS_TABSTOP},
    {1409, CtlKind::GroupBox, "Imported file", 0, {7, 50, 220, 40}, 0},
    {CSectAsciiPrP::kIdAdd,
     CtlKind::RadioButton,
     "Add the information in the file to the input cards",
     0,
     {14, 62, 205, 10},
     CS_GROUP | CS_TABSTOP},
    {CSectAsciiPrP::kIdReplace,
     CtlKind::RadioButton,
     "Replace the information on the input cards",
     0,
     {14, 76, 205, 10},
     0},
    {1410, CtlKind::GroupBox, "Include in exported file", 0, {7, 98, 220, 28}, 0},
    {CSectAsciiPrP::kIdHeadlines, CtlKind::CheckBox, "Headlines", 0, {14, 110, 80, 10}, CS_TABSTOP},
    {CSectAsciiPrP::kIdImport, CtlKind::PushButton, "Import!", 0, {244, 60, 60, 14}, CS_DEFAULT | CS_TABSTOP},
    {CSectAsciiPrP::kIdExport, CtlKind::PushButton, "Export!", 0, {244, 104, 60, 14}, CS_TABSTOP},
};
constexpr DlgTemplate kTemplate = {CSectAsciiPrP::kTemplateId, 420, 266, "Input file", 0, DS_CHILD, kControls};

// Each filter is a run of pairs, shown text and pattern, split by "|" and closed by "||".
constexpr const char* kOpenFilter =
    "Section input files (*.sec)|*.sec|Backup files (*.bak)|*.bak|All files (*.*)|*.*||";
constexpr const char* kBrowseFilter = "Input files (*.sec)|*.sec|Backup files (*.bak)|*.bak|All files (*.*)|*.*||";
constexpr const char* kSaveFilter =
    "Section input files (*.sec)|*.sec|Backup files (*.bak)|*.bak| All files (*.*)|*.*||";
// The one message for both directions: import shows it when the file cannot be read, export when
// it cannot be written.
constexpr int kCannotOpen = 41990;

// Every line end of the text as CR LF.
std::string WithCrLf(const std::string& text) {
    // A CR is added only before an LF that has none, so "a\nb\r\n" becomes "a\r\nb\r\n" and text
    // already in CR LF form passes unchanged. The test for i == 0 comes first because there is no
    // character before the first one.
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) out += '\r';
        out += text[i];
    }
    return out;
}

}  // namespace

const DlgTemplate& CSectAsciiPrP::Template() { return kTemplate; }

CSectAsciiPrP::CSectAsciiPrP() : CPropertyPage(kTemplate) {}

// Null when the page does not stand in a CSectGeomSheet; the handlers test for that before they
// use the result.
CSectGeomSheet* CSectAsciiPrP::Sheet() const { return dynamic_cast<CSectGeomSheet*>(GetSheet()); }

// "frame.v2.sec" gives "frame.v2"; ".sec" stays whole, since its only dot is the first character
// and cutting there would leave an empty name.
std::string CSectAsciiPrP::StripExtension(const std::string& name) {
    const size_t dot = name.rfind('.');
    return dot != std::string::npos && dot > 0 ? name.substr(0, dot) : name;
}

bool CSectAsciiPrP::OnInitDialog() {
    // Shortened ahead of the base call, so that whatever the base takes from m_file is already the
    // bare name.
    m_file = StripExtension(m_file);
    CPropertyPage::OnInitDialog();
    return true;
}

void CSectAsciiPrP::DoDataExchange(CDataExchange& dx) {
    // The radio value counts from kIdAdd, so the two buttons must stay neighbours in kControls,
    // with CS_GROUP on the first: 0 is add, 1 is replace.
    DDX_Radio(dx, kIdAdd, m_mode);
    DDX_Text(dx, kIdFile, m_file);
    DDX_Check(dx, kIdHeadlines, m_headlines);
}

bool CSectAsciiPrP::OnCommand(int id, unsigned code) {
    if (code == BN_CLICKED && id == kIdBrowse) {
        OnBrowse();
        return true;
    }
    if (code == BN_CLICKED && id == kIdImport) {
        OnImport();
        return true;
    }
    if (code == BN_CLICKED && id == kIdExport) {
        OnExport();
        return true;
    }
    return CPropertyPage::OnCommand(id, code);
}

// Only picks a name; no file is read here. UpdateData(true) runs first so that the mode and
// headline choices survive the UpdateData(false) at the end.
void CSectAsciiPrP::OnBrowse() {
    CSectGeomSheet* sheet = Sheet();
    if (!sheet || !sheet->CanChange() || !UpdateData(true)) return;
    CFileDialog dlg(true, "sec", m_file, kBrowseFilter, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT);
    if (dlg.DoModal() != IDOK) return;
    m_file = StripExtension(dlg.GetPathName());
    UpdateData(false);
}

void CSectAsciiPrP::OnImport() {
    CResourceGuard resources(GetDllResourceHandle());
    CSectGeomSheet* sheet = Sheet();
    {
        // The inner block ends the wait cursor before the file dialog opens.
        CWaitCursor wait;
        if (!sheet || !sheet->CanChange()) return;
    }
    if (!UpdateData(true)) return;
    // An empty name stays empty, so the dialog is not offered a bare ".sec"; "frame" becomes
    // "frame.sec".
    std::string name = m_file.empty() ? m_file : m_file + ".sec";
    CFileDialog dlg(true, "sec", name, kOpenFilter, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT);
    // The edit is confirmed only once a file is chosen; any answer but 0 leaves the page texts
    // untouched.
    if (dlg.DoModal() != IDOK || sheet->ConfirmInputEdit() != 0) return;
    CWaitCursor wait;
    m_file = dlg.GetPathName();
    // A command file, read whole within a command file's bound (a device is refused).
    std::string bytes;
    // Read before anything is cleared: a refused file leaves the page texts as they were.
    if (vx::ReadBoundedFile(m_file, vx::kMaxCommandFileBytes, bytes) != vx::FileRefusal::kNone) {
        MessageBox(LoadResourceString(kCannotOpen), "", MB_OK);
        return;
    }
    if (m_mode == 1) sheet->ClearPageTexts();
    // Made without a structure, as only its keyword lookup is used here.
    const CStructureCmd keywords(nullptr, 0);
    std::string line;
    std::istringstream in(bytes);
    while (std::getline(in, line)) {
        // getline drops the LF but keeps a CR, so one CR is removed and files with either line end
        // give the same pieces.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // A longer line arrives in pieces, each handled as a line of its own.
        size_t at = 0;
        // The test stands at the end so that an empty line still passes once, as a bare CR LF. A
        // line of 1000 characters gives pieces of 499, 499 and 2; one of exactly 499 gives a
        // single piece.
        do {
            const std::string piece = line.substr(at, kPieceChars) + "\r\n";
            sheet->AddImportedLine(keywords.GetCommandType(piece), 1, piece);
            at += kPieceChars;
        } while (at < line.size());
    }
    m_file = StripExtension(m_file);
    UpdateData(false);
    // Last, when all lines have been handed to the sheet.
    sheet->RefreshPages();
}

void CSectAsciiPrP::OnExport() {
    CResourceGuard resources(GetDllResourceHandle());
    CSectGeomSheet* sheet = Sheet();
    // Export asks neither CanChange nor ConfirmInputEdit, as it adds no line to the pages.
    // UpdateData(true) must come before the text is composed, or m_headlines would miss the latest
    // tick.
    if (!sheet || !UpdateData(true)) return;
    std::string name = m_file.empty() ? m_file : m_file + ".sec";
    CFileDialog dlg(false, "sec", name, kSaveFilter, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT);
    if (dlg.DoModal() != IDOK) return;
    CWaitCursor wait;
    std::string text;
    sheet->ComposeExportText(m_headlines, &text);
    m_file = dlg.GetPathName();
    // Whole or not at all: a full disk leaves the old file as it was.
    if (!ReplaceTextFile(m_file, WithCrLf(text))) MessageBox(LoadResourceString(kCannotOpen), "", MB_OK);
    m_file = StripExtension(m_file);
    UpdateData(false);
    sheet->ShowOk();
}
