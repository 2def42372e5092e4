// The work section a design computes on, made for a place of the model (see
// model/StructureReinfTypes.h for the place).
//
// Steps of CreateWorkSection, in order:
//  1. Refuse a kind other than 0 and 1, and a model without a result store.
//  2. Make a temporary key section for the place (TempKeySectionAt); on a reference line numbered
//     1 or more a kind-1 place must also lie on an element design section, else "Element not
//     found" is shown and nothing is made.
//  3. Refuse a section that is not of concrete.
//  4. Build the work section from the temporary section, which is then deleted (a unique_ptr,
//     so that no return path leaks it).
//  5. On a reference line numbered 1 or more, give the groups and stirrups the types of the
//     stored design result at the element place (LoadReinfTypesFromResults).
//  6. Prestress from tendons: drop the groups entered by hand unless the setup keeps them, and
//     make the groups of the tendons unless the setup leaves them out (CreatePrestByTendons).
//  7. Compute the work section (Update(0)): its groups laid out, its steel summed and its
//     properties ready, so that no caller computes on a section half made. A failing part is the
//     section's to report; the section is handed over all the same.
#include <memory>
#include <string>

#include "design/DesignSetup.h"
#include "design/Tendon.h"
#include "geometry/KeySection.h"
#include "model/Structure.h"
#include "model/StructureReinfTypes.h"
#include "platform/MessageBox.h"
#include "section_design/WorkSection.h"

namespace {

// The update kind of a section interpolated for the design, and the material type of concrete.
constexpr int kDesignInterpolation = 2;
constexpr int kConcrete = 1;

// Result codes whose stored design results give a work section its reinforcement types, in the
// order they are tried: load combinations, external combinations, code 15, then the extremes of
// the six section forces of sorted combinations.
constexpr int kWorkSectionTypeCodes[] = {2, 12, 15, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52};

}  // namespace

CWorkSection* CStructure::CreateWorkSection(int, int kind, int no, double position, int, CDesignDrawAtt* drawAtt,
                                            CDesignSetup* setup, int) {
    if ((kind != 0 && kind != 1) || !GetMemResBasePtr()) return nullptr;
    bool missing = false;
    ElementPlace place;
    std::unique_ptr<CKeySection> key =
        TempKeySectionAt(*this, kind, no, position, kDesignInterpolation, true, &missing, &place);
    if (missing) {
        // A station between design sections has no forces or results to design for.
        vx::MessageBox("Element not found", "", vx::MB_OK | vx::MB_ICONERROR);
        return nullptr;
    }
    if (!key || key->GetMatType() != kConcrete) return nullptr;
    auto* work = new CWorkSection(this, *key, drawAtt);
    if (place.onNumberedLine) LoadReinfTypesFromResults(*this, 0, place.element, place.xOverL, work);

    // Without a setup the tendons are computed with every long-term loss and the hand groups kept.
    int lossSelection = CTendon::kDefaultLossCode, calcTendons = 1, givenTendons = 1;
    if (setup) {
        calcTendons = setup->GetCalcTendons();
        givenTendons = setup->GetGivenTendons();
        lossSelection = setup->GetTendonLossCode();
    }
    if (!givenTendons) work->EmptyPrestGroupList();
    if (calcTendons) {
        if (kind == 0) {
            work->SetXoverL(position);
            work->SetElNo(no);
        }
        std::string messages;  // the tendons' strains are not shown here
        work->CreatePrestByTendons(lossSelection, 0, 1, &messages);
    }
    work->Update(0);
    return work;
}

void LoadReinfTypesFromResults(CStructure& structure, int lead, int elementNo, double xOverL,
                               CWorkSection* workSection) {
    const CMemResBase* store = structure.GetMemResBasePtr();
    if (!store || !workSection) return;
    if (auto result = FirstStoredResult(*store, lead, structure.GetNo(), elementNo, xOverL, kWorkSectionTypeCodes))
        TakeReinfTypes(*result, *workSection);
}
