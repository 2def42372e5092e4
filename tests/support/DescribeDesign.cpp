/*
 * Turns the design part of a structure into text lines in which a changed field shows as a changed
 * line. DescribeDesign drives the work: it walks the reference lines and hands each key section to
 * DescribeKeySectionDesign, then adds tendons, charts, design setups and, if there is one, the
 * design document. The lines go to the end of the caller's vector, which is never cleared or read
 * here. Objects are taken in the order their lists hold them, so the same objects in another order
 * give another description.
 */
#include "tests/support/DescribeDesign.h"

// Returns the whole setup as one string and leaves the adding to the caller, so a setup takes one
// line however many rows its arrays hold.
std::string DescribeDesignSetup(const CDesignSetup& setup) {
    auto G = DescribeReal;
    const CDesignSetup* x = &setup;
    std::string t = vx::Format("design setup %d type %d comb %d", x->GetNo(), x->GetType(), x->GetCombCode());
    // These values have no labels, so only their position tells which field differs: the third
    // number after the comb code is GetTorsion. The braces form one initializer list, so every
    // getter in it must return the same type; a double among them would not compile.
    for (int v : {x->GetSlender(), x->GetShear(), x->GetTorsion(), x->GetSortMaxMin(), x->GetShearOrd(), x->GetTorsionOrd(),
                  x->GetShearSpacing(), x->GetOrdSpacing(), x->GetCrack(), x->GetLockTypes(), x->GetLockShearTypes(),
                  x->GetStepCompr(), x->GetOrdFirstType(), x->GetShearFirstType(), x->GetCalcTendons(),
                  x->GetGivenTendons(), x->GetLongLosses()})
        t += vx::Format(" %d", v);
    // The name is joined with + and never passes through Format as format text, so a percent sign
    // in it stays an ordinary character.
    t += " " + x->GetName() + " sections";
    // Brackets keep the rows apart, so four numbers per row cannot run into the next row. With no
    // sections the word "sections" stands alone.
    for (const auto& row : *x->GetSectionArrayPtr()) t += " (" + G(row[0]) + " " + G(row[1]) + " " + G(row[2]) + " " + G(row[3]) + ")";
    // Must stay in the same order as the three arrays in the loop below, since i pairs them by
    // position alone.
    const char* names[3] = {" uls", " pls", " sls"};
    int i = 0;
    for (const auto* rows : {x->GetULSArrayPtr(), x->GetPLSArrayPtr(), x->GetSLSArrayPtr()}) {
        // The label is written even when its array is empty, so a pair that moved from one limit
        // state to another changes the text. A uls row of 1 and 3 with nothing else gives " uls
        // 1-3 pls sls".
        t += names[i++];
        for (const auto& row : *rows) t += vx::Format(" %d-%d", row[0], row[1]);
    }
    return t;
}

// Adds one line for each object the key section holds, list by list: reinforcement groups,
// prestress groups, stirrups, subareas, shear areas, torsion areas. The section itself gets no
// line, so one with all lists empty leaves no trace here. lineNo comes from the caller and serves
// only as text.
void DescribeKeySectionDesign(CKeySection& ks, int lineNo, std::vector<std::string>& d) {
    auto G = DescribeReal;
    // Opens every line of this section with its reference line and station, so equal group numbers
    // in two sections still give lines that can be told apart.
    const std::string at = vx::Format("  on %d ", lineNo) + G(ks.GetStationNo()) + " ";
    for (const auto& g : *ks.GetReinfGroupList()) {
        std::string t = at + vx::Format("reinf group %d more point3 ", g->GetNo()) + G(g->GetPointNo3()) +
                        vx::Format(" dir %d types", g->GetDirection());
        for (int no : g->GetReinfTypeArray()) t += vx::Format(" %d", no);
        d.push_back(t);
    }
    for (const auto& g : *ks.GetPrestGroupList()) {
        // GetInclination hands back its two values through the array, so it has to run before the
        // text below reads slope[0] and slope[1].
        double slope[2];
        g->GetInclination(slope);
        std::string t = at + vx::Format("prest group %d kind %d desc %d cables %d sets %d %d type %d tendon %d ", g->GetNo(),
                                        g->GetTenType(), g->GetDescription(), g->GetNumOfCables(), g->GetPrestMatParNo(),
                                        g->GetPrestDesParNo(), g->GetType(), g->GetTendonNo()) +
                        g->GetName() + " duct " + G(g->GetDuctDiam()) + " area " + G(g->GetPrestArea()) + " spacing " +
                        G(g->GetCrackSpacing()) + " points " + G(g->GetPointNo1()) + " " + G(g->GetPointNo2()) + " " +
                        G(g->GetPointNo3()) + " t " + G(g->GetEffThick()) + " covers " + G(g->GetCover1()) + " " +
                        G(g->GetCover2()) + " " + G(g->GetLatCover1()) + " " + G(g->GetLatCover2()) + " arc " +
                        G(g->GetStartSect()) + " " + G(g->GetEndSect()) +
                        vx::Format(" lat %d conn %d edge %d crack %d ext %d poly %d %d %d", g->GetLatLocCode(),
                                   g->GetFaceConnection(), g->GetSectEdgeCode(), g->GetCrackFlag(), g->GetExternal(),
                                   g->GetPolyLineNo1(), g->GetPolyLineNo2(), g->GetPolyLineNo3()) +
                        " line " + G(g->GetX1()) + " " + G(g->GetY1()) + " " + G(g->GetX2()) + " " + G(g->GetY2()) +
                        " epssi " + G(g->GetEpssi()) + " " + G(g->GetAddEpssi()) + " slope " + G(slope[0]) + " " + G(slope[1]);
        d.push_back(t);
    }
    for (const auto& r : *ks.GetShearReinfList()) {
        // The middle number after "bend" is the GetEnd2EqEnd1 flag, between the two bend
        // diameters. The fields of end 2 are written whatever that flag says, so a difference in
        // them shows even when the ends are marked equal.
        std::string t = at + vx::Format("stirrup %d sets %d %d type %d lock %d bend %d %d %d end1 %d %d %d end2 %d %d %d colour %d ",
                                        r->GetNo(), r->GetReinfMatParNo(), r->GetReinfDesParNo(), r->GetShearReinfTypeNo(),
                                        r->GetShearReinfTypeLock(), r->GetBendDiam(), r->GetEnd2EqEnd1(), r->GetEndBendDiam(),
                                        r->GetEnd1Type(), r->GetEnd1Angle(), r->GetEnd1Dir(), r->GetEnd2Type(),
                                        r->GetEnd2Angle(), r->GetEnd2Dir(), r->GetColor()) +
                        r->GetName() + " types";
        for (int no : r->GetShearReinfTypeArray()) t += vx::Format(" %d", no);
        // The path points follow in array order, five numbers to a bracket; the order is part of
        // what is compared.
        t += " path";
        for (const auto& p : r->GetReinfPointArray())
            t += " (" + G(p[0]) + " " + G(p[1]) + " " + G(p[2]) + " " + G(p[3]) + " " + G(p[4]) + ")";
        d.push_back(t);
    }
    for (const auto& a : *ks.GetSubAreaList()) {
        // Of the eight numbers after "faces", the first four are the reinforcement group defaults
        // of faces 1 to 4 and the last four the shear defaults of the same faces. "5 5 0 0 2 0 0
        // 0" means 5 on faces 1 and 2, and shear 2 on face 1.
        std::string t = at + vx::Format("subarea %d type %d corners %d faces %d %d %d %d %d %d %d %d ", a->GetNo(), a->GetType(),
                                        a->GetCornerFlag(), a->GetDefReinfGroupFace(1), a->GetDefReinfGroupFace(2),
                                        a->GetDefReinfGroupFace(3), a->GetDefReinfGroupFace(4), a->GetDefShearReinfFace(1),
                                        a->GetDefShearReinfFace(2), a->GetDefShearReinfFace(3), a->GetDefShearReinfFace(4)) +
                        G(a->GetStrutAngle()) + " " + a->GetLabel() + " points";
        for (const auto& p : a->GetSectPointArray()) t += " (" + G(p[0]) + " " + G(p[1]) + " " + G(p[2]) + ")";
        d.push_back(t);
    }
    // Shear and torsion areas name their subareas by number only; the subareas' own fields stand
    // in the lines above.
    for (const auto& a : *ks.GetShearAreaList())
        d.push_back(at + vx::Format("shear area %d dir %d sub %d", a->GetNo(), a->GetDir(), a->GetSubAreaNo()));
    for (const auto& a : *ks.GetTorsionAreaList())
        d.push_back(at + vx::Format("torsion area %d type %d subs %d %d %d %d", a->GetNo(), a->GetAreaType(),
                                    a->GetSubArea1No(), a->GetSubArea2No(), a->GetSubArea3No(), a->GetSubArea4No()));
}

// Covers the structure's design data in a fixed order, so two descriptions can be compared line by
// line. Key sections are reached through their reference lines, the other objects through lists of
// the structure itself.
void DescribeDesign(CStructure& s, std::vector<std::string>& d) {
    for (CRefLine* line : *s.GetRefLineList())
        for (const auto& ks : *line->GetKeySectionList()) DescribeKeySectionDesign(*ks, line->GetNo(), d);
    for (CTendon* t : *s.GetTendonList()) d.push_back(vx::Format("tendon %d more loss set %d", t->GetNo(), t->GetLossParNo()));
    auto G = DescribeReal;
    // A chart's name and its two axis titles come as pointers and are dereferenced without a test,
    // so each chart must have all three.
    for (CChart* c : *s.GetChartList()) {
        std::string t = vx::Format("chart %d type %d line %d ls %d eps %d axis %d pos %d grid %d %d %d ", c->GetNo(), c->GetType(),
                                   c->GetRefLineNo(), c->GetLimitState(), c->GetUseDesignEps(), c->GetMomAxis(), c->GetAxisPos(),
                                   c->GetInclHorzGrid(), c->GetInclVertGrid(), c->GetInclNumber()) +
                        *c->GetName() + " at " + G(c->GetStationNo()) + " phi " + G(c->GetPhiMin()) + " " + G(c->GetPhiMax()) +
                        " limits " + G(c->GetEpslimC()) + " " + G(c->GetEpslimC2()) + " " + G(c->GetEpslimS()) + " " +
                        G(c->GetEpslimP()) + " range " + G(c->GetMinX()) + " " + G(c->GetMaxX()) + " " + G(c->GetMinY()) + " " +
                        G(c->GetMaxY()) + " titles " + *c->GetHorzText() + "/" + *c->GetVertText() + " def";
        for (double v : c->GetAllAxisDef()) t += " " + G(v);
        // Curves are put at the end of the chart's own line, so a missing or extra curve changes
        // that line and does not shift the ones after it.
        for (const auto& line : *c->GetChartLineList())
            t += vx::Format(" curve %d ", line->GetCount()) + G(line->GetPhi()) + " " + G(line->GetN());
        d.push_back(t);
    }
    for (CDesignSetup* x : *s.GetDesignSetupList()) d.push_back(DescribeDesignSetup(*x));
    // Without a design document nothing is added, while an empty one still gives its "report"
    // line, so the two cases differ.
    if (const CDesignDoc* doc = s.GetDesignDocPtr()) {
        std::string t = vx::Format("report %d front %d contents %d parts", doc->GetDocNo(), doc->GetInclFrontPage(),
                                   doc->GetInclTableOfCont());
        // Chapters and parts count from 1 up to and including their constants. Each chapter
        // becomes one group of digits, one per part: flags 1, 0, 1 for its first three parts start
        // the group with "101".
        for (int c = 1; c <= CDesignDoc::kChapters; ++c) {
            t += " ";
            for (int p = 1; p <= CDesignDoc::kParts; ++p) t += vx::Format("%d", doc->GetInclChapAndPart(c, p));
        }
        d.push_back(t);
        // Texts are indented by two blanks and their plots by four. A plot line does not repeat
        // the number of its text, so its owner is known only from its place below that text.
        for (const auto& text : *doc->GetContentList()) {
            d.push_back(vx::Format("  text %d include %d chapter %d part %d start %d ", text->GetDocTextNo(), text->GetInclude(),
                                   text->GetChapter(), text->GetPart(), text->GetStartPageNo()) +
                        text->GetTitle());
            for (const auto& plot : *text->GetPlotArray()) {
                std::string p = vx::Format("    plot %d type %d chart %d line %d ", plot->GetDocPlotNo(), plot->GetType(),
                                           plot->GetChartNo(), plot->GetRefLineNo()) +
                                G(plot->GetStationNo()) + " " + plot->GetText();
                // The drawing attributes are optional. A plot without them ends before " view",
                // which keeps it distinct from a plot whose attributes are all zero.
                if (const CDesignDrawAtt* a = plot->GetDesignDrawAtt()) {
                    p += " view";
                    // Read by position, as the fourth number after "view" is GetZoomOrgX. Doubles
                    // and integers need separate loops because one braced list can hold only one
                    // type.
                    for (double v : {a->GetScaling(), a->GetRatio(), a->GetDrawExt(), a->GetZoomOrgX(), a->GetZoomOrgY(),
                                     a->GetHorScroll(), a->GetVertScroll(), a->GetHorSizeFac(), a->GetVertSizeFac(),
                                     a->GetZoomSizeFac(), a->GetPointNoFac(), a->GetPanelNoFac(), a->GetDimLinesFac(),
                                     a->GetCoordFac(), a->GetSubAreaFac(), a->GetShearAreaFac(), a->GetTorsionAreaFac(),
                                     a->GetReinfNoFac(), a->GetReinfDiamFac(), a->GetPrestNoFac(), a->GetPrestAreaFac(),
                                     a->GetCogFac(), a->GetConnectFac()})
                        p += " " + G(v);
                    p += " switches";
                    // GetName is a number here, unlike the text names of the other objects, and
                    // stands second in the row.
                    for (int v : {a->GetShowLegend(), a->GetName(), a->GetConQual(), a->GetShowPointNo(), a->GetZoomPointNo(),
                                  a->GetShowPanelNo(), a->GetZoomPanelNo(), a->GetShowDimLines(), a->GetZoomDimLines(),
                                  a->GetShowCoord(), a->GetZoomCoord(), a->GetShowSubArea(), a->GetZoomSubArea(),
                                  a->GetShowShearArea(), a->GetZoomShearArea(), a->GetShowTorsionArea(),
                                  a->GetZoomTorsionArea(), a->GetShowReinf(), a->GetShowReinfNo(), a->GetZoomReinfNo(),
                                  a->GetShowReinfDiam(), a->GetZoomReinfDiam(), a->GetShowPrest(), a->GetShowPrestNo(),
                                  a->GetZoomPrestNo(), a->GetShowPrestArea(), a->GetZoomPrestArea(), a->GetShowCog(),
                                  a->GetZoomCog(), a->GetShowConnect(), a->GetZoomConnect()})
                        p += vx::Format(" %d", v);
                }
                // Added after the optional part, so a plot gives exactly one line with or without
                // attributes.
                d.push_back(p);
            }
        }
    }
}
