#pragma once
// Helpers of the storage tests: a scratch folder, whole-file reads, word views of a file's bytes,
// a message sink that records, and a unit table left as it was found.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "database/BasicAPI.h"
#include "database/Storage.h"

namespace storage_test {

// A folder of its own under the system's temporary folder, removed with its files.
class TempFolder {
public:
    TempFolder() {
        const char* base = std::getenv("TMPDIR");
        std::string pattern = std::string(base && *base ? base : "/tmp") + "/vexa-db-XXXXXX";
        std::vector<char> buffer(pattern.begin(), pattern.end());
        buffer.push_back('\0');
        if (::mkdtemp(buffer.data())) m_path = buffer.data();
    }
    ~TempFolder() {
        if (!m_path.empty()) std::system(("rm -rf '" + m_path + "'").c_str());
    }
    const std::string& Path() const { return m_path; }
    std::string operator/(const std::string& name) const { return m_path + "/" + name; }

private:
    std::string m_path;
};

inline std::vector<unsigned char> ReadBytes(const std::string& path) {
    std::vector<unsigned char> bytes;
    int fd = ::open(path.c_str(), O_RDONLY);
    if (fd < 0) return bytes;
    unsigned char buffer[65536];
    ssize_t n;
    while ((n = ::read(fd, buffer, sizeof buffer)) > 0) bytes.insert(bytes.end(), buffer, buffer + n);
    ::close(fd);
    return bytes;
}

inline void WriteBytes(const std::string& path, const std::vector<unsigned char>& bytes) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    ASSERT_GE(fd, 0) << path;
    ASSERT_EQ(::write(fd, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    ::close(fd);
}

inline int32_t Word(const std::vector<unsigned char>& bytes, size_t n) {
    int32_t w = 0;
    if (4 * n + 4 <= bytes.size()) std::memcpy(&w, bytes.data() + 4 * n, 4);
    return w;
}

inline void SetWord(std::vector<unsigned char>& bytes, size_t n, int32_t w) {
    if (4 * n + 4 <= bytes.size()) std::memcpy(bytes.data() + 4 * n, &w, 4);
}

// Records every line the storage layer prints while it lives.
class RecordingSink : public CvBasicAPI {
public:
    RecordingSink() { m_previous = SetStorageMessageSink(this); }
    ~RecordingSink() override { SetStorageMessageSink(m_previous); }
    void API_Print(const char* text) override { m_text += text; }
    const std::string& Text() const { return m_text; }

private:
    CvBasicAPI* m_previous = nullptr;
    std::string m_text;
};

// Closes every unit a test may have left open (the tests use units 1 to 12) and gives them the
// default layer and blocks back.
inline void ResetUnits() {
    CvStorageUnits& units = CvStorageUnits::Instance();
    for (int unit = 1; unit <= 12; ++unit) {
        if (CvRegisterFile* file = units.OpenFile(unit)) file->Close();
        units.Release(unit);
        units.SetFileIo(unit, nullptr);
        units.SetBlocks(unit, 0, 0);
    }
    units.SetDefaultFileIo(nullptr);
}

// Opens `path` on `unit` through BF2SDI; the status.
inline int OpenUnit(int unit, const std::string& path, int kind, int access, int existence,
                    const char* share = "DENYWR", int mode = 1) {
    std::vector<char> name(path.begin(), path.end());
    name.resize(std::max<size_t>(name.size() + 1, 261), '\0');
    int status = 0;
    BF2SDI(&unit, name.data(), &kind, &access, &mode, &existence, share, &status);
    return status;
}

inline int CloseUnit(int unit) {
    int kind = kPlainFile, access = kAccessClose, mode = 1, existence = kExistOld, status = 0;
    char name[2] = "";
    BFTSDI(&unit, name, &kind, &access, &mode, &existence, &status);
    return status;
}

// Runs `body` in a child process that is killed after `seconds`: the child's answer (0 to 255),
// or -1 when it died (a crash) or timed out.
inline int RunWithTimeout(const std::function<int()>& body, unsigned seconds = 10) {
    std::fflush(stdout);
    pid_t child = ::fork();
    if (child == 0) {
        ::alarm(seconds);
        ::_exit(body() & 0xFF);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The seven registers of a base's name index: keys 2, 2, 7, 2, 2, 2, 5 words of types
// I I C I I I I, records of 0, 0, 0, 2, 0, 2, 0 words.
inline std::vector<CvRegisterDescription> BaseRegisters() {
    const char* codes[7] = {"I2", "I2", "C7", "I2", "I2", "I2", "I5"};
    const int data[7] = {0, 0, 0, 2, 0, 2, 0};
    std::vector<CvRegisterDescription> d(7);
    for (int i = 0; i < 7; ++i) {
        d[static_cast<size_t>(i)].code[0] = codes[i][0];
        d[static_cast<size_t>(i)].code[1] = codes[i][1];
        d[static_cast<size_t>(i)].code[2] = '0';
        d[static_cast<size_t>(i)].dataWords = data[i];
    }
    return d;
}

// Makes the seven-register file at `path` on `unit` and leaves it open for writing as an
// indexed file; the status of the definition.
inline int MakeBaseIndex(int unit, const std::string& path) {
    int status = OpenUnit(unit, path, kPlainFile, kAccessWrite, kExistNew);
    if (status != 0) return status;
    std::vector<CvRegisterDescription> d = BaseRegisters();
    int count = 7;
    BINIDI(&unit, &status, &count, d.data());
    return status;
}

}  // namespace storage_test
