/*
 * Lets the shared page steps work on sets of one type T through base-class pointers. The model's
 * list owns the sets; the adapter only borrows the list and the structure, so both must outlive
 * it. A null list is allowed and behaves as an empty one.
 */
#pragma once
// IParList over one of the model's set lists (ObjList<T>), with the kind's first free number.
#include <memory>

#include "design_app/parameter_sheet/ParPage.h"
#include "model/ObjList.h"
#include "model/Structure.h"

namespace vx::design {

template <class T>
class ParList : public IParList {
public:
    using FirstFreeFn = int (CStructure::*)() const;
    ParList(CStructure* s, ObjList<T>* list, FirstFreeFn firstFree) : m_s(s), m_list(list), m_firstFree(firstFree) {}

    bool Exists() const override { return m_list != nullptr; }
    int Count() const override { return m_list ? m_list->GetCount() : 0; }
    CParSetBase* At(int index) const override { return m_list ? m_list->GetAtIndex(index) : nullptr; }
    CParSetBase* Find(int no) const override {
        if (!m_list) return nullptr;
        for (T* set : *m_list)
            if (set->GetNo() == no) return set;
        return nullptr;
    }
    int FirstFreeNo() const override { return (m_s->*m_firstFree)(); }
    // Keeps the list sorted by number: with 1, 3 and 7 present, 5 goes before 7 and 9 to the end.
    // An equal number would be added after the existing one, so the caller erases that first. The
    // set must really be a T, as the cast is unchecked.
    CParSetBase* InsertByNo(std::unique_ptr<CParSetBase> set) override {
        if (!m_list || !set) return nullptr;
        std::unique_ptr<T> own(static_cast<T*>(set.release()));
        const int no = own->GetNo();
        for (auto p = m_list->GetHeadPosition(); p; p = m_list->Next(p))
            if (m_list->GetAt(p)->GetNo() > no) return m_list->InsertBefore(p, std::move(own));
        return m_list->AddTail(std::move(own));
    }
    void Erase(const CParSetBase* set) override {
        if (m_list) m_list->Erase(static_cast<const T*>(set));
    }

private:
    CStructure* m_s;
    ObjList<T>* m_list;
    FirstFreeFn m_firstFree;
};

}  // namespace vx::design
