// Eigenfrequency of a dynamic load case: needs the dynamic load, the analyses and the models.
#include "model/Loadcase.h"

#include "model/Analysis.h"
#include "model/CalcGroup.h"
#include "model/DynLoad.h"
#include "model/EigenMode.h"
#include "model/Model.h"
#include "model/Structure.h"

// With a single model the mode is looked up there directly; otherwise the search goes through the
// analyses to the first of type 5 or 6 whose first calculation group lists this load case. Each
// output is written only when its source is found, so a return of 1 does not prove that freq was
// set, and the caller has to preset it.
int CLoadcase::FindEigenFreq(CStructure* structure, int modeNo, double* freq, int* modelNo, int* calcGroupNo) {
    if (!m_DynLoad) return 0;
    // Mode 0 selects the first mode: with a range of 3 to 7 it becomes 3, while 2 or 8 returns 0.
    if (modeNo == 0) modeNo = m_DynLoad.Get()->GetFirstMode();
    if (modeNo < m_DynLoad.Get()->GetFirstMode() || modeNo > m_DynLoad.Get()->GetLastMode()) return 0;
    if (!structure) return 1;

    CEigenMode* mode = nullptr;
    if (structure->GetModelList()->GetCount() == 1) {
        // No analysis is consulted on this path, so modelNo and calcGroupNo stay untouched.
        if (CModel* model = structure->GetModelPtr(0)) mode = model->GetEigenModePtr(modeNo);
    } else {
        for (CAnalysis* analysis : *structure->GetAnalysisList()) {
            if (!analysis) continue;
            const int type = analysis->GetAnType();
            if (type != 5 && type != 6) continue;  // dynamic wind or earthquake
            CCalcGroup* group = structure->GetCalcGroupPtr(analysis->GetFirstCalcGroup());
            if (!group) continue;
            bool found = false;
            for (int loadNo : *group->GetLoadNoArray()) {
                if (loadNo != m_No) continue;
                found = true;
                CModel* model = structure->GetModelPtr(analysis->GetModel());
                if (model) {
                    mode = model->GetEigenModePtr(modeNo);
                    if (modelNo) *modelNo = model->GetModelNo();
                    if (calcGroupNo) *calcGroupNo = group->GetCalcGroupNo();
                }
            }
            // Stops even when the model was null, so a later analysis cannot replace the result.
            if (found) break;
        }
    }
    if (mode && freq) *freq = mode->GetEigenFreq();
    return 1;
}
