#include "platform/ui/RecentFiles.h"

#include <algorithm>

#include "platform/Format.h"
#include "platform/Profile.h"

namespace vx {

namespace {
// Whatever a profile says, a list holds no more than this.
constexpr int kMaxSize = 16;
}  // namespace

CRecentFileList::CRecentFileList(int size) : m_size(std::clamp(size, 0, kMaxSize)) {}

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
    std::string name;
    for (char ch : m_files[index]) name += ch == '&' ? std::string("&&") : std::string(1, ch);
    return Format("&%d %s", index + 1, name.c_str());
}

void CRecentFileList::ReadList() {
    m_files.clear();
    for (int i = 1; i <= m_size; ++i) {
        const std::string f = GetProfileString(kSection, Format("File%d", i));
        if (!f.empty() && std::find(m_files.begin(), m_files.end(), f) == m_files.end()) m_files.push_back(f);
    }
}

bool CRecentFileList::WriteList() const {
    bool ok = true;
    for (int i = 1; i <= m_size; ++i) {
        const size_t at = static_cast<size_t>(i - 1);
        ok = WriteProfileString(kSection, Format("File%d", i), at < m_files.size() ? m_files[at] : "") && ok;
    }
    return ok;
}

}  // namespace vx
