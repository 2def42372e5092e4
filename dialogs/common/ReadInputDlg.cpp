// The read-input dialog's protocol:
// 1. The constructor reads the recent input files from the profile.
// 2. OnInitDialog fills the file box with all twelve rows of the list (empty ones too, each with
//    its index as item data), shows the newest as the path and selects the warning level.
// 3. The browse button (OnFileBrowse) reads the fields, asks the open-file dialog and puts the
//    chosen path into the file box.
// 4. OnOK reads the fields and the path, puts the path at the front of the recent list, writes
//    the list to the profile, makes a path's folder the current one and ends with OK.
// 5. Cancel writes nothing.
#include "dialogs/common/ReadInputDlg.h"

#include <filesystem>
#include <fstream>

#include "command/StructureCmd.h"
#include "geometry/RefLine.h"
#include "model/Structure.h"
#include "platform/Format.h"
#include "platform/BoundedRead.h"
#include "platform/MessageBox.h"

namespace {

using namespace vx;

constexpr int kIdFile = 1000, kIdBrowse = 1001, kIdShowCount = 1002, kIdClear = 1003, kIdWarnLevel = 1004,
              kIdHeaders = 1088, kIdQuick = 1212;
constexpr const char* kWarnLevels[] = {"Skip data check", "Normal", "Full"};
constexpr const char* kFilter =
    "Input files (*.inp)|*.inp|Backup files (*.bak)|*.bak|Refline files (*.rfl)|*.rfl|Load files (*.lod)|*.lod|"
    "Model files (*.mod)|*.mod|Load combination files (*.cmb)|*.cmb|All files (*.*)|*.*|";

constexpr DlgControl kControls[] = {
    {IDC_STATIC, CtlKind::Static, "Input file:", 0, {7, 7, 100, 10}, 0},
    {kIdFile, CtlKind::ComboBox, "", 0, {7, 18, 300, 14}, CS_DROPDOWN | CS_TABSTOP},
    {kIdBrowse, CtlKind::PushButton, "...", 0, {311, 17, 20, 14}, CS_TABSTOP},
    {IDC_STATIC, CtlKind::Static, "Warning level:", 0, {7, 40, 60, 10}, 0},
    {kIdWarnLevel, CtlKind::ComboBox, "", 0, {70, 38, 90, 14}, CS_TABSTOP},
    {kIdClear, CtlKind::CheckBox, "Clear database before executing file", 0, {7, 58, 200, 10}, CS_TABSTOP},
    {kIdQuick,
     CtlKind::CheckBox,
     "Quick input format (space separated, numeric data only, not loaded to input cards)",
     0,
     {7, 72, 324, 10},
     CS_TABSTOP},
    {kIdShowCount,
     CtlKind::CheckBox,
     "Show warning and error count after file is executed",
     0,
     {7, 86, 220, 10},
     CS_HIDDEN | CS_DISABLED},
    {kIdHeaders, CtlKind::CheckBox, "Add all command syntax headers", 0, {7, 100, 150, 10}, CS_HIDDEN | CS_DISABLED},
    {IDOK, CtlKind::PushButton, "OK", 0, {225, 114, 50, 14}, CS_DEFAULT | CS_TABSTOP},
    {IDCANCEL, CtlKind::PushButton, "Cancel", 0, {281, 114, 50, 14}, CS_TABSTOP},
};
constexpr DlgTemplate kTemplate = {CReadInputDlg::kTemplateId,
                                   338,
                                   135,
                                   "Read input file",
                                   0,
                                   DS_MODALFRAME | DS_CAPTION | DS_SYSMENU | DS_VISIBLE,
                                   kControls};

// What of the project a CLEAR would take away, as kAskToClear names it; empty when it holds only
// what a new project holds (reference line 0 and the default sets).
std::string HeldData(CStructure& s) {
    int sections = 0, lines = 0;
    if (const auto* refLines = s.GetRefLineList())
        for (const CRefLine* line : *refLines) {
            if (line->GetNo() != 0) ++lines;
            sections += static_cast<int>(line->GetKeySectionList()->size());
        }
    const struct {
        int count;
        const char *one, *many;
    } kinds[] = {{s.GetNodeList() ? s.GetNodeList()->GetCount() : 0, "node", "nodes"},
                 {s.GetElementList() ? s.GetElementList()->GetCount() : 0, "element", "elements"},
                 {lines, "reference line", "reference lines"},
                 {sections, "cross-section", "cross-sections"},
                 {s.GetLoadcaseList() ? s.GetLoadcaseList()->GetCount() : 0, "load case", "load cases"}};
    std::string held;
    for (const auto& k : kinds)
        if (k.count > 0) held += Format("%s%d %s", held.empty() ? "" : ", ", k.count, k.count == 1 ? k.one : k.many);
    return held;
}

bool CanBeRead(const std::string& path) {
    return !path.empty() && CheckFileAt(path, kMaxCommandFileBytes) == FileRefusal::kNone;
}

}  // namespace

const DlgTemplate& CReadInputDlg::Template() { return kTemplate; }

CReadInputDlg::CReadInputDlg(CWnd* parent)
    : CDialog(kTemplate, parent), m_recent(std::make_unique<CRecentFileList>(kRecentCount, "Input files", "%d", 30)) {
    m_recent->ReadList();
}

CReadInputDlg::~CReadInputDlg() = default;

bool CReadInputDlg::OnInitDialog() {
    if (auto* box = GetControl<CComboBox>(kIdWarnLevel)) {
        box->ResetContent();
        for (const char* level : kWarnLevels) box->AddString(level);
    }
    const std::vector<std::string>& files = m_recent->GetFiles();
    if (auto* box = GetControl<CComboBox>(kIdFile)) {
        box->ResetContent();
        for (int i = 0; i < kRecentCount; ++i) {
            const size_t at = static_cast<size_t>(i);
            box->SetItemData(box->AddString(at < files.size() ? files[at] : std::string()), i);
        }
    }
    m_path = files.empty() ? std::string() : files.front();
    CDialog::OnInitDialog();
    SetDlgItemText(kIdFile, m_path);
    return true;
}

void CReadInputDlg::DoDataExchange(CDataExchange& dx) {
    DDX_Check(dx, kIdClear, m_clearBase);
    DDX_Check(dx, kIdQuick, m_quickFormat);
    DDX_CBIndex(dx, kIdWarnLevel, m_warnLevel);
}

bool CReadInputDlg::OnCommand(int id, unsigned code) {
    if (id == kIdBrowse && code == BN_CLICKED) {
        OnFileBrowse();
        return true;
    }
    return CDialog::OnCommand(id, code);
}

void CReadInputDlg::OnFileBrowse() {
    UpdateData(true);
    m_path = GetDlgItemText(kIdFile);
    CFileDialog dlg(true, "inp", m_path, kFilter, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT);
    dlg.SetTitle("Select ascii input file");
    if (dlg.DoModal() != IDOK) return;
    m_path = dlg.GetPathName();
    SetDlgItemText(kIdFile, m_path);
}

void CReadInputDlg::OnOK() {
    if (!UpdateData(true)) return;
    m_path = GetDlgItemText(kIdFile);
    m_recent->Add(m_path);
    m_recent->WriteList();
    // A path with a folder part makes that folder the current one, so that the files the command
    // file names by relative paths are found beside it.
    const std::filesystem::path folder = std::filesystem::path(m_path).parent_path();
    if (!folder.empty()) {
        std::error_code ec;
        std::filesystem::current_path(folder, ec);
    }
    EndDialog(IDOK);
}

int ReadInputFile(CStructure* structure, CWnd* owner) {
    CReadInputDlg dlg(owner);
    if (dlg.DoModal() != IDOK || !structure) return 0;
    const std::string path = dlg.GetPathName();
    // Open the file before anything is cleared: a file that cannot be read must not cost the
    // user the project.
    if (!CanBeRead(path)) {
        MessageBox(Format(kInputFileUnreadable, path.c_str()), "", MB_OK | MB_ICONWARNING);
        return 0;
    }
    // Without a messages text the interpreter shows its messages in boxes, up to its limit.
    constexpr int kShowBoxes = 1, kStore = 1;
    bool clear = dlg.GetClearBase() != 0;
    // The box is ticked whenever the dialog opens: a project that holds data is not emptied
    // without the user's word.
    if (const std::string held = clear ? HeldData(*structure) : std::string(); !held.empty()) {
        const int answer =
            MessageBox(Format(kAskToClear, held.c_str(), path.c_str()), "", MB_YESNOCANCEL | MB_ICONQUESTION);
        if (answer == IDCANCEL) return 0;
        clear = answer == IDYES;
    }
    if (clear) {
        // One line, run as a command file's line is: filed under its group.
        std::string clear = "CLEAR";
        if (CStructureCmd* cmd = structure->GetStructureCmd()) cmd->Command(clear, nullptr, kShowBoxes, kStore);
    }
    structure->SetWarnLevel(dlg.GetWarnLevel());
    if (dlg.GetQuickFormat()) structure->SetWarnLevel(-1);
    structure->ReadCommandFile(path, nullptr, kShowBoxes);
    return 1;
}
