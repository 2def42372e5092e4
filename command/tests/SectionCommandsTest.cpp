// Key-section commands: sections, points, dimensions, panels, connections, polylines,
// point functions, area and line elements, faces; their refusals leave the model as it was.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "command/StructureCmd.h"
#include "design/DesPar.h"
#include "design/MatPar.h"
#include "geometry/AreaElem.h"
#include "geometry/KeySection.h"
#include "geometry/LineElem.h"
#include "geometry/PolyLine.h"
#include "geometry/RefLine.h"
#include "geometry/SectPoint.h"
#include "model/Structure.h"
#include "platform/MessageBox.h"
#include "tests/support/CommandFixture.h"

namespace {

class SectionCommandsTest : public CommandFixture {
protected:
    void SetUp() override
    {
        CommandFixture::SetUp();
        // The sets a new project has (concrete, design and section sets 1): sections name them.
        m_model->CreateDefaultContents(2, 0);
        if (!m_model->GetRefLinePtr(0))
            m_model->AddRefLine(std::make_unique<CRefLine>(0, "sections", 1), 0);
        m_model->AddRefLine(std::make_unique<CRefLine>(1, "line 1", 1), 0);
        // Stations up to 400 lie on line 1, so that the sections' own checks all run.
        Run("RFLHORI, 1, 1, 1, 0, 0, 0, 400, 400, 0\r\n");
        // What the preparation reports is dropped here, so the messages a failing test prints do
        // not start with those of the setup.
        m_messages.clear();
    }
    CKeySection* Section(double station, int line = 1) { return m_model->GetKeySectionPtr(line, station); }
};

}  // namespace

TEST_F(SectionCommandsTest, XsectCreatesSectionsByType)
{
    // The three sets get different numbers, 2, 3 and 4, so that an XSECT which mixed up its
    // positions would fail the getters below; with equal numbers the mistake would pass.
    ASSERT_EQ(Run("MCONCR, 2, 45, 2400, , , , , , , , 0.2, 36000, \"B45\"\r\nDPCONCR, 3, 1.4, 1.2\r\n"
                  "DPSECT, 4, CONCR\r\n"),
              0)
        << m_messages;
    ASSERT_EQ(Run("XSECT, 1, 100, 13, CONCR, 2, 3, 4, \"Deck section\"\r\n"), 0) << m_messages;
    CKeySection* ks = Section(100);
    ASSERT_NE(ks, nullptr);
    EXPECT_EQ(ks->GetType(), 13);
    EXPECT_EQ(ks->GetMatType(), 1);
    EXPECT_EQ(ks->GetMatParNo(), 2);
    EXPECT_EQ(ks->GetDesParNo(), 3);
    EXPECT_EQ(ks->GetSectDesParNo(), 4);
    EXPECT_EQ(ks->GetName(), "Deck section");

    // Type 3 reads the two values after the type as Young's modulus and Poisson's ratio, where
    // type 13 reads a material and its set numbers.
    ASSERT_EQ(Run("XSECT, 1, 110, 3, 30000, 0.2\r\n"), 0);
    ks = Section(110);
    ASSERT_NE(ks, nullptr);
    EXPECT_DOUBLE_EQ(ks->GetYoungsModulus(), 30000);
    EXPECT_DOUBLE_EQ(ks->GetPoisson(), 0.2);
    // One check for four fields: an elastic section names no material type and no parameter set,
    // so all of them stay 0.
    EXPECT_EQ(ks->GetMatParNo() + ks->GetDesParNo() + ks->GetSectDesParNo() + ks->GetMatType(), 0);

    // With the values left out the section is still accepted, and its modulus reads 0.
    ASSERT_EQ(Run("XSECT, 1, 120, 20\r\n"), 0);
    EXPECT_DOUBLE_EQ(Section(120)->GetYoungsModulus(), 0.0);

    // The name has 40 characters and is cut to 30 rather than refused.
    ASSERT_EQ(Run("XSECT, 1, 130, 13, 1, 1, 1, 1, \"0123456789012345678901234567890123456789\"\r\n"), 0);
    EXPECT_EQ(Section(130)->GetName().size(), 30u);
}

TEST_F(SectionCommandsTest, PointsDimensionsPanelsAndConnections)
{
    // PT names no polyline: its points go to polyline 1, which the first PT creates as an open
    // one. Point 5 holds a radius instead of coordinates, and is given before point 2 to show that
    // numbers need not arrive in order.
    ASSERT_EQ(Run("XSECT, 1, 100, 13\r\n"
                  "PT, 1, 100, 1, 0, 1500, -200\r\n"
                  "PT, 1, 100, 5, RAD, 250\r\n"
                  "PT, 1, 100, 2, 0, 0, 0\r\n"
                  "PANEL, 1, 100, 7, 1, 2, 12\r\n"
                  "CONN, 1, 100, 2, 5, 0.5, 0\r\n"),
              0)
        << m_messages;
    // Fetched once and used to the end of the test: the later PT and CONN lines change this
    // section in place and do not replace it.
    CKeySection* ks = Section(100);
    ASSERT_NE(ks, nullptr);
    const CPolyLine* pl = ks->GetPolyLinePtr(1);
    ASSERT_NE(pl, nullptr);
    EXPECT_EQ(pl->GetType(), 4);
    EXPECT_EQ(pl->GetClosed(), 0);
    const CSectPoint* p1 = ks->GetSectPointPtr(1, 1.0);
    ASSERT_NE(p1, nullptr);
    EXPECT_DOUBLE_EQ(p1->GetX(), 1.5);
    EXPECT_DOUBLE_EQ(p1->GetY(), -0.2);
    const CSectPoint* r = ks->GetSectPointPtr(1, 5.0);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->IsRadius(), 1);
    EXPECT_DOUBLE_EQ(r->GetR(), 0.25);
    // The same three points are also kept in the section's own flat list, beside polyline 1.
    EXPECT_EQ(ks->GetSectPointList()->size(), 3u);
    const CLineElem* e = ks->GetLineElemPtr(7);
    ASSERT_NE(e, nullptr);
    // One thickness of 12 mm serves both ends of the panel, 0.012 m each.
    EXPECT_DOUBLE_EQ(e->GetThick1(), 0.012);
    EXPECT_DOUBLE_EQ(e->GetThick2(), 0.012);
    EXPECT_EQ(e->GetPointCount(), 2);
    EXPECT_EQ(ks->GetConnectType(), 4);
    EXPECT_EQ(ks->GetConnectSectPointNo(), 5);
    // The offset of CONN is taken as it is written, 0.5, unlike the millimetres of PT in the same
    // text.
    EXPECT_DOUBLE_EQ(ks->GetDeltaX(), 0.5);

    struct Row {
        const char* line;
        int type, point;
    };
    // The connection by point needs the point in the section.
    ASSERT_EQ(Run("PT, 1, 100, 4, 0, 0, 100\r\n"), 0) << m_messages;
    // The stored type depends on the offset as well as on the kind in the line. Kind 1 has no
    // point, hence -1, and an offset of 0.000001 still leaves it type 1. Kind 2 becomes type 4
    // with an offset of 0.5 and type 3 with none.
    for (const Row& row : {Row{"CONN, 1, 100, 1, , 0, 0\r\n", 1, -1}, Row{"CONN, 1, 100, 1, , 0.000001, 0\r\n", 1, -1},
                           Row{"CONN, 1, 100, 2, 4, 0.5, 0\r\n", 4, 4}, Row{"CONN, 1, 100, 2, 4, 0, 0\r\n", 3, 4}}) {
        SCOPED_TRACE(row.line);
        ASSERT_EQ(Run(row.line), 0);
        EXPECT_EQ(ks->GetConnectType(), row.type);
        EXPECT_EQ(ks->GetConnectSectPointNo(), row.point);
    }
}

TEST_F(SectionCommandsTest, DimSetsParametersAndProperties)
{
    ASSERT_EQ(Run("XSECT, 1, 100, 3, 30000, 0.2\r\nDIM, 1, 100, 400, 800\r\n"), 0) << m_messages;
    CKeySection* ks = Section(100);
    EXPECT_DOUBLE_EQ(ks->GetSpecParam(0), 0.4);
    EXPECT_DOUBLE_EQ(ks->GetSpecParam(1), 0.8);
    // 0.4 x 0.8 = 0.32 m²; the moment of inertia below is b h³ / 12 with h³ = 0.512, about 0.01707
    // m⁴.
    EXPECT_NEAR(ks->GetSectionArea(), 0.32, 1e-12);
    EXPECT_NEAR(ks->GetMomInertL(), 0.4 * 0.512 / 12, 1e-12);
    EXPECT_EQ(ks->GetSectPointList()->size(), 5u);

    ASSERT_EQ(Run("XSECT, 1, 200, 22\r\nDIM, 1, 200, 1, 1, 2, 3, 4, 5, 6\r\nDIM, 1, 200, 2, 7, 8, 9, 10, 11, 12\r\n"), 0);
    CKeySection* spring = Section(200);
    // For type 22 the first value of DIM is a matrix row and the next six fill it. Row r starts at
    // parameter 6r + 1: row 1 fills 7 to 12, row 2 fills 13 to 18, and row 6 would end at 42.
    for (int j = 0; j < 6; ++j) {
        EXPECT_DOUBLE_EQ(spring->GetSpecParam(7 + j), 1.0 + j);
        EXPECT_DOUBLE_EQ(spring->GetSpecParam(13 + j), 7.0 + j);
    }
    // Rows outside the 6 x 6 matrix are refused and change nothing.
    for (const char* line : {"DIM, 1, 200, 0, 1, 1, 1, 1, 1, 1\r\n", "DIM, 1, 200, 7, 1, 1, 1, 1, 1, 1\r\n",
                             "DIM, 1, 200, 16, 1, 1, 1, 1, 1, 1\r\n", "DIM, 1, 200, -3, 1, 1, 1, 1, 1, 1\r\n"}) {
        SCOPED_TRACE(line);
        EXPECT_EQ(Run(line), -2);
    }
    // Parameters 1 and 43 are where rows 0 and 7 would start by the same rule, so a row let
    // through at either edge would show here.
    EXPECT_DOUBLE_EQ(spring->GetSpecParam(1), 0.0);
    EXPECT_DOUBLE_EQ(spring->GetSpecParam(43), 0.0);
}

TEST_F(SectionCommandsTest, CopyNeedsItsSource)
{
    ASSERT_EQ(Run("XSECT, 1, 100, 13\r\nPT, 1, 100, 1, 0, 0, 0\r\nPT, 1, 100, 2, 0, 1000, 0\r\n"), 0);
    ASSERT_EQ(Run("XSECT, 1, 200, COPY, 1, 100, \"copy\"\r\n"), 0) << m_messages;
    CKeySection* copy = Section(200);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetType(), 13);
    // The copy takes the type and points of its source but keeps the station it was given, 200 and
    // not 100.
    EXPECT_DOUBLE_EQ(copy->GetStationNo(), 200.0);
    EXPECT_EQ(copy->GetName(), "copy");
    EXPECT_EQ(copy->GetSectPointList()->size(), 2u);
    // The copy owns points of its own. Were they shared, changing or deleting one section would
    // reach into the other.
    EXPECT_NE(copy->GetSectPointPtr(1.0), Section(100)->GetSectPointPtr(1.0));

    // Level 0 is the most lenient, so a missing source station or a missing source line is refused
    // whatever the warning level.
    m_model->GetStructureCmd()->SetWarningLevel(0);
    EXPECT_EQ(Run("XSECT, 1, 300, COPY, 1, 999\r\n"), -2);
    EXPECT_EQ(Run("XSECT, 1, 300, COPY, 9, 100\r\n"), -2);
    EXPECT_EQ(Section(300), nullptr);
}

TEST_F(SectionCommandsTest, RefusalsChangeNothing)
{
    ASSERT_EQ(Run("XSECT, 1, 100, 13\r\n"), 0);
    m_model->GetStructureCmd()->SetWarningLevel(0);
    EXPECT_EQ(Run("PT, 1, 555, 1, 0, 0, 0\r\n"), -2);
    EXPECT_EQ(Run("DIM, 1, 555, 1, 2\r\n"), -2);
    // PANEL and CONN answer a missing section with -1, where PT and DIM give -2; a caller that
    // tests for -2 alone would miss these two.
    EXPECT_EQ(Run("PANEL, 1, 555, 1, 1, 2, 10\r\n"), -1);
    EXPECT_EQ(Run("CONN, 1, 555, 1\r\n"), -1);
    EXPECT_EQ(Run("XSECT, 7, 100, 13\r\n"), -2);  // no reference line 7
    EXPECT_EQ(m_model->GetKeySectionPtr(7, 100), nullptr);
    // An arc of radius 0 does not exist.
    EXPECT_EQ(Run("PT, 1, 100, 3, RAD, 0\r\n"), -2);
    EXPECT_EQ(Run("SECTPT, 1, 100, 1, 3, RAD, 0\r\n"), -2);
    EXPECT_EQ(Run("PANEL, 1, 100, 1, 1, 2, -10\r\n"), -2);
    // The section exists, so these refusals come from the values alone: neither the radius of 0
    // nor the negative thickness may leave a point or an element behind.
    EXPECT_TRUE(Section(100)->GetSectPointList()->empty());
    EXPECT_TRUE(Section(100)->GetLineElemList()->empty());
}

TEST_F(SectionCommandsTest, SectionPartsByPolylineAndElement)
{
    // The order matters: POLY makes polyline 2, SECTPT puts points on it, and PTFUNC, AELEM and
    // LELEM then refer to those points. Point 1.5 shows that point numbers may be fractional and
    // may be given after their neighbours.
    ASSERT_EQ(Run("XSECT, 1, 100, 13\r\n"
                  "POLY, 1, 100, 2, 1, 1\r\n"
                  "SECTPT, 1, 100, 2, 1, 0, 0, 0\r\n"
                  "SECTPT, 1, 100, 2, 2, 0, 1, 0\r\n"
                  "SECTPT, 1, 100, 2, 3, 0, 1, 1\r\n"
                  "SECTPT, 1, 100, 2, 1.5, 0, 0.5, 0\r\n"
                  "PTFUNC, 1, 100, 2, 1.5, 1, 2, 0.1, 0.2, 0.3\r\n"
                  "AELEM, 1, 100, 3, 0, 3, 1, 1, 1, 2, 1, 2, 2, 2, 3\r\n"
                  "LELEM, 1, 100, 4, 0, 1, 0, 1, 1, 2, 1, 2, 3, 0.3, 0.5\r\n"
                  "LELEM, 1, 100, 5, 0, 1, 0, 1, 1, 2, 1, 2, 3, 0.3\r\n"),
              0)
        << m_messages;
    CKeySection* ks = Section(100);
    const CPolyLine* pl = ks->GetPolyLinePtr(2);
    ASSERT_NE(pl, nullptr);
    EXPECT_EQ(pl->GetClosed(), 1);
    EXPECT_EQ(pl->GetCount(), 4);
    EXPECT_TRUE(ks->GetSectPointList()->empty());  // SECTPT adds no flat copy
    const CSectPoint* p = ks->GetSectPointPtr(2, 1.5);
    // Set to a value the line does not contain, so that a GetParaData which writes nothing fails
    // the check below.
    int type = -1;
    double data[3] = {};
    p->GetParaData(1, type, data);
    EXPECT_EQ(type, 2);
    EXPECT_DOUBLE_EQ(data[2], 0.3);
    const CAreaElem* ae = ks->GetAreaElemPtr(3);
    ASSERT_NE(ae, nullptr);
    EXPECT_EQ(ae->GetPointCount(), 3);
    int plNo = 0;
    double no = 0;
    // The index counts from 0: 2 asks for the last of the three pairs, polyline 2 and point 3.
    ae->GetPoint(2, plNo, no);
    EXPECT_EQ(plNo, 2);
    EXPECT_DOUBLE_EQ(no, 3.0);
    const CLineElem* le = ks->GetLineElemPtr(4);
    ASSERT_NE(le, nullptr);
    EXPECT_DOUBLE_EQ(le->GetThick1(), 0.3);
    // The middle thickness is not in the line; it is the mean of the ends, (0.3 + 0.5) / 2 = 0.4.
    // In element 5 the end value is left out and the first one, 0.3, holds throughout.
    EXPECT_DOUBLE_EQ(le->GetThick2(), 0.4);
    EXPECT_DOUBLE_EQ(le->GetThick3(), 0.5);
    EXPECT_DOUBLE_EQ(ks->GetLineElemPtr(5)->GetThick3(), 0.3);
    EXPECT_EQ(Run("LELEM, 1, 100, 6, 0, 3\r\n"), -2);
    // A refused element must not stay in the section half filled.
    EXPECT_EQ(ks->GetLineElemPtr(6), nullptr);
    // Polyline 2 has no point 9 to carry the function.
    EXPECT_EQ(Run("PTFUNC, 1, 100, 2, 9, 1, 2, 0.1, 0.2, 0.3\r\n"), -2);
    EXPECT_EQ(Run("PTFUNC, 1, 100, 2, 1.5, 2, 3, 1, 0, 2\r\n"), -2);  // power law dividing by 0
    m_model->GetStructureCmd()->SetWarningLevel(0);
    EXPECT_EQ(Run("POLY, 1, 555, 2\r\n"), -2);
}

TEST_F(SectionCommandsTest, SectfaceMarksARunOfPoints)
{
    ASSERT_EQ(Run("XSECT, 1, 10, 13\r\n"), 0);
    std::string pts;
    for (int i = 1; i <= 6; ++i)
        pts += "PT, 1, 10, " + std::to_string(i) + ", 0, " + std::to_string(i * 100) + ", 0\r\n";
    ASSERT_EQ(Run(pts), 0);
    // The values after the station are first point, last point and step. A step of 0 works as 1
    // and marks each point from 1 to 5; LOWER reads back as 2, UPPER as 1 and an unmarked point as
    // -1.
    ASSERT_EQ(Run("SECTFACE, 1, 10.0, 1, 5, 0, LOWER\r\n"), 0) << m_messages;
    CKeySection* ks = Section(10);
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(ks->GetSectPointPtr(double(i))->GetFaceConnection(), 2);
        // A point made by PT is held both in the flat list and on polyline 1, and the mark has to
        // reach both.
        EXPECT_EQ(ks->GetSectPointPtr(1, double(i))->GetFaceConnection(), 2);
    }
    EXPECT_EQ(ks->GetSectPointPtr(6.0)->GetFaceConnection(), -1);
    ASSERT_EQ(Run("SECTFACE, 1, 10.0, 5, 1, 0, UPPER\r\n"), 0);  // nothing to mark
    EXPECT_EQ(ks->GetSectPointPtr(1.0)->GetFaceConnection(), 2);
    // A step of 2 from point 2 reaches 4 and 6, so 4 turns to UPPER while 3 keeps its earlier
    // LOWER. The huge last number must not make the command count up to it.
    ASSERT_EQ(Run("SECTFACE, 1, 10.0, 2, 1000000000, 2, UPPER\r\n"), 0);  // bounded by the points
    EXPECT_EQ(ks->GetSectPointPtr(4.0)->GetFaceConnection(), 1);
    EXPECT_EQ(ks->GetSectPointPtr(3.0)->GetFaceConnection(), 2);
    // A negative step is refused; stepping backwards from 1 would never reach 5.
    EXPECT_EQ(Run("SECTFACE, 1, 10.0, 1, 5, -1, UPPER\r\n"), -2);
    // With no face named the mark is taken off again: point 6 got UPPER from the run in steps of 2
    // above and goes back to -1.
    ASSERT_EQ(Run("SECTFACE, 1, 10.0, 6, 6\r\n"), 0);
    EXPECT_EQ(ks->GetSectPointPtr(6.0)->GetFaceConnection(), -1);
}

TEST_F(SectionCommandsTest, FrameSectionsOnLineZero)
{
    ASSERT_EQ(Run("SECTINS, 5, 3, 35000, 0.2, 0.5, 1.2\r\n"), 0) << m_messages;
    CKeySection* ks = Section(5, 0);
    ASSERT_NE(ks, nullptr);
    EXPECT_EQ(ks->GetType(), 3);
    EXPECT_DOUBLE_EQ(ks->GetYoungsModulus(), 35000);
    EXPECT_NEAR(ks->GetSectionArea(), 0.6, 1e-12);
    EXPECT_DOUBLE_EQ(ks->GetSpecParam(2), 0.0);
    // How many dimensions are kept depends on the type. Of 1, 2, 3, 4, type 2 does not store the
    // third, while type 20 stores it and drops the fourth.
    ASSERT_EQ(Run("SECTINS, 7, 2, 30000, 0.2, 1, 2, 3, 4\r\n"), 0);
    EXPECT_DOUBLE_EQ(Section(7, 0)->GetSpecParam(2), 0.0);
    ASSERT_EQ(Run("SECTINS, 8, 20, 30000, 0.2, 1, 2, 3, 4\r\n"), 0);
    EXPECT_DOUBLE_EQ(Section(8, 0)->GetSpecParam(2), 3.0);
    EXPECT_DOUBLE_EQ(Section(8, 0)->GetSpecParam(3), 0.0);
}

TEST_F(SectionCommandsTest, BoxGirderByPointsGetsItsProperties)
{
    // A 2 m x 1 m box with 0.2 m walls drawn as one contour with its void.
    ASSERT_EQ(Run("XSECT, 1, 50, 13, CONCR, 1, 1, 1\r\n"
                  "PT, 1, 50, 1, 0, -1000, -500\r\nPT, 1, 50, 2, 0, 1000, -500\r\nPT, 1, 50, 3, 0, 1000, 500\r\n"
                  "PT, 1, 50, 4, 0, -1000, 500\r\nPT, 1, 50, 5, 0, -1000, -500\r\n"
                  "PT, 1, 50, 6, 0, -800, -300\r\nPT, 1, 50, 7, 0, -800, 300\r\nPT, 1, 50, 8, 0, 800, 300\r\n"
                  "PT, 1, 50, 9, 0, 800, -300\r\nPT, 1, 50, 10, 0, -800, -300\r\nPT, 1, 50, 11, 0, -1000, -500\r\n"),
              0)
        << m_messages;
    CKeySection* ks = Section(50);
    // Line 1 has no geometry to place the section on: update without the placement.
    ASSERT_EQ(ks->UpdateKeySection(5), 1) << ks->GetLastMessage();
    // The outer contour runs anticlockwise and the void clockwise, so the void counts negative:
    // 2.0 - 0.96 = 1.04 m². The step from the outer corner to the void is walked once each way and
    // cancels out, which is why points 10 and 11 must close both loops.
    EXPECT_NEAR(ks->GetSectionArea(), 2.0 - 1.6 * 0.6, 1e-12);
    EXPECT_NEAR(ks->GetMomInertL(), (2.0 * 1.0 - 1.6 * 0.216) / 12, 1e-12);
    // Twice the area over the drying perimeter, in which the void counts half: outer 2 x (2 + 1) =
    // 6.0, inner 2 x (1.6 + 0.6) = 4.4, so 2.08 / 8.2 = 0.2537 m.
    EXPECT_NEAR(ks->GetEffectivThicness(), 2 * 1.04 / (6.0 + 0.5 * 4.4), 1e-12);
}

// A box girder by points (outer contour, then the cell in the opposite sense, closed on the start)
// and the same kind of box by its dimensions, on a new project with its default contents.
// (The example file with these sections runs on a new project in the vexa-batch tests.)
TEST_F(SectionCommandsTest, BoxGirderByPointsAndByDimensions) {
    // Both boxes have their top at y = 0 and share the same cell: 5000 less two webs of 450 is
    // 4100, and 2000 less slabs of 300 and 250 is 1450. Only the box by points has cantilevers, so
    // the two areas differ.
    const std::string text = "XSECT, 0, 10, 13, CONCR, 1, 1, 1, \"Box girder by points\"\r\n"
                             "PT, 0, 10,  1, 0, -2500, -2000\r\nPT, 0, 10,  2, 0,  2500, -2000\r\n"
                             "PT, 0, 10,  3, 0,  2500,  -450\r\nPT, 0, 10,  4, 0,  5000,  -250\r\n"
                             "PT, 0, 10,  5, 0,  5000,     0\r\nPT, 0, 10,  6, 0, -5000,     0\r\n"
                             "PT, 0, 10,  7, 0, -5000,  -250\r\nPT, 0, 10,  8, 0, -2500,  -450\r\n"
                             "PT, 0, 10,  9, 0, -2500, -2000\r\nPT, 0, 10, 10, 0, -2050, -1750\r\n"
                             "PT, 0, 10, 11, 0, -2050,  -300\r\nPT, 0, 10, 12, 0,  2050,  -300\r\n"
                             "PT, 0, 10, 13, 0,  2050, -1750\r\nPT, 0, 10, 14, 0, -2050, -1750\r\n"
                             "PT, 0, 10, 15, 0, -2500, -2000\r\n"
                             "SECTFACE, 0, 10, 5, 6, 1, UPPER\r\nSECTFACE, 0, 10, 1, 2, 1, LOWER\r\n"
                             "XSECT, 0, 20, 11, CONCR, 1, 1, 1, \"Box girder by dimensions\"\r\n"
                             "DIM, 0, 20, 5000, 2000, 450, 450, 300, 250\r\n";
    // The sections name concrete 1, concrete design parameters 1 and section design parameters 1,
    // which a new project's default contents hold.
    m_model->SetConcrCode(101);
    m_model->SetSteelCode(201);
    m_model->CreateDefaultContents(2, 0);
    ASSERT_EQ(Run(text), 0) << m_messages;
    // Stricter than the return value: an accepted text could still leave a warning, and none is
    // expected here.
    EXPECT_TRUE(m_messages.empty()) << m_messages;
    CKeySection* byPoints = Section(10, 0);
    CKeySection* byDims = Section(20, 0);
    ASSERT_NE(byPoints, nullptr);
    ASSERT_NE(byDims, nullptr);
    ASSERT_EQ(byPoints->UpdateKeySection(0), 1) << byPoints->GetLastMessage();
    ASSERT_EQ(byDims->UpdateKeySection(0), 1) << byDims->GetLastMessage();
    // Hand: outer 5 x 2 box plus two cantilever trapezoids 2.5 x (0.45 + 0.25)/2,
    // less the cell 4.1 x 1.45; centroid by the same parts.
    const double outer = 10.0 + 2 * 2.5 * 0.35, cell = 4.1 * 1.45;
    // In numbers, 11.75 - 5.945 = 5.805 m².
    EXPECT_NEAR(byPoints->GetSectionArea(), outer - cell, 1e-12);
    // Each cantilever is split into a rectangle 0.25 deep, centred at -0.125, and a triangle 0.2
    // deep below it, centred a third of its depth down at -0.3167. The outer centroid is then
    // about -0.878; taking out the cell at -0.3 - 1.45 / 2 = -1.025 raises the result to about
    // -0.727.
    const double yOuter = (10.0 * -1.0 + 2 * (2.5 * 0.25 * -0.125 + 2.5 * 0.2 / 2 * (-0.25 - 0.2 / 3))) / outer;
    EXPECT_NEAR(byPoints->GetCoGY(), (outer * yOuter - cell * -1.025) / (outer - cell), 1e-12);
    EXPECT_NEAR(byPoints->GetCoGX(), 0.0, 1e-12);
    EXPECT_EQ(byPoints->GetSectPointPtr(5.0)->GetFaceConnection(), 1);
    // The standard box: 5 x 2 less the 4.1 x 1.45 cell, Bredt torsion of the cell walls.
    EXPECT_NEAR(byDims->GetSectionArea(), 10.0 - 4.1 * 1.45, 1e-12);
    // Width and height between the wall centre lines, 4.55 and 1.725 m. Bredt's formula is four
    // times the enclosed area squared over the sum of length by thickness: 246.41 / 41.03, about
    // 6.005 m⁴.
    const double bm = 5.0 - 0.45, hm = 2.0 - (0.3 + 0.25) / 2;
    EXPECT_NEAR(byDims->GetMomInertM(), 4 * bm * bm * hm * hm / (2 * hm / 0.45 + bm / 0.3 + bm / 0.25), 1e-12);
    EXPECT_EQ(byDims->GetSectPointList()->size(), 19u);
}
