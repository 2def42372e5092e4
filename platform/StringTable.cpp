#include "platform/StringTable.h"

namespace vx {

static std::map<int, std::string>& Table() {
    static std::map<int, std::string> t;
    return t;
}

void SetResourceString(int id, const std::string& text) { Table()[id] = text; }

void AddResourceStrings(const std::map<int, std::string>& table) {
    for (const auto& [id, text] : table) Table()[id] = text;
}

bool LoadResourceString(int id, std::string& text) {
    auto it = Table().find(id);
    if (it == Table().end()) {
        text.clear();
        return false;
    }
    text = it->second;
    return true;
}

std::string LoadResourceString(int id) {
    std::string s;
    LoadResourceString(id, s);
    return s;
}

}  // namespace vx
