// Objects replaced or deleted while others point to them: after every line, elements point at the
// nodes and key section that carry their numbers now, loads at their elements, members at their
// elements and elements back at their member, never at a freed object. Run under ASan, a stale
// pointer fails the test at the line that follows it.
#include <gtest/gtest.h>

#include "model/Element.h"
#include "command/tests/FrameFixture.h"
#include "geometry/KeySection.h"
#include "geometry/RefLine.h"
#include "model/Member.h"
#include "model/Node.h"

namespace {

class ReplaceDeleteTest : public FrameFixture {
protected:
    // Every pointer the model holds between records names a listed object of the right number.
    void ExpectBound() {
        for (CElement* e : *m_model->GetElementList()) {
            if (!e || e->GetNo() <= 0) continue;
            SCOPED_TRACE("element " + std::to_string(e->GetNo()));
            EXPECT_EQ(e->GetNodeNo1Ptr(), m_model->GetNodePtr(e->GetNodeNo1()));
            EXPECT_EQ(e->GetNodeNo2Ptr(), m_model->GetNodePtr(e->GetNodeNo2()));
            if (CKeySection* k = e->GetSectionPtr()) {
                const CRefLine* line = m_model->GetRefLinePtr(0);
                ASSERT_NE(line, nullptr);
                EXPECT_GE(line->GetKeySectionIndex(k), 0);
            }
            if (CMember* m = e->GetMemberPtr()) { EXPECT_EQ(m, m_model->GetMemberPtr(m->GetNo())); }
        }
        for (CMember* m : *m_model->GetMemberList())
            for (CElement* e : *m->GetElementList()) {
                ASSERT_NE(e, nullptr);
                EXPECT_EQ(e, m_model->GetElementPtr(e->GetNo()));
                EXPECT_EQ(e->GetMemberPtr(), m);
            }
    }
};

// The three short files that once read freed memory, each line by line with no end-of-file pass.
TEST_F(ReplaceDeleteTest, ReproducersReadNoFreedObject) {
    const char* files[] = {
        "NODE,,5,,0 0 0,1\nELEM\nnode\nDESGINS,,,,,,5",
        "NODE, 1, 3, 1, 0, 0, 0, 10\nREFLINE, 0, 1, \"R\"\nSECTINS, 1, 3, 35000, 0.2, 0.8, 1.6\n"
        "ELEM, 1, 2, 1, 1, 2, 1\nLOAD, 1, 1, 0, 0, 20, 3, -1, 0, 0, 0\nNODE, 1, 0, 0, 5, 0, 0\n"
        "LOAD, 1, 1, 0, 0, 20, 3, -1, 0, 0, 0",
        "NODE,1 5,1 1,,,1\nELEM\nMEMBER,2 1,,5,1\nELEM\nMEMBER,2 1,,5,1",
    };
    for (const char* text : files) {
        SCOPED_TRACE(text);
        m_model = std::make_unique<CStructure>(2);
        Run(text);
        ExpectBound();
    }
}

// A replace or delete of every kind of object that others point to, after a small frame with a
// section, a load and a member.
TEST_F(ReplaceDeleteTest, ReplaceAndDeleteOfEveryPointedAtKind) {
    const char* setup =
        "NODE, 1, 4, 1, 0, 0, 0, 10\nREFLINE, 0, 1, \"R\"\nSECTINS, 1, 3, 35000, 0.2, 0.8, 1.6\n"
        "ELEM, 1, 3, 1, 1, 2, 1\nLOAD, 1, 1, 3, 1, 20, 3, -1, 0, 0, 0\nMEMBER, 1, 1, 1, 3, 1";
    struct Row {
        const char* change;
        int elementsInMember;  // after the change
    };
    const Row rows[] = {
        {"NODE, 2, 0, 0, 5, 0, 0", 3},                 // a node replaced
        {"DELETE, NODE, 2, 2", 3},                     // a node deleted
        {"ELEM, 2, 2, 1, 2, 3, 1", 3},                 // an element replaced
        {"DELETE, ELEM, 2, 2", 2},                     // an element deleted
        {"SECTINS, 1, 3, 30000, 0.3, 0.9, 1.7", 3},    // the key section replaced
        {"REFLINE, 0, 1, \"S\"", 3},                   // reference line 0 replaced
        {"MEMBER, 1, 2, 1, 3, 1", 3},                 // the member given again
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.change);
        m_model = std::make_unique<CStructure>(2);
        Run(setup);
        ASSERT_EQ(m_model->GetMemberPtr(1)->GetElementList()->size(), 3u) << m_messages;
        Run(r.change);
        ExpectBound();
        // The lines after the change follow the pointers again.
        Run("LOAD, 1, 1, 3, 1, 20, 3, -1, 0, 0, 0\nDESGINS, 1, 3, 1, 0, 1, 0.5\nMEMBER, 1, 1, 1, 3, 1");
        ExpectBound();
        EXPECT_EQ(static_cast<int>(m_model->GetMemberPtr(1)->GetElementList()->size()), r.elementsInMember)
            << m_messages;
    }
}

}  // namespace
