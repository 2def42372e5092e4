#pragma once
// The load sheet ("Load input"): the command-file page and the eight load pages of the frame
// program, in their frame window. Its kinds, in apply order, are load cases (1101), traffic lines
// (1102), traffic loads (1103), dynamic loads (1104), given displacements (1106), given section
// forces (1105), creep combinations (1107) and creep load cases (1108). Its apply all runs only
// on a project with a result store; before the kinds run it empties the frame's plot lists and
// removes every external load case and combination. Its edit guard asks whenever the project
// holds results.
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "frame_app/sheets/AsciiPage.h"
#include "frame_app/sheets/InputSheet.h"
#include "platform/ui/ResourceModule.h"

namespace vx {

class CAsciiLoadPrP : public CAsciiFilePage {
public:
    CAsciiLoadPrP();
};

class CLoadPropSheet : public CInputSheet {
public:
    static constexpr unsigned kCloseMessage = 14;  // WM_USER + 14
    static constexpr unsigned kHelpContext = 401;
    // The blocks of a load command file, as the command-file page's check boxes order them.
    static constexpr int kExportFlags = 10;
    CLoadPropSheet(CWnd* frame, CFrameInput* window);
    static std::span<const InputKind> LoadKinds();

    CAsciiLoadPrP& GetAsciiPage() { return m_ascii; }
    // The page of a tab (null for the command-file page).
    CInputPage* GetInputPage(int tab) const;

    // The apply operations by kind (each returns 1 when messages is not empty afterwards).
    int ApplyLoadcaseText(const std::string& text, std::string& messages) { return ApplyGroup(1101, text, messages); }
    int ApplyTrafLineText(const std::string& text, std::string& messages) { return ApplyGroup(1102, text, messages); }
    int ApplyTrafLoadText(const std::string& text, std::string& messages) { return ApplyGroup(1103, text, messages); }
    int ApplyDynLoadText(const std::string& text, std::string& messages) { return ApplyGroup(1104, text, messages); }
    int ApplyDisplacementText(const std::string& text, std::string& messages) {
        return ApplyGroup(1106, text, messages);
    }
    int ApplySectForceText(const std::string& text, std::string& messages) { return ApplyGroup(1105, text, messages); }
    int ApplyCreepCombText(const std::string& text, std::string& messages) { return ApplyGroup(1107, text, messages); }
    int ApplyCreepLoadText(const std::string& text, std::string& messages) { return ApplyGroup(1108, text, messages); }

    // ---- The command-file page's services. flags[0] asks for headings, flags[1..9] choose the
    // load, displacement, section force, traffic line, traffic load, creep combination, creep
    // load, dynamic load and axial load blocks.
    void ComposeExportText(const int flags[kExportFlags], std::string* out);
    void UpdatePageControls() { RefreshPages(); }

protected:
    unsigned CloseMessage() const override { return kCloseMessage; }
    unsigned HelpContext() const override { return kHelpContext; }
    bool MayApplyAll() const override;
    void DataChanged() override;
    void PrepareApplyAll() override;

private:
    CAsciiLoadPrP m_ascii;
};

class CLoadPropFrame : public CInputSheetFrame {
public:
    using CInputSheetFrame::CInputSheetFrame;
    CLoadPropSheet* GetLoadSheet() const { return static_cast<CLoadPropSheet*>(m_sheet.get()); }

protected:
    std::unique_ptr<CInputSheet> MakeSheet() override { return std::make_unique<CLoadPropSheet>(this, m_window); }
};

// The load sheet's member of the command-file family.
const AsciiMember& LoadFileMember();

std::span<const ResourceString> LoadSheetStrings();
std::vector<const DlgTemplate*> LoadSheetTemplates();

}  // namespace vx
