#pragma once
// ObjList<T>: the owning, ordered list of one kind of model object, with a number index beside it.
//
// The list keeps the order its callers give it (the model's insertion patterns below, or plain
// AddTail/InsertBefore), and every object in it belongs to it (std::unique_ptr). Beside the order
// it keeps an index from number to positions, so that look-up by number, the sorted and replacing
// insertions and the first free number never walk the list, even with 100,000 objects.
//
// Numbers are read once, when an object enters the list, through the list's number function
// (the kind's ObjListNumber by default, see ObjListNumber.h, or the accessor given at
// construction). A kind with a list hook (`ListHook()`, see ListHook.h: nodes, elements) tells the
// list itself when its SetNo changes the number. Any other object whose number is changed while it is listed must be announced with
// Renumbered (or Reindex for many); look-ups notice a stale hit by themselves, but a changed number
// is otherwise invisible to the index, the first free number and the largest number.
//
// Look-ups return the FIRST object from the head with the number, like a walk would; a list need
// not be sorted or unique (lists installed by readers may be in any order), and the sorted
// insertions fall back to the walk they define whenever the list is not in ascending order.
#include <climits>
#include <cstdint>
#include <iterator>
#include <list>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "model/ListHook.h"
#include "model/ObjListNumber.h"

// Default number of a listed object: the kind's ObjListNumber (GetNo, or the accessor the kind's
// header names beside its class).
template <class T>
int ObjListNo(const T& o) {
    return ObjListNumber<T>::Of(o);
}

template <class T>
class ObjList : public IListRenumber {
    struct Entry {
        std::unique_ptr<T> obj;
        int no = 0;            // number when the object entered (or was last re-indexed)
        std::int64_t order = 0;  // increases from head to tail; gaps leave room for insertions
    };
    using Seq = std::list<Entry>;
    using SeqIt = typename Seq::iterator;

public:
    using NoFn = int (*)(const T&);

    // A position in the list; stays valid while other entries are inserted or removed.
    class Pos {
    public:
        Pos() = default;
        explicit operator bool() const { return m_valid; }
        bool operator==(const Pos& o) const { return m_valid == o.m_valid && (!m_valid || m_it == o.m_it); }

    private:
        friend class ObjList;
        Pos(SeqIt it, bool valid) : m_it(it), m_valid(valid) {}
        SeqIt m_it{};
        bool m_valid = false;
    };

    template <class It, class P>
    class Iter {
    public:
        using iterator_category = std::bidirectional_iterator_tag;
        using value_type = P;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = P;
        Iter() = default;
        explicit Iter(It it) : m_it(it) {}
        P operator*() const { return m_it->obj.get(); }
        Iter& operator++() { ++m_it; return *this; }
        Iter operator++(int) { Iter t = *this; ++m_it; return t; }
        Iter& operator--() { --m_it; return *this; }
        Iter operator--(int) { Iter t = *this; --m_it; return t; }
        bool operator==(const Iter& o) const { return m_it == o.m_it; }

    private:
        It m_it{};
    };
    using iterator = Iter<typename Seq::iterator, T*>;
    using const_iterator = Iter<typename Seq::const_iterator, T*>;

    ObjList() : m_noFn(&ObjListNo<T>) {}
    explicit ObjList(NoFn fn) : m_noFn(fn) {}  // fn must not be null
    ~ObjList() { Clear(); }
    ObjList(const ObjList&) = delete;
    ObjList& operator=(const ObjList&) = delete;

    // ---- size and walk ----
    int GetCount() const { return static_cast<int>(m_seq.size()); }
    bool IsEmpty() const { return m_seq.empty(); }
    iterator begin() { return iterator(m_seq.begin()); }
    iterator end() { return iterator(m_seq.end()); }
    const_iterator begin() const { return const_iterator(m_seq.begin()); }
    const_iterator end() const { return const_iterator(m_seq.end()); }
    T* GetHead() const { return m_seq.empty() ? nullptr : m_seq.front().obj.get(); }
    T* GetTail() const { return m_seq.empty() ? nullptr : m_seq.back().obj.get(); }
    Pos GetHeadPosition() { return MakePos(m_seq.begin()); }
    Pos GetTailPosition() { return m_seq.empty() ? Pos() : Pos(std::prev(m_seq.end()), true); }
    Pos Next(Pos p) { return p ? MakePos(std::next(p.m_it)) : Pos(); }
    Pos Prev(Pos p) { return (p && p.m_it != m_seq.begin()) ? Pos(std::prev(p.m_it), true) : Pos(); }
    T* GetAt(Pos p) const { return p ? p.m_it->obj.get() : nullptr; }
    // The object at a 0-based index (walks); null out of range.
    T* GetAtIndex(int index) const {
        if (index < 0 || index >= GetCount()) return nullptr;
        auto it = m_seq.begin();
        std::advance(it, index);
        return it->obj.get();
    }
    // 0-based index of that exact object (walks); -1 when it is not in the list.
    int IndexOf(const T* obj) const {
        int i = 0;
        for (const Entry& e : m_seq) {
            if (e.obj.get() == obj) return i;
            ++i;
        }
        return -1;
    }

    // ---- look-up by number (first from the head) ----
    Pos FindNoPos(int no) {
        for (int attempt = 0; attempt < 2; ++attempt) {
            auto f = m_index.find(no);
            if (f == m_index.end()) return Pos();
            SeqIt it = f->second.front();
            if (m_noFn(*it->obj) == no) return Pos(it, true);
            Reindex();  // a listed object was renumbered behind the list's back
        }
        return Pos();
    }
    T* FindNo(int no) { return GetAt(FindNoPos(no)); }
    bool ContainsNo(int no) { return static_cast<bool>(FindNoPos(no)); }
    // Position of that exact object; empty when it is not in the list.
    Pos Find(const T* obj) {
        if (!obj) return Pos();
        auto f = m_index.find(m_noFn(*obj));
        if (f != m_index.end())
            for (SeqIt it : f->second)
                if (it->obj.get() == obj) return Pos(it, true);
        for (SeqIt it = m_seq.begin(); it != m_seq.end(); ++it)
            if (it->obj.get() == obj) return Pos(it, true);
        return Pos();
    }

    // The smallest positive number no object carries (numbers of 0 or below are not taken).
    int GetFirstFreeNo() const {
        auto r = m_runs.find(1);
        return r == m_runs.end() ? 1 : r->second + 1;
    }
    // Largest and smallest numbers in the list; `fallback` when empty.
    int GetMaxNo(int fallback) const { return m_index.empty() ? fallback : m_index.rbegin()->first; }
    int GetMinNo(int fallback) const { return m_index.empty() ? fallback : m_index.begin()->first; }
    // How many objects have left the list (removed or replaced) since it was made. Holders of
    // pointers into the list compare it with the count they bound at to know when to bind again.
    std::uint64_t GetRemovals() const { return m_removals; }
    // True while every number is at least its predecessor's.
    bool IsAscending() const { return m_descents == 0; }

    // ---- insertion ----
    T* AddTail(std::unique_ptr<T> obj) { return InsertAt(m_seq.end(), std::move(obj)); }
    T* AddHead(std::unique_ptr<T> obj) { return InsertAt(m_seq.begin(), std::move(obj)); }
    // Before `p`; at the tail when `p` is empty.
    T* InsertBefore(Pos p, std::unique_ptr<T> obj) { return InsertAt(p ? p.m_it : m_seq.end(), std::move(obj)); }
    // After `p`; at the head when `p` is empty.
    T* InsertAfter(Pos p, std::unique_ptr<T> obj) {
        return InsertAt(p ? std::next(p.m_it) : m_seq.begin(), std::move(obj));
    }

    // Replace-or-sorted insert: the first object with the same number is deleted and the new one
    // takes its place; else the new one goes before the first larger number; else to the tail.
    // `appended` tells whether it went to the tail because no equal or larger number was there.
    T* InsertReplace(std::unique_ptr<T> obj, bool* appended = nullptr) {
        if (appended) *appended = false;
        if (!obj) return nullptr;
        const int no = m_noFn(*obj);
        if (IsAscending()) {
            // Above every number (a reader's ascending objects): no equal or larger one to find.
            if (!m_index.empty() && m_index.rbegin()->first < no) {
                if (appended) *appended = true;
                return InsertAt(m_seq.end(), std::move(obj));
            }
            Pos same = FindNoPos(no);
            if (same) return ReplaceAt(same.m_it, std::move(obj));
            return InsertBeforeFirstLarger(no, std::move(obj), appended);
        }
        for (SeqIt it = m_seq.begin(); it != m_seq.end(); ++it) {
            if (it->no == no) return ReplaceAt(it, std::move(obj));
            if (it->no > no) return InsertAt(it, std::move(obj));
        }
        if (appended) *appended = true;
        return InsertAt(m_seq.end(), std::move(obj));
    }
    // As InsertReplace, but a number above the tail's goes straight to the tail.
    T* InsertReplaceTailFirst(std::unique_ptr<T> obj, bool* appended = nullptr) {
        if (obj && !m_seq.empty() && m_seq.back().no < m_noFn(*obj)) {
            if (appended) *appended = true;
            return InsertAt(m_seq.end(), std::move(obj));
        }
        return InsertReplace(std::move(obj), appended);
    }
    // Sorted insert that keeps equal numbers in arrival order (the newer after the older).
    T* InsertSorted(std::unique_ptr<T> obj, bool* appended = nullptr) {
        if (appended) *appended = false;
        if (!obj) return nullptr;
        const int no = m_noFn(*obj);
        if (IsAscending()) return InsertBeforeFirstLarger(no, std::move(obj), appended);
        for (SeqIt it = m_seq.begin(); it != m_seq.end(); ++it)
            if (it->no > no) return InsertAt(it, std::move(obj));
        if (appended) *appended = true;
        return InsertAt(m_seq.end(), std::move(obj));
    }

    // ---- removal ----
    // Takes the object at `p` out of the list and hands it to the caller.
    std::unique_ptr<T> Remove(Pos p) {
        if (!p) return nullptr;
        ++m_removals;
        Unlink(p.m_it);
        std::unique_ptr<T> obj = std::move(p.m_it->obj);
        m_seq.erase(p.m_it);
        Hook(obj.get(), nullptr);
        return obj;
    }
    // Removes and deletes the object at `p`.
    void Erase(Pos p) { Remove(p); }
    // Removes and deletes that exact object; false when it is not in the list.
    bool Erase(const T* obj) {
        Pos p = Find(obj);
        if (!p) return false;
        Remove(p);
        return true;
    }
    // Removes and deletes the first object with the number; false when there is none.
    bool EraseNo(int no) {
        Pos p = FindNoPos(no);
        if (!p) return false;
        Remove(p);
        return true;
    }
    std::unique_ptr<T> RemoveTail() { return m_seq.empty() ? nullptr : Remove(GetTailPosition()); }
    std::unique_ptr<T> RemoveHead() { return m_seq.empty() ? nullptr : Remove(GetHeadPosition()); }
    // Removes and deletes every object the predicate picks; the others keep their order.
    template <class Pred>
    int EraseIf(Pred pred) {
        int n = 0;
        for (SeqIt it = m_seq.begin(); it != m_seq.end();) {
            SeqIt next = std::next(it);
            if (pred(static_cast<const T*>(it->obj.get()))) {
                Remove(Pos(it, true));
                ++n;
            }
            it = next;
        }
        return n;
    }
    // Empties the list from its tail, deleting each object.
    void Clear() {
        while (!m_seq.empty()) RemoveTail();
    }

    // ---- renumbering ----
    // Re-reads the number of one listed object after it was changed in place.
    void Renumbered(const T* obj) {
        Pos p;
        for (SeqIt it = m_seq.begin(); it != m_seq.end(); ++it)
            if (it->obj.get() == obj) { p = Pos(it, true); break; }
        if (!p) return;
        Unlink(p.m_it);
        p.m_it->no = m_noFn(*p.m_it->obj);
        Link(p.m_it);
    }
    // The hook of a listed object whose SetNo changed its number from oldNo.
    void ObjRenumbered(const void* obj, int oldNo) override {
        const T* t = static_cast<const T*>(obj);
        auto f = m_index.find(oldNo);
        if (f != m_index.end()) {
            for (SeqIt it : f->second) {
                if (it->obj.get() != t) continue;
                Unlink(it);
                it->no = m_noFn(*it->obj);
                Link(it);
                return;
            }
        }
        Renumbered(t);  // listed under another number than the hook's: find it by walking
    }
    // Re-reads every number and rebuilds the index.
    void Reindex() {
        m_index.clear();
        m_runs.clear();
        m_descents = 0;
        const Entry* prev = nullptr;
        for (SeqIt it = m_seq.begin(); it != m_seq.end(); ++it) {
            it->no = m_noFn(*it->obj);
            auto& v = m_index[it->no];
            v.push_back(it);  // walk order is order-label order
            if (v.size() == 1) AddRun(it->no);
            if (prev && prev->no > it->no) ++m_descents;
            prev = &*it;
        }
    }

private:
    static constexpr std::int64_t kGap = std::int64_t(1) << 32;

    // Points a kind's list hook at this list (or at nothing); kinds without a hook are left alone.
    static void Hook(T* obj, IListRenumber* list) {
        if constexpr (requires { obj->ListHook().Set(list); }) {
            if (obj) obj->ListHook().Set(list);
        }
    }

    Pos MakePos(SeqIt it) { return it == m_seq.end() ? Pos() : Pos(it, true); }

    T* ReplaceAt(SeqIt it, std::unique_ptr<T> obj) {
        if (it->obj.get() == obj.get()) {  // the listed object itself: nothing to replace
            return obj.release();
        }
        ++m_removals;
        Hook(it->obj.get(), nullptr);
        Hook(obj.get(), this);
        it->obj = std::move(obj);  // same number: index, runs and order stay as they are
        return it->obj.get();
    }

    T* InsertBeforeFirstLarger(int no, std::unique_ptr<T> obj, bool* appended) {
        auto up = m_index.upper_bound(no);
        if (up == m_index.end()) {
            if (appended) *appended = true;
            return InsertAt(m_seq.end(), std::move(obj));
        }
        return InsertAt(up->second.front(), std::move(obj));
    }

    T* InsertAt(SeqIt before, std::unique_ptr<T> obj) {
        if (!obj) return nullptr;
        const std::int64_t order = OrderBefore(before);
        Entry e;
        e.no = m_noFn(*obj);
        e.order = order;
        Hook(obj.get(), this);
        e.obj = std::move(obj);
        SeqIt it = m_seq.insert(before, std::move(e));
        Link(it);
        return it->obj.get();
    }

    // An order label between the entry before `before` and `before`; relabels when out of room.
    std::int64_t OrderBefore(SeqIt before) {
        const bool hasNext = before != m_seq.end();
        const bool hasPrev = before != m_seq.begin();
        if (!hasNext && !hasPrev) return 0;
        if (!hasPrev) {
            if (before->order > INT64_MIN + 2 * kGap) return before->order - kGap;
        } else if (!hasNext) {
            std::int64_t last = std::prev(before)->order;
            if (last < INT64_MAX - 2 * kGap) return last + kGap;
        } else {
            std::int64_t a = std::prev(before)->order, b = before->order;
            if (b - a >= 2) return a + (b - a) / 2;
        }
        Relabel();
        if (!hasPrev) return before->order - kGap;
        if (!hasNext) return std::prev(before)->order + kGap;
        return std::prev(before)->order + kGap / 2;
    }

    void Relabel() {
        std::int64_t o = 0;
        for (Entry& e : m_seq) {
            e.order = o;
            o += kGap;
        }
    }

    // Enters a freshly inserted entry into the index, the runs and the descent count.
    void Link(SeqIt it) {
        // A number above every other one goes in at the index's end without a search.
        auto& v = !m_index.empty() && m_index.rbegin()->first < it->no
                      ? m_index.emplace_hint(m_index.end(), it->no, std::vector<SeqIt>())->second
                      : m_index[it->no];
        // Search from the back: appends (the common case) cost nothing even with many equal numbers.
        auto pos = v.end();
        while (pos != v.begin() && (*std::prev(pos))->order > it->order) --pos;
        v.insert(pos, it);
        if (v.size() == 1) AddRun(it->no);
        const bool hasPrev = it != m_seq.begin();
        const bool hasNext = std::next(it) != m_seq.end();
        if (hasPrev && hasNext && std::prev(it)->no > std::next(it)->no) --m_descents;
        if (hasPrev && std::prev(it)->no > it->no) ++m_descents;
        if (hasNext && it->no > std::next(it)->no) ++m_descents;
    }

    // Takes an entry (still in the sequence) out of the index, the runs and the descent count.
    void Unlink(SeqIt it) {
        auto f = m_index.find(it->no);
        if (f != m_index.end()) {
            auto& v = f->second;
            for (auto p = v.end(); p != v.begin();) {
                --p;
                if (*p == it) { v.erase(p); break; }
            }
            if (v.empty()) {
                m_index.erase(f);
                RemoveRun(it->no);
            }
        }
        const bool hasPrev = it != m_seq.begin();
        const bool hasNext = std::next(it) != m_seq.end();
        if (hasPrev && std::prev(it)->no > it->no) --m_descents;
        if (hasNext && it->no > std::next(it)->no) --m_descents;
        if (hasPrev && hasNext && std::prev(it)->no > std::next(it)->no) ++m_descents;
    }

    // Runs of consecutive positive numbers present, start -> end, for the first free number.
    void AddRun(int no) {
        if (no <= 0) return;
        int stop = no;
        auto next = no < INT_MAX ? m_runs.find(no + 1) : m_runs.end();
        if (next != m_runs.end()) {
            stop = next->second;
            m_runs.erase(next);
        }
        auto it = m_runs.lower_bound(no);
        if (it != m_runs.begin()) {
            auto prev = std::prev(it);
            if (prev->second == no - 1) {  // the run before grows in place (an append: 1, 2, 3, ...)
                prev->second = stop;
                return;
            }
        }
        m_runs.insert_or_assign(it, no, stop);
    }
    void RemoveRun(int no) {
        if (no <= 0) return;
        auto it = m_runs.upper_bound(no);
        if (it == m_runs.begin()) return;
        --it;
        const int start = it->first, stop = it->second;
        if (no > stop) return;
        if (start < no)
            it->second = no - 1;  // the run ends before `no` in place (a list emptied from its tail)
        else
            m_runs.erase(it);
        if (no < stop) m_runs[no + 1] = stop;
    }

    NoFn m_noFn;
    Seq m_seq;
    std::map<int, std::vector<SeqIt>> m_index;  // number -> entries, in list order
    std::map<int, int> m_runs;
    long m_descents = 0;  // adjacent pairs whose numbers fall
    std::uint64_t m_removals = 0;
};
