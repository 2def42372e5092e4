/*
 * Sorts section types by number range and builds a key section in two steps: FrameSectionParams
 * turns a type and four dimensions into the parameter array, which MakeFrameSection then takes as
 * given, without checking the type.
 */
#include "command/FrameSection.h"

#include "geometry/KeySection.h"
#include "platform/Utf8.h"

namespace {

constexpr size_t kNameLength = 30;

}  // namespace

bool IsFrameSectionType(int type) {
    return (type >= 1 && type <= 5) || type == 20 || type == 21 || (type >= 99 && type <= 599) ||
           (type >= 999 && type <= 2999);
}

// These types pass IsFrameSectionType too, so a caller needs both tests to know that a type has a
// cross-section.
bool IsTypeWithoutSection(int type) { return type >= 1006 && type <= 2999; }

void FrameSectionParams(int type, const double dims[4], double* params) {
    for (int i = 0; i < CKeySection::kParamCount; ++i) params[i] = 0.0;
    params[0] = dims[0];
    params[1] = dims[1];
    // The ranges start at 100 and 1000, so 99 and 999 keep two dimensions: type 99 with 300, 500,
    // 10, 12 gives 300, 500, 0, 0.
    const bool four =
        type == 1 || type == 4 || type == 5 || (type >= 100 && type <= 599) || (type >= 1000 && type <= 2999);
    if (four || type == 20 || type == 21) params[2] = dims[2];
    if (four) params[3] = dims[3];
}

std::unique_ptr<CKeySection> MakeFrameSection(CStructure* structure, double station, int type, const std::string& name,
                                              double youngsModulus, double poisson, const double* params) {
    auto ks = std::make_unique<CKeySection>(station, type, vx::FirstBytes(name, kNameLength));
    ks->SetStructure(structure);
    ks->SetMatType(0);
    ks->SetMatParNo(0);
    ks->SetDesParNo(0);
    ks->SetSectDesParNo(0);
    ks->SetYoungsModulus(youngsModulus);
    ks->SetPoisson(poisson);
    ks->SetParam(params);
    // Comes after the setters, so the properties are computed from the values set above.
    ks->CalcSectionProp(0);
    return ks;
}
