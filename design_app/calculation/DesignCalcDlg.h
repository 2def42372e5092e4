#pragma once
// CDesignCalcDlg: the design program's window "Design calculations", a resizable modal dialog
// with its own menu (225) and tool bar (228). From it the user edits the design setups
// (CDesignSetupDlg), runs them (CCalculateDlg),
// sets the convergence limits (CConvOptionsDlg), deletes the design results, and reads the result
// listing of the working order block by block as utilisation ratios or values, with or without
// maxima; the four outputs send the listing to the report, a file or the printer, or save the
// project.
//
// The window owns its working order and the listing's text blocks; it never owns the model or the
// document. However it closes, its order passes to the document, and the next opening starts from
// a copy of it. Commands it does not handle itself (save, error file, help, about) travel to the
// main window's chain.
#include <memory>
#include <string>
#include <vector>

#include "platform/DrawTypes.h"
#include "platform/ui/Dialog.h"

class CDesignResOrder;
class CStructure;

namespace vx {

class CVexaDesignDoc;

class CDesignCalcDlg : public CDialog {
public:
    static constexpr int kTemplateId = 249, kMenuId = 225, kToolBarId = 228;
    // ---- Controls
    static constexpr int kIdListing = 1801, kIdStatusLabel = 1380, kIdStatus = 1908, kIdPrevious = 1977, kIdNext = 1978;
    // ---- Commands of menu 225 and tool bar 228 (each tool button does what its menu item does)
    enum : int {
        ID_SETUP = 32907,
        ID_SETUP_BUTTON = 32964,
        ID_RUN = 32943,
        ID_RUN_BUTTON = 32853,
        ID_CONVERGENCE = 33070,
        ID_DELETE_RESULTS = 33010,
        ID_LIST_RESULTS = 32937,
        ID_LIST_RESULTS_BUTTON = 32940,
        ID_COPY_TO_DOCUMENT = 32786,
        ID_COPY_TO_DOCUMENT_BUTTON = 32941,
        ID_LISTING_TO_FILE = 32944,
        ID_LISTING_TO_FILE_BUTTON = 32945,
        ID_PRINT_LISTING = 32938,
        ID_PRINT_LISTING_BUTTON = 32930,
        ID_SAVE_DOCUMENT = 32879,
        ID_UR = 32947,
        ID_UR_BUTTON = 32949,
        ID_VALUES = 32948,
        ID_VALUES_BUTTON = 32950,
        ID_MAX_ALL_SECTIONS = 32965,
        ID_MAX_ALL_SECTIONS_BUTTON = 32969,
        ID_MAX_ALL_COMBS = 32966,
        ID_MAX_ALL_COMBS_BUTTON = 32970,
        ID_VIEW_ERROR_FILE = 33083,
    };
    // The longest text block asked of a listing, in characters (the same on every platform).
    static constexpr int kMaxBlockLength = 32000;
    static constexpr const char* kStatusOpen = "Open!";
    static constexpr const char* kAskDeleteResults = "Do you wish to delete all calculated concrete design results?";
    static constexpr const char* kCannotOpenFile =
        "Unable to open the file:\r\n\r\n%s\r\n\r\nPlease check if file is already in use by an other program!";
    // The listing font: "Courier New", 14 logical units high.
    static constexpr int kListingFontHeight = 14;

    // One listing kind: its item code, menu command and tool button.
    struct Kind {
        int item;
        int menuId;
        int buttonId;
    };
    // In item-code order.
    static const Kind kKinds[11];

    static const DlgTemplate& Template();

    CDesignCalcDlg();
    ~CDesignCalcDlg() override;

    // ---- Set by the opener before DoModal (not owned)
    CStructure* m_pStructure = nullptr;
    CVexaDesignDoc* m_pDoc = nullptr;

    // ---- What the window holds (tests read them)
    CDesignResOrder* GetResOrder() const { return m_pResOrder.get(); }
    const std::vector<std::string>& GetListing() const { return m_listing; }
    int GetBlockNo() const { return m_nBlock; }
    // The listing blocks joined, as the file and the printer get them.
    std::string JoinedListing() const;

    // ---- Operations (menu and tool bar)
    // Builds the listing from the working order and shows its first block.
    void RefreshListing();
    // Menu checks and tool-bar states after the order; then the order's kind is listed.
    void UpdateFromResOrder();
    void OnKind(int item);
    void OnPresentation(int code);
    void OnMaxAllSections();
    void OnMaxAllCombs();
    void OnNext();
    void OnPrevious();
    void OnSetup();
    void OnRun();
    void OnConvergenceSettings();
    void OnDeleteAllResults();
    void OnListResults();
    // The outputs.
    void OnCopyListingToReport();
    void OnListingToFile();
    void OnPrintListing();
    void OnSaveDocument();

    bool DestroyWindow() override;

protected:
    bool OnInitDialog() override;
    void OnSize(unsigned type, int cx, int cy) override;

private:
    void MapCommands();
    // The model's owner check before a change (a last-seen owner value of 1): false, after the
    // class library's message, when the frame program holds the project.
    bool ChangesAllowed(int first) const;
    // The members into the controls.
    void ShowMembers();
    void ShowBlock();
    // The order passes to the document (once).
    void HandOver();

    std::unique_ptr<CDesignResOrder> m_pResOrder;
    std::vector<std::string> m_listing;
    int m_nBlock = 0;
    int m_nMaxBlockLength = kMaxBlockLength;
    std::string m_strListing;
    std::string m_strStatus;
    CFont m_font;
};

// Opens "Design calculations" modally on the document and its model, with no parent; the program's
// resources must be the current module (the application's are, for the whole run). The caller acts
// afterwards: the view rebuilds report chapters 1 to 8, the
// cross-section window reloads its section.
void OpenDesignCalculations(CVexaDesignDoc* doc);

}  // namespace vx
