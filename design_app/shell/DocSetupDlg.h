#pragma once
// What the design report contains, in two modal dialogs of the report view. CDocSetupDlg
// (template 263, "Document setup") switches the front page, the table of contents and the eight
// chapters and sets the figure frame height; a "Specify" button per chapter opens CChapSetupDlg
// (template 265) for that chapter's parts, or the figure list (CChapPlSetupDlg) for chapter 5.
// Everything is done on a working copy of the report that replaces the model's report only on
// OK; Cancel deletes the copy, also after confirmed "Specify" dialogs.
#include <memory>

#include "platform/ui/Dialog.h"

class CDesignDoc;
class CStructure;

namespace vx {

class CVexaDesignDoc;

class CChapSetupDlg : public CDialog {
public:
    static constexpr int kTemplateId = 265, kIdGroup = 1976, kParts = 12;
    // The part boxes, parts 1 to 12, top to bottom.
    static constexpr int kPartIds[kParts] = {1370, 1372, 1389, 1963, 1964, 1965, 1966, 1967, 1968, 1969, 1970, 1971};
    static const DlgTemplate& Template();
    explicit CChapSetupDlg(CWnd* parent = nullptr);

    // Set by the caller, read back after OK. Boxes of parts the chapter does not have are hidden;
    // their flags pass through unchanged.
    int m_ChapterNo = 0;
    int m_Incl[kParts] = {};

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange& dx) override;
};

class CDocSetupDlg : public CDialog {
public:
    static constexpr int kTemplateId = 263;
    enum : int {
        kIdFrontPage = 1308,
        kIdContents = 1359,
        kIdFrame = 1437,
        kIdHeight = 1373,
        kIdSpecifyFront = 1325,
        kIdSpecifyFirst = 1327,  // 1327 to 1334: chapters 1 to 8
    };
    // The chapter boxes 1 to 8.
    static constexpr int kChapterIds[8] = {1309, 1310, 1311, 1312, 1313, 1314, 1315, 1316};
    static constexpr int kMinHeight = 50, kMaxHeight = 120;  // mm
    static const DlgTemplate& Template();
    CDocSetupDlg();
    ~CDocSetupDlg() override;

    // Set by the caller before the dialog is shown.
    CVexaDesignDoc* m_pDoc = nullptr;
    CStructure* m_pStructure = nullptr;

    int m_InclChap[8] = {};
    int m_PlotHeight = 0;  // mm
    int m_InclFrontPage = 0, m_InclContents = 0;

    // The working copy while the dialog is open; null before and after.
    CDesignDoc* GetWorkingCopy() const { return m_pWork.get(); }

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange& dx) override;
    void OnOK() override;
    void OnCancel() override;
    bool OnCommand(int id, unsigned code) override;

private:
    // The "Specify" dialog of a chapter on the working copy.
    void Specify(int chapter);

    std::unique_ptr<CDesignDoc> m_pWork;
};

}  // namespace vx
