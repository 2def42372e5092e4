#pragma once
// CListingWindow: the body both programs' listing dialogs share. It shows one listing text in an
// editable fixed-pitch text control (id 1, filling the client area) and saves or prints it. The
// opener sets the text and, for the report's page layout when printing, the model; both stay the
// opener's. The file name and the saved flag live only while the window is open.
//
// A listing dialog derives from it with its menu commands and the report block a
// printed listing is laid out in; the window never owns a model object.
#include <memory>
#include <string>

#include "platform/DrawTypes.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Print.h"

class CDocTextBlock;
class CStructure;

class CListingWindow : public vx::CDialog {
public:
    // Both programs' listing dialogs: template 155 ("Listing"), menu 156 of each program's own.
    static constexpr int kTemplateId = 155;
    static constexpr int kMenuId = 156;
    static constexpr int kTextId = 1;
    static const vx::DlgTemplate& Template();

    void SetText(const std::string& text) { m_text = text; }
    void SetStructure(CStructure* structure) { m_structure = structure; }
    int GetSaved() const { return m_saved; }
    const std::string& GetFileName() const { return m_fileName; }

    // The menu's commands.
    void OnFileSave();
    void OnFileSaveAs();
    void OnFilePrint();

protected:
    explicit CListingWindow(vx::CWnd* parent);
    bool OnInitDialog() override;
    void OnSize(unsigned type, int cx, int cy) override;
    // The caret to the start and the text to the top.
    void ToTop();
    // The report block a printed listing is laid out in, and the figure size its pagination and
    // drawing are handed.
    virtual std::unique_ptr<CDocTextBlock> MakePrintBlock() const = 0;
    int m_printFigureSize = 0;

private:
    void Save(bool ask);
    CStructure* m_structure = nullptr;
    std::string m_text;
    std::string m_fileName = "noname.lst";
    int m_saved = 0;
};

// The sheet's text rectangle of a listing printed without a model (0.1 mm, y up): left 120, top
// 0, right 85 % and bottom -95 % of the paper's whole millimetres.
vx::CRect ListingPrintRect(const vx::PageSetup& setup);

inline constexpr const char* kUnableToOpenListing =
    "Unable to open the file:\r\n\r\n%s\r\n\r\nPlease check if file is already in use by an other program!";
inline constexpr const char* kPrinterError = "Printer Error!\nUnable to load printer.";
