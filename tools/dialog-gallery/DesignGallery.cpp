// The design program's windows in the dialog gallery. Its main window with a project document
// open, "design-program.png" (a new project of codes 105 and 201 as vexa-batch saves it, copied
// into FOLDER), and once more with its report rebuilt and shown page by page
// ("design-report.png"); then its dialogs, sheets and windows, each on the project its tests use.
// The table at the end lists them in the order they are shown.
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
#include "design_app/DesignApp.h"
#include "design_app/calculation/CapacityChartDlg.h"
#include "design_app/calculation/ChartAttDlg.h"
#include "design_app/calculation/ChartLineDlg.h"
#include "design_app/calculation/ChartListDlg.h"
#include "design_app/calculation/DesignCalcDlg.h"
#include "design_app/calculation/DesignListDlg.h"
#include "design_app/calculation/DesignSetupDlg.h"
#include "design_app/geometry_sheet/CircGeomPage.h"
#include "design_app/geometry_sheet/GenGeomPage.h"
#include "design_app/geometry_sheet/RectGeomPage.h"
#include "design_app/parameter_sheet/ParamSheet.h"
#include "design_app/reinforcement_sheet/PrestPages.h"
#include "design_app/reinforcement_sheet/ReinfSheet.h"
#include "design_app/reinforcement_sheet/ReinfSheetBase.h"
#include "design_app/section_dialogs/ConnectReinfDlg.h"
#include "design_app/section_dialogs/RefLineDlgs.h"
#include "design_app/section_dialogs/SectionCopyDlg.h"
#include "design_app/section_dialogs/SectionForceDlgs.h"
#include "design_app/section_sheets/AbsReinfPage.h"
#include "design_app/section_sheets/ReinfTypeDlg.h"
#include "design_app/section_sheets/SectAreaSheet.h"
#include "design_app/section_sheets/ShearReinfPage.h"
#include "design_app/section_window/AttributesDlg.h"
#include "design_app/section_window/PlotToDoc.h"
#include "design_app/section_window/SectionDesignDlg.h"
#include "design_app/shell/DesignResources.h"
#include "design_app/shell/ShellDialogs.h"
#include "design_app/shell/VexaDesignDoc.h"
#include "design_app/shell/VexaDesignView.h"
#include "design_app/small_dialogs/DesignListingDlg.h"
#include "design_app/small_dialogs/ProgressDialogs.h"
#include "design_app/small_dialogs/ProjectDialogs.h"
#include "design_app/small_dialogs/SectionStepDlg.h"
#include "design_app/small_dialogs/SurfaceFileDlg.h"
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

// The design program with the gallery's project document open, then again with its report.
void ShowDesignProgram(Gallery& g) {
    // The path is empty when the project could not be made. Both open callbacks below test for
    // that before they open anything, so the failure comes out as a false result from the callback
    // and not as an attempt to open a document without a name.
    const std::string doc = GalleryDocument(g.folder);
    auto open = [&doc](CWinApp& app) { return !doc.empty() && app.OpenDocumentFile(doc) != nullptr; };
    // The design program starts behind its welcome dialog, photographed and ended at once.
    PushModalScript([&g](CWnd& w) {
        // Syncing and settling come before the check and the photograph, so that both see the
        // window after pending layout and painting have been dealt with. The same order recurs in
        // the scripts further down.
        g.host.SyncAll();
        Settle();
        Check(g, w);
        Photograph(g, w, "316-welcome.png");
        // Ending the dialog here lets the program's start go on. The script runs inside the
        // welcome dialog's modal loop, and the open callback handed to ShowProgram has its turn
        // once that loop has returned.
        static_cast<CDialog&>(w).EndDialog(IDOK);
    });
    // The welcome script has to be queued before this call, because the dialog comes up while the
    // program starts. The callback's result tells ShowProgram whether the window is in the state
    // the picture is meant to show.
    ShowProgram<CVexaDesignApp>(g, "design program", "design-program.png", open);
    // Again with automatic update switched on and the report rebuilt: its pages with headers,
    // scrolled to the third page.
    PushModalScript([](CWnd& w) { static_cast<CDialog&>(w).EndDialog(IDOK); });
    // This second start shows a welcome dialog of its own, and the first script was used up by the
    // first start, hence the short one queued just above. The starts of the design program further
    // down are prepared in the same way.
    ShowProgram<CVexaDesignApp>(g, "design program's report", "design-report.png", [&doc](CWinApp& app) {
        // A dynamic_cast of a null pointer gives null, so this one pointer covers three cases: no
        // project file, a document that would not open, and a document of another type. The test
        // below turns all three into a false result.
        auto* d = doc.empty() ? nullptr : dynamic_cast<CVexaDesignDoc*>(app.OpenDocumentFile(doc));
        if (!d) return false;
        d->SetAutoUpdate(1);
        d->UpdateDocument(1, 1, 8, 1, 0);
        // The third page's header and the report's first chapters at the top.
        CMDIChildWnd* child = app.GetMainFrame()->MDIGetActive();
        // The scroll position counts 862 units to a page, so the third page begins after two of
        // them: 2 x 862 = 1724. Without an active child window or view nothing is scrolled, and
        // the result still depends on the page count alone.
        if (CView* view = child ? child->GetActiveView() : nullptr) view->ScrollToPosition(CPoint(0, 2 * 862));
        SettleScrolled(app);
        // The picture is of the third page, so the report needs at least three: a count of 2 gives
        // false, 3 gives true.
        return d->GetPageCount() > 2;
    });
}

// The design program's own dialogs, each once with what it shows in use: the About box, the
// error and warning dialog with two errors and a warning, "2010 Test" and "Document update".
void ShowDesignDialogs(Gallery& g) {
    // These dialogs are made without starting the program, so no application object has made its
    // resources current. The guard does that for as long as this function runs, and it has to
    // stand before the first dialog is made.
    CResourceGuard resources(DesignResources());
    auto show = [&g](CDialog& dlg, const char* file) {
        // The script is queued first because DoModal below does not return until the dialog is
        // ended, and the script is what ends it. Holding the dialog by reference is sound, since
        // the script runs while this call of the lambda is still waiting in DoModal.
        PushModalScript([&g, &dlg, file](CWnd& w) {
            g.host.SyncAll();
            Settle();
            Check(g, w);
            Photograph(g, w, file);
            dlg.EndDialog(IDOK);
        });
        // DoModal gives -1 when the dialog could not be created, a value that differs from the
        // IDOK the script ends with. The failure is noted under the picture's file name and the
        // gallery carries on with the next dialog.
        if (dlg.DoModal() == -1) g.faults.push_back(Format("%s: the dialog cannot be made", file));
    };
    design::CAboutDlg about;
    show(about, "100-about-vexadesign.png");
    vx::CErrAndWarDlg messages;
    messages.m_OkOnly = 1;
    // One string holds several messages, each ended by CR LF: two in the error text and one in the
    // warning text. Both are filled in before the dialog opens, because it is photographed as soon
    // as it is up.
    messages.m_ErrText = "REINTYP, 12: the diameter 0 is not above 0\r\nREINTYP, 14: type 3 is defined twice\r\n";
    messages.m_WarText = "REINTYP, 20: the bar area is rounded to 314 mm2\r\n";
    show(messages, "139-error-and-warning-messages.png");
    C2010Test test;
    show(test, "330-dialog.png");
    CAutoUpdateDlg update;
    show(update, "322-document-update.png");
}

// The design program's small dialogs on the small test project (design-rc-beam.inp with reference
// line 1 "Deck"): the project, backup, surface-file, section step and listing dialogs modally,
// the progress windows and the modeless message window as their callers make them.
void ShowSmallDialogs(Gallery& g) {
    CResourceGuard resources(DesignResources());
    CStructure model(2);
    // The codes are chosen before the default contents are made, so that the defaults are created
    // for a project that already knows its codes. Code 105 is NS-EN 1992-1-1.
    model.SetConcrCode(105);
    model.SetSteelCode(202);
    model.CreateDefaultContents(2, 0);
    // The example writes its listings into the working folder: a scratch one.
    const std::filesystem::path cwd = std::filesystem::current_path();
    // The working folder belongs to the whole process and not to this model, so it is moved for
    // the conversion alone. The old folder was saved above and is set again after the loop.
    std::filesystem::current_path(std::filesystem::temp_directory_path());
    for (const char* file : {"/../../examples/design-rc-beam.inp", "/../../design_app/tests/data/small-dialogs.inp"}) {
        // The paths climb two folders from tests/data to reach the source tree:
        // tests/data/../../examples is the tree's examples folder. The file is read whole and in
        // binary, so its line ends reach the command converter as they stand. Both files are run
        // on the same model, one after the other, and their contents add up.
        std::ifstream in(std::string(VEXA_TEST_DATA) + file, std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::string messages;
        model.CommandConvert(&text, &messages, 0);
    }
    // Set back before any dialog is shown, as a relative path used from here on would otherwise
    // lead into the temporary folder.
    std::filesystem::current_path(cwd);
    // Backup is switched on and given an interval before the dialogs are built, so that the
    // automatic backup dialog has settings in use to show.
    model.SetAutoBackup(1);
    model.SetAutoBackupInt(5400000);
    auto show = [&g](CDialog& dlg, const char* file) {
        PushModalScript([&g, &dlg, file](CWnd& w) {
            g.host.SyncAll();
            Settle();
            Check(g, w);
            Photograph(g, w, file);
            // Closed as cancelled. The dialogs of this function share one model, and the next
            // picture should show that model as the commands left it.
            dlg.EndDialog(IDCANCEL);
        });
        if (dlg.DoModal() == -1) g.faults.push_back(Format("%s: the dialog cannot be made", file));
    };
    design::CStartDlg start;
    start.SetStructure(&model);
    show(start, "287-design-start-new-project.png");
    design::CProjectDlg project;
    project.SetStructure(&model);
    show(project, "246-design-project-data.png");
    design::CAutoBackupDlg backup;
    backup.SetStructure(&model);
    show(backup, "270-design-automatic-backup.png");
    design::CVRmodDlg surface;
    surface.SetStructure(&model);
    show(surface, "277-vr-model-surface-file.png");
    // The section step dialog made from the box at station 25 of line 1, in front of a
    // cross-section window that is not shown.
    CSectionDesignDlg sectionWindow;
    // The search runs to the end of the list without a break, so of several sections at station 25
    // the last one would be taken. The exact comparison works for a station given as 25, which a
    // double holds without rounding. The pointer is borrowed: the reference line's list keeps the
    // section.
    CKeySection* box = nullptr;
    if (CRefLine* line = model.GetRefLinePtr(1))
        for (auto& ks : *line->GetKeySectionList())
            if (ks->GetStationNo() == 25.0) box = ks.get();
    if (box) {
        // The step dialog gets the address of the unshown cross-section window, so that window has
        // to live longer. It does: the dialog ends with this inner block, the window with the
        // function.
        design::CSectionStepDlg step(*box, &sectionWindow);
        show(step, "117-step-to-view-sections.png");
    } else {
        // A missing box costs this one picture. It is recorded under the file that will be absent,
        // and the listing and progress windows below are still shown.
        g.faults.push_back("117-step-to-view-sections.png: the small test project has no box at station 25");
    }
    // The listing window with the key sections of the project listed.
    std::string text = "KEY SECTIONS\r\n\r\n  Ref.line   Station   Type   Name\r\n";
    // The widths put the figures under the heading. Two spaces and 8 places end in column 10 with
    // "Ref.line", a space and 9 places end in column 20 with "Station", and a space and 6 places
    // end in column 27 with "Type". Station 25 is printed as 25.000.
    for (const CRefLine* line : *model.GetRefLineList())
        for (const auto& ks : *line->GetKeySectionList())
            text += Format("  %8d %9.3f %6d   %s\r\n", line->GetNo(), ks->GetStationNo(), ks->GetType(),
                           ks->GetName().c_str());
    design::CListingDlg listing;
    listing.SetText(text);
    show(listing, "155-design-listing.png");
    // For windows without a modal loop. Their Create returns while the window stays up, so the
    // picture is taken straight from here, with no script queued, and the caller destroys the
    // window afterwards.
    auto shootModeless = [&g](CWnd& w, const char* file) {
        g.host.SyncAll();
        Settle();
        Check(g, w);
        Photograph(g, w, file);
    };
    design::CProgressDlg progress(0);
    // The window is photographed after one step has been made, and it is destroyed by hand because
    // no modal loop ends it. When Create fails, there is nothing to step or destroy, so that
    // branch just records the missing picture.
    if (progress.Create() == 1) {
        progress.StepIt();
        shootModeless(progress, "107-design-status.png");
        progress.DestroyWindow();
    } else {
        g.faults.push_back("107-design-status.png: the dialog cannot be made");
    }
    design::CDesignProgressDlg bar;
    if (bar.Create()) {
        bar.GetProgressCtrl()->SetPos(40);
        shootModeless(bar, "190-design-progress.png");
        bar.DestroyWindow();
    } else {
        g.faults.push_back("190-design-progress.png: the dialog cannot be made");
    }
    design::CModelessDlg modeless;
    if (modeless.Create()) {
        shootModeless(modeless, "207-dialog.png");
        modeless.DestroyWindow();
    } else {
        g.faults.push_back("207-dialog.png: the dialog cannot be made");
    }
}

// The design program's section dialogs on the small project of section-dialogs.inp, each as its
// caller sets it up: reference line 2 "Ramp" ("216-design-reference-line.png"), stepping on line 1
// ("218-section-geometry-by-station.png"), copying its section at 100 ("269-copy-cross-section.png"),
// the forces of free section 7 ("244-section-forces-view.png"), an N-M chart of section 8
// ("173-plot-loadcombinations.png") and section 7's groups ("214-connected-reinforcement-groups.png").
void ShowSectionDialogs(Gallery& g) {
    CResourceGuard resources(DesignResources());
    CStructure model(2);
    model.SetConcrCode(105);
    model.SetSteelCode(202);
    model.CreateDefaultContents(2, 0);
    const std::filesystem::path cwd = std::filesystem::current_path();
    std::filesystem::current_path(std::filesystem::temp_directory_path());
    {
        // The stream lives in a block of its own, so the file is closed before the working folder
        // is set back. The whole project of this function comes from this one command file.
        std::ifstream in(std::string(VEXA_TEST_DATA) + "/../../design_app/tests/data/section-dialogs.inp",
                         std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::string messages;
        model.CommandConvert(&text, &messages, 0);
    }
    std::filesystem::current_path(cwd);
    auto show = [&g](CDialog& dlg, const char* file) {
        PushModalScript([&g, &dlg, file](CWnd& w) {
            g.host.SyncAll();
            Settle();
            Check(g, w);
            Photograph(g, w, file);
            dlg.EndDialog(IDCANCEL);
        });
        if (dlg.DoModal() == -1) g.faults.push_back(Format("%s: the dialog cannot be made", file));
    };
    auto section = [&model](int line, double station) {
        std::unique_ptr<CWorkSection> ws(model.CreateWorkSection(0, 1, line, station, 0, nullptr, nullptr, 0));
        if (ws) ws->Update(0);
        return ws;
    };
    design::CRefLineDlg refLine;
    refLine.m_pRefLine = model.GetRefLinePtr(2);
    refLine.m_pStructure = &model;
    refLine.m_ExistingLine = 1;
    show(refLine, "216-design-reference-line.png");
    CSectionDesignDlg window;
    design::CStationStepDlg step(&window);
    step.m_pRefLine = model.GetRefLinePtr(1);
    // The section is released to the dialog, so this function no longer deletes it. The sections
    // passed with get() further down are lent instead: they stay owned here and have to outlive
    // the dialogs that show them.
    step.SetWorkSection(section(1, 110.0).release());
    show(step, "218-section-geometry-by-station.png");
    auto deck = section(1, 100.0);
    design::CSectionCopyDlg copy;
    copy.m_pStructure = &model;
    copy.m_pSourceSection = deck.get();
    show(copy, "269-copy-cross-section.png");
    auto seven = section(0, 7.0);
    design::CSectionForceViewDlg forces;
    forces.SetWorkSection(seven.get());
    show(forces, "244-section-forces-view.png");
    auto eight = section(0, 8.0);
    // The chart is given the section by address. Locals are destroyed in reverse order, so the
    // chart, declared after the section, goes first. It is set up by hand here and not calculated,
    // since the dialog is about what to plot.
    CChart chart(1, "N-M", eight.get());
    chart.SetLimitState(1);
    chart.SetPlotAngle(2);
    // The braces set the 26 entries to zero, so the two assignments below are the only entries
    // that differ from it.
    std::array<int, 26> plot{};
    plot[0] = 1;
    plot[1] = 24;
    chart.SetPlotLoadcomb(plot);
    design::CChartPlotDlg chartPlot;
    chartPlot.m_pChart = &chart;
    show(chartPlot, "173-plot-loadcombinations.png");
    design::ReinfConnectionList connections;
    // One connection is put into the list before the dialog opens, so that there is a row to show.
    // The list owns the connection and the dialog gets a pointer to the list, so the list must
    // stay alive until the dialog has closed.
    connections.push_back(std::make_unique<design::ReinfConnection>());
    connections.back()->no = 2;
    design::CConnectReinfDlg connect;
    connect.m_Kind = design::CConnectReinfDlg::kReinfGroups;
    connect.m_pConnections = &connections;
    connect.m_pWorkSection = seven.get();
    show(connect, "214-connected-reinforcement-groups.png");
    CShearReinfTypeDlg shearTypes;
    shearTypes.m_pStructure = &model;
    show(shearTypes, "185-shear-reinforcement-types.png");
}

// The design program's older geometry sheet on the small test project, each page once: the
// rectangular and circular pages on the box at station 25 of reference line 1 "Deck", the
// general page on a copy of it with its points listed ("135-rectangular.png",
// "136-circular.png", "137-general.png").
void ShowGeometrySheet(Gallery& g) {
    CResourceGuard resources(DesignResources());
    CStructure model(2);
    model.SetConcrCode(105);
    model.SetSteelCode(202);
    model.CreateDefaultContents(2, 0);
    const std::filesystem::path cwd = std::filesystem::current_path();
    std::filesystem::current_path(std::filesystem::temp_directory_path());
    for (const char* file : {"/../../examples/design-rc-beam.inp", "/../../design_app/tests/data/small-dialogs.inp"}) {
        std::ifstream in(std::string(VEXA_TEST_DATA) + file, std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::string messages;
        model.CommandConvert(&text, &messages, 0);
    }
    std::filesystem::current_path(cwd);
    CRefLine* line = model.GetRefLinePtr(1);
    // Searched for before any page is made, because the three pages depend on it: two show the box
    // itself and the third a copy.
    CKeySection* box = nullptr;
    if (line)
        for (auto& ks : *line->GetKeySectionList())
            if (ks->GetStationNo() == 25.0) box = ks.get();
    if (!box) {
        // Without the box no page can be shown, so the function stops here. The one entry, under
        // the first page's file name, stands for the three missing pictures.
        g.faults.push_back("135-rectangular.png: the small test project has no box at station 25");
        return;
    }
    // The general page works on this copy, so nothing it does to its section reaches the box that
    // the other two pages show. The copy is declared before the pages and so outlives the page
    // that points to it.
    CKeySection copy(*box, 0);
    design::CRectGeomPage rect;
    design::CCircGeomPage circ;
    design::CGenGeomPage gen;
    rect.m_pKeySection = circ.m_pKeySection = box;
    gen.m_pKeySection = &copy;
    rect.m_nRefLineNo = circ.m_nRefLineNo = gen.m_nRefLineNo = 1;
    // The rectangular page shows the point and offset fields of its last connection choice.
    rect.m_nConnection = 3;
    // The sheet takes its pages by address and is declared after them, so it is destroyed while
    // they still exist. Model and sections are set on the sheet and its pages before the sheet
    // opens.
    design::CSectGeomSheet sheet("Cross section geometry", nullptr);
    sheet.m_bNewSection = 0;
    sheet.m_pStructure = &model;
    sheet.AddPage(&rect);
    sheet.AddPage(&circ);
    sheet.AddPage(&gen);
    // The page index also picks the file name, so this order has to follow the AddPage calls:
    // rectangular, circular, general. A page added to the sheet needs a name here as well, because
    // the loop runs to the page count.
    const char* files[] = {"135-rectangular.png", "136-circular.png", "137-general.png"};
    // The sheet is one modal window, so one script walks through its pages. A page that cannot be
    // activated is recorded and passed over, and the pages after it still get their pictures.
    PushModalScript([&](CWnd&) {
        for (int i = 0; i < sheet.GetPageCount(); ++i) {
            if (!sheet.SetActivePage(i)) {
                g.faults.push_back(Format("%s: the page cannot be shown", files[i]));
                continue;
            }
            g.host.SyncAll();
            Settle();
            // The page on show is checked on its own while it is active. The sheet around it is
            // checked once, after the loop.
            Check(g, *sheet.GetPage(i));
            Photograph(g, sheet, files[i]);
        }
        Check(g, sheet);
        sheet.EndDialog(IDCANCEL);
    });
    if (sheet.DoModal() == -1) g.faults.push_back("135-rectangular.png: the sheet cannot be made");
}

// The design program's older parameter sheet on the small test project, each page once: the
// material form ("201-concrete.png", "202-reinforcement.png") and the design-parameter form
// ("206-section.png", "203-concrete.png", "204-reinforcement.png", "205-tendons.png").
void ShowParamSheet(Gallery& g) {
    CResourceGuard resources(DesignResources());
    CStructure model(2);
    // This project is under concrete code 101, and the steel code is left at the model's own
    // default. The command files are the ones the small dialogs use, so what differs in the
    // parameters comes from the code.
    model.SetConcrCode(101);
    model.CreateDefaultContents(2, 0);
    const std::filesystem::path cwd = std::filesystem::current_path();
    std::filesystem::current_path(std::filesystem::temp_directory_path());
    for (const char* file : {"/../../examples/design-rc-beam.inp", "/../../design_app/tests/data/small-dialogs.inp"}) {
        std::ifstream in(std::string(VEXA_TEST_DATA) + file, std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::string messages;
        model.CommandConvert(&text, &messages, 0);
    }
    std::filesystem::current_path(cwd);
    // Describes one use of the sheet: its caption, the kind that decides which pages it gets, and
    // the picture names in page order. The number of names has to match the number of pages of
    // that kind, two for the materials and four for the design parameters, as the page index reads
    // this list.
    struct Form {
        const char* caption;
        int kind;
        std::vector<const char*> files;
    };
    const Form forms[] = {
        {"Material parameters", design::CParamSheet::kMaterials, {"201-concrete.png", "202-reinforcement.png"}},
        {"Design parameters",
         design::CParamSheet::kDesignParameters,
         {"206-section.png", "203-concrete.png", "204-reinforcement.png", "205-tendons.png"}},
    };
    for (const Form& form : forms) {
        const std::vector<const char*>& files = form.files;
        // A new sheet is built for each form, since the kind is fixed when it is constructed. The
        // model is set before InitSheet, and InitSheet comes before DoModal, so the sheet is ready
        // by the time its script asks for the pages.
        design::CParamSheet sheet(form.caption, nullptr, 0, form.kind);
        sheet.m_pStructure = &model;
        sheet.InitSheet(0);
        PushModalScript([&](CWnd&) {
            for (int i = 0; i < sheet.GetPageCount(); ++i) {
                if (!sheet.SetActivePage(i)) {
                    g.faults.push_back(Format("%s: the page cannot be shown", files[i]));
                    continue;
                }
                g.host.SyncAll();
                Settle();
                Check(g, *sheet.GetPage(i));
                Photograph(g, sheet, files[i]);
            }
            Check(g, sheet);
            sheet.PressCancel();
        });
        // A sheet that cannot be made is recorded under the first of its pictures, and the loop
        // goes on to the other form.
        if (sheet.DoModal() == -1) g.faults.push_back(Format("%s: the sheet cannot be made", files[0]));
    }
}

// The design-calculations window as the view's command opens it on the designed beam of the
// results example, listing the concrete results of free sections 1 and 2 as values
// ("249-design-calculations.png"); from it the run dialog ("260-run-design-calculations.png"), the
// convergence settings ("325-convergence-settings.png") and the design setup dialog on setup 4
// ("189-design-setup.png") with its section ("235-design-setup-sections.png") and
// load-combination ("240-design-setup-combinations.png") selections, and the result list dialog
// on element sections 1 to 3 ("188-list-design-results.png").
void ShowDesignCalculations(Gallery& g) {
    // The beam and its results are two command files run in this order into one project, so the
    // window opened below finds a design that has already been calculated.
    const std::string doc = BatchProject(g.folder, "design-calc.vmd",
                                         {VEXA_TEST_DATA "/../../examples/design-rc-beam.inp",
                                          VEXA_TEST_DATA "/../../examples/design-rc-results.inp"});
    // Counts the pictures really taken. The scripts below run when and if their windows open, so
    // the callback can tell from this count whether a dialog has failed to appear.
    int shown = 0;
    auto shoot = [&g, &shown](CWnd& w, const char* file) {
        g.host.SyncAll();
        Settle();
        Check(g, w);
        Photograph(g, w, file);
        ++shown;
    };
    PushModalScript([](CWnd& w) { static_cast<CDialog&>(w).EndDialog(IDOK); });  // the welcome
    ShowProgram<CVexaDesignApp>(g, "design calculations", "design-calculations-program.png", [&](CWinApp& app) {
        if (doc.empty() || !app.OpenDocumentFile(doc)) return false;
        PushModalScript([&](CWnd& wnd) {
            // The cast is not checked at run time, so this script must meet the
            // design-calculations window and no other. That is why it is queued just before the
            // command that opens the window, after the welcome script has been used.
            auto& w = static_cast<CDesignCalcDlg&>(wnd);
            CDesignResOrder& o = *w.GetResOrder();
            o.SetSelectBy(CDesignResOrder::SELECT_BY_REFLINE);
            o.SetRefLineNo(0);
            o.SetCombCode(2);
            o.GetSectArrayPtr()->push_back({1, 2, 0, 0});
            o.GetCombArrayPtr()->push_back({1, 2});
            w.ClickToolButton(32955);
            w.ClickToolButton(CDesignCalcDlg::ID_VALUES_BUTTON);
            // Handling one message can post others, so the queue is pumped for a fixed number of
            // rounds and not just once. The idle update in each round lets the buttons and menus
            // take on the state that follows from the order.
            for (int i = 0; i < 20; ++i) {
                PumpMessages();
                IdleUpdateWindows();
            }
            // Laid out again once the window system has given the tool bar its height.
            g.host.SyncAll();
            Settle();
            const CRect client = w.GetClientRect();
            // The size is the one the window already has. The call is made for the layout that
            // comes with it.
            w.Resize(client.Width(), client.Height());
            shoot(w, "249-design-calculations.png");
            // Queued while the outer script is still running, for the dialog that the menu command
            // below opens. The order is the same for the dialogs that follow: first the script,
            // then the command. The other way round the dialog would open with nothing to close
            // it.
            PushModalScript([&](CWnd& d) {
                shoot(d, "260-run-design-calculations.png");
                static_cast<CDialog&>(d).EndDialog(IDCANCEL);
            });
            w.ChooseMenuItem(CDesignCalcDlg::ID_RUN);
            // Pumped before the next script is queued, so that work the command has posted is
            // finished first and the next script waits for its own dialog.
            for (int i = 0; i < 20; ++i) PumpMessages();
            PushModalScript([&](CWnd& d) {
                shoot(d, "325-convergence-settings.png");
                static_cast<CDialog&>(d).EndDialog(IDCANCEL);
            });
            w.ChooseMenuItem(CDesignCalcDlg::ID_CONVERGENCE);
            for (int i = 0; i < 20; ++i) PumpMessages();
            PushModalScript([&](CWnd& d) {
                auto& setup = static_cast<CDesignSetupDlg&>(d);
                // Setup 4 is looked up by its item data, because its row in the list need not
                // match its number. SelectItem then makes the choice in the dialog. If there is no
                // such setup, the dialog is photographed on the one it opened with.
                if (auto* list = setup.GetControl<CComboBox>(CDesignSetupDlg::kIdSetupList))
                    for (int i = 0; i < list->GetCount(); ++i)
                        if (list->GetItemData(i) == 4) setup.SelectItem(CDesignSetupDlg::kIdSetupList, i);
                shoot(d, "189-design-setup.png");
                // A third level of nesting: the setup dialog stays open while its two selection
                // dialogs are shown in turn. Each script is queued directly before the click that
                // opens its dialog, and it cancels that dialog, so the setup is not changed.
                PushModalScript([&](CWnd& s) {
                    shoot(s, "235-design-setup-sections.png");
                    s.Click(IDCANCEL);
                });
                setup.Click(CDesignSetupDlg::kIdModifySections);
                PushModalScript([&](CWnd& l) {
                    shoot(l, "240-design-setup-combinations.png");
                    l.Click(IDCANCEL);
                });
                setup.Click(CDesignSetupDlg::kIdModifyCombinations);
                setup.Click(IDCANCEL);
            });
            w.ChooseMenuItem(CDesignCalcDlg::ID_SETUP);
            for (int i = 0; i < 20; ++i) PumpMessages();
            PushModalScript([&](CWnd& d) {
                auto& list = static_cast<CDesignListDlg&>(d);
                list.Click(CDesignListDlg::kIdElementSections);
                if (auto* sections = list.GetControl<CListBox>(CDesignListDlg::kIdSections)) {
                    for (int i = 0; i < sections->GetCount() && i < 3; ++i) sections->SetSel(i);
                    // Selecting rows from code does not send the notification that a user's click
                    // does, so it is sent by hand. The loop above stops at three rows or at the
                    // end of a shorter list.
                    list.SendMessage(WM_COMMAND, MakeCommand(CDesignListDlg::kIdSections, LBN_SELCHANGE));
                }
                if (auto* combs = list.GetControl<CListBox>(CDesignListDlg::kIdCombinations)) combs->SetSel(0);
                shoot(d, "188-list-design-results.png");
                list.Click(IDCANCEL);
            });
            w.ChooseMenuItem(CDesignCalcDlg::ID_LIST_RESULTS);
            for (int i = 0; i < 20; ++i) PumpMessages();
            // Closes the calculations window itself, after the dialogs opened from it have gone.
            // This ends its modal loop and lets the menu command below return.
            w.EndDialog(IDCANCEL);
        });
        // Everything above was only queued. This command opens the window, and with it the outer
        // script and the scripts nested in it run.
        app.GetMainFrame()->ChooseMenuItem(CVexaDesignView::ID_DESIGN_CALCULATIONS);
        for (int i = 0; i < 20; ++i) PumpMessages();
        // Drops scripts whose windows did not open, which would otherwise be waiting for the next
        // modal window of the gallery.
        ClearModalScripts();
        // The seven are the calculations window, the run, convergence and setup dialogs, the two
        // selections of the setup, and the result list.
        return shown == 7;
    });
}

// The three small dialogs of the capacity chart window on chart 1 of the capacity-chart example,
// as vexa-batch --codes 105,202 saves it, the chart calculated: its attributes
// ("169-chart-attributes.png"), a chart line with both rows ("168-chart-line.png") and its
// listing ("171-chart-listing.png").
void ShowChartDialogs(Gallery& g) {
    const std::string doc = BatchProject(g.folder, "chart.vmd",
                                         {"--codes", "105,202", VEXA_TEST_DATA "/../../examples/capacity-chart.inp"});
    int shown = 0;
    // Counts as well as photographs, because these dialogs are shown inside the started program,
    // and the callback has to report whether they all appeared.
    auto shoot = [&g, &shown](CDialog& d, const char* file) {
        PushModalScript([&g, &shown, &d, file](CWnd& w) {
            g.host.SyncAll();
            Settle();
            Check(g, w);
            Photograph(g, w, file);
            ++shown;
            d.EndDialog(IDCANCEL);
        });
        if (d.DoModal() == -1) g.faults.push_back(Format("%s: the dialog cannot be made", file));
    };
    PushModalScript([](CWnd& w) { static_cast<CDialog&>(w).EndDialog(IDOK); });  // the welcome
    ShowProgram<CVexaDesignApp>(g, "chart dialogs", "chart-dialogs-program.png", [&](CWinApp& app) {
        auto* d = doc.empty() ? nullptr : dynamic_cast<CVexaDesignDoc*>(app.OpenDocumentFile(doc));
        CChart* chart = d ? d->GetStructure()->GetChartPtr(1) : nullptr;
        // The chart has to be calculated before the dialogs are shown, since the listing prints
        // its results. A missing chart or an update that does not return 1 ends the callback
        // before any of the three pictures.
        if (!chart || chart->Update(0) != 1) return false;
        CChartAttDlg att;
        // The attributes dialog holds values and is given no pointer to the chart, so its fields
        // are copied in one by one here. Nothing is copied back afterwards, so the chart keeps its
        // own attributes whatever the dialog does.
        att.m_bInclHorzGrid = chart->GetInclHorzGrid();
        att.m_bInclVertGrid = chart->GetInclVertGrid();
        att.m_strName = *chart->GetName();
        att.m_dHorzFrom = chart->GetHorzFrom(), att.m_dHorzTo = chart->GetHorzTo();
        att.m_dHorzStep = chart->GetHorzStep(), att.m_strHorzText = *chart->GetHorzText();
        att.m_dVertFrom = chart->GetVertFrom(), att.m_dVertTo = chart->GetVertTo();
        att.m_dVertStep = chart->GetVertStep(), att.m_strVertText = *chart->GetVertText();
        att.m_nAxisPos = chart->GetAxisPos();
        shoot(att, "169-chart-attributes.png");
        CChartLineDlg line;
        // Mode 4 is chosen so that both rows of the dialog are on show, and the values for them
        // are set before it opens.
        line.m_nMode = 4;
        line.m_dPhi = 0.0;
        line.m_dN = -500.0;
        line.m_nLevel = 1;
        shoot(line, "168-chart-line.png");
        CChartListDlg listing;
        listing.m_pChart = chart;
        listing.m_pDoc = d;
        shoot(listing, "171-chart-listing.png");
        // Left until the last dialog has closed, because the listing above still works with the
        // chart.
        chart->DeleteWorkSection();
        return shown == 3;
    });
}

// The capacity chart window on the capacity-chart example with one chart of each type, as
// vexa-batch --codes 105,202 saves it: the window showing chart 1 ("157-capacity-chart.png") and
// the set-up dialog of each type as Modify opens it ("166-mn-chart-setup.png",
// "164-mk-chart-setup.png", "165-mm-chart-setup.png", "167-me-chart-setup.png").
void ShowCapacityChart(Gallery& g) {
    const std::filesystem::path input = g.folder / "capacity-charts.inp";
    {
        // The two streams stand in a block of their own, so the new file is flushed and closed
        // before vexa-batch is started to read it.
        std::ifstream in(VEXA_TEST_DATA "/../../examples/capacity-chart.inp");
        std::ofstream out(input);
        out << in.rdbuf();
        // Charts 2, 3 and 4 are added behind the example's own chart 1, each with a CHARTLN line
        // that names it by its number. The line for chart 4 carries one number more than the other
        // two before its caption.
        out << "CHART, 2, 2, 0, 30, 1, 0, -3.5, 10, 10, \"M-K\"\nCHARTLN, 2, 0, 360, -500, 2\n"
               "CHART, 3, 3, 0, 30, 1, 0, -3.5, 10, 10, \"Mx-My\"\nCHARTLN, 3, 0, 360, -500, 2\n"
               "CHART, 4, 4, 0, 30, 1, 0, -3.5, 10, 10, -1.0, \"M-eps\"\nCHARTLN, 4, 0, 360, 0, 2\n";
    }
    const std::string doc = BatchProject(g.folder, "charts.vmd", {"--codes", "105,202", input.string()});
    int shown = 0;
    PushModalScript([](CWnd& w) { static_cast<CDialog&>(w).EndDialog(IDOK); });  // the welcome
    ShowProgram<CVexaDesignApp>(g, "capacity chart", "capacity-chart-program.png", [&](CWinApp& app) {
        auto* d = doc.empty() ? nullptr : dynamic_cast<CVexaDesignDoc*>(app.OpenDocumentFile(doc));
        if (!d || !d->GetStructure()) return false;
        CCapacityChartDlg window;
        // Both pointers are set before DoModal, since the window fills its chart list from the
        // project when it opens.
        window.m_pDoc = d;
        window.m_pStructure = d->GetStructure();
        PushModalScript([&](CWnd& w) {
            // The names follow the rows of the chart list: row 0 is the example's chart and rows 1
            // to 3 are the three charts appended to the input. Changing the order of the CHART
            // lines means changing this one too.
            static const char* const files[] = {"166-mn-chart-setup.png", "164-mk-chart-setup.png",
                                                "165-mm-chart-setup.png", "167-me-chart-setup.png"};
            for (int i = 0; i < 4; ++i) {
                window.SelectItem(CCapacityChartDlg::kIdChartList, i);
                // The file name is copied into the script, so it does not depend on the loop
                // variable. The set-up dialog is modal within OnModifyChart, which returns after
                // this script has closed it, and so the rounds do not overlap.
                PushModalScript([&g, &shown, file = files[i]](CWnd& setup) {
                    g.host.SyncAll();
                    Settle();
                    Check(g, setup);
                    Photograph(g, setup, file);
                    ++shown;
                    static_cast<CDialog&>(setup).EndDialog(IDCANCEL);
                });
                window.OnModifyChart();
            }
            // The set-up dialogs have moved the selection to the last chart, so it is put back to
            // the first before the window itself is photographed.
            window.SelectItem(CCapacityChartDlg::kIdChartList, 0);
            g.host.SyncAll();
            Settle();
            Check(g, w);
            Photograph(g, w, "157-capacity-chart.png");
            ++shown;
            // The window is closed with the Escape key, as a user would close it, and DoModal
            // below then returns.
            w.PressKey(VK_ESCAPE);
        });
        if (window.DoModal() == -1) g.faults.push_back("157-capacity-chart.png: the window cannot be made");
        // Four set-up dialogs and the chart window make five.
        return shown == 5;
    });
}

// The report's set-up dialogs as menu 129 opens them on the opened project: page setup, project
// data, and document setup with the chapter set-up of chapter 7 and the figure list of chapter 5
// (three plots) with a caption being edited.
void ShowReportSetup(Gallery& g) {
    const std::string doc = GalleryDocument(g.folder);
    int shown = 0;
    auto shoot = [&g, &shown](CWnd& w) {
        g.host.SyncAll();
        Settle();
        Check(g, w);
        // The picture's name is built from the dialog's template number and its title, so this one
        // function serves the different set-up dialogs without being told which of them it has
        // met.
        Photograph(g, w, FileName(static_cast<CDialog&>(w).GetTemplate().id, w.GetWindowText()));
        ++shown;
    };
    // Takes a copy of the function above. The copy still refers to the same gallery and the same
    // counter, so pictures taken through either of them add to one count.
    auto shootAndCancel = [shoot](CWnd& w) {
        shoot(w);
        static_cast<CDialog&>(w).EndDialog(IDCANCEL);
    };
    PushModalScript([](CWnd& w) { static_cast<CDialog&>(w).EndDialog(IDOK); });  // the welcome
    ShowProgram<CVexaDesignApp>(g, "design program's set-up dialogs", "design-setup.png", [&](CWinApp& app) {
        auto* d = doc.empty() ? nullptr : dynamic_cast<CVexaDesignDoc*>(app.OpenDocumentFile(doc));
        if (!d || !d->GetDesignDoc()) return false;
        CDesignDoc& report = *d->GetDesignDoc();
        // The block for chapter 5, part 7 is added when the report has none, because the loop
        // below uses the result of the same lookup without testing it. Where the block exists
        // already, it is kept and the plots are added to it.
        if (!report.GetChapAndPart(5, 7)) report.AddToContent(std::make_unique<CDesignDocText>(5, 7), 5, 7);
        for (const char* caption : {"Cross section at support", "Cross section at mid-span", "Reinforcement"}) {
            auto plot = std::make_unique<CDesignDocPlot>(1);
            plot->SetText(caption);
            // The report takes over the plot, so it is moved in and the local pointer is empty
            // afterwards.
            report.GetChapAndPart(5, 7)->AddPlot(std::move(plot));
        }
        // Runs one menu command to its end, with the scripts for it queued beforehand. Clearing
        // them afterwards keeps a dialog that did not open from passing its script on to the
        // dialog of the next command.
        auto run = [&app](int command) {
            app.GetMainFrame()->ChooseMenuItem(command);
            for (int i = 0; i < 20; ++i) PumpMessages();
            ClearModalScripts();
        };
        PushModalScript(shootAndCancel);
        run(CVexaDesignView::ID_PAGE_SETUP);
        PushModalScript(shootAndCancel);
        run(CVexaDesignView::ID_PROJECT_DATA);
        // Four scripts wait for one command and are used in the order the windows open: document
        // setup, the set-up of chapter 7 opened by the first click, the figure list opened by the
        // second, and the caption opened from the list's Edit button. Moving one of them would set
        // the scripts on the wrong windows.
        PushModalScript([&](CWnd& w) {
            shoot(w);
            w.Click(1333);  // chapter 7
            w.Click(1331);  // chapter 5: the figure list
            static_cast<CDialog&>(w).EndDialog(IDCANCEL);
        });
        PushModalScript(shootAndCancel);
        PushModalScript([&](CWnd& w) {
            // Rows count from 0, so this is the second figure. Edit works on the selected row,
            // hence the choice before the click, and the picture is taken before the caption
            // dialog covers the list.
            w.SelectItem(CChapPlSetupDlg::kIdList, 1);
            shoot(w);
            w.Click(CChapPlSetupDlg::kIdEdit);
            static_cast<CDialog&>(w).EndDialog(IDOK);
        });
        PushModalScript(shootAndCancel);
        run(CVexaDesignView::ID_DOCUMENT_SETUP);
        // Page setup, project data, document setup, chapter set-up, figure list and caption make
        // six.
        return shown == 6;
    });
}

// The cross-section window over the designed beam with reference line 1, as vexa-batch saves it
// from design-rc-beam.inp and the window tests' section-window.inp: the box section drawn
// ("130-cross-section-design.png"), its attributes dialog ("144-attributes.png"), the scaling
// dialog of "Shear areas" ("146-specify-scaling.png"), and the printed page
// ("130-cross-section-print.pdf").
void ShowSectionWindow(Gallery& g) {
    namespace fs = std::filesystem;
    const std::string batch = ExecutableFolder() + "/vexa-batch";
    const std::string doc = (g.folder / "section-project.vmd").string();
    std::vector<std::string> args = {batch,
                                     "--codes",
                                     "105,202",
                                     "--save",
                                     doc,
                                     VEXA_TEST_DATA "/../../examples/design-rc-beam.inp",
                                     VEXA_TEST_DATA "/../../design_app/tests/data/section-window.inp"};
    std::vector<char*> argv;
    // The argument array points into the strings of args, so args must not be changed or destroyed
    // before the process has been started. The null pointer added after the loop ends the array,
    // as posix_spawn requires.
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    // Standard output goes to /dev/null, while standard error is left alone, so messages written
    // there still reach the user. The next action starts the child in the gallery's folder, where
    // files it writes under relative names then land.
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addchdir_np(&quiet, g.folder.c_str());
    pid_t pid = 0;
    // Starting from -1 makes a process that never ran count as failed. On Linux the low seven bits
    // of the status must be 0 for a normal exit, and those of -1 are 127, so WIFEXITED below is
    // false.
    int status = -1;
    if (posix_spawn(&pid, batch.c_str(), &quiet, nullptr, argv.data(), environ) == 0) waitpid(pid, &status, 0);
    posix_spawn_file_actions_destroy(&quiet);
    // The project is good only if the process ended by itself and with exit code 0. Otherwise the
    // function stops before it has queued a script or started the program.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        g.faults.push_back("the cross-section window's project cannot be made");
        return;
    }
    PushModalScript([](CWnd& w) { static_cast<CDialog&>(w).EndDialog(IDOK); });  // the welcome
    ShowProgram<CVexaDesignApp>(g, "cross-section window", "design-program-section-window.png", [&](CWinApp& app) {
        auto* d = dynamic_cast<CVexaDesignDoc*>(app.OpenDocumentFile(doc));
        // The cross-section window is not modal, so the command returns and no script is needed
        // for it. It is looked up afterwards through the active child window's view, with a null
        // test at each step, and the callback gives up if one of them is missing.
        if (!d || !app.GetMainFrame()->ChooseMenuItem(CVexaDesignView::ID_CROSS_SECTIONS)) return false;
        for (int i = 0; i < 20; ++i) PumpMessages();
        CMDIChildWnd* child = app.GetMainFrame()->MDIGetActive();
        auto* view = child ? dynamic_cast<CVexaDesignView*>(child->GetActiveView()) : nullptr;
        auto* wnd = view ? dynamic_cast<CSectionDesignDlg*>(view->GetSectionWindowObject()) : nullptr;
        if (!wnd || !wnd->IsWindow()) return false;
        // Lets the program handle its own messages first and then brings the window system up to
        // date. It is called after each action whose result is photographed or tested next.
        auto settle = [&] {
            SettleProgram(app);
            g.host.SyncAll();
            Settle();
        };
        // The line is chosen before the section, because the section box offers the sections of
        // the chosen line. Rows count from 0.
        wnd->SelectItem(CSectionDesignDlg::kIdRefLineBox, 1);
        wnd->SelectItem(CSectionDesignDlg::kIdSectionBox, 0);
        settle();
        // Not checked: the selection boxes stand in the band between the tool bar and the picture.
        Photograph(g, *wnd, "130-cross-section-design.png");
        wnd->ChooseMenuItem(CSectionDesignDlg::ID_ATTRIBUTES);
        settle();
        // The attributes dialog is not modal either. The window gives access to it, and it is
        // photographed from here while both stay open.
        CAttributesDlg* attributes = wnd->GetAttributesDlg();
        if (!attributes || !attributes->IsWindow()) return false;
        Check(g, *attributes);
        Photograph(g, *attributes, "144-attributes.png");
        // Set by the script alone, so it shows afterwards whether the scaling dialog really
        // opened.
        bool scaled = false;
        PushModalScript([&](CWnd& w) {
            g.host.SyncAll();
            Settle();
            Check(g, w);
            Photograph(g, w, "146-specify-scaling.png");
            scaled = true;
            static_cast<CDialog&>(w).EndDialog(IDCANCEL);
        });
        // Row 7 of the attributes is "Shear areas". ScalingButton turns the row number into the
        // identifier of the button to press.
        attributes->Click(CAttributesDlg::ScalingButton(7));
        settle();
        ClearModalScripts();
        const std::string pdf = (g.folder / "130-cross-section-print.pdf").string();
        // Takes the place of the print dialog: it fills in the path of the PDF and answers yes, so
        // printing runs without a user. It refers to the local path string and is therefore taken
        // away again below, before that string goes out of scope.
        SetPrintDialogHandler([&pdf](PrintRequest& r) {
            r.path = pdf;
            return true;
        });
        wnd->ChooseMenuItem(CSectionDesignDlg::ID_PRINT);
        settle();
        SetPrintDialogHandler({});
        std::error_code ec;
        // The PDF comes from the program's print command and not from Photograph, so it is entered
        // by hand in the list of files written. The error-code form of exists reports a failed
        // lookup as false and does not throw.
        if (fs::exists(pdf, ec)) g.written.push_back(pdf);
        wnd->ChooseMenuItem(ID_FILE_CLOSE);
        settle();
        // The document now counts as unchanged, so the end of the program is not held up by a
        // question about saving.
        d->SetModifiedFlag(false);
        // The window object is asked after its window has been closed, so this relies on the
        // object outliving the window. The result needs three things: the scaling dialog was
        // shown, the PDF exists and the window did close.
        return scaled && fs::exists(pdf, ec) && !wnd->IsWindow();
    });
}

// The section-areas sheet on the rectangle of its tests, each page with an area applied
// ("250-sub-areas.png", "177-shear-area.png", "182-torsion-area.png") and each page's dialog of
// calculated properties ("251-sub-area-properties.png", "210-shear-area-properties.png",
// "217-torsion-area-properties.png").
void ShowAreaSheet(Gallery& g) {
    const std::string doc =
        BatchProject(g.folder, "area-project.vmd",
                     {"--codes", "101,201", VEXA_TEST_DATA "/../../design_app/tests/data/area-sheet.inp"});
    if (doc.empty()) {
        g.faults.push_back("the section-areas sheet's project cannot be made");
        return;
    }
    PushModalScript([](CWnd& w) { static_cast<CDialog&>(w).EndDialog(IDOK); });  // the welcome
    ShowProgram<CVexaDesignApp>(g, "section-areas sheet", "design-program-areas.png", [&](CWinApp& app) {
        auto* d = dynamic_cast<CVexaDesignDoc*>(app.OpenDocumentFile(doc));
        if (!d || !app.GetMainFrame()->ChooseMenuItem(CVexaDesignView::ID_CROSS_SECTIONS)) return false;
        for (int i = 0; i < 20; ++i) PumpMessages();
        CMDIChildWnd* child = app.GetMainFrame()->MDIGetActive();
        auto* view = child ? dynamic_cast<CVexaDesignView*>(child->GetActiveView()) : nullptr;
        auto* wnd = view ? dynamic_cast<CSectionDesignDlg*>(view->GetSectionWindowObject()) : nullptr;
        if (!wnd || !wnd->IsWindow()) return false;
        auto settle = [&] {
            SettleProgram(app);
            g.host.SyncAll();
            Settle();
        };
        int shown = 0;
        // "Properties..." of a page, photographed.
        auto properties = [&](CPropertyPage& page, const char* file) {
            // Queued before the click below, which opens the dialog of calculated properties. The
            // page has to have its area applied by then, so the calls further down come after
            // Apply.
            PushModalScript([&, file](CWnd& dlg) {
                g.host.SyncAll();
                Settle();
                Check(g, dlg);
                Photograph(g, dlg, file);
                ++shown;
                static_cast<CDialog&>(dlg).EndDialog(IDOK);
            });
            page.Click(CSubAreaPage::kIdProperties);
        };
        // Takes the picture of the sheet with the page that is active at the moment, so the caller
        // switches tabs first. The page and the sheet around it are checked separately.
        auto photograph = [&](CSectAreaSheet& sheet, const char* file) {
            g.host.SyncAll();
            Settle();
            if (CPropertyPage* page = sheet.GetActivePage()) Check(g, *page);
            Check(g, sheet);
            Photograph(g, sheet, file);
            ++shown;
        };
        PushModalScript([&](CWnd& w) {
            auto& sheet = static_cast<CSectAreaSheet&>(w);
            CSubAreaPage& sub = sheet.SubAreaPage();
            auto* avail = sub.GetControl<CListBox>(CSubAreaPage::kIdAvailable);
            // Each row is set one way or the other: rows whose item data is at most 4 are selected
            // and the rest are cleared, so a selection made when the page opened does not carry
            // over. Without the list box the loop does not run.
            for (int i = 0; avail && i < avail->GetCount(); ++i) avail->SetSel(i, avail->GetItemData(i) <= 4);
            sub.Click(CSubAreaPage::kIdAdd);
            sub.Click(CSubAreaPage::kIdApply);
            photograph(sheet, "250-sub-areas.png");
            properties(sub, "251-sub-area-properties.png");
            // The other two pages are used after their tab has been clicked, so that a user's
            // order of steps is kept and the picture shows the page that was changed.
            sheet.ClickTab(1);
            sheet.ShearAreaPage().Click(CShearAreaPage::kIdApply);
            photograph(sheet, "177-shear-area.png");
            properties(sheet.ShearAreaPage(), "210-shear-area-properties.png");
            sheet.ClickTab(2);
            sheet.TorsionAreaPage().Click(CTorsionAreaPage::kIdApply);
            photograph(sheet, "182-torsion-area.png");
            properties(sheet.TorsionAreaPage(), "217-torsion-area-properties.png");
            sheet.PressCancel();
        });
        wnd->ChooseMenuItem(CSectionDesignDlg::ID_SHEAR_TORSION_AREAS);
        settle();
        ClearModalScripts();
        wnd->ChooseMenuItem(ID_FILE_CLOSE);
        settle();
        d->SetModifiedFlag(false);
        // Three pages and three dialogs of properties make six.
        return shown == 6 && !wnd->IsWindow();
    });
}

// The reinforcement sheet of the cross-section window on the beam's rectangle
// ("148-reinforcement-rectangle.png", with the types dialog of "Modify list..." once per kind in
// "152-reinforcement-types-bundles.png", "152-reinforcement-types-centre-distance.png" and
// "152-reinforcement-types-area.png"), on the ring of the sheet's tests ("192-reinforcement-circle.png")
// and on the slab ("191-reinforcement-general.png"), each page filled as the user finds it.
void ShowReinfSheet(Gallery& g) {
    const std::string doc = BatchProject(g.folder, "reinforcement-project.vmd",
                                         {"--codes", "105,202", VEXA_TEST_DATA "/../../examples/design-rc-beam.inp",
                                          VEXA_TEST_DATA "/../../design_app/tests/data/section-window.inp",
                                          VEXA_TEST_DATA "/../../design_app/tests/data/reinf-sheet.inp"});
    if (doc.empty()) {
        g.faults.push_back("the reinforcement sheet's project cannot be made");
        return;
    }
    PushModalScript([](CWnd& w) { static_cast<CDialog&>(w).EndDialog(IDOK); });  // the welcome
    ShowProgram<CVexaDesignApp>(g, "reinforcement sheet", "design-program-reinforcement.png", [&](CWinApp& app) {
        auto* d = dynamic_cast<CVexaDesignDoc*>(app.OpenDocumentFile(doc));
        if (!d || !app.GetMainFrame()->ChooseMenuItem(CVexaDesignView::ID_CROSS_SECTIONS)) return false;
        for (int i = 0; i < 20; ++i) PumpMessages();
        CMDIChildWnd* child = app.GetMainFrame()->MDIGetActive();
        auto* view = child ? dynamic_cast<CVexaDesignView*>(child->GetActiveView()) : nullptr;
        auto* wnd = view ? dynamic_cast<CSectionDesignDlg*>(view->GetSectionWindowObject()) : nullptr;
        if (!wnd || !wnd->IsWindow()) return false;
        auto settle = [&] {
            SettleProgram(app);
            g.host.SyncAll();
            Settle();
        };
        // Rows of the two selection boxes, counted from 0, with the picture each pair gives. The
        // rows depend on what the three command files put into the project, so a section added
        // there can shift them.
        const struct {
            int line, section;
            const char* file;
        } shots[] = {{0, 0, "148-reinforcement-rectangle.png"},
                     {1, 1, "192-reinforcement-circle.png"},
                     {1, 2, "191-reinforcement-general.png"}};
        int shown = 0;
        for (const auto& s : shots) {
            wnd->SelectItem(CSectionDesignDlg::kIdRefLineBox, s.line);
            wnd->SelectItem(CSectionDesignDlg::kIdSectionBox, s.section);
            settle();
            PushModalScript([&](CWnd& w) {
                g.host.SyncAll();
                Settle();
                auto& sheet = static_cast<CReinfSheet&>(w);
                if (CPropertyPage* page = sheet.GetActivePage()) Check(g, *page);
                Check(g, sheet);
                Photograph(g, sheet, s.file);
                // The types dialog is the same whichever page opens it, so it is shown from the
                // first sheet only.
                if (s.line == 0) {
                    PushModalScript([&](CWnd& types) {
                        auto& dlg = static_cast<CDialog&>(types);
                        const struct {
                            int id;
                            const char* file;
                        } kinds[] = {{CReinfTypeDlg::kIdKindBundles, "152-reinforcement-types-bundles.png"},
                                     {CReinfTypeDlg::kIdKindCentre, "152-reinforcement-types-centre-distance.png"},
                                     {CReinfTypeDlg::kIdKindArea, "152-reinforcement-types-area.png"}};
                        // The three pictures come from one dialog that stays open: clicking a kind
                        // changes what it lists, and the window is settled again before each
                        // picture.
                        for (const auto& k : kinds) {
                            dlg.Click(k.id);
                            g.host.SyncAll();
                            Settle();
                            Check(g, types);
                            Photograph(g, types, k.file);
                        }
                        dlg.EndDialog(IDCANCEL);
                    });
                    CPropertyPage* page = sheet.GetActivePage();
                    page->Click(CReinfGroupPage::kIdLockType);
                    page->Click(CReinfGroupPage::kIdModifyList);
                }
                // Counts sheets and not pictures. The three pictures of the types dialog are left
                // out, so the total to expect is 3.
                ++shown;
                sheet.PressCancel();
            });
            wnd->ChooseMenuItem(CSectionDesignDlg::ID_REINFORCEMENT);
            settle();
            // Cleared within the loop, because a script left over from this round refers to the
            // round's own shot and would meet the next round's sheet.
            ClearModalScripts();
        }
        wnd->ChooseMenuItem(ID_FILE_CLOSE);
        settle();
        d->SetModifiedFlag(false);
        return shown == 3 && !wnd->IsWindow();
    });
}

// A sheet of the reinforcement-by-coordinates page alone, which the program's sheet does not
// show; nothing is applied on it, so it keeps no copies.
class CAbsReinfShowSheet : public CReinfSheetBase {
public:
    CAbsReinfShowSheet(CSectionDesignDlg* wnd, CStructure* model, CKeySection* section)
        : CReinfSheetBase("Reinforcement and tendons", wnd, 0) {
        m_pStructure = model;
        m_pKeySection = section;
        // The page is a member, already constructed when this body runs, so its address can be
        // given to the base class here. The model and the section are set before the page is
        // added.
        AddPage(&page);
    }
    void AcceptChanges() override {}
    void RevertChanges() override {}
    CAbsReinfPage page;
};

// The shear reinforcement page of the reinforcement sheet on the rectangle of its tests, with a
// stirrup walked around the outline and applied ("184-shear-reinforcement.png"), its end-hook
// dialog ("211-shear-reinforcement-ends.png") and its properties ("215-shear-reinforcement-properties.png"),
// and the reinforcement-by-coordinates page in a sheet of its own ("193-reinforcement-by-coordinates.png").
void ShowShearPage(Gallery& g) {
    const std::string doc = BatchProject(g.folder, "shear-project.vmd",
                                         {VEXA_TEST_DATA "/../../design_app/tests/data/shear-page.inp"});
    if (doc.empty()) {
        g.faults.push_back("the shear reinforcement page's project cannot be made");
        return;
    }
    PushModalScript([](CWnd& w) { static_cast<CDialog&>(w).EndDialog(IDOK); });  // the welcome
    ShowProgram<CVexaDesignApp>(g, "shear reinforcement page", "design-program-shear.png", [&](CWinApp& app) {
        auto* d = dynamic_cast<CVexaDesignDoc*>(app.OpenDocumentFile(doc));
        if (!d || !app.GetMainFrame()->ChooseMenuItem(CVexaDesignView::ID_CROSS_SECTIONS)) return false;
        for (int i = 0; i < 20; ++i) PumpMessages();
        CMDIChildWnd* child = app.GetMainFrame()->MDIGetActive();
        auto* view = child ? dynamic_cast<CVexaDesignView*>(child->GetActiveView()) : nullptr;
        auto* wnd = view ? dynamic_cast<CSectionDesignDlg*>(view->GetSectionWindowObject()) : nullptr;
        if (!wnd || !wnd->IsWindow()) return false;
        auto settle = [&] {
            SettleProgram(app);
            g.host.SyncAll();
            Settle();
        };
        int shown = 0;
        // Takes no picture itself. It queues a script for the dialog that the next click opens, so
        // it has to be called before that click.
        auto shoot = [&](const char* file) {
            PushModalScript([&, file](CWnd& dlg) {
                g.host.SyncAll();
                Settle();
                Check(g, dlg);
                Photograph(g, dlg, file);
                ++shown;
                static_cast<CDialog&>(dlg).EndDialog(IDOK);
            });
        };
        PushModalScript([&](CWnd& w) {
            auto& sheet = static_cast<CReinfSheet&>(w);
            if (!sheet.ClickTab(1)) return;
            CGenShearPage& page = sheet.ShearPage();
            page.Type(CGenShearPage::kIdName, "S1");
            page.Type(CGenShearPage::kIdPoint, "1");
            // The starting point is typed once, and each press of Insert then takes the stirrup
            // one point further round the outline, four presses for the rectangle.
            for (int i = 0; i < 4; ++i) page.Click(CGenShearPage::kIdInsert);
            PushModalScript([](CWnd& types) {
                auto& dlg = static_cast<CDialog&>(types);
                // A search with rfind from position 0 can match at the very beginning only, so it
                // tests how the text starts: an entry beginning with "No." gives 0 and is
                // selected, while "<void>" gives npos and is cleared.
                auto* project = dlg.GetControl<CListBox>(CReinfTypeDlg::kIdProjectList);
                // The numbered types only: "<void>" is not a type to add.
                for (int i = 0; project && i < project->GetCount(); ++i)
                    project->SetSel(i, project->GetText(i).rfind("No.", 0) == 0);
                dlg.Click(CReinfTypeDlg::kIdAdd);
                dlg.Click(IDOK);
            });
            page.Click(CGenShearPage::kIdModifyList);
            // Applied after the types dialog has closed, so that the stirrup can use a type that
            // was just added to the list.
            page.Click(CGenShearPage::kIdApply);
            g.host.SyncAll();
            Settle();
            Check(g, page);
            Check(g, sheet);
            Photograph(g, sheet, "184-shear-reinforcement.png");
            // The picture is taken either way, but it counts only if the page now has a current
            // stirrup, which shows that Apply has worked.
            if (page.GetCurrent()) ++shown;
            // Properties first: after OK in the end-hook dialog the page counts as changed, and
            // Properties would apply it again with its replace question.
            shoot("215-shear-reinforcement-properties.png");
            page.Click(CGenShearPage::kIdProperties);
            shoot("211-shear-reinforcement-ends.png");
            page.Click(CGenShearPage::kIdEndHooks);
            sheet.PressCancel();
        });
        wnd->ChooseMenuItem(CSectionDesignDlg::ID_REINFORCEMENT);
        settle();
        ClearModalScripts();
        // The reinforcement-by-coordinates page, which the program's sheet does not show, in a
        // sheet of its own with a row of bars typed in.
        {
            // This sheet is modal and lives in a block of its own, so it is gone before the
            // cross-section window it was given is closed below.
            CAbsReinfShowSheet sheet(wnd, d->GetStructure(), wnd->GetKeySection());
            PushModalScript([&](CWnd&) {
                CAbsReinfPage& page = sheet.page;
                page.Type(CAbsReinfPage::kIdName, "Top");
                page.Type(CAbsReinfPage::kIdX1, "-150");
                page.Type(CAbsReinfPage::kIdY1, "250");
                page.Type(CAbsReinfPage::kIdX2, "150");
                page.Type(CAbsReinfPage::kIdY2, "250");
                g.host.SyncAll();
                Settle();
                Check(g, page);
                Check(g, sheet);
                Photograph(g, sheet, "193-reinforcement-by-coordinates.png");
                ++shown;
                sheet.PressCancel();
            });
            sheet.DoModal();
            settle();
            ClearModalScripts();
        }
        wnd->ChooseMenuItem(ID_FILE_CLOSE);
        settle();
        d->SetModifiedFlag(false);
        // The applied stirrup, the two dialogs opened from its page and the page by coordinates
        // make four.
        return shown == 4 && !wnd->IsWindow();
    });
}

// The tendon pages of the reinforcement sheet on the prestress-groups example with the ring and
// the plate of the pages' tests: the beam's face groups ("195-tendons-rectangle.png"), the slab's
// group between two points ("196-tendons-general.png"), the ring with a group applied on the
// page ("198-tendons-circle.png") and the beam's tendons by coordinates with a group applied
// ("197-tendons-by-coordinates.png").
void ShowPrestPages(Gallery& g) {
    const std::string doc = BatchProject(g.folder, "tendon-project.vmd",
                                         {VEXA_TEST_DATA "/../../examples/prestress-groups.inp",
                                          VEXA_TEST_DATA "/../../design_app/tests/data/prest-pages.inp"});
    if (doc.empty()) {
        g.faults.push_back("the tendon pages' project cannot be made");
        return;
    }
    PushModalScript([](CWnd& w) { static_cast<CDialog&>(w).EndDialog(IDOK); });  // the welcome
    ShowProgram<CVexaDesignApp>(g, "tendon pages", "design-program-tendons.png", [&](CWinApp& app) {
        auto* d = dynamic_cast<CVexaDesignDoc*>(app.OpenDocumentFile(doc));
        if (!d || !app.GetMainFrame()->ChooseMenuItem(CVexaDesignView::ID_CROSS_SECTIONS)) return false;
        for (int i = 0; i < 20; ++i) PumpMessages();
        CMDIChildWnd* child = app.GetMainFrame()->MDIGetActive();
        auto* view = child ? dynamic_cast<CVexaDesignView*>(child->GetActiveView()) : nullptr;
        auto* wnd = view ? dynamic_cast<CSectionDesignDlg*>(view->GetSectionWindowObject()) : nullptr;
        if (!wnd || !wnd->IsWindow()) return false;
        auto settle = [&] {
            SettleProgram(app);
            g.host.SyncAll();
            Settle();
        };
        // Selects the first row whose text contains the given part and passes on the result of the
        // selection. It gives false when no row matches or the box does not exist.
        auto pick = [&](int id, const std::string& part) {
            auto* box = wnd->GetControl<CComboBox>(id);
            for (int i = 0; box && i < box->GetCount(); ++i)
                if (box->GetText(i).find(part) != std::string::npos) return wnd->SelectItem(id, i);
            return false;
        };
        // The quotes belong to the search text, so "Beam" in quotes does not match a longer name
        // that merely begins the same way. The tab is the page's position with the shear
        // reinforcement page left out of the count.
        const struct {
            const char* section;
            const char* file;
            int tab;
        } shots[] = {{"\"Beam\"", "195-tendons-rectangle.png", 1},
                     {"\"Slab\"", "196-tendons-general.png", 1},
                     {"\"Ring\"", "198-tendons-circle.png", 1},
                     {"\"Beam\"", "197-tendons-by-coordinates.png", 2}};
        int shown = 0;
        for (const auto& s : shots) {
            if (!pick(CSectionDesignDlg::kIdRefLineBox, "    1 ") || !pick(CSectionDesignDlg::kIdSectionBox, s.section))
                continue;
            settle();
            PushModalScript([&](CWnd& w) {
                auto& sheet = static_cast<CReinfSheet&>(w);
                // The shear reinforcement page stands before the tendon pages on all but a circle.
                int tab = s.tab;
                // Steps over the shear reinforcement page where there is one. With that page at
                // index 1, tab 1 becomes 2 and tab 2 becomes 3. On the circle no page matches and
                // tab 1 stays 1.
                for (int i = 0; i < sheet.GetPageCount(); ++i)
                    if (dynamic_cast<CGenShearPage*>(sheet.GetPage(i)) && tab >= i) ++tab;
                if (!sheet.ClickTab(tab)) return;
                // Null when the active page is not a tendon page. The second cast then gives null
                // too, so both branches are skipped, while the sheet is still photographed but not
                // counted.
                auto* page = dynamic_cast<CPrestGroupPage*>(sheet.GetActivePage());
                if (auto* coord = dynamic_cast<CAbsPrestPage*>(page)) {
                    // The beam's line group has a name of eight characters: the page keeps six.
                    coord->Type(CPrestGroupPage::kIdName, "T1");
                    coord->Click(CPrestGroupPage::kIdFirstFree);
                    coord->Type(CAbsPrestPage::kIdX1, "-100");
                    coord->Type(CAbsPrestPage::kIdY1, "-150");
                    coord->Type(CAbsPrestPage::kIdX2, "100");
                    coord->Type(CAbsPrestPage::kIdY2, "-150");
                    // The way the amount is given is chosen before the values that belong to it
                    // are typed, and Apply comes last, so that the group is made from the complete
                    // page.
                    coord->Click(CPrestGroupPage::kIdGivenNumber);
                    coord->Type(CPrestGroupPage::kIdCables, "2");
                    coord->Type(CPrestGroupPage::kIdArea, "150");
                    coord->Type(CPrestGroupPage::kIdDuct, "40");
                    coord->Click(CPrestGroupPage::kIdApply);
                } else if (page && page->GetSelGroup() == nullptr) {
                    page->Type(CPrestGroupPage::kIdName, "Outer");
                    page->Type(CPrestGroupPage::kIdCables, "8");
                    page->Type(CPrestGroupPage::kIdArea, "150");
                    page->Type(CPrestGroupPage::kIdDuct, "60");
                    page->Click(CPrestGroupPage::kIdApply);
                }
                g.host.SyncAll();
                Settle();
                if (page) Check(g, *page);
                Check(g, sheet);
                Photograph(g, sheet, s.file);
                // A group must be selected at the end, whether it came with the project or was
                // applied just now, so an Apply that was refused is noticed in the count.
                if (page && page->GetSelGroup()) ++shown;
                sheet.PressCancel();
            });
            wnd->ChooseMenuItem(CSectionDesignDlg::ID_REINFORCEMENT);
            settle();
            ClearModalScripts();
        }
        wnd->ChooseMenuItem(ID_FILE_CLOSE);
        settle();
        d->SetModifiedFlag(false);
        return shown == 4 && !wnd->IsWindow();
    });
}

}  // namespace

// The design program's windows, in the order they are shown.
constexpr GalleryWindows kDesignWindows[] = {
    {"design program and its report", ShowDesignProgram},
    {"design program's own dialogs", ShowDesignDialogs},
    {"report set-up", ShowReportSetup},
    {"cross-section window", ShowSectionWindow},
    {"reinforcement sheet", ShowReinfSheet},
    {"shear reinforcement page", ShowShearPage},
    {"tendon pages", ShowPrestPages},
    {"section-areas sheet", ShowAreaSheet},
    {"design calculations", ShowDesignCalculations},
    {"capacity chart dialogs", ShowChartDialogs},
    {"capacity chart window", ShowCapacityChart},
    {"small dialogs", ShowSmallDialogs},
    {"geometry sheet", ShowGeometrySheet},
    {"section dialogs", ShowSectionDialogs},
    {"parameter sheet", ShowParamSheet},
};

// The span points into the table and copies nothing. The table has static storage, so the span
// stays valid for the whole run. The functions above are local to this source, so a new one is
// shown only when it gets a row in the table, and its place there decides when.
std::span<const GalleryWindows> DesignWindows() { return kDesignWindows; }

}  // namespace gallery
