// Traffic: TRAFLINE positions and accumulated lengths, TRAFLOAD tracks and its twelve load cases,
// TRAFDISP node links, and their refusals.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "model/Element.h"
#include "model/TrafLine.h"
#include "model/TrafLoad.h"
#include "command/StructureCmd.h"
#include "model/Loadcase.h"
#include "model/Node.h"
#include "model/Structure.h"
#include "platform/MessageBox.h"
#include "tests/support/CommandFixture.h"

namespace {

// A chain of six elements whose lengths are chosen so that the accumulated lengths and the
// division by a least spacing can be followed by hand. The helpers turn a traffic line's records
// into plain values for comparison.
class TrafficCommandsTest : public CommandFixture {
protected:
    // Element n runs from node n to node n + 1. All nodes lie at the origin, so the lengths the
    // tests count on are those given to SetLength, not distances between nodes.
    void SetUp() override
    {
        CommandFixture::SetUp();
        const double lengths[] = {10.0, 12.0, 8.0, 5.0, 6.0, 7.0};
        for (int n = 1; n <= 6; ++n) {
            auto e = std::make_unique<CElement>(n);
            e->SetLength(lengths[n - 1]);
            e->SetNodeNo1(n);
            e->SetNodeNo2(n + 1);
            m_model->AddElement(std::move(e));
            m_model->AddNode(std::make_unique<CNode>(n, 0.0, 0.0, 0.0));
        }
        // The loop adds one node per element; the end of element 6 still needs node 7.
        m_model->AddNode(std::make_unique<CNode>(7, 0.0, 0.0, 0.0));
    }
    struct Rec {
        int element, positions;
        double accum;
        // Lets whole lists be compared with EXPECT_EQ; the accumulated length, a sum of doubles,
        // gets a tolerance of 1e-9.
        bool operator==(const Rec& o) const
        {
            return element == o.element && positions == o.positions && std::abs(accum - o.accum) < 1e-9;
        }
    };
    // The line must exist already, since its pointer is used without a check.
    std::vector<Rec> Records(int line)
    {
        std::vector<Rec> out;
        for (const auto& r : *m_model->GetTrafLinePtr(line)->GetTrafLineElemList())
            out.push_back({r->GetTrafLineElemNo(), r->GetTrafLineElemPosNo(), r->GetTrafLineElemAccum()});
        return out;
    }
};

TEST_F(TrafficCommandsTest, TraflinePositionsAndAccumulatedLength)
{
    ASSERT_EQ(Run("TRAFLINE, 1, 1, 3, 1, 4, 0, \"Lane\"\r\n"), 0) << m_messages;
    EXPECT_EQ(*m_model->GetTrafLinePtr(1)->GetName(), "Lane");
    // The accumulated length is the one before the element: 0, then 10, then 10 + 12 = 22.
    EXPECT_EQ(Records(1), (std::vector<Rec>{{1, 4, 0.0}, {2, 4, 10.0}, {3, 4, 22.0}}));
    // Continues from 30 m.
    ASSERT_EQ(Run("TRAFLINE, 1, 5, 6, 1, 2\r\n"), 0) << m_messages;
    // A second command for the same line appends to it: element 5 starts at 22 + 8 = 30 and
    // element 6 at 30 + 6 = 36. Element 4 is not on the line, so its 5 m are not counted.
    EXPECT_EQ(Records(1).back(), (Rec{6, 2, 36.0}));
    EXPECT_EQ(Records(1)[3], (Rec{5, 2, 30.0}));
    // The line keeps one input entry per command, apart from the element records.
    EXPECT_EQ(m_model->GetTrafLinePtr(1)->GetTrafLineInpList()->size(), 2u);

    ASSERT_EQ(Run("TRAFLINE, 2, 1, 3, 1, 4, 3\r\n"), 0) << m_messages;  // min(4, L/3), at least 1
    // The quotient is cut down, not rounded: 10 / 3 gives 3, 12 / 3 gives 4 and 8 / 3 = 2.67 gives
    // 2.
    EXPECT_EQ(Records(2), (std::vector<Rec>{{1, 3, 0.0}, {2, 4, 10.0}, {3, 2, 22.0}}));
    ASSERT_EQ(Run("TRAFLINE, 3, 1, 1, 1, 4, 20\r\n"), 0) << m_messages;
    // 10 / 20 cuts down to 0 and is raised to 1.
    EXPECT_EQ(Records(3), (std::vector<Rec>{{1, 1, 0.0}}));
    ASSERT_EQ(Run("TRAFLINE, 4, 5, 1, -2, 1\r\n"), 0) << m_messages;
    // A negative step walks the line backwards, and skipped elements add no length: element 3
    // starts after the 6 m of element 5, element 1 after 6 + 8 = 14 m.
    EXPECT_EQ(Records(4), (std::vector<Rec>{{5, 1, 0.0}, {3, 1, 6.0}, {1, 1, 14.0}}));
}

TEST_F(TrafficCommandsTest, TraflineRefusals)
{
    // With the last element left out the command is refused over the sign of the step, not taken
    // as a line of one element.
    EXPECT_EQ(Run("TRAFLINE, 1, 5\r\n"), -2);
    EXPECT_TRUE(Says("Wrong sign for step value!")) << m_messages;
    EXPECT_EQ(Run("TRAFLINE, 1, 1, 5, 0\r\n"), -2);
    EXPECT_TRUE(Says("Illegal step value!")) << m_messages;
    EXPECT_EQ(Run("TRAFLINE, 0, 1, 2, 1\r\n"), -2);
    EXPECT_EQ(m_model->GetTrafLinePtr(1), nullptr);
    EXPECT_EQ(m_model->GetTrafLinePtr(0), nullptr);
}

TEST_F(TrafficCommandsTest, TrafloadCreatesTracksAndTwelveLoadCases)
{
    ASSERT_EQ(Run("TRAFLINE, 1, 1, 3, 1, 4\r\n"), 0);
    ASSERT_EQ(Run("TRAFLOAD, 101, 1, 1, 2, 0.5, -0.5, 9, 300, 200, 0, 1.2, 0, \"BRIDGE LOAD\"\r\n"), 0) << m_messages;
    CTrafLoad* load = m_model->GetTrafLoadPtr(101);
    ASSERT_NE(load, nullptr);
    EXPECT_EQ(*load->GetName(), "BRIDGE LOAD");
    EXPECT_EQ(load->GetTrafLineNo(), 1);
    ASSERT_EQ(load->GetTrafTrackList()->size(), 1u);
    EXPECT_EQ(load->GetTrafTrackPtr(1)->GetTrafType(), 2);
    EXPECT_DOUBLE_EQ(load->GetTrafTrackPtr(1)->GetQ(), 9.0);
    // Six maxima, then six minima in the same component order: component c is load case 101 + c
    // for its maximum and 107 + c for its minimum.
    const char* const names[12] = {"PL-Max BRIDGE LOAD", "PM-Max BRIDGE LOAD", "PN-Max BRIDGE LOAD",
                                   "ML-Max BRIDGE LOAD", "MM-Max BRIDGE LOAD", "MN-Max BRIDGE LOAD",
                                   "PL-Min BRIDGE LOAD", "PM-Min BRIDGE LOAD", "PN-Min BRIDGE LOAD",
                                   "ML-Min BRIDGE LOAD", "MM-Min BRIDGE LOAD", "MN-Min BRIDGE LOAD"};
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(i);
        CLoadcase* lc = m_model->GetLoadcasePtr(101 + i);
        ASSERT_NE(lc, nullptr);
        EXPECT_EQ(lc->GetName(), names[i]);
        EXPECT_TRUE(lc->GetTraffic());
        EXPECT_EQ(lc->GetActive(), 0);
    }
    EXPECT_EQ(m_model->GetLoadcaseList()->GetCount(), 12);

    // A second track; an existing track is left as it is; no new load cases.
    ASSERT_EQ(Run("TRAFLOAD, 101, 2, 1, 1, 0, 0, 5, \"Other\"\r\nTRAFLOAD, 101, 1, 1, 3, 0, 0, 1\r\n"), 0)
        << m_messages;
    EXPECT_EQ(load->GetTrafTrackList()->size(), 2u);
    // The repeated track 1 asked for type 3 and the command still returned 0, but the track keeps
    // type 2. The name given with track 2 does not replace the load's either.
    EXPECT_EQ(load->GetTrafTrackPtr(1)->GetTrafType(), 2);
    EXPECT_EQ(*load->GetName(), "BRIDGE LOAD");
    EXPECT_EQ(m_model->GetLoadcaseList()->GetCount(), 12);

    // Long names: 30 characters for the load, 23 for its load cases.
    ASSERT_EQ(Run("TRAFLOAD, 201, 1, 1, 1, 0, 0, 1, \"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789\"\r\n"), 0) << m_messages;
    EXPECT_EQ(*m_model->GetTrafLoadPtr(201)->GetName(), "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123");
    // The prefix "MN-Min " takes 7 characters, so 23 of the name bring the load case to the same
    // 30. Case 212 is the last of the twelve, 201 + 11.
    EXPECT_EQ(m_model->GetLoadcasePtr(212)->GetName(), "MN-Min ABCDEFGHIJKLMNOPQRSTUVW");
}

TEST_F(TrafficCommandsTest, TrafloadRefusals)
{
    // Traffic load 101 leaves its type out and is accepted, while an explicit type 0 is refused
    // below.
    ASSERT_EQ(Run("TRAFLINE, 1, 1, 3, 1, 4\r\nTRAFLINE, 2, 1, 3, 1, 4\r\nTRAFLOAD, 101, 1, 1\r\n"), 0);
    // Case 305 lies inside 301 to 312, the cases traffic load 301 would take, so the conflict is
    // found over the whole range and not just at its first number.
    m_model->AddLoadcase(std::make_unique<CLoadcase>(305, "static", 1));
    struct Row {
        const char* line;
        const char* message;
    };
    const Row rows[] = {
        {"TRAFLOAD, 0, 1, 1\r\n", ""},
        {"TRAFLOAD, 301, 1, 9\r\n", "Traffic line number 9 is not defined!"},
        {"TRAFLOAD, 101, 2, 2\r\n", "All tracks in one traffic load case must use the same line!"},
        {"TRAFLOAD, 301, 1, 1\r\n", "Traffic load case is in conflict with existing ordinary load cases!"},
        {"TRAFLOAD, 401, 0, 1\r\n", ""},
        {"TRAFLOAD, 401, 1, 1, 0\r\n", "Type =  0"},
        // Load cases 101 to 112 hold the results of traffic load 101: no other traffic load may
        // reach into them, from above or below.
        {"TRAFLOAD, 102, 1, 1\r\n",
         "Traffic load 102 (load cases 102 to 113) meets traffic load 101 (load cases 101 to 112): their results would "
         "overwrite each other. Number traffic loads at least 12 apart."},
        {"TRAFLOAD, 90, 1, 1\r\n", "Traffic load 90 (load cases 90 to 101) meets traffic load 101"},
    };
    // The rows run in turn on one model, so a refusal must leave nothing that changes the outcome
    // of a later row; load 301 is tried twice, for different reasons.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        EXPECT_EQ(Run(row.line), -2);
        EXPECT_TRUE(Says(row.message)) << m_messages;
        EXPECT_NE(m_messages.find("*** Error ***"), std::string::npos) << m_messages;
    }
    EXPECT_EQ(m_model->GetTrafLoadPtr(101)->GetTrafTrackList()->size(), 1u);
    EXPECT_EQ(m_model->GetTrafLoadPtr(301), nullptr);
    EXPECT_EQ(m_model->GetTrafLoadPtr(401), nullptr);
    EXPECT_EQ(m_model->GetTrafLoadPtr(102), nullptr);
    // Case 113 would be the last of load 102, so its absence shows that the refusal came before
    // any case beyond 112 was made.
    EXPECT_EQ(m_model->GetLoadcasePtr(113), nullptr);
    // Twelve apart is enough.
    EXPECT_EQ(Run("TRAFLOAD, 113, 1, 1\r\nTRAFLOAD, 89, 1, 1\r\n"), 0) << m_messages;
}

TEST_F(TrafficCommandsTest, TrafdispLinksPositionsToNodes)
{
    ASSERT_EQ(Run("TRAFDISP, 2, 0.5\r\n"), 0) << m_messages;
    // The link is stored in one number, the element plus a tenth of the position along it: 2 + 0.5
    // / 10 = 2.05. The tenth keeps a position of 1 from running into the next element's number.
    EXPECT_DOUBLE_EQ(m_model->GetNodePtr(2)->GetSortDisplace(), 2.05);
    ASSERT_EQ(Run("TRAFDISP, 2, 0.75\r\n"), 0);
    // With no node given, the link goes to an end of the element: position 0.5 went to its first
    // node, 0.75 goes to its second.
    EXPECT_DOUBLE_EQ(m_model->GetNodePtr(3)->GetSortDisplace(), 2.075);
    ASSERT_EQ(Run("TRAFDISP, 4, 0.2, 6\r\n"), 0);
    // A node named in the command takes the link even when it is not an end of the element;
    // element 4 joins nodes 4 and 5.
    EXPECT_DOUBLE_EQ(m_model->GetNodePtr(6)->GetSortDisplace(), 4.02);
    // A missing element or node changes nothing and says nothing.
    ASSERT_EQ(Run("TRAFDISP, 99, 0.5\r\nTRAFDISP, 1, 0.5, 99\r\n"), 0);
    EXPECT_TRUE(m_messages.empty()) << m_messages;
}

}  // namespace
