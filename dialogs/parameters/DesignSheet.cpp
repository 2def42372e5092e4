// The design-parameter sheet's pages by concrete code.
#include "dialogs/parameters/DesignSheet.h"

#include "dialogs/parameters/DpPages.h"
#include "dialogs/parameters/DpSectPages.h"
#include "model/Structure.h"

namespace vx {

// Only code 105 gets the Ec2 pages; any other value, an unknown one included, falls to the plain
// set. The steel page serves both sets and is added last, so there are five pages either way.
std::vector<std::unique_ptr<CPropertyPage>> MakeDesignPages(CStructure* structure, int code) {
    std::vector<std::unique_ptr<CPropertyPage>> p;
    if (code == 105) {
        p.push_back(std::make_unique<CDpSectEc2Page>(structure));
        p.push_back(std::make_unique<CDpConcrEc2Page>(structure));
        p.push_back(std::make_unique<CDpReinfEc2Page>(structure));
        p.push_back(std::make_unique<CDpTendEc2Page>(structure));
    } else {
        p.push_back(std::make_unique<CDpSectPage>(structure));
        p.push_back(std::make_unique<CDpConcrPage>(structure));
        p.push_back(std::make_unique<CDpReinfPage>(structure));
        p.push_back(std::make_unique<CDpTendPage>(structure));
    }
    p.push_back(std::make_unique<CDpSteelPage>(structure));
    return p;
}

// The pages read the model's code: without a model nothing shows.
int RunDesignSheet(CStructure* structure) {
    if (!structure) return 0;
    // The vector owns the pages and is declared before the sheet, so the sheet, which is handed
    // bare pointers, is destroyed first and does not outlive its pages.
    auto pages = MakeDesignPages(structure, structure->GetConcrCode());
    CPropertySheet sheet("Design parameters");
    for (const auto& page : pages) sheet.AddPage(page.get());
    return sheet.DoModal();
}

}  // namespace vx
