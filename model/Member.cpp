#include "model/Member.h"

#include "analysis/Element.h"

CMember::CMember(const CMember& other) : m_No(other.m_No), m_Type(other.m_Type), m_Name(other.m_Name) {
    m_Elements.reserve(other.m_Elements.size());
    for (CElement* element : other.m_Elements) {
        if (!element) continue;
        m_OwnedCopies.push_back(std::make_unique<CElement>(*element));
        m_Elements.push_back(m_OwnedCopies.back().get());
    }
}

CMember::~CMember() = default;

void CMember::AddElement(CElement* element) {
    if (!element) return;
    const int no = element->GetNo();
    for (auto it = m_Elements.begin(); it != m_Elements.end(); ++it) {
        const int listed = (*it)->GetNo();
        if (listed == no) {
            // Replaced in place; the old element stays with its owner.
            *it = element;
            return;
        }
        if (listed > no) {
            m_Elements.insert(it, element);
            return;
        }
    }
    m_Elements.push_back(element);
}

void CMember::RebindElements(const std::vector<std::unique_ptr<CElement>>* elements) {
    std::vector<CElement*> bound;
    for (CElement* element : m_Elements) {
        if (!element || !elements) continue;
        for (const auto& candidate : *elements) {
            if (candidate && candidate->GetNo() == element->GetNo()) {
                bound.push_back(candidate.get());
                break;
            }
        }
    }
    m_Elements.swap(bound);
    m_OwnedCopies.clear();
}
