// The frame program's windows in the dialog gallery. Its main window with a project document
// open, "frame-program.png" (the simple beam example solved and saved by vexa-batch), with its
// About box "100-about-vexaframe.png"; the solved project's frame report with automatic update on,
// at page 1 ("frame-report.png"), at the foot of its last page ("frame-report-last.png") and at
// page 2 ("frame-report-2.png"); the report settings and message dialogs as its report view opens
// them (ShowFrameDialogs); the model window over the solved project in frame mode
// ("134-model-window-frame.png") and in section mode ("134-model-window-sections.png"), and its
// structure sheet on its input-file and node pages
// ("177-geometry-input-file.png", "139-geometry-input-nodes.png"); the solve dialogs after a run
// and the dynamic-properties listing and the program information, and the wind spectra and
// basic-wind-speed dialogs with their parameter and factor dialogs (ShowSolveDialogs); the result
// listing with a listing shown and its export in each component order (ShowListingDialogs); the
// result plot dialogs and the combination tracer in use, with the model window drawing what they
// chose (ShowPlotDialogs). The table at the end lists them in the order they are shown.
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
#include "frame_app/FrameApp.h"
#include "frame_app/model_window/AttributesDesignDlg.h"
#include "frame_app/model_window/AttributesFrameDlg.h"
#include "frame_app/model_window/EarthQuakeSpectraDlg.h"
#include "frame_app/model_window/FrameInput.h"
#include "frame_app/model_window/FrameViewDlg.h"
#include "frame_app/model_window/SectionStepDlg.h"
#include "frame_app/model_window/SelectDlg.h"
#include "frame_app/plots/CombTracerDlg.h"
#include "frame_app/plots/PlotDispDlg.h"
#include "frame_app/plots/PlotFrameDesResDlg.h"
#include "frame_app/plots/PlotListSpecDlg.h"
#include "frame_app/plots/PlotSectionResDlg.h"
#include "frame_app/plots/PlotTextDlg.h"
#include "frame_app/plots/PlotTrafPosDlg.h"
#include "frame_app/results/ListDynPropDlg.h"
#include "frame_app/results/PostListDlg.h"
#include "frame_app/results/SolveDlg.h"
#include "frame_app/results/VexaDesExpDlg.h"
#include "frame_app/sheets/AnalysisPages.h"
#include "frame_app/sheets/CopyReflineDlg.h"
#include "frame_app/sheets/DynLoadPage.h"
#include "frame_app/sheets/IndataPropSheet.h"
#include "frame_app/sheets/LoadCombPropSheet.h"
#include "frame_app/sheets/LoadDataPages.h"
#include "frame_app/sheets/LoadPages.h"
#include "frame_app/sheets/LoadPropSheet.h"
#include "frame_app/sheets/MiscPropSheet.h"
#include "frame_app/sheets/ModelPropSheet.h"
#include "frame_app/sheets/RefLinePropSheet.h"
#include "frame_app/sheets/RefLineZelpPage.h"
#include "frame_app/sheets/StabilityPages.h"
#include "frame_app/sheets/TendonDesignDlg.h"
#include "frame_app/sheets/TendonPages.h"
#include "frame_app/sheets/TendonPropSheet.h"
#include "frame_app/sheets/WindDetails.h"
#include "frame_app/sheets/WindFactors.h"
#include "frame_app/sheets/WindMunicipalities.h"
#include "frame_app/sheets/WindSpectraDlg.h"
#include "frame_app/shell/DocumentDlg.h"
#include "frame_app/shell/ErrAndWarDlg.h"
#include "frame_app/shell/FrameResources.h"
#include "frame_app/shell/ProgInfo.h"
#include "frame_app/shell/ProjectDataDlg.h"
#include "frame_app/shell/VexaFrameDoc.h"
#include "frame_app/shell/VexaFrameView.h"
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
#include "tests/support/RoadModelBaseWriter.h"

using namespace vx;

namespace gallery {
namespace {

// A road-model base of two road lines of straights, each with a grade; "" when it
// could not be written.
std::string RoadModelBase(Gallery& g) {
    const std::string stem = (g.folder / "roads").string();
    std::string why;
    const std::vector<roadbase::RoadLine> lines = {
        {"E6 Main", {{0, 100, 200}, {50, 130, 240}, {110, 166, 288}}, 10.0, {{110, 11.2}}},
        {"E6 Ramp north to the bridge", {{0, 90, 190}, {80, 138, 254}}, 12.0, {{80, 12.8}}},
    };
    if (!roadbase::WriteRoadModelBase(stem, lines, &why)) {
        g.faults.push_back("the road-model base was not written: " + why);
        return "";
    }
    return stem + ".GDD";
}

// The solved simple beam the frame program's windows are shown over, made by the first that needs
// it; "" when vexa-batch could not make it.
const std::string& SolvedProject(Gallery& g) {
    if (!g.solvedMade)
        g.solved =
            BatchProject(g.folder, "frame-project.vmd", {VEXA_TEST_DATA "/../../examples/simple-beam-solve.inp"});
    g.solvedMade = true;
    return g.solved;
}

// The program with the solved project open, its About box as its command 57664 opens it, and the
// project's report.
void ShowFrameProgram(Gallery& g) {
    const std::string& solved = SolvedProject(g);
    ShowProgram<CVexaFrameApp>(g, "frame program", "frame-program.png", [&](CWinApp& app) {
        bool shown = false;
        PushModalScript([&](CWnd& w) {
            g.host.SyncAll();
            Settle();
            Check(g, w);
            Photograph(g, w, FileName(w.GetDlgCtrlID(), w.GetWindowText()));
            shown = true;
            static_cast<CDialog&>(w).EndDialog(IDOK);
        });
        // The command is posted: the box opens, and the script ends it, while the messages run.
        app.GetMainFrame()->ChooseMenuItem(ID_APP_ABOUT);
        for (int i = 0; i < 20 && !shown; ++i) PumpMessages();
        ClearModalScripts();
        return shown && !solved.empty() && app.OpenDocumentFile(solved) != nullptr;
    });
    // The solved project's report with automatic update on: page 1 at the top of the view, the
    // view scrolled to its foot (the foot of the last page: no empty page follows), then the view
    // scrolled to page 2.
    ShowProgram<CVexaFrameApp>(g, "frame report", "frame-report-2.png", [&](CWinApp& app) {
        CDocument* opened = solved.empty() ? nullptr : app.OpenDocumentFile(solved);
        if (!opened || !app.GetMainFrame()->ChooseMenuItem(ID_AUTO_UPDATE)) return false;
        SettleProgram(app);
        Photograph(g, *app.GetMainFrame(), "frame-report.png");
        if (opened->GetViews().empty()) return false;
        const auto* report = dynamic_cast<CVexaFrameDoc*>(opened);
        if (!report) return false;
        // The foot of the scrolling: the foot of the last page.
        opened->GetViews().front()->ScrollToPosition(
            CPoint(0, report->GetPageCount() * CVexaFrameDoc::kScreenPageStep));
        SettleScrolled(app);
        Photograph(g, *app.GetMainFrame(), "frame-report-last.png");
        opened->GetViews().front()->ScrollToPosition(CPoint(0, 862));
        SettleScrolled(app);
        return true;
    });
}

// The model window over the solved project, in each of its display modes, and the sheets it opens.
void ShowModelWindow(Gallery& g) {
    const std::string& solved = SolvedProject(g);
    // The model window over the solved project, in each of its display modes.
    ShowProgram<CVexaFrameApp>(g, "model window", "frame-program-model-window.png", [&](CWinApp& app) {
        CDocument* opened = solved.empty() ? nullptr : app.OpenDocumentFile(solved);
        if (!opened || !app.GetMainFrame()->ChooseMenuItem(ID_ANALYSIS_FRAME)) return false;
        PumpMessages();
        auto* view = opened->GetViews().empty() ? nullptr : dynamic_cast<CVexaFrameView*>(opened->GetViews().front());
        CFrameInput* wnd = view ? view->GetModelWindow() : nullptr;
        if (!wnd || !wnd->IsWindow()) return false;
        // The beam seen at an angle ("View 1"), with the moments of the dead load plotted.
        const double view1[3] = {0.0, 30.0, 45.0};
        wnd->GetFrameDrawAtt()->SetRotation(view1);
        wnd->GetFrameDrawAtt()->SetOrderedPlotType(1);
        wnd->GetFrameDrawAtt()->SetShowSecFor(1);
        wnd->GetFrameDrawAtt()->AddLCombResToPlot(1);
        wnd->RefreshModel();
        auto shoot = [&](const char* file) {
            SettleProgram(app);
            g.host.SyncAll();
            Settle();
            // Not checked: the window places its combos on the row of its tool bars by design.
            Photograph(g, *wnd, file);
        };
        shoot("134-model-window-frame.png");
        if (!wnd->ChooseMenuItem(ID_MW_VIEW_SECTIONS)) return false;
        shoot("134-model-window-sections.png");
        // The structure sheet in its frame over the same project: its input-file page and its
        // node page.
        if (!wnd->ChooseMenuItem(ID_MW_BUILD_GEOMETRY)) return false;
        PumpMessages();
        auto* geometry = dynamic_cast<CIndataPropFrame*>(wnd->GetInputSheet(ID_MW_BUILD_GEOMETRY));
        if (!geometry || !geometry->GetIndataSheet()) return false;
        CIndataPropSheet& sheet = *geometry->GetIndataSheet();
        for (int page : {0, 1}) {
            sheet.SetActivePage(page);
            // The node page on consecutive axes of a reference line.
            if (page == 1) sheet.GetPage(page)->Click(1616);
            g.host.SyncAll();
            Settle();
            Check(g, *sheet.GetPage(page));
            Photograph(g, *geometry, page == 0 ? "177-geometry-input-file.png" : "139-geometry-input-nodes.png");
        }
        // The pages that compose their lines from fields: the elements, the sections (box girder),
        // the element specifications in "Alpha" mode, the boundaries in master-slave mode, the
        // joints, the design sections, the masses (point mass) and the wind factors.
        struct FieldTab {
            int index, click;
            const char* file;
        };
        for (const FieldTab& t : {FieldTab{2, 0, "140-geometry-elements.png"},
                                  FieldTab{3, 1172, "210-geometry-sections.png"},
                                  FieldTab{5, 0, "147-geometry-boundaries-ordinary.png"},
                                  FieldTab{4, 1237, "150-geometry-element-specification.png"},
                                  FieldTab{5, CBoundCondPrP::kIdMasterSlave, "147-geometry-boundaries.png"},
                                  FieldTab{6, 0, "186-geometry-joints.png"},
                                  FieldTab{7, 0, "157-geometry-design-sections.png"},
                                  FieldTab{8, 1865, "285-geometry-masses.png"},
                                  FieldTab{9, 0, "287-geometry-wind-factors.png"}}) {
            sheet.SetActivePage(t.index);
            if (t.click) sheet.GetPage(t.index)->Click(t.click);
            g.host.SyncAll();
            Settle();
            Check(g, *sheet.GetPage(t.index));
            Photograph(g, *geometry, t.file);
        }
        geometry->Click(CInputSheet::kIdClose);
        PumpMessages();
        // The load sheet in its frame: each page, the load-case page in TENDON mode, the
        // traffic-load page on T-2000, the dynamic load page in its other kind, and the creep
        // calculator after a calculation, opened from the creep load page in value mode.
        if (!wnd->ChooseMenuItem(ID_MW_LOAD_DATA)) return false;
        PumpMessages();
        auto* loadFrame = dynamic_cast<CLoadPropFrame*>(wnd->GetInputSheet(ID_MW_LOAD_DATA));
        if (!loadFrame || !loadFrame->GetLoadSheet()) return false;
        CLoadPropSheet& loads = *loadFrame->GetLoadSheet();
        auto shootLoads = [&](CWnd& page, const std::string& file) {
            g.host.SyncAll();
            Settle();
            Check(g, page);
            Photograph(g, *loadFrame, file);
        };
        for (int i = 0; i < loads.GetPageCount(); ++i) {
            loads.SetActivePage(i);
            CPropertyPage* shown = loads.GetPage(i);
            shootLoads(*shown, FileName(shown->GetTemplate().id, loads.GetTabCaption(i)));
            CInputPage* page = loads.GetInputPage(i);
            if (!page) continue;
            const int id = page->Kind().templateId;
            if (id == 148) {
                page->SelectItem(CLoadPrP::kIdType, 12);
                shootLoads(*page, "148-loads-tendon.png");
                page->SelectItem(CLoadPrP::kIdType, 0);
            }
            if (id == 188) {
                page->SelectItem(CTrafLoadPrP::kIdModel, 13);
                shootLoads(*page, "188-traffic-loads-t-2000.png");
                page->SelectItem(CTrafLoadPrP::kIdModel, 0);
            }
            if (id == 291) {
                page->SelectItem(CDynLoadPrP::kIdKind, 1);
                shootLoads(*page, "291-dyn-loads-earthquake.png");
                page->SelectItem(CDynLoadPrP::kIdKind, 0);
            }
            if (id == 293) {
                page->Click(CCreepLoadPrP::kIdValue);
                PushModalScript([&](CWnd& w) {
                    static_cast<CDialog&>(w).Click(CCreepCalculator::kIdCalculate);
                    g.host.SyncAll();
                    Settle();
                    Check(g, w);
                    Photograph(g, w, "172-creep-calculator.png");
                    static_cast<CDialog&>(w).EndDialog(IDCANCEL);
                });
                page->Click(CCreepLoadPrP::kIdCalculator);
                ClearModalScripts();
            }
        }
        loadFrame->Click(CInputSheet::kIdClose);
        PumpMessages();
        // The load-combination sheet in its frame: each page, and its progress window with the
        // text of a run without analysis results.
        if (!wnd->ChooseMenuItem(ID_MW_LOADCOMBS)) return false;
        PumpMessages();
        auto* combFrame = dynamic_cast<CLoadCombPropFrame*>(wnd->GetInputSheet(ID_MW_LOADCOMBS));
        if (!combFrame || !combFrame->GetLoadCombSheet()) return false;
        CLoadCombPropSheet& combs = *combFrame->GetLoadCombSheet();
        for (int i = 0; i < combs.GetPageCount(); ++i) {
            combs.SetActivePage(i);
            CPropertyPage* shown = combs.GetPage(i);
            g.host.SyncAll();
            Settle();
            Check(g, *shown);
            Photograph(g, *combFrame, FileName(shown->GetTemplate().id, combs.GetTabCaption(i)));
        }
        {
            CMLessMsgDlg progress;
            if (progress.Create(&combs)) {
                progress.Status()->SetWindowText(SheetText(CLoadCombPropSheet::kStrNoResults));
                g.host.SyncAll();
                Settle();
                Check(g, progress);
                Photograph(g, progress, "159-combination-progress.png");
                progress.DestroyWindow();
            }
        }
        combFrame->ShowWindow(false);
        PumpMessages();
        // The models-and-analyses sheet in its frame: each page, and the analyses page's setup
        // dialog.
        if (!wnd->ChooseMenuItem(ID_MW_MODELS)) return false;
        PumpMessages();
        auto* modelFrame = dynamic_cast<CModelPropFrame*>(wnd->GetInputSheet(ID_MW_MODELS));
        if (!modelFrame || !modelFrame->GetModelSheet()) return false;
        CModelPropSheet& models = *modelFrame->GetModelSheet();
        for (int i = 0; i < models.GetPageCount(); ++i) {
            models.SetActivePage(i);
            CPropertyPage* shown = models.GetPage(i);
            // The modification page with its fullest kind: an axial force by load cases.
            if (auto* modify = dynamic_cast<CModelModifyPrP*>(models.GetInputPage(i)))
                modify->SelectItem(CModelModifyPrP::kIdKinds, 6);
            g.host.SyncAll();
            Settle();
            Check(g, *shown);
            Photograph(g, *modelFrame, FileName(shown->GetTemplate().id, models.GetTabCaption(i)));
            CInputPage* page = models.GetInputPage(i);
            if (!page || page->Kind().templateId != 255) continue;
            PushModalScript([&](CWnd& w) {
                g.host.SyncAll();
                Settle();
                Check(g, w);
                Photograph(g, w, "332-analysis-setup.png");
                static_cast<CDialog&>(w).EndDialog(IDOK);
            });
            page->Click(CAnalysisPrP::kIdMore);
            ClearModalScripts();
        }
        modelFrame->ShowWindow(false);
        PumpMessages();
        // The tendon sheet in its frame: each page, the geometry page on an angle curve; then the
        // tendon design window, which no command opens yet.
        if (!wnd->ChooseMenuItem(ID_MW_TENDONS)) return false;
        PumpMessages();
        auto* tendonFrame = dynamic_cast<CTendonPropFrame*>(wnd->GetInputSheet(ID_MW_TENDONS));
        if (!tendonFrame || !tendonFrame->GetTendonSheet()) return false;
        CTendonPropSheet& tendons = *tendonFrame->GetTendonSheet();
        for (int i = 0; i < tendons.GetPageCount(); ++i) {
            tendons.SetActivePage(i);
            CPropertyPage* shown = tendons.GetPage(i);
            if (shown->GetTemplate().id == 136) shown->SelectItem(CTendonGeomPrP::kIdCurve, 5);
            g.host.SyncAll();
            Settle();
            Check(g, *shown);
            Photograph(g, *tendonFrame, FileName(shown->GetTemplate().id, tendons.GetTabCaption(i)));
        }
        tendonFrame->ShowWindow(false);
        PumpMessages();
        {
            CTendonDesignDlg design(wnd, dynamic_cast<CVexaFrameDoc*>(opened));
            if (design.Create(wnd)) {
                design.SetZoomRect(CRect(80, 90, 300, 220), true);
                design.ShowWindow(true);
                g.host.SyncAll();
                Settle();
                Check(g, design);
                Photograph(g, design, "296-tendon-design.png");
                design.DestroyWindow();
            }
        }
        // The miscellaneous sheet: the axial-force, buckling and member pages.
        {
            if (!wnd->ChooseMenuItem(ID_MW_BUCKLING)) return false;
            PumpMessages();
            auto* misc = dynamic_cast<CMiscPropFrame*>(wnd->GetInputSheet(ID_MW_BUCKLING));
            if (!misc || !misc->GetMiscSheet()) return false;
            CMiscPropSheet& hosted = *misc->GetMiscSheet();
            for (int i = 0; i < hosted.GetPageCount(); ++i) {
                hosted.SetActivePage(i);
                CInputPage* page = hosted.GetInputPage(i);
                g.host.SyncAll();
                Settle();
                Check(g, *page);
                Photograph(g, *misc, FileName(page->Kind().templateId, hosted.GetTabCaption(i)));
            }
            misc->ShowWindow(false);
            PumpMessages();
        }
        // The reference-line copy dialog with the first line of the reference-line example as
        // its road alignment.
        {
            CStructure road(2);
            std::string text, messages;
            ReadTextFile(VEXA_TEST_DATA "/../../examples/refline.inp", text);
            road.CommandConvert(&text, &messages, 0, 0);
            if (CRefLine* source = road.GetRefLinePtr(1)) {
                CCopyReflineDlg copy(wnd, wnd);
                copy.TakeSource(*source);
                PushModalScript([&](CWnd& w) {
                    g.host.SyncAll();
                    Settle();
                    Check(g, w);
                    Photograph(g, w, "223-copy-reference-line.png");
                    static_cast<CDialog&>(w).EndDialog(IDOK);
                });
                copy.DoModal();
                ClearModalScripts();
            }
        }
        opened->SetModifiedFlag(false);
        return wnd->CloseModelWindow();
    });
}


void ShowRefLineSheet(Gallery& g) {
    const std::string project =
        BatchProject(g.folder, "refline-project.vmd", {VEXA_TEST_DATA "/../../examples/refline.inp"});
    ShowProgram<CVexaFrameApp>(g, "reference-line sheet", "frame-program-refline.png", [&](CWinApp& app) {
        CDocument* opened = project.empty() ? nullptr : app.OpenDocumentFile(project);
        if (!opened || !app.GetMainFrame()->ChooseMenuItem(ID_ANALYSIS_FRAME)) return false;
        PumpMessages();
        auto* view = opened->GetViews().empty() ? nullptr : dynamic_cast<CVexaFrameView*>(opened->GetViews().front());
        CFrameInput* wnd = view ? view->GetModelWindow() : nullptr;
        if (!wnd || !wnd->IsWindow() || !wnd->ChooseMenuItem(ID_MW_REF_LINES)) return false;
        PumpMessages();
        auto* frame = dynamic_cast<CRefLinePropFrame*>(wnd->GetInputSheet(ID_MW_REF_LINES));
        if (!frame || !frame->GetRefLineSheet()) return false;
        CRefLinePropSheet& sheet = *frame->GetRefLineSheet();
        const std::string roads = RoadModelBase(g);
        for (int i = 0; i < sheet.GetPageCount(); ++i) {
            sheet.SetActivePage(i);
            CPropertyPage* shown = sheet.GetPage(i);
            if (i == CRefLinePropSheet::kTabRoadModel) {
                sheet.GetRoadModelPage().m_path = roads;
                sheet.GetRoadModelPage().UpdateData(false);
                sheet.GetRoadModelPage().ReadBase();
                if (sheet.GetRoadModelPage().RoadLines().GetCount() != 2)
                    g.faults.push_back("the road-model page did not list the two road lines of its base");
            }
            g.host.SyncAll();
            Settle();
            Check(g, *shown);
            Photograph(g, *frame, FileName(shown->GetTemplate().id, sheet.GetTabCaption(i)));
        }
        frame->ShowWindow(false);
        PumpMessages();
        opened->SetModifiedFlag(false);
        return wnd->CloseModelWindow();
    });
}

// The frame program's report settings and message dialogs on the solved simple beam, as its
// report view's commands open them: page set-up, project data, and the document set-up with each
// chapter's dialog (chapter 2 with two figures), the front page and the plot-text dialog; then the
// messages dialog with a three-line error text, the slow rebuild's question and the small project
// dialogs. "132-document-page.png", "174-analysis-results.png" and the like.
void ShowFrameDialogs(Gallery& g) {
    const std::string& solved = SolvedProject(g);
    CVexaFrameApp app;
    if (!app.InitInstance()) {
        g.faults.push_back("the frame program cannot start for its dialogs");
        return;
    }
    auto* doc = solved.empty() ? nullptr : dynamic_cast<CVexaFrameDoc*>(app.OpenDocumentFile(solved));
    CVexaFrameView* view = doc && !doc->GetViews().empty() ? dynamic_cast<CVexaFrameView*>(doc->GetViews().front())
                                                           : nullptr;
    auto shoot = [&g](CWnd& w) {
        g.host.SyncAll();
        Settle();
        Check(g, w);
        Photograph(g, w, FileName(static_cast<CDialog&>(w).GetTemplate().id, w.GetWindowText()));
    };
    auto shootAndEnd = [&](CWnd& w) {
        shoot(w);
        static_cast<CDialog&>(w).EndDialog(IDCANCEL);
    };
    if (!view) {
        g.faults.push_back("the frame program's dialogs: the solved project cannot be opened");
    } else {
        for (const char* caption : {"Moments, load case 1", "Displacements, load case 2"}) {
            auto plot = std::make_unique<CFrameDocPlot>();
            plot->SetText(caption);
            doc->AddPlotToPart(2, 19, std::move(plot));
        }
        PushModalScript(shootAndEnd);
        view->OnPageSetup();
        PushModalScript(shootAndEnd);
        view->OnProjectData();
        PushModalScript([&](CWnd& w) {
            auto& dlg = static_cast<CDialog&>(w);
            shoot(dlg);
            PushModalScript(shootAndEnd);
            dlg.Click(CDocumentDlg::kIdSpecifyFront);
            PushModalScript(shootAndEnd);
            dlg.Click(CDocumentDlg::kIdSpecifyGeometry);
            PushModalScript([&](CWnd& chapter) {
                auto& c = static_cast<CDialog&>(chapter);
                c.SelectItem(CCustChapterDlg::kIdList, 1);
                shoot(c);
                PushModalScript(shootAndEnd);
                c.Click(CCustChapterDlg::kIdEdit);
                c.EndDialog(IDCANCEL);
            });
            dlg.Click(CDocumentDlg::kIdSpecifyResults);
            PushModalScript(shootAndEnd);
            dlg.Click(CDocumentDlg::kIdSpecifyLoadcomb);
            PushModalScript(shootAndEnd);
            dlg.Click(CDocumentDlg::kIdSpecifySteel);
            dlg.EndDialog(IDCANCEL);
        });
        view->OnDocumentSetup();
    }
    ClearModalScripts();
    // The dialog library and the design program have a messages dialog 138 and a "Document
    // update" 322 of their own: these two are named after the program.
    auto show = [&](CDialog& dlg, const char* file = nullptr) {
        PushModalScript([&, file](CWnd& w) {
            if (!file) return shootAndEnd(w);
            g.host.SyncAll();
            Settle();
            Check(g, w);
            Photograph(g, w, file);
            dlg.EndDialog(IDCANCEL);
        });
        if (dlg.DoModal() == -1) g.faults.push_back(Format("template %d: the dialog cannot be made", dlg.GetTemplate().id));
    };
    frame::CErrAndWarDlg messages;
    messages.m_Errors = 1;
    messages.m_Text = "ELEM, 12: node 40 is not defined\r\nELEM, 13: node 41 is not defined\r\n"
                      "LOAD, 3: element 99 is not defined\r\n";
    show(messages, "138-vexaframe-messages.png");
    frame::CAutoUpdateDlg update;
    show(update, "322-vexaframe-document-update.png");
    CProjectDlg project(nullptr);
    show(project);
    CSaveDataDlg save;
    save.m_Text = "The project has changed.\r\nSave the data?";
    show(save);
    CStartDlg start(doc ? doc->GetStructure() : nullptr);
    show(start, "282-vexaframe-start.png");
    CAutoBackupDlg backup(doc ? doc->GetStructure() : nullptr);
    PushModalScript(shootAndEnd);
    if (backup.DoModal() == -1) g.faults.push_back("template 270: the dialog cannot be made");
    ClearModalScripts();
    for (CDocument* d : app.GetDocuments()) d->SetModifiedFlag(false);
    app.GetMainFrame()->ChooseMenuItem(ID_APP_EXIT);
    app.Run();
    app.ExitInstance();
}

// The model window's display dialogs over the solved project: the frame view dialog (142), the
// visible-element dialog (185) while a marked area is spanned in the X-Z plane view, with the
// model window showing the rectangle, and the attributes dialog (326) with node and element
// numbers ticked, with the model window drawing them.
void ShowModelWindowDialogs(Gallery& g) {
    const std::string& solved = SolvedProject(g);
    ShowProgram<CVexaFrameApp>(g, "model window dialogs", "133-model-window-main.png", [&](CWinApp& app) {
        CDocument* opened = solved.empty() ? nullptr : app.OpenDocumentFile(solved);
        if (!opened || !app.GetMainFrame()->ChooseMenuItem(ID_ANALYSIS_FRAME)) return false;
        PumpMessages();
        auto* view = opened->GetViews().empty() ? nullptr : dynamic_cast<CVexaFrameView*>(opened->GetViews().front());
        CFrameInput* wnd = view ? view->GetModelWindow() : nullptr;
        if (!wnd || !wnd->IsWindow()) return false;
        auto settle = [&] {
            SettleProgram(app);
            g.host.SyncAll();
            Settle();
        };
        auto shoot = [&](CWnd& w, const char* file, bool check) {
            settle();
            if (check) Check(g, w);
            Photograph(g, w, file);
        };
        auto step = [&](bool done, const char* what) {
            if (!done) g.faults.push_back(Format("model window dialogs: %s failed", what));
            return done;
        };
        // Each picture is taken when its steps went well; the window is closed in any case, so
        // that the program can end.
        auto pictures = [&] {
            settle();
            if (!step(wnd->ExecuteCommand(33117), "View 1") || !step(wnd->ExecuteCommand(ID_MW_VIEW), "View..."))
                return false;
            settle();
            CDialog* frameView = wnd->GetDisplayDialog(CFrameViewDlg::kTemplateId);
            if (!step(frameView != nullptr, "the frame view dialog")) return false;
            shoot(*frameView, "142-frame-view.png", true);
            frameView->PressKey(VK_ESCAPE);
            settle();

            if (!step(wnd->ExecuteCommand(33213), "X-Z plane") ||
                !step(wnd->ExecuteCommand(ID_MW_VISIBLE), "Visible elements..."))
                return false;
            settle();
            auto* select = dynamic_cast<CSelectDlg*>(wnd->GetDisplayDialog(CSelectDlg::kTemplateId));
            if (!step(select != nullptr, "the visible elements dialog")) return false;
            select->Type(CSelectDlg::kIdLast, "11");
            select->Type(CSelectDlg::kIdIncrement, "2");
            select->Click(CSelectDlg::kIdInsert);
            select->Click(CSelectDlg::kIdMarkArea);
            shoot(*select, "185-visible-elements.png", true);
            const CRect client = wnd->GetClientRect();
            wnd->MouseAction(WM_LBUTTONDOWN, CPoint(client.Width() / 3, client.Height() / 3));
            PumpMessages();
            wnd->MouseAction(WM_MOUSEMOVE, CPoint(client.Width() * 2 / 3, client.Height() * 3 / 4), MK_LBUTTON);
            PumpMessages();
            g.host.SyncAll();
            Settle();
            Photograph(g, *wnd, "133-model-window-marked-area.png");
            wnd->MouseAction(WM_LBUTTONDOWN, CPoint(client.Width() * 2 / 3, client.Height() * 3 / 4));
            // The next paint shows the nodes inside the rectangle and the elements between them.
            shoot(*wnd, "133-model-window-area-shown.png", false);
            select->Click(CSelectDlg::kIdSelectAll);
            select->PressKey(VK_ESCAPE);
            settle();

            if (!step(wnd->ExecuteCommand(33117), "View 1") ||
                !step(wnd->ExecuteCommand(ID_MW_ATTRIBUTES), "Attributes..."))
                return false;
            settle();
            CDialog* attributes = wnd->GetDisplayDialog(CAttributesFrameDlg::kTemplateId);
            if (!step(attributes != nullptr, "the attributes dialog")) return false;
            attributes->Click(1120);
            attributes->Click(1162);
            shoot(*attributes, "326-attributes.png", true);
            shoot(*wnd, "133-model-window-attributes.png", false);

            // The specification dialog behind each kind of "..." button, as it opens; the rebar
            // groups' button is hidden, so that dialog is opened directly.
            const struct {
                int more;
                const char* file;
            } specs[] = {
                {1220, "154-specify-scaling.png"},          {1018, "155-specify-global-axis-scale.png"},
                {1223, "156-specify-geometric-sections.png"}, {1022, "161-specify-displacement-plot.png"},
                {1222, "162-specify-loadcase-plot.png"},    {1023, "163-specify-section-forces-plot.png"},
                {1024, "253-specify-reference-line-plot.png"}, {1026, "300-specify-wind-factor-plot.png"},
                {1025, "301-specify-mass-plot.png"},        {1027, "303-specify-tendon-plot.png"},
                {1028, "330-specify-design-results.png"},   {0, "254-specify-rebar-groups.png"},
            };
            for (const auto& spec : specs) {
                bool shown = false;
                PushModalScript([&](CWnd& w) {
                    g.host.SyncAll();
                    Settle();
                    Check(g, w);
                    Photograph(g, w, spec.file);
                    shown = true;
                    static_cast<CDialog&>(w).EndDialog(IDCANCEL);
                });
                if (spec.more) {
                    attributes->Click(spec.more);
                } else {
                    CPlotSpecRebarDlg rebar(attributes);
                    rebar.DoModal();
                }
                settle();
                ClearModalScripts();
                step(shown, spec.file);
            }

            // The design-result plot dialogs, the concrete one with a reinforcement item chosen.
            if (!step(wnd->ExecuteCommand(ID_MW_PLOT_STEEL), "Plot steel design results...")) return false;
            settle();
            CResultPlotDlg* steel = wnd->GetPlotDialog(CPlotFrameDesResDlg::kTemplateId);
            if (!step(steel && steel->IsWindow(), "the steel design-result dialog")) return false;
            steel->SelectItem(CPlotFrameDesResDlg::kIdList, 0);
            shoot(*steel, "329-plot-steel-design-results.png", true);
            steel->Click(IDOK);
            if (!step(wnd->ExecuteCommand(ID_MW_PLOT_CONCRETE), "Plot concrete design results...")) return false;
            settle();
            CResultPlotDlg* concrete = wnd->GetPlotDialog(CPlotFrameConDesResDlg::kTemplateId);
            if (!step(concrete && concrete->IsWindow(), "the concrete design-result dialog")) return false;
            concrete->SelectItem(CPlotFrameConDesResDlg::kIdItems[0], 5);
            concrete->SelectItem(CPlotFrameConDesResDlg::kIdItems[1], 1);
            shoot(*concrete, "262-plot-concrete-design-results.png", true);
            concrete->Click(IDOK);
            settle();
            return true;
        };
        const bool done = pictures();
        opened->SetModifiedFlag(false);
        return wnd->CloseModelWindow() && done;
    });
}

// The solve dialogs, the dynamic-properties listing and the program information. "Solve
// Analysis" (272) over the simple beam with two models after "Solve All Analysis": analysis 1 of
// the whole beam completes, analysis 2 of its left half alone (a mechanism) fails; the completed
// one chosen for its information. "Solve" (158) and "List dynamic properties" (238) over the
// earthquake example as vexa-batch saves it; "Program info" (181) with a text longer than its box.
void ShowSolveDialogs(Gallery& g) {
    // The analyses say what they find in message boxes; answered at once, as nobody sits here.
    const MessageBoxHandler oldBoxes =
        SetMessageBoxHandler([](const std::string&, const std::string&, unsigned) { return IDOK; });
    const std::string models = (std::filesystem::path(g.folder) / "solve-analyses.inp").string();
    WriteTextFile(models, "MODEL, 1,, 3, 1, 10, 1, \"Whole beam\"\r\n"
                          "MODEL, 2,, 3, 1, 5, 1, \"Left half\"\r\n"
                          "CALCGRP, 1, STATIC, 1, 2, 1, \"Dead and live\"\r\n"
                          "ANALYSIS, 1, 1, 1, 0, 0, \"Whole beam\"\r\n"
                          "ANALYSIS, 2, 2, 1, 0, 0, \"Left half alone\"\r\n");
    const std::string analyses =
        BatchProject(g.folder, "frame-analyses.vmd", {VEXA_TEST_DATA "/../../examples/simple-beam-solve.inp", models});
    const std::string quake =
        BatchProject(g.folder, "frame-quake.vmd", {VEXA_TEST_DATA "/../../examples/earthquake.inp"});
    // The model window over a project; the steps run with the window open and it is closed after.
    auto withModelWindow = [&g](const char* name, const char* file, const std::string& project,
                                std::function<bool(CFrameInput&)> steps) {
        ShowProgram<CVexaFrameApp>(g, name, file, [&](CWinApp& app) {
            CDocument* opened = project.empty() ? nullptr : app.OpenDocumentFile(project);
            if (!opened || !app.GetMainFrame()->ChooseMenuItem(ID_ANALYSIS_FRAME)) return false;
            PumpMessages();
            auto* view =
                opened->GetViews().empty() ? nullptr : dynamic_cast<CVexaFrameView*>(opened->GetViews().front());
            CFrameInput* wnd = view ? view->GetModelWindow() : nullptr;
            if (!wnd || !wnd->IsWindow()) return false;
            const bool done = steps(*wnd);
            ClearModalScripts();
            opened->SetModifiedFlag(false);
            return wnd->CloseModelWindow() && done;
        });
    };
    auto shoot = [&g](CWnd& w, const char* file) {
        g.host.SyncAll();
        Settle();
        Check(g, w);
        Photograph(g, w, file);
    };
    withModelWindow("solve-analysis dialog", "frame-program-solve-analysis.png", analyses, [&](CFrameInput& wnd) {
        bool shown = false;
        PushModalScript([&](CWnd& w) {
            auto& d = static_cast<CDialog&>(w);
            w.SelectItem(CSolveAnalysisDlg::kIdAll, 0);
            w.Click(CSolveAnalysisDlg::kIdAdd);
            w.Click(CSolveAnalysisDlg::kIdSolveAll);
            ClearModalScripts();
            w.SelectItem(CSolveAnalysisDlg::kIdAll, 0);
            // The summary of the run beside the information of the completed analysis.
            d.SetDlgItemText(CSolveAnalysisDlg::kIdStatus, "Completed! \r\nErrors found!");
            shown = wnd.GetStructure()->GetAnalysisPtr(1)->GetAnalysisStatus() == 1 &&
                    wnd.GetStructure()->GetAnalysisPtr(2)->GetAnalysisStatus() == 2;
            shoot(w, "272-solve-analysis.png");
            d.EndDialog(IDCANCEL);
        });
        // Warnings of a run would ask whether it goes on: "Continue".
        PushModalScript([](CWnd& w) { static_cast<CDialog&>(w).EndDialog(IDOK); });
        wnd.ChooseMenuItem(ID_MW_SOLVE_ANALYSIS);
        PumpMessages();
        if (!shown) g.faults.push_back("template 272: the run did not give one completed and one failed analysis");
        return shown;
    });
    withModelWindow("solve dialogs", "frame-program-solve.png", quake, [&](CFrameInput& wnd) {
        int shown = 0;
        PushModalScript([&](CWnd& w) {
            w.Click(CSolveDlg::kIdStatic);
            w.Click(CSolveDlg::kIdEigen);
            w.Click(CSolveDlg::kIdQuake);
            shoot(w, "158-solve.png");
            ++shown;
            static_cast<CDialog&>(w).EndDialog(IDCANCEL);
        });
        CSolveDlg solve(&wnd);
        solve.DoModal();
        PushModalScript([&](CWnd& w) {
            w.SelectItem(CListDynPropDlg::kIdSection, 1);
            shoot(w, "238-list-dynamic-properties.png");
            ++shown;
            static_cast<CDialog&>(w).EndDialog(IDCANCEL);
        });
        CListDynPropDlg list(&wnd);
        list.DoModal();
        return shown == 2;
    });
    // The wind dialogs over the same project: "Wind spectra" (288) with a second spectrum applied
    // and "von Karman" chosen, its listing parameters (222), and the basic wind speed (212) for
    // Bergen after its four factor dialogs (230, 229, 217, 225), each photographed as it is used.
    withModelWindow("wind dialogs", "frame-program-wind.png", quake, [&](CFrameInput& wnd) {
        int shown = 0;
        PushModalScript([&](CWnd& w) {
            w.Type(CWindSpectraDlg::kIdNo, "9");
            w.Type(CWindSpectraDlg::kIdName, "Coast");
            w.Type(CWindSpectraDlg::kIdHeight, "40");
            w.Type(CWindSpectraDlg::kIdValues[0], "0.12");
            w.Click(CWindSpectraDlg::kIdApply);
            w.SelectItem(CWindSpectraDlg::kIdType, 1);
            shoot(w, "288-wind-spectra.png");
            ++shown;
            PushModalScript([&](CWnd& p) {
                shoot(p, "222-wind-parameters.png");
                ++shown;
                static_cast<CDialog&>(p).EndDialog(IDCANCEL);
            });
            // The dialog library's listing window, ended at once.
            PushModalScript([](CWnd& l) { static_cast<CDialog&>(l).EndDialog(IDOK); });
            w.Click(CWindSpectraDlg::kIdListing);
            ClearModalScripts();
            static_cast<CDialog&>(w).EndDialog(IDOK);
        });
        wnd.ChooseMenuItem(ID_MW_WIND_SPECTRA);
        PumpMessages();
        int bergen = 0;
        for (const char* row : WindMunicipalityRows()) {
            WindMunicipality m;
            if (ReadWindMunicipality(row, m) && m.number == "1201") break;
            ++bergen;
        }
        CWindDetails details(&wnd);
        PushModalScript([&](CWnd& w) {
            w.SelectItem(CWindDetails::kIdMunicipality, bergen);
            PushModalScript([&](CWnd& f) {
                f.SelectItem(CWindDirectionFactor::kIdRegion, 7);
                f.SelectItem(CWindDirectionFactor::kIdDirection, 5);
                shoot(f, "230-direction-factor.png");
                ++shown;
                static_cast<CDialog&>(f).Click(IDOK);
            });
            PushModalScript([&](CWnd& f) {
                f.SelectItem(CWindYearFactor::kIdPeriod, 0);
                shoot(f, "229-year-season-factor.png");
                ++shown;
                static_cast<CDialog&>(f).Click(IDOK);
            });
            PushModalScript([&](CWnd& f) {
                f.Type(CWindLevelFactor::kIdHeight, "1000");
                shoot(f, "217-hight-above-sealevel-factor.png");
                ++shown;
                static_cast<CDialog&>(f).Click(IDOK);
            });
            PushModalScript([&](CWnd& f) {
                f.SelectItem(CWindProbFactor::kIdPeriod, 0);
                shoot(f, "225-wind-probability-factor.png");
                ++shown;
                static_cast<CDialog&>(f).Click(IDOK);
            });
            for (int id : {CWindDetails::kIdDirectionDetails, CWindDetails::kIdYearDetails,
                           CWindDetails::kIdLevelDetails, CWindDetails::kIdProbDetails})
                w.Click(id);
            w.Click(CWindDetails::kIdApply);
            shoot(w, "212-basic-wind-speed.png");
            ++shown;
            static_cast<CDialog&>(w).EndDialog(IDCANCEL);
        });
        details.DoModal();
        ClearModalScripts();
        if (shown != 7) g.faults.push_back(Format("wind dialogs: %d of 7 pictures taken", shown));
        return shown == 7;
    });
    // "Earthquake spectra" (292) over the same project: spectrum 1 by its points with point 2
    // chosen, then the code set after "By seismic design code".
    withModelWindow("earthquake spectra", "frame-program-quake-spectra.png", quake, [&](CFrameInput& wnd) {
        int shown = 0;
        PushModalScript([&](CWnd& w) {
            w.SelectItem(CEarthQuakeSpectraDlg::kIdPoints, 1);
            shoot(w, "292-earthquake-spectra-by-points.png");
            ++shown;
            w.Click(CEarthQuakeSpectraDlg::kIdByCode);
            shoot(w, "292-earthquake-spectra-by-code.png");
            ++shown;
            static_cast<CDialog&>(w).EndDialog(IDCANCEL);
        });
        wnd.ChooseMenuItem(ID_MW_QUAKE_SPECTRA);
        PumpMessages();
        if (shown != 2) g.faults.push_back(Format("earthquake spectra: %d of 2 pictures taken", shown));
        return shown == 2;
    });
    // Section mode over the prestressed girder on line 1: "Attributes" (227) with point numbers
    // and the centre of gravity ticked beside the section it draws, and "Step to view sections"
    // (228) after stepping to 17.5 m.
    const std::string girder =
        BatchProject(g.folder, "frame-girder.vmd", {VEXA_TEST_DATA "/../../examples/prestressed-girder.inp"});
    withModelWindow("section dialogs", "frame-program-section-dialogs.png", girder, [&](CFrameInput& wnd) {
        if (!wnd.ChooseMenuItem(ID_MW_VIEW_SECTIONS)) return false;
        PumpMessages();
        if (auto* lines = wnd.GetControl<CComboBox>(CFrameInput::kIdModels))
            for (int i = 0; i < lines->GetCount(); ++i)
                if (lines->GetText(i).rfind("    1", 0) == 0) wnd.SelectItem(CFrameInput::kIdModels, i);
        PumpMessages();
        if (!wnd.ChooseMenuItem(ID_MW_ATTRIBUTES)) return false;
        PumpMessages();
        auto* attributes = dynamic_cast<CAttributesDesignDlg*>(wnd.GetDisplayDialog(CAttributesDesignDlg::kTemplateId));
        if (!attributes || !attributes->IsWindow()) return false;
        attributes->Click(1055);
        attributes->Click(CAttributesDesignDlg::kIdCog);
        PumpMessages();
        shoot(*attributes, "227-section-attributes.png");
        Photograph(g, wnd, "133-model-window-section-attributes.png");
        bool stepped = false;
        PushModalScript([&](CWnd& w) {
            w.Type(CSectionStepDlg::kIdCurrent, "10");
            w.LeaveField(CSectionStepDlg::kIdCurrent);
            w.Type(CSectionStepDlg::kIdStep, "2.5");
            for (int i = 0; i < 3; ++i) w.Spin(CSectionStepDlg::kIdSpin, 1);
            shoot(w, "228-step-sections.png");
            stepped = true;
            static_cast<CDialog&>(w).EndDialog(IDCANCEL);
        });
        wnd.ChooseMenuItem(ID_MW_STEP_SECTIONS);
        PumpMessages();
        if (!stepped) g.faults.push_back("template 228: the step dialog was not shown");
        return stepped;
    });
    CResourceGuard resources(FrameResources());
    CProgInfo info;
    for (int i = 1; i <= 40; ++i)
        info.m_Text += Format("%2d. A line of the program information; more lines than the box shows.\r\n", i);
    PushModalScript([&](CWnd& w) {
        shoot(w, "181-program-info.png");
        info.EndDialog(IDOK);
    });
    if (info.DoModal() == -1) g.faults.push_back("template 181: the dialog cannot be made");
    SetMessageBoxHandler(oldBoxes);
}

// "Listing of results" (176) over the solved simple beam with the section forces of load case 1
// listed, and its "Customized Export" (187) of combination 10 at element 5 in each component order.
void ShowListingDialogs(Gallery& g) {
    const std::string& solved = SolvedProject(g);
    const MessageBoxHandler oldBoxes =
        SetMessageBoxHandler([](const std::string&, const std::string&, unsigned) { return IDOK; });
    auto shoot = [&g](CWnd& w, const char* file) {
        g.host.SyncAll();
        Settle();
        Check(g, w);
        Photograph(g, w, file);
    };
    ShowProgram<CVexaFrameApp>(g, "result listing", "frame-program-result-listing.png", [&](CWinApp& app) {
        CDocument* opened = solved.empty() ? nullptr : app.OpenDocumentFile(solved);
        if (!opened || !app.GetMainFrame()->ChooseMenuItem(ID_ANALYSIS_FRAME)) return false;
        PumpMessages();
        auto* view = opened->GetViews().empty() ? nullptr : dynamic_cast<CVexaFrameView*>(opened->GetViews().front());
        CFrameInput* wnd = view ? view->GetModelWindow() : nullptr;
        if (!wnd || !wnd->IsWindow()) return false;
        int shown = 0;
        PushModalScript([&](CWnd& w) {
            auto& d = static_cast<CPostListDlg&>(w);
            w.SelectItem(CPostListDlg::kIdKinds, 1);
            w.Click(CPostListDlg::kIdAllItems);
            d.GetControl<CListBox>(CPostListDlg::kIdLoads)->SetSel(0, true);
            w.Click(CPostListDlg::kIdView);
            shoot(w, "176-result-listing.png");
            ++shown;
            w.Click(CPostListDlg::kIdLoadcombs);
            d.GetControl<CListBox>(CPostListDlg::kIdItems)->SetSel(-1, false);
            d.GetControl<CListBox>(CPostListDlg::kIdItems)->SetSel(4, true);
            d.GetControl<CListBox>(CPostListDlg::kIdLoads)->SetSel(0, true);
            PushModalScript([&](CWnd& e) {
                const std::pair<int, const char*> orders[] = {{CVexaDesExpDlg::kIdVF, "187-export-vf.png"},
                                                              {CVexaDesExpDlg::kIdVD, "187-export-vd.png"},
                                                              {CVexaDesExpDlg::kIdBlocks, "187-export-rm.png"}};
                for (const auto& [id, file] : orders) {
                    e.Click(id);
                    shoot(e, file);
                    ++shown;
                }
                static_cast<CDialog&>(e).EndDialog(IDCANCEL);
            });
            w.Click(CPostListDlg::kIdExport);
            static_cast<CDialog&>(w).EndDialog(IDCANCEL);
        });
        wnd->ChooseMenuItem(ID_MW_LIST_RES);
        PumpMessages();
        ClearModalScripts();
        opened->SetModifiedFlag(false);
        return wnd->CloseModelWindow() && shown == 4;
    });
    SetMessageBoxHandler(oldBoxes);
}

// The result plot dialogs over the solved simple beam: "Results to plot" (160) with the moments
// of load case 1 loaded and the model window drawing them, the combination tracer (325) at
// element 5 and its trace in the listing window, and in section mode "Plot section results" (165) with load case 1 chosen and its
// specification (331). Over the traffic example: "Plot of governing traffic position" (168) at
// element 15, x/L 1, Max-ML, with the model window drawing the governing loads.
void ShowPlotDialogs(Gallery& g) {
    const std::string& solved = SolvedProject(g);
    const MessageBoxHandler oldBoxes =
        SetMessageBoxHandler([](const std::string&, const std::string&, unsigned) { return IDOK; });
    const std::string traffic =
        BatchProject(g.folder, "frame-traffic.vmd", {VEXA_TEST_DATA "/../../examples/traffic-beam.inp"});
    auto withModelWindow = [&g](const char* name, const char* file, const std::string& project,
                                std::function<bool(CWinApp&, CFrameInput&)> steps) {
        ShowProgram<CVexaFrameApp>(g, name, file, [&](CWinApp& app) {
            CDocument* opened = project.empty() ? nullptr : app.OpenDocumentFile(project);
            if (!opened || !app.GetMainFrame()->ChooseMenuItem(ID_ANALYSIS_FRAME)) return false;
            PumpMessages();
            auto* view =
                opened->GetViews().empty() ? nullptr : dynamic_cast<CVexaFrameView*>(opened->GetViews().front());
            CFrameInput* wnd = view ? view->GetModelWindow() : nullptr;
            if (!wnd || !wnd->IsWindow()) return false;
            const bool done = steps(app, *wnd);
            ClearModalScripts();
            opened->SetModifiedFlag(false);
            return wnd->CloseModelWindow() && done;
        });
    };
    auto settle = [&g](CWinApp& app) {
        SettleProgram(app);
        g.host.SyncAll();
        Settle();
    };
    auto fault = [&g](bool done, const char* what) {
        if (!done) g.faults.push_back(Format("plot dialogs: %s failed", what));
        return done;
    };
    withModelWindow("plot dialogs", "frame-program-plot-dialogs.png", solved, [&](CWinApp& app, CFrameInput& wnd) {
        const double view1[3] = {0.0, 30.0, 45.0};
        wnd.GetFrameDrawAtt()->SetRotation(view1);
        if (!fault(wnd.ChooseMenuItem(ID_MW_PLOT_RES), "Plot analysis results...")) return false;
        settle(app);
        auto* results = dynamic_cast<CPlotDispDlg*>(wnd.GetPlotDialog(CPlotDispDlg::kTemplateId));
        if (!fault(results && results->IsWindow(), "the results dialog")) return false;
        results->SelectItem(CPlotDispDlg::kIdList, 0);
        results->Click(CPlotDispDlg::kIdLoad);
        settle(app);
        Check(g, *results);
        Photograph(g, *results, "160-results-to-plot-loaded.png");
        Photograph(g, wnd, "134-model-window-section-forces.png");
        results->Click(IDOK);
        settle(app);

        bool traced = false;
        PushModalScript([&](CWnd& w) {
            auto* elements = static_cast<CDialog&>(w).GetControl<CListBox>(CCombTracerDlg::kIdElement);
            if (elements) w.SelectItem(CCombTracerDlg::kIdElement, elements->FindStringExact(-1, "    5 "));
            g.host.SyncAll();
            Settle();
            Check(g, w);
            Photograph(g, w, "325-combination-tracer-element-5.png");
            // "Calculate!": the trace of the first combination at x/L 0 in the listing window.
            bool listed = false;
            PushModalScript([&](CWnd& listing) {
                g.host.SyncAll();
                Settle();
                Check(g, listing);
                Photograph(g, listing, "325-combination-tracer-listing.png");
                listed = true;
                static_cast<CDialog&>(listing).EndDialog(IDOK);
            });
            w.Click(CCombTracerDlg::kIdCalculate);
            traced = listed;
            static_cast<CDialog&>(w).EndDialog(IDOK);
        });
        wnd.ChooseMenuItem(ID_MW_COMB_TRACER);
        settle(app);
        ClearModalScripts();
        if (!fault(traced, "the combination tracer")) return false;

        if (!fault(wnd.ChooseMenuItem(ID_MW_VIEW_SECTIONS), "View sections")) return false;
        settle(app);
        if (!fault(wnd.ChooseMenuItem(ID_MW_PLOT_SECT_RES), "Plot section results...")) return false;
        settle(app);
        auto* section = dynamic_cast<CPlotSectionResDlg*>(wnd.GetPlotDialog(CPlotSectionResDlg::kTemplateId));
        if (!fault(section && section->IsWindow(), "the section results dialog")) return false;
        section->SelectItem(CPlotSectionResDlg::kIdList, 0);
        section->Click(CPlotSectionResDlg::kIdLoad);
        settle(app);
        Check(g, *section);
        Photograph(g, *section, "165-plot-section-results-loaded.png");
        bool specified = false;
        PushModalScript([&](CWnd& w) {
            g.host.SyncAll();
            Settle();
            Check(g, w);
            Photograph(g, w, "331-specify-section-results-as-set.png");
            specified = true;
            static_cast<CDialog&>(w).EndDialog(IDCANCEL);
        });
        {
            CResourceGuard resources(FrameResources());
            CPlotSecResSpecify spec(&wnd);
            spec.DoModal();
        }
        ClearModalScripts();
        section->Click(IDOK);
        settle(app);
        return fault(specified, "the section result specification");
    });
    withModelWindow("traffic position", "frame-program-traffic-position.png", traffic,
                    [&](CWinApp& app, CFrameInput& wnd) {
                        const double view1[3] = {0.0, 30.0, 45.0};
                        wnd.GetFrameDrawAtt()->SetRotation(view1);
                        if (!fault(wnd.ChooseMenuItem(ID_MW_PLOT_TRAF_POS), "Plot traffic position...")) return false;
                        settle(app);
                        auto* dlg = dynamic_cast<CPlotTrafPosDlg*>(wnd.GetPlotDialog(CPlotTrafPosDlg::kTemplateId));
                        if (!fault(dlg && dlg->IsWindow(), "the traffic position dialog")) return false;
                        auto pick = [&](int id, const char* row) {
                            auto* combo = dlg->GetControl<CComboBox>(id);
                            const int at = combo ? combo->FindStringExact(-1, row) : -1;
                            return at >= 0 && dlg->SelectItem(id, at);
                        };
                        if (!fault(pick(CPlotTrafPosDlg::kIdElement, "   15 ") &&
                                       pick(CPlotTrafPosDlg::kIdSection, "1.000 ") &&
                                       dlg->SelectItem(CPlotTrafPosDlg::kIdComponent, 3),
                                   "choosing element 15, x/L 1, Max-ML"))
                            return false;
                        settle(app);
                        Check(g, *dlg);
                        Photograph(g, *dlg, "168-governing-traffic-position-element-15.png");
                        Photograph(g, wnd, "134-model-window-traffic-position.png");
                        dlg->Click(IDOK);
                        settle(app);
                        return true;
                    });
    SetMessageBoxHandler(oldBoxes);
}

}  // namespace

// The frame program's windows, in the order they are shown.
constexpr GalleryWindows kFrameWindows[] = {
    {"frame program and its report", ShowFrameProgram},
    {"report settings and message dialogs", ShowFrameDialogs},
    {"model window and its sheets", ShowModelWindow},
    {"model window's display dialogs", ShowModelWindowDialogs},
    {"reference-line sheet", ShowRefLineSheet},
    {"solve dialogs", ShowSolveDialogs},
    {"result listing", ShowListingDialogs},
    {"result plot dialogs", ShowPlotDialogs},
};

std::span<const GalleryWindows> FrameWindows() { return kFrameWindows; }

}  // namespace gallery
