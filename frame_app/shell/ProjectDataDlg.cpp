// The project dialogs. Each follows the dialog OK/Cancel protocol of platform/ui/Dialog.cpp:
// 1. OnInitDialog fills the fields from the model (or the opener) and writes them to the controls.
// 2. OK reads and checks every control first; a value outside its limits keeps the dialog open
//    with the platform's prompt, and nothing is stored.
// 3. Only a read that passed stores the fields (CProjectDataDlg::OnOK, CProjectDlg::OnOK,
//    CAutoBackupDlg::OnOK), then the dialog ends with IDOK. Cancel stores nothing.
#include "frame_app/shell/ProjectDataDlg.h"

#include <climits>

#include "frame_app/shell/ReportDialogResources.h"
#include "frame_app/shell/VexaFrameDoc.h"
#include "frame_app/shell/VexaFrameView.h"
#include "model/Structure.h"
#include "platform/StringTable.h"

namespace vx {

namespace {

using P = CProjectDataDlg;
// The two material buttons form one radio group: CS_GROUP on the concrete button opens it, and the
// one on the field for Young's modulus closes it. Their order gives the values of m_Material, 0
// for concrete and 1 for steel, so moving or inserting a button changes what the index means.
constexpr DlgControl kProjectDataControls[] = {
    {1004, CtlKind::GroupBox, nullptr, 21701, {7, 7, 197, 56}, 0},
    {1006, CtlKind::Static, nullptr, 21702, {14, 21, 62, 8}, 0},
    {P::kIdNumber, CtlKind::Edit, "", 0, {80, 19, 50, 12}, CS_TABSTOP},
    {1005, CtlKind::Static, nullptr, 21703, {14, 41, 62, 8}, 0},
    {P::kIdTitle, CtlKind::Edit, "", 0, {80, 39, 117, 12}, CS_TABSTOP},
    {1472, CtlKind::GroupBox, nullptr, 21711, {7, 67, 197, 72}, 0},
    {P::kIdConcrete, CtlKind::RadioButton, nullptr, 21721, {14, 80, 60, 10}, CS_TABSTOP | CS_GROUP},
    {P::kIdSteel, CtlKind::RadioButton, nullptr, 21720, {80, 80, 60, 10}, 0},
    {1007, CtlKind::Static, nullptr, 21704, {14, 100, 72, 8}, 0},
    {P::kIdYoung, CtlKind::Edit, "", 0, {90, 98, 60, 12}, CS_TABSTOP | CS_GROUP},
    {1008, CtlKind::Static, nullptr, 21705, {154, 100, 30, 8}, 0},
    {1229, CtlKind::Static, nullptr, 21706, {14, 120, 72, 8}, 0},
    {P::kIdPoisson, CtlKind::Edit, "", 0, {90, 118, 60, 12}, CS_TABSTOP},
    {1467, CtlKind::GroupBox, nullptr, 21709, {7, 143, 197, 32}, 0},
    {1468, CtlKind::Static, nullptr, 21710, {14, 158, 72, 8}, 0},
    {P::kIdResponsible, CtlKind::Edit, "", 0, {90, 156, 60, 12}, CS_TABSTOP},
    {1465, CtlKind::GroupBox, nullptr, 21708, {4, 179, 204, 40}, 0},
    // The box's long label takes the group's whole width.
    {P::kIdCompress, CtlKind::CheckBox, nullptr, 21707, {7, 193, 200, 12}, CS_TABSTOP},
    {IDOK, CtlKind::PushButton, nullptr, 61600, {7, 226, 50, 14}, CS_DEFAULT | CS_TABSTOP},
    {IDCANCEL, CtlKind::PushButton, nullptr, 61601, {64, 226, 50, 14}, CS_TABSTOP},
    {P::kIdHelp, CtlKind::PushButton, nullptr, 61602, {154, 226, 50, 14}, CS_TABSTOP},
};
constexpr DlgTemplate kProjectData = {
    P::kTemplateId, 211, 247, nullptr, 21700, DS_MODALFRAME | DS_CAPTION | DS_SYSMENU, kProjectDataControls};

using U = frame::CAutoUpdateDlg;
// "Yes" is IDOK and "No" is IDCANCEL, so the opener reads the answer from the dialog's result.
// "Yes" is also the default button.
constexpr DlgControl kAutoUpdateControls[] = {
    {1000,
     CtlKind::Static,
     "Updating the document contents took more than 5 seconds.\r\nTo speed up the program you may turn off the "
     "automatic update of document.",
     0,
     {7, 7, 249, 26},
     0},
    {1001, CtlKind::Static, "Toolbutton:", 0, {7, 38, 45, 10}, 0},
    {1002, CtlKind::Bitmap, "", U::kButtonPictureId, {56, 35, 16, 15}, 0},
    {1003, CtlKind::Static, "Switch off automatic update of document now?", 0, {7, 54, 249, 10}, 0},
    {U::kIdDontAsk, CtlKind::CheckBox, "Do not display this message again", 0, {7, 68, 130, 10}, CS_TABSTOP},
    {IDOK, CtlKind::PushButton, "Yes", 0, {149, 66, 50, 14}, CS_DEFAULT | CS_TABSTOP},
    {IDCANCEL, CtlKind::PushButton, "No", 0, {206, 66, 50, 14}, CS_TABSTOP},
};
constexpr DlgTemplate kAutoUpdate = {
    U::kTemplateId, 263, 84, "Document update", 0, DS_MODALFRAME | DS_CAPTION | DS_SYSMENU, kAutoUpdateControls};

constexpr DlgControl kProjectControls[] = {
    {1008, CtlKind::Static, nullptr, 62912, {7, 9, 55, 8}, 0},
    {CProjectDlg::kIdNumber, CtlKind::Edit, "", 0, {66, 7, 50, 12}, CS_TABSTOP},
    {1168, CtlKind::Static, nullptr, 62913, {7, 27, 55, 8}, 0},
    {CProjectDlg::kIdName, CtlKind::Edit, "", 0, {66, 25, 130, 12}, CS_TABSTOP},
    {IDOK, CtlKind::PushButton, nullptr, 35023, {146, 45, 50, 14}, CS_DEFAULT | CS_TABSTOP},
};
constexpr DlgTemplate kProject = {
    CProjectDlg::kTemplateId, 203, 66, nullptr, 62911, DS_MODALFRAME | DS_CAPTION | DS_SYSMENU, kProjectControls};

// The icon and the message are empty here; OnInitDialog supplies the message. The two buttons keep
// the ids IDOK and IDCANCEL whatever their labels say.
constexpr DlgControl kSaveDataControls[] = {
    {CSaveDataDlg::kIconId, CtlKind::Icon, "", 0, {7, 7, 20, 20}, 0},
    {CSaveDataDlg::kIdText, CtlKind::Static, "", 0, {34, 7, 160, 30}, 0},
    {IDOK, CtlKind::PushButton, nullptr, 61604, {44, 44, 50, 14}, CS_DEFAULT | CS_TABSTOP},
    {IDCANCEL, CtlKind::PushButton, nullptr, 61605, {101, 44, 50, 14}, CS_TABSTOP},
};
constexpr DlgTemplate kSaveData = {
    CSaveDataDlg::kTemplateId, 201, 65, nullptr, 62350, DS_MODALFRAME | DS_CAPTION | DS_SYSMENU, kSaveDataControls};

using B = CAutoBackupDlg;
// The interval field and the labels on both sides of it have ids of their own, because
// EnableInterval greys all three together.
constexpr DlgControl kAutoBackupControls[] = {
    {B::kIdEnable, CtlKind::CheckBox, "Enable automatic backup of database", 0, {7, 7, 160, 10}, CS_TABSTOP},
    {B::kIdIntervalLabel, CtlKind::Static, "Backup interval:", 0, {7, 27, 60, 8}, 0},
    {B::kIdInterval, CtlKind::Edit, "", 0, {70, 25, 40, 12}, CS_TABSTOP},
    {B::kIdMinutes, CtlKind::Static, "minutes", 0, {114, 27, 40, 8}, 0},
    {IDOK, CtlKind::PushButton, "OK", 0, {7, 46, 50, 14}, CS_DEFAULT | CS_TABSTOP},
    {IDCANCEL, CtlKind::PushButton, "Cancel", 0, {64, 46, 50, 14}, CS_TABSTOP},
    {B::kIdHelp, CtlKind::PushButton, "Help", 0, {121, 46, 50, 14}, CS_TABSTOP},
};
constexpr DlgTemplate kAutoBackup = {
    B::kTemplateId,     178, 67, "Options for automatic backup of database", 0, DS_MODALFRAME | DS_CAPTION | DS_SYSMENU,
    kAutoBackupControls};

using St = CStartDlg;
// There is no IDOK button: the three large buttons both choose and confirm, through Choose, and
// "Cancel" is the other way out.
constexpr DlgControl kStartControls[] = {
    {1010, CtlKind::Static, "Project number:", 0, {7, 9, 60, 8}, 0},
    {St::kIdNumber, CtlKind::Edit, "", 0, {70, 7, 40, 12}, CS_TABSTOP | CS_RIGHT},
    {IDC_STATIC, CtlKind::Static, "Project title:", 0, {7, 27, 60, 8}, 0},
    {St::kIdTitle, CtlKind::Edit, "", 0, {70, 25, 150, 12}, CS_TABSTOP},
    // The picture buttons name their bitmaps, so that a window system makes them as image buttons.
    {St::kIdBlank, CtlKind::PushButton, nullptr, St::kBlankPicture, {7, 45, 68, 60}, CS_TABSTOP | CS_BITMAP},
    {St::kIdMiddle, CtlKind::PushButton, "", 0, {80, 45, 68, 60}, CS_TABSTOP},
    {St::kIdFrame, CtlKind::PushButton, nullptr, St::kFramePicture, {153, 45, 68, 60}, CS_TABSTOP | CS_BITMAP},
    {IDCANCEL, CtlKind::PushButton, "Cancel", 0, {171, 112, 50, 14}, CS_TABSTOP},
};
constexpr DlgTemplate kStart = {
    St::kTemplateId, 228, 133, "Start new project", 0, DS_MODALFRAME | DS_CAPTION | DS_SYSMENU, kStartControls};

constexpr int kStrProjectName = 62914;
// The interval is kept in milliseconds in an int: more minutes than this would not fit.
constexpr int kMaxBackupMinutes = INT_MAX / CAutoBackupDlg::kMsPerMinute;

}  // namespace

// ==== Project data

const DlgTemplate& CProjectDataDlg::Template() { return kProjectData; }

// The parent is kept a second time with its own type, since the document is reached through the
// view.
CProjectDataDlg::CProjectDataDlg(CVexaFrameView* parent) : CDialog(kProjectData, parent), m_view(parent) {}

// Null without a view. Callers go on to test the model as well, since a document may have none.
CVexaFrameDoc* CProjectDataDlg::Document() const { return m_view ? m_view->GetFrameDocument() : nullptr; }

bool CProjectDataDlg::OnInitDialog() {
    CVexaFrameDoc* doc = Document();
    // View, document and model must all be present; otherwise the fields keep the values they had
    // and the dialog opens all the same. The responsible person and the compress flag belong to
    // the document, the rest to the model.
    if (const CStructure* s = doc ? doc->GetStructure() : nullptr) {
        m_YoungsModulus = s->GetFrameYModulus();
        m_Title = s->GetName();
        m_ProjectNo = s->GetProjectNo();
        m_Poisson = s->GetFramePoisson();
        m_Responsible = doc->GetReportResponsible();
        m_Compress = doc->GetCompress();
    }
    // The material is not read from the model, so the choice starts at concrete whatever the
    // modulus is. That does not alter the modulus and Poisson's ratio loaded above; they change on
    // a click in OnCommand.
    m_Material = 0;
    return CDialog::OnInitDialog();
}

// Runs in both directions. A value outside its limits makes UpdateData(true) return false, and
// both OnCommand and OnOK stop there.
void CProjectDataDlg::DoDataExchange(CDataExchange& dx) {
    DDX_Text(dx, kIdYoung, m_YoungsModulus);
    DDV_MinMaxDouble(dx, kIdYoung, m_YoungsModulus, 1.0, 99999999.0);
    DDX_Text(dx, kIdTitle, m_Title);
    DDV_MaxChars(dx, kIdTitle, m_Title, 50);
    DDX_Text(dx, kIdNumber, m_ProjectNo);
    DDV_MinMaxInt(dx, kIdNumber, m_ProjectNo, -32750, 32750);
    DDX_Text(dx, kIdPoisson, m_Poisson);
    DDV_MinMaxDouble(dx, kIdPoisson, m_Poisson, 0.0, 1.0);
    DDX_Text(dx, kIdResponsible, m_Responsible);
    DDV_MaxChars(dx, kIdResponsible, m_Responsible, 12);
    // Named by the first button of the group; the exchange turns the checked button into its index
    // in the group.
    DDX_Radio(dx, kIdConcrete, m_Material);
    DDX_Check(dx, kIdCompress, m_Compress);
}

// A click on a material replaces the modulus and Poisson's ratio with that material's constants.
// They are starting values: both fields can still be edited afterwards, and OK stores what they
// then hold.
bool CProjectDataDlg::OnCommand(int id, unsigned code) {
    if ((id == kIdConcrete || id == kIdSteel) && code == BN_CLICKED) {
        // What was typed elsewhere is kept; a field that does not read stops the choice.
        if (!UpdateData(true)) return true;
        // Taken from the id of the clicked button, so the choice does not depend on m_Material.
        const bool steel = id == kIdSteel;
        m_YoungsModulus = steel ? kSteelE : kConcreteE;
        m_Poisson = steel ? kSteelNu : kConcreteNu;
        // Writes all the fields back, not just the two new ones. Without the read above, this
        // would replace what was typed elsewhere with older field values.
        UpdateData(false);
        return true;
    }
    if (id == kIdHelp && code == BN_CLICKED) {
        ShowHelp(kHelpContext);
        return true;
    }
    return CDialog::OnCommand(id, code);
}

// Without a document or a model there is nowhere to store, yet the dialog still ends with IDOK.
void CProjectDataDlg::OnOK() {
    if (!UpdateData(true)) return;
    CVexaFrameDoc* doc = Document();
    if (CStructure* s = doc ? doc->GetStructure() : nullptr) {
        s->SetFrameYModulus(m_YoungsModulus);
        s->SetName(m_Title);
        s->SetProjectNo(m_ProjectNo);
        s->SetFramePoisson(m_Poisson);
        doc->SetCompress(m_Compress);
        doc->SetReportResponsible(m_Responsible);
        // The title becomes the report's header just where there is none, so a header already
        // written is not lost. With an empty header, the title "Hall A" is copied; a later change
        // to "Hall B" leaves the header at "Hall A".
        if (!m_Title.empty() && doc->GetHeaderText().empty()) doc->SetHeaderText(m_Title);
    }
    EndDialog(IDOK);
}

// ==== Document update

const DlgTemplate& frame::CAutoUpdateDlg::Template() { return kAutoUpdate; }

frame::CAutoUpdateDlg::CAutoUpdateDlg(CWnd* parent) : CDialog(kAutoUpdate, parent) {}

void frame::CAutoUpdateDlg::DoDataExchange(CDataExchange& dx) { DDX_Check(dx, kIdDontAsk, m_DontAsk); }

// The field follows each click instead of waiting for OK to read the box, so m_DontAsk holds the
// tick after "No" as well as after "Yes".
bool frame::CAutoUpdateDlg::OnCommand(int id, unsigned code) {
    if (id == kIdDontAsk && code == BN_CLICKED) {
        m_DontAsk = m_DontAsk ? 0 : 1;
        return true;
    }
    return CDialog::OnCommand(id, code);
}

// ==== Project

const DlgTemplate& CProjectDlg::Template() { return kProject; }

// Keeps the bare pointer and uses it in OnOK, so the structure must outlive the dialog. Null is
// allowed.
CProjectDlg::CProjectDlg(CStructure* structure, CWnd* parent) : CDialog(kProject, parent), m_structure(structure) {}

// The fields start from the default number and a name from the string table, not from the
// structure; OK therefore replaces whatever number and name the structure had.
bool CProjectDlg::OnInitDialog() {
    m_ProjectNo = kDefaultNumber;
    m_Name = LoadResourceString(kStrProjectName);
    return CDialog::OnInitDialog();
}

void CProjectDlg::DoDataExchange(CDataExchange& dx) {
    DDX_Text(dx, kIdNumber, m_ProjectNo);
    DDX_Text(dx, kIdName, m_Name);
    DDV_MaxChars(dx, kIdName, m_Name, 32);
}

void CProjectDlg::OnOK() {
    if (!UpdateData(true)) return;
    // Without a structure the input is dropped, but the dialog still ends with IDOK.
    if (m_structure) {
        m_structure->SetProjectNo(m_ProjectNo);
        m_structure->SetName(m_Name);
    }
    EndDialog(IDOK);
}

// ==== Save data

const DlgTemplate& CSaveDataDlg::Template() { return kSaveData; }

CSaveDataDlg::CSaveDataDlg(CWnd* parent) : CDialog(kSaveData, parent) {}

// The message is copied to the control here once, so m_Text has to be set before the dialog is
// run. The base class call comes first.
bool CSaveDataDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    SetDlgItemText(kIdText, m_Text);
    return true;
}

// ==== Automatic backup

const DlgTemplate& CAutoBackupDlg::Template() { return kAutoBackup; }

CAutoBackupDlg::CAutoBackupDlg(CStructure* structure, CWnd* parent)
    : CDialog(kAutoBackup, parent), m_structure(structure) {}

// Without a structure there is nothing to edit, and the dialog ends as cancelled before any field
// is filled. OnOK relies on this and uses m_structure without a test.
bool CAutoBackupDlg::OnInitDialog() {
    if (!m_structure) {
        EndDialog(IDCANCEL);
        return true;
    }
    m_Enable = m_structure->GetAutoBackup();
    // Whole minutes, rounded down: at 60000 ms to the minute, 600000 shows as 10 and 90000 as 1.
    m_Minutes = m_structure->GetAutoBackupInt() / kMsPerMinute;
    CDialog::OnInitDialog();
    // Must come after the base class call, because it looks at the check box itself, which has its
    // state only once the fields have been written.
    EnableInterval();
    return true;
}

void CAutoBackupDlg::DoDataExchange(CDataExchange& dx) {
    DDX_Check(dx, kIdEnable, m_Enable);
    DDX_Text(dx, kIdInterval, m_Minutes);
    // Two upper limits apply to the same field and the smaller one decides. With 60000 ms to the
    // minute and a 32-bit int, the one below comes to 35791 minutes.
    DDV_MinMaxInt(dx, kIdInterval, m_Minutes, 1, 100000);
    // An interval whose milliseconds would not fit is refused, not wrapped round.
    DDV_MinMaxInt(dx, kIdInterval, m_Minutes, 1, kMaxBackupMinutes);
}

void CAutoBackupDlg::EnableInterval() {
    // Reads the control, not m_Enable, which still holds the old state after a click because no
    // UpdateData has run. This lets OnInitDialog and OnCommand share the method.
    const bool on = IsDlgButtonChecked(kIdEnable) != 0;
    for (int id : {kIdInterval, kIdIntervalLabel, kIdMinutes})
        if (CWnd* c = GetDlgItem(id)) c->EnableWindow(on);
}

bool CAutoBackupDlg::OnCommand(int id, unsigned code) {
    // A click just greys or frees the interval; the model is not touched until OK.
    if (id == kIdEnable && code == BN_CLICKED) {
        EnableInterval();
        return true;
    }
    if (id == kIdHelp && code == BN_CLICKED) {
        ShowHelp(kHelpContext);
        return true;
    }
    return CDialog::OnCommand(id, code);
}

void CAutoBackupDlg::OnOK() {
    if (!UpdateData(true)) return;
    m_structure->SetAutoBackup(m_Enable);
    // The product fits an int because the exchange has already refused more than
    // kMaxBackupMinutes. The interval is stored even when the backup is switched off, so it is
    // there again when it is switched on.
    m_structure->SetAutoBackupInt(m_Minutes * kMsPerMinute);
    EndDialog(IDOK);
}

// ==== Start

const DlgTemplate& CStartDlg::Template() { return kStart; }

CStartDlg::CStartDlg(CStructure* structure, CWnd* parent) : CDialog(kStart, parent), m_structure(structure) {}

// The pictures are set after the base class call, and a button that is not found is skipped.
bool CStartDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // Button 1013 keeps no picture.
    if (auto* b = GetControl<CButton>(kIdBlank)) b->SetBitmap(kBlankPicture);
    if (auto* b = GetControl<CButton>(kIdFrame)) b->SetBitmap(kFramePicture);
    // 0 stands for no choice. Choose alone sets another value, and just before IDOK, so a
    // cancelled dialog leaves 0.
    m_choice = 0;
    return true;
}

void CStartDlg::DoDataExchange(CDataExchange& dx) {
    DDX_Text(dx, kIdTitle, m_Title);
    DDV_MaxChars(dx, kIdTitle, m_Title, kMaxTitle);
    DDX_Text(dx, kIdNumber, m_ProjectNo);
}

bool CStartDlg::OnCommand(int id, unsigned code) {
    if (code == BN_CLICKED && (id == kIdBlank || id == kIdMiddle || id == kIdFrame)) {
        // Turns the button into a number counted from 1: kIdBlank gives 1. The other two give 2
        // and 3 as long as the three ids are consecutive and in this order, so renumbering them
        // changes what the opener receives.
        Choose(id - kIdBlank + 1);
        return true;
    }
    return CDialog::OnCommand(id, code);
}

// Does the work of an OnOK for the three buttons. A failed read returns early, with the dialog
// still open, the model unchanged and m_choice still 0.
void CStartDlg::Choose(int choice) {
    if (!UpdateData(true)) return;
    // Without a model there is nothing to start: the dialog ends as cancelled.
    if (!m_structure) {
        EndDialog(IDCANCEL);
        return;
    }
    m_structure->SetProjectNo(m_ProjectNo);
    m_structure->SetName(m_Title);
    // Set before the dialog ends, so that the opener finds it once the result is IDOK.
    m_choice = choice;
    EndDialog(IDOK);
}

// The array is static because the span points into it. A dialog added to this file needs its
// template entered here to be included in the returned list.
std::span<const DlgTemplate* const> ProjectDialogTemplates() {
    static const DlgTemplate* const templates[] = {&CProjectDataDlg::Template(), &frame::CAutoUpdateDlg::Template(),
                                                   &CProjectDlg::Template(),     &CSaveDataDlg::Template(),
                                                   &CAutoBackupDlg::Template(),  &CStartDlg::Template()};
    return templates;
}

}  // namespace vx
