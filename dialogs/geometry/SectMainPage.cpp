// The section page: the lists it offers (categories with their sub-types, catalogue families,
// parameter sets of the chosen material) and the XSECT line "Insert" composes from them. The
// keywords written are reserved words of the command language whose values are the key-section
// types.
#include <climits>

#include "design/DesPar.h"
#include "design/MatPar.h"
#include "dialogs/geometry/SectGeomPages.h"
#include "dialogs/geometry/SectGeomSheet.h"
#include "model/LibProfile.h"
#include "model/Structure.h"
#include "platform/Format.h"
#include "platform/ui/Controls.h"

using namespace vx;

namespace {

// The ids tie the control table below to the data exchange and the command handler. The ids of the
// reference line list, the text box, "Insert" and "Apply" are not here because they come from
// CSectGroupPage, which also handles those controls.
constexpr int kIdNumber = 1007, kIdName = 1016, kIdCategory = 1174, kIdSubType = 1178, kIdSubTypeBox = 1179,
              kIdFamily = 1173, kIdProfile = 1172, kIdConcrete = 1470, kIdSteel = 1471, kIdMatPar = 1175,
              kIdDesPar = 1176, kIdSectDesPar = 1177, kIdMatParLabel = 1657, kIdDesParLabel = 1658,
              kIdSectDesParLabel = 1659, kIdModulus = 1198, kIdPoisson = 1558, kIdModulusLabel = 1201,
              kIdPoissonLabel = 1202, kIdMpa = 1200;
// The exchange holds the section name to this many characters, so a longer name is caught before a
// line is composed from it.
constexpr int kNameChars = 64;

// These codes travel as item data of the category list and are not list positions: the first
// entry, "PROFILE FROM CATALOGUE", carries 5. Compare them with SelectedData, not with the list's
// current selection.
enum Category {
    kCatalogue = 5,
    kMassiveGeneral = 1,
    kMassivePredef = 3,
    kPanelGeneral = 2,
    kPanelPredef = 4,
    kFrame = 6,
    kSprings = 7
};

// The type goes into the list as item data, while the keyword is what reaches the command line.
// ComposeLine finds the keyword by the position of the entry in the list, not by its type.
struct SubType {
    const char* text;
    int type;
    const char* keyword;
};
// A row decides both what the page shows and where the keyword comes from. A null keyword means
// that it is taken from the chosen sub-type or, for the catalogue, from the chosen profile's name.
// A null caption hides the group box.
struct CategoryRow {
    const char* text;
    int code;
    const char* keyword;  // the categories without sub-types
    const char* boxCaption;
    std::initializer_list<SubType> subTypes;
};
// Keep in list order.
const CategoryRow kCategories[] = {
    {"PROFILE FROM CATALOGUE", kCatalogue, nullptr, "Catalogue profiles", {}},
    {"MASSIVE GENERAL", kMassiveGeneral, "MASSIVE", nullptr, {}},
    {"MASSIVE PREDEFINED",
     kMassivePredef,
     nullptr,
     "Available predefined massive profiles",
     {{"RECTANGULAR", 11, "RECT"}, {"CIRCULAR", 12, "CIRC"}}},
    {"PANEL GENERAL", kPanelGeneral, "PANEL", nullptr, {}},
    {"PANEL PREDEFINED",
     kPanelPredef,
     nullptr,
     "Available predefined panel profiles",
     {{"I-PROFILE DOUBLE SYM.", 1000, "IDS"},
      {"I-PROFILE SINGLE SYM.", 1001, "ISS"},
      {"T-PROFILE", 1002, "T"},
      {"BOX", 1003, "BOX"},
      {"PIPE", 1004, "PIPE"},
      {"BOX W/WINGS", 1005, "WBOX"}}},
    {"FRAME SECTIONS (NO DESIGN)",
     kFrame,
     nullptr,
     "Available section types",
     {{"GENERAL", 1, "MSTIFF"},
      {"CIRCULAR", 2, "MCIRC"},
      {"RECTANGULAR", 3, "MRECT"},
      {"BOX-GIRDER", 4, "MBOX"},
      {"T-SECTION", 5, "MT"}}},
    {"SPRINGS",
     kSprings,
     nullptr,
     "Available spring types",
     {{"DEF. SPRING", 20, "MDEFSPR"}, {"ROT. SPRING", 21, "MROTSPR"}, {"SPRING MATRIX", 22, "MSPRMTX"}}},
};

// The number must equal what GetLibProfileCategory returns for the profiles of the family, as
// FillProfiles selects by that comparison alone.
struct Family {
    const char* text;
    int no;
};
constexpr Family kFamilies[] = {{"IPE", 101},    {"HEA", 102},    {"HEB", 103},    {"HEC", 104},    {"HEM", 105},
                                {"RHS VK", 130}, {"RHS VR", 131}, {"RHS KK", 132}, {"RHS KR", 133}, {"TUBE", 140}};

// Turns a category code back into its row. The result points into the static table, so callers may
// keep it but do not own it.
const CategoryRow* FindCategory(int code) {
    for (const CategoryRow& row : kCategories)
        if (row.code == code) return &row;
    // Also the answer for INT_MIN, which SelectedData gives when no category is selected; callers
    // test for null before using the row.
    return nullptr;
}

// Concrete opens the radio group and Steel follows it, so the exchanged index is 0 for concrete
// and 1 for steel; swapping the two rows would swap the materials in the composed lines. Controls
// for all categories are listed together, and OnCategory shows those that apply.
constexpr DlgControl kControls[] = {
    {IDC_STATIC, CtlKind::Static, "Reference line:", 0, {7, 7, 90, 10}, 0},
    {CSectGroupPage::kIdRefLine, CtlKind::ComboBox, "", 0, {100, 5, 160, 14}, CS_TABSTOP},
    {CSectGroupPage::kIdInsert, CtlKind::PushButton, "Insert", 0, {270, 5, 50, 14}, CS_TABSTOP},
    {IDC_STATIC, CtlKind::Static, "Section no. / station:", 0, {7, 23, 90, 10}, 0},
    {kIdNumber, CtlKind::Edit, "", 0, {100, 21, 60, 12}, CS_TABSTOP},
    {IDC_STATIC, CtlKind::Static, "Name:", 0, {7, 39, 90, 10}, 0},
    {kIdName, CtlKind::Edit, "", 0, {100, 37, 160, 12}, CS_TABSTOP},
    {IDC_STATIC, CtlKind::Static, "Section category:", 0, {7, 55, 90, 10}, 0},
    {kIdCategory, CtlKind::ComboBox, "", 0, {100, 53, 160, 14}, CS_TABSTOP},
    {kIdSubTypeBox, CtlKind::GroupBox, "", 0, {7, 70, 316, 34}, 0},
    {kIdFamily, CtlKind::ComboBox, "", 0, {14, 84, 60, 14}, CS_TABSTOP},
    {kIdProfile, CtlKind::ComboBox, "", 0, {80, 84, 90, 14}, CS_TABSTOP},
    {kIdSubType, CtlKind::ComboBox, "", 0, {176, 84, 140, 14}, CS_TABSTOP},
    {kIdConcrete, CtlKind::RadioButton, "Concrete", 0, {7, 110, 50, 10}, CS_GROUP | CS_TABSTOP},
    {kIdSteel, CtlKind::RadioButton, "Steel", 0, {60, 110, 40, 10}, 0},
    {kIdMatParLabel, CtlKind::Static, "Material parameter set:", 0, {7, 126, 110, 10}, 0},
    {kIdMatPar, CtlKind::ComboBox, "", 0, {120, 124, 140, 14}, CS_TABSTOP},
    {kIdDesParLabel, CtlKind::Static, "Material design parameter set:", 0, {7, 142, 110, 10}, 0},
    {kIdDesPar, CtlKind::ComboBox, "", 0, {120, 140, 140, 14}, CS_TABSTOP},
    {kIdSectDesParLabel, CtlKind::Static, "Section design parameter set:", 0, {7, 158, 110, 10}, 0},
    {kIdSectDesPar, CtlKind::ComboBox, "", 0, {120, 156, 140, 14}, CS_TABSTOP},
    {kIdModulusLabel, CtlKind::Static, "Young's modulus:", 0, {7, 174, 70, 10}, 0},
    {kIdModulus, CtlKind::Edit, "", 0, {80, 172, 50, 12}, CS_TABSTOP},
    {kIdMpa, CtlKind::Static, "MPa", 0, {133, 174, 20, 10}, 0},
    {kIdPoissonLabel, CtlKind::Static, "Poisson's ratio:", 0, {160, 174, 60, 10}, 0},
    {kIdPoisson, CtlKind::Edit, "", 0, {222, 172, 40, 12}, CS_TABSTOP},
    {CSectGroupPage::kIdText, CtlKind::Edit, "", 0, {7, 190, 256, 70}, CS_MULTILINE | CS_MONOSPACE | CS_TABSTOP},
    {CSectGroupPage::kIdApply, CtlKind::PushButton, "Apply", 0, {270, 190, 50, 14}, CS_TABSTOP},
};
constexpr DlgTemplate kTemplate = {CSectMainPrP::kTemplateId, 420, 266, "Section", 0, DS_CHILD, kControls};

}  // namespace

const DlgTemplate& CSectMainPrP::Template() { return kTemplate; }

// The group number handed to the base is what makes "Apply" run the section group's routine on
// this page's text.
CSectMainPrP::CSectMainPrP() : CSectGroupPage(kTemplate, CSectGeomSheet::kSection) {}

// Runs in both directions: UpdateData(true) reads the controls into the members and
// UpdateData(false) writes them back. The base call adds the command text, so each exchange moves
// the text along with the fields.
void CSectMainPrP::DoDataExchange(CDataExchange& dx) {
    DDX_Text(dx, kIdNumber, m_number);
    DDX_Text(dx, kIdName, m_name);
    DDV_MaxChars(dx, kIdName, m_name, kNameChars);
    DDX_Radio(dx, kIdConcrete, m_material);
    DDX_Text(dx, kIdModulus, m_modulus);
    DDX_Text(dx, kIdPoisson, m_poisson);
    CSectGroupPage::DoDataExchange(dx);
}

// Calls CPropertyPage directly instead of the group page's version, because the reference lines
// are filled here, after the model's frame constants are fetched. Without a model the lists stay
// empty, and ComposeLine then refuses for want of a category.
bool CSectMainPrP::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    CStructure* s = Structure();
    if (!s) return true;
    m_modulus = s->GetFrameYModulus();
    m_poisson = s->GetFramePoisson();
    FillRefLines();
    if (auto* list = GetControl<CComboBox>(kIdCategory)) {
        for (const CategoryRow& row : kCategories) list->SetItemData(list->AddString(row.text), row.code);
        list->SetCurSel(0);
    }
    // The family must be selected before OnCategory runs below: the first category is the
    // catalogue, and filling its profiles reads the chosen family.
    if (auto* list = GetControl<CComboBox>(kIdFamily)) {
        for (const Family& f : kFamilies) list->SetItemData(list->AddString(f.text), f.no);
        list->SetCurSel(0);
    }
    // The members must reach the controls before FillParameterSets, which starts by reading the
    // controls back. Without this the modulus and Poisson's ratio just taken from the model would
    // be replaced by what the fresh fields hold.
    UpdateData(false);
    FillParameterSets();
    OnCategory();
    UpdateData(false);
    return true;
}

// Takes only the controls this page adds; "Insert", "Apply", the reference line list and the text
// box go on to the base.
bool CSectMainPrP::OnCommand(int id, unsigned code) {
    if (code == CBN_SELCHANGE && id == kIdCategory) {
        OnCategory();
        return true;
    }
    // Nothing is stored about the chosen sub-type here, since ComposeLine reads the list itself
    // when the line is built.
    if (code == CBN_SELCHANGE && id == kIdSubType) {
        const int category = SelectedData(kIdCategory);
        if (category == kFrame || category == kSprings)
            for (int c : {kIdModulus, kIdPoisson, kIdModulusLabel, kIdPoissonLabel, kIdMpa})
                if (CWnd* w = GetDlgItem(c)) w->EnableWindow(category == kFrame);
        return true;
    }
    if (code == CBN_SELCHANGE && id == kIdFamily) {
        FillProfiles();
        return true;
    }
    // Each material has its own parameter sets, so the three lists are filled anew and their
    // selections start again at the first entry.
    if (code == BN_CLICKED && (id == kIdConcrete || id == kIdSteel)) {
        FillParameterSets();
        return true;
    }
    return CSectGroupPage::OnCommand(id, code);
}

// INT_MIN means that the list is missing or has no selection. It differs from every category code
// and family number in the tables above, and ComposeLine treats it as "no set chosen" for the
// parameter lists.
int CSectMainPrP::SelectedData(int id) const {
    auto* list = GetControl<CComboBox>(id);
    const int at = list ? list->GetCurSel() : -1;
    return at < 0 ? INT_MIN : static_cast<int>(list->GetItemData(at));
}

// Fits the page to the chosen category. For SPRINGS (7), for example, the parameter sets and the
// elastic constants are hidden, the box reads "Available spring types" and the sub-type list gets
// three entries. With no category selected the page stays as it is.
void CSectMainPrP::OnCategory() {
    const int category = SelectedData(kIdCategory);
    const CategoryRow* row = FindCategory(category);
    if (!row) return;
    auto show = [this](std::initializer_list<int> ids, bool visible) {
        for (int id : ids)
            if (CWnd* w = GetDlgItem(id)) w->ShowWindow(visible);
    };
    // Frame and spring lines carry no material word and no set numbers, so the controls for them
    // are hidden.
    const bool sets = category != kFrame && category != kSprings;
    show({kIdMatPar, kIdDesPar, kIdSectDesPar, kIdMatParLabel, kIdDesParLabel, kIdSectDesParLabel, kIdConcrete,
          kIdSteel},
         sets);
    show({kIdModulus, kIdPoisson, kIdModulusLabel, kIdPoissonLabel, kIdMpa}, category == kFrame);
    show({kIdSubTypeBox}, row->boxCaption != nullptr);
    if (row->boxCaption) SetDlgItemText(kIdSubTypeBox, row->boxCaption);
    // The catalogue uses the same group box as the sub-types but fills it with the family and
    // profile lists; its row has no sub-types, so the sub-type list is hidden.
    show({kIdFamily, kIdProfile}, category == kCatalogue);
    show({kIdSubType}, row->subTypes.size() > 0);
    FillSubTypes(category);
    if (category == kCatalogue) FillProfiles();
}

void CSectMainPrP::FillSubTypes(int category) {
    auto* list = GetControl<CComboBox>(kIdSubType);
    if (!list) return;
    // Emptied before the early return, so that a category without sub-types does not keep the
    // entries of the previous one.
    list->ResetContent();
    const CategoryRow* row = FindCategory(category);
    if (!row || row->subTypes.size() == 0) return;
    // Entries must stand in the order of the row, because ComposeLine uses the selected position
    // as an index into the same row.
    for (const SubType& t : row->subTypes) list->SetItemData(list->AddString(t.text), t.type);
    list->SetCurSel(0);
    for (int c : {kIdModulus, kIdPoisson, kIdModulusLabel, kIdPoissonLabel, kIdMpa})
        if (CWnd* w = GetDlgItem(c)) w->EnableWindow(category == kFrame);
}

// Lists the library's profiles of the chosen family and selects the first; a family without
// profiles leaves the list empty and unselected. The item data is the index in the whole library,
// not within the family.
void CSectMainPrP::FillProfiles() {
    auto* list = GetControl<CComboBox>(kIdProfile);
    CStructure* s = Structure();
    if (!list || !s) return;
    list->ResetContent();
    const int family = SelectedData(kIdFamily);
    const auto& library = s->GetProfileLib();
    for (size_t i = 0; i < library.size(); ++i)
        if (s->GetLibProfileCategory(static_cast<int>(i)) == family)
            list->SetItemData(list->AddString(library[i]->GetName()), static_cast<std::int64_t>(i));
    list->SetCurSel(list->GetCount() > 0 ? 0 : -1);
}

// Refills the three set lists for the material now chosen. The controls are read first because the
// radio buttons, not the member, hold the user's latest click; the closing UpdateData writes the
// members back.
void CSectMainPrP::FillParameterSets() {
    CStructure* s = Structure();
    if (!s) return;
    UpdateData(true);
    // Fills one list with the sets that pass the filter, each entry carrying its set number, which
    // ComposeLine later writes. A null collection gives an empty list without a selection.
    auto fill = [this](int id, auto* sets, auto keep) {
        auto* list = GetControl<CComboBox>(id);
        if (!list) return;
        list->ResetContent();
        if (sets)
            for (auto* set : *sets)
                if (keep(*set))
                    list->SetItemData(list->AddString(Format("%5d      %s", set->GetNo(), set->GetName().c_str())),
                                      set->GetNo());
        list->SetCurSel(list->GetCount() > 0 ? 0 : -1);
    };
    auto any = [](const auto&) { return true; };
    if (m_material == 1) {
        fill(kIdMatPar, s->GetSteelMatParList(), any);
        fill(kIdDesPar, s->GetSteelDesParList(), any);
    } else {
        fill(kIdMatPar, s->GetConcrMatParList(), any);
        fill(kIdDesPar, s->GetConcrDesParList(), any);
    }
    // Material sets come from separate steel and concrete lists, but section design sets share one
    // list and are told apart by type: material 1 (steel) keeps type 2, anything else keeps type
    // 1.
    const int type = m_material == 1 ? 2 : 1;
    fill(kIdSectDesPar, s->GetSectDesParList(), [type](const CSectDesPar& p) { return p.GetType() == type; });
    UpdateData(false);
}

// Called by OnInsert after the fields were read into the members, so it may rely on them; the list
// selections are read here. The station argument is ignored because this page defines a section,
// whose number is typed in. On false nothing is appended to the text.
bool CSectMainPrP::ComposeLine(int refLine, double, std::string& line) {
    const int category = SelectedData(kIdCategory);
    const CategoryRow* row = FindCategory(category);
    const int matPar = SelectedData(kIdMatPar), desPar = SelectedData(kIdDesPar),
              sectDesPar = SelectedData(kIdSectDesPar);
    // Every category needs the three sets chosen, also where their lists are hidden.
    if (!row || matPar == INT_MIN || desPar == INT_MIN || sectDesPar == INT_MIN) return false;
    std::string keyword = row->keyword ? row->keyword : "";
    // A row has either its own keyword, sub-types or the catalogue. For MASSIVE PREDEFINED with
    // the second entry selected, position 1 gives CIRC.
    if (row->subTypes.size() > 0) {
        auto* list = GetControl<CComboBox>(kIdSubType);
        const int at = list ? list->GetCurSel() : -1;
        if (at < 0) return false;
        keyword = row->subTypes.begin()[at].keyword;
    } else if (category == kCatalogue) {
        // For a catalogue profile the keyword is the profile name exactly as the list shows it.
        auto* list = GetControl<CComboBox>(kIdProfile);
        const int at = list ? list->GetCurSel() : -1;
        keyword = at < 0 ? "" : list->GetText(at);
    }
    if (category == kFrame)
        line = Format("XSECT, %i, %.3lf, %s, %.1lf, %.2lf \"%s\"\r\n", refLine, m_number, keyword.c_str(), m_modulus,
                      m_poisson, m_name.c_str());
    else if (category == kSprings)
        line = Format("XSECT, %i, %.3lf, %s, \"%s\"\r\n", refLine, m_number, keyword.c_str(), m_name.c_str());
    else
        line = Format("XSECT, %i, %.3lf, %s, %s, %i, %i, %i \"%s\"\r\n", refLine, m_number, keyword.c_str(),
                      m_material == 1 ? "STEEL" : "CONCR", matPar, desPar, sectDesPar, m_name.c_str());
    return true;
}
