// The document files: a project saved and opened again is the same project (object by object, and
// as the command text it writes), the result store comes back with the same tree, a failed save
// leaves the old files whole, and a damaged file is refused with a message that names file and
// line while the project stays as it was.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "design/SectionRes.h"
#include "model/Displace.h"
#include "model/MemResBase.h"
#include "model/ModeRes.h"
#include "persistence/FileLayer.h"
#include "persistence/document/DocumentText.h"
#include "platform/ActiveDocument.h"
#include "platform/Clock.h"
#include "platform/Format.h"
#include "platform/MessageBox.h"
#include "reports/DesignDoc.h"
#include "tests/support/Describe.h"
#include "tests/support/DocumentFixture.h"
#include "tests/support/ScratchDocument.h"
#include "tests/support/TestPaths.h"

namespace {

using namespace docfix;
namespace fs = std::filesystem;

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& l : lines) text += l;
    return text;
}

// User sets of every kind, a redefined default reinforcement type and user types, and values that
// "%.3lf" would round.
const char* const kSets =
    "MCONCR, 2, 35, \"C35 deck\"\r\n"
    "MCONCR, 3, 30, 2400, \"LB30 lightweight\"\r\n"
    "MSTEEL, 2, S355, \"S355\"\r\n"
    "MSTEEL, 3, 420, 210000, 7850, 520, 15, \"S420 plates\"\r\n"
    "MREINF, 2, 500, 200000, 25, 2, 1, 540, \"B500NB\"\r\n"
    "MPREST, 2, 1640, 195000, 20, 1, 1, 1860, \"Y1860S7\"\r\n"
    "DPCONCR, 2, 1.0375, 1.2, 1.0, 3.5, 3.5, 3.5, \"Accidental 1.2\"\r\n"
    "DPSTEEL, 2, 1.05, 1.0, 12, 12, \"EN 1993 factors\"\r\n"
    "DPREINF, 2, 0.8, 1.0, 0.2, 45, 0, 1.15, 1.0, 1.0, 10, 10, 10, \"Crack width 0.2 mm\"\r\n"
    "DPPREST, 2, 0.8, 1.0, 0.2, 45, 0, 1.15, 1.0, 1.0, 10, 10, 10, \"Tendons\"\r\n"
    "DPSECT, 3, CONCR, 12, 12, 1, 1, 0, 2.0, 1, 1, 1, 300, -1, -1, \"Columns\"\r\n"
    "DPSECT, 4, STEEL, 1, ROLLED, 8, 8, CURVEA, CURVEB, 0, 0, 0, 0, 0, \"Rolled columns\"\r\n"
    "RETYP, 5, 1, 6, 2, 12.5\r\n"
    "RETYP, 57, 3, 1005.3, 1, 16, 200\r\n"
    "RETYP, 300, 2, 1, 20, 133.3333\r\n"
    "SHRETYP, 5, 2, 10, 175\r\n"
    "SHRETYP, 90, 1, 8, 112.5\r\n";

class DocumentFileTest : public DocumentTest {
protected:
    DocumentFileTest() : DocumentTest("document-file") {}
    // A project of the codes holding the user sets, as a command file makes it.
    std::unique_ptr<CStructure> ProjectWithSets(int concrCode) {
        auto s = NewProject(concrCode, 201);
        std::string text = kSets, messages;
        s->CommandConvert(&text, &messages, 0);
        return s;
    }
};

// Saved and opened into a new project of other codes, twice over, the project is the same object by
// object and writes the same command text, for every concrete code.
TEST_F(DocumentFileTest, ProjectRoundTripsForEveryConcreteCode) {
    for (int code : {101, 102, 103, 104, 105, 106}) {
        SCOPED_TRACE(code);
        auto original = ProjectWithSets(code);
        ASSERT_EQ(original->SaveToFile(Path("a.vmd")), 1);
        auto first = NewProject(code == 101 ? 102 : 101, 202);
        std::string why;
        ASSERT_EQ(first->ReadFromFile(Path("a.vmd"), &why), 1) << why;
        ASSERT_EQ(first->SaveToFile(Path("b.vmd")), 1);
        auto second = NewProject(code, 201);
        ASSERT_EQ(second->ReadFromFile(Path("b.vmd"), &why), 1) << why;
        ExpectSameLines(Describe(*original, true), Describe(*second, true));
        EXPECT_EQ(original->GenerateAsciiText(1, 0, nullptr), second->GenerateAsciiText(1, 0, nullptr));
        EXPECT_EQ(WithoutStamp(ReadAll(Path("a.vmd"))), WithoutStamp(ReadAll(Path("b.vmd"))));
    }
}

// The losses the format had: the cylinder grade under code 105, a fraction in EccFY, a value that
// three decimals would round, a name with blanks.
TEST_F(DocumentFileTest, ValuesTheFixedFormatsWouldChangeComeBack) {
    auto original = ProjectWithSets(105);
    original->GetSectDesParPtr(3)->SetEccFY(0.02);
    ASSERT_EQ(original->SaveToFile(Path("a.vmd")), 1);
    const std::string model = ReadAll(Path("a.vmd"));
    EXPECT_NE(model.find("\r\n2 35.000 1 "), std::string::npos) << "C35 is written as 35, its cylinder strength";
    EXPECT_NE(model.find("\r\n2 1.0375 1.200 1.000 "), std::string::npos) << "1.0375 keeps its digits";
    auto back = NewProject(101, 201);
    ASSERT_EQ(back->ReadFromFile(Path("a.vmd")), 1);
    EXPECT_EQ(back->GetConcrMatParPtr(2)->GetFcck(), original->GetConcrMatParPtr(2)->GetFcck());
    EXPECT_EQ(back->GetConcrMatParPtr(2)->GetFck(), original->GetConcrMatParPtr(2)->GetFck());
    EXPECT_EQ(back->GetSectDesParPtr(3)->GetEccFY(), 0.02);
    EXPECT_EQ(back->GetConcrDesParPtr(2)->GetGammaULS(), 1.0375);
    EXPECT_EQ(back->GetConcrMatParPtr(3)->GetName(), "LB30 lightweight");
}

// Opening reports no change: the document stays unmodified and no owner flag is written; SAVE
// gives the document its path and title, and the owner flag 0.
TEST_F(DocumentFileTest, OpenMarksNothingAndSaveNamesTheDocument) {
    auto original = ProjectWithSets(101);
    ASSERT_EQ(original->SaveToFile(Path("a.vmd")), 1);
    EXPECT_EQ(ReadAll(Path("a.adm")), "0\n");
    auto opened = NewProject(101, 201);
    fs::remove(Path("a.adm"));
    m_doc.Get()->SetPathName(Path("a.vmd"));
    m_doc.Get()->SetModifiedFlag(false);
    ASSERT_EQ(opened->ReadFromFile(Path("a.vmd")), 1);
    EXPECT_FALSE(m_doc.Get()->IsModified());
    EXPECT_FALSE(fs::exists(Path("a.adm")));

    std::string text = "SAVE, \"" + Path("x") + "\"\r\n", messages;
    EXPECT_EQ(opened->CommandConvert(&text, &messages, 0), 0) << messages;
    for (const char* ext : {"x.vmd", "x.vrd", "x.bak"}) EXPECT_TRUE(fs::exists(Path(ext))) << ext;
    EXPECT_EQ(m_doc.Get()->GetPathName(), Path("x.vmd"));
    EXPECT_EQ(m_doc.Get()->GetTitle(), "x");
    EXPECT_FALSE(m_doc.Get()->IsModified());
    EXPECT_EQ(ReadAll(Path("x.adm")), "0\n");
}

TEST_F(DocumentFileTest, EmptyProjectOfCodes105And201IsTheGoldenFiles) {
    auto s = NewProject(105, 201);
    std::string model, results;
    ASSERT_EQ(s->SaveModelToFile(&model), 0);
    ASSERT_EQ(s->SaveResultsToFile(&results), 0);
    // VEXA_WRITE_GOLDEN=1 writes the two files anew (after a change of the format that is meant).
    if (const char* w = std::getenv("VEXA_WRITE_GOLDEN"); w && std::string(w) == "1") {
        std::ofstream(VEXA_TEST_DATA + "/document/empty-105-201.vmd", std::ios::binary) << model;
        std::ofstream(VEXA_TEST_DATA + "/document/empty-105-201.vrd", std::ios::binary) << results;
    }
    EXPECT_EQ(model, ReadAll(VEXA_TEST_DATA + "/document/empty-105-201.vmd"));
    EXPECT_EQ(results, ReadAll(VEXA_TEST_DATA + "/document/empty-105-201.vrd"));
    // A project never saved or opened has the stamp of counter 0 and no time.
    EXPECT_EQ(results, "6 2\r\n#9998\r\n0 -\r\n8001 0\r\n8002 0\r\n8003 0\r\n8004 0\r\n8005 0\r\n8006 0\r\n8020 0\r\n"
                       "8021 0\r\n8031 0\r\n8032 0\r\n#8001\r\n#8002\r\n#8003\r\n#8004\r\n#8005\r\n#8006\r\n#8020\r\n"
                       "#8021\r\n#8031\r\n#8032\r\n#9999\r\n23\r\n");
}

TEST_F(DocumentFileTest, ResultLinesKeepTheirFormats) {
    auto s = NewProject(101, 201);
    CMemResBase* store = s->GetMemResBasePtr();
    const double forces[6] = {10.0, -250.5, 0.0, 1234.5678, 0.0, 0.0};
    int limitState = 1, longTerm = -1;
    store->SetForce(1, 3, 12, 0.5, limitState, longTerm, forces);
    const std::string text = "1 0.001 -1 3";
    store->SetTrafTrackPosRes(20, 1, 12, 0.5, 2, 1, &text);
    std::string results;
    ASSERT_EQ(s->SaveResultsToFile(&results), 0);
    EXPECT_NE(
        results.find("\r\n 1      3     12 0.50000      1     -1 10.000000 -250.500000 0.000000 1234.567800 0.000000"
                     " 0.000000\r\n"),
        std::string::npos)
        << results;
    // A traffic-position text with blanks comes back whole.
    auto back = NewProject(101, 201);
    std::string why;
    ASSERT_EQ(CStructure::ReadResultsFromFile(results, "r.vrd", back->GetMemResBasePtr(), &why), 0) << why;
    std::string read;
    ASSERT_EQ(back->GetMemResBasePtr()->GetTrafTrackPosRes(20, 1, 12, 0.5, 2, 1, &read), 1);
    EXPECT_EQ(read, text);

    // Lines written as Windows-1252 by another program come back as UTF-8, each its own, however
    // many of one block had to be converted.
    const std::string names[3] = {"spor \xc3\xa6", "spor \xc3\xb8", "spor \xc3\xa5"};
    for (int k = 0; k < 3; ++k) store->SetTrafTrackPosRes(20, 1, 13 + k, 0.5, 2, 1, &names[k]);
    ASSERT_EQ(s->SaveResultsToFile(&results), 0);
    for (const char* utf8 : {"\xc3\xa6", "\xc3\xb8", "\xc3\xa5"}) {
        const size_t at = results.find(utf8);
        ASSERT_NE(at, std::string::npos);
        results.replace(at, 2, 1, static_cast<char>(utf8[1] + 0x40));  // U+00E6 is 0xE6 in Windows-1252
    }
    auto converted = NewProject(101, 201);
    ASSERT_EQ(CStructure::ReadResultsFromFile(results, "r.vrd", converted->GetMemResBasePtr(), &why), 0) << why;
    for (int k = 0; k < 3; ++k) {
        ASSERT_EQ(converted->GetMemResBasePtr()->GetTrafTrackPosRes(20, 1, 13 + k, 0.5, 2, 1, &read), 1);
        EXPECT_EQ(read, names[k]);
    }
}

// The solved example with a mode record per mode: the store comes back with the same tree, and
// saving the opened project gives the same result file.
TEST_F(DocumentFileTest, SolvedExampleStoreComesBack) {
    auto s = NewProject(101, 201);
    m_doc.Get()->SetPathName(Path("beam.vmd"));
    s->OpenErrFile(1);
    ASSERT_EQ(s->ReadCommandFile(VEXA_TEST_DATA + "/../../examples/simple-beam-solve.inp", nullptr, 0), 0);
    for (int mode = 1; mode <= 3; ++mode) {
        CModeRes m(mode, 2);
        double v[CModeRes::kValueCount];
        for (int i = 0; i < CModeRes::kValueCount; ++i) v[i] = 0.1 * mode + i / 3.0;
        m.SetModeRes(v);
        s->GetMemResBasePtr()->SetModeRes(1, 0, 10 + mode, &m);
    }
    ASSERT_EQ(s->SaveToFile(Path("beam.vmd")), 1);
    auto back = NewProject(101, 201);
    std::string why;
    ASSERT_EQ(back->ReadFromFile(Path("beam.vmd"), &why), 1) << why;
    s->GetMemResBasePtr()->DumpContentToFile(Path("a.dump"));
    back->GetMemResBasePtr()->DumpContentToFile(Path("b.dump"));
    EXPECT_EQ(ReadAll(Path("a.dump")), ReadAll(Path("b.dump")));
    std::string again;
    back->SaveResultsToFile(&again);
    EXPECT_EQ(again, ReadAll(Path("beam.vrd")));
    CModeRes m(2, 0);
    ASSERT_EQ(back->GetMemResBasePtr()->GetModeRes(1, 0, 12, &m), 1);
    double v[CModeRes::kValueCount];
    m.GetModeRes(v);
    EXPECT_EQ(v[4], 0.2 + 4 / 3.0);
}

// Failing any write of a save (every one in turn), a create, a sync or the first rename leaves
// the old three files byte for byte and no temporary file behind, for a project of reference lines,
// key sections, nodes, elements, selections and members, and for the solved viaduct with its loads,
// models, analyses, combinations and stored command texts.
TEST_F(DocumentFileTest, FailedSaveLeavesTheOldFiles) {
    for (const char* example : {"command-text-round-trip.inp", "viaduct-static.inp"}) {
        SCOPED_TRACE(example);
        auto s = ProjectWithSets(101);
        m_doc.Get()->SetPathName(Path("input.vmd"));
        s->OpenErrFile(1);
        ASSERT_EQ(s->ReadCommandFile(std::string(VEXA_TEST_DATA + "/../../examples/") + example, nullptr, 0), 0);
        ASSERT_FALSE(s->GetNodeList()->IsEmpty());
        ASSERT_EQ(s->SaveToFile(Path("a.vmd")), 1);
        const std::string oldBak = ReadAll(Path("a.bak")), oldVmd = ReadAll(Path("a.vmd")), oldVrd = ReadAll(Path("a.vrd"));
        s->GetConcrMatParPtr(2)->SetName("changed");
        FailingLayer counting(FailingLayer::kRename, 0);
        ASSERT_EQ(s->SaveToFile(Path("c.vmd"), nullptr, &counting), 1);
        const int writes = counting.Writes();
        ASSERT_GE(writes, 3);
        std::vector<std::pair<FailingLayer::Step, int>> cases;
        for (int n = 1; n <= writes; ++n) cases.push_back({FailingLayer::kWrite, n});
        for (int n = 1; n <= 3; ++n) cases.push_back({FailingLayer::kCreate, n});
        for (int n = 1; n <= 3; ++n) cases.push_back({FailingLayer::kSync, n});
        cases.push_back({FailingLayer::kRename, 1});
        for (const auto& [step, n] : cases) {
            SCOPED_TRACE(testing::Message() << "step " << step << " n " << n);
            FailingLayer layer(step, n);
            std::string why;
            EXPECT_EQ(s->SaveToFile(Path("a.vmd"), &why, &layer), 0);
            EXPECT_NE(why.find(Path("a.")), std::string::npos) << why;
            EXPECT_EQ(ReadAll(Path("a.bak")), oldBak);
            EXPECT_EQ(ReadAll(Path("a.vmd")), oldVmd);
            EXPECT_EQ(ReadAll(Path("a.vrd")), oldVrd);
            for (const char* t : {"a.bak.tmp", "a.vmd.tmp", "a.vrd.tmp"}) EXPECT_FALSE(fs::exists(Path(t))) << t;
        }
    }
}

// A save never puts a document in place of the old one that its own reader would refuse: a value
// that is not a finite number, in the model (a node's coordinate) or in the results (a
// displacement), refuses the save with the file, the block or line and the reason, and leaves the
// old files as they were.
TEST_F(DocumentFileTest, ASaveTheReaderWouldRefuseLeavesTheOldFiles) {
    auto s = ProjectWithSets(101);
    m_doc.Get()->SetPathName(Path("input.vmd"));
    s->OpenErrFile(1);
    ASSERT_EQ(s->ReadCommandFile(VEXA_TEST_DATA + "/../../examples/simple-beam-solve.inp", nullptr, 0), 0);
    ASSERT_EQ(s->SaveToFile(Path("a.vmd")), 1);
    const std::string oldBak = ReadAll(Path("a.bak")), oldVmd = ReadAll(Path("a.vmd")), oldVrd = ReadAll(Path("a.vrd"));
    const double x = s->GetNodePtr(3)->GetX();
    double keptMoment = 0.0;  // the section force a row damages, put back when it mends
    const struct {
        const char* what;
        std::function<void(bool)> damage;  // true damages, false mends
        std::string says;
    } rows[] = {
        {"a node at NaN", [&](bool on) { s->GetNodePtr(3)->SetX(on ? std::nan("") : x); }, Path("a.vmd") + ": line "},
        {"a displacement of infinity",
         [&](bool on) {
             CDisplace d;
             ASSERT_EQ(s->GetMemResBasePtr()->GetDisplace(1, 1, 2, &d), 1);
             d.SetUz(on ? HUGE_VAL : 0.0);
             s->GetMemResBasePtr()->SetDisplace(1, 1, 2, &d);
         },
         Path("a.vrd") + ": block #8001, object line "},
        {"a section force that is not a number",
         [&](bool on) {
             int limitState = 0, longTerm = 0;
             double f[6] = {};
             ASSERT_EQ(s->GetMemResBasePtr()->GetForce(1, 1, 1, 0.0, limitState, longTerm, f), 1);
             if (on) keptMoment = f[3];
             f[3] = on ? std::nan("") : keptMoment;
             s->GetMemResBasePtr()->SetForce(1, 1, 1, 0.0, limitState, longTerm, f);
         },
         Path("a.vrd") + ": block #8002, object line "},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        row.damage(true);
        std::string why;
        EXPECT_EQ(s->SaveToFile(Path("a.vmd"), &why), 0);
        EXPECT_NE(why.find(row.says), std::string::npos) << why;
        EXPECT_NE(why.find("not a finite number"), std::string::npos) << why;
        EXPECT_NE(why.find("the files on disk are left as they were"), std::string::npos) << why;
        EXPECT_EQ(ReadAll(Path("a.bak")), oldBak);
        EXPECT_EQ(ReadAll(Path("a.vmd")), oldVmd);
        EXPECT_EQ(ReadAll(Path("a.vrd")), oldVrd);
        for (const char* t : {"a.bak.tmp", "a.vmd.tmp", "a.vrd.tmp"}) EXPECT_FALSE(fs::exists(Path(t))) << t;
        row.damage(false);
    }
    auto opened = NewProject(101, 201);
    std::string why;
    EXPECT_EQ(opened->ReadFromFile(Path("a.vmd"), &why), 1) << why;
}

// A layer that keeps the size of every write it passes on.
class RecordingLayer : public vx::CFileLayer {
public:
    bool Write(int fd, const char* data, size_t size) override {
        m_sizes.push_back(size);
        return CFileLayer::Write(fd, data, size);
    }
    std::vector<size_t> m_sizes;
};

// Text handed to a file in pieces of any size reaches the disk in the writes a whole text gets
// (64 KiB each, the last one shorter) and as the same bytes; a document writer streaming to a
// sink hands over the very text it would keep, across many of its pieces.
TEST_F(DocumentFileTest, StreamedTextsGiveTheSameWritesAndBytes) {
    const std::vector<std::vector<size_t>> splits = {
        {}, {0}, {1}, {65536}, {65537}, {65535, 1, 1}, {70000, 3, 200000, 0, 65536}, {300000}};
    for (const auto& split : splits) {
        size_t total = 0;
        for (size_t n : split) total += n;
        SCOPED_TRACE(testing::Message() << split.size() << " pieces of " << total << " bytes");
        std::string text(total, ' ');
        for (size_t i = 0; i < total; ++i) text[i] = static_cast<char>('a' + (i * 7919) % 26);
        RecordingLayer whole, pieces;
        std::string why;
        ASSERT_TRUE(vx::WriteWholeFile(whole, Path("whole"), text, why)) << why;
        {
            vx::CFileWriter file(pieces, Path("pieces"));
            size_t at = 0;
            for (size_t n : split) {
                ASSERT_TRUE(file.Put(text.data() + at, n));
                at += n;
            }
            ASSERT_TRUE(file.Finish()) << file.Why();
        }
        EXPECT_EQ(whole.m_sizes, pieces.m_sizes);
        EXPECT_EQ(ReadAll(Path("pieces")), text);
    }

    struct Collect : vx::doc::CDocSink {
        bool Put(const char* data, size_t size) override {
            text.append(data, size);
            ++pieces;
            return true;
        }
        std::string text;
        int pieces = 0;
    } sink;
    // Line i of the texts below: given whole (Line), or made in place (OpenLine, CloseLine), every
    // third one, with room to spare; line 30000 is longer than a streaming writer's buffer and
    // line 45000 than a kept writer's piece.
    auto lineText = [](int i) {
        std::string line = "7 " + std::to_string(i) + " 0.125 \"line\"";
        if (i == 30000 || i == 45000) line += std::string(i == 30000 ? 300000 : 1100000, 'x');
        return line;
    };
    auto give = [&lineText](vx::doc::CDocTextWriter& w, int i) {
        const std::string line = lineText(i);
        if (i % 3 != 0) return w.Line(line);
        char* at = w.OpenLine(line.size() + 100);
        std::memcpy(at, line.data(), line.size());
        std::memset(at + line.size(), '?', 100);  // room written and not taken
        w.CloseLine(at + line.size());
    };
    vx::doc::CDocTextWriter kept("7 2026-01-02T03:04:05"), streamed("7 2026-01-02T03:04:05");
    std::string blocks;  // the oracle: the blocks as the file must hold them
    std::vector<std::pair<int, int>> counts;
    for (int i = 0; i < 60000; ++i) {
        const int tag = 2000 + i / 1000 % 7;
        for (vx::doc::CDocTextWriter* w : {&kept, &streamed}) {
            if (i % 1000 == 0) w->Tag(tag);
            give(*w, i);
        }
        if (i % 1000 == 0) blocks += "#" + std::to_string(tag) + "\r\n";
        blocks += lineText(i) + "\r\n";
        if (i < 7000 && i % 1000 == 0) counts.emplace_back(tag, 0);
        ++counts[static_cast<size_t>(tag - 2000)].second;
    }
    std::string head = "6 2\r\n#9998\r\n7 2026-01-02T03:04:05\r\n";
    for (const auto& [tag, n] : counts) head += std::to_string(tag) + " " + std::to_string(n) + "\r\n";
    const std::string text = kept.Finish();
    EXPECT_EQ(text, head + blocks + "#9999\r\n" + std::to_string(3 + counts.size() + 60000 + 60) + "\r\n");
    EXPECT_TRUE(streamed.FinishInto(sink));
    EXPECT_GT(sink.pieces, 3);
    EXPECT_EQ(text, sink.text);

    // Counted first, then streamed as the lines are made: the same text. Blocks that come out
    // other than counted (a line more, a line less, a block of another tag) are refused, since
    // the stamp block in front of them would be wrong.
    auto write = [&give](vx::doc::CDocTextWriter& w, int lines, int lastTag) {
        for (int i = 0; i < lines; ++i) {
            if (i % 1000 == 0) w.Tag(i + 1000 >= lines ? lastTag : 2000 + i / 1000 % 7);
            give(w, i);
        }
    };
    vx::doc::CDocTextWriter whole("7 2026-01-02T03:04:05"), counted(vx::doc::CDocTextWriter::CountOnly{});
    write(whole, 60000, 2010);
    write(counted, 60000, 2010);
    const std::string wholeText = whole.Finish();
    struct Case {
        int lines, lastTag;
        bool same;
    };
    for (const Case& c :
         {Case{60000, 2010, true}, Case{60001, 2010, false}, Case{59999, 2010, false}, Case{60000, 2011, false}}) {
        SCOPED_TRACE(testing::Message() << c.lines << " lines, last tag " << c.lastTag);
        Collect out;
        vx::doc::CDocTextWriter streaming("7 2026-01-02T03:04:05", counted, out);
        write(streaming, c.lines, c.lastTag);
        EXPECT_EQ(streaming.FinishStream(), c.same);
        EXPECT_EQ(streaming.Counted(), c.same);
        if (c.same) {
            EXPECT_GT(out.pieces, 3);
            EXPECT_EQ(out.text, wholeText);
        }
    }
}

// The files a save writes, streamed as their blocks are made, are the texts made in memory.
TEST_F(DocumentFileTest, SavedFilesAreTheTextsMadeInMemory) {
    auto s = ProjectWithSets(101);
    m_doc.Get()->SetPathName(Path("input.vmd"));
    s->OpenErrFile(1);
    ASSERT_EQ(s->ReadCommandFile(VEXA_TEST_DATA + "/../../examples/viaduct-static.inp", nullptr, 0), 0);
    ASSERT_EQ(s->SaveToFile(Path("a.vmd")), 1);
    std::string model, results;  // made after the save: they carry its stamp
    s->SaveModelToFile(&model);
    s->SaveResultsToFile(&results);
    EXPECT_EQ(ReadAll(Path("a.vmd")), model);
    EXPECT_EQ(ReadAll(Path("a.vrd")), results);
}

TEST_F(DocumentFileTest, SaveIntoAFolderThatCannotBeWrittenSaysWhy) {
    auto s = NewProject(101, 201);
    std::string why;
    EXPECT_EQ(s->SaveToFile(Path("missing/a.vmd"), &why), 0);
    EXPECT_NE(why.find(Path("missing/a.bak.tmp")), std::string::npos) << why;
    ASSERT_FALSE(m_boxes.empty());
    EXPECT_EQ(m_boxes.back().rfind("Klarer ikke å åpne modelldatabase-fil (*.vmd)\r\n", 0), 0u) << m_boxes.back();
    if (::geteuid() == 0) GTEST_SKIP() << "the superuser writes into a read-only folder";
    fs::create_directories(Path("ro"));
    ::chmod(Path("ro").c_str(), 0555);
    EXPECT_EQ(s->SaveToFile(Path("ro/a.vmd"), &why), 0);
    EXPECT_NE(why.find("ro/a.bak.tmp"), std::string::npos) << why;
    ::chmod(Path("ro").c_str(), 0755);
}

// Damaged and hostile files: each is refused with a message naming the file and the line, and the
// project stays as it was.
TEST_F(DocumentFileTest, DamagedFilesAreRefusedAndChangeNothing) {
    auto saved = ProjectWithSets(105);
    m_doc.Get()->SetPathName(Path("beam.vmd"));
    saved->OpenErrFile(1);
    ASSERT_EQ(saved->ReadCommandFile(VEXA_TEST_DATA + "/../../examples/simple-beam-solve.inp", nullptr, 0), 0);
    ASSERT_EQ(saved->SaveToFile(Path("good.vmd")), 1);
    const std::string goodModel = ReadAll(Path("good.vmd")), goodResults = ReadAll(Path("good.vrd"));
    const std::vector<std::string> model = LinesOf(goodModel), results = LinesOf(goodResults);

    auto project = ProjectWithSets(101);
    const std::vector<std::string> before = Describe(*project, true);
    auto expectRefused = [&](const std::string& modelText, const std::string& resultText, const std::string& says) {
        WriteAll(Path("bad.vmd"), modelText);
        WriteAll(Path("bad.vrd"), resultText);
        std::string why;
        EXPECT_EQ(project->ReadFromFile(Path("bad.vmd"), &why), 0);
        EXPECT_NE(why.find(says), std::string::npos) << "expected \"" << says << "\" in: " << why.substr(0, 300);
        EXPECT_EQ(Describe(*project, true), before);
    };

    // Cut at every line boundary of both files.
    for (size_t n = 0; n + 1 < model.size(); ++n) {
        SCOPED_TRACE(testing::Message() << "model cut after line " << n);
        expectRefused(Joined({model.begin(), model.begin() + static_cast<long>(n)}), goodResults,
                      n == 0 ? Path("bad.vmd") + ": line 1: the file is empty"
                             : Path("bad.vmd") + ": line " + std::to_string(n) + ": the file is incomplete");
    }
    for (size_t n = 0; n + 1 < results.size(); ++n) {
        SCOPED_TRACE(testing::Message() << "result cut after line " << n);
        expectRefused(goodModel, Joined({results.begin(), results.begin() + static_cast<long>(n)}),
                      n == 0 ? Path("bad.vrd") + ": line 1: the file is empty"
                             : Path("bad.vrd") + ": line " + std::to_string(n) + ": the file is incomplete");
    }

    // One line changed; the line count, and so the end marker, stays right.
    auto lineOf = [](const std::vector<std::string>& lines, const std::string& start) {
        for (size_t i = 0; i < lines.size(); ++i)
            if (lines[i].rfind(start, 0) == 0) return i;
        return lines.size();
    };
    const size_t project2001 = lineOf(model, "#2001") + 1, concrete = lineOf(model, "#2011") + 1;
    const size_t types = lineOf(model, "#2031") + 1, forces = lineOf(results, "#8002") + 1;
    ASSERT_LT(forces, results.size());
    struct Row {
        const char* what;
        bool inModel;
        size_t line;
        std::string text;
        std::string says;
    };
    const std::string modelName = Path("bad.vmd"), resultName = Path("bad.vrd");
    auto at = [](const std::string& file, size_t line) { return file + ": line " + std::to_string(line + 1) + ": "; };
    std::string projectLine = model[project2001];
    const size_t codePos = projectLine.find(" 105 201 ");
    const Row rows[] = {
        {"a code of 2147483647", true, project2001,
         projectLine.substr(0, codePos) + " 2147483647 201 " + projectLine.substr(codePos + 9),
         at(modelName, project2001) + "field 17 (concrete design code) is 2147483647, outside 101 to 106"},
        {"a type number of -1", true, types, "-1 1 1.000 0 0.000 0.000 0.000\r\n",
         at(modelName, types) + "field 1 (number) is -1"},
        {"a set number of 0", true, concrete, "0 35.000 1 -1.000 0.200 0 2400.000 0.150 \"x\"\r\n",
         at(modelName, concrete) + "field 1 (number) is 0"},
        {"a line of 2 MiB", true, concrete, std::string(2u << 20, '7') + "\r\n",
         at(modelName, concrete) + "the line is longer than 1 MiB"},
        {"nan in a real", true, concrete, "2 nan 1 -1.000 0.200 0 2400.000 0.150 \"x\"\r\n",
         at(modelName, concrete) + "field 2 (grade) \"nan\" is not a finite number"},
        {"a hexadecimal integer", true, concrete, "0x1A 35.000 1 -1.000 0.200 0 2400.000 0.150 \"x\"\r\n",
         at(modelName, concrete) + "field 1 (number) \"0x1A\" is not a decimal whole number"},
        {"a short line", true, concrete, "2 35.000 1\r\n",
         at(modelName, concrete) + "field 4 (Young's modulus) is missing"},
        {"a tag #21x1", true, concrete - 1, "#21x1\r\n", at(modelName, concrete - 1) + "\"#21x1\" is no tag line"},
        {"inf in a force", false, forces, " 1      1      1 0.00000      1     -1 inf 0 0 0 0 0\r\n",
         at(resultName, forces) + "field 7 (value 1) \"inf\" is not a finite number"},
        {"a code of 2147483647 in a result", false, forces,
         "2147483647      1      1 0.00000      1     -1 0 0 0 0 0 0\r\n",
         at(resultName, forces) + "field 1 (result code) is 2147483647, outside 0 to 99"},
        {"a file without its end", true, model.size() - 1, "",
         modelName + ": line " + std::to_string(model.size() - 1) + ": the file is incomplete"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        std::vector<std::string> m = model, r = results;
        (row.inModel ? m : r)[row.line] = row.text;
        expectRefused(Joined(m), Joined(r), row.says);
    }
}

// Files of the older version ("6 0", no end marker, lines ended by LF alone, names in
// Windows-1252) open by the rules they were written by, and are held to the rules of their blocks:
// a tag no block has, or a block every file holds missing (a file cut short at a line's end),
// refuses the file with its line.
TEST_F(DocumentFileTest, OlderFilesOpen) {
    const std::string head =
        "6 0\n#2001\n1 7 0 300000 1 6.000 0.000 1 30000.000 0.200 1 0 0 0 0 0 101 201 50.000 0.500 0.500 0.500 0.000 "
        "2.000 \"Br\xF8y\"\n#2011\n4 45.000 1 -1.000 0.200 0 2400.000 0.150 \"B45 s\xE6rlig\"\n";
    const std::string rest = "#2012\n#2013\n#2014\n#2015\n#2016\n#2017\n#2018\n#2031\n#2032\n#2211\n#2321\n#2322\n";
    WriteAll(Path("old.vrd"), "6 0\n#8001\n 1      1      1 0 0 -0.5 0 0 0\n");
    const struct {
        std::string model;
        std::string says;
    } refused[] = {
        {head + "#2999\nwhatever 1 2 3\n" + rest, "old.vmd: line 6: tag #2999 is no block of a model file"},
        {head + rest.substr(0, rest.find("#2321")), "old.vmd: block #2321 is missing: every model file holds it"},
    };
    for (const auto& row : refused) {
        SCOPED_TRACE(row.says);
        WriteAll(Path("old.vmd"), row.model);
        auto s = NewProject(101, 201);
        std::string why;
        EXPECT_EQ(s->ReadFromFile(Path("old.vmd"), &why), 0);
        EXPECT_NE(why.find(row.says), std::string::npos) << why;
    }
    const std::string model = head + rest;
    WriteAll(Path("old.vmd"), model);
    WriteAll(Path("old.vrd"), "6 0\n#8001\n 1      1      1 0 0 -0.5 0 0 0\n");
    auto s = NewProject(101, 201);
    std::string why;
    ASSERT_EQ(s->ReadFromFile(Path("old.vmd"), &why), 1) << why;
    EXPECT_EQ(s->GetProjectNo(), 7);
    EXPECT_EQ(s->GetName(), "Brøy");
    ASSERT_NE(s->GetConcrMatParPtr(4), nullptr);
    EXPECT_EQ(s->GetConcrMatParPtr(4)->GetName(), "B45 særlig");
    EXPECT_EQ(s->GetConcrMatParPtr(1), nullptr) << "the open replaces the sets";
    CDisplace d;
    ASSERT_EQ(s->GetMemResBasePtr()->GetDisplace(1, 1, 1, &d), 1);
    EXPECT_EQ(d.GetUz(), -0.5);
}

// The fuzz target's seeds and kept findings: each opens or is refused without harm, and what opens
// saves and opens again as the same two files.
TEST_F(DocumentFileTest, FuzzSeedsAndFindingsOpenOrAreRefused) {
    const fs::path fuzz = VEXA_TEST_DATA + "/../../fuzz";
    std::vector<fs::path> inputs;
    for (const char* folder : {"document-seeds", "document-regressions"}) {
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(fuzz / folder, ec)) inputs.push_back(entry.path());
    }
    ASSERT_GE(inputs.size(), 3u);
    for (const fs::path& input : inputs) {
        SCOPED_TRACE(input.filename().string());
        const std::string text = ReadAll(input);
        const size_t marker = text.rfind("\n#VRD\n");
        const size_t split = marker == std::string::npos ? text.size() : marker + 1;
        WriteAll(Path("in.vmd"), text.substr(0, split));
        WriteAll(Path("in.vrd"), split < text.size() ? text.substr(split + 5) : std::string());
        auto first = NewProject(101, 201);
        if (!first->ReadFromFile(Path("in.vmd"))) continue;
        ASSERT_EQ(first->SaveToFile(Path("out.vmd")), 1);
        auto second = NewProject(101, 201);
        ASSERT_EQ(second->ReadFromFile(Path("out.vmd")), 1);
        std::string a, b;
        first->SaveModelToFile(&a);
        second->SaveModelToFile(&b);
        EXPECT_EQ(a, b);
        first->SaveResultsToFile(&a);
        second->SaveResultsToFile(&b);
        EXPECT_EQ(a, b);
    }
}

// A save whose create, write, sync, close or rename fails (each call in turn) leaves a folder that
// opens as the old document or as the new one, never as one model with the other's results: a
// result file or backup renamed before the failure carries the new save's stamp, is named on
// opening and is not used.
TEST_F(DocumentFileTest, SaveFailingAtAnyCallNeverOpensMixed) {
    auto s = NewProject(101, 201);
    m_doc.Get()->SetPathName(Path("beam.vmd"));
    s->OpenErrFile(1);
    ASSERT_EQ(s->ReadCommandFile(VEXA_TEST_DATA + "/../../examples/simple-beam-solve.inp", nullptr, 0), 0);
    struct State {
        std::vector<std::string> model;
        std::string results;
    };
    auto stateOf = [this](CStructure& p) {
        p.GetMemResBasePtr()->DumpContentToFile(Path("state.dump"));
        return State{Describe(p, false), ReadAll(Path("state.dump"))};
    };
    auto noResults = NewProject(101, 201);
    const std::string emptyStore = stateOf(*noResults).results;
    const int modeValues = CModeRes::kValueCount;

    for (const auto step : {FailingLayer::kCreate, FailingLayer::kWrite, FailingLayer::kSync, FailingLayer::kClose,
                            FailingLayer::kRename}) {
        for (int n = 1;; ++n) {
            SCOPED_TRACE(testing::Message() << "step " << step << " call " << n);
            ASSERT_EQ(s->SaveToFile(Path("a.vmd")), 1);
            const State before = stateOf(*s);
            // The new document: another model and another store.
            s->GetConcrMatParPtr(1)->SetName(vx::Format("changed %d", n));
            CModeRes m(n, 2);
            double v[CModeRes::kValueCount] = {};
            for (int i = 0; i < modeValues; ++i) v[i] = n + i;
            m.SetModeRes(v);
            s->GetMemResBasePtr()->SetModeRes(1, 0, 10 + n, &m);
            const State after = stateOf(*s);
            FailingLayer layer(step, n);
            std::string why;
            const int saved = s->SaveToFile(Path("a.vmd"), &why, &layer);
            auto opened = NewProject(101, 201);
            std::string said;
            ASSERT_EQ(opened->ReadFromFile(Path("a.vmd"), &said), 1) << said;
            const State now = stateOf(*opened);
            if (now.model == after.model) {
                EXPECT_EQ(now.results, after.results) << "the new model with other results";
            } else {
                ASSERT_EQ(now.model, before.model) << "neither the old model nor the new one";
                EXPECT_NE(saved, 1);
                // The old model keeps its results, or opens without them and says why.
                if (now.results != before.results) {
                    EXPECT_EQ(now.results, emptyStore) << "the old model with the new results";
                    EXPECT_NE(said.find("a.vrd\" is of another save"), std::string::npos) << said;
                }
            }
            for (const char* t : {"a.bak.tmp", "a.vmd.tmp", "a.vrd.tmp"}) EXPECT_FALSE(fs::exists(Path(t))) << t;
            if (saved == 1) break;
            ASSERT_LT(n, 200) << "the save never got through";
        }
    }
}

// Three files of two saves put together by hand: the result file and the backup of the other save
// are named and not used; stale temporaries of a killed save are removed and named.
TEST_F(DocumentFileTest, FilesOfAnotherSaveAreNamedAndNotUsed) {
    auto s = NewProject(101, 201);
    m_doc.Get()->SetPathName(Path("beam.vmd"));
    s->OpenErrFile(1);
    ASSERT_EQ(s->ReadCommandFile(VEXA_TEST_DATA + "/../../examples/simple-beam-solve.inp", nullptr, 0), 0);
    ASSERT_EQ(s->SaveToFile(Path("old.vmd")), 1);
    ASSERT_EQ(s->SaveToFile(Path("new.vmd")), 1);
    ASSERT_NE(ReadAll(Path("old.vmd")), ReadAll(Path("new.vmd"))) << "each save has its own stamp";
    WriteAll(Path("mixed.vmd"), ReadAll(Path("old.vmd")));
    WriteAll(Path("mixed.vrd"), ReadAll(Path("new.vrd")));
    WriteAll(Path("mixed.bak"), ReadAll(Path("new.bak")));
    WriteAll(Path("mixed.vmd.tmp"), "left by a killed save");
    auto opened = NewProject(101, 201);
    std::string said;
    ASSERT_EQ(opened->ReadFromFile(Path("mixed.vmd"), &said), 1) << said;
    EXPECT_EQ(said, "Removed \"" + Path("mixed.vmd.tmp") +
                        "\", left by a save that did not finish.\r\n"
                        "The result file \"" +
                        Path("mixed.vrd") +
                        "\" is of another save (stamp \"2 2026-12-14T09:05:03\") "
                        "than the model file (stamp \"1 2026-12-14T09:05:03\"): its results are not used.\r\n"
                        "The backup \"" +
                        Path("mixed.bak") +
                        "\" is of another save (stamp \"2 2026-12-14T09:05:03\") "
                        "than the model file (stamp \"1 2026-12-14T09:05:03\"): it does not hold this model.");
    EXPECT_FALSE(fs::exists(Path("mixed.vmd.tmp")));
    CDisplace d;
    EXPECT_EQ(opened->GetMemResBasePtr()->GetDisplace(1, 1, 6, &d), 0) << "no foreign result is taken";
    // The files of one save open silently with their results.
    std::string quiet;
    ASSERT_EQ(opened->ReadFromFile(Path("new.vmd"), &quiet), 1);
    EXPECT_EQ(quiet, "");
    EXPECT_EQ(opened->GetMemResBasePtr()->GetDisplace(1, 1, 6, &d), 1);
    // The next save counts on from the opened one.
    ASSERT_EQ(opened->SaveToFile(Path("again.vmd")), 1);
    EXPECT_NE(ReadAll(Path("again.vmd")).find("\r\n#9998\r\n3 2026-12-14T09:05:03\r\n"), std::string::npos);
}

// An opened document saved twice gives the same files but for the stamp, and the stamp of each
// save is the one the three files share.
TEST_F(DocumentFileTest, SavingAnOpenedDocumentTwiceGivesTheSameFiles) {
    auto s = ProjectWithSets(101);
    m_doc.Get()->SetPathName(Path("beam.vmd"));
    s->OpenErrFile(1);
    ASSERT_EQ(s->ReadCommandFile(VEXA_TEST_DATA + "/../../examples/viaduct-static.inp", nullptr, 0), 0);
    ASSERT_EQ(s->SaveToFile(Path("a.vmd")), 1);
    auto opened = NewProject(101, 201);
    ASSERT_EQ(opened->ReadFromFile(Path("a.vmd")), 1);
    ASSERT_EQ(opened->SaveToFile(Path("b.vmd")), 1);
    ASSERT_EQ(opened->SaveToFile(Path("c.vmd")), 1);
    auto unstamped = [](std::string text) {
        const size_t at = text.find("\r\n#9998\r\n");
        if (at != std::string::npos) {
            const size_t from = at + 8, to = text.find("\r\n", from);
            text.erase(from, to - from);
        }
        const size_t bak = text.find("% Save stamp");
        if (bak != std::string::npos) text.erase(bak, text.find("\r\n", bak) - bak);
        return text;
    };
    for (const char* ext : {"vmd", "vrd", "bak"}) {
        SCOPED_TRACE(ext);
        EXPECT_EQ(unstamped(ReadAll(Path(std::string("b.") + ext))), unstamped(ReadAll(Path(std::string("c.") + ext))));
        EXPECT_NE(ReadAll(Path(std::string("c.") + ext)).find("3 2026-12-14T09:05:03\r\n"), std::string::npos);
    }
    EXPECT_EQ(unstamped(ReadAll(Path("a.vmd"))), unstamped(ReadAll(Path("b.vmd"))));
    EXPECT_EQ(unstamped(ReadAll(Path("a.vrd"))), unstamped(ReadAll(Path("b.vrd"))));
}

}  // namespace

namespace {

// A section result with values the fixed formats would round, and two records of every kind.
CSectionRes SectionResultOfEveryKind(int lcNo) {
    CSectionRes r;
    r.SetElementNo(12);
    r.SetXoverL(0.5);
    r.SetCode(2);
    r.SetLcNo(lcNo);
    r.SetStatus(-2);
    r.SetPhi(999.0);
    r.SetEps(-0.123456789);
    r.SetKappa(1.0 / 3.0);
    r.SetFc(-12345.678912345);
    r.SetURfc(87);
    r.SetHc(0.3125);
    r.SetWt(0.2);
    r.SetLambdaNlimy(-1.0);
    const double ne[2] = {1.5e6, -2.25};
    r.SetNe(ne);
    for (int i = 0; i < 6; ++i) r.SetStress(i, i * 1.1e-7);
    for (int no : {1, 2}) {
        auto g = std::make_unique<CReinfGroupRes>(no);
        g->SetReinfTypeNo(10 + no);
        g->SetTypeLocked(1);
        g->SetWk(0.2 / 3.0);
        g->SetBarWk(no + 4);
        g->SetURccmax(99);
        r.GetReinfGroupResList()->push_back(std::move(g));
        auto p = std::make_unique<CPrestGroupRes>(no);
        p->SetEpscp(2.0 / 7.0);
        p->SetURwkp(no);
        r.GetPrestGroupResList()->push_back(std::move(p));
        auto s = std::make_unique<CShearReinfRes>(no);
        s->SetShearReinfTypeNo(3);
        s->SetAsvx(654.321);
        s->SetCCmax(175.5);
        r.GetShearReinfResList()->push_back(std::move(s));
        auto a = std::make_unique<CSubAreaRes>(no);
        a->SetVfy(-44.4);
        a->SetURastmin(9999);
        r.GetSubAreaResList()->push_back(std::move(a));
        auto sa = std::make_unique<CShearAreaRes>(no);
        sa->SetShearDir(no);
        sa->SetMf(1e-9);
        sa->SetURvrdcc(55);
        r.GetShearAreaResList()->push_back(std::move(sa));
        auto t = std::make_unique<CTorsionAreaRes>(no);
        t->SetTc(0.125);
        t->SetTheta(0.7853981633974483);
        t->SetURastmin(12);
        r.GetTorsionAreaResList()->push_back(std::move(t));
    }
    for (auto& g : *r.GetReinfGroupResList()) {
        g->SetElementNo(12);
        g->SetXoverL(0.5);
        g->SetCode(2);
        g->SetLcNo(lcNo);
    }
    return r;
}

}  // namespace

// Section results with records of every kind are saved and opened as the user opens a document, and
// come back record for record: the re-saved result file is the same text, and values the fixed
// formats would round read back exactly.
TEST_F(DocumentFileTest, SectionDesignResultsComeBackFieldForField) {
    auto saved = ProjectWithSets(101);
    m_doc.Get()->SetPathName(Path("design.vmd"));
    saved->OpenErrFile(1);
    ASSERT_EQ(saved->ReadCommandFile(VEXA_TEST_DATA + "/../../examples/simple-beam-solve.inp", nullptr, 0), 0);
    for (int lc : {1, 4}) {
        CSectionRes r = SectionResultOfEveryKind(lc);
        ASSERT_EQ(saved->GetMemResBasePtr()->SetSectionRes(2, lc, 12, 0.5, &r), 1);
    }
    ASSERT_EQ(saved->SaveToFile(Path("design.vmd")), 1);
    const std::string text = ReadAll(Path("design.vrd"));
    EXPECT_NE(text.find("\r\n#8010\r\n 2      1     12 0.50000 -2 999.000000"), std::string::npos);

    auto opened = ProjectWithSets(101);
    std::string why;
    ASSERT_EQ(opened->ReadFromFile(Path("design.vmd"), &why), 1) << why;
    std::string again;
    ASSERT_EQ(opened->SaveResultsToFile(&again), 0);
    std::string first;
    ASSERT_EQ(saved->SaveResultsToFile(&first), 0);
    ExpectSameLines(LinesOf(first), LinesOf(again));

    CSectionRes back;
    ASSERT_EQ(opened->GetMemResBasePtr()->GetSectionRes(2, 4, 12, 0.5, &back), 1);
    const CSectionRes want = SectionResultOfEveryKind(4);
    EXPECT_EQ(back.GetLcNo(), 4);
    EXPECT_EQ(back.GetStatus(), -2);
    EXPECT_EQ(back.IsConverged(), 0);
    EXPECT_EQ(back.GetEps(), want.GetEps());
    EXPECT_EQ(back.GetKappa(), want.GetKappa());
    EXPECT_EQ(back.GetFc(), want.GetFc());
    EXPECT_EQ(back.GetHc(), 0.3125);
    EXPECT_EQ(back.GetStress(5), want.GetStress(5));
    double ne[2];
    back.GetNe(ne);
    EXPECT_EQ(ne[1], -2.25);
    ASSERT_EQ(back.GetReinfGroupResList()->size(), 2u);
    const CReinfGroupRes& g = *(*back.GetReinfGroupResList())[1];
    EXPECT_EQ(g.GetReinfGroupNo(), 2);
    EXPECT_EQ(g.GetReinfTypeNo(), 12);
    EXPECT_EQ(g.GetTypeLocked(), 1);
    EXPECT_EQ(g.GetWk(), 0.2 / 3.0);
    EXPECT_EQ(g.GetEpssc(), 1e100);
    EXPECT_EQ(g.GetLcNo(), 4);
    ASSERT_EQ(back.GetPrestGroupResList()->size(), 2u);
    EXPECT_EQ((*back.GetPrestGroupResList())[0]->GetEpscp(), 2.0 / 7.0);
    ASSERT_EQ(back.GetShearReinfResList()->size(), 2u);
    EXPECT_EQ((*back.GetShearReinfResList())[1]->GetAsvx(), 654.321);
    EXPECT_EQ((*back.GetShearReinfResList())[1]->GetCCmax(), 175.5);
    ASSERT_EQ(back.GetSubAreaResList()->size(), 2u);
    EXPECT_EQ((*back.GetSubAreaResList())[0]->GetURastmin(), 9999);
    ASSERT_EQ(back.GetShearAreaResList()->size(), 2u);
    EXPECT_EQ((*back.GetShearAreaResList())[1]->GetShearDir(), 2);
    EXPECT_EQ((*back.GetShearAreaResList())[1]->GetMf(), 1e-9);
    EXPECT_EQ((*back.GetShearAreaResList())[1]->GetURvrdcc(), 55);
    ASSERT_EQ(back.GetTorsionAreaResList()->size(), 2u);
    EXPECT_EQ((*back.GetTorsionAreaResList())[0]->GetTheta(), 0.7853981633974483);
    EXPECT_EQ((*back.GetTorsionAreaResList())[0]->GetURastmin(), 12);
}

// A record line with no section result before it is refused with the line named.
TEST_F(DocumentFileTest, SectionRecordBeforeItsResultIsRefused) {
    auto s = NewProject(101, 201);
    CSectionRes r = SectionResultOfEveryKind(1);
    ASSERT_EQ(s->GetMemResBasePtr()->SetSectionRes(2, 1, 12, 0.5, &r), 1);
    std::string results;
    ASSERT_EQ(s->SaveResultsToFile(&results), 0);
    // Move the first #8011 block in front of every #8010 block: the version line stays first.
    const size_t result = results.find("#8010\r\n");
    const size_t groups = results.find("#8011\r\n");
    const size_t prest = results.find("#8012\r\n");
    ASSERT_NE(result, std::string::npos);
    std::string broken = results.substr(0, result) + results.substr(groups, prest - groups) +
                         results.substr(result, groups - result) + results.substr(prest);
    // The end marker counts lines: the count is unchanged.
    auto back = NewProject(101, 201);
    std::string why;
    EXPECT_EQ(CStructure::ReadResultsFromFile(broken, "r.vrd", back->GetMemResBasePtr(), &why), -1);
    EXPECT_NE(why.find("r.vrd: line "), std::string::npos) << why;
    EXPECT_NE(why.find("before its \"#8010\" line"), std::string::npos) << why;
}

// The field readers read plain decimals and short whole numbers in one pass of their own; every
// field must come out as std::from_chars reads it, and every other field must still be read or
// refused as before: signs, exponents, long digit runs, a field that runs into a name's quote.
TEST(DocFields, NumbersReadAsFromCharsReadsThem) {
    struct Case {
        const char* line;
        bool ok;
        double value;  // the first field's
    } cases[] = {
        {"0.5", true, 0.5},
        {"  -12.250000 7", true, -12.25},
        {"-0.000", true, -0.0},
        {"+3.5", true, 3.5},
        {"1e3", true, 1000.0},
        {"-2.5E-2", true, -0.025},
        {"12345678901234567890.5", true, 12345678901234567890.5},
        {"9007199254740993", true, 9007199254740992.0},
        {"0.12345678901234567890123", true, 0.12345678901234567890123},
        {"7\"name\"", true, 7.0},
        {"1.", true, 1.0},
        {"1.5x", false, 0},
        {"--1", false, 0},
        {"", false, 0},
        {"1e999", false, 0},
        {"nan", false, 0},
    };
    for (const Case& c : cases) {
        vx::doc::CDocFields f(c.line);
        double v = -99.0;
        EXPECT_EQ(f.Real(v, "x"), c.ok) << c.line << ": " << f.Problem();
        if (c.ok) {
            EXPECT_EQ(v, c.value) << c.line;
            EXPECT_EQ(std::signbit(v), std::signbit(c.value)) << c.line;
        }
    }
    // Values of the widths and precisions the files use, and random digit strings, against from_chars.
    std::mt19937_64 random(97);
    for (int i = 0; i < 200000; ++i) {
        std::string text;
        if (i % 2 == 0) {
            const double v = std::ldexp(std::uniform_real_distribution<double>(-1.0, 1.0)(random),
                                        std::uniform_int_distribution<int>(-30, 50)(random));
            text = vx::Format("%.*f", std::uniform_int_distribution<int>(0, 17)(random), v);
        } else {
            const int digits = std::uniform_int_distribution<int>(1, 21)(random);
            for (int k = 0; k < digits; ++k) text += static_cast<char>('0' + random() % 10);
            text.insert(random() % (digits + 1), ".");
            if (text.front() == '.' || text.back() == '.') text.insert(text.front() == '.' ? 0 : text.size(), "0");
            if (random() % 2) text.insert(0, "-");
        }
        double expected = 0.0, got = 0.0;
        std::from_chars(text.data(), text.data() + text.size(), expected);
        const std::string line = " " + text + " 4";  // the fields are a view of it
        vx::doc::CDocFields f(line);
        ASSERT_TRUE(f.Real(got, "x")) << text;
        ASSERT_EQ(std::memcmp(&got, &expected, sizeof got), 0) << text;
        int after = 0;
        ASSERT_TRUE(f.Int(after, "y") && after == 4) << text;
    }
}

TEST(DocFields, WholeNumbersAreReadOrRefusedAsBefore) {
    struct Case {
        const char* line;
        long long lo, hi;
        bool ok;
        int value;
        const char* problem;  // part of the refusal
    } cases[] = {
        {"42", INT_MIN, INT_MAX, true, 42, ""},
        {" -7 8", INT_MIN, INT_MAX, true, -7, ""},
        {"+7", INT_MIN, INT_MAX, true, 7, ""},
        {"010", INT_MIN, INT_MAX, true, 10, ""},
        {"5\"n\"", INT_MIN, INT_MAX, true, 5, ""},
        {"2147483647", INT_MIN, INT_MAX, true, INT_MAX, ""},
        {"-2147483648", INT_MIN, INT_MAX, true, INT_MIN, ""},
        {"000000000012", INT_MIN, INT_MAX, true, 12, ""},
        {"2147483648", INT_MIN, INT_MAX, false, 0, "outside"},
        {"11", 0, 10, false, 0, "is 11, outside 0 to 10"},
        {"-1", 0, 10, false, 0, "is -1, outside 0 to 10"},
        {"1.5", INT_MIN, INT_MAX, false, 0, "is not a decimal whole number"},
        {"-", INT_MIN, INT_MAX, false, 0, "is not a whole number"},
        {"", INT_MIN, INT_MAX, false, 0, "is missing"},
        {"99999999999999", INT_MIN, INT_MAX, false, 0, "out of range"},
    };
    for (const Case& c : cases) {
        vx::doc::CDocFields f(c.line);
        int v = -99;
        EXPECT_EQ(f.Int(v, "n", c.lo, c.hi), c.ok) << c.line;
        if (c.ok) EXPECT_EQ(v, c.value) << c.line;
        else EXPECT_NE(f.Problem().find(c.problem), std::string::npos) << c.line << ": " << f.Problem();
    }
}

// A backup of many pieces (thousands of key sections): the file is the command text with the save's
// stamp line after its five header lines, byte for byte. A write failing at any of its pieces, the
// last one included, refuses the save naming the backup, and leaves the old three files whole and
// no temporary file behind.
TEST_F(DocumentFileTest, LargeBackupStreamsWithItsStampAndFailsWhole) {
    auto s = ProjectWithSets(101);
    std::string text = "REFLINE, 1, 1, \"Line\"\r\nRFLHORI, 1, 1, 1, 0, 0, 0, 10000, 10000, 0\r\n", messages;
    for (int i = 1; i <= 2500; ++i) text += vx::Format("XSECT, 1, %d, 11, CONCR, 1, 1, 1, \"Box %d\"\r\n", i, i);
    s->CommandConvert(&text, &messages, 0);
    ASSERT_EQ(s->GetRefLinePtr(1)->GetKeySectionList()->size(), 2500u) << messages;
    ASSERT_EQ(s->SaveToFile(Path("a.vmd")), 1);
    std::string expected = s->GenerateAsciiText(1, 0, nullptr);
    size_t at = 0;
    for (int line = 0; line < 5; ++line) at = expected.find('\n', at) + 1;
    expected.insert(at, "% Save stamp    :  " + s->GetSaveStamp() + "\r\n");
    const std::string oldBak = ReadAll(Path("a.bak")), oldVmd = ReadAll(Path("a.vmd")), oldVrd = ReadAll(Path("a.vrd"));
    EXPECT_EQ(oldBak, expected);
    const int backupWrites = static_cast<int>((oldBak.size() + 65535) / 65536);
    ASSERT_GE(backupWrites, 3);

    s->GetConcrMatParPtr(2)->SetName("changed");
    for (int n = 1; n <= backupWrites; ++n) {
        SCOPED_TRACE(n);
        FailingLayer layer(FailingLayer::kWrite, n);
        std::string why;
        EXPECT_EQ(s->SaveToFile(Path("a.vmd"), &why, &layer), 0);
        EXPECT_NE(why.find(Path("a.bak.tmp")), std::string::npos) << why;
        EXPECT_EQ(ReadAll(Path("a.bak")), oldBak);
        EXPECT_EQ(ReadAll(Path("a.vmd")), oldVmd);
        EXPECT_EQ(ReadAll(Path("a.vrd")), oldVrd);
        for (const char* t : {"a.bak.tmp", "a.vmd.tmp", "a.vrd.tmp"}) EXPECT_FALSE(fs::exists(Path(t))) << t;
    }
}

// A real in a block's format, against printf and strtod: printf's text without the blanks of its
// width wherever it reads back to the value (a field never starts with a blank), else the
// shortest text that does; appended after a line's earlier fields unchanged.
TEST(DocReal, FixedTextWhereItReadsBackElseShortest) {
    const char* formats[] = {"%.3lf", "%.6lf", "%9.6lf", "%6.5lf", "%lf", "%15.12lf", "%.0lf"};
    std::vector<double> values = {
        0.0,  -0.0,          1.0375, 0.02,  35.0,    -987.654,  0.0005,    0.0015,
        1e-9, 123456789.125, 4.5e16, 1e300, -1e-300, 2.0 / 3.0, 0.1 + 0.2, 9007199254740993.0};
    std::mt19937_64 random(20261217);
    for (int i = 0; i < 3000; ++i)
        values.push_back(std::ldexp(std::uniform_real_distribution<double>(-1.0, 1.0)(random),
                                    std::uniform_int_distribution<int>(-30, 60)(random)));
    for (const char* f : formats)
        for (double v : values) {
            char printed[512];
            std::snprintf(printed, sizeof printed, f, v);
            std::string expected = printed;
            expected.erase(0, expected.find_first_not_of(' '));
            if (std::strtod(printed, nullptr) != v) {
                char shortest[64];
                expected.assign(shortest, std::to_chars(shortest, shortest + sizeof shortest, v).ptr);
            }
            ASSERT_EQ(vx::doc::Real(f, v), expected) << f << " of " << v;
            std::string line = "12 ";
            vx::doc::AppendReal(line, f, v);
            ASSERT_EQ(line, "12 " + expected) << f << " of " << v;
            ASSERT_EQ(std::strtod(expected.c_str(), nullptr), v);
        }
}
