// The plot specification dialogs behind the "..." buttons of the frame attributes dialog, driven
// headless by control id: the scaling dialog on frame and cross-section drawing settings alone,
// its factor range and its Cancel.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "frame_app/FrameResources.h"
#include "frame_app/ScalingDlg.h"
#include "model/FrameDrawAtt.h"
#include "platform/tests/UiTestSupport.h"
#include "platform/ui/ResourceModule.h"
#include "views/DesignDrawAtt.h"

using namespace vx;

namespace {

class PlotSpecDialogs : public UiTest {
protected:
    CResourceGuard resources{FrameResources()};
};

// One pair of settings a scaling type edits, named by its accessors.
struct ScalingRow {
    int type;
    std::function<void(CFrameDrawAtt&, CDesignDrawAtt&, int, double)> set;
    std::function<std::pair<int, double>(const CFrameDrawAtt&, const CDesignDrawAtt&)> get;
};

#define VX_FRAME_ROW(type, name)                                                                        \
    ScalingRow {                                                                                        \
        type, [](CFrameDrawAtt& f, CDesignDrawAtt&, int z, double v) { f.SetZoom##name(z), f.Set##name##Fac(v); }, \
            [](const CFrameDrawAtt& f, const CDesignDrawAtt&) {                                         \
                return std::pair<int, double>(f.GetZoom##name(), f.Get##name##Fac());                   \
            }                                                                                           \
    }
#define VX_SECTION_ROW(type, name)                                                                      \
    ScalingRow {                                                                                        \
        type, [](CFrameDrawAtt&, CDesignDrawAtt& d, int z, double v) { d.SetZoom##name(z), d.Set##name##Fac(v); }, \
            [](const CFrameDrawAtt&, const CDesignDrawAtt& d) {                                         \
                return std::pair<int, double>(d.GetZoom##name(), d.Get##name##Fac());                   \
            }                                                                                           \
    }

const std::vector<ScalingRow>& ScalingRows() {
    static const std::vector<ScalingRow> rows = {
        VX_FRAME_ROW(1, NodeNo),          VX_FRAME_ROW(2, ElemNo),          VX_FRAME_ROW(3, BoundCond),
        VX_FRAME_ROW(4, LocalAxis),       VX_FRAME_ROW(5, DesSect),         VX_FRAME_ROW(6, Joints),
        VX_SECTION_ROW(21, PointNo),      VX_SECTION_ROW(22, PanelNo),      VX_SECTION_ROW(23, DimLines),
        VX_SECTION_ROW(24, Coord),        VX_SECTION_ROW(25, ReinfNo),      VX_SECTION_ROW(26, ReinfDiam),
        VX_SECTION_ROW(27, ShearArea),    VX_SECTION_ROW(28, TorsionArea),  VX_SECTION_ROW(29, PrestNo),
        VX_SECTION_ROW(30, PrestArea),    VX_SECTION_ROW(31, SubArea),
    };
    return rows;
}

}  // namespace

TEST_F(PlotSpecDialogs, ScalingDialogEditsThePairOfItsTypeAndNoOther) {
    for (const ScalingRow& r : ScalingRows()) {
        SCOPED_TRACE(r.type);
        CFrameDrawAtt frame;
        CDesignDrawAtt section;
        // Every pair starts at zoom 1 and factor 3; only the type's pair may change.
        for (const ScalingRow& o : ScalingRows()) o.set(frame, section, 1, 3.0);
        CScalingDlg dlg(nullptr);
        dlg.SetType(r.type);
        dlg.SetFrameDrawAtt(&frame);
        dlg.SetDesignDrawAtt(&section);
        int zoomShown = -1, noZoomShown = -1;
        std::string factorShown, caption;
        PushModalScript([&](CWnd&) {
            caption = dlg.GetWindowText();
            zoomShown = dlg.IsDlgButtonChecked(CScalingDlg::kIdZoom);
            noZoomShown = dlg.IsDlgButtonChecked(CScalingDlg::kIdNoZoom);
            factorShown = dlg.GetDlgItemText(CScalingDlg::kIdFactor);
            dlg.Click(CScalingDlg::kIdNoZoom);
            dlg.Type(CScalingDlg::kIdFactor, "0.5");
            dlg.Click(IDOK);
        });
        EXPECT_EQ(dlg.DoModal(), IDOK);
        EXPECT_EQ(caption, "Specify scaling");
        EXPECT_EQ(zoomShown, 1) << "a zoom flag of 1 shows \"Apply zooming on attribute\"";
        EXPECT_EQ(noZoomShown, 0);
        EXPECT_EQ(factorShown, "3");
        for (const ScalingRow& o : ScalingRows()) {
            SCOPED_TRACE(o.type);
            EXPECT_EQ(o.get(frame, section), o.type == r.type ? std::pair(0, 0.5) : std::pair(1, 3.0));
        }
    }
}

TEST_F(PlotSpecDialogs, ScalingDialogTakesFactorsFromZeroToTenThousandOnly) {
    const struct {
        const char* typed;
        bool accepted;
        double stored;
    } rows[] = {
        {"10000.5", false, 2.0}, {"-1", false, 2.0}, {"0", true, 0.0}, {"10000", true, 10000.0}, {"x", false, 2.0},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.typed);
        CFrameDrawAtt frame;
        frame.SetNodeNoFac(2.0);
        CScalingDlg dlg(nullptr);
        dlg.SetType(1);
        dlg.SetFrameDrawAtt(&frame);
        boxes.clear();
        PushModalScript([&](CWnd&) {
            dlg.Type(CScalingDlg::kIdFactor, r.typed);
            dlg.Click(IDOK);
            // A refused factor keeps the dialog open with the prompt; leave it with Cancel.
            if (!boxes.empty()) dlg.Click(IDCANCEL);
        });
        EXPECT_EQ(dlg.DoModal(), r.accepted ? IDOK : IDCANCEL);
        EXPECT_EQ(frame.GetNodeNoFac(), r.stored);
        if (r.accepted) {
            EXPECT_TRUE(boxes.empty());
        } else if (std::string(r.typed) != "x") {
            EXPECT_EQ(boxes, std::vector<std::string>{"Please enter a number between 0 and 10000."});
        } else {
            EXPECT_EQ(boxes.size(), 1u);
        }
    }
}

TEST_F(PlotSpecDialogs, ScalingDialogCancelWritesNothing) {
    CDesignDrawAtt section;
    section.SetZoomCoord(0);
    section.SetCoordFac(4.0);
    CScalingDlg dlg(nullptr);
    dlg.SetType(24);
    dlg.SetDesignDrawAtt(&section);
    PushModalScript([&](CWnd&) {
        EXPECT_EQ(dlg.IsDlgButtonChecked(CScalingDlg::kIdNoZoom), 1);
        dlg.Click(CScalingDlg::kIdZoom);
        dlg.Type(CScalingDlg::kIdFactor, "9");
        dlg.Click(IDCANCEL);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(section.GetZoomCoord(), 0);
    EXPECT_EQ(section.GetCoordFac(), 4.0);
}
