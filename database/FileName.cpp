// POSIX names of the storage units.
#include "database/FileName.h"

#include <algorithm>
#include <cctype>
#include <unistd.h>
#include <vector>

#include "database/FileIo.h"

namespace {

// ASCII only: a name's other bytes must match exactly, whatever the locale.
char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

std::string StorageNameOf(const char* name, size_t size) {
    std::string out;
    if (!name) return out;
    for (size_t i = 0; i < size && name[i] != '\0' && name[i] != ' '; ++i) out += name[i] == '*' ? ' ' : name[i];
    return out;
}

bool ResolveStorageName(const std::string& name, const std::string& cwd, std::string& path) {
    std::string n = name;
    std::replace(n.begin(), n.end(), '\\', '/');
    if (n.size() >= 2 && std::isalpha(static_cast<unsigned char>(n[0])) && n[1] == ':') n.erase(0, 2);
    if (n.empty()) return false;
    std::string whole = n[0] == '/' ? n : cwd + "/" + n;
    std::vector<std::string> parts;
    size_t at = 0;
    while (at <= whole.size()) {
        size_t end = whole.find('/', at);
        if (end == std::string::npos) end = whole.size();
        std::string part = whole.substr(at, end - at);
        if (part == "..") {
            if (!parts.empty()) parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        at = end + 1;
    }
    path.clear();
    for (const std::string& part : parts) path += "/" + part;
    if (path.empty()) path = "/";
    return path.size() <= kMaxResolvedName;
}

std::string CurrentFolder() {
    std::vector<char> buffer(kMaxResolvedName + 2);
    if (!::getcwd(buffer.data(), buffer.size())) return "/";
    return buffer.data();
}

std::string FindNameIgnoringCase(CvFileIo& io, const std::string& path) {
    size_t slash = path.rfind('/');
    if (slash == std::string::npos) return {};
    std::string folder = slash == 0 ? "/" : path.substr(0, slash);
    std::string last = path.substr(slash + 1);
    std::vector<std::string> names;
    if (!io.List(folder, names)) return {};
    std::sort(names.begin(), names.end());
    auto same = [&](const std::string& other) {
        return other.size() == last.size() && std::equal(other.begin(), other.end(), last.begin(),
                                                         [](char a, char b) { return AsciiLower(a) == AsciiLower(b); });
    };
    for (const std::string& candidate : names)
        if (same(candidate)) return (slash == 0 ? "" : folder) + "/" + candidate;
    return {};
}
