#pragma once
// Helpers for the owned lists of a record (std::vector of std::unique_ptr): copying a list object by
// object, and emptying it from its tail. Records copy and empty their lists through these, so that
// every list is copied in order and its objects are deleted last to first.
#include <memory>
#include <vector>

// Appends a copy of every object of `from` to `to`, in order.
template <class T>
void CopyList(const std::vector<std::unique_ptr<T>>& from, std::vector<std::unique_ptr<T>>& to) {
    to.reserve(from.size());
    for (const auto& item : from) to.push_back(std::make_unique<T>(*item));
}

// Deletes the objects of `list` from its tail to its head.
template <class T>
void EmptyFromTail(std::vector<std::unique_ptr<T>>& list) {
    while (!list.empty()) list.pop_back();
}
