/*
 * Walks the project's loading and analysis lists one after another and returns one flat vector of
 * text lines. An unindented line opens an object, and the indented lines after it hold its loads,
 * inputs, spectrum points or modes. Objects come in list order, so a reordered list compares as
 * different. Entries are used without a null check, so the lists must hold real objects.
 */
#include "tests/support/DescribeLoads.h"

std::vector<std::string> DescribeLoads(CStructure& s) {
    // Seventeen significant digits are enough to tell any two different doubles apart, so a loss
    // in the last bit shows. The price is long output: 0.1 prints as 0.10000000000000001.
    auto g = [](double v) { return vx::Format("%.17g", v); };
    std::vector<std::string> d;
    for (CLoadcase* lc : *s.GetLoadcaseList()) {
        // Each getter fills six values; the applied sums are printed first and the reaction sums
        // after them, twelve in a row.
        double app[6], rea[6];
        lc->GetSumAppForces(app);
        lc->GetSumReaForces(rea);
        std::string t = vx::Format("loadcase fields %d active %d class %d sums", lc->GetLoadcaseNo(), lc->GetActive(),
                                   lc->GetLoadClass());
        for (double v : app) t += " " + g(v);
        for (double v : rea) t += " " + g(v);
        d.push_back(t);
        // The number is the one stored in the load itself, not that of the loadcase being walked,
        // so a load kept under the wrong case shows up.
        for (const auto& l : *lc->GetLoadList()) d.push_back(vx::Format("  load of %d", l->GetLoadcaseNo()));
        for (const auto& in : *lc->GetLoadInpList()) {
            double v[4];
            in->GetLoadValues(&v[0], &v[1], &v[2], &v[3]);
            // Elements print as from-to/increment, so 1-9/2 is a range from 1 to 9 with increment
            // 2. The four load values follow in full precision.
            d.push_back(vx::Format("  input %d-%d/%d %d %d creep %d ", in->GetFromElemNo(), in->GetToElemNo(),
                                   in->GetElemInc(), in->GetType(), in->GetDirection(), in->GetCreep() ? 1 : 0) +
                        g(v[0]) + " " + g(v[1]) + " " + g(v[2]) + " " + g(v[3]));
        }
    }
    for (CTrafLoad* load : *s.GetTrafLoadList())
        d.push_back(vx::Format("trafload fields %d print %d %d ", load->GetTrafLoadNo(), load->GetPrintTrafLoad(),
                               load->GetPrintLc()) +
                    load->GetStrPrintTrafLoad());
    for (CTrafLine* line : *s.GetTrafLineList()) {
        std::string t = vx::Format("trafline fields %d positions %d ", line->GetTrafLineNo(), line->GetPosCount()) +
                        g(line->GetMinPosDist());
        // The accumulated position numbers follow in element order, after the line's own position
        // count and minimum distance.
        for (const auto& e : *line->GetTrafLineElemList()) t += vx::Format(" %d", e->GetTrafLineElemAccPosNo());
        d.push_back(t);
    }
    for (CWindSpectra* w : *s.GetWindSpectraList()) {
        // The six values come back through pointers and are printed last, after the name,
        // coherences and reference height.
        double v[6];
        w->GetValues(&v[0], &v[1], &v[2], &v[3], &v[4], &v[5]);
        std::string t = vx::Format("wind spectrum %d %d %d %d ", w->GetNo(), w->GetType(), w->GetAeroInclude(),
                                   w->GetIntermedRes()) +
                        w->GetName() + " " + g(w->GetHorCoherence()) + " " + g(w->GetVerCoherence()) + " " +
                        g(w->GetRefHeight());
        for (double x : v) t += " " + g(x);
        d.push_back(t);
    }
    for (CEarthquakeSpectra* q : *s.GetEarthquakeSpectraList()) {
        std::string t = vx::Format("quake spectrum %d %d %d ", q->GetNo(), q->GetType(), q->GetDampCorrMethod()) +
                        q->GetName() + " " + g(q->GetNormalization()) + " " + g(q->GetDampening());
        for (int i = 0; i < 4; ++i) t += " " + g(q->GetCodeData(i));
        d.push_back(t);
        // Three point arrays of fixed length, filled by one call. Every slot is printed, so each
        // spectrum gives three point lines of kPointCount pairs.
        double a[3][CEarthquakeSpectra::kPointCount][2];
        q->GetPointArray(a[0], a[1], a[2]);
        // Taking each array by reference keeps its length; a plain auto would decay to a pointer
        // and the inner loop would not compile.
        for (const auto& array : a) {
            std::string p = "  points";
            for (const auto& point : array) p += " " + g(point[0]) + "/" + g(point[1]);
            d.push_back(p);
        }
    }
    for (CConstrSeq* c : *s.GetConstrSeqList()) {
        std::string t = vx::Format("constrseq %d ", c->GetNo()) + c->GetName() + " " + g(c->GetBirth()) + " " +
                        g(c->GetTermination());
        // Element numbers come in stored order and are not sorted, so the same elements in another
        // order give a different line.
        for (int no : *c->GetElemNoArray()) t += vx::Format(" %d", no);
        d.push_back(t);
    }
    for (CModel* m : *s.GetModelList()) {
        d.push_back(
            vx::Format("model fields %d modes %d %d", m->GetModelNo(), m->GetNoOfModes(), m->GetNoOfBucklingModes()));
        // A mode prints the model number it stores itself, which can be checked against the model
        // line above. Buckling modes below do the same.
        for (const auto& e : *m->GetEigenModeList())
            d.push_back(vx::Format("  eigenmode %d of %d type %d status %d ", e->GetEigenModeNo(), e->GetModelNo(),
                                   e->GetType(), e->GetCalcStatus()) +
                        g(e->GetEigenFreq()));
        for (const auto& b : *m->GetBucklingModeList())
            d.push_back(vx::Format("  buckling mode %d of %d type %d status %d ", b->GetModeNo(), b->GetModelNo(),
                                   b->GetType(), b->GetCalcStatus()) +
                        g(b->GetEigenVal()));
    }
    for (CAnalysis* a : *s.GetAnalysisList()) {
        // GetRunStatistics is handed room for ten integers, and all ten are printed after the
        // analysis time.
        int stats[10];
        a->GetRunStatistics(stats);
        std::string t =
            vx::Format("analysis fields %d groups %d %d %d status %d time ", a->GetAnalysisNo(), a->GetFirstCalcGroup(),
                       a->GetLastCalcGroup(), a->GetStepCalcGroup(), a->GetAnalysisStatus()) +
            g(a->GetAnalysisTime()) + " stats";
        for (int v : stats) t += vx::Format(" %d", v);
        d.push_back(t);
    }
    // Values passed through g are printed as reals, but %g drops trailing zeros, so a whole number
    // such as 20 still reads 20.
    for (CAnalysisSetup* a : *s.GetAnalysisSetupList())
        d.push_back(vx::Format("ansetup fields %d %d %d %d %d %d ", a->GetNo(), a->GetNodeOpti(), a->GetSaveOption(),
                               a->GetAnOption(), a->GetAnSteps(), a->GetAccumulate()) +
                    g(a->GetStartFreq()) + " " + g(a->GetStopFreq()) + " " + g(a->GetMaxNoOfIter()) + " " +
                    g(a->GetThreshold()) + " " + g(a->GetOverRelFac()));
    // The same layout as the loadcase sums: six applied, then six reaction values.
    for (CLoadcomb* c : *s.GetLoadcombList()) {
        double app[6], rea[6];
        c->GetSumAppForces(app);
        c->GetSumReaForces(rea);
        std::string t = vx::Format("comb fields %d long-term %d code %d sums", c->GetLoadcombNo(),
                                   c->GetLongTermCombNo(), c->GetExternalCode());
        for (double v : app) t += " " + g(v);
        for (double v : rea) t += " " + g(v);
        d.push_back(t);
    }
    // ShownText spells out the line ends, so a command text of several lines stays one entry here
    // and a missing carriage return is visible.
    for (CCommandString* c : *s.GetASCIICommandList())
        d.push_back(vx::Format("text %d ", c->GetCommandType()) + ShownText(c->GetCommandString()));
    return d;
}
