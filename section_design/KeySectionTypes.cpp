// The reinforcement and stirrup types a design calculation chose, taken back from the work section
// it designed into its key section. The work section's objects answer with their records' types.
#include "section_design/KeySectionTypes.h"

#include "design/ReinfGroup.h"
#include "design/ShearReinf.h"
#include "geometry/KeySection.h"
#include "section_design/WorkSection.h"

namespace {

// Walks both lists in parallel and hands each record's type to the key section's object; false at
// the first pair that is missing, has no record or a record type below 1.
template <class Object, class TypeOf, class Take>
bool TakeTypes(std::vector<std::unique_ptr<Object>>& keyList, std::vector<std::unique_ptr<Object>>& workList,
               TypeOf typeOf, Take take)
{
    for (size_t i = 0; i < keyList.size() && i < workList.size(); ++i) {
        Object* key = keyList[i].get();
        Object* work = workList[i].get();
        const int type = work ? typeOf(*work) : 0;
        if (!key || type < 1)
            return false;
        take(*key, type);
    }
    return true;
}

}  // namespace

void CopyReinfTypes(CKeySection* key, CWorkSection* work)
{
    if (!key || !work)
        return;
    const bool groupsDone = TakeTypes(
        *key->GetReinfGroupList(), *work->GetReinfGroupList(),
        [](const CReinfGroup& g) { return g.GetReinfGroupRes() ? g.GetReinfGroupRes()->GetReinfTypeNo() : 0; },
        [](CReinfGroup& g, int type) { g.SetReinfTypeNo(type); });
    if (!groupsDone)
        return;
    TakeTypes(
        *key->GetShearReinfList(), *work->GetShearReinfList(),
        [](const CShearReinf& s) { return s.GetShearReinfRes() ? s.GetShearReinfRes()->GetShearReinfTypeNo() : 0; },
        [](CShearReinf& s, int type) { s.SetShearReinfTypeNo(type); });
}
