// The section items a key-section drawing walks whose shapes are not built yet: shear areas. The
// key section's layers already call them in their order, so each draws nothing until its
// geometry exists and the layer order stays as it will be.
#include "design/ShearArea.h"

void CShearArea::DrawMe(vx::CDC*, int, CWorkSection*, CDesignDrawAtt*) {}
