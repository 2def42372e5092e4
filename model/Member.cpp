#include "model/Member.h"

#include "model/Element.h"

CMember::CMember(const CMember& other) : m_No(other.m_No), m_Type(other.m_Type), m_Name(other.m_Name) {
    m_Elements.reserve(other.m_Elements.size());
    for (CElement* element : other.m_Elements) {
        if (!element) continue;
        m_OwnedCopies.push_back(std::make_unique<CElement>(*element));
        m_Elements.push_back(m_OwnedCopies.back().get());
        m_ElementNos.push_back(element->GetNo());
    }
}

CMember::~CMember() = default;

void CMember::AddElement(CElement* element) {
    if (!element) return;
    const int no = element->GetNo();
    // The listed numbers are the member's own: a listed element may have been freed since.
    for (size_t i = 0; i < m_ElementNos.size(); ++i) {
        const int listed = m_ElementNos[i];
        if (listed == no) {
            // Replaced in place; the old element stays with its owner.
            m_Elements[i] = element;
            return;
        }
        if (listed > no) {
            m_Elements.insert(m_Elements.begin() + static_cast<std::ptrdiff_t>(i), element);
            m_ElementNos.insert(m_ElementNos.begin() + static_cast<std::ptrdiff_t>(i), no);
            return;
        }
    }
    m_Elements.push_back(element);
    m_ElementNos.push_back(no);
}

void CMember::RebindByNumber(const std::function<CElement*(int)>& find) {
    std::vector<CElement*> bound;
    std::vector<int> nos;
    for (int no : m_ElementNos) {
        if (CElement* element = find(no)) {
            bound.push_back(element);
            nos.push_back(no);
        }
    }
    m_Elements.swap(bound);
    m_ElementNos.swap(nos);
    m_OwnedCopies.clear();
}

void CMember::RebindElements(const std::vector<std::unique_ptr<CElement>>* elements) {
    RebindByNumber([elements](int no) -> CElement* {
        if (!elements) return nullptr;
        for (const auto& candidate : *elements)
            if (candidate && candidate->GetNo() == no) return candidate.get();
        return nullptr;
    });
}

void CMember::RemoveElementsIf(const std::function<bool(const CElement*)>& doomed) {
    for (size_t i = m_Elements.size(); i-- > 0;) {
        if (doomed(m_Elements[i])) {
            m_Elements.erase(m_Elements.begin() + static_cast<std::ptrdiff_t>(i));
            m_ElementNos.erase(m_ElementNos.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}
