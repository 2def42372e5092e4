#pragma once
// The cross-section geometry window: a popup frame "Cross sections" (CSectGeomFrame) holding a
// modeless sheet (CSectGeomSheet) of seven pages: the input file, then one page per input group
// of the section sub-language (sections, dimensions, points, panels, connections, faces).
// The window never builds key sections itself: each group page holds the command text of its
// group, and applying a group clears in the model exactly what that group defines and runs the
// text through the interpreter. "Apply All" runs the six groups and stores their texts in the
// model, where the window finds them again the next time it opens.
// The host document (the caller's, may be null) hears what happened through view hints. The
// frame owns the sheet; the sheet owns its pages. Neither owns the model or the document.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/ui/PropertySheet.h"

class CStructure;
class CSectGeomSheet;
class CSectGroupPage;

class CSectGeomFrame : public vx::CFrameWnd {
public:
    // The view hints the host document gets.
    static constexpr long kHintClosed = 0x413, kHintSectionsRebuilt = 0x432, kHintGeometryChanged = 0x433,
                          kHintMoved = 0x434, kHintInputEdited = 0x436;
    // The hosts' requests: "Apply All" when something was modified (and then hide, for the
    // second).
    static constexpr unsigned kApplyRequest = vx::WM_USER + 60, kApplyAndHideRequest = vx::WM_USER + 61;
    // The frame is this much taller than the sheet; the sheet's buttons stand in the difference.
    static constexpr int kButtonBand = 40;

    CSectGeomFrame(CStructure* structure, std::intptr_t document);
    ~CSectGeomFrame() override;
    // Makes the frame with its sheet, sized to the sheet and centred, and the sheet's three
    // buttons below its pages; false when the sheet cannot be made.
    bool Create(vx::CWnd* owner);
    CSectGeomSheet* GetSheet() const { return m_sheet.get(); }
    CStructure* GetStructure() const { return m_structure; }
    // Sends a hint to the host document; nothing without one.
    void SendHint(long hint) const;

protected:
    void OnClose() override;
    void OnMove(int x, int y) override;
    void OnActivate(unsigned state, vx::CWnd* other) override;
    std::int64_t OnMessage(unsigned msg, std::uint64_t wParam, std::int64_t lParam) override;
    bool OnCommand(int id, unsigned code) override;

private:
    CStructure* m_structure;
    std::intptr_t m_document;
    std::unique_ptr<CSectGeomSheet> m_sheet;
};

class CSectGeomSheet : public vx::CPropertySheet {
public:
    static constexpr int kIdClose = 1054, kIdApplyAll = 1055, kIdHelp = 1056;
    // The tabs after the input-file page, in tab order.
    enum Group { kSection, kDimension, kPoint, kPanel, kConnection, kFace, kGroupCount };
    // Per group: the code of its stored text, the keyword of its lines and that keyword's number.
    struct GroupRow {
        int code;
        const char* keyword;
        int keywordNo;
    };
    static const GroupRow& Row(int group);

    explicit CSectGeomSheet(CSectGeomFrame* frame);
    ~CSectGeomSheet() override;
    // The sheet's buttons (children of the frame, which hands their clicks here): false for
    // another id.
    bool PressButton(int id);

    CStructure* GetStructure() const { return m_structure; }
    CSectGeomFrame* GetFrame() const { return m_frame; }
    CSectGroupPage* GetGroupPage(int group) const;
    int IsModified() const { return m_modified; }
    int IsEditConfirmed() const { return m_editConfirmed; }

    // Whether the user may edit input while results exist: 0 go on, 1 refused. Asks once.
    int ConfirmInputEdit();
    // Button 1055, and button 1054 (which applies first when something was modified).
    void ApplyAllPages();
    void OnCloseButton();

    // ---- The group routines: each runs a page's text (not stored) after clearing what the
    // group defines; 1 when the messages text is not empty afterwards. The section group is
    // all or nothing: when a line fails, the sections are put back as they were
    // (SectionGroupFailed then says so until the next run).
    int ApplySectionGroup(std::string* text, std::string* messages);
    int ApplyDimensionGroup(std::string* text, std::string* messages);
    int ApplyPointGroup(std::string* text, std::string* messages);
    int ApplyPanelGroup(std::string* text, std::string* messages);
    int ApplyConnectionGroup(std::string* text, std::string* messages);
    int ApplyFaceGroup(std::string* text, std::string* messages);
    int ApplyGroup(int group, std::string* text, std::string* messages);
    bool SectionGroupFailed() const { return m_sectionFailed; }
    // Whether two stations of one line name the same section.
    static bool SameStation(double a, double b);

    // ---- Services of the input-file page: on the group pages in tab order; collecting and
    // refreshing skip a page whose window is not made yet.
    void CollectPageTexts();
    void RefreshPages();
    void ClearPageTexts();
    // Appends the line to the page whose keyword number it is (emptied first when append is 0);
    // any other number does nothing.
    void AddImportedLine(int keywordNo, int append, const std::string& line);
    void ComposeExportText(int headlines, std::string* output);

    // A group was applied or the user agreed to edit: the modified flag is set and button 1054
    // reads "OK" (ShowOk alone after an export).
    void MarkModified();
    void ShowOk();
    // The error and warning dialog with its "Close" button, under the library's resources.
    static void ShowMessages(const std::string& messages);
    // Whether this program may change the model now (the model says why not).
    bool CanChange() const;

protected:
    void OnClose() override;

private:
    int RunCleared(int group, std::string* text, std::string* messages);
    // Runs a group's text as the stored text of its group code (CStructure::RunASCIICommand).
    int RunGroupText(int group, const std::string* text, std::string* messages);
    CSectGeomFrame* m_frame;
    CStructure* m_structure;
    std::unique_ptr<vx::CPropertyPage> m_pages[kGroupCount + 1];
    int m_modified = 0;
    int m_editConfirmed = 0;
    bool m_sectionFailed = false;
};
