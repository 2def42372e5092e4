/*
 * Adds a load case or combination to the model only while its number is free there, so a repeated
 * call leaves the existing one untouched and returns 0.
 */
#include "model/ExternalCase.h"

#include <memory>

#include "model/Id.h"
#include "model/Loadcase.h"
#include "model/Loadcomb.h"
#include "model/Structure.h"
#include "platform/Utf8.h"

namespace vx {

int CreateExternal(CStructure& s, int kind, int no, const std::string& name) {
    if (kind == 1 && !s.GetLoadcasePtr(no)) {
        auto lc = std::make_unique<CLoadcase>(no, vx::FirstBytes(name, 30), 1);
        lc->SetExternal(1);
        // The mark is set before this move, because lc is empty afterwards.
        s.AddLoadcase(std::move(lc));
        return CID_ALL_LOADCASES;
    }
    if (kind == 2 && !s.GetLoadcombPtr(no)) {
        auto comb = std::make_unique<CLoadcomb>(no, vx::FirstBytes(name, 30), 1);
        comb->SetExternal(1);
        s.AddLoadcomb(std::move(comb));
        return CID_ALL_ORD_LOADCOMB;
    }
    return 0;
}

}  // namespace vx
