// The section-force export. Composing the text (ComposeExportText), in order:
//  1. the walk: load-major (each load, then each element and its design sections) or
//     element-major (each element and design section, then each load). The block form is per
//     load, so the third component order always walks load-major;
//  2. the rows of one (element, x/L, load): one for load cases and combinations, twelve envelope
//     rows for traffic loads (load-case results n to n + 11) and sorted lines (codes 41 to 52),
//     each read from the result store; a row the store does not hold is skipped and takes no
//     running number;
//  3. a found row becomes a line (ComposeLine) when the position test and the component choice
//     pass, or, in the block form, a block when it lies at an element end (ComposeBlock);
//  4. the block form ends with "ENEN" twice.
// Numbers that round to zero are written without a sign, so a negated zero and round-off read
// alike.
#include "frame_app/results/VexaDesExpDlg.h"
#include "platform/TextFile.h"

#include <cctype>
#include <cmath>
#include <fstream>

#include "analysis/Frame.h"
#include "frame_app/model_window/FrameInput.h"
#include "frame_app/results/PostListDlg.h"
#include "frame_app/shell/VexaFrameDoc.h"
#include "geometry/KeySection.h"
#include "model/DesignSection.h"
#include "model/Element.h"
#include "model/Id.h"
#include "model/Loadcase.h"
#include "model/Loadcomb.h"
#include "model/MemResBase.h"
#include "model/SortCombLine.h"
#include "model/Structure.h"
#include "model/TrafLoad.h"
#include "model/Utility.h"
#include "platform/Format.h"
#include "platform/Progress.h"
#include "platform/ui/DlgLibrary.h"

namespace vx {

namespace {

using E = CVexaDesExpDlg;

// The component orders: the labels under "Dependencies" and, per written value, the component
// (0 PL, 1 PM, 2 PN, 3 ML, 4 MM, 5 MN) and its sign.
struct Convention {
    const char* labels[6];
    // The component behind each written place, not the place of each component. In the second
    // order, place 0 reads component 1, so PM comes first.
    int component[6];
    int sign[6];
};
// The index is the settings' convention. Labels are only shown, while the numbers beside them do
// the work, so the three parts of a row must be changed together. In the third order, place 2 is
// labelled "-PL" and holds component 0 with sign -1: a stored PL of 12.5 is written as -12.500.
constexpr Convention kConventions[3] = {
    {{"PL", "PM", "PN", "ML", "MM", "MN"}, {0, 1, 2, 3, 4, 5}, {1, 1, 1, 1, 1, 1}},
    {{" PM", " ML", " MN", "-PL", "-PN", " MM"}, {1, 3, 5, 0, 2, 4}, {1, 1, 1, -1, -1, 1}},
    {{"+PM", "+PN", "-PL", "+MM", "+MN", "+ML"}, {1, 2, 0, 4, 5, 3}, {1, 1, -1, 1, 1, 1}},
};
// One entry per envelope row, in the order of the row counter k in Rows: 0 is MAX-PL, 6 is MIN-PL,
// 11 is MIN-MN. The list box position is also the index into ExportSettings::components, so
// reordering these texts would select other rows.
constexpr const char* kComponentRows[12] = {" MAX-PL", " MAX-PM", " MAX-PN", " MAX-ML", " MAX-MM", " MAX-MN",
                                            " MIN-PL", " MIN-PM", " MIN-PN", " MIN-ML", " MIN-MM", " MIN-MN"};
// Indexed by the stored limit state, 1 to 3. The empty first entry keeps "ULS " at index 1.
constexpr const char* kLimitStates[] = {"", "ULS ", "PLS ", "SLS "};
constexpr const char* kBlockHeader = "FILE\r\n%s\r\nERAS\r\nDIRE\r\n1,1,0,1,0.001\r\n";
constexpr const char* kEnd = "ENEN\r\nENEN\r\n";
// Load-case and traffic rows share result code 1 and are told apart by the number asked for.
// kSortLineRes is both the first result code of a sorted line and the base of its component
// labels; kTrafficKind is the label base for traffic loads only.
constexpr int kTrafficRes = 1, kLoadcaseRes = 1, kCombinationRes = 2, kSortLineRes = 41, kTrafficKind = 21;

// A fixed-point number whose digits are all zero loses its sign.
std::string Fixed(const char* fmt, double value) {
    std::string s = Format(fmt, value);
    const auto minus = s.find('-');
    // The minus is overwritten by a blank and not erased, so the field keeps its width. With
    // "%12.3f", -0.0004 formats as "-0.000" and loses its sign, while -0.002 contains a 2 and
    // keeps it.
    if (minus != std::string::npos && s.find_first_of("123456789") == std::string::npos) s[minus] = ' ';
    return s;
}

// One row read from the store.
struct Row {
    // Filled by the store together with the six forces. Rows makes a new Row for each lookup, so
    // nothing is carried over from the row before.
    int limitState = 0, longTerm = 0;
    double f[6] = {};
    int component = -1;  // envelope row 0 to 11, -1 for load cases and combinations
    // Written for sorted lines only, where -1 stands for a governing number the store did not
    // give.
    int governing = -1;
};

// The number and name of a load as they appear in the text. The name stays empty when the project
// has no load of that number.
struct Load {
    int no = 0;
    std::string name;
};

// The kind uses the numbering of ExportChoice::loadKind. A load that is not found still comes back
// with its number, so its rows are looked up in the store all the same, and only the name is
// missing from the text.
Load DetermineLoad(CStructure& s, int kind, int no) {
    Load load{no, ""};
    switch (kind) {
    case 0:
        if (CLoadcase* lc = s.GetLoadcasePtr(no)) load.name = lc->GetName();
        break;
    case 1:
        if (CLoadcomb* c = s.GetLoadcombPtr(no)) load.name = c->GetName();
        break;
    case 2:
        if (CTrafLoad* t = s.GetTrafLoadPtr(no)) load.name = *t->GetName();
        break;
    case 3:
        if (CSortCombLine* l = s.GetSortCombLinePtr(no)) load.name = l->GetName();
        break;
    }
    return load;
}

// Builds one export text. It keeps references to the settings, the choice and the store, so these
// must outlive it; ComposeExportText creates and runs it in a single expression. Use an object for
// one Run only: the text and the running number are never reset, so a second Run would append to
// the first.
class Composer {
public:
    // A convention outside 0 to 2 falls back to the first component order. The block form is
    // chosen by testing the setting itself for 2, so such a value gives ordinary lines.
    Composer(CStructure& s, CMemResBase& store, const ExportSettings& set, const ExportChoice& choice)
        : m_s(s), m_store(store), m_set(set), m_choice(choice), m_running(set.firstNo),
          m_conv(kConventions[set.convention >= 0 && set.convention < 3 ? set.convention : 0]) {}

    std::string Run() {
        // The block form takes this branch whatever the leading choice is, because its header
        // belongs to a load and must stand before all blocks of that load.
        if (m_set.convention == 2 || m_choice.leading == 1) {
            for (int loadNo : m_choice.loads) {
                const Load load = DetermineLoad(m_s, m_choice.loadKind, loadNo);
                // Written before any row is looked up, so a load without stored end forces still
                // gets its header.
                if (m_set.convention == 2) AppendHeader(load);
                for (int elementNo : m_choice.elements)
                    for (double x : Sections(elementNo)) Rows(elementNo, x, load);
            }
        } else {
            // Here the load changes fastest: with loads 1 and 2, the first section of the first
            // element gives its lines for 1 and then 2 before the next section starts.
            for (int elementNo : m_choice.elements)
                for (double x : Sections(elementNo))
                    for (int loadNo : m_choice.loads) Rows(elementNo, x, DetermineLoad(m_s, m_choice.loadKind, loadNo));
        }
        if (m_set.convention == 2) m_text += kEnd;
        return m_text;
    }

private:
    // Gives the x/L values in the order of the element's own section list. An unknown element
    // gives an empty list, so the callers' loops pass over it without a special case.
    std::vector<double> Sections(int elementNo) const {
        std::vector<double> xs;
        if (CElement* e = m_s.GetElementPtr(elementNo))
            for (const auto& d : *e->GetSectionListPtr())
                if (d) xs.push_back(d->GetXoverL());
        return xs;
    }

    void AppendHeader(const Load& load) {
        // The name is put in upper case here and cut to eight characters below, the load number
        // included: load 12 named "Wind left" becomes "LT12WIND". A longer number therefore leaves
        // less room for the name.
        std::string name = Format("LT%i%s", load.no, load.name.c_str());
        // The step through unsigned char is needed because toupper is undefined for negative
        // values, which a plain char can hold for letters outside ASCII.
        for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        m_text += Format(kBlockHeader, name.substr(0, 8).c_str());
    }

    // Handles one element, position and load: reads each row, filters it and hands it to
    // AppendBlock or AppendLine. The order of the tests decides which rows use up a running
    // number.
    void Rows(int elementNo, double x, const Load& load) {
        const int kind = m_choice.loadKind;
        const bool envelope = kind == 2 || kind == 3;
        int governing[12];
        // One call fetches the governing numbers of all twelve rows of a sorted line. The array is
        // not initialised, so it may be read only when this call returned 1; haveGoverning guards
        // that below.
        const bool haveGoverning =
            kind == 3 && m_store.GovSortCombInBase(0, BASE_GET, m_s.GetNo(), elementNo, x, load.no, governing) == 1;
        for (int k = 0; k < (envelope ? 12 : 1); ++k) {
            Row row;
            // Sorted lines keep the load number and vary the code with k, so row 3 is read under
            // code 44. The other kinds have one fixed code.
            const int code = kind == 0   ? kLoadcaseRes
                             : kind == 1 ? kCombinationRes
                             : kind == 2 ? kTrafficRes
                                         : kSortLineRes + k;
            // Traffic loads keep the code and vary the number: traffic load 100 has its twelve
            // rows under the numbers 100 to 111.
            const int number = kind == 2 ? load.no + k : load.no;
            // Any result but 1 means there is no such row. Leaving here, before the filters and
            // the numbering, lets the remaining envelope rows still be tried.
            if (m_store.SectionForceInBase(0, BASE_GET, m_s.GetNo(), elementNo, x, code, number, row.limitState,
                                           row.longTerm, row.f) != 1)
                continue;
            row.component = envelope ? k : -1;
            if (kind == 3) row.governing = haveGoverning ? governing[k] : -1;
            // Blocks leave before the position and component tests, so those two settings have no
            // effect on the block form. AppendBlock makes its own test for the element ends.
            if (m_set.convention == 2) {
                AppendBlock(elementNo, x, row);
                continue;
            }
            if (!PositionPasses(x)) continue;
            // The component choice counts for envelopes only. A load case or combination has a
            // single row, which must not depend on the first entry of the component list.
            if (envelope && !m_set.allComponents && !m_set.components[static_cast<size_t>(k)]) continue;
            AppendLine(elementNo, x, load, row);
            // Advances only after a line was written, so filtered rows leave no gaps. With first
            // number 10 and step 5 the written lines are numbered 10, 15, 20, whichever rows were
            // skipped between them.
            m_running += m_set.step;
        }
    }

    bool PositionPasses(double x) const {
        // The tolerance absorbs round-off in the stored x/L: 0.000004 counts as the start, 0.001
        // does not.
        if (m_set.positions == 1) return std::fabs(x) < CVexaDesExpDlg::kEndTolerance;
        if (m_set.positions == 2) return std::fabs(x - 1.0) < CVexaDesExpDlg::kEndTolerance;
        return true;
    }

    // Here i is the place in the written line. In the second order, place 3 takes component 0 with
    // sign -1, so a stored PL of 8 is returned as -8. Lines and blocks both read their forces
    // through this function, which keeps their order and signs equal.
    double Value(const Row& row, int i) const { return m_conv.sign[i] * row.f[m_conv.component[i]]; }

    // A new number from the settings replaces the lookup for every element. Otherwise it is the
    // station number of the element's key section, or 0 when the element or its section is
    // missing.
    int CrossSection(int elementNo) const {
        if (m_set.renumberSect) return m_set.newSect;
        CElement* e = m_s.GetElementPtr(elementNo);
        const CKeySection* section = e ? e->GetSectionPtr() : nullptr;
        return section ? static_cast<int>(section->GetStationNo()) : 0;
    }

    // Appends one line, with the labels before the forces, the six forces, and then the suffix.
    // The sequence of these statements is the column order of the text. A label that is switched
    // off leaves no blanks behind, so the columns move to the left.
    void AppendLine(int elementNo, double x, const Load& load, const Row& row) {
        std::string& t = m_text;
        if (m_set.prefix) t += "SECTFORCE ";
        // With renumbering on, the prefix carries the running number. The suffix below always
        // carries the load's own number, so the two together link new numbers to old ones.
        if (m_set.combNo) t += Format("%4i %s", m_set.renumber ? m_running : load.no, " ");
        // A limit state outside 1 to 3 writes nothing here, and the range test also keeps the
        // index inside kLimitStates.
        if (m_set.limitState && row.limitState >= 1 && row.limitState <= 3) t += kLimitStates[row.limitState];
        if (m_set.crossSect) t += Format("%3i %s", CrossSection(elementNo), " ");
        if (m_set.elementNo) t += Format("%4i %s", elementNo, " ");
        if (m_set.position) t += Fixed("%4.2f ", x) + " ";
        if (m_set.longTerm) t += Format("%3i %s", row.longTerm, " ");
        for (int i = 0; i < 6; ++i) t += Fixed("%12.3f", Value(row, i)) + (i < 5 ? "    " : " ");
        // Sorted lines carry the governing number without any setting to switch it off. It stands
        // directly after the forces, before the chosen suffix labels.
        if (m_choice.loadKind == 3) t += Format("%3i %s", row.governing, " ");
        if (m_set.suffixComb) t += Format("%3i %s", load.no, " ");
        // Load cases and combinations have component -1 and so get no label, even with the setting
        // on.
        if (m_set.componentId && row.component >= 0) {
            std::string label;
            // Row 2 of a traffic load asks for label 23, row 2 of a sorted line for label 43. The
            // bases differ, but the offset is the same row counter.
            const int base = m_choice.loadKind == 3 ? kSortLineRes : kTrafficKind;
            GetLoadcaseKindLabel(label, base + row.component, 0);
            t += label + " " + " ";
        }
        if (m_set.loadName) t += load.name + " " + " ";
        t += "\r\n";
    }

    // Writes one stored row as an element block. For envelopes this can happen up to twelve times
    // for the same end, once per row found, and the block itself does not say which envelope row
    // it holds.
    void AppendBlock(int elementNo, double x, const Row& row) {
        // 1 marks the start of the element and 2 its end; 0 is left for sections in between, which
        // write nothing.
        int end = 0;
        if (std::fabs(x) < CVexaDesExpDlg::kEndTolerance)
            end = 1;
        else if (std::fabs(x - 1.0) < CVexaDesExpDlg::kEndTolerance)
            end = 2;
        if (!end) return;
        m_text += Format("* ELEM\r\n  %i\r\n*\r\n%i  ,", elementNo, end);
        for (int i = 0; i < 6; ++i) m_text += Fixed("%9.3f", Value(row, i)) + (i < 5 ? ",    " : "\r\n");
        m_text += "EN\r\n";
    }

    CStructure& m_s;
    CMemResBase& m_store;
    const ExportSettings& m_set;
    const ExportChoice& m_choice;
    // The number for the next written line. It goes on through all elements and loads and does not
    // start again with each of them.
    int m_running;
    const Convention& m_conv;
    std::string m_text;
};

// The order of the entries matters for the radio buttons: each CS_GROUP starts a group, and the
// buttons of a group must stand in the order of the setting's values. "Original numbering" is 0
// and "Renumber combinations" is 1 in ExportSettings::renumber. The CS_GROUP on the label that
// follows closes the group.
constexpr DlgControl kControls[] = {
    {IDC_STATIC, CtlKind::GroupBox, "Labels to include in prefix:", 0, {7, 4, 220, 152}, 0},
    {E::kIdPrefix, CtlKind::CheckBox, "Command prefix SECTFOR", 0, {14, 16, 120, 10}, CS_TABSTOP},
    {E::kIdCombNo, CtlKind::CheckBox, "Combination No.", 0, {14, 30, 100, 10}, CS_TABSTOP},
    {E::kIdOriginalNo, CtlKind::RadioButton, "Original numbering", 0, {24, 42, 110, 10}, CS_GROUP | CS_TABSTOP},
    {E::kIdRenumber, CtlKind::RadioButton, "Renumber combinations", 0, {24, 54, 110, 10}, 0},
    {E::kIdFirstLabel, CtlKind::Static, "First no.:", 0, {140, 43, 36, 8}, CS_GROUP},
    {E::kIdFirst, CtlKind::Edit, "", 0, {178, 41, 40, 12}, CS_BORDER | CS_TABSTOP},
    {E::kIdStepLabel, CtlKind::Static, "Step:", 0, {140, 56, 36, 8}, 0},
    {E::kIdStep, CtlKind::Edit, "", 0, {178, 54, 40, 12}, CS_BORDER | CS_TABSTOP},
    {E::kIdLimitState, CtlKind::CheckBox, "Limit State.", 0, {14, 70, 100, 10}, CS_TABSTOP},
    {E::kIdCrossSect, CtlKind::CheckBox, "Cross Section No.", 0, {14, 84, 100, 10}, CS_TABSTOP},
    {E::kIdOriginalSect, CtlKind::RadioButton, "Original cross sect.", 0, {24, 96, 110, 10}, CS_GROUP | CS_TABSTOP},
    {E::kIdRenumberSect, CtlKind::RadioButton, "Renumber sect. on elem.", 0, {24, 108, 110, 10}, 0},
    {E::kIdNewSectLabel, CtlKind::Static, "New no.:", 0, {140, 109, 36, 8}, CS_GROUP},
    {E::kIdNewSect, CtlKind::Edit, "", 0, {178, 107, 40, 12}, CS_BORDER | CS_TABSTOP},
    {E::kIdElementNo, CtlKind::CheckBox, "Element No", 0, {14, 124, 80, 10}, CS_TABSTOP},
    {E::kIdPosition, CtlKind::CheckBox, "Design Section No.", 0, {110, 124, 100, 10}, CS_TABSTOP},
    {E::kIdLongTerm, CtlKind::CheckBox, "Long Term Combination No.", 0, {14, 138, 120, 10}, CS_TABSTOP},
    {IDC_STATIC, CtlKind::GroupBox, "Labels to include in suffix", 0, {7, 160, 220, 52}, 0},
    {E::kIdSuffixComb, CtlKind::CheckBox, "Combination No.", 0, {14, 172, 100, 10}, CS_TABSTOP},
    {E::kIdComponentId, CtlKind::CheckBox, "Component ID", 0, {14, 184, 100, 10}, CS_TABSTOP},
    {E::kIdLoadName, CtlKind::CheckBox, "Combination name", 0, {14, 196, 100, 10}, CS_TABSTOP},
    {IDC_STATIC, CtlKind::GroupBox, "Forces and components", 0, {232, 4, 111, 208}, 0},
    {E::kIdAllPositions, CtlKind::RadioButton, "All", 0, {238, 16, 98, 10}, CS_GROUP | CS_TABSTOP},
    {E::kIdAtStart, CtlKind::RadioButton, "Only X/L = 0.000", 0, {238, 27, 98, 10}, 0},
    {E::kIdAtEnd, CtlKind::RadioButton, "Only X/L = 1.000", 0, {238, 38, 98, 10}, 0},
    {E::kIdVF, CtlKind::RadioButton, "VF Convention", 0, {238, 50, 98, 10}, CS_GROUP | CS_TABSTOP},
    {E::kIdVD, CtlKind::RadioButton, "VD Convention", 0, {238, 61, 98, 10}, 0},
    {E::kIdBlocks, CtlKind::RadioButton, "RM SpaceFrame", 0, {238, 72, 98, 10}, 0},
    {IDC_STATIC, CtlKind::Static, "Dependencies", 0, {238, 85, 98, 8}, CS_GROUP},
    {E::kIdDependencies, CtlKind::Static, "", 0, {244, 94, 60, 60}, 0},
    {IDC_STATIC, CtlKind::Static, "Component:", 0, {238, 157, 48, 8}, 0},
    {E::kIdAllComponents, CtlKind::CheckBox, "All", 0, {290, 156, 40, 10}, CS_TABSTOP},
    {E::kIdComponents, CtlKind::ListBox, "", 0, {238, 168, 98, 40}, CS_EXTENDEDSEL | CS_TABSTOP},
    {E::kIdView, CtlKind::PushButton, "View listing", 0, {7, 218, 60, 14}, CS_DEFAULT | CS_TABSTOP},
    {E::kIdToFile, CtlKind::PushButton, "Send to file", 0, {71, 218, 60, 14}, CS_TABSTOP},
    {IDCANCEL, CtlKind::PushButton, nullptr, 61601, {232, 218, 50, 14}, CS_TABSTOP},
    {E::kIdHelp, CtlKind::PushButton, nullptr, 61602, {293, 218, 50, 14}, CS_TABSTOP},
};
constexpr DlgTemplate kTemplate = {
    E::kTemplateId, 350, 240, "Customized  ASCII Export", 0, DS_MODALFRAME | DS_CAPTION | DS_SYSMENU, kControls};

}  // namespace

const DlgTemplate& CVexaDesExpDlg::Template() { return kTemplate; }

// The parent may be null: every use of m_parent tests it first, and the export then finds no
// selection.
CVexaDesExpDlg::CVexaDesExpDlg(CPostListDlg* parent) : CDialog(kTemplate, parent), m_parent(parent) {}

// A convention outside 0 to 2 gives an empty text. Otherwise each label is padded to five
// characters, so "PL" becomes "PL" and three blanks before the line end.
std::string CVexaDesExpDlg::DependencyText(int convention) {
    std::string text;
    if (convention < 0 || convention > 2) return text;
    for (const char* label : kConventions[convention].labels) text += Format("%-5s\r\n", label);
    return text;
}

// Static and without any control access, so the text can be made from given settings without an
// open dialog. The arguments are used only during the call.
std::string CVexaDesExpDlg::ComposeExportText(CStructure& structure, CMemResBase& store, const ExportSettings& settings,
                                              const ExportChoice& choice) {
    return Composer(structure, store, settings, choice).Run();
}

bool CVexaDesExpDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // The defaults must be set before UpdateData(false), which copies them into the controls. The
    // steps after it bring visibility and enabling into line with those defaults by hand: original
    // numbers, first component order, all components.
    m_settings = ExportSettings();
    UpdateData(false);
    ShowRenumberFields(false);
    ShowNewSectFields(false);
    SetDlgItemText(kIdDependencies, DependencyText(0));
    if (auto* list = GetControl<CListBox>(kIdComponents)) {
        list->ResetContent();
        for (const char* row : kComponentRows) list->AddString(Format("%-20s", row));
        // "All" is checked by default, so the list starts disabled. OnCommand enables it when the
        // check is removed.
        list->EnableWindow(false);
    }
    const int loadKind = m_parent ? m_parent->GetLoadKind() : 0;
    // Only traffic loads and sorted lines have envelope rows to choose from. For the other kinds
    // the check box is disabled and stays checked, which also keeps the list disabled.
    if (CWnd* w = GetDlgItem(kIdAllComponents)) w->EnableWindow(loadKind == 2 || loadKind == 3);
    return true;
}

void CVexaDesExpDlg::DoDataExchange(CDataExchange& dx) {
    ExportSettings& s = m_settings;
    DDX_Check(dx, kIdPrefix, s.prefix);
    DDX_Check(dx, kIdCombNo, s.combNo);
    // Each DDX_Radio call names the first button of its group and exchanges the position of the
    // selected one, so the button order in kControls gives the setting its meaning.
    DDX_Radio(dx, kIdOriginalNo, s.renumber);
    DDX_Text(dx, kIdFirst, s.firstNo);
    DDX_Text(dx, kIdStep, s.step);
    DDX_Check(dx, kIdLimitState, s.limitState);
    DDX_Check(dx, kIdCrossSect, s.crossSect);
    DDX_Radio(dx, kIdOriginalSect, s.renumberSect);
    DDX_Text(dx, kIdNewSect, s.newSect);
    DDX_Check(dx, kIdElementNo, s.elementNo);
    DDX_Check(dx, kIdPosition, s.position);
    DDX_Check(dx, kIdLongTerm, s.longTerm);
    DDX_Radio(dx, kIdAllPositions, s.positions);
    DDX_Radio(dx, kIdVF, s.convention);
    DDX_Check(dx, kIdAllComponents, s.allComponents);
    DDX_Check(dx, kIdSuffixComb, s.suffixComb);
    DDX_Check(dx, kIdComponentId, s.componentId);
    DDX_Check(dx, kIdLoadName, s.loadName);
    // The list selection is read only when data goes from the controls to the settings and no
    // field failed. In the other direction it is left alone, so the UpdateData(false) calls in
    // OnCommand do not disturb what the user selected.
    if (dx.Saving() && !dx.Failed())
        if (auto* list = GetControl<CListBox>(kIdComponents))
            for (int k = 0; k < 12; ++k) s.components[static_cast<size_t>(k)] = list->GetSel(k) ? 1 : 0;
}

// The fields are hidden, not cleared. DoDataExchange still exchanges them, and their values are
// there again when renumbering is switched back on.
void CVexaDesExpDlg::ShowRenumberFields(bool show) {
    for (int id : {kIdFirstLabel, kIdFirst, kIdStepLabel, kIdStep})
        if (CWnd* w = GetDlgItem(id)) w->ShowWindow(show);
}

void CVexaDesExpDlg::ShowNewSectFields(bool show) {
    for (int id : {kIdNewSectLabel, kIdNewSect})
        if (CWnd* w = GetDlgItem(id)) w->ShowWindow(show);
}

bool CVexaDesExpDlg::OnCommand(int id, unsigned code) {
    if (code != BN_CLICKED || id == IDCANCEL) return CDialog::OnCommand(id, code);
    if (id == kIdComponents) return true;
    // Every click first reads all controls, so the cases below test the new state of the button. A
    // field that does not read stops the click here, whichever button it was.
    if (!UpdateData(true)) return true;
    auto enable = [this](int control, bool on) {
        if (CWnd* w = GetDlgItem(control)) w->EnableWindow(on);
    };
    switch (id) {
    case kIdOriginalNo:
    case kIdRenumber: ShowRenumberFields(id == kIdRenumber); return true;
    case kIdOriginalSect:
    case kIdRenumberSect: ShowNewSectFields(id == kIdRenumberSect); return true;
    case kIdCombNo:
        // Without a number in the line there is nothing to renumber, so the choice goes back to
        // the original numbering. UpdateData(false) must follow the change, or the next click
        // would read the old radio button back into the settings.
        if (!m_settings.combNo) {
            m_settings.renumber = 0;
            UpdateData(false);
            ShowRenumberFields(false);
        }
        enable(kIdOriginalNo, m_settings.combNo != 0);
        enable(kIdRenumber, m_settings.combNo != 0);
        return true;
    case kIdCrossSect:
        // Handled like the combination number above: the choice returns to the original section,
        // and the field for the new number disappears with it.
        if (!m_settings.crossSect) {
            m_settings.renumberSect = 0;
            UpdateData(false);
            ShowNewSectFields(false);
        }
        enable(kIdOriginalSect, m_settings.crossSect != 0);
        enable(kIdRenumberSect, m_settings.crossSect != 0);
        return true;
    case kIdVF:
    case kIdVD:
    // The three identifiers are consecutive, so the difference is the convention: 1753 - 1751 = 2
    // for the block form. Renumbering them separately would show the wrong labels.
    case kIdBlocks: SetDlgItemText(kIdDependencies, DependencyText(id - kIdVF)); return true;
    case kIdAllComponents: enable(kIdComponents, !m_settings.allComponents); return true;
    case kIdView: OnViewListing(); return true;
    case kIdToFile: OnSendToFile(); return true;
    case kIdHelp: ShowHelp(kTemplateId); return true;
    default: return true;
    }
}

void CVexaDesExpDlg::OnMove(int, int) {
    if (CFrameInput* w = m_parent ? m_parent->GetModelWindow() : nullptr) w->SetKeepImage(1);
}

void CVexaDesExpDlg::MakeExportText(std::string& text) {
    // Cleared first, so every early return below leaves an empty text, which OnViewListing tests
    // for.
    text.clear();
    if (!UpdateData(true)) return;
    // Each step of this chain passes a null on to the next, so one test further down covers a
    // break at any point.
    CFrameInput* modelWindow = m_parent ? m_parent->GetModelWindow() : nullptr;
    CFrame* frame = modelWindow ? modelWindow->GetFrame() : nullptr;
    CStructure* structure = frame ? frame->GetStructurePtr() : nullptr;
    CMemResBase* store = structure ? structure->GetMemResBasePtr() : nullptr;
    ExportChoice choice;
    // The choices are taken from the listing dialog at each call, so changes made there between
    // two exports take effect.
    if (m_parent) {
        choice.loadKind = m_parent->GetLoadKind();
        choice.leading = m_parent->GetLeading();
        choice.elements = m_parent->GetSelectedElements();
        choice.loads = m_parent->GetSelectedLoads();
    }
    // One message serves all these cases. Without a frame there is nowhere to show it, and the
    // text just stays empty.
    if (!frame || !structure || !store || choice.elements.empty() || choice.loads.empty()) {
        if (frame) frame->DisplayMessage(MSG_ERROR, kStrNoResults, nullptr);
        return;
    }
    text = ComposeExportText(*structure, *store, m_settings, choice);
}

void CVexaDesExpDlg::OnViewListing() {
    std::string text;
    {
        // The inner block ends the wait cursor before the modal listing opens, so it is shown only
        // while the text is being made.
        CWaitCursor wait;
        MakeExportText(text);
    }
    if (text.empty()) text = CPostListDlg::kNothingToList;
    CFrameInput* modelWindow = m_parent ? m_parent->GetModelWindow() : nullptr;
    CVexaFrameDoc* doc = modelWindow ? modelWindow->GetDocument() : nullptr;
    CDlgLibrary* library = doc ? doc->GetDlgLibrary() : nullptr;
    if (!library || !library->IsLoaded()) return;
    // Passing the address of the local text works because the dialog is modal: this function does
    // not return before it closes. The model window is not null here, since the library was
    // reached through it.
    library->DoModalDialog(CPostListDlg::kListingType, modelWindow->GetStructure(), 0, &text);
}

void CVexaDesExpDlg::OnSendToFile() {
    CFileDialog dlg(false, "lst", "", kFileFilter, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT);
    // The name is asked for first, so a cancelled file dialog costs no composing and leaves the
    // files alone.
    if (dlg.DoModal() != IDOK) return;
    CWaitCursor wait;
    std::string text;
    MakeExportText(text);
    // Whole or not at all: a full disk leaves the old file as it was.
    std::string reason;
    if (!ReplaceTextFile(dlg.GetPathName(), text, false, &reason)) {
        // A named local, because DisplayMessage takes its address. It joins the path and the
        // reason given by ReplaceTextFile.
        const std::string why = "\"" + dlg.GetPathName() + "\": " + reason;
        CFrameInput* modelWindow = m_parent ? m_parent->GetModelWindow() : nullptr;
        if (CFrame* frame = modelWindow ? modelWindow->GetFrame() : nullptr)
            frame->DisplayMessage(MSG_ERROR, CPostListDlg::kStrCannotOpen, &why);
    }
}

}  // namespace vx
