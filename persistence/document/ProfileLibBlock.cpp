// The model file's steel-profile library block (#2575): the library rows a project holds beyond
// what a new project's library gives it, so that profile i of an opened project is profile i again
// and the key sections of type 10000 + i get their own row back.
//
// Writing (WriteProfileLib), under one tag line even when the library is the built-in table:
// 1. when a library file replaced the built-in table (the library does not start with all of the
//    table's rows unchanged), the source line: 1 and the library file's name;
// 2. a row line per profile, in library order: its index, its 30 values and its name; after a
//    source line every row, else only the rows after the table's.
//
// Reading rules (ReadProfileLib; the read is into a new project, whose library is the table):
// 1. A line of one number and a name is the source line (a row line has numbers after its index):
//    source 1 empties the library and the profile aliases; the library file's name is taken either
//    way.
// 2. A row line appends its profile and its alias, as LIBPROF does. A row that would not land at
//    its saved index refuses the file: the rows before it are not those it was saved after.
// 3. A file without the block (an older program's) leaves the new project's library as it is.
#include <climits>
#include <memory>
#include <string>

#include "command/AsciiWriter.h"
#include "command/StructureCmd.h"
#include "model/LibProfile.h"
#include "model/ProfileLib.h"
#include "model/Structure.h"
#include "persistence/document/ModelBlocks.h"
#include "platform/Format.h"

namespace vx::doc::blocks {

namespace {

// The rows of the built-in table the library starts with, as ProfileLibBuiltInRows gives them,
// found against the library of a new project (the table's rows, in its order): the writer's new
// project of the same codes is made once per process, where the table would be read anew on
// every save.
int BuiltInRows(CStructure& project) {
    auto& fresh = ascii::Defaults(project, 2)->GetProfileLib();
    const auto& lib = project.GetProfileLib();
    if (lib.size() < fresh.size()) return -1;
    for (size_t i = 0; i < fresh.size(); ++i)
        if (!lib[i] || !fresh[i] || !SameLibProfile(*lib[i], *fresh[i])) return -1;
    return static_cast<int>(fresh.size());
}

}  // namespace

void WriteProfileLib(const CStructure& s, CDocTextWriter& w) {
    // The library's accessors are not const; nothing here changes it.
    CStructure& project = const_cast<CStructure&>(s);
    const auto& lib = project.GetProfileLib();
    const int builtIn = BuiltInRows(project);
    LineOut l;
    if (builtIn < 0) w.Line(l.I(1).Name(s.GetProfileLibFile()).Text());
    CLibProfile empty(nullptr, "");
    for (size_t i = builtIn < 0 ? 0 : static_cast<size_t>(builtIn); i < lib.size(); ++i) {
        l.Clear().I(static_cast<int>(i));
        CLibProfile& p = lib[i] ? *lib[i] : empty;
        for (int k = 0; k < CLibProfile::kValueCount; ++k) l.D3(p.GetValues()[k]);
        w.Line(l.Name(p.GetName()).Text());
    }
}

bool ReadProfileLib(CStructure& s, Fields& f, ReadState&, std::string& problem) {
    int first = 0;
    if (!f.Int(first, "library source or profile index", 0, INT_MAX - 10000)) return false;
    if (f.AtName()) {  // the source line: a name follows its one number
        if (first > 1) return f.Reject("library source", "must be 0 or 1");
        if (first == 1) {
            s.EmptyProfileLib();
            if (s.GetStructureCmd()) s.GetStructureCmd()->EmptyProfAlias();
        }
        s.SetProfileLibFile(f.Name());
        return true;
    }
    double values[CLibProfile::kValueCount] = {};
    for (double& v : values) f.Real(v, "profile value");
    if (!f.Ok()) return false;
    const size_t at = s.GetProfileLib().size();
    if (static_cast<size_t>(first) != at) {
        problem = vx::Format("library profile %d would be profile %zu of the library: the rows before it are not "
                             "those it was saved after",
                             first, at);
        return false;
    }
    AppendLibProfile(s, std::make_unique<CLibProfile>(values, f.Name()));
    return true;
}

}  // namespace vx::doc::blocks
