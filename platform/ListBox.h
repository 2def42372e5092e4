#pragma once
// CListBox: the headless list box. A list of entries, each a text with one integer of item data,
// kept in the order they were added (no sorting). Code that fills a list box for a dialog fills
// this object; a windowed program copies the entries into its own control, and tests read them
// back. It owns its texts and nothing else, and never shows anything.
#include <string>
#include <vector>

namespace vx {

class CListBox {
public:
    // The error result of the index-taking operations, as list boxes give it.
    static constexpr int kError = -1;

    // Appends an entry with item data 0; the index of the new entry.
    int AddString(const std::string& text);
    // kError for an index outside the entries, else 0.
    int SetItemData(int index, long data);
    // kError for an index outside the entries.
    long GetItemData(int index) const;
    // The entry's text; empty for an index outside the entries.
    std::string GetText(int index) const;
    int GetCount() const { return static_cast<int>(m_entries.size()); }
    void ResetContent() { m_entries.clear(); }

private:
    struct Entry {
        std::string text;
        long data = 0;
    };
    bool Valid(int index) const { return index >= 0 && index < GetCount(); }
    std::vector<Entry> m_entries;
};

}  // namespace vx
