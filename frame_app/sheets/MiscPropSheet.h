#pragma once
// The miscellaneous sheet ("Buckling and miscellaneous input"): the axial-force, buckling and
// member pages in their frame window. Its kinds, in apply order, are members (1800), buckling
// data (1501) and axial forces (1109); its tabs show them the other way round. Before their texts
// run, every member goes (1800), every element's buckling data and lengths are set to 0 (1501)
// and every element's axial forces go (1109). The sheet has no command-file page.
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "frame_app/sheets/InputSheet.h"
#include "platform/ui/ResourceModule.h"

class CMemResBase;

namespace vx {

// MEMBER lines: a numbered, named group of elements of type column or beam.
class CMemberPrP : public CInputPage {
public:
    static constexpr int kIdNumber = 1007, kIdName = 1178, kIdType = 1749, kIdFrom = 1771, kIdTo = 1772,
                         kIdStep = 1773;
    explicit CMemberPrP(const InputKind& kind);
    int m_number = 1, m_type = 0, m_from = 1, m_to = 1, m_step = 1;
    std::string m_name;

protected:
    bool OnInitDialog() override;
    bool OnCommand(int id, unsigned code) override;
    void DoDataExchange(CDataExchange& dx) override;
    bool ComposeLine(std::string& line) override;
    int InsertLinesInView() const override { return 7; }
    // Members hold no results: the page never asks the sheet's question.
    bool GuardsEdits() const override { return false; }
    bool MessagesBeforeRefresh() const override { return true; }
    void BeforeRefresh() override;
    void AfterApply() override;
    int ApplyTextId() const override { return 62539; }

private:
    // A member line inserted or typed is pending input: the sheet applies it when it closes.
    void MarkPending();
};

class CMiscPropSheet : public CInputSheet {
public:
    static constexpr unsigned kCloseMessage = 20;  // WM_USER + 20
    static constexpr unsigned kHelpContext = 402;
    CMiscPropSheet(CWnd* frame, CFrameInput* window);
    static std::span<const InputKind> MiscKinds();

    // The page of a tab: 0 axial forces, 1 buckling, 2 members.
    CInputPage* GetInputPage(int tab) const;
    CMemResBase* GetResultStore() const { return m_results; }

    int ApplyMemberText(const std::string& text, std::string& messages) { return ApplyGroup(1800, text, messages); }
    int ApplyBucklingText(const std::string& text, std::string& messages) { return ApplyGroup(1501, text, messages); }
    int ApplyAxialText(const std::string& text, std::string& messages) { return ApplyGroup(1109, text, messages); }

    // Input the user made without the sheet's question still waits for the sheet's apply all.
    void MarkPending() {
        m_pending = 1;
        SetOkCaption();
    }

protected:
    unsigned CloseMessage() const override { return kCloseMessage; }
    unsigned HelpContext() const override { return kHelpContext; }
    // The edit guard gives up the results of the load data; apply all those of the model.
    void DataChanged() override;
    void ApplyAllDataChanged() override;
    // Apply all empties the frame's plot lists first and rebuilds the model frame after the
    // messages.
    void PrepareApplyAll() override { EmptyFramePlotLists(); }
    void FollowApplyAll() override;

private:
    CMemResBase* m_results;
};

class CMiscPropFrame : public CInputSheetFrame {
public:
    using CInputSheetFrame::CInputSheetFrame;
    CMiscPropSheet* GetMiscSheet() const { return static_cast<CMiscPropSheet*>(m_sheet.get()); }

protected:
    std::unique_ptr<CInputSheet> MakeSheet() override { return std::make_unique<CMiscPropSheet>(this, m_window); }
};

std::vector<const DlgTemplate*> MiscSheetTemplates();

}  // namespace vx
