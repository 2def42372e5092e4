/*
 * Turns a project's frame report into text lines for comparing two models: first a settings line
 * and a line of page texts, then each block with its plots beneath it, then the result orders.
 * Indentation shows ownership, two spaces for what belongs to the report and four for a plot of
 * the block above. Lines are appended to the caller's vector in list order, so a changed order of
 * blocks, plots or orders shows as a difference.
 */
#include "tests/support/DescribeFrameReport.h"

void DescribeFrameReport(const CStructure& s, std::vector<std::string>& d) {
    const CFrameDoc* doc = s.GetFrameDocPtr();
    // A project without a frame report adds no line at all, which keeps it distinct from one whose
    // report is empty.
    if (!doc) return;
    std::string t = vx::Format("frame report %d compress %d height %d include", doc->GetFrameDocNo(),
                               doc->GetCompress(), doc->GetPaperPlotHeight());
    for (int v : {doc->GetInclFrontPage(), doc->GetInclTableOfCont(), doc->GetInclGeometry(), doc->GetInclResults(),
                  doc->GetInclLoadcomb(), doc->GetInclSteelDesign()})
        t += vx::Format(" %d", v);
    t += " parts ";
    // The values of a chapter run together and a space parts the chapters: 1, 0, 1 in the first
    // chapter reads 101.
    for (int v : doc->m_PartsChapter1) t += vx::Format("%d", v);
    t += " ";
    for (int v : doc->m_PartsChapter2) t += vx::Format("%d", v);
    t += " ";
    for (int v : doc->m_PartsChapter3) t += vx::Format("%d", v);
    t += " ";
    for (int v : doc->m_PartsChapter4) t += vx::Format("%d", v);
    t += " page";
    // These numbers carry no labels, so their order here is the only key to reading them.
    for (int v : {doc->GetInclHeader(), doc->GetInclFooter(), doc->GetInclPageNumber(), doc->GetInclProjectNumber(),
                  doc->GetInclDate(), doc->GetInclResponsible(), doc->GetStartPageNo(), doc->GetTopMargin(),
                  doc->GetBottomMargin(), doc->GetLeftMargin(), doc->GetRightMargin(), doc->GetHeaderHeight(),
                  doc->GetFooterHeight()})
        t += vx::Format(" %d", v);
    d.push_back(t);
    d.push_back("  front [" + doc->GetFrontPageText() + "] header [" + doc->GetHeader() + "] footer [" +
                doc->GetFooter() + "] page [" + doc->GetPageNoText() + "] responsible [" + doc->GetResponsible() +
                "]");
    for (const auto& text : *doc->GetContentList()) {
        if (!text) continue;
        d.push_back(vx::Format("  block %d chapter %d part %d include %d ", text->GetDocTextNo(), text->GetChapter(),
                               text->GetPart(), text->GetInclude()) +
                    text->GetTitle());
        for (const auto& plot : text->GetPlotArray()) {
            if (!plot) continue;
            std::string p = vx::Format("    plot %d [", plot->GetDocPlotNo()) + plot->GetText() + "]";
            std::unique_ptr<CFrameDrawAtt> att;
            // The section settings are tested first, so a plot holding both kinds is shown as a
            // section. Both branches leave an object owned by att, freed at the end of the pass.
            if (plot->GetDesignDrawAtt()) {
                p += " section";
                att = CFrameDrawAtt::ConvertDesignDrawAtt_To_FrameDrawAtt(plot->GetDesignDrawAtt());
            } else if (plot->GetDrawAtt()) {
                p += " frame";
                att = std::make_unique<CFrameDrawAtt>(*plot->GetDrawAtt());
            } else {
                p += " without settings";
            }
            if (att) {
                std::string settings = att->Write();
                // Keeps a plot on one line. The replacement is as long as the line end it covers,
                // so searching on from the same position cannot loop: "a\r\nb" becomes "a; b".
                for (size_t at = settings.find("\r\n"); at != std::string::npos; at = settings.find("\r\n", at))
                    settings.replace(at, 2, "; ");
                p += " " + settings;
            }
            d.push_back(p);
        }
    }
    for (const auto& order : *doc->GetResOrderList()) {
        if (!order) continue;
        std::string o = vx::Format("  order %d chapter %d part %d item %d load %d leading %d sort %d %d detail %d "
                                   "axis %d [",
                                   order->GetResOrderNo(), order->GetChap(), order->GetPart(), order->GetItem(),
                                   order->GetLoad(), order->GetLeading(), order->GetSort(), order->GetSortComp(),
                                   order->GetDetailLevel(), order->GetLocalElemAxis()) +
                        order->GetLabel() + "] items";
        // Null intervals are skipped; one from 3 to 7 prints as 3-7.
        for (const auto& i : *order->GetItemIntervalList())
            if (i) o += vx::Format(" %d-%d", i->GetFrom(), i->GetTo());
        o += " loads";
        for (const auto& i : *order->GetLoadIntervalList())
            if (i) o += vx::Format(" %d-%d", i->GetFrom(), i->GetTo());
        d.push_back(o);
    }
}
