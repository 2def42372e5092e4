// The model window's view over the simple beam vexa-batch solved, every action through the
// platform's test actions: the view commands' zoom and rotation, the zoom rectangle and the pan
// and rotation drags, the scroll thumb, the plot title, printing into a recorded printer, the SVG
// file, the copy into the report, and the frame view, attributes and visible-element dialogs.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>

#include "analysis/Frame.h"
#include "frame_app/FrameApp.h"
#include "frame_app/model_window/AttributesFrameDlg.h"
#include "frame_app/model_window/FrameInput.h"
#include "frame_app/model_window/FrameViewDlg.h"
#include "frame_app/model_window/SelectDlg.h"
#include "frame_app/shell/FrameResources.h"
#include "frame_app/shell/VexaFrameDoc.h"
#include "frame_app/shell/VexaFrameView.h"
#include "geometry/KeySection.h"
#include "model/Element.h"
#include "model/FrameDrawAtt.h"
#include "model/Id.h"
#include "model/Node.h"
#include "model/Structure.h"
#include "platform/DrawCairoDC.h"
#include "platform/DrawRecordDC.h"
#include "platform/TextFile.h"
#include "platform/ui/Menu.h"
#include "platform/ui/Print.h"
#include "reports/FrameDocText.h"
#include "tests/support/BatchRun.h"
#include "tests/support/TestPaths.h"
#include "views/DesignDrawAtt.h"

using namespace vx;
namespace fs = std::filesystem;

namespace {

const std::string kSimpleBeam = VEXA_TEST_DATA + "/../../examples/simple-beam-solve.inp";
constexpr double kTol = 1e-12;

// A printer page that keeps what was drawn on it after the job ends.
class KeptPrinter : public CRecordDC {
public:
    KeptPrinter(int w, int h, std::vector<DrawPrimitive>& out)
        : CRecordDC(DeviceKind::Printer, 300.0, w, h), m_out(out) {}
    int EndDoc() override {
        m_out = Primitives();
        return 1;
    }

private:
    std::vector<DrawPrimitive>& m_out;
};

class ModelWindowView : public ::testing::Test {
protected:
    void SetUp() override {
        m_dir = fs::temp_directory_path() / ("vexa-model-view-" + std::to_string(getpid()));
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
        const auto batch = test::RunBatch({"--save", "beam.vmd", kSimpleBeam}, m_dir);
        ASSERT_EQ(batch.exitCode, 0) << batch.out << batch.err;
        m_oldBoxes = SetMessageBoxHandler([this](const std::string& text, const std::string&, unsigned) {
            texts.push_back(text);
            return IDOK;
        });
        ASSERT_TRUE(app.InitInstance());
        doc = dynamic_cast<CVexaFrameDoc*>(app.OpenDocumentFile(Path("beam.vmd")));
        ASSERT_NE(doc, nullptr);
        auto* view = dynamic_cast<CVexaFrameView*>(doc->GetViews().front());
        ASSERT_NE(view, nullptr);
        ASSERT_TRUE(app.GetMainFrame()->ChooseMenuItem(ID_ANALYSIS_FRAME));
        PumpMessages();
        wnd = view->GetModelWindow();
        ASSERT_NE(wnd, nullptr);
        ASSERT_TRUE(wnd->Resize(600, 400));
        PumpMessages();
        texts.clear();
    }
    void TearDown() override {
        SetPrintDialogHandler(nullptr);
        SetPrinterDeviceFactory(nullptr);
        SetFileDialogHandler(nullptr);
        ClearModalScripts();
        if (doc) doc->SetModifiedFlag(false);
        if (doc) doc->GetStructure()->EmptyChangesList();
        if (wnd && wnd->IsWindow()) wnd->CloseModelWindow();
        app.GetMainFrame()->ChooseMenuItem(ID_APP_EXIT);
        app.Run();
        app.ExitInstance();
        SetMessageBoxHandler(m_oldBoxes);
        fs::remove_all(m_dir);
    }
    std::string Path(const std::string& name) const { return (m_dir / name).string(); }
    CFrameDrawAtt& Att() { return *wnd->GetFrameDrawAtt(); }
    void Tool(int id) {
        ASSERT_TRUE(wnd->ClickToolButton(id)) << id;
        PumpMessages();
    }
    void Mouse(unsigned msg, int x, int y, unsigned flags = 0) {
        ASSERT_TRUE(wnd->MouseAction(msg, CPoint(x, y), flags));
        PumpMessages();
    }
    std::array<double, 3> Rotation() {
        std::array<double, 3> a{};
        Att().GetRotation(a.data());
        return a;
    }
    // The plot text dialog answered with OK as it stands.
    static void AnswerTitle() {
        PushModalScript([](CWnd& w) { static_cast<CDialog&>(w).EndDialog(IDOK); });
    }
    template <class Dlg> Dlg* Open(int command) {
        EXPECT_TRUE(wnd->ChooseMenuItem(command));
        PumpMessages();
        auto* dlg = dynamic_cast<Dlg*>(wnd->GetDisplayDialog(Dlg::kTemplateId));
        EXPECT_NE(dlg, nullptr);
        EXPECT_TRUE(dlg && dlg->IsWindow());
        return dlg;
    }
    bool NodeVisible(int no) {
        for (const auto& n : *wnd->GetFrame()->GetNodeList())
            if (n && n->GetNo() == no) return n->GetVisible() != 0;
        return false;
    }
    bool ElementVisible(int no) {
        for (const auto& e : *wnd->GetFrame()->GetElementList())
            if (e && e->GetNo() == no) return e->GetVisible() != 0;
        return false;
    }
    std::vector<int> VisibleNodes() {
        std::vector<int> out;
        for (int i = 1; i <= 11; ++i)
            if (NodeVisible(i)) out.push_back(i);
        return out;
    }
    std::vector<int> VisibleElements() {
        std::vector<int> out;
        for (int i = 1; i <= 10; ++i)
            if (ElementVisible(i)) out.push_back(i);
        return out;
    }

    CVexaFrameApp app;
    CVexaFrameDoc* doc = nullptr;
    CFrameInput* wnd = nullptr;
    std::vector<std::string> texts;

private:
    fs::path m_dir;
    MessageBoxHandler m_oldBoxes;
};

}  // namespace

TEST_F(ModelWindowView, ViewCommandsScaleAndTurnTheCurrentFrame) {
    const struct {
        const char* name;
        std::vector<int> commands;
        double factor;
    } zooms[] = {
        {"three zoom in", {33118, 33118, 33118}, 1.157625},
        {"zoom in then out", {33118, 33105}, 1.0},
    };
    for (const auto& z : zooms) {
        SCOPED_TRACE(z.name);
        Tool(33115);
        for (int id : z.commands) Tool(id);
        EXPECT_NEAR(Att().GetScaling(), z.factor, kTol);
        EXPECT_NEAR(Att().GetZoomSizeFac(), z.factor, kTol);
    }
    // "No zoom" puts everything back.
    Att().SetZoomOrgX(3.0);
    Att().SetZoomOrgY(4.0);
    Att().SetHorScroll(0.2, 2);
    Att().SetVertScroll(-0.3, 2);
    Tool(33115);
    EXPECT_EQ(Att().GetScaling(), 1.0);
    EXPECT_EQ(Att().GetZoomSizeFac(), 1.0);
    EXPECT_EQ(Att().GetZoomOrgX(), 0.0);
    EXPECT_EQ(Att().GetZoomOrgY(), 0.0);
    EXPECT_EQ(Att().GetHorScroll(), 0.0);
    EXPECT_EQ(Att().GetVertScroll(), 0.0);

    Tool(33214);
    EXPECT_EQ(Rotation(), (std::array<double, 3>{0.0, 90.0, 90.0}));
    Tool(33109);
    EXPECT_EQ(Rotation(), (std::array<double, 3>{0.0, 85.0, 90.0}));

    // A section zooms by 1.05 and 0.95.
    ASSERT_TRUE(wnd->ChooseMenuItem(ID_MW_VIEW_SECTIONS));
    PumpMessages();
    Tool(ID_MW_SECT_ZOOM_IN);
    Tool(ID_MW_SECT_ZOOM_OUT);
    EXPECT_NEAR(wnd->GetDesignDrawAtt()->GetScaling(), 0.9975, kTol);
    EXPECT_NEAR(wnd->GetDesignDrawAtt()->GetZoomSizeFac(), 0.9975, kTol);
}

TEST_F(ModelWindowView, ZoomMarkedAreaTakesTwoClicksAndEndsThePanMode) {
    Tool(33114);
    EXPECT_EQ(wnd->GetZoomState(), 1);
    Tool(33114);
    EXPECT_EQ(wnd->GetZoomState(), 0);

    Tool(33114);
    Mouse(WM_LBUTTONDOWN, 400, 300);
    EXPECT_EQ(wnd->GetZoomState(), 2);
    EXPECT_EQ(CWnd::GetCapture(), wnd);
    Mouse(WM_MOUSEMOVE, 250, 200, MK_LBUTTON);
    const int renders = wnd->GetRenderCount();
    Mouse(WM_LBUTTONDOWN, 200, 150);
    // The paint after the second click zoomed into the rectangle and ended the window.
    EXPECT_EQ(wnd->GetZoomState(), 0);
    EXPECT_EQ(wnd->GetRenderCount(), renders + 1);
    EXPECT_EQ(wnd->GetZoomRect(), CRect(200, 150, 400, 300));
    EXPECT_EQ(CWnd::GetCapture(), nullptr);

    Tool(ID_MW_DYNAMIC_PAN);
    EXPECT_EQ(wnd->GetPanMode(), 1);
    EXPECT_EQ(wnd->GetViewBar()->GetButtons().at(17).check, 1);
    Tool(33114);
    EXPECT_EQ(wnd->GetPanMode(), 0);
    EXPECT_EQ(wnd->GetZoomState(), 1);
    EXPECT_EQ(wnd->GetViewBar()->GetButtons().at(17).check, 0);
}

TEST_F(ModelWindowView, DragsPanAndTurnTheViewAndTheThumbSetsTheOffset) {
    Tool(ID_MW_DYNAMIC_PAN);
    const double hor = Att().GetHorScroll();
    Mouse(WM_LBUTTONDOWN, 300, 200, MK_LBUTTON);
    EXPECT_EQ(Att().GetStyle(), 1);
    Mouse(WM_MOUSEMOVE, 210, 200, MK_LBUTTON);
    // Offsets are kept as lengths: the fraction times the drawing's extent.
    EXPECT_NEAR((Att().GetHorScroll() - hor) / Att().GetDrawExt(), 0.1, kTol);
    const int renders = wnd->GetRenderCount();
    Mouse(WM_LBUTTONUP, 210, 200);
    EXPECT_EQ(Att().GetStyle(), 0);
    EXPECT_EQ(wnd->GetRenderCount(), renders + 1);

    const auto before = Rotation();
    Mouse(WM_RBUTTONDOWN, 300, 200, MK_RBUTTON);
    Mouse(WM_MOUSEMOVE, 150, 200, MK_RBUTTON);
    EXPECT_NEAR(Rotation()[2], before[2] - 10.0, kTol);
    Mouse(WM_MOUSEMOVE, 150, 350, MK_RBUTTON);
    EXPECT_NEAR(Rotation()[1], before[1] + 10.0, kTol);
    Mouse(WM_RBUTTONUP, 150, 350);
    EXPECT_EQ(Att().GetStyle(), 0);
    EXPECT_EQ(CWnd::GetCapture(), nullptr);

    wnd->SetScrollRange(SB_HORZ, 0, 1000);
    wnd->SendMessage(WM_HSCROLL, SB_THUMBPOSITION | (750u << 16), 0);
    EXPECT_NEAR(Att().GetHorScroll() / Att().GetDrawExt(), 0.25, kTol);
}

TEST_F(ModelWindowView, PlotTitleNamesTheModelOrThePlottedLoadCase) {
    const std::string models = "MODEL, 2,, 3, 1, 5, 1, \"Spans\"\r\n";
    ASSERT_GE(doc->GetStructure()->CommandConvert(&models, nullptr, 0), 0);
    wnd->RefreshModel();
    auto* combo = wnd->GetControl<CComboBox>(CFrameInput::kIdModels);
    const int at = combo->FindStringExact(-1, "    2   Spans               ");
    ASSERT_GE(at, 0);
    ASSERT_TRUE(wnd->SelectItem(CFrameInput::kIdModels, at));
    PumpMessages();
    EXPECT_EQ(wnd->MakePlotTitle(), "Model no.:    2, Spans");

    Att().SetOrderedPlotType(1);
    Att().AddLCombResToPlot(1);
    EXPECT_EQ(wnd->MakePlotTitle(), "Loadcase:      1  , Dead load");
}

TEST_F(ModelWindowView, PrintingPlotsIntoTheShareOfThePageAndKeepsTheSizeFactors) {
    const struct { int w, h, plotW, plotH; } pages[] = {{2480, 3508, 2455, 1620}, {3508, 2480, 3472, 2455}};
    for (const auto& p : pages) {
        SCOPED_TRACE(p.w);
        std::vector<DrawPrimitive> drawn;
        SetPrintDialogHandler([this](PrintRequest& r) {
            r.path = Path("plot.pdf");
            return true;
        });
        SetPrinterDeviceFactory([&](const std::string&, const PageSetup&, double) {
            return std::make_unique<KeptPrinter>(p.w, p.h, drawn);
        });
        Att().SetHorSizeFac(1.0);
        Att().SetVertSizeFac(1.0);
        Att().SetZoomSizeFac(1.0);
        AnswerTitle();
        Tool(ID_MW_PRINT_BUTTON);
        EXPECT_EQ(Att().GetHorSizeFac(), 1.0);
        EXPECT_EQ(Att().GetVertSizeFac(), 1.0);
        EXPECT_EQ(Att().GetZoomSizeFac(), 1.0);
        // The frame around the plot is the last rectangle, in printer pixels.
        const DrawPrimitive* frame = nullptr;
        size_t lines = 0;
        for (const auto& d : drawn) {
            if (d.kind == DrawPrimitive::Rectangle) frame = &d;
            if (d.kind == DrawPrimitive::Line || d.kind == DrawPrimitive::Polyline) ++lines;
        }
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->points.at(0), CPoint(0, 0));
        EXPECT_EQ(frame->points.at(1), CPoint(p.plotW, p.plotH));
        EXPECT_GT(lines, 0u);
    }
    // Cancel prints nothing.
    int made = 0;
    SetPrintDialogHandler([](PrintRequest&) { return false; });
    SetPrinterDeviceFactory([&](const std::string&, const PageSetup&, double) {
        ++made;
        return std::unique_ptr<CDC>();
    });
    Tool(ID_MW_PRINT_BUTTON);
    EXPECT_EQ(made, 0);
    EXPECT_TRUE(texts.empty());
}

TEST_F(ModelWindowView, MetafileWritesTheDrawingAndItsFrameAsSvg) {
    const std::string path = Path("Plot1.svg");
    SetFileDialogHandler([&](const FileDialogRequest& r, std::string& chosen) {
        EXPECT_EQ(r.defaultExt, "svg");
        EXPECT_EQ(r.fileName, "Plot1");
        chosen = path;
        return true;
    });
    AnswerTitle();
    ASSERT_TRUE(wnd->ChooseMenuItem(ID_MW_METAFILE));
    PumpMessages();
    std::string svg;
    ASSERT_TRUE(ReadTextFile(path, svg));
    EXPECT_NE(svg.find("<svg"), std::string::npos);
    size_t paths = 0;
    for (size_t at = svg.find("<path"); at != std::string::npos; at = svg.find("<path", at + 1)) ++paths;
    // The beam's ten elements and the frame at least.
    EXPECT_GT(paths, 10u);
    EXPECT_EQ(Att().GetMapMode(), 2);
}

TEST_F(ModelWindowView, CopyToDocumentChoosesTheChapterFromWhatIsShown) {
    const struct {
        const char* name;
        int plotType, displ, secFor, desRes;
        int chapter, part;
    } cases[] = {
        {"nothing plotted", 0, 0, 0, 0, 1, 19},
        {"load case forces", 1, 0, 1, 0, 2, 19},
        {"combination displacements", 2, 1, 0, 0, 3, 19},
        {"combination design results", 2, 1, 0, 1, 4, 11},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Att().EmptyLCDesResToPlotList();
        Att().SetOrderedPlotType(c.plotType);
        Att().SetShowDispl(c.displ);
        Att().SetShowSecFor(c.secFor);
        Att().SetShowDesRes(c.desRes);
        if (c.desRes) Att().AddLCDesResToPlot(10);
        doc->SetModifiedFlag(false);
        CFrameDocText* part = doc->FindText(c.chapter, c.part);
        const int before = part ? part->PlotCount() : 0;
        AnswerTitle();
        Tool(ID_MW_COPY_BUTTON);
        part = doc->FindText(c.chapter, c.part);
        ASSERT_NE(part, nullptr);
        EXPECT_EQ(part->PlotCount(), before + 1);
        // The change (901, write) marks the project changed.
        EXPECT_TRUE(doc->IsModified());
    }
    // A section keeps its reference line and station.
    ASSERT_TRUE(wnd->ChooseMenuItem(ID_MW_VIEW_SECTIONS));
    PumpMessages();
    CFrameDocText* part = doc->FindText(4, 19);
    const int before = part ? part->PlotCount() : 0;
    AnswerTitle();
    Tool(ID_MW_COPY_BUTTON);
    part = doc->FindText(4, 19);
    ASSERT_NE(part, nullptr);
    ASSERT_EQ(part->PlotCount(), before + 1);
    const CFrameDocPlot& plot = *part->GetPlotArray().back();
    EXPECT_EQ(plot.GetDrawAtt()->GetOrderedPlotType(), 100);
    ASSERT_NE(plot.GetDesignDrawAtt(), nullptr);
    EXPECT_EQ(plot.GetDesignDrawAtt()->GetRefLineNo(), 0);
    EXPECT_EQ(plot.GetDesignDrawAtt()->GetStationNo(), 1.0);
}

TEST_F(ModelWindowView, AttributesDialogWritesAllSeventeenFlags) {
    Att().SetShowRebar(1);
    auto* dlg = Open<CAttributesFrameDlg>(ID_MW_ATTRIBUTES);
    ASSERT_NE(dlg, nullptr);
    for (const auto& r : CAttributesFrameDlg::Rows())
        EXPECT_EQ(dlg->IsDlgButtonChecked(r.box), (Att().*r.get)()) << r.text;
    EXPECT_TRUE(dlg->GetDlgItem(1220)->IsWindowEnabled());
    // A flag changed elsewhere is written back with the dialog's value; the masses are measured
    // again before the flags are written.
    Att().SetShowNodeNo(1);
    const double sentinel[4] = {9.0, 9.0, 9.0, 9.0};
    Att().SetMaxMassTabl(sentinel);
    const int renders = wnd->GetRenderCount();
    ASSERT_TRUE(dlg->Click(CAttributesFrameDlg::kIdMass));
    PumpMessages();
    EXPECT_EQ(Att().GetShowMass(), 1);
    EXPECT_EQ(Att().GetShowNodeNo(), 0);
    EXPECT_EQ(Att().GetShowRebar(), 1);
    double masses[4];
    Att().GetMaxMassTabl(masses);
    EXPECT_EQ(masses[0], 0.0);
    EXPECT_GT(wnd->GetRenderCount(), renders);

    ASSERT_TRUE(dlg->Click(IDCANCEL));
    PumpMessages();
    EXPECT_FALSE(dlg->IsWindow());
    EXPECT_EQ(wnd->GetDisplayDialog(CAttributesFrameDlg::kTemplateId), dlg);
    // Made again, it shows the flags as last applied.
    Open<CAttributesFrameDlg>(ID_MW_ATTRIBUTES);
    EXPECT_EQ(dlg->IsDlgButtonChecked(CAttributesFrameDlg::kIdMass), 1);
}

TEST_F(ModelWindowView, FrameViewDialogShowsAndSetsTheAngles) {
    const struct {
        double angle;
        int row;
    } rows[] = {{0.0, 0}, {30.0, 6}, {45.0, 9}, {357.9, 71}, {-10.0, 70}, {360.0, 0}, {-2.5, 71}};
    for (const auto& r : rows) EXPECT_EQ(CFrameViewDlg::RowOfAngle(r.angle), r.row) << r.angle;

    const double view1[3] = {0.0, 30.0, 45.0};
    Att().SetRotation(view1);
    auto* dlg = Open<CFrameViewDlg>(ID_MW_VIEW);
    ASSERT_NE(dlg, nullptr);
    const int lists[3] = {CFrameViewDlg::kIdListX, CFrameViewDlg::kIdListY, CFrameViewDlg::kIdListZ};
    const int expected[3] = {0, 6, 9};
    for (int k = 0; k < 3; ++k) EXPECT_EQ(dlg->GetControl<CComboBox>(lists[k])->GetCurSel(), expected[k]);
    ASSERT_TRUE(dlg->SelectItem(CFrameViewDlg::kIdListZ, 18));
    ASSERT_TRUE(dlg->Click(CFrameViewDlg::kIdRotate));
    PumpMessages();
    EXPECT_EQ(Rotation(), (std::array<double, 3>{0.0, 30.0, 90.0}));

    // An angle below 0 shows as its turn within 0 to 360 and "Rotate!" keeps it.
    const double negative[3] = {-10.0, 357.9, 0.0};
    Att().SetRotation(negative);
    ASSERT_TRUE(dlg->Click(IDOK));
    PumpMessages();
    EXPECT_FALSE(dlg->IsWindow());
    dlg = Open<CFrameViewDlg>(ID_MW_VIEW);
    EXPECT_EQ(dlg->GetControl<CComboBox>(CFrameViewDlg::kIdListX)->GetCurSel(), 70);
    EXPECT_EQ(dlg->GetControl<CComboBox>(CFrameViewDlg::kIdListY)->GetCurSel(), 71);
    ASSERT_TRUE(dlg->Click(CFrameViewDlg::kIdRotate));
    PumpMessages();
    EXPECT_EQ(Rotation(), (std::array<double, 3>{350.0, 355.0, 0.0}));

    ASSERT_TRUE(dlg->Click(CFrameViewDlg::kIdOn));
    EXPECT_EQ(wnd->GetFrame()->GetHidElem(), 1);
    ASSERT_TRUE(dlg->Click(CFrameViewDlg::kIdOff));
    EXPECT_EQ(wnd->GetFrame()->GetHidElem(), 0);
    ASSERT_TRUE(dlg->Click(CFrameViewDlg::kIdZoom));
    EXPECT_EQ(wnd->GetZoomState(), 1);
}

TEST_F(ModelWindowView, SelectionDialogComposesAppliesAndKeepsSelections) {
    auto* dlg = Open<CSelectDlg>(ID_MW_VISIBLE);
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(dlg->Type(CSelectDlg::kIdFirst, "1"));
    ASSERT_TRUE(dlg->Type(CSelectDlg::kIdLast, "20"));
    ASSERT_TRUE(dlg->Type(CSelectDlg::kIdIncrement, "2"));
    ASSERT_TRUE(dlg->Click(CSelectDlg::kIdInsert));
    EXPECT_EQ(dlg->GetDlgItemText(CSelectDlg::kIdText), "SELEINS  1  1  20  2 \r\n");
    // vexa-batch takes the composed line as the command language's own.
    ASSERT_TRUE(WriteTextFile(Path("composed.inp"), dlg->GetDlgItemText(CSelectDlg::kIdText)));
    const auto batch = test::RunBatch({kSimpleBeam, "composed.inp"}, fs::path(Path("")));
    EXPECT_EQ(batch.exitCode, 0) << batch.out << batch.err;
    EXPECT_NE((batch.out + batch.err).find("0 errors, 0 warnings"), std::string::npos) << batch.out << batch.err;
    // A negative increment composes nothing.
    ASSERT_TRUE(dlg->Type(CSelectDlg::kIdIncrement, "-1"));
    ASSERT_TRUE(dlg->Click(CSelectDlg::kIdInsert));
    EXPECT_EQ(dlg->GetDlgItemText(CSelectDlg::kIdText), "SELEINS  1  1  20  2 \r\n");
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0], CSelectDlg::kPromptIncrement);

    const struct {
        const char* text;
        std::vector<int> nodes, elements;
    } applies[] = {
        {"SELEINS  1  1  11  2 \r\n", {1, 3, 5, 7, 9, 11}, {}},
        {"SELEINS  2  3  5  1 \r\n", {3, 4, 5, 6}, {3, 4, 5}},
        {"", {}, {}},
    };
    for (const auto& a : applies) {
        SCOPED_TRACE(a.text);
        ASSERT_TRUE(dlg->Type(CSelectDlg::kIdText, a.text));
        ASSERT_TRUE(dlg->Click(CSelectDlg::kIdApply));
        PumpMessages();
        EXPECT_EQ(VisibleNodes(), a.nodes);
        EXPECT_EQ(VisibleElements(), a.elements);
    }

    // Export, then Import with Replace, gives the same text with CR LF line ends.
    const std::string text = "SELEINS  1  1  11  2 \r\n! a note\nSELEDEL  1  5  5  1 \r\n";
    ASSERT_TRUE(dlg->Type(CSelectDlg::kIdText, text));
    std::string chosen = Path("view.sel");
    SetFileDialogHandler([&](const FileDialogRequest& r, std::string& path) {
        EXPECT_EQ(r.filters.size(), 2u);
        path = chosen;
        return true;
    });
    ASSERT_TRUE(dlg->Click(CSelectDlg::kIdExport));
    ASSERT_TRUE(dlg->Type(CSelectDlg::kIdText, "SELEINS  2  1  1  1 \r\n"));
    ASSERT_TRUE(dlg->Click(CSelectDlg::kIdImport));
    const std::string crlf = "SELEINS  1  1  11  2 \r\n! a note\r\nSELEDEL  1  5  5  1 \r\n";
    EXPECT_EQ(dlg->GetDlgItemText(CSelectDlg::kIdText), crlf);
    std::string onDisk;
    ASSERT_TRUE(ReadTextFile(chosen, onDisk));
    EXPECT_EQ(onDisk, crlf);

    // A file that cannot be written says so and leaves the text.
    texts.clear();
    chosen = Path("missing/folder/view.sel");
    ASSERT_TRUE(dlg->Click(CSelectDlg::kIdExport));
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_NE(texts[0].find(CSelectDlg::kCannotOpenText), std::string::npos);
    EXPECT_EQ(dlg->GetDlgItemText(CSelectDlg::kIdText), crlf);

    ASSERT_TRUE(dlg->Click(IDCANCEL));
    PumpMessages();
    EXPECT_FALSE(dlg->IsWindow());
}

TEST_F(ModelWindowView, MarkedAreaMakesTheNodesInsideItVisible) {
    Tool(33213);  // X-Z plane
    auto* dlg = Open<CSelectDlg>(ID_MW_VISIBLE);
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(dlg->Click(CSelectDlg::kIdScreenNodes));
    ASSERT_TRUE(dlg->Click(CSelectDlg::kIdMarkArea));
    EXPECT_EQ(wnd->GetAreaState(), 1);
    // The nodes' places on the screen from their view points, as the drawing placed them.
    CFrame* frame = wnd->GetFrame();
    CImageDC& dc = *wnd->GetPicture();
    const int old = dc.SetMapMode(MM_LOMETRIC);
    auto place = [&](int no) {
        for (const auto& n : *frame->GetNodeList())
            if (n && n->GetNo() == no) {
                const double f = Att().GetScaling() * Att().GetRatio();
                CPoint p(static_cast<int>(n->GetViewX() * f - std::trunc(Att().GetAdjustOrX())),
                         static_cast<int>(n->GetViewY() * f - std::trunc(Att().GetAdjustOrY())));
                dc.LPtoDP(&p, 1);
                return p;
            }
        return CPoint();
    };
    const CPoint a = place(4), b = place(6);
    dc.SetMapMode(old);
    ASSERT_LT(a.x + 10, b.x);
    Mouse(WM_LBUTTONDOWN, a.x - 3, a.y - 5);
    Mouse(WM_LBUTTONDOWN, b.x + 3, b.y + 5);
    EXPECT_EQ(wnd->GetAreaState(), 0);
    EXPECT_EQ(VisibleNodes(), (std::vector<int>{4, 5, 6}));
    EXPECT_EQ(VisibleElements(), (std::vector<int>{4, 5}));
    // "Select all!" shows everything again, also after the view is turned.
    ASSERT_TRUE(dlg->Click(CSelectDlg::kIdSelectAll));
    PumpMessages();
    Tool(33117);
    EXPECT_EQ(VisibleNodes().size(), 11u);
    EXPECT_EQ(VisibleElements().size(), 10u);
}

TEST_F(ModelWindowView, ContextMenuOpensAtTheClientCornerAndNotWhilePanning) {
    std::vector<CPoint> shown;
    std::string first;
    const PopupMenuHandler old = SetPopupMenuHandler([&](const MenuItem& popup, CPoint screen) {
        shown.push_back(screen);
        first = popup.items.empty() ? "" : popup.items.front().caption;
        return 0;
    });
    ASSERT_TRUE(wnd->KeyAction(VK_APPS));
    PumpMessages();
    CPoint corner(0, 0);
    wnd->ClientToScreen(corner);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], CPoint(corner.x + 5, corner.y + 5));
    EXPECT_EQ(first, "&List...");
    Tool(ID_MW_DYNAMIC_PAN);
    ASSERT_TRUE(wnd->KeyAction(VK_APPS));
    PumpMessages();
    EXPECT_EQ(shown.size(), 1u);
    SetPopupMenuHandler(old);
}
