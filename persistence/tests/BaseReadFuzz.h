#pragma once
// The reading of a base into a project that the base fuzz target (fuzz/fuzz_base.cpp) runs after
// the database's own walk, and that persistence_tests replays on the target's seeds and
// regressions: the base bound to a new frame project and read through the table of kinds
// (CStructure::RetrieveFromDbb, level 20), as --base-open reads it.
//
// Oracles, each of which aborts with both descriptions on stderr when it breaks:
// 1. A refused read leaves the project exactly as it was.
// 2. A read that succeeds gives a project that writes into a new base and reads back; after that
//    one pass (which may cut a name widened by its reading as Windows-1252) a second pass must
//    give the same project again.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "command/CommandString.h"
#include "model/Structure.h"
#include "persistence/base/BaseKinds.h"
#include "persistence/base/VexaBase.h"
#include "tests/support/Describe.h"

namespace base_fuzz {

[[noreturn]] inline void Broken(const char* oracle, const std::vector<std::string>& a,
                                const std::vector<std::string>& b) {
    std::fprintf(stderr, "base reading: %s\n--- expected\n", oracle);
    for (const std::string& line : a) std::fprintf(stderr, "%s\n", line.c_str());
    std::fprintf(stderr, "--- found\n");
    for (const std::string& line : b) std::fprintf(stderr, "%s\n", line.c_str());
    std::abort();
}

// Reads the base at `path` (no extension) into `project` through a binding of base number 1; the
// binding is closed and let go again. 1 when the read succeeded; what the base said of itself
// (CVexaBase::TakeNotes) in `notes` when it is given.
inline int ReadBase(CStructure& project, const std::string& path, std::vector<std::string>* notes = nullptr) {
    CVexaBase base(2);
    base.SetBaseNo(1);
    base.SetStructureNo(project.GetNo());
    base.SetBaseName(path + ".GDD");
    project.SetDatabasePtr(&base);
    const int read = project.RetrieveFromDbb(1, 20);
    base.CloseBase();
    project.SetDatabasePtr(nullptr);
    if (notes) *notes = base.TakeNotes();
    return read;
}

// Writes `project` into a new base at `path` (no extension) and reads it into a new project.
inline std::unique_ptr<CStructure> PassThroughBase(CStructure& project, const std::string& path) {
    CVexaBase base(2);
    base.SetBaseNo(1);
    base.SetStructureNo(project.GetNo());
    if (!WriteProjectToNewBase(base, project, path))
        Broken(("a project read from a base does not write: " + base.LastError()).c_str(), Describe(project, true), {});
    auto back = std::make_unique<CStructure>(2);
    back->SetNo(project.GetNo());
    if (!ReadBase(*back, path)) Broken("a base just written does not read", Describe(project, true), {});
    return back;
}

// Reads the base at `path` and checks the oracles; `scratch` (no extension) is where the bases
// written back go. True when the base read.
inline bool ReadIntoProject(const std::string& path, const std::string& scratch) {
    CStructure project(2);
    project.SetNo(1);
    project.SetName("Before");
    project.GetASCIICommandList()->AddTail(std::make_unique<CCommandString>(7, "KEPT\r\n"));
    const std::vector<std::string> before = Describe(project, true);
    if (!ReadBase(project, path)) {
        const std::vector<std::string> after = Describe(project, true);
        if (after != before) Broken("a refused read changed the project", before, after);
        return false;
    }
    std::unique_ptr<CStructure> once = PassThroughBase(project, scratch);
    std::unique_ptr<CStructure> twice = PassThroughBase(*once, scratch);
    const std::vector<std::string> a = Describe(*once, true), b = Describe(*twice, true);
    if (a != b) Broken("a project does not come back from a base as it went in", a, b);
    return true;
}

}  // namespace base_fuzz
