// The buckling, profile and panel groups of the converter: a standard profile and the general
// sections of panels as filed with reference line 0 (numbering within a section, a refused panel
// keeping its number, an empty name opening a section), the sections refused and freed when
// reference line 0 is missing, the sections kept whole by the document and the model base, and
// BUCKLING's messages on a model it leaves unchanged.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "frame_app/convert/tests/ConvertFixture.h"
#include "geometry/KeySection.h"
#include "geometry/LineElem.h"
#include "geometry/PolyLine.h"
#include "geometry/RefLine.h"
#include "geometry/SectPoint.h"
#include "persistence/base/BaseKinds.h"
#include "persistence/base/VexaBase.h"

namespace {

class ConvertProfilesTest : public ConvertFixture {
protected:
    const CKeySectionList& Standard() const { return *m_model->GetRefLinePtr(0)->GetProfileStdList(); }
    const CKeySectionList& General() const { return *m_model->GetRefLinePtr(0)->GetProfileGenList(); }
    // A general section as text: its type and name, then per panel the polyline's number, type and
    // points (number: x y) and the line element's number and thickness.
    static std::string Panels(const CKeySection& ks) {
        std::string out = std::to_string(ks.GetType()) + " " + ks.GetName();
        for (const auto& poly : *ks.GetPolyLineList()) {
            out += " | " + std::to_string(poly->GetNo()) + "/" + std::to_string(poly->GetType());
            for (const auto& p : *poly->GetSectPointList())
                out += " " + std::to_string(p->GetPointId()) + ": " + testing::PrintToString(p->GetX()) + " " +
                       testing::PrintToString(p->GetY());
        }
        for (const auto& e : *ks.GetLineElemList())
            out += " | e" + std::to_string(e->GetNo()) + " t" + testing::PrintToString(e->GetThick1());
        return out;
    }
};

TEST_F(ConvertProfilesTest, ProfileIsAStandardSectionOfLineZero) {
    EXPECT_EQ(Convert("PROFILE 3 500 300 20 12 0 0 0 0 Beam\r\n"), 0) << m_errors;
    ASSERT_EQ(Standard().size(), 1u);
    const CKeySection& ks = *Standard().front();
    EXPECT_EQ(ks.GetName(), "Beam");
    EXPECT_EQ(ks.GetType(), 3);
    EXPECT_EQ(ks.GetStationNo(), 3.0);
    EXPECT_EQ(ks.GetRefLineNo(), 0);
    EXPECT_EQ(std::vector<double>(ks.GetParams(), ks.GetParams() + 9),
              (std::vector<double>{500, 300, 20, 12, 0, 0, 0, 0, 0}));
    EXPECT_EQ(ks.GetSectionArea(), 0.0);
}

TEST_F(ConvertProfilesTest, PanelsOfOneNameMakeOneGeneralSection) {
    struct Row {
        std::string old;
        std::string errors;
        std::vector<std::string> sections;
    };
    const std::string box =
        "PANEL 0 0 1000 0 12 0 Box\r\nPANEL 1000 0 1000 500 10 0 Box\r\nPANEL 1000 500 0 500 8 0 Box\r\n";
    const std::string web = "PANEL 0 0 0 800 15 0 Web\r\nPANEL 0 800 100 800 15 1 Web\r\n";
    const Row rows[] = {
        {box + web,
         "",
         {"2001 Box | 1/4 1: 0 0 2: 1000 0 | 2/4 3: 1000 0 4: 1000 500 | 3/4 5: 1000 500 6: 0 500 | e1 t12 | e2 t10 | "
          "e3 t8",
          "2002 Web | 1/4 1: 0 0 2: 0 800 | 2/4 3: 0 800 4: 100 800 | e1 t15 | e2 t15"}},
        // The same name again after another makes a section of its own.
        {"PANEL 0 0 1 0 1 0 A\r\nPANEL 0 0 2 0 2 0 B\r\nPANEL 0 0 3 0 3 0 A\r\n",
         "",
         {"2001 A | 1/4 1: 0 0 2: 1 0 | e1 t1", "2002 B | 1/4 1: 0 0 2: 2 0 | e1 t2",
          "2003 A | 1/4 1: 0 0 2: 3 0 | e1 t3"}},
        // A panel that cannot be read keeps its number: the next one is panel 3.
        {"PANEL 0 0 1 0 1 0 A\r\nPANEL 0 0 x 0 1 0 A\r\nPANEL 0 0 3 0 3 0 A\r\n",
         "PANEL command no. 2 is not valid.\r\n",
         {"2001 A | 1/4 1: 0 0 2: 1 0 | 3/4 5: 0 0 6: 3 0 | e1 t1 | e3 t3"}},
        // An empty name opens a section like any other name.
        {"PANEL 0 0 1 0 1 0\r\nPANEL 0 0 2 0 2 0 B\r\n",
         "",
         {"2001  | 1/4 1: 0 0 2: 1 0 | e1 t1", "2002 B | 1/4 1: 0 0 2: 2 0 | e1 t2"}},
        // A section whose only panel is refused is not filed.
        {"PANEL 0 0 x 0 1 0 A\r\n", "PANEL command no. 1 is not valid.\r\n", {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.old);
        SetUp();
        EXPECT_EQ(Convert(row.old), row.errors.empty() ? 0 : 1);
        EXPECT_EQ(m_errors, row.errors);
        std::vector<std::string> sections;
        for (const auto& ks : General()) sections.push_back(Panels(*ks));
        EXPECT_EQ(sections, row.sections);
    }
    // A closed panel says so on its line element.
    SetUp();
    Convert(web);
    EXPECT_EQ(General().front()->GetLineElemList()->back()->GetIsClosed(), 1);
}

// What a converted project's profile lists must keep through a save and an open: every field the
// description holds, and what the sections compute from their points (the chords of their
// polylines, their line elements' stress points and area), which no file holds.
std::vector<std::string> ProfileLists(CStructure& s) {
    std::vector<std::string> d;
    bool in = false;  // within the lines of a profile section
    for (const std::string& line : Describe(s, true)) {
        if (line.rfind("    ", 0) != 0)
            in = line.rfind("  standard profile ", 0) == 0 || line.rfind("  general profile ", 0) == 0;
        if (in) d.push_back(line);
    }
    for (const CRefLine* line : *s.GetRefLineList())
        for (const auto& ks : *line->GetProfileGenList()) {
            for (const auto& pl : *ks->GetPolyLineList())
                d.push_back(ks->GetName() + vx::Format(" polyline %d: %zu chord points", pl->GetNo(),
                                                       pl->GetConvSectPointList()->size()));
            for (const auto& e : *ks->GetLineElemList())
                d.push_back(
                    ks->GetName() +
                    vx::Format(" element %d: %zu stress points, A ", e->GetNo(), e->GetStressPointList()->size()) +
                    testing::PrintToString(e->GetA()));
        }
    return d;
}

// The sections of the profile lists go through the document and the model base whole: the
// standard profiles and both panel sections come back in their lists, in their order, with every
// point, polyline and line element.
TEST_F(ConvertProfilesTest, SectionsComeBackFromTheDocumentAndTheBase) {
    // A project of the codes vexa-batch gives a new one, so that the document opens again.
    m_model = std::make_unique<CStructure>(2);
    m_model->SetNo(1);
    UseNsEnProject();
    ASSERT_EQ(Convert("PROFILE 3 500 300 20 12 0 0 0 0 Beam\r\nPROFILE 1 1 2 3 4 5 6 7 8 Eight\r\n"
                      "PANEL 0 0 1000 0 12 0 Box\r\nPANEL 1000 0 1000 500 10 0 Box\r\nPANEL 1000 500 0 500 8 0 Box\r\n"
                      "PANEL 0 0 0 800 15 0 Web\r\nPANEL 0 800 100 800 15 1 Web\r\n"),
              0)
        << m_errors;
    m_model->EmptyChangesList();
    const std::vector<std::string> made = ProfileLists(*m_model);
    ASSERT_EQ(Standard().size(), 2u);
    ASSERT_EQ(General().size(), 2u);

    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("vexa-profiles-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::string said;
    ASSERT_EQ(m_model->SaveToFile((dir / "p.vmd").string(), &said), 1) << said;
    // The backup's command text names what no line gives back; the document files hold it.
    EXPECT_NE(said.find("lacks the objects of PROFILE of the older syntax, PANEL of the older syntax: no line of the "
                        "language gives them back."),
              std::string::npos)
        << said;
    EXPECT_EQ(said.find("The document files do not hold"), std::string::npos) << said;
    {
        CStructure opened(2);
        opened.SetNo(1);
        std::string why;
        ASSERT_EQ(opened.ReadFromFile((dir / "p.vmd").string(), &why), 1) << why;
        EXPECT_EQ(ProfileLists(opened), made);
    }
    {
        CVexaBase written(2);
        written.SetBaseNo(1);
        written.SetStructureNo(1);
        ASSERT_TRUE(WriteProjectToNewBase(written, *m_model, (dir / "p").string())) << written.LastError();
        CStructure read(2);
        read.SetNo(1);
        CVexaBase base(2);
        base.SetBaseNo(1);
        base.SetStructureNo(1);
        base.SetBaseName((dir / "p.GDD").string());
        read.SetDatabasePtr(&base);
        read.EmptyChangesList();
        ASSERT_EQ(read.RetrieveFromDbb(1, 20), 1) << base.LastError();
        base.CloseBase();
        read.SetDatabasePtr(nullptr);
        EXPECT_EQ(ProfileLists(read), made);
    }
    fs::remove_all(dir);
}

// Without reference line 0 a section has no owner: each is refused and freed (the sanitizer run
// would report a leak).
TEST_F(ConvertProfilesTest, SectionsWithoutLineZeroAreRefused) {
    m_model->DeleteRefLine(0);
    ASSERT_EQ(m_model->GetRefLinePtr(0), nullptr);
    EXPECT_EQ(Convert("PROFILE 3 500 300 20 12 0 0 0 0 Beam\r\nPANEL 0 0 1 0 1 0 A\r\nPANEL 0 0 2 0 1 0 A\r\n"
                      "PANEL 0 0 3 0 1 0 B\r\n"),
              1);
    EXPECT_EQ(m_errors, "PROFILE command no. 1: reference line 0 is missing. This command will not be executed.  \r\n"
                        "PANEL command no. 2: reference line 0 is missing. This command will not be executed.  \r\n"
                        "PANEL command no. 1: reference line 0 is missing. This command will not be executed.  \r\n");
    ASSERT_EQ(m_notes.size(), 3u);
    EXPECT_EQ(m_notes[1].line, 3);  // the last panel of the section
    EXPECT_EQ(m_notes[2].line, 4);
}

TEST_F(ConvertProfilesTest, BucklingIsCheckedAgainstTheElements) {
    ASSERT_EQ(Run("NODE, 1, 6, 1, 0, 0, 0, 1, 0, 0\r\nELEM, 1, 5, 1, 1, 2, 1\r\n"), 0) << m_messages;
    ASSERT_NE(m_model->GetElementPtr(5), nullptr);
    std::string five;
    for (int n = 6; n <= 10; ++n)
        five += "Element no. " + std::to_string(n) + " in BUCKLING command no. 1 is not defined.  \r\n";
    const std::string before = testing::PrintToString(Describe(*m_model));
    ExpectMessages("BUCKLING 1 10 1 0 0 0 0 0 0 0\r\n", "", five);
    EXPECT_EQ(testing::PrintToString(Describe(*m_model)), before);
    ExpectMessages("BUCKLING 1 5 1 0 0 0 0 0 0 0 9\r\n", "", "To many numbers in BUCKLING command no. 1\r\n");
    ExpectMessages("BUCKLING 1 x\r\n", "BUCKLING command no. 1  is not valid.\r\n", "");
    ExpectMessages("BUCKLING 5 1 1 0 0 0 0 0 0 0\r\n",
                   "The increment given in BUCKLING command no. 1  is not valid.\r\n", "");
}

}  // namespace
