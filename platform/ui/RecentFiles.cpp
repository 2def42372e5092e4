#include "platform/ui/RecentFiles.h"

#include <algorithm>
#include <utility>

#include "platform/Format.h"
#include "platform/Profile.h"

namespace vx {

namespace {
// Whatever a profile says, a list holds no more than this.
constexpr int kMaxSize = 16;
}  // namespace

CRecentFileList::CRecentFileList(int size, std::string section, std::string entryFormat, int displayLength)
    : m_size(std::clamp(size, 0, kMaxSize)), m_section(std::move(section)), m_entryFormat(std::move(entryFormat)),
      m_displayLength(displayLength) {}

std::string CRecentFileList::Key(int entry) const {
    // The format is the program's own constant with one "%d" for the entry's number.
    std::string key = m_entryFormat;
    const size_t at = key.find("%d");
    if (at == std::string::npos) return key + std::to_string(entry);
    return key.replace(at, 2, std::to_string(entry));
}

void CRecentFileList::Add(const std::string& path) {
    if (path.empty() || m_size == 0) return;
    std::erase(m_files, path);
    m_files.insert(m_files.begin(), path);
    if (static_cast<int>(m_files.size()) > m_size) m_files.resize(m_size);
}

void CRecentFileList::Remove(int index) {
    if (index >= 0 && index < static_cast<int>(m_files.size())) m_files.erase(m_files.begin() + index);
}

std::string CRecentFileList::MenuCaption(int index) const {
    if (index < 0 || index >= static_cast<int>(m_files.size())) return {};
    // A "&" in the name is doubled so that it shows as itself.
    std::string shown = m_files[index];
    if (m_displayLength > 3 && static_cast<int>(shown.size()) > m_displayLength)
        shown = "..." + shown.substr(shown.size() - static_cast<size_t>(m_displayLength - 3));
    std::string name;
    for (char ch : shown) name += ch == '&' ? std::string("&&") : std::string(1, ch);
    return Format("&%d %s", index + 1, name.c_str());
}

void CRecentFileList::ReadList() {
    m_files.clear();
    for (int i = 1; i <= m_size; ++i) {
        const std::string f = GetProfileString(m_section, Key(i));
        if (!f.empty() && std::find(m_files.begin(), m_files.end(), f) == m_files.end()) m_files.push_back(f);
    }
}

bool CRecentFileList::WriteList() const {
    bool ok = true;
    for (int i = 1; i <= m_size; ++i) {
        const size_t at = static_cast<size_t>(i - 1);
        ok = WriteProfileString(m_section, Key(i), at < m_files.size() ? m_files[at] : "") && ok;
    }
    return ok;
}

}  // namespace vx
