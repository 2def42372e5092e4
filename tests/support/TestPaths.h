#pragma once
// Where a test finds the tree's files and the built programs: looked up when the test runs, not
// compiled in, so that a test's object does not depend on the folder the tree was cloned into
// (ccache then gives a fresh clone the objects another clone compiled). The test programs are
// built into the build's bin/ folder, where CMake writes the file vexa-source-dir that names the
// source tree; run by hand or by ctest, a program finds it beside itself.
//
// The VEXA_* names are std::string expressions: VEXA_TEST_DATA + "/golden/x.lst".
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace vx::test {

// The folder of the running test program (the build's bin/).
inline const std::string& BinDir() {
    static const std::string dir = [] {
        std::string path(4096, '\0');
        const ssize_t n = readlink("/proc/self/exe", path.data(), path.size());
        if (n <= 0 || static_cast<size_t>(n) >= path.size()) {
            std::fprintf(stderr, "the test program cannot find its own path (/proc/self/exe)\n");
            std::abort();
        }
        path.resize(static_cast<size_t>(n));
        return path.substr(0, path.rfind('/'));
    }();
    return dir;
}

// The build folder (the one bin/ is in).
inline const std::string& BuildDir() {
    static const std::string dir = BinDir().substr(0, BinDir().rfind('/'));
    return dir;
}

// The source tree, as bin/vexa-source-dir names it.
inline const std::string& SourceDir() {
    static const std::string dir = [] {
        const std::string file = BinDir() + "/vexa-source-dir";
        std::ifstream in(file);
        std::string line;
        if (!std::getline(in, line) || line.empty()) {
            std::fprintf(stderr, "%s does not name the source tree: configure the build again (cmake)\n", file.c_str());
            std::abort();
        }
        return line;
    }();
    return dir;
}

// The tree's test data (tests/data).
inline const std::string& TestDataDir() {
    static const std::string dir = SourceDir() + "/tests/data";
    return dir;
}

}  // namespace vx::test

// The tree's tests/data folder.
#define VEXA_TEST_DATA (::vx::test::TestDataDir())
// The folder of the built programs and libraries (vexa-batch, the dialog library).
#define VEXA_BIN_DIR (::vx::test::BinDir())
// The stand-ins for the dialog library that the platform's, the frame program's and the design
// program's tests load (each a libIVexaDlg44.so of its own folder).
#define VEXA_STUB_DLG_DIR (::vx::test::BuildDir() + "/stub-dlg")
#define VEXA_FRAME_STUB_DLG_DIR (::vx::test::BuildDir() + "/frame-stub-dlg")
#define VEXA_DESIGN_STUB_DLG_DIR (::vx::test::BuildDir() + "/design-stub-dlg")
