// Analysis set-up listings: calculation groups (510), analyses with status, set-up and run
// statistics (511), the run statistics of every solution run of the session (710, from the
// project's run log; what the project stores when the log is empty) and the earthquake spectra.
// Each builds its lines in a working text and appends it at the end.
//
// Run statistics, five ints: degrees of freedom, band width, number of blocks, degrees of freedom
// per block, number of load cases (of modes for an eigenmode analysis).
#include "model/Analysis.h"
#include "model/AnalysisSetup.h"
#include "model/CalcGroup.h"
#include "model/EarthquakeSpectra.h"
#include "model/EigenMode.h"
#include "model/Loadcase.h"
#include "model/Model.h"
#include "model/RunLog.h"
#include "model/Structure.h"
#include "model/TrafLoad.h"
#include "model/WindSpectra.h"
#include "platform/Format.h"
#include "reports/ListServer.h"

namespace {

// Types 1 to 8 index the table as type - 1, so type 1 gives "Ordinary static analysis." and type 8
// "Lateral buckling analysis.". A number outside that range gives a null pointer, which callers
// must test before they pass it to a %s.
const char* GroupTypeText(int type) {
    static const char* const texts[] = {"Ordinary static analysis.", "Traffic load analysis.",   "Creep analysis.",
                                        "Eigenmode analysis.",       "Stochastic wind analysis.", "Earthquake analysis.",
                                        "Buckling analysis.",        "Lateral buckling analysis."};
    return type >= 1 && type <= 8 ? texts[type - 1] : nullptr;
}

// Uses its own wording for traffic and eigenmode analyses and borrows GroupTypeText's for the
// rest. The null pointer for an unknown number is replaced by "Not defined.", so the result can go
// straight into a %s. AppendAnalysisHead relies on this when it passes 0 for an analysis whose
// calculation group does not exist.
const char* AnalysisTypeText(int type) {
    if (type == AN_TRAFFIC) return "Traffic analysis.";
    if (type == AN_EIGEN) return "Eigen mode analysis.";
    const char* text = GroupTypeText(type);
    return text ? text : "Not defined.";
}

// The codes are shared with the run listing, which has only a completed flag and passes 1 or 2 for
// it. Renumbering the cases would change both listings.
const char* StatusText(int status) {
    switch (status) {
    case 0: return "Not calculated!";
    case 1: return "Calculation completed!";
    case 2: return "Calculation failed!";
    default: return "Unknown status!";
    }
}

// The head of an analysis's block: its number, name, type and model. Its type, taken from its
// first calculation group (0 when that group does not exist), is returned.
int AppendAnalysisHead(std::string& out, const CStructure& structure, const CAnalysis& analysis) {
    const CCalcGroup* group = structure.GetCalcGroupPtr(analysis.GetFirstCalcGroup());
    const int type = group ? group->GetAnalysisType() : 0;
    out += vx::Format("%-16s%3s%-i\r\n", "ANALYSIS NO.", ":  ", analysis.GetAnalysisNo());
    out += vx::Format("%-16s%3s%-32s\r\n", "Analysis name", ":  ", analysis.GetName().c_str());
    out += vx::Format("%-16s%3s%-32s\r\n", "Analysis type.", ":  ", AnalysisTypeText(type));
    out += vx::Format("%-16s%3s%-i\r\n", "Model no.", ":  ", analysis.GetModel());
    return type;
}

// A wind or earthquake analysis assembles no system: it combines the eigenmodes of its model.
bool AssemblesNoSystem(int type) { return type == AN_WIND || type == AN_EARTHQUAKE; }

// The run statistics of one run. A run that assembles no system has only its load cases: the
// size and band width of the system whose modes it reads are those of that eigenvalue run.
void AppendRunStatistics(std::string& out, int type, const int* stats) {
    // The labels stand in the order of the five statistics: labels[i] describes stats[i], so the
    // two must be changed together.
    static const char* const labels[5] = {
        "Number of DOFs          =", "Band width              =", "Number of blocks        =",
        "Number of DOFs pr block =", "Number of loadcases     ="};
    // Starting at 4 leaves only the load case row for a wind or earthquake run; other types print
    // all of 0 to 4.
    for (int i = AssemblesNoSystem(type) ? 4 : 0; i < 5; ++i) out += vx::Format("%-25s %5d\r\n", labels[i], stats[i]);
}

// Where the run `at` of `runs`, a wind or earthquake run, took its modes from: the last
// eigenvalue run of its model before it, or the modes kept with the project.
std::string ModesSourceLine(const std::vector<CSolutionRun>& runs, size_t at) {
    // The test decrements before the body runs, so the search begins at the run just before `at`
    // and ends at index 0 without the unsigned counter wrapping inside the loop. With at = 3 it
    // looks at 2, 1 and 0; with at = 0 it looks at nothing. The first match is therefore the
    // latest one, and it is printed as i + 1 to agree with the RUN NO. lines.
    for (size_t i = at; i-- > 0;)
        if (runs[i].type == AN_EIGEN && runs[i].modelNo == runs[at].modelNo)
            return vx::Format("%-16s%3s%s %i%s\r\n", "Eigenmodes", ":  ", "of run no.", static_cast<int>(i + 1),
                              ", whose system it reads (none of its own)");
    // Reached when the log holds no earlier eigenvalue run of the same model.
    return vx::Format("%-16s%3s%s\r\n", "Eigenmodes", ":  ", "those kept with the project (no system of its own)");
}

// Writes nothing at all, not even the heading, when the model is null or has no modes. Callers can
// thus hand over the result of GetModelPtr unchecked.
void AppendEigenModes(std::string& out, CModel* model) {
    if (!model || model->GetEigenModeList()->empty()) return;
    out += "\r\n\r\n";
    out += "Calculated eigenmodes:\r\n";
    for (const auto& mode : *model->GetEigenModeList())
        if (mode) out += vx::Format("%6i%-12s%9.3f%-5s\r\n", mode->GetEigenModeNo(), ".eigenmode", mode->GetEigenFreq(), " [Hz]");
}

// Works as AppendEigenModes does, null model included, but prints the buckling eigenvalue, which
// has no unit.
void AppendBucklingModes(std::string& out, CModel* model) {
    if (!model || model->GetBucklingModeList()->empty()) return;
    out += "\r\n\r\n";
    out += "Calculated buckling modes:\r\n";
    for (const auto& mode : *model->GetBucklingModeList())
        if (mode) out += vx::Format("%6i%-12s%9.3f%-5s\r\n", mode->GetModeNo(), ".bucklmode", mode->GetEigenVal(), " ");
}

}  // namespace

// The listing is gathered in `out` and appended to `text` in one step, so what the caller already
// has there is kept. The result is 1 on both paths, also when there is nothing to list.
int CListServer::MakeCalcGroupListing(std::string& text) {
    std::string out;
    ObjList<CCalcGroup>* groups = m_Structure ? m_Structure->GetCalcGroupList() : nullptr;
    if (!groups || groups->IsEmpty()) {
        text += "No data entered\r\n";
        return 1;
    }
    for (CCalcGroup* group : *groups) {
        if (!group) continue;
        out += vx::Format("%-30s%3s%-i\r\n", "CALCULATION GROUP NO.", ":  ", group->GetCalcGroupNo());
        out += vx::Format("%-30s%3s%-s\r\n", "Calculation group name", ":  ", group->GetName().c_str());
        const int type = group->GetAnalysisType();
        const char* typeText = GroupTypeText(type);
        // A group of unknown type gets its number and name lines only; its load numbers are
        // skipped, since the type decides what they refer to.
        if (typeText) {
            out += vx::Format("%-30s%3s%-32s\r\n", "Analysis type", ":  ", typeText);
            // No line end here: the column heading, or the first mode count, completes this line.
            out += vx::Format("%-30s%3s", "Calculation group contents", ":  ");
            switch (type) {
            case AN_STATIC: out += vx::Format("%-9s%-32s\r\n", "Load no.:", "Name:"); break;
            case AN_TRAFFIC: out += vx::Format("%-20s%-32s\r\n", "Traf. load no.:", "Name:"); break;
            case AN_CREEP: out += vx::Format("%-20s%-32s\r\n", "Creep load no.:", "Name:"); break;
            case AN_WIND:
            case AN_EARTHQUAKE: out += vx::Format("%-20s%-32s\r\n", "Dyn. load no.:", "Name:"); break;
            default: break;  // mode counts follow on the same line
            }
            // What a number in this array means depends on the group's type: a load case, a
            // traffic load, or for the remaining types a count of modes.
            for (int n : *group->GetLoadNoArray()) {
                switch (type) {
                case AN_STATIC:
                case AN_CREEP:
                case AN_WIND:
                case AN_EARTHQUAKE:
                    // A number whose load case no longer resolves is left out without a message.
                    if (CLoadcase* lc = m_Structure->GetLoadcasePtr(n))
                        out += vx::Format("%-36s%-6i%-32s\r\n", "", n, lc->GetName().c_str());
                    break;
                case AN_TRAFFIC:
                    if (CTrafLoad* load = m_Structure->GetTrafLoadPtr(n))
                        out += vx::Format("%-36s%-17i%-32s\r\n", "", n, load->GetName()->c_str());
                    break;
                // An entry of 10 prints "10 Modes to be calculated" right after the contents
                // label.
                default: out += vx::Format("%i%-32s\r\n", n, " Modes to be calculated"); break;
                }
            }
        }
        out += "\r\n \r\n";
    }
    out += "\r\n \r\n";
    text += out;
    return 1;
}

// Without a structure or an analysis list the text is left untouched. No "No data entered" line is
// written, unlike in the calculation group listing.
int CListServer::MakeAnalysesListing(std::string& text) {
    std::string out;
    ObjList<CAnalysis>* analyses = m_Structure ? m_Structure->GetAnalysisList() : nullptr;
    if (!analyses) return 1;
    for (CAnalysis* analysis : *analyses) {
        if (!analysis) continue;
        // The type returned by the head decides below which statistics rows and which mode list
        // are printed.
        const int type = AppendAnalysisHead(out, *m_Structure, *analysis);
        out += vx::Format("%-16s%3s%-i\r\n", "Calc. group no.", ":  ", analysis->GetFirstCalcGroup());
        out += vx::Format("%-16s%3s%-32s\r\n", "Analysis status", ":  ", StatusText(analysis->GetAnalysisStatus()));
        // An analysis whose set-up number finds no set-up is listed as using the default one.
        if (CAnalysisSetup* setup = m_Structure->GetAnalysisSetupPtr(analysis->GetAnSetupNo())) {
            out += vx::Format("%-16s  %-7s %-5i\r\n", "Analysis setup  :", "No.:", setup->GetNo());
            out += vx::Format("%-16s  %-7s %-s\r\n", "", "Name:", setup->GetName().c_str());
            out += vx::Format("%19s%-15s %5s \r\n", "", "Include axial:", setup->GetIncludeAxial() ? "YES" : "NO");
        } else {
            out += vx::Format("%-16s  %-7s \r\n", "Analysis setup  :", "Default!");
        }
        // Statistics and modes are shown for completed analyses only (status 1).
        if (analysis->GetAnalysisStatus() == 1) {
            static_assert(CAnalysis::kRunStatCount >= 5, "the listing reads five run statistics");
            int stats[CAnalysis::kRunStatCount] = {};
            analysis->GetRunStatistics(stats);
            // Left without a line end so that the first statistic follows the label. The label
            // takes 16 + 3 = 19 columns, which is why the rows after it are indented by %19s.
            out += vx::Format("%-16s%3s", "Run Statistics", ":  ");
            // Wind and earthquake analyses assemble no system of their own, so the size and band
            // width rows are dropped, as in AppendRunStatistics.
            if (type != AN_WIND && type != AN_EARTHQUAKE) {
                out += vx::Format("%-25s %5d\r\n", "Number of DOFs          =", stats[0]);
                out += vx::Format("%-19s%-25s %5d\r\n", "", "Band width              =", stats[1]);
                out += vx::Format("%-19s%-25s %5d\r\n", "", "Number of DOFs pr block =", stats[3]);
            }
            // The fifth statistic counts modes for an eigenmode analysis and load cases otherwise,
            // so only its label changes.
            out += vx::Format("%-19s%-25s %5d\r\n", "", type == AN_EIGEN ? "Number of modes" : "Number of loadcases     =",
                              stats[4]);
            CModel* model = m_Structure->GetModelPtr(analysis->GetModel());
            // The modes are read from the model, not from the analysis: two completed eigenmode
            // analyses of one model show the same list.
            if (type == AN_EIGEN) AppendEigenModes(out, model);
            if (type == AN_EULER_BUCKLING) AppendBucklingModes(out, model);
        }
        out += "\r\n";
    }
    text += out;
    return 1;
}

// Chooses between two sources: the run log when it has entries, otherwise the statistics stored
// with the structure and its analyses. The eigenmodes of model 0 close the listing in both cases.
int CListServer::MakeRunStatisticsListing(std::string& text) {
    if (!m_Structure) return 1;
    std::string out;
    const std::vector<CSolutionRun>& runs = m_Structure->GetRunLog().Runs();
    if (!runs.empty()) {
        out += "Solution runs since the project was opened or its results were deleted, in run order:\r\n\r\n";
        for (size_t i = 0; i < runs.size(); ++i) {
            const CSolutionRun& run = runs[i];
            out += vx::Format("%-16s%3s%-i\r\n", "RUN NO.", ":  ", static_cast<int>(i + 1));
            out += vx::Format("%-16s%3s%-32s\r\n", "Analysis type.", ":  ", AnalysisTypeText(run.type));
            out += vx::Format("%-16s%3s%-i\r\n", "Model no.", ":  ", run.modelNo);
            if (run.analysisNo != 0)
                out +=
                    vx::Format("%-16s%3s%-i, %s\r\n", "Analysis no.", ":  ", run.analysisNo, run.analysisName.c_str());
            else
                out += vx::Format("%-16s%3s%s\r\n", "Analysis no.", ":  ", "none (SOLVE)");
            // The flag is translated to the status codes of StatusText: 1 for completed, 2 for
            // failed.
            out += vx::Format("%-16s%3s%-32s\r\n", "Run status", ":  ", StatusText(run.completed ? 1 : 2));
            // The source of the modes comes before the statistics, because it explains why only
            // one row follows.
            if (AssemblesNoSystem(run.type)) out += ModesSourceLine(runs, i);
            AppendRunStatistics(out, run.type, run.stats);
            out += "\r\n";
        }
    } else {
        // A project opened from its files, or whose results were deleted: what it stores.
        out += "No analysis run since the project was opened or its results were deleted: the statistics kept\r\n";
        out += "with the project follow. Those of earlier runs are not kept beyond these.\r\n\r\n";
        out += "Last run without an analysis record (after a wind or earthquake run: the system of its modes):\r\n";
        int stats[CAnalysis::kRunStatCount] = {};
        m_Structure->GetRunStatistics(stats);
        // No type is stored with these figures, so AN_STATIC is passed to have all five rows
        // printed.
        AppendRunStatistics(out, AN_STATIC, stats);
        out += "\r\n";
        if (ObjList<CAnalysis>* analyses = m_Structure->GetAnalysisList()) {
            for (CAnalysis* analysis : *analyses) {
                // Analyses that have never been calculated have nothing to report and are skipped.
                if (!analysis || analysis->GetAnalysisStatus() == 0) continue;
                const int type = AppendAnalysisHead(out, *m_Structure, *analysis);
                out += vx::Format("%-16s%3s%-32s\r\n", "Analysis status", ":  ",
                                  StatusText(analysis->GetAnalysisStatus()));
                // A failed run may have left the statistics of an earlier one.
                if (analysis->GetAnalysisStatus() == 1) {
                    // Reuses the buffer that held the structure's own statistics, which have
                    // already been printed.
                    analysis->GetRunStatistics(stats);
                    AppendRunStatistics(out, type, stats);
                }
                out += "\r\n";
            }
        }
    }
    AppendEigenModes(out, m_Structure->GetModelPtr(0));
    text += out;
    return 1;
}

// Adds nothing when there are no spectra; the message for that case belongs to
// MakeDefinedSpectrasListing.
void CListServer::MakeEarthquakeSpectraBlock(std::string& out) const {
    ObjList<CEarthquakeSpectra>* spectra = m_Structure ? m_Structure->GetEarthquakeSpectraList() : nullptr;
    if (!spectra) return;
    for (const CEarthquakeSpectra* spectrum : *spectra) {
        if (!spectrum) continue;
        std::string one;
        spectrum->ListSpectra(&one, 1, 1);
        out += one + "\r\n \r\n";
    }
}

void CListServer::MakeWindSpectraBlock(std::string& out) const {
    ObjList<CWindSpectra>* spectra = m_Structure ? m_Structure->GetWindSpectraList() : nullptr;
    if (!spectra) return;
    for (const CWindSpectra* w : *spectra) {
        if (!w) continue;
        const int type = w->GetType();
        // Types 1 and 2 are named here; the name of any other type comes from TypeListingName.
        const char* name = type == 1 ? "Kaimal" : (type == 2 ? "Davenport" : CWindSpectra::TypeListingName(type));
        vx::AppendFormat(out, "%-30s%3s%-i\r\n", "WIND SPECTRA NO.", ":  ", w->GetNo());
        vx::AppendFormat(out, "%-30s%3s%-s\r\n", "Wind spectra name", ":  ", w->GetName().c_str());
        vx::AppendFormat(out, "%-30s%3s%-32s\r\n", "Spectra type", ":  ", name);
        // The label fills 30 + 3 = 33 columns and the reference height completes the line; the
        // later rows are indented by %33s to line up with it.
        vx::AppendFormat(out, "%-30s%3s", "Spectra values", ":  ");
        vx::AppendFormat(out, "%-25s%2s%9.3f\r\n", "Reference height", ": ", w->GetRefHeight());
        double v[8];
        // The order of v must match kLabels: 0 to 2 turbulence intensities, 3 to 5 length scales,
        // then the two coherence factors in 6 and 7. The array has no initial values, so each
        // element has to be filled before the loop prints it.
        w->GetValues(&v[0], &v[1], &v[2], &v[3], &v[4], &v[5]);
        v[6] = w->GetHorCoherence();
        v[7] = w->GetVerCoherence();
        static const char* const kLabels[8] = {"Turbulence intencity Iu", "Turbulence intencity Iv",
                                               "Turbulence intencity Iw", "Length scale xLu",
                                               "Length scale xLv",        "Length scale xLw",
                                               "Coherence decay factor Cu", "Coherence decay factor Cw"};
        for (int i = 0; i < 8; ++i) vx::AppendFormat(out, "%33s%-25s%2s%9.3f\r\n", "", kLabels[i], ": ", v[i]);
        // Only the value 1 counts as yes; any other value prints No.
        vx::AppendFormat(out, "%33s%-25s%2s%9s\r\n", "", "Include aero. dampening", ": ",
                         w->GetAeroInclude() == 1 ? "Yes" : " No");
        vx::AppendFormat(out, "%33s%-25s%2s%9s\r\n", "", "Include intermediate res.", ": ",
                         w->GetIntermedRes() == 1 ? "Yes" : " No");
        out += "\r\n \r\n";
    }
}

int CListServer::MakeDefinedSpectrasListing(std::string& text) {
    const auto* wind = m_Structure ? m_Structure->GetWindSpectraList() : nullptr;
    const auto* quake = m_Structure ? m_Structure->GetEarthquakeSpectraList() : nullptr;
    // The message appears only if both kinds are missing or empty. With just one kind present, the
    // block of the other adds nothing.
    if ((!wind || wind->IsEmpty()) && (!quake || quake->IsEmpty())) {
        text += "No data entered\r\n";
        return 1;
    }
    std::string out;
    MakeWindSpectraBlock(out);
    MakeEarthquakeSpectraBlock(out);
    out += "\r\n \r\n";
    text += out;
    return 1;
}
