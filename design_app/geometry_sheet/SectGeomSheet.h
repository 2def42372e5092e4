#pragma once
// CSectGeomSheet: the design program's older sheet for the outline of one key section, with a
// rectangular, a circular and a general page (RectGeomPage.h, CircGeomPage.h, GenGeomPage.h).
// The caller constructs the sheet with the cross-section window as parent, sets the new-section
// flag and the model, gives each page its key section and reference line number, adds the pages
// and runs the sheet; after OK it reads the active page kind and the chosen page's fields.
//
// CGeomPage is what the three pages share: identification (station or section number, name),
// the connection to the reference line, the three parameter-set combos, the station check and
// activation. The pages keep what the user typed in public fields; only the general page changes
// its key section (the point list, in place). Neither the sheet nor a page owns the model, the
// key section or the window; the pages belong to the caller. While a page is active the window
// shows the page's key section without owning it (CSectionDesignDlg::ShowSection) and gets its
// own working copy back when the sheet ends.
#include <string>

#include "platform/ui/PropertySheet.h"

class CKeySection;
class CStructure;

namespace vx {
class CSectionDesignDlg;
}

namespace vx::design {

class CSectGeomSheet : public CPropertySheet {
public:
    static constexpr unsigned kHelpContext = 134;
    // The kinds of page, written into m_nActivePageKind by the page activated last.
    enum PageKind : int { kRectangular = 0, kCircular = 1, kGeneral = 2 };

    // The caption by string id or text; the parent is expected to be the cross-section window.
    // Neither adds a page.
    CSectGeomSheet(unsigned captionId, CWnd* parent, unsigned firstPage = 0);
    CSectGeomSheet(const std::string& caption, CWnd* parent, unsigned firstPage = 0);
    ~CSectGeomSheet() override;

    // Runs the sheet modally; afterwards the window draws its own section again.
    int DoModal();
    // Called by every page's OK; nothing of its own to do.
    void OnPageOK() {}
    void OnHelp();

    int m_nActivePageKind = -1;          // kind of the page activated last; -1 before any
    int m_bNewSection = 0;               // 1: the sheet defines a new key section
    CStructure* m_pStructure = nullptr;  // not owned
    int m_bUpdateEffThickness = 0;       // the rectangular or circular page's check box 1662
    CWnd* m_pSectionWnd = nullptr;       // the parent given to the constructor; not owned

    // The section window, when the parent is one.
    CSectionDesignDlg* GetSectionWindow() const;

protected:
    void OnMove(int x, int y) override;
    bool OnCommand(int id, unsigned code) override;

private:
    void GiveWindowItsSection();
};

// The shared part of the three pages. The order of the controls' data exchange is the page's own.
class CGeomPage : public CPropertyPage {
public:
    // ---- Controls every page template has
    enum : int {
        kIdIdentGroup = 1752,
        kIdStationLabel = 1008,
        kIdStation = 1007,
        kIdSectionNo = 1799,
        kIdNameLabel = 1009,
        kIdName = 1010,
        kIdConnectionGroup = 1527,
        kIdInCentre = 1364,
        kIdOffsetCentre = 1365,
        kIdInPoint = 1366,
        kIdOffsetPoint = 1367,
        kIdPointNoLabel = 1711,
        kIdPointNo = 1393,
        kIdDeltaXLabel = 1952,
        kIdDeltaX = 1395,
        kIdDeltaXUnit = 1646,
        kIdDeltaYLabel = 1953,
        kIdDeltaY = 1394,
        kIdDeltaYUnit = 1647,
        kIdSetGroup = 1526,
        kIdMatLabel = 1657,
        kIdConcrMat = 1660,
        kIdConcrDesLabel = 1658,
        kIdConcrDes = 1373,
        kIdSectDesLabel = 1659,
        kIdSectDes = 1374,
    };
    // Messages of the pages (string ids).
    enum : int { kMsgStation = 40001 };
    static constexpr int kMaxNameChars = 20;
    static constexpr int kMaxSectionNo = 30000;

    // ---- Set by the caller before the sheet runs
    CKeySection* m_pKeySection = nullptr;  // not owned
    int m_nRefLineNo = 0;                  // 0: the section lies on no reference line

    // ---- Read back after the sheet ran
    CSectGeomSheet* m_pSheet = nullptr;
    CSectionDesignDlg* m_pSectionWnd = nullptr;
    CStructure* m_pStructure = nullptr;
    double m_dInitStation = 0.0;
    int m_nInitSectionNo = 0;
    int m_nConcrMatParNo = -1, m_nConcrDesParNo = -1, m_nSectDesParNo = -1;
    int m_nConnectionType = 0;  // 1 to 4, set by the connection radio handlers
    std::string m_Name;
    double m_dStation = 0.0;
    int m_nPointNo = 0;
    double m_dDeltaX = 0.0, m_dDeltaY = 0.0;  // m
    int m_nConnection = 0;                    // radio index 0 to 3 of 1364 to 1367
    int m_nSectionNo = 0;

    int GetPageKind() const { return m_kind; }

    // ---- Connection radio handlers
    void OnInCentreOfGravity();
    void OnOffsetToCentreOfGravity();
    void OnInSectionPoint();
    void OnOffsetToSectionPoint();
    // ---- Combo fillers
    void FillConcrMatParCombo();
    void FillConcrDesParCombo();
    void FillSectDesParCombo();

protected:
    CGeomPage(const DlgTemplate& tpl, int kind, int defaultNameId, const char* matFormat);

    bool OnInitDialog() override;
    bool OnSetActive() override;
    bool OnKillActive() override;
    bool OnApply() override;
    bool OnCommand(int id, unsigned code) override;

    // The data exchange of the shared fields (each page calls it from its own).
    void ExchangeShared(CDataExchange& dx);
    // Step 7 of the initialisation: the page's own settings for a new or an existing section.
    virtual void InitOwnSettings() {}
    // Step 9: what the general page prepares after the combos.
    virtual void InitAfterCombos() {}
    // Before activation (the rectangular page reads its controls first).
    virtual void BeforeActivate() {}
    // The page's check on leaving: true when it may be left.
    virtual bool CheckOnLeave() = 0;
    // The station or section number check: true when accepted; false after message 40001.
    bool CheckStation();
    // An error box of the key section with the text of the string id.
    void Message(int textId) const;
    void ShowControls(std::initializer_list<int> ids, bool show);
    void EnableControls(std::initializer_list<int> ids, bool enable);

private:
    int m_kind;
    int m_defaultNameId;
    const char* m_matFormat;
};

}  // namespace vx::design
