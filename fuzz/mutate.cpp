// vexa-mutate: the mutation harness of the readers of documents and model bases.
//
//   vexa-mutate documents|bases COUNT [--seed N] [--jobs J] [--timeout S] [--keep DIR]
//               [--check-seeds] [--as-is] [--no-digest] SEED...
//
// Each mutant is a seed with one damage of the kinds a disk, an editor or a copy makes: a byte
// changed, a digit changed, a line deleted or doubled, a record (a tag line with its object lines,
// or a range of a base file) deleted or doubled, the file cut short. A document's line and record
// damage is made half the time with the save's counts written again (the stamp block and the end
// marker), as a program that recounts would leave it, so that the damage meets the rules of the
// blocks themselves. Mutant i of a run is the same on every machine (std::mt19937_64 from the seed
// and i).
//
// Every mutant is opened in a process of its own, bounded by the timeout, in a scratch folder. The
// oracles, per kind of file:
//  documents  A document that opens without a word must be the model its files say: saved again,
//             the files hold the same records (order aside, numbers compared as numbers, names as
//             the reader cuts them). Whatever opens must save, and the saved document must open as
//             the same project: its command text and its description (tests/support/Describe.h)
//             are those of the first open.
//  bases      A base that opens must write into a new base that reads back as the same project
//             (command text and description). A base that opens without a word is compared with
//             the seed's model, line by line of its command text: one that lost or gained whole
//             lines (more or fewer lines of a command than the seed's) opened as another model
//             and fails the run; one whose lines only differ in a value is counted (a byte of a
//             value its writer could have written may change a value: the count is told, not
//             failed). Each mutant carries the digest its seed's save wrote beside it, as a base
//             the suite saved does; --no-digest leaves it out, so that what the files' own
//             structure refuses is seen (the note of a base without a digest is then no word).
//
// --check-seeds runs the oracles on the seeds themselves, undamaged, before the mutants. A document
// seed is first opened and saved once, so that the damage is done to a file as this program writes
// it; --as-is leaves the seeds as they stand, so that kept findings (COUNT 0, --check-seeds) are
// checked as they were found.
//
// The run prints the counts of each outcome by kind of damage; it exits 1 when a mutant opened
// silently as another model (documents), broke a round trip, hung or crashed, else 0. With --keep,
// every such mutant is written to DIR under a name that says what happened, as a regression input.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "database/BaseDigest.h"
#include "database/FileIo.h"
#include "database/tests/BaseFuzzWalk.h"
#include "model/Structure.h"
#include "persistence/tests/BaseReadFuzz.h"
#include "platform/Clock.h"
#include "platform/MessageBox.h"
#include "platform/TextFile.h"
#include "platform/Utf8.h"
#include "tests/support/Describe.h"
#include "tests/support/DocumentRecount.h"

extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

namespace {

namespace fs = std::filesystem;

// The outcomes a mutant's process reports by its exit code; any other ending is a crash, and
// SIGALRM a hang.
enum Outcome : int {
    kRefused = 10,     // the reader refused it
    kOpenedSame = 11,  // opened without a word, and is the model its files say
    kOpenedSaid = 12,  // opened, and said something (results of another save, files removed)
    kOtherModel = 13,  // opened without a word as another model than its files say
    kRoundTrip = 14,   // opened, but its save does not open as the same project
    kNotSaved = 15,    // opened, but its save was refused
    kChanged = 16,     // bases: opened without a word, a value of the seed's lines changed
    kLinesLost = 17,   // bases: opened without a word, whole lines of the seed's model lost or gained
    kFirstOutcome = kRefused,
    kLastOutcome = kLinesLost,
};
const char* const kOutcomeNames[] = {"refused",
                                     "opened, same model",
                                     "opened with a message",
                                     "opened silently as another model",
                                     "round trip broken",
                                     "opened but not saved",
                                     "opened as a changed project",
                                     "opened silently with lines lost or gained"};
bool Bad(int outcome) {
    return outcome == kOtherModel || outcome == kRoundTrip || outcome == kNotSaved || outcome == kLinesLost;
}

std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteAll(const fs::path& p, std::string_view text) {
    std::ofstream(p, std::ios::binary | std::ios::trunc).write(text.data(), std::streamsize(text.size()));
}

// ---- lines of a document -------------------------------------------------------------------------

// The lines of a text, each with its end.
std::vector<std::string> LinesOf(std::string_view text) { return vx::test::DocumentLines(text); }

std::string Bare(std::string line) {
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
    return line;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines) out += l;
    return out;
}

int TagOf(const std::string& line) { return vx::test::DocumentTagOf(line); }
std::string Recounted(const std::string& text) { return vx::test::RecountedDocument(text); }

// ---- the records of a document, for the faithful-reading oracle ----------------------------------

// The blocks written inside an object's record, after its own line: a record's child blocks stand
// directly after its parent's and belong to the parent read last.
const std::map<int, std::set<int>>& ChildTags() {
    static const std::map<int, std::set<int>> children = {
        {2041, {2042, 2043, 2044, 2045, 2504, 2505, 2506}},
        {2051,
         {2052, 2053, 2054, 2056, 2057, 2060, 2062, 2063, 2511, 2512, 2513, 2514, 2515, 2516, 2570, 2571, 2572, 2573}},
        {2054, {2055}},
        {2057, {2058, 2059}},
        {2060, {2061}},
        {2101, {2507}},
        {2102, {2103, 2521, 2522, 2523, 2524}},
        {2104, {2105}},
        {2111, {2112, 2113, 2114, 2115, 2116, 2574}},
        {2201, {2202, 2540, 2541}},
        {2203, {2204, 2542}},
        {2205, {2206, 2207}},
        {2212, {2213, 2214, 2215}},
        {2221, {2222}},
        {2301, {2302, 2303, 2304, 2305, 2306}},
        {2310, {2311}},
        {2401, {2402}},
        {2411, {2412}},
        {2421, {2422}},
        {2531, {2532}},
        {2543, {2544}},
        {4001, {4002, 4003}},
        {4011, {4012, 4013, 4014, 4015}},
        {7001, {7002, 7003, 7004, 7005, 7006, 7007, 7008, 7009}},
        {7011, {7012}},
        {7012, {7013, 7014, 7015}},
        {8010, {8011, 8012, 8013, 8014, 8015, 8016}},
    };
    return children;
}

bool IsTextTag(int tag) { return tag >= 9001 && tag <= 9131; }

// An object line as the reader reads it: fields as numbers, the name cut as names are cut, a line
// that is not UTF-8 taken as Windows-1252.
std::string CanonicalLine(std::string line, int tag) {
    line = Bare(line);
    if (!vx::IsValidUtf8(line)) line = vx::Cp1252ToUtf8(line);
    if (IsTextTag(tag)) return line;
    std::string out;
    const size_t quote = line.find('"');
    const std::string fields = line.substr(0, quote);
    for (size_t i = 0; i < fields.size();) {
        while (i < fields.size() && (fields[i] == ' ' || fields[i] == '\t')) ++i;
        size_t j = i;
        while (j < fields.size() && fields[j] != ' ' && fields[j] != '\t') ++j;
        if (j == i) break;
        std::string_view w(fields.data() + i, j - i);
        if (!w.empty() && w[0] == '+') w.remove_prefix(1);
        double v = 0.0;
        const auto r = std::from_chars(w.data(), w.data() + w.size(), v);
        if (!w.empty() && r.ec == std::errc() && r.ptr == w.data() + w.size())
            out += vx::Format("%.17g ", v == 0.0 ? 0.0 : v);
        else
            out += std::string(fields.substr(i, j - i)) + " ";
        i = j;
    }
    if (quote != std::string::npos) {
        const size_t close = line.rfind('"');
        std::string name = close > quote ? line.substr(quote + 1, close - quote - 1) : std::string();
        out += "\"" + vx::FirstChars(name, 60) + "\"";
    }
    return out;
}

// The fields of a canonical line (CanonicalLine), the name last.
std::vector<std::string> FieldsOf(const std::string& line) {
    std::vector<std::string> fields;
    const size_t quote = line.find('"');
    const std::string numbers = line.substr(0, quote);
    for (size_t i = 0; i < numbers.size();) {
        size_t j = numbers.find(' ', i);
        if (j == std::string::npos) j = numbers.size();
        if (j > i) fields.push_back(numbers.substr(i, j - i));
        i = j + 1;
    }
    if (quote != std::string::npos) fields.push_back(line.substr(quote));
    return fields;
}

// What the open derives rather than reads, left out of the comparison: a damaged copy of such a
// value changes nothing the model holds (the round trip of the opened model still covers it).
//  - A key section's effective thickness (field 14 of its #2051 line), and its outline: its points
//    (#2053), placed from its dimensions, its profile or their references to other points, and its
//    polylines, their points and its area and line elements (#2512 to #2516), which repeat them.
//  - A chained horizontal segment's start, start radius and end coordinates (fields 4 to 7, 9 and
//    10 of a #2042 line of type 10 and up), which the segment before it gives.
//  - The coordinates of a node placed on a reference line (fields 3 to 5 of a #2101 line whose
//    field 13 names a line), which the line gives at the node's station.
// The line with its derived fields as "*"; "" when the whole line is derived.
std::string WithoutDerived(int tag, const std::vector<int>& parents, const std::string& line) {
    for (int parent : parents)
        if (parent == 2051 && (tag == 2053 || (tag >= 2512 && tag <= 2516))) return std::string();
    std::vector<std::string> f = FieldsOf(line);
    auto mask = [&](std::initializer_list<int> fields) {
        for (int k : fields)
            if (k - 1 < int(f.size())) f[size_t(k - 1)] = "*";
    };
    if (tag == 2051) mask({14});
    if (tag == 2042 && f.size() > 2 && std::atoi(f[2].c_str()) >= 10) mask({4, 5, 6, 7, 9, 10});
    if (tag == 2101 && f.size() > 12 && f[12] != "0") mask({3, 4, 5});
    std::string out;
    for (const std::string& x : f) out += x + " ";
    return out;
}

// The tag whose records a block belongs to (0: none, the block stands on its own).
int ParentOf(int tag) {
    for (const auto& [parent, children] : ChildTags())
        if (children.count(tag)) return parent;
    return 0;
}

// The records of a file's text as entries "<block path>|<line>", one per object line: the path
// names the records the line belongs to, each by its tag and the first three fields of the line
// that made it (the object's number or place), as the reader reads them: a block belongs to the
// record of its parent's tag read last. The version line, a save's stamp block and end marker
// are the save's own and left out, and so is what the open derives (WithoutDerived).
std::multiset<std::string> Records(const std::string& text) {
    std::multiset<std::string> out;
    std::vector<std::string> lines = LinesOf(text);
    if (lines.empty()) return out;
    const std::string version = Bare(lines[0]);
    size_t first = 1;
    if (version == "6 2" && lines.size() > 1 && Bare(lines[1]) == "#9998") {
        first = 2;
        while (first < lines.size() && TagOf(lines[first]) < 0) ++first;
    }
    size_t last = lines.size();
    if ((version == "6 1" || version == "6 2") && last >= first + 2 && Bare(lines[last - 2]) == "#9999") last -= 2;
    std::map<int, std::string> lastHead;  // the last record read of each parent tag: its path and head
    int tag = 0;
    for (size_t i = first; i < last; ++i) {
        const int t = TagOf(lines[i]);
        if (t >= 0) {
            tag = t;
            continue;
        }
        // The records above: parent by parent, the last read of each.
        std::vector<int> parents;
        std::string where;
        for (int p = ParentOf(tag); p != 0; p = ParentOf(p)) parents.push_back(p);
        for (auto it = parents.rbegin(); it != parents.rend(); ++it)
            where += "#" + std::to_string(*it) + "(" + (lastHead.count(*it) ? lastHead[*it] : std::string("?")) + ")";
        where += "#" + std::to_string(tag);
        const std::string line = CanonicalLine(lines[i], tag);
        // Each line of a record's own block is an object; the blocks after it belong to the last.
        if (ChildTags().count(tag)) {
            std::string head;
            int fields = 0;
            for (size_t k = 0; k < line.size() && fields < 3; ++k) {
                if (line[k] == ' ') ++fields;
                if (fields < 3) head += line[k];
            }
            lastHead[tag] = head;
        }
        const std::string kept = WithoutDerived(tag, parents, line);
        if (!kept.empty()) out.insert(where + "|" + kept);
    }
    return out;
}

// The records of `file` that `saved` does not hold as often (what the open lost or changed); what
// the save holds beyond the file (defaults of what a file may leave out) is no loss.
std::vector<std::string> Lost(const std::multiset<std::string>& file, const std::multiset<std::string>& saved) {
    std::vector<std::string> lost;
    std::set_difference(file.begin(), file.end(), saved.begin(), saved.end(), std::back_inserter(lost));
    return lost;
}

std::string Listed(const std::vector<std::string>& lines, size_t most = 6) {
    std::string out;
    for (size_t i = 0; i < lines.size() && i < most; ++i) out += "\n    " + lines[i].substr(0, 300);
    return out;
}

// ---- mutations -------------------------------------------------------------------------------------

enum Damage { kByte, kDigit, kDeleteLine, kDoubleLine, kDeleteRecord, kDoubleRecord, kCut, kDamageCount };
const char* const kDamageNames[] = {"byte changed",   "digit changed",  "line deleted", "line doubled",
                                    "record deleted", "record doubled", "cut short",    "undamaged seed"};

using Rng = std::mt19937_64;

size_t Pick(Rng& rng, size_t n) { return n == 0 ? 0 : std::uniform_int_distribution<size_t>(0, n - 1)(rng); }

// A record of a document's text: from a tag line up to the next tag line (the lines of index
// [begin, end)).
std::pair<size_t, size_t> RecordAt(const std::vector<std::string>& lines, size_t at) {
    size_t begin = at;
    while (begin > 0 && TagOf(lines[begin]) < 0) --begin;
    size_t end = begin + 1;
    while (end < lines.size() && TagOf(lines[end]) < 0) ++end;
    return {begin, end};
}

// One damage to a text, of lines (documents) or of bytes (bases).
std::string Mutate(const std::string& text, Damage damage, bool lineWise, Rng& rng) {
    std::string out = text;
    if (text.empty()) return out;
    switch (damage) {
    case kByte: {
        const size_t at = Pick(rng, text.size());
        out[at] = rng() % 2 ? char(out[at] ^ (1 << Pick(rng, 8))) : char(Pick(rng, 256));
        return out;
    }
    case kDigit: {
        std::vector<size_t> digits;
        for (size_t i = 0; i < text.size(); ++i)
            if (text[i] >= '0' && text[i] <= '9') digits.push_back(i);
        if (digits.empty()) return Mutate(text, kByte, lineWise, rng);
        const size_t at = digits[Pick(rng, digits.size())];
        out[at] = char('0' + (out[at] - '0' + 1 + Pick(rng, 9)) % 10);
        return out;
    }
    case kCut: {
        if (lineWise && rng() % 2) {  // at a line's end
            std::vector<std::string> lines = LinesOf(text);
            lines.resize(Pick(rng, lines.size()));
            return Joined(lines);
        }
        return text.substr(0, Pick(rng, text.size()));
    }
    default: break;
    }
    if (!lineWise) {
        // A base: a record is a range of bytes, a word or a block of its file.
        const size_t lengths[] = {1, 4, 8, 64, 512, 4096};
        const size_t n = std::min(text.size(), lengths[Pick(rng, 6)]);
        const size_t at = Pick(rng, text.size() - n + 1);
        if (damage == kDeleteLine || damage == kDeleteRecord) return out.erase(at, n);
        return out.insert(at, text.substr(at, n));
    }
    std::vector<std::string> lines = LinesOf(text);
    const size_t at = Pick(rng, lines.size());
    switch (damage) {
    case kDeleteLine: lines.erase(lines.begin() + long(at)); break;
    case kDoubleLine: lines.insert(lines.begin() + long(at), lines[at]); break;
    case kDeleteRecord:
    case kDoubleRecord: {
        const auto [begin, end] = RecordAt(lines, at);
        const std::vector<std::string> record(lines.begin() + long(begin), lines.begin() + long(end));
        if (damage == kDeleteRecord)
            lines.erase(lines.begin() + long(begin), lines.begin() + long(end));
        else
            lines.insert(lines.begin() + long(end), record.begin(), record.end());
        break;
    }
    default: break;
    }
    std::string joined = Joined(lines);
    return rng() % 2 ? Recounted(joined) : joined;
}

// ---- one mutant, in a process of its own -----------------------------------------------------------

CStructure* NewProject() {
    auto* s = new CStructure(2);
    s->SetNo(1);
    s->SetConcrCode(101);
    s->SetSteelCode(201);
    return s;
}

std::string CommandText(CStructure& s) { return s.GenerateAsciiText(0, 0, nullptr); }

// Splits a document seed (model file, "#VRD" line, result file).
void SplitDocument(const std::string& input, std::string& model, std::string& results) {
    const std::string marker = "#VRD\n";
    size_t split = input.rfind("\n" + marker);
    split = split == std::string::npos ? input.size() : split + 1;
    model = input.substr(0, split);
    results = split < input.size() ? input.substr(split + marker.size()) : std::string();
}

int OpenDocument(const std::string& model, const std::string& results, const fs::path& dir, std::string& said) {
    WriteAll(dir / "in.vmd", model);
    WriteAll(dir / "in.vrd", results);
    std::unique_ptr<CStructure> first(NewProject());
    std::string why;
    if (!first->ReadFromFile((dir / "in.vmd").string(), &why)) return kRefused;
    const bool silent = why.empty();
    const std::string text = CommandText(*first);
    const std::vector<std::string> described = Describe(*first, true);
    if (!first->SaveToFile((dir / "out.vmd").string(), &why)) {
        said = "the opened project does not save: " + why;
        return kNotSaved;
    }
    std::unique_ptr<CStructure> second(NewProject());
    if (!second->ReadFromFile((dir / "out.vmd").string(), &why)) {
        said = "the saved document does not open: " + why;
        return kRoundTrip;
    }
    if (CommandText(*second) != text || Describe(*second, true) != described) {
        said = "the saved document opens as another project";
        std::vector<std::string> a = described, b = Describe(*second, true);
        if (a == b) {
            a = LinesOf(text);
            b = LinesOf(CommandText(*second));
        }
        for (size_t i = 0; i < a.size() || i < b.size(); ++i) {
            const std::string x = i < a.size() ? a[i] : "", y = i < b.size() ? b[i] : "";
            if (x == y) continue;
            said += "; first open: " + x.substr(0, 200) + "; second: " + y.substr(0, 200);
            break;
        }
        return kRoundTrip;
    }
    if (!silent) return kOpenedSaid;
    const std::string savedModel = ReadAll(dir / "out.vmd"), savedResults = ReadAll(dir / "out.vrd");
    const std::vector<std::string> lostModel = Lost(Records(model), Records(savedModel));
    if (!lostModel.empty()) {
        said = "the model file opened as another model; its save lacks:" + Listed(lostModel);
        return kOtherModel;
    }
    const std::vector<std::string> lostResults = Lost(Records(results), Records(savedResults));
    if (!lostResults.empty()) {
        said = "the result file opened as other results; their save lacks:" + Listed(lostResults);
        return kOtherModel;
    }
    return kOpenedSame;
}

// The command lines of `text` that `seed` holds more or fewer of, by command (its keyword): the
// lines a model lost or gained whole, as "+KEYWORD" or "-KEYWORD" with the count. A line whose
// value changed is no such line.
std::vector<std::string> LinesLostOrGained(const std::string& seed, const std::string& text) {
    const auto counts = [](const std::string& t) {
        std::map<std::string, long> n;
        for (const std::string& line : LinesOf(t)) {
            const std::string bare = Bare(line);
            if (bare.empty() || bare[0] == '%' || bare[0] == '!') continue;
            ++n[bare.substr(0, bare.find_first_of(", =\t"))];
        }
        return n;
    };
    const std::map<std::string, long> a = counts(seed), b = counts(text);
    std::vector<std::string> out;
    for (const auto& [key, n] : a) {
        const auto at = b.find(key);
        const long m = at == b.end() ? 0 : at->second;
        if (m < n) out.push_back("-" + key + " " + std::to_string(n - m));
    }
    for (const auto& [key, m] : b)
        if (!a.count(key)) out.push_back("+" + key + " " + std::to_string(m));
        else if (a.at(key) < m) out.push_back("+" + key + " " + std::to_string(m - a.at(key)));
    return out;
}

int OpenBase(const std::string& input, const std::string& digest, const std::string& seedText, const fs::path& dir,
             std::string& said) {
    const std::string path = (dir / "base").string();
    base_fuzz::WriteBase(input, path);
    if (!digest.empty()) WriteAll(path + ".GDS", digest);
    std::unique_ptr<CStructure> first(NewProject());
    CStructureCmd* cmd = first->GetStructureCmd();
    std::string heard;
    if (cmd) cmd->SetMessageWatcher([&heard](int, const std::string& t) { heard += t; });
    std::vector<std::string> notes;
    const int read = base_fuzz::ReadBase(*first, path, &notes);
    // The word a base without a digest gets (--no-digest) is no note: it tells of the base alone.
    for (const std::string& note : notes) heard += note;
    if (!read) return kRefused;
    if (cmd) cmd->SetMessageWatcher({});
    const std::string text = CommandText(*first);
    CVexaBase out(2);
    out.SetBaseNo(1);
    out.SetStructureNo(first->GetNo());
    if (!WriteProjectToNewBase(out, *first, (dir / "back").string())) {
        said = "the project read does not write into a base: " + out.LastError();
        return kNotSaved;
    }
    std::unique_ptr<CStructure> second(NewProject());
    if (!base_fuzz::ReadBase(*second, (dir / "back").string()) || CommandText(*second) != text) {
        said = "the base written back reads as another project";
        return kRoundTrip;
    }
    if (!heard.empty()) return kOpenedSaid;
    if (text == seedText) return kOpenedSame;
    const std::vector<std::string> lost = LinesLostOrGained(seedText, text);
    if (lost.empty()) return kChanged;
    said = "the base opened without a word with whole lines lost or gained:" + Listed(lost);
    return kLinesLost;
}

struct Mutant {
    size_t seed = 0;
    Damage damage = kByte;
    std::string input;
};

// Mutant i of a run; with `undamaged`, mutants 0 to seeds - 1 are the seeds as they are.
Mutant MakeMutant(bool documents, const std::vector<std::string>& seeds, unsigned long long runSeed, size_t i,
                  bool undamaged = false) {
    Rng rng(runSeed * 0x9E3779B97F4A7C15ull + i);
    Mutant m;
    if (undamaged) {
        m.seed = i % seeds.size();
        m.damage = kDamageCount;
        m.input = seeds[m.seed];
        return m;
    }
    m.seed = Pick(rng, seeds.size());
    m.damage = Damage(Pick(rng, kDamageCount));
    const std::string& seed = seeds[m.seed];
    if (documents) {
        std::string model, results;
        SplitDocument(seed, model, results);
        // The model file three times in four: it holds the most kinds of line.
        if (results.empty() || Pick(rng, 4) != 0)
            model = Mutate(model, m.damage, true, rng);
        else
            results = Mutate(results, m.damage, true, rng);
        m.input = model + "#VRD\n" + results;
    } else {
        // One of the base's four files.
        std::vector<std::string> files(4);
        size_t from = 0;
        for (int f = 0; f < 4; ++f) {
            size_t to = f < 3 ? seed.find(base_fuzz::kMarker, from) : std::string::npos;
            if (to == std::string::npos) to = seed.size();
            files[size_t(f)] = seed.substr(std::min(from, seed.size()), to - std::min(from, seed.size()));
            from = std::min(seed.size(), to + sizeof base_fuzz::kMarker - 1);
        }
        const size_t f = Pick(rng, 4);
        files[f] = Mutate(files[f], m.damage, false, rng);
        m.input = files[0];
        for (int k = 1; k < 4; ++k) m.input += std::string(base_fuzz::kMarker) + files[size_t(k)];
    }
    return m;
}

[[noreturn]] void RunChild(bool documents, const Mutant& m, const std::string& digest, const std::string& seedText,
                           const fs::path& dir, int timeout) {
    alarm(unsigned(timeout));
    vx::SetMessageBoxHandler([](const std::string&, const std::string&, unsigned) { return vx::IDOK; });
    std::string said;
    int outcome = 0;
    if (documents) {
        std::string model, results;
        SplitDocument(m.input, model, results);
        outcome = OpenDocument(model, results, dir, said);
    } else {
        outcome = OpenBase(m.input, digest, seedText, dir, said);
    }
    if (!said.empty()) WriteAll(dir / "said.txt", said);
    std::fflush(nullptr);
    _exit(outcome);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fputs("usage: vexa-mutate documents|bases COUNT [--seed N] [--jobs J] [--timeout S] [--keep DIR] "
                   "[--check-seeds] [--as-is] [--no-digest] SEED...\n",
                   stderr);
        return 2;
    }
    const bool documents = std::string(argv[1]) == "documents";
    if (!documents && std::string(argv[1]) != "bases") {
        std::fprintf(stderr, "vexa-mutate: \"%s\" is neither documents nor bases\n", argv[1]);
        return 2;
    }
    const size_t count = std::strtoull(argv[2], nullptr, 10);
    unsigned long long runSeed = 1;
    int jobs = 1, timeout = 20;
    std::string keep;
    bool checkSeeds = false;  // the seeds themselves, undamaged, before the mutants
    bool asIs = false;        // the document seeds not opened and saved first
    bool digests = true;      // each base mutant carries its seed's digest
    std::vector<std::string> seeds, seedNames;
    for (int i = 3; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--seed" && i + 1 < argc)
            runSeed = std::strtoull(argv[++i], nullptr, 10);
        else if (a == "--jobs" && i + 1 < argc)
            jobs = std::max(1, std::atoi(argv[++i]));
        else if (a == "--timeout" && i + 1 < argc)
            timeout = std::max(1, std::atoi(argv[++i]));
        else if (a == "--keep" && i + 1 < argc)
            keep = argv[++i];
        else if (a == "--check-seeds")
            checkSeeds = true;
        else if (a == "--as-is")
            asIs = true;
        else if (a == "--no-digest")
            digests = false;
        else {
            seeds.push_back(ReadAll(a));
            seedNames.push_back(fs::path(a).stem().string());
        }
    }
    if (seeds.empty()) {
        std::fputs("vexa-mutate: no seed given\n", stderr);
        return 2;
    }
    char templ[] = "/tmp/vexa-mutate-XXXXXX";
    const char* scratch = mkdtemp(templ);
    if (!scratch) return 2;
    vx::SetMessageBoxHandler([](const std::string&, const std::string&, unsigned) { return vx::IDOK; });
    // One time for every save and command text: the texts of two opens differ by nothing else.
    vx::SetClock([] { return vx::LocalTime{2026, 12, 14, 9, 5, 3}; });
    // A document seed is damaged as the program saves it: opened and saved once, so that what the
    // open derives (a section's points from its dimensions, the report's text blocks) stands in it.
    if (documents && !asIs)
        for (size_t s = 0; s < seeds.size(); ++s) {
            const fs::path dir = fs::path(scratch) / "seed";
            fs::create_directories(dir);
            std::string model, results;
            SplitDocument(seeds[s], model, results);
            WriteAll(dir / "in.vmd", model);
            WriteAll(dir / "in.vrd", results);
            std::unique_ptr<CStructure> p(NewProject());
            if (p->ReadFromFile((dir / "in.vmd").string()) && p->SaveToFile((dir / "out.vmd").string()))
                seeds[s] = ReadAll(dir / "out.vmd") + "#VRD\n" + ReadAll(dir / "out.vrd");
            else
                std::fprintf(stderr, "vexa-mutate: the seed %s does not open and save: damaged as it stands\n",
                             seedNames[s].c_str());
            fs::remove_all(dir);
        }
    // The command text of each base seed as it opens, for the comparison with the source model,
    // and the digest a save of its files writes beside them.
    std::vector<std::string> seedTexts(seeds.size()), seedDigests(seeds.size());
    if (!documents)
        for (size_t s = 0; s < seeds.size(); ++s) {
            const fs::path dir = fs::path(scratch) / "seed";
            fs::create_directories(dir);
            const std::string path = (dir / "base").string();
            base_fuzz::WriteBase(seeds[s], path);
            std::string why;
            if (digests && base_digest::Write(CvFileIo::Posix(), {path + ".GDH", path + ".GDD", path + ".GDN", path + ".GDI"},
                                              path + ".GDS", why))
                seedDigests[s] = ReadAll(path + ".GDS");
            std::unique_ptr<CStructure> p(NewProject());
            if (base_fuzz::ReadBase(*p, path)) seedTexts[s] = CommandText(*p);
            fs::remove_all(dir);
        }
    if (!keep.empty()) fs::create_directories(keep);

    // counts[damage][outcome]; outcome indexes past the named ones: hang, crash.
    constexpr int kHang = kLastOutcome + 1, kCrash = kLastOutcome + 2;
    std::map<int, std::map<int, size_t>> counts;
    std::map<pid_t, size_t> running;
    size_t next = 0, bad = 0;
    const size_t undamaged = checkSeeds ? seeds.size() : 0, total = undamaged + count;
    auto MakeOne = [&](size_t i) {
        return i < undamaged ? MakeMutant(documents, seeds, runSeed, i, true)
                             : MakeMutant(documents, seeds, runSeed, i - undamaged);
    };
    auto reap = [&](bool block) {
        int status = 0;
        const pid_t pid = ::waitpid(-1, &status, block ? 0 : WNOHANG);
        if (pid <= 0) return false;
        const size_t i = running[pid];
        running.erase(pid);
        const Mutant m = MakeOne(i);
        int outcome = kCrash;
        if (WIFEXITED(status) && WEXITSTATUS(status) >= kFirstOutcome && WEXITSTATUS(status) <= kLastOutcome)
            outcome = WEXITSTATUS(status);
        else if (WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM)
            outcome = kHang;
        ++counts[m.damage][outcome];
        const fs::path dir = fs::path(scratch) / std::to_string(i);
        if (Bad(outcome) || outcome == kHang || outcome == kCrash) {
            ++bad;
            const std::string said = ReadAll(dir / "said.txt");
            std::fprintf(stderr, "mutant %zu (%s, %s of %s): %s%s%s\n", i, seedNames[m.seed].c_str(),
                         kDamageNames[m.damage],
                         outcome == kHang    ? "hang"
                         : outcome == kCrash ? "crash"
                                             : kOutcomeNames[outcome - kRefused],
                         outcome == kHang ? ""
                         : said.empty()   ? ""
                                          : ": ",
                         said.c_str(), "");
            if (!keep.empty()) {
                const char* what = outcome == kHang ? "hang" : outcome == kCrash ? "crash" : "oracle";
                WriteAll(fs::path(keep) / (std::string(what) + "-" + seedNames[m.seed] + "-" + std::to_string(runSeed) +
                                           "-" + std::to_string(i) + (documents ? ".doc" : ".base")),
                         m.input);
            }
        }
        if (!std::getenv("VEXA_MUTATE_KEEP_SCRATCH")) fs::remove_all(dir);
        return true;
    };
    while (next < total || !running.empty()) {
        while (next < total && int(running.size()) < jobs) {
            const size_t i = next++;
            const Mutant m = MakeOne(i);
            const fs::path dir = fs::path(scratch) / std::to_string(i);
            fs::create_directories(dir);
            std::fflush(nullptr);
            const pid_t pid = ::fork();
            if (pid == 0) RunChild(documents, m, seedDigests[m.seed], seedTexts[m.seed], dir, timeout);
            if (pid < 0) {
                std::perror("vexa-mutate: fork");
                return 2;
            }
            running[pid] = i;
        }
        reap(true);
    }
    if (!std::getenv("VEXA_MUTATE_KEEP_SCRATCH")) fs::remove_all(scratch);

    std::printf("%zu %s mutants of %zu seeds (run seed %llu, each open bounded by %d s):\n", count,
                documents ? "document" : "base", seeds.size(), runSeed, timeout);
    std::map<int, size_t> totals;
    for (int d = 0; d <= kDamageCount; ++d) {
        if (d == kDamageCount && !undamaged) continue;
        std::printf("  %-15s", kDamageNames[d]);
        for (int o = kFirstOutcome; o <= kCrash; ++o) {
            const size_t n = counts[d][o];
            totals[o] += n;
            if (n)
                std::printf("  %s %zu", o == kHang ? "hang" : o == kCrash ? "crash" : kOutcomeNames[o - kRefused], n);
        }
        std::printf("\n");
    }
    std::printf("  total:");
    for (int o = kFirstOutcome; o <= kCrash; ++o)
        std::printf("%s %s %zu", o == kFirstOutcome ? "" : ";",
                    o == kHang    ? "hangs"
                    : o == kCrash ? "crashes"
                                  : kOutcomeNames[o - kRefused],
                    totals[o]);
    std::printf("\n");
    return bad == 0 ? 0 : 1;
}
