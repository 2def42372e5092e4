// The steel-profile library in the document files: the rows LIBPROF appends, or the whole library
// a library file replaced, come back at their indices with their aliases, so that the key sections
// that refer to them get their own rows again; a row that would land elsewhere refuses the file.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "command/StructureCmd.h"
#include "model/LibProfile.h"
#include "model/ProfileLib.h"
#include "model/Structure.h"
#include "tests/support/Describe.h"
#include "tests/support/DocumentFixture.h"
#include "tests/support/TestPaths.h"

namespace {

using namespace docfix;

const char* const kTube = "LIBPROF, TUBE, 150, 10, 4398, 10830.7, 49.62, 144.4, 196.3, 21661.4, 288.8, \"T150\"\r\n";
const char* const kLarge = "LIBPROF, TUBE, 200, 12, 7087, 32090.5, 67.29, 320.9, 427.9, 64181.0, 641.8, \"T200\"\r\n";

// Each library row as one line: index, name and values.
std::vector<std::string> LibraryLines(CStructure& s) {
    std::vector<std::string> lines;
    const auto& lib = s.GetProfileLib();
    for (size_t i = 0; i < lib.size(); ++i) {
        std::string line = std::to_string(i) + " " + lib[i]->GetName();
        for (int k = 0; k < CLibProfile::kValueCount; ++k) line += " " + G(lib[i]->GetValues()[k]);
        lines.push_back(line);
    }
    return lines;
}

double AliasOf(CStructure& s, const std::string& name) {
    double v = 0;
    return s.GetStructureCmd()->GetAlias(name, v) ? v : -1;
}

class ProfileLibBlockTest : public DocumentTest {
protected:
    ProfileLibBlockTest() : DocumentTest("profile-lib-block") {}
    std::unique_ptr<CStructure> FromText(std::string text) {
        auto s = NewProject(101);
        std::string messages;
        EXPECT_EQ(s->CommandConvert(&text, &messages, 0), 0) << messages;
        return s;
    }
    // A new project that read `text` as a command file: the sections are computed after it.
    std::unique_ptr<CStructure> FromFile(const std::string& name, const std::string& text) {
        WriteAll(Path(name), text);
        auto s = NewProject(101);
        m_doc.Get()->SetPathName(Path("input.vmd"));
        s->OpenErrFile(1);
        EXPECT_EQ(s->ReadCommandFile(Path(name).c_str(), nullptr, 0), 0);
        return s;
    }
    std::unique_ptr<CStructure> SavedAndOpened(CStructure& s) {
        std::string said, why;
        EXPECT_EQ(s.SaveToFile(Path("a.vmd"), &said), 1);
        EXPECT_EQ(said, "");
        EXPECT_TRUE(s.DocumentLeftOut().empty());
        auto opened = NewProject(102);
        EXPECT_EQ(opened->ReadFromFile(Path("a.vmd"), &why), 1) << why;
        return opened;
    }
};

// Rows LIBPROF appended come back after the built-in table, with their aliases; the tube section
// gets the area of its row; the opened project saves the same model file.
TEST_F(ProfileLibBlockTest, AppendedRowsComeBackAtTheirIndices) {
    auto s = NewProject(101);
    m_doc.Get()->SetPathName(Path("input.vmd"));
    s->OpenErrFile(1);
    ASSERT_EQ(s->ReadCommandFile(VEXA_TEST_DATA + "/../../examples/steel-beam-ids.inp", nullptr, 0), 0);
    std::string extra = kLarge;  // unused by any section, kept all the same
    std::string messages;
    ASSERT_EQ(s->CommandConvert(&extra, &messages, 0), 0) << messages;
    const int builtIn = ProfileLibBuiltInRows(*s);
    ASSERT_GT(builtIn, 0);
    ASSERT_EQ(s->GetProfileLib().size(), static_cast<size_t>(builtIn) + 2);

    auto opened = SavedAndOpened(*s);
    EXPECT_EQ(LibraryLines(*opened), LibraryLines(*s));
    EXPECT_EQ(AliasOf(*opened, "TUBE150x10"), 10000.0 + builtIn);
    EXPECT_EQ(AliasOf(*opened, "T200"), 10000.0 + builtIn + 1);
    ExpectSameLines(Describe(*s, true), Describe(*opened, true));
    const CKeySection* tube = opened->GetKeySectionPtr(0, 50);
    ASSERT_NE(tube, nullptr);
    EXPECT_EQ(tube->GetType(), 10000 + builtIn);
    EXPECT_NEAR(tube->GetSectionArea(), 4398e-6, 1e-12);
    ASSERT_EQ(opened->SaveToFile(Path("b.vmd")), 1);
    EXPECT_EQ(WithoutStamp(ReadAll(Path("a.vmd"))), WithoutStamp(ReadAll(Path("b.vmd"))));
}

// A library that a library file replaced comes back whole, with the file's name, after the file is
// gone; its command text reads back to the same sections (by name, at the indices a new project
// gives the rows) and the same properties.
TEST_F(ProfileLibBlockTest, ReplacedLibraryComesBackWhole) {
    const std::string lib = Path("two.lib");
    WriteAll(lib, std::string(kTube) + kLarge);
    auto s = FromFile("lib.inp", "LIBFILE, \"" + lib +
                                     "\"\r\nREFLINE, 0, 1, \"S\"\r\nXSECT, 0, 10, T150, STEEL, 1, 1, 1, \"Small\"\r\n"
                                     "XSECT, 0, 20, T200, STEEL, 1, 1, 1, \"Large\"\r\n");
    ASSERT_EQ(s->GetProfileLib().size(), 2u);
    EXPECT_EQ(ProfileLibBuiltInRows(*s), -1);
    std::filesystem::remove(lib);

    auto opened = SavedAndOpened(*s);
    EXPECT_EQ(LibraryLines(*opened), LibraryLines(*s));
    EXPECT_EQ(opened->GetProfileLibFile(), lib);
    EXPECT_EQ(AliasOf(*opened, "T200"), 10001.0);
    ExpectSameLines(Describe(*s, true), Describe(*opened, true));

    std::vector<std::string> left;
    std::string text = s->GenerateAsciiText(1, 0, &left);
    EXPECT_TRUE(left.empty());
    auto back = FromFile("back.inp", text);
    // The rows land after a new project's table: only the section types differ.
    auto withoutTypes = [](CStructure& p) {
        std::vector<std::string> d = Describe(p);
        for (std::string& line : d)
            if (line.rfind("  section 1", 0) == 0) line = "  section" + line.substr(line.find(' ', 10));
        return d;
    };
    ExpectSameLines(withoutTypes(*s), withoutTypes(*back));
    const CKeySection* large = back->GetKeySectionPtr(0, 20);
    ASSERT_NE(large, nullptr);
    EXPECT_NEAR(large->GetSectionArea(), 7087e-6, 1e-12);
}

// The block's refusals name the file and the line and change nothing: a row at another index than
// the one it would land at, a source that is neither 0 nor 1, a short row.
TEST_F(ProfileLibBlockTest, RowsThatWouldLandElsewhereAreRefused) {
    auto project = FromText(kTube);
    const std::vector<std::string> before = Describe(*project, true), library = LibraryLines(*project);
    const int builtIn = ProfileLibBuiltInRows(*NewProject(101));
    std::string zeros;
    for (int k = 10; k < CLibProfile::kValueCount; ++k) zeros += " 0";
    const std::string row = " 140 150 10 4398 10830.7 49.62 144.4 196.3 21661.4 288.8" + zeros + " \"T150\"";
    const struct {
        const char* what;
        std::vector<std::string> lines;
        std::string says;
    } cases[] = {
        {"a row past the next index",
         {"#2575", "0 \"\"", std::to_string(builtIn + 1) + row},
         "library profile " + std::to_string(builtIn + 1) + " would be profile " + std::to_string(builtIn) +
             " of the library"},
        {"a row inside the table", {"#2575", "0 \"\"", "3" + row}, "library profile 3 would be profile "},
        {"a replaced library not starting at 0",
         {"#2575", "1 \"x.lib\"", "1" + row},
         "library profile 1 would be profile 0"},
        {"a source of 2", {"#2575", "2 \"\""}, "(library source) must be 0 or 1"},
        {"a short row", {"#2575", "0 \"\"", std::to_string(builtIn) + " 140 150"}, "(profile value) is missing"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WriteAll(Path("bad.vmd"), ModelWith(c.lines));
        WriteAll(Path("bad.vrd"), "6 1\r\n#9999\r\n1\r\n");
        std::string why;
        EXPECT_EQ(project->ReadFromFile(Path("bad.vmd"), &why), 0);
        EXPECT_NE(why.find(Path("bad.vmd") + ": line "), std::string::npos) << why;
        EXPECT_NE(why.find(c.says), std::string::npos) << why;
        EXPECT_EQ(Describe(*project, true), before);
        EXPECT_EQ(LibraryLines(*project), library);
    }
    // The row at its index opens.
    WriteAll(Path("good.vmd"), ModelWith({"#2575", "0 \"\"", std::to_string(builtIn) + row}));
    WriteAll(Path("good.vrd"), "6 1\r\n#9999\r\n1\r\n");
    std::string why;
    auto fresh = NewProject(101);
    ASSERT_EQ(fresh->ReadFromFile(Path("good.vmd"), &why), 1) << why;
    EXPECT_EQ(AliasOf(*fresh, "T150"), 10000.0 + builtIn);
}

}  // namespace
