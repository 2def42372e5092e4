#pragma once
// The steel-profile library of a project as a whole (model/StructureProfileLib.cpp): what the
// document files and the command-text writer need beside CStructure's own operations on it.
// Profile i and the alias value 10000 + i always name the same profile: each function that
// changes the library changes the profile aliases with it.
#include <memory>

class CLibProfile;
class CStructure;

// Appends the profile and makes its name stand for 10000 + its index, as LIBPROF does; its index.
int AppendLibProfile(CStructure& s, std::unique_ptr<CLibProfile> profile);
// The number of rows of the built-in table when the library starts with all of them as the table
// gives them (rows LIBPROF appended may follow), else -1 (a library file replaced it).
int ProfileLibBuiltInRows(const CStructure& s);
// Takes `from`'s library and library file name into `to`, with `to`'s profile aliases rebuilt
// from them (an opened document's library); `from` keeps an empty library.
void TakeProfileLib(CStructure& to, CStructure& from);
// Whether two profiles have the same name and values.
bool SameLibProfile(const CLibProfile& a, const CLibProfile& b);
