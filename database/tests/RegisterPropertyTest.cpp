// The registers against std::map: random inserts, rewrites, deletes, revivals, exact reads and
// steps both ways over a small key range, with full walks, reopenings and a structure check
// every thousand operations. One test per key type, order and cache, so that each stays short.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <map>
#include <random>

#include "database/FileIo.h"
#include "database/RegisterFile.h"
#include "database/tests/StorageTestSupport.h"

using namespace storage_test;

namespace {

// Each parameter set from Configs drives one run, in which a register and an in-memory model take
// the same operations and must give the same answers. The model knows keys only by number: KeyOf
// turns a number into key words on the way in, and numberOf turns the words read back into a
// number. The model lives through the reopenings, so after one the register has to answer from
// what its file holds. The model is changed only after the register call has passed its check,
// which keeps the two in step.
struct Config {
    int keyType;
    int order;
    bool oneBlock;  // a cache of one 2000-byte block
};

constexpr int kKeyRange = 400;
constexpr int kOperations = 100000;

// Key words of key number i (0 .. kKeyRange-1), ascending in i under the register's order.
int KeyWords(int type) { return type == kKeyChar ? 7 : 2; }

// Words that a type does not use stay zero, and numberOf relies on this when it compares whole
// arrays. For integers, number 0 gives (-10, -5), 205 gives (0, 0) and 399 gives (9, 14): the
// second word starts again every 20 numbers, just as the first one rises.
std::array<int32_t, 7> KeyOf(int type, int i) {
    std::array<int32_t, 7> key{};
    if (type == kKeyInt) {
        key[0] = i / 20 - 10;  // negative words too
        key[1] = i % 20 - 5;
    } else if (type == kKeyDouble) {
        double d = -0.2 + 0.001 * i;
        std::memcpy(key.data(), &d, 8);
    } else {
        unsigned char bytes[28];
        for (int b = 0; b < 28; ++b) bytes[b] = static_cast<unsigned char>(0x41 + b);
        bytes[0] = static_cast<unsigned char>(0x60 + i / 4);  // 0x60 .. 0xC3: past 0x7F
        // Four neighbouring numbers share byte 0 and differ only here, in the fourth key word, so
        // a comparison that stopped early would merge them. Number 130 gives 0x80 in byte 0 and
        // 0x90 here.
        bytes[13] = static_cast<unsigned char>(0x10 + 0x40 * (i % 4));
        std::memcpy(key.data(), bytes, 28);
    }
    return key;
}

class RegisterProperty : public ::testing::TestWithParam<Config> {
protected:
    void TearDown() override { ResetUnits(); }
    TempFolder dir;
};

TEST_P(RegisterProperty, MatchesAnOrderedMap) {
    const Config c = GetParam();
    // The seed differs from run to run, so it is printed and traced; a failure can be repeated by
    // putting that number here.
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::printf("register property: type %d, order %d, one block %d, seed %u\n", c.keyType, c.order, c.oneBlock, seed);
    std::mt19937 random(seed);
    const std::string path = dir / "p.GDN";
    CvRegisterFile file(CvFileIo::Posix());
    auto setCache = [&] {
        if (c.oneBlock) {
            ASSERT_EQ(file.SetBlocks(1, 2000), 0);
        }
    };
    setCache();
    ASSERT_EQ(file.Open(path, kPlainFile, kAccessWrite, kExistNew, kShareDenyWrite), 0);
    const int k = KeyWords(c.keyType);
    CvRegisterDef def{c.keyType, k, 0, 1, c.order};
    ASSERT_EQ(file.DefineRegisters(1, &def), 0);

    struct Value {
        int32_t data;
        bool live;
    };
    // A deleted key stays in the model with live false, so liveAfter has to step over it as the
    // register steps over its deleted entries.
    std::map<int, Value> model;  // key number -> record
    // The nearest live number strictly beyond i, or -1 if there is none; i itself need not be in
    // the model. With 3 and 7 live and 5 deleted, forward from 3 gives 7 and backward from 7 gives
    // 3.
    auto liveAfter = [&](int i, bool forward) -> int {
        if (forward) {
            for (auto it = model.upper_bound(i); it != model.end(); ++it)
                if (it->second.live) return it->first;
        } else {
            for (auto it = model.lower_bound(i); it != model.begin();) {
                --it;
                if (it->second.live) return it->first;
            }
        }
        return -1;
    };
    std::map<std::array<int32_t, 7>, int> numbers;
    for (int i = 0; i < kKeyRange; ++i) numbers[KeyOf(c.keyType, i)] = i;
    // The lookup is by exact words, so a key that comes back changed in a single bit gives -1,
    // which matches no expected number.
    auto numberOf = [&](const int32_t* words) {
        std::array<int32_t, 7> key{};
        std::copy_n(words, k, key.begin());
        auto it = numbers.find(key);
        return it == numbers.end() ? -1 : it->second;
    };
    int32_t out[7], data = 0;
    int length = 0;
    for (int op = 1; op <= kOperations; ++op) {
        const int i = static_cast<int>(random() % kKeyRange);
        const auto key = KeyOf(c.keyType, i);
        const int what = static_cast<int>(random() % 10);
        auto found = model.find(i);
        const bool live = found != model.end() && found->second.live;
        // Writes come twice as often as deletes (4 in 10 against 2 in 10), so in the long run
        // about two thirds of the keys are live and both revivals and skipped entries keep
        // occurring.
        if (what < 4) {  // insert, rewrite or revive
            int32_t value = static_cast<int32_t>(random());
            ASSERT_EQ(file.WriteRecord(1, key.data(), &value), 0);
            model[i] = {value, true};
        } else if (what < 6) {
            // A key never written and a key already deleted must give the same answer, so the one
            // flag decides the expected status.
            ASSERT_EQ(file.DeleteRecord(1, key.data()), live ? 0 : kStorageKeyNotFound) << "op " << op;
            if (live) found->second.live = false;
        } else if (what < 8) {
            int status = file.ReadExact(1, key.data(), out, &data, &length);
            ASSERT_EQ(status, live ? 0 : kStorageKeyNotFound) << "op " << op;
            if (live) {
                ASSERT_EQ(data, found->second.data);
            }
        } else {
            const bool forward = what == 8;
            int expected = liveAfter(i, forward);
            int status = forward ? file.ReadNext(1, key.data(), out, &data, &length)
                                 : file.ReadPrevious(1, key.data(), out, &data, &length);
            if (expected < 0) {
                ASSERT_EQ(status, forward ? kStorageAfterLast : kStorageBeforeFirst) << "op " << op;
            } else {
                ASSERT_EQ(status, 0) << "op " << op;
                ASSERT_EQ(numberOf(out), expected) << "op " << op;
                ASSERT_EQ(data, model[expected].data);
            }
        }
        if (op % 1000 != 0) continue;
        // Full walks both ways give the live keys in order.
        std::vector<int> liveKeys, walked;
        for (const auto& [n, v] : model)
            if (v.live) liveKeys.push_back(n);
        // The backward walk has to come first: it ends before the first record, and the forward
        // walk below starts from there without a key.
        int status = file.ReadLast(1, out, &data, &length);
        while (status == 0) {
            walked.insert(walked.begin(), numberOf(out));
            status = file.ReadPrevious(1, nullptr, out, &data, &length);
        }
        ASSERT_EQ(status, liveKeys.empty() ? kStorageNotOpen : kStorageBeforeFirst);
        ASSERT_EQ(walked, liveKeys);
        walked.clear();
        status = file.ReadNext(1, nullptr, out, &data, &length);  // from before the first
        while (status == 0) {
            walked.push_back(numberOf(out));
            status = file.ReadNext(1, nullptr, out, &data, &length);
        }
        ASSERT_EQ(walked, liveKeys);
        ASSERT_EQ(file.CheckRegister(1), 0);
        if (random() % 3 == 0) {
            ASSERT_EQ(file.Close(), 0);
            // The cache is set again before every Open, so that a one-block run stays one after
            // reopening.
            setCache();
            ASSERT_EQ(file.Open(path, kIndexedFile, kAccessWrite, kExistOld, kShareDenyWrite), 0);
        }
    }
    ASSERT_EQ(file.Close(), 0);
}

std::string Name(const ::testing::TestParamInfo<Config>& info) {
    // Indexed by the key type's number, so the letters must stay in that order. The names have to
    // be unique, as in "I_order4_oneBlock".
    const char* types[] = {"", "I", "R", "C", "D"};
    return std::string(types[info.param.keyType]) + "_order" + std::to_string(info.param.order) +
           (info.param.oneBlock ? "_oneBlock" : "_default");
}

std::vector<Config> Configs() {
    std::vector<Config> configs;
    for (int type : {kKeyInt, kKeyChar, kKeyDouble})
        for (int order : {4, 8, 20})
            for (bool oneBlock : {false, true}) configs.push_back({type, order, oneBlock});
    return configs;
}

INSTANTIATE_TEST_SUITE_P(Keys, RegisterProperty, ::testing::ValuesIn(Configs()), Name);

}  // namespace
