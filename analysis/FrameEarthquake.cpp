// The response-spectrum earthquake analysis of a calculation frame: every earthquake load case
// (load-case type 3 with a dynamic load of type 2) turns the stored eigen modes of the frame's model
// into node displacements, node accelerations and one mode record per mode.
//
// Steps of one load case, in EarthquakeAnalysis:
// 1. Reset: zero displacements and accelerations at every node, zero section forces at every
//    design section, and no mode record of the load case, so that a mode left out now never reads
//    a record of an earlier run.
// 2. The spectrum (SetQuakeSpectrum: the structure's of the load case's number, else the built-in
//    one with a normalization of 10) and the damping ratio (CDynLoad::GetDampingRatio); the
//    spectrum's damping correction reads per cent. A damping correction that has no value at that
//    damping, or a normalization of 0, fails the load case with an error.
// 3. Each mode first..last (QuakeMode): a mode the model lacks, a failed mode (status -1) or a mode
//    without generalized mass is left out with a warning. Otherwise its participation sums
//    (SumModeMasses), effective-mass ratios, spectral values, amplitudes and the node responses,
//    combined over the modes by the root of the sum of squares when the load case has more than
//    one mode; its mode record is stored.
// 4. A load case without any usable mode fails with an error. One that combines modes of close
//    frequencies is warned of once (CloseModesWarning), and so is each mode it uses that the
//    eigenvalue analysis did not converge.
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "analysis/Frame.h"
#include "analysis/ModeNodeResults.h"
#include "model/DesignSection.h"
#include "model/Displace.h"
#include "model/DynLoad.h"
#include "model/EarthquakeSpectra.h"
#include "model/EigenMode.h"
#include "model/MemResBase.h"
#include "model/MemResCodes.h"
#include "model/ModeRes.h"
#include "model/Model.h"
#include "model/Node.h"
#include "model/Structure.h"
#include "platform/Format.h"
#include "platform/MathConst.h"

namespace {

// The normalization of the built-in spectrum: its values hold for a ground acceleration of 10.
constexpr double kBuiltInNormalization = 10.0;
// Result type of an earthquake mode record.
constexpr int kEarthquakeRecord = 2;
// The dynamic-load type of an earthquake load.
constexpr int kEarthquakeLoad = 2;

std::string Warning(int loadcase, int mode, const char* why) {
    return vx::Format("Warning! Earthquake analysis:\r\nLoad case %i, mode no. %i skipped: %s.\r\n", loadcase, mode,
                      why);
}

std::string Error(int loadcase, const std::string& why) {
    return vx::Format("Error! Earthquake analysis:\r\nLoad case %i: %s.\r\n", loadcase, why.c_str());
}

// Sums over the lumped masses of one mode, directions 1..6 (X, Y, Z, RotX, RotY, RotZ).
struct ModeSums {
    double M[6] = {};  // total mass
    double L[6] = {};  // participation
    double G[6] = {};  // generalized mass
    double Mgen = 0.0;
};

}  // namespace

int CFrame::EarthquakeSpectrum(double f, double* value) {
    const double omega = vx::kTwoPi * f;
    const double lf = f > 0.0 ? std::log10(f) : -1e300;
    double v = 0.0;
    if (lf <= -0.2)
        v = 0.178 * omega;
    else if (lf <= 0.82)
        v = 0.724;
    else if (lf <= 1.3)
        v = 30.2 / omega;
    else if (lf <= 1.6)
        v = std::pow(10.0, std::log10(0.241) + (std::log10(0.04) - std::log10(0.241)) * (lf - 1.3) / (1.6 - 1.3));
    else
        v = 10.0 / omega;
    if (value) *value = v;
    return 1;
}

namespace {

// What every load case of one run shares: where the results go, how a warning is told, and the
// lumped masses at the element ends.
struct QuakeRun {
    CMemResBase* store = nullptr;
    CModel* model = nullptr;
    const CNodeList* nodes = nullptr;
    int structureNo = 0;
    int modelNo = 0;
    std::function<void(const std::string&)> warn;
    std::vector<CFrame::EndMass> ends;
    ModeShapeCache* shapes = nullptr;
};

// One earthquake load case's spectrum (null: the built-in one), damping ratio and scales.
struct QuakeCase {
    int lcNo = 0;
    const CEarthquakeSpectra* spectrum = nullptr;
    double normalization = 0.0;
    double ratio = 0.0;
    double scale[3] = {};
    double ag = 0.0;
    bool combine = false;
};

// Step 2: the load case's spectrum and damping; the reason the load case fails, or empty.
std::string SetQuakeSpectrum(CStructure* structure, const CDynLoad& dyn, QuakeCase* qc) {
    qc->spectrum = structure->GetEarthquakeSpectraPtr(dyn.GetEarthquakeSpectraNo());
    const CEarthquakeSpectra* spectrum = qc->spectrum;
    qc->normalization = spectrum ? spectrum->GetNormalization() : kBuiltInNormalization;
    qc->ratio = dyn.GetDampingRatio();
    if (spectrum && spectrum->GetDampCorrMethod() == 1 && qc->ratio <= 0.0)
        return vx::Format("the damping correction of spectrum no. %i needs a damping above 0", spectrum->GetNo());
    if (qc->normalization == 0.0)
        return vx::Format("spectrum no. %i has a normalization of 0", spectrum ? spectrum->GetNo() : 0);
    qc->scale[0] = dyn.GetScaleX();
    qc->scale[1] = dyn.GetScaleY();
    qc->scale[2] = dyn.GetScaleZ();
    qc->ag = dyn.GetGroundAcc();
    qc->combine = dyn.GetLastMode() - dyn.GetFirstMode() + 1 > 1;
    return std::string();
}

// The participation sums of mode m over the lumped masses; a node without a stored shape counts
// for nothing.
ModeSums SumModeMasses(const QuakeRun& run, int m) {
    ModeSums sums;
    for (const CFrame::EndMass& x : run.ends) {
        double phi[6];
        if (!run.shapes->Get(m, x.node, phi)) continue;
        for (int k = 0; k < 6; ++k) {
            const double p = phi[k];
            sums.M[k] += x.m[k];
            sums.L[k] += x.m[k] * p;
            sums.G[k] += x.m[k] * p * p;
        }
    }
    for (double g : sums.G) sums.Mgen += g;
    return sums;
}

// Step 3, one mode: false when it is left out (with a warning). Otherwise its effective-mass
// ratios, spectral values, amplitudes, node responses and mode record.
bool QuakeMode(const QuakeRun& run, const QuakeCase& qc, int m, ModeNodeResults* results,
               std::vector<std::pair<int, double>>* used) {
    const int lcNo = qc.lcNo;
    const CEigenMode* mode = run.model->GetEigenModePtr(m);
    if (!mode) {
        run.warn(Warning(lcNo, m, "no such eigenmode"));
        return false;
    }
    if (mode->GetCalcStatus() == MODE_STATUS_FAILED) {
        run.warn(Warning(lcNo, m, "eigenmode failed"));
        return false;
    }
    if (mode->GetCalcStatus() == MODE_STATUS_NOT_CONVERGED)
        run.warn(NotConvergedModeWarning("Earthquake analysis", lcNo, m));
    const ModeSums sums = SumModeMasses(run, m);
    if (!(sums.Mgen > 0.0)) {
        run.warn(Warning(lcNo, m, "no mass"));
        return false;
    }
    const double f = mode->GetEigenFreq();
    const double omega = vx::kTwoPi * f;
    double ratios[3];
    for (int k = 0; k < 3; ++k) {
        const double den = sums.M[k] * sums.Mgen;
        ratios[k] = den > 0.0 ? sums.L[k] * sums.L[k] / den : 0.0;
    }
    double sh = 0.0, sv = 0.0;
    if (qc.spectrum)
        qc.spectrum->CalcPseudoVelocity(f, 100.0 * qc.ratio, &sh, &sv);
    else {
        CFrame::EarthquakeSpectrum(f, &sh);
        sv = sh;
    }
    const double ag = qc.ag, normalization = qc.normalization;
    const double a[3] = {ag / normalization * qc.scale[0] * sh, ag / normalization * qc.scale[1] * sh,
                         ag / normalization * qc.scale[2] * sv};
    double d2 = 0.0, c2 = 0.0;
    for (int k = 0; k < 3; ++k) {
        const double d = omega > 0.0 ? sums.L[k] * a[k] / (sums.Mgen * omega) : 0.0;
        const double c = sums.L[k] * a[k] * omega / sums.Mgen;
        d2 += d * d;
        c2 += c * c;
    }
    const double D = std::sqrt(d2), C = std::sqrt(c2);

    results->Add(run.shapes, m, D, C, qc.combine);
    used->emplace_back(m, f);

    double values[CModeRes::kValueCount] = {};
    values[0] = f;
    values[1] = a[0];
    values[2] = a[1];
    values[3] = a[2];
    values[6] = D;
    values[7] = ratios[0];
    values[8] = ratios[1];
    values[9] = ratios[2];
    CModeRes record(m, kEarthquakeRecord);
    record.SetModeRes(values);
    run.store->LoadcaseModeResInBase(0, BASE_WRITE, run.structureNo, lcNo, run.modelNo, &record);
    return true;
}

}  // namespace

int CFrame::EarthquakeAnalysis(vx::CStaticText*) {
    m_RunErrors.clear();
    m_RunWarnings.clear();
    CModel* model = m_Structure ? m_Structure->GetModelPtr(m_ModelNo) : nullptr;
    CMemResBase* store = m_MemResBase;
    if (!model || !store) return 0;
    QuakeRun run;
    run.store = store;
    run.model = model;
    run.nodes = &m_Nodes;
    run.structureNo = m_StructureNo;
    run.modelNo = m_ModelNo;
    run.warn = [this](const std::string& text) {
        m_RunWarnings += text;
        DisplayMessage(MSG_WARNING, 0, &text);
    };
    auto fail = [this](const std::string& text) {
        m_RunErrors += text;
        DisplayMessage(MSG_ERROR, 0, &text);
    };
    run.ends = LumpedEndMasses();
    ModeShapeCache shapes(store, m_Nodes, m_StructureNo, m_ModelNo);
    run.shapes = &shapes;
    int skipped = 0;
    bool ok = true;
    for (const auto& lc : m_Loadcases) {
        if (!lc || lc->GetType() != 3) continue;
        const CDynLoad* dyn = lc->GetDynLoadPtr();
        if (!dyn || dyn->GetType() != kEarthquakeLoad) continue;
        QuakeCase qc;
        qc.lcNo = lc->GetLoadcaseNo();
        // 1. Reset.
        ResetDynamicLoadcase(store, m_Nodes, m_Elements, m_StructureNo, m_ModelNo, qc.lcNo);
        // 2. Spectrum and damping.
        const std::string why = SetQuakeSpectrum(m_Structure, *dyn, &qc);
        if (!why.empty()) {
            fail(Error(qc.lcNo, why));
            ok = false;
            continue;
        }
        // 3. The modes.
        int used = 0;
        std::vector<std::pair<int, double>> frequencies;
        ModeNodeResults results(store, m_Nodes, m_StructureNo, qc.lcNo);
        for (int m = dyn->GetFirstMode(); m <= dyn->GetLastMode(); ++m) {
            if (QuakeMode(run, qc, m, &results, &frequencies))
                ++used;
            else
                ++skipped;
        }
        results.Write();
        if (qc.combine)
            if (const std::string close = CloseModesWarning("Earthquake analysis", qc.lcNo, frequencies);
                !close.empty())
                run.warn(close);
        // 4.
        if (used == 0) {
            fail(Error(qc.lcNo, "no usable eigenmode"));
            ok = false;
        }
    }
    return ok ? 1 + skipped : 0;
}
