// The model window's result plot dialogs: the commands that open them, the look-up of the open
// ones and the refresh of their lists after input changes and solves. The dialogs' windows are
// rows of the owned-window table; their close notifications destroy only the window.
#include "frame_app/model_window/FrameInput.h"
#include "frame_app/plots/CombTracerDlg.h"
#include "frame_app/plots/PlotDispDlg.h"
#include "frame_app/plots/PlotFrameDesResDlg.h"
#include "frame_app/plots/PlotSectionResDlg.h"
#include "frame_app/plots/PlotTrafPosDlg.h"
#include "frame_app/shell/FrameResources.h"
#include "platform/ui/ResourceModule.h"

namespace vx {

namespace {

// The commands of each plot dialog that exists so far: menu item and tool button.
struct PlotCommand {
    int templateId;
    int commands[2];
};
constexpr PlotCommand kPlotCommands[] = {
    {CPlotDispDlg::kTemplateId, {ID_MW_PLOT_RES, ID_MW_PLOT_RES_BUTTON}},
    {CPlotTrafPosDlg::kTemplateId, {ID_MW_PLOT_TRAF_POS, ID_MW_PLOT_TRAF_POS_BUTTON}},
    {CPlotSectionResDlg::kTemplateId, {ID_MW_PLOT_SECT_RES, ID_MW_PLOT_SECT_RES_BUTTON}},
    {CPlotFrameDesResDlg::kTemplateId, {ID_MW_PLOT_STEEL, ID_MW_PLOT_STEEL_BUTTON}},
    {CPlotFrameConDesResDlg::kTemplateId, {ID_MW_PLOT_CONCRETE, ID_MW_PLOT_CONCRETE_BUTTON}},
};

}  // namespace

void CFrameInput::MapPlotCommands() {
    for (const PlotCommand& p : kPlotCommands)
        for (int id : p.commands) MapCommand(id, [this, t = p.templateId] { OpenPlotDialog(t); });
    MapCommand(ID_MW_COMB_TRACER, [this] {
        CCombTracerDlg dlg(this);
        dlg.SetStructure(m_structure);
        CResourceGuard resources(FrameResources());
        dlg.DoModal();
    });
}

CResultPlotDlg* CFrameInput::OpenPlotDialog(int templateId) {
    const size_t row = OwnedRowOf(templateId);
    if (row >= m_owned.size()) return nullptr;
    auto& slot = m_owned[row];
    if (!slot) {
        if (templateId == CPlotDispDlg::kTemplateId)
            slot = std::make_unique<CPlotDispDlg>(this);
        else if (templateId == CPlotTrafPosDlg::kTemplateId)
            slot = std::make_unique<CPlotTrafPosDlg>(this);
        else if (templateId == CPlotSectionResDlg::kTemplateId)
            slot = std::make_unique<CPlotSectionResDlg>(this);
        else if (templateId == CPlotFrameDesResDlg::kTemplateId)
            slot = std::make_unique<CPlotFrameDesResDlg>(this);
        else if (templateId == CPlotFrameConDesResDlg::kTemplateId)
            slot = std::make_unique<CPlotFrameConDesResDlg>(this);
        else
            return nullptr;
    }
    auto* dlg = static_cast<CResultPlotDlg*>(slot.get());
    // The traffic dialog works on the project handed to it before each opening.
    if (auto* traffic = dynamic_cast<CPlotTrafPosDlg*>(dlg)) traffic->SetStructure(m_structure);
    if (!dlg->IsWindow()) {
        // Once the section result dialog was opened, its choice of section stands over the combo's.
        if (templateId == CPlotSectionResDlg::kTemplateId) m_sectionPlotOpened = true;
        CResourceGuard resources(FrameResources());
        if (!dlg->Create(this)) return dlg;
    }
    dlg->ShowWindow(SW_SHOW);
    return dlg;
}

CResultPlotDlg* CFrameInput::GetPlotDialog(int templateId) const {
    const size_t row = OwnedRowOf(templateId);
    return row < m_owned.size() ? dynamic_cast<CResultPlotDlg*>(m_owned[row].get()) : nullptr;
}

void CFrameInput::UpdatePlotDialogs() {
    for (int templateId : {CPlotDispDlg::kTemplateId, CPlotSectionResDlg::kTemplateId, CPlotFrameDesResDlg::kTemplateId,
                           CPlotFrameConDesResDlg::kTemplateId})
        if (CResultPlotDlg* dlg = GetPlotDialog(templateId); dlg && dlg->IsWindow()) dlg->UpdateLists();
}

}  // namespace vx
