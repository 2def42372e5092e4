#pragma once
// The walk over a base read from untrusted bytes that the base fuzz target (fuzz/fuzz_base.cpp)
// makes and database_tests replays on its seeds and regressions: the four files cut from one
// input at a marker line, the base opened, its directory, points and attributes walked, every
// record kind found read through its operations and every type stepped. Nothing a base holds may
// crash, hang, leak or trip a sanitizer; each walk is bounded, whatever the counts say.
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "database/StructureObjects.h"

namespace base_fuzz {

// Stands between the four files of an input: .GDH, .GDD, .GDN, .GDI.
constexpr const char kMarker[] = "\n#VXB\n";
constexpr const char* kExtensions[4] = {".GDH", ".GDD", ".GDN", ".GDI"};
constexpr int kMaxObjects = 400, kMaxSteps = 200, kMaxTailBytes = 1 << 22;

inline void WriteBase(const std::string& input, const std::string& path) {
    size_t from = 0;
    for (int i = 0; i < 4; ++i) {
        size_t to = i < 3 ? input.find(kMarker, from) : std::string::npos;
        if (to == std::string::npos) to = input.size();
        std::ofstream(path + kExtensions[i], std::ios::binary).write(input.data() + from, std::streamsize(to - from));
        from = std::min(input.size(), to + sizeof kMarker - 1);
    }
}

inline std::string JoinBase(const std::string& path) {
    std::string out;
    for (int i = 0; i < 4; ++i) {
        std::ifstream in(path + kExtensions[i], std::ios::binary);
        if (i > 0) out += kMarker;
        out.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return out;
}

inline void Clear(CqStructure& s) {
    long e = 0;
    s.quterr(&e);
}

// Reads the record the last step or read brought, tails included when its counts are sane.
inline void ReadTails(CqStructure& s, const RecordKind& kind, std::vector<unsigned char>& rec) {
    if (!kind.HasTails()) return;
    std::vector<std::vector<unsigned char>> tails;
    int64_t total = 0;
    for (int t = 0; t < kind.large->tailCount; ++t) {
        const RecordTail& tail = kind.large->tails[t];
        int32_t count = 0;
        std::memcpy(&count, rec.data() + tail.countOffset, 4);
        const int64_t bytes = int64_t(std::max(count, 0)) * tail.itemBytes + 1;
        total += bytes;
        if (total > kMaxTailBytes) return;
        tails.emplace_back(static_cast<size_t>(bytes));
        void* p = tails.back().data();
        std::memcpy(rec.data() + tail.pointerOffset, &p, sizeof p);
    }
    s.QuAttrRecord(kind, 0, rec.data());
}

inline void WalkDirectory(CqStructure& s, std::set<int>* types, std::vector<std::array<int, 3>>* lines) {
    int count = 0;
    s.quanhp(&count);
    for (int n = 1; n <= std::min(count, kMaxObjects); ++n) {
        if (s.qugthp(n)) continue;
        char id[25] = {};
        int c1 = 0, c2 = 0, kind = 0;
        s.qulahp(&c1, &c2, id, &kind);
        for (int t = 1; t <= CqStructure::kTypeCount; ++t)
            if (std::memcmp(id, s.TypeCode(t), 4) == 0) {
                types->insert(t);
                const auto* m = reinterpret_cast<const unsigned char*>(id);
                if (t == 50 || t == 51) lines->push_back({t, m[4] << 8 | m[5], m[6] << 8 | m[7]});
            }
        int state = 0, type = 0;
        s.qufdyn(1, &state, &type);
        for (int a = 0; a < kMaxSteps && state > 0; ++a) s.qufdyn(3, &state, &type);
        double x = 0, y = 0, z = 0;
        int end = 0;
        if (s.qufipk(&x, &y, &z, &end) == 0)
            for (int p = 0; p < kMaxSteps && end == 0; ++p) {
                s.qufdyn(2, &state, &type);
                for (int a = 0; a < kMaxSteps && state > 0; ++a) s.qufdyn(3, &state, &type);
                if (s.qunxpk(&x, &y, &z, &end)) break;
            }
        Clear(s);
    }
}

inline void StepKind(CqStructure& s, const RecordKind& kind) {
    long c1 = 0, c2 = 0;
    const size_t pointers = kind.HasTails() ? size_t(kind.large->tailCount) * sizeof(void*) : 0;
    std::vector<unsigned char> rec(size_t(kind.bytes) + pointers, 0);
    int mask[10] = {};
    for (int op = 1, step = 0; step < kMaxSteps; op = 2, ++step) {
        const int r = kind.type == 21
                          ? s.QuObjPolyLine(op, mask, &c1, &c2, reinterpret_cast<PolyLineStruct*>(rec.data()))
                          : s.QuObjRecord(kind, op, mask, &c1, &c2, rec.data());
        if (r == 0) break;
        ReadTails(s, kind, rec);
        if (kind.type == 21) {
            SectPointStruct pt{};
            std::memcpy(&pt, rec.data(), 20);
            for (int p = 0, pop = 1; p < kMaxSteps && s.QuPointSectPolyLine(pop, &c1, &c2, &pt) == 1; ++p, pop = 2) {}
        }
        // The same object read again by its keys.
        std::vector<unsigned char> again(rec.size(), 0);
        std::memcpy(again.data(), rec.data(), size_t(kind.bytes));
        std::fill(again.begin() + kind.bytes, again.end(), 0);
        if (s.QuObjRecord(kind, 0, nullptr, &c1, &c2, again.data()) != 0) ReadTails(s, kind, again);
    }
    Clear(s);
}

inline void WalkLines(CqStructure& s, const std::vector<std::array<int, 3>>& lines) {
    long c1 = 0, c2 = 0;
    char id[25] = {};
    for (const auto& l : lines) {
        if (l[0] == 50) {
            HorSegmentStruct h{};
            h.structure = l[1], h.refLine = l[2];
            for (int op = 0, i = 0; i < kMaxSteps && s.QuObjHorSegment(op, 0, &c1, &c2, &h, id) == 1; op = 20, ++i) {}
            VerSegmentStruct v{};
            v.structure = l[1], v.refLine = l[2];
            for (int op = 0, i = 0; i < kMaxSteps && s.QuObjVerSegment(op, 0, &c1, &c2, &v, id) == 1; op = 20, ++i) {}
        } else {
            CoordStruct c{};
            c.structure = l[1], c.refLine = l[2];
            for (int op = 0, i = 0; i < kMaxSteps && s.QuObjCoord(op, &c1, &c2, &c) == 1; op = 20, ++i) {}
        }
        Clear(s);
    }
    // Road lines by identifier, with their profiles.
    HorSegmentStruct h{};
    for (int op = 1, i = 0; i < kMaxSteps && s.QuObjHorSegment(op, 1, &c1, &c2, &h, id) == 1; op = 2, ++i) {
        VerSegmentStruct v{};
        char same[25] = {};
        std::memcpy(same, id, 24);
        for (int vop = 0, j = 0; j < kMaxSteps && s.QuObjVerSegment(vop, 1, &c1, &c2, &v, same) == 1; vop = 20, ++j) {}
        // The profile read leaves the road line current again for the next step.
        s.QuObjHorSegment(0, 1, &c1, &c2, &h, id);
    }
    Clear(s);
}

// Opens the base at `path` on units first .. first + 5, walks it and closes it.
inline void Walk(const std::string& path, int first) {
    CqStructure s;
    int u[6] = {first, first + 1, first + 2, first + 3, first + 4, first + 5};
    if (s.qudnpd(path.c_str(), &u[0], &u[1], &u[2], &u[3], &u[4], &u[5]) != 0) return;
    if (s.quopdh() != 0) {
        s.quclos();
        return;
    }
    std::set<int> types;
    std::vector<std::array<int, 3>> lines;
    WalkDirectory(s, &types, &lines);
    for (const RecordKind& kind : RecordKinds())
        if (kind.mask != RecordMask::kSpecial && types.count(kind.type)) StepKind(s, kind);
    WalkLines(s, lines);
    s.quclos();
}

}  // namespace base_fuzz
