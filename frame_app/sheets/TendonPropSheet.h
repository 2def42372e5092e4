#pragma once
// The tendon sheet ("Tendon input"): the command-file page for tendon files "*.ten" and the six
// tendon pages (tendons, group data, geometry type, geometry, loss parameters, stressing), in their
// frame window. Its kinds, in apply order, are tendons (1401), group data (1402), loss parameters
// (1406), geometry types (1403), geometry (1404) and stressing (1405): the tendons come first,
// because applying them deletes every tendon with all its data, and the others fill the tendons
// they name. Its apply all runs with the project's result base open when the project is bound to
// one, and applies nothing when that base cannot be opened. Its edit guard asks once, unless the
// model window's results were already invalid when the sheet was made.
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "frame_app/sheets/AsciiPage.h"
#include "frame_app/sheets/InputSheet.h"
#include "platform/ui/ResourceModule.h"

namespace vx {

class CAsciiTendonPrP : public CAsciiFilePage {
public:
    CAsciiTendonPrP();
};

class CTendonPropSheet : public CInputSheet {
public:
    static constexpr unsigned kCloseMessage = 16;  // WM_USER + 16
    static constexpr unsigned kHelpContext = 403;
    // flags[0] headings; flags[1..6] tendons, group data, geometry types, geometry, loss
    // parameters and stressing.
    static constexpr int kExportFlags = 7;
    // "Unable to open file!. Possibly wrong file format."
    static constexpr int kStrBaseUnreadable = 42001;
    CTendonPropSheet(CWnd* frame, CFrameInput* window);
    static std::span<const InputKind> TendonKinds();

    CAsciiTendonPrP& GetAsciiPage() { return m_ascii; }
    // The page of a tab (null for the command-file page).
    CInputPage* GetInputPage(int tab) const;

    // The apply operations by kind (each returns 1 when messages is not empty afterwards).
    int ApplyTendonText(const std::string& text, std::string& messages) { return ApplyGroup(1401, text, messages); }
    int ApplyGroupText(const std::string& text, std::string& messages) { return ApplyGroup(1402, text, messages); }
    int ApplyGeomTypeText(const std::string& text, std::string& messages) { return ApplyGroup(1403, text, messages); }
    int ApplyGeomText(const std::string& text, std::string& messages) { return ApplyGroup(1404, text, messages); }
    int ApplyStressText(const std::string& text, std::string& messages) { return ApplyGroup(1405, text, messages); }
    int ApplyLossText(const std::string& text, std::string& messages) { return ApplyGroup(1406, text, messages); }

    void ApplyAllPages() override;
    void ComposeExportText(const int flags[kExportFlags], std::string* out);

protected:
    unsigned CloseMessage() const override { return kCloseMessage; }
    unsigned HelpContext() const override { return kHelpContext; }

private:
    CAsciiTendonPrP m_ascii;
};

class CTendonPropFrame : public CInputSheetFrame {
public:
    using CInputSheetFrame::CInputSheetFrame;
    CTendonPropSheet* GetTendonSheet() const { return static_cast<CTendonPropSheet*>(m_sheet.get()); }

protected:
    std::unique_ptr<CInputSheet> MakeSheet() override { return std::make_unique<CTendonPropSheet>(this, m_window); }
};

// The tendon sheet's member of the command-file family.
const AsciiMember& TendonFileMember();

std::span<const ResourceString> TendonSheetStrings();
std::vector<const DlgTemplate*> TendonSheetTemplates();
std::span<const BitmapResource> TendonSheetBitmaps();

}  // namespace vx
