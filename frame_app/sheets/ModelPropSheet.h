#pragma once
// The models-and-analyses sheet ("Models and analyses"): the command-file page, the model page,
// the model-modification page and the calculation-group and analysis pages, in their frame
// window. Its kinds, in apply order, are construction sequences (1201, a text no tab shows),
// models (1202), model modifications (1203), calculation groups (1204) and analyses (1205).
// Applying the models always leaves model 0 "Default All" with every element before the MODEL
// lines add theirs. Construction sequences the project holds survive while their text is empty:
// no page and no file fills that text, and no command makes them.
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "frame_app/sheets/AsciiPage.h"
#include "frame_app/sheets/InputSheet.h"
#include "platform/ui/ResourceModule.h"

namespace vx {

// MODEL lines: a numbered, named model, a copy of the model used (-1 none), with the models or
// elements of a range added or removed.
class CModelPrP : public CInputPage {
public:
    static constexpr int kIdNumber = 1777, kIdName = 1778, kIdUseExisting = 1788, kIdUsedLabel = 1094, kIdUsed = 1781,
                         kIdRangeLabel = 1092, kIdFrom = 1093, kIdTo = 1049, kIdStep = 1050;
    // The content radios in template order: add and delete models, sequences, elements.
    static constexpr int kIdActions[6] = {1737, 1738, 1735, 1736, 1739, 1740};
    static constexpr int kAddElement = 4;
    explicit CModelPrP(const InputKind& kind);
    int m_number = 0, m_used = 0, m_useExisting = 1, m_action = kAddElement, m_from = 0, m_to = 0, m_step = 0;
    std::string m_name;

    void OnUseExisting();

protected:
    bool OnInitDialog() override;
    bool OnCommand(int id, unsigned code) override;
    void DoDataExchange(CDataExchange& dx) override;
    bool ComposeLine(std::string& line) override;
    int InsertLinesInView() const override { return 9; }
    bool AsksOnApply() const override { return true; }
};

// MODMODIF lines: node or element data that hold in one model only. The kind of modification
// chosen relabels the page and shows only the fields that kind writes.
class CModelModifyPrP : public CInputPage {
public:
    static constexpr int kIdModels = 1749, kIdKinds = 1811, kIdDataGroup = 1734, kIdRangeHeader = 1735,
                         kIdFirstHeader = 1800, kIdSecondHeader = 1812;
    static constexpr int kIdFrom = 1798, kIdTo = 1802, kIdStep = 1804;
    static constexpr int kIdRange[3] = {kIdFrom, kIdTo, kIdStep}, kIdRangeLabels[3] = {1797, 1801, 1803};
    // Data1 to Data6 with their labels.
    static constexpr int kIdData[6] = {1820, 1822, 1814, 1806, 1810, 1808};
    static constexpr int kIdDataLabels[6] = {1819, 1821, 1813, 1805, 1809, 1807};
    explicit CModelModifyPrP(const InputKind& kind);
    int m_kind = 1;
    int m_from = 0, m_to = 0, m_step = 0;
    double m_data[6] = {0, 0, 0, 0, 0, 0};

    // The models above 0, "%5d   %-20s"; the selection kept where it can be, else the first.
    void FillModelList();
    void FillKindList();
    void Relabel();
    // The number of the chosen model, -1 when none is chosen.
    int ChosenModel() const;

protected:
    bool OnInitDialog() override;
    bool OnCommand(int id, unsigned code) override;
    void DoDataExchange(CDataExchange& dx) override;
    bool ComposeLine(std::string& line) override;
    int InsertLinesInView() const override { return 9; }
    bool AsksOnApply() const override { return true; }
};

class CAsciiModelPrP : public CAsciiFilePage {
public:
    CAsciiModelPrP();
};

class CModelPropSheet : public CInputSheet {
public:
    static constexpr unsigned kCloseMessage = 13;  // WM_USER + 13
    static constexpr unsigned kHelpContext = 402;
    // flags[0] headings; flags[1..5] construction sequences, models, modifications, calculation
    // groups and analyses.
    static constexpr int kExportFlags = 6;
    CModelPropSheet(CWnd* frame, CFrameInput* window);
    static std::span<const InputKind> ModelKinds();

    CAsciiModelPrP& GetAsciiPage() { return m_ascii; }
    // The page of a tab (null for the command-file page).
    CInputPage* GetInputPage(int tab) const;
    // The construction-sequence text, held by a page that has no tab.
    CInputPage* GetConstrSeqPage() const { return PageOf(1201); }

    int ApplyConstrSeqText(const std::string& text, std::string& messages);
    int ApplyModelText(const std::string& text, std::string& messages) { return ApplyGroup(1202, text, messages); }
    int ApplyModelModifyText(const std::string& text, std::string& messages) {
        return ApplyGroup(1203, text, messages);
    }
    int ApplyCalcGroupText(const std::string& text, std::string& messages) { return ApplyGroup(1204, text, messages); }
    int ApplyAnalysisText(const std::string& text, std::string& messages) { return ApplyGroup(1205, text, messages); }

    void ComposeExportText(const int flags[kExportFlags], std::string* out);
    void UpdatePageControls() { RefreshPages(); }

protected:
    unsigned CloseMessage() const override { return kCloseMessage; }
    unsigned HelpContext() const override { return kHelpContext; }
    // Apply all empties the frame's plot lists first, runs the construction-sequence text through
    // its own apply and rebuilds the model frame after the messages.
    void PrepareApplyAll() override { EmptyFramePlotLists(); }
    void ApplyAllRow(const InputKind& kind, std::string& messages) override;
    void FollowApplyAll() override;

private:
    CAsciiModelPrP m_ascii;
};

class CModelPropFrame : public CInputSheetFrame {
public:
    using CInputSheetFrame::CInputSheetFrame;
    CModelPropSheet* GetModelSheet() const { return static_cast<CModelPropSheet*>(m_sheet.get()); }

protected:
    std::unique_ptr<CInputSheet> MakeSheet() override { return std::make_unique<CModelPropSheet>(this, m_window); }
};

const AsciiMember& ModelFileMember();

std::span<const ResourceString> ModelSheetStrings();
std::vector<const DlgTemplate*> ModelSheetTemplates();

}  // namespace vx
