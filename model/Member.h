#pragma once
// CMember: a structural member that groups beam elements of the structure (for example a steel column
// whose elements share one buckling check). A member filled by the member command lists the
// structure's own elements and never deletes them. A member made by copying lists copies of the
// source's elements; those copies belong to the copied member (deleted with it) until
// RebindElements points the member at the elements of another list (a copied structure's).
#include <functional>
#include <memory>
#include <string>
#include <vector>

class CElement;
class CMember;

using CMemberList = std::vector<std::unique_ptr<CMember>>;

class CMember {
public:
    CMember() = default;
    explicit CMember(int no) : m_No(no) {}
    // Copies number, type and name, and lists a new copy of each element (owned by the copy).
    CMember(const CMember& other);
    CMember& operator=(const CMember&) = delete;
    virtual ~CMember();

    int GetNo() const { return m_No; }
    void SetNo(int no) { m_No = no; }
    int GetType() const { return m_Type; }
    void SetType(int type) { m_Type = type; }
    std::string GetName() const { return m_Name; }
    void SetName(const std::string& name) { m_Name = name; }
    // The member's elements in ascending number order. Change the list only through the member's
    // own operations, which keep each entry's number beside it.
    const std::vector<CElement*>* GetElementList() const { return &m_Elements; }
    // Takes out every entry whose element `doomed` picks.
    void RemoveElementsIf(const std::function<bool(const CElement*)>& doomed);

    // Ascending element order; an entry with the same element number is replaced in place (the old
    // element is only taken out of the list, not deleted).
    void AddElement(CElement* element);

    // Points every entry at the element of the same number in the given list (entries without one
    // leave the member) and deletes the copies the member owned.
    void RebindElements(const std::vector<std::unique_ptr<CElement>>* elements);

    // Points every entry at the element `find` gives for the entry's number; entries for which it
    // gives null leave the member. The numbers are the member's own record, so this works after
    // the elements it pointed at were freed.
    void RebindByNumber(const std::function<CElement*(int)>& find);

private:
    int m_No = 0;
    int m_Type = 0;
    std::string m_Name;
    std::vector<CElement*> m_Elements;  // not owned, except those also held in m_OwnedCopies
    std::vector<int> m_ElementNos;      // number of each entry of m_Elements, same order
    std::vector<std::unique_ptr<CElement>> m_OwnedCopies;
};
