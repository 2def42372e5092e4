// Axial forces of elements before an analysis assembles its system: the records that name a load
// case take the section force PM of that load case at the element's first design section, times
// the record's factor. Type 2 records get it from a pre-analysis, a static solution of their load
// cases in a frame and result store of its own; type 3 records read it from the structure's store.
//
// The pre-analysis never touches the structure's result store or the statistics of a stored
// analysis: its frame carries analysis number 0 and writes into the temporary store only.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "analysis/Frame.h"
#include "model/Analysis.h"
#include "model/Axial.h"
#include "model/CalcGroup.h"
#include "model/DesignSection.h"
#include "model/Element.h"
#include "model/MemResBase.h"
#include "model/MemResCodes.h"
#include "model/Structure.h"
#include "platform/Format.h"
#include "platform/Progress.h"

namespace {

// Section forces are stored as PL, PM, PN, ML, MM, MN; PM is the force along the element axis.
constexpr int kForcePM = 1;
// Missing stored results are named one by one up to this count per call, then counted silently.
constexpr int kMaxMissLines = 9;

// x/L of the element's first design section; 0.0 for an element without one.
double FirstSectionXoverL(const CElement* element) {
    const CDesignSection* section = element->GetDesignSection(0);
    return section ? section->GetXoverL() : 0.0;
}

// PM of a load case at an element's x/L, times the factor; false when the store holds none.
bool AxialFromStore(CMemResBase* store, int element, double xOverL, const CAxial& record, double* value) {
    if (!store) return false;
    double forces[6] = {};
    int limitState = 0, longTermNo = 0;
    if (store->SectionForceInBase(0, BASE_GET, 0, element, xOverL, RES_CODE_LOADCASE, record.GetLoadcaseNo(),
                                  limitState, longTermNo, forces) == 0)
        return false;
    *value = forces[kForcePM] * record.GetLoadcaseFac();
    return true;
}

void Show(vx::CStaticText* wnd, const char* text) {
    if (wnd) wnd->SetWindowText(text);
}

}  // namespace

int CAnalysis::PreAnalsisRequired(const std::vector<CElement*>* elements) const {
    if (!elements) return 0;
    for (CElement* element : *elements) {
        if (!element) continue;
        for (const auto& record : *element->GetAxialList())
            if (record && record->GetType() == 2) return 1;
    }
    return 0;
}

int CAnalysis::RunPreAnalysis(CStructure* structure, const std::vector<CElement*>* elements,
                              vx::CStaticText* progress) {
    if (!structure || !elements) return 0;
    auto store = std::make_unique<CMemResBase>(structure);
    auto group = std::make_unique<CCalcGroup>(0, "Pre-analysis axial force");
    group->SetAnalysisType(1);
    for (CElement* element : *elements) {
        if (!element) continue;
        for (auto& record : *element->GetAxialList()) {
            if (!record || record->GetType() != 2) continue;
            record->SetAxialValue(0.0);
            if (std::fabs(record->GetLoadcaseFac()) > 0.0) group->AddLoadNo(record->GetLoadcaseNo());
        }
    }

    int result = 0;
    CModel* model = structure->GetModelPtr(m_ModelNo);
    std::unique_ptr<CFrame> frame;
    if (model) {
        result = 1;
        // Records whose factors are all zero name no load case: there is nothing to solve, and
        // every such record keeps the value 0.0 set above.
        if (!group->GetLoadNoArray()->empty()) {
            frame = std::make_unique<CFrame>(model, group.get(), structure, nullptr);
            frame->SetAnalysisNo(0);
            frame->SetMemResBasePtr(store.get());
            store->SetFrame(frame.get());
            frame->UpdatePointers(0);
            Show(progress, "Running pre-analysis");
            if (frame->RunSystemAnalysis(progress) == 0) result = 0;
            if (result == 1) {
                Show(progress, "Calculating reaction forces!");
                if (frame->CalcReactionForces() == 0) result = 0;
            }
            if (result == 1) {
                Show(progress, "Calculating section forces!");
                if (frame->CalcSectionForces() == 0) result = 0;
            }
        }
    }
    if (result == 1) {
        for (CElement* element : *elements) {
            if (!element) continue;
            const double xOverL = FirstSectionXoverL(element);
            for (auto& record : *element->GetAxialList()) {
                if (!record || record->GetType() != 2) continue;
                double value = 0.0;
                if (!AxialFromStore(store.get(), element->GetNo(), xOverL, *record, &value)) value = 0.0;
                record->SetAxialValue(value);
            }
            element->CalcAxialForce();
        }
    }
    store->SetFrame(nullptr);
    store.reset();
    group.reset();
    frame.reset();
    return result;
}

int CAnalysis::LoadAxialForces(CStructure* structure, const std::vector<CElement*>* elements,
                               vx::CStaticText* /*progress*/, std::string* warnings) {
    CMemResBase* store = structure ? structure->GetMemResBasePtr() : nullptr;
    if (!elements) return 0;
    std::string text;
    int misses = 0;
    for (CElement* element : *elements) {
        if (!element) continue;
        const double xOverL = FirstSectionXoverL(element);
        for (auto& record : *element->GetAxialList()) {
            if (!record || record->GetType() != 3) continue;
            double value = 0.0;
            if (!AxialFromStore(store, element->GetNo(), xOverL, *record, &value)) {
                value = 0.0;
                if (++misses <= kMaxMissLines)
                    text += vx::Format("%s%i%s%i", "Axial force results not found for element: ", element->GetNo(),
                                       ", loadcase no. ", record->GetLoadcaseNo()) +
                            "\r\n";
            }
            record->SetAxialValue(value);
        }
        element->CalcAxialForce();
    }
    if (warnings) *warnings += text;
    return 1;
}
