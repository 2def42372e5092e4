#pragma once
// What the tests of the design report and of the frame report in a model base share: the words of a
// stored record read back through the handle, the report lines of Describe, and a fixture that
// writes a project to a base in a temporary folder and reads it back.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "database/StructureObjects.h"
#include "database/tests/BaseTestSupport.h"
#include "model/Structure.h"
#include "persistence/base/BaseKinds.h"
#include "persistence/base/VexaBase.h"
#include "tests/support/Describe.h"

namespace report_base_test {

// The MemID of the record of `type` under structure 1 and the keys.
inline std::vector<unsigned char> MemId(CqStructure& q, int type, int k2, int k4 = 0, int k5 = 0, int k6 = 0) {
    char memid[24] = {};
    int codelen = 0, prefixlen = 0;
    q.QuObjIDConstructModel(type, 1, 1, k2, 0.0, k4, k5, k6, &codelen, &prefixlen, memid);
    return std::vector<unsigned char>(memid, memid + 24);
}

// The value words (the length word first) of the record attribute of that object.
inline std::vector<int32_t> Words(CqStructure& q, int type, int attribute, int k2, int k4 = 0, int k5 = 0, int k6 = 0) {
    std::vector<unsigned char> id = MemId(q, type, k2, k4, k5, k6);
    if (!q.QuFindAndReadObjectWithMemID(reinterpret_cast<char*>(id.data()))) return {};
    long len = 0;
    if (!q.QuFindAttrType(1, attribute, &len) || len < 1) return {};
    std::vector<int32_t> words(static_cast<size_t>(len), 0);
    if (!q.QuReadCurrLargeAttr(len, words.data())) return {};
    return words;
}

// Word k of a record (byte 4k; the length word precedes it).
inline uint32_t Word(const std::vector<int32_t>& w, int k) {
    return static_cast<uint32_t>(w.at(static_cast<size_t>(k) + 1));
}

// The lines of Describe (document fields) from one that starts with `head` to the next unindented
// line that does not.
inline std::vector<std::string> DescribedReport(CStructure& s, const std::string& head) {
    std::vector<std::string> lines;
    bool in = false;
    for (const std::string& line : Describe(s, true)) {
        if (line.rfind(head, 0) == 0)
            in = true;
        else if (!line.empty() && line[0] != ' ')
            in = false;
        if (in) lines.push_back(line);
    }
    return lines;
}

// Bases in a temporary folder over a disk layer that can be made to fail.
class ReportBaseFixture : public ::testing::Test {
protected:
    static constexpr int kFirstUnit = 10;
    void SetUp() override { base_test::SetLayer(&disk, kFirstUnit, 6); }
    void TearDown() override {
        base_test::SetLayer(nullptr, kFirstUnit, 6);
        base_test::ResetUnits(kFirstUnit, 30);
    }
    std::unique_ptr<CVexaBase> NewBase(const std::string& name) {
        auto b = std::make_unique<CVexaBase>(2);
        b->SetBaseNo(1);
        EXPECT_TRUE(b->OpenNewBase(dir / name));
        return b;
    }
    static std::unique_ptr<CVexaBase> Binding(const std::string& name) {
        auto b = std::make_unique<CVexaBase>(2);
        b->SetBaseNo(1);
        b->SetBaseName(name);
        return b;
    }
    // The project written through the table of kinds into `stem`.
    void Write(CStructure& s, const std::string& stem) {
        auto b = std::make_unique<CVexaBase>(2);
        b->SetBaseNo(1);
        EXPECT_TRUE(WriteProjectToNewBase(*b, s, dir / stem)) << b->LastError();
    }
    // The error of a write through the table of kinds into `stem` that must be refused.
    std::string RefusedWrite(CStructure& s, const std::string& stem) {
        CVexaBase b(2);
        b.SetBaseNo(1);
        EXPECT_FALSE(WriteProjectToNewBase(b, s, dir / stem));
        return b.LastError();
    }
    // The base at `stem` read into `t`; the retrieval's answer.
    int Read(CStructure& t, const std::string& stem, std::string* error = nullptr) {
        auto b = Binding(dir / (stem + ".GDD"));
        t.SetDatabasePtr(b.get());
        const int read = t.RetrieveFromDbb(1, 20);
        b->CloseBase();
        t.SetDatabasePtr(nullptr);
        if (error) *error = b->LastError();
        return read;
    }
    storage_test::TempFolder dir;
    CvFaultyFileIo disk;
};

}  // namespace report_base_test
