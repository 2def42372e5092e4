#pragma once
// CPostListDlg (template 176, "Listing of results"): the frame program's modal dialog in which the
// user picks a kind of result, the nodes, elements or modes and the loads to list, and the layout
// of the table. The choices become one result-listing order: listed at once into pages (shown page
// by page, printed, written to "*.lst", shown in the dialog library's listing window) or kept for
// the report ("Load to document"). "Customized Export" hands the selections to the export dialog.
//
// Made on the stack of the model window's "List & results..." command. It owns its page list and a
// working copy of the document's result-listing orders; only "OK" hands that copy to the document,
// Cancel leaves the document's orders alone. It never changes the model or its results.
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/ui/Dialog.h"
#include "platform/ui/ResourceModule.h"

class CFrameResOrder;
class CStructure;

namespace vx {

class CFrameInput;

class CPostListDlg : public CDialog {
public:
    static constexpr int kTemplateId = 176;
    // The controls.
    static constexpr int kIdKinds = 1748, kIdItems = 1389, kIdLoads = 1390, kIdItemLabel = 1401, kIdLoadLabel = 1402;
    static constexpr int kIdAllItems = 1489, kIdAllLoads = 1490, kIdDetails = 1492;
    static constexpr int kIdLoadcases = 1391, kIdLoadcombs = 1392, kIdTraffic = 1398, kIdSortLines = 1399;
    static constexpr int kIdLeadItem = 1396, kIdLeadLoad = 1395;
    static constexpr int kIdNoSort = 1483, kIdDescending = 1485, kIdAscending = 1486;
    static constexpr int kIdComp0 = 1477;  // 1477 to 1482
    static constexpr int kIdToDocument = 1475, kIdView = 1397, kIdNext = 1473, kIdPrevious = 1474, kIdPage = 1388;
    static constexpr int kIdPrint = 1385, kIdToFile = 1386, kIdEditor = 1400, kIdExport = 1387, kIdHelp = 1638;
    // The message the model window gets when the dialog is cancelled (it takes no action on it).
    static constexpr unsigned kCancelled = WM_USER + 9;
    static constexpr int kListingType = 6;
    static constexpr int kEditLimit = 65000;
    static constexpr const char* kNothingToList = "Noting To List";
    static constexpr const char* kFileFilter = " Result listing (*.lst)|*.lst| All files (*.*)|*.*||";
    // Strings of the boxes.
    static constexpr int kStrMorePages = 62599, kStrCannotLoad = 62716, kStrAdded = 43001, kStrReplace = 43002,
                         kStrCannotOpen = 41990;
    static const DlgTemplate& Template();

    explicit CPostListDlg(CFrameInput* modelWindow);
    ~CPostListDlg() override;

    // ---- What the export dialog reads
    CFrameInput* GetModelWindow() const { return m_modelWindow; }
    // 0 load cases, 1 load combinations, 2 traffic loads, 3 sorted combination lines.
    int GetLoadKind() const { return m_loadKind; }
    // 0 the element leads (element-major), 1 the load leads (load-major).
    int GetLeading() const { return m_leading; }
    // The numbers of the selected entries of the item and load lists, in list order.
    std::vector<int> GetSelectedElements() const;
    std::vector<int> GetSelectedLoads() const;

    // ---- The order the choices make, and what the tests read
    void FillOrder(CFrameResOrder& order) const;
    // The report's (chapter, part) of a load kind and result kind; false for a pair without one.
    static bool ChapterOf(int loadKind, int resultKind, int& chapter, int& part);
    const std::vector<std::string>& GetPages() const { return m_pages; }
    int GetCurrentPage() const { return m_current; }
    const std::vector<std::unique_ptr<CFrameResOrder>>& GetWorkingOrders() const { return m_working; }

protected:
    bool OnInitDialog() override;
    bool OnCommand(int id, unsigned code) override;
    void OnOK() override;
    void OnCancel() override;
    void OnMove(int x, int y) override;

private:
    void SetControlTexts();
    void ShowValues();
    void FillKindList();
    void OnKindChanged();
    void SetLoadKind(int loadKind);
    void SetLoadTexts();
    void FillItemList();
    void FillLoadList();
    void FillModes(int resultKind);
    void OnAll(int checkId, int listId, int& flag);
    void UpdateToDocument();
    void ReadControls();

    void ViewListing();
    void ShowPage(int index);
    void StepPage(int delta);
    void StoreInDocument();
    void Print();
    void SendToFile();
    void ListInEditor();
    void RunExport();
    CStructure* Structure() const;

    CFrameInput* m_modelWindow;
    // The choices (-1 until initialisation sets them).
    int m_resultKind = 0, m_loadKind = -1, m_leading = -1, m_sort = -1, m_sortComp = -1;
    int m_allItems = 0, m_allLoads = 0, m_details = 0;
    std::vector<std::string> m_pages;
    int m_current = -1;
    std::vector<std::unique_ptr<CFrameResOrder>> m_working;
    int m_markChapter2 = 0, m_markChapter3 = 0;
};

// The template and the strings of the listing and export dialogs, for the program's module.
std::span<const DlgTemplate* const> PostListDialogTemplates();
std::span<const ResourceString> PostListDialogStrings();

}  // namespace vx
