#pragma once
// The reference-line sheet ("Reference Line Input"): the command-file page for "*.rfl" files, six
// text pages (reference lines 901, axes 902, horizontal segments 903, vertical segments 904,
// coordinate points 905, columns 906, applied in that order) and the road-model import page.
//
// Applying the reference lines never empties a line: the text runs into a scratch model and the
// model's lines are reconciled with it, a line missing from the text deleted and a line whose
// type changes retyped or remade only when the user says so. The other kinds replace their
// objects on every line. Apply all rebuilds nodes and supports afterwards, since nodes may stand
// on the lines that changed.
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "frame_app/sheets/AsciiPage.h"
#include "frame_app/sheets/InputSheet.h"
#include "platform/ui/ResourceModule.h"

namespace vx {

class CRefLineZelpPrP;

// The command-file page of "*.rfl" files.
class CAsciiRefLinePrP : public CAsciiFilePage {
public:
    CAsciiRefLinePrP();
};

class CRefLinePropSheet : public CInputSheet {
public:
    static constexpr unsigned kCloseMessage = 12;  // WM_USER + 12
    static constexpr unsigned kHelpContext = 400;
    // include[0] headlines; include[1..6] reference lines, axes, horizontal and vertical
    // segments, coordinates, columns.
    static constexpr int kExportFlags = 7;
    // Tabs: 0 the command file, 1..6 the text pages, 7 the road-model page.
    static constexpr int kTabRoadModel = 7;

    CRefLinePropSheet(CWnd* frame, CFrameInput* window);
    ~CRefLinePropSheet() override;
    static std::span<const InputKind> RefLineKinds();

    CAsciiRefLinePrP& GetAsciiPage() { return m_ascii; }
    // The text page of a tab (1..6; null otherwise).
    CInputPage* GetInputPage(int tab) const;
    CRefLineZelpPrP& GetRoadModelPage() { return *m_zelp; }

    // The apply operations (1 when the messages text is not empty afterwards).
    int ApplyRefLineText(const std::string& text, std::string& messages);
    int ApplyAxisText(const std::string& text, std::string& messages) { return ApplyGroup(902, text, messages); }
    int ApplyHorGeomText(const std::string& text, std::string& messages) { return ApplyGroup(903, text, messages); }
    int ApplyVerGeomText(const std::string& text, std::string& messages) { return ApplyGroup(904, text, messages); }
    int ApplyCoordText(const std::string& text, std::string& messages) { return ApplyGroup(905, text, messages); }
    int ApplyColumnText(const std::string& text, std::string& messages) { return ApplyGroup(906, text, messages); }
    int ApplyKind(const InputKind& kind, const std::string& text, std::string& messages) override;

    void ApplyAllPages() override;
    // One REFLINE line per reference line of the model; one RFLAXIS line per axis.
    std::string ListRefLines() const;
    std::string ListRefLineAxes() const;
    void ComposeExportText(const int include[kExportFlags], std::string* out);
    void UpdatePageControls() { RefreshPages(); }

    // What the copy dialog hands over after it made a line: its RFLHORI and RFLVERT lines are
    // appended to the two pages' texts and shown in their boxes at once (so that a box the user
    // typed into still holds everything that will be applied), the reference-line text becomes
    // the model's listing, and the sheet has pending input.
    void TakeCopiedGeometry(const std::string& horLines, const std::string& verLines);

protected:
    unsigned CloseMessage() const override { return kCloseMessage; }
    unsigned HelpContext() const override { return kHelpContext; }
    void DataChanged() override;

private:
    CAsciiRefLinePrP m_ascii;
    std::unique_ptr<CRefLineZelpPrP> m_zelp;
};

class CRefLinePropFrame : public CInputSheetFrame {
public:
    using CInputSheetFrame::CInputSheetFrame;
    CRefLinePropSheet* GetRefLineSheet() const { return static_cast<CRefLinePropSheet*>(m_sheet.get()); }

protected:
    std::unique_ptr<CInputSheet> MakeSheet() override { return std::make_unique<CRefLinePropSheet>(this, m_window); }
};

const AsciiMember& RefLineFileMember();

std::span<const ResourceString> RefLineSheetStrings();
std::vector<const DlgTemplate*> RefLineSheetTemplates();

}  // namespace vx
