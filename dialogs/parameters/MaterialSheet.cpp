// The material sheet's pages by concrete code, one row per code.
#include "dialogs/parameters/MaterialSheet.h"

#include "dialogs/parameters/MpConcrPages.h"
#include "dialogs/parameters/MpSteelPages.h"
#include "model/Structure.h"

namespace vx {

namespace {

using Pages = std::vector<std::unique_ptr<CPropertyPage>>;

// The code goes on to the concrete page alone, because that one page serves 101, 102 and 104 and
// changes its form and its line under 104.
Pages NsPages(CStructure* s, int code) {
    Pages p;
    p.push_back(std::make_unique<CMpConcrPage>(s, code));
    p.push_back(std::make_unique<CMpReinfPage>(s));
    p.push_back(std::make_unique<CMpTendPage>(s));
    p.push_back(std::make_unique<CMpSteelPage>(s));
    return p;
}

// The code stays unnamed here: the page takes none, but the signature must match CodeRow::make to
// stand in the table.
Pages SwePages(CStructure* s, int) {
    Pages p;
    p.push_back(std::make_unique<CMpConcrSwePage>(s));
    p.push_back(std::make_unique<CMpReinfPage>(s));
    p.push_back(std::make_unique<CMpTendPage>(s));
    p.push_back(std::make_unique<CMpSteelPage>(s));
    return p;
}

Pages Ec2Pages(CStructure* s, int) {
    Pages p;
    p.push_back(std::make_unique<CMpConcrEc2Page>(s, 105));
    p.push_back(std::make_unique<CMpReinfEc2Page>(s));
    p.push_back(std::make_unique<CMpTendEc2Page>(s));
    p.push_back(std::make_unique<CMpSteelPage>(s));
    return p;
}

// The concrete form of 106 is made without the model: it has nothing to show.
Pages AashtoPages(CStructure* s, int) {
    Pages p;
    p.push_back(std::make_unique<CMpConcrAashtoPage>());
    p.push_back(std::make_unique<CMpReinfEc2Page>(s));
    p.push_back(std::make_unique<CMpTendEc2Page>(s));
    p.push_back(std::make_unique<CMpSteelPage>(s));
    return p;
}

struct CodeRow {
    int code;
    Pages (*make)(CStructure* s, int code);
};
// Each code may stand once, since the search stops at the first match.
constexpr CodeRow kCodes[] = {{101, NsPages}, {102, NsPages},  {103, SwePages},
                              {104, NsPages}, {105, Ec2Pages}, {106, AashtoPages}};

}  // namespace

// A linear search; with code 0, for example, no row matches and the vector comes back empty.
Pages MakeMaterialPages(CStructure* structure, int code) {
    for (const CodeRow& row : kCodes)
        if (row.code == code) return row.make(structure, code);
    return {};
}

// The vector owns the pages and the sheet gets bare pointers, so the vector must outlive DoModal.
// Being declared before the sheet, it is also destroyed after it. A null model turns into code 0,
// which has no row.
int RunMaterialSheet(CStructure* structure) {
    Pages pages = MakeMaterialPages(structure, structure ? structure->GetConcrCode() : 0);
    CPropertySheet sheet("Material properties");
    for (const auto& page : pages) sheet.AddPage(page.get());
    return sheet.DoModal();
}

}  // namespace vx
