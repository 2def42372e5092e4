// The command-text writer's lines of the parts the design data hangs on a key section:
// reinforcement groups and their amounts, shear reinforcement with its amounts and points, tendon
// groups and their amounts, sub-areas, shear areas and torsion areas. The key sections come from
// command lines; the parts are added through the classes' own functions, since no command makes
// them yet (the interpreter refuses these lines as not available yet, which is checked here too).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "design/PrestGroup.h"
#include "design/ReinfGroup.h"
#include "design/ShearArea.h"
#include "design/ShearReinf.h"
#include "design/SubArea.h"
#include "design/TorsionArea.h"
#include "geometry/KeySection.h"
#include "geometry/RefLine.h"
#include "platform/Clock.h"
#include "tests/support/CommandFixture.h"

namespace {

namespace fs = std::filesystem;

class AsciiWriterPartsTest : public CommandFixture {
protected:
    void SetUp() override {
        CommandFixture::SetUp();
        vx::SetClock([] { return vx::LocalTime{2026, 12, 14, 9, 5, 3}; });
        m_model->SetConcrCode(101);
        m_model->SetSteelCode(201);
        m_model->CreateDefaultContents(2, 0);
        // Key sections of the types 11, 12, 13 and 20 at stations 10, 20, 30 and 40.
        ASSERT_EQ(0, Run("REFLINE, 1, 1, \"Line\"\r\nRFLHORI, 1, 1, 1, 0, 0, 0, 100, 100, 0\r\n"
                         "XSECT, 1, 10, 11, CONCR, 1, 1, 1, \"Box\"\r\nXSECT, 1, 20, 12, CONCR, 1, 1, 1, \"Tube\"\r\n"
                         "XSECT, 1, 30, 13, CONCR, 1, 1, 1, \"General\"\r\nXSECT, 1, 40, 20, \"Steel\"\r\n"))
            << m_messages;
    }
    void TearDown() override {
        vx::SetClock({});
        CommandFixture::TearDown();
    }
    CKeySection& Ks(double station) {
        CKeySection* ks = m_model->GetKeySectionPtr(1, station);
        EXPECT_NE(ks, nullptr) << station;
        return *ks;
    }
    // The lines of one section, without its header.
    std::string Lines(int command) {
        std::string out;
        m_model->GenerateAscii(command, out, 0, -1, -1);
        return out;
    }
    CReinfGroup& AddGroup(double station, int no, const std::string& name) {
        auto g = std::make_unique<CReinfGroup>();
        g->SetNo(no);
        g->SetName(name);
        g->SetReinfMatParNo(1);
        g->SetReinfDesParNo(1);
        g->SetReinfTypeNo(5);
        CReinfGroup& ref = *g;
        Ks(station).AddReinfGroup(std::move(g));
        return ref;
    }
    CPrestGroup& AddTendonGroup(double station, int no, int type) {
        auto g = std::make_unique<CPrestGroup>();
        g->SetNo(no);
        g->SetType(type);
        g->SetName("T" + std::to_string(no));
        g->SetKeySection(&Ks(station));
        CPrestGroup& ref = *g;
        Ks(station).AddPrestGroup(std::move(g));
        return ref;
    }
    CSubArea& AddSubArea(int no, int type, std::initializer_list<double> points) {
        auto a = std::make_unique<CSubArea>(&Ks(10));
        a->SetNo(no);
        a->SetType(type);
        for (double p : points) a->AddSectPoint(1, p, 0);
        CSubArea& ref = *a;
        Ks(10).AddSubArea(std::move(a));
        return ref;
    }
};

// RE by key-section type (type 20 has no RE line) and REAS for every group, with and without
// candidate types; a non-integral cover and rotation are written as the shortest text that reads
// back, and RE carries the crack flag whatever the code.
TEST_F(AsciiWriterPartsTest, ReinforcementGroupLinesFollowTheKeySectionType) {
    CReinfGroup& face = AddGroup(10, 1, "Top");
    face.SetFaceCodes(1, 2);
    face.SetCover1(50), face.SetCover2(45), face.SetLatCover1(40), face.SetLatCover2(35);
    face.SetEffThick(200), face.SetLatLocCode(1);
    CReinfGroup& bottom = AddGroup(10, 2, "Bottom \"B\"");
    bottom.SetFaceCodes(2, 2);
    bottom.SetCrackFlag(0);
    bottom.SetReinfTypeLock(1);
    for (int t : {5, 6, 7}) bottom.AddReinfTypeNo(t);
    CReinfGroup& arc = AddGroup(20, 3, "Arc");
    arc.SetStartSect(0), arc.SetEndSect(180), arc.SetFaceConnection(1), arc.SetSectEdgeCode(2);
    arc.SetCover1(37.5), arc.SetEffThick(150), arc.SetLatLocCode(2), arc.SetRotation(0.25);
    CReinfGroup& points = AddGroup(30, 4, "Points");
    points.SetPointNo1(11), points.SetPointNo2(12.5), points.SetCover1(50), points.SetCover2(50);
    points.SetLatCover1(30), points.SetLatCover2(30), points.SetEffThick(250), points.SetLatLocCode(3);
    AddGroup(40, 5, "Steel");

    const char* re = "RE, 1, 10.000, 1, 1, 2, 50, 45, 40, 35, 200, 1, 0, 1, \"Top\"\r\n"
                     "RE, 1, 10.000, 2, 2, 2, 0, 0, 0, 0, 0, 0, 0, 0, \"Bottom \"\"B\"\"\"\r\n"
                     "RE, 1, 20.000, 3, 0, 180, 1, 2, 37.5,, 150, 2, 0.25, 1, \"Arc\"\r\n"
                     "RE, 1, 30.000, 4, 11, 12.5, 50, 50, 30, 30, 250, 3, 0, 1, \"Points\"\r\n";
    const char* reas = "REAS, 1, 10.000, 1, 1, 1,, 5, 0\r\n"
                       "REAS, 1, 10.000, 2, 1, 1,, 5, 1, 5, 6, 7\r\n"
                       "REAS, 1, 20.000, 3, 1, 1,, 5, 0\r\n"
                       "REAS, 1, 30.000, 4, 1, 1,, 5, 0\r\n"
                       "REAS, 1, 40.000, 5, 1, 1,, 5, 0\r\n";
    for (int code : {101, 105}) {
        SCOPED_TRACE(code);
        m_model->SetConcrCode(code);
        EXPECT_EQ(Lines(1003), re);
        EXPECT_EQ(Lines(62), reas);
    }
}

// No line places a reinforcement group by coordinates: on any section type such a group is named as
// not written ("RE") and gets neither an RE nor a REAS line, rather than coming back as a face, arc
// or point group.
TEST_F(AsciiWriterPartsTest, ReinforcementGroupsByCoordinatesAreNamedAsNotWritten) {
    CReinfGroup& face = AddGroup(10, 1, "Top");
    face.SetFaceCodes(1, 2);
    for (double station : {10.0, 20.0, 30.0}) {
        CReinfGroup& g = AddGroup(station, 7, "Coord");
        g.SetType(2);
        g.SetX1(-0.15), g.SetY1(0.25), g.SetX2(0.15), g.SetY2(0.25), g.SetCover1(40);
    }
    std::vector<std::string> leftOut;
    const std::string text = m_model->GenerateAsciiText(1, 0, &leftOut);
    EXPECT_NE(std::find(leftOut.begin(), leftOut.end(), "RE"), leftOut.end());
    EXPECT_EQ(text.find("\"Coord\""), std::string::npos);
    EXPECT_EQ(Lines(1003), "RE, 1, 10.000, 1, 1, 2, 0, 0, 0, 0, 0, 0, 0, 1, \"Top\"\r\n");
    EXPECT_EQ(Lines(62), "REAS, 1, 10.000, 1, 1, 1,, 5, 0\r\n");
}

// SHRE per shear reinforcement, SHREAS for each one a SHREAS line reached; SHREPT per point, its two numbers in the order the
// command reads them (second, first) and its coordinates in mm.
TEST_F(AsciiWriterPartsTest, ShearReinforcementLines) {
    auto add = [&](int no, const std::string& name) -> CShearReinf& {
        auto r = std::make_unique<CShearReinf>();
        r->SetNo(no);
        r->SetName(name);
        r->SetReinfMatParNo(2);
        r->SetReinfDesParNo(3);
        r->SetShearReinfTypeNo(12);
        CShearReinf& ref = *r;
        Ks(10).AddShearReinf(std::move(r));
        return ref;
    };
    CShearReinf& web = add(1, "Web");
    web.SetShearReinfTypeLock(1);
    for (int t : {12, 14}) web.AddShearReinfType(t);
    const double p1[5] = {7, 1, 0.1, 0.2, 0}, p2[5] = {8, 1, 0.0125, -0.35, 0};
    web.AddReinfPoint(p1);
    web.AddReinfPoint(p2);
    add(2, "Flange");
    // As SHRE alone makes it: a SHREAS line would read back with type 1 as a candidate.
    auto plain = std::make_unique<CShearReinf>();
    plain->SetNo(3);
    plain->SetName("Plain");
    Ks(10).AddShearReinf(std::move(plain));

    EXPECT_EQ(Lines(63), "SHRE, 1, 10.000, 1,, \"Web\"\r\nSHRE, 1, 10.000, 2,, \"Flange\"\r\n"
                         "SHRE, 1, 10.000, 3,, \"Plain\"\r\n");
    EXPECT_EQ(Lines(64), "SHREAS, 1, 10.000, 1, 2, 3,, 12, 1, 12, 14\r\nSHREAS, 1, 10.000, 2, 2, 3,, 12, 0\r\n");
    EXPECT_EQ(Lines(1006), "SHREPT, 1, 10.000, 1, 1, 7, 100, 200\r\nSHREPT, 1, 10.000, 1, 1, 8, 12.5, -350\r\n");
}

// TE by group type and key-section type, the crack flag and the tendon type closing every line under
// every code (15 values), each group as the line it is written with makes it: a placement the
// section's type has no form for (an arc on a rectangle, a face on a circle or on a key section of
// type 20) is written with its placement fields empty, as the command reads none; a face group
// between points of other polylines, and a line with two covers of its own, are TEND lines; a
// group that neither line makes again (an arc on a rectangle with an arc's fields) has no line.
TEST_F(AsciiWriterPartsTest, TendonGroupLinesByTypeAndCode) {
    for (double station : {10.0, 20.0, 30.0}) {
        CPrestGroup& face = AddTendonGroup(station, 1, 1);
        if (station == 10.0) face.SetFaceCodes(1, 2);
        if (station == 30.0) face.SetPointNo1(3), face.SetPointNo2(4);
        if (station != 20.0) face.SetCover1(100), face.SetCover2(90), face.SetLatCover1(60), face.SetLatCover2(70);
        face.SetEffThick(300), face.SetLatLocCode(1), face.SetCrackFlag(1), face.SetTenType(0);
        CPrestGroup& line = AddTendonGroup(station, 2, 2);
        line.SetX1(-0.5), line.SetY1(0.1), line.SetX2(0.5), line.SetY2(0.12345), line.SetCover1(80), line.SetCover2(80);
        line.SetEffThick(250), line.SetLatLocCode(2), line.SetTenType(1);
        CPrestGroup& circle = AddTendonGroup(station, 3, 3);
        if (station == 20.0) {
            circle.SetStartSect(0), circle.SetEndSect(360), circle.SetFaceConnection(1), circle.SetCover1(120);
            circle.SetCover2(120), circle.SetLatCover1(9), circle.SetLatCover2(9);
        }
        circle.SetEffThick(200), circle.SetLatLocCode(3);
    }
    CPrestGroup& between = AddTendonGroup(30, 5, 1);
    between.SetPolyLineNo1(2), between.SetPointNo1(1), between.SetPolyLineNo2(2), between.SetPointNo2(3);
    between.SetPolyLineNo3(-1), between.SetPointNo3(-1), between.SetCover1(50), between.SetCover2(60);
    between.SetLatCover1(70), between.SetLatCover2(80), between.SetEffThick(400);
    CPrestGroup& apart = AddTendonGroup(30, 6, 2);
    apart.SetX1(1), apart.SetY1(2), apart.SetX2(3), apart.SetY2(4), apart.SetCover1(50), apart.SetCover2(60);
    CPrestGroup& lost = AddTendonGroup(10, 7, 3);
    lost.SetStartSect(30), lost.SetEndSect(90);
    AddTendonGroup(40, 4, 1);

    const char* const lines =
        "TE, 1, 10.000, 1, 1, 1, 2, 100, 90, 60, 70, 300, 1, 1, 0, \"T1\"\r\n"
        "TE, 1, 10.000, 2, 2, -0.500, 0.100, 0.500, 0.12345, 80,, 250, 2, 0, 1, \"T2\"\r\n"
        "TE, 1, 10.000, 3, 3,,,,,,, 200, 3, 0, 0, \"T3\"\r\n"
        "TE, 1, 20.000, 1, 1,,,,,,, 300, 1, 1, 0, \"T1\"\r\n"
        "TE, 1, 20.000, 2, 2, -0.500, 0.100, 0.500, 0.12345, 80,, 250, 2, 0, 1, \"T2\"\r\n"
        "TE, 1, 20.000, 3, 3, 0, 360, 1, 0, 120,, 200, 3, 0, 0, \"T3\"\r\n"
        "TE, 1, 30.000, 1, 1, 3, 4, 100, 90, 60, 70, 300, 1, 1, 0, \"T1\"\r\n"
        "TE, 1, 30.000, 2, 2, -0.500, 0.100, 0.500, 0.12345, 80,, 250, 2, 0, 1, \"T2\"\r\n"
        "TE, 1, 30.000, 3, 3,,,,,,, 200, 3, 0, 0, \"T3\"\r\n"
        "TEND, 1, 30.000, 5, 1, 2, 1, 2, 3, 50, 60, 70, 80, 400, 0, 0, 0, \"T5\"\r\n"
        "TEND, 1, 30.000, 6, 2, 1.000, 2.000, 3.000, 4.000, 50, 60, 0, 0, 0, 0, 0, 0, \"T6\"\r\n"
        "TE, 1, 40.000, 4, 1,,,,,,, 0, 0, 0, 0, \"T4\"\r\n";
    for (int code : {101, 105}) {
        SCOPED_TRACE(code);
        m_model->SetConcrCode(code);
        const std::string te = Lines(1007);
        EXPECT_EQ(te, lines);
        // Values after the keyword: commas of the first line plus one.
        const std::string first = te.substr(0, te.find("\r\n"));
        EXPECT_EQ(std::count(first.begin(), first.end(), ','), 15) << first;
    }
    // The lines read back to the groups, the TEND ones too.
    std::string text = lines, messages;
    for (double station : {10.0, 20.0, 30.0, 40.0})
        while (!Ks(station).GetPrestGroupList()->empty()) Ks(station).GetPrestGroupList()->pop_back();
    ASSERT_EQ(m_model->CommandConvert(&text, &messages, 0), 0) << messages;
    EXPECT_EQ(Lines(1007), lines);
    ASSERT_NE(Ks(30).GetPrestGroupPtr(5), nullptr);
    EXPECT_EQ(Ks(30).GetPrestGroupPtr(5)->GetPolyLineNo1(), 2);
    auto again = std::make_unique<CPrestGroup>();
    again->SetNo(7), again->SetType(3), again->SetName("T7"), again->SetKeySection(&Ks(10));
    again->SetStartSect(30), again->SetEndSect(90);
    Ks(10).AddPrestGroup(std::move(again));
    EXPECT_EQ(Lines(1007), lines);

    // TEAS by how the amount is given; a group of neither description has no line.
    CPrestGroup& cables = *Ks(40).GetPrestGroupPtr(4);
    cables.SetPrestMatParNo(1), cables.SetPrestDesParNo(2), cables.SetEpssi(0.005), cables.SetDuctDiam(60);
    cables.SetDescription(1), cables.SetNumOfCables(3), cables.SetPrestArea(150);
    CPrestGroup& area = *Ks(10).GetPrestGroupPtr(1);
    area.SetPrestMatParNo(1), area.SetPrestDesParNo(1), area.SetEpssi(0.00625), area.SetDuctDiam(72.5);
    area.SetDescription(2), area.SetPrestArea(1200.25), area.SetCrackSpacing(150);
    const std::string teas = Lines(67);
    EXPECT_EQ(teas, "TEAS, 1, 10.000, 1, 1, 1, 6.25, 72.5, 2, 1200.25, 150\r\n"
                    "TEAS, 1, 40.000, 4, 1, 2, 5.00, 60, 1, 3, 150.0\r\n");
}

// SUBAR with and without given corners, for code 105 (strut angle) and another code; a sub-area
// without points ends in four commas or in its fourth corner.
TEST_F(AsciiWriterPartsTest, SubAreaShearAndTorsionAreaLines) {
    CSubArea& web = AddSubArea(1, 3, {1, 2, 14, 15, 9});
    web.SetPointAIndex(0), web.SetPointBIndex(1), web.SetPointCIndex(2), web.SetPointDIndex(4);
    web.SetCornerFlag(1);
    CSubArea& flange = AddSubArea(2, 2, {3, 4, 5, 6.5});
    flange.SetStrutAngle(21.8);
    CSubArea& empty = AddSubArea(3, 0, {});
    empty.SetStrutAngle(-1);
    CSubArea& given = AddSubArea(4, 4, {});
    given.SetCornerFlag(1);

    m_model->SetConcrCode(101);
    EXPECT_EQ(Lines(1005), "SUBAR, 1, 10.000, 1, 3, 1, 2, 14, 9, 1, 2, 14, 15, 9\r\n"
                           "SUBAR, 1, 10.000, 2, 2,,,,, 3, 4, 5, 6.5\r\n"
                           "SUBAR, 1, 10.000, 3, 0,,,,\r\n"
                           "SUBAR, 1, 10.000, 4, 4, 0, 0, 0, 0\r\n");
    m_model->SetConcrCode(105);
    EXPECT_EQ(Lines(1005), "SUBAR, 1, 10.000, 1, 3, 30.0, 1, 2, 14, 9, 1, 2, 14, 15, 9\r\n"
                           "SUBAR, 1, 10.000, 2, 2, 21.8,,,,, 3, 4, 5, 6.5\r\n"
                           "SUBAR, 1, 10.000, 3, 0, -1.0,,,,\r\n"
                           "SUBAR, 1, 10.000, 4, 4, 30.0, 0, 0, 0, 0\r\n");
    // Moving a corner takes it off the entry that had it.
    web.SetCornerPt(3, 15);
    EXPECT_NE(Lines(1005).find("SUBAR, 1, 10.000, 1, 3, 30.0, 1, 2, 15, 9, 1, 2, 14, 15, 9\r\n"), std::string::npos);

    for (int no : {1, 2}) {
        auto s = std::make_unique<CShearArea>(&Ks(10));
        s->SetNo(no);
        s->SetDir(3 - no);
        s->SetSubAreaNo(no);
        Ks(10).AddShearArea(std::move(s));
    }
    auto t = std::make_unique<CTorsionArea>(1, &Ks(10));
    t->SetAreaType(1);
    t->SetSubArea1No(1), t->SetSubArea2No(2), t->SetSubArea3No(4), t->SetSubArea4No(3);
    Ks(10).AddTorsionArea(std::move(t));
    EXPECT_EQ(Lines(68), "SHEAR, 1, 10.000, 1, 2, 1\r\nSHEAR, 1, 10.000, 2, 1, 2\r\n");
    EXPECT_EQ(Lines(70), "TORAR, 1, 10.000, 1, 1, 1, 2, 4, 3\r\n");
}

// A project with every kind of part writes whole (no kind named as not written), each section
// under its header in the file order; the parts of a frame section (reference line 0) follow the
// SECTINS line that makes the section.
TEST_F(AsciiWriterPartsTest, ProjectWithPartsWritesWhole) {
    AddGroup(10, 1, "Top");
    AddTendonGroup(20, 1, 2).SetDescription(1);
    auto r = std::make_unique<CShearReinf>();
    r->SetNo(1);
    r->AddShearReinfType(1);  // as a SHREAS line leaves it
    const double p[5] = {1, 1, 0, 0, 0};
    r->AddReinfPoint(p);
    Ks(30).AddShearReinf(std::move(r));
    AddSubArea(1, 3, {1, 2, 3, 4});
    Ks(10).AddShearArea(std::make_unique<CShearArea>(&Ks(10)));
    Ks(10).AddTorsionArea(std::make_unique<CTorsionArea>(1, &Ks(10)));

    const fs::path file = fs::temp_directory_path() / ("ascii-writer-parts-" + std::to_string(::getpid()) + ".inp");
    std::string why = "unset";
    EXPECT_EQ(0, m_model->GenerateAsciiFile(file.string(), 1, 0, &why)) << why;
    EXPECT_EQ(why, "");
    std::vector<std::string> leftOut;
    const std::string text = m_model->GenerateAsciiText(1, 0, &leftOut);
    EXPECT_TRUE(leftOut.empty());
    size_t at = 0;
    for (const char* header : {"%%% REINFORCEMENT GROUP INPUT %%%\r\nRE, ", "%%% REINFORCEMENT AMOUNT INPUT %%%\r\nREAS, ",
                               "%%% SHEAR REINFORCEMENT INPUT %%%\r\nSHRE, ",
                               "%%% SHEAR REINFORCEMENT AMOUNT INPUT %%%\r\nSHREAS, ",
                               "%%% SHEAR REINFORCEMENT POINTS INPUT %%%\r\nSHREPT, ", "%%% TENDON INPUT %%%\r\nTE, ",
                               "%%% TENDON AMOUNT INPUT %%%\r\nTEAS, ", "%%% SUB AREA INPUT %%%\r\nSUBAR, ",
                               "%%% SHEAR AREA INPUT %%%\r\nSHEAR, ", "%%% TORSION AREA INPUT %%%\r\nTORAR, "}) {
        SCOPED_TRACE(header);
        const size_t found = text.find(header, at);
        ASSERT_NE(found, std::string::npos) << text;
        at = found;
    }
    fs::remove(file);

    ASSERT_EQ(0, Run("REFLINE, 0, 1, \"Frame\"\r\nSECTINS, 10, 3, 30000, 0.2, 0.5, 1.0\r\n")) << m_messages;
    auto frameGroup = std::make_unique<CReinfGroup>();
    frameGroup->SetNo(1);
    frameGroup->SetType(1);  // as an RE line on a section of this type makes it
    m_model->GetKeySectionPtr(0, 10)->AddReinfGroup(std::move(frameGroup));
    // A frame section's parts stand after the SECTINS line that makes the section.
    leftOut.clear();
    const std::string withFrame = m_model->GenerateAsciiText(1, 0, &leftOut);
    EXPECT_TRUE(leftOut.empty()) << leftOut.front();
    const size_t sectins = withFrame.find("SECTINS, 10, 3, ");
    ASSERT_NE(sectins, std::string::npos) << withFrame;
    EXPECT_NE(withFrame.find("\r\nRE, 0, 10.000, 1,,,,,,, ", sectins), std::string::npos) << withFrame.substr(sectins);
    // A group of a form such a line cannot give is named.
    m_model->GetKeySectionPtr(0, 10)->GetReinfGroupList()->front()->SetCover1(30);
    leftOut.clear();
    m_model->GenerateAsciiText(1, 0, &leftOut);
    EXPECT_EQ(leftOut, std::vector<std::string>{"RE"});
}

// The lines read back through the interpreter make their parts again (SUBAR, SHEAR and TORAR are
// all read now: command/tests/SubarCommandTest.cpp, command/tests/ShearAreaCommandsTest.cpp), and
// the parts write the same lines.
TEST_F(AsciiWriterPartsTest, InterpreterReadsPartLinesBack) {
    for (int no = 1; no <= 4; ++no)
        AddSubArea(no, no <= 2 ? 3 : 2, {1, 2, 3, 4});
    const std::string lines[] = {
        "SHEAR, 1, 10.000, 1, 2, 1",
        "TORAR, 1, 10.000, 1, 1, 1, 2, 4, 3",
    };
    for (const std::string& line : lines)
        ExpectRun(line, 0, "");
    CKeySection& ks = Ks(10);
    ASSERT_EQ(ks.GetShearAreaList()->size(), 1u);
    ASSERT_EQ(ks.GetTorsionAreaList()->size(), 1u);
    EXPECT_EQ(Lines(68), lines[0] + "\r\n");
    EXPECT_EQ(Lines(70), lines[1] + "\r\n");
}

}  // namespace
