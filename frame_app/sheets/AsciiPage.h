#pragma once
// The command-file pages: the first tab of a sheet, which writes the texts of the sheet's pages to
// a command file (Export!) and sorts a command file's lines to the pages that own their commands
// (Import!). The pages are one family driven by a member table (AsciiMember): the file kind, the
// blocks the file holds in their order, and where the members differ. A command-file page never
// changes the model: imported lines wait in the pages until they are applied.
#include <span>
#include <string>

#include "frame_app/sheets/InputSheet.h"

namespace vx {

// One block of a command file: its include check box, its headline and the page text it writes
// (groupCode 0: a block that writes only its separator and headline).
struct AsciiBlock {
    int checkId;
    int checkTextId;        // 0: the template's own text
    const char* checkText;  // the template's text
    int headlineId;
    int groupCode;
    const char* headline = nullptr;  // a fixed headline, in place of headlineId's string
};

struct AsciiMember {
    const char* pageClass;
    int templateId;
    const char* extension;
    const char* filter;
    std::span<const AsciiBlock> blocks;
    bool browseAsks;          // Browse... asks the change permission first
    bool browseCuts;          // Browse... cuts the extension off the chosen name
    bool confirmBeforeRead;   // the edit confirmation comes before reading and declining stops it
    bool refreshAfterImport;  // the file field and the typed pages shown again after an import
    bool okAfterCancel;       // "OK" on 1054 after a cancelled export too
    // A command type the sheet counts as its own but has no page for: an import leaves its lines
    // and says once how many it left (the note's "%i" is the count; one line has its own note).
    int untakenType = 0;
    const char* untakenNote = nullptr;
    const char* untakenNoteOne = nullptr;
};

class CAsciiFilePage : public CPropertyPage {
public:
    static constexpr int kIdFile = 1413, kIdBrowse = 1201, kIdImport = 1419, kIdExport = 1420;
    static constexpr int kIdAdd = 1050, kIdReplace = 1051, kIdHeadlines = 1421;
    static constexpr int kMaxBlocks = 9;

    CAsciiFilePage(const DlgTemplate& tpl, const AsciiMember& member);
    const AsciiMember& Member() const { return m_member; }

    // The buttons as the user presses them.
    void OnBrowse();
    void OnExport();
    void OnImport();
    // Sorts the lines of a command file's text to the sheet's pages (mode 1 empties them first);
    // the number of lines placed. Lines of the member's untaken type are counted and reported.
    int ImportText(const std::string& fileText, int mode);
    // The file's text: the sheet's blocks as the check boxes choose, with CR LF line ends.
    std::string ExportText();

    std::string m_fileName;
    int m_mode = 1;  // 0 add, 1 replace
    int m_headlines = 1;
    int m_include[kMaxBlocks] = {1, 1, 1, 1, 1, 1, 1, 1, 1};

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange& dx) override;
    bool OnCommand(int id, unsigned code) override;

private:
    CInputSheet* Sheet() const { return dynamic_cast<CInputSheet*>(GetSheet()); }
    void CutExtension();
    std::string WithExtension() const;
    const AsciiMember& m_member;
};

// The export text of a sheet: with headlines the project's name first; then each included block
// as its separator and the text of its page.
std::string ComposeExportText(const CInputSheet& sheet, std::span<const AsciiBlock> blocks, const int* flags);

// The structure sheet's member.
const AsciiMember& StructureFileMember();

}  // namespace vx
