#pragma once
// The "Design parameters" sheet: five pages chosen by the model's concrete code (section,
// concrete, reinforcement, tendons, steel), made with the model, shown modally on the first page
// and destroyed afterwards. Code 105 has its own pages; every other code the plain ones.
#include <memory>
#include <vector>

#include "platform/ui/PropertySheet.h"

class CStructure;

namespace vx {

// The pages of the code in the order they are added.
std::vector<std::unique_ptr<CPropertyPage>> MakeDesignPages(CStructure* structure, int code);

// Runs the sheet on the model; the sheet's modal result.
int RunDesignSheet(CStructure* structure);

}  // namespace vx
