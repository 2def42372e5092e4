#pragma once
// CListHook: how a listed object tells its owning list that its number changed.
//
// An ObjList numbers its objects once, when they enter, and keeps an index by number beside its
// order. An object that renumbers itself through its own SetNo while listed would leave that index
// (and the list's first free and largest numbers) stale; with a hook the list re-reads the number at
// once. The list sets the hook when the object enters and clears it when the object leaves. A copy
// of an object is never in the original's list, so a copy starts without a hook. The hook never owns
// anything and never outlives the list that set it (the list clears it on every removal).
class IListRenumber {
public:
    // `obj` is the listed object itself (the same pointer the list holds), `oldNo` its number before.
    virtual void ObjRenumbered(const void* obj, int oldNo) = 0;

protected:
    ~IListRenumber() = default;
};

class CListHook {
public:
    CListHook() = default;
    CListHook(const CListHook&) {}
    CListHook& operator=(const CListHook&) { return *this; }

    void Set(IListRenumber* list) { m_list = list; }
    IListRenumber* Get() const { return m_list; }
    // Called by the object after its number changed from oldNo.
    void Changed(const void* obj, int oldNo) const {
        if (m_list) m_list->ObjRenumbered(obj, oldNo);
    }

private:
    IListRenumber* m_list = nullptr;
};
