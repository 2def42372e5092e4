#pragma once
// The recent-file list of a program: the last files opened or saved, newest first, at most a
// fixed number, kept in the program's profile (platform/Profile.h) under the section
// "Recent File List" as "File1", "File2", ... The menu shows them as "&1 path" under the ids
// ID_FILE_MRU_FILE1 and on.
#include <string>
#include <vector>

namespace vx {

class CRecentFileList {
public:
    static constexpr const char* kSection = "Recent File List";
    explicit CRecentFileList(int size);
    int GetSize() const { return m_size; }
    const std::vector<std::string>& GetFiles() const { return m_files; }
    // The file moves to the front (it is not listed twice); the oldest falls off the end.
    void Add(const std::string& path);
    void Remove(int index);
    // The menu caption of an entry: "&1 name".
    std::string MenuCaption(int index) const;
    void ReadList();
    bool WriteList() const;

private:
    int m_size;
    std::vector<std::string> m_files;
};

}  // namespace vx
