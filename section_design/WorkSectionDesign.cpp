// CWorkSection: the design of the section for the forces of one design section.
//
// One calculation (CalcSectionDesign) runs these phases, in order:
//  1. PrepareForDesignCalculations: the sets are checked, the temporary lists, the steel's second
//     moments and the shear and torsion areas made ready. A missing set ends the calculation with 6
//     before any record is made.
//  2. The design pass (private CalcSectionDesign): limit state by limit state (1, 2, 3) and force by
//     force, the longitudinal reinforcement is stepped until the strain and crack limits hold
//     (CalcDesignForNandM), then shear and torsion are designed and the stirrups stepped to their
//     requirements. Every record of the design forces is deleted at its end, so that the result
//     pass makes them from the types chosen.
//  3. The result pass (CalcSectionResults): the same forces again, each force's final results in
//     its own record, which stays attached to the force for the caller to store.
// Invariants:
//  a. A record is only ever deleted after the section's design objects have let go of it
//     (DropForceResults), so no group reads a type from a deleted record.
//  b. A force's components are changed while it is worked on (moved to the attack point, and
//     inside the iteration) and are given back whatever way its work ends (ForceKeeper).
//  c. The caller owns every force and record; the passes only attach, detach and replace records.
#include <memory>
#include <vector>

#include "design/DesPar.h"
#include "design/DesignSetup.h"
#include "design/ReinfGroup.h"
#include "design/SectionRes.h"
#include "design/ShearArea.h"
#include "design/ShearReinf.h"
#include "design/TorsionArea.h"
#include "section_design/WorkSection.h"
#include "model/Force.h"
#include "model/Loadcomb.h"
#include "model/SortCombLine.h"
#include "model/Structure.h"
#include "platform/Format.h"
#include "platform/Progress.h"

namespace {

constexpr int kFailure = 0, kDone = 1, kPassed = 3, kMissing = 6;
constexpr int kKindError = 3, kKindWarning = 2;
constexpr int kLimitStates[] = {1, 2, 3};

// Gives a force its six components back when its work ends, however it ends.
class ForceKeeper {
public:
    explicit ForceKeeper(CForce* force) : m_force(force) { m_force->GetForces(m_kept); }
    ~ForceKeeper() { m_force->SetForces(m_kept); }
    ForceKeeper(const ForceKeeper&) = delete;
    ForceKeeper& operator=(const ForceKeeper&) = delete;

private:
    CForce* m_force;
    double m_kept[6];
};

// Where a force's buckling setting (buckling design, buckling model) comes from, by its code; keep
// in code order. A code without a row keeps the setting of the force before it in the pass.
enum class BucklingFrom { Fixed, Loadcomb, LoadcombInDesign, SortLine };
struct BucklingRow {
    int first, last;
    BucklingFrom from;
};
const BucklingRow kBucklingRows[] = {
    {2, 2, BucklingFrom::Loadcomb},
    {12, 12, BucklingFrom::LoadcombInDesign},  // the result pass keeps the previous setting
    {16, 16, BucklingFrom::Fixed},             // the section design set alone, model 0
    {41, 52, BucklingFrom::SortLine},
};
constexpr int kFixedBucklingDesign = 100;

void TakeBucklingSetting(const CStructure* structure, const CForce& force, bool designPass, int setting[2]) {
    const int code = force.GetCode();
    for (const BucklingRow& row : kBucklingRows) {
        if (code < row.first || code > row.last) continue;
        switch (row.from) {
        case BucklingFrom::Fixed:
            setting[0] = kFixedBucklingDesign;
            setting[1] = 0;
            return;
        case BucklingFrom::LoadcombInDesign:
            if (!designPass) return;
            [[fallthrough]];
        case BucklingFrom::Loadcomb:
            if (const CLoadcomb* comb = structure ? structure->GetLoadcombPtr(force.GetLoadCombNo()) : nullptr) {
                setting[0] = comb->GetBucklDes();
                setting[1] = comb->GetBucklModel();
            }
            return;
        case BucklingFrom::SortLine:
            if (const CSortCombLine* line = structure ? structure->GetSortCombLinePtr(force.GetLoadCombNo()) : nullptr) {
                setting[0] = line->GetBucklDes();
                setting[1] = line->GetBucklModel();
            }
            return;
        }
    }
}

void Step(vx::CProgressDlg* progress) {
    if (progress) progress->StepIt();
}

}  // namespace

int CWorkSection::CalcSectionDesign(std::vector<CForce*>* allForces, std::vector<CForce*>* designForces,
                                    int* typesChanged, const CDesignSetup* setup, vx::CProgressDlg* progress) {
    if (!allForces || !designForces || !setup) return kFailure;
    int unused = 0;
    if (!typesChanged) typesChanged = &unused;
    // Without its sets the section cannot be designed: nothing may pass for a designed section.
    if (!PrepareForDesignCalculations()) return kMissing;
    if (progress) {
        const int n = static_cast<int>(designForces->size());
        progress->SetRange(0, setup->GetLockTypes() ? n : 2 * n);
        progress->SetStep(1);
    }
    CalcSectionDesign(setup, allForces, designForces, typesChanged, progress);
    const int result = CalcSectionResults(setup, allForces, designForces, progress);
    return result > 0 ? kPassed : result;
}

int CWorkSection::PrepareForDesignCalculations() {
    if (!DoSelMatParamSetsExist() || !DoSelDesParamSetsExist()) {
        if (m_Structure)
            m_Structure->SendMessageA(
                vx::Format("Material parameter or design parameter set missing for reference line %d at station %.3lf!",
                           m_RefLineNo, m_StationNo),
                kKindError, 1);
        return 0;
    }
    // Made afresh: the lists append, and the section may come with lists made before.
    ClearTempLists();
    MakeTempLists();
    CalculateIs();
    for (const auto& a : m_ShearAreaList)
        if (a && a->PrepareForDesignCalculations() == 0) return 0;
    for (const auto& a : m_TorsionAreaList)
        if (a && a->PrepareForDesignCalculations() == CTorsionArea::kFailed) return 0;
    return 1;
}

int CWorkSection::CleanUpAfterDesignCalculations() {
    ClearTempLists();
    return 1;
}

void CWorkSection::DropForceResults(const std::vector<CForce*>& forces) {
    SetResObjectsToNull();
    for (CForce* f : forces)
        if (f) std::unique_ptr<CSectionRes>(f->SetSectionResPtr(nullptr));
}

void CWorkSection::SelectFirstReinfTypes(int ordinaryFirst, int shearFirst, int* typesChanged,
                                         std::vector<CForce*>* allForces) {
    bool dropped = false;
    const auto dropOnce = [&]() {
        if (dropped) return;
        dropped = true;
        if (allForces) DropForceResults(*allForces);
    };
    if (ordinaryFirst) {
        for (const auto& g : m_ReinfGroupList) {
            if (!g || g->GetReinfTypeLock() || g->GetReinfTypeNo() == g->GetTypeNoInArray(0)) continue;
            dropOnce();
            *typesChanged = 1;
            g->SetSelTypeIndex(0);
        }
    }
    if (*typesChanged) {
        ClearTempLists();
        MakeTempLists();
    }
    if (shearFirst) {
        for (const auto& s : m_ShearReinfList) {
            if (!s || s->GetShearReinfTypeLock() || s->GetShearReinfTypeNo() == s->GetTypeNoInArray(0)) continue;
            dropOnce();
            s->SetSelTypeIndex(0);
        }
    }
}

// Slenderness asked for, a section in compression, and no source gives a buckling length (the
// section design set's are 0 by default): the second-order moment is 0 without a word unless
// this says so, once per section.
void CWorkSection::WarnNoBucklingLengths(const CForce& force, int slender) {
    constexpr int kNormalForce = 1, kWarning = 2, kShow = 1;
    constexpr double kNoForce = 1e-6;  // kN
    if (!slender || m_NoLengthsSaid || !m_Structure || m_LeX > 0.0 || m_LeY > 0.0) return;
    if (!(force.GetForce(kNormalForce) < -kNoForce)) return;
    m_NoLengthsSaid = true;
    const CSectDesPar* set = m_Structure->GetSectDesParPtr(m_SectDesParNo);
    m_Structure->SendMessageA(
        vx::Format("Section at reference line %d, station %.3lf: slenderness is on, but no source gives a buckling "
                   "length (section design set %d '%s', the element's BUCKLING data, buckling analyses): LeX and LeY "
                   "are 0, so no second-order moment is computed. Give the buckling lengths (DPSECT values 3 and 4, "
                   "or BUCKLING)!",
                   m_RefLineNo, m_StationNo, m_SectDesParNo, set ? set->GetName().c_str() : ""),
        kWarning, kShow);
}

int CWorkSection::StartForce(CForce* force, const std::vector<CForce*>& allForces, const CDesignSetup& setup,
                             int designPass, int bucklingSetting[2], double q[3], vx::CProgressDlg* progress) {
    TransformForces(force);
    CForce* longTerm = FindLongTermForce(*force, allForces);
    // Loading a record hands its types to the groups, and through them to the record the groups
    // point at: they must let go of the previous force's record first.
    SetResObjectsToNull();
    SetForce(force, longTerm);

    TakeBucklingSetting(m_Structure, *force, designPass != 0, bucklingSetting);
    double table[2][3] = {};
    if (m_Structure)
        m_Structure->CalculateBucklingLenghts(bucklingSetting[0], force->GetElementNo(), m_SectDesParNo, table,
                                              bucklingSetting[1]);
    m_LeX = table[1][0];
    m_LeY = table[0][0];
    WarnNoBucklingLengths(*force, setup.GetSlender());
    if (m_SectionRes) {
        m_SectionRes->SetLeX(m_LeX);
        m_SectionRes->SetLeY(m_LeY);
    }

    q[0] = q[1] = q[2] = 0.0;
    Step(progress);
    ResetResults();
    if ((setup.GetShear() || setup.GetTorsion()) && !DistributeShearForces()) return kFailure;
    if (!CalcPrestressExternalForces()) return kFailure;
    CalcReinfDepSlenderness(force->GetLimitState(), setup.GetSlender());
    if (CalcLoadDepProperties(setup.GetSlender(), setup.GetTorsion()) == kMissing) return kMissing;
    CalcAddSlenderMoments(setup.GetSlender());
    return kDone;
}

int CWorkSection::CalcSectionDesign(const CDesignSetup* setup, std::vector<CForce*>* allForces,
                                    std::vector<CForce*>* designForces, int* typesChanged,
                                    vx::CProgressDlg* progress) {
    const int lockTypes = setup->GetLockTypes(), lockShear = setup->GetLockShearTypes();
    if (lockTypes && ((!setup->GetShear() && !setup->GetTorsion()) || lockShear)) return kPassed;
    if ((!lockTypes && setup->GetOrdFirstType()) || (!lockShear && setup->GetShearFirstType()))
        SelectFirstReinfTypes(setup->GetOrdFirstType(), setup->GetShearFirstType(), typesChanged, allForces);

    int bucklingSetting[2] = {0, 0};
    for (int limitState : kLimitStates) {
        for (CForce* force : *designForces) {
            if (!force) return kFailure;
            if (force->GetLimitState() == limitState) {
                ForceKeeper keeper(force);
                // A fresh record is made from the types as they now stand.
                if (*typesChanged) DropForceResults({force});
                double q[3];
                const int started = StartForce(force, *allForces, *setup, 1, bucklingSetting, q, progress);
                if (started != kDone) return started;
                if (CalcDesignForNandM(q, setup, typesChanged) == kMissing) return kMissing;
                if (CalcDesignForVandT(q, setup, typesChanged) == kMissing) return kMissing;
            }
            StepShearReinfToRequirements(setup, typesChanged);
        }
    }
    DropForceResults(*designForces);
    return kPassed;
}

int CWorkSection::CalcSectionResults(const CDesignSetup* setup, std::vector<CForce*>* allForces,
                                     std::vector<CForce*>* designForces, vx::CProgressDlg* progress) {
    const int slender = setup->GetSlender(), shear = setup->GetShear(), torsion = setup->GetTorsion();
    int bucklingSetting[2] = {0, 0};
    for (int limitState : kLimitStates) {
        for (CForce* force : *designForces) {
            if (!force) return kFailure;
            if (force->GetLimitState() != limitState) continue;
            ForceKeeper keeper(force);
            double q[3];
            const int started = StartForce(force, *allForces, *setup, 0, bucklingSetting, q, progress);
            if (started != kDone) return started;
            CalcAddSlenderMoments(slender);
            const int carried = CalcResultsForNandM(q, slender);
            TellForceNotCarried(carried);
            if (carried == kPassed) CalcResultsForVandT(q, shear, torsion);
        }
    }
    return kDone;
}
