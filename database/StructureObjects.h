#pragma once
// CqStructure: the typed layer of a base. Every object of the structural model (a structure, its
// reference lines, key sections, nodes, elements, loads, results ...) is one object of the base
// named by a MemID: the four-character code of its type (1 to 100) followed by its keys.
//
// MemID (24 bytes), each key most significant byte first so that byte order is key order:
//   0-3 type code, 4-5 key 1, 6-7 key 2, 8-15 key 3 (a double), 16-17 key 4, 18-19 key 5,
//   20-21 key 6, 22-23 zero.
// Integer keys keep only their low 16 bits: 70000 and 4464 give the same key (the record layer
// detects two numbers sharing one), negative numbers sort after the others. A type with n keys
// uses keys 1 to n; its full key ends after byte 6, 8, 16, 18, 20 or 22, its parent prefix (the
// code and keys 1 to n - 1) after byte 4, 6, 8, 16, 18 or 20.
//
// Key mask: ten ints; entry i not 0 holds key i + 1 at the caller's value while stepping, 0 lets
// it take any value. The last key of a type is never held by the leading run of nonzero entries:
// when that run covers keys 1 to n - 1, every last key is visited; an entry for the last key is
// tested only after a zero entry.
#include <map>
#include <type_traits>
#include <vector>

#include "database/StructureRecords.h"
#include "database/Zintra.h"

class CqStructure : public CvZintra {
public:
    // Operations of QuMemObjectFunc (the actions of the class library's record identity).
    enum Op {
        kGet = 0,
        kFirst = 1,
        kNext = 2,
        kPrevious = 3,
        kLast = 4,
        kWrite = 5,
        kUpdate = 6,
        kCut = 7,
        kCopy = 8,
        kPaste = 9,
        kFirstWithoutIndex = 10,
        kNextWithoutIndex = 11,
        kDeleteWithoutIndex = 98,
        kDelete = 99,
    };
    // What the record operation does with its record after the dispatcher answered.
    enum Answer { kNothing = 0, kDone = 1, kWriteRecord = 2, kRewriteRecord = 3, kReadRecord = 4 };

    static constexpr int kTypeCount = 100;
    static constexpr int kPairCount = 96;
    static constexpr int kStructureType = 1;
    static constexpr int kObjectKind = 12;  // the kind of every object of this layer

    CqStructure();

    // Fills the type and dependency tables; 1.
    int QlInitConstructModel();
    // The code of `type` (4 characters and a zero byte) and its number of keys; null and 0 for a
    // type outside 1 to 100.
    const char* TypeCode(int type) const;
    int KeyCount(int type) const;

    // Builds the MemID of `type` into `memid` (24 bytes): all its keys with full = 1, its parent
    // prefix with full = 0. *codelen := 4, *prefixlen := the type's parent-prefix length. 0 for a
    // type outside 1 to 100 (memid untouched), else 1.
    int QuObjIDConstructModel(int type, int full, int k1, int k2, double k3, int k4, int k5, int k6, int* codelen,
                              int* prefixlen, char* memid);
    // Runs operation `op` on the object of `type` with the given keys; the answers of Answer (0 a
    // failure). Every operation but paste clears the cut and copy marks first.
    int QuMemObjectFunc(int op, int* mask, long* code1, long* code2, int type, int k1, int k2, double k3, int k4,
                        int k5, int k6);
    // Steps to the first (mode 5), last (6), next (2) or previous (3) object of `type` whose keys
    // pass `mask` against those of `memid` (a full MemID; the first and last start from its parent
    // prefix). 1 when one was reached: it is current, its head read.
    int QuObjIndexConstructModel(int mode, int type, const int* mask, char* memid, int prefixlen);
    // `type` and every type depending on it, in one pass over the pairs in their order.
    int QuObjFriendConstructModel(int type, int* count, int* list);
    // Delete the current object of `type` (its MemID `memid`) and every object depending on it,
    // with or without index maintenance; a structure takes every object under its number. 1.
    int QuObjDeleteConstructModel(int type, const char* memid, int prefixlen);
    int QuObjDeleteConstructMWOIndex(int type, const char* memid, int prefixlen);
    // The version (8 bytes) of structure `structure`: op 5 writes a new structure object and its
    // version, 6 rewrites both (writing a missing version), the reading ops copy it into version
    // (9 bytes). 1, or 0 when a read structure has no version; other answers of the dispatcher
    // are passed back.
    int QuStructureVersion(int op, int structure, int* mask, char* version);

    // --- Records (database/StructureRecords.h). The QuObj operation of a record runs `op` through
    // QuMemObjectFunc on the object its keys name, with the mask its table row says, then moves the
    // record: 1 once moved (4 after the fixed part of a large record with tails), 0 when the object
    // is missing, already exists for a write or lacks its record attribute on a read; the
    // dispatcher's answer for cut, copy, paste and the deletes. An object found under the caller's
    // MemID whose stored keys (full 32-bit integers) differ from the caller's is another object: a
    // read answers 0, an update or delete answers 0 with -1088 and changes nothing.
    int QuObjRecord(const RecordKind& kind, int op, int* mask, long* code1, long* code2, void* rec);
    // The QuAttr operation: mode 0 reads (a fixed record from the attribute buffer a find filled; a
    // large record's current attribute whole, fixed part and tails; mode 10 its fixed part only),
    // 1 writes a new attribute on the current object, -1 rewrites the current attribute, 2 and -2
    // the same on the current point. 1, or 0 on a failure. A large value read from a base is
    // checked: its counts 0 or more, its length word the one its counts give, its tails within the
    // caller's arrays (the counts the caller's record held); otherwise 0 with -1077 and the record
    // untouched.
    int QuAttrRecord(const RecordKind& kind, int mode, void* rec);

    // The named operations, one pair per record of the table.
    int QuObjStructure(int op, int* mask, long* code1, long* code2, StructureStruct* rec) {
        return QuObjRecord(Kind<StructureStruct>(), op, mask, code1, code2, rec);
    }
    void QuAttrStructure(int mode, StructureStruct* rec) { QuAttrRecord(Kind<StructureStruct>(), mode, rec); }
    int QuObjRefLine(int op, int* mask, long* code1, long* code2, RefLineStruct* rec) {
        return QuObjRecord(Kind<RefLineStruct>(), op, mask, code1, code2, rec);
    }
    void QuAttrRefLine(int mode, RefLineStruct* rec) { QuAttrRecord(Kind<RefLineStruct>(), mode, rec); }
    int QuObjAxis(int op, int* mask, long* code1, long* code2, AxisStruct* rec) {
        return QuObjRecord(Kind<AxisStruct>(), op, mask, code1, code2, rec);
    }
    void QuAttrAxis(int mode, AxisStruct* rec) { QuAttrRecord(Kind<AxisStruct>(), mode, rec); }
    int QuObjKeySection(int op, int* mask, long* code1, long* code2, KeySectionStruct* rec) {
        return QuObjRecord(Kind<KeySectionStruct>(), op, mask, code1, code2, rec);
    }
    void QuAttrKeySection(int mode, KeySectionStruct* rec) { QuAttrRecord(Kind<KeySectionStruct>(), mode, rec); }
    int QuObjReinfGroup(int op, int* mask, long* code1, long* code2, ReinfGroupStruct* rec) {
        return QuObjRecord(Kind<ReinfGroupStruct>(), op, mask, code1, code2, rec);
    }
    int QuAttrReinfGroup(int mode, ReinfGroupStruct* rec) { return QuAttrRecord(Kind<ReinfGroupStruct>(), mode, rec); }
    int QuObjPrestGroup(int op, int* mask, long* code1, long* code2, PrestGroupStruct* rec) {
        return QuObjRecord(Kind<PrestGroupStruct>(), op, mask, code1, code2, rec);
    }
    void QuAttrPrestGroup(int mode, PrestGroupStruct* rec) { QuAttrRecord(Kind<PrestGroupStruct>(), mode, rec); }
    int QuObjShearReinf(int op, int* mask, long* code1, long* code2, ShearReinfStruct* rec) {
        return QuObjRecord(Kind<ShearReinfStruct>(), op, mask, code1, code2, rec);
    }
    int QuAttrShearReinf(int mode, ShearReinfStruct* rec) { return QuAttrRecord(Kind<ShearReinfStruct>(), mode, rec); }
    int QuObjShearArea(int op, int* mask, long* code1, long* code2, ShearAreaStruct* rec) {
        return QuObjRecord(Kind<ShearAreaStruct>(), op, mask, code1, code2, rec);
    }
    void QuAttrShearArea(int mode, ShearAreaStruct* rec) { QuAttrRecord(Kind<ShearAreaStruct>(), mode, rec); }
    int QuObjTorsionArea(int op, int* mask, long* code1, long* code2, TorsionAreaStruct* rec) {
        return QuObjRecord(Kind<TorsionAreaStruct>(), op, mask, code1, code2, rec);
    }
    void QuAttrTorsionArea(int mode, TorsionAreaStruct* rec) { QuAttrRecord(Kind<TorsionAreaStruct>(), mode, rec); }
    int QuObjConcrMatPar(int op, int* mask, long* code1, long* code2, ConcrMatParStruct* rec) {
        return QuObjRecord(Kind<ConcrMatParStruct>(), op, mask, code1, code2, rec);
    }
    void QuAttrConcrMatPar(int mode, ConcrMatParStruct* rec) { QuAttrRecord(Kind<ConcrMatParStruct>(), mode, rec); }
    int QuObjConcrDesPar(int op, int* mask, long* code1, long* code2, ConcrDesParStruct* rec) {
        return QuObjRecord(Kind<ConcrDesParStruct>(), op, mask, code1, code2, rec);
    }
    void QuAttrConcrDesPar(int mode, ConcrDesParStruct* rec) { QuAttrRecord(Kind<ConcrDesParStruct>(), mode, rec); }
    int QuObjReinfMatPar(int op, int* mask, long* code1, long* code2, ReinfMatParStruct* rec) {
        return QuObjRecord(Kind<ReinfMatParStruct>(), op, mask, code1, code2, rec);
    }
    void QuAttrReinfMatPar(int mode, ReinfMatParStruct* rec) { QuAttrRecord(Kind<ReinfMatParStruct>(), mode, rec); }
    int QuObjReinfDesPar(int op, int* mask, long* code1, long* code2, ReinfDesParStruct* rec) {
        return QuObjRecord(Kind<ReinfDesParStruct>(), op, mask, code1, code2, rec);
    }
    void QuAttrReinfDesPar(int mode, ReinfDesParStruct* rec) { QuAttrRecord(Kind<ReinfDesParStruct>(), mode, rec); }
    int QuObjPrestDesPar(int op, int* mask, long* code1, long* code2, PrestDesParStruct* rec) {
        return QuObjRecord(Kind<PrestDesParStruct>(), op, mask, code1, code2, rec);
    }
    void QuAttrPrestDesPar(int mode, PrestDesParStruct* rec) { QuAttrRecord(Kind<PrestDesParStruct>(), mode, rec); }
    int QuObjSectDesPar(int op, int* mask, long* code1, long* code2, SectDesParStruct* rec) {
        return QuObjRecord(Kind<SectDesParStruct>(), op, mask, code1, code2, rec);
    }
    void QuAttrSectDesPar(int mode, SectDesParStruct* rec) { QuAttrRecord(Kind<SectDesParStruct>(), mode, rec); }
    int QuObjReinfType(int op, int* mask, long* code1, long* code2, ReinfTypeStruct* rec) {
        return QuObjRecord(Kind<ReinfTypeStruct>(), op, mask, code1, code2, rec);
    }
    void QuAttrReinfType(int mode, ReinfTypeStruct* rec) { QuAttrRecord(Kind<ReinfTypeStruct>(), mode, rec); }
    int QuObjPrestMatPar(int op, int* mask, long* code1, long* code2, PrestMatParStruct* rec) {
        return QuObjRecord(Kind<PrestMatParStruct>(), op, mask, code1, code2, rec);
    }
    void QuAttrPrestMatPar(int mode, PrestMatParStruct* rec) { QuAttrRecord(Kind<PrestMatParStruct>(), mode, rec); }
    int QuObjChart(int op, int* mask, long* code1, long* code2, ChartStruct* rec) {
        return QuObjRecord(Kind<ChartStruct>(), op, mask, code1, code2, rec);
    }
    void QuAttrChart(int mode, ChartStruct* rec) { QuAttrRecord(Kind<ChartStruct>(), mode, rec); }
    int QuObjChartLine(int op, int* mask, long* code1, long* code2, ChartLineStruct* rec) {
        return QuObjRecord(Kind<ChartLineStruct>(), op, mask, code1, code2, rec);
    }
    void QuAttrChartLine(int mode, ChartLineStruct* rec) { QuAttrRecord(Kind<ChartLineStruct>(), mode, rec); }
    int QuObjSectionRes(int op, int* mask, long* code1, long* code2, SectionResStruct* rec) {
        return QuObjRecord(Kind<SectionResStruct>(), op, mask, code1, code2, rec);
    }
    void QuAttrSectionRes(int mode, SectionResStruct* rec) { QuAttrRecord(Kind<SectionResStruct>(), mode, rec); }
    // A polyline read, written or rewritten becomes the current polyline: its section points are
    // loaded (QuReadPointsInPolyLine); deleting it empties the table.
    int QuObjPolyLine(int op, int* mask, long* code1, long* code2, PolyLineStruct* rec);
    void QuAttrPolyLine(int mode, PolyLineStruct* rec) { QuAttrRecord(Kind<PolyLineStruct>(), mode, rec); }
    int QuObjNode(int op, int* mask, long* code1, long* code2, NodeStruct* rec) {
        return QuObjRecord(Kind<NodeStruct>(), op, mask, code1, code2, rec);
    }
    void QuAttrNode(int mode, NodeStruct* rec) { QuAttrRecord(Kind<NodeStruct>(), mode, rec); }
    int QuObjElement(int op, int* mask, long* code1, long* code2, ElementStruct* rec) {
        return QuObjRecord(Kind<ElementStruct>(), op, mask, code1, code2, rec);
    }
    void QuAttrElement(int mode, ElementStruct* rec) { QuAttrRecord(Kind<ElementStruct>(), mode, rec); }
    int QuObjDesignSect(int op, int* mask, long* code1, long* code2, DesignSectStruct* rec) {
        return QuObjRecord(Kind<DesignSectStruct>(), op, mask, code1, code2, rec);
    }
    void QuAttrDesignSect(int mode, DesignSectStruct* rec) { QuAttrRecord(Kind<DesignSectStruct>(), mode, rec); }
    int QuObjSectForce(int op, int* mask, long* code1, long* code2, SectForceStruct* rec) {
        return QuObjRecord(Kind<SectForceStruct>(), op, mask, code1, code2, rec);
    }
    void QuAttrSectForce(int mode, SectForceStruct* rec) { QuAttrRecord(Kind<SectForceStruct>(), mode, rec); }
    int QuObjLoadcase(int op, int* mask, long* code1, long* code2, LoadcaseStruct* rec) {
        return QuObjRecord(Kind<LoadcaseStruct>(), op, mask, code1, code2, rec);
    }
    void QuAttrLoadcase(int mode, LoadcaseStruct* rec) { QuAttrRecord(Kind<LoadcaseStruct>(), mode, rec); }
    int QuObjLoad(int op, int* mask, long* code1, long* code2, LoadStruct* rec) {
        return QuObjRecord(Kind<LoadStruct>(), op, mask, code1, code2, rec);
    }
    void QuAttrLoad(int mode, LoadStruct* rec) { QuAttrRecord(Kind<LoadStruct>(), mode, rec); }
    int QuObjLoadfact(int op, int* mask, long* code1, long* code2, LoadfactStruct* rec) {
        return QuObjRecord(Kind<LoadfactStruct>(), op, mask, code1, code2, rec);
    }
    void QuAttrLoadfact(int mode, LoadfactStruct* rec) { QuAttrRecord(Kind<LoadfactStruct>(), mode, rec); }
    int QuObjLoadcomb(int op, int* mask, long* code1, long* code2, LoadcombStruct* rec) {
        return QuObjRecord(Kind<LoadcombStruct>(), op, mask, code1, code2, rec);
    }
    void QuAttrLoadcomb(int mode, LoadcombStruct* rec) { QuAttrRecord(Kind<LoadcombStruct>(), mode, rec); }
    int QuObjNodeDisplace(int op, int* mask, long* code1, long* code2, NodeDisplaceStruct* rec) {
        return QuObjRecord(Kind<NodeDisplaceStruct>(), op, mask, code1, code2, rec);
    }
    void QuAttrNodeDisplace(int mode, NodeDisplaceStruct* rec) { QuAttrRecord(Kind<NodeDisplaceStruct>(), mode, rec); }
    int QuObjNodeReaction(int op, int* mask, long* code1, long* code2, NodeReactionStruct* rec) {
        return QuObjRecord(Kind<NodeReactionStruct>(), op, mask, code1, code2, rec);
    }
    void QuAttrNodeReaction(int mode, NodeReactionStruct* rec) { QuAttrRecord(Kind<NodeReactionStruct>(), mode, rec); }
    int QuObjTrafLine(int op, int* mask, long* code1, long* code2, TrafLineStruct* rec) {
        return QuObjRecord(Kind<TrafLineStruct>(), op, mask, code1, code2, rec);
    }
    void QuAttrTrafLine(int mode, TrafLineStruct* rec) { QuAttrRecord(Kind<TrafLineStruct>(), mode, rec); }
    int QuObjTrafLineElem(int op, int* mask, long* code1, long* code2, TrafLineElemStruct* rec) {
        return QuObjRecord(Kind<TrafLineElemStruct>(), op, mask, code1, code2, rec);
    }
    void QuAttrTrafLineElem(int mode, TrafLineElemStruct* rec) { QuAttrRecord(Kind<TrafLineElemStruct>(), mode, rec); }
    int QuObjTrafLoad(int op, int* mask, long* code1, long* code2, TrafLoadStruct* rec) {
        return QuObjRecord(Kind<TrafLoadStruct>(), op, mask, code1, code2, rec);
    }
    void QuAttrTrafLoad(int mode, TrafLoadStruct* rec) { QuAttrRecord(Kind<TrafLoadStruct>(), mode, rec); }
    int QuObjTrafTrack(int op, int* mask, long* code1, long* code2, TrafTrackStruct* rec) {
        return QuObjRecord(Kind<TrafTrackStruct>(), op, mask, code1, code2, rec);
    }
    void QuAttrTrafTrack(int mode, TrafTrackStruct* rec) { QuAttrRecord(Kind<TrafTrackStruct>(), mode, rec); }
    int QuObjFrameDoc(int op, int* mask, long* code1, long* code2, FrameDocStruct* rec) {
        return QuObjRecord(Kind<FrameDocStruct>(), op, mask, code1, code2, rec);
    }
    void QuAttrFrameDoc(int mode, FrameDocStruct* rec) { QuAttrRecord(Kind<FrameDocStruct>(), mode, rec); }
    int QuObjFrameDocText(int op, int* mask, long* code1, long* code2, FrameDocTextStruct* rec) {
        return QuObjRecord(Kind<FrameDocTextStruct>(), op, mask, code1, code2, rec);
    }
    void QuAttrFrameDocText(int mode, FrameDocTextStruct* rec) { QuAttrRecord(Kind<FrameDocTextStruct>(), mode, rec); }
    int QuObjFrameDocPlot(int op, int* mask, long* code1, long* code2, FrameDocPlotStruct* rec) {
        return QuObjRecord(Kind<FrameDocPlotStruct>(), op, mask, code1, code2, rec);
    }
    int QuAttrFrameDocPlot(int mode, FrameDocPlotStruct* rec) {
        return QuAttrRecord(Kind<FrameDocPlotStruct>(), mode, rec);
    }
    int QuObjReinfGroupRes(int op, int* mask, long* code1, long* code2, ReinfGroupResStruct* rec) {
        return QuObjRecord(Kind<ReinfGroupResStruct>(), op, mask, code1, code2, rec);
    }
    void QuAttrReinfGroupRes(int mode, ReinfGroupResStruct* rec) {
        QuAttrRecord(Kind<ReinfGroupResStruct>(), mode, rec);
    }
    int QuObjPrestGroupRes(int op, int* mask, long* code1, long* code2, PrestGroupResStruct* rec) {
        return QuObjRecord(Kind<PrestGroupResStruct>(), op, mask, code1, code2, rec);
    }
    void QuAttrPrestGroupRes(int mode, PrestGroupResStruct* rec) {
        QuAttrRecord(Kind<PrestGroupResStruct>(), mode, rec);
    }
    int QuObjShearReinfRes(int op, int* mask, long* code1, long* code2, ShearReinfResStruct* rec) {
        return QuObjRecord(Kind<ShearReinfResStruct>(), op, mask, code1, code2, rec);
    }
    void QuAttrShearReinfRes(int mode, ShearReinfResStruct* rec) {
        QuAttrRecord(Kind<ShearReinfResStruct>(), mode, rec);
    }
    int QuObjTorsionAreaRes(int op, int* mask, long* code1, long* code2, TorsionAreaResStruct* rec) {
        return QuObjRecord(Kind<TorsionAreaResStruct>(), op, mask, code1, code2, rec);
    }
    void QuAttrTorsionAreaRes(int mode, TorsionAreaResStruct* rec) {
        QuAttrRecord(Kind<TorsionAreaResStruct>(), mode, rec);
    }
    int QuObjFrameResOrder(int op, int* mask, long* code1, long* code2, FrameResOrderStruct* rec) {
        return QuObjRecord(Kind<FrameResOrderStruct>(), op, mask, code1, code2, rec);
    }
    int QuAttrFrameResOrder(int mode, FrameResOrderStruct* rec) {
        return QuAttrRecord(Kind<FrameResOrderStruct>(), mode, rec);
    }
    int QuObjShearAreaRes(int op, int* mask, long* code1, long* code2, ShearAreaResStruct* rec) {
        return QuObjRecord(Kind<ShearAreaResStruct>(), op, mask, code1, code2, rec);
    }
    void QuAttrShearAreaRes(int mode, ShearAreaResStruct* rec) { QuAttrRecord(Kind<ShearAreaResStruct>(), mode, rec); }
    int QuObjLoadInp(int op, int* mask, long* code1, long* code2, LoadInpStruct* rec) {
        return QuObjRecord(Kind<LoadInpStruct>(), op, mask, code1, code2, rec);
    }
    void QuAttrLoadInp(int mode, LoadInpStruct* rec) { QuAttrRecord(Kind<LoadInpStruct>(), mode, rec); }
    int QuObjShearReinfType(int op, int* mask, long* code1, long* code2, ShearReinfTypeStruct* rec) {
        return QuObjRecord(Kind<ShearReinfTypeStruct>(), op, mask, code1, code2, rec);
    }
    void QuAttrShearReinfType(int mode, ShearReinfTypeStruct* rec) {
        QuAttrRecord(Kind<ShearReinfTypeStruct>(), mode, rec);
    }
    int QuObjSubAreaRes(int op, int* mask, long* code1, long* code2, SubAreaResStruct* rec) {
        return QuObjRecord(Kind<SubAreaResStruct>(), op, mask, code1, code2, rec);
    }
    void QuAttrSubAreaRes(int mode, SubAreaResStruct* rec) { QuAttrRecord(Kind<SubAreaResStruct>(), mode, rec); }
    int QuObjSubArea(int op, int* mask, long* code1, long* code2, SubAreaStruct* rec) {
        return QuObjRecord(Kind<SubAreaStruct>(), op, mask, code1, code2, rec);
    }
    int QuAttrSubArea(int mode, SubAreaStruct* rec) { return QuAttrRecord(Kind<SubAreaStruct>(), mode, rec); }
    int QuObjDesignSetup(int op, int* mask, long* code1, long* code2, DesignSetupStruct* rec) {
        return QuObjRecord(Kind<DesignSetupStruct>(), op, mask, code1, code2, rec);
    }
    int QuAttrDesignSetup(int mode, DesignSetupStruct* rec) {
        return QuAttrRecord(Kind<DesignSetupStruct>(), mode, rec);
    }
    int QuObjDesignDoc(int op, int* mask, long* code1, long* code2, DesignDocStruct* rec) {
        return QuObjRecord(Kind<DesignDocStruct>(), op, mask, code1, code2, rec);
    }
    void QuAttrDesignDoc(int mode, DesignDocStruct* rec) { QuAttrRecord(Kind<DesignDocStruct>(), mode, rec); }
    int QuObjDesignDocText(int op, int* mask, long* code1, long* code2, DesignDocTextStruct* rec) {
        return QuObjRecord(Kind<DesignDocTextStruct>(), op, mask, code1, code2, rec);
    }
    void QuAttrDesignDocText(int mode, DesignDocTextStruct* rec) {
        QuAttrRecord(Kind<DesignDocTextStruct>(), mode, rec);
    }
    int QuObjDesignDocPlot(int op, int* mask, long* code1, long* code2, DesignDocPlotStruct* rec) {
        return QuObjRecord(Kind<DesignDocPlotStruct>(), op, mask, code1, code2, rec);
    }
    void QuAttrDesignDocPlot(int mode, DesignDocPlotStruct* rec) {
        QuAttrRecord(Kind<DesignDocPlotStruct>(), mode, rec);
    }
    int QuObjDesignResOrder(int op, int* mask, long* code1, long* code2, DesignResOrderStruct* rec) {
        return QuObjRecord(Kind<DesignResOrderStruct>(), op, mask, code1, code2, rec);
    }
    int QuAttrDesignResOrder(int mode, DesignResOrderStruct* rec) {
        return QuAttrRecord(Kind<DesignResOrderStruct>(), mode, rec);
    }
    int QuObjTrafTrackPosRes(int op, int* mask, long* code1, long* code2, TrafTrackPosResStruct* rec) {
        return QuObjRecord(Kind<TrafTrackPosResStruct>(), op, mask, code1, code2, rec);
    }
    int QuAttrTrafTrackPosRes(int mode, TrafTrackPosResStruct* rec) {
        return QuAttrRecord(Kind<TrafTrackPosResStruct>(), mode, rec);
    }
    int QuObjModel(int op, int* mask, long* code1, long* code2, ModelStruct* rec) {
        return QuObjRecord(Kind<ModelStruct>(), op, mask, code1, code2, rec);
    }
    int QuAttrModel(int mode, ModelStruct* rec) { return QuAttrRecord(Kind<ModelStruct>(), mode, rec); }
    int QuObjModelModify(int op, int* mask, long* code1, long* code2, ModelModifyStruct* rec) {
        return QuObjRecord(Kind<ModelModifyStruct>(), op, mask, code1, code2, rec);
    }
    void QuAttrModelModify(int mode, ModelModifyStruct* rec) { QuAttrRecord(Kind<ModelModifyStruct>(), mode, rec); }
    int QuObjCalcGroup(int op, int* mask, long* code1, long* code2, CalcGroupStruct* rec) {
        return QuObjRecord(Kind<CalcGroupStruct>(), op, mask, code1, code2, rec);
    }
    int QuAttrCalcGroup(int mode, CalcGroupStruct* rec) { return QuAttrRecord(Kind<CalcGroupStruct>(), mode, rec); }
    int QuObjAnalysis(int op, int* mask, long* code1, long* code2, AnalysisStruct* rec) {
        return QuObjRecord(Kind<AnalysisStruct>(), op, mask, code1, code2, rec);
    }
    void QuAttrAnalysis(int mode, AnalysisStruct* rec) { QuAttrRecord(Kind<AnalysisStruct>(), mode, rec); }
    int QuObjSortComb(int op, int* mask, long* code1, long* code2, SortCombStruct* rec) {
        return QuObjRecord(Kind<SortCombStruct>(), op, mask, code1, code2, rec);
    }
    void QuAttrSortComb(int mode, SortCombStruct* rec) { QuAttrRecord(Kind<SortCombStruct>(), mode, rec); }
    int QuObjSortCombLine(int op, int* mask, long* code1, long* code2, SortCombLineStruct* rec) {
        return QuObjRecord(Kind<SortCombLineStruct>(), op, mask, code1, code2, rec);
    }
    int QuAttrSortCombLine(int mode, SortCombLineStruct* rec) {
        return QuAttrRecord(Kind<SortCombLineStruct>(), mode, rec);
    }
    int QuObjTrafLineInp(int op, int* mask, long* code1, long* code2, TrafLineInpStruct* rec) {
        return QuObjRecord(Kind<TrafLineInpStruct>(), op, mask, code1, code2, rec);
    }
    void QuAttrTrafLineInp(int mode, TrafLineInpStruct* rec) { QuAttrRecord(Kind<TrafLineInpStruct>(), mode, rec); }
    int QuObjGovSortComb(int op, int* mask, long* code1, long* code2, GovSortCombStruct* rec) {
        return QuObjRecord(Kind<GovSortCombStruct>(), op, mask, code1, code2, rec);
    }
    void QuAttrGovSortComb(int mode, GovSortCombStruct* rec) { QuAttrRecord(Kind<GovSortCombStruct>(), mode, rec); }
    int QuObjSortLoadFact(int op, int* mask, long* code1, long* code2, SortLoadFactStruct* rec) {
        return QuObjRecord(Kind<SortLoadFactStruct>(), op, mask, code1, code2, rec);
    }
    void QuAttrSortLoadFact(int mode, SortLoadFactStruct* rec) { QuAttrRecord(Kind<SortLoadFactStruct>(), mode, rec); }
    int QuObjEigenMode(int op, int* mask, long* code1, long* code2, EigenModeStruct* rec) {
        return QuObjRecord(Kind<EigenModeStruct>(), op, mask, code1, code2, rec);
    }
    void QuAttrEigenMode(int mode, EigenModeStruct* rec) { QuAttrRecord(Kind<EigenModeStruct>(), mode, rec); }
    int QuObjEigenModeDispl(int op, int* mask, long* code1, long* code2, EigenModeDisplStruct* rec) {
        return QuObjRecord(Kind<EigenModeDisplStruct>(), op, mask, code1, code2, rec);
    }
    void QuAttrEigenModeDispl(int mode, EigenModeDisplStruct* rec) {
        QuAttrRecord(Kind<EigenModeDisplStruct>(), mode, rec);
    }
    int QuObjMass(int op, int* mask, long* code1, long* code2, MassStruct* rec) {
        return QuObjRecord(Kind<MassStruct>(), op, mask, code1, code2, rec);
    }
    void QuAttrMass(int mode, MassStruct* rec) { QuAttrRecord(Kind<MassStruct>(), mode, rec); }
    int QuObjAxial(int op, int* mask, long* code1, long* code2, AxialStruct* rec) {
        return QuObjRecord(Kind<AxialStruct>(), op, mask, code1, code2, rec);
    }
    void QuAttrAxial(int mode, AxialStruct* rec) { QuAttrRecord(Kind<AxialStruct>(), mode, rec); }
    int QuObjFramePlotInfo(int op, int* mask, long* code1, long* code2, FramePlotInfoStruct* rec) {
        return QuObjRecord(Kind<FramePlotInfoStruct>(), op, mask, code1, code2, rec);
    }
    void QuAttrFramePlotInfo(int mode, FramePlotInfoStruct* rec) {
        QuAttrRecord(Kind<FramePlotInfoStruct>(), mode, rec);
    }
    int QuObjFramePlotData(int op, int* mask, long* code1, long* code2, FramePlotDataStruct* rec) {
        return QuObjRecord(Kind<FramePlotDataStruct>(), op, mask, code1, code2, rec);
    }
    void QuAttrFramePlotData(int mode, FramePlotDataStruct* rec) {
        QuAttrRecord(Kind<FramePlotDataStruct>(), mode, rec);
    }
    int QuObjDynLoad(int op, int* mask, long* code1, long* code2, DynLoadStruct* rec) {
        return QuObjRecord(Kind<DynLoadStruct>(), op, mask, code1, code2, rec);
    }
    void QuAttrDynLoad(int mode, DynLoadStruct* rec) { QuAttrRecord(Kind<DynLoadStruct>(), mode, rec); }
    int QuObjModelElemRes(int op, int* mask, long* code1, long* code2, ModelElemResStruct* rec) {
        return QuObjRecord(Kind<ModelElemResStruct>(), op, mask, code1, code2, rec);
    }
    void QuAttrModelElemRes(int mode, ModelElemResStruct* rec) { QuAttrRecord(Kind<ModelElemResStruct>(), mode, rec); }
    int QuObjNodeAccel(int op, int* mask, long* code1, long* code2, NodeAccelStruct* rec) {
        return QuObjRecord(Kind<NodeAccelStruct>(), op, mask, code1, code2, rec);
    }
    void QuAttrNodeAccel(int mode, NodeAccelStruct* rec) { QuAttrRecord(Kind<NodeAccelStruct>(), mode, rec); }
    int QuObjLoadcaseModeRes(int op, int* mask, long* code1, long* code2, LoadcaseModeResStruct* rec) {
        return QuObjRecord(Kind<LoadcaseModeResStruct>(), op, mask, code1, code2, rec);
    }
    void QuAttrLoadcaseModeRes(int mode, LoadcaseModeResStruct* rec) {
        QuAttrRecord(Kind<LoadcaseModeResStruct>(), mode, rec);
    }
    int QuObjWindSpectra(int op, int* mask, long* code1, long* code2, WindSpectraStruct* rec) {
        return QuObjRecord(Kind<WindSpectraStruct>(), op, mask, code1, code2, rec);
    }
    void QuAttrWindSpectra(int mode, WindSpectraStruct* rec) { QuAttrRecord(Kind<WindSpectraStruct>(), mode, rec); }
    int QuObjEarthquakeSpectra(int op, int* mask, long* code1, long* code2, EarthquakeSpectraStruct* rec) {
        return QuObjRecord(Kind<EarthquakeSpectraStruct>(), op, mask, code1, code2, rec);
    }
    void QuAttrEarthquakeSpectra(int mode, EarthquakeSpectraStruct* rec) {
        QuAttrRecord(Kind<EarthquakeSpectraStruct>(), mode, rec);
    }
    int QuObjConstrSeq(int op, int* mask, long* code1, long* code2, ConstrSeqStruct* rec) {
        return QuObjRecord(Kind<ConstrSeqStruct>(), op, mask, code1, code2, rec);
    }
    int QuAttrConstrSeq(int mode, ConstrSeqStruct* rec) { return QuAttrRecord(Kind<ConstrSeqStruct>(), mode, rec); }
    int QuObjCommandInput(int op, int* mask, long* code1, long* code2, CommandInputStruct* rec) {
        return QuObjRecord(Kind<CommandInputStruct>(), op, mask, code1, code2, rec);
    }
    void QuAttrCommandInput(int mode, CommandInputStruct* rec) { QuAttrRecord(Kind<CommandInputStruct>(), mode, rec); }
    int QuObjCreepComb(int op, int* mask, long* code1, long* code2, CreepCombStruct* rec) {
        return QuObjRecord(Kind<CreepCombStruct>(), op, mask, code1, code2, rec);
    }
    void QuAttrCreepComb(int mode, CreepCombStruct* rec) { QuAttrRecord(Kind<CreepCombStruct>(), mode, rec); }
    int QuObjCreepLoadFact(int op, int* mask, long* code1, long* code2, CreepLoadFactStruct* rec) {
        return QuObjRecord(Kind<CreepLoadFactStruct>(), op, mask, code1, code2, rec);
    }
    void QuAttrCreepLoadFact(int mode, CreepLoadFactStruct* rec) {
        QuAttrRecord(Kind<CreepLoadFactStruct>(), mode, rec);
    }
    int QuObjCommandString(int op, int* mask, long* code1, long* code2, CommandStringStruct* rec) {
        return QuObjRecord(Kind<CommandStringStruct>(), op, mask, code1, code2, rec);
    }
    int QuAttrCommandString(int mode, CommandStringStruct* rec) {
        return QuAttrRecord(Kind<CommandStringStruct>(), mode, rec);
    }
    int QuObjCompApp(int op, int* mask, long* code1, long* code2, CompAppStruct* rec) {
        return QuObjRecord(Kind<CompAppStruct>(), op, mask, code1, code2, rec);
    }
    void QuAttrCompApp(int mode, CompAppStruct* rec) { QuAttrRecord(Kind<CompAppStruct>(), mode, rec); }
    int QuObjWindArea(int op, int* mask, long* code1, long* code2, WindAreaStruct* rec) {
        return QuObjRecord(Kind<WindAreaStruct>(), op, mask, code1, code2, rec);
    }
    void QuAttrWindArea(int mode, WindAreaStruct* rec) { QuAttrRecord(Kind<WindAreaStruct>(), mode, rec); }
    int QuObjTendon(int op, int* mask, long* code1, long* code2, TendonStruct* rec) {
        return QuObjRecord(Kind<TendonStruct>(), op, mask, code1, code2, rec);
    }
    void QuAttrTendon(int mode, TendonStruct* rec) { QuAttrRecord(Kind<TendonStruct>(), mode, rec); }
    int QuObjTendonLoss(int op, int* mask, long* code1, long* code2, TendonLossStruct* rec) {
        return QuObjRecord(Kind<TendonLossStruct>(), op, mask, code1, code2, rec);
    }
    void QuAttrTendonLoss(int mode, TendonLossStruct* rec) { QuAttrRecord(Kind<TendonLossStruct>(), mode, rec); }
    int QuObjTendonGeom(int op, int* mask, long* code1, long* code2, TendonGeomStruct* rec) {
        return QuObjRecord(Kind<TendonGeomStruct>(), op, mask, code1, code2, rec);
    }
    void QuAttrTendonGeom(int mode, TendonGeomStruct* rec) { QuAttrRecord(Kind<TendonGeomStruct>(), mode, rec); }
    int QuObjBuffer(int op, int* mask, long* code1, long* code2, BufferStruct* rec) {
        return QuObjRecord(Kind<BufferStruct>(), op, mask, code1, code2, rec);
    }
    void QuAttrBuffer(int mode, BufferStruct* rec) { QuAttrRecord(Kind<BufferStruct>(), mode, rec); }
    int QuObjBucklingMode(int op, int* mask, long* code1, long* code2, BucklingModeStruct* rec) {
        return QuObjRecord(Kind<BucklingModeStruct>(), op, mask, code1, code2, rec);
    }
    void QuAttrBucklingMode(int mode, BucklingModeStruct* rec) { QuAttrRecord(Kind<BucklingModeStruct>(), mode, rec); }
    int QuObjBucklingModeDispl(int op, int* mask, long* code1, long* code2, BucklingModeDisplStruct* rec) {
        return QuObjRecord(Kind<BucklingModeDisplStruct>(), op, mask, code1, code2, rec);
    }
    void QuAttrBucklingModeDispl(int mode, BucklingModeDisplStruct* rec) {
        QuAttrRecord(Kind<BucklingModeDisplStruct>(), mode, rec);
    }
    int QuObjSteelMatPar(int op, int* mask, long* code1, long* code2, SteelMatParStruct* rec) {
        return QuObjRecord(Kind<SteelMatParStruct>(), op, mask, code1, code2, rec);
    }
    void QuAttrSteelMatPar(int mode, SteelMatParStruct* rec) { QuAttrRecord(Kind<SteelMatParStruct>(), mode, rec); }
    int QuObjSteelDesPar(int op, int* mask, long* code1, long* code2, SteelDesParStruct* rec) {
        return QuObjRecord(Kind<SteelDesParStruct>(), op, mask, code1, code2, rec);
    }
    void QuAttrSteelDesPar(int mode, SteelDesParStruct* rec) { QuAttrRecord(Kind<SteelDesParStruct>(), mode, rec); }
    int QuObjSectLineElem(int op, int* mask, long* code1, long* code2, SectLineElemStruct* rec) {
        return QuObjRecord(Kind<SectLineElemStruct>(), op, mask, code1, code2, rec);
    }
    void QuAttrSectLineElem(int mode, SectLineElemStruct* rec) { QuAttrRecord(Kind<SectLineElemStruct>(), mode, rec); }
    int QuObjSectAreaElem(int op, int* mask, long* code1, long* code2, SectAreaElemStruct* rec) {
        return QuObjRecord(Kind<SectAreaElemStruct>(), op, mask, code1, code2, rec);
    }
    void QuAttrSectAreaElem(int mode, SectAreaElemStruct* rec) { QuAttrRecord(Kind<SectAreaElemStruct>(), mode, rec); }
    int QuObjCoordSys(int op, int* mask, long* code1, long* code2, CoordSysStruct* rec) {
        return QuObjRecord(Kind<CoordSysStruct>(), op, mask, code1, code2, rec);
    }
    void QuAttrCoordSys(int mode, CoordSysStruct* rec) { QuAttrRecord(Kind<CoordSysStruct>(), mode, rec); }
    int QuObjRoadProfile(int op, int* mask, long* code1, long* code2, RoadProfileStruct* rec) {
        return QuObjRecord(Kind<RoadProfileStruct>(), op, mask, code1, code2, rec);
    }
    void QuAttrRoadProfile(int mode, RoadProfileStruct* rec) { QuAttrRecord(Kind<RoadProfileStruct>(), mode, rec); }
    int QuObjDesignPlotInfo(int op, int* mask, long* code1, long* code2, DesignPlotInfoStruct* rec) {
        return QuObjRecord(Kind<DesignPlotInfoStruct>(), op, mask, code1, code2, rec);
    }
    void QuAttrDesignPlotInfo(int mode, DesignPlotInfoStruct* rec) {
        QuAttrRecord(Kind<DesignPlotInfoStruct>(), mode, rec);
    }
    int QuObjDesignPlotData(int op, int* mask, long* code1, long* code2, DesignPlotDataStruct* rec) {
        return QuObjRecord(Kind<DesignPlotDataStruct>(), op, mask, code1, code2, rec);
    }
    void QuAttrDesignPlotData(int mode, DesignPlotDataStruct* rec) {
        QuAttrRecord(Kind<DesignPlotDataStruct>(), mode, rec);
    }
    int QuObjAnalysisSetup(int op, int* mask, long* code1, long* code2, AnalysisSetupStruct* rec) {
        return QuObjRecord(Kind<AnalysisSetupStruct>(), op, mask, code1, code2, rec);
    }
    void QuAttrAnalysisSetup(int mode, AnalysisSetupStruct* rec) {
        QuAttrRecord(Kind<AnalysisSetupStruct>(), mode, rec);
    }
    void QuAttrSectPoint(int mode, SectPointStruct* rec) { QuAttrRecord(Kind<SectPointStruct>(), mode, rec); }

    // --- Section points of the current polyline: points of the polyline's object, all at (0, 0, 0),
    // each carrying its SectPointStruct as point attribute 240 and keyed by its double at bytes
    // 24-31 (two keys closer than 9e-6 are one). The handle keeps a table of (point, key) of the
    // polyline last read or written, in the order the points were appended or inserted.
    // One section point: its bytes 0-19 must name the current polyline, else 0. 0 reads the point
    // with pt's key, 1 to 4 the first, next, previous or last one; 5 appends a point whose key is
    // new; 6 rewrites the point with pt's key; 99 removes it. 1, or 0 when refused.
    int QuPointSectPolyLine(int op, long* code1, long* code2, SectPointStruct* pt);
    // Loads the table from the current object's points that carry a section point; 1.
    int QuReadPointsInPolyLine(int structure, int refline, double station, int polyline);
    // 0: the first entry whose key lies within 9e-6 of `key` (1) or above it (-1), in table order;
    // 1 first, 2 next, 3 previous, 4 last entry (1). The entry's point becomes current, read. 0
    // when there is none.
    int QuFindPointInCurrentPolyLine(int mode, double key);
    // Zeroes bytes 94-95 of pt, then: 5 appends a point after the object's last one, 7 inserts
    // one before the current point with its entry in key order (both 1; a failed attribute write
    // leaves the table and the error word as they were); 6 rewrites the points in chain order, the
    // first call after a load the first point, each later call the next one (1, 0 past the last);
    // 99 removes the current point and its entry (0).
    int QuWritePointInCurrentPolyLine(int mode, SectPointStruct* pt);

    // --- Alignments and coordinate lines of a reference line, kept as road-line geometry. The
    // horizontal and the vertical alignment share one road line of type 50; the coordinate points
    // are the points of one line of type 51 (both keyed by structure and reference line). Ops: 0
    // reads the line's start into the record (start and end alike), 1 to 4 step to the first, next,
    // previous or last line and read it so, 20 reads the next element (the end before becomes the
    // start), 5 writes a new line from the record's start (2; 0 when it exists), 6 rewrites the
    // start of an existing one (3), 25 appends the record's end as the next element (1), 99
    // deletes the line (1). Reads answer 1, or 0 past the last element. byIdentifier 0 addresses
    // the type-50 line by the record's keys (id receives its 24-byte MemID); 1 a road line by the
    // identifier in id (up to 24 characters; the stepping ops write the one reached into id's 24
    // bytes), whose vertical part is then its longitudinal profile.
    int QuObjHorSegment(int op, int byIdentifier, long* code1, long* code2, HorSegmentStruct* seg, char* id);
    int QuObjVerSegment(int op, int byIdentifier, long* code1, long* code2, VerSegmentStruct* seg, char* id);
    // The coordinate points (by MemID only): point number, station, X, Y and Z (kept in single
    // precision); a read gives point type 1 for the first point and 2 for the others.
    int QuObjCoord(int op, long* code1, long* code2, CoordStruct* c);

private:
    template <class R> static const RecordKind& Kind() {
        // A row of the constant table, looked up once per record type.
        static const RecordKind& kind = *FindRecordKind(R::kType, std::is_same_v<R, SectPointStruct>);
        return kind;
    }
    // Record operations (StructureRecords.cpp).
    struct RecordKeys {
        int k[7] = {};  // keys 1, 2, 4, 5, 6 at their numbers
        double k3 = 0.0;
    };
    static RecordKeys KeysOf(const RecordKind& kind, const void* rec);
    int BuildMemId(const RecordKind& kind, const RecordKeys& keys, char* memid);
    bool FindRecordAttribute(const RecordKind& kind);
    // Whether the keys stored match rec's (only those `held` holds, when given).
    bool SameStoredKeys(const RecordKind& kind, const void* stored, const void* rec, const int* held = nullptr) const;
    // The first bytes of the current object's record, which hold its keys; false without one.
    bool ReadStoredKeys(const RecordKind& kind, unsigned char* out);
    bool StoredUnderOtherKeys(const RecordKind& kind, const RecordKeys& keys, const void* rec);
    int ReadRecord(const RecordKind& kind, int op, void* rec, bool current);
    int WriteLarge(const RecordKind& kind, int mode, const void* rec);
    int ReadLarge(const RecordKind& kind, bool whole, void* rec, bool checkKeys);

    // Section points (StructurePolyLines.cpp).
    bool MakePolyLineCurrent();
    int ReadSectPoint(SectPointStruct* pt);
    int WriteSectPoint(int mode, SectPointStruct* pt);
    struct PolyLineEntry {
        int32_t point;
        double key;
    };
    struct PolyLineTable {
        bool loaded = false;
        int32_t structure = 0, refLine = 0, polyLine = 0;
        double station = 0.0;
        long object = 0;  // the polyline's object number
        std::vector<PolyLineEntry> entries;
        int current = -1;  // none
        bool firstRewrite = false;
        int32_t rewriteAt = 0;  // the point a chain rewrite wrote last
    };
    PolyLineTable m_polyLine;

    // Alignments (StructureAlignment.cpp).
    struct RoadAddress;
    int FindRoadAddress(int op, int byIdentifier, long* code1, long* code2, int type, int32_t* structure,
                        int32_t* refLine, char* id, RoadAddress* road);
    int DeleteRoadLine(RoadAddress& road);
    // Whether the last element read was the last of its line, for each protocol (horizontal,
    // vertical, coordinates).
    bool m_roadAtEnd[3] = {true, true, true};

    struct TypeEntry {
        char code[5];
        int keys;
    };
    struct Pair {
        int parent, dependent;
    };
    int DeleteWithDependents(int type, const char* memid, bool index);
    void EnsureTables();

    TypeEntry m_types[kTypeCount + 1] = {};
    Pair m_pairs[kPairCount] = {};
    int m_typeCount = 0, m_pairCount = 0;
    bool m_built = false;
    bool m_cut = false, m_copy = false;
    // The steps taken since the first (or last) one of each record type: a base holds no more
    // objects than its directory counts, so a walk that takes more has met a broken order.
    std::map<int, long long> m_steps;
    long m_marked = 0;  // the object a cut or copy remembered
};
