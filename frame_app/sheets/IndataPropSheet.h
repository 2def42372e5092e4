#pragma once
// The structure sheet ("Geometry input"): the command-file page and the eight geometry pages of
// the frame program, in their frame window. Its kinds, in apply order, are nodes (1001),
// elements (1002), element specifications (1006), boundaries (1003), joints (1004), design
// sections (1007), masses (1008) and wind factors (1009); apply-all then re-runs the stored
// axial-force text (1109) when it is longer than 5 characters. The section page (tab 4) is the
// key-section kind: its text lives as long as the sheet and is neither restored nor stored.
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "frame_app/sheets/AsciiPage.h"
#include "frame_app/sheets/GeometryPages.h"
#include "frame_app/sheets/InputSheet.h"
#include "frame_app/sheets/InputSheetFrame.h"
#include "frame_app/sheets/StructurePages.h"
#include "platform/ui/ResourceModule.h"

namespace vx {

class CAsciiPrP : public CAsciiFilePage {
public:
    CAsciiPrP();
};

// The structure sheet's member of the command-file family.
const AsciiMember& StructureFileMember();

class CIndataPropSheet : public CInputSheet {
public:
    static constexpr unsigned kCloseMessage = 6;  // WM_USER + 6
    static constexpr unsigned kHelpContext = 143;
    explicit CIndataPropSheet(CWnd* frame, CFrameInput* window);
    static std::span<const InputKind> StructureKinds();

    CAsciiPrP& GetAsciiPage() { return m_ascii; }
    // Apply all, then the element-specification page's key sections listed again.
    void ApplyAllPages() override;

    // The apply operations by kind (each returns 1 when messages is not empty afterwards).
    int ApplyNodeText(const std::string& text, std::string& messages) { return ApplyGroup(1001, text, messages); }
    int ApplyElementText(const std::string& text, std::string& messages) { return ApplyGroup(1002, text, messages); }
    int ApplyElemSpecText(const std::string& text, std::string& messages) { return ApplyGroup(1006, text, messages); }
    int ApplyBoundCondText(const std::string& text, std::string& messages) { return ApplyGroup(1003, text, messages); }
    int ApplyJointText(const std::string& text, std::string& messages) { return ApplyGroup(1004, text, messages); }
    int ApplyDesSectText(const std::string& text, std::string& messages) { return ApplyGroup(1007, text, messages); }
    int ApplyMassText(const std::string& text, std::string& messages) { return ApplyGroup(1008, text, messages); }
    int ApplyWindFactText(const std::string& text, std::string& messages) { return ApplyGroup(1009, text, messages); }
    int ApplyAxialText(const std::string& text, std::string& messages) { return ApplyGroup(1109, text, messages); }
    int ApplyKeySectionText(const std::string& text, std::string& messages) { return ApplyGroup(307, text, messages); }
    // The section page's text: every frame-made section goes before the lines run.
    int ApplySectionText(const std::string& text, std::string& messages) { return ApplyKeySectionText(text, messages); }

protected:
    unsigned CloseMessage() const override { return kCloseMessage; }
    unsigned HelpContext() const override { return kHelpContext; }

private:
    CAsciiPrP m_ascii;
};

class CIndataPropFrame : public CInputSheetFrame {
public:
    using CInputSheetFrame::CInputSheetFrame;
    CIndataPropSheet* GetIndataSheet() const { return static_cast<CIndataPropSheet*>(m_sheet.get()); }

protected:
    std::unique_ptr<CInputSheet> MakeSheet() override { return std::make_unique<CIndataPropSheet>(this, m_window); }
    bool HasAbortButton() const override { return true; }
};

// What the miscellaneous sheet's axial page shares with the structure sheet's apply all before
// an axial-force text runs: every element's axial-force list emptied.
void RemoveAxialForces(CStructure& model);

// The sheets' resources, which the program's module lists with its own.
std::span<const ResourceString> InputSheetStrings();
std::vector<const DlgTemplate*> InputSheetTemplates();

}  // namespace vx
