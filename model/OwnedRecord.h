#pragma once
// COwnedRecord<T>: owns one record of a class that is declared elsewhere in the library and may be
// incomplete where the owner is compiled (the section design result held by a design force and by the
// result store). How to delete and copy the record is bound when the record is handed over: Reset and
// the constructor are templates, instantiated in the caller's file, where the class is complete.
//
// Invariant: a non-null record always has its deleter and copier bound. Copying the holder copies the
// record deeply; moving hands the record over.
#include <utility>

template <class T>
class COwnedRecord {
public:
    COwnedRecord() = default;
    template <class U>
    explicit COwnedRecord(U* record) { Reset(record); }
    COwnedRecord(const COwnedRecord& other) : m_Ops(other.m_Ops) {
        if (other.m_Record) m_Record = m_Ops->copy(other.m_Record);
    }
    COwnedRecord(COwnedRecord&& other) noexcept : m_Record(other.m_Record), m_Ops(other.m_Ops) {
        other.m_Record = nullptr;
    }
    COwnedRecord& operator=(const COwnedRecord& other) {
        if (this != &other) {
            COwnedRecord copy(other);
            Swap(copy);
        }
        return *this;
    }
    COwnedRecord& operator=(COwnedRecord&& other) noexcept {
        if (this != &other) {
            Destroy();
            m_Record = other.m_Record;
            m_Ops = other.m_Ops;
            other.m_Record = nullptr;
        }
        return *this;
    }
    ~COwnedRecord() { Destroy(); }

    T* Get() const { return m_Record; }
    explicit operator bool() const { return m_Record != nullptr; }

    // Deletes the record held, then takes ownership of the given one.
    template <class U>
    void Reset(U* record) {
        Destroy();
        if (!record) return;
        static const Ops ops{[](T* p) { delete static_cast<U*>(p); },
                             [](const T* p) -> T* { return new U(*static_cast<const U*>(p)); }};
        m_Record = record;
        m_Ops = &ops;
    }
    void Reset() { Destroy(); }
    // Gives the record up without deleting it; the caller owns it from then on.
    T* Release() {
        T* record = m_Record;
        m_Record = nullptr;
        return record;
    }

private:
    struct Ops {
        void (*destroy)(T*);
        T* (*copy)(const T*);
    };
    void Destroy() {
        if (m_Record) m_Ops->destroy(m_Record);
        m_Record = nullptr;
    }
    void Swap(COwnedRecord& other) {
        std::swap(m_Record, other.m_Record);
        std::swap(m_Ops, other.m_Ops);
    }

    T* m_Record = nullptr;
    const Ops* m_Ops = nullptr;
};
