#pragma once
// The grillage deck as command lines (bench/grillage_inp.py writes the same decks for a run by
// hand): 8 girders along X every 2 m by `stations` stations with cross beams every 2.5 m, both end
// stations held in all six directions, three design sections on every element, and `loadcases`
// load cases of a wheel load and a uniform load on different elements, ended by SOLVE, STATIC.
#include <cstdio>
#include <string>
#include <vector>

namespace bench {

constexpr int kDeckGirders = 8;

inline std::vector<std::string> GrillageDeckLines(int stations, int loadcases) {
    constexpr int kGirders = kDeckGirders;
    std::vector<std::string> out = {"REFLINE, 0, 1, \"Sections\"",
                                    "SECTINS, 1, 1, 35000, 0.2, 0.8, 0.35, 0.05, 0.9, \"Girder\"",
                                    "SECTINS, 2, 1, 35000, 0.2, 0.3, 0.02, 0.01, 0.1, \"Cross beam\""};
    auto line = [](const char* fmt, auto... args) {
        char text[200];
        std::snprintf(text, sizeof text, fmt, args...);
        return std::string(text);
    };
    const int last = (stations - 1) * kGirders;
    for (int g = 0; g < kGirders; ++g)
        out.push_back(line("NODE, %d, %d, %d, 0, %g, 0, 2", g + 1, last + g + 1, kGirders, 2.5 * g));
    out.push_back(line("BOUNDINS, 1, %d, 1, 1, 1, 1, 1, 1, 1", kGirders));
    out.push_back(line("BOUNDINS, %d, %d, 1, 1, 1, 1, 1, 1, 1", last + 1, last + kGirders));
    const int spans = stations - 1;
    for (int g = 0; g < kGirders; ++g)
        out.push_back(
            line("ELEM, %d, %d, 1, %d, %d, %d", g * spans + 1, g * spans + spans, g + 1, g + 1 + kGirders, kGirders));
    const int girders = kGirders * spans;
    out.push_back(line("ELSPINS, 1, %d, 1, 1, 0, 4", girders));
    for (int st = 0; st < stations; ++st) {
        const int first = girders + st * (kGirders - 1) + 1;
        out.push_back(
            line("ELEM, %d, %d, 1, %d, %d, 1", first, first + kGirders - 2, st * kGirders + 1, st * kGirders + 2));
    }
    const int elements = girders + stations * (kGirders - 1);
    out.push_back(line("ELSPINS, %d, %d, 1, 2, 0, 4", girders + 1, elements));
    out.push_back(line("DESGINS, 1, %d, 1, 0, 1, 0.5", elements));
    for (int l = 1; l <= loadcases; ++l) {
        out.push_back(line("LOAD, %d, %d, 0, 0, 4, 3, -100, 1, 0, 0, \"Case %d\"", l, 1 + (37 * l) % elements, l));
        out.push_back(line("LOAD, %d, %d, 0, 0, 3, 3, -10", l, 1 + (101 * l) % elements));
    }
    out.push_back("SOLVE, STATIC");
    return out;
}

// The lines as a command file's text.
inline std::string DeckText(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& l : lines) text += l + "\r\n";
    return text;
}

}  // namespace bench
