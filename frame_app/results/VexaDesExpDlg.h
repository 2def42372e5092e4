#pragma once
// CVexaDesExpDlg (template 187, "Customized  ASCII Export"): the result listing dialog's export of
// stored section forces as text for other programs: one line per section-force set, or one block
// per element end in the third component order. With its default labels and the second order
// each line is a SECTFORCE command that the design program reads back.
//
// Made on the stack of the listing dialog's "Customized Export" button, with that dialog as
// parent; it reads the parent's load kind, leading and selections anew at every "View listing"
// and "Send to file". It reads the project's result store and writes nothing into any model or
// result store. Every opening starts from the defaults (ExportSettings).
#include <array>
#include <string>
#include <vector>

#include "platform/ui/Dialog.h"

class CMemResBase;
class CStructure;

namespace vx {

class CPostListDlg;

// The export's settings, with their defaults.
struct ExportSettings {
    int prefix = 1;    // "SECTFORCE " leads the line
    int combNo = 1;    // the combination number
    int renumber = 0;  // 0 the load's own number, 1 a running number
    int firstNo = 1, step = 1;
    int limitState = 1;    // "ULS ", "PLS ", "SLS "
    int crossSect = 1;     // the cross-section number
    int renumberSect = 0;  // 0 the element's key section, 1 newSect on every line
    int newSect = 1;
    int elementNo = 0, position = 0;
    int longTerm = 1;
    int positions = 0;   // 0 every design section, 1 only x/L = 0, 2 only x/L = 1
    int convention = 0;  // component order: 0 VF, 1 VD, 2 the block form
    int allComponents = 1;
    std::array<int, 12> components{};  // envelope rows chosen when allComponents is 0
    int suffixComb = 0, componentId = 0, loadName = 0;
};

// What the export takes of the listing dialog.
struct ExportChoice {
    int loadKind = 0;  // 0 load cases, 1 combinations, 2 traffic loads, 3 sorted combination lines
    int leading = 0;   // 1 load-major, 0 element-major
    std::vector<int> elements, loads;
};

class CVexaDesExpDlg : public CDialog {
public:
    static constexpr int kTemplateId = 187;
    static constexpr int kIdPrefix = 1703, kIdCombNo = 1697, kIdOriginalNo = 1702, kIdRenumber = 1699;
    static constexpr int kIdFirstLabel = 1700, kIdFirst = 1707, kIdStepLabel = 1701, kIdStep = 1706;
    static constexpr int kIdLimitState = 1708, kIdCrossSect = 1717, kIdOriginalSect = 1704, kIdRenumberSect = 1705;
    static constexpr int kIdNewSectLabel = 1721, kIdNewSect = 1722;
    static constexpr int kIdElementNo = 1718, kIdPosition = 1719, kIdLongTerm = 1720;
    static constexpr int kIdAllPositions = 1736, kIdAtStart = 1737, kIdAtEnd = 1738;
    static constexpr int kIdVF = 1751, kIdVD = 1752, kIdBlocks = 1753, kIdDependencies = 1572;
    static constexpr int kIdAllComponents = 1955, kIdComponents = 2025;
    static constexpr int kIdSuffixComb = 1698, kIdComponentId = 1709, kIdLoadName = 1710;
    static constexpr int kIdView = 2036, kIdToFile = 2037, kIdHelp = 1635;
    static constexpr int kStrNoResults = 41993;
    static constexpr const char* kFileFilter = " Export listing (*.lst)|*.lst| All files (*.*)|*.*||";
    // Positions closer than this to 0 or 1 count as the element's ends.
    static constexpr double kEndTolerance = 0.00001;
    static const DlgTemplate& Template();

    explicit CVexaDesExpDlg(CPostListDlg* parent);

    // The export text of the dialog's values and the parent's choices; empty when nothing was
    // found, and after the error box 41993 without a frame, a selection or a result store.
    void MakeExportText(std::string& text);
    // The text of settings and choices over a project's result store; every line ends "\r\n".
    static std::string ComposeExportText(CStructure& structure, CMemResBase& store, const ExportSettings& settings,
                                         const ExportChoice& choice);
    // The six labels of a component order under "Dependencies", each "%-5s\r\n".
    static std::string DependencyText(int convention);
    const ExportSettings& GetSettings() const { return m_settings; }

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange& dx) override;
    bool OnCommand(int id, unsigned code) override;
    void OnMove(int x, int y) override;

private:
    void ShowRenumberFields(bool show);
    void ShowNewSectFields(bool show);
    void OnViewListing();
    void OnSendToFile();

    CPostListDlg* m_parent;
    ExportSettings m_settings;
};

}  // namespace vx
