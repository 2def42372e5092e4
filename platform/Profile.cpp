/*
 * Keeps settings in an INI file whose path is worked out afresh from the environment and the
 * current profile name at each call. Reading scans the lines for the first matching entry; writing
 * loads all lines, changes or adds one, and replaces the file through a temporary one. Both use
 * the same line parsers, so they agree on what counts as a section or an entry. The mutex guards
 * only the name, not the file.
 */
#include "platform/Profile.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <vector>

#include "platform/TextFile.h"

namespace vx {

namespace {

struct ProfileState {
    std::mutex lock;
    std::string name = "Vexa";
};

ProfileState& State() {
    static ProfileState s;
    return s;
}

std::string Trim(const std::string& s) {
    size_t b = s.find_first_not_of(" \t");
    if (b == std::string::npos) return {};
    size_t e = s.find_last_not_of(" \t");
    return s.substr(b, e - b + 1);
}

bool SameName(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    // The unsigned char casts matter: std::tolower is undefined for negative values other than
    // EOF, which a plain char above 127 may become.
    for (size_t i = 0; i < a.size(); ++i) {
        unsigned char x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
        if (std::tolower(x) != std::tolower(y)) return false;
    }
    return true;
}

// Section header name of a line "[name]", or false.
bool SectionOf(const std::string& line, std::string& name) {
    std::string t = Trim(line);
    if (t.size() < 2 || t.front() != '[' || t.back() != ']') return false;
    name = Trim(t.substr(1, t.size() - 2));
    return true;
}

// Key and value of a line "key=value", or false (comments, blank lines).
bool EntryOf(const std::string& line, std::string& key, std::string& value) {
    std::string t = Trim(line);
    if (t.empty() || t[0] == ';' || t[0] == '#') return false;
    // The first '=' splits the line, so " a = b=c" gives key "a" and value "b=c". Blanks around a
    // stored value are lost on reading.
    size_t eq = t.find('=');
    if (eq == std::string::npos) return false;
    key = Trim(t.substr(0, eq));
    value = Trim(t.substr(eq + 1));
    return !key.empty();
}

}  // namespace

void SetProfileName(const std::string& name) {
    std::lock_guard<std::mutex> g(State().lock);
    State().name = name.empty() ? "Vexa" : name;
}

std::string GetProfileName() {
    std::lock_guard<std::mutex> g(State().lock);
    return State().name;
}

std::string GetProfilePath() {
    std::string folder;
    // A variable that is set but empty counts as unset, and the next one is tried.
    if (const char* d = std::getenv("VEXA_PROFILE_DIR"); d && *d) folder = d;
    else if (const char* x = std::getenv("XDG_CONFIG_HOME"); x && *x) folder = std::string(x) + "/vexa";
    else if (const char* h = std::getenv("HOME"); h && *h) folder = std::string(h) + "/.config/vexa";
    else return {};
    // GetProfileName takes the state's mutex, which is not recursive, so this must not be called
    // with that lock held.
    return folder + "/" + GetProfileName() + ".ini";
}

std::string GetProfileString(const std::string& section, const std::string& key, const std::string& def) {
    std::string path = GetProfilePath();
    std::vector<std::string> lines;
    if (path.empty() || !ReadTextLines(path, lines)) return def;
    bool inSection = false;
    for (const std::string& line : lines) {
        std::string name, k, v;
        // Every section of the same name is searched in file order, and the first match wins, even
        // when its value is empty.
        if (SectionOf(line, name)) inSection = SameName(name, section);
        else if (inSection && EntryOf(line, k, v) && SameName(k, key)) return v;
    }
    return def;
}

bool WriteProfileString(const std::string& section, const std::string& key, const std::string& value) {
    std::string path = GetProfilePath();
    if (path.empty()) return false;
    std::vector<std::string> lines;
    ReadTextLines(path, lines);  // a missing file starts empty

    // Replace the entry in its section, or add it at the end of the section, or add the section.
    bool inSection = false, done = false;
    // Index where a new entry would go: just after the section's last line that is not blank. npos
    // means the section was not found.
    size_t sectionEnd = std::string::npos;
    for (size_t i = 0; i < lines.size() && !done; ++i) {
        std::string name, k, v;
        if (SectionOf(lines[i], name)) {
            // The next header ends the search, so only the first section of that name is changed;
            // the reader looks there first too.
            if (inSection) break;
            inSection = SameName(name, section);
            if (inSection) sectionEnd = i + 1;
        } else if (inSection) {
            if (EntryOf(lines[i], k, v) && SameName(k, key)) {
                lines[i] = key + "=" + value;
                done = true;
            } else if (!Trim(lines[i]).empty()) {
                sectionEnd = i + 1;
            }
        }
    }
    if (!done) {
        if (sectionEnd == std::string::npos) {
            if (!lines.empty() && !Trim(lines.back()).empty()) lines.push_back("");
            lines.push_back("[" + section + "]");
            lines.push_back(key + "=" + value);
        } else {
            // With "[A]", "x=1", "", "[B]", a new key of A goes in at index 2, before the blank
            // line that separates the sections.
            lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(sectionEnd), key + "=" + value);
        }
    }

    std::string text;
    for (const std::string& l : lines) text += l + "\n";
    std::error_code ec;
    // The error code keeps this call from throwing on a file system error; its result is not
    // examined, and the outcome rests on the write below.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    // Write beside and rename, so a crash never leaves half a profile.
    std::string tmp = path + ".tmp";
    if (!WriteTextFile(tmp, text)) return false;
    if (std::rename(tmp.c_str(), path.c_str()) != 0) {
        std::remove(tmp.c_str());
        return false;
    }
    return true;
}

}  // namespace vx
