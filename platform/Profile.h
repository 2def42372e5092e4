#pragma once
// The running program's profile: a small INI file of named sections holding key=value entries,
// as the programs keep their settings (recent files, the manual viewer, ...).
// The file is <folder>/<name>.ini; the folder is $VEXA_PROFILE_DIR when set (tests), else
// $XDG_CONFIG_HOME/vexa, else $HOME/.config/vexa. The name is the program's ("Vexa" until a
// program sets its own). Reading never fails: a missing file or entry gives the default.
#include <string>

namespace vx {

void SetProfileName(const std::string& name);
std::string GetProfileName();
// Full path of the profile file; empty when no folder can be found.
std::string GetProfilePath();

// The entry's value, or `def` when the file, the section or the key is missing.
std::string GetProfileString(const std::string& section, const std::string& key, const std::string& def = "");
// Stores the entry, creating the folder, the file and the section when missing. False when the
// file cannot be written.
bool WriteProfileString(const std::string& section, const std::string& key, const std::string& value);

}  // namespace vx
