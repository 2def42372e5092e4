#pragma once
// CDeepCopyList<T>: an owning list of records whose copy copies every entry with the record's own
// copy constructor, in order, so that a copied settings record owns entries of its own. There is
// no copy assignment: the settings records that hold such lists are copied by construction only;
// moving hands the entries over.
#include <memory>
#include <vector>

template <class T> class CDeepCopyList : public std::vector<std::unique_ptr<T>> {
public:
    CDeepCopyList() = default;
    CDeepCopyList(const CDeepCopyList& other) : std::vector<std::unique_ptr<T>>() {
        for (const auto& p : other)
            if (p) this->push_back(std::make_unique<T>(*p));
    }
    CDeepCopyList(CDeepCopyList&&) = default;
    CDeepCopyList& operator=(const CDeepCopyList&) = delete;
    CDeepCopyList& operator=(CDeepCopyList&&) = default;
};
