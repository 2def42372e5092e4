// CMemResBase: the section design results read back as a list (kind 10). Kept apart from the
// store's tree code: it reads the tree through the store's public look-ups only.
#include "design/SectionRes.h"
#include "model/MemResBase.h"

int CMemResBase::RetrieveSectionResList(int, int, int element, double xOverL, int code,
                                        std::vector<std::unique_ptr<CSectionRes>>* list) const {
    if (!list) return 1;
    const CMemResNode* codeNode = GetCodeResNode(RES_ITEM_SECTION_RES, code);
    if (!codeNode) return 1;
    for (int n = 0; n < codeNode->GetSize(); ++n) {
        const CMemResNode* numberNode = codeNode->GetChild(n);
        const CMemResNode* elementNode = numberNode ? numberNode->GetChildByID(element) : nullptr;
        const CMemResNode* section = elementNode ? elementNode->GetChildByData(xOverL) : nullptr;
        const CMemResSectionRes* held = section ? section->GetPayload<CMemResSectionRes>() : nullptr;
        if (!held || !held->Get()) continue;
        list->push_back(std::make_unique<CSectionRes>(*held->Get()));
    }
    return 1;
}
