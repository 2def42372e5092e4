#pragma once
// CListingDlg (template 155, "Listing", menu 156): a resizable window that shows one listing text
// in an editable fixed-pitch text control (id 1, filling the client area) and saves or prints it.
// The opener sets the text and, for the report's page layout when printing, the model; both stay
// the opener's. The file name and the saved flag live only while the dialog is open.
#include <string>

#include "platform/DrawTypes.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Print.h"

class CStructure;

class CListingDlg : public vx::CDialog {
public:
    static constexpr int kTemplateId = 155;
    static constexpr int kMenuId = 156;
    static constexpr int kTextId = 1;
    static const vx::DlgTemplate& Template();

    explicit CListingDlg(vx::CWnd* parent = nullptr);
    void SetText(const std::string& text) { m_text = text; }
    void SetStructure(CStructure* structure) { m_structure = structure; }
    int GetSaved() const { return m_saved; }
    const std::string& GetFileName() const { return m_fileName; }

    // The menu's commands.
    void OnFileSave();
    void OnFileSaveAs();
    void OnFilePrint();

protected:
    bool OnInitDialog() override;
    void OnSize(unsigned type, int cx, int cy) override;
    void OnShowWindow(bool show) override;

private:
    void ToTop();
    void Save(bool ask);
    CStructure* m_structure = nullptr;
    std::string m_text;
    std::string m_fileName = "noname.lst";
    int m_saved = 0;
};

// The sheet's text rectangle of a listing printed without a model (0.1 mm, y up): left 120, top
// 0, right 85 % and bottom -95 % of the paper's whole millimetres.
vx::CRect ListingPrintRect(const vx::PageSetup& setup);

inline constexpr const char* kNothingToList = "Noting To List";
inline constexpr const char* kUnableToOpenListing =
    "Unable to open the file:\r\n\r\n%s\r\n\r\nPlease check if file is already in use by an other program!";
inline constexpr const char* kPrinterError = "Printer Error!\nUnable to load printer.";
