// Reference lines, key sections and traffic data in a model base: the records word for word
// through the handle, the order key sections come back in, polylines replaced whole, the types a
// base written without the extension gives back, and the corrupted bases a retrieval refuses.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "database/StructureObjects.h"
#include "database/tests/BaseTestSupport.h"
#include "geometry/Axis.h"
#include "geometry/HorSegment.h"
#include "geometry/KeySection.h"
#include "geometry/PolyLine.h"
#include "geometry/RefLine.h"
#include "geometry/SectPoint.h"
#include "geometry/VerSegment.h"
#include "model/Structure.h"
#include "model/StructureKinds.h"
#include "persistence/base/BaseKinds.h"
#include "persistence/base/StructureBase.h"
#include "persistence/base/VexaBase.h"
#include "platform/Format.h"
#include "platform/MessageBox.h"
#include "tests/support/Describe.h"

namespace {

using storage_test::TempFolder;

// Writes reference lines, key sections and traffic data into a model base on disk and reads them
// back, at two depths. Some tests hand single objects to a CVexaBase and look at the stored words
// or at what a retrieval returns. Others write a whole CStructure, bind another CVexaBase to the
// stem plus ".GDD", and let a fresh CStructure retrieve it for comparison through Describe. The
// bases share base number 1 and the same units, so a test closes or discards one before it opens
// the next.
constexpr int kFirstUnit = 10;  // base number 1

// The value words (the length word first) of attribute `attribute` of the object of `type`.
std::vector<int32_t> ObjectWords(CqStructure& q, int type, int k1, int k2, double k3, int k4, int attribute) {
    // The buffer starts zeroed, so bytes of the identifier that the constructor leaves alone
    // compare as 0. The structure is fixed at 1 and the last two keys at 0; a record that needs
    // those keys must have its identifier built by hand, as the position texts do.
    char memid[24] = {};
    int codelen = 0, prefixlen = 0;
    q.QuObjIDConstructModel(type, 1, k1, k2, k3, k4, 0, 0, &codelen, &prefixlen, memid);
    // Each step works on what the one before it made current: the object, then its attribute, then
    // the value. A failure gives an empty vector, so callers assert the size before they index.
    if (!q.QuFindAndReadObjectWithMemID(memid)) return {};
    long len = 0;
    if (!q.QuFindAttrType(1, attribute, &len) || len < 1) return {};
    std::vector<int32_t> words(static_cast<size_t>(len), 0);
    if (!q.QuReadCurrLargeAttr(len, words.data())) return {};
    return words;
}

// The words of section point `no` of polyline `pl` of the section at `station` on line `line`.
std::vector<int32_t> PointWords(CqStructure& q, int line, double station, int pl, double no) {
    PolyLineStruct rec{};
    rec.structure = 1;
    rec.key2 = line;
    rec.key3 = station;
    rec.key4 = pl;
    int mask[10] = {};
    long c1 = 1, c2 = 7001;
    // Reading the polyline also makes it the current one, which the point search below depends on.
    // After a successful return the section point is current in turn, and a caller can update it
    // in place without searching again.
    if (!q.QuObjPolyLine(CVexaBase::kGet, mask, &c1, &c2, &rec)) return {};
    if (!q.QuFindPointInCurrentPolyLine(0, no)) return {};
    long len = 0;
    if (!q.QuFindAttrType(2, 240, &len) || len < 1) return {};
    std::vector<int32_t> words(static_cast<size_t>(len), 0);
    if (!q.QuReadCurrLargeAttr(len, words.data())) return {};
    return words;
}

using base_test::RecordWord;

std::unique_ptr<CKeySection> Section(double station, int type, const std::string& name, int points = 4) {
    auto ks = std::make_unique<CKeySection>(station, type, name);
    auto pl = std::make_unique<CPolyLine>(1, 0, 1);
    for (int i = 1; i <= points; ++i) pl->AddSectPoint(std::make_unique<CSectPoint>(double(i), 1, 0.1 * i, 0.2 * i));
    ks->GetPolyLineList()->push_back(std::move(pl));
    ks->MergeAllPolyLines();
    return ks;
}

// Line 1 "Viaduct" of type 3 with an axis, an alignment, sections and a traffic line and load.
std::unique_ptr<CStructure> MakeViaduct() {
    auto s = std::make_unique<CStructure>(2);
    s->SetNo(1);
    s->SetName("Viaduct");
    s->SetConcrCode(101);
    s->SetSteelCode(201);
    auto line = std::make_unique<CRefLine>(1, "Viaduct", 3);
    line->SetLinjePaalegg(1);
    line->SetLimitPlot(1);
    line->SetStationMinPlot(-5.0);
    line->SetStationMaxPlot(55.0);
    auto axis = std::make_unique<CAxis>(1, "A1", 100.0);
    axis->SetVerRefLineNo(2);
    line->AddAxis(std::move(axis));
    line->AddHorSegment(std::make_unique<CHorSegment>(1, nullptr, 1, 0.0, 0.0, 0.0, 50.0, 50.0, 0.0, 0.0, 0.0, 0.0));
    // The second segment starts where the first ends, at station 50, and is of type 2 with the
    // radius 500 at both ends, so it comes back equal to what was written. An arc with unequal
    // radii would not, since the record keeps the start radius in both fields.
    line->AddHorSegment(
        std::make_unique<CHorSegment>(2, nullptr, 2, 50.0, 50.0, 0.0, 100.0, 99.0, 10.0, 500.0, 500.0, 0.0));
    line->AddVerSegment(std::make_unique<CVerSegment>(1, nullptr, 1, 0.0, 10.0, 40.0, 12.0, 0.0));
    // Type 5 is chosen because a radius cannot give it back: a base written without the extension
    // would return a curve like this one as type 2. Finding 5 after a retrieval therefore shows
    // that the type itself was stored.
    line->AddVerSegment(std::make_unique<CVerSegment>(2, nullptr, 5, 40.0, 12.0, 80.0, 11.0, 3000.0));
    // The segments are built without a line number, so each gets number 1 here; the sections below
    // get theirs before they are added.
    for (const auto& h : *line->GetHorSegList()) h->SetRefLineNo(1);
    for (const auto& v : *line->GetVerSegList()) v->SetRefLineNo(1);
    // Stations on both sides of zero matter: the base keeps them in another order than the line
    // does, and four ascending positive stations would not show the difference.
    for (double st : {-10.0, -5.0, 0.0, 10.0}) {
        auto ks = Section(st, 1, vx::Format("S%g", st));
        ks->SetRefLineNo(1);
        line->AddKeySection(std::move(ks));
    }
    s->AddRefLine(std::move(line), 0);
    auto traf = std::make_unique<CTrafLine>();
    traf->SetTrafLineNo(1);
    traf->SetName("Lane");
    traf->SetPosCount(6);
    for (int i = 1; i <= 3; ++i)
        traf->GetTrafLineInpList()->push_back(std::make_unique<CTrafLineInp>(i, i + 2, 1, 2, 0.5));
    traf->GetTrafLineElemList()->push_back(std::make_unique<CTrafLineElem>(4, 2));
    s->AddTrafLine(std::move(traf));
    auto load = std::make_unique<CTrafLoad>();
    load->SetTrafLoadNo(1);
    load->SetTrafLineNo(1);
    load->SetName("LM1");
    load->SetPrintTrafLoad(1);
    load->SetStrPrintTrafLoad("1-3");
    load->SetPrintLc(2);
    load->GetTrafTrackList()->push_back(
        std::make_unique<CTrafTrack>(1, 1, 2, 1.5, -1.5, 9.0, 300.0, 300.0, 0.0, 1.2, 2.0));
    s->AddTrafLoad(std::move(load));
    return s;
}

// Gives each test a temporary folder and a replaceable disk layer under the units that base number
// 1 uses. The layer is handed over by address, so TearDown takes it away again before the member
// `disk` is destroyed.
class RefLineBaseTest : public ::testing::Test {
protected:
    void SetUp() override { base_test::SetLayer(&disk, kFirstUnit, 6); }
    void TearDown() override {
        base_test::SetLayer(nullptr, kFirstUnit, 6);
        base_test::ResetUnits(kFirstUnit, 30);
    }
    // The result has a base number but neither a name nor an open file; the caller adds the name
    // and opens it, or hands it to a writer that takes the stem.
    static std::unique_ptr<CVexaBase> Binding(int app = 2) {
        auto b = std::make_unique<CVexaBase>(app);
        b->SetBaseNo(1);
        return b;
    }
    // Returns void because a fatal gtest assertion may only stand in a function that does. A
    // failed write ends this helper and marks the test as failed, but the calling test goes on
    // with its next statement.
    static void WriteBase(CStructure& s, const std::string& stem) {
        auto b = Binding();
        ASSERT_TRUE(WriteProjectToNewBase(*b, s, stem)) << b->LastError();
    }
    // A base of its own for transfers driven one by one.
    std::unique_ptr<CVexaBase> NewBase(const std::string& name, int app = 2) {
        auto b = Binding(app);
        // A non-fatal check, since the function returns a value; the binding is handed out even
        // when the base did not open.
        EXPECT_TRUE(b->OpenNewBase(dir / name));
        return b;
    }
    TempFolder dir;
    CvFaultyFileIo disk;
};

// Compares stored words with the values they must hold. A double takes two words, the low half
// first: the axis station 100.0 gives 0 in word 4 and 0x40590000 in word 5. Texts are packed four
// characters to a word with the first in the low byte, so "A1" reads as 0x00003141.
TEST_F(RefLineBaseTest, RecordsHoldTheirWordsThroughTheHandle) {
    auto b = NewBase("words");
    CqStructure& q = *b->GetQuaPtr();

    CRefLine line(1, "Viaduct", 3);
    line.SetLinjePaalegg(1);
    ASSERT_EQ(b->RefLineInBase(0, CVexaBase::kWrite, 1, &line), 1);
    std::vector<int32_t> w = ObjectWords(q, 2, 1, 1, 0.0, 0, 236);
    ASSERT_EQ(w.size(), 182u);
    for (const auto& [k, v] : std::vector<std::pair<int, uint32_t>>{
             {0, 1}, {1, 1}, {3, 3}, {4, 0x64616956}, {5, 0x00746375}, {160, 0}, {161, 0x3FF00000}})
        EXPECT_EQ(RecordWord(w, k), v) << "line word " << k;

    CAxis axis(1, "A1", 100.0);
    axis.SetVerRefLineNo(2);
    ASSERT_EQ(b->AxisInBase(0, CVexaBase::kWrite, 1, 1, &axis), 1);
    w = ObjectWords(q, 3, 1, 1, 0.0, 1, 237);
    ASSERT_EQ(w.size(), 36u);
    for (const auto& [k, v] :
         std::vector<std::pair<int, uint32_t>>{{2, 1}, {4, 0}, {5, 0x40590000}, {6, 0x00003141}, {22, 2}})
        EXPECT_EQ(RecordWord(w, k), v) << "axis word " << k;

    // An arc keeps its start radius in both radius fields, whatever its end radius holds.
    CHorSegment first(1, nullptr, 1, 0.0, 0.0, 0.0, 10.0, 10.0, 0.0, 0.0, 0.0, 0.0);
    // The start radius is 500 and the end radius 0 on purpose: if the writer copied the end radius
    // as it stands, the segment would read back with 0 instead of 500.
    CHorSegment arc(2, nullptr, 2, 10.0, 10.0, 0.0, 20.0, 0.0, 0.0, 500.0, 0.0, 0.0);
    ASSERT_EQ(b->HorSegmentInBase(0, CVexaBase::kWrite, 1, 1, &first), 1);
    ASSERT_EQ(b->HorSegmentInBase(0, 25, 1, 1, &arc), 1);
    std::vector<std::unique_ptr<CHorSegment>> hor;
    ASSERT_EQ(b->RetrieveHorSegmentList(0, 1, 1, &hor, 0, nullptr), 1) << b->LastError();
    ASSERT_EQ(hor.size(), 2u);  // k stored elements give k segments
    EXPECT_EQ(hor[1]->GetType(), 2);
    EXPECT_EQ(hor[1]->GetEndR(), 500.0);
    EXPECT_EQ(hor[1]->GetStartStation(), 10.0);

    // A section point: its attribute, a circle's radius, and op 0 setting only that radius.
    auto ks = Section(5.0, 1, "P");
    // Index 1 of the list is point number 2, and the keys below use the number, not the index. Its
    // neighbour, point 3, is read first to check the point number, which is itself a double: 3.0
    // gives 0 and 0x40080000 in words 6 and 7.
    CSectPoint* circle = ks->GetPolyLineList()->front()->GetSectPointList()->at(1).get();
    circle->SetElemType(1);
    circle->SetCircleRadius(0.25);
    ASSERT_EQ(b->KeySectionInBase(0, CVexaBase::kWrite, 1, 1, ks.get()), 1);
    w = PointWords(q, 1, 5.0, 1, 3.0);
    ASSERT_EQ(w.size(), 160u);
    EXPECT_EQ(RecordWord(w, 6), 0u);
    EXPECT_EQ(RecordWord(w, 7), 0x40080000u);
    w = PointWords(q, 1, 5.0, 1, 2.0);
    ASSERT_EQ(w.size(), 160u);
    EXPECT_EQ(RecordWord(w, 18), 0u);
    EXPECT_EQ(RecordWord(w, 19), 0x3FD00000u);
    // The probe carries the key of the stored point 2 but other coordinates. Had the get filled in
    // the whole point, x and y would come back as 0.2 and 0.4 instead of 7 and 8.
    CSectPoint probe(2.0, 1, 7.0, 8.0);
    ASSERT_EQ(b->SectPointInBase(0, CVexaBase::kGet, 1, 1, 5.0, 1, &probe), 1);
    EXPECT_EQ(probe.GetCircleRadius(), 0.25);
    EXPECT_EQ(probe.GetX(), 7.0);
    EXPECT_EQ(probe.GetY(), 8.0);

    // Three input rows under 1, 2, 3, each with 0.0 at words 10/11.
    CTrafLine traf;
    traf.SetTrafLineNo(3);
    for (int i = 0; i < 3; ++i)
        traf.GetTrafLineInpList()->push_back(std::make_unique<CTrafLineInp>(10 + i, 20, 1, 2, 0.5));
    ASSERT_EQ(b->TrafLineInBase(0, CVexaBase::kWrite, 1, &traf), 1);
    // The row key comes from the place in the list, not from a field of the object. The first
    // object holds 10 and is stored under row 1, so word 2 is 1 and word 3 is 9 + 1.
    for (int row = 1; row <= 3; ++row) {
        const std::vector<int32_t> r = ObjectWords(q, 63, 1, 3, 0.0, row, FindRecordKind(63)->attribute);
        // Word 11 lies at index 12 of the vector because the length word comes first, so at least
        // 13 entries are needed before the checks below may index.
        ASSERT_GT(r.size(), 12u) << row;
        EXPECT_EQ(RecordWord(r, 2), static_cast<uint32_t>(row));
        EXPECT_EQ(RecordWord(r, 3), static_cast<uint32_t>(9 + row));
        EXPECT_EQ(RecordWord(r, 10), 0u);
        EXPECT_EQ(RecordWord(r, 11), 0u);
    }

    // Position texts: word counts 11 + ceil(L / 4), read back exactly.
    const std::pair<std::string, int32_t> texts[] = {{"", 11}, {"12345678", 13}, {"123456789", 14}};
    int result = 0;
    for (const auto& [text, count] : texts) {
        SCOPED_TRACE(text);
        std::string t = text;
        // Each text gets a result number of its own, 1 to 3, so that no record replaces another
        // and the count read below belongs to the text just written.
        ++result;
        ASSERT_EQ(b->TrafTrackPosResInBase(0, CVexaBase::kWrite, 1, 7, 0.5, 1, 1, result, &t), 1);
        char memid[24] = {};
        int codelen = 0, prefixlen = 0;
        q.QuObjIDConstructModel(56, 1, 1, 7, 0.5, 1, 1, result, &codelen, &prefixlen, memid);
        ASSERT_TRUE(q.QuFindAndReadObjectWithMemID(memid));
        long len = 0;
        ASSERT_TRUE(q.QuFindAttrType(1, FindRecordKind(56)->attribute, &len));
        EXPECT_EQ(len, count);
        // Starts non-empty so that the first case means something: for the empty text the get has
        // to clear the string, not just leave it alone.
        std::string back = "old";
        ASSERT_EQ(b->TrafTrackPosResInBase(0, CVexaBase::kGet, 1, 7, 0.5, 1, 1, result, &back), 1);
        EXPECT_EQ(back, text);
    }
    // Ends this base before the loop below opens others under the same base number.
    b->DiscardNewBase();

    // Type 2600 replaced by 13 for application 4 only.
    for (int app : {4, 2}) {
        SCOPED_TRACE(app);
        auto c = NewBase(vx::Format("app%d", app), app);
        auto ks = Section(12.5, 2600, "K");
        ASSERT_EQ(c->KeySectionInBase(0, CVexaBase::kWrite, 1, 0, ks.get()), 1);
        CqStructure& r = *c->GetQuaPtr();
        const std::vector<int32_t> k = ObjectWords(r, 4, 1, 0, 12.5, 0, 238);
        ASSERT_EQ(k.size(), 272u);
        // For application 4 the replacement 13 goes into word 24 and the original 2600 is kept in
        // word 4; for application 2 word 24 holds 2600 itself and word 4 stays 0. The reader needs
        // word 4 to undo the replacement, so both cases must give 2600 at the end.
        EXPECT_EQ(RecordWord(k, 24), app == 4 ? 13u : 2600u);
        EXPECT_EQ(RecordWord(k, 4), app == 4 ? 2600u : 0u);
        char memid[24] = {};
        int codelen = 0, prefixlen = 0;
        r.QuObjIDConstructModel(4, 1, 1, 0, 12.5, 0, 0, 0, &codelen, &prefixlen, memid);
        const unsigned char expect[10] = {0x5F, 0x43, 0x6F, 0x34, 0x00, 0x01, 0x00, 0x00, 0x40, 0x29};
        EXPECT_EQ(std::memcmp(memid, expect, 10), 0);
        for (int i = 10; i < 24; ++i) EXPECT_EQ(memid[i], 0) << i;
        // The reader gives the original type back to the applications that replace it.
        std::vector<std::unique_ptr<CKeySection>> read;
        ASSERT_EQ(c->RetrieveKeySectionList(0, 1, 0, &read), 1) << c->LastError();
        ASSERT_EQ(read.size(), 1u);
        EXPECT_EQ(read[0]->GetType(), 2600);
        c->CloseBase();
    }
}

TEST_F(RefLineBaseTest, ALineComesBackWholeWithItsSectionsInStationOrder) {
    auto s = MakeViaduct();
    // A temporary section is never stored; a name of 64 characters keeps its first 63.
    CRefLine* line = s->GetRefLinePtr(1);
    // Added to the source project before the write, so that its absence from the four sections
    // read back shows that the writer skipped it.
    auto temp = Section(20.0, 1, "T");
    temp->SetTemporaryFlag(1);
    line->AddKeySection(std::move(temp));
    // A point of the section's own list that no polyline holds.
    auto loose = std::make_unique<CSectPoint>(7.0, 9, 0.5, 0.25);
    loose->SetPointName("loose");
    loose->SetPointId(3);
    // Pushed after Section() has merged the polylines, so the point stands in the section's own
    // list alone, under polyline number 9, which the section does not have.
    line->GetKeySectionPtr(10.0)->GetSectPointList()->push_back(std::move(loose));
    const std::string longName(70, 'n');
    line->GetKeySectionList()->front()->SetName(longName);
    const std::string stem = dir / "viaduct";
    WriteBase(*s, stem);

    // Key order in the base: 0, 10, -5, -10.
    auto b = Binding();
    b->SetBaseName(stem + ".GDD");
    ASSERT_EQ(b->OpenVexaBase(), 1);
    CqStructure& q = *b->GetQuaPtr();
    KeySectionStruct rec{};
    rec.structure = 1;
    rec.key2 = 1;
    int mask[10] = {1, 1};
    long c1 = 1, c2 = 7001;
    std::vector<double> keyOrder;
    // Op 1 fetches the first section and op 2 each following one, until the call answers false.
    // The order expected is that of the raw bits of a double, sign bit first: 0 and 10 come before
    // the negatives, and -5 before -10 because its magnitude is smaller.
    for (int op = 1; q.QuObjKeySection(op, mask, &c1, &c2, &rec); op = 2) keyOrder.push_back(rec.key3);
    EXPECT_EQ(keyOrder, (std::vector<double>{0.0, 10.0, -5.0, -10.0}));
    // The reader gives the section its point outside the polylines back, with its own fields.
    std::vector<std::unique_ptr<CKeySection>> read;
    ASSERT_EQ(b->RetrieveKeySectionList(0, 1, 1, &read), 1) << b->LastError();
    ASSERT_EQ(read.size(), 4u);
    // Unlike the walk above, the retrieval sorts by station, so index 3 is the section at 10.0. It
    // has the four points of its polyline and the loose one, which comes last.
    const auto& own = *read[3]->GetSectPointList();
    ASSERT_EQ(own.size(), 5u);
    EXPECT_EQ(own.back()->GetPointName(), "loose");
    EXPECT_EQ(own.back()->GetPointId(), 3);
    EXPECT_EQ(own.back()->GetPLine(), 9);
    EXPECT_EQ(own.back()->GetX(), 0.5);
    b->CloseBase();

    CStructure t(2);
    t.SetNo(1);
    // The binding was closed above but keeps its base name, which is all the retrieval gets to
    // find the base. It is declared before `t` and so outlives it, and the pointer set here stays
    // valid for as long as `t` exists.
    t.SetDatabasePtr(b.get());
    ASSERT_EQ(t.RetrieveFromDbb(1, 20), 1) << b->LastError();
    b->CloseBase();
    CRefLine* back = t.GetRefLinePtr(1);
    ASSERT_NE(back, nullptr);
    std::vector<double> stations;
    for (const auto& ks : *back->GetKeySectionList()) stations.push_back(ks->GetStationNo());
    EXPECT_EQ(stations, (std::vector<double>{-10.0, -5.0, 0.0, 10.0}));
    EXPECT_EQ(back->GetKeySectionList()->front()->GetName(), longName.substr(0, 63));
    // The source is brought to what the base can hold before the comparison: 70 characters went in
    // and 63 come back, and the temporary section at 20.0 was left out. Without these two steps
    // Describe would differ for reasons that are correct.
    line->GetKeySectionList()->front()->SetName(longName.substr(0, 63));
    line->DeleteKeySection(line->GetKeySectionPtr(20.0));
    // The steps after reading recalculate the derived data on both alike.
    s->ReCalcAllRoadProfiles();
    s->ReCalcAllKeySections(0);
    for (CRefLine* l : *s->GetRefLineList()) l->RecalcChainedHorSegments();
    EXPECT_EQ(Describe(t, true), Describe(*s, true));
    EXPECT_EQ(back->GetVerSegList()->at(1)->GetType(), 5);
    EXPECT_EQ(t.GetTrafLoadPtr(1)->GetStrPrintTrafLoad(), "1-3");

}

// Writes a section of six points, then the same section at the same station with two. If the
// second write just updated the points it was given, points 3 to 6 of the first would still be
// found under the polyline.
TEST_F(RefLineBaseTest, ARewrittenPolyLineKeepsNoStalePoint) {
    auto b = NewBase("poly");
    auto ks = Section(3.0, 1, "R", 6);
    ASSERT_EQ(b->KeySectionInBase(0, CVexaBase::kWrite, 1, 1, ks.get()), 1);
    ks->GetPolyLineList()->front()->GetSectPointList()->resize(2);
    // The section owns a point list apart from that of the polyline, so after the cut the two are
    // merged again; otherwise the section would still list points that its polyline no longer has.
    ks->MergeAllPolyLines();
    ASSERT_EQ(b->KeySectionInBase(0, CVexaBase::kWrite, 1, 1, ks.get()), 1) << b->LastError();
    std::vector<std::unique_ptr<CSectPoint>> points;
    std::vector<std::unique_ptr<CPolyLine>> polys;
    ASSERT_EQ(b->RetrievePolyLineList(0, 1, 1, 3.0, &polys), 1) << b->LastError();
    ASSERT_EQ(polys.size(), 1u);
    EXPECT_EQ(polys[0]->GetSectPointList()->size(), 2u);
    b->DiscardNewBase();
}

// Objects written one by one leave no vertical types behind, so the reader derives them. The
// radius 0.0005 counts as none and gives type 1, while 2000 gives type 2. The small value is there
// to show that the reader compares with a tolerance and not with exact zero.
TEST_F(RefLineBaseTest, WithoutTheExtensionVerticalTypesComeFromTheRadius) {
    auto b = NewBase("plain");
    CRefLine line(1, "L", 1);
    ASSERT_EQ(b->RefLineInBase(0, CVexaBase::kWrite, 1, &line), 1);
    CHorSegment h(1, nullptr, 1, 0.0, 0.0, 0.0, 100.0, 100.0, 0.0, 0.0, 0.0, 0.0);
    ASSERT_EQ(b->HorSegmentInBase(0, CVexaBase::kWrite, 1, 1, &h), 1);
    CVerSegment v1(1, nullptr, 1, 0.0, 0.0, 50.0, 1.0, 0.0);
    v1.SetRadius(0.0005);
    CVerSegment v2(2, nullptr, 2, 50.0, 1.0, 100.0, 1.0, 2000.0);
    ASSERT_EQ(b->VerSegmentInBase(0, CVexaBase::kWrite, 1, 1, &v1), 1);
    ASSERT_EQ(b->VerSegmentInBase(0, 25, 1, 1, &v2), 1);
    ObjList<CRefLine> lines;
    ASSERT_EQ(b->RetrieveRefLineList(0, 1, &lines), 1) << b->LastError();
    ASSERT_EQ(lines.GetCount(), 1);
    const CVerSegmentList& ver = *lines.GetHead()->GetVerSegList();
    ASSERT_EQ(ver.size(), 2u);
    EXPECT_EQ(ver[0]->GetType(), 1);
    EXPECT_EQ(ver[1]->GetType(), 2);
    b->DiscardNewBase();
}

TEST_F(RefLineBaseTest, ACorruptedBaseLeavesTheProjectUnchanged) {
    struct Row {
        const char* what;
        // A row uses one of the two functions and leaves the other null, which the loop tests
        // before it calls. `make` spoils the project, and the write still has to succeed, so the
        // refusal tested is that of the reader; `damage` is for what a project cannot express.
        std::function<void(CStructure&)> make;     // before writing
        std::function<void(CqStructure&)> damage;  // the base open
        const char* message;
    };
    const Row rows[] = {
        {"a section point under other polyline keys", nullptr,
         [](CqStructure& q) {
             // Reading the point also leaves it current, and the update below writes to that same
             // point. The value goes back with its length unchanged, so the only thing wrong is
             // the copy of the polyline number inside the record. Byte 16 is word 4, and the
             // length word shifts it to index 5.
             std::vector<int32_t> w = PointWords(q, 1, 0.0, 1, 2.0);
             ASSERT_EQ(w.size(), 160u);
             w[5] = 9;  // the polyline number at byte 16
             ASSERT_TRUE(q.QlUpdateLargeAttr(2, 240, static_cast<long>(w.size()), w.data()));
         },
         "are not those of its polyline"},
        {"horizontal segment type 7", [](CStructure& s) { s.GetRefLinePtr(1)->GetHorSegList()->at(0)->SetType(7); },
         nullptr, "the horizontal segment 1 of reference line 1: its type 7"},
        {"a station NaN",
         [](CStructure& s) {
             s.GetRefLinePtr(1)->GetAxisList()->at(0)->SetStationNo(std::numeric_limits<double>::quiet_NaN());
         },
         nullptr, "the axis 1 of reference line 1: its station is not a number"},
        {"a traffic-line element of number 0",
         [](CStructure& s) {
             s.GetTrafLinePtr(1)->GetTrafLineElemList()->push_back(std::make_unique<CTrafLineElem>(0, 1));
         },
         nullptr, "the element 0 of traffic line 1: its element number 0"},
    };
    const std::string stem = dir / "bad";
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        auto s = MakeViaduct();
        if (row.make) row.make(*s);
        WriteBase(*s, stem);
        if (row.damage) {
            auto b = Binding();
            b->SetBaseName(stem + ".GDD");
            ASSERT_EQ(b->OpenVexaBase(), 1);
            row.damage(*b->GetQuaPtr());
            b->CloseBase();
        }
        CStructure p(2);
        p.SetNo(1);
        p.SetName("Kept");
        p.AddRefLine(std::make_unique<CRefLine>(4, "Kept", 1), 0);
        const std::vector<std::string> before = Describe(p, true);
        auto b = Binding();
        b->SetBaseName(stem + ".GDD");
        p.SetDatabasePtr(b.get());
        // Answers any message box at once so that a refused retrieval cannot wait for a user. The
        // checks up to the restoring call are non-fatal ones, so the old handler is put back even
        // when the retrieval gives an unexpected answer.
        auto old = vx::SetMessageBoxHandler([](const std::string&, const std::string&, unsigned) { return vx::IDOK; });
        EXPECT_EQ(p.RetrieveFromDbb(1, 20), 0);
        vx::SetMessageBoxHandler(std::move(old));
        b->CloseBase();
        EXPECT_EQ(Describe(p, true), before);
        EXPECT_NE(b->LastError().find(row.message), std::string::npos) << b->LastError();
        // Each row writes the same stem through the same units, so the units are reset and the
        // disk layer is put in place again before the next row starts.
        base_test::ResetUnits(kFirstUnit, 6);
        base_test::SetLayer(&disk, kFirstUnit, 6);
    }

    // A position text whose length is above its stored value.
    auto b = NewBase("text");
    std::string t = "abcd";
    ASSERT_EQ(b->TrafTrackPosResInBase(0, CVexaBase::kWrite, 1, 7, 0.5, 1, 1, 1, &t), 1);
    CqStructure& q = *b->GetQuaPtr();
    char memid[24] = {};
    int codelen = 0, prefixlen = 0;
    q.QuObjIDConstructModel(56, 1, 1, 7, 0.5, 1, 1, 1, &codelen, &prefixlen, memid);
    ASSERT_TRUE(q.QuFindAndReadObjectWithMemID(memid));
    const int attribute = FindRecordKind(56)->attribute;
    long len = 0;
    ASSERT_TRUE(q.QuFindAttrType(1, attribute, &len));
    std::vector<int32_t> w(static_cast<size_t>(len), 0);
    ASSERT_TRUE(q.QuReadCurrLargeAttr(len, w.data()));
    // The text "abcd" has length 4 and takes one word after the 11 fixed ones, 12 in all. A
    // claimed length of 44 would need 11 text words, so the reader has to compare the length with
    // the stored size before it copies. Byte 36 is word 9, at index 10 behind the length word.
    w[10] += 40;  // L at byte 36
    ASSERT_TRUE(q.QlUpdateLargeAttr(1, attribute, len, w.data()));
    std::string back = "kept";
    EXPECT_EQ(b->TrafTrackPosResInBase(0, CVexaBase::kGet, 1, 7, 0.5, 1, 1, 1, &back), 0);
    // A refused get leaves the caller's string as it was; it is neither cleared nor partly filled.
    EXPECT_EQ(back, "kept");
    EXPECT_NE(b->LastError().find("the position result 1 of track 1 of traffic load 1 at 0.5 of element 7 does "
                                  "not read"),
              std::string::npos)
        << b->LastError();
    b->DiscardNewBase();
}

}  // namespace
