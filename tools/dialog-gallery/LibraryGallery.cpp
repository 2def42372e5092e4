// The dialog library's windows in the dialog gallery, each shown once on a small project
// (ShowDialogLibrary), as the programs open them through the library's interface.
#include "tools/dialog-gallery/Gallery.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <cairo.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <wx/wx.h>

#include "design/Chart.h"
#include "dialogs/common/AliasDlg.h"
#include "dialogs/common/ErrAndWarDlg.h"
#include "dialogs/interface/IVexaDlgApp.h"
#include "dialogs/interface/VexaDlg.h"
#include "dialogs/parameters/ParamPage.h"
#include "geometry/HorSegment.h"
#include "geometry/KeySection.h"
#include "geometry/RefLine.h"
#include "model/Analysis.h"
#include "model/FrameDrawAtt.h"
#include "model/Structure.h"
#include "platform/Format.h"
#include "platform/MessageBox.h"
#include "platform/Progress.h"
#include "platform/TextFile.h"
#include "platform/tests/UiTestApp.h"
#include "platform/tests/UiTestTemplates.h"
#include "platform/tests/UiTestWindow.h"
#include "platform/ui/DlgLibrary.h"
#include "platform/ui/PropertySheet.h"
#include "platform/ui/ResourceModule.h"
#include "platform/wx/WxGeometry.h"
#include "platform/wx/WxHost.h"
#include "reports/DesignDoc.h"
#include "reports/ListServer.h"
#include "reports/design_listings/DesignResOrder.h"
#include "section_design/WorkSection.h"

using namespace vx;

namespace gallery {
namespace {

// The dialog library's windows, each once on a small project (nodes 1 to 4, reference line 1 with a
// 400 x 600 rectangle at stations 0 and 100), as the programs open them through the library's
// interface: its modal types under modal scripts, the alias window as a caller shows it, and the
// messages dialog as the alias window's Apply opens it.
// The cross-section geometry window on each of its tabs with a small project's texts, and the
// section geometry dialog in each of its shapes: "cross-sections-1020-section.png",
// "1008-cross-section-box.png" and the like.
void ShowSectionGeometry(Gallery& g, CStructure& project, CVexaDlg& library) {
    const std::string input = "XSECT, 1, 20, MASSIVE, CONCR, 1, 1, 1, \"General B\"\r\n";
    std::string refused;
    project.CommandConvert(&input, &refused, 0);
    project.SetASCIICommand(1601, "XSECT, 1, 0.000, RECT, CONCR, 1, 1, 1 \"A\"\r\n"
                                  "XSECT, 1, 20.000, MASSIVE, CONCR, 1, 1, 1 \"General B\"\r\n"
                                  "XSECT, 1, 100.000, RECT, CONCR, 1, 1, 1 \"B\"\r\n");
    project.SetASCIICommand(1603, "DIM, 1, 0.000, 400.0, 600.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0\r\n");
    project.SetASCIICommand(1602, "PT, 1, 20.000,  1, ABS, 0.0, 0.0\r\nPT, 1, 20.000,  2, ABS, 400.0, 0.0\r\n"
                                  "PT, 1, 20.000,  3, ABS, 400.0, 600.0\r\nPT, 1, 20.000,  4, ABS, 0.0, 600.0\r\n");
    project.SetASCIICommand(1606, "CONN, 1, 20.000, 2, 3, 0.100, -0.050\r\n");
    project.SetASCIICommand(1801, "SECTFACE  1     20.000  1  4  1  UPPER   \r\n");
    std::unique_ptr<CWnd> frame(library.CreateModelessWindow(7, &project, nullptr, 0));
    auto* sheet =
        frame ? dynamic_cast<CPropertySheet*>(frame->GetChildren().empty() ? nullptr : frame->GetChildren().front())
              : nullptr;
    if (!sheet) {
        g.faults.push_back("the cross-section geometry window cannot be made");
    } else {
        for (int i = 0; i < sheet->GetPageCount(); ++i) {
            if (!sheet->SetActivePage(i)) {
                g.faults.push_back(Format("the cross-section geometry window cannot show its page %d", i));
                continue;
            }
            CPropertyPage& page = *sheet->GetPage(i);
            // Line 1, whose sections the pages' lists then offer.
            for (int id : {1015, 1615})
                if (auto* lines = page.GetControl<CComboBox>(id))
                    for (int k = 0; k < lines->GetCount(); ++k)
                        if (lines->GetItemData(k) == 1) page.SelectItem(id, k);
            g.host.SyncAll();
            Settle();
            Check(g, page);
            Photograph(g, *frame, "cross-sections-" + FileName(page.GetTemplate().id, page.GetCaption()));
        }
        frame->ShowWindow(SW_HIDE);
    }
    frame.reset();
    for (int shape = 0; shape < 5; ++shape) {
        PushModalScript([&](CWnd& w) {
            auto& dlg = static_cast<CDialog&>(w);
            dlg.SelectItem(1033, shape);
            g.host.SyncAll();
            Settle();
            Check(g, dlg);
            auto* shapes = dlg.GetControl<CComboBox>(1033);
            Photograph(g, dlg, FileName(1008, dlg.GetWindowText() + " " + shapes->GetText(shape)));
            dlg.EndDialog(IDCANCEL);
        });
        library.DoModalDialog(5, &project, 0, nullptr);
        ClearModalScripts();
    }
}

void ShowDialogLibrary(Gallery& g) {
    CStructure project(2);
    project.SetConcrCode(105);
    project.CreateDefaultContents(2, 0);
    const std::string input = "NODEINS, 1, 4, 1, 0, 0, 0, 1.0\r\nREFLINE, 1, 1, \"Axis\"\r\n"
                              "RFLHORI, 1, 1, 1, 0, 0, 0, 100, 100, 0\r\n"
                              "XSECT, 1, 0, 11, CONCR, 1, 1, 1, \"A\"\r\nDIM, 1, 0, 400, 600\r\n"
                              "XSECT, 1, 100, 11, CONCR, 1, 1, 1, \"B\"\r\nDIM, 1, 100, 400, 600\r\n"
                              "PI = 3.14\r\n";
    std::string messages;
    project.CommandConvert(&input, &messages, 0);
    project.ReCalcAllKeySections(0);
    project.SetASCIICommand(CAliasDlg::kAliasGroup, "PI = 3.14\r\nSPAN = 10.0\r\n");
    CVexaDlg library;
    auto shoot = [&g](CWnd& w) {
        g.host.SyncAll();
        Settle();
        Check(g, w);
        Photograph(g, w, FileName(w.GetDlgCtrlID(), w.GetWindowText()));
    };
    auto modal = [&](int type, void* arg, std::function<void(CDialog&)> drive) {
        PushModalScript([&](CWnd& w) {
            drive(static_cast<CDialog&>(w));
            if (w.IsWindow()) static_cast<CDialog&>(w).EndDialog(IDCANCEL);
        });
        library.DoModalDialog(type, &project, 0, arg);
        ClearModalScripts();
    };
    modal(0, nullptr, shoot);
    modal(1, nullptr, shoot);
    modal(9, nullptr, shoot);
    std::string listing;
    CListServer server(&project);
    server.MakeListing(201, listing);
    modal(6, &listing, shoot);
    modal(10, nullptr, [&](CDialog& dlg) {
        auto select = [&dlg](int id, const char* start) {
            auto* box = dlg.GetControl<CListBox>(id);
            for (int i = 0; box && i < box->GetCount(); ++i)
                if (box->GetText(i).rfind(start, 0) == 0) dlg.SelectItem(id, i);
        };
        select(1748, "Reference line data");
        select(1749, "Section point coordinate table");
        shoot(dlg);
        PushModalScript([&](CWnd& w) {
            w.SelectItem(1615, 1);  // reference line 1: line 0 comes first
            if (auto* points = static_cast<CDialog&>(w).GetControl<CListBox>(1213); points && points->GetCount() > 2) {
                points->SetSel(0);
                points->SetSel(2);
            }
            w.Type(2050, "100");
            w.Type(1129, "50");
            shoot(w);
            static_cast<CDialog&>(w).EndDialog(IDCANCEL);
        });
        dlg.Click(1806);
    });
    // The beam wizard: each of its pages in turn, reached by Next as a user reaches it.
    PushModalScript([&](CWnd& w) {
        auto& sheet = static_cast<CPropertySheet&>(w);
        for (int i = 0; i < sheet.GetPageCount(); ++i) {
            if (i > 0 && !sheet.PressNext()) {
                g.faults.push_back(Format("the beam wizard's page %d cannot be reached", i));
                break;
            }
            CPropertyPage& page = *sheet.GetPage(i);
            g.host.SyncAll();
            Settle();
            Check(g, page);
            Photograph(g, sheet, FileName(page.GetTemplate().id, page.GetCaption()));
        }
        sheet.PressCancel();
    });
    library.DoModalDialog(100, &project, 0, nullptr);
    ClearModalScripts();
    // Its summary after a calculation at the defaults, which needs a project of code 101 or 102.
    {
        CStructure beam(2);
        beam.SetConcrCode(101);
        beam.SetSteelCode(201);
        beam.CreateDefaultContents(2, 0);
        beam.SetName("Beam wizard");
        PushModalScript([&](CWnd& w) {
            auto& sheet = static_cast<CPropertySheet&>(w);
            while (sheet.GetActiveIndex() < sheet.GetPageCount() - 1 && sheet.PressNext()) {}
            CPropertyPage& last = *sheet.GetActivePage();
            last.Click(1398);  // "Calculate!"
            PushModalScript([&](CWnd& listing) {
                g.host.SyncAll();
                Settle();
                Check(g, listing);
                Photograph(g, listing, "155-beam-wizard-summary.png");
                static_cast<CDialog&>(listing).EndDialog(IDOK);
            });
            if (!last.GetDlgItem(1137) || !last.GetDlgItem(1137)->IsWindowEnabled())
                g.faults.push_back("the beam wizard does not calculate its defaults");
            else
                last.Click(1137);  // "View Results..."
            sheet.PressCancel();
        });
        library.DoModalDialog(100, &beam, 0, nullptr);
        ClearModalScripts();
    }
    // The parameter sheets of each concrete code whose pages differ, every page in turn, on the
    // small project made under that code: "101-107-concrete.png" (material),
    // "des-105-1035-section.png" (design) and the like. The section pages are photographed once more with their steel half (set 2,
    // a steel set of every code), "des-101-1010-section-steel.png".
    auto sheets = [&](int type, const char* what, const char* prefix, std::initializer_list<int> codes) {
        for (int code : codes) {
            CStructure sets(2);
            sets.SetConcrCode(code);
            sets.CreateDefaultContents(2, 0);
            std::string refused;
            sets.CommandConvert(&input, &refused, 0);
            PushModalScript([&](CWnd& w) {
                auto& sheet = static_cast<CPropertySheet&>(w);
                for (int i = 0; i < sheet.GetPageCount(); ++i) {
                    if (!sheet.SetActivePage(i)) {
                        g.faults.push_back(Format("the %s sheet of code %d cannot show its page %d", what, code, i));
                        continue;
                    }
                    CPropertyPage& page = *sheet.GetPage(i);
                    const std::string name =
                        Format("%s%d-", prefix, code) + FileName(page.GetTemplate().id, page.GetCaption());
                    g.host.SyncAll();
                    Settle();
                    Check(g, page);
                    Photograph(g, sheet, name);
                    if (type == 3 && i == 0 && page.SelectItem(kIdParamList, 1)) {
                        g.host.SyncAll();
                        Settle();
                        Check(g, page);
                        Photograph(g, sheet, name.substr(0, name.size() - 4) + "-steel.png");
                    }
                }
                sheet.PressCancel();
            });
            if (library.DoModalDialog(type, &sets, 0, nullptr) != IDCANCEL)
                g.faults.push_back(Format("the %s sheet of code %d does not show", what, code));
            ClearModalScripts();
        }
    };
    sheets(2, "material", "", {101, 103, 104, 105, 106});
    sheets(3, "design", "des-", {101, 103, 104, 105});
    // The forces dialog with three lines inserted: ULS, SLS with a combination for the permanent
    // loads, and PLS on section 2.
    modal(4, nullptr, [&](CDialog& dlg) {
        dlg.Type(1007, "-1500");
        dlg.Type(1008, "250.5");
        dlg.Click(1006);
        dlg.SelectItem(1284, 2);
        dlg.Click(1014);
        dlg.Type(1289, "1");
        dlg.Type(1010, "80");
        dlg.Click(1006);
        dlg.SelectItem(1284, 1);
        dlg.Click(1014);
        dlg.Type(1288, "2");
        dlg.Click(1006);
        shoot(dlg);
    });
    {
        std::unique_ptr<CWnd> alias(library.CreateModelessWindow(11, &project, nullptr, 0));
        if (!alias) {
            g.faults.push_back("the alias window cannot be made");
        } else {
            alias->ShowWindow(SW_SHOW);
            shoot(*alias);
            alias->ShowWindow(SW_HIDE);
        }
    }
    ShowSectionGeometry(g, project, library);
    CResourceGuard resources(GetDllResourceHandle());
    ::CErrAndWarDlg messagesDlg;
    // The messages of an alias the alias window's Apply refuses.
    const std::string refused = "Y = Q + 1\r\n";
    std::string refusal;
    project.CommandConvert(&refused, &refusal, 0);
    messagesDlg.SetMessages(refusal);
    PushModalScript([&](CWnd& w) {
        shoot(w);
        messagesDlg.EndDialog(IDOK);
    });
    messagesDlg.DoModal();
}

}  // namespace

// The dialog library's windows.
constexpr GalleryWindows kLibraryWindows[] = {
    {"dialog library", ShowDialogLibrary},
};

std::span<const GalleryWindows> LibraryWindows() { return kLibraryWindows; }

}  // namespace gallery
