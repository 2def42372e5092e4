// The model base binding: the structure, application and command-text records word for word
// through the handle, the read filters, the life cycle of a binding (names, copies, the busy mark,
// the stamp, compression), whole-base replacement that never costs the old base, the corrupted
// bases a retrieval refuses, and a project written to a base and read back.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "command/CommandString.h"
#include "database/StructureObjects.h"
#include "database/tests/BaseFuzzWalk.h"
#include "database/tests/BaseTestSupport.h"
#include "model/Structure.h"
#include "model/StructureKinds.h"
#include "persistence/FileLayer.h"
#include "persistence/base/BaseKinds.h"
#include "persistence/base/VexaBase.h"
#include "persistence/tests/BaseReadFuzz.h"
#include "platform/Clock.h"
#include "platform/FileDialog.h"
#include "platform/MessageBox.h"
#include "platform/Utf8.h"
#include "reports/ListServer.h"
#include "tests/support/Describe.h"
#include "tests/support/TestPaths.h"

namespace {

namespace fs = std::filesystem;
using base_test::Snap;
using base_test::Snapshot;
using storage_test::TempFolder;

constexpr int kFirstUnit = 10;  // base number 1

// The message boxes shown while it lives, answered OK (or `answer`).
class Boxes {
public:
    explicit Boxes(int answer = vx::IDOK) {
        m_old = vx::SetMessageBoxHandler([this, answer](const std::string& text, const std::string& caption, unsigned) {
            texts.push_back(caption + "|" + text);
            return answer;
        });
    }
    ~Boxes() { vx::SetMessageBoxHandler(std::move(m_old)); }
    std::vector<std::string> texts;

private:
    vx::MessageBoxHandler m_old;
};

// The structure of the record table: project 4711 "Bru" and one command text.
std::unique_ptr<CStructure> MakeBru() {
    auto s = std::make_unique<CStructure>(2);
    s->SetNo(1);
    s->SetProjectNo(4711);
    s->SetName("Bru");
    s->SetAutoBackup(1);
    s->SetAutoBackupInt(300000);
    s->SetFrameAnType(1);
    s->SetFramePoisson(0.2);
    s->SetFrameYModulus(30000);
    s->SetMaterialChoice(1);
    const double conv[6] = {50, 0.1, 0.1, 0.1, 0, 2};
    s->SetConvOptions(conv);
    s->SetConcrCode(105);
    s->SetSteelCode(202);
    s->SetSteelGrade(3);
    s->SetSteelMaterialFactor(1.25);
    s->SetAppVersion("VexaFrame 6 – test");
    s->GetASCIICommandList()->AddTail(std::make_unique<CCommandString>(1001, "NODE, 1\r\n"));
    s->GetASCIICommandList()->AddTail(std::make_unique<CCommandString>(1002, "NODE, 2"));
    return s;
}

// The value words (the length word first) of attribute `attribute` of the object of `type` and
// keys (k1, k2).
std::vector<int32_t> RecordWords(CqStructure& q, int type, int k1, int k2, int attribute) {
    char memid[24] = {};
    int codelen = 0, prefixlen = 0;
    q.QuObjIDConstructModel(type, 1, k1, k2, 0.0, 0, 0, 0, &codelen, &prefixlen, memid);
    if (!q.QuFindAndReadObjectWithMemID(memid)) return {};
    long len = 0;
    if (!q.QuFindAttrType(1, attribute, &len) || len < 1) return {};
    std::vector<int32_t> words(static_cast<size_t>(len), 0);
    if (!q.QuReadCurrLargeAttr(len, words.data())) return {};
    return words;
}

// The MemIDs of the live objects of the open base, in directory order.
std::vector<std::string> MemIds(CqStructure& q) {
    std::vector<std::string> ids;
    long mode = 1, end = 0;
    while (q.qubrhp(&mode, &end) && !end) {
        int c1 = 0, c2 = 0, kind = 0;
        char id[25] = {};
        q.qulahp(&c1, &c2, id, &kind);
        ids.emplace_back(id, 24);
        mode = 2;
    }
    return ids;
}

std::string Hex(const std::string& bytes, size_t n) {
    std::string out;
    for (size_t i = 0; i < n && i < bytes.size(); ++i)
        out += vx::Format(i ? " %02X" : "%02X", static_cast<unsigned char>(bytes[i]));
    return out;
}

bool AnyTemporary(const std::string& dir) {
    for (const auto& e : fs::directory_iterator(dir)) {
        const std::string n = e.path().filename().string();
        if (n.find(".new~") != std::string::npos || n.find(".old~") != std::string::npos ||
            n.find(".GDJ") != std::string::npos)
            return true;
    }
    return false;
}

class VexaBaseTest : public ::testing::Test {
protected:
    void SetUp() override { base_test::SetLayer(&disk, kFirstUnit, 6); }
    void TearDown() override {
        base_test::SetLayer(nullptr, kFirstUnit, 6);
        base_test::ResetUnits(kFirstUnit, 30);
        vx::SetClock({});
        vx::SetOpenFileHandler({});
    }
    // A base binding of the frame program, base number 1.
    static std::unique_ptr<CVexaBase> Binding() {
        auto b = std::make_unique<CVexaBase>(2);
        b->SetBaseNo(1);
        return b;
    }
    // Opens the base of data file `name` through a binding that takes that name first.
    static bool Open(CVexaBase& b, const std::string& name) {
        b.SetBaseName(name);
        return b.OpenVexaBase() == 1;
    }
    // Writes `s` into a new base at `stem` and closes it.
    static void WriteBase(CStructure& s, const std::string& stem) {
        auto b = Binding();
        ASSERT_TRUE(WriteProjectToNewBase(*b, s, stem)) << b->LastError();
    }
    TempFolder dir;
    CvFaultyFileIo disk;  // fails nothing unless told; passes no sync on
};

TEST_F(VexaBaseTest, RecordsHoldTheirWordsThroughTheHandle) {
    auto s = MakeBru();
    const std::string stem = dir / "bru";
    WriteBase(*s, stem);
    auto b = Binding();
    ASSERT_TRUE(Open(*b, stem + ".GDD"));
    CqStructure& q = *b->GetQuaPtr();

    const std::vector<int32_t> w = RecordWords(q, 1, 1, 0, 239);
    ASSERT_EQ(w.size(), 78u);
    const auto word = [&](int k) { return static_cast<uint32_t>(w[static_cast<size_t>(k) + 1]); };
    const std::pair<int, uint32_t> expected[] = {
        {0, 1},           {1, 4711},        {2, 0x00757242},  {18, 1},          {19, 300000},     {24, 1},
        {26, 0x9999999A}, {27, 0x3FC99999}, {28, 0},          {29, 0x40DD4C00}, {30, 1},          {56, 0},
        {57, 0x40490000}, {68, 0},          {69, 0x405A4000}, {70, 0},          {71, 0x40694000},
    };
    for (const auto& [k, v] : expected) EXPECT_EQ(word(k), v) << "word " << k;

    // A fixed record's value carries one spare word after its fields.
    EXPECT_EQ(RecordWords(q, 83, 1, 2, 344), (std::vector<int32_t>{6, 1, 2, 6, 0, 0}));
    const std::vector<int32_t> t = RecordWords(q, 82, 1, 1001, 343);
    ASSERT_EQ(t.size(), 16u);
    EXPECT_EQ(std::vector<int32_t>(t.begin(), t.begin() + 4), (std::vector<int32_t>{16, 1, 1001, 0}));
    EXPECT_EQ(t[6], 9);
    EXPECT_EQ(static_cast<uint32_t>(t[7]), 0x45444F4Eu);
    EXPECT_EQ(static_cast<uint32_t>(t[8]), 0x0D31202Cu);
    EXPECT_EQ(t[9] & 0xFF, 0x0A);

    // Directory order: the application records 3, 2, 1, 4, 5, 6, the texts, then the structure (the
    // records of the default design and frame reports, which their own rows write before, left out).
    std::vector<std::string> ids;
    for (const std::string& id : MemIds(q))
        if (id.compare(0, 4, b->GetQuaPtr()->TypeCode(52), 4) != 0 && id.compare(0, 4, b->GetQuaPtr()->TypeCode(53), 4) != 0 &&
            id.compare(0, 4, b->GetQuaPtr()->TypeCode(36), 4) != 0)
            ids.push_back(id);
    std::vector<std::string> order;
    for (const std::string& id : ids)
        order.push_back(id.substr(0, 4) + vx::Format(" %d", (uint8_t(id[6]) << 8) | uint8_t(id[7])));
    const std::string text82 = std::string(b->GetQuaPtr()->TypeCode(82), 4);
    EXPECT_EQ(order, (std::vector<std::string>{"_CpN 3", "_CpN 2", "_CpN 1", "_CpN 4", "_CpN 5", "_CpN 6",
                                               text82 + " 1001", text82 + " 1002", "_Co1 0"}));
    ASSERT_EQ(ids.size(), 9u);
    EXPECT_EQ(Hex(ids[8], 24), "5F 43 6F 31 00 01 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00");
    EXPECT_EQ(Hex(ids[1], 8), "5F 43 70 4E 00 01 00 02");

    // Texts come back as stored, with or without a last line end.
    std::string text;
    EXPECT_EQ(b->CommandStringInBase(0, CVexaBase::kGet, 1, 1001, &text), 1);
    EXPECT_EQ(text, "NODE, 1\r\n");
    EXPECT_EQ(b->CommandStringInBase(0, CVexaBase::kGet, 1, 1002, &text), 1);
    EXPECT_EQ(text, "NODE, 2");
    b->CloseBase();
}

TEST_F(VexaBaseTest, ReadFiltersTakeDefaultsForImplausibleValues) {
    struct Row {
        const char* what;
        std::function<void(char* rec)> patch;
        std::function<void(CStructure& s)> check;
    };
    const auto putD = [](char* rec, int off, double v) { std::memcpy(rec + off, &v, 8); };
    const auto conv = [](CStructure& s, int i) {
        double o[6];
        s.GetConvOptions(o);
        return o[i];
    };
    const Row rows[] = {
        {"stored 0.0 reads 0.0", [&](char* r) { putD(r, 224, 0.0); },
         [&](CStructure& s) { EXPECT_EQ(conv(s, 0), 0.0); }},
        {"1e-25 in place 2 reads 0.001", [&](char* r) { putD(r, 232, 1e-25); },
         [&](CStructure& s) { EXPECT_EQ(conv(s, 1), 0.001); }},
        {"NaN in place 6 reads 2.0", [&](char* r) { putD(r, 264, std::nan("")); },
         [&](CStructure& s) { EXPECT_EQ(conv(s, 5), 2.0); }},
        {"1e20 in place 1 reads 150.0", [&](char* r) { putD(r, 224, 1e20); },
         [&](CStructure& s) { EXPECT_EQ(conv(s, 0), 150.0); }},
        {"codes 0.0 read 101 and 201",
         [&](char* r) {
             putD(r, 272, 0.0);
             putD(r, 280, 0.0);
         },
         [&](CStructure& s) {
             EXPECT_EQ(s.GetConcrCode(), 101);
             EXPECT_EQ(s.GetSteelCode(), 201);
         }},
        {"a name that is not UTF-8 reads as Windows-1252", [&](char* r) { std::strcpy(r + 8, "Br\xF8"); },
         [&](CStructure& s) { EXPECT_EQ(s.GetName(), "Br\xC3\xB8"); }},
    };
    const std::string stem = dir / "filters";
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        auto s = MakeBru();
        WriteBase(*s, stem);
        auto b = Binding();
        ASSERT_TRUE(Open(*b, stem + ".GDD"));
        CqStructure& q = *b->GetQuaPtr();
        StructureStruct rec{};
        rec.structure = 1;
        int mask[10] = {};
        long c1 = 1, c2 = 7001;
        ASSERT_TRUE(q.QuObjStructure(CVexaBase::kGet, mask, &c1, &c2, &rec));
        row.patch(reinterpret_cast<char*>(&rec));
        ASSERT_TRUE(q.QuObjStructure(CVexaBase::kUpdate, mask, &c1, &c2, &rec));
        CStructure t(2);
        t.SetNo(1);
        EXPECT_TRUE(b->ReadStructure(t)) << b->LastError();
        row.check(t);
        b->CloseBase();
    }
    // A name longer than its field comes back as its first 63 bytes, cut between characters.
    for (const std::string& name : {std::string(70, 'x'), std::string(62, 'x') + "\xC3\xB8\xC3\xB8"}) {
        auto s = MakeBru();
        s->SetName(name);
        WriteBase(*s, stem);
        auto b = Binding();
        ASSERT_TRUE(Open(*b, stem + ".GDD"));
        CStructure t(2);
        t.SetNo(1);
        EXPECT_TRUE(b->ReadStructure(t));
        EXPECT_EQ(t.GetName(), vx::FirstBytes(name, 63));
        EXPECT_LE(t.GetName().size(), 63u);
        b->CloseBase();
    }
}

TEST_F(VexaBaseTest, NamesCopiesAndTheFileDialog) {
    Boxes boxes;
    auto b = Binding();
    EXPECT_EQ(b->CheckValidBaseName(std::string(124, 'a')), 1);
    EXPECT_EQ(b->CheckValidBaseName(std::string(125, 'a')), 0);
    ASSERT_EQ(boxes.texts.size(), 1u);
    EXPECT_EQ(boxes.texts[0].substr(0, 9), "VexaBase|");
    EXPECT_NE(boxes.texts[0].find("Maximum path length is exceeded."), std::string::npos);
    EXPECT_EQ(boxes.texts[0].substr(boxes.texts[0].size() - 38), "(Your path length is: 125 characters.)");
    // The result base skips the check (it then fails on the missing files, without the box).
    auto result = Binding();
    result->SetBaseNo(2);
    result->SetBaseName(dir / (std::string(130, 'r') + ".GDD"));
    boxes.texts.clear();
    result->OpenVexaBase();
    EXPECT_TRUE(boxes.texts.empty());

    auto s = MakeBru();
    const std::string stem = dir / "b";
    WriteBase(*s, stem);
    b->SetBaseName(stem + ".GDD");
    ASSERT_EQ(b->OpenVexaBase(), 1);
    const auto mtimes = [&](const std::string& st) {
        std::vector<long long> t;
        for (const char* ext : base_test::kExtensions) {
            struct stat info {};
            ::stat((st + ext).c_str(), &info);
            t.push_back(info.st_mtim.tv_sec * 1000000000LL + info.st_mtim.tv_nsec);
        }
        return t;
    };
    const auto before = mtimes(stem);
    EXPECT_EQ(b->OpenExistingBase(stem + ".GDD", 0), 1);
    EXPECT_EQ(mtimes(stem), before);
    // Another letter case reopens the same files: nothing is copied.
    EXPECT_EQ(b->OpenExistingBase(dir / "B.GDD", 0), 1);
    EXPECT_FALSE(fs::exists(dir / "B.GDH"));
    // A new name copies the four files first.
    const Snapshot original = Snap(stem);
    EXPECT_EQ(b->OpenExistingBase(dir / "c.GDD", 0), 1);
    EXPECT_EQ(Snap(dir / "c"), original);
    EXPECT_EQ(b->GetBaseName(), dir / "c.GDD");
    b->CloseBase();

    // Through the file dialog: headless it is cancelled; a name with a blank is refused.
    boxes.texts.clear();
    EXPECT_EQ(b->OpenExistingBase(b->GetBaseName(), 1), 0);
    vx::SetOpenFileHandler([&](const vx::OpenFileRequest& request, std::string& path) {
        EXPECT_EQ(request.filter, " Database files (*.gdd)|*.gdd| All files (*.*)|*.*||");
        path = dir / "with blank.gdd";
        return true;
    });
    EXPECT_EQ(b->OpenExistingBase(b->GetBaseName(), 1), 0);
    ASSERT_EQ(boxes.texts.size(), 1u);
    EXPECT_EQ(boxes.texts[0],
              "VexaBase|Space in file name or path is not accepted!\r\nPlease select another directory or file name!");
    EXPECT_TRUE(AnyTemporary(dir.Path()) == false);
}

TEST_F(VexaBaseTest, BusyMarkStampAndMaintenance) {
    auto s = MakeBru();
    const std::string stem = dir / "m";
    // A base without a structure: not busy, and no mark to name.
    auto empty = Binding();
    ASSERT_EQ(empty->OpenNewBase(dir / "empty"), 1);
    ASSERT_EQ(empty->CloseBase(), 1);
    int app = 2;
    EXPECT_EQ(empty->IsBusy(1, app), 0);
    EXPECT_EQ(app, -1);

    WriteBase(*s, stem);
    auto b = Binding();
    b->SetBaseName(stem + ".GDD");
    EXPECT_EQ(b->SetBusy(1, 1, 1), 0);  // no handle yet: the base was never opened
    ASSERT_EQ(b->OpenVexaBase(), 1);
    b->CloseBase();
    EXPECT_EQ(b->SetBusy(1, 1, 1), 1);
    EXPECT_EQ(b->SetBusy(1, 2, 1), 0);
    app = 2;
    EXPECT_EQ(b->IsBusy(1, app), 1);
    EXPECT_EQ(app, 1);
    EXPECT_EQ(b->SetBusy(1, 1, 1), 1);  // its own mark is renewed

    vx::SetClock([] { return vx::LocalTime{2026, 12, 14, 9, 5, 3}; });
    app = 2;
    b->SetTime(1, app);
    int time[6] = {};
    app = 0;
    b->GetTime(1, time, app);
    EXPECT_EQ(std::vector<int>(time, time + 6), (std::vector<int>{2026, 12, 14, 9, 5, 3}));
    EXPECT_EQ(app, 2);

    // Compression and re-indexing keep every record word for word.
    const auto words = [&] {
        EXPECT_EQ(b->OpenVexaBase(), 1);
        CqStructure& q = *b->GetQuaPtr();
        std::vector<std::vector<int32_t>> all{RecordWords(q, 1, 1, 0, 239), RecordWords(q, 82, 1, 1001, 343),
                                              RecordWords(q, 82, 1, 1002, 343), RecordWords(q, 83, 1, 3, 344)};
        b->CloseBase();
        return all;
    };
    const auto before = words();
    ASSERT_FALSE(before[0].empty());
    const fs::path cwd = fs::current_path();
    fs::current_path(dir.Path());  // compression's scratch files go to the current folder
    EXPECT_EQ(b->CompressBase(), 1);
    fs::current_path(cwd);
    EXPECT_EQ(words(), before);
    EXPECT_EQ(b->ReIndexBase(), 1);
    EXPECT_EQ(words(), before);

    b->DeleteBaseFiles();
    for (const char* ext : base_test::kExtensions) EXPECT_FALSE(fs::exists(stem + ext)) << ext;
}

// A file layer whose n-th rename fails.
class FailingRenames : public vx::CFileLayer {
public:
    long failAt = 0, count = 0;
    bool Rename(const std::string& from, const std::string& to) override {
        if (++count == failAt) {
            errno = EIO;
            return false;
        }
        return vx::CFileLayer::Rename(from, to);
    }
};

TEST_F(VexaBaseTest, AFailedWriteNeverCostsTheOldBase) {
    auto old = MakeBru();
    auto changed = MakeBru();
    changed->SetName("Changed");
    const std::string stem = dir / "keep";
    // Each way: a new base written over the old one, and the old base rewritten from itself.
    const std::function<bool(CVexaBase&)> writers[] = {
        [&](CVexaBase& b) { return WriteProjectToNewBase(b, *changed, stem); },
        [&](CVexaBase& b) {
            CStructure s(2);
            s.SetNo(1);
            b.SetBaseName(stem + ".GDD");
            s.SetDatabasePtr(&b);
            Boxes quiet;
            return b.ReWriteDataBase(1, &s, 0) == 1;
        },
    };
    for (size_t way = 0; way < 2; ++way) {
        SCOPED_TRACE(way == 0 ? "new base" : "rewrite");
        bool done = false;
        for (long n = 1; !done && n < 5000; ++n) {
            WriteBase(*old, stem);
            const Snapshot before = Snap(stem);
            disk.Reset();
            disk.FailAt(CvFileIo::kWrite, n, ENOSPC);
            auto b = Binding();
            done = writers[way](*b);
            disk.FailAt(CvFileIo::kWrite, 0, 0);
            if (done) break;
            EXPECT_FALSE(b->LastError().empty()) << "write " << n;
            ASSERT_EQ(Snap(stem), before) << "write " << n;
            ASSERT_FALSE(AnyTemporary(dir.Path())) << "write " << n;
        }
        EXPECT_TRUE(done);
        // The renames over the old files, each failing in turn.
        for (long n = 1; n <= 8; ++n) {
            WriteBase(*old, stem);
            const Snapshot before = Snap(stem);
            FailingRenames files;
            files.failAt = n;
            auto b = Binding();
            b->SetFileLayer(&files);
            if (writers[way](*b)) break;
            ASSERT_EQ(Snap(stem), before) << "rename " << n;
            ASSERT_FALSE(AnyTemporary(dir.Path())) << "rename " << n;
        }
    }
}

TEST_F(VexaBaseTest, ARewriteKeepsEveryRecordAndRefusesWhatNoRowReads) {
    auto s = MakeBru();
    const std::string stem = dir / "rw";
    WriteBase(*s, stem);
    const auto words = [&](CVexaBase& b) {
        EXPECT_EQ(b.OpenVexaBase(), 1);
        CqStructure& q = *b.GetQuaPtr();
        std::vector<std::vector<int32_t>> all{RecordWords(q, 1, 1, 0, 239), RecordWords(q, 82, 1, 1001, 343),
                                              RecordWords(q, 82, 1, 1002, 343)};
        for (int part = 1; part <= 6; ++part) all.push_back(RecordWords(q, 83, 1, part, 344));
        b.CloseBase();
        return all;
    };
    auto b = Binding();
    b->SetBaseName(stem + ".GDD");
    const auto before = words(*b);
    CStructure t(2);
    t.SetNo(1);
    t.SetDatabasePtr(b.get());
    EXPECT_EQ(b->ReWriteDataBase(1, &t, 0), 1) << b->LastError();
    EXPECT_EQ(words(*b), before);
    EXPECT_EQ(t.GetName(), "Bru");

    // A coordinate-system record, which no row reads yet: the rewrite is refused, the files stay as
    // they were.
    ASSERT_EQ(b->OpenVexaBase(), 1);
    CoordSysStruct system{};
    system.structure = 1;
    system.key2 = 7;
    int mask[10] = {};
    long c1 = 1, c2 = 7001;
    ASSERT_TRUE(b->GetQuaPtr()->QuObjCoordSys(CVexaBase::kWrite, mask, &c1, &c2, &system));
    b->CloseBase();
    const Snapshot held = Snap(stem);
    Boxes boxes;
    EXPECT_EQ(b->ReWriteDataBase(1, &t, 1), 0);
    EXPECT_NE(b->LastError().find(vx::Format("type %d", CoordSysStruct::kType)), std::string::npos) << b->LastError();
    EXPECT_EQ(Snap(stem), held);
    ASSERT_FALSE(boxes.texts.empty());
    EXPECT_EQ(boxes.texts.back(), "|Unable to load file!");
}

// Writes a base, damages it, and reads it into a project that must stay as it was.
TEST_F(VexaBaseTest, ACorruptedBaseLeavesTheProjectUnchanged) {
    struct Row {
        const char* what;
        std::function<void(CqStructure& q, const std::string& stem)> damage;  // base open
        std::function<void(const std::string& stem)> cut;                     // base closed
        const char* message;
    };
    const auto patchStructure = [](CqStructure& q, const std::function<void(char*)>& patch) {
        StructureStruct rec{};
        rec.structure = 1;
        int mask[10] = {};
        long c1 = 1, c2 = 7001;
        ASSERT_TRUE(q.QuObjStructure(CVexaBase::kGet, mask, &c1, &c2, &rec));
        patch(reinterpret_cast<char*>(&rec));
        ASSERT_TRUE(q.QuObjStructure(CVexaBase::kUpdate, mask, &c1, &c2, &rec));
    };
    // Cut within the words the base uses (the storage reads past a file's end as filler). The
    // digest would see the cut first (VexaBaseTest.ADigestHoldsTheFilesToTheirSave): without it, the
    // base's own structure does.
    const auto cutShort = [](const char* ext) {
        return [ext](const std::string& stem) {
            fs::resize_file(stem + ext, 64);
            fs::remove(stem + ".GDS");
        };
    };
    const Row rows[] = {
        {"a command-text length above its stored value",
         [](CqStructure& q, const std::string&) {
             std::vector<int32_t> w = RecordWords(q, 82, 1, 1001, 343);
             ASSERT_EQ(w.size(), 16u);
             w[6] += 5;
             ASSERT_TRUE(q.QlUpdateLargeAttr(1, 343, static_cast<long>(w.size()), w.data()));
         },
         nullptr, "command text"},
        {"a name without its zero byte",
         [&](CqStructure& q, const std::string&) { patchStructure(q, [](char* r) { std::memset(r + 8, 'A', 64); }); },
         nullptr, "the name has no end"},
        {"NaN as Young's modulus",
         [&](CqStructure& q, const std::string&) {
             patchStructure(q, [](char* r) {
                 const double nan = std::numeric_limits<double>::quiet_NaN();
                 std::memcpy(r + 112, &nan, 8);
             });
         },
         nullptr, "Young's modulus is not a number"},
        {".GDH cut short", nullptr, cutShort(".GDH"), ".GDH: the file is cut short"},
        {".GDD cut short", nullptr, cutShort(".GDD"), ".GDD: the file is cut short"},
        {".GDN cut short", nullptr, cutShort(".GDN"), ".GDN: the file is cut short"},
        // The grid index holds no word a structure uses here, yet a cut file is a damaged base.
        {".GDI cut short", nullptr, cutShort(".GDI"), ".GDI: the file is cut short"},
        {".GDI emptied", nullptr,
         [](const std::string& stem) {
             fs::resize_file(stem + ".GDI", 0);
             fs::remove(stem + ".GDS");
         },
         ".GDI: the file is cut short"},
    };
    const std::string stem = dir / "bad";
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        auto s = MakeBru();
        WriteBase(*s, stem);
        if (row.damage) {
            auto b = Binding();
            ASSERT_TRUE(Open(*b, stem + ".GDD"));
            row.damage(*b->GetQuaPtr(), stem);
            b->CloseBase();
        }
        if (row.cut) row.cut(stem);
        CStructure p(2);
        p.SetNo(1);
        p.SetName("Kept");
        p.GetASCIICommandList()->AddTail(std::make_unique<CCommandString>(1001, "NODE, 9\r\n"));
        const std::vector<std::string> before = Describe(p, true);
        auto b = Binding();
        b->SetBaseName(stem + ".GDD");
        p.SetDatabasePtr(b.get());
        Boxes boxes;
        EXPECT_EQ(p.RetrieveFromDbb(1, 20), 0);
        b->CloseBase();
        EXPECT_EQ(Describe(p, true), before);
        std::string text;
        p.GetASCIICommand(1001, &text);
        EXPECT_EQ(text, "NODE, 9\r\n");
        EXPECT_FALSE(b->LastError().empty());
        EXPECT_NE(b->LastError().find(row.message), std::string::npos) << b->LastError();
        ASSERT_FALSE(boxes.texts.empty());
        EXPECT_EQ(boxes.texts.back(), "|" + b->LastError());
        base_test::ResetUnits(kFirstUnit, 6);
        base_test::SetLayer(&disk, kFirstUnit, 6);
    }
}

// The base-path constructor: a model base (1) and a result base (2) of the program, the new base
// on disk and open; the bindings outlive every model that uses them, and the last one closes the
// base and deletes them (the leak checker sees any left).
TEST_F(VexaBaseTest, AModelMadeOnABasePathBindsTwoBasesAndDeletesThem) {
    const std::string stem = dir / "made";
    std::unique_ptr<CStructure> copy;
    {
        CStructure s(stem.c_str(), 2, "VexaFrame 6");
        CVexaBase* model = s.GetDatabasePtr();
        CVexaBase* result = s.GetResBasePtr();
        ASSERT_NE(model, nullptr);
        ASSERT_NE(result, nullptr);
        EXPECT_NE(model, result);
        EXPECT_EQ(model->GetBaseNo(), 1);
        EXPECT_EQ(result->GetBaseNo(), 2);
        EXPECT_EQ(model->GetStructureNo(), 1);
        EXPECT_EQ(result->GetStructureNo(), 1);
        EXPECT_EQ(model->GetActiveApp(), 2);
        EXPECT_EQ(result->GetActiveApp(), 2);
        EXPECT_EQ(model->IsNameGiven(), 1);
        EXPECT_EQ(model->IsBaseOpen(), 1);
        EXPECT_EQ(result->IsBaseOpen(), 0);
        EXPECT_EQ(model->GetBaseName(), stem + ".GDD");
        for (const char* ext : {".GDH", ".GDD", ".GDN", ".GDI"}) EXPECT_TRUE(fs::exists(stem + ext)) << ext;
        EXPECT_EQ(s.GetAppVersion(), "VexaFrame 6");
        double conv[6];
        s.GetConvOptions(conv);
        EXPECT_EQ(std::vector<double>(conv, conv + 6), (std::vector<double>{50.0, 0.1, 0.1, 0.1, 0.0, 2.0}));
        s.SetName("Made");
        s.SetProjectNo(12);
        ASSERT_EQ(model->WriteAllStructureData(&s), 1) << model->LastError();
        copy = std::make_unique<CStructure>(s);
        EXPECT_EQ(copy->GetDatabasePtr(), model);
        EXPECT_EQ(copy->GetResBasePtr(), result);
    }
    // Its source gone, the copy's bindings live on (the sanitizers would see a freed one).
    EXPECT_EQ(copy->GetDatabasePtr()->GetBaseName(), stem + ".GDD");
    EXPECT_EQ(copy->GetResBasePtr()->GetBaseNo(), 2);
    copy.reset();
    // The last model closed the base: what was written reads back through another binding.
    CStructure t(2);
    auto b = Binding();
    b->SetBaseName(stem + ".GDD");
    t.SetDatabasePtr(b.get());
    ASSERT_EQ(t.RetrieveFromDbb(1, 20), 1) << b->LastError();
    b->CloseBase();
    EXPECT_EQ(t.GetName(), "Made");
    EXPECT_EQ(t.GetProjectNo(), 12);
    EXPECT_FALSE(AnyTemporary(dir.Path()));

    // A path the binding refuses: the message, no base, and the model still made and bound.
    Boxes boxes;
    const std::string tooLong = dir / std::string(130, 'x');
    CStructure refused(tooLong.c_str(), 1, "VexaDesign 6");
    ASSERT_NE(refused.GetDatabasePtr(), nullptr);
    EXPECT_EQ(refused.GetDatabasePtr()->IsBaseOpen(), 0);
    EXPECT_FALSE(refused.GetDatabasePtr()->LastError().empty());
    ASSERT_FALSE(boxes.texts.empty());
    EXPECT_EQ(boxes.texts[0].rfind("VexaBase|Maximum path length is exceeded.", 0), 0u) << boxes.texts[0];
    EXPECT_FALSE(fs::exists(tooLong + ".GDD"));
}

// A level the model holds is read again only when forced; a retrieval that succeeds uses the
// forcing up, a refused one leaves it for the next attempt.
TEST_F(VexaBaseTest, ALevelHeldIsReadAgainOnlyWhenForced) {
    auto s = MakeBru();
    const std::string stem = dir / "level";
    WriteBase(*s, stem);
    CStructure t(2);
    t.SetNo(1);
    auto b = Binding();
    b->SetBaseName(stem + ".GDD");
    t.SetDatabasePtr(b.get());
    Boxes boxes;
    const auto retrieve = [&] {
        const int read = t.RetrieveFromDbb(1, 20);
        b->CloseBase();
        return read;
    };
    ASSERT_EQ(retrieve(), 1) << b->LastError();
    EXPECT_EQ(t.GetRetrievedLevel(), 20);
    EXPECT_EQ(t.GetName(), "Bru");
    t.SetName("Held");
    EXPECT_EQ(retrieve(), 1);
    EXPECT_EQ(t.GetName(), "Held");
    t.SetRetrieveFromBaseInAnyCase();
    t.SetRetrieveFromBaseInAnyCase(0);
    EXPECT_EQ(retrieve(), 1);
    EXPECT_EQ(t.GetName(), "Held");

    t.SetRetrieveFromBaseInAnyCase();
    fs::resize_file(stem + ".GDI", 64);
    EXPECT_EQ(retrieve(), 0);
    EXPECT_EQ(t.GetName(), "Held");
    EXPECT_EQ(t.GetRetrieveFromBaseInAnyCase(), 1);
    base_test::ResetUnits(kFirstUnit, 6);
    base_test::SetLayer(&disk, kFirstUnit, 6);

    WriteBase(*s, stem);
    EXPECT_EQ(retrieve(), 1) << b->LastError();
    EXPECT_EQ(t.GetName(), "Bru");
    EXPECT_EQ(t.GetRetrieveFromBaseInAnyCase(), 0);
    t.SetName("Held again");
    EXPECT_EQ(retrieve(), 1);
    EXPECT_EQ(t.GetName(), "Held again");
}

TEST_F(VexaBaseTest, KeysThatWouldShareARecordAreRefusedBeforeWriting) {
    const struct {
        int first, second;
        const char* named;
    } rows[] = {
        {4464, 70000, "command text 4464 and 70000 would share one record"},
        {-1, 65535, "command text -1 and 65535 would share one record"},
    };
    const std::string stem = dir / "keys";
    auto ok = MakeBru();
    WriteBase(*ok, stem);
    for (const auto& row : rows) {
        const Snapshot before = Snap(stem);
        auto s = MakeBru();
        s->GetASCIICommandList()->AddTail(std::make_unique<CCommandString>(row.first, "A"));
        s->GetASCIICommandList()->AddTail(std::make_unique<CCommandString>(row.second, "B"));
        auto b = Binding();
        EXPECT_FALSE(WriteProjectToNewBase(*b, *s, stem));
        EXPECT_NE(b->LastError().find(row.named), std::string::npos) << b->LastError();
        EXPECT_EQ(Snap(stem), before);
        EXPECT_FALSE(AnyTemporary(dir.Path()));
    }
}

TEST_F(VexaBaseTest, AProjectReadsBackWithItsSettingsAndTexts) {
    auto s = MakeBru();
    const std::string stem = dir / "round";
    WriteBase(*s, stem);
    CStructure t(2);
    t.SetNo(1);
    auto b = Binding();
    b->SetBaseName(stem + ".GDD");
    t.SetDatabasePtr(b.get());
    ASSERT_EQ(t.RetrieveFromDbb(1, 20), 1) << b->LastError();
    b->CloseBase();
    EXPECT_EQ(Describe(t, true), Describe(*s, true));
    EXPECT_EQ(t.GetAppVersion(), s->GetAppVersion());
    EXPECT_EQ(t.GetConsistStatus(), s->GetConsistStatus());
    ASSERT_EQ(t.GetASCIICommandList()->GetCount(), 2);
    EXPECT_EQ(t.GetASCIICommandList()->GetTail()->GetCommandString(), "NODE, 2");
    int version = 0, revision = 0;
    EXPECT_EQ(b->ReadVersion(1, 2, version, revision), 1);
    EXPECT_EQ(version, 6);
    EXPECT_EQ(b->WriteVersion(1, 4, 7, 1), 1);
    EXPECT_EQ(b->ReadVersion(1, 4, version, revision), 1);
    EXPECT_EQ(version * 10 + revision, 71);

    // The header of a listing names the base; a long name goes on after 80 characters.
    const std::string longName = dir / (std::string(90, 'n') + ".GDD");
    b->SetBaseName(longName);
    CListServer server(&t);
    std::string text;
    server.MakeProjectDataListing(text);
    EXPECT_NE(text.find("Database file:     " + longName.substr(0, 80) + "\r\n" + std::string(20, ' ') +
                        longName.substr(80) + "\r\n"),
              std::string::npos)
        << text;
}

// The base fuzz target's seeds and regressions read into a project under the sanitizers of the
// ordinary build, with the target's oracles. VEXA_WRITE_BASE_SEEDS=1 writes the seed of a structure
// with its command texts anew from the base of the record table.
TEST_F(VexaBaseTest, FuzzSeedsAndRegressionsReadOrLeaveTheProject) {
    const fs::path fuzz = fs::path(VEXA_TEST_DATA) / ".." / ".." / "fuzz";
    if (std::getenv("VEXA_WRITE_BASE_SEEDS")) {
        auto s = MakeBru();
        const std::string stem = dir / "seed";
        WriteBase(*s, stem);
        std::ofstream(fuzz / "base-seeds" / "structure.base", std::ios::binary) << base_fuzz::JoinBase(stem);
    }
    Boxes boxes;
    int read = 0, replayed = 0;
    for (const char* folder : {"base-seeds", "base-regressions"}) {
        for (const auto& entry : fs::directory_iterator(fuzz / folder)) {
            SCOPED_TRACE(entry.path().string());
            std::ifstream in(entry.path(), std::ios::binary);
            const std::string input((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            const std::string path = dir / "replay";
            base_fuzz::WriteBase(input, path);
            // The kept inputs carry no digest; the last one's would not be theirs.
            fs::remove(path + ".GDJ");
            fs::remove(path + ".GDS");
            const bool whole = base_fuzz::ReadIntoProject(path, dir / "back");
            read += whole ? 1 : 0;
            // A project's seed reads; a base whose step order comes back on itself, or that holds
            // a set's number twice, is refused.
            const std::string name = entry.path().filename().string();
            if (name.rfind("project-", 0) == 0) {
                EXPECT_TRUE(whole);
            }
            if (name.rfind("step-order-comes-back", 0) == 0 || name.rfind("set-number-given-twice", 0) == 0) {
                EXPECT_FALSE(whole);
            }
            ++replayed;
            base_test::ResetUnits(kFirstUnit, 6);
            base_test::SetLayer(&disk, kFirstUnit, 6);
        }
    }
    EXPECT_GE(replayed, 5);
    EXPECT_GE(read, 1);  // the structure's seed reads whole
}

}  // namespace
