// Reference lines with their axes, alignments, coordinate points and key sections (polylines and
// section points), and traffic lines and loads, in a model base.
//
// Writing a reference line (RefLineInBase, codes 5 and 6):
// 1. The line's record (5, then 6 when refused) and its extension attribute.
// 2. Its axes, then its key sections that are not temporary, then its road profiles at positions
//    1, 2, ..., each through its own transfer.
// 3. A key section: its record (the type replaced by 13 for applications 3 to 5 and types 2500 to
//    2999), then each polyline of a working copy (mode 3) with its points, then from the section
//    itself its design objects and area and line elements (WriteKeySectionParts).
// 4. A polyline is always replaced, never updated: a refused write deletes the stored one (99)
//    with its points and writes again, so a polyline that lost points keeps none stale.
// The alignments and coordinate points follow the line's record (WriteRefLineGeom): the first
// segment or point with 5, every later one with 25, stopping at the first refusal.
//
// Reading (the list readers) is bounded: numbers in the ranges the commands take, types in their
// sets, every real finite, names and texts ending within their fields, a section point's keys those
// of its polyline, and a chain of road-line elements no longer than the base can hold. A refusal
// answers 0 with LastError naming kind, keys and field; nothing half read is handed on. Key
// sections go into their line by station (a base's key order sorts negative stations last).
//
// Values the records lose travel in the extension attribute of the line (plot limit and stations,
// the vertical segments' and coordinate points' types), of each polyline (its points' identities,
// radius flags and base offsets) and of each traffic load (its print settings).
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <set>
#include <tuple>
#include <vector>

#include "command/ObjectNumber.h"
#include "database/StructureObjects.h"
#include "geometry/AreaElem.h"
#include "geometry/Axis.h"
#include "geometry/Coord.h"
#include "geometry/HorSegment.h"
#include "geometry/KeySection.h"
#include "geometry/LineElem.h"
#include "geometry/PolyLine.h"
#include "geometry/RefLine.h"
#include "geometry/RoadProfile.h"
#include "geometry/SectPoint.h"
#include "geometry/VerSegment.h"
#include "model/Structure.h"
#include "model/StructureKinds.h"
#include "persistence/base/BaseExtension.h"
#include "persistence/base/BaseKinds.h"
#include "persistence/base/DesignObjectBaseKinds.h"
#include "persistence/base/RecordChecks.h"
#include "persistence/base/RecordFields.h"
#include "persistence/base/RefLineBaseKinds.h"
#include "persistence/base/VexaBase.h"
#include "platform/Format.h"
#include "platform/TextFile.h"
#include "platform/Utf8.h"

namespace {

// Operations of the road-line elements: the next element read (20) and written (25).
constexpr int kGetElement = 20;
// Radii closer than this are equal (a road model's segment type follows from them).
constexpr double kSameRadius = 1e-5;
// The type of every vertical element of a road model.
constexpr int kRoadModelVerType = 5;
constexpr int kWriteElement = 25;
// Numbers the commands take: a number and the next one fit an int.
constexpr long long kMaxNo = vx::cmd::kMaxObjectNumber;
// A point number, a station or a coordinate whose whole part must fit an int.
constexpr double kMaxReal = static_cast<double>(vx::cmd::kMaxObjectNumber);
// Application numbers whose key sections of types 2500 to 2999 are stored as type 13.
bool ReplacesType(int app, int type) { return app >= 3 && app <= 5 && type >= 2500 && type <= 2999; }
// A section stored under this type keeps its real one in the record at offset 16, from which
// KeySectionOf can restore it.
constexpr int kReplacedType = 13;
// The key sections the frame program writes as its own (WriteAllFrameKeySections).
bool FrameSectionType(int type) { return (type >= 1 && type <= 5) || type == 20 || type == 21; }
// The size counts the closing zero byte, so a name keeps at most 63 bytes, fewer when byte 63
// would fall inside a multi-byte character.
constexpr int kNameField = 64;
// With its zero byte counted in, this field holds at most 7 bytes of text.
constexpr int kParaTextField = 8;
// A vertical element whose radius exceeds this is a circular curve (type 2), else straight.
constexpr double kStraightRadius = 0.001;
// The longest text of points outside a section's polylines its extension keeps (some 190 points).
constexpr size_t kMaxLooseText = 4 * 60000;
// A point whose bulge or radius exceeds this is a radius point.
constexpr double kRadiusPoint = 1e-5;

using base_record::Get;
using base_record::Masked;
using base_record::Put;
using base_record::GetText;
using base_record::PutText;

// Writes new (5); a record already there is updated (6) after the refused write's error is
// cleared. True when either took the record and the error word stayed clear.
template <class Run> bool WriteOrUpdate(CqStructure& q, Run run) {
    // A write that was taken ends here even when the error word is set: the update below is tried
    // for a refused write, not for one that went in with an error.
    if (run(CVexaBase::kWrite)) return q.GetErrorWord() == 0;
    // The old error has to be taken out before the update, as the test after it reads the same
    // error word and would otherwise still see the refusal of the first try. The code itself is
    // dropped: any refusal is answered by trying the update.
    long refused = 0;
    q.quterr(&refused);
    // When the update is refused too, its error stays in place, and the callers put it into their
    // message through ErrorCodeText.
    return run(CVexaBase::kUpdate) && q.GetErrorWord() == 0;
}

using base_record::Sound;

// Seventeen significant digits tell any two doubles apart, so a message names exactly the station
// key that failed: 0.1 shows as 0.10000000000000001.
std::string StationText(double station) { return vx::Format("%.17g", station); }

// --- Text lists of the extension attribute: whole numbers and reals separated by blanks.

std::string JoinInts(const std::vector<int>& v) {
    // The blank goes before each number but the first, so {1, 2, 5} gives "1 2 5" and an empty
    // list gives an empty text. SplitInts turns that empty text back into an empty list, which
    // RetrieveRefLineList takes as "no types kept".
    std::string t;
    for (int x : v) t += vx::Format(t.empty() ? "%d" : " %d", x);
    return t;
}

// The numbers of `text`; false when one is not a number.
bool SplitReals(const std::string& text, std::vector<double>& out) {
    // Numbers are appended to `out`, which is not cleared first. An empty or blank text succeeds
    // and adds nothing; a text that fails half way leaves the numbers before the bad spot in
    // `out`, so a caller must not use them after false.
    const char* p = text.c_str();
    while (*p) {
        while (*p == ' ') ++p;
        // Trailing blanks end the text here; without this test the conversion would find no number
        // at the zero byte and refuse a text that is in order.
        if (!*p) break;
        char* end = nullptr;
        // When no number starts at `p`, `end` stays at `p`; this is both the sign of bad text and
        // what would otherwise keep the loop on the same spot for good. Infinities and NaN
        // convert, so they are refused by the finite test.
        const double v = vx::StrToD(p, &end);
        if (end == p || !std::isfinite(v)) return false;
        out.push_back(v);
        p = end;
    }
    return true;
}

// The ints of `text` (each within int); false on anything else.
bool SplitInts(const std::string& text, std::vector<int>& out) {
    // The numbers pass through doubles, which hold any int exactly. "2.0" is thus taken as 2,
    // while "2.5" is refused.
    std::vector<double> reals;
    if (!SplitReals(text, reals)) return false;
    for (double v : reals) {
        if (v != std::trunc(v) || std::fabs(v) > kMaxReal) return false;
        // The range was tested before this cast, as turning a double beyond the range of int into
        // an int has no defined result.
        out.push_back(static_cast<int>(v));
    }
    return true;
}

}  // namespace

// ================================================================ reference lines and their axes

namespace {

// Fills the fields after the keys; the caller sets structure and number itself. MakeRefLine reads
// the same byte offsets, so a field moved or retyped here must change there too, or old and new
// values are read from the wrong bytes.
void FillRefLineRecord(const CRefLine& line, RefLineStruct& rec) {
    PutText(&rec, 16, kNameField, line.GetName());
    Put<int32_t>(&rec, 12, line.GetType());
    Put<int32_t>(&rec, 80, line.GetRoadModel());
    // This name goes in as a raw block of its full size, not through PutText, so the block may be
    // filled to its last byte. RoadLineMode therefore gives its copy one more byte for the end.
    char zelp[CRefLine::kZelpNameSize];
    line.GetZelpName(zelp);
    std::memcpy(reinterpret_cast<char*>(&rec) + 84, zelp, sizeof zelp);
    Put<int32_t>(&rec, 108, line.GetFeatureCode());
    Put<int32_t>(&rec, 112, line.GetGroupNo());
    char path[CRefLine::kPathSize];
    line.GetPathToRoadGeom(path);
    std::memcpy(reinterpret_cast<char*>(&rec) + 116, path, sizeof path);
    Put<int32_t>(&rec, 372, line.GetColumn());
    Put<int32_t>(&rec, 376, line.GetRefLineFromColumn());
    Put<double>(&rec, 384, line.GetColumnAtStationNo());
    Put<int32_t>(&rec, 392, line.GetColumnType());
    // The five values do not lie side by side: the first three take 400 to 423, the rotation and
    // its calculation type stand at 424 and 432, and the last two follow at 440 and 448.
    double c[5];
    line.GetColumnValues(&c[0], &c[1], &c[2], &c[3], &c[4]);
    Put<double>(&rec, 400, c[0]);
    Put<double>(&rec, 408, c[1]);
    Put<double>(&rec, 416, c[2]);
    Put<double>(&rec, 424, line.GetColumnRotation());
    // Stored as a double like its neighbours, and read back with the same width; an int32 here
    // would leave half of the eight bytes that MakeRefLine reads.
    Put<double>(&rec, 432, line.GetColumnRotationCalcType());
    Put<double>(&rec, 440, c[3]);
    Put<double>(&rec, 448, c[4]);
    Put<int32_t>(&rec, 456, line.GetConnect());
    Put<int32_t>(&rec, 460, line.GetConnectRefLineNo());
    Put<int32_t>(&rec, 464, line.GetConnectType());
    // This whole number is stored as a double. MakeRefLine casts it back to int, which is why it
    // bounds the stored value by kMaxReal before doing so.
    Put<double>(&rec, 640, static_cast<double>(line.GetLinjePaalegg()));
}

// Six values whose order and types are the contract with RetrieveRefLineList: it takes them by
// position as int, double, double and three texts, and uses them only when there are exactly six.
// A value added, dropped or moved here must be matched there.
std::vector<BaseExtValue> RefLineExtension(const CRefLine& line) {
    // The types follow the order of the lists, with no segment or point number beside them. They
    // can be matched again on reading only because the segments and points are written in that
    // same order, and the reader refuses when the counts differ.
    std::vector<int> ver, coord;
    for (const auto& v : *line.GetVerSegList()) ver.push_back(v->GetType());
    for (const auto& c : *line.GetCoordList()) coord.push_back(c->GetType());
    // An arc's record keeps its start radius twice and a straight's none.
    std::string radii;
    // Two radii go in per segment, start then end, so segment i owns numbers 2i and 2i + 1. A line
    // of three segments gives six numbers, and a line without segments an empty text.
    for (const auto& h : *line.GetHorSegList())
        radii += vx::Format(radii.empty() ? "%.17g %.17g" : " %.17g %.17g", h->GetStartR(), h->GetEndR());
    return {line.GetLimitPlot(), line.GetStationMinPlot(), line.GetStationMaxPlot(),
            JoinInts(ver),       JoinInts(coord),          radii};
}

// A line made from its record; null with `sound.why` set when the record does not read soundly.
std::unique_ptr<CRefLine> MakeRefLine(const RefLineStruct& rec, Sound& sound) {
    // The checks run on the record as a whole before a line is made. They may be written one after
    // another without tests between them, since after the first failure the later ones leave `why`
    // alone.
    std::string name;
    sound.Int(rec.key2, 0, kMaxNo, "number");
    // Line 0 holds key sections without geometry and may keep the type 0 it was made with.
    if (rec.key2 == 0)
        sound.OneOf(Get<int32_t>(&rec, 12), {0, 1, 2, 3}, "type");
    else
        sound.OneOf(Get<int32_t>(&rec, 12), {1, 2, 3}, "type");
    sound.Text(&rec, 16, kNameField, name, "name");
    // A line that is a column needs one of the real column types 1 to 4; for a line that is none,
    // the type 0 it may have been left with is accepted as well.
    const int column = Get<int32_t>(&rec, 372);
    sound.Int(Get<int32_t>(&rec, 376), 0, kMaxNo, "line of the column");
    if (column != 0)
        sound.OneOf(Get<int32_t>(&rec, 392), {1, 2, 3, 4}, "column type");
    else
        sound.OneOf(Get<int32_t>(&rec, 392), {0, 1, 2, 3, 4}, "column type");
    sound.Int(Get<int32_t>(&rec, 460), 0, kMaxNo, "connected line");
    // These eight values must be finite but have no upper bound, as they stay doubles. The setting
    // checked next is cast to int and so gets a limit.
    for (int off : {384, 400, 408, 416, 424, 432, 440, 448}) sound.Real(Get<double>(&rec, off), "column value");
    sound.Real(Get<double>(&rec, 640), "line-load setting", kMaxReal);
    // The setter below receives the path as a bare char array with no length, so its zero byte
    // must be found within the field first. The test of Ok() before it keeps an earlier reason
    // from being replaced by this one.
    char path[CRefLine::kPathSize];
    std::memcpy(path, reinterpret_cast<const char*>(&rec) + 116, sizeof path);
    if (sound.Ok() && strnlen(path, sizeof path) == sizeof path) sound.why = "its road-geometry path has no end";
    if (!sound.Ok()) return nullptr;

    // From here on nothing can fail: the values were judged above, and the setters take them from
    // the record as they are.
    auto line = std::make_unique<CRefLine>();
    line->SetNo(rec.key2);
    line->SetName(name);
    line->SetType(Get<int32_t>(&rec, 12));
    // The alignment is read back from this base, never from the road model it once came from.
    line->SetRoadModel(0);
    char zelp[CRefLine::kZelpNameSize];
    std::memcpy(zelp, reinterpret_cast<const char*>(&rec) + 84, sizeof zelp);
    line->SetZelpName(zelp);
    line->SetFeatureCode(Get<int32_t>(&rec, 108));
    line->SetGroupNo(Get<int32_t>(&rec, 112));
    line->SetPathToRoadGeom(path);
    line->SetColumn(column);
    line->SetRefLineFromColumn(Get<int32_t>(&rec, 376));
    line->SetColumnAtStationNo(Get<double>(&rec, 384));
    line->SetColumnType(Get<int32_t>(&rec, 392));
    line->SetColumnValues(Get<double>(&rec, 400), Get<double>(&rec, 408), Get<double>(&rec, 416),
                          Get<double>(&rec, 440), Get<double>(&rec, 448));
    line->SetColumnRotation(Get<double>(&rec, 424));
    line->SetColumnRotationCalcType(Get<double>(&rec, 432));
    line->SetConnect(Get<int32_t>(&rec, 456));
    line->SetConnectRefLineNo(Get<int32_t>(&rec, 460));
    line->SetConnectType(Get<int32_t>(&rec, 464));
    // The cast drops any fraction, so a stored 3.7 becomes 3; values that would not fit an int
    // were refused above.
    line->SetLinjePaalegg(static_cast<int>(Get<double>(&rec, 640)));
    return line;
}

}  // namespace

// The codes for writing and updating take the long way with all that hangs on the line. Any other
// code makes one call on the line's record by its keys and answers 1 without saying whether the
// base found it. With `openFlag` 0 the base must already be open.
int CVexaBase::RefLineInBase(int openFlag, int op, int structureNo, CRefLine* line) {
    if (!line || (!m_Handle && !openFlag)) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        int mask[10];
        // Structure alone is held by the mask, as in RetrieveRefLineList and DeleteAllRefLines,
        // where stepping has to pass from one line to the next within a structure.
        Masked(1, mask);
        long c1 = kObjectClass, c2 = kObjectCode;
        // The braces zero the whole record, so bytes that no Put reaches go into the base as zeros
        // and not as leftovers of the stack.
        RefLineStruct rec{};
        rec.structure = structureNo;
        rec.key2 = line->GetNo();
        if (op != kWrite && op != kUpdate) {
            q.QuObjRefLine(op, mask, &c1, &c2, &rec);
            return 1;
        }
        // Writing and updating share this path, since WriteOrUpdate tries the write first in
        // either case. The given code matters to the branch above and is handed on to the axes,
        // key sections and profiles.
        FillRefLineRecord(*line, rec);
        // The extension call gets no keys, just the database and the record kind. It therefore has
        // to follow the line's own record directly, before an axis or key section becomes the
        // object last written, and it is skipped when the record was refused.
        if (!WriteOrUpdate(q, [&](int code) { return q.QuObjRefLine(code, mask, &c1, &c2, &rec); }) ||
            !WriteBaseExtension(q, RefLineStruct::kType, RefLineExtension(*line)))
            return Fail(vx::Format("%s: the reference line %d of structure %d was not written%s", m_BaseName.c_str(),
                                   line->GetNo(), structureNo, ErrorCodeText().c_str()));
        // The answers of the nested transfers are not looked at, so one refused axis does not keep
        // the others out. A refusal is left in LastError, where WriteRefLineKind finds it after
        // the whole list.
        for (const auto& axis : *line->GetAxisList()) AxisInBase(0, op, structureNo, line->GetNo(), axis.get());
        for (const auto& ks : *line->GetKeySectionList())
            if (ks->GetTemporaryFlag() == 0) KeySectionInBase(0, op, structureNo, line->GetNo(), ks.get());
        // Profiles get their place in the list as key, counted from 1, so a profile's key changes
        // when one before it is removed.
        int position = 0;
        for (const auto& p : *line->GetRoadProfileList())
            RoadProfileInBase(0, op, structureNo, line->GetNo(), ++position, p.get());
        return 1;
    });
}

// An axis is found by structure, reference line and its own number, which sits in the fourth key.
// Codes other than write and update pass just these keys and answer 1 whatever the base found.
int CVexaBase::AxisInBase(int openFlag, int op, int structureNo, int refLineNo, CAxis* axis) {
    if (!axis || (!m_Handle && !openFlag)) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        int mask[10];
        Masked(2, mask);
        long c1 = kObjectClass, c2 = kObjectCode;
        // Zeroed as a whole, so the third key, which axes do not set, is the same in each record
        // and cannot split one axis into two.
        AxisStruct rec{};
        rec.structure = structureNo;
        rec.key2 = refLineNo;
        rec.key4 = axis->GetNo();
        if (op != kWrite && op != kUpdate) {
            q.QuObjAxis(op, mask, &c1, &c2, &rec);
            return 1;
        }
        Put<double>(&rec, 16, axis->GetStationNo());
        PutText(&rec, 24, kNameField, axis->GetName());
        Put<int32_t>(&rec, 88, axis->GetVerRefLineNo());
        // An axis already stored under these keys is overwritten in place, so writing a line a
        // second time does not fail on its axes.
        if (!WriteOrUpdate(q, [&](int code) { return q.QuObjAxis(code, mask, &c1, &c2, &rec); }))
            return Fail(vx::Format("%s: the axis %d of reference line %d was not written%s", m_BaseName.c_str(),
                                   axis->GetNo(), refLineNo, ErrorCodeText().c_str()));
        return 1;
    });
}

// Axes go straight into the caller's list as they are read, so after a refusal the list may hold
// those read before it. RetrieveRefLineList drops the unfinished line with them.
int CVexaBase::RetrieveAxisList(int openFlag, int structureNo, int refLineNo,
                                std::vector<std::unique_ptr<CAxis>>* axes) {
    if (!axes || (!m_Handle && !openFlag)) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        int mask[10];
        // Structure and line are held, so the stepping below stays within the axes of this one
        // reference line.
        Masked(2, mask);
        long c1 = kObjectClass, c2 = kObjectCode;
        AxisStruct rec{};
        rec.structure = structureNo;
        rec.key2 = refLineNo;
        // The loop ends in the same way for "no more axes" and for a database error, as both
        // answer 0. The error code read after it tells the two apart; without that test a damaged
        // base would pass for a short list.
        for (int op = kFirst; q.QuObjAxis(op, mask, &c1, &c2, &rec); op = kNext) {
            Sound sound;
            std::string name;
            sound.Int(rec.key4, 0, kMaxNo, "number");
            sound.Real(Get<double>(&rec, 16), "station", kMaxReal);
            sound.Text(&rec, 24, kNameField, name, "name");
            sound.Int(Get<int32_t>(&rec, 88), 0, kMaxNo, "vertical reference line");
            // The message names the number from the record itself, so even an axis with an
            // impossible number can be found in the base.
            if (!sound.Ok())
                return Fail(vx::Format("%s: the axis %d of reference line %d: %s", m_BaseName.c_str(), rec.key4,
                                       refLineNo, sound.why.c_str()));
            auto axis = std::make_unique<CAxis>(rec.key4, name, Get<double>(&rec, 16));
            axis->SetVerRefLineNo(Get<int32_t>(&rec, 88));
            axes->push_back(std::move(axis));
        }
        // An empty code means the stepping ran out of records. A line without axes therefore also
        // answers 1 with nothing added.
        const std::string code = ErrorCodeText();
        return code.empty()
                   ? 1
                   : Fail(vx::Format("%s: the axes of reference line %d do not read", m_BaseName.c_str(), refLineNo) +
                          code);
    });
}

// ================================================================ alignments and coordinate points

int CVexaBase::HorSegmentInBase(int openFlag, int op, int structureNo, int refLineNo, CHorSegment* seg) {
    // Segments of one line form a chain in one road-line object. With write or update this makes
    // or renews the object and then adds the segment to it; with the element code it adds the
    // segment to the object already there. WriteRefLineGeom relies on this by changing the code
    // after the first segment.
    if (!seg || (!m_Handle && !openFlag)) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        long c1 = kObjectClass, c2 = kObjectCode;
        char id[25] = {};
        HorSegmentStruct rec{};
        rec.structure = structureNo;
        rec.refLine = refLineNo;
        rec.segment = seg->GetHorSegNo();
        // Finding and deleting go by structure and line; nothing but the keys has been filled at
        // this point, and the answer is 1 in any case.
        if (op != kWrite && op != kUpdate && op != kWriteElement) {
            q.QuObjHorSegment(op, 0, &c1, &c2, &rec, id);
            return 1;
        }
        const int type = seg->GetType();
        rec.segmentType = type;
        rec.startStation = seg->GetStartStation();
        rec.startX = seg->GetStartX();
        rec.startY = seg->GetStartY();
        rec.startRadius = seg->GetStartR();
        rec.endStation = seg->GetEndStation();
        rec.endX = seg->GetEndX();
        rec.endY = seg->GetEndY();
        // An arc has one radius: its start radius goes into both.
        rec.endRadius =
            type == CHorSegment::ARC || type == CHorSegment::CHAINED_ARC ? seg->GetStartR() : seg->GetEndR();
        // This goes in as the segment holds it; just the end radius is adjusted for arcs. The two
        // true radii of a segment come back through the line's extension, not from this record.
        rec.clothoidA = seg->GetKlotoideParam();
        // Shared by the two places that can fail below, so both report the segment in the same
        // words.
        const auto refuse = [&] {
            return Fail(vx::Format("%s: the horizontal segment %d of reference line %d was not written%s",
                                   m_BaseName.c_str(), seg->GetHorSegNo(), refLineNo, ErrorCodeText().c_str()));
        };
        // The object has to exist before an element can be hung on it, so its write comes first,
        // and a refusal there ends the transfer without trying the element.
        if (op != kWriteElement &&
            !WriteOrUpdate(q, [&](int code) { return q.QuObjHorSegment(code, 0, &c1, &c2, &rec, id); }))
            return refuse();
        // The element must be taken and the error word be clear as well: a call that answers yes
        // but leaves an error counts as refused.
        if (!q.QuObjHorSegment(kWriteElement, 0, &c1, &c2, &rec, id) || q.GetErrorWord() != 0) return refuse();
        return 1;
    });
}

// The counterpart of HorSegmentInBase for the height of the line, with the same two steps: object
// first for write and update, then the element. The segment's type goes into the record, but
// reading derives it from the radius and then takes the one kept in the line's extension.
int CVexaBase::VerSegmentInBase(int openFlag, int op, int structureNo, int refLineNo, CVerSegment* seg) {
    if (!seg || (!m_Handle && !openFlag)) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        long c1 = kObjectClass, c2 = kObjectCode;
        char id[25] = {};
        VerSegmentStruct rec{};
        rec.structure = structureNo;
        rec.refLine = refLineNo;
        rec.segment = seg->GetVerSegNo();
        if (op != kWrite && op != kUpdate && op != kWriteElement) {
            q.QuObjVerSegment(op, 0, &c1, &c2, &rec, id);
            return 1;
        }
        rec.segmentType = seg->GetType();
        rec.startStation = seg->GetStartStation();
        rec.startZ = seg->GetStartZ();
        rec.radius = seg->GetRadius();
        rec.endStation = seg->GetEndStation();
        rec.endZ = seg->GetEndZ();
        const auto refuse = [&] {
            return Fail(vx::Format("%s: the vertical segment %d of reference line %d was not written%s",
                                   m_BaseName.c_str(), seg->GetVerSegNo(), refLineNo, ErrorCodeText().c_str()));
        };
        // For a later segment this step is left out; running it again would write the object anew
        // where just one more element is due.
        if (op != kWriteElement &&
            !WriteOrUpdate(q, [&](int code) { return q.QuObjVerSegment(code, 0, &c1, &c2, &rec, id); }))
            return refuse();
        if (!q.QuObjVerSegment(kWriteElement, 0, &c1, &c2, &rec, id) || q.GetErrorWord() != 0) return refuse();
        return 1;
    });
}

// Points need a single call whichever code is given: write and update store the object together
// with this first point, and the element code adds one more. This differs from the two segment
// writers, which follow the object's write with a separate element.
int CVexaBase::CoordInBase(int openFlag, int op, int structureNo, int refLineNo, CCoord* coord) {
    if (!coord || (!m_Handle && !openFlag)) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        long c1 = kObjectClass, c2 = kObjectCode;
        CoordStruct rec{};
        rec.structure = structureNo;
        rec.refLine = refLineNo;
        rec.point = coord->GetCoordNo();
        if (op != kWrite && op != kUpdate && op != kWriteElement) {
            q.QuObjCoord(op, &c1, &c2, &rec);
            return 1;
        }
        rec.pointType = coord->GetType();
        rec.station = coord->GetStationNo();
        rec.x = coord->GetX();
        rec.y = coord->GetY();
        rec.z = coord->GetZ();
        // The element code goes to the database directly, since falling back to an update, as
        // WriteOrUpdate does, is meant for the object and not for adding to its chain.
        const bool written = op == kWriteElement
                                 ? q.QuObjCoord(kWriteElement, &c1, &c2, &rec) && q.GetErrorWord() == 0
                                 : WriteOrUpdate(q, [&](int code) { return q.QuObjCoord(code, &c1, &c2, &rec); });
        if (!written)
            return Fail(vx::Format("%s: the coordinate point %d of reference line %d was not written%s",
                                   m_BaseName.c_str(), coord->GetCoordNo(), refLineNo, ErrorCodeText().c_str()));
        return 1;
    });
}

// The segments are appended to `segments` at the end and in one go, so a refusal half way leaves
// the caller's list as it was. A line with no stored alignment answers 1 and adds nothing.
int CVexaBase::RetrieveHorSegmentList(int openFlag, int structureNo, int refLineNo,
                                      std::vector<std::unique_ptr<CHorSegment>>* segments, int mode, char* name) {
    if (!segments || (!m_Handle && !openFlag)) return 0;
    // Mode 0: the line stored for the structure and reference-line numbers; any other mode: the
    // road line whose identifier `name` holds (a road-model base).
    const int byIdentifier = mode != 0 ? 1 : 0;
    // Searching by identifier without one cannot name a road line, so this is turned down before
    // the base is touched.
    if (byIdentifier && !name) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        long c1 = kObjectClass, c2 = kObjectCode;
        // The database calls want a text buffer for the identifier even when the search goes by
        // numbers; this one serves when the caller gave none.
        char scratch[25] = {};
        char* id = name ? name : scratch;
        HorSegmentStruct rec{};
        rec.structure = structureNo;
        rec.refLine = refLineNo;
        q.qunerr();
        // This first call finds the object as a whole; its elements come from the loop below. Not
        // found without an error code means the line has no alignment, which is a normal case,
        // while an error code means the base could not be read.
        if (!q.QuObjHorSegment(kGet, byIdentifier, &c1, &c2, &rec, id)) {
            const std::string code = ErrorCodeText();
            return code.empty() ? 1
                                : Fail(vx::Format("%s: the horizontal alignment of reference line %d does not read",
                                                  m_BaseName.c_str(), refLineNo) +
                                       code);
        }
        // A holding place for the segments until the chain is complete and free of errors; its
        // size is also the count of elements that the length check uses.
        std::vector<std::unique_ptr<CHorSegment>> read;
        while (q.QuObjHorSegment(kGetElement, byIdentifier, &c1, &c2, &rec, id)) {
            // A road model stores no segment type: it follows from the radii.
            if (byIdentifier && rec.segmentType == 0) {
                // With radii 0 and 0 the segment is a straight, with 200 and 200 an arc, and with
                // 0 and 200 a clothoid. The order of the tests matters: two zero radii are also
                // equal, so the straight has to be tried before the arc.
                if (std::fabs(rec.startRadius) < kSameRadius && std::fabs(rec.endRadius) < kSameRadius)
                    rec.segmentType = CHorSegment::CHAINED_STRAIGHT;
                else if (std::fabs(rec.startRadius - rec.endRadius) < kSameRadius)
                    rec.segmentType = CHorSegment::CHAINED_ARC;
                else
                    rec.segmentType = CHorSegment::CHAINED_CLOTHOID;
            }
            // A fresh Sound per element, as one keeps its first failure for good.
            Sound sound;
            sound.Int(rec.segment, 0, kMaxNo, "number");
            // This comes after the type was derived, so an element of a road model is held to the
            // same set as one stored with its type.
            sound.OneOf(rec.segmentType, {1, 2, 3, 11, 12, 13}, "type");
            for (double v : {rec.startStation, rec.endStation, rec.startX, rec.startY, rec.endX, rec.endY})
                sound.Real(v, "station or coordinate", kMaxReal);
            // Radii and the clothoid parameter may be very large for nearly straight pieces, so
            // they have to be finite but get no limit as the stations do.
            for (double v : {rec.startRadius, rec.endRadius, rec.clothoidA}) sound.Real(v, "radius or parameter");
            // A damaged chain that leads back into itself would deliver elements without end. The
            // end of the base's data is a ceiling that a sound chain stays under, so passing it
            // stops the loop with a reason.
            if (read.size() > static_cast<size_t>(q.DataEnd()))
                sound.why = "it holds more elements than the base holds points";
            if (!sound.Ok())
                return Fail(vx::Format("%s: the horizontal segment %d of reference line %d: %s", m_BaseName.c_str(),
                                       rec.segment, refLineNo, sound.why.c_str()));
            auto seg = std::make_unique<CHorSegment>();
            seg->SetRefLineNo(refLineNo);
            seg->SetHorSegNo(rec.segment);
            seg->SetType(rec.segmentType);
            seg->SetStartStation(rec.startStation);
            seg->SetStartX(rec.startX);
            seg->SetStartY(rec.startY);
            seg->SetStartR(rec.startRadius);
            seg->SetEndStation(rec.endStation);
            seg->SetEndX(rec.endX);
            seg->SetEndY(rec.endY);
            seg->SetEndR(rec.endRadius);
            seg->SetKlotoideParam(rec.clothoidA);
            seg->SetRefLinePtr(nullptr);
            // Runs after the last setter, as it works on the values set above; a setter moved
            // below it would not be taken into account.
            seg->CalculateAndValidate();
            read.push_back(std::move(seg));
        }
        const std::string code = ErrorCodeText();
        if (!code.empty())
            return Fail(vx::Format("%s: the horizontal alignment of reference line %d does not read",
                                   m_BaseName.c_str(), refLineNo) +
                        code);
        // Reached only when no element was refused and no error ended the loop, so the caller gets
        // the whole alignment or none of it.
        for (auto& seg : read) segments->push_back(std::move(seg));
        return 1;
    });
}

// Works like RetrieveHorSegmentList, with the same meaning of `mode` and `name` and the same
// all-or-nothing hand-over. RetrieveRefLineList calls it just for lines that turned out to have
// horizontal segments.
int CVexaBase::RetrieveVerSegmentList(int openFlag, int structureNo, int refLineNo,
                                      std::vector<std::unique_ptr<CVerSegment>>* segments, int mode, char* name) {
    if (!segments || (!m_Handle && !openFlag)) return 0;
    const int byIdentifier = mode != 0 ? 1 : 0;
    if (byIdentifier && !name) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        long c1 = kObjectClass, c2 = kObjectCode;
        char scratch[25] = {};
        char* id = name ? name : scratch;
        VerSegmentStruct rec{};
        rec.structure = structureNo;
        rec.refLine = refLineNo;
        rec.segmentType = 1;
        q.qunerr();
        if (!q.QuObjVerSegment(kGet, byIdentifier, &c1, &c2, &rec, id)) {
            const std::string code = ErrorCodeText();
            // A line without a vertical alignment is no failure: the list stays empty and the
            // answer is 1.
            return code.empty() ? 1
                                : Fail(vx::Format("%s: the vertical alignment of reference line %d does not read",
                                                  m_BaseName.c_str(), refLineNo) +
                                       code);
        }
        // The database marks the last element: the loop ends there and appends none twice. A chain
        // longer than the base could hold points is damage, not a reason to go on.
        std::vector<std::unique_ptr<CVerSegment>> read;
        while (q.QuObjVerSegment(kGetElement, byIdentifier, &c1, &c2, &rec, id)) {
            // The type in the record is not checked, because it is not used: the branches below
            // set the type from the kind of base or from the radius.
            Sound sound;
            sound.Int(rec.segment, 0, kMaxNo, "number");
            for (double v : {rec.startStation, rec.endStation, rec.startZ, rec.endZ})
                sound.Real(v, "station or elevation", kMaxReal);
            sound.Real(rec.radius, "radius");
            if (read.size() > static_cast<size_t>(q.DataEnd()))
                sound.why = "it holds more elements than the base holds points";
            if (!sound.Ok())
                return Fail(vx::Format("%s: the vertical segment %d of reference line %d: %s", m_BaseName.c_str(),
                                       rec.segment, refLineNo, sound.why.c_str()));
            auto seg = std::make_unique<CVerSegment>();
            seg->SetRefLineNo(refLineNo);
            // A road model's elements are numbered in reading order and all of type 5.
            if (byIdentifier) {
                // `read` holds the elements before this one, so the first gets 1, the second 2 and
                // so on.
                seg->SetVerSegNo(static_cast<int>(read.size()) + 1);
                seg->SetType(kRoadModelVerType);
            } else {
                seg->SetVerSegNo(rec.segment);
                // The size of the radius decides, whatever its sign: 5000 and -5000 both give an
                // arc and 0 gives a straight. For a line with an extension this is a first guess
                // that RetrieveRefLineList replaces by the stored type.
                seg->SetType(std::fabs(rec.radius) > kStraightRadius ? CVerSegment::ARC : CVerSegment::STRAIGHT);
            }
            seg->SetStartStation(rec.startStation);
            seg->SetStartZ(rec.startZ);
            seg->SetRadius(rec.radius);
            seg->SetEndStation(rec.endStation);
            seg->SetEndZ(rec.endZ);
            seg->SetRefLinePtr(nullptr);
            seg->CalculateAndValidate();
            read.push_back(std::move(seg));
        }
        const std::string code = ErrorCodeText();
        if (!code.empty())
            return Fail(vx::Format("%s: the vertical alignment of reference line %d does not read", m_BaseName.c_str(),
                                   refLineNo) +
                        code);
        for (auto& seg : read) segments->push_back(std::move(seg));
        return 1;
    });
}

// The first call delivers the first point itself, so finding the object and reading its points
// share one loop. The segment readers differ: there the first call finds the object and the
// elements start with the second.
int CVexaBase::RetrieveCoordList(int openFlag, int structureNo, int refLineNo,
                                 std::vector<std::unique_ptr<CCoord>>* points) {
    if (!points || (!m_Handle && !openFlag)) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        long c1 = kObjectClass, c2 = kObjectCode;
        CoordStruct rec{};
        rec.structure = structureNo;
        rec.refLine = refLineNo;
        q.qunerr();
        std::vector<std::unique_ptr<CCoord>> read;
        for (int op = kGet; q.QuObjCoord(op, &c1, &c2, &rec); op = kGetElement) {
            Sound sound;
            sound.Int(rec.point, 0, kMaxNo, "number");
            for (double v : {rec.station, rec.x, rec.y, rec.z}) sound.Real(v, "station or coordinate", kMaxReal);
            // The same guard against a chain without end as for the segments; it may replace an
            // earlier reason, but the point is refused in either case.
            if (read.size() > static_cast<size_t>(q.DataEnd())) sound.why = "it holds more points than the base holds";
            if (!sound.Ok())
                return Fail(vx::Format("%s: the coordinate point %d of reference line %d: %s", m_BaseName.c_str(),
                                       rec.point, refLineNo, sound.why.c_str()));
            auto c = std::make_unique<CCoord>();
            c->SetCoordNo(rec.point);
            // Taken from the record as it stands; where the line's extension kept the types of its
            // points, RetrieveRefLineList sets them once more from there.
            c->SetType(rec.pointType);
            c->SetStation(rec.station);
            c->SetX(rec.x);
            c->SetY(rec.y);
            c->SetZ(rec.z);
            read.push_back(std::move(c));
        }
        // Covers both ends of the loop: no points stored at all and the last one passed leave the
        // code empty, a failed read does not.
        const std::string code = ErrorCodeText();
        if (!code.empty())
            return Fail(vx::Format("%s: the coordinate points of reference line %d do not read", m_BaseName.c_str(),
                                   refLineNo) +
                        code);
        for (auto& c : read) points->push_back(std::move(c));
        return 1;
    });
}

// ================================================================ key sections, polylines, points

namespace {

// Puts a point's values at their offsets and leaves the keys to the caller. Two users depend on
// this layout: the point records in the base and the hexadecimal text of LoosePointsText.
// MakeSectPoint reads both, so the three have to change together.
void FillSectPointRecord(const CSectPoint& p, SectPointStruct& rec) {
    Put<int32_t>(&rec, 32, p.GetPLine());
    Put<double>(&rec, 40, p.GetX());
    Put<double>(&rec, 48, p.GetY());
    Put<double>(&rec, 56, p.GetBulge());
    // Type, element type, colour and id have two bytes in the record, so a value beyond 32767 does
    // not come back as it went in.
    Put<int16_t>(&rec, 64, p.GetType());
    Put<int16_t>(&rec, 66, p.GetElemType());
    // A circle (element type 1) keeps its circle radius where other points keep theirs.
    Put<double>(&rec, 72, p.GetElemType() == 1 ? p.GetCircleRadius() : p.GetR());
    // The number of a centre-line point is a double, just as the point's own number is one in its
    // key.
    Put<double>(&rec, 80, p.GetCentLinePtNo());
    Put<int16_t>(&rec, 92, p.GetColor());
    PutText(&rec, 96, kNameField, p.GetLayerName());
    Put<int16_t>(&rec, 160, p.GetId());
    PutText(&rec, 164, kNameField, p.GetSectName());
    PutText(&rec, 228, kNameField, p.GetPointName());
    // Ten doubles fill the bytes from 296 to 375, and the parametric-type text starts right behind
    // them at 376. An eleventh value would run into that text.
    double geom[10];
    p.GetGeomData(geom);
    std::memcpy(reinterpret_cast<char*>(&rec) + 296, geom, sizeof geom);
    PutText(&rec, 376, kParaTextField, p.GetParaType());
    // These two numbers share the getter's name with the text just written but are separate
    // values; they take one byte each, directly behind the text's eight.
    Put<int8_t>(&rec, 384, static_cast<int8_t>(p.GetParaType(0)));
    Put<int8_t>(&rec, 385, static_cast<int8_t>(p.GetParaType(1)));
    Put<double>(&rec, 392, p.GetStationNoPt1());
    Put<double>(&rec, 400, p.GetStationNoPt2());
    Put<double>(&rec, 408, p.GetStationNoPt3());
    Put<double>(&rec, 416, p.GetStationNoPt4());
    Put<double>(&rec, 424, p.GetDevDistance());
    Put<double>(&rec, 432, p.GetLDistance());
    Put<double>(&rec, 440, p.GetVAngle());
    // The three factors come in pairs, each pair side by side: for i = 0 the offsets are 448, 464
    // and 480, for i = 1 they are 456, 472 and 488.
    for (int i = 0; i < 2; ++i) {
        Put<double>(&rec, 448 + 8 * i, p.GetAfactor(i));
        Put<double>(&rec, 464 + 8 * i, p.GetBfactor(i));
        Put<double>(&rec, 480 + 8 * i, p.GetCfactor(i));
    }
    // The offsets stored here are those the getter gives for 0.0. The base offsets travel in the
    // extension, and TakePolyLineExtension or TakeLoosePoints puts them in place of these after
    // the point is read.
    Put<double>(&rec, 504, p.GetDeltaX(0.0));
    Put<double>(&rec, 512, p.GetDeltaY(0.0));
    Put<int32_t>(&rec, 520, p.GetDeltaXId());
    Put<int32_t>(&rec, 524, p.GetDeltaYId());
    Put<double>(&rec, 528, p.GetK());
    Put<double>(&rec, 536, p.GetKa());
    Put<double>(&rec, 544, p.GetKb());
    Put<double>(&rec, 552, p.GetSlopeX());
    Put<double>(&rec, 560, p.GetSlopeY());
    Put<int32_t>(&rec, 568, p.GetInside());
    Put<int32_t>(&rec, 572, p.GetFaceConnection());
}

// A point made from its record; null with `sound.why` set when it does not read soundly.
std::unique_ptr<CSectPoint> MakeSectPoint(const SectPointStruct& rec, Sound& sound) {
    // Checks the record first and builds the point afterwards, so no point exists for a record
    // that failed. RetrieveSectPointList and TakeLoosePoints both come through here, which holds
    // points in polylines and points kept as text to the same rules.
    std::string layer, sect, name, para;
    // The whole part of a point number has to fit an int, though the number itself may have a
    // fraction.
    sound.Real(rec.pointKey, "point number", kMaxReal);
    // Steps over the doubles at 40, 48, 56, 72 and 80. Offset 64 is left out because two 16-bit
    // numbers stand there, whose bytes read as a double would mean nothing.
    for (int off = 40; off <= 80; off += 8)
        if (off != 64) sound.Real(Get<double>(&rec, off), "coordinate, bulge or radius");
    sound.Text(&rec, 96, kNameField, layer, "layer name");
    sound.Text(&rec, 164, kNameField, sect, "section name");
    sound.Text(&rec, 228, kNameField, name, "point name");
    sound.Text(&rec, 376, kParaTextField, para, "parametric-type text");
    // The ten geometry values, at 296 up to 368.
    for (int off = 296; off < 376; off += 8) sound.Real(Get<double>(&rec, off), "geometry value");
    // Runs from the stations at 392 to the slope at 560. The gap at 520 holds two 32-bit ids,
    // which must not be judged as one double.
    for (int off = 392; off < 568; off += 8)
        if (off != 520) sound.Real(Get<double>(&rec, off), "station, factor, offset or slope");
    if (!sound.Ok()) return nullptr;

    auto p = std::make_unique<CSectPoint>();
    // Both are kept at hand because they are used twice: as values of the point and to derive its
    // radius flag.
    const double bulge = Get<double>(&rec, 56), r = Get<double>(&rec, 72);
    p->SetNo(rec.pointKey);
    p->SetX(Get<double>(&rec, 40));
    p->SetY(Get<double>(&rec, 48));
    p->SetBulge(bulge);
    p->SetR(r);
    // A point with bulge 0.5 gets flag 1, and one with bulge and radius both 0 gets 0. This is the
    // fallback: the flag kept in an extension replaces it later, as a point may have been flagged
    // otherwise than its numbers suggest.
    p->SetRadiusFlag(std::fabs(bulge) > kRadiusPoint || std::fabs(r) > kRadiusPoint ? 1 : 0);
    p->SetType(Get<int16_t>(&rec, 64));
    p->SetElemType(Get<int16_t>(&rec, 66));
    p->SetPLine(Get<int32_t>(&rec, 32));
    // The record has one field for both radii, so both get its value here; the element type set
    // above tells which of the two the point was stored with.
    p->SetCircleRadius(r);
    p->SetCentLinePtNo(Get<double>(&rec, 80));
    p->SetColor(Get<int16_t>(&rec, 92));
    p->SetLayerName(layer);
    p->SetId(Get<int16_t>(&rec, 160));
    p->SetSectName(sect);
    p->SetPointName(name);
    double geom[10];
    std::memcpy(geom, reinterpret_cast<const char*>(&rec) + 296, sizeof geom);
    p->SetGeomData(geom);
    p->SetParaType(para);
    p->SetStationNoPt1(Get<double>(&rec, 392));
    p->SetStationNoPt2(Get<double>(&rec, 400));
    p->SetStationNoPt3(Get<double>(&rec, 408));
    p->SetStationNoPt4(Get<double>(&rec, 416));
    p->SetDevDistance(Get<double>(&rec, 424));
    p->SetLDistance(Get<double>(&rec, 432));
    p->SetVAngle(Get<double>(&rec, 440));
    for (int i = 0; i < 2; ++i) {
        // The two numbers are read back from 384 and 385 as signed bytes, the way they were
        // written.
        p->SetParaType(i, Get<int8_t>(&rec, 384 + i));
        p->SetAfactor(Get<double>(&rec, 448 + 8 * i), i);
        p->SetBfactor(Get<double>(&rec, 464 + 8 * i), i);
        p->SetCfactor(Get<double>(&rec, 480 + 8 * i), i);
    }
    p->SetK(Get<double>(&rec, 528));
    p->SetKa(Get<double>(&rec, 536));
    p->SetKb(Get<double>(&rec, 544));
    p->SetInside(Get<int32_t>(&rec, 568));
    p->SetDeltaX(Get<double>(&rec, 504));
    p->SetDeltaY(Get<double>(&rec, 512));
    p->SetDeltaXId(Get<int32_t>(&rec, 520));
    p->SetDeltaYId(Get<int32_t>(&rec, 524));
    p->SetSlopeX(Get<double>(&rec, 552));
    p->SetSlopeY(Get<double>(&rec, 560));
    p->SetFaceConnection(Get<int32_t>(&rec, 572));
    return p;
}

// Per point of the polyline, in its order: identity, radius flag, the base offsets and whether
// the section's own point list holds it (`own` the section's list, null: every point).
std::string PolyLineExtensionText(const CPolyLine& pl, const CKeySection* own) {
    // A point of the own list is the one of the same polyline, number and kind (radius or not).
    std::set<std::tuple<int, double, int>> held;
    // Points are compared by value and not by address, since the polylines written come from a
    // working copy of the section whose points are other objects than those in `own`.
    if (own)
        for (const auto& q : *own->GetSectPointList()) held.emplace(q->GetPLine(), q->GetNo(), q->IsRadius());
    std::string t;
    for (const auto& p : *pl.GetSectPointList()) {
        // The flag written last says whether the point also belongs in the section's own list.
        // Without a list to ask, as for a polyline written by itself, each point counts as held.
        const int inOwn = !own || held.count({p->GetPLine(), p->GetNo(), p->IsRadius()}) ? 1 : 0;
        // Five numbers per point: a point with identity 7, radius flag 1, no offsets and a place
        // in the own list gives "7 1 0 0 1". The reals are written with 17 digits so that they
        // come back bit for bit.
        t += vx::Format(t.empty() ? "%d %d %.17g %.17g %d" : " %d %d %.17g %.17g %d", p->GetPointId(),
                        p->GetRadiusFlag(), p->GetBaseDeltaX(), p->GetBaseDeltaY(), inOwn);
    }
    return t;
}

// Has to equal the count of numbers PolyLineExtensionText writes per point, since the reader finds
// a point's values by multiples of it.
constexpr size_t kPointExtValues = 5;

// The point values of a polyline's extension into its points (and whether the section's list
// holds each, appended to inOwn); false when they disagree with the polyline.
bool TakePolyLineExtension(const std::string& text, CPolyLine& pl, std::vector<char>* inOwn) {
    // The text carries no point numbers, so the count is the one link between values and points: a
    // polyline of 4 points needs exactly 20 numbers. A false answer may come after some points
    // were changed; ReadPolyLines then drops the whole polyline.
    std::vector<double> v;
    if (!SplitReals(text, v) || v.size() != kPointExtValues * pl.GetSectPointList()->size()) return false;
    size_t at = 0;
    for (const auto& p : *pl.GetSectPointList()) {
        const auto flag = [](double x) { return x == 0.0 || x == 1.0; };
        // Identity and flags are tested before the casts below: the identity must be whole and fit
        // an int, the two flags must be exactly 0 or 1.
        if (v[at] != std::trunc(v[at]) || std::fabs(v[at]) > kMaxReal || !flag(v[at + 1]) || !flag(v[at + 4]))
            return false;
        p->SetPointId(static_cast<int>(v[at]));
        p->SetRadiusFlag(static_cast<int>(v[at + 1]));
        // Replaces the offset MakeSectPoint took from the record by the base offset.
        p->SetDeltaX(v[at + 2]);
        p->SetDeltaY(v[at + 3]);
        // The flags of one polyline follow those of the one before it in the same list, so the
        // list grows in the order in which the section's polylines are read. KeepOwnPoints relies
        // on this order matching the merged point list.
        if (inOwn) inOwn->push_back(v[at + 4] != 0.0 ? 1 : 0);
        at += kPointExtValues;
    }
    return true;
}

// The points of the section's own list that no polyline holds, as text: per point its record
// in hexadecimal, then its identity, radius flag and base offsets.
std::string LoosePointsText(const CKeySection& ks) {
    // Here the question is turned round from PolyLineExtensionText: the set holds the points of
    // the polylines, and the section's own points are looked up in it. The key is the same in
    // both: polyline, number and whether it is a radius point.
    std::set<std::tuple<int, double, int>> held;
    for (const auto& pl : *ks.GetPolyLineList())
        for (const auto& p : *pl->GetSectPointList()) held.emplace(p->GetPLine(), p->GetNo(), p->IsRadius());
    std::string t;
    for (const auto& p : *ks.GetSectPointList()) {
        // Points found in a polyline are already stored with it, and temporary ones are not meant
        // for the base, so neither goes into the text.
        if (held.count({p->GetPLine(), p->GetNo(), p->IsRadius()}) || p->GetTemporaryFlag() != 0) continue;
        // Structure, line, station and polyline keys stay zero in this copy, as the section that
        // carries the text already says where the point belongs. Zeroing also gives the unused
        // bytes a fixed value, so the same point yields the same text.
        SectPointStruct rec{};
        rec.pointKey = p->GetNo();
        FillSectPointRecord(*p, rec);
        if (!t.empty()) t += ' ';
        const unsigned char* b = reinterpret_cast<const unsigned char*>(&rec);
        // Two lower-case digits per byte with none left out, so a record is a run of exactly twice
        // its size. TakeLoosePoints counts on that length and accepts no capitals.
        for (size_t i = 0; i < sizeof rec; ++i) t += vx::Format("%02x", b[i]);
        t += vx::Format(" %d %d %.17g %.17g", p->GetPointId(), p->GetRadiusFlag(), p->GetBaseDeltaX(),
                        p->GetBaseDeltaY());
    }
    return t;
}

// The points of LoosePointsText appended to `ks`'s own list; false with `why` set when they do not
// read soundly.
bool TakeLoosePoints(const std::string& text, CKeySection& ks, std::string& why) {
    // The reverse of LoosePointsText. An empty text adds nothing and succeeds. Points before a bad
    // one are already in `ks` when this answers false, so the caller has to give up the section,
    // as RetrieveKeySectionList does.
    const char* p = text.c_str();
    while (*p) {
        while (*p == ' ') ++p;
        if (!*p) break;
        SectPointStruct rec{};
        unsigned char* b = reinterpret_cast<unsigned char*>(&rec);
        // Rebuilds the record byte by byte. A text that breaks off early is caught here, because
        // its zero byte is no hexadecimal digit.
        for (size_t i = 0; i < sizeof rec; ++i) {
            const auto nibble = [](char c) {
                return c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
            };
            // The second digit is looked at just when the first one is good, which keeps the
            // reading from stepping past the zero byte at the end of the text.
            const int hi = nibble(p[0]), lo = hi < 0 ? -1 : nibble(p[1]);
            if (hi < 0 || lo < 0) return why = "a point of its own list does not read", false;
            // The digits "3f" give 16 * 3 + 15 = 63.
            b[i] = static_cast<unsigned char>(16 * hi + lo);
            p += 2;
        }
        // The four numbers behind the record are collected here in the order identity, radius flag
        // and the two base offsets.
        std::vector<double> extra;
        std::string rest;
        // Four pieces are cut out one at a time, and after piece k exactly k + 1 numbers must have
        // been gathered. A piece that is missing adds none and is refused, so the numbers cannot
        // slip into the next point's record.
        for (int k = 0; k < 4; ++k) {
            while (*p == ' ') ++p;
            const char* start = p;
            while (*p && *p != ' ') ++p;
            rest.assign(start, p);
            if (!SplitReals(rest, extra) || extra.size() != static_cast<size_t>(k + 1))
                return why = "a point of its own list does not read", false;
        }
        Sound sound;
        // The rebuilt bytes are treated like a record from the base: a text with a good form can
        // still hold a value that is not finite or a name without an end.
        std::unique_ptr<CSectPoint> point = MakeSectPoint(rec, sound);
        if (!point) return why = "a point of its own list: " + sound.why, false;
        if (extra[0] != std::trunc(extra[0]) || std::fabs(extra[0]) > kMaxReal || (extra[1] != 0 && extra[1] != 1))
            return why = "a point of its own list does not read", false;
        // Set after MakeSectPoint, as these replace the radius flag and offsets it derived from
        // the record.
        point->SetPointId(static_cast<int>(extra[0]));
        point->SetRadiusFlag(static_cast<int>(extra[1]));
        point->SetDeltaX(extra[2]);
        point->SetDeltaY(extra[3]);
        ks.GetSectPointList()->push_back(std::move(point));
    }
    return true;
}

}  // namespace

// Writes the section's record and extension, then its polylines, then its other parts. The answer
// is 1 once the record and extension went in; a polyline or part refused later shows in LastError
// alone.
int CVexaBase::KeySectionInBase(int openFlag, int op, int structureNo, int refLineNo, CKeySection* ks) {
    if (!ks || (!m_Handle && !openFlag)) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        int mask[10];
        Masked(2, mask);
        long c1 = kObjectClass, c2 = kObjectCode;
        KeySectionStruct rec{};
        rec.structure = structureNo;
        rec.key2 = refLineNo;
        // The station is a key and a double, so a section is found again only under exactly the
        // same value; one moved by the smallest amount is another record.
        rec.key3 = ks->GetStationNo();
        if (op != kWrite && op != kUpdate) {
            q.QuObjKeySection(op, mask, &c1, &c2, &rec);
            return 1;
        }
        const int type = ks->GetType();
        // Depends on the application that has the base open: type 2600 is replaced when that is 4
        // and stored as it is when it is 1.
        const bool replaced = ReplacesType(m_ActiveApp, type);
        // In the replaced case this holds 2600 and the type field at 96 holds 13; otherwise it is
        // 0, which tells KeySectionOf that there is no other type to restore.
        Put<int32_t>(&rec, 16, replaced ? type : 0);
        Put<int32_t>(&rec, 20, ks->GetAxisNo());
        Put<double>(&rec, 24, ks->GetRelAxisDist());
        PutText(&rec, 32, kNameField, ks->GetName());
        Put<int32_t>(&rec, 96, replaced ? kReplacedType : type);
        // The parameters fill the record from 120 up to the elasticity value at 920, which leaves
        // room for 100 doubles.
        double params[CKeySection::kParamCount];
        ks->GetParamArray(params);
        std::memcpy(reinterpret_cast<char*>(&rec) + 120, params, sizeof params);
        Put<double>(&rec, 920, ks->GetYoungsModulus());
        Put<double>(&rec, 928, ks->GetPoisson());
        Put<int32_t>(&rec, 940, ks->GetMatType());
        Put<int32_t>(&rec, 944, ks->GetMatParNo());
        Put<int32_t>(&rec, 948, ks->GetDesParNo());
        Put<int32_t>(&rec, 952, ks->GetSectDesParNo());
        Put<double>(&rec, 960, ks->GetDeltaX());
        Put<double>(&rec, 968, ks->GetDeltaY());
        Put<int32_t>(&rec, 976, ks->GetConnectType());
        Put<int32_t>(&rec, 980, ks->GetConnectSectPointNo());
        Put<double>(&rec, 984, ks->GetEffectivThicness());
        Put<int32_t>(&rec, 992, ks->GetLastKeySection());
        // Built and measured before the first write, so a section with too many such points is
        // turned down while the base is still unchanged.
        const std::string loose = LoosePointsText(*ks);
        if (loose.size() > kMaxLooseText)
            return Fail(vx::Format("%s: the key section at %s of reference line %d holds more points outside its "
                                   "polylines than a base keeps",
                                   m_BaseName.c_str(), StationText(rec.key3).c_str(), refLineNo));
        // The same order as for the reference line: the extension goes to the record just written,
        // so nothing may come between the two. It is written even when the text is empty.
        if (!WriteOrUpdate(q, [&](int code) { return q.QuObjKeySection(code, mask, &c1, &c2, &rec); }) ||
            !WriteBaseExtension(q, KeySectionStruct::kType, {loose}))
            return Fail(vx::Format("%s: the key section at %s of reference line %d was not written%s",
                                   m_BaseName.c_str(), StationText(rec.key3).c_str(), refLineNo,
                                   ErrorCodeText().c_str()));
        // The polylines come from a full working copy, as the section's geometry is rebuilt there.
        CKeySection copy(*ks, 3);
        // Radii are turned into bulges in the copy, except for application 3 and for the types
        // 2500 to 2999, whose points go into the base with their radii.
        if (m_ActiveApp != 3 && !(type >= 2500 && type <= 2999)) copy.MakeRadiusToBulge();
        // The splitting takes place in the copy, so the caller's section keeps its points and
        // polylines as they were. It has to follow the change to bulges, as the points go on into
        // the polylines here.
        copy.SplitToPolyLines();
        // The polylines are the copy's, but `ks` itself is passed as owner, so the flags written
        // tell what the real section's own list holds and not what the copy's holds after
        // splitting.
        for (const auto& pl : *copy.GetPolyLineList())
            WritePolyLine(op, structureNo, refLineNo, rec.key3, pl.get(), ks);
        WriteKeySectionParts(op, structureNo, refLineNo, ks);
        return 1;
    });
}

// Writes a polyline by itself, without a section to compare with; its points are then marked as
// belonging to the section's own list.
int CVexaBase::PolyLineInBase(int openFlag, int op, int structureNo, int refLineNo, double station,
                              CPolyLine* polyLine) {
    if (!polyLine || (!m_Handle && !openFlag)) return 0;
    return Transfer(
        openFlag, [&](CqStructure&) { return WritePolyLine(op, structureNo, refLineNo, station, polyLine, nullptr); });
}

// The common writer for whole sections and single polylines. It works on a base that is open
// already, and `own` may be null.
int CVexaBase::WritePolyLine(int op, int structureNo, int refLineNo, double station, CPolyLine* polyLine,
                             const CKeySection* own) {
    return Transfer(0, [&](CqStructure& q) {
        int mask[10];
        Masked(3, mask);
        long c1 = kObjectClass, c2 = kObjectCode;
        PolyLineStruct rec{};
        rec.structure = structureNo;
        rec.key2 = refLineNo;
        rec.key3 = station;
        // Structure, line, station and polyline number together name the record. The last one is
        // left free by the mask of three, which lets ReadPolyLines step through the polylines of a
        // section.
        rec.key4 = polyLine->GetNo();
        // Codes other than write and update act on the polyline's record alone and answer 1.
        if (op != kWrite && op != kUpdate) {
            q.QuObjPolyLine(op, mask, &c1, &c2, &rec);
            return 1;
        }
        PutText(&rec, 24, kNameField, polyLine->GetName());
        Put<int32_t>(&rec, 88, polyLine->GetClosed());
        Put<int32_t>(&rec, 92, polyLine->GetType());
        Put<int32_t>(&rec, 96, polyLine->GetColor());
        // The write code is used even when the caller asked for an update, because stale points
        // can only be shed by deleting the stored polyline first.
        bool written = q.QuObjPolyLine(kWrite, mask, &c1, &c2, &rec) != 0;
        if (!written) {
            // Stored already: replaced with its points, never updated in place.
            long refused = 0;
            q.quterr(&refused);
            // Deleted by its full keys, which were set above and have to name the very polyline
            // that is about to be written again.
            q.QuObjPolyLine(kDelete, mask, &c1, &c2, &rec);
            q.quterr(&refused);
            // The errors of the refused write and of the deletion were both taken out before this,
            // so an error found below belongs to this second attempt.
            written = q.QuObjPolyLine(kWrite, mask, &c1, &c2, &rec) != 0;
        }
        // The extension is tied to the polyline's record and must go in before the points do. Its
        // values follow the order of the point list, the same order in which the loop below writes
        // the points.
        if (!written || q.GetErrorWord() != 0 ||
            !WriteBaseExtension(q, PolyLineStruct::kType, {PolyLineExtensionText(*polyLine, own)}))
            return Fail(vx::Format("%s: the polyline %d of the key section at %s of reference line %d was not "
                                   "written%s",
                                   m_BaseName.c_str(), polyLine->GetNo(), StationText(station).c_str(), refLineNo,
                                   ErrorCodeText().c_str()));
        // A refused point does not stop the ones after it and does not change the answer; its
        // message is kept in LastError.
        for (const auto& p : *polyLine->GetSectPointList())
            SectPointInBase(0, op, structureNo, refLineNo, station, polyLine->GetNo(), p.get());
        return 1;
    });
}

// Writes one point under the keys of its polyline. Unlike the other records, this call takes no
// mask.
int CVexaBase::SectPointInBase(int openFlag, int op, int structureNo, int refLineNo, double station, int polyLineNo,
                               CSectPoint* point) {
    if (!point || (!m_Handle && !openFlag)) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        long c1 = kObjectClass, c2 = kObjectCode;
        SectPointStruct rec{};
        rec.structure = structureNo;
        rec.key2 = refLineNo;
        rec.key3 = station;
        rec.key4 = polyLineNo;
        // The point's number completes the key and is a double, so numbers with a fraction stay
        // apart from each other.
        rec.pointKey = point->GetNo();
        if (op == kWrite || op == kUpdate) {
            FillSectPointRecord(*point, rec);
            if (!WriteOrUpdate(q, [&](int code) { return q.QuPointSectPolyLine(code, &c1, &c2, &rec); }))
                return Fail(vx::Format("%s: the section point %.17g of polyline %d of the key section at %s of "
                                       "reference line %d was not written%s",
                                       m_BaseName.c_str(), point->GetNo(), polyLineNo, StationText(station).c_str(),
                                       refLineNo, ErrorCodeText().c_str()));
            return 1;
        }
        // Reading a single point brings back its radius alone; the full set of values comes
        // through RetrieveSectPointList. A point that is not there leaves `point` unchanged, and
        // the answer is 1 all the same.
        if (q.QuPointSectPolyLine(op, &c1, &c2, &rec) && op == kGet) point->SetCircleRadius(Get<double>(&rec, 72));
        return 1;
    });
}

// Delivers the points of one polyline, complete or not at all: they are gathered aside and handed
// over after the last one was read without an error.
int CVexaBase::RetrieveSectPointList(int openFlag, int structureNo, int refLineNo, double station, int polyLineNo,
                                     std::vector<std::unique_ptr<CSectPoint>>* points) {
    if (!points || (!m_Handle && !openFlag)) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        long c1 = kObjectClass, c2 = kObjectCode;
        SectPointStruct rec{};
        // Sets the polyline's four keys and leaves the point number alone. It runs before the
        // first call and again before each further step, so the search starts from this polyline's
        // keys while the point number still says how far it has come.
        const auto preset = [&] {
            rec.structure = structureNo;
            rec.key2 = refLineNo;
            rec.key3 = station;
            rec.key4 = polyLineNo;
        };
        preset();
        std::vector<std::unique_ptr<CSectPoint>> read;
        for (int op = kFirst; q.QuPointSectPolyLine(op, &c1, &c2, &rec); op = kNext) {
            // The station key is compared by its bytes, so it must be the same double to the last
            // bit; 0.0 and -0.0 count as different here although they are equal as numbers.
            Sound sound;
            // A point belongs to the polyline whose object holds it.
            if (rec.structure != structureNo || rec.key2 != refLineNo ||
                std::memcmp(&rec.key3, &station, sizeof station) != 0 || rec.key4 != polyLineNo)
                sound.why = vx::Format("its polyline keys (%d, %d, %s, %d) are not those of its polyline",
                                       rec.structure, rec.key2, StationText(rec.key3).c_str(), rec.key4);
            // The record's values are looked at only when its keys fit, so the message speaks of
            // the wrong polyline first and not of some odd value in a foreign point.
            std::unique_ptr<CSectPoint> p = sound.Ok() ? MakeSectPoint(rec, sound) : nullptr;
            if (!p)
                return Fail(vx::Format("%s: the section point %.17g of polyline %d of the key section at %s of "
                                       "reference line %d: %s",
                                       m_BaseName.c_str(), rec.pointKey, polyLineNo, StationText(station).c_str(),
                                       refLineNo, sound.why.c_str()));
            // The order of reading is kept, as the polyline's extension lists its values by
            // position.
            read.push_back(std::move(p));
            preset();
        }
        const std::string code = ErrorCodeText();
        if (!code.empty())
            return Fail(vx::Format("%s: the points of polyline %d of the key section at %s of reference line %d do "
                                   "not read",
                                   m_BaseName.c_str(), polyLineNo, StationText(station).c_str(), refLineNo) +
                        code);
        for (auto& p : read) points->push_back(std::move(p));
        return 1;
    });
}

// For callers who want the polylines alone: passing no flag list drops the information on which
// points the section's own list held.
int CVexaBase::RetrievePolyLineList(int openFlag, int structureNo, int refLineNo, double station,
                                    std::vector<std::unique_ptr<CPolyLine>>* polyLines) {
    if (!polyLines || (!m_Handle && !openFlag)) return 0;
    return Transfer(openFlag,
                    [&](CqStructure&) { return ReadPolyLines(structureNo, refLineNo, station, polyLines, nullptr); });
}

// Reads the polylines of one section together with their points and extensions. Polylines are
// added to the list one by one, so a refusal leaves the earlier ones there; RetrieveKeySectionList
// then throws away the section that holds them.
int CVexaBase::ReadPolyLines(int structureNo, int refLineNo, double station,
                             std::vector<std::unique_ptr<CPolyLine>>* polyLines, std::vector<char>* inOwnList) {
    return Transfer(0, [&](CqStructure& q) {
        int mask[10];
        Masked(3, mask);
        long c1 = kObjectClass, c2 = kObjectCode;
        PolyLineStruct rec{};
        rec.structure = structureNo;
        rec.key2 = refLineNo;
        rec.key3 = station;
        for (int op = kFirst; q.QuObjPolyLine(op, mask, &c1, &c2, &rec); op = kNext) {
            // Copied out of the record so that the messages and the calls below keep naming this
            // polyline.
            const int no = rec.key4;
            const auto refuse = [&](const std::string& why) {
                return Fail(vx::Format("%s: the polyline %d of the key section at %s of reference line %d: %s",
                                       m_BaseName.c_str(), no, StationText(station).c_str(), refLineNo, why.c_str()));
            };
            Sound sound;
            std::string name;
            // Negative numbers are accepted here, unlike for lines, axes and tracks.
            sound.Int(no, -kMaxNo, kMaxNo, "number");
            sound.Text(&rec, 24, kNameField, name, "name");
            if (!sound.Ok()) return refuse(sound.why);
            std::vector<BaseExtValue> ext;
            // Has to come before the points are read, because the call names no keys and goes by
            // the polyline just found.
            if (!ReadBaseExtension(q, PolyLineStruct::kType, ext))
                return refuse("its further values do not read" + ErrorCodeText());
            auto pl = std::make_unique<CPolyLine>(no, Get<int32_t>(&rec, 92), Get<int32_t>(&rec, 88));
            pl->SetName(name);
            pl->SetColor(Get<int32_t>(&rec, 96));
            // The points are needed before the extension can be applied, as its values are dealt
            // out to them. On failure the message of the nested reader is already set, so this
            // returns 0 without a new one.
            if (!RetrieveSectPointList(0, structureNo, refLineNo, station, no, pl->GetSectPointList())) return 0;
            // A polyline stored without an extension is accepted: its points keep what their
            // records say. No flags are added for it then, which makes the count in KeepOwnPoints
            // fall short if it has points.
            if (ext.size() == 1 && !TakePolyLineExtension(std::get<std::string>(ext[0]), *pl, inOwnList))
                return refuse("its further point values disagree with its points");
            polyLines->push_back(std::move(pl));
        }
        const std::string code = ErrorCodeText();
        return code.empty() ? 1
                            : Fail(vx::Format("%s: the polylines of the key section at %s of reference line %d do not "
                                              "read",
                                              m_BaseName.c_str(), StationText(station).c_str(), refLineNo) +
                                   code);
    });
}

namespace {

// A key section from its record, sound already: station, name and the record's fields. A
// design program (applications 3 to 5) takes the original type when the record holds one.
std::unique_ptr<CKeySection> KeySectionOf(const KeySectionStruct& rec, int refLineNo, double station,
                                          const std::string& name, int activeApp) {
    // Takes a record whose texts and reals were checked by the caller. The offsets are those
    // KeySectionInBase writes, and the two must be changed together.
    auto ks = std::make_unique<CKeySection>();
    ks->SetRefLineNo(refLineNo);
    ks->SetStationNo(station);
    ks->SetAxisNo(Get<int32_t>(&rec, 20));
    ks->SetRelAxisDist(Get<double>(&rec, 24));
    ks->SetName(name);
    const int original = Get<int32_t>(&rec, 16);
    // A record with 2600 at offset 16 and 13 at offset 96 gives type 2600 to application 4, but 13
    // to application 1. A record with 0 at offset 16 gives the type at 96 to both.
    const bool takesOriginal = activeApp >= 3 && activeApp <= 5 && original != 0;
    ks->SetType(takesOriginal ? original : Get<int32_t>(&rec, 96));
    // Set in either case, so a program that works with the replacement type can still see which
    // one stood behind it.
    ks->SetOriginalType(original);
    double params[CKeySection::kParamCount];
    std::memcpy(params, reinterpret_cast<const char*>(&rec) + 120, sizeof params);
    ks->SetParam(params);
    ks->SetYoungsModulus(Get<double>(&rec, 920));
    ks->SetPoisson(Get<double>(&rec, 928));
    ks->SetMatType(Get<int32_t>(&rec, 940));
    ks->SetMatParNo(Get<int32_t>(&rec, 944));
    ks->SetDesParNo(Get<int32_t>(&rec, 948));
    ks->SetSectDesParNo(Get<int32_t>(&rec, 952));
    ks->SetDeltaX(Get<double>(&rec, 960));
    ks->SetDeltaY(Get<double>(&rec, 968));
    ks->SetConnectType(Get<int32_t>(&rec, 976));
    ks->SetConnectSectPointNo(Get<int32_t>(&rec, 980));
    ks->SetEffectivThicness(Get<double>(&rec, 984));
    ks->SetLastKeySection(Get<int32_t>(&rec, 992));
    return ks;
}

// The section's own list holds only the points it held when written (`inOwn`, one flag per
// point of the merged list).
void KeepOwnPoints(CKeySection& ks, const std::vector<char>& inOwn) {
    // Merging the polylines puts all their points into the own list, also those it did not hold
    // when the section was written. This takes the surplus out again and keeps the order of the
    // rest.
    auto& own = *ks.GetSectPointList();
    // The flags go by position, so they mean nothing when the counts differ, as happens when a
    // polyline with points had no extension. The merged list then stays as it is.
    if (inOwn.size() != own.size()) return;
    // With flags 1, 0, 1 the first point stays, the third moves to the second place, and the list
    // is cut to two. A point is moved towards the front or stays put, so none is overwritten
    // before it was looked at.
    size_t kept = 0;
    for (size_t i = 0; i < own.size(); ++i)
        if (inOwn[i]) own[kept++] = std::move(own[i]);
    own.resize(kept);
}

}  // namespace

// Builds each section from its record, polylines, further parts and extension, and adds it to the
// list when it is complete. Sections read before a refusal stay in the list.
int CVexaBase::RetrieveKeySectionList(int openFlag, int structureNo, int refLineNo,
                                      std::vector<std::unique_ptr<CKeySection>>* sections) {
    if (!sections || (!m_Handle && !openFlag)) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        int mask[10];
        Masked(2, mask);
        long c1 = kObjectClass, c2 = kObjectCode;
        KeySectionStruct rec{};
        rec.structure = structureNo;
        rec.key2 = refLineNo;
        for (int op = kFirst; q.QuObjKeySection(op, mask, &c1, &c2, &rec); op = kNext) {
            // Kept apart from the record, since it serves as key for the nested reads and as name
            // in the messages.
            const double station = rec.key3;
            Sound sound;
            std::string name;
            sound.Real(station, "station", kMaxReal);
            sound.Text(&rec, 32, kNameField, name, "name");
            sound.Real(Get<double>(&rec, 24), "distance from its axis");
            // Covers 102 doubles: the 100 parameter places from 120 and the two material values at
            // 920 and 928.
            for (int off = 120; off < 936; off += 8) sound.Real(Get<double>(&rec, off), "parameter or material value");
            for (int off : {960, 968, 984}) sound.Real(Get<double>(&rec, off), "offset or thickness");
            if (!sound.Ok())
                return Fail(vx::Format("%s: the key section at %s of reference line %d: %s", m_BaseName.c_str(),
                                       StationText(station).c_str(), refLineNo, sound.why.c_str()));
            std::vector<BaseExtValue> ext;
            // Read while the section's record is the one last found; once the polylines have been
            // read, the database stands at another object.
            if (!ReadBaseExtension(q, KeySectionStruct::kType, ext))
                return Fail(vx::Format("%s: the key section at %s of reference line %d: its further values do not "
                                       "read",
                                       m_BaseName.c_str(), StationText(station).c_str(), refLineNo) +
                            ErrorCodeText());
            std::unique_ptr<CKeySection> ks = KeySectionOf(rec, refLineNo, station, name, m_ActiveApp);
            std::vector<char> inOwn;
            // The flags for the points of all the section's polylines are gathered in `inOwn` in
            // reading order, for use after the merge.
            if (!ReadPolyLines(structureNo, refLineNo, station, ks->GetPolyLineList(), &inOwn)) return 0;
            if (!ReadKeySectionParts(structureNo, refLineNo, station, ks.get())) return 0;
            // The order of the next steps is fixed: merging fills the own list from the polylines,
            // the flags then thin it out by position, and the points outside the polylines are
            // added last. Added earlier, they would upset the count that KeepOwnPoints compares.
            ks->MergeAllPolyLines();
            KeepOwnPoints(*ks, inOwn);
            std::string why;
            if (ext.size() == 1 && !TakeLoosePoints(std::get<std::string>(ext[0]), *ks, why))
                return Fail(vx::Format("%s: the key section at %s of reference line %d: %s", m_BaseName.c_str(),
                                       StationText(station).c_str(), refLineNo, why.c_str()));
            // By station: the base's key order puts negative stations last, and in reverse.
            const auto at = std::upper_bound(sections->begin(), sections->end(), ks->GetStationNo(),
                                             [](double s, const auto& k) { return s < k->GetStationNo(); });
            // Sections with the same station keep the order in which they were read, as the search
            // finds the place behind them. The search also needs the list to be sorted by station
            // when it is handed in.
            sections->insert(at, std::move(ks));
        }
        const std::string code = ErrorCodeText();
        return code.empty() ? 1
                            : Fail(vx::Format("%s: the key sections of reference line %d do not read",
                                              m_BaseName.c_str(), refLineNo) +
                                   code);
    });
}

// ================================================================ whole reference lines

namespace {

// How a reference line's alignment is read: a line of the road model keeps it in the base's road
// line of its stored name (1); any other line, and one that names no road line, in its own
// road-line object (0). `zelp` receives the stored name.
int RoadLineMode(const RefLineStruct& rec, char (&zelp)[CRefLine::kZelpNameSize + 1]) {
    // Copies just the field's bytes. The caller's array is one byte longer and zeroed, so the name
    // has an end even when it fills its field.
    std::memcpy(zelp, reinterpret_cast<const char*>(&rec) + 84, CRefLine::kZelpNameSize);
    // Both conditions are needed: a line marked as coming from the road model but without a name
    // could not be looked up, so it is read by its numbers.
    return Get<int32_t>(&rec, 80) != 0 && zelp[0] != '\0' ? 1 : 0;
}

}  // namespace

// Puts a line together from its record, extension, axes, alignments, points, profiles and key
// sections, and adds it when the last of them was read. One refusal ends the reading; lines
// finished before it stay in `lines`.
int CVexaBase::RetrieveRefLineList(int openFlag, int structureNo, ObjList<CRefLine>* lines) {
    if (!lines || (!m_Handle && !openFlag)) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        int mask[10];
        Masked(1, mask);
        long c1 = kObjectClass, c2 = kObjectCode;
        RefLineStruct rec{};
        rec.structure = structureNo;
        q.qunerr();
        for (int op = kFirst; q.QuObjRefLine(op, mask, &c1, &c2, &rec); op = kNext) {
            // Copied because the nested readers and the messages need the number after the record
            // was used for its search.
            const int no = rec.key2;
            const auto refuse = [&](const std::string& why) {
                return Fail(vx::Format("%s: the reference line %d of structure %d: %s", m_BaseName.c_str(), no,
                                       structureNo, why.c_str()));
            };
            Sound sound;
            std::unique_ptr<CRefLine> line = MakeRefLine(rec, sound);
            // MakeRefLine set the reason itself; the lambda adds which line of which structure it
            // concerns.
            if (!line) return refuse(sound.why);
            std::vector<BaseExtValue> ext;
            std::vector<int> verTypes, coordTypes;
            std::vector<double> radii;
            // Read before the axes and segments, while the line's record is still the object last
            // found.
            if (!ReadBaseExtension(q, RefLineStruct::kType, ext))
                return refuse("its further values do not read" + ErrorCodeText());
            // A line stored without these six values is accepted: its plot settings stay as the
            // line was made, and the empty lists leave types and radii as the records gave them.
            if (ext.size() == 6) {
                const double lo = std::get<double>(ext[1]), hi = std::get<double>(ext[2]);
                // The texts are taken apart here, but their counts cannot be judged until the
                // segments and points have been read further down.
                if (!SplitInts(std::get<std::string>(ext[3]), verTypes) ||
                    !SplitInts(std::get<std::string>(ext[4]), coordTypes) ||
                    !SplitReals(std::get<std::string>(ext[5]), radii))
                    return refuse("its segment or point types do not read");
                line->SetLimitPlot(std::get<int>(ext[0]));
                line->SetStationMinPlot(lo);
                line->SetStationMaxPlot(hi);
            }
            char zelp[CRefLine::kZelpNameSize + 1] = {};
            // Asked of the record and not of the line, because MakeRefLine has set the line's road
            // model to 0.
            const int mode = RoadLineMode(rec, zelp);
            if (!RetrieveAxisList(0, structureNo, no, line->GetAxisList())) return 0;
            if (!RetrieveHorSegmentList(0, structureNo, no, line->GetHorSegList(), mode, zelp)) return 0;
            CHorSegmentList& hor = *line->GetHorSegList();
            // Two radii per segment are expected, so 3 segments need 6 numbers. An empty text
            // passes, as a line without an extension leaves it empty.
            if (!radii.empty() && radii.size() != 2 * hor.size())
                return refuse("its horizontal segment radii disagree with its segments");
            // For segment 1 these are numbers 2 and 3. They replace the radii from the records,
            // where an arc has its start radius in both places.
            for (size_t i = 0; i < hor.size() && !radii.empty(); ++i) {
                hor[i]->SetStartR(radii[2 * i]);
                hor[i]->SetEndR(radii[2 * i + 1]);
            }
            // The vertical alignment is read just for a line with a horizontal one, as
            // WriteRefLineGeom writes the two together.
            if (!line->GetHorSegList()->empty()) {
                if (!RetrieveVerSegmentList(0, structureNo, no, line->GetVerSegList(), mode, zelp)) return 0;
                // The type a vertical segment was given beats the one its radius suggests.
                CVerSegmentList& ver = *line->GetVerSegList();
                // Types belong to segments by position, so a different count means the two do not
                // describe the same alignment.
                if (!verTypes.empty() && verTypes.size() != ver.size())
                    return refuse("its vertical segment types disagree with its segments");
                for (size_t i = 0; i < verTypes.size(); ++i) {
                    if (verTypes[i] != 1 && verTypes[i] != 2 && verTypes[i] != 5)
                        return refuse(vx::Format("the type %d of its vertical segment %d is none of 1, 2 and 5",
                                                 verTypes[i], ver[i]->GetVerSegNo()));
                    // The radius is remembered over the change of type and set again after it, so
                    // the stored radius stands whatever the setter of the type does to it.
                    const double r = ver[i]->GetRadius();
                    ver[i]->SetType(verTypes[i]);
                    ver[i]->SetRadius(r);
                }
                // Comes after the loop, so that the curve is judged with the types and radii that
                // finally hold.
                line->VerifyVerticalCurve(0);
            }
            if (!RetrieveCoordList(0, structureNo, no, line->GetCoordList())) return 0;
            if (!RetrieveRoadProfileList(0, structureNo, no, line->GetRoadProfileList())) return 0;
            CCoordList& coords = *line->GetCoordList();
            // Checked after the points were read, and on the same terms as the segment types: no
            // types at all is in order, a wrong count is not.
            if (!coordTypes.empty() && coordTypes.size() != coords.size())
                return refuse("its coordinate point types disagree with its points");
            for (size_t i = 0; i < coordTypes.size(); ++i) coords[i]->SetType(coordTypes[i]);
            // The key sections come last among the nested reads, each with its polylines and
            // points, and their own messages name the section that failed.
            if (!RetrieveKeySectionList(0, structureNo, no, line->GetKeySectionList())) return 0;
            for (const auto& ks : *line->GetKeySectionList()) ks->SetRefLineNo(no);
            // Both calculations go over the finished lists: the stations of the points and the
            // chained segments depend on what was read and corrected above, so they cannot move
            // up.
            line->FillCoordListStations();
            line->RecalcChainedHorSegments();
            lines->AddTail(std::move(line));
        }
        const std::string code = ErrorCodeText();
        return code.empty() ? 1
                            : Fail(vx::Format("%s: the reference lines of structure %d do not read", m_BaseName.c_str(),
                                              structureNo) +
                                   code);
    });
}

// The base is opened once for the whole list, and the lines are then written with an open flag of
// 0. The answer 1 says that the list was gone through, not that each line was taken; for that a
// caller looks at LastError.
int CVexaBase::WriteAllRefLines(int openFlag, int structureNo, ObjList<CRefLine>* lines) {
    if (!lines || lines->IsEmpty()) return 0;
    if (openFlag && !OpenVexaBase()) return 0;
    for (CRefLine* line : *lines)
        if (line) RefLineInBase(0, kWrite, structureNo, line);
    if (openFlag) CloseBase();
    return 1;
}

// Writes the line's record once more and then its geometry. The update code makes RefLineInBase go
// over axes, key sections and profiles as well, so this is more than the alignment alone.
int CVexaBase::WriteRefLineGeom(int openFlag, int structureNo, CRefLine* line) {
    if (!line) return 0;
    if (openFlag && !OpenVexaBase()) return 0;
    RefLineInBase(0, kUpdate, structureNo, line);
    const int no = line->GetNo();
    // A line stores either its segments or its coordinate points: the points are written when
    // there are no horizontal segments, and a line with neither keeps just its record.
    if (!line->GetHorSegList()->empty()) {
        int op = kWrite;
        for (const auto& seg : *line->GetHorSegList()) {
            // The first segment makes or renews the road-line object, and the ones after it are
            // added. Going on after a refusal would hang later segments onto a chain with a gap or
            // onto an object that was not made.
            if (!HorSegmentInBase(0, op, structureNo, no, seg.get())) break;
            op = kWriteElement;
        }
        // Set back to the write code because the vertical alignment is an object of its own, which
        // needs its own first write.
        op = kWrite;
        for (const auto& seg : *line->GetVerSegList()) {
            if (!VerSegmentInBase(0, op, structureNo, no, seg.get())) break;
            op = kWriteElement;
        }
    } else if (!line->GetCoordList()->empty()) {
        // The station is part of each point's record, so the stations are brought up to date
        // before the first point is written.
        line->FillCoordListStations();
        int op = kWrite;
        for (const auto& c : *line->GetCoordList()) {
            if (!CoordInBase(0, op, structureNo, no, c.get())) break;
            op = kWriteElement;
        }
    }
    if (openFlag) CloseBase();
    return 1;
}

// Null entries in the list are passed over, and a refused line does not stop the next. An empty
// list answers 0 without touching the base.
int CVexaBase::WriteAllRefLineGeom(int openFlag, int structureNo, ObjList<CRefLine>* lines) {
    if (!lines || lines->IsEmpty()) return 0;
    for (CRefLine* line : *lines)
        if (line) WriteRefLineGeom(openFlag, structureNo, line);
    if (openFlag) CloseBase();
    return 1;
}

// `openFlag` is handed to the transfer of each single axis, so with 1 the opening is left to each
// of them. The answer does not tell of refused axes.
int CVexaBase::WriteAllAxis(int openFlag, int structureNo, ObjList<CRefLine>* lines) {
    if (!lines || lines->IsEmpty()) return 0;
    for (CRefLine* line : *lines)
        if (line)
            for (const auto& axis : *line->GetAxisList())
                AxisInBase(openFlag, kWrite, structureNo, line->GetNo(), axis.get());
    return 1;
}

// Picks out the sections of types 1 to 5, 20 and 21 and writes them under the line number each one
// carries; other types in the list are skipped without a message.
int CVexaBase::WriteAllFrameKeySections(int openFlag, int structureNo,
                                        std::vector<std::unique_ptr<CKeySection>>* sections) {
    if (!sections || sections->empty()) return 0;
    for (const auto& ks : *sections)
        if (ks && FrameSectionType(ks->GetType()))
            KeySectionInBase(openFlag, kWrite, structureNo, ks->GetRefLineNo(), ks.get());
    return 1;
}

namespace {

// Deletes every record the stepping reaches under the mask's held keys (the base open).
template <class Rec, class Op> void DeleteEvery(Rec& rec, int held, Op op) {
    // `held` keys of `rec` must be set by the caller: with 1 held, the records of one structure
    // are gone through whatever their other keys are. `op` wraps the database call of the record's
    // kind.
    int mask[10];
    Masked(held, mask);
    long c1 = CVexaBase::kObjectClass, c2 = CVexaBase::kObjectCode;
    // The record found is deleted and the step to the next one goes on from the keys left in
    // `rec`. An error ends the loop just as running out of records does, and it is not reported
    // from here.
    for (int found = op(CVexaBase::kFirst, mask, &c1, &c2, &rec); found;
         found = op(CVexaBase::kNext, mask, &c1, &c2, &rec))
        op(CVexaBase::kDelete, mask, &c1, &c2, &rec);
}

}  // namespace

// Deletes the line records of a structure. The alignments and coordinate points are objects of
// their own and go through DeleteAllRefLineGeom.
int CVexaBase::DeleteAllRefLines(int openFlag, int structureNo) {
    if (!m_Handle && !openFlag) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        RefLineStruct rec{};
        rec.structure = structureNo;
        DeleteEvery(rec, 1,
                    [&](int op, int* m, long* a, long* b, RefLineStruct* r) { return q.QuObjRefLine(op, m, a, b, r); });
        return 1;
    });
}

// Just the structure is held, so the axes of all its reference lines go, not those of one line.
int CVexaBase::DeleteAllAxis(int openFlag, int structureNo) {
    if (!m_Handle && !openFlag) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        AxisStruct rec{};
        rec.structure = structureNo;
        DeleteEvery(rec, 1,
                    [&](int op, int* m, long* a, long* b, AxisStruct* r) { return q.QuObjAxis(op, m, a, b, r); });
        return 1;
    });
}

// Goes by the lines handed in, since road-line objects are looked up by line number and not
// stepped through. Lines without stored geometry are passed over quietly.
int CVexaBase::DeleteAllRefLineGeom(int openFlag, int structureNo, ObjList<CRefLine>* lines) {
    if (!lines || (!m_Handle && !openFlag)) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        long c1 = kObjectClass, c2 = kObjectCode;
        for (CRefLine* line : *lines) {
            if (!line) continue;
            char id[25] = {};
            HorSegmentStruct hor{};
            hor.structure = structureNo;
            hor.refLine = line->GetNo();
            // The vertical alignment is looked for only where a horizontal one was found, in
            // keeping with how the two are written.
            if (q.QuObjHorSegment(kFirst, 0, &c1, &c2, &hor, id)) {
                VerSegmentStruct ver{};
                ver.structure = structureNo;
                ver.refLine = line->GetNo();
                if (q.QuObjVerSegment(kFirst, 0, &c1, &c2, &ver, id)) q.QuObjVerSegment(kDelete, 0, &c1, &c2, &ver, id);
                // The keys are set again, as the find has gone through the same record, and the
                // deletion must name this line's object.
                hor.structure = structureNo;
                hor.refLine = line->GetNo();
                q.QuObjHorSegment(kDelete, 0, &c1, &c2, &hor, id);
            }
            CoordStruct c{};
            c.structure = structureNo;
            c.refLine = line->GetNo();
            // Tried for each line, whether or not it had segments: a line may have been stored
            // with points at one time and with segments at another.
            if (q.QuObjCoord(kFirst, &c1, &c2, &c)) q.QuObjCoord(kDelete, &c1, &c2, &c);
        }
        return 1;
    });
}

int CVexaBase::DeleteAllFrameKeySections(int openFlag, int structureNo) {
    if (!m_Handle && !openFlag) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        int mask[10];
        Masked(2, mask);
        long c1 = kObjectClass, c2 = kObjectCode;
        KeySectionStruct rec{};
        rec.structure = structureNo;
        rec.key2 = 0;
        // The stations are collected first and the deleting starts after the scan, so the stepping
        // does not run over records that are vanishing under it.
        std::vector<double> stations;
        for (int op = kFirst; q.QuObjKeySection(op, mask, &c1, &c2, &rec); op = kNext)
            if (FrameSectionType(Get<int32_t>(&rec, 96))) stations.push_back(rec.key3);
        // Goes from the last station to the first. The keys are set anew for each one, since the
        // same record served the scan and the deletion before.
        for (auto it = stations.rbegin(); it != stations.rend(); ++it) {
            rec.structure = structureNo;
            rec.key2 = 0;
            rec.key3 = *it;
            q.QuObjKeySection(kDelete, mask, &c1, &c2, &rec);
        }
        return 1;
    });
}

// ================================================================ traffic lines and loads

int CVexaBase::TrafLineInBase(int openFlag, int op, int structureNo, CTrafLine* line) {
    // Writes a traffic line with its elements and input rows, or reads one by its number. When the
    // line is not there, a read leaves `line` unchanged and still answers 1.
    if (!line || (!m_Handle && !openFlag)) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        int mask[10];
        Masked(2, mask);
        long c1 = kObjectClass, c2 = kObjectCode;
        TrafLineStruct rec{};
        rec.structure = structureNo;
        rec.key2 = line->GetTrafLineNo();
        if (op == kWrite || op == kUpdate) {
            Put<int32_t>(&rec, 12, line->GetPosCount());
            PutText(&rec, 32, kNameField, *line->GetName());
            if (!WriteOrUpdate(q, [&](int code) { return q.QuObjTrafLine(code, mask, &c1, &c2, &rec); }))
                return Fail(vx::Format("%s: the traffic line %d was not written%s", m_BaseName.c_str(),
                                       line->GetTrafLineNo(), ErrorCodeText().c_str()));
            // The line's record goes in first. The answers of the nested writes are not looked at;
            // a refusal among them stays in LastError.
            for (const auto& e : *line->GetTrafLineElemList())
                TrafLineElemInBase(0, op, structureNo, line->GetTrafLineNo(), e.get());
            // Input rows have no number of their own, so their place in the list, counted from 1,
            // becomes their key.
            int row = 0;
            for (const auto& in : *line->GetTrafLineInpList())
                TrafLineInpInBase(0, op, structureNo, line->GetTrafLineNo(), ++row, in.get());
            return 1;
        }
        if (q.QuObjTrafLine(op, mask, &c1, &c2, &rec) && op == kGet) {
            std::string name;
            // The name is taken from the record before the lists are read, and a name without an
            // end stops the reading before anything in `line` is changed.
            if (!GetText(&rec, 32, kNameField, name))
                return Fail(vx::Format("%s: the traffic line %d: its name has no end", m_BaseName.c_str(), rec.key2));
            line->SetName(&name);
            line->SetPosCount(Get<int32_t>(&rec, 12));
            // The list readers append, so a line that already has elements keeps them in front of
            // those read here. The two nested readers also check ranges and set their own message
            // on failure.
            if (!RetrieveTrafLineElemList(0, structureNo, rec.key2, line->GetTrafLineElemList())) return 0;
            if (!RetrieveTrafLineInpList(0, structureNo, rec.key2, line->GetTrafLineInpList())) return 0;
        }
        return 1;
    });
}

// The element number is the fourth key and the traffic line the second. Reading fills the given
// element from the record when it is found and leaves it alone when it is not.
int CVexaBase::TrafLineElemInBase(int openFlag, int op, int structureNo, int trafLineNo, CTrafLineElem* elem) {
    if (!elem || (!m_Handle && !openFlag)) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        int mask[10];
        Masked(3, mask);
        long c1 = kObjectClass, c2 = kObjectCode;
        TrafLineElemStruct rec{};
        rec.structure = structureNo;
        rec.key2 = trafLineNo;
        rec.key4 = elem->GetTrafLineElemNo();
        if (op == kWrite || op == kUpdate) {
            Put<int32_t>(&rec, 16, elem->GetTrafLineElemPosNo());
            Put<int32_t>(&rec, 20, elem->GetTrafLineElemAccPosNo());
            Put<double>(&rec, 24, elem->GetTrafLineElemLength());
            Put<double>(&rec, 32, elem->GetTrafLineElemAccum());
            if (!WriteOrUpdate(q, [&](int code) { return q.QuObjTrafLineElem(code, mask, &c1, &c2, &rec); }))
                return Fail(vx::Format("%s: the element %d of traffic line %d was not written%s", m_BaseName.c_str(),
                                       rec.key4, trafLineNo, ErrorCodeText().c_str()));
            return 1;
        }
        if (q.QuObjTrafLineElem(op, mask, &c1, &c2, &rec) && op == kGet) {
            // Number and position count go in through one setter, with the number taken from the
            // key of the record found.
            elem->SetTrafLineElemNo(rec.key4, Get<int32_t>(&rec, 16));
            elem->SetTrafLineElemAccPosNo(Get<int32_t>(&rec, 20));
            elem->SetTrafLineElemLength(Get<double>(&rec, 24));
            elem->SetTrafLineElemAccum(Get<double>(&rec, 32));
        }
        return 1;
    });
}

// `rowNo` is the caller's count, as the row object does not know its place. Rows written under
// other counts before are not touched by this call.
int CVexaBase::TrafLineInpInBase(int openFlag, int op, int structureNo, int trafLineNo, int rowNo, CTrafLineInp* row) {
    if (!row || (!m_Handle && !openFlag)) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        int mask[10];
        Masked(3, mask);
        long c1 = kObjectClass, c2 = kObjectCode;
        TrafLineInpStruct rec{};
        rec.structure = structureNo;
        rec.key2 = trafLineNo;
        rec.key4 = rowNo;
        if (op == kWrite || op == kUpdate) {
            int from = 0, to = 0, inc = 0, pos = 0;
            double dist = 0.0;
            // The five values come out in one call and are then put at their own offsets, which
            // RetrieveTrafLineInpList reads again.
            row->GetTrafLineData(&from, &to, &inc, &pos, &dist);
            Put<int32_t>(&rec, 12, from);
            Put<int32_t>(&rec, 16, to);
            Put<int32_t>(&rec, 20, inc);
            Put<int32_t>(&rec, 24, pos);
            Put<double>(&rec, 32, dist);
            Put<double>(&rec, 40, 0.0);
            if (!WriteOrUpdate(q, [&](int code) { return q.QuObjTrafLineInp(code, mask, &c1, &c2, &rec); }))
                return Fail(vx::Format("%s: the input row %d of traffic line %d was not written%s", m_BaseName.c_str(),
                                       rowNo, trafLineNo, ErrorCodeText().c_str()));
            return 1;
        }
        if (q.QuObjTrafLineInp(op, mask, &c1, &c2, &rec) && op == kGet) {
            row->SetFromElemNo(Get<int32_t>(&rec, 12));
            row->SetToElemNo(Get<int32_t>(&rec, 16));
            row->SetElemInc(Get<int32_t>(&rec, 20));
            row->SetPosNo(Get<int32_t>(&rec, 24));
            row->SetMinPosDist(Get<double>(&rec, 32));
        }
        return 1;
    });
}

// A load names its traffic line by number in the record, so the line itself is neither written nor
// looked for here. Its tracks follow as records of their own.
int CVexaBase::TrafLoadInBase(int openFlag, int op, int structureNo, CTrafLoad* load) {
    if (!load || (!m_Handle && !openFlag)) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        int mask[10];
        Masked(1, mask);
        long c1 = kObjectClass, c2 = kObjectCode;
        TrafLoadStruct rec{};
        rec.structure = structureNo;
        rec.key2 = load->GetTrafLoadNo();
        if (op == kWrite || op == kUpdate) {
            Put<int32_t>(&rec, 12, load->GetTrafLineNo());
            PutText(&rec, 16, kNameField, *load->GetName());
            // The print settings have no place in the record. Their order, number, text, number,
            // is what RetrieveTrafLoadList takes apart by position.
            const std::vector<BaseExtValue> ext{load->GetPrintTrafLoad(), load->GetStrPrintTrafLoad(),
                                                load->GetPrintLc()};
            // The record comes first and the settings are attached to it directly; the tracks must
            // wait until both are in.
            if (!WriteOrUpdate(q, [&](int code) { return q.QuObjTrafLoad(code, mask, &c1, &c2, &rec); }) ||
                !WriteBaseExtension(q, TrafLoadStruct::kType, ext))
                return Fail(vx::Format("%s: the traffic load %d was not written%s", m_BaseName.c_str(),
                                       load->GetTrafLoadNo(), ErrorCodeText().c_str()));
            for (const auto& t : *load->GetTrafTrackList())
                TrafTrackInBase(0, op, structureNo, load->GetTrafLoadNo(), t.get());
            return 1;
        }
        if (q.QuObjTrafLoad(op, mask, &c1, &c2, &rec) && op == kGet) {
            std::string name;
            if (!GetText(&rec, 16, kNameField, name))
                return Fail(vx::Format("%s: the traffic load %d: its name has no end", m_BaseName.c_str(), rec.key2));
            load->SetName(&name);
            load->SetTrafLineNo(Get<int32_t>(&rec, 12));
            if (!RetrieveTrafTrackList(0, structureNo, rec.key2, load->GetTrafTrackList())) return 0;
        }
        return 1;
    });
}

// A track is found by its load and its own number. Null is turned down, and so is a closed base
// when `openFlag` is 0.
int CVexaBase::TrafTrackInBase(int openFlag, int op, int structureNo, int trafLoadNo, CTrafTrack* track) {
    if (!track || (!m_Handle && !openFlag)) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        int mask[10];
        Masked(3, mask);
        long c1 = kObjectClass, c2 = kObjectCode;
        TrafTrackStruct rec{};
        rec.structure = structureNo;
        rec.key2 = trafLoadNo;
        rec.key4 = track->GetTrafTrackNo();
        if (op == kWrite || op == kUpdate) {
            Put<int32_t>(&rec, 12, track->GetTrafType());
            Put<int32_t>(&rec, 16, track->GetTrafDirection());
            // Eight doubles as one block from 24 to 87. Their order is that of the getter's
            // arguments, and both readers hand them to the setter in the same order.
            double v[8];
            track->GetTrafTrackValues(&v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7]);
            std::memcpy(reinterpret_cast<char*>(&rec) + 24, v, sizeof v);
            if (!WriteOrUpdate(q, [&](int code) { return q.QuObjTrafTrack(code, mask, &c1, &c2, &rec); }))
                return Fail(vx::Format("%s: the track %d of traffic load %d was not written%s", m_BaseName.c_str(),
                                       rec.key4, trafLoadNo, ErrorCodeText().c_str()));
            return 1;
        }
        if (q.QuObjTrafTrack(op, mask, &c1, &c2, &rec) && op == kGet) {
            double v[8];
            std::memcpy(v, reinterpret_cast<const char*>(&rec) + 24, sizeof v);
            track->SetTrafType(Get<int32_t>(&rec, 12));
            track->SetTrafDirection(Get<int32_t>(&rec, 16));
            track->SetTrafTrackValues(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]);
        }
        return 1;
    });
}

// Stores and reads a text of any length under six keys: structure, element, place along it, load,
// track and result number. On reading, the length is learned and checked first, and the text is
// fetched by a second call.
int CVexaBase::TrafTrackPosResInBase(int openFlag, int op, int structureNo, int elementNo, double xOverL,
                                     int trafLoadNo, int trackNo, int resultNo, std::string* text) {
    if (!text || (!m_Handle && !openFlag)) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        int mask[10];
        Masked(6, mask);
        long c1 = kObjectClass, c2 = kObjectCode;
        TrafTrackPosResStruct rec{};
        rec.structure = structureNo;
        rec.key2 = elementNo;
        rec.key3 = xOverL;
        rec.key4 = trafLoadNo;
        rec.key5 = trackNo;
        rec.key6 = resultNo;
        if (op == kWrite || op == kUpdate) {
            Put<int32_t>(&rec, 28, resultNo);
            rec.n = static_cast<int32_t>(text->size());
            // Ten zero bytes more than the text needs. The stored length is rounded up to whole
            // units of four bytes, so reading from the buffer may go up to three bytes past the
            // text and must find zeros there.
            std::vector<char> buffer(text->size() + 10, 0);
            std::memcpy(buffer.data(), text->data(), text->size());
            rec.text = buffer.data();
            const bool written =
                WriteOrUpdate(q, [&](int code) { return q.QuObjTrafTrackPosRes(code, mask, &c1, &c2, &rec); });
            // The buffer lives just in this block, so the record lets go of it as soon as the
            // write is over.
            rec.text = nullptr;
            if (!written)
                return Fail(vx::Format("%s: the position result %d of track %d of traffic load %d at %.17g of element "
                                       "%d was not written%s",
                                       m_BaseName.c_str(), resultNo, trackNo, trafLoadNo, xOverL, elementNo,
                                       ErrorCodeText().c_str()));
            return 1;
        }
        // The length is not known yet, so the find gets a small buffer to point at; the text
        // itself is read further down into one of the right size.
        char blank[10] = {};
        rec.text = blank;
        q.qunerr();
        const int found = q.QuObjTrafTrackPosRes(op, mask, &c1, &c2, &rec);
        rec.text = nullptr;
        // For codes other than get, the call has done its work, and 1 is the answer whether or not
        // the base found the record.
        if (op != kGet) return 1;
        if (found != CqStructure::kReadRecord) {
            // Missing is no error; a stored value the database refuses (a length that disagrees
            // with the stored one) is.
            const std::string code = ErrorCodeText();
            // `text` is left as it was when no result is stored, so a caller tells "none" from
            // "empty" by what it put in beforehand.
            return code.empty()
                       ? 1
                       : Fail(vx::Format("%s: the position result %d of track %d of traffic load %d at %.17g "
                                         "of element %d does not read",
                                         m_BaseName.c_str(), resultNo, trackNo, trafLoadNo, xOverL, elementNo) +
                              code);
        }
        // The length is checked against the stored value before anything is allocated for it.
        const int32_t n = rec.n;
        long stored = 0;
        // Gives the length under which the value is really stored. For a text of 10 bytes it has
        // to be 11 + (10 + 3) / 4 = 14: eleven units for the fixed part and three for the text
        // rounded up. Any other length means that `n` cannot be trusted with an allocation.
        const bool has = q.QuFindAttrType(1, FindRecordKind(TrafTrackPosResStruct::kType)->attribute, &stored);
        if (!has || n < 0 || 11 + (static_cast<long>(n) + 3) / 4 != stored || stored > q.DataEnd())
            return Fail(vx::Format("%s: the position result %d of track %d of traffic load %d at %.17g of element "
                                   "%d: its text length %d disagrees with the stored value",
                                   m_BaseName.c_str(), resultNo, trackNo, trafLoadNo, xOverL, elementNo, n));
        // The size is settled by now: `n` is not negative and agrees with what is stored, so the
        // sum cannot wrap around and the second read stays within the buffer.
        std::vector<char> buffer(static_cast<size_t>(n) + 10, 0);
        rec.text = buffer.data();
        // Fetches the value of the record found above, this time with room for the whole text.
        const int read = q.QuAttrTrafTrackPosRes(0, &rec);
        rec.text = nullptr;
        if (!read)
            return Fail(vx::Format("%s: the position result %d of track %d of traffic load %d does not read%s",
                                   m_BaseName.c_str(), resultNo, trackNo, trafLoadNo, ErrorCodeText().c_str()));
        // Exactly `n` bytes are taken, not up to the first zero, so a text with zero bytes inside
        // keeps its length.
        text->assign(buffer.data(), static_cast<size_t>(n));
        return 1;
    });
}

// Elements are appended while they are read, so the list may be partly filled after a refusal.
// RetrieveTrafLineList drops the line that owns it.
int CVexaBase::RetrieveTrafLineElemList(int openFlag, int structureNo, int trafLineNo,
                                        std::vector<std::unique_ptr<CTrafLineElem>>* elems) {
    if (!elems || (!m_Handle && !openFlag)) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        int mask[10];
        Masked(2, mask);
        long c1 = kObjectClass, c2 = kObjectCode;
        TrafLineElemStruct rec{};
        rec.structure = structureNo;
        rec.key2 = trafLineNo;
        for (int op = kFirst; q.QuObjTrafLineElem(op, mask, &c1, &c2, &rec); op = kNext) {
            Sound sound;
            // Element numbers start at 1, while a position count and an accumulated number may be
            // 0.
            sound.Int(rec.key4, 1, kMaxNo, "element number");
            sound.Int(Get<int32_t>(&rec, 16), 0, kMaxNo, "position count");
            sound.Int(Get<int32_t>(&rec, 20), 0, kMaxNo, "accumulated position number");
            sound.Real(Get<double>(&rec, 24), "length");
            sound.Real(Get<double>(&rec, 32), "accumulated length");
            if (!sound.Ok())
                return Fail(vx::Format("%s: the element %d of traffic line %d: %s", m_BaseName.c_str(), rec.key4,
                                       trafLineNo, sound.why.c_str()));
            // The constructor takes number and position count; the accumulated values are not
            // calculated again here but taken from the record.
            auto e = std::make_unique<CTrafLineElem>(rec.key4, Get<int32_t>(&rec, 16));
            e->SetTrafLineElemAccPosNo(Get<int32_t>(&rec, 20));
            e->SetTrafLineElemLength(Get<double>(&rec, 24));
            e->SetTrafLineElemAccum(Get<double>(&rec, 32));
            elems->push_back(std::move(e));
        }
        const std::string code = ErrorCodeText();
        return code.empty() ? 1
                            : Fail(vx::Format("%s: the elements of traffic line %d do not read", m_BaseName.c_str(),
                                              trafLineNo) +
                                   code);
    });
}

// The rows come in the order of their keys, and that order is all that is left of the row number:
// writing the line again numbers them from 1 by their place.
int CVexaBase::RetrieveTrafLineInpList(int openFlag, int structureNo, int trafLineNo,
                                       std::vector<std::unique_ptr<CTrafLineInp>>* rows) {
    if (!rows || (!m_Handle && !openFlag)) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        int mask[10];
        Masked(2, mask);
        long c1 = kObjectClass, c2 = kObjectCode;
        TrafLineInpStruct rec{};
        rec.structure = structureNo;
        rec.key2 = trafLineNo;
        for (int op = kFirst; q.QuObjTrafLineInp(op, mask, &c1, &c2, &rec); op = kNext) {
            Sound sound;
            // First and last element have to be at least 1, since elements are numbered from 1.
            // Whether the first lies before the last is not asked here.
            sound.Int(Get<int32_t>(&rec, 12), 1, kMaxNo, "first element");
            sound.Int(Get<int32_t>(&rec, 16), 1, kMaxNo, "last element");
            sound.Int(Get<int32_t>(&rec, 24), 0, kMaxNo, "position count");
            sound.Real(Get<double>(&rec, 32), "least distance");
            if (!sound.Ok())
                return Fail(vx::Format("%s: the input row %d of traffic line %d: %s", m_BaseName.c_str(), rec.key4,
                                       trafLineNo, sound.why.c_str()));
            rows->push_back(std::make_unique<CTrafLineInp>(Get<int32_t>(&rec, 12), Get<int32_t>(&rec, 16),
                                                           Get<int32_t>(&rec, 20), Get<int32_t>(&rec, 24),
                                                           Get<double>(&rec, 32)));
        }
        const std::string code = ErrorCodeText();
        return code.empty() ? 1
                            : Fail(vx::Format("%s: the input rows of traffic line %d do not read", m_BaseName.c_str(),
                                              trafLineNo) +
                                   code);
    });
}

// Reads the tracks of one load and appends them as they come; a refusal names the track and the
// value at fault.
int CVexaBase::RetrieveTrafTrackList(int openFlag, int structureNo, int trafLoadNo,
                                     std::vector<std::unique_ptr<CTrafTrack>>* tracks) {
    if (!tracks || (!m_Handle && !openFlag)) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        int mask[10];
        Masked(2, mask);
        long c1 = kObjectClass, c2 = kObjectCode;
        TrafTrackStruct rec{};
        rec.structure = structureNo;
        rec.key2 = trafLoadNo;
        for (int op = kFirst; q.QuObjTrafTrack(op, mask, &c1, &c2, &rec); op = kNext) {
            // A record of another load is passed over before any check, so damage in a foreign
            // track does not make this load unreadable.
            if (rec.key2 != trafLoadNo) continue;
            Sound sound;
            sound.Int(rec.key4, 0, kMaxNo, "track number");
            double v[8];
            std::memcpy(v, reinterpret_cast<const char*>(&rec) + 24, sizeof v);
            // The eight values share one field name in the message, so a refusal tells the track
            // but not which of the eight it was.
            for (double x : v) sound.Real(x, "track value");
            if (!sound.Ok())
                return Fail(vx::Format("%s: the track %d of traffic load %d: %s", m_BaseName.c_str(), rec.key4,
                                       trafLoadNo, sound.why.c_str()));
            auto t = std::make_unique<CTrafTrack>();
            t->SetTrafTrackNo(rec.key4);
            t->SetTrafType(Get<int32_t>(&rec, 12));
            t->SetTrafDirection(Get<int32_t>(&rec, 16));
            t->SetTrafTrackValues(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]);
            tracks->push_back(std::move(t));
        }
        const std::string code = ErrorCodeText();
        return code.empty()
                   ? 1
                   : Fail(vx::Format("%s: the tracks of traffic load %d do not read", m_BaseName.c_str(), trafLoadNo) +
                          code);
    });
}

// A line is added once its elements and input rows were read as well. Lines before a refused one
// stay in `lines`.
int CVexaBase::RetrieveTrafLineList(int openFlag, int structureNo, ObjList<CTrafLine>* lines) {
    if (!lines || (!m_Handle && !openFlag)) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        int mask[10];
        Masked(1, mask);
        long c1 = kObjectClass, c2 = kObjectCode;
        TrafLineStruct rec{};
        rec.structure = structureNo;
        q.qunerr();
        for (int op = kFirst; q.QuObjTrafLine(op, mask, &c1, &c2, &rec); op = kNext) {
            Sound sound;
            std::string name;
            // A traffic line must have a number of at least 1, unlike a reference line, where 0 is
            // in use.
            sound.Int(rec.key2, 1, kMaxNo, "number");
            sound.Int(Get<int32_t>(&rec, 12), 0, kMaxNo, "position count");
            sound.Text(&rec, 32, kNameField, name, "name");
            if (!sound.Ok())
                return Fail(vx::Format("%s: the traffic line %d: %s", m_BaseName.c_str(), rec.key2, sound.why.c_str()));
            auto line = std::make_unique<CTrafLine>();
            line->SetTrafLineNo(rec.key2);
            line->SetName(&name);
            line->SetPosCount(Get<int32_t>(&rec, 12));
            // The line's own number from the record is the key for both nested reads, and their
            // messages stand when they fail.
            if (!RetrieveTrafLineElemList(0, structureNo, rec.key2, line->GetTrafLineElemList())) return 0;
            if (!RetrieveTrafLineInpList(0, structureNo, rec.key2, line->GetTrafLineInpList())) return 0;
            lines->AddTail(std::move(line));
        }
        const std::string code = ErrorCodeText();
        return code.empty() ? 1 : Fail(m_BaseName + ": the traffic lines do not read" + code);
    });
}

// Joins record, print settings and tracks of each load and adds the load when all three were read.
int CVexaBase::RetrieveTrafLoadList(int openFlag, int structureNo, ObjList<CTrafLoad>* loads) {
    if (!loads || (!m_Handle && !openFlag)) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        int mask[10];
        Masked(1, mask);
        long c1 = kObjectClass, c2 = kObjectCode;
        TrafLoadStruct rec{};
        rec.structure = structureNo;
        q.qunerr();
        for (int op = kFirst; q.QuObjTrafLoad(op, mask, &c1, &c2, &rec); op = kNext) {
            Sound sound;
            std::string name;
            sound.Int(rec.key2, 1, kMaxNo, "number");
            // 0 is accepted for the traffic line; whether a line with the given number exists is
            // not asked here.
            sound.Int(Get<int32_t>(&rec, 12), 0, kMaxNo, "traffic line");
            sound.Text(&rec, 16, kNameField, name, "name");
            std::vector<BaseExtValue> ext;
            // Tried only for a record that passed, so the first reason is kept. It has to come
            // before the tracks are read, as it goes by the load just found.
            if (sound.Ok() && !ReadBaseExtension(q, TrafLoadStruct::kType, ext))
                sound.why = "its print settings do not read" + ErrorCodeText();
            if (!sound.Ok())
                return Fail(vx::Format("%s: the traffic load %d: %s", m_BaseName.c_str(), rec.key2, sound.why.c_str()));
            auto load = std::make_unique<CTrafLoad>();
            load->SetTrafLoadNo(rec.key2);
            load->SetName(&name);
            load->SetTrafLineNo(Get<int32_t>(&rec, 12));
            // A load stored without the three settings is read all the same and keeps the ones it
            // was made with.
            if (ext.size() == 3) {
                load->SetPrintTrafLoad(std::get<int>(ext[0]));
                load->SetStrPrintTrafLoad(std::get<std::string>(ext[1]));
                load->SetPrintLc(std::get<int>(ext[2]));
            }
            if (!RetrieveTrafTrackList(0, structureNo, rec.key2, load->GetTrafTrackList())) return 0;
            loads->AddTail(std::move(load));
        }
        const std::string code = ErrorCodeText();
        return code.empty() ? 1 : Fail(m_BaseName + ": the traffic loads do not read" + code);
    });
}

// Answers 0 for a missing or empty list and 1 after going through it, whatever became of the
// single lines. WriteTrafLineKind looks at LastError for that.
int CVexaBase::WriteAllTrafLines(int openFlag, int structureNo, ObjList<CTrafLine>* lines) {
    if (!lines || lines->IsEmpty()) return 0;
    for (CTrafLine* line : *lines)
        if (line) TrafLineInBase(openFlag, kWrite, structureNo, line);
    return 1;
}

// `openFlag` goes to the transfer of each load by itself; with 0 the base has to be open already.
int CVexaBase::WriteAllTrafLoads(int openFlag, int structureNo, ObjList<CTrafLoad>* loads) {
    if (!loads || loads->IsEmpty()) return 0;
    for (CTrafLoad* load : *loads)
        if (load) TrafLoadInBase(openFlag, kWrite, structureNo, load);
    return 1;
}

// Steps through the line records of the structure; their elements and input rows are not named
// here.
int CVexaBase::DeleteAllTrafLines(int openFlag, int structureNo) {
    if (!m_Handle && !openFlag) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        TrafLineStruct rec{};
        rec.structure = structureNo;
        DeleteEvery(rec, 1, [&](int op, int* m, long* a, long* b, TrafLineStruct* r) {
            return q.QuObjTrafLine(op, m, a, b, r);
        });
        return 1;
    });
}

// Loads and tracks are separate records, so each kind gets its own pass, and the second also
// reaches tracks whose load is no longer there.
int CVexaBase::DeleteAllTrafLoads(int openFlag, int structureNo) {
    if (!m_Handle && !openFlag) return 0;
    return Transfer(openFlag, [&](CqStructure& q) {
        TrafLoadStruct load{};
        load.structure = structureNo;
        DeleteEvery(load, 1, [&](int op, int* m, long* a, long* b, TrafLoadStruct* r) {
            return q.QuObjTrafLoad(op, m, a, b, r);
        });
        TrafTrackStruct track{};
        track.structure = structureNo;
        // One held key is enough although tracks have three: the tracks of all loads of the
        // structure are meant.
        DeleteEvery(track, 1, [&](int op, int* m, long* a, long* b, TrafTrackStruct* r) {
            return q.QuObjTrafTrack(op, m, a, b, r);
        });
        return 1;
    });
}

// ================================================================ the rows of the table of kinds

namespace {

// The whole-structure writers hand on what a transfer beneath them refused: its message stands.
bool Written(CVexaBase& base) { return base.LastError().empty(); }

}  // namespace

// An empty list is a success, as there is nothing to write. The writers answer 1 even after a
// refusal, so success is read from LastError in both places.
bool WriteRefLineKind(CVexaBase& base, CStructure& s) {
    ObjList<CRefLine>* lines = s.GetRefLineList();
    if (!lines || lines->IsEmpty()) return true;
    base.WriteAllRefLines(0, s.GetNo(), lines);
    if (!Written(base)) return false;
    // A second pass over the lines, begun only when the first left no message: it adds the
    // alignments or coordinate points, which RefLineInBase does not write.
    base.WriteAllRefLineGeom(0, s.GetNo(), lines);
    return Written(base);
}

// The list is emptied first, because the reader appends and `fresh` may have been made with lines
// of its own. The number of `fresh` decides which structure is read.
bool ReadRefLineKind(CVexaBase& base, CStructure& fresh) {
    fresh.EmptyRefLineList();
    return base.RetrieveRefLineList(0, fresh.GetNo(), fresh.GetRefLineList()) != 0;
}

// Moves the lines over, so afterwards `fresh` has none and `to` owns them. The lines `to` had
// before are gone, which is why this belongs after a reading that succeeded.
void AdoptRefLineKind(CStructure& fresh, CStructure& to) {
    to.EmptyRefLineList();
    // Taking the head each time keeps the order of the lines, and removing it is what brings the
    // loop to its end.
    ObjList<CRefLine>& read = *fresh.GetRefLineList();
    while (!read.IsEmpty()) to.AddRefLine(read.Remove(read.GetHeadPosition()), 0);
    // The key sections were read for `fresh`, so each is pointed at its new structure. Left out, a
    // section could still refer to a structure that does not outlive the reading.
    for (CRefLine* line : *to.GetRefLineList())
        for (const auto& ks : *line->GetKeySectionList()) ks->SetStructure(&to);
}

// Gathers the numbers that become keys in a base, each paired with the number of what it belongs
// to, and lets CheckBaseKeys judge them. `why` gets its reason from there.
bool RefLineKindKeys(const CStructure& s, std::string& why) {
    std::vector<std::pair<long long, long long>> lines, axes, polys;
    for (const CRefLine* line : *s.GetRefLineList()) {
        lines.emplace_back(s.GetNo(), line->GetNo());
        for (const auto& a : *line->GetAxisList()) axes.emplace_back(line->GetNo(), a->GetNo());
    }
    if (!CheckBaseKeys("reference line", lines, why) || !CheckBaseKeys("axis", axes, why)) return false;
    for (const CRefLine* line : *s.GetRefLineList())
        for (const auto& ks : *line->GetKeySectionList()) {
            // RefLineInBase leaves temporary sections out, so their polylines need no keys.
            if (ks->GetTemporaryFlag() != 0) continue;
            polys.clear();
            for (const auto& pl : *ks->GetPolyLineList()) polys.emplace_back(line->GetNo(), pl->GetNo());
            if (!CheckBaseKeys("polyline", polys, why)) return false;
        }
    return true;
}

// Loads with their tracks go in by one pass. As for the reference lines, an empty list is no
// failure, and the outcome is read from LastError.
bool WriteTrafLoadKind(CVexaBase& base, CStructure& s) {
    ObjList<CTrafLoad>* loads = s.GetTrafLoadList();
    if (!loads || loads->IsEmpty()) return true;
    base.WriteAllTrafLoads(0, s.GetNo(), loads);
    return Written(base);
}

// The loads are added to what `fresh` already has in its list; its number says which structure of
// the base is meant.
bool ReadTrafLoadKind(CVexaBase& base, CStructure& fresh) {
    return base.RetrieveTrafLoadList(0, fresh.GetNo(), fresh.GetTrafLoadList()) != 0;
}

// The loads change owner one by one from the head, so their order stays and `fresh` is left with
// an empty list.
void AdoptTrafLoadKind(CStructure& fresh, CStructure& to) {
    to.EmptyTrafLoadList();
    ObjList<CTrafLoad>& read = *fresh.GetTrafLoadList();
    while (!read.IsEmpty()) to.AddTrafLoad(read.Remove(read.GetHeadPosition()));
}

bool TrafLoadKindKeys(const CStructure& s, std::string& why) {
    std::vector<std::pair<long long, long long>> loads, tracks;
    for (CTrafLoad* load : *s.GetTrafLoadList()) {
        loads.emplace_back(s.GetNo(), load->GetTrafLoadNo());
        // Track numbers have to be told apart within one load only, so each is paired with the
        // number of its load.
        for (const auto& t : *load->GetTrafTrackList()) tracks.emplace_back(load->GetTrafLoadNo(), t->GetTrafTrackNo());
    }
    // The tracks are not looked at when the loads already failed, so `why` speaks of the first
    // trouble found.
    return CheckBaseKeys("traffic load", loads, why) && CheckBaseKeys("track", tracks, why);
}

// Elements and input rows go in with their line, so this one pass covers the kind.
bool WriteTrafLineKind(CVexaBase& base, CStructure& s) {
    ObjList<CTrafLine>* lines = s.GetTrafLineList();
    if (!lines || lines->IsEmpty()) return true;
    base.WriteAllTrafLines(0, s.GetNo(), lines);
    return Written(base);
}

// The answer is that of the list reader; after false the reason stands in the base's LastError.
bool ReadTrafLineKind(CVexaBase& base, CStructure& fresh) {
    return base.RetrieveTrafLineList(0, fresh.GetNo(), fresh.GetTrafLineList()) != 0;
}

// What `to` held before is given up first, then the lines read are moved over in their order.
void AdoptTrafLineKind(CStructure& fresh, CStructure& to) {
    to.EmptyTrafLineList();
    ObjList<CTrafLine>& read = *fresh.GetTrafLineList();
    while (!read.IsEmpty()) to.AddTrafLine(read.Remove(read.GetHeadPosition()));
}

bool TrafLineKindKeys(const CStructure& s, std::string& why) {
    std::vector<std::pair<long long, long long>> lines, elems;
    for (CTrafLine* line : *s.GetTrafLineList()) {
        lines.emplace_back(s.GetNo(), line->GetTrafLineNo());
        // Elements are paired with their line. Input rows are not checked, as their keys are
        // counted out when they are written and so cannot meet twice.
        for (const auto& e : *line->GetTrafLineElemList())
            elems.emplace_back(line->GetTrafLineNo(), e->GetTrafLineElemNo());
    }
    return CheckBaseKeys("traffic line", lines, why) && CheckBaseKeys("traffic-line element", elems, why);
}

std::vector<std::string> RefLineTextsCut(const CStructure& s) {
    std::vector<std::string> cut;
    // A text of 63 bytes fits a field of 64 and is not reported; one of 64 bytes is. The shortened
    // text comes from the same function PutText uses, so the message shows exactly what the base
    // will hold.
    const auto check = [&](const std::string& text, size_t field, const std::string& what) {
        if (text.size() > field - 1) cut.push_back(what + " cut to \"" + vx::FirstBytes(text, field - 1) + "\"");
    };
    for (CRefLine* line : *s.GetRefLineList()) {
        // The number goes into each sentence about this line and what hangs on it, so a reader can
        // find the object without knowing the base.
        const int no = line->GetNo();
        check(line->GetName(), kNameField, vx::Format("the name of reference line %d", no));
        for (const auto& a : *line->GetAxisList())
            check(a->GetName(), kNameField, vx::Format("the name of axis %d of reference line %d", a->GetNo(), no));
        for (const auto& ks : *line->GetKeySectionList()) {
            // Temporary sections are not written, so nothing of theirs can be cut.
            if (ks->GetTemporaryFlag() != 0) continue;
            const std::string at = vx::Format("the key section at %g of reference line %d", ks->GetStationNo(), no);
            check(ks->GetName(), kNameField, "the name of " + at);
            for (const auto& pl : *ks->GetPolyLineList()) {
                const std::string poly = vx::Format("polyline %d of ", pl->GetNo()) + at;
                check(pl->GetName(), kNameField, "the name of " + poly);
                for (const auto& p : *pl->GetSectPointList()) {
                    const std::string point = vx::Format("section point %g of ", p->GetNo()) + poly;
                    check(p->GetLayerName(), kNameField, "the layer name of " + point);
                    check(p->GetSectName(), kNameField, "the section name of " + point);
                    check(p->GetPointName(), kNameField, "the point name of " + point);
                    // The one text with the short field, so anything longer than 7 bytes is
                    // reported.
                    check(p->GetParaType(), kParaTextField, "the parametric-type text of " + point);
                }
            }
        }
    }
    // Traffic lines and loads belong to the structure and not to a reference line, so they get
    // loops of their own.
    for (CTrafLine* line : *s.GetTrafLineList())
        check(*line->GetName(), kNameField, vx::Format("the name of traffic line %d", line->GetTrafLineNo()));
    for (CTrafLoad* load : *s.GetTrafLoadList())
        check(*load->GetName(), kNameField, vx::Format("the name of traffic load %d", load->GetTrafLoadNo()));
    // The design objects of the key sections are judged by their own module, and its sentences are
    // moved to the end of this list.
    for (std::string& c : DesignObjectTextsCut(s)) cut.push_back(std::move(c));
    return cut;
}
