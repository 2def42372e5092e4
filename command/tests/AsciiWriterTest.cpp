// The command-text writer: the frame and exact lines of a file, the round trip of a model through
// its own command text (write, read into a new project, write again), and the cases where the
// written text would otherwise lose or change data (quotes in names, product types, redefined
// types, fixed formats that round a value, paths that cannot be written, SAVE).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "command/AsciiWriter.h"
#include "geometry/AreaElem.h"
#include "geometry/Axis.h"
#include "geometry/Coord.h"
#include "geometry/HorSegment.h"
#include "geometry/LineElem.h"
#include "geometry/PolyLine.h"
#include "geometry/RoadProfile.h"
#include "geometry/SectPoint.h"
#include "geometry/VerSegment.h"
#include "model/Axial.h"
#include "model/Displace.h"
#include "model/DynLoad.h"
#include "model/Mass.h"
#include "model/MemResBase.h"
#include "model/StructureKinds.h"
#include "model/WindArea.h"
#include "platform/ActiveDocument.h"
#include "platform/Clock.h"
#include "platform/Format.h"
#include "reports/DesignDoc.h"
#include "tests/support/CommandFixture.h"
#include "tests/support/Describe.h"
#include "tests/support/TestPaths.h"

namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

const char* const kRule = "%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%%\r\n";

// The five frame lines of a nameless project written at 9:05 on 14 December 2026.
std::string Frame() {
    return std::string(kRule) + "% Project name  :  \r\n% Database name :  \r\n% Date          :  14/12-2026 - 9:05\r\n" + kRule;
}

// A new project as vexa-batch makes it: the frame program's model 1 with the default contents of
// its codes.
std::unique_ptr<CStructure> NewProject(int concrCode, int steelCode) {
    auto s = std::make_unique<CStructure>(2);
    s->SetNo(1);
    s->SetConcrCode(concrCode);
    s->SetSteelCode(steelCode);
    s->CreateDefaultContents(2, 0);
    return s;
}

class AsciiWriterTest : public CommandFixture {
protected:
    fs::path m_dir;
    void SetUp() override {
        CommandFixture::SetUp();
        vx::SetClock([] { return vx::LocalTime{2026, 12, 14, 9, 5, 3}; });
        m_dir = fs::temp_directory_path() / ("ascii-writer-" + std::to_string(::getpid()) + "-" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
    }
    void TearDown() override {
        fs::remove_all(m_dir);
        vx::SetClock({});
        CommandFixture::TearDown();
    }
    // The section of one command number, as GenerateAscii gives it with its header.
    std::string Section(int command) {
        std::string out;
        m_model->GenerateAscii(command, out, 1, -1, -1);
        return out;
    }
};

TEST_F(AsciiWriterTest, EmptyProjectIsTheFrameProjectAndConvergenceLines) {
    m_model->SetConcrCode(101);
    m_model->SetSteelCode(201);
    std::vector<std::string> leftOut;
    const std::string text = m_model->GenerateAsciiText(1, 0, &leftOut);
    EXPECT_EQ(text, Frame() +
                        "\r\n\r\n%%% PROJECT IDENTIFICATION  %%%\r\nPROJECT, 0, NS3473_5, NS3472, \"\"\r\n"
                        "\r\n\r\n%%% DESIGN CONVERGENCE SETTINGS INPUT %%%\r\nDCCONV, 50, 0.500000, 0.500000, 0.500000, 0\r\n"
                        "\r\n\r\n%%% END OF INPUT\r\n");
    EXPECT_TRUE(leftOut.empty());

    // With the empty-section flag every section is kept; TRAFDISP has no header, so it is its two
    // empty lines alone, and ANSETUP shares the legend of BUCKLING.
    const std::string all = m_model->GenerateAsciiText(1, 1, nullptr);
    EXPECT_NE(all.find("\r\n\r\n%%% TRAFFIC LOAD INPUT %%%\r\n" + CStructure::GetString(1221) + "\r\n\r\n\r\n\r\n%%% DYNAMIC LOAD INPUT %%%"),
              std::string::npos);
    EXPECT_NE(all.find("%%% ANALYSIS SETUP INPUT %%%% \r\n%       No    Buckl  \r\n"), std::string::npos);
    EXPECT_NE(all.find("%%% CAPACITY CHART LINE INPUT %%%\r\n\r\n\r\n%%% END OF INPUT\r\n"), std::string::npos);
}

// Exact lines of the issue and the lines whose fixed format would change a value.
TEST_F(AsciiWriterTest, LinesOfCommandsWriteBackExactly) {
    m_model->SetConcrCode(101);
    m_model->SetSteelCode(201);
    m_model->CreateDefaultContents(2, 0);
    ASSERT_EQ(0, Run("REFLINE, 0, 1, \"Frame\"\r\nSECTINS, 10, 3, 30000, 0.2, 0.5, 1.0\r\n"
                     "REFLINE, 1, 1, \"Line\"\r\nRFLHORI, 1, 1, 1, 0, 0, 0, 200, 200, 0\r\n")) << m_messages;
    struct Row {
        const char* input;
        int command;
        const char* line;  // the line the section holds
    } rows[] = {
        {"SECTFORCE, 3, 1, 10,, 1, 2, 3, 4, 5, 6", 77, "SECTFORCE, 3, ULS, 10, -1, 1.00, 2.00, 3.00, 4.00, 5.00, 6.00\r\n"},
        {"XSECT 1, 100, 3, 30000, 0.2", 130, "XSECT, 1, 100.000, 3, 30000.000, 0.200, \"\"\r\n"},
        // The lane count, value 5 of each side, is the whole number; value 6 keeps its decimals.
        {"RFLPROF, 1, 50, 1, 3.5, 0.02, 0.5, 2, 0.25, 0.04, 0, 0, 0, 0, 0, 0, 1, 3.5, 0.02, 0.5, 3, 0.75, 0.04", 17,
         "RFLPROF, 1, 50.000, 1.000, 3.500, 0.020, 0.500, 2, 0.250, 0.040, 0.000, 0.000, 0.000, 0.000, 0.000, 0.000, "
         "&&\r\n         1.000, 3.500, 0.020, 0.500, 3, 0.750, 0.040, 0.000, 0.000, 0.000, 0.000, 0.000, 0.000\r\n"},
        {"XSECT 1, 150, 13, CONCR, 1, 1, 1, \"P\"\r\nPT 1, 150, 5, RAD, 250", 1002, "PT, 1, 150.000, 5, RAD, 250\r\n"},
        // Fixed formats that would round a value give way to the shortest text that reads back.
        {"NODE, 7, 7, 0, 12.34567, 0.1, -1e-9", 2, "NODE, 7, 7, 1, 12.34567, 0.100, -1e-09\r\n"},
        {"DCCONV, 60, 1e-9, 0.25, 0.123456789, 1", 118, "DCCONV, 60, 1e-09, 0.250000, 0.123456789, 1\r\n"},
        {"TENTH = 0.1", 102, "TENTH = 0.1\r\n"},
        {"ANSETUP, 2, 1, 0, 0, 0, \"A \"\"quoted\"\" setup\"", 133, "ANSETUP, 2, 1, 0, 0, 0  \"A \"\"quoted\"\" setup\"\r\n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.input);
        ASSERT_EQ(0, Run(std::string(row.input) + "\r\n")) << m_messages;
        EXPECT_NE(Section(row.command).find(row.line), std::string::npos) << Section(row.command);
    }
    // Headers come first, also of a section without lines; a section of no lines returns 0.
    std::string out = "old";
    EXPECT_EQ(0, m_model->GenerateAscii(151, out, 1, -1, -1));
    EXPECT_EQ(out, "%%% ELEMENT SELECTION INPUT %%%\r\n");
    EXPECT_EQ(0, m_model->GenerateAscii(12345, out, 1, -1, -1));
    EXPECT_EQ(out, "");
}

// DPSECT product types and concrete codes without an alias read back as stored.
TEST_F(AsciiWriterTest, ProductTypesAndCodesReadBackAsStored) {
    m_model->SetConcrCode(101);
    ASSERT_EQ(0, Run("DPSECT, 3, STEEL, 2, 0\r\nDPSECT, 4, STEEL, 2, ROLLED\r\nDPSECT, 5, STEEL, 2, WELDED\r\n")) << m_messages;
    const std::string dpsect = Section(56);
    EXPECT_NE(dpsect.find("DPSECT, 3, STEEL, 2, 0, "), std::string::npos) << dpsect;
    EXPECT_NE(dpsect.find("DPSECT, 4, STEEL, 2, ROLLED, "), std::string::npos) << dpsect;
    EXPECT_NE(dpsect.find("DPSECT, 5, STEEL, 2, WELDED, "), std::string::npos) << dpsect;
    for (int code : {101, 102, 103, 104, 105, 106}) {
        SCOPED_TRACE(code);
        m_model->SetConcrCode(code);
        const std::string project = Section(117);
        auto back = NewProject(101, 201);
        const std::string line = project.substr(project.find("\nPROJECT,") + 1);
        EXPECT_EQ(0, back->CommandConvert(&line, nullptr, 0)) << line;
        EXPECT_EQ(back->GetConcrCode(), code);
    }
    EXPECT_NE(Section(117).find("PROJECT, 0, 106, NS3472, \"\""), std::string::npos);
}

// A redefined default type is written as its line, not skipped for its default number.
TEST_F(AsciiWriterTest, RedefinedDefaultTypeIsWrittenNotDropped) {
    auto s = NewProject(101, 201);
    const fs::path file = m_dir / "types.inp";
    std::string why;
    EXPECT_EQ(0, s->GenerateAsciiFile(file.string(), 1, 0, &why)) << why;
    const std::string plain = ReadAll(file);
    EXPECT_EQ(plain.find("RETYP"), std::string::npos);
    const std::string line = "RETYP, 5, 1, 6, 1, 12";
    std::string messages;
    ASSERT_EQ(0, s->CommandConvert(&line, &messages, 0)) << messages;
    EXPECT_EQ(0, s->GenerateAsciiFile(file.string(), 1, 0, &why)) << why;
    EXPECT_NE(ReadAll(file).find("\r\nRETYP, 5, 1, 6.0, 1.0, 12.0, 0.0\r\n"), std::string::npos) << ReadAll(file);
}

// Objects whose lines are not written yet are named, each kind once, and the rest is written.
TEST_F(AsciiWriterTest, KindsNotWrittenYetAreNamed) {
    auto s = NewProject(101, 201);
    std::string messages;
    s->ReadCommandFile(VEXA_TEST_DATA + "/../../examples/frame-analysis-input.inp", &messages, 0);
    // Model 8 depends on model 7 and holds a copy of its modification; then model 7 is gone (no
    // command removes a model, so the list loses it here): neither can be given back.
    const std::string lines = "MODEL, 7, -1, 3, 1, 2, 1, \"Base\"\r\nMODMODIF, 7, 1, 1, 1, 1, 111000\r\n"
                              "MODEL, 8, -1, 1, 7, 7, 1, \"On base\"\r\n";
    ASSERT_EQ(s->CommandConvert(&lines, &messages, 0), 0) << messages;
    s->ReCalcAllModelDependencies();
    ASSERT_EQ(s->GetModelPtr(8)->GetModelModifyList()->size(), 1u);
    ASSERT_TRUE(s->GetModelList()->Erase(s->GetModelPtr(7)));
    const fs::path file = m_dir / "frame.inp";
    std::string why;
    EXPECT_EQ(-1, s->GenerateAsciiFile(file.string(), 1, 0, &why));
    EXPECT_NE(why.find("lacks the objects of MODEL, MODMODIF: no line of the language gives them back."),
              std::string::npos)
        << why;
    EXPECT_NE(ReadAll(file).find("%%% NODE INPUT %%%"), std::string::npos);
}

// A calculation group without load numbers is written by a line that names a number no load
// holds: it makes the group again and adds nothing, with the warning the first line had.
TEST_F(AsciiWriterTest, CalculationGroupWithoutLoadsIsWrittenByANumberNoLoadHolds) {
    ASSERT_EQ(Run("CALCGRP, 1, STATIC, 1, 2, 1, \"Empty\"\r\nCALCGRP, 2, 4, 6, 0, 0, \"Modes\"\r\n"), 0) << m_messages;
    ASSERT_TRUE(m_model->GetCalcGroupPtr(1)->GetLoadNoArray()->empty());
    const std::string groups = Section(45);
    EXPECT_NE(groups.find("CALCGRP, 1, 1, 1, 1, 1, \"Empty\"\r\n"), std::string::npos) << groups;
    EXPECT_NE(groups.find("CALCGRP, 2, 4, 6, 6, 1, \"Modes\"\r\n"), std::string::npos) << groups;
    std::string why;
    EXPECT_EQ(0, m_model->GenerateAsciiFile((m_dir / "groups.inp").string(), 1, 0, &why)) << why;
    // Read into a new project: the same groups, and the same lines.
    auto back = std::make_unique<CStructure>(2);
    back->SetNo(1);
    std::string messages;
    back->ReadCommandFile((m_dir / "groups.inp").string(), &messages, 0);
    ASSERT_NE(back->GetCalcGroupPtr(1), nullptr);
    EXPECT_TRUE(back->GetCalcGroupPtr(1)->GetLoadNoArray()->empty());
    std::string again;
    back->GenerateAscii(45, again, 1, -1, -1);
    EXPECT_EQ(again, groups);
}

// Creep loads are written as the creep load line that made them, on whatever load case it added
// them to: read into a new project, the text reads back silently to the same text and the same
// model. An ordinary load row on a creep load case no line gives back: it is named.
TEST_F(AsciiWriterTest, CreepLoadsReadBackOnEveryKindOfLoadCase) {
    const std::string beam = "NODE, 1, 4, 1, 0, 0, 0, 5\r\nELEM, 1, 3, 1, 1, 2, 1\r\n";
    struct Case {
        const char* what;
        std::string lines;
        const char* written;  // a line the text must hold; null when a kind is named instead
    };
    const Case cases[] = {
        {"onto an existing ordinary load case",
         "LOAD, 2, 1, 3, 1, 3, 3, -10, 0, 0, 0, \"Dead\"\r\nCREEPCMB, 1, 2, 1.0, 0, 0, 0, 0, \"Permanent\"\r\n"
         "CREEPLC, 2, 1, 2, 1, 1, 0, 2.0\r\n",
         "CREEPLC, 2, 1, 2, 1, 1, 0, 2.000, 0.000, 0.000\r\n"},  // the case's name stays on its LOAD line
        {"a creep load case of its own, named by its first line",
         "LOAD, 2, 1, 3, 1, 3, 3, -10, 0, 0, 0, \"Dead\"\r\nCREEPCMB, 1, 2, 1.0\r\n"
         "CREEPLC, 10, 1, 3, 2, 1, 0, 2.0, 0, 0, \"Creep\"\r\nCREEPLC, 10, 2, 2, 1, 1, 0, 1.5\r\n",
         "CREEPLC, 10, 1, 3, 2, 1, 0, 2.000, 0.000, 0.000, \"Creep\"\r\nCREEPLC, 10, 2, 2, 1, 1, 0, 1.500, 0.000, "
         "0.000\r\n"},
        {"onto a load case of external results",
         "DISPL, 1, 5, 1, 0.001, 0, 0, 0, 0, 0, \"Measured\"\r\nCREEPCMB, 1, 5, 1.0\r\nCREEPLC, 5, 1, 3, 1, 1\r\n",
         "CREEPLC, 5, 1, 3, 1, 1, 0, 0.000, 0.000, 0.000\r\n"},
        {"a creep combination without load cases (empty fields would read back as load case 1)",
         "CREEPCMB, 1, 0, \"Permanent\"\r\n", "CREEPCMB, 1, 0, 0, 0, 0, 0, 0, \"Permanent\"\r\n"},
        // LOAD refuses it: its CREEPLC line, written after the LOAD lines, could not make the case again.
        {"an ordinary load row on a creep load case",
         "LOAD, 2, 1, 3, 1, 3, 3, -10\r\nCREEPCMB, 1, 2, 1.0\r\nCREEPLC, 10, 1, 3, 1, 1, 0, 2.0, 0, 0, \"Creep\"\r\n"
         "LOAD, 10, 1, 1, 1, 3, 3, -5\r\n",
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path source = m_dir / "source.inp";
        std::ofstream(source, std::ios::binary | std::ios::trunc) << beam + c.lines;
        auto a = NewProject(101, 201);
        std::string messages;
        const int read = a->ReadCommandFile(source.string(), &messages, 0);
        std::vector<std::string> leftOut;
        const std::string first = a->GenerateAsciiText(1, 0, &leftOut);
        if (!c.written) {
            EXPECT_NE(messages.find("Load case 10 is a creep load case (CREEPLC)"), std::string::npos) << messages;
            EXPECT_TRUE(leftOut.empty());
            EXPECT_EQ(first.find("LOAD, 10,"), std::string::npos) << first;
            EXPECT_NE(first.find("CREEPLC, 10, 1, 3, 1, 1, 0, 2.000, 0.000, 0.000, \"Creep\"\r\n"), std::string::npos)
                << first;
            continue;
        }
        ASSERT_EQ(0, read) << messages;
        EXPECT_TRUE(leftOut.empty());
        EXPECT_NE(first.find(c.written), std::string::npos) << first;
        EXPECT_EQ(first.find("LOAD, 2, 1, 2, 1, 1, 0,"), std::string::npos) << first;  // not as a LOAD of direction 0

        const fs::path written = m_dir / "first.inp";
        std::ofstream(written, std::ios::binary | std::ios::trunc) << first;
        auto b = NewProject(101, 201);
        messages.clear();
        EXPECT_EQ(0, b->ReadCommandFile(written.string(), &messages, 0)) << messages;
        EXPECT_EQ(messages, "");
        EXPECT_EQ(b->GenerateAsciiText(1, 0, nullptr), first);
        const std::vector<std::string> da = Describe(*a), db = Describe(*b);
        ASSERT_EQ(da.size(), db.size());
        for (size_t i = 0; i < da.size(); ++i) EXPECT_EQ(da[i], db[i]);
    }
}

TEST_F(AsciiWriterTest, UnwritablePathFailsAndLeavesTheOldFile) {
    m_model->SetConcrCode(101);
    std::string why;
    EXPECT_EQ(-2, m_model->GenerateAsciiFile((m_dir / "no" / "such" / "x.inp").string(), 1, 0, &why));
    EXPECT_NE(why.find("Unable to write the command file"), std::string::npos) << why;
    EXPECT_EQ(-2, m_model->GenerateAsciiFile("", 1, 0, &why));
    // A folder in the way of the file: the rename fails and the folder stays as it was.
    const fs::path folder = m_dir / "folder.inp";
    fs::create_directories(folder / "inside");
    EXPECT_EQ(-2, m_model->GenerateAsciiFile(folder.string(), 1, 0, &why));
    EXPECT_TRUE(fs::is_directory(folder / "inside"));
    EXPECT_FALSE(fs::exists(folder.string() + ".tmp"));
}

TEST_F(AsciiWriterTest, SaveWritesTheDocumentAndNamesIt) {
    vx::CPlainDocument doc((m_dir / "old.vmd").string());
    vx::SetActiveDocument(&doc);
    m_model->SetConcrCode(101);
    m_model->SetSteelCode(201);
    doc.SetModifiedFlag(true);
    const std::string base = (m_dir / "bridge").string();
    ExpectRun("SAVE, \"" + base + "\"\r\n", 0, "");
    const std::string backup = ReadAll(base + ".bak");
    EXPECT_EQ(backup.substr(0, 82), kRule);
    EXPECT_NE(backup.find("PROJECT, 0, NS3473_5, NS3472, \"\"\r\n"), std::string::npos);
    EXPECT_EQ(ReadAll(base + ".vmd").substr(0, 5), "6 2\r\n");
    EXPECT_EQ(ReadAll(base + ".vrd").substr(0, 5), "6 2\r\n");
    EXPECT_EQ(ReadAll(base + ".adm"), "0\n");
    EXPECT_EQ(doc.GetPathName(), base + ".vmd");
    EXPECT_EQ(doc.GetTitle(), "bridge");
    EXPECT_FALSE(doc.IsModified());
    // The design report shows the time of the save.
    EXPECT_EQ(m_model->GetDesignDocPtr()->GetDateText(), "14/12-2026");
    EXPECT_EQ(m_model->GetDesignDocPtr()->GetTimeText(), "9:05");
    // Analysis setups and tendons are held: SAVE names nothing left out.
    ExpectRun("ANSETUP, 1, 1, 0, 0, 0, \"Axial\"\r\n", 0, "");
    ExpectRun("SAVE, \"" + base + "\"\r\n", 0, "");
    ExpectRun("MPREST, 1, 1640, 195000, 20, 1, 1, 1860, \"Y1860S7\"\r\n"
              "DPPREST, 1, 0.8, 1.0, 0.2, 45, 0, 1.15, 1.0, 1.0, 10, 10, 10, \"Tendons\"\r\n"
              "TENDON, 3, PRE, 1, 1, 100\r\n",
              0, "");
    ExpectRun("SAVE, \"" + base + "\"\r\n", 0, "");
    ExpectRun("SAVE\r\n", -2, "SAVE needs the name of the document!");
    EXPECT_FALSE(fs::exists(".bak"));
    ExpectRun("SAVE, \"" + (m_dir / "no" / "such").string() + "\"\r\n", -2, (m_dir / "no" / "such.bak.tmp").string());
    vx::SetActiveDocument(nullptr);
}

// The user's path: the example file read as vexa-batch reads it, written, read into a new project
// and written again gives the same file and the same model, object by object, for every concrete
// code; the deleted element stays deleted and names with quotes keep them.
TEST_F(AsciiWriterTest, ExampleRoundTripsForEveryConcreteCode) {
    const std::string example = ReadAll(VEXA_TEST_DATA + "/../../examples/command-text-round-trip.inp");
    ASSERT_FALSE(example.empty());
    for (int code : {101, 102, 103, 104, 105, 106}) {
        SCOPED_TRACE(code);
        std::string input = example;
        const std::string from = "PROJECT, 7, NS3473_5,";
        input.replace(input.find(from), from.size(), vx::Format("PROJECT, 7, %d,", code));
        const fs::path source = m_dir / "source.inp", first = m_dir / "first.inp", second = m_dir / "second.inp";
        std::ofstream(source, std::ios::binary) << input;

        auto a = NewProject(code, 202);
        std::string messages;
        EXPECT_EQ(0, a->ReadCommandFile(source.string(), &messages, 0)) << messages;
        std::string why;
        ASSERT_EQ(0, a->GenerateAsciiFile(first.string(), 1, 0, &why)) << why;

        auto b = NewProject(code, 202);
        messages.clear();
        EXPECT_EQ(0, b->ReadCommandFile(first.string(), &messages, 0)) << messages;
        EXPECT_EQ(messages, "");
        ASSERT_EQ(0, b->GenerateAsciiFile(second.string(), 1, 0, &why)) << why;
        EXPECT_EQ(ReadAll(first), ReadAll(second));
        // Parts of frame sections follow their SECTINS line.
        EXPECT_NE(ReadAll(first).find("\"General\"\r\nPOLY, 0, 3, 7, 1, 2\r\nPOLY, 0, 3, 8, 0, 3\r\n"), std::string::npos);
        EXPECT_NE(ReadAll(first).find("\"Plated\"\r\nAELEM, 0, 4, 5, 0, 3, 1, 1, 1, 1, 1, 1, 2, 1, 3\r\n"
                                      "LELEM, 0, 4, 6, 0, 1, 0, 1, 1, 1, 1, 1, 2, 0.300, 0.300\r\n"
                                      "LELEM, 0, 4, 7, 0, 2, 0, 1, 1, 1, 1, 1, 2, 1, 3, 0.300, 0.250\r\n"),
                  std::string::npos);

        const std::vector<std::string> da = Describe(*a), db = Describe(*b);
        EXPECT_GT(da.size(), 100u);  // every object of the example, not an empty description
        EXPECT_EQ(da.size(), db.size());
        for (size_t i = 0; i < da.size() && i < db.size(); ++i) EXPECT_EQ(da[i], db[i]);

        EXPECT_EQ(b->GetElementPtr(5), nullptr);
        EXPECT_EQ(b->GetName(), "Fjord \"north\" bridge");
        EXPECT_EQ(b->GetRefLinePtr(1)->GetName(), "Main \"axis\"");
        EXPECT_EQ(b->GetNodePtr(1)->GetX(), 0.0);
        EXPECT_EQ(b->GetNodePtr(2)->GetX(), 20.0);  // the second value of the redefined alias
        EXPECT_EQ(b->GetNodePtr(23)->GetRefLineConnect(), 1);
        EXPECT_EQ(b->GetSectDesParPtr(3)->GetProdType(), 0);
        EXPECT_EQ(b->GetSectDesParPtr(4)->GetProdType(), 1);
        EXPECT_EQ(b->GetSectDesParPtr(5)->GetProdType(), 2);
    }
}

// Design setups: every setup but a default one, DCSETUP only for combination codes 2 and 4, and
// DCCOMB only for the rows a setup has.
TEST_F(AsciiWriterTest, DesignSetupsWriteTheirLines) {
    for (int language : {1, 2}) {
        SCOPED_TRACE(language);
        auto fresh = std::make_unique<CStructure>(2);
        fresh->SetConcrCode(101);
        fresh->SetSteelCode(201);
        fresh->CreateDefaultContents(language, 0);
        const std::string text = fresh->GenerateAsciiText(1, 0, nullptr);
        EXPECT_EQ(text.find("DESIGN SETUP"), std::string::npos) << text;  // the defaults make no lines
    }

    m_model->SetConcrCode(101);
    m_model->SetSteelCode(201);
    m_model->CreateDefaultContents(2, 0);
    CDesignSetup* changed = m_model->GetDesignSetupPtr(2);
    changed->SetCrack(1);  // a default setup changed in one switch is written whole
    auto add = [&](int no, const std::string& name, int type, int code) {
        auto d = std::make_unique<CDesignSetup>(no, name);
        d->SetType(type);
        d->SetCombCode(code);
        CDesignSetup* raw = d.get();
        m_model->AddDesignSetup(std::move(d), 0);
        return raw;
    };
    CDesignSetup* byStation = add(3, "Deck \"east\"", 1, 2);
    byStation->InsertSection(-1, 0, 0, 12.5, 40.125);
    byStation->InsertSection(-1, 0, 0, 12.34567, 50);
    byStation->InsertULS(-1, 1, 5);
    byStation->InsertSLS(-1, 7, 7);
    byStation->SetShear(1);
    byStation->SetTorsion(1);
    byStation->SetCalcTendons(0);
    CDesignSetup* sorted = add(4, "Sorted", 0, 4);
    sorted->InsertSection(-1, -1, -1, -1, -1);
    sorted->InsertPLS(-1, -1, 0);
    for (auto set : {&CDesignSetup::SetSortMaxMin, &CDesignSetup::SetSlender, &CDesignSetup::SetLockTypes, &CDesignSetup::SetStepCompr,
                     &CDesignSetup::SetOrdFirstType, &CDesignSetup::SetLockShearTypes, &CDesignSetup::SetShearSpacing,
                     &CDesignSetup::SetShearFirstType})
        (sorted->*set)(1);
    sorted->SetGivenTendons(0);
    sorted->SetLongLosses(0);
    add(5, "Other code", 0, 3)->InsertULS(-1, 2, 3);
    add(6, "No rows", 0, 2);

    const std::string name2 = "\"" + changed->GetName() + "\"";
    const struct {
        int command;
        std::string section;
    } rows[] = {
        {72, "%%% DESIGN SETUP INPUT %%%\r\n"
             "DCSETUP, 2, 0, 1, " + name2 + "\r\n"
             "DCSETUP, 3, 1, 1, \"Deck \"\"east\"\"\"\r\n"
             "DCSETUP, 4, 0, 2, \"Sorted\"\r\n"
             "DCSETUP, 6, 0, 1, \"No rows\"\r\n"},
        {76, "%%% DESIGN SETUP OPTION INPUT %%%\r\n"
             "DCOPT, 2, CONCR, 1, 0, 0, 1, 1, 1, 0, 0, 1, 0, 0, 1, 1, 1\r\n"
             "DCOPT, 3, CONCR, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1\r\n"
             "DCOPT, 4, CONCR, 0, 0, 1, 1, 1, 0, 1, 1, 1, 1, 1, 1, 0, 0\r\n"
             "DCOPT, 5, CONCR, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1\r\n"
             "DCOPT, 6, CONCR, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1\r\n"},
        {74, "%%% DESIGN SETUP SECTION INPUT %%%\r\n"
             "DCSECT, 2, -1, -1, -1.000, -1.000\r\n"
             "DCSECT, 3, 0, 0, 12.500, 40.125\r\n"
             "DCSECT, 3, 0, 0, 12.34567, 50.000\r\n"
             "DCSECT, 4, -1, -1, -1.000, -1.000\r\n"},
        {75, "%%% DESIGN SETUP COMBINATION INPUT %%%\r\n"
             "DCCOMB, 2, ULS, -1, -1\r\nDCCOMB, 2, PLS, -1, -1\r\nDCCOMB, 2, SLS, -1, -1\r\n"
             "DCCOMB, 3, ULS, 1, 5\r\nDCCOMB, 3, SLS, 7, 7\r\n"
             "DCCOMB, 4, PLS, -1, 0\r\n"
             "DCCOMB, 5, ULS, 2, 3\r\n"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.command);
        std::string out;
        EXPECT_EQ(1, m_model->GenerateAscii(row.command, out, 1, -1, -1));
        EXPECT_EQ(out, row.section);
    }
    // The setup of combination code 3 cannot be made by a line: the file says it lacks it.
    std::string why;
    EXPECT_EQ(-1, m_model->GenerateAsciiFile((m_dir / "setups.inp").string(), 1, 0, &why));
    EXPECT_NE(why.find("lacks the objects of DCSETUP: no line of the language gives them back."), std::string::npos)
        << why;
    // A range ending below its start would be turned around on reading: named too.
    byStation->InsertULS(-1, 12, 5);
    byStation->InsertSection(-1, 0, 0, 40, 12.5);
    EXPECT_EQ(-1, m_model->GenerateAsciiFile((m_dir / "setups.inp").string(), 1, 0, &why));
    EXPECT_NE(why.find("lacks the objects of DCSETUP, DCSECT, DCCOMB:"), std::string::npos) << why;
}

// Charts from the project's chart list: a biaxial chart's lines carry its angle range, the lines
// of any other type their own angle; values a fixed format would round are written whole.
TEST_F(AsciiWriterTest, ChartsWriteTheirLines) {
    auto biaxial = std::make_unique<CChart>();
    biaxial->SetNo(1);
    biaxial->SetType(3);
    biaxial->SetRefLineNo(0);
    biaxial->SetStationNo(10);
    biaxial->SetLimitState(1);
    biaxial->SetUseDesignEps(0);
    biaxial->SetEpslimC(-3.0);
    biaxial->SetEpslimP(8.0);
    biaxial->SetPhiMin(0.0);
    biaxial->SetPhiMax(90.0);
    const std::string name = "Biaxial";
    biaxial->SetName(&name);
    biaxial->AddChartLine(std::make_unique<CChartLine>(0.0, -1500.0, 45));
    biaxial->AddChartLine(std::make_unique<CChartLine>(0.0, 250.25, 25));
    auto nm = std::make_unique<CChart>();
    nm->SetNo(2);
    nm->SetRefLineNo(1);
    nm->SetStationNo(12.3456);
    nm->SetLimitState(2);
    auto line = std::make_unique<CChartLine>();
    line->SetPhi(45.0);
    line->SetDensity(4);
    nm->AddChartLine(std::move(line));
    nm->AddChartLine(std::make_unique<CChartLine>(22.5, 1234.5678, 15));
    CChart* second = nm.get();
    m_model->AddChart(std::move(biaxial));
    m_model->AddChart(std::move(nm));

    EXPECT_EQ(Section(78), "%%% CAPACITY CHART INPUT %%%\r\n"
                           "CHART, 1, 3, 0, 10.000, 1, 0, -3.000, 10.000, 8.000, \"Biaxial\"\r\n"
                           "CHART, 2, 1, 1, 12.3456, 2, 1, -3.500, 10.000, 10.000, \"\"\r\n");
    EXPECT_EQ(Section(79), "%%% CAPACITY CHART LINE INPUT %%%\r\n"
                           "CHARTLN, 1, 0.0, 90.0, -1500.0, 3\r\n"
                           "CHARTLN, 1, 0.0, 90.0, 250.25, 2\r\n"
                           "CHARTLN, 2, 45.0,, 0.000, 4\r\n"
                           "CHARTLN, 2, 22.5,, 1234.5678, 1\r\n");
    std::string why;
    EXPECT_EQ(0, m_model->GenerateAsciiFile((m_dir / "charts.inp").string(), 1, 0, &why)) << why;
    // A point count that is no density level has no value on the line: named, not rounded.
    (*second->GetChartLineList())[1]->SetCount(30);
    EXPECT_EQ(-1, m_model->GenerateAsciiFile((m_dir / "charts.inp").string(), 1, 0, &why));
    EXPECT_NE(why.find("lacks the objects of CHARTLN:"), std::string::npos) << why;
}

// Tendons in the value layout of their commands; a later tendon of a number that is taken gets
// its TENDON line only, and what its other lines would not give back is named.
TEST_F(AsciiWriterTest, TendonsWriteTheirLines) {
    auto cable = std::make_unique<CTendon>(1, 0);
    cable->SetName("Cable A");
    cable->SetDesParNo(2);
    cable->SetArea(150.0);
    cable->SetDuctDiameter(80.0);
    cable->SetGroutStrength(45.5);
    cable->SetNoOfTendons(3);
    cable->SetSpaceLDir(150.0);
    cable->SetRelativeType(3);
    cable->SetLossParam(0.19, 0.008, 0.006, -0.1234567, -0.3, 0, 0, 0);
    cable->SetStress1(75.0);
    cable->SetStress2(72.5);
    auto n = std::make_unique<CTendonGeom>(2, 2);
    n->SetElements(1, 4, 1, 0.0, 0.0);
    n->SetValues(0.1, -0.35, 0.0);
    cable->AddTendonGeomN(std::move(n));
    auto l = std::make_unique<CTendonGeom>(4, 1);
    l->SetElements(1, 4, 1, 0.0, 0.0);
    cable->AddTendonGeomL(std::move(l));
    m_model->AddTendon(std::move(cable));

    auto external = std::make_unique<CTendon>(2, 2);
    external->SetGeomType(1);
    external->SetRefLineNo(1);
    external->SetRelativeType(4);
    external->SetStressCode(2);
    auto en = std::make_unique<CTendonGeom>(4, 2);
    en->SetElements(0, 0, 0, 12.5, 30.0);
    en->SetValues(0.2, 0.2, 0.0);
    external->AddTendonGeomN(std::move(en));
    auto el = std::make_unique<CTendonGeom>(5, 1);
    el->SetElements(-1, -1, -1, 12.5, 30.0);
    el->SetValues(0.0, 0.0, 0.25);
    CTendon* ext = external.get();
    external->AddTendonGeomL(std::move(el));
    m_model->AddTendon(std::move(external));
    auto twin = std::make_unique<CTendon>(2, "Twin");
    CTendon* twinRaw = twin.get();
    m_model->AddTendon(std::move(twin));

    const struct {
        int command;
        std::string section;
    } rows[] = {
        {110, "%%% TENDON INPUT %%%% \r\n" + CStructure::GetString(1260) +
                  "TENDON, 1, 0, 1, 2, 150.0, 80.0, 45.5, \"Cable A\"\r\n"
                  "TENDON, 2, 2, 1, 1, 0.0, 0.0, 0.0, \"\"\r\n"
                  "TENDON, 2, 0, 1, 1, 0.0, 0.0, 0.0, \"Twin\"\r\n"},
        {111, "%%% TENDON GROUP INPUT %%%% \r\n" + CStructure::GetString(1261) +
                  "TENGROUP, 1, 3, 150.000, 0.000, 0, 0.000, 0.000\r\n"
                  "TENGROUP, 2, 1, 0.000, 0.000, 0, 0.000, 0.000\r\n"},
        {112, "%%% TENDON GEOMETRY TYPE INPUT %%%% \r\n" + CStructure::GetString(1262) +
                  "TENGEO, 1, 0, 0, 3, -1\r\nTENGEO, 2, 1, 1, 4, -1\r\n"},
        {114, "%%% TENDON GEOMETRY INPUT %%%% \r\n" + CStructure::GetString(1263) +
                  "TENGEON, 1, 2, 1, 4, 1, 0.100, -0.350, 0.000\r\n"
                  "TENGEOL, 1, 4, 1, 4, 1, 0.000, 0.000, 0.000\r\n"
                  "TENGEON, 2, 4, 12.500, 30.000,, 0.200, 0.200, 0.000\r\n"
                  "TENGEOL, 2, 5, 12.500, 30.000,, 0.000, 0.000, 0.250\r\n"},
        {115, "%%% TENDON LOSSES INPUT %%%% \r\n" + CStructure::GetString(1264) +
                  "TENLOSS, 1, 0.190, 0.008, 6.000, -0.300, -0.1234567, 0.000, 0.000, 0.000\r\n"
                  "TENLOSS, 2, 0.200, 0.002, 6.000, 0.000, 0.000, 0.000, 0.000, 0.000\r\n"},
        {116, "%%% TENDON STRESSING INPUT %%%% \r\n" + CStructure::GetString(1265) +
                  "TENSTRESS, 1, 75.000, 72.500, 1\r\nTENSTRESS, 2, 0.000, 0.000, 2\r\n"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.command);
        EXPECT_EQ(Section(row.command), row.section);
    }
    std::string why;
    EXPECT_EQ(0, m_model->GenerateAsciiFile((m_dir / "tendons.inp").string(), 1, 0, &why)) << why;

    // What no line gives back is named: data of the twin tendon, a row made by elements on a
    // tendon that now goes by stations.
    twinRaw->SetNoOfTendons(2);
    auto byElements = std::make_unique<CTendonGeom>(4, 1);
    byElements->SetElements(1, 3, 1, 0.0, 0.0);
    ext->AddTendonGeomL(std::move(byElements));
    EXPECT_EQ(-1, m_model->GenerateAsciiFile((m_dir / "tendons.inp").string(), 1, 0, &why));
    EXPECT_NE(why.find("lacks the objects of TENGROUP, TENGEOL:"), std::string::npos) << why;
}

// The lines of design setups and charts, once refused as not built, now go through their commands:
// the setup reads back whole, the chart is checked like any line, none is refused as not available.
TEST_F(AsciiWriterTest, LinesOfSetupsAndChartsReadBack) {
    m_model->SetConcrCode(101);
    m_model->SetSteelCode(201);
    m_model->CreateDefaultContents(2, 0);
    auto setup = std::make_unique<CDesignSetup>(3, "Setup");
    setup->InsertULS(-1, 1, 2);
    setup->InsertSection(-1, -1, -1, -1, -1);
    m_model->AddDesignSetup(std::move(setup), 0);
    auto chart = std::make_unique<CChart>();
    chart->SetNo(1);
    chart->AddChartLine(std::make_unique<CChartLine>());
    m_model->AddChart(std::move(chart));
    const fs::path file = m_dir / "later.inp";
    std::string why;
    ASSERT_EQ(0, m_model->GenerateAsciiFile(file.string(), 1, 0, &why)) << why;

    auto back = NewProject(101, 201);
    std::string messages;
    back->ReadCommandFile(file.string(), &messages, 0);
    for (const char* keyword : {"DCSETUP", "DCOPT", "DCSECT", "DCCOMB", "CHART", "CHARTLN"}) {
        SCOPED_TRACE(keyword);
        EXPECT_EQ(messages.find(std::string("'") + keyword + "' command is not available yet!"), std::string::npos)
            << messages;
    }
    ASSERT_NE(back->GetDesignSetupPtr(3), nullptr);
    const CDesignSetup& read = *back->GetDesignSetupPtr(3);
    EXPECT_EQ(read.GetName(), "Setup");
    EXPECT_EQ(*read.GetULSArrayPtr(), (std::vector<CDesignSetup::CombRow>{{1, 2}}));
    EXPECT_EQ(*read.GetSectionArrayPtr(), (std::vector<CDesignSetup::SectionRow>{{-1, -1, -1, -1}}));
    EXPECT_EQ(back->GetDesignSetupList()->GetCount(), 3);
    // The chart names no reference line: CHART now checks it as any other line would.
    EXPECT_NE(messages.find("Reference line number -1 is not defined!\r\nCHART, 1,"), std::string::npos) << messages;
    EXPECT_EQ(back->GetChartPtr(1), nullptr);
}

// The reinforcement and shear-reinforcement types of one project, field by field, in list order.
std::vector<std::string> DescribeTypes(CStructure& s) {
    std::vector<std::string> d;
    for (const std::string& line : Describe(s))
        if (line.rfind("retyp ", 0) == 0 || line.rfind("shretyp ", 0) == 0) d.push_back(line);
    return d;
}

// The user's path: types given in a command file are written, read into a new project and written
// again; the types read back equal the original field by field and in list order, a redefined
// default type 5 included. The new project reads at its default warning level 1, at which a line
// of an existing number replaces the type: the backup restores a redefined default type.
TEST_F(AsciiWriterTest, RedefinedAndUserTypesReadBackUnchanged) {
    const std::string input =
        "RETYP, 5, 1, 6, 2, 12.5\r\nRETYP, 57, 3, 1005.3, 1, 16, 200\r\nRETYP, 190, 2, 1, 10, 120\r\n"
        "RETYP, 180, 4, 1005.3, 1, 16\r\nRETYP, 300, 2, 1, 20, 133.3333\r\nRETYP, 280, 1, 3, 1, 40\r\n"
        "SHRETYP, 5, 2, 10, 175\r\nSHRETYP, 90, 1, 8, 112.5\r\n";
    const fs::path source = m_dir / "source.inp", first = m_dir / "first.inp", second = m_dir / "second.inp";
    std::ofstream(source, std::ios::binary) << input;
    auto a = NewProject(101, 201);
    std::string messages, why;
    ASSERT_EQ(0, a->ReadCommandFile(source.string(), &messages, 0)) << messages;
    ASSERT_EQ(0, a->GenerateAsciiFile(first.string(), 1, 0, &why)) << why;
    const std::string text = ReadAll(first);
    // In list order: each type where its own line put it among the defaults.
    EXPECT_NE(text.find("RETYP, 5, 1, 6.0, 2.0, 12.5, 0.0\r\nRETYP, 57, 3, 1005.3, 1.0, 16.0, 200.0\r\n"
                        "RETYP, 180, 4, 1005.3, 1.0, 16.0, 0.0\r\nRETYP, 190, 2, 1.0, 10.0, 120.0, 0.0\r\n"
                        "RETYP, 280, 1, 3.0, 1.0, 40.0, 0.0\r\nRETYP, 300, 2, 1.0, 20.0, 133.3333, 0.0\r\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("SHRETYP, 5, 2.0, 10.0, 175.0\r\nSHRETYP, 90, 1.0, 8.0, 112.5\r\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("RETYP, 4,"), std::string::npos);  // a default type as it was is not written

    auto b = NewProject(101, 201);
    EXPECT_EQ(b->GetWarnLevel(), 1);
    messages.clear();
    EXPECT_EQ(0, b->ReadCommandFile(first.string(), &messages, 0)) << messages;
    EXPECT_EQ(messages, "");
    ASSERT_EQ(0, b->GenerateAsciiFile(second.string(), 1, 0, &why)) << why;
    EXPECT_EQ(ReadAll(second), text);
    const std::vector<std::string> da = DescribeTypes(*a), db = DescribeTypes(*b);
    ASSERT_EQ(da.size(), db.size());
    for (size_t i = 0; i < da.size(); ++i) EXPECT_EQ(da[i], db[i]);
    // The oracle: the values of the lines, and the spacing of kind 4 derived again by hand.
    const CReinfType* five = b->GetReinfTypePtr(5);
    EXPECT_EQ(five->GetType(), 1);
    EXPECT_EQ(five->GetBundleCount(), 6);
    EXPECT_EQ(five->GetBarsPrBundle(), 2.0);
    EXPECT_EQ(five->GetDiameter(), 12.5);
    EXPECT_NEAR(b->GetReinfTypePtr(180)->GetSpacing(), 1000.0 * (3.14159265359 * 16 * 16 / 4) / 1005.3, 1e-9);
    EXPECT_EQ(b->GetReinfTypePtr(180)->GetSpacing(), a->GetReinfTypePtr(180)->GetSpacing());
    EXPECT_EQ(b->GetReinfTypePtr(300)->GetSpacing(), 133.3333);
    EXPECT_EQ(b->GetShearReinfTypePtr(90)->GetSpacing(), 112.5);
}

// A project holding only the default types writes no type line under any code; a user type 57 is
// written and the default 56 is not; so for shear-reinforcement types 79 and 78.
TEST_F(AsciiWriterTest, OnlyTypesOtherThanTheDefaultsAreWritten) {
    for (int code : {101, 102, 103, 104, 105, 106}) {
        SCOPED_TRACE(code);
        auto s = NewProject(code, 202);
        std::string text = s->GenerateAsciiText(1, 0, nullptr);
        EXPECT_EQ(text.find("RETYP"), std::string::npos);
        EXPECT_EQ(text.find(CStructure::GetString(1039)), std::string::npos);  // nor the section's header
        const std::string lines = "RETYP, 57, 2, 1, 16, 200\r\nSHRETYP, 79, 1, 8, 300\r\nRETYP, 56, 1, 8, 2, 32\r\n"
                                  "SHRETYP, 78, 2, 16, 75\r\n";
        std::string messages;
        ASSERT_EQ(0, s->CommandConvert(&lines, &messages, 0)) << messages;
        text = s->GenerateAsciiText(1, 0, nullptr);
        EXPECT_NE(text.find(CStructure::GetString(1039) + "\r\nRETYP, 57, 2, 1.0, 16.0, 200.0, 0.0\r\n"),
                  std::string::npos)
            << text;
        EXPECT_NE(text.find(CStructure::GetString(1040) + "\r\nSHRETYP, 79, 1.0, 8.0, 300.0\r\n"), std::string::npos)
            << text;
        EXPECT_EQ(text.find("RETYP, 56,"), std::string::npos);
        EXPECT_EQ(text.find("SHRETYP, 78,"), std::string::npos);
    }
}

// Types no line can give back are named as not written, and the others are still written: a
// default type the project lost, a kind no command makes, fields a kind's line does not carry, a
// kind-4 spacing other than the one its area gives, and a second type of one number.
TEST_F(AsciiWriterTest, TypesNoLineGivesBackAreNamed) {
    struct Case {
        const char* what;
        const char* kind;
        void (*change)(CStructure&);
    };
    const Case cases[] = {
        {"a default type deleted", "RETYP", [](CStructure& s) { s.DeleteReinfType(5); }},
        {"kind 5", "RETYP", [](CStructure& s) { s.AddReinfType(std::make_unique<CReinfType>(60, 5)); }},
        {"a spacing on kind 1", "RETYP", [](CStructure& s) { s.GetReinfTypePtr(3)->SetSpacing(100); }},
        {"kind 4 spacing", "RETYP",
         [](CStructure& s) {
             auto t = std::make_unique<CReinfType>(61, 4);
             t->SetArea(1000);
             t->SetBarsPrBundle(1);
             t->SetDiameter(16);
             t->SetSpacing(150);
             s.AddReinfType(std::move(t));
         }},
        {"a second type 0 changed", "RETYP",
         [](CStructure& s) { (*std::next(s.GetReinfTypeList()->begin()))->SetDiameter(8); }},
        {"a shear type of kind 3", "SHRETYP", [](CStructure& s) { s.GetShearReinfTypePtr(4)->SetType(3); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto s = NewProject(101, 201);
        const std::string line = "RETYP, 57, 2, 1, 16, 200";
        std::string messages, why;
        ASSERT_EQ(0, s->CommandConvert(&line, &messages, 0)) << messages;
        c.change(*s);
        const fs::path file = m_dir / "types.inp";
        EXPECT_EQ(-1, s->GenerateAsciiFile(file.string(), 1, 0, &why));
        EXPECT_NE(
            why.find(std::string("lacks the objects of ") + c.kind + ": no line of the language gives them back."),
            std::string::npos)
            << why;
        EXPECT_NE(ReadAll(file).find("RETYP, 57, 2, 1.0, 16.0, 200.0, 0.0\r\n"), std::string::npos);
    }
}

}  // namespace

namespace {

// A face given to a point of a frame section (as a document or a dialog may give it) is written
// after the section's SECTINS line and reads back, or, where no line could give it back, the
// writer names it: it is never dropped without a word.
TEST_F(AsciiWriterTest, FacesOfFrameSectionPointsAreWrittenOrNamed) {
    auto a = NewProject(101, 201);
    std::string messages;
    const std::string input = "SECTINS, 3, 2, 30000, 0.2, 0.5, 0.8, 0, 0, \"Rect\"\r\n";
    ASSERT_EQ(0, a->CommandConvert(&input, &messages, 0)) << messages;
    CKeySection* ks = a->GetKeySectionPtr(0, 3.0);
    ASSERT_NE(ks, nullptr);
    ks->Update(1, 1, 1, 1);
    ASSERT_GE(ks->GetSectPointList()->size(), 2u);
    CSectPoint* p = (*ks->GetSectPointList())[1].get();
    p->SetFaceConnection(2);
    const int no = static_cast<int>(p->GetNo());
    std::vector<std::string> leftOut;
    const std::string text = a->GenerateAsciiText(1, 0, &leftOut);
    const bool named = std::find(leftOut.begin(), leftOut.end(), "SECTFACE") != leftOut.end();
    const bool written = text.find(vx::Format("\"Rect\"\r\nSECTFACE, 0, 3.000, %d, %d, 1, LOWER\r\n", no, no)) != std::string::npos;
    EXPECT_NE(named, written) << text;
    if (named) { EXPECT_EQ(text.find("SECTFACE"), std::string::npos) << "a line that would give another point the face"; }
    if (written) {
        auto b = NewProject(101, 201);
        ASSERT_EQ(0, b->CommandConvert(&text, &messages, 0)) << messages;
        const CKeySection* back = b->GetKeySectionPtr(0, 3.0);
        ASSERT_NE(back, nullptr);
        ASSERT_GE(back->GetSectPointList()->size(), 2u);
        EXPECT_EQ((*back->GetSectPointList())[1]->GetFaceConnection(), 2);
    }
}

}  // namespace

namespace {

// Laws of section points and panels of key sections, line by line: the laws that a PTFUNC line
// keeps (type 1 its third coefficient, a type of its own none), SECTPT points of a frame section
// before the laws of them, and values a fixed format would round.
TEST_F(AsciiWriterTest, PointLawsAndPanelsWriteBackExactly) {
    m_model->SetConcrCode(101);
    m_model->SetSteelCode(201);
    m_model->CreateDefaultContents(2, 0);
    ASSERT_EQ(0, Run("REFLINE, 0, 1, \"Frame\"\r\nSECTINS, 5, 100, 30000, 0.2, 0.5, 0.01, 0.02, 0.03\r\n"
                     "POLY, 0, 5, 2, 1, 1\r\nREFLINE, 1, 1, \"Line\"\r\nRFLHORI, 1, 1, 1, 0, 0, 0, 200, 200, 0\r\n"
                     "XSECT, 1, 100, 13, CONCR, 1, 1, 1\r\nPT, 1, 100, 1, 0, 0, 0\r\nPT, 1, 100, 2, 0, 1000, 0\r\n"
                     "PT, 1, 100, 3, 0, 1000, 500\r\n"))
        << m_messages;
    struct Row {
        const char* input;
        int command;       // the section that holds the line
        const char* line;  // the line written
    } rows[] = {
        {"PTFUNC, 1, 100, 1, 2, 1, 3, 0.5, 2, 1.5", 1002,
         "PTFUNC, 1, 100.000, 1, 2, 1, 3, 0.500000, 2.000000, 1.500000\r\n"},
        {"PTFUNC, 1, 100, 1, 2, 2, 1, 7, 8, 0.25", 1002,
         "PTFUNC, 1, 100.000, 1, 2, 2, 1, 0.000000, 0.000000, 0.250000\r\n"},
        {"PTFUNC, 1, 100, 1, 1, 1, 9, 4, 5, 6", 1002,
         "PTFUNC, 1, 100.000, 1, 1, 1, 9, 0.000000, 0.000000, 0.000000\r\n"},
        {"PTFUNC, 1, 100, 1, 3, 2, 2, 1, 2, 3\r\nPTFUNC, 1, 100, 1, 3, 2, 5", 1002,
         "PTFUNC, 1, 100.000, 1, 3, 2, 2, 1.000000, 2.000000, 3.000000\r\n"
         "PTFUNC, 1, 100.000, 1, 3, 2, 5, 1.000000, 2.000000, 3.000000\r\n"},
        {"SECTPT, 0, 5, 2, 1.5, 0, 0.1234567, -0.2, 0, 0.5", 31,
         "\r\nSECTPT, 0, 5, 2, 1.5, 0, 0.1234567, -0.200, 0.000000, 0.500000\r\n"},
        {"SECTPT, 0, 5, 2, 4, RAD, 0.3", 31, "SECTPT, 0, 5, 2, 4, RAD, 0.300,, 0.000000, 0.000000\r\n"},
        {"PTFUNC, 0, 5, 2, 1.5, 2, 2, 1e-9, 0, 3", 31, "\r\nPTFUNC, 0, 5, 2, 1.5, 2, 2, 1e-09, 0.000000, 3.000000\r\n"},
        {"PTFUNC, 0, 5, 2, 4, 1, 0", 31, "\r\nPTFUNC, 0, 5, 2, 4, 1, 0, 0.000000, 0.000000, 0.000000\r\n"},
        {"PANEL, 1, 100, 7, 1, 2, 12", 108, "PANEL, 1, 100.000, 7, 1, 2, 12\r\n"},
        {"PANEL, 1, 100, 8, 2, 3, 0.35", 108, "PANEL, 1, 100.000, 8, 2, 3, 0.35\r\n"},
        {"LELEM, 1, 100, 9, 0, 2, 0, 1, 1, 1, 1, 1, 2, 1, 3, 0.2, 0.4", 108,
         "LELEM, 1, 100.000, 9, 0, 2, 0, 1, 1, 1, 1, 1, 2, 1, 3, 0.200, 0.400\r\n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.input);
        ASSERT_EQ(0, Run(std::string(row.input) + "\r\n")) << m_messages;
        EXPECT_NE(Section(row.command).find(row.line), std::string::npos) << Section(row.command);
    }
    // Points and their laws follow the frame section's polylines; the laws follow the points.
    const std::string frame = Section(31);
    EXPECT_LT(frame.find("POLY, 0, 5, 2, 1, 1"), frame.find("SECTPT"));
    EXPECT_LT(frame.rfind("SECTPT"), frame.find("PTFUNC"));
    std::vector<std::string> leftOut;
    m_model->GenerateAsciiText(1, 0, &leftOut);
    EXPECT_TRUE(leftOut.empty()) << leftOut.front();
}

// What no line gives back is named: a law on a point the section type makes itself (reading makes
// the point anew), a panel without thickness (a warning level of 0 let it in), a line element of
// a thickness the LELEM line cannot give (set as a dialog may). A point PT gave a frame section is
// written after the section's SECTINS line.
TEST_F(AsciiWriterTest, PointLawsAndPanelsNoLineGivesBackAreNamed) {
    m_model->SetConcrCode(101);
    m_model->SetSteelCode(201);
    m_model->CreateDefaultContents(2, 0);
    ASSERT_EQ(0, Run("REFLINE, 1, 1, \"Line\"\r\nRFLHORI, 1, 1, 1, 0, 0, 0, 200, 200, 0\r\n"
                     "XSECT, 1, 50, 3, 30000, 0.2\r\nDIM, 1, 50, 400, 800\r\n"
                     "XSECT, 1, 100, 13, CONCR, 1, 1, 1\r\nPT, 1, 100, 1, 0, 0, 0\r\nPT, 1, 100, 2, 0, 1000, 0\r\n"))
        << m_messages;
    struct Row {
        const char* input;
        const char* kind;
    } rows[] = {
        {"PTFUNC, 1, 50, 1, 1, 1, 2, 1, 1, 1", "PTFUNC"},
        {"PANEL, 1, 100, 3, 1, 2, 0", "PANEL"},
        {"LELEM, 1, 100, 4, 0, 1, 0, 1, 1, 1, 1, 1, 2, 0.2, 0.4", "LELEM"},
        {"REFLINE, 0, 1, \"Frame\"\r\nSECTINS, 5, 100, 30000, 0.2, 0.5, 0.01\r\nPT, 0, 5, 1, 0, 100, 0",
         ""},  // last: stays
    };
    Level(0);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.input);
        std::vector<std::string> leftOut;
        m_model->GenerateAsciiText(1, 0, &leftOut);
        ASSERT_TRUE(leftOut.empty()) << leftOut.front();
        ASSERT_EQ(0, Run(std::string(row.input) + "\r\n")) << m_messages;
        if (std::string(row.kind) == "LELEM") m_model->GetKeySectionPtr(1, 100)->GetLineElemPtr(4)->SetThick2(0.25);
        const std::string text = m_model->GenerateAsciiText(1, 0, &leftOut);
        if (*row.kind) {
            EXPECT_EQ(leftOut, std::vector<std::string>{row.kind});
        } else {
            EXPECT_TRUE(leftOut.empty()) << leftOut.front();
            const size_t sectins = text.find("SECTINS, 5, 100, ");
            ASSERT_NE(sectins, std::string::npos) << text;
            EXPECT_NE(text.find("\r\nPT, 0, 5.000, 1, 0, 100, 0\r\n", sectins), std::string::npos) << text.substr(sectins);
        }
        ASSERT_EQ(0, Run("XSECT, 1, 50, 3, 30000, 0.2\r\nDIM, 1, 50, 400, 800\r\nXSECT, 1, 100, 13, CONCR, 1, 1, 1\r\n"
                         "PT, 1, 100, 1, 0, 0, 0\r\nPT, 1, 100, 2, 0, 1000, 0\r\n"))
            << m_messages;
    }
}

}  // namespace

namespace {

// Design sections no DESGINS line lays (two at one x/L, as only a damaged document or a dialog
// could give them) are named as not written: the walk the writer replays to find the line must
// not divide by their step of 0 and cast the endless count.
TEST_F(AsciiWriterTest, DesignSectionsAtOneXoverLAreNamed) {
    auto s = NewProject(101, 201);
    std::string messages;
    const std::string input = "NODE, 1, 2, 1, 0, 0, 0, 1\r\nELEM, 1, 1, 1, 1, 2, 1\r\n";
    ASSERT_EQ(0, s->CommandConvert(&input, &messages, 0)) << messages;
    CElement* e = s->GetElementPtr(1);
    ASSERT_NE(e, nullptr);
    e->EmptyDesignSectionList();
    for (double x : {0.0, 0.0, 1.0}) e->AddDesignSection(std::make_unique<CDesignSection>(x));
    std::vector<std::string> leftOut;
    const std::string text = s->GenerateAsciiText(1, 0, &leftOut);
    EXPECT_EQ(text.find("DESGINS"), std::string::npos) << text;
    EXPECT_NE(std::find(leftOut.begin(), leftOut.end(), "DESGINS"), leftOut.end());
}

}  // namespace

namespace {

// Keeps every piece a streamed text hands over; refuses the piece numbered `refuse` (from 1) and
// counts the pieces offered after it.
class PieceSink : public ascii::CTextSink {
public:
    explicit PieceSink(size_t refuse = 0) : m_refuse(refuse) {}
    bool Put(const char* data, size_t size) override {
        if (m_refused) {
            ++m_after;
            return false;
        }
        if (++m_count == m_refuse) return !(m_refused = true);
        m_pieces.emplace_back(data, size);
        return true;
    }
    std::string Joined() const {
        std::string text;
        for (const std::string& p : m_pieces) text += p;
        return text;
    }
    std::vector<std::string> m_pieces;
    size_t m_refuse, m_count = 0;
    bool m_refused = false;
    int m_after = 0;
};

}  // namespace

// The text streamed to a sink is the text kept whole, byte for byte, for rich examples (parameter
// sets under other codes, sections, loads, analyses; empty sections cut or kept, headers or none),
// however small its pieces; no piece ends inside a line, and a sink that refuses a piece stops the
// stream and is offered nothing more.
TEST_F(AsciiWriterTest, StreamedTextIsTheKeptText) {
    for (const char* example : {"command-text-round-trip.inp", "viaduct-static.inp", "prestressed-girder.inp"}) {
        SCOPED_TRACE(example);
        auto s = NewProject(103, 202);
        std::string messages;
        ASSERT_EQ(0, s->ReadCommandFile(std::string(VEXA_TEST_DATA + "/../../examples/") + example, &messages, 0))
            << messages;
        for (int header : {0, 1})
            for (int keepEmpty : {0, 1}) {
                std::vector<std::string> keptOut, streamedOut;
                const std::string kept = s->GenerateAsciiText(header, keepEmpty, &keptOut);
                ASSERT_GT(kept.size(), 2000u);
                for (size_t chunk : {size_t{1}, size_t{700}, ascii::kStreamChunkBytes}) {
                    SCOPED_TRACE(testing::Message()
                                 << "header " << header << " keepEmpty " << keepEmpty << " chunk " << chunk);
                    PieceSink sink;
                    streamedOut.clear();
                    ASSERT_TRUE(ascii::StreamAsciiText(*s, header, keepEmpty, &streamedOut, sink, chunk));
                    EXPECT_EQ(sink.Joined(), kept);
                    EXPECT_EQ(streamedOut, keptOut);
                    if (chunk == 1) {
                        EXPECT_GT(sink.m_pieces.size(), 50u);
                    }
                    for (const std::string& piece : sink.m_pieces) ASSERT_EQ(piece.back(), '\n');
                }
            }
        PieceSink refusing(3);
        EXPECT_FALSE(ascii::StreamAsciiText(*s, 1, 0, nullptr, refusing, 1));
        EXPECT_EQ(refusing.m_pieces.size(), 2u);
        EXPECT_EQ(refusing.m_after, 0);
    }
}

// A line made field by field holds the texts of the conversions it stands for: the numbers as Num
// gives them in each fixed format and reading, whole or not, and the name as Quote gives it.
TEST(AsciiWriter, FieldLineGivesTheTextsOfNumAndQuote) {
    const char* formats[] = {"%.0lf", "%.1lf", "%.2lf", "%.3lf", "%.4lf", "%.5lf", "%.6lf"};
    const double values[] = {0.0,    -0.0,   1.0,   -7.0,  50.0,      12345678.0, 9007199254740991.0, 9007199254740992.0,
                             1e17,   0.5,    0.125, 0.001, 2.0 / 3.0, 1e-9,       123.4565,           -0.0005,
                             1e300,  HUGE_VAL, std::nan(""), 0.1, 1234.5678, -0.3};
    CStructure s(0);
    std::string out;
    ascii::Writer w{s, out, false, {}};
    for (int precision = 0; precision <= 6; ++precision)
        for (vx::Back back : {vx::Back::Same, vx::Back::Times1000, vx::Back::Per1000})
            for (double v : values) {
                out.clear();
                ascii::FieldLine(w, "KEY").Real(v, precision, back).Int(-17).Empty().Text("T").Name("a\"b\r\nc").End();
                EXPECT_EQ(out, "KEY, " + vx::Num(formats[precision], v, back) + ", -17,, T, " + ascii::Quote("a\"b\r\nc") +
                                   "\r\n")
                    << precision << " of " << v;
            }
    EXPECT_TRUE(w.wrote);
}
