// The design objects of key sections (reinforcement and prestress groups, shear reinforcements,
// sub-areas, shear and torsion areas), their area and line elements, and the road profiles of
// reference lines, in a model base.
//
// Writing a key section's parts (WriteKeySectionParts, called by KeySectionInBase after the
// polylines), each under the section's structure, reference line and station:
// 1. Every reinforcement group, then every prestress group a tendon did not make (a tendon's groups
//    are made again from the tendon), every shear reinforcement, sub-area, shear area and torsion
//    area, every line element and every area element that is not temporary.
// 2. The parts stored under the section's keys before are deleted first, so that a part the
//    section no longer holds does not come back.
// 3. Each record is written new (5) and, when refused, updated (6); its extension attribute follows.
//    A refusal of both records the failure (LastError) and the writing goes on.
// The road profiles of a line follow its key sections (RefLineInBase), at positions 1, 2, ...
//
// Reading (ReadKeySectionParts, called by RetrieveKeySectionList after the polylines; and
// RetrieveRoadProfileList, called by RetrieveRefLineList) is bounded: numbers within what the
// commands take, the tail counts in agreement with the stored length, at most 50 points in an area
// element's record and 6 in a line element's, corner numbers 0 to 4, every real finite, names ending
// within their fields. A refusal answers 0 with LastError naming kind, keys and field, and appends
// nothing of the record.
//
// What the records cannot hold travels in the extension attribute: a group's selection and layout
// values, a prestress group's external flag, inclination and added initial strain, a stirrup's
// colour, a sub-area's label, an area element's design set, age and points 51 to 100, a line
// element's design set and closed flag, a profile's reference line and values 16 to 20 a side.
// Names longer than 63 bytes are cut at a character boundary (RefLineTextsCut names them).
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <vector>

#include "command/ObjectNumber.h"
#include "database/StructureObjects.h"
#include "design/PrestGroup.h"
#include "design/ReinfGroup.h"
#include "design/ShearArea.h"
#include "design/ShearReinf.h"
#include "design/SubArea.h"
#include "design/TorsionArea.h"
#include "geometry/AreaElem.h"
#include "geometry/KeySection.h"
#include "geometry/LineElem.h"
#include "geometry/RefLine.h"
#include "geometry/RoadProfile.h"
#include "model/Structure.h"
#include "persistence/base/BaseExtension.h"
#include "persistence/base/BaseKinds.h"
#include "persistence/base/DesignObjectBaseKinds.h"
#include "persistence/base/RecordChecks.h"
#include "persistence/base/RecordFields.h"
#include "persistence/base/VexaBase.h"
#include "platform/Format.h"
#include "platform/TextFile.h"

namespace {

using base_record::Get;
using base_record::Masked;
using base_record::Put;
using base_record::PutText;

// Numbers the commands take: a number and the next one fit an int.
constexpr long long kMaxNo = vx::cmd::kMaxObjectNumber;
// A point number, a polyline number or a path point's kind read as a real: its whole part must
// fit an int, as the layouts cut them.
constexpr double kMaxWhole = static_cast<double>(vx::cmd::kMaxObjectNumber);
// The field's 64 bytes include the terminating zero, so a name of 63 bytes still fits whole and
// one of 64 is cut. DesignObjectTextsCut measures against kNameField - 1 and the readers pass the
// same width to Sound::Text, so a change here moves both the warning and the layout.
constexpr int kNameField = 64;
// The layout lays out this many cables: a count no section could hold is refused.
constexpr int kMaxCables = 10000;
// Points an area element's record holds; a line element's record holds all of its six.
constexpr int kAreaRecordPoints = 50;
// Profile values a road profile's record holds a side (the object holds CRoadProfile::kValueCount).
constexpr int kProfileRecordValues = 15;
// The reserved ints written as -1: seven of an area element's record, nine of a line element's.
constexpr int kAreaReserved = 672, kAreaReservedCount = 7;
// The nine ints begin where the slope ends (160 + 8 = 168) and run up to byte 204.
constexpr int kLineReserved = 168, kLineReservedCount = 9;
// A stored prestress tendon type: only -1, 0 and 1 are types; any other reads as 0.
constexpr double kTendonTypeLimit = 1.00001;
// The words of a stirrup path point in the record: five values and a spare double.
constexpr int kPathValues = 5, kPathDoubles = 6;
// The values of a sub-area point: number, corner, polyline.
constexpr int kSubAreaPointDoubles = 3;
// Corner 0 is accepted besides 1 to 4; RetrieveSubAreaList refuses any other value before
// SubAreaOf casts it to int.
constexpr int kMaxCorner = 4;

// Writes new (5); a record already there is updated (6) after the refused write's error is
// cleared. True when either took the record and the error word stayed clear.
template <class Run> bool WriteOrUpdate(CqStructure& q, Run run) {
    // A write that is taken still answers false when the error word is not clear, and no update is
    // tried then. An error left over from an earlier call would therefore make a good write look
    // failed, which is why callers have to arrive here with a clear error word.
    if (run(CVexaBase::kWrite)) return q.GetErrorWord() == 0;
    long refused = 0;
    // The refused write has left its error in the word. Without this call the test on the last
    // line would still see it and report a successful update as a failure. The code it hands back
    // is not used.
    q.quterr(&refused);
    // `run` may be called twice with the same record and tail buffers, so the callable must leave
    // both as they were after the first call.
    return run(CVexaBase::kUpdate) && q.GetErrorWord() == 0;
}

using base_record::Sound;

// Seventeen significant digits tell any two doubles apart, so a message names the exact station
// key. A station of 12.3 is printed as 12.300000000000001, which looks odd but is the number the
// record is keyed by.
std::string StationText(double station) { return vx::Format("%.17g", station); }

// The reals at `first`, `first` + 8, ... up to `end` of a record, each checked finite.
void Reals(Sound& sound, const void* rec, int first, int end, const char* field) {
    // `end` is exclusive: 136 to 168 checks the doubles at 136, 144, 152 and 160. The span must
    // hold nothing but doubles, since two ints lying in it would be judged as one real.
    for (int off = first; off < end; off += 8) sound.Real(Get<double>(rec, off), field);
}

// A tail count of a large record: the field that names it and the stored words of one entry.
struct TailCount {
    // Byte offset of the count within the fixed part, not counting the length word in front of it;
    // LargeWhy turns it into word 1 + offset / 4.
    int offset;
    // Four-byte words for one entry of the tail, so an entry made of doubles counts two words for
    // each of them.
    int words;
    const char* field;
};

// Why a large record's value did not read: the first count below 0, or the first count whose
// entries run past the stored length. `base` is its words before the tails (length word included).
std::string LargeWhy(CqStructure& q, int attribute, int fixedBytes, int base, std::initializer_list<TailCount> tails,
                     int& number) {
    // The stored value opens with its length word, followed by the fixed part, so the buffer takes
    // one word more than the fixed part. For a reinforcement group that is 1 + 328 / 4 = 83 words.
    long len = 0;
    std::vector<int32_t> head(static_cast<size_t>(1 + fixedBytes / 4), 0);
    // The length is compared before anything is read, so the partial read never asks for more than
    // is stored. On this return `number` keeps what the caller put in it, which is 0 at the
    // callers below, and the message then names object 0.
    if (!q.QuFindAttrType(1, attribute, &len) || len < static_cast<long>(head.size()) ||
        !q.QuReadPartOfCurrLargeAttr(static_cast<long>(head.size()), head.data()))
        return "its stored value is shorter than its fixed part";
    // The object's own number (key4) lies at byte 16 of the fixed part, hence word 5 after the
    // length word. It is taken from the stored head because the record handed to the failed read
    // cannot be relied on to hold it.
    number = head[1 + 16 / 4];
    // The sum is kept in 64 bits because the counts are unchecked: a count of 2147483647 at 12
    // words an entry gives 25769803764, which would overflow an int and could pass the length
    // test.
    long long words = base;
    for (const TailCount& t : tails) {
        // The tails are added in the order given, and the first one that crosses the stored length
        // is blamed. With a shear reinforcement stored in 60 words, 3 types bring the base of 39
        // to 42, and 2 path points at 12 words each bring it to 66, so the path point count is
        // named.
        const int32_t count = head[static_cast<size_t>(1 + t.offset / 4)];
        if (count < 0) return vx::Format("its %s %d lies below 0", t.field, count);
        words += static_cast<long long>(count) * t.words;
        if (words > head[0])
            return vx::Format("its %s %d runs past its stored length of %d words", t.field, count, head[0]);
    }
    // Reached when no single count is negative or too long, for instance when the counts ask for
    // fewer words than are stored. Both totals are given so that the mismatch can be seen.
    return vx::Format("its counts ask for %lld words, its stored length is %d", words, head[0]);
}

// The keys of a key section's part as a sentence's start.
std::string PartKeys(const std::string& base, const char* kind, int no, double station, int refLineNo) {
    // Returns no full stop and no verdict: the writers append " was not written" and the readers
    // append ": " with the reason.
    return vx::Format("%s: the %s %d of the key section at %s of reference line %d", base.c_str(), kind, no,
                      StationText(station).c_str(), refLineNo);
}

}  // namespace

// ================================================================ reinforcement groups

namespace {

// One length word and the 328 bytes of the fixed part: 1 + 328 / 4 = 83. It must change together
// with the 328 that RetrieveReinfGroupList gives to LargeWhy.
constexpr int kReinfGroupBaseWords = 83;

// Each offset here has its counterpart in ReinfGroupOf, and a field moved on one side has to be
// moved on the other with the same type. The caller passes a zeroed record, so bytes that no Put
// touches are stored as 0. The keys and the type tail are filled in by the caller.
void FillReinfGroupRecord(const CReinfGroup& g, ReinfGroupStruct& rec) {
    PutText(&rec, 20, kNameField, g.GetName());
    Put<int32_t>(&rec, 84, g.GetReinfMatParNo());
    Put<int32_t>(&rec, 88, g.GetReinfDesParNo());
    Put<int32_t>(&rec, 96, g.GetReinfTypeNo());
    Put<int32_t>(&rec, 100, g.GetType());
    Put<double>(&rec, 112, static_cast<double>(g.GetDirection()));
    Put<int32_t>(&rec, 120, g.GetPolyLineNo1());
    Put<double>(&rec, 128, g.GetPointNo1());
    Put<int32_t>(&rec, 136, g.GetPolyLineNo2());
    Put<double>(&rec, 144, g.GetPointNo2());
    Put<int32_t>(&rec, 152, g.GetPolyLineNo3());
    Put<double>(&rec, 160, g.GetPointNo3());
    Put<double>(&rec, 168, g.GetEffThick());
    Put<double>(&rec, 176, g.GetRotation());
    Put<double>(&rec, 184, g.GetCover1());
    Put<double>(&rec, 192, g.GetCover2());
    Put<double>(&rec, 200, g.GetLatCover1());
    Put<double>(&rec, 208, g.GetLatCover2());
    Put<double>(&rec, 216, g.GetStartSect());
    Put<double>(&rec, 224, g.GetEndSect());
    Put<double>(&rec, 232, g.GetX1());
    Put<double>(&rec, 240, g.GetY1());
    Put<double>(&rec, 248, g.GetX2());
    Put<double>(&rec, 256, g.GetY2());
    Put<int32_t>(&rec, 268, g.GetFaceConnection());
    Put<int32_t>(&rec, 272, g.GetSectEdgeCode());
    Put<int32_t>(&rec, 276, g.GetLatLocCode());
    Put<int32_t>(&rec, 280, g.GetCrackFlag());
    Put<int32_t>(&rec, 284, g.GetReinfTypeLock());
    Put<double>(&rec, 288, g.GetEpssi());
}

}  // namespace

// Writes one group under its section's keys, or passes another operation on to the record call.
// Write and update take the same path: both try a new record first and fall back to an update, so
// the caller's choice between the two makes no difference to the result.
int CVexaBase::ReinfGroupInBase(int openFlag, int op, int structureNo, int refLineNo, double station,
                                CReinfGroup* group) {
    // Without an open base the call can go on only when openFlag asks for one; otherwise it
    // answers 0 and sets no error text, unlike a refused record.
    if (!group || (!m_Handle && !openFlag)) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        int mask[10];
        Masked(3, mask);
        long c1 = kObjectClass, c2 = kObjectCode;
        ReinfGroupStruct rec{};
        rec.structure = structureNo;
        rec.key2 = refLineNo;
        rec.key3 = station;
        rec.key4 = group->GetNo();
        // For any other operation the four keys are all the record needs. The answer is 1 whatever
        // the call returned, and nothing found is copied into `group`; the list reader below is
        // the way to get objects out.
        if (op != kWrite && op != kUpdate) {
            q.QuObjReinfGroup(op, mask, &c1, &c2, &rec);
            return 1;
        }
        FillReinfGroupRecord(*group, rec);
        // The numbers are copied into a local vector of 32-bit ints because the record only points
        // at its tail. The vector has to live until WriteOrUpdate is done, since both the write
        // and the update read through that pointer.
        std::vector<int32_t> types(group->GetReinfTypeArray().begin(), group->GetReinfTypeArray().end());
        rec.n = static_cast<int32_t>(types.size());
        rec.nItems = types.empty() ? nullptr : types.data();
        // The order and the types of these three values are a stored format: ReinfGroupOf takes
        // them back by position as int, double, double. A further value would also need its size
        // test changed.
        const std::vector<BaseExtValue> ext{group->GetSelected(), group->GetLayoutSpacing(), group->GetFaceLength()};
        // The extension is attempted only once the record has been taken. A refusal of either one
        // ends in the same message, so "was not written" can also mean that the record stands
        // without its further values.
        if (!WriteOrUpdate(q, [&](int code) { return q.QuObjReinfGroup(code, mask, &c1, &c2, &rec); }) ||
            !WriteBaseExtension(q, ReinfGroupStruct::kType, ext))
            return Fail(PartKeys(m_BaseName, "reinforcement group", rec.key4, station, refLineNo) + " was not written" +
                        ErrorCodeText());
        return 1;
    });
}

namespace {

// A reinforcement group from its record, sound already, with its type numbers and further values.
std::unique_ptr<CReinfGroup> ReinfGroupOf(const ReinfGroupStruct& rec, const std::string& name,
                                          const std::vector<int32_t>& types, const std::vector<BaseExtValue>& ext) {
    // Makes the object without any checks of its own, so it must be called only after the caller's
    // Sound has passed the name, the direction and the reals. It does not set the key section
    // either; ReadKeySectionParts does that at the end.
    auto g = std::make_unique<CReinfGroup>();
    g->SetNo(rec.key4);
    g->SetName(name);
    g->SetReinfMatParNo(Get<int32_t>(&rec, 84));
    g->SetReinfDesParNo(Get<int32_t>(&rec, 88));
    g->SetReinfTypeNo(Get<int32_t>(&rec, 96));
    g->SetType(Get<int32_t>(&rec, 100));
    // The direction is an int stored as a double. Converting a double outside the int range is
    // undefined in C++, so the cast relies on the reader's Whole check.
    g->SetDirection(static_cast<int>(Get<double>(&rec, 112)));
    g->SetPolyLineNo1(Get<int32_t>(&rec, 120));
    g->SetPointNo1(Get<double>(&rec, 128));
    g->SetPolyLineNo2(Get<int32_t>(&rec, 136));
    g->SetPointNo2(Get<double>(&rec, 144));
    g->SetPolyLineNo3(Get<int32_t>(&rec, 152));
    g->SetPointNo3(Get<double>(&rec, 160));
    g->SetEffThick(Get<double>(&rec, 168));
    g->SetRotation(Get<double>(&rec, 176));
    g->SetCover1(Get<double>(&rec, 184));
    g->SetCover2(Get<double>(&rec, 192));
    g->SetLatCover1(Get<double>(&rec, 200));
    g->SetLatCover2(Get<double>(&rec, 208));
    g->SetStartSect(Get<double>(&rec, 216));
    g->SetEndSect(Get<double>(&rec, 224));
    g->SetX1(Get<double>(&rec, 232));
    g->SetY1(Get<double>(&rec, 240));
    g->SetX2(Get<double>(&rec, 248));
    g->SetY2(Get<double>(&rec, 256));
    g->SetFaceConnection(Get<int32_t>(&rec, 268));
    g->SetSectEdgeCode(Get<int32_t>(&rec, 272));
    g->SetLatLocCode(Get<int32_t>(&rec, 276));
    g->SetCrackFlag(Get<int32_t>(&rec, 280));
    g->SetReinfTypeLock(Get<int32_t>(&rec, 284));
    g->SetEpssi(Get<double>(&rec, 288));
    for (int32_t t : types) g->AddReinfTypeNo(t);
    // With any other number of values the three fields keep what the constructor gave them, and
    // the group is still accepted.
    if (ext.size() == 3) {
        g->SetSelected(std::get<int>(ext[0]));
        g->SetLayoutSpacing(std::get<double>(ext[1]));
        g->SetFaceLength(std::get<double>(ext[2]));
    }
    return g;
}

}  // namespace

// Walks the groups stored under one section's keys and appends them to `groups`. The scan collects
// into a local list first, so one bad record leaves the caller's list exactly as it was, without
// even the good groups read before it.
int CVexaBase::RetrieveReinfGroupList(int openFlag, int structureNo, int refLineNo, double station,
                                      std::vector<std::unique_ptr<CReinfGroup>>* groups) {
    if (!groups || (!m_Handle && !openFlag)) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        int mask[10];
        Masked(3, mask);
        long c1 = kObjectClass, c2 = kObjectCode;
        ReinfGroupStruct rec{};
        rec.structure = structureNo;
        rec.key2 = refLineNo;
        rec.key3 = station;
        std::vector<std::unique_ptr<CReinfGroup>> read;
        // A result of 4 is the one that goes on. Any other result ends the loop, whether the list
        // is finished or a record failed to read, and the error text after the loop tells the two
        // apart.
        for (int op = kFirst; q.QuObjReinfGroup(op, mask, &c1, &c2, &rec) == 4; op = kNext) {
            const int no = rec.key4;
            // A new Sound for each record; the steps that follow ask Ok() first, so once a check
            // has failed, the database is not asked for that record's tail or extension.
            Sound sound;
            std::string name;
            sound.Int(no, -kMaxNo, kMaxNo, "number");
            sound.Text(&rec, 20, kNameField, name, "name");
            sound.Whole(Get<double>(&rec, 112), -kMaxWhole, kMaxWhole, "direction");
            // These point numbers are reals that need not be whole, so they are checked as reals
            // with a limit on their size, while the direction above must be a whole number.
            for (int off : {128, 144, 160}) sound.Real(Get<double>(&rec, off), "section-point number", kMaxWhole);
            // The end 264 is exclusive: the last double checked is the one at 256, the second y
            // coordinate. The ints from 268 on must stay outside this span.
            Reals(sound, &rec, 168, 264, "thickness, rotation, cover, extent or line coordinate");
            sound.Real(Get<double>(&rec, 288), "initial strain");
            // A negative count is turned into 0 first; converted straight to size_t it would ask
            // for an enormous vector.
            std::vector<int32_t> types(static_cast<size_t>(std::max(0, rec.n)), 0);
            rec.nItems = types.empty() ? nullptr : types.data();
            // The record call fills in the count, and this second call fills the buffer that
            // nItems points to. Both it and the extension read work on the record just found, so
            // they have to come before the loop steps to the next one.
            if (sound.Ok() && !types.empty() && !q.QuAttrReinfGroup(0, &rec))
                sound.why = "its type numbers do not read" + ErrorCodeText();
            std::vector<BaseExtValue> ext;
            if (sound.Ok() && !ReadBaseExtension(q, ReinfGroupStruct::kType, ext))
                sound.why = "its further values do not read" + ErrorCodeText();
            if (!sound.Ok())
                return Fail(PartKeys(m_BaseName, "reinforcement group", no, station, refLineNo) + ": " + sound.why);
            std::unique_ptr<CReinfGroup> g = ReinfGroupOf(rec, name, types, ext);
            read.push_back(std::move(g));
            // `types` is destroyed at the end of this pass. Without the reset, the next find would
            // be handed a record whose pointer leads to freed memory.
            rec.nItems = nullptr;
        }
        // An empty text means the scan simply ran out of groups, and a section without groups is a
        // success that appends nothing.
        const std::string code = ErrorCodeText();
        if (!code.empty()) {
            // The loop's own number is out of scope here and belonged to an earlier record anyway.
            // LargeWhy puts the number of the failing group in `no` when it can read the stored
            // head.
            int no = 0;
            const std::string why = LargeWhy(q, FindRecordKind(ReinfGroupStruct::kType)->attribute, 328,
                                             kReinfGroupBaseWords, {{296, 1, "type count"}}, no);
            return Fail(PartKeys(m_BaseName, "reinforcement group", no, station, refLineNo) + ": " + why + code);
        }
        // Reached only after the whole scan went well. The groups are moved in stored order behind
        // whatever the caller's list already holds.
        for (auto& g : read) groups->push_back(std::move(g));
        return 1;
    });
}

// ================================================================ prestress groups

int CVexaBase::PrestGroupInBase(int openFlag, int op, int structureNo, int refLineNo, double station,
                                CPrestGroup* group) {
    // Follows the same path as ReinfGroupInBase, but the record has a fixed size, so there are no
    // tail buffers to keep alive. It stores whichever group it is given; leaving out the groups
    // made by a tendon is up to WriteKeySectionParts.
    if (!group || (!m_Handle && !openFlag)) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        int mask[10];
        Masked(3, mask);
        long c1 = kObjectClass, c2 = kObjectCode;
        PrestGroupStruct rec{};
        rec.structure = structureNo;
        rec.key2 = refLineNo;
        rec.key3 = station;
        rec.key4 = group->GetNo();
        if (op != kWrite && op != kUpdate) {
            q.QuObjPrestGroup(op, mask, &c1, &c2, &rec);
            return 1;
        }
        const CPrestGroup& g = *group;
        PutText(&rec, 24, kNameField, g.GetName());
        Put<int32_t>(&rec, 88, g.GetDescription());
        Put<int32_t>(&rec, 92, g.GetTendonNo());
        Put<int32_t>(&rec, 96, g.GetNumOfCables());
        Put<double>(&rec, 104, g.GetDuctDiam());
        Put<int32_t>(&rec, 112, g.GetPrestMatParNo());
        Put<int32_t>(&rec, 116, g.GetPrestDesParNo());
        Put<int32_t>(&rec, 120, g.GetType());
        Put<double>(&rec, 128, g.GetPrestArea());
        Put<double>(&rec, 136, g.GetCrackSpacing());
        Put<int32_t>(&rec, 144, g.GetPolyLineNo1());
        Put<int32_t>(&rec, 148, g.GetPolyLineNo2());
        Put<int32_t>(&rec, 152, g.GetPolyLineNo3());
        Put<double>(&rec, 160, g.GetPointNo1());
        Put<double>(&rec, 168, g.GetPointNo2());
        Put<double>(&rec, 176, g.GetPointNo3());
        Put<double>(&rec, 184, g.GetEffThick());
        Put<double>(&rec, 192, g.GetCover1());
        Put<double>(&rec, 200, g.GetCover2());
        Put<double>(&rec, 208, g.GetLatCover1());
        Put<double>(&rec, 216, g.GetLatCover2());
        Put<double>(&rec, 224, g.GetStartSect());
        Put<double>(&rec, 232, g.GetEndSect());
        Put<double>(&rec, 240, g.GetX1());
        Put<double>(&rec, 248, g.GetY1());
        Put<double>(&rec, 256, g.GetX2());
        Put<double>(&rec, 264, g.GetY2());
        Put<int32_t>(&rec, 288, g.GetFaceConnection());
        Put<int32_t>(&rec, 292, g.GetSectEdgeCode());
        Put<int32_t>(&rec, 296, g.GetLatLocCode());
        Put<double>(&rec, 304, g.GetEpssi());
        // The crack flag and the tendon type are ints in the object but doubles in this layout, so
        // the reader has to cast both back. In a reinforcement group's record the crack flag is a
        // plain int.
        Put<double>(&rec, 312, static_cast<double>(g.GetCrackFlag()));
        Put<double>(&rec, 320, static_cast<double>(g.GetTenType()));
        // The inclination is a pair, and its two parts become separate extension values.
        // PrestGroupOf expects four values in the order flag, two slopes, added strain, and puts
        // the pair together again from positions 1 and 2.
        double slope[2];
        g.GetInclination(slope);
        const std::vector<BaseExtValue> ext{g.GetExternal(), slope[0], slope[1], g.GetAddEpssi()};
        if (!WriteOrUpdate(q, [&](int code) { return q.QuObjPrestGroup(code, mask, &c1, &c2, &rec); }) ||
            !WriteBaseExtension(q, PrestGroupStruct::kType, ext))
            return Fail(PartKeys(m_BaseName, "prestress group", rec.key4, station, refLineNo) + " was not written" +
                        ErrorCodeText());
        return 1;
    });
}

namespace {

// A prestress group from its record, sound already, with its further values.
std::unique_ptr<CPrestGroup> PrestGroupOf(const PrestGroupStruct& rec, const std::string& name,
                                          const std::vector<BaseExtValue>& ext) {
    // Expects a record that RetrievePrestGroupList has already checked. The offsets mirror those
    // in PrestGroupInBase, and a field moved there must be moved here too.
    auto g = std::make_unique<CPrestGroup>();
    g->SetNo(rec.key4);
    g->SetName(name);
    g->SetDescription(Get<int32_t>(&rec, 88));
    g->SetTendonNo(Get<int32_t>(&rec, 92));
    g->SetNumOfCables(Get<int32_t>(&rec, 96));
    g->SetDuctDiam(Get<double>(&rec, 104));
    g->SetPrestMatParNo(Get<int32_t>(&rec, 112));
    g->SetPrestDesParNo(Get<int32_t>(&rec, 116));
    g->SetType(Get<int32_t>(&rec, 120));
    g->SetPrestArea(Get<double>(&rec, 128));
    g->SetCrackSpacing(Get<double>(&rec, 136));
    g->SetPolyLineNo1(Get<int32_t>(&rec, 144));
    g->SetPolyLineNo2(Get<int32_t>(&rec, 148));
    g->SetPolyLineNo3(Get<int32_t>(&rec, 152));
    g->SetPointNo1(Get<double>(&rec, 160));
    g->SetPointNo2(Get<double>(&rec, 168));
    g->SetPointNo3(Get<double>(&rec, 176));
    g->SetEffThick(Get<double>(&rec, 184));
    g->SetCover1(Get<double>(&rec, 192));
    g->SetCover2(Get<double>(&rec, 200));
    g->SetLatCover1(Get<double>(&rec, 208));
    g->SetLatCover2(Get<double>(&rec, 216));
    g->SetStartSect(Get<double>(&rec, 224));
    g->SetEndSect(Get<double>(&rec, 232));
    g->SetX1(Get<double>(&rec, 240));
    g->SetY1(Get<double>(&rec, 248));
    g->SetX2(Get<double>(&rec, 256));
    g->SetY2(Get<double>(&rec, 264));
    g->SetFaceConnection(Get<int32_t>(&rec, 288));
    g->SetSectEdgeCode(Get<int32_t>(&rec, 292));
    g->SetLatLocCode(Get<int32_t>(&rec, 296));
    g->SetEpssi(Get<double>(&rec, 304));
    g->SetCrackFlag(static_cast<int>(Get<double>(&rec, 312)));
    const double tenType = Get<double>(&rec, 320);
    // The cast drops the fraction: 1.0 gives 1, -1.0 gives -1 and 0.9 gives 0, while 2.0 fails the
    // limit and gives 0. The limit lies a little above 1 so that a 1 with a small rounding error
    // still counts. The comparison comes first, so a huge value never reaches the cast.
    g->SetTenType(std::fabs(tenType) < kTendonTypeLimit ? static_cast<int>(tenType) : 0);
    // Another number of values leaves the external flag, the inclination and the added strain as
    // constructed; the group itself is kept.
    if (ext.size() == 4) {
        const double slope[2] = {std::get<double>(ext[1]), std::get<double>(ext[2])};
        g->SetExternal(std::get<int>(ext[0]));
        g->SetInclination(slope);
        g->SetAddEpssi(std::get<double>(ext[3]));
    }
    return g;
}

}  // namespace

// Works like the reinforcement group reader, with a local list that is handed over only after a
// full scan. This record has no tails, so there is no second read for them and no count to blame
// when the scan fails.
int CVexaBase::RetrievePrestGroupList(int openFlag, int structureNo, int refLineNo, double station,
                                      std::vector<std::unique_ptr<CPrestGroup>>* groups) {
    if (!groups || (!m_Handle && !openFlag)) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        int mask[10];
        Masked(3, mask);
        long c1 = kObjectClass, c2 = kObjectCode;
        PrestGroupStruct rec{};
        rec.structure = structureNo;
        rec.key2 = refLineNo;
        rec.key3 = station;
        std::vector<std::unique_ptr<CPrestGroup>> read;
        // Any result other than 0 goes on here, while the readers of records with tails wait for
        // exactly 4. The two kinds of loop condition are not interchangeable.
        for (int op = kFirst; q.QuObjPrestGroup(op, mask, &c1, &c2, &rec); op = kNext) {
            const int no = rec.key4;
            Sound sound;
            std::string name;
            sound.Int(no, -kMaxNo, kMaxNo, "number");
            sound.Text(&rec, 24, kNameField, name, "name");
            // Zero cables is accepted and 10000 is the highest count that passes. The bound
            // matters because the count is later used to lay cables out, as noted at kMaxCables.
            sound.Int(Get<int32_t>(&rec, 96), 0, kMaxCables, "number of cables");
            for (int off : {104, 128, 136}) sound.Real(Get<double>(&rec, off), "duct diameter, area or crack spacing");
            for (int off : {160, 168, 176}) sound.Real(Get<double>(&rec, off), "section-point number", kMaxWhole);
            Reals(sound, &rec, 184, 272, "thickness, cover, extent or line coordinate");
            sound.Real(Get<double>(&rec, 304), "initial strain");
            // The limit keeps the later cast to int defined. A fraction is let through and cut by
            // that cast, so 1.5 would read as 1.
            sound.Real(Get<double>(&rec, 312), "crack flag", kMaxWhole);
            // No limit is given because PrestGroupOf turns every type outside its small range into
            // 0 itself; here the value only has to be finite.
            sound.Real(Get<double>(&rec, 320), "tendon type");
            std::vector<BaseExtValue> ext;
            if (sound.Ok() && !ReadBaseExtension(q, PrestGroupStruct::kType, ext))
                sound.why = "its further values do not read" + ErrorCodeText();
            if (!sound.Ok())
                return Fail(PartKeys(m_BaseName, "prestress group", no, station, refLineNo) + ": " + sound.why);
            std::unique_ptr<CPrestGroup> g = PrestGroupOf(rec, name, ext);
            read.push_back(std::move(g));
        }
        const std::string code = ErrorCodeText();
        // With no tail counts to examine, the message can name the section but not the group at
        // which the scan stopped.
        if (!code.empty())
            return Fail(vx::Format("%s: the prestress groups of the key section at %s of reference line %d do not "
                                   "read",
                                   m_BaseName.c_str(), StationText(station).c_str(), refLineNo) +
                        code);
        for (auto& g : read) groups->push_back(std::move(g));
        return 1;
    });
}

// ================================================================ shear reinforcements

namespace {
// One length word and 152 bytes of fixed part: 1 + 152 / 4 = 39. The same 152 is passed to
// LargeWhy in the reader below.
constexpr int kShearReinfBaseWords = 39;
}

// Stores one stirrup with two tails in the same record: its type numbers as ints and its path as
// doubles. The counts a and b tell the reader how to size its buffers, so they have to agree with
// what the item pointers lead to.
int CVexaBase::ShearReinfInBase(int openFlag, int op, int structureNo, int refLineNo, double station,
                                CShearReinf* reinf) {
    if (!reinf || (!m_Handle && !openFlag)) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        int mask[10];
        Masked(3, mask);
        long c1 = kObjectClass, c2 = kObjectCode;
        ShearReinfStruct rec{};
        rec.structure = structureNo;
        rec.key2 = refLineNo;
        rec.key3 = station;
        rec.key4 = reinf->GetNo();
        if (op != kWrite && op != kUpdate) {
            q.QuObjShearReinf(op, mask, &c1, &c2, &rec);
            return 1;
        }
        const CShearReinf& r = *reinf;
        PutText(&rec, 20, kNameField, r.GetName());
        Put<int32_t>(&rec, 84, r.GetReinfMatParNo());
        Put<int32_t>(&rec, 88, r.GetReinfDesParNo());
        Put<int32_t>(&rec, 92, r.GetShearReinfTypeNo());
        Put<int32_t>(&rec, 100, r.GetShearReinfTypeLock());
        Put<int32_t>(&rec, 104, r.GetBendDiam());
        Put<int32_t>(&rec, 108, r.GetEnd2EqEnd1());
        Put<int32_t>(&rec, 112, r.GetEndBendDiam());
        Put<int32_t>(&rec, 116, r.GetEnd1Type());
        Put<int32_t>(&rec, 120, r.GetEnd1Angle());
        Put<int32_t>(&rec, 124, r.GetEnd1Dir());
        Put<int32_t>(&rec, 128, r.GetEnd2Type());
        Put<int32_t>(&rec, 132, r.GetEnd2Angle());
        Put<int32_t>(&rec, 136, r.GetEnd2Dir());
        std::vector<int32_t> types(r.GetShearReinfTypeArray().begin(), r.GetShearReinfTypeArray().end());
        // The spare double of each path point is written as 0.
        std::vector<double> path;
        // The points are laid end to end, six doubles each: two points give 12 doubles, with the
        // spare ones at indices 5 and 11. The reader steps by the same six, so without the spare
        // each later point would be read one double too early.
        for (const CShearReinf::Definition& p : r.GetReinfPointArray()) {
            path.insert(path.end(), p.begin(), p.end());
            path.push_back(0.0);
        }
        rec.a = static_cast<int32_t>(types.size());
        // b counts points, not doubles; `path` holds six times as many. Storing path.size() here
        // would make the reader ask for six times the tail.
        rec.b = static_cast<int32_t>(r.GetReinfPointArray().size());
        // Both vectors are locals that the record only points into. They must not be resized after
        // this line, and they must outlive the write and the possible update below.
        rec.aItems = types.empty() ? nullptr : types.data();
        rec.bItems = path.empty() ? nullptr : path.data();
        if (!WriteOrUpdate(q, [&](int code) { return q.QuObjShearReinf(code, mask, &c1, &c2, &rec); }) ||
            !WriteBaseExtension(q, ShearReinfStruct::kType, {r.GetColor()}))
            return Fail(PartKeys(m_BaseName, "shear reinforcement", rec.key4, station, refLineNo) + " was not written" +
                        ErrorCodeText());
        return 1;
    });
}

// Reads the stirrups of one section into a local list and hands them over once the scan has ended
// without an error. Each record takes up to three reads: the fixed part with its counts, both
// tails in one call, and the extension.
int CVexaBase::RetrieveShearReinfList(int openFlag, int structureNo, int refLineNo, double station,
                                      std::vector<std::unique_ptr<CShearReinf>>* reinfs) {
    if (!reinfs || (!m_Handle && !openFlag)) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        int mask[10];
        Masked(3, mask);
        long c1 = kObjectClass, c2 = kObjectCode;
        ShearReinfStruct rec{};
        rec.structure = structureNo;
        rec.key2 = refLineNo;
        rec.key3 = station;
        std::vector<std::unique_ptr<CShearReinf>> read;
        for (int op = kFirst; q.QuObjShearReinf(op, mask, &c1, &c2, &rec) == 4; op = kNext) {
            const int no = rec.key4;
            Sound sound;
            std::string name;
            sound.Int(no, -kMaxNo, kMaxNo, "number");
            sound.Text(&rec, 20, kNameField, name, "name");
            std::vector<int32_t> types(static_cast<size_t>(std::max(0, rec.a)), 0);
            // The count is converted to size_t before the multiplication, so a large count does
            // not overflow an int. A negative count gives an empty path.
            std::vector<double> path(static_cast<size_t>(std::max(0, rec.b)) * kPathDoubles, 0.0);
            rec.aItems = types.empty() ? nullptr : types.data();
            rec.bItems = path.empty() ? nullptr : path.data();
            // One call fills both tails, so it is made when either has entries. It is skipped when
            // both are empty, which is a valid stirrup and not an error.
            if (sound.Ok() && !(types.empty() && path.empty()) && !q.QuAttrShearReinf(0, &rec))
                sound.why = "its type numbers and path points do not read" + ErrorCodeText();
            // Steps through whole points and stops at the first bad value, so that the reason
            // names that one. The two offsets have no limit on their size, and the sixth double is
            // not looked at because nothing takes it over.
            for (size_t i = 0; i < path.size() && sound.Ok(); i += kPathDoubles) {
                sound.Real(path[i], "path point number", kMaxWhole);
                sound.Real(path[i + 1], "path point kind", kMaxWhole);
                sound.Real(path[i + 2], "path point offset");
                sound.Real(path[i + 3], "path point offset");
                sound.Real(path[i + 4], "path point's fifth value", kMaxWhole);
            }
            std::vector<BaseExtValue> ext;
            if (sound.Ok() && !ReadBaseExtension(q, ShearReinfStruct::kType, ext))
                sound.why = "its further values do not read" + ErrorCodeText();
            if (!sound.Ok())
                return Fail(PartKeys(m_BaseName, "shear reinforcement", no, station, refLineNo) + ": " + sound.why);
            auto r = std::make_unique<CShearReinf>();
            r->SetNo(no);
            r->SetName(name);
            r->SetReinfMatParNo(Get<int32_t>(&rec, 84));
            r->SetReinfDesParNo(Get<int32_t>(&rec, 88));
            r->SetShearReinfTypeNo(Get<int32_t>(&rec, 92));
            r->SetShearReinfTypeLock(Get<int32_t>(&rec, 100));
            r->SetBendDiam(Get<int32_t>(&rec, 104));
            r->SetEnd2EqEnd1(Get<int32_t>(&rec, 108));
            r->SetEndBendDiam(Get<int32_t>(&rec, 112));
            r->SetEnd1Type(Get<int32_t>(&rec, 116));
            r->SetEnd1Angle(Get<int32_t>(&rec, 120));
            r->SetEnd1Dir(Get<int32_t>(&rec, 124));
            r->SetEnd2Type(Get<int32_t>(&rec, 128));
            r->SetEnd2Angle(Get<int32_t>(&rec, 132));
            r->SetEnd2Dir(Get<int32_t>(&rec, 136));
            for (int32_t t : types) r->AddShearReinfType(t);
            for (size_t i = 0; i < path.size(); i += kPathDoubles) {
                // Only five of the six stored doubles go to the object; the copy ends before the
                // spare one, and the loop then skips past it.
                double p[kPathValues];
                std::copy(path.begin() + static_cast<std::ptrdiff_t>(i),
                          path.begin() + static_cast<std::ptrdiff_t>(i + kPathValues), p);
                r->AddReinfPoint(p);
            }
            // The colour is the single extension value, so any other size leaves the constructed
            // colour in place.
            if (ext.size() == 1) r->SetColor(std::get<int>(ext[0]));
            read.push_back(std::move(r));
            // Both buffers die with this pass of the loop, so both pointers are dropped before the
            // record is used for the next find.
            rec.aItems = nullptr;
            rec.bItems = nullptr;
        }
        const std::string code = ErrorCodeText();
        if (!code.empty()) {
            int no = 0;
            // The type count weighs one word an entry, and a path point 2 * 6 = 12 words, because
            // its six doubles take two words each. The types are listed first, so they are blamed
            // first when they alone run past the length.
            const std::string why =
                LargeWhy(q, FindRecordKind(ShearReinfStruct::kType)->attribute, 152, kShearReinfBaseWords,
                         {{140, 1, "type count"}, {144, 2 * kPathDoubles, "path point count"}}, no);
            return Fail(PartKeys(m_BaseName, "shear reinforcement", no, station, refLineNo) + ": " + why + code);
        }
        for (auto& r : read) reinfs->push_back(std::move(r));
        return 1;
    });
}

// ================================================================ sub-areas

namespace {

// One length word and 112 bytes of fixed part: 1 + 112 / 4 = 29.
constexpr int kSubAreaBaseWords = 29;

// A face list as stored: one 8-byte entry (two ints) per group or stirrup.
std::vector<double> FaceEntries(const CSubArea::NumberList* list) {
    // A face without a list is treated like an empty one and gives no entries.
    std::vector<double> out(list ? list->size() : 0, 0.0);
    // The two ints are copied as raw bytes into the double's place; the double is only a carrier
    // of 8 bytes. Converting the number instead would store other bytes, and the reader, which
    // copies the bytes back, would get wrong group numbers.
    for (size_t i = 0; i < out.size(); ++i) std::memcpy(&out[i], (*list)[i].data(), 8);
    return out;
}

}  // namespace

// Stores one sub-area with nine tails: its points and a list of reinforcement groups and one of
// stirrups for each of four faces. All nine buffers are locals that must live until the write, and
// the update after a refusal, have finished.
int CVexaBase::SubAreaInBase(int openFlag, int op, int structureNo, int refLineNo, double station, CSubArea* area) {
    if (!area || (!m_Handle && !openFlag)) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        int mask[10];
        Masked(3, mask);
        long c1 = kObjectClass, c2 = kObjectCode;
        SubAreaStruct rec{};
        rec.structure = structureNo;
        rec.key2 = refLineNo;
        rec.key3 = station;
        rec.key4 = area->GetNo();
        if (op != kWrite && op != kUpdate) {
            q.QuObjSubArea(op, mask, &c1, &c2, &rec);
            return 1;
        }
        const CSubArea& a = *area;
        Put<int32_t>(&rec, 20, a.GetType());
        for (int face = 1; face <= 4; ++face) {
            // Faces count from 1, so the group defaults fall at 24, 28, 32 and 36 and the stirrup
            // defaults follow at 40, 44, 48 and 52. Offset 56 after them is the point count, which
            // is set through rec.m further down.
            Put<int32_t>(&rec, 20 + 4 * face, a.GetDefReinfGroupFace(face));
            Put<int32_t>(&rec, 36 + 4 * face, a.GetDefShearReinfFace(face));
        }
        Put<int32_t>(&rec, 92, a.GetCornerFlag());
        Put<double>(&rec, 96, a.GetStrutAngle());
        // Point entries as the sub-area holds them: number, corner, polyline.
        std::vector<double> points;
        for (const CSubArea::PointEntry& p : a.GetSectPointArray()) points.insert(points.end(), p.begin(), p.end());
        // Slots 0 to 3 take the reinforcement groups of faces 1 to 4 and slots 4 to 7 their
        // stirrups; face 2 fills slots 1 and 5. The order has to match c1 to c8 in the two pointer
        // tables, and SubAreaOf reads the slots the same way.
        std::vector<double> faces[8];
        for (int face = 1; face <= 4; ++face) {
            faces[face - 1] = FaceEntries(a.GetReinfGroupFace(face));
            faces[face + 3] = FaceEntries(a.GetShearReinfFace(face));
        }
        // m counts points, while `points` holds three doubles for each.
        rec.m = static_cast<int32_t>(a.GetSectPointArray().size());
        rec.mItems = points.empty() ? nullptr : points.data();
        // The record has eight separate counts and eight separate pointers, and the two tables let
        // one loop set them. Entry i of both tables has to belong to the same list, or a count
        // would be written with another list's entries.
        int32_t* counts[8] = {&rec.c1, &rec.c2, &rec.c3, &rec.c4, &rec.c5, &rec.c6, &rec.c7, &rec.c8};
        double** items[8] = {&rec.c1Items, &rec.c2Items, &rec.c3Items, &rec.c4Items,
                             &rec.c5Items, &rec.c6Items, &rec.c7Items, &rec.c8Items};
        for (int i = 0; i < 8; ++i) {
            *counts[i] = static_cast<int32_t>(faces[i].size());
            *items[i] = faces[i].empty() ? nullptr : faces[i].data();
        }
        if (!WriteOrUpdate(q, [&](int code) { return q.QuObjSubArea(code, mask, &c1, &c2, &rec); }) ||
            !WriteBaseExtension(q, SubAreaStruct::kType, {a.GetLabel()}))
            return Fail(PartKeys(m_BaseName, "sub-area", rec.key4, station, refLineNo) + " was not written" +
                        ErrorCodeText());
        return 1;
    });
}

namespace {

// A sub-area from its record, sound already, with its points (number, corner, polyline), the
// entries of its eight face lists (reinforcement groups of faces 1 to 4, then shear
// reinforcements) and its further values.
std::unique_ptr<CSubArea> SubAreaOf(const SubAreaStruct& rec, const std::vector<double>& points,
                                    const std::vector<double> (&faces)[8], const std::vector<BaseExtValue>& ext) {
    // Relies on the reader having checked the corner and polyline numbers, since both are cast to
    // int here. The key section is set later by ReadKeySectionParts.
    auto a = std::make_unique<CSubArea>();
    a->SetNo(rec.key4);
    a->SetType(Get<int32_t>(&rec, 20));
    for (int face = 1; face <= 4; ++face) {
        a->SetDefReinfGroupFace(face, Get<int32_t>(&rec, 20 + 4 * face));
        a->SetDefShearReinfFace(face, Get<int32_t>(&rec, 36 + 4 * face));
    }
    // Only a stored 1 turns the flag on; any other value reads as 0 and is not refused.
    a->SetCornerFlag(Get<int32_t>(&rec, 92) == 1 ? 1 : 0);
    a->SetStrutAngle(Get<double>(&rec, 96));
    // AddSectPoint takes its arguments in another order than the record keeps them. A stored
    // triple 3, 2, 1 means point 3, corner 2, polyline 1, and is passed on as AddSectPoint(1, 3,
    // 2).
    for (size_t i = 0; i < points.size(); i += kSubAreaPointDoubles)
        a->AddSectPoint(static_cast<int>(points[i + 2]), points[i], static_cast<int>(points[i + 1]));
    for (int face = 1; face <= 4; ++face) {
        for (double e : faces[face - 1]) {
            // Undoes FaceEntries by copying the 8 bytes back into two ints. The first int is the
            // number that is passed on; the second is not handed to the object.
            int32_t entry[2];
            std::memcpy(entry, &e, 8);
            a->AddReinfGroupFace(face, entry[0]);
        }
        for (double e : faces[face + 3]) {
            int32_t entry[2];
            std::memcpy(entry, &e, 8);
            a->AddShearReinfFace(face, entry[0]);
        }
    }
    if (ext.size() == 1) a->SetLabel(std::get<std::string>(ext[0]));
    return a;
}

}  // namespace

// Reads the sub-areas of one section into a local list, as the other readers do. The tails of a
// record come in one call, which needs every pointer set to a buffer of the right size beforehand.
int CVexaBase::RetrieveSubAreaList(int openFlag, int structureNo, int refLineNo, double station,
                                   std::vector<std::unique_ptr<CSubArea>>* areas) {
    if (!areas || (!m_Handle && !openFlag)) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        int mask[10];
        Masked(3, mask);
        long c1 = kObjectClass, c2 = kObjectCode;
        SubAreaStruct rec{};
        rec.structure = structureNo;
        rec.key2 = refLineNo;
        rec.key3 = station;
        std::vector<std::unique_ptr<CSubArea>> read;
        for (int op = kFirst; q.QuObjSubArea(op, mask, &c1, &c2, &rec) == 4; op = kNext) {
            const int no = rec.key4;
            Sound sound;
            // SUBAR numbers its sub-areas from 1.
            sound.Int(no, 1, kMaxNo, "number");
            sound.Real(Get<double>(&rec, 96), "strut angle");
            // A negative count becomes 0 so that it cannot turn into a huge size; each point takes
            // three doubles.
            std::vector<double> points(static_cast<size_t>(std::max(0, rec.m)) * kSubAreaPointDoubles, 0.0);
            rec.mItems = points.empty() ? nullptr : points.data();
            // The tables hold addresses of fields in `rec`, so the counts read through them are
            // those of the record just found.
            int32_t* counts[8] = {&rec.c1, &rec.c2, &rec.c3, &rec.c4, &rec.c5, &rec.c6, &rec.c7, &rec.c8};
            double** items[8] = {&rec.c1Items, &rec.c2Items, &rec.c3Items, &rec.c4Items,
                                 &rec.c5Items, &rec.c6Items, &rec.c7Items, &rec.c8Items};
            std::vector<double> faces[8];
            // Notes whether any of the nine tails has entries. The tail read is made only then, so
            // a sub-area without points and without face entries is accepted as it is.
            bool anyTail = !points.empty();
            for (int i = 0; i < 8; ++i) {
                faces[i].assign(static_cast<size_t>(std::max(0, *counts[i])), 0.0);
                *items[i] = faces[i].empty() ? nullptr : faces[i].data();
                anyTail = anyTail || !faces[i].empty();
            }
            if (sound.Ok() && anyTail && !q.QuAttrSubArea(0, &rec))
                sound.why = "its points and face entries do not read" + ErrorCodeText();
            // Each point as written: number, corner, polyline.
            for (size_t i = 0; i < points.size() && sound.Ok(); i += kSubAreaPointDoubles) {
                // The triples are checked in the order they are stored, and the corner and
                // polyline must be whole numbers in range before SubAreaOf casts them. The face
                // entries get no such check, because their doubles carry the bytes of two ints and
                // have no meaning as reals.
                sound.Real(points[i], "section-point number", kMaxWhole);
                sound.Whole(points[i + 1], 0, kMaxCorner, "corner number");
                sound.Whole(points[i + 2], -kMaxWhole, kMaxWhole, "polyline number");
            }
            std::vector<BaseExtValue> ext;
            if (sound.Ok() && !ReadBaseExtension(q, SubAreaStruct::kType, ext))
                sound.why = "its further values do not read" + ErrorCodeText();
            if (!sound.Ok()) return Fail(PartKeys(m_BaseName, "sub-area", no, station, refLineNo) + ": " + sound.why);
            std::unique_ptr<CSubArea> a = SubAreaOf(rec, points, faces, ext);
            read.push_back(std::move(a));
            // All nine buffers belong to this pass of the loop, so their pointers are cleared
            // before the next find uses the record.
            rec.mItems = nullptr;
            for (double** p : items) *p = nullptr;
        }
        const std::string code = ErrorCodeText();
        if (!code.empty()) {
            int no = 0;
            // The face lists weigh 2 words an entry and a point 2 * 3 = 6. With a stored length of
            // 45 words, two face entries bring the base of 29 to 33, and three points then bring
            // it to 51, so the point count is named.
            const std::string why = LargeWhy(q, FindRecordKind(SubAreaStruct::kType)->attribute, 112, kSubAreaBaseWords,
                                             {{60, 2, "face-1 reinforcement-group count"},
                                              {64, 2, "face-2 reinforcement-group count"},
                                              {68, 2, "face-3 reinforcement-group count"},
                                              {72, 2, "face-4 reinforcement-group count"},
                                              {76, 2, "face-1 shear-reinforcement count"},
                                              {80, 2, "face-2 shear-reinforcement count"},
                                              {84, 2, "face-3 shear-reinforcement count"},
                                              {88, 2, "face-4 shear-reinforcement count"},
                                              {56, 2 * kSubAreaPointDoubles, "point count"}},
                                             no);
            return Fail(PartKeys(m_BaseName, "sub-area", no, station, refLineNo) + ": " + why + code);
        }
        for (auto& a : read) areas->push_back(std::move(a));
        return 1;
    });
}

// ================================================================ shear and torsion areas

int CVexaBase::ShearAreaInBase(int openFlag, int op, int structureNo, int refLineNo, double station, CShearArea* area) {
    if (!area || (!m_Handle && !openFlag)) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        int mask[10];
        Masked(4, mask);
        long c1 = kObjectClass, c2 = kObjectCode;
        ShearAreaStruct rec{};
        rec.structure = structureNo;
        rec.key2 = refLineNo;
        rec.key3 = station;
        rec.key4 = area->GetNo();
        if (op != kWrite && op != kUpdate) {
            q.QuObjShearArea(op, mask, &c1, &c2, &rec);
            return 1;
        }
        // Direction and sub-area number are all there is besides the keys. The kind has no
        // extension attribute, so the record alone decides whether the write succeeded.
        Put<int32_t>(&rec, 24, area->GetDir());
        Put<int32_t>(&rec, 28, area->GetSubAreaNo());
        if (!WriteOrUpdate(q, [&](int code) { return q.QuObjShearArea(code, mask, &c1, &c2, &rec); }))
            return Fail(PartKeys(m_BaseName, "shear area", rec.key4, station, refLineNo) + " was not written" +
                        ErrorCodeText());
        return 1;
    });
}

// Collects the shear areas of one section and appends them once the scan has ended without an
// error. The sub-area is kept as a number; it is not looked up here, so a number without a
// sub-area is not noticed by this reader.
int CVexaBase::RetrieveShearAreaList(int openFlag, int structureNo, int refLineNo, double station,
                                     std::vector<std::unique_ptr<CShearArea>>* areas) {
    if (!areas || (!m_Handle && !openFlag)) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        int mask[10];
        Masked(3, mask);
        long c1 = kObjectClass, c2 = kObjectCode;
        ShearAreaStruct rec{};
        rec.structure = structureNo;
        rec.key2 = refLineNo;
        rec.key3 = station;
        std::vector<std::unique_ptr<CShearArea>> read;
        for (int op = kFirst; q.QuObjShearArea(op, mask, &c1, &c2, &rec); op = kNext) {
            Sound sound;
            sound.Int(rec.key4, -kMaxNo, kMaxNo, "number");
            // Only the range is checked. Negative numbers and 0 pass, unlike in a sub-area's own
            // record, where the number must be at least 1.
            sound.Int(Get<int32_t>(&rec, 28), -kMaxNo, kMaxNo, "sub-area number");
            if (!sound.Ok())
                return Fail(PartKeys(m_BaseName, "shear area", rec.key4, station, refLineNo) + ": " + sound.why);
            auto a = std::make_unique<CShearArea>();
            a->SetNo(rec.key4);
            a->SetDir(Get<int32_t>(&rec, 24));
            a->SetSubAreaNo(Get<int32_t>(&rec, 28));
            read.push_back(std::move(a));
        }
        const std::string code = ErrorCodeText();
        if (!code.empty())
            return Fail(vx::Format("%s: the shear areas of the key section at %s of reference line %d do not read",
                                   m_BaseName.c_str(), StationText(station).c_str(), refLineNo) +
                        code);
        for (auto& a : read) areas->push_back(std::move(a));
        return 1;
    });
}

// Stores a torsion area as its type and up to four sub-area numbers, with no tails and no
// extension. The numbers are written as the object holds them, without a look at whether such
// sub-areas exist.
int CVexaBase::TorsionAreaInBase(int openFlag, int op, int structureNo, int refLineNo, double station,
                                 CTorsionArea* area) {
    if (!area || (!m_Handle && !openFlag)) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        int mask[10];
        Masked(3, mask);
        long c1 = kObjectClass, c2 = kObjectCode;
        TorsionAreaStruct rec{};
        rec.structure = structureNo;
        rec.key2 = refLineNo;
        rec.key3 = station;
        rec.key4 = area->GetNo();
        if (op != kWrite && op != kUpdate) {
            q.QuObjTorsionArea(op, mask, &c1, &c2, &rec);
            return 1;
        }
        Put<int32_t>(&rec, 20, area->GetAreaType());
        Put<int32_t>(&rec, 24, area->GetSubArea1No());
        Put<int32_t>(&rec, 28, area->GetSubArea2No());
        Put<int32_t>(&rec, 32, area->GetSubArea3No());
        Put<int32_t>(&rec, 36, area->GetSubArea4No());
        if (!WriteOrUpdate(q, [&](int code) { return q.QuObjTorsionArea(code, mask, &c1, &c2, &rec); }))
            return Fail(PartKeys(m_BaseName, "torsion area", rec.key4, station, refLineNo) + " was not written" +
                        ErrorCodeText());
        return 1;
    });
}

int CVexaBase::RetrieveTorsionAreaList(int openFlag, int structureNo, int refLineNo, double station,
                                       std::vector<std::unique_ptr<CTorsionArea>>* areas) {
    if (!areas || (!m_Handle && !openFlag)) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        int mask[10];
        Masked(3, mask);
        long c1 = kObjectClass, c2 = kObjectCode;
        TorsionAreaStruct rec{};
        rec.structure = structureNo;
        rec.key2 = refLineNo;
        rec.key3 = station;
        std::vector<std::unique_ptr<CTorsionArea>> read;
        for (int op = kFirst; q.QuObjTorsionArea(op, mask, &c1, &c2, &rec); op = kNext) {
            Sound sound;
            sound.Int(rec.key4, -kMaxNo, kMaxNo, "number");
            // Covers the ints at 24, 28, 32 and 36, the four sub-area numbers. The area type at 20
            // is outside the loop and is taken over unchecked.
            for (int off = 24; off <= 36; off += 4)
                sound.Int(Get<int32_t>(&rec, off), -kMaxNo, kMaxNo, "sub-area number");
            if (!sound.Ok())
                return Fail(PartKeys(m_BaseName, "torsion area", rec.key4, station, refLineNo) + ": " + sound.why);
            auto a = std::make_unique<CTorsionArea>();
            a->SetNo(rec.key4);
            a->SetAreaType(Get<int32_t>(&rec, 20));
            a->SetSubArea1No(Get<int32_t>(&rec, 24));
            a->SetSubArea2No(Get<int32_t>(&rec, 28));
            a->SetSubArea3No(Get<int32_t>(&rec, 32));
            a->SetSubArea4No(Get<int32_t>(&rec, 36));
            read.push_back(std::move(a));
        }
        const std::string code = ErrorCodeText();
        if (!code.empty())
            return Fail(vx::Format("%s: the torsion areas of the key section at %s of reference line %d do not read",
                                   m_BaseName.c_str(), StationText(station).c_str(), refLineNo) +
                        code);
        for (auto& a : read) areas->push_back(std::move(a));
        return 1;
    });
}

// ================================================================ area and line elements

namespace {

// The common head of both element records: type, shape, colour, layer, material type and set.
template <class Elem> void PutElemHead(const Elem& e, void* rec) {
    Put<int32_t>(rec, 20, e.GetType());
    Put<int32_t>(rec, 24, e.GetShape());
    Put<int32_t>(rec, 28, e.GetColor());
    Put<int32_t>(rec, 32, e.GetLayer());
    Put<int32_t>(rec, 36, e.GetMatType());
    Put<int32_t>(rec, 40, e.GetMatNo());
    Put<int32_t>(rec, 48, e.GetPhase());
}

// The counterpart of PutElemHead: the same seven offsets, to be changed on both sides together.
// The fields between and after them, such as the ints at 44 and 52, belong to the single kinds or
// stay 0 and are not touched here.
template <class Elem> void TakeElemHead(const void* rec, Elem& e) {
    e.SetType(Get<int32_t>(rec, 20));
    e.SetShape(Get<int32_t>(rec, 24));
    e.SetColor(Get<int32_t>(rec, 28));
    e.SetLayer(Get<int32_t>(rec, 32));
    e.SetMatType(Get<int32_t>(rec, 36));
    e.SetMatNo(Get<int32_t>(rec, 40));
    e.SetPhase(Get<int32_t>(rec, 48));
}

// Points 51 to 100 of an area element, as text: polyline and point number per point.
std::string AreaPointsBeyondRecord(const CAreaElem& e) {
    // Stays empty for an element of up to 50 points, and the reader takes an empty text as
    // "nothing further". Starting at index 50 makes the text go on exactly where the record's own
    // points end.
    std::string t;
    for (int i = kAreaRecordPoints; i < e.GetPointCount(); ++i) {
        int pl = 0;
        double no = 0;
        e.GetPoint(i, pl, no);
        // Seventeen digits bring a point number back as the same double. An element of 52 points,
        // whose last two are points 7 and 8.5 of polyline 1, gives "1 7 1 8.5".
        t += vx::Format(t.empty() ? "%d %.17g" : " %d %.17g", pl, no);
    }
    return t;
}

// The points of AreaPointsBeyondRecord appended to `e` from index 50; false when they do not read.
bool TakeAreaPointsBeyondRecord(const std::string& text, CAreaElem& e, Sound& sound) {
    // The values are gathered and checked as a whole before the element is touched, so a text that
    // does not read leaves the element with the 50 points its caller gave it.
    std::vector<double> v;
    const char* p = text.c_str();
    while (*p) {
        while (*p == ' ') ++p;
        if (!*p) break;
        char* end = nullptr;
        const double x = vx::StrToD(p, &end);
        // No progress means the text at p is not a number; without this test the loop would never
        // end. The comma operator sets the reason first and then makes the function return false.
        if (end == p) return sound.why = "its further points do not read", false;
        v.push_back(x);
        p = end;
    }
    // An odd count would leave a polyline without its point number. With a limit of 100 points,
    // 100 values are accepted (50 + 50 points) and 102 are refused (50 + 51).
    if (v.size() % 2 != 0 || kAreaRecordPoints + v.size() / 2 > CAreaElem::kMaxPoints)
        return sound.why = vx::Format("its further points are %zu values, not pairs within %d points", v.size(),
                                      CAreaElem::kMaxPoints),
               false;
    for (size_t i = 0; i < v.size(); i += 2) {
        // The polyline number was parsed as a double, so it has to be whole and within the int
        // range before the cast below.
        sound.Whole(v[i], -kMaxWhole, kMaxWhole, "polyline number");
        sound.Real(v[i + 1], "section-point number", kMaxWhole);
    }
    if (!sound.Ok()) return false;
    // The count becomes the 50 points of the record plus one for each pair, and pair 0 goes to
    // index 50. The caller must therefore have read a full record first, which it makes sure of by
    // refusing a lower count.
    const int count = kAreaRecordPoints + static_cast<int>(v.size() / 2);
    e.SetPointCount(count);
    for (size_t i = 0; i < v.size(); i += 2)
        e.SetPoint(kAreaRecordPoints + static_cast<int>(i / 2), static_cast<int>(v[i]), v[i + 1]);
    return true;
}

}  // namespace

// Stores one area element in two places: up to 50 points in the record and the rest as text in the
// extension. It writes whatever element it is given; WriteKeySectionParts leaves the temporary
// ones out.
int CVexaBase::AreaElemInBase(int openFlag, int op, int structureNo, int refLineNo, double station, CAreaElem* elem) {
    if (!elem || (!m_Handle && !openFlag)) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        int mask[10];
        Masked(3, mask);
        long c1 = kObjectClass, c2 = kObjectCode;
        SectAreaElemStruct rec{};
        rec.structure = structureNo;
        rec.key2 = refLineNo;
        rec.key3 = station;
        rec.key4 = elem->GetNo();
        if (op != kWrite && op != kUpdate) {
            q.QuObjSectAreaElem(op, mask, &c1, &c2, &rec);
            return 1;
        }
        PutElemHead(*elem, &rec);
        Put<double>(&rec, 56, elem->GetSlope());
        // The record's count is capped at 50, so it does not show how many points the element has.
        // The reader gets the full count by adding the pairs found in the extension.
        const int count = std::min(elem->GetPointCount(), kAreaRecordPoints);
        Put<int32_t>(&rec, 68, count);
        for (int i = 0; i < count; ++i) {
            int pl = 0;
            double no = 0;
            elem->GetPoint(i, pl, no);
            // Two parallel arrays: the 50 polyline numbers take 72 to 272, and the 50 point
            // numbers take 272 to 672, where the reserved ints begin. A 51st point would overwrite
            // the start of the next block, hence the cap above.
            Put<int32_t>(&rec, 72 + 4 * i, pl);
            Put<double>(&rec, 272 + 8 * i, no);
        }
        for (int i = 0; i < kAreaReservedCount; ++i) Put<int32_t>(&rec, kAreaReserved + 4 * i, -1);
        // Design set, age and the text of further points, in that order; the reader takes them
        // back by position as int, int and string. The text is written even when it is empty, so
        // the extension keeps its three values.
        const std::vector<BaseExtValue> ext{elem->GetDesNo(), elem->GetEffAge(), AreaPointsBeyondRecord(*elem)};
        if (!WriteOrUpdate(q, [&](int code) { return q.QuObjSectAreaElem(code, mask, &c1, &c2, &rec); }) ||
            !WriteBaseExtension(q, SectAreaElemStruct::kType, ext))
            return Fail(PartKeys(m_BaseName, "area element", rec.key4, station, refLineNo) + " was not written" +
                        ErrorCodeText());
        return 1;
    });
}

// Reads the area elements of one section and joins each record's points with those in its
// extension. Checks go on while the element is being filled, and an element that fails one is
// dropped together with the whole local list.
int CVexaBase::RetrieveAreaElemList(int openFlag, int structureNo, int refLineNo, double station,
                                    std::vector<std::unique_ptr<CAreaElem>>* elems) {
    if (!elems || (!m_Handle && !openFlag)) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        int mask[10];
        Masked(3, mask);
        long c1 = kObjectClass, c2 = kObjectCode;
        SectAreaElemStruct rec{};
        rec.structure = structureNo;
        rec.key2 = refLineNo;
        rec.key3 = station;
        std::vector<std::unique_ptr<CAreaElem>> read;
        for (int op = kFirst; q.QuObjSectAreaElem(op, mask, &c1, &c2, &rec); op = kNext) {
            Sound sound;
            const int count = Get<int32_t>(&rec, 68);
            sound.Int(rec.key4, -kMaxNo, kMaxNo, "number");
            sound.Real(Get<double>(&rec, 56), "slope");
            // The range has to be tested before the loop below, which stops at once when it fails.
            // A count of 51 would otherwise read the reserved ints at 672 as a point number, and a
            // much larger one would run past the record.
            sound.Int(count, 0, kAreaRecordPoints, "point count");
            for (int i = 0; i < count && sound.Ok(); ++i)
                sound.Real(Get<double>(&rec, 272 + 8 * i), "section-point number", kMaxWhole);
            std::vector<BaseExtValue> ext;
            if (sound.Ok() && !ReadBaseExtension(q, SectAreaElemStruct::kType, ext))
                sound.why = "its further values do not read" + ErrorCodeText();
            // Made before the verdict because the further points are checked while they are put
            // into it. If the record is refused, the unique_ptr frees the half-filled element.
            auto e = std::make_unique<CAreaElem>();
            if (sound.Ok()) {
                e->SetNo(rec.key4);
                TakeElemHead(&rec, *e);
                e->SetSlope(Get<double>(&rec, 56));
                e->SetPointCount(count);
                for (int i = 0; i < count; ++i)
                    e->SetPoint(i, Get<int32_t>(&rec, 72 + 4 * i), Get<double>(&rec, 272 + 8 * i));
                // Without the three values the element is still accepted, with the points of its
                // record alone and with design set and age as constructed.
                if (ext.size() == 3) {
                    e->SetDesNo(std::get<int>(ext[0]));
                    e->SetEffAge(std::get<int>(ext[1]));
                    const std::string& more = std::get<std::string>(ext[2]);
                    // Further points may follow only a full record. With a count of 40 they would
                    // land at indices from 50 on and leave a gap of ten points, so the record is
                    // refused instead.
                    if (!more.empty() && count < kAreaRecordPoints)
                        sound.why = vx::Format("its point count %d leaves no room for its further points", count);
                    else if (!more.empty())
                        TakeAreaPointsBeyondRecord(more, *e, sound);
                }
            }
            // TakeAreaPointsBeyondRecord's own answer is not looked at above; it leaves its reason
            // in `sound`, and this is the test that acts on it.
            if (!sound.Ok())
                return Fail(PartKeys(m_BaseName, "area element", rec.key4, station, refLineNo) + ": " + sound.why);
            read.push_back(std::move(e));
        }
        const std::string code = ErrorCodeText();
        if (!code.empty())
            return Fail(vx::Format("%s: the area elements of the key section at %s of reference line %d do not read",
                                   m_BaseName.c_str(), StationText(station).c_str(), refLineNo) +
                        code);
        for (auto& e : read) elems->push_back(std::move(e));
        return 1;
    });
}

// Stores one line element, whose record has room for all its points, so the extension carries only
// the design set and the closed flag. The age sits in the record here, at 52, whereas an area
// element keeps it in the extension.
int CVexaBase::LineElemInBase(int openFlag, int op, int structureNo, int refLineNo, double station, CLineElem* elem) {
    if (!elem || (!m_Handle && !openFlag)) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        int mask[10];
        Masked(3, mask);
        long c1 = kObjectClass, c2 = kObjectCode;
        SectLineElemStruct rec{};
        rec.structure = structureNo;
        rec.key2 = refLineNo;
        rec.key3 = station;
        rec.key4 = elem->GetNo();
        if (op != kWrite && op != kUpdate) {
            q.QuObjSectLineElem(op, mask, &c1, &c2, &rec);
            return 1;
        }
        PutElemHead(*elem, &rec);
        Put<int32_t>(&rec, 52, elem->GetEffAge());
        Put<int32_t>(&rec, 60, elem->GetPointCount());
        // All six points, whatever the count.
        for (int i = 0; i < CLineElem::kMaxPoints; ++i) {
            // The defaults are what gets stored if GetPoint leaves them untouched for an index
            // beyond the element's count. The polyline numbers take 64 to 88 and the point numbers
            // 88 to 136, right up to the first thickness.
            int pl = 0;
            double no = 0;
            elem->GetPoint(i, pl, no);
            Put<int32_t>(&rec, 64 + 4 * i, pl);
            Put<double>(&rec, 88 + 8 * i, no);
        }
        Put<double>(&rec, 136, elem->GetThick1());
        Put<double>(&rec, 144, elem->GetThick2());
        Put<double>(&rec, 152, elem->GetThick3());
        Put<double>(&rec, 160, elem->GetSlope());
        for (int i = 0; i < kLineReservedCount; ++i) Put<int32_t>(&rec, kLineReserved + 4 * i, -1);
        const std::vector<BaseExtValue> ext{elem->GetDesNo(), elem->GetIsClosed()};
        if (!WriteOrUpdate(q, [&](int code) { return q.QuObjSectLineElem(code, mask, &c1, &c2, &rec); }) ||
            !WriteBaseExtension(q, SectLineElemStruct::kType, ext))
            return Fail(PartKeys(m_BaseName, "line element", rec.key4, station, refLineNo) + " was not written" +
                        ErrorCodeText());
        return 1;
    });
}

// Reads the line elements of one section. Every check comes before the object is made, so the
// element can be filled in one go, and the local list is handed over once the scan has ended
// without an error.
int CVexaBase::RetrieveLineElemList(int openFlag, int structureNo, int refLineNo, double station,
                                    std::vector<std::unique_ptr<CLineElem>>* elems) {
    if (!elems || (!m_Handle && !openFlag)) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        int mask[10];
        Masked(3, mask);
        long c1 = kObjectClass, c2 = kObjectCode;
        SectLineElemStruct rec{};
        rec.structure = structureNo;
        rec.key2 = refLineNo;
        rec.key3 = station;
        std::vector<std::unique_ptr<CLineElem>> read;
        for (int op = kFirst; q.QuObjSectLineElem(op, mask, &c1, &c2, &rec); op = kNext) {
            Sound sound;
            sound.Int(rec.key4, -kMaxNo, kMaxNo, "number");
            sound.Int(Get<int32_t>(&rec, 60), 0, CLineElem::kMaxPoints, "point count");
            // All six point numbers are checked whatever the count says, because all six are
            // handed to the element below. A value that is not finite in an unused place therefore
            // refuses the record too.
            for (int off = 88; off < 136; off += 8)
                sound.Real(Get<double>(&rec, off), "section-point number", kMaxWhole);
            Reals(sound, &rec, 136, 168, "thickness or slope");
            std::vector<BaseExtValue> ext;
            if (sound.Ok() && !ReadBaseExtension(q, SectLineElemStruct::kType, ext))
                sound.why = "its further values do not read" + ErrorCodeText();
            if (!sound.Ok())
                return Fail(PartKeys(m_BaseName, "line element", rec.key4, station, refLineNo) + ": " + sound.why);
            auto e = std::make_unique<CLineElem>();
            e->SetNo(rec.key4);
            TakeElemHead(&rec, *e);
            e->SetEffAge(Get<int32_t>(&rec, 52));
            // The count is set from the record, while the loop after it passes on all six stored
            // points, including those beyond the count.
            e->SetPointCount(Get<int32_t>(&rec, 60));
            for (int i = 0; i < CLineElem::kMaxPoints; ++i)
                e->SetPoint(i, Get<int32_t>(&rec, 64 + 4 * i), Get<double>(&rec, 88 + 8 * i));
            e->SetThick1(Get<double>(&rec, 136));
            e->SetThick2(Get<double>(&rec, 144));
            e->SetThick3(Get<double>(&rec, 152));
            e->SetSlope(Get<double>(&rec, 160));
            // Any other number of values leaves the design set and the closed flag as constructed.
            if (ext.size() == 2) {
                e->SetDesNo(std::get<int>(ext[0]));
                e->SetIsClosed(std::get<int>(ext[1]));
            }
            read.push_back(std::move(e));
        }
        const std::string code = ErrorCodeText();
        if (!code.empty())
            return Fail(vx::Format("%s: the line elements of the key section at %s of reference line %d do not read",
                                   m_BaseName.c_str(), StationText(station).c_str(), refLineNo) +
                        code);
        for (auto& e : read) elems->push_back(std::move(e));
        return 1;
    });
}

// ================================================================ a key section's parts

namespace {

// Deletes every record of one kind stored under a key section's keys.
template <class Rec, class Op> void DeleteUnder(int structureNo, int refLineNo, double station, Op op) {
    // Only structure, line and station are filled in; the object number comes from each find, and
    // the delete acts on the record that find has just filled. The record type is a template
    // argument because each kind has its own struct and its own call, passed in as `op`.
    int mask[10];
    Masked(3, mask);
    long c1 = CVexaBase::kObjectClass, c2 = CVexaBase::kObjectCode;
    Rec rec{};
    rec.structure = structureNo;
    rec.key2 = refLineNo;
    rec.key3 = station;
    for (int found = op(CVexaBase::kFirst, mask, &c1, &c2, &rec); found;
         found = op(CVexaBase::kNext, mask, &c1, &c2, &rec))
        op(CVexaBase::kDelete, mask, &c1, &c2, &rec);
}

}  // namespace

// Replaces the stored parts of one key section by those it holds now. It needs an open base,
// because the calls below pass openFlag 0. The answer is 1 even when single parts were refused, so
// a caller who must know has to look at the recorded error as well.
int CVexaBase::WriteKeySectionParts(int op, int structureNo, int refLineNo, CKeySection* ks) {
    if (!ks || !m_Handle) return 0;
    // The station is part of every key, as a double. The parts are found again only under this
    // same number, so the deletes and the writes share one value.
    const double st = ks->GetStationNo();
    // The parts are replaced, never updated: a part the section no longer holds must not come back.
    CqStructure& q = *m_Handle;
    // Eight deletes, one for each kind written below; a further kind would need a line in both
    // places. The generic lambdas take the record pointer as auto*, so their bodies differ in
    // nothing but the call.
    DeleteUnder<ReinfGroupStruct>(structureNo, refLineNo, st, [&](int o, int* m, long* a, long* b, auto* r) {
        return q.QuObjReinfGroup(o, m, a, b, r);
    });
    DeleteUnder<PrestGroupStruct>(structureNo, refLineNo, st, [&](int o, int* m, long* a, long* b, auto* r) {
        return q.QuObjPrestGroup(o, m, a, b, r);
    });
    DeleteUnder<ShearReinfStruct>(structureNo, refLineNo, st, [&](int o, int* m, long* a, long* b, auto* r) {
        return q.QuObjShearReinf(o, m, a, b, r);
    });
    DeleteUnder<SubAreaStruct>(structureNo, refLineNo, st,
                               [&](int o, int* m, long* a, long* b, auto* r) { return q.QuObjSubArea(o, m, a, b, r); });
    DeleteUnder<ShearAreaStruct>(structureNo, refLineNo, st, [&](int o, int* m, long* a, long* b, auto* r) {
        return q.QuObjShearArea(o, m, a, b, r);
    });
    DeleteUnder<TorsionAreaStruct>(structureNo, refLineNo, st, [&](int o, int* m, long* a, long* b, auto* r) {
        return q.QuObjTorsionArea(o, m, a, b, r);
    });
    DeleteUnder<SectLineElemStruct>(structureNo, refLineNo, st, [&](int o, int* m, long* a, long* b, auto* r) {
        return q.QuObjSectLineElem(o, m, a, b, r);
    });
    DeleteUnder<SectAreaElemStruct>(structureNo, refLineNo, st, [&](int o, int* m, long* a, long* b, auto* r) {
        return q.QuObjSectAreaElem(o, m, a, b, r);
    });
    // The scans above may leave a code in the error word. WriteOrUpdate counts a write as failed
    // while the word is not clear, so without this line the first part could be reported as
    // refused although it was stored.
    long cleared = 0;
    q.quterr(&cleared);
    // The answers of these calls are left unused on purpose of going on: a refused group does not
    // keep the following ones from being written. Objects that refer to others by number are
    // stored with that number, so the order of the kinds has no effect on the references.
    for (const auto& g : *ks->GetReinfGroupList()) ReinfGroupInBase(0, op, structureNo, refLineNo, st, g.get());
    for (const auto& g : *ks->GetPrestGroupList())
        if (g->GetTendonNo() == 0) PrestGroupInBase(0, op, structureNo, refLineNo, st, g.get());
    for (const auto& r : *ks->GetShearReinfList()) ShearReinfInBase(0, op, structureNo, refLineNo, st, r.get());
    for (const auto& a : *ks->GetSubAreaList()) SubAreaInBase(0, op, structureNo, refLineNo, st, a.get());
    for (const auto& a : *ks->GetShearAreaList()) ShearAreaInBase(0, op, structureNo, refLineNo, st, a.get());
    for (const auto& a : *ks->GetTorsionAreaList()) TorsionAreaInBase(0, op, structureNo, refLineNo, st, a.get());
    for (const auto& e : *ks->GetLineElemList()) LineElemInBase(0, op, structureNo, refLineNo, st, e.get());
    for (const auto& e : *ks->GetAreaElemList())
        if (e->GetTemporary() == 0) AreaElemInBase(0, op, structureNo, refLineNo, st, e.get());
    return 1;
}

// Fills a key section's eight lists from the open base, then points every part back to the
// section. The readers append, so a section that already holds parts would keep them in front of
// the stored ones.
int CVexaBase::ReadKeySectionParts(int structureNo, int refLineNo, double station, CKeySection* ks) {
    if (!ks || !m_Handle) return 0;
    // The || stops at the first list that is refused, and the later kinds are then not read. Lists
    // read before it stay in `ks` without their section pointer, so a section is complete only
    // when the answer is 1.
    if (!RetrieveReinfGroupList(0, structureNo, refLineNo, station, ks->GetReinfGroupList()) ||
        !RetrievePrestGroupList(0, structureNo, refLineNo, station, ks->GetPrestGroupList()) ||
        !RetrieveShearReinfList(0, structureNo, refLineNo, station, ks->GetShearReinfList()) ||
        !RetrieveSubAreaList(0, structureNo, refLineNo, station, ks->GetSubAreaList()) ||
        !RetrieveShearAreaList(0, structureNo, refLineNo, station, ks->GetShearAreaList()) ||
        !RetrieveTorsionAreaList(0, structureNo, refLineNo, station, ks->GetTorsionAreaList()) ||
        !RetrieveAreaElemList(0, structureNo, refLineNo, station, ks->GetAreaElemList()) ||
        !RetrieveLineElemList(0, structureNo, refLineNo, station, ks->GetLineElemList()))
        return 0;
    // Each part knows its section, as the document reader and the commands leave it.
    for (const auto& g : *ks->GetReinfGroupList()) g->SetKeySection(ks);
    // The parts hold a plain pointer to the section and do not own it; the section has to stay at
    // this address for as long as its parts are used.
    for (const auto& g : *ks->GetPrestGroupList()) g->SetKeySection(ks);
    for (const auto& r : *ks->GetShearReinfList()) r->SetKeySection(ks);
    for (const auto& a : *ks->GetSubAreaList()) a->SetKeySection(ks);
    for (const auto& a : *ks->GetShearAreaList()) a->SetKeySection(ks);
    for (const auto& a : *ks->GetTorsionAreaList()) a->SetKeySection(ks);
    for (const auto& e : *ks->GetAreaElemList()) e->SetKeySection(ks);
    for (const auto& e : *ks->GetLineElemList()) e->SetKeySection(ks);
    return 1;
}

// ================================================================ road profiles

namespace {

// The station lies in the record as a value at byte 16 and is not one of the keys set for the
// scan. Two profiles at the same station are therefore kept apart by their position, key4.
constexpr int kProfileStation = 16;
// Each side is split into a block of ten doubles and a later block of five: left 24 to 104, right
// 104 to 184, then left 184 to 224 and right 224 to 264.
constexpr int kLeftFirst = 24, kRightFirst = 104, kLeftLater = 184, kRightLater = 224;
constexpr int kFirstBlock = 10;

}  // namespace

// Stores one road profile under its line, with profileNo as its key. The number is the position
// the caller counts, not something the profile itself holds, so a profile that moves in the list
// is stored under another key.
int CVexaBase::RoadProfileInBase(int openFlag, int op, int structureNo, int refLineNo, int profileNo,
                                 CRoadProfile* profile) {
    if (!profile || (!m_Handle && !openFlag)) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        int mask[10];
        Masked(2, mask);
        long c1 = kObjectClass, c2 = kObjectCode;
        RoadProfileStruct rec{};
        rec.structure = structureNo;
        rec.key2 = refLineNo;
        rec.key4 = profileNo;
        Put<double>(&rec, kProfileStation, profile->GetStationNo());
        if (op != kWrite && op != kUpdate) {
            q.QuObjRoadProfile(op, mask, &c1, &c2, &rec);
            return 1;
        }
        double left[CRoadProfile::kValueCount], right[CRoadProfile::kValueCount];
        profile->GetProfLeft(left);
        profile->GetProfRight(right);
        // Value i goes to the first block while i is below 10 and to the later one after that.
        // Value 3 on the left goes to 24 + 8 * 3 = 48; value 12 goes to 184 + 8 * 2 = 200, and its
        // right-hand partner to 224 + 16 = 240.
        for (int i = 0; i < kProfileRecordValues; ++i) {
            const bool first = i < kFirstBlock;
            const int at = 8 * (first ? i : i - kFirstBlock);
            Put<double>(&rec, (first ? kLeftFirst : kLeftLater) + at, left[i]);
            Put<double>(&rec, (first ? kRightFirst : kRightLater) + at, right[i]);
        }
        // The line number comes first, then the left values the record has no room for, then the
        // right ones. The reader finds the right side by counting past the left, so the two loops
        // must not be merged into pairs.
        std::vector<BaseExtValue> ext{profile->GetRefLineNo()};
        for (int i = kProfileRecordValues; i < CRoadProfile::kValueCount; ++i) ext.emplace_back(left[i]);
        for (int i = kProfileRecordValues; i < CRoadProfile::kValueCount; ++i) ext.emplace_back(right[i]);
        if (!WriteOrUpdate(q, [&](int code) { return q.QuObjRoadProfile(code, mask, &c1, &c2, &rec); }) ||
            !WriteBaseExtension(q, RoadProfileStruct::kType, ext))
            return Fail(vx::Format("%s: the road profile %d of reference line %d was not written", m_BaseName.c_str(),
                                   profileNo, refLineNo) +
                        ErrorCodeText());
        return 1;
    });
}

// Reads the profiles of one reference line into a local list and appends them after a scan without
// error. The position under which a profile was stored appears in messages but is not given to the
// object; the order in the list takes its place.
int CVexaBase::RetrieveRoadProfileList(int openFlag, int structureNo, int refLineNo,
                                       std::vector<std::unique_ptr<CRoadProfile>>* profiles) {
    if (!profiles || (!m_Handle && !openFlag)) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        int mask[10];
        Masked(2, mask);
        long c1 = kObjectClass, c2 = kObjectCode;
        RoadProfileStruct rec{};
        rec.structure = structureNo;
        rec.key2 = refLineNo;
        std::vector<std::unique_ptr<CRoadProfile>> read;
        for (int op = kFirst; q.QuObjRoadProfile(op, mask, &c1, &c2, &rec); op = kNext) {
            Sound sound;
            sound.Real(Get<double>(&rec, kProfileStation), "station");
            // Runs to the end of the struct, so everything from byte 24 on has to be a double. A
            // field of another type added at the end would be checked as a real as well.
            Reals(sound, &rec, kLeftFirst, static_cast<int>(sizeof rec), "profile value");
            std::vector<BaseExtValue> ext;
            if (sound.Ok() && !ReadBaseExtension(q, RoadProfileStruct::kType, ext))
                sound.why = "its further values do not read" + ErrorCodeText();
            if (!sound.Ok())
                return Fail(vx::Format("%s: the road profile %d of reference line %d: ", m_BaseName.c_str(), rec.key4,
                                       refLineNo) +
                            sound.why);
            // Zeroed because the record fills only the first fifteen values a side. When the
            // extension does not supply the rest, they go to the profile as 0 and not as whatever
            // was on the stack.
            double left[CRoadProfile::kValueCount] = {}, right[CRoadProfile::kValueCount] = {};
            for (int i = 0; i < kProfileRecordValues; ++i) {
                const bool first = i < kFirstBlock;
                const int at = 8 * (first ? i : i - kFirstBlock);
                left[i] = Get<double>(&rec, (first ? kLeftFirst : kLeftLater) + at);
                right[i] = Get<double>(&rec, (first ? kRightFirst : kRightLater) + at);
            }
            auto p = std::make_unique<CRoadProfile>();
            p->SetStationNo(Get<double>(&rec, kProfileStation));
            // With twenty values a side, five a side travel in the extension, so the expected size
            // is 1 + 2 * 5 = 11: the line number at 0, the left values at 1 to 5 and the right
            // values at 6 to 10.
            constexpr size_t kMore = CRoadProfile::kValueCount - kProfileRecordValues;
            if (ext.size() == 1 + 2 * kMore) {
                p->SetRefLineNo(std::get<int>(ext[0]));
                for (size_t i = 0; i < kMore; ++i) {
                    left[kProfileRecordValues + i] = std::get<double>(ext[1 + i]);
                    right[kProfileRecordValues + i] = std::get<double>(ext[1 + kMore + i]);
                }
            }
            // Set after the extension has been merged in, so the profile gets each side as one
            // complete array.
            p->SetProfLeft(left);
            p->SetProfRight(right);
            read.push_back(std::move(p));
        }
        const std::string code = ErrorCodeText();
        if (!code.empty())
            return Fail(
                vx::Format("%s: the road profiles of reference line %d do not read", m_BaseName.c_str(), refLineNo) +
                code);
        for (auto& p : read) profiles->push_back(std::move(p));
        return 1;
    });
}

// Writes the profiles of every line in the list inside one Transfer, so the calls within it use
// the base already open and pass openFlag 0. A missing or empty list answers 0. A refused profile
// does not stop the others, and the answer stays 1.
int CVexaBase::WriteAllRoadProfiles(int openFlag, int structureNo, ObjList<CRefLine>* lines) {
    if (!lines || lines->IsEmpty()) return 0;
    return Transfer(openFlag, [&](CqStructure&) {
        for (CRefLine* line : *lines) {
            // Counting starts again for each line, and the increment comes before the use, so the
            // first profile of a line gets number 1.
            int position = 0;
            for (const auto& p : *line->GetRoadProfileList())
                RoadProfileInBase(0, kWrite, structureNo, line->GetNo(), ++position, p.get());
        }
        return 1;
    });
}

// Deletes the road profiles of a whole structure, whatever their reference line: only the
// structure number is filled in, and the mask is made for one key instead of the two used
// elsewhere for profiles. A structure without profiles also answers 1.
int CVexaBase::DeleteAllRoadProfiles(int openFlag, int structureNo) {
    if (!m_Handle && !openFlag) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        int mask[10];
        Masked(1, mask);
        long c1 = kObjectClass, c2 = kObjectCode;
        RoadProfileStruct rec{};
        rec.structure = structureNo;
        for (int found = q.QuObjRoadProfile(kFirst, mask, &c1, &c2, &rec); found;
             found = q.QuObjRoadProfile(kNext, mask, &c1, &c2, &rec))
            q.QuObjRoadProfile(kDelete, mask, &c1, &c2, &rec);
        return 1;
    });
}

// ================================================================ names a base keeps cut

std::vector<std::string> DesignObjectTextsCut(const CStructure& s) {
    // Gathers one sentence for each name that PutText would have to shorten, and changes nothing
    // in the model. The walk covers the three kinds with a name field; the full label of a
    // sub-area travels in its extension and needs no warning.
    std::vector<std::string> cut;
    const auto check = [&](const std::string& text, const std::string& what) {
        if (text.size() > kNameField - 1)
            cut.push_back(what + " cut to \"" + vx::FirstBytes(text, kNameField - 1) + "\"");
    };
    for (CRefLine* line : *s.GetRefLineList())
        for (const auto& ks : *line->GetKeySectionList()) {
            // Temporary sections are passed over here and in DesignObjectKindKeys alike.
            if (ks->GetTemporaryFlag() != 0) continue;
            const std::string at =
                vx::Format(" of the key section at %g of reference line %d", ks->GetStationNo(), line->GetNo());
            // The object's number and the section's station go into the sentence because names may
            // repeat. The station is printed with %g for reading, so it can show fewer digits than
            // the messages built by PartKeys.
            for (const auto& g : *ks->GetReinfGroupList())
                check(g->GetName(), vx::Format("the name of reinforcement group %d", g->GetNo()) + at);
            for (const auto& g : *ks->GetPrestGroupList())
                if (g->GetTendonNo() == 0)
                    check(g->GetName(), vx::Format("the name of prestress group %d", g->GetNo()) + at);
            for (const auto& r : *ks->GetShearReinfList())
                check(r->GetName(), vx::Format("the name of shear reinforcement %d", r->GetNo()) + at);
        }
    return cut;
}

bool DesignObjectKindKeys(const CStructure& s, std::string& why) {
    // One buffer for all the checks; `check` empties it first, so numbers are compared only within
    // one kind of one section. The same number in two sections, or for a group and a stirrup, is
    // no clash.
    std::vector<std::pair<long long, long long>> keys;
    const auto check = [&](const char* kind, const auto& list, int line, auto stored) {
        // `stored` picks the objects that are really written. The two filters below repeat the
        // conditions in WriteKeySectionParts and must follow them, or a model could be refused
        // over an object that never gets a record.
        keys.clear();
        for (const auto& o : list)
            if (stored(*o)) keys.emplace_back(line, o->GetNo());
        // Since the low 16 bits of a number are kept, 1 and 65537 (65536 + 1) would meet in one
        // record, although the model tells them apart.
        return CheckBaseKeys(kind, keys, why);
    };
    const auto all = [](const auto&) { return true; };
    for (CRefLine* line : *s.GetRefLineList())
        for (const auto& ks : *line->GetKeySectionList()) {
            if (ks->GetTemporaryFlag() != 0) continue;
            const int no = line->GetNo();
            // The || ends the walk at the first clash, so `why` speaks of that one and later
            // clashes show up only once it has been resolved.
            if (!check("reinforcement group", *ks->GetReinfGroupList(), no, all) ||
                !check("prestress group", *ks->GetPrestGroupList(), no,
                       [](const CPrestGroup& g) { return g.GetTendonNo() == 0; }) ||
                !check("shear reinforcement", *ks->GetShearReinfList(), no, all) ||
                !check("sub-area", *ks->GetSubAreaList(), no, all) ||
                !check("shear area", *ks->GetShearAreaList(), no, all) ||
                !check("torsion area", *ks->GetTorsionAreaList(), no, all) ||
                !check("line element", *ks->GetLineElemList(), no, all) ||
                !check("area element", *ks->GetAreaElemList(), no,
                       [](const CAreaElem& e) { return e.GetTemporary() == 0; }))
                return false;
        }
    return true;
}
