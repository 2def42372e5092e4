// The drawing settings a work section owns. They are drawing records, so they are made and
// deleted on the drawing floor; the work section itself only names their type.
#include "section_design/WorkSection.h"
#include "views/DesignDrawAtt.h"

CDesignDrawAtt* CWorkSection::NewDrawAtt(const CDesignDrawAtt* source)
{
    return source ? new CDesignDrawAtt(*source) : new CDesignDrawAtt();
}

void CWorkSection::DeleteDrawAtt(CDesignDrawAtt* att) { delete att; }
