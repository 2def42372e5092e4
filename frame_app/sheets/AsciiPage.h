#pragma once
// The command-file pages: the first tab of a sheet, which writes the texts of the sheet's pages to
// a command file (Export!) and sorts a command file's lines to the pages that own their commands
// (Import!). The pages are one family driven by a member table (AsciiMember): the file kind, the
// blocks the file holds in their order, and where the members differ. A command-file page never
// changes the model: imported lines wait in the pages until they are applied.
#include <array>
#include <cstddef>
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

// Where the include check boxes of a command-file page stand, on a page whose three group boxes
// are `groupWidth` wide: the first `leftRows` blocks down the left column, the others down the
// right column from `rightX`, each box `checkWidth` wide and 11 units below the one above; the
// headlines box at `headlines`.
struct AsciiLayout {
    int groupWidth;
    int leftRows;
    int rightX;
    int checkWidth;
    DlgRect headlines;
};

// The controls of a command-file page, in tab order: the file group (the name and Browse...), the
// add-or-replace group, the include group with one check box a block in the blocks' order (its
// text the block's check text) and the headlines box, then Import! and Export!. Every member of
// the family lays its page out this way; only the blocks and their columns differ.
template <std::size_t N>
constexpr std::array<DlgControl, N + 11> AsciiPageControls(const AsciiBlock (&blocks)[N], const AsciiLayout& at) {
    static_assert(N <= CAsciiFilePage::kMaxBlocks, "one include flag a block");
    using A = CAsciiFilePage;
    // The groups stand 7 units in from the page's left edge, and what they hold ends 7 units
    // short of their right edge: at x = groupWidth.
    const int right = at.groupWidth;
    std::array<DlgControl, N + 11> c{};
    std::size_t n = 0;
    c[n++] = {1053, CtlKind::GroupBox, nullptr, 62001, {7, 7, at.groupWidth, 34}, 0};
    c[n++] = {1047, CtlKind::Static, nullptr, 62002, {14, 22, 20, 8}, 0};
    c[n++] = {A::kIdFile, CtlKind::Edit, "", 0, {36, 20, right - 60 - 36, 13}, CS_BORDER | CS_TABSTOP};
    c[n++] = {A::kIdBrowse, CtlKind::PushButton, nullptr, 62003, {right - 54, 19, 54, 14}, CS_TABSTOP};
    c[n++] = {1409, CtlKind::GroupBox, nullptr, 62004, {7, 46, at.groupWidth, 36}, 0};
    c[n++] = {A::kIdAdd, CtlKind::RadioButton, nullptr, 62005, {14, 57, right - 14, 10}, CS_GROUP | CS_TABSTOP};
    c[n++] = {A::kIdReplace, CtlKind::RadioButton, nullptr, 62006, {14, 69, right - 14, 10}, 0};
    c[n++] = {1410, CtlKind::GroupBox, nullptr, 62007, {7, 87, at.groupWidth, 68}, 0};
    for (std::size_t i = 0; i < N; ++i) {
        const AsciiBlock& b = blocks[i];
        const bool left = static_cast<int>(i) < at.leftRows;
        const int row = left ? static_cast<int>(i) : static_cast<int>(i) - at.leftRows;
        // A box with a string number takes its text from the string table alone.
        c[n++] = {b.checkId,
                  CtlKind::CheckBox,
                  b.checkTextId ? nullptr : b.checkText,
                  b.checkTextId,
                  {left ? 14 : at.rightX, 98 + 11 * row, at.checkWidth, 10},
                  i == 0 ? CS_GROUP | CS_TABSTOP : CS_TABSTOP};
    }
    c[n++] = {A::kIdHeadlines, CtlKind::CheckBox, nullptr, 62017, at.headlines, CS_TABSTOP};
    c[n++] = {A::kIdImport, CtlKind::PushButton, nullptr, 62015, {7, 160, 50, 14}, CS_TABSTOP};
    c[n++] = {A::kIdExport, CtlKind::PushButton, nullptr, 62016, {64, 160, 50, 14}, CS_TABSTOP};
    return c;
}

// The export text of a sheet: with headlines the project's name first; then each included block
// as its separator and the text of its page.
std::string ComposeExportText(const CInputSheet& sheet, std::span<const AsciiBlock> blocks, const int* flags);

}  // namespace vx
