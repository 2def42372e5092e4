#pragma once
// What is calculated: the calculation-group page (CALCGRP lines: a kind of calculation and the
// range of load cases, traffic loads, spectra or modes it covers), the analyses page (ANALYSIS
// lines: a model, a calculation group and an analysis setup bound together) and the analysis
// setup dialog the analyses page opens, which makes and deletes setups in the model directly.
// The pages belong to the models-and-analyses sheet; their kinds are calculation groups (1204,
// change 704, 99) and analyses (1205, change 706, 99).
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "frame_app/sheets/InputSheet.h"
#include "platform/ui/ResourceModule.h"

namespace vx {

class CCalcGroupPrP : public CInputPage {
public:
    static constexpr int kIdNumber = 1102, kIdName = 1103, kIdType = 1749, kIdFrom = 1093, kIdTo = 1049, kIdStep = 1050,
                         kIdAvailable = 1748, kIdRangeGroup = 1733, kIdFromLabel = 1088, kIdToLabel = 1089,
                         kIdStepLabel = 1090, kIdAvailableLabel = 1616;
    explicit CCalcGroupPrP(const InputKind& kind);
    int m_number = 0, m_type = 0, m_from = 0, m_to = 0, m_step = 0;
    std::string m_name;

    // The type chosen in 1749 takes effect: labels, shown fields and the available list.
    void OnTypeChange();

protected:
    bool OnInitDialog() override;
    bool OnCommand(int id, unsigned code) override;
    void DoDataExchange(CDataExchange& dx) override;
    bool ComposeLine(std::string& line) override;
    bool MessagesBeforeRefresh() const override { return true; }
};

class CAnalysisPrP : public CInputPage {
public:
    static constexpr int kIdModels = 1749, kIdGroups = 1751, kIdSetups = 1753, kIdName = 1100, kIdTime = 1101,
                         kIdNumber = 1785, kIdMore = 1083;
    explicit CAnalysisPrP(const InputKind& kind);
    int m_number = 0, m_model = 0, m_group = 0, m_setup = 0;
    double m_time = 0.0;
    std::string m_name;

    // Each list refilled from the model, its first entry selected and its number taken.
    void FillModelList();
    void FillGroupList();
    void FillSetupList();

protected:
    bool OnInitDialog() override;
    bool OnCommand(int id, unsigned code) override;
    void DoDataExchange(CDataExchange& dx) override;
    bool ComposeLine(std::string& line) override;
    bool AsksOnApply() const override { return true; }
    bool MessagesBeforeRefresh() const override { return true; }

private:
    void TakeSelection(int listId, int& number);
};

// The modal setup dialog: Apply makes (or replaces) the setup of the number with the name and
// the include-axial box; Delete removes the selected setup unless an analysis uses it.
class CAnalysisSetupDlg : public CDialog {
public:
    static constexpr int kIdSetups = 2082, kIdAxial = 1533, kIdName = 1178, kIdNumber = 1007, kIdApply = 1118,
                         kIdClose = 1119, kIdDelete = 1092;
    explicit CAnalysisSetupDlg(CAnalysisPrP* page);
    static const DlgTemplate& Template();
    int m_includeAxial = 0, m_number = 0;
    std::string m_name;

protected:
    bool OnInitDialog() override;
    bool OnCommand(int id, unsigned code) override;
    void DoDataExchange(CDataExchange& dx) override;
    void OnCancel() override;

private:
    void FillSetups(int givenNumber, bool given);
    void OnSelChange();
    void OnApply();
    void OnDelete();
    CStructure* m_model = nullptr;
    CAnalysisPrP* m_page;
};

// The kinds of the two pages (calculation groups, then analyses) and a page of a kind.
std::span<const InputKind> AnalysisKinds();
std::unique_ptr<CInputPage> MakeAnalysisPage(const InputKind& kind);

std::span<const ResourceString> AnalysisPageStrings();
std::vector<const DlgTemplate*> AnalysisPageTemplates();

}  // namespace vx
