// TENDON, TENGROUP, TENGEO, TENGEON, TENGEOL, TENLOSS and TENSTRESS through the interpreter on a new
// project: the fields each line sets, the defaults of positions left out, the rows a tendon
// collects, a TENDON of a number in use replacing the tendon, and the refusals (a tendon that does
// not exist at every warning level, an L row outside the N rows, missing elements).
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "design/Tendon.h"
#include "platform/Format.h"
#include "tests/support/CommandFixture.h"

namespace {

class TendonCommandsTest : public CommandFixture {
protected:
    void SetUp() override {
        CommandFixture::SetUp();
        m_model->SetConcrCode(101);
        m_model->SetSteelCode(201);
        m_model->CreateDefaultContents(2, 0);
        // Ten elements of 10 m along X.
        ASSERT_EQ(Run("NODE, 1, 11, 1, 0, 0, 0, 10\r\nELEM, 1, 10, 1, 1, 2, 1\r\n"), 0) << m_messages;
    }
    CTendon* T(int no) const { return m_model->GetTendonPtr(no); }
    // A tendon's rows of one direction: "type from-to/step fromSt-toSt a b c" per row.
    static std::string Rows(const std::vector<std::unique_ptr<CTendonGeom>>& rows) {
        std::string t;
        for (const auto& g : rows) {
            int from = 0, to = 0, step = 0;
            double fs = 0, ts = 0, a = 0, b = 0, c = 0;
            g->GetElements(&from, &to, &step, &fs, &ts);
            g->GetValues(&a, &b, &c);
            t += vx::Format("%d %d-%d/%d %g-%g %g %g %g|", g->GetType(), from, to, step, fs, ts, a, b, c);
        }
        return t;
    }
};

TEST_F(TendonCommandsTest, LinesSetTheTendonsFields) {
    ASSERT_EQ(Run("TENDON, 4, 2, 1, 1, 150, 80, , \"Cable \"\"A\"\"\"\r\n"
                  "TENGROUP, 4, 3, 150, 75, 2, 100, -50\r\n"
                  "TENGEO, 4, BYRFL, 0, RELLOWER, 7\r\n"
                  "TENSTRESS, 4, 75, 72.5, 2\r\n"),
              0)
        << m_messages;
    const CTendon* t = T(4);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->GetName(), "Cable \"A\"");
    EXPECT_EQ(t->GetType(), 0);  // type 2: an external post-tensioned tendon
    EXPECT_EQ(t->GetExternal(), 1);
    EXPECT_EQ(t->GetArea(), 150.0);
    EXPECT_EQ(t->GetDuctDiameter(), 80.0);
    EXPECT_EQ(t->GetGroutStrength(), 45.0);  // the default
    EXPECT_EQ(t->GetNoOfTendons(), 3);
    EXPECT_EQ(t->GetSpaceLDir(), 150.0);
    EXPECT_EQ(t->GetSpaceNDir(), 75.0);
    EXPECT_EQ(t->GetConnectTendon(), 2);
    EXPECT_EQ(t->GetLOffset(), 100.0);
    EXPECT_EQ(t->GetNOffset(), -50.0);
    EXPECT_EQ(t->GetGeomType(), 1);
    EXPECT_EQ(t->GetRefLineNo(), 0);
    EXPECT_EQ(t->GetRelativeType(), 3);
    EXPECT_EQ(t->GetRelPointNo(), 7);
    EXPECT_EQ(t->GetStress1(), 75.0);
    EXPECT_EQ(t->GetStress2(), 72.5);
    EXPECT_EQ(t->GetStressCode(), 2);

    // TENSTRESS left to its defaults.
    ASSERT_EQ(Run("TENSTRESS, 4\r\n"), 0) << m_messages;
    EXPECT_EQ(t->GetStress1(), 80.0);
    EXPECT_EQ(t->GetStress2(), 80.0);
    EXPECT_EQ(t->GetStressCode(), 1);
}

// TENLOSS: wedge draw-in in mm, shrinkage at position 5 and creep at 6; positions left out keep
// what the tendon has (a new tendon: 0.2 1/rad, 0.002 1/m, 6 mm, nothing else).
TEST_F(TendonCommandsTest, TenlossKeepsWhatALineLeavesOut) {
    ASSERT_EQ(Run("TENDON, 1\r\n"), 0) << m_messages;
    const struct {
        const char* line;
        std::array<double, 8> loss;  // friction, wobble, wedge (m), creep, shrinkage, S0, S1, T1
    } rows[] = {
        {"TENLOSS, 1\r\n", {0.2, 0.002, 0.006, 0, 0, 0, 0, 0}},
        {"TENLOSS, 1, 0.19, 0.008, 6\r\n", {0.19, 0.008, 0.006, 0, 0, 0, 0, 0}},
        {"TENLOSS, 1, , , 4, -0.3, -0.2\r\n", {0.19, 0.008, 0.004, -0.2, -0.3, 0, 0, 0}},
        {"TENLOSS, 1, , , , , , 60, 70, 2.5\r\n", {0.19, 0.008, 0.004, -0.2, -0.3, 60, 70, 2.5}},
        {"TENLOSS, 1, 0, 0, 0, 0, 0, 0, 0, 0\r\n", {0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.line);
        ASSERT_EQ(Run(row.line), 0) << m_messages;
        const std::array<double, 8> got = T(1)->GetLossParam();
        for (int i = 0; i < 8; ++i) EXPECT_DOUBLE_EQ(got[i], row.loss[i]) << i;
    }
}

// Rows are appended in line order; a row by stations keeps its stations and the element numbers of
// its direction (-1 for L, 0 for N; the step is stored as 1 once its range is measured); changing
// the geometry type later leaves the rows as they are.
TEST_F(TendonCommandsTest, GeometryRowsAreAppendedByDirection) {
    ASSERT_EQ(
        Run("TENDON, 1\r\nTENGEO, 1, BYELEM, 0, RELCOG\r\n"
            "TENGEON, 1, 2, 1, 4, 1, 0.1, -0.35, 0\r\nTENGEON, 1, 3, 5, 9, 2, -0.35, 0, 0\r\n"
            "TENGEOL, 1, 4, 1, 9, 1\r\n"
            "TENDON, 2\r\nTENGEO, 2, BYRFL, 0, RELCOG\r\n"
            "TENGEON, 2, 4, 12.5, 30,, 0.2, 0.2\r\nTENGEOL, 2, 4, 12.5, 30\r\nTENGEOL, 2, 5, 15, 20,, 0, 0, 0.25\r\n"),
        0)
        << m_messages;
    EXPECT_EQ(Rows(*T(1)->GetN_GeomList()), "2 1-4/1 0-0 0.1 -0.35 0|3 5-9/2 0-0 -0.35 0 0|");
    EXPECT_EQ(Rows(*T(1)->GetL_GeomList()), "4 1-9/1 0-0 0 0 0|");
    EXPECT_EQ(Rows(*T(2)->GetN_GeomList()), "4 0-0/1 12.5-30 0.2 0.2 0|");
    EXPECT_EQ(Rows(*T(2)->GetL_GeomList()), "4 -1--1/1 12.5-30 0 0 0|5 -1--1/1 15-20 0 0 0.25|");
    EXPECT_EQ(T(2)->GetGeomType(), 1);
    // Lengths: elements 1 to 4 (40 m), 5, 7 and 9 (30 m); stations 12.5 to 30.
    EXPECT_DOUBLE_EQ((*T(1)->GetN_GeomList())[0]->GetLength(), 40.0);
    EXPECT_DOUBLE_EQ((*T(1)->GetN_GeomList())[1]->GetLength(), 30.0);
    EXPECT_DOUBLE_EQ((*T(2)->GetN_GeomList())[0]->GetLength(), 17.5);
}

// A tendon's rows keep the range they were given: TENGEO refuses, at every level, a geometry type
// that would read rows by elements as stations or rows by stations as elements, and keeps the
// tendon as it was, whatever type the tendon has now. Between stations and axes it changes.
TEST_F(TendonCommandsTest, GeometryTypeThatWouldMisreadTheRowsIsRefused) {
    const auto refusal = [](int no, bool toElements) {
        return vx::Format("Tendon %d already has geometry rows given %s: its geometry type cannot change to %s. Give "
                          "TENGEO before the tendon's TENGEON and TENGEOL lines, or make the tendon again with TENDON.",
                          no, toElements ? "by stations or axes" : "by elements",
                          toElements ? "elements" : "stations or axes");
    };
    ASSERT_EQ(Run("TENDON, 1\r\nTENGEO, 1, BYELEM, 0, RELCOG\r\nTENGEON, 1, 2, 1, 4\r\n"
                  "TENDON, 2\r\nTENGEO, 2, BYRFL, 0, RELCOG\r\nTENGEON, 2, 4, 12.5, 30\r\nTENGEOL, 2, 4, 12.5, 30\r\n"
                  "TENDON, 3\r\nTENGEO, 3, BYRFL, 0, RELCOG\r\nTENGEON, 3, 4, 12.5, 30\r\n"),
              0)
        << m_messages;
    const struct {
        const char* line;
        int result, no, typeAfter;
        std::string message;
    } rows[] = {
        {"TENGEO, 1, BYRFL, 0, RELCOG\r\n", -2, 1, 0, refusal(1, false)},
        {"TENGEO, 1, BYAXIS, 1, RELCOG\r\n", -2, 1, 0, refusal(1, false)},
        {"TENGEO, 2, BYELEM, 0, RELCOG\r\n", -2, 2, 1, refusal(2, true)},
        {"TENGEO, 1, BYELEM, 0, RELLOWER\r\n", 0, 1, 0, ""},
        {"TENGEO, 3, BYAXIS, 1, RELCOG\r\n", 0, 3, 2, ""},
    };
    // Set behind the lines' back, as the sheet resets it: the rows still decide.
    T(2)->SetGeomType(0);
    ExpectRun("TENGEO, 2, BYELEM, 0, RELCOG\r\n", -2, refusal(2, true));
    T(2)->SetGeomType(1);
    ASSERT_EQ(Run("REFLINE, 1, 1, \"Girder\"\r\nRFLHORI, 1, 1, 1, 0, 0, 0, 300, 300, 0\r\n"), 0) << m_messages;
    for (int level : {0, 1, 2})
        for (const auto& row : rows) {
            SCOPED_TRACE(vx::Format("level %d: %s", level, row.line));
            Level(level);
            ExpectRun(row.line, row.result, row.message);
            EXPECT_EQ(T(row.no)->GetGeomType(), row.typeAfter);
        }
}

// A second TENDON of a number replaces the first with its rows; level 2 refuses the number.
TEST_F(TendonCommandsTest, TendonOfANumberInUseReplacesIt) {
    ASSERT_EQ(Run("TENDON, 3, POST, 1, 1, 100, , , \"First\"\r\nTENGEON, 3, 4, 1, 2\r\nTENDON, 1\r\n"
                  "TENDON, 3, PRE, 1, 1, 200, , , \"Second\"\r\nTENSTRESS, 3, 70\r\n"),
              0)
        << m_messages;
    int count = 0;
    for (const CTendon* t : *m_model->GetTendonList()) count += t->GetNo() == 3;
    EXPECT_EQ(count, 1);
    EXPECT_EQ(m_model->GetTendonList()->GetCount(), 2);
    EXPECT_EQ(T(3)->GetName(), "Second");
    EXPECT_EQ(T(3)->GetType(), 1);
    EXPECT_TRUE(T(3)->GetN_GeomList()->empty());
    EXPECT_EQ(T(3)->GetStress1(), 70.0);
    Level(2);
    ExpectRun("TENDON, 3, PRE, 1, 1, 300\r\n", -2, Cmd()->ComposeMessage(2026, 3, 0.0, nullptr));
    EXPECT_EQ(T(3)->GetArea(), 200.0);
}

// Every command after TENDON refuses a tendon that does not exist, at every warning level, and
// changes nothing.
TEST_F(TendonCommandsTest, LinesOnAMissingTendonAreRefused) {
    ASSERT_EQ(Run("TENDON, 1\r\n"), 0);
    const std::string refusal = Cmd()->ComposeMessage(3044, 7, 0.0, nullptr);
    for (int level : {0, 1, 2})
        for (const char* line : {"TENGROUP, 7, 2\r\n", "TENGEO, 7, BYELEM, 0, RELCOG\r\n", "TENGEON, 7, 4, 1, 2\r\n",
                                 "TENGEOL, 7, 4, 1, 2\r\n", "TENLOSS, 7, 0.1\r\n", "TENSTRESS, 7, 70\r\n"}) {
            SCOPED_TRACE(vx::Format("level %d: %s", level, line));
            Level(level);
            ExpectRun(line, -2, refusal);
        }
    EXPECT_EQ(m_model->GetTendonList()->GetCount(), 1);
}

// TENGEOL keeps an L row inside the extent of the N rows (element numbers of a tendon by elements,
// stations otherwise); at level 2 every element of a row by elements must exist.
TEST_F(TendonCommandsTest, RowsAreCheckedAgainstTheNRowsAndTheElements) {
    ASSERT_EQ(Run("TENDON, 1\r\nTENGEO, 1, BYELEM, 0, RELCOG\r\nTENDON, 2\r\nTENGEO, 2, BYRFL, 0, RELCOG\r\n"), 0)
        << m_messages;
    const std::string outside1 = Cmd()->ComposeMessage(3355, 1, 0.0, nullptr);
    const std::string outside2 = Cmd()->ComposeMessage(3355, 2, 0.0, nullptr);
    const struct {
        const char* line;
        int result;
        std::string message;
    } rows[] = {
        {"TENGEOL, 1, 4, 1, 3\r\n", -2, outside1},  // no N rows yet
        {"TENGEON, 1, 2, 2, 4\r\nTENGEON, 1, 2, 5, 8\r\n", 0, ""},
        {"TENGEOL, 1, 4, 2, 8\r\n", 0, ""},
        {"TENGEOL, 1, 4, 1, 8\r\n", -2, outside1},
        {"TENGEOL, 1, 4, 3.9, 8.7\r\n", 0, ""},  // whole element numbers
        // A row given later for an earlier stretch widens the span, as a written model gives every N
        // row before the L rows; the tendon's path then jumps back from element 8 to element 1.
        {"TENGEON, 1, 2, 1, 1\r\n", 0,
         "Tendon 1: elements 8 and 1 follow each other in its N rows but share no node: the tendon jumps from one "
         "to the other (element 9 runs on from node 9), and what lies between is left out of it, its friction and "
         "draw-in running on as if it were not there. Give the rows over every element from end 1 to end 2, in "
         "order.\r\n"},
        {"TENGEOL, 1, 4, 1, 8\r\n", 0, ""},
        {"TENGEON, 2, 4, 12.5, 30\r\n", 0, ""},
        {"TENGEOL, 2, 4, 12.5, 30\r\n", 0, ""},
        {"TENGEOL, 2, 4, 12.5, 30.5\r\n", -2, outside2},
        {"TENGEOL, 2, 4, 10, 20\r\n", -2, outside2},
        {"TENGEON, 2, 4, 5, 12.5\r\n", 0, ""},
        {"TENGEOL, 2, 4, 10, 20\r\n", 0, ""},
    };
    for (const auto& row : rows) ExpectRun(row.line, row.result, row.message);
    EXPECT_EQ(T(1)->GetL_GeomList()->size(), 3u);
    EXPECT_EQ(T(2)->GetL_GeomList()->size(), 2u);

    // Element 11 does not exist; the row is still made (a warning), at every level but 0.
    const std::string missing =
        "\r\n*** Warning ***\r\nTendon 1: element 11 of the row's range 9..12 does not exist. The row is laid "
        "over the elements of the range that exist (2 of 4), so its curve is stretched over them and the tendon "
        "covers less than the row says. Define the elements first, or give the row the range of the elements the "
        "tendon runs along.\r\n";
    for (int level : {1, 2}) {
        Level(level);
        ExpectRun("TENGEON, 1, 2, 9, 12\r\n", 0, missing);
    }
    EXPECT_EQ(T(1)->GetN_GeomList()->size(), 5u);
    Level(0);
    ExpectRun("TENGEON, 1, 2, 9, 12\r\n", 0, "");
    Level(1);
}

}  // namespace
