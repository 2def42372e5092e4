// A register's finger (searches and insertions that start where the last one left off) against
// walks from the root: two files driven by the same operations, one with fingers and one
// without, must answer every operation alike and end byte for byte alike. The operations are
// those a base makes: keys in ascending order into three registers at once (appends at the right
// edge), passes that insert one key after each key of an earlier pass (results written load case
// by load case), each insertion after a step from the key just below it (the existence check of
// a write, or without it, so that no finger covers the gap), scans that step from the key each
// step delivered, and random writes, deletions, revivals and steps both ways.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <random>
#include <vector>

#include "database/FileIo.h"
#include "database/RegisterFile.h"
#include "database/tests/StorageTestSupport.h"

using namespace storage_test;

namespace {

// Register 1 and 2: two integer words, no data; register 3: seven character words (a MemID and
// a head address, as the name index holds them), no data; register 4: two integer words, two
// data words.
const CvRegisterDef kDefs[4] = {
    {kKeyInt, 2, 0, 0, 8}, {kKeyInt, 2, 0, 0, 8}, {kKeyChar, 7, 0, 0, 8}, {kKeyInt, 2, 0, 2, 8}};

std::array<int32_t, 7> CharKey(uint32_t major, uint32_t minor, uint32_t low) {
    unsigned char b[28] = {};
    std::memcpy(b, "_CoQ", 4);
    for (int i = 0; i < 4; ++i) {
        b[4 + i] = static_cast<unsigned char>(major >> (24 - 8 * i));
        b[8 + i] = static_cast<unsigned char>(minor >> (24 - 8 * i));
        b[24 + i] = static_cast<unsigned char>(low >> (24 - 8 * i));
    }
    std::array<int32_t, 7> key{};
    std::memcpy(key.data(), b, 28);
    return key;
}

struct Pair {
    CvRegisterFile fingered{CvFileIo::Posix()};
    CvRegisterFile plain{CvFileIo::Posix()};
    int op = 0;

    // Runs `call` on both files and checks that both answer alike (status, key, data); the key
    // given back.
    template <class Call> std::array<int32_t, 7> Both(Call call) {
        ++op;
        std::array<int32_t, 7> keyA{}, keyB{};
        std::array<int32_t, 2> dataA{}, dataB{};
        int lengthA = 0, lengthB = 0;
        const int a = call(fingered, keyA.data(), dataA.data(), &lengthA);
        const int b = call(plain, keyB.data(), dataB.data(), &lengthB);
        EXPECT_EQ(a, b) << "op " << op;
        if (a == 0) {
            EXPECT_EQ(keyA, keyB) << "op " << op;
            EXPECT_EQ(dataA, dataB) << "op " << op;
            EXPECT_EQ(lengthA, lengthB) << "op " << op;
        }
        return keyA;
    }
    void Write(int reg, const int32_t* key, int32_t value = 0) {
        const int32_t data[2] = {value, -value};
        Both([&](CvRegisterFile& f, int32_t*, int32_t*, int*) { return f.WriteRecord(reg, key, data); });
    }
    std::array<int32_t, 7> Next(int reg, const int32_t* key) {
        return Both([&](CvRegisterFile& f, int32_t* out, int32_t* data, int* length) {
            return f.ReadNext(reg, key, out, data, length);
        });
    }
    void Previous(int reg, const int32_t* key) {
        Both([&](CvRegisterFile& f, int32_t* out, int32_t* data, int* length) {
            return f.ReadPrevious(reg, key, out, data, length);
        });
    }
    void Delete(int reg, const int32_t* key) {
        Both([&](CvRegisterFile& f, int32_t*, int32_t*, int*) { return f.DeleteRecord(reg, key); });
    }
    // Steps through the whole register, each step from the key the last one delivered.
    void Scan(int reg) {
        std::array<int32_t, 7> from{};
        bool first = true;
        for (int n = 0; n < 100000; ++n) {
            std::array<int32_t, 7> outA{}, outB{};
            int32_t dataA[2] = {}, dataB[2] = {};
            int length = 0;
            const int a = fingered.ReadNext(reg, first ? nullptr : from.data(), outA.data(), dataA, &length);
            const int b = plain.ReadNext(reg, first ? nullptr : from.data(), outB.data(), dataB, &length);
            ASSERT_EQ(a, b) << "scan step " << n;
            if (a != 0) return;
            ASSERT_EQ(outA, outB) << "scan step " << n;
            from = outA;
            first = false;
        }
    }
};

struct FingerCase {
    const char* name;
    int blocks;  // 0: the default cache
};

class RegisterFinger : public ::testing::TestWithParam<FingerCase> {
protected:
    void TearDown() override { ResetUnits(); }
    TempFolder dir;
};

TEST_P(RegisterFinger, AnswersAndWritesAsWalksFromTheRoot) {
    const FingerCase c = GetParam();
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    Pair p;
    p.plain.UseFingers(false);
    for (CvRegisterFile* f : {&p.fingered, &p.plain}) {
        if (c.blocks > 0) {
            ASSERT_EQ(f->SetBlocks(c.blocks, 2000), 0);
        }
        const std::string path = dir / (f == &p.plain ? "plain.GDN" : "fingered.GDN");
        ASSERT_EQ(f->Open(path, kPlainFile, kAccessWrite, kExistNew, kShareDenyWrite), 0);
        ASSERT_EQ(f->DefineRegisters(4, kDefs), 0);
    }
    // Objects in key order: registers 1 and 2 by object number, register 3 by (kind, number),
    // each preceded by the step a write makes to see whether the key is there.
    int32_t head = 526;
    bool stepFirst = true;
    const auto object = [&](const std::array<uint32_t, 3>& id) {
        if (stepFirst) p.Next(3, CharKey(id[1], id[2], 0).data());
        const int32_t k1[2] = {1, head}, k2[2] = {7001, head};
        p.Write(1, k1);
        p.Write(2, k2);
        p.Write(3, CharKey(id[1], id[2], static_cast<uint32_t>(head)).data());
        head += 14;
    };
    for (uint32_t e = 1; e <= 600; ++e) object({0, e, 0});
    // Five passes over the same numbers: each key goes in after the one of the pass before.
    for (uint32_t pass = 1; pass <= 5; ++pass)
        for (uint32_t e = 1; e <= 600; ++e) object({0, e, pass});
    // Three more without the step: each key goes into a gap no finger covers yet.
    stepFirst = false;
    for (uint32_t pass = 6; pass <= 8; ++pass)
        for (uint32_t e = 1; e <= 600; ++e) object({0, e, pass});
    // And a pass from the top down, each key below the one before.
    for (uint32_t e = 600; e >= 1; --e) object({0, e, 9});
    for (int reg = 1; reg <= 3; ++reg) p.Scan(reg);
    // Runs of keys into one gap after a step into it, each after the one before without a step
    // between, and steps from each key put in and from the key that step gave.
    for (uint32_t e = 1; e <= 600; e += 7) {
        p.Next(3, CharKey(e, 50, 0).data());
        for (uint32_t q = 1; q <= 6; ++q) p.Write(3, CharKey(e, 50, q).data());
        for (uint32_t q = 1; q <= 6; ++q) {
            const auto key = CharKey(e + 3, 60, q);
            p.Write(3, key.data());
            const auto next = p.Next(3, key.data());
            p.Next(3, next.data());
        }
        if (HasFailure()) return;
    }
    p.Scan(3);
    // Random operations on register 4 and on register 3, scans between them.
    for (int round = 0; round < 20; ++round) {
        for (int n = 0; n < 500; ++n) {
            const int i = static_cast<int>(random() % 700);
            const int32_t key4[2] = {i / 30, i % 30};
            const auto key3 = CharKey(static_cast<uint32_t>(i), 9, static_cast<uint32_t>(random() % 3));
            switch (random() % 8) {
            case 0:
            case 1: p.Write(4, key4, i); break;
            case 2: p.Write(3, key3.data()); break;
            case 3: p.Delete(4, key4); break;
            case 4: p.Delete(3, key3.data()); break;
            case 5: p.Next(4, key4); break;
            case 6: p.Previous(3, key3.data()); break;
            default: p.Next(3, key3.data()); break;
            }
            if (HasFailure()) return;
        }
        p.Scan(3 + round % 2);
        // A run of appends to register 4 beside the random keys.
        for (int n = 0; n < 50; ++n) {
            const int32_t key[2] = {1000 + round, n};
            p.Write(4, key, n);
        }
        if (HasFailure()) return;
    }
    for (int reg = 1; reg <= 4; ++reg) {
        EXPECT_EQ(p.fingered.CheckRegister(reg), 0);
        EXPECT_EQ(p.plain.CheckRegister(reg), 0);
    }
    ASSERT_EQ(p.fingered.Close(), 0);
    ASSERT_EQ(p.plain.Close(), 0);
    const std::vector<unsigned char> a = ReadBytes(dir / "fingered.GDN"), b = ReadBytes(dir / "plain.GDN");
    ASSERT_EQ(a.size(), b.size());
    size_t at = 0;
    while (at < a.size() && a[at] == b[at]) ++at;
    EXPECT_EQ(at, a.size()) << "first difference at word " << at / 4;
}

INSTANTIATE_TEST_SUITE_P(Caches, RegisterFinger,
                         ::testing::Values(FingerCase{"default", 0}, FingerCase{"threeBlocks", 3}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
