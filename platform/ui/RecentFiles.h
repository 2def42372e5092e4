#pragma once
// The recent-file list of a program: the last files opened or saved, newest first, at most a
// fixed number, kept in the program's profile (platform/Profile.h) under the section
// "Recent File List" as "File1", "File2", ... The menu shows them as "&1 path" under the ids
// ID_FILE_MRU_FILE1 and on. Other lists name their own section and entry format (the dialog
// library's input files: "Input files", "1" to "12"), and may shorten their captions.
#include <string>
#include <vector>

namespace vx {

class CRecentFileList {
public:
    static constexpr const char* kSection = "Recent File List";
    explicit CRecentFileList(int size, std::string section = kSection, std::string entryFormat = "File%d",
                             int displayLength = 0);
    int GetSize() const { return m_size; }
    const std::vector<std::string>& GetFiles() const { return m_files; }
    // The file moves to the front (it is not listed twice); the oldest falls off the end.
    void Add(const std::string& path);
    void Remove(int index);
    // The menu caption of an entry: "&1 name"; a name longer than the display length (when one
    // is set) keeps its end behind "...".
    std::string MenuCaption(int index) const;
    void ReadList();
    bool WriteList() const;

private:
    std::string Key(int entry) const;
    int m_size;
    std::string m_section, m_entryFormat;
    int m_displayLength;
    std::vector<std::string> m_files;
};

}  // namespace vx
