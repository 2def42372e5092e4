/*
 * Keeps entries of a text and a number in the order added; the index AddString returns is what the
 * other calls take.
 */
#include "platform/ListBox.h"

namespace vx {

int CListBox::AddString(const std::string& text) {
    m_entries.push_back(Entry{text, 0});
    return GetCount() - 1;
}

int CListBox::SetItemData(int index, long data) {
    if (!Valid(index)) return kError;
    m_entries[static_cast<size_t>(index)].data = data;
    return 0;
}

// A stored number equal to kError reads the same as a bad index.
long CListBox::GetItemData(int index) const {
    return Valid(index) ? m_entries[static_cast<size_t>(index)].data : kError;
}

std::string CListBox::GetText(int index) const {
    return Valid(index) ? m_entries[static_cast<size_t>(index)].text : std::string();
}

}  // namespace vx
