// The base fuzz target's seeds and regressions replayed through its walk under the sanitizers of
// the ordinary build. VEXA_WRITE_BASE_SEEDS=1 writes the seeds anew from the bases built here.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "database/tests/BaseFuzzWalk.h"
#include "database/tests/BaseTestSupport.h"
#include "tests/support/TestPaths.h"

using namespace base_test;

namespace {

const std::filesystem::path kFuzz = std::filesystem::path(VEXA_TEST_DATA) / ".." / ".." / "fuzz";
// These are not const because the fillers pass their addresses to each QuObj call.
long code1 = 1, code2 = 7001;

// Records of fixed, large and text kinds.
void Records(CqStructure& s) {
    // Each pass changes one key field, key2 for the node and the force but key4 for the group, so
    // the three passes write records with different keys.
    for (int k = 1; k <= 3; ++k) {
        NodeStruct node{};
        node.structure = 1, node.key2 = k;
        s.QuObjNode(5, nullptr, &code1, &code2, &node);
        int32_t items[2] = {k, k + 1};
        ReinfGroupStruct g{};
        // n must match the number of values behind nItems, here the two in items.
        g.structure = 1, g.key2 = 1, g.key3 = 2.5, g.key4 = k, g.n = 2, g.nItems = items;
        s.QuObjReinfGroup(5, nullptr, &code1, &code2, &g);
        SectForceStruct f{};
        f.structure = 1, f.key2 = k, f.key3 = 0.5, f.key4 = 1, f.key5 = 2;
        s.QuObjSectForce(5, nullptr, &code1, &code2, &f);
    }
    char text[] = "TRACK";
    TrafTrackPosResStruct t{};
    // n counts the characters of "TRACK" without the closing zero.
    t.structure = 1, t.n = 5, t.text = text;
    s.QuObjTrafTrackPosRes(5, nullptr, &code1, &code2, &t);
    CommandStringStruct c{};
    c.structure = 1, c.key2 = 1, c.n = 5, c.text = text;
    s.QuObjCommandString(5, nullptr, &code1, &code2, &c);
}

void PolyLine(CqStructure& s) {
    PolyLineStruct line{};
    line.structure = 1, line.key2 = 1, line.key3 = 10.0, line.key4 = 1;
    s.QuObjPolyLine(5, nullptr, &code1, &code2, &line);
    // The points repeat the line's keys 1, 10.0 and 1 and differ only in pointKey.
    for (double key : {1.0, 2.0, 3.0}) {
        SectPointStruct p{};
        p.structure = 1, p.key2 = 1, p.key3 = 10.0, p.key4 = 1, p.pointKey = key;
        s.QuPointSectPolyLine(5, &code1, &code2, &p);
    }
}

// The calls build on each other: h and v are filled once and reused, so structure and refLine
// carry over from the first call to the later ones.
void Alignment(CqStructure& s) {
    char id[25] = {};
    HorSegmentStruct h{};
    h.structure = 1, h.refLine = 1;
    s.QuObjHorSegment(5, 0, &code1, &code2, &h, id);
    // The first call went out with segment still 0 from the initialisation; this one describes
    // segment 1.
    h.segment = 1, h.segmentType = 13, h.endStation = 100, h.endX = 95, h.endY = 10, h.endRadius = 300,
    h.clothoidA = 120;
    s.QuObjHorSegment(25, 0, &code1, &code2, &h, id);
    VerSegmentStruct v{};
    v.structure = 1, v.refLine = 1, v.startZ = 10;
    s.QuObjVerSegment(5, 0, &code1, &code2, &v, id);
    v.segment = 1, v.endStation = 100, v.endZ = 12, v.radius = 2000;
    s.QuObjVerSegment(25, 0, &code1, &code2, &v, id);
    CoordStruct c{};
    c.structure = 1, c.refLine = 1, c.point = 1, c.x = 5, c.y = 6, c.z = 7;
    s.QuObjCoord(5, &code1, &code2, &c);
    // The last two calls pass this id with a second argument of 1, while h and v still hold the
    // values of segment 1.
    std::strcpy(id, "RV13");
    s.QuObjHorSegment(5, 1, &code1, &code2, &h, id);
    s.QuObjVerSegment(5, 1, &code1, &code2, &v, id);
}

// Seeds are written before the replay, so a run that renews them also walks the new ones. Only the
// presence of the variable counts; even a value of 0 turns the writing on.
TEST(BaseFuzzReplay, SeedsAndRegressionsWalkCleanly) {
    TempFolder dir;
    QuickDisk disk;
    storage_test::RecordingSink quiet;
    if (std::getenv("VEXA_WRITE_BASE_SEEDS")) {
        // The name serves both as the base's path in the temporary folder and as the seed's file
        // name, so a new seed needs only a filler and a row here.
        const struct {
            const char* name;
            void (*fill)(CqStructure&);
        } seeds[] = {{"records", Records}, {"polyline", PolyLine}, {"alignment", Alignment}};
        std::filesystem::create_directories(kFuzz / "base-seeds");
        for (const auto& seed : seeds) {
            const std::string path = dir / seed.name;
            CqStructure s;
            ASSERT_EQ(Define(s, path), 0);
            ASSERT_EQ(s.quifig(), 0);
            seed.fill(s);
            EXPECT_EQ(s.GetErrorWord(), 0) << seed.name;
            // The close must come before JoinBase reads the files, so that the seed holds a
            // finished base.
            ASSERT_EQ(s.quclos(), 0);
            std::ofstream(kFuzz / "base-seeds" / (std::string(seed.name) + ".base"), std::ios::binary)
                << base_fuzz::JoinBase(path);
        }
    }
    int replayed = 0;
    for (const char* folder : {"base-seeds", "base-regressions"}) {
        // Iterating over a folder that does not exist would throw, so a missing one is skipped.
        if (!std::filesystem::exists(kFuzz / folder)) continue;
        for (const auto& entry : std::filesystem::directory_iterator(kFuzz / folder)) {
            SCOPED_TRACE(entry.path().string());
            std::ifstream in(entry.path(), std::ios::binary);
            const std::string input((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            const std::string path = dir / "replay";
            base_fuzz::WriteBase(input, path);
            // All inputs share one path, so a journal left by the previous walk could otherwise be
            // applied to this base. Removing a file that is not there is no error.
            std::filesystem::remove(path + ".GDJ");
            base_fuzz::Walk(path, 20);
            ++replayed;
        }
    }
    // Without this check the test would pass with both folders empty; three is the number of seeds
    // written above.
    EXPECT_GE(replayed, 3);
    ResetUnits();
}

}  // namespace
