// The records of the frame model in a model base: nodes, elements with their design sections, and
// the node displacements, reactions and section forces; their list readers, writers and deleters;
// and the rows of the table of kinds that carry the nodes, the elements and the results the
// commands put into the result store (DISPL and FORCE under codes 11 and 12, SECTFORCE under 16).
//
// Records (little-endian; bytes no field covers are zero and read by no one):
//   NodeStruct 216: 8 reference line, 16 station, 24/32/40 X Y Z, 52..72 the six boundary codes,
//     104 reference-line connection, 112 DeltaM, 120 DeltaN. The sort value, state and visible
//     flag go into the extension attribute.
//   ElementStruct 208: 8 type, 12 local-axis code, 16 alpha, 24 N-direction code, 28/32/36 nodes,
//     40 and 44 the section number twice (readers take 40), 48/56 joints, 64..104 the buckling data,
//     112 birth. The torsion factor BL and visible flag go into the extension attribute.
//   DesignSectStruct 40: its keys only (element, the exact x/L).
//   NodeDisplaceStruct 88 and NodeReactionStruct 64: keys node, code, number; six values from 16.
//   SectForceStruct 104: keys element, x/L, code, number; 24 limit state, 28 long-term number,
//     32 optional int, 40..80 six forces, 88/96 two optional reals.
//
// The last key of the node, element and design-section records comes from the object; it is
// filled for every operation but those that search by the keys before it (first, last, the scans
// without index) and paste, so that next, previous and the delete without index start from, or
// act on, that object's record. The load-case or combination key of the result records is filled
// in the same way from its argument.
//
// Reading is bounded: a record is taken only when its stored length is its kind's, its numbers lie
// where the commands put them and its coordinates, angles and x/L are finite. A refusal names the
// kind, its keys and the field; nothing of that record is taken.
#include <climits>
#include <cmath>
#include <cstring>
#include <algorithm>
#include <map>
#include <tuple>

#include "command/ObjectNumber.h"
#include "database/StructureObjects.h"
#include "model/DesignSection.h"
#include "model/Displace.h"
#include "model/Element.h"
#include "model/Force.h"
#include "model/MemResBase.h"
#include "model/Node.h"
#include "model/Structure.h"
#include "persistence/base/BaseExtension.h"
#include "persistence/base/BaseKinds.h"
#include "persistence/base/BaseTransfer.h"
#include "persistence/base/FrameBaseKinds.h"
#include "persistence/base/LaterBaseKinds.h"
#include "persistence/base/RecordFields.h"
#include "persistence/base/VexaBase.h"
#include "platform/Format.h"

namespace {

using Op = CqStructure::Op;

// Node and element numbers as a project file holds them; an element of the design program's free
// cross-sections has a number of 0 or below.
constexpr long long kMaxNo = vx::cmd::kMaxObjectNumber;
constexpr long long kMinElementNo = vx::cmd::kMinObjectNumber;
// Boundary codes as BOUNDINS sets them: 0 free, 1 fixed, minus the master node of a slave.
constexpr long long kMinFix = -static_cast<long long>(INT_MAX);
// Both ends count as valid. A slave of node 12 carries -12, which passes, while 2 is refused. The
// lower bound leaves out INT_MIN, so negating a code to get its master node cannot overflow an
// int.
constexpr long long kMaxFix = 1;
// IsDesignForceCode and the four design force functions at the end of the file share this code, so
// the row reads, writes, checks and adopts the same set of records.
constexpr int kDesignForceCode = 16;

using base_record::Get;
using base_record::Masked;
using base_record::Put;
using base_transfer::IsWrite;
using base_transfer::WholeRecord;
using base_transfer::WriteNewOrUpdate;

// Whether the last key is filled for the operation (see the head of the file).
bool TakesLastKey(int op) {
    // The callers start from a zeroed record, so for the operations listed here the last key goes
    // to the base as 0. An operation missing from this list counts as one that takes the key.
    return op != Op::kFirst && op != Op::kLast && op != Op::kPaste && op != Op::kFirstWithoutIndex &&
           op != Op::kNextWithoutIndex;
}

// Both limits belong to the range. The parameters are long long so that an int key and the limits
// compare without narrowing.
bool InRange(long long v, long long lo, long long hi) { return v >= lo && v <= hi; }

// The x/L a section force may stand at: 0 to 1 and a number.
bool SectionForcePlace(double x) { return x >= 0.0 && x <= 1.0; }

// --- Nodes

enum NodeOffset { kNodeLine = 8, kNodeStation = 16, kNodeXYZ = 24, kNodeFix = 52, kNodeConnect = 104,
                  kNodeDM = 112, kNodeDN = 120 };

// Fills the fields behind the keys. The structure and node number are the caller's to set, and the
// record must arrive zeroed because the gaps between fields are not written here. NodeRecordFault
// and TakeNode read the same offsets back, so the three have to change together.
void FillNode(CNode& n, NodeStruct& rec) {
    Put<int32_t>(&rec, kNodeLine, n.GetRefLineNo());
    Put<double>(&rec, kNodeStation, n.GetStationNo());
    const double* xyz = n.GetXYZ();
    for (int i = 0; i < 3; ++i) Put<double>(&rec, kNodeXYZ + 8 * i, xyz[i]);
    const int* fix = n.GetFixArray();
    // Six 4-byte codes follow one another from 52: the code with i = 5 lands at 72. Reading them
    // with another width or step would mix neighbouring codes.
    for (int i = 0; i < 6; ++i) Put<int32_t>(&rec, kNodeFix + 4 * i, fix[i]);
    Put<int32_t>(&rec, kNodeConnect, n.GetRefLineConnect());
    Put<double>(&rec, kNodeDM, n.GetDeltaM());
    Put<double>(&rec, kNodeDN, n.GetDeltaN());
}

// The first field of a node that a base cannot give back; empty when none.
std::string NodeFault(long long no, const double (&reals)[6], const int (&fix)[6]) {
    // The names follow the order of `reals`. NodeRecordFault and NodeKeys both build their arrays
    // in this order; a change in one place alone would make a refusal name the wrong field.
    static const char* const kReal[6] = {"X", "Y", "Z", "station", "DeltaM", "DeltaN"};
    // A node number of 0 is refused here, while an element may be numbered 0 or below (see
    // ElementFault).
    if (!InRange(no, 1, kMaxNo)) return "its number is outside 1 to 2147483646";
    for (int i = 0; i < 6; ++i)
        if (!std::isfinite(reals[i])) return vx::Format("its %s is not a finite number", kReal[i]);
    // The message counts the codes from 1, so fix[2] is reported as boundary code 3, with its
    // value in brackets.
    for (int i = 0; i < 6; ++i)
        if (!InRange(fix[i], kMinFix, kMaxFix))
            return vx::Format("its boundary code %d (%d) is outside -2147483647 to 1", i + 1, fix[i]);
    return {};
}

// Unpacks a stored record into the arrays NodeFault expects. NodeKeys does the same for a node in
// memory, so a node that is refused on reading is also refused before it is written.
std::string NodeRecordFault(const NodeStruct& rec) {
    double reals[6];
    for (int i = 0; i < 3; ++i) reals[i] = Get<double>(&rec, kNodeXYZ + 8 * i);
    reals[3] = Get<double>(&rec, kNodeStation);
    reals[4] = Get<double>(&rec, kNodeDM);
    reals[5] = Get<double>(&rec, kNodeDN);
    int fix[6];
    for (int i = 0; i < 6; ++i) fix[i] = Get<int32_t>(&rec, kNodeFix + 4 * i);
    return NodeFault(rec.key2, reals, fix);
}

// The record's fields into the node, in the setters' order: number, X, Y, Z, the boundary codes,
// station, reference line, connection, DeltaM, DeltaN; then the extension's values.
void TakeNode(const NodeStruct& rec, const std::vector<BaseExtValue>& ext, CNode& n) {
    // Nothing is checked here: the callers have passed the record through WholeRecord and
    // NodeRecordFault first, so a refused record never reaches the setters.
    n.SetNo(rec.key2);
    n.SetX(Get<double>(&rec, kNodeXYZ));
    n.SetY(Get<double>(&rec, kNodeXYZ + 8));
    n.SetZ(Get<double>(&rec, kNodeXYZ + 16));
    for (int i = 0; i < 6; ++i) n.SetFix(i, Get<int32_t>(&rec, kNodeFix + 4 * i));
    n.SetStationNo(Get<double>(&rec, kNodeStation));
    n.SetRefLineNo(Get<int32_t>(&rec, kNodeLine));
    n.SetRefLineConnect(Get<int32_t>(&rec, kNodeConnect));
    n.SetDeltaM(Get<double>(&rec, kNodeDM));
    n.SetDeltaN(Get<double>(&rec, kNodeDN));
    // The values come in the order and with the types NodeExtension gives them: a double, then two
    // ints. With any other count the node keeps what it already holds, which for the new nodes of
    // RetrieveNodeList are the constructor's values.
    if (ext.size() == 3) {
        n.SetSortDisplace(std::get<double>(ext[0]));
        n.SetState(std::get<int>(ext[1]));
        n.SetVisible(std::get<int>(ext[2]));
    }
}

// TakeNode takes these values back by position and type, so a value added or moved here needs the
// same change there, including its test for a size of 3.
std::vector<BaseExtValue> NodeExtension(const CNode& n) {
    return {n.GetSortDisplace(), n.GetState(), n.GetVisible()};
}

// A new node's values need no extension.
bool NodeExtensionNeeded(const CNode& n) {
    // The comparison is with a default-constructed node, because that is what RetrieveNodeList
    // starts from when a record has no extension. Changing the defaults of CNode would therefore
    // change how nodes stored without an extension come back.
    static const CNode blank;
    return n.GetSortDisplace() != blank.GetSortDisplace() || n.GetState() != blank.GetState() ||
           n.GetVisible() != blank.GetVisible();
}

// --- Elements

enum ElementOffset { kElType = 8, kElAxis = 12, kElAlpha = 16, kElNDir = 24, kElNodes = 28, kElSection = 40,
                     kElSectionAgain = 44, kElJoints = 48, kElBuckling = 64, kElBirth = 112 };

// Fills the fields behind the keys; WriteElement sets the structure and element number. The
// section number goes in twice, at 40 and at 44, and TakeElement takes the one at 40.
void FillElement(CElement& e, ElementStruct& rec) {
    Put<int32_t>(&rec, kElType, e.GetType());
    Put<int32_t>(&rec, kElAxis, e.GetLocAxisCode());
    Put<double>(&rec, kElAlpha, e.GetAlpha());
    Put<int32_t>(&rec, kElNDir, e.GetNDirCode());
    Put<int32_t>(&rec, kElNodes, e.GetNodeNo1());
    Put<int32_t>(&rec, kElNodes + 4, e.GetNodeNo2());
    Put<int32_t>(&rec, kElNodes + 8, e.GetNodeNo3());
    Put<int32_t>(&rec, kElSection, e.GetSectionNo());
    Put<int32_t>(&rec, kElSectionAgain, e.GetSectionNo());
    Put<double>(&rec, kElJoints, e.GetJoint1());
    Put<double>(&rec, kElJoints + 8, e.GetJoint2());
    double b[2][3];
    e.GetBucklingData(b);
    // The 2 by 3 table is laid out row by row: i = 4 is b[1][1] and goes to 64 + 32 = 96.
    // TakeElement reads the six values as a flat array in the same order.
    for (int i = 0; i < 6; ++i) Put<double>(&rec, kElBuckling + 8 * i, b[i / 3][i % 3]);
    Put<double>(&rec, kElBirth, e.GetBirth());
}

// Shared by ElementRecordFault, for records read from a base, and ElementKeys, for elements about
// to be written. The order of `reals` is that of kReal: alpha, two joint values, six buckling
// values, birth.
std::string ElementFault(long long no, const int (&nodes)[3], const double (&reals)[10]) {
    static const char* const kReal[10] = {"alpha", "joint value 1", "joint value 2", "buckling value 1",
                                          "buckling value 2", "buckling value 3", "buckling value 4",
                                          "buckling value 5", "buckling value 6", "birth"};
    if (!InRange(no, kMinElementNo, kMaxNo)) return "its number is outside -2147483646 to 2147483646";
    // A node number of 0 passes here, although no node itself may have that number. Whether the
    // nodes exist in the structure is not looked at.
    for (int i = 0; i < 3; ++i)
        if (!InRange(nodes[i], 0, kMaxNo)) return vx::Format("its node %d (%d) is outside 0 to 2147483646", i + 1, nodes[i]);
    for (int i = 0; i < 10; ++i)
        if (!std::isfinite(reals[i])) return vx::Format("its %s is not a finite number", kReal[i]);
    return {};
}

// Brings the stored fields into the array order of ElementFault. The buckling values take places 3
// to 8, so birth has to stand at 9.
std::string ElementRecordFault(const ElementStruct& rec) {
    int nodes[3];
    for (int i = 0; i < 3; ++i) nodes[i] = Get<int32_t>(&rec, kElNodes + 4 * i);
    double reals[10];
    reals[0] = Get<double>(&rec, kElAlpha);
    reals[1] = Get<double>(&rec, kElJoints);
    reals[2] = Get<double>(&rec, kElJoints + 8);
    for (int i = 0; i < 6; ++i) reals[3 + i] = Get<double>(&rec, kElBuckling + 8 * i);
    reals[9] = Get<double>(&rec, kElBirth);
    return ElementFault(rec.key2, nodes, reals);
}

// Like TakeNode, this relies on the caller having checked the record first. Design sections are
// not part of the record; RetrieveElementList fetches them once the number is set here.
void TakeElement(const ElementStruct& rec, const std::vector<BaseExtValue>& ext, CElement& e) {
    e.SetNo(rec.key2);
    e.SetType(Get<int32_t>(&rec, kElType));
    e.SetAlpha(Get<double>(&rec, kElAlpha));
    e.SetNDirCode(Get<int32_t>(&rec, kElNDir));
    e.SetLocAxisCode(Get<int32_t>(&rec, kElAxis));
    e.SetNodeNo1(Get<int32_t>(&rec, kElNodes));
    e.SetNodeNo2(Get<int32_t>(&rec, kElNodes + 4));
    e.SetNodeNo3(Get<int32_t>(&rec, kElNodes + 8));
    e.SetSectionNo(Get<int32_t>(&rec, kElSection));
    e.SetJoint1(Get<double>(&rec, kElJoints));
    e.SetJoint2(Get<double>(&rec, kElJoints + 8));
    e.SetBirth(Get<double>(&rec, kElBirth));
    double b[6];
    for (int i = 0; i < 6; ++i) b[i] = Get<double>(&rec, kElBuckling + 8 * i);
    e.SetBucklingData(b[0], b[1], b[2], b[3], b[4], b[5]);
    // Two values, BL as a double and the visible flag as an int, in the order WriteElement passes
    // them to WriteBaseExtension. With any other count the element keeps the values it was
    // constructed with.
    if (ext.size() == 2) {
        e.SetBL(std::get<double>(ext[0]));
        e.SetVisible(std::get<int>(ext[1]));
    }
}

// Works as NodeExtensionNeeded does: an element whose two values equal those of a newly made one
// is written without an extension, unless its record already existed.
bool ElementExtensionNeeded(const CElement& e) {
    static const CElement blank(0);
    return e.GetBL() != blank.GetBL() || e.GetVisible() != blank.GetVisible();
}

// --- Results

enum ResultOffset { kResValues = 16, kSfLimit = 24, kSfLongTerm = 28, kSfOptInt = 32, kSfForces = 40,
                    kSfOptReal1 = 88, kSfOptReal2 = 96 };

}  // namespace

// --- Nodes

int CVexaBase::NodeInBase(int openFlag, int op, int structureNo, CNode* node) {
    // With openFlag 0 the base must already be open; otherwise Transfer is given the flag to open
    // it. The same test guards the other functions of this class that take an open flag.
    if (!node || (!m_Handle && !openFlag)) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        int mask[10];
        // The first argument of Masked is the number of leading keys a search holds fixed. It is 1
        // for a scan over a structure, 2 with the element added, 3 for structure, node and code,
        // and 4 for structure, element, x/L and code.
        Masked(1, mask);
        long code1 = kObjectClass, code2 = kObjectCode;
        NodeStruct rec{};
        rec.structure = structureNo;
        // For a next or previous the node passed in marks the place to go on from, so its number
        // matters even though the operation does not write it.
        if (TakesLastKey(op)) rec.key2 = node->GetNo();
        if (IsWrite(op)) {
            FillNode(*node, rec);
            const int how = WriteNewOrUpdate(q, [&](int code) { return q.QuObjNode(code, mask, &code1, &code2, &rec); });
            if (!how) return 0;
            // A result of 2 means the record was already there. Its extension is then written even
            // when the values are the defaults, because an older extension left in place would
            // bring the former sort value, state and visible flag back on the next read.
            if ((how == 2 || NodeExtensionNeeded(*node)) &&
                !WriteBaseExtension(q, NodeStruct::kType, NodeExtension(*node)))
                return 0;
            return 1;
        }
        const int result = q.QuObjNode(op, mask, &code1, &code2, &rec);
        // Only a successful get goes on to unpack the record. First, next, delete and the rest
        // hand back the base's own result and leave the node unchanged.
        if (op != Op::kGet || !result) return result;
        std::string why;
        std::vector<BaseExtValue> ext;
        // The length is tested first, because the fields of a record with another length mean
        // nothing. In the next branch the fault text is assigned before the condition is
        // evaluated, so the extension is read only when the fields are sound.
        if (!WholeRecord<NodeStruct>(q)) why = "its record does not have its length";
        else if (why = NodeRecordFault(rec); why.empty() && !ReadBaseExtension(q, NodeStruct::kType, ext))
            why = "its further values do not read";
        if (!why.empty())
            return Fail(vx::Format("%s: node %d of structure %d: %s", m_BaseName.c_str(), rec.key2, structureNo,
                                   why.c_str()));
        // Reached only after the length, the fields and the extension have passed, so a refusal
        // leaves the caller's node as it was.
        TakeNode(rec, ext, *node);
        return result;
    });
}

int CVexaBase::RetrieveNodeList(int openFlag, int openTarget, CResultReceiver* target, int structureNo,
                                ObjList<CNode>* nodes) {
    if (!nodes || (!m_Handle && !openFlag)) return 0;
    // The target is opened once around the scan, and the copies run with open flags 0: a copy that
    // closed this base would end the node scan after its first node.
    if (target && openTarget && !target->OpenReceiver()) return 0;
    // A result that cannot be copied does not stop the scan: the node list is still completed, and
    // the failure shows in the return value at the end.
    bool copied = true;
    const int read = Transfer(openFlag, [&](CqStructure& q) {
        int mask[10];
        Masked(1, mask);
        long code1 = kObjectClass, code2 = kObjectCode;
        NodeStruct rec{};
        // QuObjNode returns 0 both at the end of the records and when reading fails. The error
        // word is therefore reset before the scan, so that the test after the loop can tell the
        // two apart.
        q.qunerr();
        // The same record is used for the whole scan: the key left in it by one read is where
        // kNext goes on from. Clearing it inside the loop would lose the place.
        for (int op = Op::kFirst;; op = Op::kNext) {
            rec.structure = structureNo;
            if (!q.QuObjNode(op, mask, &code1, &code2, &rec)) break;
            std::string why;
            std::vector<BaseExtValue> ext;
            if (!WholeRecord<NodeStruct>(q)) why = "its record does not have its length";
            else if (why = NodeRecordFault(rec); why.empty() && !ReadBaseExtension(q, NodeStruct::kType, ext))
                why = "its further values do not read";
            // One bad record ends the whole read. Nodes taken before it stay in the caller's list,
            // which is why ReadNodes reads into a list of its own.
            if (!why.empty())
                return Fail(vx::Format("%s: node %d of structure %d: %s", m_BaseName.c_str(), rec.key2, structureNo,
                                       why.c_str()));
            auto n = std::make_unique<CNode>();
            TakeNode(rec, ext, *n);
            // The node's reactions and displacements of codes 1 to 20 into the target.
            for (int code = 1; target && code <= 20; ++code)
                if (!RetrieveAllNodeReactions(0, 0, target, structureNo, n->GetNo(), code) ||
                    !RetrieveAllNodeDisplacements(0, 0, target, structureNo, n->GetNo(), code))
                    copied = false;
            // Ownership passes to the list here, after the last use of n in the loop. The list
            // keeps the order in which the base returned the records.
            nodes->AddTail(std::move(n));
        }
        // An empty text means the scan ran out of records in the normal way, and a structure
        // without nodes also gives 1. Otherwise the error text is appended to the message.
        const std::string code = ErrorCodeText();
        return code.empty() ? 1 : Fail(vx::Format("%s: the nodes of structure %d do not read", m_BaseName.c_str(),
                                                  structureNo) + code);
    });
    // Runs after a failed scan too, so a target opened at the top is closed again. A target the
    // caller had opened itself (openTarget 0) stays open.
    if (target && openTarget) target->CloseReceiver();
    return read && copied ? 1 : 0;
}

// Returns 0 for a missing or empty list and 1 once the list has been walked; the result of a
// single node is not passed on. WriteNodes is the form that stops at the first node that was not
// written and names it.
int CVexaBase::WriteAllNodes(int openFlag, int structureNo, ObjList<CNode>* nodes) {
    if (!nodes || nodes->IsEmpty()) return 0;
    // The open flag goes to every single call, so a flag other than 0 makes a separate Transfer
    // for each node. For long lists the base is better opened once beforehand and 0 passed.
    for (CNode* n : *nodes) NodeInBase(openFlag, Op::kWrite, structureNo, n);
    return 1;
}

// --- Elements and design sections

namespace {

// The element's record, then its design sections (children numbered by their own keys). 0 when
// the record could not be written; `childrenOk` false when a design section could not.
int WriteElement(CVexaBase& base, CqStructure& q, int op, int structureNo, CElement& e, bool* childrenOk) {
    int mask[10];
    Masked(1, mask);
    long code1 = CVexaBase::kObjectClass, code2 = CVexaBase::kObjectCode;
    ElementStruct rec{};
    rec.structure = structureNo;
    // The number is filled without asking TakesLastKey because this function is reached for writes
    // only: ElementInBase sends other operations elsewhere.
    rec.key2 = e.GetNo();
    FillElement(e, rec);
    const int how = WriteNewOrUpdate(q, [&](int code) { return q.QuObjElement(code, mask, &code1, &code2, &rec); });
    if (!how) return 0;
    // The same rule as for nodes: a record that was already there gets its extension rewritten, so
    // that old values of BL and the visible flag cannot survive an update.
    if ((how == 2 || ElementExtensionNeeded(e)) &&
        !WriteBaseExtension(q, ElementStruct::kType, {e.GetBL(), e.GetVisible()}))
        return 0;
    // From here on the element's own record is stored. A child that fails clears `ok`, but the
    // remaining children are still written, and the return value stays 1. A caller that has to
    // know passes childrenOk.
    bool ok = true;
    // Open flag 0, because this already runs on an open base; opening and closing it for a child
    // would take it away from the element still being written.
    for (const auto& ds : *e.GetSectionListPtr())
        if (!base.DesignSectInBase(0, op, structureNo, e.GetNo(), ds.get())) ok = false;
    if (!later_base::WriteElementParts(base, structureNo, e)) ok = false;
    if (childrenOk) *childrenOk = ok;
    return 1;
}

}  // namespace

// A write stores the element together with its design sections and further parts. The nullptr
// means that the result speaks for the element's record alone; WriteElements calls WriteElement
// itself to learn about the children.
int CVexaBase::ElementInBase(int openFlag, int op, int structureNo, CElement* element) {
    if (!element || (!m_Handle && !openFlag)) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        if (IsWrite(op)) return WriteElement(*this, q, op, structureNo, *element, nullptr);
        int mask[10];
        Masked(1, mask);
        long code1 = kObjectClass, code2 = kObjectCode;
        ElementStruct rec{};
        rec.structure = structureNo;
        if (TakesLastKey(op)) rec.key2 = element->GetNo();
        // The result is 1 once the request has been made, and the record is not copied into the
        // element. Elements with their values come from RetrieveElementList.
        q.QuObjElement(op, mask, &code1, &code2, &rec);
        return 1;
    });
}

int CVexaBase::DesignSectInBase(int openFlag, int op, int structureNo, int elementNo, CDesignSection* section) {
    if (!section) return 0;
    // The position is a key: one that is not a design section's place is refused before anything.
    if (TakesLastKey(op) && !IsDesignSectionXoverL(section->GetXoverL())) return 0;
    if (!m_Handle && !openFlag) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        int mask[10];
        // Two fixed keys, structure and element, so that first and next stay within the sections
        // of one element.
        Masked(2, mask);
        long code1 = kObjectClass, code2 = kObjectCode;
        DesignSectStruct rec{};
        rec.structure = structureNo;
        rec.key2 = elementNo;
        // key3 is the exact double, not a rounded position. 0.5 and 0.5000001 are two sections
        // with two records, and a delete has to be given the very value that was stored.
        if (TakesLastKey(op)) rec.key3 = section->GetXoverL();
        // There is nothing to fill in before the write, since the keys are the whole content of
        // this record.
        if (IsWrite(op))
            return WriteNewOrUpdate(q, [&](int code) { return q.QuObjDesignSect(code, mask, &code1, &code2, &rec); })
                       ? 1
                       : 0;
        q.QuObjDesignSect(op, mask, &code1, &code2, &rec);
        return 1;
    });
}

// Runs inside the element scan of RetrieveElementList, with open flag 0 and a record of its own,
// so the key the outer scan goes on from is not touched. The error word is neither reset nor
// tested here; the outer scan does both.
int CVexaBase::RetrieveDesignSectionList(int openFlag, int structureNo, int elementNo, CElement* element) {
    if (!element || (!m_Handle && !openFlag)) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        int mask[10];
        Masked(2, mask);
        long code1 = kObjectClass, code2 = kObjectCode;
        DesignSectStruct rec{};
        for (int op = Op::kFirst;; op = Op::kNext) {
            rec.structure = structureNo;
            rec.key2 = elementNo;
            if (!q.QuObjDesignSect(op, mask, &code1, &code2, &rec)) break;
            // The checks run in this order, and `why` stays null for a sound record. The x/L is
            // judged only once the record is known to have its full length.
            const char* why = !WholeRecord<DesignSectStruct>(q)         ? "its record does not have its length"
                              : !IsDesignSectionXoverL(rec.key3)        ? "its x/L is not between 0 and 1"
                                                                         : nullptr;
            if (why)
                return Fail(vx::Format("%s: the design section of element %d of structure %d at x/L %g: %s",
                                       m_BaseName.c_str(), elementNo, structureNo, rec.key3, why));
            // The element takes ownership of the section. Its position is the only thing the base
            // has to give back.
            element->AddDesignSection(std::make_unique<CDesignSection>(rec.key3));
        }
        return 1;
    });
}

int CVexaBase::RetrieveElementList(int openFlag, int structureNo, ObjList<CElement>* elements) {
    if (!elements || (!m_Handle && !openFlag)) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        int mask[10];
        Masked(1, mask);
        long code1 = kObjectClass, code2 = kObjectCode;
        ElementStruct rec{};
        // Looked up once for the structure and then passed to each ReadElementParts. It uses the
        // same base, so it stands before the reset of the error word, which should speak for the
        // element scan.
        const later_base::ElementPartsHeld parts = later_base::HeldElementParts(*this, structureNo);
        q.qunerr();
        for (int op = Op::kFirst;; op = Op::kNext) {
            rec.structure = structureNo;
            if (!q.QuObjElement(op, mask, &code1, &code2, &rec)) break;
            std::string why;
            std::vector<BaseExtValue> ext;
            if (!WholeRecord<ElementStruct>(q)) why = "its record does not have its length";
            else if (why = ElementRecordFault(rec); why.empty() && !ReadBaseExtension(q, ElementStruct::kType, ext))
                why = "its further values do not read";
            if (!why.empty())
                return Fail(vx::Format("%s: element %d of structure %d: %s", m_BaseName.c_str(), rec.key2,
                                       structureNo, why.c_str()));
            auto e = std::make_unique<CElement>();
            TakeElement(rec, ext, *e);
            // Both calls look records up by the element number, so TakeElement must have run
            // first. When the design sections are refused, the message was already set where the
            // refusal happened, so a plain 0 is enough here.
            if (!RetrieveDesignSectionList(0, structureNo, e->GetNo(), e.get()) ||
                !later_base::ReadElementParts(*this, structureNo, *e, parts))
                return 0;
            // Added only when the record, the design sections and the further parts were all read,
            // so the list never holds an element with part of its data.
            elements->AddTail(std::move(e));
        }
        // Checked for the same reason as in RetrieveNodeList: the loop also ends when a read
        // fails, and without this test a cut-off scan would pass for a shorter structure.
        const std::string code = ErrorCodeText();
        return code.empty() ? 1 : Fail(vx::Format("%s: the elements of structure %d do not read",
                                                  m_BaseName.c_str(), structureNo) + code);
    });
}

int CVexaBase::WriteAllElements(int openFlag, int structureNo, ObjList<CElement>* elements) {
    if (!elements || elements->IsEmpty()) return 0;
    // From the tail to the head.
    std::vector<CElement*> all;
    // These are borrowed pointers that serve to walk the list backwards; the list keeps ownership
    // of its elements.
    for (CElement* e : *elements) all.push_back(e);
    for (auto it = all.rbegin(); it != all.rend(); ++it) ElementInBase(openFlag, Op::kWrite, structureNo, *it);
    return 1;
}

// Writes the design sections alone, without touching the element records. An element with an empty
// section list adds nothing.
int CVexaBase::WriteAllDesignSect(int openFlag, int structureNo, ObjList<CElement>* elements) {
    if (!elements || elements->IsEmpty()) return 0;
    for (CElement* e : *elements)
        for (const auto& ds : *e->GetSectionListPtr())
            DesignSectInBase(openFlag, Op::kWrite, structureNo, e->GetNo(), ds.get());
    return 1;
}

// --- Deleting every record of a kind

namespace {

// First, then delete and next while a record is found; `keep` spares a record.
template <class Rec, class Run, class Keep> void DeleteEvery(int structureNo, Run run, Keep keep) {
    // `run` carries out one operation on the kind's records, and `keep` says whether a record
    // stays. The mask holds just the structure, so the walk covers every record of the kind in it,
    // whatever the further keys are.
    int mask[10];
    Masked(1, mask);
    long code1 = CVexaBase::kObjectClass, code2 = CVexaBase::kObjectCode;
    Rec rec{};
    rec.structure = structureNo;
    // The key of a deleted record stays in rec, and kNext continues from it. That is why the
    // delete can happen in the middle of the walk without starting again from the first record.
    for (int found = run(Op::kFirst, mask, &code1, &code2, &rec); found;
         found = run(Op::kNext, mask, &code1, &code2, &rec)) {
        if (!keep(rec)) run(Op::kDelete, mask, &code1, &code2, &rec);
        // The structure number is set again before kNext, so the search key is complete whatever
        // the last call left in it.
        rec.structure = structureNo;
    }
}

}  // namespace

// Returns 1 when the walk is done, also when the structure had no nodes. Reactions and
// displacements are kept under their own record kinds and are not touched by this walk.
int CVexaBase::DeleteAllNodes(int openFlag, int structureNo) {
    if (!m_Handle && !openFlag) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        DeleteEvery<NodeStruct>(
            structureNo, [&](int op, int* m, long* c1, long* c2, NodeStruct* r) { return q.QuObjNode(op, m, c1, c2, r); },
            [](const NodeStruct&) { return false; });
        return 1;
    });
}

int CVexaBase::DeleteAllElements(int openFlag, int structureNo) {
    if (!m_Handle && !openFlag) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        DeleteEvery<ElementStruct>(
            structureNo,
            [&](int op, int* m, long* c1, long* c2, ElementStruct* r) { return q.QuObjElement(op, m, c1, c2, r); },
            [](const ElementStruct&) { return false; });
        return 1;
    });
}

// Spares numbers of 0 and below, the elements of the free cross-sections. With elements -3, 0, 5
// and 9 in the base, the walk visits all four and deletes 5 and 9.
int CVexaBase::DeleteAllPositiveElements(int openFlag, int structureNo) {
    if (!m_Handle && !openFlag) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        DeleteEvery<ElementStruct>(
            structureNo,
            [&](int op, int* m, long* c1, long* c2, ElementStruct* r) { return q.QuObjElement(op, m, c1, c2, r); },
            [](const ElementStruct& r) { return r.key2 < 1; });
        return 1;
    });
}

// The walk fixes the structure only, so it removes the design sections of all elements in it and
// leaves the element records alone.
int CVexaBase::DeleteAllDesignSect(int openFlag, int structureNo) {
    if (!m_Handle && !openFlag) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        DeleteEvery<DesignSectStruct>(
            structureNo,
            [&](int op, int* m, long* c1, long* c2, DesignSectStruct* r) { return q.QuObjDesignSect(op, m, c1, c2, r); },
            [](const DesignSectStruct&) { return false; });
        return 1;
    });
}

// --- Displacements, reactions and section forces

int CVexaBase::NodeDisplaceInBase(int openFlag, int op, int structureNo, int nodeNo, int code, int loadCombNo,
                                  CDisplace* displacement) {
    if (!displacement || (!m_Handle && !openFlag)) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        int mask[10];
        Masked(3, mask);
        long code1 = kObjectClass, code2 = kObjectCode;
        NodeDisplaceStruct rec{};
        rec.structure = structureNo;
        rec.key2 = nodeNo;
        rec.key4 = code;
        // For a get this completes the key. For a first or last it stays 0 and the base finds the
        // number among the records of that node and code.
        if (TakesLastKey(op)) rec.key5 = loadCombNo;
        if (IsWrite(op)) {
            // Written under the displacement's own code and number.
            rec.key4 = displacement->GetCode();
            // The number follows the object as the code does, so for a write the arguments `code`
            // and `loadCombNo` have no effect. The node still comes from nodeNo, which is why
            // WriteExternal fills code and number into the object before calling.
            rec.key5 = displacement->GetLoadComb();
            for (int i = 0; i < 6; ++i) Put<double>(&rec, kResValues + 8 * i, displacement->GetDisp(i));
            return WriteNewOrUpdate(q, [&](int c) { return q.QuObjNodeDisplace(c, mask, &code1, &code2, &rec); }) ? 1
                                                                                                                 : 0;
        }
        const int result = q.QuObjNodeDisplace(op, mask, &code1, &code2, &rec);
        // As with nodes, just a successful get fills the object; for other operations it stays as
        // it was.
        if (op != Op::kGet || !result) return result;
        if (!WholeRecord<NodeDisplaceStruct>(q))
            return Fail(vx::Format("%s: the displacement of node %d, code %d, number %d of structure %d: its record "
                                   "does not have its length",
                                   m_BaseName.c_str(), nodeNo, code, loadCombNo, structureNo));
        displacement->SetNodeNo(rec.key2);
        displacement->SetLoadComb(rec.key5);
        displacement->SetCode(rec.key4);
        // The six values stand in the order the write loop took them from GetDisp: three
        // displacements at 16, 24 and 32, then three rotations at 40, 48 and 56.
        displacement->SetUx(Get<double>(&rec, kResValues));
        displacement->SetUy(Get<double>(&rec, kResValues + 8));
        displacement->SetUz(Get<double>(&rec, kResValues + 16));
        displacement->SetRotx(Get<double>(&rec, kResValues + 24));
        displacement->SetRoty(Get<double>(&rec, kResValues + 32));
        displacement->SetRotz(Get<double>(&rec, kResValues + 40));
        return result;
    });
}

int CVexaBase::NodeReactionInBase(int openFlag, int op, int structureNo, int nodeNo, int code, int loadCombNo,
                                  double values[6]) {
    if (!values || (!m_Handle && !openFlag)) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        int mask[10];
        Masked(3, mask);
        long code1 = kObjectClass, code2 = kObjectCode;
        NodeReactionStruct rec{};
        rec.structure = structureNo;
        rec.key2 = nodeNo;
        rec.key4 = code;
        // Reactions have no object with keys of its own, so for a write, too, the key is made up
        // entirely of the arguments.
        if (TakesLastKey(op)) rec.key5 = loadCombNo;
        if (IsWrite(op)) {
            for (int i = 0; i < 6; ++i) Put<double>(&rec, kResValues + 8 * i, values[i]);
            return WriteNewOrUpdate(q, [&](int c) { return q.QuObjNodeReaction(c, mask, &code1, &code2, &rec); }) ? 1
                                                                                                                 : 0;
        }
        const int result = q.QuObjNodeReaction(op, mask, &code1, &code2, &rec);
        if (op != Op::kGet || !result) return result;
        if (!WholeRecord<NodeReactionStruct>(q))
            return Fail(vx::Format("%s: the reaction of node %d, code %d, number %d of structure %d: its record does "
                                   "not have its length",
                                   m_BaseName.c_str(), nodeNo, code, loadCombNo, structureNo));
        // The caller's array is overwritten at this point and nowhere earlier: a missing record or
        // one of the wrong length leaves it as it was.
        for (int i = 0; i < 6; ++i) values[i] = Get<double>(&rec, kResValues + 8 * i);
        return result;
    });
}

int CVexaBase::SectionForceInBase(int openFlag, int op, int structureNo, int elementNo, double xOverL, int code,
                                  int loadCombNo, int& limitState, int& longTermCombNo, double forces[6],
                                  int* optionalInt, double* optionalReal1, double* optionalReal2) {
    // The position is a key: checked before the base is touched, a NaN refused like 1.5.
    if (!SectionForcePlace(xOverL)) return 0;
    // Follows the position check, so a bad x/L gives 0 even for a first or last. Here x/L belongs
    // to the keys a search holds fixed and is needed for every operation; only the number is left
    // open.
    if (!forces || (!m_Handle && !openFlag)) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        int mask[10];
        Masked(4, mask);
        long code1 = kObjectClass, code2 = kObjectCode;
        SectForceStruct rec{};
        rec.structure = structureNo;
        rec.key2 = elementNo;
        rec.key3 = xOverL;
        rec.key4 = code;
        if (TakesLastKey(op)) rec.key5 = loadCombNo;
        if (IsWrite(op)) {
            Put<int32_t>(&rec, kSfLimit, limitState);
            Put<int32_t>(&rec, kSfLongTerm, longTermCombNo);
            // A null pointer is stored as 0, so a reader cannot tell a value that was not given
            // from one that was 0. The two reals below follow the same rule.
            Put<int32_t>(&rec, kSfOptInt, optionalInt ? *optionalInt : 0);
            for (int i = 0; i < 6; ++i) Put<double>(&rec, kSfForces + 8 * i, forces[i]);
            Put<double>(&rec, kSfOptReal1, optionalReal1 ? *optionalReal1 : 0.0);
            Put<double>(&rec, kSfOptReal2, optionalReal2 ? *optionalReal2 : 0.0);
            return WriteNewOrUpdate(q, [&](int c) { return q.QuObjSectForce(c, mask, &code1, &code2, &rec); }) ? 1 : 0;
        }
        const int result = q.QuObjSectForce(op, mask, &code1, &code2, &rec);
        if (op != Op::kGet || !result) return result;
        if (!WholeRecord<SectForceStruct>(q))
            return Fail(vx::Format("%s: the section force of element %d at x/L %g, code %d, number %d of structure "
                                   "%d: its record does not have its length",
                                   m_BaseName.c_str(), elementNo, xOverL, code, loadCombNo, structureNo));
        // The outputs are set after the length check, and the optional ones only where the caller
        // passed a pointer. On any other path limitState, longTermCombNo and the forces keep their
        // values.
        if (optionalInt) *optionalInt = Get<int32_t>(&rec, kSfOptInt);
        limitState = Get<int32_t>(&rec, kSfLimit);
        longTermCombNo = Get<int32_t>(&rec, kSfLongTerm);
        for (int i = 0; i < 6; ++i) forces[i] = Get<double>(&rec, kSfForces + 8 * i);
        if (optionalReal1) *optionalReal1 = Get<double>(&rec, kSfOptReal1);
        if (optionalReal2) *optionalReal2 = Get<double>(&rec, kSfOptReal2);
        return result;
    });
}

int CVexaBase::RetrieveNodeDisplaceList(int openFlag, int structureNo, int nodeNo, int code,
                                        std::vector<std::unique_ptr<CDisplace>>* list) {
    if (!list || (!m_Handle && !openFlag)) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        int mask[10];
        Masked(3, mask);
        long code1 = kObjectClass, code2 = kObjectCode;
        NodeDisplaceStruct rec{};
        // The fixed keys are set again on every pass, while key5, the number, is left as the last
        // read put it, since kNext goes on from there.
        for (int op = Op::kFirst;; op = Op::kNext) {
            rec.structure = structureNo;
            rec.key2 = nodeNo;
            rec.key4 = code;
            if (!q.QuObjNodeDisplace(op, mask, &code1, &code2, &rec)) break;
            if (!WholeRecord<NodeDisplaceStruct>(q))
                return Fail(vx::Format("%s: the displacement of node %d, code %d, number %d of structure %d: its "
                                       "record does not have its length",
                                       m_BaseName.c_str(), nodeNo, code, rec.key5, structureNo));
            auto d = std::make_unique<CDisplace>();
            d->SetLoadComb(rec.key5);
            d->SetCode(rec.key4);
            d->SetUx(Get<double>(&rec, kResValues));
            d->SetUy(Get<double>(&rec, kResValues + 8));
            d->SetUz(Get<double>(&rec, kResValues + 16));
            d->SetRotx(Get<double>(&rec, kResValues + 24));
            d->SetRoty(Get<double>(&rec, kResValues + 32));
            d->SetRotz(Get<double>(&rec, kResValues + 40));
            // Entries are appended to what the list already holds. When a later record is refused,
            // those taken before it stay, so a caller should look at the result before using the
            // list.
            list->push_back(std::move(d));
        }
        return 1;
    });
}

namespace {

// Calls take(rec) for every section force of the element at x/L under the code; false when a
// record does not have its length (`number` then names it).
template <class Take>
bool EachSectionForce(CqStructure& q, int structureNo, int elementNo, double xOverL, int code, int& number,
                      Take take) {
    // The mask holds structure, element, x/L and code, which leaves the number as the key the scan
    // runs over. Open base and error handling are the caller's part; this helper returns no text.
    int mask[10];
    Masked(4, mask);
    long code1 = CVexaBase::kObjectClass, code2 = CVexaBase::kObjectCode;
    SectForceStruct rec{};
    for (int op = Op::kFirst;; op = Op::kNext) {
        rec.structure = structureNo;
        rec.key2 = elementNo;
        rec.key3 = xOverL;
        rec.key4 = code;
        if (!q.QuObjSectForce(op, mask, &code1, &code2, &rec)) return true;
        // Set before the length check, so that after a false return the caller can name the record
        // that failed.
        number = rec.key5;
        if (!WholeRecord<SectForceStruct>(q)) return false;
        take(rec);
    }
}

}  // namespace

int CVexaBase::RetrieveSectionForceList(int openFlag, int structureNo, int elementNo, double xOverL, int code,
                                        std::vector<std::unique_ptr<CForce>>* list) {
    if (!list || (!m_Handle && !openFlag)) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        int number = 0;
        const bool whole = EachSectionForce(q, structureNo, elementNo, xOverL, code, number, [&](const SectForceStruct& r) {
            // The number comes from the record, and element and position from the arguments, which
            // the search held fixed. The optional int and the two optional reals of the record are
            // not carried into the CForce.
            auto f = std::make_unique<CForce>(r.key5, elementNo, xOverL);
            f->SetCode(code);
            f->SetLimitState(Get<int32_t>(&r, kSfLimit));
            f->SetLongTermCombNo(Get<int32_t>(&r, kSfLongTerm));
            double v[6];
            for (int i = 0; i < 6; ++i) v[i] = Get<double>(&r, kSfForces + 8 * i);
            f->SetForces(v);
            list->push_back(std::move(f));
        });
        // An element without forces under this code also gives 1, with nothing added to the list.
        if (whole) return 1;
        return Fail(vx::Format("%s: the section force of element %d at x/L %g, code %d, number %d of structure %d: "
                               "its record does not have its length",
                               m_BaseName.c_str(), elementNo, xOverL, code, number, structureNo));
    });
}

int CVexaBase::RetrieveTrafLoadULC(int openFlag, int structureNo, int elementNo, double xOverL, int code,
                                   double** rows, int rowCount) {
    if (!rows || (!m_Handle && !openFlag)) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        // `written` counts the rows filled and is the function's result, so 0 can simply mean that
        // there was nothing to fill.
        int written = 0, number = 0;
        EachSectionForce(q, structureNo, elementNo, xOverL, code, number, [&](const SectForceStruct& r) {
            // A number outside the caller's rows names no row: it is passed over.
            if (r.key5 < 0 || r.key5 >= rowCount || !rows[r.key5]) return;
            // The number is the row index. With rowCount 3 and records numbered 0, 2 and 5, rows 0
            // and 2 are filled, 5 is passed over, and the result is 2. Row 1 keeps what the caller
            // had in it.
            for (int i = 0; i < 6; ++i) rows[r.key5][i] = Get<double>(&r, kSfForces + 8 * i);
            ++written;
        });
        return written;
    });
}

// The counterpart of RetrieveTrafLoadULC for displacements: the number of a record picks the row,
// and the six displacement values go into it.
int CVexaBase::RetrieveTrafLoadULCDef(int openFlag, int structureNo, int nodeNo, int code, double** rows,
                                      int rowCount) {
    if (!rows || (!m_Handle && !openFlag)) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        int mask[10];
        Masked(3, mask);
        long code1 = kObjectClass, code2 = kObjectCode;
        NodeDisplaceStruct rec{};
        int written = 0;
        for (int op = Op::kFirst;; op = Op::kNext) {
            rec.structure = structureNo;
            rec.key2 = nodeNo;
            rec.key4 = code;
            if (!q.QuObjNodeDisplace(op, mask, &code1, &code2, &rec)) break;
            // The tests run from left to right, so `rows` is indexed only with a number from 0 to
            // rowCount - 1. `continue` still goes through the loop's step and moves on to the next
            // record.
            if (!WholeRecord<NodeDisplaceStruct>(q) || rec.key5 < 0 || rec.key5 >= rowCount || !rows[rec.key5])
                continue;
            for (int i = 0; i < 6; ++i) rows[rec.key5][i] = Get<double>(&rec, kResValues + 8 * i);
            ++written;
        }
        return written;
    });
}

// --- The rows of the table of kinds

namespace {

bool Refuse(CVexaBase& base, const std::string& why) {
    // Returns false so that a check can be written as one return statement, or as `ok =
    // Refuse(...)` inside a visitor that has no way to return a failure.
    base.Fail(base.GetBaseName() + ": " + why);
    return false;
}

// The keys of result records share one record when their low 16 bits agree: the first two whose
// full keys differ, named by `name`.
template <class Key, class Name>
bool DistinctResultKeys(const std::vector<Key>& keys, Name name, std::string& why) {
    // Maps each shortened key to the first full key that produced it, so that a clash can name
    // both parties.
    std::map<Key, Key> seen;
    for (const Key& k : keys) {
        // Nodes 1 and 65537 clash under the same code and number, since 65537 & 0xFFFF is 1. Just
        // the first three parts are shortened: in a ForceKey the x/L is compared as it is, so two
        // positions of one element do not clash.
        Key low = k;
        std::get<0>(low) &= 0xFFFF;
        std::get<1>(low) &= 0xFFFF;
        std::get<2>(low) &= 0xFFFF;
        // emplace leaves an entry that is already there alone, so `at` points to the earlier key.
        // The same full key seen twice is let through; only two different keys on one record are
        // refused.
        const auto [at, added] = seen.emplace(low, k);
        if (added || at->second == k) continue;
        why = name(at->second) + " and " + name(k) + " would share one record in a base (a base keeps the low 16 bits of a number)";
        return false;
    }
    return true;
}

// Every leaf of a result kind of the store, with its keys from the code down.
struct StoreLeaf {
    // Borrowed from the store: the node that holds the leaf, and with `slot` the place in it that
    // ReadLeaf needs.
    const CMemResNode* parent;
    int slot;
    // For displacements the order is code, number, node, with the last place unused. For section
    // forces it is code, number, element and the id of the section's slot.
    int keys[4];
    // The data of the leaf's slot. It is the position for section forces; for displacements it is
    // filled the same way, but the visitors here do not use it.
    double xOverL;
};

template <class Visit>
void WalkLeaves(const CMemResNode* node, int depth, int level, StoreLeaf& leaf, Visit& visit) {
    // `depth` counts the levels still to go, with 1 meaning that the slots are leaves; `level` is
    // the place in keys to fill. One StoreLeaf serves the whole walk and each level overwrites its
    // own key, so a visitor must copy what it wants to keep.
    for (int i = 0; i < node->GetSize(); ++i) {
        const CMemResNode* child = node->GetChild(i);
        if (depth == 1) {
            // A leaf may have no child node and still hold values in its parent's block. A slot is
            // skipped only when neither is the case.
            if (!child && !node->IsBlockLeaf(i)) continue;
            leaf.keys[level] = node->GetSlotID(i);
            leaf.xOverL = node->GetSlotData(i);
            leaf.parent = node;
            leaf.slot = i;
            visit(static_cast<const StoreLeaf&>(leaf));
            continue;
        }
        // An inner slot may be empty; there is nothing below it to walk.
        if (!child) continue;
        leaf.keys[level] = child->GetID();
        WalkLeaves(child, depth - 1, level + 1, leaf, visit);
    }
}

// Every leaf under the code node of `kind` and `code`: displacements (code, number, node) depth 2
// below the code, section forces (code, number, element, section) depth 3.
template <class Visit> void EachLeaf(const CMemResBase& store, int kind, int code, Visit visit) {
    // A code with no results in the store has no node, and then `visit` is never called. Callers
    // need no test of their own for a structure without results of that code.
    const CMemResNode* codeNode = store.GetCodeResNode(kind, code);
    if (!codeNode) return;
    StoreLeaf leaf{};
    leaf.keys[0] = code;
    WalkLeaves(codeNode, kind == RES_ITEM_DISPLACEMENTS ? 2 : 3, 1, leaf, visit);
}

// The displacement functions loop over this array, while the force calls of the same row spell out
// {11, 12}. The two must name the same codes, or the row would write records that it does not read
// back.
constexpr int kExternalCodes[2] = {11, 12};

using DisplKey = std::tuple<long long, long long, long long>;               // node, code, number
using ForceKey = std::tuple<long long, long long, long long, double>;       // element, code, number, x/L

std::string DisplName(const DisplKey& k) {
    return vx::Format("the displacement of node %lld, code %lld, number %lld", std::get<0>(k), std::get<1>(k),
                      std::get<2>(k));
}
std::string ForceName(const ForceKey& k) {
    // The tuple ends with x/L so that DistinctResultKeys can shorten its first three parts, but
    // the message gives the position right after the element. That is why get<3> comes second
    // here.
    return vx::Format("the section force of element %lld at x/L %g, code %lld, number %lld", std::get<0>(k),
                      std::get<3>(k), std::get<1>(k), std::get<2>(k));
}

// The section forces of the codes: false with `why` set when one cannot be stored.
bool ForceKeys(const CStructure& s, std::initializer_list<int> codes, std::string& why) {
    const CMemResBase* store = s.GetMemResBasePtr();
    // Without a result store there is nothing to write, and so nothing that could be refused.
    if (!store) return true;
    std::vector<ForceKey> keys;
    std::string bad;
    for (int code : codes)
        EachLeaf(*store, RES_ITEM_SECT_FORCE, code, [&](const StoreLeaf& l) {
            // The store goes from code to number to element, while the key wants element, code,
            // number. Hence keys[2] first and keys[1] third.
            const ForceKey k{l.keys[2], code, l.keys[1], l.xOverL};
            // EachLeaf cannot be stopped from a visitor, so the first fault is kept in `bad` and
            // the walk runs to its end. A NaN position fails both comparisons of SectionForcePlace
            // and is reported here too.
            if (bad.empty() && !SectionForcePlace(l.xOverL)) bad = ForceName(k) + ": its x/L is not between 0 and 1";
            keys.push_back(k);
        });
    if (!bad.empty()) return why = bad, false;
    // The keys of all the codes are compared in one go, because the code is itself one of the
    // shortened parts.
    return DistinctResultKeys(keys, ForceName, why);
}

bool WriteForces(CVexaBase& base, CStructure& s, std::initializer_list<int> codes) {
    const CMemResBase* store = s.GetMemResBasePtr();
    if (!store) return true;
    bool ok = true;
    for (int code : codes)
        EachLeaf(*store, RES_ITEM_SECT_FORCE, code, [&](const StoreLeaf& l) {
            CMemResForce v{};
            // After the first failure the remaining leaves are passed over, so the message that
            // stays is that of the force that failed. A leaf that does not read is skipped without
            // counting as a failure.
            if (!ok || !l.parent->ReadLeaf(l.slot, &v)) return;
            // The store keeps eight reals per force: six force values, then limit state and
            // long-term number. They become named ints here because SectionForceInBase takes both
            // by reference.
            int limit = static_cast<int>(v[6]), longTerm = static_cast<int>(v[7]);
            if (!base.SectionForceInBase(0, Op::kWrite, s.GetNo(), l.keys[2], l.xOverL, code, l.keys[1], limit,
                                         longTerm, v.data()))
                ok = Refuse(base, ForceName({l.keys[2], code, l.keys[1], l.xOverL}) + " was not written" +
                                      base.ErrorCodeText());
        });
    return ok;
}

// Every section force of the structure whose code is one of `codes`, into the fresh project's
// store as the commands store them.
bool ReadForces(CVexaBase& base, CStructure& fresh, std::initializer_list<int> codes) {
    CqStructure* q = base.GetQuaPtr();
    CMemResBase* store = fresh.GetMemResBasePtr();
    // This works on the base's query object directly and not through Transfer, so the caller must
    // have opened the base. The fresh structure must also have its store already.
    if (!q || !store) return Refuse(base, "the base is not open");
    int mask[10];
    // Only the structure is fixed, so the scan meets the section forces of every element,
    // position, code and number, and the test on key4 picks out those of this row.
    Masked(1, mask);
    long code1 = CVexaBase::kObjectClass, code2 = CVexaBase::kObjectCode;
    SectForceStruct rec{};
    q->qunerr();
    for (int op = Op::kFirst;; op = Op::kNext) {
        rec.structure = fresh.GetNo();
        if (!q->QuObjSectForce(op, mask, &code1, &code2, &rec)) break;
        // Another row's: the other commands' codes, and the results row every code but theirs.
        if (std::find(codes.begin(), codes.end(), rec.key4) == codes.end()) continue;
        // Called directly after the query that found the record, since its length check asks q
        // about the record read last.
        if (!frame_base::TakeCommandForce(base, *q, *store, fresh.GetNo(), rec)) return false;
    }
    return frame_base::ScanEnded(base, "section forces", fresh.GetNo());
}

void AdoptForces(CStructure& from, CStructure& to, std::initializer_list<int> codes) {
    const CMemResBase* held = from.GetMemResBasePtr();
    CMemResBase* store = to.GetMemResBasePtr();
    // Either structure may be without a store; then there is nothing to take over, or nowhere to
    // put it.
    if (!held || !store) return;
    for (int code : codes)
        EachLeaf(*held, RES_ITEM_SECT_FORCE, code, [&](const StoreLeaf& l) {
            CMemResForce v{};
            if (!l.parent->ReadLeaf(l.slot, &v)) return;
            int limit = static_cast<int>(v[6]), longTerm = static_cast<int>(v[7]);
            // The forces are copied, so the source store keeps its own. They are filed under the
            // number of `to`, which need not be that of `from`.
            store->SectionForceInBase(1, BASE_WRITE, to.GetNo(), l.keys[2], l.xOverL, code, l.keys[1], limit, longTerm,
                                      v.data());
        });
}


}  // namespace

namespace frame_base {

// --- nodes

bool NodeKeys(const CStructure& cs, std::string& why) {
    // The cast is there to reach the list through a non-const getter; the nodes are only read
    // here.
    CStructure& s = const_cast<CStructure&>(cs);
    std::vector<std::pair<long long, long long>> keys;
    for (CNode* n : *s.GetNodeList()) {
        // The order is that of the names in NodeFault: X, Y, Z, station, DeltaM, DeltaN.
        const double reals[6] = {n->GetX(), n->GetY(), n->GetZ(), n->GetStationNo(), n->GetDeltaM(), n->GetDeltaN()};
        int fix[6];
        for (int i = 0; i < 6; ++i) fix[i] = n->GetFix(i);
        // The same test the reader applies, made before writing. A node with a NaN coordinate is
        // stopped here with its number and field, instead of being written and then refused on the
        // next load.
        if (const std::string fault = NodeFault(n->GetNo(), reals, fix); !fault.empty())
            return why = vx::Format("node %d: ", n->GetNo()) + fault + ": a base could not give it back", false;
        keys.emplace_back(s.GetNo(), n->GetNo());
    }
    // Up to here each node was judged by itself; this call judges the numbers of the structure
    // against one another.
    return CheckBaseKeys("node", keys, why);
}

// Expects the base to be open, hence open flag 0. It stops at the first node that fails, and the
// nodes written before it remain in the base.
bool WriteNodes(CVexaBase& base, CStructure& s) {
    for (CNode* n : *s.GetNodeList())
        if (!base.NodeInBase(0, Op::kWrite, s.GetNo(), n))
            return Refuse(base, vx::Format("node %d of structure %d was not written", n->GetNo(), s.GetNo()) +
                                    base.ErrorCodeText());
    return true;
}

bool ReadNodes(CVexaBase& base, CStructure& fresh) {
    // A list of its own, so that a record refused halfway leaves `fresh` without any of the nodes.
    // The nodes move over only when the whole scan has succeeded.
    ObjList<CNode> read;
    // No target is given, so the reactions and displacements of the nodes are not copied on this
    // path.
    if (!base.RetrieveNodeList(0, 0, nullptr, fresh.GetNo(), &read)) return false;
    while (!read.IsEmpty()) fresh.AddNode(read.Remove(read.GetHeadPosition()));
    return true;
}

// Moves the nodes instead of copying them: each is taken off the head and handed on with its
// ownership, so the order is kept and `from` ends with an empty list.
void AdoptNodes(CStructure& from, CStructure& to) {
    ObjList<CNode>& nodes = *from.GetNodeList();
    while (!nodes.IsEmpty()) to.AddNode(nodes.Remove(nodes.GetHeadPosition()));
}

// --- elements

bool ElementKeys(const CStructure& cs, std::string& why) {
    CStructure& s = const_cast<CStructure&>(cs);
    std::vector<std::pair<long long, long long>> keys;
    for (CElement* e : *s.GetElementList()) {
        const int nodes[3] = {e->GetNodeNo1(), e->GetNodeNo2(), e->GetNodeNo3()};
        double b[2][3];
        e->GetBucklingData(b);
        // Laid out as in ElementRecordFault, with the buckling table row by row in places 3 to 8
        // and birth last.
        const double reals[10] = {e->GetAlpha(), e->GetJoint1(), e->GetJoint2(), b[0][0], b[0][1],
                                  b[0][2],       b[1][0],        b[1][1],        b[1][2], e->GetBirth()};
        if (const std::string fault = ElementFault(e->GetNo(), nodes, reals); !fault.empty())
            return why = vx::Format("element %d: ", e->GetNo()) + fault + ": a base could not give it back", false;
        keys.emplace_back(s.GetNo(), e->GetNo());
        // Made anew for each element, because two elements may well have sections at the same x/L.
        // It serves as a set; the int in it carries no meaning.
        std::map<double, int> places;
        for (const auto& ds : *e->GetSectionListPtr()) {
            const double x = ds->GetXoverL();
            if (!IsDesignSectionXoverL(x))
                return why = vx::Format("element %d: a design section at x/L %g is not between 0 and 1", e->GetNo(), x),
                       false;
            // Two positions count as equal only when the doubles are, since the record's key is
            // the exact value. The message prints 17 significant digits, enough to show a double
            // exactly enough to tell it from its neighbours.
            if (!places.emplace(x, 0).second)
                return why = vx::Format("element %d: two design sections at x/L %.17g would share one record in a base",
                                        e->GetNo(), x),
                       false;
        }
    }
    return CheckBaseKeys("element", keys, why);
}

bool WriteElements(CVexaBase& base, CStructure& s) {
    CqStructure* q = base.GetQuaPtr();
    if (!q) return Refuse(base, "the base is not open");
    for (CElement* e : *s.GetElementList()) {
        // Filled by WriteElement. Calling it directly, and not through ElementInBase, is what lets
        // this function tell a failed element from a failed child.
        bool children = true;
        if (!WriteElement(base, *q, Op::kWrite, s.GetNo(), *e, &children))
            return Refuse(base, vx::Format("element %d of structure %d was not written", e->GetNo(), s.GetNo()) +
                                    base.ErrorCodeText());
        // The element's record is already in the base when this is reached; the message therefore
        // speaks of the children.
        if (!children)
            return Refuse(base, vx::Format("a design section of element %d of structure %d was not written",
                                           e->GetNo(), s.GetNo()) +
                                    base.ErrorCodeText());
    }
    return true;
}

bool ReadElements(CVexaBase& base, CStructure& fresh) {
    // Kept apart until the scan has succeeded, as in ReadNodes, so a refused element or design
    // section leaves `fresh` without new elements.
    ObjList<CElement> read;
    if (!base.RetrieveElementList(0, fresh.GetNo(), &read)) return false;
    while (!read.IsEmpty()) fresh.AddElement(read.Remove(read.GetHeadPosition()));
    return true;
}

// Takes the elements over with their design sections, head first, and leaves the list of `from`
// empty, as AdoptNodes does for nodes.
void AdoptElements(CStructure& from, CStructure& to) {
    ObjList<CElement>& elements = *from.GetElementList();
    while (!elements.IsEmpty()) to.AddElement(elements.Remove(elements.GetHeadPosition()));
}

// --- results the commands put into the store

bool ExternalKeys(const CStructure& s, std::string& why) {
    if (const CMemResBase* store = s.GetMemResBasePtr()) {
        std::vector<DisplKey> keys;
        // Displacements of both codes go into one list before the comparison. The leaf gives the
        // number in keys[1] and the node in keys[2], the reverse of the order in the key.
        for (int code : kExternalCodes)
            EachLeaf(*store, RES_ITEM_DISPLACEMENTS, code,
                     [&](const StoreLeaf& l) { keys.emplace_back(l.keys[2], code, l.keys[1]); });
        if (!DistinctResultKeys(keys, DisplName, why)) return false;
    }
    return ForceKeys(s, {11, 12}, why);
}

bool WriteExternal(CVexaBase& base, CStructure& s) {
    const CMemResBase* store = s.GetMemResBasePtr();
    if (!store) return true;
    bool ok = true;
    for (int code : kExternalCodes)
        EachLeaf(*store, RES_ITEM_DISPLACEMENTS, code, [&](const StoreLeaf& l) {
            CDisplace d;
            if (!ok || !l.parent->ReadLeaf(l.slot, &d)) return;
            // The keys are put into the object from the leaf's place in the store, because
            // NodeDisplaceInBase writes under the code and number the displacement itself carries.
            d.SetNodeNo(l.keys[2]);
            d.SetCode(code);
            d.SetLoadComb(l.keys[1]);
            if (!base.NodeDisplaceInBase(0, Op::kWrite, s.GetNo(), l.keys[2], code, l.keys[1], &d))
                ok = Refuse(base, DisplName({l.keys[2], code, l.keys[1]}) + " was not written" + base.ErrorCodeText());
        });
    // The forces are written only if every displacement went through. Otherwise the message of the
    // displacement that failed stays the last one.
    return ok && WriteForces(base, s, {11, 12});
}

bool ReadExternalParts(CVexaBase& base, CStructure& fresh, bool displacements, bool forces) {
    CqStructure* q = base.GetQuaPtr();
    CMemResBase* store = fresh.GetMemResBasePtr();
    if (!q || !store) return Refuse(base, "the base is not open");
    int mask[10];
    Masked(1, mask);
    long code1 = CVexaBase::kObjectClass, code2 = CVexaBase::kObjectCode;
    NodeDisplaceStruct rec{};
    // Reset once ahead of the displacement scan; ReadForces resets it again for its own, so each
    // scan answers for its own errors.
    q->qunerr();
    if (displacements) {
        for (int op = Op::kFirst;; op = Op::kNext) {
            rec.structure = fresh.GetNo();
            if (!q->QuObjNodeDisplace(op, mask, &code1, &code2, &rec)) break;
            // The results row reads the displacements of the other codes.
            if (!IsExternalCode(rec.key4)) continue;
            // A refused record ends the read at once. Records taken before it are already in the
            // fresh store, so after a false result `fresh` is not to be used.
            if (!TakeExternalDispl(base, *q, *store, fresh.GetNo(), rec)) return false;
        }
        if (!ScanEnded(base, "displacements", fresh.GetNo())) return false;
    }
    // With `forces` false the section forces are left to the caller that asked for the reduced
    // read, and the answer is true without scanning them.
    return !forces || ReadForces(base, fresh, {11, 12});
}

bool ReadExternal(CVexaBase& base, CStructure& fresh) { return ReadExternalParts(base, fresh, true, true); }

bool IsExternalCode(int code) { return code == kExternalCodes[0] || code == kExternalCodes[1]; }
bool IsDesignForceCode(int code) { return code == kDesignForceCode; }

bool TakeExternalDispl(CVexaBase& base, CqStructure& q, CMemResBase& store, int structNo,
                       const NodeDisplaceStruct& rec) {
    // WholeRecord is told only the kind and q, so it speaks of the record q read last. Whoever
    // scans must call this before making another query.
    if (!WholeRecord<NodeDisplaceStruct>(q))
        return Refuse(base, vx::Format("structure %d: ", structNo) + DisplName({rec.key2, rec.key4, rec.key5}) +
                                ": its record does not have its length");
    double v[6];
    for (int i = 0; i < 6; ++i) v[i] = Get<double>(&rec, kResValues + 8 * i);
    CDisplace d;
    // Node, code, number and the six values go in together, so the stored object carries the same
    // keys it is filed under.
    d.SetValues(rec.key2, rec.key4, rec.key5, v);
    store.NodeDisplaceInBase(0, BASE_WRITE, structNo, rec.key2, rec.key4, rec.key5, &d);
    return true;
}

bool TakeCommandForce(CVexaBase& base, CqStructure& q, CMemResBase& store, int structNo, const SectForceStruct& rec) {
    // The key is put together first because both refusals below name it. Its order is element,
    // code, number, x/L, whereas the record has x/L as its third key.
    const ForceKey k{rec.key2, rec.key4, rec.key5, rec.key3};
    if (!WholeRecord<SectForceStruct>(q))
        return Refuse(base,
                      vx::Format("structure %d: ", structNo) + ForceName(k) + ": its record does not have its length");
    // Tested again on reading, since x/L becomes part of the place in the store. 1.2 or a NaN from
    // a base is refused with its keys instead of being filed.
    if (!SectionForcePlace(rec.key3))
        return Refuse(base, vx::Format("structure %d: ", structNo) + ForceName(k) + ": its x/L is not between 0 and 1");
    int limit = Get<int32_t>(&rec, kSfLimit), longTerm = Get<int32_t>(&rec, kSfLongTerm);
    double f[6];
    for (int i = 0; i < 6; ++i) f[i] = Get<double>(&rec, kSfForces + 8 * i);
    store.SectionForceInBase(1, BASE_WRITE, structNo, rec.key2, rec.key3, rec.key4, rec.key5, limit, longTerm, f);
    return true;
}

bool ScanEnded(CVexaBase& base, const char* kind, int structNo) {
    // Must be called straight after the scan, before another query can change the error word. The
    // word was reset ahead of the scan, so any text here belongs to it.
    const std::string code = base.ErrorCodeText();
    return code.empty() ? true : Refuse(base, vx::Format("the %s of structure %d do not read", kind, structNo) + code);
}

void AdoptExternal(CStructure& from, CStructure& to) {
    const CMemResBase* held = from.GetMemResBasePtr();
    CMemResBase* store = to.GetMemResBasePtr();
    if (!held || !store) return;
    for (int code : kExternalCodes)
        EachLeaf(*held, RES_ITEM_DISPLACEMENTS, code, [&](const StoreLeaf& l) {
            CDisplace d;
            // The leaf supplies the six values; the three calls below fill in the keys from its
            // place in the store before it is written to the other one.
            if (!l.parent->ReadLeaf(l.slot, &d)) return;
            d.SetNodeNo(l.keys[2]);
            d.SetCode(code);
            d.SetLoadComb(l.keys[1]);
            store->NodeDisplaceInBase(0, BASE_WRITE, to.GetNo(), l.keys[2], code, l.keys[1], &d);
        });
    // Displacements and forces of codes 11 and 12 make up this row together, so both are taken
    // over here. Results under other codes are left alone.
    AdoptForces(from, to, {11, 12});
}

// The design force row is the force half of the external row with another code: the same checks,
// writer, reader and copy run over code 16, and a change to those helpers affects both rows.
bool DesignForceKeys(const CStructure& s, std::string& why) { return ForceKeys(s, {kDesignForceCode}, why); }
bool WriteDesignForces(CVexaBase& base, CStructure& s) { return WriteForces(base, s, {kDesignForceCode}); }
bool ReadDesignForces(CVexaBase& base, CStructure& fresh) { return ReadForces(base, fresh, {kDesignForceCode}); }
void AdoptDesignForces(CStructure& from, CStructure& to) { AdoptForces(from, to, {kDesignForceCode}); }

// The names are compared exactly, including case, so "node" or "Nodes" gives false.
bool CarriesList(const std::string& name) { return name == "Node" || name == "Element"; }

// Nothing is added to `names`, so a caller that collects names from several places keeps the ones
// it already has.
void NameUncarriedParts(const CStructure& cs, std::vector<std::string>& names) {
    // Masses, axial forces and wind areas travel with their elements.
    (void)cs;
    (void)names;
}

}  // namespace frame_base
