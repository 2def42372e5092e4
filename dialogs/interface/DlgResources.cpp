// The registration of the dialog library's resources (its own file, so that the dialogs that
// install the module do not include the dialogs it lists): every template of its dialogs, the menu of
// the listing dialog and the strings its code loads.
#include "dialogs/interface/IVexaDlgApp.h"

#include <span>
#include <vector>

#include "dialogs/common/AliasDlg.h"
#include "dialogs/common/ErrAndWarDlg.h"
#include "dialogs/common/ListItemDlg.h"
#include "dialogs/common/ListingDlg.h"
#include "dialogs/common/ReadInputDlg.h"
#include "dialogs/common/SectForceDlg.h"
#include "dialogs/common/StartDlg.h"
#include "dialogs/common/TestDlg.h"
#include "dialogs/geometry/SectGeomResources.h"
#include "dialogs/parameters/DpPages.h"
#include "dialogs/parameters/DpSectPages.h"
#include "dialogs/parameters/MpConcrPages.h"
#include "dialogs/parameters/MpSteelPages.h"
#include "dialogs/wizard/BeamWizPages.h"
#include "dialogs/wizard/BeamWizPictures.h"

namespace {

using namespace vx;

// Each id here also has a String entry in kUses below. A string added for the library's dialogs
// belongs in both tables, and its id must not clash with one from SectGeomStrings(), which is
// joined to this list.
constexpr ResourceString kStrings[] = {
    {61606, "Close"},          {61609, "Continue"}, {61610, "Stop run"}, {62300, "Error and warning messages"},
    {62301, "Error messages"},
};

// The popup row opens the File menu and the kMenuEnd row closes it, so new commands go between the
// two. The row with id 0 and no text sets Exit apart from the file commands.
constexpr MenuRow kListingMenu[] = {
    {kMenuPopup, "&File"},
    {ID_FILE_SAVE, "&Save"},
    {ID_FILE_SAVE_AS, "Save &As..."},
    {ID_FILE_PRINT, "&Print..."},
    {0, nullptr},
    {ID_APP_EXIT, "E&xit"},
    {kMenuEnd, nullptr},
};
// The id comes from the dialog's own constant, here and in kUses, so a changed menu number stays
// in step in all three places.
constexpr MenuResource kMenus[] = {{CListingDlg::kMenuId, kListingMenu}};

constexpr ResourceUse kUses[] = {
    {ResourceKind::String, 61606}, {ResourceKind::String, 61609}, {ResourceKind::String, 61610},
    {ResourceKind::String, 62300}, {ResourceKind::String, 62301}, {ResourceKind::Menu, CListingDlg::kMenuId},
};

// The tables of a family of dialogs listed after the library's own.
template <class T> std::vector<T> Join(std::span<const T> own, std::span<const T> family) {
    // The elements are copied, but pointers inside them still lead to the source tables, which
    // must therefore outlive the result. Nothing is sorted and duplicates stay: the five entries
    // of kStrings take indexes 0 to 4 and the family starts at 5.
    std::vector<T> all(own.begin(), own.end());
    all.insert(all.end(), family.begin(), family.end());
    return all;
}

}  // namespace

// Everything inside is a function-local static: built once, on the first call, and the same module
// is returned from then on.
const CResourceModule& CIVexaDlgApp::Resources() {
    // A dialog of the library is listed here by the address of its template; those of the section
    // geometry family come in through SectGeomTemplates().
    static const DlgTemplate* const templates[] = {
        &CTestDlg::Template(),           &CReadInputDlg::Template(),   &CStartDlg::Template(),
        &CListingDlg::Template(),        &CListItemDlg::Template(),    &CListSectionCoordDlg::Template(),
        &CAliasDlg::Template(),          &CErrAndWarDlg::Template(),   &CBeamWizPage0::Template(),
        &CBeamWizPage1::Template(),      &CBeamWizPage2::Template(),   &CBeamWizPage3::Template(),
        &CBeamWizPage4::Template(),      &CBeamWizPage5::Template(),   &CBeamWizPage6::Template(),
        &CMpConcrPage::Template(),       &CMpConcrSwePage::Template(), &CMpConcrEc2Page::Template(),
        &CMpConcrAashtoPage::Template(), &CMpReinfPage::Template(),    &CMpTendPage::Template(),
        &CMpReinfEc2Page::Template(),    &CMpTendEc2Page::Template(),  &CMpSteelPage::Template(),
        &CDpSectPage::Template(),        &CDpSectEc2Page::Template(),  &CDpConcrPage::Template(),
        &CDpConcrEc2Page::Template(),    &CDpReinfPage::Template(),    &CDpTendPage::Template(),
        &CDpReinfEc2Page::Template(),    &CDpTendEc2Page::Template(),  &CDpSteelPage::Template(),
        &CSectForceDlg::Template(),
    };
    // The element type is spelled out because it cannot be deduced from an array passed to a span
    // parameter.
    static const auto strings = Join<ResourceString>(kStrings, SectGeomStrings());
    static const auto allTemplates = Join<const DlgTemplate*>(templates, SectGeomTemplates());
    // Both halves come from dialog families; this file has no bitmap table of its own.
    static const auto bitmaps = Join<BitmapResource>(BeamWizBitmaps(), SectGeomBitmaps());
    static const auto uses = Join<ResourceUse>(kUses, SectGeomUses());
    // Declared after the joined tables, so they exist when it is built and are destroyed after it.
    static const CResourceModule module({.name = "IVexaDlg44",
                                         .strings = strings,
                                         .templates = allTemplates,
                                         .menus = kMenus,
                                         .bitmaps = bitmaps,
                                         .uses = uses});
    return module;
}
