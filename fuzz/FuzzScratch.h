// The scratch folder a fuzz target writes its inputs' files into.
//
// One folder per process, made on first use under $TMPDIR (default /tmp) and removed when the
// process ends normally. In fork mode every job and every attempt of a merge is a process of its
// own: a folder left behind by each would fill $TMPDIR (often a file system in memory) over a long
// run. A process a crash, a timeout or a signal ends leaves its folder, as it leaves its finding.
// The folder is absolute, and never the working folder: libFuzzer reads the corpus and the seed
// files by the paths it was given, which may be relative to the folder it was started in.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace fuzz {

inline void RemoveScratch();

inline const std::filesystem::path& Scratch(const char* prefix) {
    static const std::filesystem::path folder = [prefix] {
        const char* tmp = std::getenv("TMPDIR");
        std::string templ = std::string(tmp && *tmp ? tmp : "/tmp") + "/" + prefix + "-XXXXXX";
        const char* made = mkdtemp(templ.data());
        if (!made) return std::filesystem::temp_directory_path();
        std::error_code ec;
        std::filesystem::path absolute = std::filesystem::absolute(made, ec);
        return ec ? std::filesystem::path(made) : absolute;
    }();
    // Registered once the folder is made, so that it runs before the folder's name is destroyed.
    static const bool removedAtExit =
        folder != std::filesystem::temp_directory_path() && std::atexit(RemoveScratch) == 0;
    (void)removedAtExit;
    return folder;
}

inline void RemoveScratch() {
    std::error_code ignored;
    std::filesystem::remove_all(Scratch(nullptr), ignored);
}

}  // namespace fuzz
