#pragma once
// The load-combination sheet ("Ord. load comb."): the command-file page, the ordinary, sorted and
// sorted-line combination pages and the buckling-design page, in their frame window. Its kinds,
// in apply order, are ordinary combinations (1301), sorted combinations (1302), sorted
// combination lines (1303) and buckling design (1502). Applying a combination kind also
// recomputes the combination results from the analysis results already in the project, while a
// small progress window (CMLessMsgDlg) shows the step. Its edit guard never asks: the combination
// results are recomputed on every apply anyway.
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "frame_app/sheets/AsciiPage.h"
#include "frame_app/sheets/InputSheet.h"
#include "platform/Progress.h"
#include "platform/ui/ResourceModule.h"

namespace vx {

// The modeless progress window of the combination run: a caption and one static text (1258)
// that shows the current step. Its creator destroys it when the work is done.
class CMLessMsgDlg : public CDialog {
public:
    static constexpr int kTemplateId = 159, kIdStatus = 1258;
    CMLessMsgDlg();
    static const DlgTemplate& Template();
    // Makes the window with the sheet as parent and the caption "Processing loadcombinations".
    bool Create(CWnd* parent);
    // The static text as the combination run's status line.
    CStaticText* Status() { return &m_status; }

private:
    class CStatusLine : public CStaticText {
    public:
        explicit CStatusLine(CMLessMsgDlg& dlg) : m_dlg(dlg) {}
        void SetWindowText(const std::string& text) override;

    private:
        CMLessMsgDlg& m_dlg;
    };
    CStatusLine m_status;
};

class CAsciiCombPrP : public CAsciiFilePage {
public:
    CAsciiCombPrP();
};

class CLoadCombPropSheet : public CInputSheet {
public:
    static constexpr unsigned kCloseMessage = 10;  // WM_USER + 10
    static constexpr unsigned kHelpContext = 184;
    // flags[0] headings; flags[1..3] the ordinary, sorted and sorted-line blocks.
    static constexpr int kExportFlags = 4;
    // "No results to combine!\r\nHave you performed Solve?"
    static constexpr int kStrNoResults = 63210;
    CLoadCombPropSheet(CWnd* frame, CFrameInput* window);
    ~CLoadCombPropSheet() override;
    static std::span<const InputKind> LoadCombKinds();

    CAsciiCombPrP& GetAsciiPage() { return m_ascii; }
    // The page of a tab (null for the command-file page).
    CInputPage* GetInputPage(int tab) const;

    // The apply operations by kind (each returns 1 when messages is not empty afterwards). The
    // status line is the caller's progress window, or null: the operations that compute then
    // show a progress window of their own.
    int ApplyOrdCombText(const std::string& text, std::string& messages, CStaticText* status = nullptr);
    int ApplySortCombText(const std::string& text, std::string& messages, CStaticText* status = nullptr);
    int ApplySortLineText(const std::string& text, std::string& messages, CStaticText* status = nullptr);
    int ApplyBucklDesText(const std::string& text, std::string& messages) { return ApplyGroup(1502, text, messages); }

    void ApplyAllPages() override;
    void ComposeExportText(const int flags[kExportFlags], std::string* out);
    void UpdatePageControls() { RefreshPages(); }

    // The last step a status line was given (the frame writes its own progress after it).
    const std::string& LastStep() const { return m_lastStep; }

    // ---- The follow-ups of the three combination kinds (after the interpreter ran).
    void AfterOrdCombs();
    void AfterSortCombs();
    void AfterSortLines();

protected:
    unsigned CloseMessage() const override { return kCloseMessage; }
    unsigned HelpContext() const override { return kHelpContext; }
    void DataChanged() override;
    void ApplyAllRow(const InputKind& kind, std::string& messages) override;

private:
    // The caller's status line, or a progress window of this sheet's own while `work` runs.
    template <class Work> void WithStatus(Work work);
    int ApplyWithStatus(int groupCode, const std::string& text, std::string& messages, CStaticText* status);
    // Says so, in the status line or a box of the frame, when the store holds no analysis result.
    bool NoResults();
    void ShowStep(CStaticText* status, const std::string& text);
    CAsciiCombPrP m_ascii;
    CStaticText* m_status = nullptr;
    std::string m_lastStep;
};

class CLoadCombPropFrame : public CInputSheetFrame {
public:
    using CInputSheetFrame::CInputSheetFrame;
    CLoadCombPropSheet* GetLoadCombSheet() const { return static_cast<CLoadCombPropSheet*>(m_sheet.get()); }

protected:
    std::unique_ptr<CInputSheet> MakeSheet() override { return std::make_unique<CLoadCombPropSheet>(this, m_window); }
};

// The load-combination sheet's member of the command-file family.
const AsciiMember& LoadCombFileMember();

std::span<const ResourceString> LoadCombSheetStrings();
std::vector<const DlgTemplate*> LoadCombSheetTemplates();

}  // namespace vx
