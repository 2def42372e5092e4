// The fold of buckling lengths.
//
// Working values: the four lengths start at -1 and keep the maximum; the two lateral moment
// factors start at 100 and keep the minimum of the candidates above 1e-5. One candidate set is
// carried from step to step, as the analysis-result steps refine the lateral data "from the
// candidate lengths as they now stand".
#include "analysis/BucklingLength.h"

#include <algorithm>

#include "model/Element.h"
#include "model/MemResBase.h"
#include "model/ModeRes.h"
#include "design/DesPar.h"
#include "model/Model.h"
#include "model/Structure.h"

namespace {

struct Candidate {
    double leY = -1.0, leX = -1.0, lvY = -1.0, lvX = -1.0;
    double momY = -1.0, momX = -1.0;  // not given until a source gives them
};

class Fold {
public:
    void Lengths(const Candidate& c) {
        m_leY = std::max(m_leY, c.leY);
        m_leX = std::max(m_leX, c.leX);
        m_lvY = std::max(m_lvY, c.lvY);
        m_lvX = std::max(m_lvX, c.lvX);
    }
    void Lateral(const Candidate& c) {
        m_lvY = std::max(m_lvY, c.lvY);
        m_lvX = std::max(m_lvX, c.lvX);
        Factors(c);
    }
    void Factors(const Candidate& c) {
        if (c.momY > 1e-5) m_momY = std::min(m_momY, c.momY);
        if (c.momX > 1e-5) m_momX = std::min(m_momX, c.momX);
    }
    void All(const Candidate& c) {
        Lengths(c);
        Factors(c);
    }
    // A length no source gave is 0; so is a factor no source gave (still 100) or one out of range.
    void Write(double out[2][3]) const {
        auto len = [](double v) { return v < 0.0 ? 0.0 : v; };
        auto fac = [](double v) { return (v < 0.0 || v > 99.0) ? 0.0 : v; };
        out[0][0] = len(m_leY);
        out[0][1] = len(m_lvY);
        out[0][2] = fac(m_momY);
        out[1][0] = len(m_leX);
        out[1][1] = len(m_lvX);
        out[1][2] = fac(m_momX);
    }

private:
    double m_leY = -1.0, m_leX = -1.0, m_lvY = -1.0, m_lvX = -1.0;
    double m_momY = 100.0, m_momX = 100.0;
};

// The element refines the lateral data of an analysis result: its own lateral length factors
// where given, else the buckling length of the same set; its moment factors, else 1.0.
void RefineFromElement(Candidate& c, double length, const double d[2][3]) {
    c.lvY = d[0][1] < 0.0 ? c.leY : length * d[0][1];
    c.lvX = d[1][1] < 0.0 ? c.leX : length * d[1][1];
    c.momY = d[0][2] < 0.0 ? 1.0 : d[0][2];
    c.momX = d[1][2] < 0.0 ? 1.0 : d[1][2];
}

// The state one fold carries from source to source: the fold, the candidate set, the used flag,
// and the element's length and factors (all -1 where the element does not give them).
struct FoldRun {
    const IBucklingSources& sources;
    int elementNo;
    Fold fold;
    Candidate c;
    int used = 0;
    double length = 0.0;
    double d[2][3] = {{-1.0, -1.0, -1.0}, {-1.0, -1.0, -1.0}};
    bool elementFound = false;
    bool elementExists = false;

    FoldRun(const IBucklingSources& s, int no) : sources(s), elementNo(no) {}

    // The section design parameters' lengths and factors.
    void SectDesPar(int sectDesParNo) {
        double v[6];
        if (!sources.GetSectDesPar(sectDesParNo, v)) return;
        c.leY = v[0], c.leX = v[1], c.lvY = v[2], c.lvX = v[3], c.momY = v[4], c.momX = v[5];
        used = 1;
        fold.All(c);
    }

    // The element's own length factors.
    void Element() {
        c.leY = length * d[0][0], c.leX = length * d[1][0];
        c.lvY = length * d[0][1], c.lvX = length * d[1][1];
        c.momY = d[0][2], c.momX = d[1][2];
        used = 1;
        fold.All(c);
    }

    // The analysis result of one model.
    void OneModel(int modelNo) {
        if (!elementExists || !sources.ModelExists(modelNo)) return;
        double le[2], lv[2];
        if (sources.GetModelElemRes(modelNo, elementNo, le, lv)) {
            c.leY = le[0], c.leX = le[1], c.lvY = lv[0], c.lvX = lv[1];
            used = 1;
            RefineFromElement(c, length, d);
            fold.All(c);
        } else {
            // A missing analysis result cancels what the earlier sources reported.
            c.leY = c.leX = c.lvY = c.lvX = -1.0;
            used = 0;
            fold.All(c);
        }
    }

    // The analysis results of every model.
    void AllModels() {
        const std::vector<int> models = sources.GetModelNumbers();
        if (!models.empty()) {
            for (int m : models) {
                if (!elementExists) continue;
                double le[2], lv[2];
                if (sources.GetModelElemRes(m, elementNo, le, lv)) {
                    c.leY = le[0], c.leX = le[1], c.lvY = lv[0], c.lvX = lv[1];
                    fold.Lengths(c);
                }
                RefineFromElement(c, length, d);
                fold.Lateral(c);
            }
            used = 1;
        } else if (elementFound) {
            // No models: the results stored under model 0; the used flag keeps its value.
            double le[2], lv[2];
            if (sources.GetModelElemRes(0, elementNo, le, lv)) {
                c.leY = le[0], c.leX = le[1], c.lvY = lv[0], c.lvX = lv[1];
                fold.Lengths(c);
            }
            if (elementNo > 0) {
                RefineFromElement(c, length, d);
                fold.Lateral(c);
            }
        }
    }
};

}  // namespace

int CalcBucklingLengths(const IBucklingSources& sources, int source, int elementNo, int sectDesParNo, double out[2][3],
                        int modelNo) {
    if (!sources.HasResultStore()) return 0;

    bool useSectDesPar = false, useElement = false, useResults = false;
    if (source >= 100) {
        useSectDesPar = true;
        source -= 100;
    }
    if (source >= 10) {
        useElement = true;
        source -= 10;
    }
    if (source >= 1) useResults = true;

    FoldRun run(sources, elementNo);
    if (useSectDesPar) run.SectDesPar(sectDesParNo);
    run.elementFound = sources.GetElement(elementNo, run.length, run.d);
    run.elementExists = elementNo >= 1 && run.elementFound;
    if (useElement && run.elementExists) run.Element();
    if (useResults && modelNo != -1)
        run.OneModel(modelNo);
    else if (useResults)
        run.AllModels();
    run.fold.Write(out);
    return run.used;
}

// ---- the model as the fold's sources ----

namespace {

class StructureSources : public IBucklingSources {
public:
    explicit StructureSources(const CStructure& s) : m_s(s) {}

    bool HasResultStore() const override { return m_s.GetMemResBasePtr() != nullptr; }
    bool GetSectDesPar(int no, double v[6]) const override {
        const CSectDesPar* p = m_s.GetSectDesParPtr(no);
        if (!p) return false;
        v[0] = p->GetLeY(), v[1] = p->GetLeX(), v[2] = p->GetLvY(), v[3] = p->GetLvX();
        v[4] = p->GetLatMomY(), v[5] = p->GetLatMomX();
        return true;
    }
    bool GetElement(int no, double& length, double d[2][3]) const override {
        const CElement* e = m_s.GetElementPtr(no);
        if (!e) return false;
        length = e->GetLength();
        e->GetBucklingData(d);
        return true;
    }
    bool ModelExists(int no) const override { return m_s.GetModelPtr(no) != nullptr; }
    std::vector<int> GetModelNumbers() const override {
        std::vector<int> numbers;
        if (const ObjList<CModel>* models = m_s.GetModelList())
            for (const CModel* m : *models) numbers.push_back(m->GetModelNo());
        return numbers;
    }
    bool GetModelElemRes(int modelNo, int elementNo, double le[2], double lv[2]) const override {
        CModelElemRes res;
        res.SetElementNo(elementNo);
        if (!m_s.GetMemResBasePtr()->ModelElemResInBase(0, BASE_GET, m_s.GetNo(), modelNo, &res)) return false;
        res.GetBucklingLengths(&le[0], &le[1]);
        res.GetLateralBucklingLengths(&lv[0], &lv[1]);
        return true;
    }

private:
    const CStructure& m_s;
};

}  // namespace

int CStructure::CalculateBucklingLenghts(int source, int elementNo, int sectDesParNo, double out[2][3],
                                         int modelNo) {
    if (!out) return 0;
    return CalcBucklingLengths(StructureSources(*this), source, elementNo, sectDesParNo, out, modelNo);
}
