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
// A text of the class library's own table (the design result listings' texts), a registered text
// first; the frame program's built-in texts, some of which share these numbers, are not asked.
bool LoadLibraryString(int id, std::string& text);
std::string LoadLibraryString(int id);
// Takes back a registered text; the built-in text of the number, if any, serves again.
void RemoveResourceString(int id);

}  // namespace vx
