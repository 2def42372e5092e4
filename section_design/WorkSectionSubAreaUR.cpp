// The utilisation flags of the work section's sub-areas after a design: each sub-area compares
// the stirrup areas its record asks for with those its faces hold.
#include "design/SubArea.h"
#include "section_design/WorkSection.h"

int CWorkSection::CalcSubAreaUR()
{
    for (const auto& a : m_SubAreaList)
        if (a->CalcUR() == CSubArea::kFailed)
            return CSubArea::kFailed;
    return CSubArea::kDone;
}
