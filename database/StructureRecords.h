#pragma once
// The records of the structural model: one plain struct per kind of model object, the byte image
// its record operation stores in a base, and the table that tells for each record its object type,
// attribute number, size, key fields, how a caller's key mask reaches the keys and, for a large
// record, the layout of its variable tails. CqStructure (database/StructureObjects.h) moves the
// records; the class library fills and reads their fields.
//
// Each struct has its keys at their byte offsets (key 1 is always the structure number, a station
// or position key the double at bytes 8-15), the count fields of a large record, and reserved
// bytes for the fields the class library names, sized exactly. A large record's tail arrays
// follow its fixed part as pointers: they are never stored, their pointers may have any size.
// Never add a field that changes a size or an offset: bases written before would no longer read.
#include <cstddef>
#include <cstdint>
#include <span>

struct StructureStruct {
    static constexpr int kType = 1;
    int32_t structure;
    char reserved0[300];
};
static_assert(sizeof(StructureStruct) == 304 && offsetof(StructureStruct, structure) == 0);

struct RefLineStruct {
    static constexpr int kType = 2;
    int32_t structure;
    int32_t key2;
    char reserved0[712];
};
static_assert(sizeof(RefLineStruct) == 720 && offsetof(RefLineStruct, structure) == 0);
static_assert(offsetof(RefLineStruct, key2) == 4);

struct AxisStruct {
    static constexpr int kType = 3;
    int32_t structure;
    int32_t key2;
    int32_t key4;
    char reserved0[124];
};
static_assert(sizeof(AxisStruct) == 136 && offsetof(AxisStruct, structure) == 0);
static_assert(offsetof(AxisStruct, key2) == 4 && offsetof(AxisStruct, key4) == 8);

struct KeySectionStruct {
    static constexpr int kType = 4;
    int32_t structure;
    int32_t key2;
    double key3;
    char reserved0[1064];
};
static_assert(sizeof(KeySectionStruct) == 1080 && offsetof(KeySectionStruct, structure) == 0);
static_assert(offsetof(KeySectionStruct, key2) == 4 && offsetof(KeySectionStruct, key3) == 8);

struct ReinfGroupStruct {
    static constexpr int kType = 5;
    static constexpr int kTails = 1;
    int32_t structure;
    int32_t key2;
    double key3;
    int32_t key4;
    char reserved0[276];
    int32_t n;
    char reserved1[28];
    // Tail arrays, not stored: each holds as many items as its count says.
    int32_t* nItems;
};
static_assert(offsetof(ReinfGroupStruct, nItems) == 328 && sizeof(ReinfGroupStruct) == 328 + 1 * sizeof(void*));
static_assert(offsetof(ReinfGroupStruct, structure) == 0 && offsetof(ReinfGroupStruct, key2) == 4 &&
              offsetof(ReinfGroupStruct, key3) == 8 && offsetof(ReinfGroupStruct, key4) == 16);

struct PrestGroupStruct {
    static constexpr int kType = 6;
    int32_t structure;
    int32_t key2;
    double key3;
    int32_t key4;
    char reserved0[332];
};
static_assert(sizeof(PrestGroupStruct) == 352 && offsetof(PrestGroupStruct, structure) == 0);
static_assert(offsetof(PrestGroupStruct, key2) == 4 && offsetof(PrestGroupStruct, key3) == 8 &&
              offsetof(PrestGroupStruct, key4) == 16);

struct ShearReinfStruct {
    static constexpr int kType = 7;
    static constexpr int kTails = 2;
    int32_t structure;
    int32_t key2;
    double key3;
    int32_t key4;
    char reserved0[120];
    int32_t a;
    int32_t b;
    char reserved1[4];
    // Tail arrays, not stored: each holds as many items as its count says.
    int32_t* aItems;
    void* bItems;
};
static_assert(offsetof(ShearReinfStruct, aItems) == 152 && sizeof(ShearReinfStruct) == 152 + 2 * sizeof(void*));
static_assert(offsetof(ShearReinfStruct, structure) == 0 && offsetof(ShearReinfStruct, key2) == 4 &&
              offsetof(ShearReinfStruct, key3) == 8 && offsetof(ShearReinfStruct, key4) == 16);

struct ShearAreaStruct {
    static constexpr int kType = 8;
    int32_t structure;
    int32_t key2;
    double key3;
    int32_t key4;
    char reserved0[28];
};
static_assert(sizeof(ShearAreaStruct) == 48 && offsetof(ShearAreaStruct, structure) == 0);
static_assert(offsetof(ShearAreaStruct, key2) == 4 && offsetof(ShearAreaStruct, key3) == 8 &&
              offsetof(ShearAreaStruct, key4) == 16);

struct TorsionAreaStruct {
    static constexpr int kType = 9;
    int32_t structure;
    int32_t key2;
    double key3;
    int32_t key4;
    char reserved0[36];
};
static_assert(sizeof(TorsionAreaStruct) == 56 && offsetof(TorsionAreaStruct, structure) == 0);
static_assert(offsetof(TorsionAreaStruct, key2) == 4 && offsetof(TorsionAreaStruct, key3) == 8 &&
              offsetof(TorsionAreaStruct, key4) == 16);

struct ConcrMatParStruct {
    static constexpr int kType = 10;
    int32_t structure;
    int32_t key2;
    char reserved0[320];
};
static_assert(sizeof(ConcrMatParStruct) == 328 && offsetof(ConcrMatParStruct, structure) == 0);
static_assert(offsetof(ConcrMatParStruct, key2) == 4);

struct ConcrDesParStruct {
    static constexpr int kType = 11;
    int32_t structure;
    int32_t key2;
    char reserved0[192];
};
static_assert(sizeof(ConcrDesParStruct) == 200 && offsetof(ConcrDesParStruct, structure) == 0);
static_assert(offsetof(ConcrDesParStruct, key2) == 4);

struct ReinfMatParStruct {
    static constexpr int kType = 12;
    int32_t structure;
    int32_t key2;
    char reserved0[168];
};
static_assert(sizeof(ReinfMatParStruct) == 176 && offsetof(ReinfMatParStruct, structure) == 0);
static_assert(offsetof(ReinfMatParStruct, key2) == 4);

struct ReinfDesParStruct {
    static constexpr int kType = 13;
    int32_t structure;
    int32_t key2;
    char reserved0[232];
};
static_assert(sizeof(ReinfDesParStruct) == 240 && offsetof(ReinfDesParStruct, structure) == 0);
static_assert(offsetof(ReinfDesParStruct, key2) == 4);

struct PrestDesParStruct {
    static constexpr int kType = 14;
    int32_t structure;
    int32_t key2;
    char reserved0[232];
};
static_assert(sizeof(PrestDesParStruct) == 240 && offsetof(PrestDesParStruct, structure) == 0);
static_assert(offsetof(PrestDesParStruct, key2) == 4);

struct SectDesParStruct {
    static constexpr int kType = 15;
    int32_t structure;
    int32_t key2;
    char reserved0[304];
};
static_assert(sizeof(SectDesParStruct) == 312 && offsetof(SectDesParStruct, structure) == 0);
static_assert(offsetof(SectDesParStruct, key2) == 4);

struct ReinfTypeStruct {
    static constexpr int kType = 16;
    int32_t structure;
    int32_t key2;
    char reserved0[56];
};
static_assert(sizeof(ReinfTypeStruct) == 64 && offsetof(ReinfTypeStruct, structure) == 0);
static_assert(offsetof(ReinfTypeStruct, key2) == 4);

struct PrestMatParStruct {
    static constexpr int kType = 17;
    int32_t structure;
    int32_t key2;
    char reserved0[168];
};
static_assert(sizeof(PrestMatParStruct) == 176 && offsetof(PrestMatParStruct, structure) == 0);
static_assert(offsetof(PrestMatParStruct, key2) == 4);

struct ChartStruct {
    static constexpr int kType = 18;
    int32_t structure;
    int32_t key2;
    char reserved0[568];
};
static_assert(sizeof(ChartStruct) == 576 && offsetof(ChartStruct, structure) == 0);
static_assert(offsetof(ChartStruct, key2) == 4);

struct ChartLineStruct {
    static constexpr int kType = 19;
    int32_t structure;
    int32_t key2;
    int32_t key4;
    char reserved0[7300];
};
static_assert(sizeof(ChartLineStruct) == 7312 && offsetof(ChartLineStruct, structure) == 0);
static_assert(offsetof(ChartLineStruct, key2) == 4 && offsetof(ChartLineStruct, key4) == 8);

struct SectionResStruct {
    static constexpr int kType = 20;
    int32_t structure;
    int32_t key2;
    double key3;
    int32_t key4;
    int32_t key5;
    char reserved0[432];
};
static_assert(sizeof(SectionResStruct) == 456 && offsetof(SectionResStruct, structure) == 0);
static_assert(offsetof(SectionResStruct, key2) == 4 && offsetof(SectionResStruct, key3) == 8 &&
              offsetof(SectionResStruct, key4) == 16 && offsetof(SectionResStruct, key5) == 20);

struct PolyLineStruct {
    static constexpr int kType = 21;
    int32_t structure;
    int32_t key2;
    double key3;
    int32_t key4;
    char reserved0[84];
};
static_assert(sizeof(PolyLineStruct) == 104 && offsetof(PolyLineStruct, structure) == 0);
static_assert(offsetof(PolyLineStruct, key2) == 4 && offsetof(PolyLineStruct, key3) == 8 &&
              offsetof(PolyLineStruct, key4) == 16);

struct SectPointStruct {
    static constexpr int kType = 21;
    int32_t structure;
    int32_t key2;
    double key3;
    int32_t key4;
    char reserved0[4];
    double pointKey;
    char reserved1[600];
};
static_assert(sizeof(SectPointStruct) == 632 && offsetof(SectPointStruct, structure) == 0);
static_assert(offsetof(SectPointStruct, key2) == 4 && offsetof(SectPointStruct, key3) == 8 &&
              offsetof(SectPointStruct, key4) == 16 && offsetof(SectPointStruct, pointKey) == 24);

struct NodeStruct {
    static constexpr int kType = 22;
    int32_t structure;
    int32_t key2;
    char reserved0[208];
};
static_assert(sizeof(NodeStruct) == 216 && offsetof(NodeStruct, structure) == 0);
static_assert(offsetof(NodeStruct, key2) == 4);

struct ElementStruct {
    static constexpr int kType = 23;
    int32_t structure;
    int32_t key2;
    char reserved0[200];
};
static_assert(sizeof(ElementStruct) == 208 && offsetof(ElementStruct, structure) == 0);
static_assert(offsetof(ElementStruct, key2) == 4);

struct DesignSectStruct {
    static constexpr int kType = 24;
    int32_t structure;
    int32_t key2;
    double key3;
    char reserved0[24];
};
static_assert(sizeof(DesignSectStruct) == 40 && offsetof(DesignSectStruct, structure) == 0);
static_assert(offsetof(DesignSectStruct, key2) == 4 && offsetof(DesignSectStruct, key3) == 8);

struct SectForceStruct {
    static constexpr int kType = 25;
    int32_t structure;
    int32_t key2;
    double key3;
    int32_t key4;
    int32_t key5;
    char reserved0[80];
};
static_assert(sizeof(SectForceStruct) == 104 && offsetof(SectForceStruct, structure) == 0);
static_assert(offsetof(SectForceStruct, key2) == 4 && offsetof(SectForceStruct, key3) == 8 &&
              offsetof(SectForceStruct, key4) == 16 && offsetof(SectForceStruct, key5) == 20);

struct LoadcaseStruct {
    static constexpr int kType = 26;
    int32_t structure;
    int32_t key2;
    char reserved0[264];
};
static_assert(sizeof(LoadcaseStruct) == 272 && offsetof(LoadcaseStruct, structure) == 0);
static_assert(offsetof(LoadcaseStruct, key2) == 4);

struct LoadStruct {
    static constexpr int kType = 27;
    int32_t structure;
    int32_t key2;
    int32_t key4;
    int32_t key5;
    char reserved0[72];
};
static_assert(sizeof(LoadStruct) == 88 && offsetof(LoadStruct, structure) == 0);
static_assert(offsetof(LoadStruct, key2) == 4 && offsetof(LoadStruct, key4) == 8 && offsetof(LoadStruct, key5) == 12);

struct LoadfactStruct {
    static constexpr int kType = 28;
    int32_t structure;
    int32_t key2;
    int32_t key4;
    char reserved0[60];
};
static_assert(sizeof(LoadfactStruct) == 72 && offsetof(LoadfactStruct, structure) == 0);
static_assert(offsetof(LoadfactStruct, key2) == 4 && offsetof(LoadfactStruct, key4) == 8);

struct LoadcombStruct {
    static constexpr int kType = 29;
    int32_t structure;
    int32_t key2;
    char reserved0[264];
};
static_assert(sizeof(LoadcombStruct) == 272 && offsetof(LoadcombStruct, structure) == 0);
static_assert(offsetof(LoadcombStruct, key2) == 4);

struct NodeDisplaceStruct {
    static constexpr int kType = 30;
    int32_t structure;
    int32_t key2;
    int32_t key4;
    int32_t key5;
    char reserved0[72];
};
static_assert(sizeof(NodeDisplaceStruct) == 88 && offsetof(NodeDisplaceStruct, structure) == 0);
static_assert(offsetof(NodeDisplaceStruct, key2) == 4 && offsetof(NodeDisplaceStruct, key4) == 8 &&
              offsetof(NodeDisplaceStruct, key5) == 12);

struct NodeReactionStruct {
    static constexpr int kType = 31;
    int32_t structure;
    int32_t key2;
    int32_t key4;
    int32_t key5;
    char reserved0[48];
};
static_assert(sizeof(NodeReactionStruct) == 64 && offsetof(NodeReactionStruct, structure) == 0);
static_assert(offsetof(NodeReactionStruct, key2) == 4 && offsetof(NodeReactionStruct, key4) == 8 &&
              offsetof(NodeReactionStruct, key5) == 12);

struct TrafLineStruct {
    static constexpr int kType = 32;
    int32_t structure;
    int32_t key2;
    char reserved0[128];
};
static_assert(sizeof(TrafLineStruct) == 136 && offsetof(TrafLineStruct, structure) == 0);
static_assert(offsetof(TrafLineStruct, key2) == 4);

struct TrafLineElemStruct {
    static constexpr int kType = 33;
    int32_t structure;
    int32_t key2;
    int32_t key4;
    char reserved0[84];
};
static_assert(sizeof(TrafLineElemStruct) == 96 && offsetof(TrafLineElemStruct, structure) == 0);
static_assert(offsetof(TrafLineElemStruct, key2) == 4 && offsetof(TrafLineElemStruct, key4) == 8);

struct TrafLoadStruct {
    static constexpr int kType = 34;
    int32_t structure;
    int32_t key2;
    char reserved0[112];
};
static_assert(sizeof(TrafLoadStruct) == 120 && offsetof(TrafLoadStruct, structure) == 0);
static_assert(offsetof(TrafLoadStruct, key2) == 4);

struct TrafTrackStruct {
    static constexpr int kType = 35;
    int32_t structure;
    int32_t key2;
    int32_t key4;
    char reserved0[156];
};
static_assert(sizeof(TrafTrackStruct) == 168 && offsetof(TrafTrackStruct, structure) == 0);
static_assert(offsetof(TrafTrackStruct, key2) == 4 && offsetof(TrafTrackStruct, key4) == 8);

struct FrameDocStruct {
    static constexpr int kType = 36;
    int32_t structure;
    int32_t key2;
    char reserved0[2096];
};
static_assert(sizeof(FrameDocStruct) == 2104 && offsetof(FrameDocStruct, structure) == 0);
static_assert(offsetof(FrameDocStruct, key2) == 4);

struct FrameDocTextStruct {
    static constexpr int kType = 37;
    int32_t structure;
    int32_t key2;
    int32_t key4;
    char reserved0[116];
};
static_assert(sizeof(FrameDocTextStruct) == 128 && offsetof(FrameDocTextStruct, structure) == 0);
static_assert(offsetof(FrameDocTextStruct, key2) == 4 && offsetof(FrameDocTextStruct, key4) == 8);

struct FrameDocPlotStruct {
    static constexpr int kType = 38;
    static constexpr int kTails = 3;
    int32_t structure;
    int32_t key2;
    int32_t key4;
    int32_t key5;
    char reserved0[724];
    int32_t a;
    int32_t b;
    int32_t c;
    // Tail arrays, not stored: each holds as many items as its count says.
    int32_t* aItems;
    int32_t* bItems;
    int32_t* cItems;
};
static_assert(offsetof(FrameDocPlotStruct, aItems) == 752 && sizeof(FrameDocPlotStruct) == 752 + 3 * sizeof(void*));
static_assert(offsetof(FrameDocPlotStruct, structure) == 0 && offsetof(FrameDocPlotStruct, key2) == 4 &&
              offsetof(FrameDocPlotStruct, key4) == 8 && offsetof(FrameDocPlotStruct, key5) == 12);

struct ReinfGroupResStruct {
    static constexpr int kType = 39;
    int32_t structure;
    int32_t key2;
    double key3;
    int32_t key4;
    int32_t key5;
    int32_t key6;
    char reserved0[148];
};
static_assert(sizeof(ReinfGroupResStruct) == 176 && offsetof(ReinfGroupResStruct, structure) == 0);
static_assert(offsetof(ReinfGroupResStruct, key2) == 4 && offsetof(ReinfGroupResStruct, key3) == 8 &&
              offsetof(ReinfGroupResStruct, key4) == 16 && offsetof(ReinfGroupResStruct, key5) == 20 &&
              offsetof(ReinfGroupResStruct, key6) == 24);

struct PrestGroupResStruct {
    static constexpr int kType = 40;
    int32_t structure;
    int32_t key2;
    double key3;
    int32_t key4;
    int32_t key5;
    int32_t key6;
    char reserved0[116];
};
static_assert(sizeof(PrestGroupResStruct) == 144 && offsetof(PrestGroupResStruct, structure) == 0);
static_assert(offsetof(PrestGroupResStruct, key2) == 4 && offsetof(PrestGroupResStruct, key3) == 8 &&
              offsetof(PrestGroupResStruct, key4) == 16 && offsetof(PrestGroupResStruct, key5) == 20 &&
              offsetof(PrestGroupResStruct, key6) == 24);

struct ShearReinfResStruct {
    static constexpr int kType = 41;
    int32_t structure;
    int32_t key2;
    double key3;
    int32_t key4;
    int32_t key5;
    int32_t key6;
    char reserved0[76];
};
static_assert(sizeof(ShearReinfResStruct) == 104 && offsetof(ShearReinfResStruct, structure) == 0);
static_assert(offsetof(ShearReinfResStruct, key2) == 4 && offsetof(ShearReinfResStruct, key3) == 8 &&
              offsetof(ShearReinfResStruct, key4) == 16 && offsetof(ShearReinfResStruct, key5) == 20 &&
              offsetof(ShearReinfResStruct, key6) == 24);

struct TorsionAreaResStruct {
    static constexpr int kType = 42;
    int32_t structure;
    int32_t key2;
    double key3;
    int32_t key4;
    int32_t key5;
    int32_t key6;
    char reserved0[100];
};
static_assert(sizeof(TorsionAreaResStruct) == 128 && offsetof(TorsionAreaResStruct, structure) == 0);
static_assert(offsetof(TorsionAreaResStruct, key2) == 4 && offsetof(TorsionAreaResStruct, key3) == 8 &&
              offsetof(TorsionAreaResStruct, key4) == 16 && offsetof(TorsionAreaResStruct, key5) == 20 &&
              offsetof(TorsionAreaResStruct, key6) == 24);

struct FrameResOrderStruct {
    static constexpr int kType = 43;
    static constexpr int kTails = 2;
    int32_t structure;
    int32_t key2;
    int32_t key4;
    char reserved0[28];
    int32_t a;
    int32_t b;
    // Tail arrays, not stored: each holds as many items as its count says.
    double* aItems;
    double* bItems;
};
static_assert(offsetof(FrameResOrderStruct, aItems) == 48 && sizeof(FrameResOrderStruct) == 48 + 2 * sizeof(void*));
static_assert(offsetof(FrameResOrderStruct, structure) == 0 && offsetof(FrameResOrderStruct, key2) == 4 &&
              offsetof(FrameResOrderStruct, key4) == 8);

struct ShearAreaResStruct {
    static constexpr int kType = 44;
    int32_t structure;
    int32_t key2;
    double key3;
    int32_t key4;
    int32_t key5;
    int32_t key6;
    char reserved0[116];
};
static_assert(sizeof(ShearAreaResStruct) == 144 && offsetof(ShearAreaResStruct, structure) == 0);
static_assert(offsetof(ShearAreaResStruct, key2) == 4 && offsetof(ShearAreaResStruct, key3) == 8 &&
              offsetof(ShearAreaResStruct, key4) == 16 && offsetof(ShearAreaResStruct, key5) == 20 &&
              offsetof(ShearAreaResStruct, key6) == 24);

struct LoadInpStruct {
    static constexpr int kType = 45;
    int32_t structure;
    int32_t key2;
    int32_t key4;
    char reserved0[84];
};
static_assert(sizeof(LoadInpStruct) == 96 && offsetof(LoadInpStruct, structure) == 0);
static_assert(offsetof(LoadInpStruct, key2) == 4 && offsetof(LoadInpStruct, key4) == 8);

struct ShearReinfTypeStruct {
    static constexpr int kType = 46;
    int32_t structure;
    int32_t key2;
    char reserved0[40];
};
static_assert(sizeof(ShearReinfTypeStruct) == 48 && offsetof(ShearReinfTypeStruct, structure) == 0);
static_assert(offsetof(ShearReinfTypeStruct, key2) == 4);

struct SubAreaResStruct {
    static constexpr int kType = 47;
    int32_t structure;
    int32_t key2;
    double key3;
    int32_t key4;
    int32_t key5;
    int32_t key6;
    char reserved0[124];
};
static_assert(sizeof(SubAreaResStruct) == 152 && offsetof(SubAreaResStruct, structure) == 0);
static_assert(offsetof(SubAreaResStruct, key2) == 4 && offsetof(SubAreaResStruct, key3) == 8 &&
              offsetof(SubAreaResStruct, key4) == 16 && offsetof(SubAreaResStruct, key5) == 20 &&
              offsetof(SubAreaResStruct, key6) == 24);

struct SubAreaStruct {
    static constexpr int kType = 48;
    static constexpr int kTails = 9;
    int32_t structure;
    int32_t key2;
    double key3;
    int32_t key4;
    char reserved0[36];
    int32_t m;
    int32_t c1;
    int32_t c2;
    int32_t c3;
    int32_t c4;
    int32_t c5;
    int32_t c6;
    int32_t c7;
    int32_t c8;
    char reserved1[20];
    // Tail arrays, not stored: each holds as many items as its count says.
    void* mItems;
    double* c1Items;
    double* c2Items;
    double* c3Items;
    double* c4Items;
    double* c5Items;
    double* c6Items;
    double* c7Items;
    double* c8Items;
};
static_assert(offsetof(SubAreaStruct, mItems) == 112 && sizeof(SubAreaStruct) == 112 + 9 * sizeof(void*));
static_assert(offsetof(SubAreaStruct, structure) == 0 && offsetof(SubAreaStruct, key2) == 4 &&
              offsetof(SubAreaStruct, key3) == 8 && offsetof(SubAreaStruct, key4) == 16);

struct DesignSetupStruct {
    static constexpr int kType = 49;
    static constexpr int kTails = 4;
    int32_t structure;
    int32_t key2;
    char reserved0[256];
    int32_t d;
    int32_t a;
    int32_t b;
    int32_t c;
    char reserved1[240];
    // Tail arrays, not stored: each holds as many items as its count says.
    void* dItems;
    double* aItems;
    double* bItems;
    double* cItems;
};
static_assert(offsetof(DesignSetupStruct, dItems) == 520 && sizeof(DesignSetupStruct) == 520 + 4 * sizeof(void*));
static_assert(offsetof(DesignSetupStruct, structure) == 0 && offsetof(DesignSetupStruct, key2) == 4);

struct HorSegmentStruct {
    static constexpr int kType = 50;
    int32_t structure;
    int32_t refLine;
    int32_t segment;
    int32_t segmentType;
    double startStation;
    double startX;
    double startY;
    double startRadius;
    double endStation;
    double endX;
    double endY;
    double endRadius;
    double clothoidA;
};
static_assert(sizeof(HorSegmentStruct) == 88 && offsetof(HorSegmentStruct, structure) == 0);
static_assert(offsetof(HorSegmentStruct, refLine) == 4);

struct VerSegmentStruct {
    static constexpr int kType = 50;
    int32_t structure;
    int32_t refLine;
    int32_t segment;
    int32_t segmentType;
    double startStation;
    double startZ;
    double radius;
    double endStation;
    double endZ;
};
static_assert(sizeof(VerSegmentStruct) == 56 && offsetof(VerSegmentStruct, structure) == 0);
static_assert(offsetof(VerSegmentStruct, refLine) == 4);

struct CoordStruct {
    static constexpr int kType = 51;
    int32_t structure;
    int32_t refLine;
    int32_t point;
    int32_t pointType;
    double station;
    double x;
    double y;
    double z;
};
static_assert(sizeof(CoordStruct) == 48 && offsetof(CoordStruct, structure) == 0);
static_assert(offsetof(CoordStruct, refLine) == 4);

struct DesignDocStruct {
    static constexpr int kType = 52;
    int32_t structure;
    int32_t key2;
    char reserved0[2000];
};
static_assert(sizeof(DesignDocStruct) == 2008 && offsetof(DesignDocStruct, structure) == 0);
static_assert(offsetof(DesignDocStruct, key2) == 4);

struct DesignDocTextStruct {
    static constexpr int kType = 53;
    int32_t structure;
    int32_t key2;
    int32_t key4;
    char reserved0[116];
};
static_assert(sizeof(DesignDocTextStruct) == 128 && offsetof(DesignDocTextStruct, structure) == 0);
static_assert(offsetof(DesignDocTextStruct, key2) == 4 && offsetof(DesignDocTextStruct, key4) == 8);

struct DesignDocPlotStruct {
    static constexpr int kType = 54;
    int32_t structure;
    int32_t key2;
    int32_t key4;
    int32_t key5;
    char reserved0[416];
};
static_assert(sizeof(DesignDocPlotStruct) == 432 && offsetof(DesignDocPlotStruct, structure) == 0);
static_assert(offsetof(DesignDocPlotStruct, key2) == 4 && offsetof(DesignDocPlotStruct, key4) == 8 &&
              offsetof(DesignDocPlotStruct, key5) == 12);

struct DesignResOrderStruct {
    static constexpr int kType = 55;
    static constexpr int kTails = 2;
    int32_t structure;
    int32_t key2;
    int32_t key4;
    char reserved0[44];
    int32_t b;
    int32_t a;
    // Tail arrays, not stored: each holds as many items as its count says.
    void* bItems;
    double* aItems;
};
static_assert(offsetof(DesignResOrderStruct, bItems) == 64 && sizeof(DesignResOrderStruct) == 64 + 2 * sizeof(void*));
static_assert(offsetof(DesignResOrderStruct, structure) == 0 && offsetof(DesignResOrderStruct, key2) == 4 &&
              offsetof(DesignResOrderStruct, key4) == 8);

struct TrafTrackPosResStruct {
    static constexpr int kType = 56;
    static constexpr int kTails = 1;
    int32_t structure;
    int32_t key2;
    double key3;
    int32_t key4;
    int32_t key5;
    int32_t key6;
    char reserved0[8];
    int32_t n;
    // Tail arrays, not stored: each holds as many items as its count says.
    char* text;
};
static_assert(offsetof(TrafTrackPosResStruct, text) == 40 && sizeof(TrafTrackPosResStruct) == 40 + 1 * sizeof(void*));
static_assert(offsetof(TrafTrackPosResStruct, structure) == 0 && offsetof(TrafTrackPosResStruct, key2) == 4 &&
              offsetof(TrafTrackPosResStruct, key3) == 8 && offsetof(TrafTrackPosResStruct, key4) == 16 &&
              offsetof(TrafTrackPosResStruct, key5) == 20 && offsetof(TrafTrackPosResStruct, key6) == 24);

struct ModelStruct {
    static constexpr int kType = 57;
    static constexpr int kTails = 2;
    int32_t structure;
    int32_t key2;
    char reserved0[120];
    int32_t a;
    int32_t b;
    // Tail arrays, not stored: each holds as many items as its count says.
    int32_t* aItems;
    int32_t* bItems;
};
static_assert(offsetof(ModelStruct, aItems) == 136 && sizeof(ModelStruct) == 136 + 2 * sizeof(void*));
static_assert(offsetof(ModelStruct, structure) == 0 && offsetof(ModelStruct, key2) == 4);

struct ModelModifyStruct {
    static constexpr int kType = 58;
    int32_t structure;
    int32_t key2;
    int32_t key4;
    char reserved0[180];
};
static_assert(sizeof(ModelModifyStruct) == 192 && offsetof(ModelModifyStruct, structure) == 0);
static_assert(offsetof(ModelModifyStruct, key2) == 4 && offsetof(ModelModifyStruct, key4) == 8);

struct CalcGroupStruct {
    static constexpr int kType = 59;
    static constexpr int kTails = 1;
    int32_t structure;
    int32_t key2;
    char reserved0[116];
    int32_t n;
    // Tail arrays, not stored: each holds as many items as its count says.
    int32_t* nItems;
};
static_assert(offsetof(CalcGroupStruct, nItems) == 128 && sizeof(CalcGroupStruct) == 128 + 1 * sizeof(void*));
static_assert(offsetof(CalcGroupStruct, structure) == 0 && offsetof(CalcGroupStruct, key2) == 4);

struct AnalysisStruct {
    static constexpr int kType = 60;
    int32_t structure;
    int32_t key2;
    char reserved0[216];
};
static_assert(sizeof(AnalysisStruct) == 224 && offsetof(AnalysisStruct, structure) == 0);
static_assert(offsetof(AnalysisStruct, key2) == 4);

struct SortCombStruct {
    static constexpr int kType = 61;
    int32_t structure;
    int32_t key2;
    char reserved0[120];
};
static_assert(sizeof(SortCombStruct) == 128 && offsetof(SortCombStruct, structure) == 0);
static_assert(offsetof(SortCombStruct, key2) == 4);

struct SortCombLineStruct {
    static constexpr int kType = 62;
    static constexpr int kTails = 1;
    int32_t structure;
    int32_t key2;
    char reserved0[140];
    int32_t n;
    // Tail arrays, not stored: each holds as many items as its count says.
    int32_t* nItems;
};
static_assert(offsetof(SortCombLineStruct, nItems) == 152 && sizeof(SortCombLineStruct) == 152 + 1 * sizeof(void*));
static_assert(offsetof(SortCombLineStruct, structure) == 0 && offsetof(SortCombLineStruct, key2) == 4);

struct TrafLineInpStruct {
    static constexpr int kType = 63;
    int32_t structure;
    int32_t key2;
    int32_t key4;
    char reserved0[92];
};
static_assert(sizeof(TrafLineInpStruct) == 104 && offsetof(TrafLineInpStruct, structure) == 0);
static_assert(offsetof(TrafLineInpStruct, key2) == 4 && offsetof(TrafLineInpStruct, key4) == 8);

struct GovSortCombStruct {
    static constexpr int kType = 64;
    int32_t structure;
    int32_t key2;
    double key3;
    int32_t key4;
    char reserved0[84];
};
static_assert(sizeof(GovSortCombStruct) == 104 && offsetof(GovSortCombStruct, structure) == 0);
static_assert(offsetof(GovSortCombStruct, key2) == 4 && offsetof(GovSortCombStruct, key3) == 8 &&
              offsetof(GovSortCombStruct, key4) == 16);

struct SortLoadFactStruct {
    static constexpr int kType = 65;
    int32_t structure;
    int32_t key2;
    int32_t key4;
    char reserved0[60];
};
static_assert(sizeof(SortLoadFactStruct) == 72 && offsetof(SortLoadFactStruct, structure) == 0);
static_assert(offsetof(SortLoadFactStruct, key2) == 4 && offsetof(SortLoadFactStruct, key4) == 8);

struct EigenModeStruct {
    static constexpr int kType = 66;
    int32_t structure;
    int32_t key2;
    int32_t key4;
    char reserved0[20];
};
static_assert(sizeof(EigenModeStruct) == 32 && offsetof(EigenModeStruct, structure) == 0);
static_assert(offsetof(EigenModeStruct, key2) == 4 && offsetof(EigenModeStruct, key4) == 8);

struct EigenModeDisplStruct {
    static constexpr int kType = 67;
    int32_t structure;
    int32_t key2;
    int32_t key4;
    int32_t key5;
    char reserved0[72];
};
static_assert(sizeof(EigenModeDisplStruct) == 88 && offsetof(EigenModeDisplStruct, structure) == 0);
static_assert(offsetof(EigenModeDisplStruct, key2) == 4 && offsetof(EigenModeDisplStruct, key4) == 8 &&
              offsetof(EigenModeDisplStruct, key5) == 12);

struct MassStruct {
    static constexpr int kType = 68;
    int32_t structure;
    int32_t key2;
    int32_t key4;
    char reserved0[84];
};
static_assert(sizeof(MassStruct) == 96 && offsetof(MassStruct, structure) == 0);
static_assert(offsetof(MassStruct, key2) == 4 && offsetof(MassStruct, key4) == 8);

struct AxialStruct {
    static constexpr int kType = 69;
    int32_t structure;
    int32_t key2;
    int32_t key4;
    char reserved0[84];
};
static_assert(sizeof(AxialStruct) == 96 && offsetof(AxialStruct, structure) == 0);
static_assert(offsetof(AxialStruct, key2) == 4 && offsetof(AxialStruct, key4) == 8);

struct FramePlotInfoStruct {
    static constexpr int kType = 70;
    int32_t structure;
    int32_t key2;
    int32_t key4;
    int32_t key5;
    int32_t key6;
    char reserved0[268];
};
static_assert(sizeof(FramePlotInfoStruct) == 288 && offsetof(FramePlotInfoStruct, structure) == 0);
static_assert(offsetof(FramePlotInfoStruct, key2) == 4 && offsetof(FramePlotInfoStruct, key4) == 8 &&
              offsetof(FramePlotInfoStruct, key5) == 12 && offsetof(FramePlotInfoStruct, key6) == 16);

struct FramePlotDataStruct {
    static constexpr int kType = 71;
    int32_t structure;
    int32_t key2;
    int32_t key4;
    int32_t key5;
    int32_t key6;
    char reserved0[164];
};
static_assert(sizeof(FramePlotDataStruct) == 184 && offsetof(FramePlotDataStruct, structure) == 0);
static_assert(offsetof(FramePlotDataStruct, key2) == 4 && offsetof(FramePlotDataStruct, key4) == 8 &&
              offsetof(FramePlotDataStruct, key5) == 12 && offsetof(FramePlotDataStruct, key6) == 16);

struct DynLoadStruct {
    static constexpr int kType = 72;
    int32_t structure;
    int32_t key2;
    int32_t key4;
    char reserved0[132];
};
static_assert(sizeof(DynLoadStruct) == 144 && offsetof(DynLoadStruct, structure) == 0);
static_assert(offsetof(DynLoadStruct, key2) == 4 && offsetof(DynLoadStruct, key4) == 8);

struct ModelElemResStruct {
    static constexpr int kType = 73;
    int32_t structure;
    int32_t key2;
    int32_t key4;
    char reserved0[116];
};
static_assert(sizeof(ModelElemResStruct) == 128 && offsetof(ModelElemResStruct, structure) == 0);
static_assert(offsetof(ModelElemResStruct, key2) == 4 && offsetof(ModelElemResStruct, key4) == 8);

struct NodeAccelStruct {
    static constexpr int kType = 74;
    int32_t structure;
    int32_t key2;
    int32_t key4;
    int32_t key5;
    char reserved0[72];
};
static_assert(sizeof(NodeAccelStruct) == 88 && offsetof(NodeAccelStruct, structure) == 0);
static_assert(offsetof(NodeAccelStruct, key2) == 4 && offsetof(NodeAccelStruct, key4) == 8 &&
              offsetof(NodeAccelStruct, key5) == 12);

struct LoadcaseModeResStruct {
    static constexpr int kType = 75;
    int32_t structure;
    int32_t key2;
    int32_t key4;
    int32_t key5;
    char reserved0[128];
};
static_assert(sizeof(LoadcaseModeResStruct) == 144 && offsetof(LoadcaseModeResStruct, structure) == 0);
static_assert(offsetof(LoadcaseModeResStruct, key2) == 4 && offsetof(LoadcaseModeResStruct, key4) == 8 &&
              offsetof(LoadcaseModeResStruct, key5) == 12);

struct WindSpectraStruct {
    static constexpr int kType = 76;
    int32_t structure;
    int32_t key2;
    char reserved0[392];
};
static_assert(sizeof(WindSpectraStruct) == 400 && offsetof(WindSpectraStruct, structure) == 0);
static_assert(offsetof(WindSpectraStruct, key2) == 4);

struct EarthquakeSpectraStruct {
    static constexpr int kType = 77;
    int32_t structure;
    int32_t key2;
    char reserved0[1112];
};
static_assert(sizeof(EarthquakeSpectraStruct) == 1120 && offsetof(EarthquakeSpectraStruct, structure) == 0);
static_assert(offsetof(EarthquakeSpectraStruct, key2) == 4);

struct ConstrSeqStruct {
    static constexpr int kType = 78;
    static constexpr int kTails = 1;
    int32_t structure;
    int32_t key2;
    char reserved0[120];
    int32_t n;
    char reserved1[4];
    // Tail arrays, not stored: each holds as many items as its count says.
    int32_t* nItems;
};
static_assert(offsetof(ConstrSeqStruct, nItems) == 136 && sizeof(ConstrSeqStruct) == 136 + 1 * sizeof(void*));
static_assert(offsetof(ConstrSeqStruct, structure) == 0 && offsetof(ConstrSeqStruct, key2) == 4);

struct CommandInputStruct {
    static constexpr int kType = 79;
    int32_t structure;
    int32_t key2;
    char reserved0[192];
};
static_assert(sizeof(CommandInputStruct) == 200 && offsetof(CommandInputStruct, structure) == 0);
static_assert(offsetof(CommandInputStruct, key2) == 4);

struct CreepCombStruct {
    static constexpr int kType = 80;
    int32_t structure;
    int32_t key2;
    char reserved0[112];
};
static_assert(sizeof(CreepCombStruct) == 120 && offsetof(CreepCombStruct, structure) == 0);
static_assert(offsetof(CreepCombStruct, key2) == 4);

struct CreepLoadFactStruct {
    static constexpr int kType = 81;
    int32_t structure;
    int32_t key2;
    int32_t key4;
    char reserved0[60];
};
static_assert(sizeof(CreepLoadFactStruct) == 72 && offsetof(CreepLoadFactStruct, structure) == 0);
static_assert(offsetof(CreepLoadFactStruct, key2) == 4 && offsetof(CreepLoadFactStruct, key4) == 8);

struct CommandStringStruct {
    static constexpr int kType = 82;
    static constexpr int kTails = 1;
    int32_t structure;
    int32_t key2;
    char reserved0[12];
    int32_t n;
    // Tail arrays, not stored: each holds as many items as its count says.
    char* text;
};
static_assert(offsetof(CommandStringStruct, text) == 24 && sizeof(CommandStringStruct) == 24 + 1 * sizeof(void*));
static_assert(offsetof(CommandStringStruct, structure) == 0 && offsetof(CommandStringStruct, key2) == 4);

struct CompAppStruct {
    static constexpr int kType = 83;
    int32_t structure;
    int32_t key2;
    char reserved0[8];
};
static_assert(sizeof(CompAppStruct) == 16 && offsetof(CompAppStruct, structure) == 0);
static_assert(offsetof(CompAppStruct, key2) == 4);

struct WindAreaStruct {
    static constexpr int kType = 84;
    int32_t structure;
    int32_t key2;
    int32_t key4;
    char reserved0[156];
};
static_assert(sizeof(WindAreaStruct) == 168 && offsetof(WindAreaStruct, structure) == 0);
static_assert(offsetof(WindAreaStruct, key2) == 4 && offsetof(WindAreaStruct, key4) == 8);

struct TendonStruct {
    static constexpr int kType = 85;
    int32_t structure;
    int32_t key2;
    char reserved0[672];
};
static_assert(sizeof(TendonStruct) == 680 && offsetof(TendonStruct, structure) == 0);
static_assert(offsetof(TendonStruct, key2) == 4);

struct TendonLossStruct {
    static constexpr int kType = 86;
    int32_t structure;
    int32_t key2;
    char reserved0[248];
};
static_assert(sizeof(TendonLossStruct) == 256 && offsetof(TendonLossStruct, structure) == 0);
static_assert(offsetof(TendonLossStruct, key2) == 4);

struct TendonGeomStruct {
    static constexpr int kType = 88;
    int32_t structure;
    int32_t key2;
    int32_t key4;
    int32_t key5;
    char reserved0[160];
};
static_assert(sizeof(TendonGeomStruct) == 176 && offsetof(TendonGeomStruct, structure) == 0);
static_assert(offsetof(TendonGeomStruct, key2) == 4 && offsetof(TendonGeomStruct, key4) == 8 &&
              offsetof(TendonGeomStruct, key5) == 12);

struct BufferStruct {
    static constexpr int kType = 89;
    int32_t structure;
    int32_t key2;
    int32_t key4;
    char reserved0[308];
};
static_assert(sizeof(BufferStruct) == 320 && offsetof(BufferStruct, structure) == 0);
static_assert(offsetof(BufferStruct, key2) == 4 && offsetof(BufferStruct, key4) == 8);

struct BucklingModeStruct {
    static constexpr int kType = 90;
    int32_t structure;
    int32_t key2;
    int32_t key4;
    char reserved0[20];
};
static_assert(sizeof(BucklingModeStruct) == 32 && offsetof(BucklingModeStruct, structure) == 0);
static_assert(offsetof(BucklingModeStruct, key2) == 4 && offsetof(BucklingModeStruct, key4) == 8);

struct BucklingModeDisplStruct {
    static constexpr int kType = 91;
    int32_t structure;
    int32_t key2;
    int32_t key4;
    int32_t key5;
    char reserved0[72];
};
static_assert(sizeof(BucklingModeDisplStruct) == 88 && offsetof(BucklingModeDisplStruct, structure) == 0);
static_assert(offsetof(BucklingModeDisplStruct, key2) == 4 && offsetof(BucklingModeDisplStruct, key4) == 8 &&
              offsetof(BucklingModeDisplStruct, key5) == 12);

struct SteelMatParStruct {
    static constexpr int kType = 92;
    int32_t structure;
    int32_t key2;
    char reserved0[240];
};
static_assert(sizeof(SteelMatParStruct) == 248 && offsetof(SteelMatParStruct, structure) == 0);
static_assert(offsetof(SteelMatParStruct, key2) == 4);

struct SteelDesParStruct {
    static constexpr int kType = 93;
    int32_t structure;
    int32_t key2;
    char reserved0[208];
};
static_assert(sizeof(SteelDesParStruct) == 216 && offsetof(SteelDesParStruct, structure) == 0);
static_assert(offsetof(SteelDesParStruct, key2) == 4);

struct SectLineElemStruct {
    static constexpr int kType = 94;
    int32_t structure;
    int32_t key2;
    double key3;
    int32_t key4;
    char reserved0[228];
};
static_assert(sizeof(SectLineElemStruct) == 248 && offsetof(SectLineElemStruct, structure) == 0);
static_assert(offsetof(SectLineElemStruct, key2) == 4 && offsetof(SectLineElemStruct, key3) == 8 &&
              offsetof(SectLineElemStruct, key4) == 16);

struct SectAreaElemStruct {
    static constexpr int kType = 95;
    int32_t structure;
    int32_t key2;
    double key3;
    int32_t key4;
    char reserved0[724];
};
static_assert(sizeof(SectAreaElemStruct) == 744 && offsetof(SectAreaElemStruct, structure) == 0);
static_assert(offsetof(SectAreaElemStruct, key2) == 4 && offsetof(SectAreaElemStruct, key3) == 8 &&
              offsetof(SectAreaElemStruct, key4) == 16);

struct CoordSysStruct {
    static constexpr int kType = 96;
    int32_t structure;
    int32_t key2;
    char reserved0[184];
};
static_assert(sizeof(CoordSysStruct) == 192 && offsetof(CoordSysStruct, structure) == 0);
static_assert(offsetof(CoordSysStruct, key2) == 4);

struct RoadProfileStruct {
    static constexpr int kType = 97;
    int32_t structure;
    int32_t key2;
    int32_t key4;
    char reserved0[252];
};
static_assert(sizeof(RoadProfileStruct) == 264 && offsetof(RoadProfileStruct, structure) == 0);
static_assert(offsetof(RoadProfileStruct, key2) == 4 && offsetof(RoadProfileStruct, key4) == 8);

struct DesignPlotInfoStruct {
    static constexpr int kType = 98;
    int32_t structure;
    int32_t key2;
    int32_t key4;
    int32_t key5;
    int32_t key6;
    char reserved0[268];
};
static_assert(sizeof(DesignPlotInfoStruct) == 288 && offsetof(DesignPlotInfoStruct, structure) == 0);
static_assert(offsetof(DesignPlotInfoStruct, key2) == 4 && offsetof(DesignPlotInfoStruct, key4) == 8 &&
              offsetof(DesignPlotInfoStruct, key5) == 12 && offsetof(DesignPlotInfoStruct, key6) == 16);

struct DesignPlotDataStruct {
    static constexpr int kType = 99;
    int32_t structure;
    int32_t key2;
    int32_t key4;
    int32_t key5;
    int32_t key6;
    char reserved0[164];
};
static_assert(sizeof(DesignPlotDataStruct) == 184 && offsetof(DesignPlotDataStruct, structure) == 0);
static_assert(offsetof(DesignPlotDataStruct, key2) == 4 && offsetof(DesignPlotDataStruct, key4) == 8 &&
              offsetof(DesignPlotDataStruct, key5) == 12 && offsetof(DesignPlotDataStruct, key6) == 16);

struct AnalysisSetupStruct {
    static constexpr int kType = 100;
    int32_t structure;
    int32_t key2;
    char reserved0[248];
};
static_assert(sizeof(AnalysisSetupStruct) == 256 && offsetof(AnalysisSetupStruct, structure) == 0);
static_assert(offsetof(AnalysisSetupStruct, key2) == 4);

// --- The record table

// How a caller's ten mask entries reach a record's keys. Direct: entries 0 to 5 apply to keys 1 to
// 6. Shifted by m: entries 0 and 1 to keys 1 and 2, key 3 always held, entries 2 to m + 1 to keys
// 4 onward, the rest free. Special: the record has its own operations (alignment, coordinates,
// section points).
enum class RecordMask { kDirect, kShifted, kSpecial };

// A tail of a large record: its count field, the bytes of one item and where its pointer lies in
// the struct. Text tails count characters: kText fills its characters up to whole words, kWordText
// takes a value word per character (the words after the text carry no meaning).
enum class TailKind { kItems, kText, kWordText };
struct RecordTail {
    int countOffset;
    int itemBytes;
    TailKind kind;
    size_t pointerOffset;
};
// A large record's value: the length word, the fixed part, the tails in this order. Its length
// word is baseWords plus the words of the tails.
struct LargeLayout {
    int fixedBytes;
    int baseWords;
    int tailCount;
    RecordTail tails[9];
};

// One key of a record: an integer ('i') or a double ('d') at a byte offset, or the double 0 ('z').
struct RecordKey {
    char kind = 0;
    int offset = 0;
};

struct RecordKind {
    int type;
    const char* record;
    int attribute;  // 0: kept as road-line geometry
    int bytes;      // of a large record: its fixed part
    const char* keyText;
    RecordMask mask;
    int shift;
    const LargeLayout* large;
    RecordKey keys[6];
    int keyCount;

    // Reads the key list as the table writes it ("i0, i4, 0.0, i8").
    constexpr RecordKind(int type_, const char* record_, int attribute_, int bytes_, const char* keyText_,
                         RecordMask mask_, int shift_, const LargeLayout* large_)
        : type(type_), record(record_), attribute(attribute_), bytes(bytes_), keyText(keyText_), mask(mask_),
          shift(shift_), large(large_), keys{}, keyCount(0) {
        for (const char* p = keyText_; *p != '\0' && keyCount < 6;) {
            while (*p == ' ' || *p == ',') ++p;
            if (*p == '\0') break;
            RecordKey k;
            if (*p == '0') {
                k.kind = 'z';
                while (*p != '\0' && *p != ',') ++p;
            } else {
                k.kind = *p++;
                while (*p >= '0' && *p <= '9') k.offset = k.offset * 10 + (*p++ - '0');
            }
            keys[keyCount++] = k;
        }
    }
    bool IsLarge() const { return large != nullptr; }
    bool HasTails() const { return large != nullptr && large->tailCount > 0; }
};

// Every record, in type order (a polyline's section point after the polyline, the two alignments
// of type 50 one after the other).
std::span<const RecordKind> RecordKinds();
// The record of `type` that its QuObj operation moves (the section point with onPoint); null for a
// type without a record.
const RecordKind* FindRecordKind(int type, bool onPoint = false);
// The value words of a large record whose tails hold `counts` items (a count below 0 counts as 0);
// counts in tail order.
int64_t LargeValueWords(const LargeLayout& layout, const int64_t* counts);
