#pragma once
// The "Material properties" sheet: four pages chosen by the model's concrete code (concrete,
// reinforcement, tendons, steel), made with the model, shown modally on the first page and
// destroyed afterwards. A code outside 101 to 106 gives a sheet without pages, which cannot be
// shown (the platform's -1).
#include <memory>
#include <vector>

#include "platform/ui/PropertySheet.h"

class CStructure;

namespace vx {

// The pages of the code in the order they are added; empty for a code without a row.
std::vector<std::unique_ptr<CPropertyPage>> MakeMaterialPages(CStructure* structure, int code);

// Runs the sheet on the model; the sheet's modal result.
int RunMaterialSheet(CStructure* structure);

}  // namespace vx
