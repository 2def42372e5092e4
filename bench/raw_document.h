#pragma once
// The floor a document save and open are measured against: the bytes of a saved document's three
// files (backup, model, results) written to temporary files, each synced, renamed over the
// targets and the folder synced, as a save does; and the model and result files read whole into
// fresh memory. Shared by the frame and the design-project document benchmarks.
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

struct RawDocumentTimes {
    double writeMs = 0, readMs = 0;
    double bytes = 0;
};

// The three files of the document saved at `modelPath` ("<stem>.vmd"), read once outside the
// timing, then written and read again as the floor of a save and an open.
inline RawDocumentTimes TimeRawDocument(const std::string& modelPath) {
    const std::string stem = modelPath.substr(0, modelPath.size() - 3);
    const char* exts[3] = {"bak", "vmd", "vrd"};
    std::string bytes[3];
    RawDocumentTimes times;
    for (int i = 0; i < 3; ++i) {
        std::FILE* f = std::fopen((stem + exts[i]).c_str(), "rb");
        if (!f) continue;
        char buffer[1 << 16];
        size_t n = 0;
        while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) bytes[i].append(buffer, n);
        std::fclose(f);
        times.bytes += static_cast<double>(bytes[i].size());
    }
    const auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < 3; ++i) {
        const std::string target = stem + exts[i], temp = target + ".tmp";
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
        for (size_t at = 0; fd >= 0 && at < bytes[i].size();) {
            const ssize_t n = ::write(fd, bytes[i].data() + at, bytes[i].size() - at);
            if (n <= 0) break;
            at += static_cast<size_t>(n);
        }
        if (fd >= 0) ::fsync(fd), ::close(fd);
        std::rename(temp.c_str(), target.c_str());
    }
    const int dir = ::open(std::filesystem::path(modelPath).parent_path().c_str(), O_RDONLY | O_DIRECTORY);
    if (dir >= 0) ::fsync(dir), ::close(dir);
    const auto t1 = std::chrono::steady_clock::now();
    size_t total = 0;
    for (int i = 1; i < 3; ++i) {
        std::string text;
        const std::string file = stem + exts[i];
        const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
        std::error_code ec;
        text.resize(static_cast<size_t>(std::filesystem::file_size(file, ec)));
        size_t got = 0;
        for (ssize_t n = 1; fd >= 0 && got < text.size() && n > 0; got += n > 0 ? static_cast<size_t>(n) : 0)
            n = ::read(fd, text.data() + got, text.size() - got);
        if (fd >= 0) ::close(fd);
        benchmark::DoNotOptimize(text.data());
        total += got;
    }
    const auto t2 = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(total);
    times.writeMs = std::chrono::duration<double, std::milli>(t1 - t0).count();
    times.readMs = std::chrono::duration<double, std::milli>(t2 - t1).count();
    return times;
}
