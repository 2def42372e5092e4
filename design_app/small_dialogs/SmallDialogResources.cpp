#include "design_app/small_dialogs/SmallDialogResources.h"

#include "design_app/small_dialogs/DesignListingDlg.h"
#include "design_app/small_dialogs/ProgressDialogs.h"
#include "design_app/small_dialogs/ProjectDialogs.h"
#include "design_app/small_dialogs/SectionStepDlg.h"
#include "design_app/small_dialogs/SurfaceFileDlg.h"
#include "platform/DrawDC.h"
#include "platform/ui/Menu.h"

namespace vx {

namespace {

constexpr ResourceString kStrings[] = {
    {105, "Status"},
    // 35023 "Close" is the cross-section window's.
    {62911, "Project data"},
    {62912, "Project no.:"},
    {62913, "Project name:"},
    {62914, "Structure no. 1"},
};

void Caption(CDC& dc, int cx, int cy, const char* text) {
    CFont font;
    font.CreateFont(12, 0, 0, 0, 400, false, false, false, 0, 0, 0, 0, 0, "Sans");
    const CFont old = dc.SelectObject(font);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(RGB(0, 0, 0));
    dc.TextOut(4, cy - 16, text);
    dc.SelectObject(old);
    (void)cx;
}

// A blank sheet: "Start from scratch".
void PaintScratch(CDC& dc, int cx, int cy) {
    dc.FillSolidRect(CRect(0, 0, cx, cy), RGB(192, 192, 192));
    dc.FillSolidRect(CRect(cx / 2 - 18, 6, cx / 2 + 18, cy - 24), RGB(0, 0, 0));
    dc.FillSolidRect(CRect(cx / 2 - 17, 7, cx / 2 + 17, cy - 25), RGB(255, 255, 255));
    Caption(dc, cx, cy, "Start from scratch");
}

// A beam on two supports under a distributed load: "Beam design wizard".
void PaintWizard(CDC& dc, int cx, int cy) {
    dc.FillSolidRect(CRect(0, 0, cx, cy), RGB(192, 192, 192));
    const int beam = cy / 2;
    dc.FillSolidRect(CRect(8, beam, cx - 8, beam + 5), RGB(128, 128, 128));
    const CPen pen(PS_SOLID, 1, RGB(200, 0, 0));
    const CPen old = dc.SelectObject(pen);
    for (int x = 12; x < cx - 8; x += 8) {
        dc.MoveTo(x, 8);
        dc.LineTo(x, beam - 1);
    }
    dc.MoveTo(12, 8);
    dc.LineTo(cx - 12, 8);
    dc.SelectObject(old);
    const CBrush grey(RGB(60, 60, 60));
    const CBrush oldBrush = dc.SelectObject(grey);
    for (int x : {14, cx - 14}) {
        const CPoint tri[] = {{x, beam + 5}, {x - 6, beam + 14}, {x + 6, beam + 14}};
        dc.Polygon(tri, 3);
    }
    dc.SelectObject(oldBrush);
    Caption(dc, cx, cy, "Beam design wizard");
}

constexpr BitmapResource kBitmaps[] = {
    {design::CStartDlg::kScratchPicture, 100, 90, PaintScratch},
    {design::CStartDlg::kWizardPicture, 100, 90, PaintWizard},
};

using L = design::CListingDlg;
constexpr MenuRow kListingMenu[] = {
    {kMenuPopup, "&File"},
    {L::ID_LISTING_SAVE, "&Save"},
    {L::ID_LISTING_SAVE_AS, "Save &As..."},
    {L::ID_LISTING_PRINT, "&Print..."},
    {0, nullptr},
    {L::ID_LISTING_EXIT, "E&xit"},
    {kMenuEnd, nullptr},
};
constexpr MenuResource kMenus[] = {{L::kMenuId, kListingMenu}};

constexpr ResourceUse kUses[] = {
    {ResourceKind::String, 105},   {ResourceKind::String, 62911},    {ResourceKind::String, 62912},
    {ResourceKind::String, 62913}, {ResourceKind::String, 62914},    {ResourceKind::Bitmap, 242},
    {ResourceKind::Bitmap, 134},   {ResourceKind::Menu, L::kMenuId},
};

}  // namespace

std::span<const DlgTemplate* const> SmallDialogTemplates() {
    static const DlgTemplate* const templates[] = {
        &design::CDesignProgressDlg::Template(), &design::CModelessDlg::Template(), &design::CStartDlg::Template(),
        &design::CProjectDlg::Template(),        &design::CVRmodDlg::Template(),    &design::CAutoBackupDlg::Template(),
        &design::CSectionStepDlg::Template(),    &design::CListingDlg::Template()};
    return templates;
}
std::span<const ResourceString> SmallDialogStrings() { return kStrings; }
std::span<const BitmapResource> SmallDialogBitmaps() { return kBitmaps; }
std::span<const MenuResource> SmallDialogMenus() { return kMenus; }
std::span<const ResourceUse> SmallDialogUses() { return kUses; }

}  // namespace vx
