#pragma once
// What the document-file tests share: a new project as vexa-batch makes it, whole-file reads and
// writes, line splitting, a model file of a new project with lines of the test's own, a file layer
// that fails a chosen step as a full disk or a crash would, and a fixture that keeps its document in
// a scratch folder with a fixed clock and the message boxes collected.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "model/Structure.h"
#include "persistence/FileLayer.h"
#include "platform/Clock.h"
#include "platform/MessageBox.h"
#include "tests/support/Describe.h"
#include "tests/support/ScratchDocument.h"

namespace docfix {

inline std::string ReadAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteAll(const std::filesystem::path& p, const std::string& text) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << text;
}

// The lines of a text, each with its line end.
inline std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    size_t at = 0;
    while (at < text.size()) {
        const size_t nl = text.find('\n', at);
        const size_t end = nl == std::string::npos ? text.size() : nl + 1;
        lines.push_back(text.substr(at, end - at));
        at = end;
    }
    return lines;
}

// The lines of a saved file as the older version writes them ("6 1", no stamp block, the end
// marker's count made again), for tests that edit a file by hand: no stamp's block counts hold
// the edited blocks to the save's.
inline std::vector<std::string> UnstampedLinesOf(const std::string& text) {
    std::vector<std::string> lines = LinesOf(text);
    if (lines.size() < 2 || lines[0] != "6 2\r\n" || lines[1] != "#9998\r\n") return lines;
    size_t end = 2;
    while (end < lines.size() && lines[end][0] != '#') ++end;
    lines.erase(lines.begin() + 1, lines.begin() + static_cast<long>(end));
    lines[0] = "6 1\r\n";
    if (lines.size() >= 2 && lines[lines.size() - 2] == "#9999\r\n")
        lines.back() = std::to_string(lines.size() - 2) + "\r\n";
    return lines;
}

// A saved file without its save's stamp (the model and result files' stamp line, the backup's
// stamp comment): what two saves of one project share byte for byte.
inline std::string WithoutStamp(std::string text) {
    if (text.rfind("6 2\r\n#9998\r\n", 0) == 0) {
        const size_t from = 12, to = text.find("\r\n", from);
        if (to != std::string::npos) text.erase(from, to - from);
    }
    const size_t bak = text.find("\r\n% Save stamp    :  ");
    if (bak != std::string::npos) text.erase(bak + 2, text.find("\r\n", bak + 2) - bak - 2);
    return text;
}

inline void ExpectSameLines(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i], b[i]) << "line " << i;
}

// A new project as vexa-batch makes it.
inline std::unique_ptr<CStructure> NewProject(int concrCode = 101, int steelCode = 201) {
    auto s = std::make_unique<CStructure>(2);
    s->SetNo(1);
    s->SetConcrCode(concrCode);
    s->SetSteelCode(steelCode);
    s->CreateDefaultContents(2, 0);
    return s;
}

// The description of a project without the lines that start with one of `left` (the kinds a test
// leaves to other blocks).
inline std::vector<std::string> DescribeWithout(CStructure& s, std::initializer_list<const char*> left) {
    std::vector<std::string> kept;
    for (const std::string& line : Describe(s, true)) {
        bool other = false;
        for (const char* prefix : left) other = other || line.rfind(prefix, 0) == 0;
        if (!other) kept.push_back(line);
    }
    return kept;
}

// A model file of the given lines after a new project's own blocks, with its end marker.
inline std::string ModelWith(const std::vector<std::string>& extra) {
    auto s = NewProject(101);
    std::string text;
    s->SaveModelToFile(&text);
    std::vector<std::string> lines = UnstampedLinesOf(text);
    lines.resize(lines.size() - 2);  // "#9999" and the count
    // A block the file holds once that the extra lines give (its tag line first) is theirs alone.
    if (!extra.empty() && extra.front().size() == 5 && extra.front()[0] == '#') {
        const std::string tag = extra.front() + "\r\n";
        for (size_t i = 0; i < lines.size(); ++i)
            if (lines[i] == tag) {
                size_t end = i + 1;
                while (end < lines.size() && lines[end][0] != '#') ++end;
                lines.erase(lines.begin() + static_cast<long>(i), lines.begin() + static_cast<long>(end));
                break;
            }
    }
    for (const std::string& l : extra) lines.push_back(l + "\r\n");
    std::string out;
    for (const std::string& l : lines) out += l;
    return out + "#9999\r\n" + std::to_string(lines.size()) + "\r\n";
}

// A layer that fails its n-th write (or sync, or create, or rename), as a full disk or a crash
// would.
class FailingLayer : public vx::CFileLayer {
public:
    enum Step { kCreate, kWrite, kSync, kClose, kRename };
    FailingLayer(Step step, int n) : m_step(step), m_left(n) {}
    int Create(const std::string& path) override { return Due(kCreate) ? -1 : CFileLayer::Create(path); }
    bool Write(int fd, const char* data, size_t size) override {
        ++m_writes;
        return !Due(kWrite) && CFileLayer::Write(fd, data, size);
    }
    bool Sync(int fd) override { return !Due(kSync) && CFileLayer::Sync(fd); }
    bool Close(int fd) override {
        // The descriptor is closed even when the call is made to fail, as close(2) does.
        const bool closed = CFileLayer::Close(fd);
        return !Due(kClose) && closed;
    }
    bool Rename(const std::string& from, const std::string& to) override {
        return !Due(kRename) && CFileLayer::Rename(from, to);
    }
    int Writes() const { return m_writes; }

private:
    bool Due(Step step) {
        if (step != m_step) return false;
        errno = ENOSPC;
        return --m_left == 0;
    }
    Step m_step;
    int m_left;
    int m_writes = 0;
};

// The document lives in a scratch folder of its own (named after `tag`); the clock stands still and
// every message box is answered OK and kept in m_boxes.
class DocumentTest : public ::testing::Test {
protected:
    explicit DocumentTest(const std::string& tag) : m_doc(tag) {}
    void SetUp() override {
        vx::SetClock([] { return vx::LocalTime{2026, 12, 14, 9, 5, 3}; });
        vx::SetMessageBoxHandler([this](const std::string& text, const std::string&, unsigned) {
            m_boxes.push_back(text);
            return vx::IDOK;
        });
    }
    void TearDown() override {
        vx::SetMessageBoxHandler({});
        vx::SetClock({});
    }
    std::string Path(const std::string& name) const { return (m_doc.Dir() / name).string(); }
    // Opens `model` (with an empty result file) into a new project of code 102.
    std::unique_ptr<CStructure> Open(const std::string& model, std::string* why) {
        WriteAll(Path("hand.vmd"), model);
        WriteAll(Path("hand.vrd"), "6 1\r\n#9999\r\n1\r\n");
        auto s = NewProject(102);
        if (!s->ReadFromFile(Path("hand.vmd"), why)) return nullptr;
        return s;
    }

    ScratchDocument m_doc;
    std::vector<std::string> m_boxes;
};

}  // namespace docfix
