#pragma once
// The file names of the storage units on a POSIX system. Callers give names in the form the
// stored bases and the directory file use: "\" or "/" between folders, maybe a drive letter, blanks
// written as "*", the name ending at its first blank. These rules turn such a name into one
// absolute path and find a missing file whose name differs only in ASCII case.
#include <string>

class CvFileIo;

constexpr size_t kMaxResolvedName = 4095;  // bytes of a resolved name

// The caller's name as a file name: it ends at its first blank or NUL (or after `size` bytes),
// and each "*" stands for a blank.
std::string StorageNameOf(const char* name, size_t size = 260);

// The absolute path of `name` against the folder `cwd`: "\" becomes "/", a leading drive letter
// and ":" are dropped, "." and ".." are folded lexically (".." of the root is the root). False
// when the name is empty or the path longer than kMaxResolvedName.
bool ResolveStorageName(const std::string& name, const std::string& cwd, std::string& path);

// The process's current folder ("/" when it cannot be read).
std::string CurrentFolder();

// The first name (in byte order) in the folder of `path` that equals its last part ignoring
// ASCII case, as a whole path; empty when there is none.
std::string FindNameIgnoringCase(CvFileIo& io, const std::string& path);
