#pragma once
// A model or result file's text after an editor's change that a program recounted: the stamp
// block's counts and the end marker written again for the lines as they stand, so that a damage
// meets the blocks' own rules rather than the counts. The mutation harness (fuzz/mutate.cpp) and
// the damaged-document tests make their damage this way.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vx::test {

// The tag of a tag line, -1 for an object line (a "##" line is a text line of a command text).
inline int DocumentTagOf(std::string_view line) {
    if (line.size() < 5 || line[0] != '#' || line[1] == '#') return -1;
    int tag = 0;
    for (size_t i = 1; i <= 4; ++i) {
        if (line[i] < '0' || line[i] > '9') return -1;
        tag = tag * 10 + (line[i] - '0');
    }
    return tag;
}

// The lines of a text, each with its end ("\r\n" or "\n"; the last may have none).
inline std::vector<std::string> DocumentLines(std::string_view text) {
    std::vector<std::string> lines;
    for (size_t start = 0; start < text.size();) {
        size_t end = text.find('\n', start);
        end = end == std::string::npos ? text.size() : end + 1;
        lines.emplace_back(text.substr(start, end - start));
        start = end;
    }
    return lines;
}

// The text of a "6 2" file with its counts made right; other files are given back as they are.
inline std::string RecountedDocument(const std::string& text) {
    const std::vector<std::string> lines = DocumentLines(text);
    const auto bare = [](std::string line) {
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
        return line;
    };
    if (lines.size() < 3 || bare(lines[0]) != "6 2" || bare(lines[1]) != "#9998") return text;
    size_t body = 3;
    while (body < lines.size() && DocumentTagOf(lines[body]) < 0) ++body;
    std::vector<std::string> blocks(lines.begin() + static_cast<long>(body), lines.end());
    if (blocks.size() >= 2 && bare(blocks[blocks.size() - 2]) == "#9999") blocks.resize(blocks.size() - 2);
    std::vector<std::pair<int, size_t>> counts;
    long at = -1;
    for (const std::string& l : blocks) {
        const int tag = DocumentTagOf(l);
        if (tag >= 0) {
            at = -1;
            for (size_t i = 0; i < counts.size(); ++i)
                if (counts[i].first == tag) at = static_cast<long>(i);
            if (at < 0) {
                counts.emplace_back(tag, 0);
                at = static_cast<long>(counts.size()) - 1;
            }
        } else if (at >= 0) {
            ++counts[static_cast<size_t>(at)].second;
        }
    }
    std::string out = lines[0] + lines[1] + lines[2];
    size_t written = 3;
    for (const auto& [tag, n] : counts) {
        out += std::to_string(tag) + " " + std::to_string(n) + "\r\n";
        ++written;
    }
    for (const std::string& l : blocks) out += l;
    written += blocks.size();
    return out + "#9999\r\n" + std::to_string(written) + "\r\n";
}

}  // namespace vx::test
