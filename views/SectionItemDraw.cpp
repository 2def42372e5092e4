// The section items a key-section drawing walks whose shapes are not built yet: shear areas and
// torsion areas. The key section's layers already call them in their order, so each draws nothing
// until its geometry exists and the layer order stays as it will be.
#include "design/PrestGroup.h"
#include "design/ReinfGroup.h"
#include "design/ShearArea.h"
#include "design/ShearReinf.h"
#include "design/SubArea.h"
#include "design/TorsionArea.h"

void CShearArea::DrawMe(vx::CDC*, int, CWorkSection*, CDesignDrawAtt*) {}
void CTorsionArea::DrawMe(vx::CDC*, int, CWorkSection*, CDesignDrawAtt*) {}
