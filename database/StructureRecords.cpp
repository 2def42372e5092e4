// Record operations of the structural model: the record table, the QuObj and QuAttr operations
// that every named record operation calls, and the checks of what a base gives back.
//
// Invariants:
// 1. A fixed record's value is (size / 4 + 2, the record, one zero word); a large record's value
//    is (length word, fixed part, tails in table order, zero fill), its length word the one its
//    counts give and no count below 0. Each is built whole before it is written, so two writes of
//    one record give identical bytes (QuAttrRecord, WriteLarge).
// 2. An object is taken for the caller's only when its stored keys equal the caller's in all 32
//    bits: MemIDs keep 16 (StoredUnderOtherKeys, ReadRecord, ReadLarge).
// 3. A large value read from a base reaches the caller's record only after its counts and length
//    word agree and its tails fit the arrays the caller's counts promised (ReadLarge).
#include <algorithm>
#include <cstring>
#include <vector>

#include "database/StructureObjects.h"

namespace {

// The three mask kinds decide how QuObjRecord treats the caller's mask. A kDirect record's mask
// goes to the dispatcher as it is, and may be null.
constexpr auto kDirect = RecordMask::kDirect;
// A kShifted record has a constant in place of key 3, so the caller's mask has no entry for it,
// and QuObjRecord inserts one before the dispatcher sees the mask.
constexpr auto kShifted = RecordMask::kShifted;
// QuObjRecord refuses a kSpecial row with kNothing, and FindRecordKind gives such a row only for a
// point attribute.
constexpr auto kSpecial = RecordMask::kSpecial;
// The tail kind fixes how a count turns into stored words and bytes (TailWords, TailBytes). Items
// take itemBytes each and come back without a terminator.
constexpr auto kItems = TailKind::kItems;
// Characters packed four to a word: 5 characters take 2 words.
constexpr auto kText = TailKind::kText;
// One whole word is reserved per character although the characters themselves lie packed at the
// front: 5 characters take 5 words, the first 5 bytes hold the text and the other 15 stay zero.
constexpr auto kWordText = TailKind::kWordText;

// Codes handed to qugerr. Each goes with a refusal, kNothing or 0, so a caller can tell these
// cases from a record that was simply not found, which raises none of them.
enum RecordError {
    // Raised by WriteLarge before it allocates or writes, so the stored value is left as it was.
    kLargeTooLong = -1011,
    kLargeUnsound = -1077,  // a stored large value whose counts, length or size do not agree
    kOtherObject = -1088,   // the MemID names an object stored under other 32-bit keys
    kStepsPastEnd = -1089,  // a walk took more steps than the base has objects
};
// Counted in 4-byte words, so the limit is 20,000,000 bytes with the length word included. A value
// of exactly this many words is still written.
constexpr int64_t kMaxLargeWords = 5000000;
// The furthest key in the table is i24, which ends at byte 28. A new record with a key beyond byte
// 32 would need this raised, because ReadStoredKeys copies no more than this and its callers size
// their buffers by it.
constexpr int kKeyBytes = 32;  // every key of a record lies in its first 32 bytes

// Tails of the large records: fixed part, base words, tails in stored order.
constexpr LargeLayout kLargeReinfGroup = {328, 83, 1, {{296, 4, kItems, offsetof(ReinfGroupStruct, nItems)}}};
// In each layout the base words are the length word plus the fixed part: 1 + 152 / 4 = 39 here. A
// tail gives its count's offset in the fixed part, its item size, its kind and its pointer's
// offset in the struct. With 2 items of 4 bytes and 1 of 48 the value has 39 + 2 + 12 = 53 words.
constexpr LargeLayout kLargeShearReinf = {
    152,
    39,
    2,
    {{140, 4, kItems, offsetof(ShearReinfStruct, aItems)}, {144, 48, kItems, offsetof(ShearReinfStruct, bItems)}}};
// No tails, yet the base is one word more than 1 + 7312 / 4 = 1829. The extra word is the zero
// fill at the end of the value. ReadLarge compares the stored length with this number, so changing
// it would make the values already stored unreadable.
constexpr LargeLayout kLargeChartLine = {7312, 1830, 0, {}};
// The three counts lie next to each other at the end of the fixed part, at bytes 740, 744 and 748,
// and their tails follow in the same order.
constexpr LargeLayout kLargeFrameDocPlot = {752,
                                            189,
                                            3,
                                            {{740, 4, kItems, offsetof(FrameDocPlotStruct, aItems)},
                                             {744, 4, kItems, offsetof(FrameDocPlotStruct, bItems)},
                                             {748, 4, kItems, offsetof(FrameDocPlotStruct, cItems)}}};
// Each item of either tail adds 2 words, so 3 and 1 items give 13 + 6 + 2 = 21 words.
constexpr LargeLayout kLargeFrameResOrder = {
    48,
    13,
    2,
    {{40, 8, kItems, offsetof(FrameResOrderStruct, aItems)}, {44, 8, kItems, offsetof(FrameResOrderStruct, bItems)}}};
// The order of the entries is the order of the tails in the value, not that of the counts: the
// count at byte 56 comes first in the fixed part, but its 24-byte items are stored last. Sorting
// the entries by offset would misread stored values. Nine tails is also the size of the counts
// arrays in WriteLarge and ReadLarge, which must grow with any longer layout.
constexpr LargeLayout kLargeSubArea = {112,
                                       29,
                                       9,
                                       {{60, 8, kItems, offsetof(SubAreaStruct, c1Items)},
                                        {64, 8, kItems, offsetof(SubAreaStruct, c2Items)},
                                        {68, 8, kItems, offsetof(SubAreaStruct, c3Items)},
                                        {72, 8, kItems, offsetof(SubAreaStruct, c4Items)},
                                        {76, 8, kItems, offsetof(SubAreaStruct, c5Items)},
                                        {80, 8, kItems, offsetof(SubAreaStruct, c6Items)},
                                        {84, 8, kItems, offsetof(SubAreaStruct, c7Items)},
                                        {88, 8, kItems, offsetof(SubAreaStruct, c8Items)},
                                        {56, 24, kItems, offsetof(SubAreaStruct, mItems)}}};
// Here too the first count, at byte 264, belongs to the tail stored last, the one with 32-byte
// items.
constexpr LargeLayout kLargeDesignSetup = {520,
                                           131,
                                           4,
                                           {{268, 8, kItems, offsetof(DesignSetupStruct, aItems)},
                                            {272, 8, kItems, offsetof(DesignSetupStruct, bItems)},
                                            {276, 8, kItems, offsetof(DesignSetupStruct, cItems)},
                                            {264, 32, kItems, offsetof(DesignSetupStruct, dItems)}}};
// With 1 item of 8 bytes and 2 of 32 the value has 17 + 2 + 16 = 35 words. The 8-byte items come
// first although their count is the later one.
constexpr LargeLayout kLargeDesignResOrder = {64,
                                              17,
                                              2,
                                              {{60, 8, kItems, offsetof(DesignResOrderStruct, aItems)},
                                               {56, 32, kItems, offsetof(DesignResOrderStruct, bItems)}}};
// A packed text: 5 characters give 11 + 2 = 13 words, and 8 characters give the same 13.
constexpr LargeLayout kLargeTrafTrackPosRes = {40, 11, 1, {{36, 1, kText, offsetof(TrafTrackPosResStruct, text)}}};
// Layouts whose tails hold 4-byte items grow by exactly one word per item.
constexpr LargeLayout kLargeModel = {
    136, 35, 2, {{128, 4, kItems, offsetof(ModelStruct, aItems)}, {132, 4, kItems, offsetof(ModelStruct, bItems)}}};
constexpr LargeLayout kLargeCalcGroup = {128, 33, 1, {{124, 4, kItems, offsetof(CalcGroupStruct, nItems)}}};
constexpr LargeLayout kLargeSortCombLine = {152, 39, 1, {{148, 4, kItems, offsetof(SortCombLineStruct, nItems)}}};
constexpr LargeLayout kLargeConstrSeq = {136, 35, 1, {{128, 4, kItems, offsetof(ConstrSeqStruct, nItems)}}};
// A text with a word per character: 5 characters give 7 + 5 = 12 words. Declaring it kText would
// make the expected length 9 and ReadLarge would refuse the stored value.
constexpr LargeLayout kLargeCommandString = {24, 7, 1, {{20, 1, kWordText, offsetof(CommandStringStruct, text)}}};

// Keep in type order: type, record, attribute, bytes (of a large record its fixed part), keys,
// mask, shift, tails.
constexpr RecordKind kRecordKinds[] = {
    {1, "StructureStruct", 239, 304, "i0", kDirect, 0, nullptr},
    {2, "RefLineStruct", 236, 720, "i0, i4", kDirect, 0, nullptr},
    {3, "AxisStruct", 237, 136, "i0, i4, 0.0, i8", kShifted, 1, nullptr},
    {4, "KeySectionStruct", 238, 1080, "i0, i4, d8", kDirect, 0, nullptr},
    {5, "ReinfGroupStruct", 241, 328, "i0, i4, d8, i16", kDirect, 0, &kLargeReinfGroup},
    {6, "PrestGroupStruct", 242, 352, "i0, i4, d8, i16", kDirect, 0, nullptr},
    {7, "ShearReinfStruct", 243, 152, "i0, i4, d8, i16", kDirect, 0, &kLargeShearReinf},
    {8, "ShearAreaStruct", 245, 48, "i0, i4, d8, i16", kDirect, 0, nullptr},
    {9, "TorsionAreaStruct", 246, 56, "i0, i4, d8, i16", kDirect, 0, nullptr},
    {10, "ConcrMatParStruct", 247, 328, "i0, i4", kDirect, 0, nullptr},
    {11, "ConcrDesParStruct", 248, 200, "i0, i4", kDirect, 0, nullptr},
    {12, "ReinfMatParStruct", 257, 176, "i0, i4", kDirect, 0, nullptr},
    {13, "ReinfDesParStruct", 249, 240, "i0, i4", kDirect, 0, nullptr},
    {14, "PrestDesParStruct", 258, 240, "i0, i4", kDirect, 0, nullptr},
    {15, "SectDesParStruct", 250, 312, "i0, i4", kDirect, 0, nullptr},
    {16, "ReinfTypeStruct", 251, 64, "i0, i4", kDirect, 0, nullptr},
    {17, "PrestMatParStruct", 259, 176, "i0, i4", kDirect, 0, nullptr},
    {18, "ChartStruct", 260, 576, "i0, i4", kDirect, 0, nullptr},
    {19, "ChartLineStruct", 261, 7312, "i0, i4, 0.0, i8", kShifted, 1, &kLargeChartLine},
    {20, "SectionResStruct", 262, 456, "i0, i4, d8, i16, i20", kDirect, 0, nullptr},
    {21, "PolyLineStruct", 267, 104, "i0, i4, d8, i16", kDirect, 0, nullptr},
    {21, "SectPointStruct", 240, 632, "i0, i4, d8, i16", kSpecial, 0, nullptr},
    {22, "NodeStruct", 268, 216, "i0, i4", kDirect, 0, nullptr},
    {23, "ElementStruct", 269, 208, "i0, i4", kDirect, 0, nullptr},
    {24, "DesignSectStruct", 270, 40, "i0, i4, d8", kDirect, 0, nullptr},
    {25, "SectForceStruct", 271, 104, "i0, i4, d8, i16, i20", kDirect, 0, nullptr},
    {26, "LoadcaseStruct", 272, 272, "i0, i4", kDirect, 0, nullptr},
    {27, "LoadStruct", 273, 88, "i0, i4, 0.0, i8, i12", kShifted, 2, nullptr},
    {28, "LoadfactStruct", 274, 72, "i0, i4, 0.0, i8", kShifted, 1, nullptr},
    {29, "LoadcombStruct", 275, 272, "i0, i4", kDirect, 0, nullptr},
    {30, "NodeDisplaceStruct", 276, 88, "i0, i4, 0.0, i8, i12", kShifted, 2, nullptr},
    {31, "NodeReactionStruct", 277, 64, "i0, i4, 0.0, i8, i12", kShifted, 2, nullptr},
    {32, "TrafLineStruct", 278, 136, "i0, i4", kDirect, 0, nullptr},
    {33, "TrafLineElemStruct", 279, 96, "i0, i4, 0.0, i8", kShifted, 1, nullptr},
    {34, "TrafLoadStruct", 280, 120, "i0, i4", kDirect, 0, nullptr},
    {35, "TrafTrackStruct", 281, 168, "i0, i4, 0.0, i8", kDirect, 0, nullptr},
    {36, "FrameDocStruct", 282, 2104, "i0, i4", kDirect, 0, nullptr},
    {37, "FrameDocTextStruct", 283, 128, "i0, i4, 0.0, i8", kShifted, 1, nullptr},
    {38, "FrameDocPlotStruct", 284, 752, "i0, i4, 0.0, i8, i12", kShifted, 2, &kLargeFrameDocPlot},
    {39, "ReinfGroupResStruct", 285, 176, "i0, i4, d8, i16, i20, i24", kDirect, 0, nullptr},
    {40, "PrestGroupResStruct", 286, 144, "i0, i4, d8, i16, i20, i24", kDirect, 0, nullptr},
    {41, "ShearReinfResStruct", 287, 104, "i0, i4, d8, i16, i20, i24", kDirect, 0, nullptr},
    {42, "TorsionAreaResStruct", 288, 128, "i0, i4, d8, i16, i20, i24", kDirect, 0, nullptr},
    {43, "FrameResOrderStruct", 289, 48, "i0, i4, 0.0, i8", kShifted, 1, &kLargeFrameResOrder},
    {44, "ShearAreaResStruct", 290, 144, "i0, i4, d8, i16, i20, i24", kDirect, 0, nullptr},
    {45, "LoadInpStruct", 291, 96, "i0, i4, 0.0, i8", kShifted, 1, nullptr},
    {46, "ShearReinfTypeStruct", 295, 48, "i0, i4", kDirect, 0, nullptr},
    {47, "SubAreaResStruct", 298, 152, "i0, i4, d8, i16, i20, i24", kDirect, 0, nullptr},
    {48, "SubAreaStruct", 299, 112, "i0, i4, d8, i16", kDirect, 0, &kLargeSubArea},
    {49, "DesignSetupStruct", 300, 520, "i0, i4", kDirect, 0, &kLargeDesignSetup},
    {50, "HorSegmentStruct", 0, 88, "i0, i4", kSpecial, 0, nullptr},
    {50, "VerSegmentStruct", 0, 56, "i0, i4", kSpecial, 0, nullptr},
    {51, "CoordStruct", 0, 48, "i0, i4", kSpecial, 0, nullptr},
    {52, "DesignDocStruct", 304, 2008, "i0, i4", kDirect, 0, nullptr},
    {53, "DesignDocTextStruct", 305, 128, "i0, i4, 0.0, i8", kShifted, 1, nullptr},
    {54, "DesignDocPlotStruct", 306, 432, "i0, i4, 0.0, i8, i12", kShifted, 2, nullptr},
    {55, "DesignResOrderStruct", 307, 64, "i0, i4, 0.0, i8", kShifted, 1, &kLargeDesignResOrder},
    {56, "TrafTrackPosResStruct", 313, 40, "i0, i4, d8, i16, i20, i24", kDirect, 0, &kLargeTrafTrackPosRes},
    {57, "ModelStruct", 316, 136, "i0, i4", kDirect, 0, &kLargeModel},
    {58, "ModelModifyStruct", 317, 192, "i0, i4, 0.0, i8", kShifted, 1, nullptr},
    {59, "CalcGroupStruct", 318, 128, "i0, i4", kDirect, 0, &kLargeCalcGroup},
    {60, "AnalysisStruct", 319, 224, "i0, i4", kDirect, 0, nullptr},
    {61, "SortCombStruct", 320, 128, "i0, i4", kDirect, 0, nullptr},
    {62, "SortCombLineStruct", 321, 152, "i0, i4", kDirect, 0, &kLargeSortCombLine},
    {63, "TrafLineInpStruct", 322, 104, "i0, i4, 0.0, i8", kDirect, 0, nullptr},
    {64, "GovSortCombStruct", 323, 104, "i0, i4, d8, i16", kDirect, 0, nullptr},
    {65, "SortLoadFactStruct", 324, 72, "i0, i4, 0.0, i8", kShifted, 1, nullptr},
    {66, "EigenModeStruct", 325, 32, "i0, i4, 0.0, i8", kShifted, 1, nullptr},
    {67, "EigenModeDisplStruct", 326, 88, "i0, i4, 0.0, i8, i12", kShifted, 2, nullptr},
    {68, "MassStruct", 327, 96, "i0, i4, 0.0, i8", kShifted, 1, nullptr},
    {69, "AxialStruct", 328, 96, "i0, i4, 0.0, i8", kShifted, 2, nullptr},
    {70, "FramePlotInfoStruct", 329, 288, "i0, i4, 0.0, i8, i12, i16", kShifted, 3, nullptr},
    {71, "FramePlotDataStruct", 330, 184, "i0, i4, 0.0, i8, i12, i16", kShifted, 3, nullptr},
    {72, "DynLoadStruct", 331, 144, "i0, i4, 0.0, i8", kShifted, 1, nullptr},
    {73, "ModelElemResStruct", 332, 128, "i0, i4, 0.0, i8", kShifted, 1, nullptr},
    {74, "NodeAccelStruct", 333, 88, "i0, i4, 0.0, i8, i12", kShifted, 2, nullptr},
    {75, "LoadcaseModeResStruct", 334, 144, "i0, i4, 0.0, i8, i12", kShifted, 2, nullptr},
    {76, "WindSpectraStruct", 335, 400, "i0, i4", kDirect, 0, nullptr},
    {77, "EarthquakeSpectraStruct", 336, 1120, "i0, i4", kDirect, 0, nullptr},
    {78, "ConstrSeqStruct", 337, 136, "i0, i4", kDirect, 0, &kLargeConstrSeq},
    {79, "CommandInputStruct", 342, 200, "i0, i4", kShifted, 1, nullptr},
    {80, "CreepCombStruct", 340, 120, "i0, i4", kDirect, 0, nullptr},
    {81, "CreepLoadFactStruct", 341, 72, "i0, i4, 0.0, i8", kShifted, 1, nullptr},
    {82, "CommandStringStruct", 343, 24, "i0, i4", kDirect, 0, &kLargeCommandString},
    {83, "CompAppStruct", 344, 16, "i0, i4", kDirect, 0, nullptr},
    {84, "WindAreaStruct", 346, 168, "i0, i4, 0.0, i8", kShifted, 1, nullptr},
    {85, "TendonStruct", 347, 680, "i0, i4", kDirect, 0, nullptr},
    {86, "TendonLossStruct", 348, 256, "i0, i4", kDirect, 0, nullptr},
    {88, "TendonGeomStruct", 350, 176, "i0, i4, 0.0, i8, i12", kShifted, 1, nullptr},
    {89, "BufferStruct", 351, 320, "i0, i4, 0.0, i8", kShifted, 1, nullptr},
    {90, "BucklingModeStruct", 352, 32, "i0, i4, 0.0, i8", kShifted, 1, nullptr},
    {91, "BucklingModeDisplStruct", 353, 88, "i0, i4, 0.0, i8, i12", kShifted, 1, nullptr},
    {92, "SteelMatParStruct", 354, 248, "i0, i4", kDirect, 0, nullptr},
    {93, "SteelDesParStruct", 355, 216, "i0, i4", kDirect, 0, nullptr},
    {94, "SectLineElemStruct", 356, 248, "i0, i4, d8, i16", kDirect, 0, nullptr},
    {95, "SectAreaElemStruct", 357, 744, "i0, i4, d8, i16", kDirect, 0, nullptr},
    {96, "CoordSysStruct", 358, 192, "i0, i4", kDirect, 0, nullptr},
    {97, "RoadProfileStruct", 359, 264, "i0, i4, 0.0, i8", kShifted, 1, nullptr},
    {98, "DesignPlotInfoStruct", 360, 288, "i0, i4, 0.0, i8, i12, i16", kShifted, 1, nullptr},
    {99, "DesignPlotDataStruct", 361, 184, "i0, i4, 0.0, i8, i12, i16", kShifted, 1, nullptr},
    {100, "AnalysisSetupStruct", 345, 256, "i0, i4", kDirect, 0, nullptr},
};

// Usable in constant expressions, which std::strcmp is not, so the size checks below can look up
// rows by name while compiling.
constexpr bool SameText(const char* a, const char* b) {
    while (*a != '\0' && *a == *b) ++a, ++b;
    // The loop stops at the first difference or at the end of a, so the texts are equal only if
    // both stand on their zero byte. A name that is just the beginning of another does not match
    // it.
    return *a == *b;
}

// The size the table gives a record: the whole struct, or the part before its tail pointers.
constexpr int TableBytes(const char* record) {
    // The search goes by name and not by type, because types 21 and 50 each have two rows with
    // different sizes.
    for (const RecordKind& k : kRecordKinds)
        if (SameText(k.record, record)) return k.bytes;
    // No struct has this size, so a check on a name missing from the table fails to compile.
    return -1;
}
// A struct with tails is recognised by its member kTails. Its pointers mean nothing in a base and
// are left out: with 8-byte pointers, a struct with three of them and a fixed part of 752 bytes
// has a sizeof of 776. This holds only while the pointers are the last members and no padding
// follows them.
template <class R> constexpr int StoredBytes() {
    if constexpr (requires { R::kTails; })
        return static_cast<int>(sizeof(R) - R::kTails * sizeof(void*));
    else
        return static_cast<int>(sizeof(R));
}
// The record operations copy kind.bytes to and from a caller's struct through void pointers, where
// nothing else checks the size. A member added to a struct without a change of its row stops the
// build here instead of overrunning or cutting off the record. A new row needs its own check,
// since none is derived from the table.
static_assert(TableBytes("StructureStruct") == StoredBytes<StructureStruct>());
static_assert(TableBytes("RefLineStruct") == StoredBytes<RefLineStruct>());
static_assert(TableBytes("AxisStruct") == StoredBytes<AxisStruct>());
static_assert(TableBytes("KeySectionStruct") == StoredBytes<KeySectionStruct>());
// For a large record this compares only the row's byte count. The fixed part named in its
// LargeLayout must be kept equal to it by hand.
static_assert(TableBytes("ReinfGroupStruct") == StoredBytes<ReinfGroupStruct>());
static_assert(TableBytes("PrestGroupStruct") == StoredBytes<PrestGroupStruct>());
static_assert(TableBytes("ShearReinfStruct") == StoredBytes<ShearReinfStruct>());
static_assert(TableBytes("ShearAreaStruct") == StoredBytes<ShearAreaStruct>());
static_assert(TableBytes("TorsionAreaStruct") == StoredBytes<TorsionAreaStruct>());
static_assert(TableBytes("ConcrMatParStruct") == StoredBytes<ConcrMatParStruct>());
static_assert(TableBytes("ConcrDesParStruct") == StoredBytes<ConcrDesParStruct>());
static_assert(TableBytes("ReinfMatParStruct") == StoredBytes<ReinfMatParStruct>());
static_assert(TableBytes("ReinfDesParStruct") == StoredBytes<ReinfDesParStruct>());
static_assert(TableBytes("PrestDesParStruct") == StoredBytes<PrestDesParStruct>());
static_assert(TableBytes("SectDesParStruct") == StoredBytes<SectDesParStruct>());
static_assert(TableBytes("ReinfTypeStruct") == StoredBytes<ReinfTypeStruct>());
static_assert(TableBytes("PrestMatParStruct") == StoredBytes<PrestMatParStruct>());
static_assert(TableBytes("ChartStruct") == StoredBytes<ChartStruct>());
static_assert(TableBytes("ChartLineStruct") == StoredBytes<ChartLineStruct>());
static_assert(TableBytes("SectionResStruct") == StoredBytes<SectionResStruct>());
// This record and the next share type 21. The first belongs to an object, the second is attribute
// 240 of a point.
static_assert(TableBytes("PolyLineStruct") == StoredBytes<PolyLineStruct>());
static_assert(TableBytes("SectPointStruct") == StoredBytes<SectPointStruct>());
static_assert(TableBytes("NodeStruct") == StoredBytes<NodeStruct>());
static_assert(TableBytes("ElementStruct") == StoredBytes<ElementStruct>());
static_assert(TableBytes("DesignSectStruct") == StoredBytes<DesignSectStruct>());
static_assert(TableBytes("SectForceStruct") == StoredBytes<SectForceStruct>());
static_assert(TableBytes("LoadcaseStruct") == StoredBytes<LoadcaseStruct>());
static_assert(TableBytes("LoadStruct") == StoredBytes<LoadStruct>());
static_assert(TableBytes("LoadfactStruct") == StoredBytes<LoadfactStruct>());
static_assert(TableBytes("LoadcombStruct") == StoredBytes<LoadcombStruct>());
static_assert(TableBytes("NodeDisplaceStruct") == StoredBytes<NodeDisplaceStruct>());
static_assert(TableBytes("NodeReactionStruct") == StoredBytes<NodeReactionStruct>());
static_assert(TableBytes("TrafLineStruct") == StoredBytes<TrafLineStruct>());
static_assert(TableBytes("TrafLineElemStruct") == StoredBytes<TrafLineElemStruct>());
static_assert(TableBytes("TrafLoadStruct") == StoredBytes<TrafLoadStruct>());
static_assert(TableBytes("TrafTrackStruct") == StoredBytes<TrafTrackStruct>());
static_assert(TableBytes("FrameDocStruct") == StoredBytes<FrameDocStruct>());
static_assert(TableBytes("FrameDocTextStruct") == StoredBytes<FrameDocTextStruct>());
static_assert(TableBytes("FrameDocPlotStruct") == StoredBytes<FrameDocPlotStruct>());
static_assert(TableBytes("ReinfGroupResStruct") == StoredBytes<ReinfGroupResStruct>());
static_assert(TableBytes("PrestGroupResStruct") == StoredBytes<PrestGroupResStruct>());
static_assert(TableBytes("ShearReinfResStruct") == StoredBytes<ShearReinfResStruct>());
static_assert(TableBytes("TorsionAreaResStruct") == StoredBytes<TorsionAreaResStruct>());
static_assert(TableBytes("FrameResOrderStruct") == StoredBytes<FrameResOrderStruct>());
static_assert(TableBytes("ShearAreaResStruct") == StoredBytes<ShearAreaResStruct>());
static_assert(TableBytes("LoadInpStruct") == StoredBytes<LoadInpStruct>());
static_assert(TableBytes("ShearReinfTypeStruct") == StoredBytes<ShearReinfTypeStruct>());
static_assert(TableBytes("SubAreaResStruct") == StoredBytes<SubAreaResStruct>());
static_assert(TableBytes("SubAreaStruct") == StoredBytes<SubAreaStruct>());
static_assert(TableBytes("DesignSetupStruct") == StoredBytes<DesignSetupStruct>());
// The kSpecial rows without an attribute number are checked as well, although QuObjRecord does not
// serve them.
static_assert(TableBytes("HorSegmentStruct") == StoredBytes<HorSegmentStruct>());
static_assert(TableBytes("VerSegmentStruct") == StoredBytes<VerSegmentStruct>());
static_assert(TableBytes("CoordStruct") == StoredBytes<CoordStruct>());
static_assert(TableBytes("DesignDocStruct") == StoredBytes<DesignDocStruct>());
static_assert(TableBytes("DesignDocTextStruct") == StoredBytes<DesignDocTextStruct>());
static_assert(TableBytes("DesignDocPlotStruct") == StoredBytes<DesignDocPlotStruct>());
static_assert(TableBytes("DesignResOrderStruct") == StoredBytes<DesignResOrderStruct>());
static_assert(TableBytes("TrafTrackPosResStruct") == StoredBytes<TrafTrackPosResStruct>());
static_assert(TableBytes("ModelStruct") == StoredBytes<ModelStruct>());
static_assert(TableBytes("ModelModifyStruct") == StoredBytes<ModelModifyStruct>());
static_assert(TableBytes("CalcGroupStruct") == StoredBytes<CalcGroupStruct>());
static_assert(TableBytes("AnalysisStruct") == StoredBytes<AnalysisStruct>());
static_assert(TableBytes("SortCombStruct") == StoredBytes<SortCombStruct>());
static_assert(TableBytes("SortCombLineStruct") == StoredBytes<SortCombLineStruct>());
static_assert(TableBytes("TrafLineInpStruct") == StoredBytes<TrafLineInpStruct>());
static_assert(TableBytes("GovSortCombStruct") == StoredBytes<GovSortCombStruct>());
static_assert(TableBytes("SortLoadFactStruct") == StoredBytes<SortLoadFactStruct>());
static_assert(TableBytes("EigenModeStruct") == StoredBytes<EigenModeStruct>());
static_assert(TableBytes("EigenModeDisplStruct") == StoredBytes<EigenModeDisplStruct>());
static_assert(TableBytes("MassStruct") == StoredBytes<MassStruct>());
static_assert(TableBytes("AxialStruct") == StoredBytes<AxialStruct>());
static_assert(TableBytes("FramePlotInfoStruct") == StoredBytes<FramePlotInfoStruct>());
static_assert(TableBytes("FramePlotDataStruct") == StoredBytes<FramePlotDataStruct>());
static_assert(TableBytes("DynLoadStruct") == StoredBytes<DynLoadStruct>());
static_assert(TableBytes("ModelElemResStruct") == StoredBytes<ModelElemResStruct>());
static_assert(TableBytes("NodeAccelStruct") == StoredBytes<NodeAccelStruct>());
static_assert(TableBytes("LoadcaseModeResStruct") == StoredBytes<LoadcaseModeResStruct>());
static_assert(TableBytes("WindSpectraStruct") == StoredBytes<WindSpectraStruct>());
static_assert(TableBytes("EarthquakeSpectraStruct") == StoredBytes<EarthquakeSpectraStruct>());
static_assert(TableBytes("ConstrSeqStruct") == StoredBytes<ConstrSeqStruct>());
static_assert(TableBytes("CommandInputStruct") == StoredBytes<CommandInputStruct>());
static_assert(TableBytes("CreepCombStruct") == StoredBytes<CreepCombStruct>());
static_assert(TableBytes("CreepLoadFactStruct") == StoredBytes<CreepLoadFactStruct>());
static_assert(TableBytes("CommandStringStruct") == StoredBytes<CommandStringStruct>());
static_assert(TableBytes("CompAppStruct") == StoredBytes<CompAppStruct>());
static_assert(TableBytes("WindAreaStruct") == StoredBytes<WindAreaStruct>());
static_assert(TableBytes("TendonStruct") == StoredBytes<TendonStruct>());
static_assert(TableBytes("TendonLossStruct") == StoredBytes<TendonLossStruct>());
static_assert(TableBytes("TendonGeomStruct") == StoredBytes<TendonGeomStruct>());
static_assert(TableBytes("BufferStruct") == StoredBytes<BufferStruct>());
static_assert(TableBytes("BucklingModeStruct") == StoredBytes<BucklingModeStruct>());
static_assert(TableBytes("BucklingModeDisplStruct") == StoredBytes<BucklingModeDisplStruct>());
static_assert(TableBytes("SteelMatParStruct") == StoredBytes<SteelMatParStruct>());
static_assert(TableBytes("SteelDesParStruct") == StoredBytes<SteelDesParStruct>());
static_assert(TableBytes("SectLineElemStruct") == StoredBytes<SectLineElemStruct>());
static_assert(TableBytes("SectAreaElemStruct") == StoredBytes<SectAreaElemStruct>());
static_assert(TableBytes("CoordSysStruct") == StoredBytes<CoordSysStruct>());
static_assert(TableBytes("RoadProfileStruct") == StoredBytes<RoadProfileStruct>());
static_assert(TableBytes("DesignPlotInfoStruct") == StoredBytes<DesignPlotInfoStruct>());
static_assert(TableBytes("DesignPlotDataStruct") == StoredBytes<DesignPlotDataStruct>());
static_assert(TableBytes("AnalysisSetupStruct") == StoredBytes<AnalysisSetupStruct>());

// Copied rather than read through a cast pointer, so the bytes need no int alignment and the read
// breaks no aliasing rule.
int32_t Int(const void* bytes, int offset) {
    int32_t v;
    std::memcpy(&v, static_cast<const unsigned char*>(bytes) + offset, 4);
    return v;
}

// The words a tail of `count` items takes in the value.
int64_t TailWords(const RecordTail& t, int64_t count) {
    // A negative count takes no room, the same as an empty tail.
    if (count <= 0) return 0;
    switch (t.kind) {
    // Rounded up to whole words, so that the next tail starts on a word boundary: 1 to 4
    // characters take 1 word, 5 take 2.
    case TailKind::kText: return (count + 3) / 4;
    case TailKind::kWordText: return count;
    // The item sizes in the layouts are multiples of 4, so the division leaves no remainder: 3
    // items of 8 bytes are 6 words.
    default: return count * t.itemBytes / 4;
    }
}

// The bytes of a tail's items that are stored (a text's characters).
int64_t TailBytes(const RecordTail& t, int64_t count) {
    // For texts this can be less than 4 * TailWords. The difference is padding, which WriteLarge
    // leaves zero and ReadLarge does not hand back.
    return count <= 0 ? 0 : t.kind == TailKind::kItems ? count * t.itemBytes : count;
}

// Takes the pointer out of the struct by its offset, so one routine serves every large record
// type. The caller may have left it null, and both users test for that.
void* TailPointer(const void* rec, const RecordTail& t) {
    void* p = nullptr;
    std::memcpy(&p, static_cast<const unsigned char*>(rec) + t.pointerOffset, sizeof p);
    return p;
}

}  // namespace

// The span looks into the constant table, so it and pointers to its elements stay valid for the
// whole run.
std::span<const RecordKind> RecordKinds() { return kRecordKinds; }

// Settles type 21, which has two rows: on a point the one with attribute 240, otherwise
// PolyLineStruct. Types 50 and 51 have only kSpecial rows without that attribute and so give null,
// as does a number with no row, such as 87. Callers must test the result.
const RecordKind* FindRecordKind(int type, bool onPoint) {
    for (const RecordKind& k : kRecordKinds)
        if (k.type == type && (onPoint ? k.attribute == 240 : k.mask != kSpecial)) return &k;
    return nullptr;
}

// The length word a value must carry for these counts. WriteLarge stores it and ReadLarge demands
// it, so both must go through this one calculation. The array counts needs an entry for each tail
// of the layout, in the layout's order.
int64_t LargeValueWords(const LargeLayout& layout, const int64_t* counts) {
    int64_t words = layout.baseWords;
    for (int t = 0; t < layout.tailCount; ++t) words += TailWords(layout.tails[t], counts[t]);
    return words;
}

// --- Keys

CqStructure::RecordKeys CqStructure::KeysOf(const RecordKind& kind, const void* rec) {
    RecordKeys keys;
    const auto* bytes = static_cast<const unsigned char*>(rec);
    // Key i of the table goes to number i + 1. For "i0, i4, d8, i16" bytes 0 and 4 fill k[1] and
    // k[2], the double at byte 8 fills k3, and byte 16 fills k[4]. The constant 0.0 copies
    // nothing, so k3 keeps its initial value, and i8 after it still becomes k[4].
    for (int i = 0; i < kind.keyCount; ++i) {
        const RecordKey& k = kind.keys[i];
        if (k.kind == 'd')
            std::memcpy(&keys.k3, bytes + k.offset, 8);
        else if (k.kind == 'i')
            std::memcpy(&keys.k[i + 1], bytes + k.offset, 4);
    }
    return keys;
}

// Gives 0 when no MemID could be built. The two lengths are required by the call but not used.
// Different keys can yield one MemID, since it keeps 16 bits of an integer key: 1 and 65537 look
// the same in it, which is why the full keys are compared after a lookup.
int CqStructure::BuildMemId(const RecordKind& kind, const RecordKeys& keys, char* memid) {
    int codelen = 0, prefixlen = 0;
    return QuObjIDConstructModel(kind.type, 1, keys.k[1], keys.k[2], keys.k3, keys.k[4], keys.k[5], keys.k[6], &codelen,
                                 &prefixlen, memid);
}

// With held null all keys are compared, otherwise only those whose entry is nonzero. Both records
// need to be valid only as far as their keys reach, so a 32-byte key buffer can stand in for a
// whole record.
bool CqStructure::SameStoredKeys(const RecordKind& kind, const void* stored, const void* rec, const int* held) const {
    const int used = std::min(kind.keyCount, KeyCount(kind.type));
    const auto* a = static_cast<const unsigned char*>(stored);
    const auto* b = static_cast<const unsigned char*>(rec);
    for (int i = 0; i < used; ++i) {
        const RecordKey& k = kind.keys[i];
        // The constant key 3 has no bytes of its own in the record, so there is nothing to
        // compare.
        if (k.kind == 'z' || (held && held[i] == 0)) continue;
        // Doubles are compared by their bits, not by value or with a tolerance: a station stored
        // as 0.0 does not match -0.0.
        if (std::memcmp(a + k.offset, b + k.offset, k.kind == 'd' ? 8 : 4) != 0) return false;
    }
    return true;
}

// Makes the record attribute of the current object current (a fixed one read into the attribute
// buffer).
bool CqStructure::FindRecordAttribute(const RecordKind& kind) {
    // For a fixed record, success also means that AttributeBuffer holds the value, and both
    // ReadStoredKeys and ReadRecord rely on this.
    if (!kind.IsLarge()) return QuFindFixedObjAttr(kind.attribute) == 1;
    long length = 0;
    // A large attribute is only located here; its words are fetched later by the calls that read
    // the current large attribute.
    return QuFindAttrType(1, kind.attribute, &length) == 1;
}

// Brings the leading bytes of the current object's record, enough for its keys. out must have room
// for kKeyBytes and should be zeroed by the caller, because a short fixed record fills only its
// own length.
bool CqStructure::ReadStoredKeys(const RecordKind& kind, unsigned char* out) {
    if (!FindRecordAttribute(kind)) return false;
    if (!kind.IsLarge()) {
        // The first word of the buffer is the length word, hence + 1. The smaller size matters for
        // records shorter than the key area, such as CompAppStruct with 16 bytes.
        std::memcpy(out, AttributeBuffer() + 1, static_cast<size_t>(std::min(kKeyBytes, kind.bytes)));
        return true;
    }
    int keyEnd = 0;
    // Eight bytes are allowed for each key, whether int or double, so this is an upper bound. Keys
    // "i0, i4" give 12 bytes and 4 words to read; a last key at i24 gives 32 bytes and 9 words,
    // just the size of head.
    for (int i = 0; i < kind.keyCount; ++i) keyEnd = std::max(keyEnd, kind.keys[i].offset + 8);
    const int words = 1 + std::min(kKeyBytes, keyEnd) / 4;
    int32_t head[1 + kKeyBytes / 4] = {};
    // A value whose own length word is smaller than the part asked for cannot hold the keys, and
    // counts as unreadable.
    if (!QuReadPartOfCurrLargeAttr(words, head) || head[0] < words) return false;
    // Words beyond those read are still zero from the initialisation, so copying the full 32 bytes
    // is defined for short key lists too.
    std::memcpy(out, head + 1, kKeyBytes);
    return true;
}

// True only when an object was found and its keys really differ. If no MemID can be built, no
// object has it or its record cannot be read, the answer is false and the operation goes on to
// give its own result. The lookup moves the current object.
bool CqStructure::StoredUnderOtherKeys(const RecordKind& kind, const RecordKeys& keys, const void* rec) {
    char memid[25] = {};
    unsigned char stored[kKeyBytes] = {};
    if (!BuildMemId(kind, keys, memid) || !QuFindAndReadObjectWithMemID(memid) || !ReadStoredKeys(kind, stored))
        return false;
    // No mask is passed: an update or delete names one object by all its keys.
    return !SameStoredKeys(kind, stored, rec);
}

// --- The QuObj operation

int CqStructure::QuObjRecord(const RecordKind& kind, int op, int* mask, long* code1, long* code2, void* rec) {
    if (kind.mask == kSpecial) return kNothing;
    const RecordKeys keys = KeysOf(kind, rec);
    int shifted[10] = {};
    // held is what the dispatcher gets. It stays null for a kDirect record without a mask, which
    // also skips the key comparison of the steps below, but for a kShifted record it is never
    // null.
    int* held = mask;
    if (kind.mask == kShifted) {
        // Key 3 of these records is always the double 0: it is held, and the caller's entries from
        // the third on reach keys 4 onward.
        shifted[0] = mask ? mask[0] : 0;
        shifted[1] = mask ? mask[1] : 0;
        shifted[2] = 1;
        // With shift 1 the caller's {1, 0, 1} becomes {1, 0, 1, 1}, and with shift 2 {1, 1, 0, 1}
        // becomes {1, 1, 1, 0, 1}. The shift is thus the number of caller entries taken after the
        // second.
        for (int i = 0; i < kind.shift && 3 + i < 10; ++i) shifted[3 + i] = mask ? mask[2 + i] : 0;
        held = shifted;
    }
    // These operations change or remove what the MemID finds. Without the test an update for key
    // 65537 could land on the object stored under key 1. It must come before the dispatcher runs,
    // as a delete cannot be taken back afterwards.
    if ((op == kUpdate || op == kDeleteWithoutIndex || op == kDelete) && StoredUnderOtherKeys(kind, keys, rec)) {
        // The refusal returns without reaching the dispatcher, so the cut and copy marks are
        // cleared here and a later paste does not act on them.
        m_cut = m_copy = false;
        qugerr(kOtherObject);
        return kNothing;
    }
    // Mask, codes and type stay the same for the whole operation; only the operation code and the
    // keys vary between the first call and the further steps.
    const auto run = [&](int code, const RecordKeys& k) {
        return QuMemObjectFunc(code, held, code1, code2, kind.type, k.k[1], k.k[2], k.k3, k.k[4], k.k[5], k.k[6]);
    };
    // The range test needs the codes for first, next, previous and last to be consecutive.
    if (op >= kFirst && op <= kLast) {
        // One counter for each type, kept between calls, so walks over different types do not
        // disturb each other while two walks over the same type share a count.
        long long& steps = m_steps[kind.type];
        // Next and previous both add to the count, and only first or last starts it again. A
        // caller that begins each walk with one of these gets the full allowance.
        steps = op == kFirst || op == kLast ? 0 : steps + 1;
        int objects = 0;
        quanhp(&objects);
        // With 10 objects in the base the tenth step after a first is still allowed and the
        // eleventh is refused.
        if (steps > objects) {
            // The step order of the directory comes back on itself: the walk ends here.
            qugerr(kStepsPastEnd);
            return kNothing;
        }
    }
    // The answer is either final or one of kWriteRecord, kRewriteRecord and kReadRecord, which
    // leave the record part of the work to the switch below.
    int r = run(op, keys);
    // Set when the record attribute of the object reached is current already (a fixed one in the
    // attribute buffer): the read below need not find it again.
    bool current = false;
    // A step holds keys by their low 16 bits: an object whose held keys differ in full is another
    // caller's, and the step goes on past it.
    if (held && op >= kFirst && op <= kLast) {
        // The keys the step holds: a leading run that reaches the last key's parent holds keys 1 to
        // n - 1 and lets the last go; a shorter one holds its keys and every later nonzero entry.
        const int n = KeyCount(kind.type);
        // Counts the leading nonzero entries and stops at the first zero, so a later nonzero entry
        // does not lengthen the run.
        int count = 0;
        while (count < 6 && held[count] != 0) ++count;
        int holds[10] = {};
        // With n = 4, {1, 1, 1, 0} and {1, 1, 1, 1} both hold keys 1 to 3 and leave the last free,
        // while {1, 0, 0, 1} has a run of 1 and holds keys 1 and 4. Comparing a key the step
        // leaves free would wrongly reject every neighbour.
        for (int i = 0; i < n; ++i) holds[i] = count >= n - 1 ? i < n - 1 : i < count || held[i] != 0;
        // After a first the search goes forward and after a last backward. Repeating the original
        // code would reach the same object again.
        const int onward = op == kFirst ? kNext : op == kLast ? kPrevious : op;
        // Each further step goes on from the object passed (its MemID, as its own keys give it).
        unsigned char stored[kKeyBytes + 8] = {};
        int objects = 0;
        quanhp(&objects);
        // The count ends the loop even if the directory leads in a circle. The loop also ends when
        // the dispatcher answers something other than kReadRecord, and that answer is then
        // returned.
        for (int passed = 0; r == kReadRecord && passed <= objects; ++passed) {
            if (!ReadStoredKeys(kind, stored)) break;
            // rec still holds the caller's keys at this point, since nothing is copied into it
            // before ReadRecord.
            if (SameStoredKeys(kind, stored, rec, holds)) {
                // ReadStoredKeys has just made this attribute current, and no other lookup happens
                // between here and ReadRecord.
                current = true;
                break;
            }
            // Starting from the caller's keys instead would find the same unwanted object on every
            // pass.
            r = run(onward, KeysOf(kind, stored));
        }
    }
    switch (r) {
    case kWriteRecord: QuAttrRecord(kind, 1, rec); return kDone;
    // An object can exist without its record attribute. Then the record is written as new (1),
    // otherwise over the one just made current (-1).
    case kRewriteRecord: QuAttrRecord(kind, FindRecordAttribute(kind) ? -1 : 1, rec); return kDone;
    case kReadRecord: return ReadRecord(kind, op, rec, current);
    default: return r;
    }
}

// After the dispatcher read an object: its record into rec. An exact read (get) takes it only
// from an object stored under the caller's full keys. `current`: the record attribute of the
// object is current already.
int CqStructure::ReadRecord(const RecordKind& kind, int op, void* rec, bool current) {
    // An object reached without the attribute of this kind gives kNothing and leaves rec as it
    // was.
    if (!current && !FindRecordAttribute(kind)) return kNothing;
    // Steps need no test here, because the keys they hold were compared in QuObjRecord and the
    // others are meant to change.
    const bool exact = op == kGet;
    if (!kind.IsLarge()) {
        const int32_t* value = AttributeBuffer() + 1;
        // Compared before the copy: afterwards rec would hold the stored keys and would always
        // agree.
        if (exact && !SameStoredKeys(kind, value, rec)) return kNothing;
        std::memcpy(rec, value, static_cast<size_t>(kind.bytes));
        return kDone;
    }
    // A large record without tails comes whole; one with tails brings its fixed part, whose counts
    // tell the caller how much to allocate before QuAttr mode 0 brings the tails.
    if (!kind.HasTails()) return ReadLarge(kind, true, rec, exact) ? kDone : kNothing;
    // Here kReadRecord tells the caller that the work is only half done: allocate the tails by the
    // counts now in rec, set the pointers, then call QuAttrRecord with mode 0 while this attribute
    // is still current.
    return ReadLarge(kind, false, rec, exact) ? kReadRecord : kNothing;
}

// --- The QuAttr operation

int CqStructure::QuAttrRecord(const RecordKind& kind, int mode, void* rec) {
    if (kind.IsLarge()) {
        // Mode 0 brings the value with its tails, mode 10 the fixed part alone. Neither compares
        // keys, so the caller must have the right attribute current.
        if (mode == 0 || mode == 10) return ReadLarge(kind, mode == 0, rec, false);
        if (mode == 1 || mode == -1) return WriteLarge(kind, mode, rec);
        return 0;
    }
    int32_t* value = AttributeBuffer();
    const int words = kind.bytes / 4;
    // Reads nothing from the base: it copies what AttributeBuffer holds, so the attribute must
    // have been found immediately before, as ReadSectPoint does.
    if (mode == 0) {
        std::memcpy(rec, value + 1, static_cast<size_t>(kind.bytes));
        return 1;
    }
    // Positive modes write a new attribute and negative ones go over the current one. 1 is used
    // for records of objects and 2 for the section point record of a point.
    if (mode != 1 && mode != -1 && mode != 2 && mode != -2) return 0;
    // The length counts itself and the closing zero word. A StructureStruct of 304 bytes has 76
    // words, so the length word is 78 and the zero goes to value[77].
    value[0] = words + 2;
    std::memcpy(value + 1, rec, static_cast<size_t>(kind.bytes));
    value[words + 1] = 0;
    // qludyn reports success as 0, the reverse of what this method answers.
    return qludyn(mode, kind.attribute) == 0 ? 1 : 0;
}

int CqStructure::WriteLarge(const RecordKind& kind, int mode, const void* rec) {
    // Valid only for a kind with a layout; QuAttrRecord tests IsLarge before it calls.
    const LargeLayout& layout = *kind.large;
    int64_t counts[9] = {};
    for (int t = 0; t < layout.tailCount; ++t) counts[t] = std::max(0, Int(rec, layout.tails[t].countOffset));
    const int64_t words = LargeValueWords(layout, counts);
    // Checked in 64 bits and before the allocation, so a huge count in the caller's record neither
    // wraps the length word nor claims the memory.
    if (words > kMaxLargeWords) return qugerr(kLargeTooLong), 0;
    // The zeros are part of the format: text padding, the fill word of a ChartLineStruct and tails
    // without a pointer are never written below and must not hold leftovers.
    std::vector<int32_t> value(static_cast<size_t>(words), 0);
    value[0] = static_cast<int32_t>(words);
    auto* bytes = reinterpret_cast<unsigned char*>(value.data());
    std::memcpy(bytes + 4, rec, static_cast<size_t>(layout.fixedBytes));
    // Byte position of the first tail, after the length word and the fixed part. For
    // ShearReinfStruct it is 4 * (1 + 38) = 156; with 2 items in the first tail the second starts
    // at 164.
    int64_t at = 4 * (1 + int64_t(layout.fixedBytes / 4));
    for (int t = 0; t < layout.tailCount; ++t) {
        const RecordTail& tail = layout.tails[t];
        // A negative count is stored as 0: it stands for an empty tail.
        const int32_t stored = static_cast<int32_t>(counts[t]);
        // This replaces the count copied with the fixed part, so that the stored counts and the
        // length word agree when ReadLarge checks them.
        std::memcpy(bytes + 4 + tail.countOffset, &stored, 4);
        // With a null pointer the count and the room are kept, and the items are stored as zeros.
        if (const void* items = TailPointer(rec, tail))
            std::memcpy(bytes + at, items, static_cast<size_t>(TailBytes(tail, counts[t])));
        // Advances by whole words, not by the bytes copied: a packed text of 5 characters moves
        // the position by 8.
        at += 4 * TailWords(tail, counts[t]);
    }
    QlWriteOrUpdateLargeAttr(mode, kind.attribute, static_cast<long>(words), value.data());
    return GetErrorWord() == 0 ? 1 : 0;
}

// Works in two stages: the length word and fixed part are read and checked on their own, and only
// then is the whole value fetched. rec is changed after all checks have passed, so a refused value
// leaves the caller's keys, counts and arrays untouched.
int CqStructure::ReadLarge(const RecordKind& kind, bool whole, void* rec, bool checkKeys) {
    const LargeLayout& layout = *kind.large;
    const int fixedWords = layout.fixedBytes / 4;
    std::vector<int32_t> head(static_cast<size_t>(1 + fixedWords), 0);
    if (!QuReadPartOfCurrLargeAttr(1 + fixedWords, head.data())) return 0;
    const int32_t length = head[0];
    // A length too short for the fixed part means that the words in head cannot all belong to this
    // value, so the counts are not even looked at.
    bool sound = length >= 1 + fixedWords;
    int64_t counts[9] = {};
    for (int t = 0; t < layout.tailCount && sound; ++t) {
        const RecordTail& tail = layout.tails[t];
        const int32_t stored = Int(head.data() + 1, tail.countOffset);
        // A text of no characters may be stored with any count up to 0; items never below 0.
        if (stored < 0 && tail.kind == kItems) sound = false;
        counts[t] = std::max(0, stored);
        // The caller's arrays were sized by the counts in rec, so rec must still hold them on
        // entry. If rec says 3 and the base holds 5, the read is refused; 2 stored items fit and
        // are accepted.
        if (whole && counts[t] > std::max(0, Int(rec, tail.countOffset))) sound = false;
    }
    // The length must match exactly. A ReinfGroupStruct with 3 items needs 83 + 3 = 86, and 85 or
    // 87 is refused. This also bounds the copies below, since the tails then end within the value.
    if (!sound || LargeValueWords(layout, counts) != length) return qugerr(kLargeUnsound), 0;
    // Other keys are not damage to the base, so this gives 0 without raising an error.
    if (checkKeys && !SameStoredKeys(kind, head.data() + 1, rec)) return 0;
    if (!whole) {
        // Stops before the tail pointers, so those the caller has already set survive.
        std::memcpy(rec, head.data() + 1, static_cast<size_t>(layout.fixedBytes));
        return 1;
    }
    std::vector<int32_t> value(static_cast<size_t>(length), 0);
    if (!QuReadCurrLargeAttr(length, value.data())) return 0;
    std::vector<void*> pointers(static_cast<size_t>(layout.tailCount));
    // Collected while rec is still as the caller gave it, in the layout's order, so that the
    // copying below can go by tail number.
    for (int t = 0; t < layout.tailCount; ++t) pointers[t] = TailPointer(rec, layout.tails[t]);
    const auto* bytes = reinterpret_cast<const unsigned char*>(value.data());
    std::memcpy(rec, bytes + 4, static_cast<size_t>(layout.fixedBytes));
    int64_t at = 4 * (1 + int64_t(fixedWords));
    for (int t = 0; t < layout.tailCount; ++t) {
        const RecordTail& tail = layout.tails[t];
        auto* out = static_cast<unsigned char*>(pointers[t]);
        // A caller that does not want a tail leaves its pointer null. The tail is skipped, but the
        // position below still moves past it so that the following tails are found.
        if (out) {
            // A text needs room for one character more than its count, as the zero byte goes to
            // out[count]: a text of 5 fills 6 bytes.
            std::memcpy(out, bytes + at, static_cast<size_t>(TailBytes(tail, counts[t])));
            // Texts come back with their zero byte, an empty one as the zero byte alone.
            if (tail.kind != kItems) out[counts[t]] = 0;
        }
        at += 4 * TailWords(tail, counts[t]);
    }
    return 1;
}
