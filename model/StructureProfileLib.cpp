// CStructure: the steel-profile library, the model's list of catalogue profiles that key sections
// of type 10000 + i refer to, each profile's name an alias of the command language.
//
// Invariants:
// 1. Profile i of the library and the alias value 10000 + i name the same profile: both are
//    rebuilt together (LoadProfileLibData, LoadProfileLibDataFromFile), never one alone.
// 2. A reload that cannot read its source changes neither (LoadProfileLibDataFromFile).
// 3. Every row starts from 30 zero values, so a short row never inherits the numbers of the row
//    before it (LoadProfileLibData).
// 4. The built-in table is read once per process (BuiltInTable) and never changed after: a project
//    whose library is the whole table shares it. The first change a project makes (a profile
//    appended, the library emptied or reloaded) gives it its own rows, a copy of the table where
//    it keeps them (OwnProfileLib), so no project ever sees another's changes.
// 5. The table is built when a project first reads a row, not when it starts with it: its names
//    alone (BuiltInAliases, from the table's names without its numbers) serve the aliases, so a
//    command file that never uses a profile never computes the table.
#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "command/CommandFile.h"
#include "command/StructureCmd.h"
#include "model/LibProfile.h"
#include "model/ProfileLib.h"
#include "model/Structure.h"
#include "profiles/SteelProfiles.h"

namespace {

bool IsSeparator(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Splits a table row into its words: blanks, tabs and the line end separate them.
int Words(const std::string& row, std::string_view* words, int max) {
    int n = 0;
    size_t i = 0;
    while (i < row.size() && n < max) {
        while (i < row.size() && IsSeparator(row[i])) ++i;
        const size_t start = i;
        while (i < row.size() && !IsSeparator(row[i])) ++i;
        if (i > start) words[n++] = std::string_view(row).substr(start, i - start);
    }
    return n;
}

bool ToNumber(std::string_view word, double& v) {
    const auto res = std::from_chars(word.data(), word.data() + word.size(), v);
    return res.ec == std::errc() && res.ptr == word.data() + word.size();
}

// Hands each row of the built-in table of `family` to `row` as its 30 values and its name, in
// table order. A row without its family and name would add a profile nobody can name: skipped.
template <class F> void EachTableRow(int family, F row) {
    std::vector<std::string> rows;
    rows.reserve(CSteelProfiles::kRowCount);
    CSteelProfiles().InitializeProfileList(rows, family);
    std::string_view words[3 + CLibProfile::kValueCount];
    for (const std::string& text : rows) {
        const int n = Words(text, words, 3 + CLibProfile::kValueCount - 1);
        double values[CLibProfile::kValueCount] = {};
        if (n < 3 || !ToNumber(words[1], values[0])) continue;
        for (int k = 3; k < n; ++k)
            if (!ToNumber(words[k], values[k - 2])) values[k - 2] = 0.0;
        row(values, std::string(words[2]));
    }
}

using ProfileRows = std::vector<std::unique_ptr<CLibProfile>>;

// The whole built-in table (every family), read on first use and shared by every project of the
// process; it is immutable once built (invariant 4), so sharing it needs no lock after the
// thread-safe initialisation of the local static.
const std::shared_ptr<const ProfileRows>& BuiltInTable() {
    static const std::shared_ptr<const ProfileRows> table = [] {
        auto rows = std::make_shared<ProfileRows>();
        rows->reserve(CSteelProfiles::kRowCount);
        EachTableRow(-1, [&rows](const double* values, const std::string& name) {
            rows->push_back(std::make_unique<CLibProfile>(values, name));
        });
        return std::shared_ptr<const ProfileRows>(std::move(rows));
    }();
    return table;
}

// The built-in table's names as profile aliases (10000 + row), shared by every project that
// keeps the table, like the table itself.
const CStructureCmd::SharedAliases& BuiltInAliases() {
    static const CStructureCmd::SharedAliases aliases = [] {
        std::vector<const char*> names;
        names.reserve(CSteelProfiles::kRowCount);
        CSteelProfiles().ProfileNames(names);
        return CStructureCmd::MakeSharedAliases(names, 10000.0);
    }();
    return aliases;
}

const CLibProfile* RowOf(const ProfileRows& lib, int i) {
    return i < 0 || i >= static_cast<int>(lib.size()) ? nullptr : lib[static_cast<size_t>(i)].get();
}

}  // namespace

const ProfileRows& CStructure::GetProfileLib() const {
    return m_BuiltInProfileLib ? *BuiltInTable() : m_ProfileLib;
}

ProfileRows& CStructure::OwnProfileLib() {
    if (m_BuiltInProfileLib) {
        const ProfileRows& table = *BuiltInTable();
        m_ProfileLib.clear();
        m_ProfileLib.reserve(table.size() + 1);
        for (const auto& row : table)
            m_ProfileLib.push_back(row ? std::make_unique<CLibProfile>(*row) : nullptr);
        m_BuiltInProfileLib = false;
    }
    return m_ProfileLib;
}

void CStructure::EmptyProfileLib() {
    m_BuiltInProfileLib = false;
    m_ProfileLib.clear();
}

int CStructure::AddLibProfile(std::unique_ptr<CLibProfile> profile) {
    ProfileRows& lib = OwnProfileLib();
    lib.push_back(std::move(profile));
    return static_cast<int>(lib.size()) - 1;
}

int CStructure::GetLibProfileCategory(int i) const {
    const CLibProfile* p = RowOf(GetProfileLib(), i);
    return p ? static_cast<int>(p->GetValues()[0]) : -1;
}

const double* CStructure::GetLibProfileData(int i) const {
    const CLibProfile* p = RowOf(GetProfileLib(), i);
    return p ? p->GetValues() : nullptr;
}

int CStructure::LoadProfileLibData(int family) {
    EmptyProfileLib();
    if (m_Cmd) m_Cmd->EmptyProfAlias();
    if (family == -1) {
        m_BuiltInProfileLib = true;
        const CStructureCmd::SharedAliases& aliases = BuiltInAliases();
        if (m_Cmd) m_Cmd->UseSharedProfAliases(&aliases);
        return static_cast<int>(aliases.count);
    }
    EachTableRow(family, [this](const double* values, const std::string& name) {
        AppendLibProfile(*this, std::make_unique<CLibProfile>(values, name));
    });
    return static_cast<int>(m_ProfileLib.size());
}

int CStructure::LoadProfileLibDataFromFile(const char* path, int* skipped, std::string* firstSkipped) {
    if (skipped) *skipped = 0;
    std::vector<std::string> lines;
    const std::string file = path ? std::string(path) : m_ProfileLibFile;
    if (!ReadCommandFileLines(file, lines)) return -1;
    m_ProfileLibFile = file;
    EmptyProfileLib();
    if (!m_Cmd) return 0;
    m_Cmd->EmptyProfAlias();
    for (const std::string& raw : lines) {
        std::string rest = raw;
        std::string keyword;
        const int number = m_Cmd->CommandType(rest, keyword);
        if (keyword.empty()) continue;  // blank line or comment
        if (number != 140) {
            // Only profiles belong in a library file: a model line would change the model on
            // every reload, and another LIBFILE would reload without end.
            if (skipped && (*skipped)++ == 0 && firstSkipped) *firstSkipped = raw;
            continue;
        }
        std::string line = raw + "\r\n";
        m_Cmd->Command(line, nullptr, 1, 1);
    }
    return static_cast<int>(m_ProfileLib.size());
}

int AppendLibProfile(CStructure& s, std::unique_ptr<CLibProfile> profile) {
    const std::string name = profile->GetName();
    const int index = s.AddLibProfile(std::move(profile));
    if (CStructureCmd* cmd = s.GetStructureCmd()) cmd->AddProfAlias(name, 10000.0 + index);
    return index;
}

bool SameLibProfile(const CLibProfile& a, const CLibProfile& b) {
    return a.GetName() == b.GetName() &&
           std::equal(a.GetValues(), a.GetValues() + CLibProfile::kValueCount, b.GetValues());
}

int ProfileLibBuiltInRows(const CStructure& s) {
    const ProfileRows& table = *BuiltInTable();
    if (s.m_BuiltInProfileLib) return static_cast<int>(table.size());
    const ProfileRows& lib = s.m_ProfileLib;
    if (lib.size() < table.size()) return -1;
    for (size_t i = 0; i < table.size(); ++i)
        if (!lib[i] || !SameLibProfile(*lib[i], *table[i])) return -1;
    return static_cast<int>(table.size());
}

void TakeProfileLib(CStructure& to, CStructure& from) {
    // Two projects that both share the built-in table already have the same aliases for it.
    const bool sameAliases = to.m_BuiltInProfileLib && from.m_BuiltInProfileLib;
    to.m_BuiltInProfileLib = from.m_BuiltInProfileLib;
    to.m_ProfileLib = std::move(from.m_ProfileLib);
    from.EmptyProfileLib();
    to.SetProfileLibFile(from.GetProfileLibFile());
    CStructureCmd* cmd = to.GetStructureCmd();
    if (!cmd || sameAliases) return;
    cmd->EmptyProfAlias();
    if (to.m_BuiltInProfileLib) {
        cmd->UseSharedProfAliases(&BuiltInAliases());
        return;
    }
    const ProfileRows& lib = to.GetProfileLib();
    for (size_t i = 0; i < lib.size(); ++i)
        if (lib[i]) cmd->AddProfAlias(lib[i]->GetName(), 10000.0 + static_cast<double>(i));
}
