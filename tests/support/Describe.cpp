/*
 * Turns a whole project into a list of text lines, so that two projects can be compared line by
 * line. Describe walks the CStructure from its settings through reference lines, sections,
 * parameter sets, nodes, elements, loads and tendons to the stored results, and appends to one
 * vector on the way. Indented lines belong to the nearest less indented line above them, so the
 * order of the pushes carries meaning. With documentFields it adds further values, in lines of
 * their own or inside shared lines, and ends with DescribeDesign, DescribeFrameReport and
 * DescribeLoads.
 */
#include "tests/support/Describe.h"

// The two modes give different texts for the same project, so both sides of a comparison need the
// same documentFields. Records are taken in the order of their lists and are not sorted here: the
// same records in another order give another text. Many values stand without a label, so a getter
// added in the middle of a line shifts the ones behind it.
std::vector<std::string> Describe(CStructure& s, bool documentFields) {
    std::vector<std::string> d;
    d.push_back(vx::Format("project %d %d %d ", s.GetProjectNo(), s.GetConcrCode(), s.GetSteelCode()) + s.GetName());
    // GetConvOptions gets room for six values, but only o[0] to o[4] go into the conv line, which
    // both modes share. o[5] waits for the end of the settings line, so a change in it alone shows
    // only with documentFields.
    double o[6];
    s.GetConvOptions(o);
    d.push_back("conv " + G(o[0]) + " " + G(o[1]) + " " + G(o[2]) + " " + G(o[3]) + " " + G(o[4]));
    if (documentFields) {
        int stats[5];
        s.GetRunStatistics(stats);
        d.push_back(vx::Format("settings %d %d %d %d %d ", s.GetNo(), s.GetAutoBackup(), s.GetAutoBackupInt(),
                               s.GetFrameAnType(), s.GetMaterialChoice()) +
                    G(s.GetVersion(2)) + " " + G(s.GetRevision(2)) + " " + G(s.GetFrameYModulus()) + " " +
                    G(s.GetFramePoisson()) + vx::Format(" stats %d %d %d %d %d steel %d ", stats[0], stats[1], stats[2],
                                                        stats[3], stats[4], s.GetSteelGrade()) +
                    G(s.GetSteelMaterialFactor()) + " " + G(o[5]));
    }
    // Aliases come in the order the table iterates in, one line for a name. An empty table leaves
    // no trace, not even a heading, and the same goes for the project's own lists below.
    for (const auto& [name, value] : s.GetStructureCmd()->GetUserAliasTable()) d.push_back("alias " + name + " " + G(value));
    for (CRefLine* line : *s.GetRefLineList()) {
        d.push_back(vx::Format("refline %d %d ", line->GetNo(), line->GetType()) + line->GetName());
        if (documentFields) {
            // Both buffers are one longer than the size constant and start zeroed, so the text
            // ends in a zero as long as the getter writes no more than that size. The end matters
            // because the arrays are appended below as C strings, which are read up to their first
            // zero.
            char zelp[CRefLine::kZelpNameSize + 1] = {}, path[CRefLine::kPathSize + 1] = {};
            line->GetZelpName(zelp);
            line->GetPathToRoadGeom(path);
            d.push_back(vx::Format("  line fields road %d column %d connect %d %d %d plot %d ", line->GetRoadModel(),
                                   line->GetColumn(), line->GetConnect(), line->GetConnectRefLineNo(), line->GetConnectType(),
                                   line->GetLimitPlot()) +
                        G(line->GetStationMinPlot()) + " " + G(line->GetStationMaxPlot()) +
                        vx::Format(" feature %d group %d load %d rotation ", line->GetFeatureCode(), line->GetGroupNo(),
                                   line->GetLinjePaalegg()) +
                        G(line->GetColumnRotation()) + " " + G(line->GetColumnRotationCalcType()) + " " + zelp + " " + path);
            for (const auto& a : *line->GetAxisList()) d.push_back(vx::Format("  axis %d on %d", a->GetNo(), a->GetVerRefLineNo()));
            for (const auto& g : *line->GetHorSegList()) d.push_back(vx::Format("  hor %d of line %d", g->GetHorSegNo(), g->GetRefLineNo()));
            for (const auto& g : *line->GetVerSegList()) d.push_back(vx::Format("  ver %d of line %d", g->GetVerSegNo(), g->GetRefLineNo()));
        }
        for (const auto& a : *line->GetAxisList()) d.push_back(vx::Format("  axis %d ", a->GetNo()) + G(a->GetStationNo()) + a->GetName());
        // The end of a segment is written beside its start and is not taken from the next segment,
        // so a gap or jump between two neighbours can be read from the text.
        for (const auto& g : *line->GetHorSegList())
            d.push_back(vx::Format("  hor %d %d ", g->GetHorSegNo(), g->GetType()) + G(g->GetStartStation()) + " " + G(g->GetStartX()) +
                        " " + G(g->GetStartY()) + " " + G(g->GetEndStation()) + " " + G(g->GetEndX()) + " " + G(g->GetEndY()) + " " +
                        G(g->GetStartR()) + " " + G(g->GetEndR()) + " " + G(g->GetKlotoideParam()));
        for (const auto& g : *line->GetVerSegList())
            d.push_back(vx::Format("  ver %d %d ", g->GetVerSegNo(), g->GetType()) + G(g->GetStartStation()) + " " + G(g->GetStartZ()) +
                        " " + G(g->GetEndStation()) + " " + G(g->GetEndZ()) + " " + G(g->GetRadius()));
        for (const auto& c : *line->GetCoordList())
            d.push_back(vx::Format("  coord %d %d ", c->GetCoordNo(), c->GetType()) + G(c->GetX()) + " " + G(c->GetY()) + " " + G(c->GetZ()) +
                        " " + G(c->GetStationNo()));
        // The column values are asked for only when GetColumn is not 0. A line with 0 gets no
        // column row at all, so the missing row is itself part of the description.
        if (line->GetColumn() != 0) {
            double v[5];
            line->GetColumnValues(&v[0], &v[1], &v[2], &v[3], &v[4]);
            std::string t = vx::Format("  column on %d type %d at ", line->GetRefLineFromColumn(), line->GetColumnType()) +
                            G(line->GetColumnAtStationNo());
            for (double x : v) t += " " + G(x);
            d.push_back(t);
        }
        for (const auto& p : *line->GetRoadProfileList()) {
            // The loop below reads the first 13 values of each side, so kValueCount must be at
            // least 13. Left and right of the same index are joined by a slash, which keeps a swap
            // of the two sides visible.
            double l[CRoadProfile::kValueCount], r[CRoadProfile::kValueCount];
            p->GetProfLeft(l);
            p->GetProfRight(r);
            std::string t = "  profile " + G(p->GetStationNo());
            for (int i = 0; i < 13; ++i) t += " " + G(l[i]) + "/" + G(r[i]);
            d.push_back(t);
        }
        // The key sections, then the sections of the line's profile lists.
        const std::pair<const char*, const CKeySectionList*> sectionLists[] = {
            {"section", line->GetKeySectionList()},
            {"standard profile", line->GetProfileStdList()},
            {"general profile", line->GetProfileGenList()}};
        // The three lists go through one body, and the word from the pair tells them apart: a
        // section of type 1 starts "  section 1 ", a standard profile of type 1 "  standard
        // profile 1 ". The lines beneath carry no mark of the list, so they must follow their own
        // section line before the next section begins.
        for (const auto& [kind, sections] : sectionLists)
            for (const auto& ks : *sections) {
                std::string t = vx::Format("  %s %d ", kind, ks->GetType()) + G(ks->GetStationNo()) + " " +
                                ks->GetName() + " E " + G(ks->GetYoungsModulus()) + " nu " + G(ks->GetPoisson()) +
                                vx::Format(" sets %d %d %d conn %d %d ", ks->GetMatParNo(), ks->GetDesParNo(),
                                           ks->GetSectDesParNo(), ks->GetConnectType(), ks->GetConnectSectPointNo()) +
                                G(ks->GetDeltaX()) + " " + G(ks->GetDeltaY()) + " A " + G(ks->GetAc());
                // Both modes give the first six parameters. The params loop below starts at 0
                // again, so with documentFields these six are written twice and the ones after
                // them once.
                for (int i = 0; i < 6; ++i) t += " " + G(ks->GetSpecParam(i));
                d.push_back(t);
                // Inside a section the extra fields go on lines of their own instead of at the end
                // of the shared ones. The shared section lines therefore read the same in both
                // modes, and only the lines between them differ.
                if (documentFields) {
                    std::string p =
                        vx::Format("    section fields mat %d last %d t ", ks->GetMatType(), ks->GetLastKeySection()) +
                        G(ks->GetEffectivThicness()) + " params";
                    for (int i = 0; i < CKeySection::kParamCount; ++i) p += " " + G(ks->GetSpecParam(i));
                    d.push_back(p);
                    for (const auto& pl : *ks->GetPolyLineList()) {
                        d.push_back(vx::Format("    poly %d name ", pl->GetNo()) + pl->GetName());
                        for (const auto& q : *pl->GetSectPointList())
                            d.push_back(vx::Format("    poly point fields %d/", pl->GetNo()) + G(q->GetNo()) +
                                        vx::Format(" id %d inside %d face %d ids %d %d ", q->GetPointId(),
                                                   q->GetInside(), q->GetFaceConnection(), q->GetDeltaXId(),
                                                   q->GetDeltaYId()) +
                                        G(q->GetBulge()) + " " + G(q->GetR()) + " " + q->GetPointName());
                    }
                    for (const auto& q : *ks->GetSectPointList()) {
                        // This t hides the section's t, which has been pushed already, so nothing
                        // added here reaches the section line. The line opens with GetPLine and
                        // the point's number together, so two points of the same number with
                        // different GetPLine values stay apart.
                        std::string t = vx::Format("    point fields %d/", q->GetPLine()) + G(q->GetNo()) +
                                        vx::Format(" id %d inside %d type %d ids %d %d ", q->GetPointId(),
                                                   q->GetInside(), q->GetType(), q->GetDeltaXId(), q->GetDeltaYId()) +
                                        G(q->GetBulge()) + " " + G(q->GetR()) + " delta " + G(q->GetBaseDeltaX()) +
                                        " " + G(q->GetBaseDeltaY()) + " slope " + G(q->GetSlopeX()) + " " +
                                        G(q->GetSlopeY());
                        // Two laws, index 0 and 1, each with a type and three factors, make eight
                        // values for a point. The points of the polylines get the same loop in
                        // both modes further down, but the points of GetSectPointList have their
                        // laws written only here.
                        for (int i = 0; i < 2; ++i)
                            t += vx::Format(" law %d ", q->GetParaType(i)) + G(q->GetAfactor(i)) + " " +
                                 G(q->GetBfactor(i)) + " " + G(q->GetCfactor(i));
                        d.push_back(t + " " + q->GetPointName());
                    }
                    // These are values the plain area line further down leaves out; the number
                    // joins the two. An area's GetEffAge is written only here, while a line
                    // element has it in its plain line, so a changed age shows in both modes for a
                    // line element but only with documentFields for an area.
                    for (const auto& e : *ks->GetAreaElemList())
                        d.push_back(vx::Format("    area fields %d des %d age %d color %d layer %d slope ", e->GetNo(),
                                               e->GetDesNo(), e->GetEffAge(), e->GetColor(), e->GetLayer()) +
                                    G(e->GetSlope()));
                    for (const auto& e : *ks->GetLineElemList())
                        d.push_back(vx::Format("    line fields %d des %d closed %d color %d layer %d slope ",
                                               e->GetNo(), e->GetDesNo(), e->GetIsClosed(), e->GetColor(),
                                               e->GetLayer()) +
                                    G(e->GetSlope()));
                }
                // The polylines are listed first and their points only after the last of them. A
                // point can therefore not be placed by the line above it, which is why it repeats
                // its polyline's number: with polylines 1 and 2 the order is "poly 1", "poly 2",
                // then the "poly point 1/" lines, then the "poly point 2/" lines.
                for (const auto& pl : *ks->GetPolyLineList())
                    d.push_back(
                        vx::Format("    poly %d type %d closed %d", pl->GetNo(), pl->GetType(), pl->GetClosed()));
                for (const auto& pl : *ks->GetPolyLineList())
                    for (const auto& p : *pl->GetSectPointList()) {
                        std::string t = vx::Format("    poly point %d/", pl->GetNo()) + G(p->GetNo()) +
                                        vx::Format(" type %d radius %d at ", p->GetType(), p->IsRadius()) +
                                        G(p->GetX()) + " " + G(p->GetY()) + " delta " + G(p->GetBaseDeltaX()) + " " +
                                        G(p->GetBaseDeltaY()) + " slope " + G(p->GetSlopeX()) + " " + G(p->GetSlopeY());
                        for (int i = 0; i < 2; ++i)
                            t += vx::Format(" law %d ", p->GetParaType(i)) + G(p->GetAfactor(i)) + " " +
                                 G(p->GetBfactor(i)) + " " + G(p->GetCfactor(i));
                        d.push_back(t);
                    }
                // Area and line elements share this lambda: its parameter is auto, so it takes
                // both types as long as they have GetPointCount and GetPoint. GetPoint hands back
                // its results through pl and no, which start at 0 again for each point so that
                // nothing is carried over from the one before. A pl of 3 adds " 3/" and then the
                // number. The points keep the element's own order, so the same corners listed from
                // another start give another text.
                auto points = [&](const auto& e) {
                    std::string t;
                    for (int i = 0; i < e.GetPointCount(); ++i) {
                        int pl = 0;
                        double no = 0;
                        e.GetPoint(i, pl, no);
                        t += vx::Format(" %d/", pl) + G(no);
                    }
                    return t;
                };
                for (const auto& e : *ks->GetAreaElemList())
                    d.push_back(vx::Format("    area %d phase %d shape %d type %d mat %d %d temp %d", e->GetNo(),
                                           e->GetPhase(), e->GetShape(), e->GetType(), e->GetMatType(), e->GetMatNo(),
                                           e->GetTemporary()) +
                                points(*e));
                for (const auto& e : *ks->GetLineElemList())
                    d.push_back(
                        vx::Format("    line %d phase %d shape %d type %d mat %d %d age %d", e->GetNo(), e->GetPhase(),
                                   e->GetShape(), e->GetType(), e->GetMatType(), e->GetMatNo(), e->GetEffAge()) +
                        points(*e) + " t " + G(e->GetThick1()) + " " + G(e->GetThick2()) + " " + G(e->GetThick3()));
                for (const auto& p : *ks->GetSectPointList())
                    d.push_back("    point " + G(p->GetNo()) + " " + G(p->GetX()) + " " + G(p->GetY()) +
                                vx::Format(" %d %d", p->GetFaceConnection(), p->IsRadius()));
                // The format string below holds twelve %d for twelve int arguments. A field added
                // to one must be added to the other at the same place, or the values behind it
                // land under the wrong word.
                for (const auto& g : *ks->GetReinfGroupList()) {
                    std::string t =
                        vx::Format(
                            "    reinf group %d type %d sets %d %d steel %d lock %d poly %d %d %d faces %d %d dir %d ",
                            g->GetNo(), g->GetType(), g->GetReinfMatParNo(), g->GetReinfDesParNo(), g->GetReinfTypeNo(),
                            g->GetReinfTypeLock(), g->GetPolyLineNo1(), g->GetPolyLineNo2(), g->GetPolyLineNo3(),
                            g->GetFaceCode1(), g->GetFaceCode2(), g->GetDirection()) +
                        g->GetName() + " points " + G(g->GetPointNo1()) + " " + G(g->GetPointNo2()) + " covers " +
                        G(g->GetCover1()) + " " + G(g->GetCover2()) + " " + G(g->GetLatCover1()) + " " +
                        G(g->GetLatCover2()) + " arc " + G(g->GetStartSect()) + " " + G(g->GetEndSect()) +
                        vx::Format(" conn %d edge %d lat %d crack %d sel %d", g->GetFaceConnection(),
                                   g->GetSectEdgeCode(), g->GetLatLocCode(), g->GetCrackFlag(), g->GetSelected()) +
                        " t " + G(g->GetEffThick()) + " rot " + G(g->GetRotation()) + " line " + G(g->GetX1()) + " " +
                        G(g->GetY1()) + " " + G(g->GetX2()) + " " + G(g->GetY2()) + " epssi " + G(g->GetEpssi()) +
                        " layout " + G(g->GetLayoutSpacing()) + " " + G(g->GetFaceLength()) + " candidates";
                    // The candidates have no fixed count, so they come last, where nothing after
                    // them could be taken for one more number. A group without candidates ends in
                    // the bare word.
                    for (int no : g->GetReinfTypeArray()) t += vx::Format(" %d", no);
                    d.push_back(t);
                }
            }
    }
    // The conditional below stands in brackets because + binds tighter than ?:, and its other
    // branch is an empty std::string so that both branches have one type. Without documentFields
    // the line ends after GetRH.
    for (CConcrMatPar* m : *s.GetConcrMatParList())
        d.push_back(vx::Format("concrete %d ", m->GetNo()) + m->GetName() + " " + G(m->GetFck()) + " " + G(m->GetFcck()) + " " +
                    G(m->GetRho()) + " " + G(m->GetStoredYoungsModulus()) + " " + G(m->GetPoissonRatio()) + " " + G(m->GetEck()) + " " +
                    G(m->GetEcn()) + " " + G(m->GetFtn()) + " " + G(m->GetEpsco()) + " " + G(m->GetEpscu()) + " " + G(m->GetAlpha()) +
                    " " + G(m->GetRH()) +
                    (documentFields ? " " + G(m->GetFcn()) + " " + G(m->GetM()) +
                                          vx::Format(" cement %d lwa %d k2 ", m->GetCementClass(), m->GetLwa()) + G(m->GetK2())
                                    : std::string()));
    // The test is turned round here: the empty string comes first and the extra values follow the
    // colon. Two sets that differ only in GetTemperature, say, give the same plain line.
    for (CSteelMatPar* m : *s.GetSteelMatParList())
        d.push_back(vx::Format("steel %d ", m->GetNo()) + m->GetName() + " " + G(m->GetFy()) + " " + G(m->GetYoungsModulus()) +
                    (!documentFields ? std::string() : " " + G(m->GetFb()) + " " + G(m->GetEs()) + " " + G(m->GetEy()) + " " + G(m->GetRho()) + " " +
                    G(m->GetEpssu()) + " " + G(m->GetAlpha()) + " " + G(m->GetPoissonRatio()) + " " + G(m->GetGModulus()) +
                    " " + G(m->GetTemperature()) + vx::Format(" option %d", m->GetCalcOption())));
    for (CReinfMatPar* m : *s.GetReinfMatParList())
        d.push_back(vx::Format("reinf %d ", m->GetNo()) + m->GetName() + " " + G(m->GetFsk()) + " " + G(m->GetEsk()) + " " + G(m->GetEpssu()) +
                    (documentFields ? vx::Format(" class %d curve %d ", m->GetClass(), m->GetCurve()) + G(m->GetFt()) : std::string()));
    if (documentFields) {
        // Unlike the concrete, steel and reinforcement materials, these sets have no line at all
        // without documentFields. A tendon names its material and design sets by number in both
        // modes, so the plain text shows which set is used but not what is in it.
        for (CPrestMatPar* m : *s.GetPrestMatParList())
            d.push_back(vx::Format("prest %d ", m->GetNo()) + m->GetName() + " " + G(m->GetFsk()) + " " + G(m->GetEsk()) + " " + G(m->GetEpssu()) +
                        vx::Format(" class %d curve %d ", m->GetClass(), m->GetCurve()) + G(m->GetFt()));
        // GetEpslim is read from 1 here, and so it is in the sets below, while GetSpecParam,
        // GetFix and GetForce are read from 0. A loop copied from one kind to the other needs its
        // bounds changed.
        for (CConcrDesPar* p : *s.GetConcrDesParList())
            d.push_back(vx::Format("concrdes %d ", p->GetNo()) + p->GetName() + " " + G(p->GetGammaULS()) + " " + G(p->GetGammaPLS()) + " " +
                        G(p->GetGammaSLS()) + " " + G(p->GetEpslim(1)) + " " + G(p->GetEpslim(2)) + " " + G(p->GetEpslim(3)) + " " +
                        G(p->GetAcc()) + " " + G(p->GetAct()));
        // One lambda serves the reinforcement and the prestressing sets, since pointers to both
        // convert to CSteelLawDesPar. The kind is the only thing that tells their lines apart, and
        // as it goes to a %s it must be a C string. The lambda pushes into d itself, so the lines
        // land in the order of the calls.
        auto steelLaw = [&d](const char* kind, const CSteelLawDesPar* p) {
            d.push_back(vx::Format("%s %d ", kind, p->GetNo()) + p->GetName() + " " + G(p->GetGammaULS()) + " " + G(p->GetGammaPLS()) + " " +
                        G(p->GetGammaSLS()) + " " + G(p->GetBondCoeff()) + " " + G(p->GetK1()) + " " + G(p->GetKt()) + " " +
                        G(p->GetWkMax()) + " " + G(p->GetSrmMax()) + " " + G(p->GetCover()) + vx::Format(" scale %d ", p->GetScaleWk()) +
                        G(p->GetEpslim(1)) + " " + G(p->GetEpslim(2)) + " " + G(p->GetEpslim(3)));
        };
        for (CReinfDesPar* p : *s.GetReinfDesParList()) steelLaw("reinfdes", p);
        for (CPrestDesPar* p : *s.GetPrestDesParList()) steelLaw("prestdes", p);
        // The steel sets take another road: four pairs of factor and strain limit, index 1 to 4,
        // joined by a slash. They do not go through steelLaw, so a value added there does not
        // reach them.
        for (CSteelDesPar* p : *s.GetSteelDesParList()) {
            std::string t = vx::Format("steeldes %d ", p->GetNo()) + p->GetName();
            for (int i = 1; i <= 4; ++i) t += " " + G(p->GetGamma(i)) + "/" + G(p->GetEpslim(i));
            d.push_back(t);
        }
    }
    // The plain line holds only the set's numbers and its name. The values themselves come with
    // documentFields, so in the plain text two sets with the same head look the same whatever they
    // hold.
    for (CSectDesPar* p : *s.GetSectDesParList()) {
        std::string t = vx::Format("sectdes %d %d %d %d ", p->GetNo(), p->GetType(), p->GetSecClass(), p->GetProdType()) + p->GetName();
        if (documentFields) {
            // The braces form an initializer_list, whose members must have one type. The double
            // getters can stand here, but an int getter among them would not compile; those go
            // through the Format call after the loop. The 24 values have no labels and are known
            // by their place alone.
            for (double v : {p->GetCoFX(), p->GetCoFY(), p->GetEccFX(), p->GetEccFY(), p->GetCustTolX(), p->GetCustTolY(),
                             p->GetLambdaNmin(), p->GetLambdaNmax(), p->GetRmx(), p->GetRmy(), p->GetKa(), p->GetLeX(), p->GetLeY(),
                             p->GetLvX(), p->GetLvY(), p->GetCreepFactor(), p->GetBeta(), p->GetKit(), p->GetSrmMax(), p->GetFyw(),
                             p->GetTheta(), p->GetLatMomX(), p->GetLatMomY(), p->GetImperf()})
                t += " " + G(v);
            t += vx::Format(" safety %d curves %d %d %d", p->GetSafClass(), p->GetBucklCurveX(), p->GetBucklCurveY(),
                            p->GetLatBucklCurve());
        }
        d.push_back(t);
    }
    for (CReinfType* t : *s.GetReinfTypeList())
        d.push_back(vx::Format("retyp %d %d %d ", t->GetNo(), t->GetType(), t->GetBundleCount()) +
                    G(t->GetBarsPrBundle()) + " " + G(t->GetDiameter()) + " " + G(t->GetSpacing()) + " " +
                    G(t->GetArea()));
    for (CShearReinfType* t : *s.GetShearReinfTypeList())
        d.push_back(vx::Format("shretyp %d %d ", t->GetNo(), t->GetType()) + G(t->GetBarsPrBundle()) + " " +
                    G(t->GetDiameter()) + " " + G(t->GetSpacing()));
    // The line connection, line number and station are printed beside X, Y and Z, so nodes at the
    // same coordinates still differ in the text when they are stored against different lines.
    for (CNode* n : *s.GetNodeList())
        d.push_back(vx::Format("node %d ", n->GetNo()) + G(n->GetX()) + " " + G(n->GetY()) + " " + G(n->GetZ()) + " at " + G(n->GetSortDisplace()) +
                    vx::Format(" fix %d %d %d %d %d %d on %d %d ", n->GetFix(0), n->GetFix(1), n->GetFix(2), n->GetFix(3), n->GetFix(4),
                               n->GetFix(5), n->GetRefLineConnect(), n->GetRefLineNo()) +
                    G(n->GetStationNo()) +
                    (documentFields ? vx::Format(" state %d visible %d offsets ", n->GetState(), n->GetVisible()) +
                                          G(n->GetDeltaM()) + " " + G(n->GetDeltaN())
                                    : std::string()));
    // An element becomes one long line, built up piece by piece and pushed only at the end. Its
    // lists may have any length, including none, so their entries carry a word of their own such
    // as " axial" or " mass", and a missing word means an empty list.
    for (CElement* e : *s.GetElementList()) {
        std::string t = vx::Format("element %d %d %d sect %d axis %d %d %d ", e->GetNo(), e->GetNodeNo1(), e->GetNodeNo2(), e->GetSectionNo(),
                                   e->GetLocAxisCode(), e->GetNodeNo3(), e->GetNDirCode()) +
                        G(e->GetAlpha()) + " joints " + G(e->GetJoint1()) + " " + G(e->GetJoint2()) + " design";
        // Only the position of a design section is written, one number for each, right after the
        // word "design". They need no label because the next list's entries start with a word.
        for (const auto& ds : *e->GetSectionListPtr()) t += " " + G(ds->GetXoverL());
        for (const auto& a : *e->GetAxialList())
            t += vx::Format(" axial %d %d ", a->GetType(), a->GetLoadcaseNo()) + G(a->GetLoadcaseFac()) + " " + G(a->GetAxialValue()) +
                 " " + G(a->GetMLValue()) + " " + G(a->GetMNValue());
        for (const auto& m : *e->GetMassList()) {
            double v1, v2;
            m->GetMassValues(&v1, &v2);
            t += vx::Format(" mass %d %d ", m->GetType(), m->GetDirection()) + G(v1) + " " + G(v2);
        }
        // GetAllAreas fills two rows of five, so " wind" is followed by ten numbers, the first row
        // before the second.
        for (const auto& a : *e->GetWindAreaList()) {
            double rows[2][5];
            a->GetAllAreas(rows);
            t += " wind";
            for (const auto& row : rows)
                for (double x : row) t += " " + G(x);
        }
        // The word "buckling" is written before the optional fields, so with documentFields they
        // stand between it and its six numbers. The plain line reads "buckling" and then the
        // numbers, the other one "buckling fields type ... birth ... at" and then the same
        // numbers.
        t += " torsion " + G(e->GetBL()) + " buckling";
        if (documentFields)
            t = t + vx::Format(" fields type %d visible %d birth ", e->GetType(), e->GetVisible()) + G(e->GetBirth()) + " at";
        double buckling[2][3];
        e->GetBucklingData(buckling);
        for (const auto& row : buckling)
            for (double x : row) t += " " + G(x);
        d.push_back(t);
    }
    // A load case without a dynamic load returns a null pointer, and its line then ends at the
    // name. With one, five whole numbers and nine further values follow the word "dynamic".
    for (CLoadcase* lc : *s.GetLoadcaseList()) {
        std::string t = vx::Format("loadcase %d %d %d ", lc->GetLoadcaseNo(), lc->GetType(), lc->GetExternal()) + lc->GetName();
        if (const CDynLoad* dyn = lc->GetDynLoadPtr())
            t += vx::Format(" dynamic %d %d %d %d %d ", dyn->GetType(), dyn->GetFirstMode(), dyn->GetLastMode(), dyn->GetWindSpectraNo(),
                            dyn->GetEarthquakeSpectraNo()) +
                 G(dyn->GetWindSpeed()) + " " + G(dyn->GetWindDirection()) + " " + G(dyn->GetRoughness()) + " " + G(dyn->GetGroundLevel()) +
                 " " + G(dyn->GetGroundAcc()) + " " + G(dyn->GetScaleX()) + " " + G(dyn->GetScaleY()) + " " + G(dyn->GetScaleZ()) + " " +
                 G(dyn->GetDamping());
        d.push_back(t);
        // The load lines do not name their load case, so they must come straight after its line,
        // which has been pushed just above. Four values are written whatever the type of the load.
        for (const auto& l : *lc->GetLoadList()) {
            double v[4];
            l->GetLoadValues(&v[0], &v[1], &v[2], &v[3]);
            d.push_back(vx::Format("  load %d %d %d ", l->GetElementNo(), l->GetType(), l->GetDirection()) + G(v[0]) + " " + G(v[1]) + " " +
                        G(v[2]) + " " + G(v[3]));
        }
    }
    // A factor is written as number, slash, code and then the factor itself: number 3 with code 1
    // starts " 3/1 ". The code keeps apart two entries of the same number, and the factors stay in
    // the order of the list.
    for (CLoadcomb* c : *s.GetLoadcombList()) {
        std::string t = vx::Format("comb %d %d %d buckldes %d %d ", c->GetLoadcombNo(), c->GetLimitState(), c->GetExternal(),
                                   c->GetBucklDes(), c->GetBucklModel()) +
                        c->GetName();
        for (const auto& f : *c->GetLoadfactList()) t += vx::Format(" %d/%d ", f->GetNo(), f->GetCode()) + G(f->GetFact());
        d.push_back(t);
    }
    for (CCreepComb* c : *s.GetCreepCombList()) {
        std::string t = vx::Format("creepcomb %d ", c->GetCreepCombNo()) + c->GetName();
        for (const auto& f : *c->GetLoadfactList()) t += vx::Format(" %d/%d ", f->GetNo(), f->GetCode()) + G(f->GetFact());
        d.push_back(t);
    }
    // The list holds elements, but only their numbers are written, as the elements have lines of
    // their own above. Two members over the same elements in another order give different lines.
    for (CMember* m : *s.GetMemberList()) {
        std::string t = vx::Format("member %d %d ", m->GetNo(), m->GetType()) + m->GetName();
        for (const CElement* e : *m->GetElementList()) t += vx::Format(" %d", e->GetNo());
        d.push_back(t);
    }
    // A selection's rows are three numbers joined by signs: 1, 10 and 2 give " 1-10/2". The row is
    // written as stored and not spread out, so two selections that cover the same numbers through
    // different rows do not match.
    for (CSelection* sel : *s.GetSelectionList()) {
        std::string t = vx::Format("selection %d ", sel->GetNo()) + sel->GetName();
        if (documentFields) t += vx::Format(" type %d", sel->GetType());
        for (const auto& r : *sel->GetSelectionArrayPtr()) t += vx::Format(" %d-%d/%d", r[0], r[1], r[2]);
        d.push_back(t);
    }
    for (CAnalysisSetup* a : *s.GetAnalysisSetupList())
        d.push_back(vx::Format("ansetup %d %d ", a->GetNo(), a->GetIncludeAxial()) + a->GetName());
    // Two number lists of open length share this line, and the word " on" parts them. Elements 1
    // and 2 with model 3 read "elements 1 2 on 3"; without the word the 3 would look like another
    // element.
    for (CModel* m : *s.GetModelList()) {
        std::string t = vx::Format("model %d ", m->GetModelNo()) + m->GetModelName() + " elements";
        for (int e : *m->GetElementNoArray()) t += vx::Format(" %d", e);
        t += " on";
        for (int n : *m->GetDepModelNoArray()) t += vx::Format(" %d", n);
        d.push_back(t);
        // The model's own line has been pushed, so t is free to be filled anew for each change.
        // The changes follow as indented lines, with the interval before the six values.
        for (const auto& mod : *m->GetModelModifyList()) {
            int from = 0, to = 0, step = 0;
            mod->GetInterval(&from, &to, &step);
            double v[6];
            mod->GetValues(&v[0], &v[1], &v[2], &v[3], &v[4], &v[5]);
            t = vx::Format("  modify %d %d %d %d %d", mod->GetModel(), mod->GetType(), from, to, step);
            for (double x : v) t += " " + G(x);
            d.push_back(t);
        }
    }
    for (CCalcGroup* g : *s.GetCalcGroupList()) {
        std::string t = vx::Format("calcgroup %d %d ", g->GetCalcGroupNo(), g->GetAnalysisType()) + g->GetName();
        for (int n : *g->GetLoadNoArray()) t += vx::Format(" %d", n);
        d.push_back(t);
    }
    // GetName gives a pointer here and is dereferenced without a test, as it is for traffic loads
    // and sorted combinations, so it must not be null. Input rows are marked " in" and the
    // elements " el", so the two lists can be told apart on the one line.
    for (CTrafLine* line : *s.GetTrafLineList()) {
        std::string t = vx::Format("trafline %d ", line->GetTrafLineNo()) + *line->GetName();
        for (const auto& in : *line->GetTrafLineInpList())
            t += vx::Format(" in %d-%d/%d %d ", in->GetFromElemNo(), in->GetToElemNo(), in->GetElemInc(), in->GetPosNo()) +
                 G(in->GetMinPosDist());
        for (const auto& e : *line->GetTrafLineElemList())
            t += vx::Format(" el %d %d ", e->GetTrafLineElemNo(), e->GetTrafLineElemPosNo()) + G(e->GetTrafLineElemLength()) + " " +
                 G(e->GetTrafLineElemAccum());
        d.push_back(t);
    }
    // A track adds three whole numbers and eight values to the line of its load. The word " track"
    // marks where the next one starts, as a load may have several.
    for (CTrafLoad* load : *s.GetTrafLoadList()) {
        std::string t = vx::Format("trafload %d %d ", load->GetTrafLoadNo(), load->GetTrafLineNo()) + *load->GetName();
        for (const auto& k : *load->GetTrafTrackList()) {
            double v[8];
            k->GetTrafTrackValues(&v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7]);
            t += vx::Format(" track %d %d %d", k->GetTrafTrackNo(), k->GetTrafType(), k->GetTrafDirection());
            for (double x : v) t += " " + G(x);
        }
        d.push_back(t);
    }
    for (CSortComb* c : *s.GetSortCombList()) {
        std::string t = vx::Format("sortcomb %d %d %d buckldes %d %d ", c->GetSortCombNo(), c->GetLimitState(), c->GetCombMethod(),
                                   c->GetBucklDes(), c->GetBucklModel()) +
                        *c->GetName();
        for (const auto& f : *c->GetLoadfactList()) t += vx::Format(" %d/%d ", f->GetNo(), f->GetCode()) + G(f->GetFact());
        d.push_back(t);
    }
    // Of the calculation codes only the one asked for with 7 is written, between the interval and
    // the buckling values. The element numbers have no fixed count and so close the line.
    for (CSortCombLine* l : *s.GetSortCombLineList()) {
        int first = 0, last = 0, step = 0;
        l->GetSortCombInterval(&first, &last, &step);
        std::string t = vx::Format("sortline %d %d %d-%d/%d %d buckldes %d %d ", l->GetSortCombLineNo(), l->GetLimitState(), first,
                                   last, step, l->GetCalcCode(7), l->GetBucklDes(), l->GetBucklModel()) +
                        l->GetName();
        for (int e : *l->GetElementNoArray()) t += vx::Format(" %d", e);
        d.push_back(t);
    }
    // The loop variable is already called t, so the text is built in x. The loss parameters come
    // last, after the word "loss", because the loop takes as many as GetLossParam holds.
    for (CTendon* t : *s.GetTendonList()) {
        std::string x = vx::Format("tendon %d %d %d %d %d geom %d %d %d %d group %d %d ", t->GetNo(), t->GetType(), t->GetExternal(),
                                   t->GetMatParNo(), t->GetDesParNo(), t->GetGeomType(), t->GetRefLineNo(), t->GetRelativeType(),
                                   t->GetRelPointNo(), t->GetNoOfTendons(), t->GetConnectTendon()) +
                        G(t->GetArea()) + " " + G(t->GetDuctDiameter()) + " " + G(t->GetGroutStrength()) + " " + G(t->GetSpaceLDir()) +
                        " " + G(t->GetSpaceNDir()) + " " + G(t->GetLOffset()) + " " + G(t->GetNOffset()) + " stress " +
                        G(t->GetStress1()) + " " + G(t->GetStress2()) + vx::Format(" %d ", t->GetStressCode()) + t->GetName() + " loss";
        for (double v : t->GetLossParam()) x += " " + G(v);
        d.push_back(x);
        // Both geometry lists go through one loop, the rows of GetN_GeomList first. The braces
        // need two pointers of the same type. A row says which direction it has through GetDir,
        // since nothing else in its line tells which list it came from.
        for (const auto* rows : {t->GetN_GeomList(), t->GetL_GeomList()})
            for (const auto& g : *rows) {
                // GetElements and GetValues write through pointers, and the variables start at 0
                // again for each row, so no value can be left over from the row before. A row
                // carries both its element interval and its two stations.
                int from = 0, to = 0, step = 0;
                double fromSt = 0, toSt = 0, a = 0, b = 0, c = 0;
                g->GetElements(&from, &to, &step, &fromSt, &toSt);
                g->GetValues(&a, &b, &c);
                d.push_back(vx::Format("  row %d %d %d-%d/%d ", g->GetDir(), g->GetType(), from, to, step) + G(fromSt) + " " + G(toSt) +
                            " " + G(a) + " " + G(b) + " " + G(c) + " " + G(g->GetLength()));
            }
    }
    for (CAnalysis* a : *s.GetAnalysisList())
        d.push_back(vx::Format("analysis %d %d %d %d %d ", a->GetAnalysisNo(), a->GetModel(), a->GetFirstCalcGroup(), a->GetAnSetupNo(),
                               a->GetAnType()) +
                    a->GetName());
    // One vector is handed to all twenty calls and read only after the last of them, so the
    // unique_ptrs in it keep the forces alive until the function returns. The calls ask for -1 to
    // -20 and nothing further.
    std::vector<std::unique_ptr<CForce>> forces;
    for (int e = 1; e <= 20; ++e) s.GetMemResBasePtr()->RetrieveSectionForceList(0, s.GetNo(), -e, 0.0, 16, &forces);
    for (const auto& f : forces) {
        std::string t = vx::Format("sectforce %d %d %d %d", f->GetLoadCombNo(), f->GetElementNo(), f->GetLimitState(), f->GetLongTermCombNo());
        for (int i = 0; i < 6; ++i) t += " " + G(f->GetForce(i));
        d.push_back(t);
    }
    // External results (code 11 of load cases, 12 of combinations), read from the store's tree.
    const CMemResBase* store = s.GetMemResBasePtr();
    for (int code : {11, 12}) {
        // The tree gives the keys and GetDisplace the values. Below the code node a child's ID is
        // the number of the load case or combination, and its slot IDs are the node numbers. A
        // code without such results has a null node and is passed over, so it adds no line.
        if (const CMemResNode* codeNode = store->GetCodeResNode(RES_ITEM_DISPLACEMENTS, code))
            for (int n = 0; n < codeNode->GetSize(); ++n)
                for (int i = 0; i < codeNode->GetChild(n)->GetSize(); ++i) {
                    const int no = codeNode->GetChild(n)->GetID(), node = codeNode->GetChild(n)->GetSlotID(i);
                    // The record is made anew for each node, so six values read for one node
                    // cannot show up under the next.
                    CDisplace u;
                    store->GetDisplace(code, no, node, &u);
                    std::string t = vx::Format("displ %d %d %d", code, no, node);
                    for (int k = 0; k < 6; ++k) t += " " + G(u.GetDisp(k));
                    d.push_back(t);
                }
        // Section forces lie one level deeper than displacements: code, then load case or
        // combination, then element, and only then the slots. That is why there is a third loop
        // here, and why a slot is known by its data and not by an ID.
        if (const CMemResNode* codeNode = store->GetCodeResNode(RES_ITEM_SECT_FORCE, code))
            for (int n = 0; n < codeNode->GetSize(); ++n)
                for (int e = 0; e < codeNode->GetChild(n)->GetSize(); ++e) {
                    const CMemResNode* el = codeNode->GetChild(n)->GetChild(e);
                    for (int k = 0; k < el->GetSize(); ++k) {
                        // GetForce gets an array of eight, zeroed for each slot, and the first six
                        // go into the text. ls and lt are there because the call takes them; they
                        // are not written, so a difference in them does not show.
                        double f[8] = {};
                        int ls = 0, lt = 0;
                        // The slot's data is handed on as the position to look up and is printed
                        // in the line as well, so several slots of one element give lines that can
                        // be told apart.
                        store->GetForce(code, codeNode->GetChild(n)->GetID(), el->GetID(), el->GetSlotData(k), ls, lt, f);
                        std::string t = vx::Format("force %d %d %d ", code, codeNode->GetChild(n)->GetID(), el->GetID()) +
                                        G(el->GetSlotData(k));
                        for (int i = 0; i < 6; ++i) t += " " + G(f[i]);
                        d.push_back(t);
                    }
                }
    }
    // The vector itself is passed on, with the lines so far still in it. These parts come last, so
    // the lines before them keep their places whatever is added there.
    if (documentFields) DescribeDesign(s, d);
    if (documentFields) DescribeFrameReport(s, d);
    // The strings are moved out, which leaves emptied ones behind, so DescribeLoads must return
    // lines that nobody reads afterwards. The range lives until the loop ends, even when it is a
    // temporary.
    if (documentFields)
        for (std::string& line : DescribeLoads(s)) d.push_back(std::move(line));
    return d;
}
