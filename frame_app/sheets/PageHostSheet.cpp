/*
 * Builds a tab for each Page row of the given kinds, asking MakeAnalysisPage first and
 * MakeStabilityPage when that returns null. A row neither can serve is passed over, so page
 * indexes count the pages made, not the rows.
 */
#include "frame_app/sheets/PageHostSheet.h"

#include "frame_app/sheets/AnalysisPages.h"
#include "frame_app/sheets/StabilityPages.h"

namespace vx {

CPageHostSheet::CPageHostSheet(CWnd* frame, CFrameInput* window, std::span<const InputKind> kinds,
                               unsigned closeMessage)
    : CInputSheet(frame, window, kinds), m_closeMessage(closeMessage) {
    for (const InputKind& kind : kinds) {
        if (kind.role != InputKind::Page) continue;
        std::unique_ptr<CInputPage> page = MakeAnalysisPage(kind);
        if (!page) page = MakeStabilityPage(kind);
        if (page) AddInputPage(std::move(page), true);
    }
    m_pending = 0;
    m_givenUp = window ? window->GetChangeFlags().resultsInvalid : 1;
}

CInputPage* CPageHostSheet::GetInputPage(int index) const {
    return index >= 0 && index < static_cast<int>(m_pages.size()) ? m_pages[static_cast<size_t>(index)].get() : nullptr;
}

unsigned CPageHostSheet::HelpContext() const {
    // The first page's template number stands for the whole sheet; 0 without pages.
    return m_pages.empty() ? 0u : static_cast<unsigned>(m_pages.front()->Kind().templateId);
}

}  // namespace vx
