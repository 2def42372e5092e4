#pragma once
// Numbered string tables, as resource strings are looked up by number: a built-in table of the
// frame program's and the class library's texts, and texts registered at run time in front of it.
#include <map>
#include <string>

namespace vx {

// Registers a text under a number (a later registration replaces it).
void SetResourceString(int id, const std::string& text);
// Registers many at once.
void AddResourceStrings(const std::map<int, std::string>& table);
// The text of a number; false and an empty text when there is none.
bool LoadResourceString(int id, std::string& text);
std::string LoadResourceString(int id);

}  // namespace vx
