// CForce: the section design result a force makes for itself.
#include "model/Force.h"

#include "design/SectionRes.h"

CSectionRes* CForce::CreateSectionRes(CWorkSection* section) {
    m_SectionRes.Reset();
    m_SectionRes.Reset(new CSectionRes(this, section));
    return m_SectionRes.Get();
}
