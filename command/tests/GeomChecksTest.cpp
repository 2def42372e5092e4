// Value checks of the geometry, section, material, design-parameter, tendon and design commands:
// each check's refusals and warnings with their message codes and arguments, the order in which
// the tests run (the first failing one wins), the warning levels, the values some checks complete,
// and the numbered messages of the section handlers that now run these checks first.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "command/StructureCmd.h"
#include "design/DesPar.h"
#include "design/DesignSetup.h"
#include "design/MatPar.h"
#include "design/PrestGroup.h"
#include "design/ReinfGroup.h"
#include "design/ReinfType.h"
#include "design/ShearReinf.h"
#include "design/SubArea.h"
#include "design/Tendon.h"
#include "geometry/KeySection.h"
#include "geometry/RefLine.h"
#include "model/Structure.h"
#include "platform/Format.h"
#include "platform/MessageBox.h"
#include "tests/support/CommandFixture.h"

namespace {

constexpr double NG = CStructureCmd::kPreset;  // a value not given

// The dispatcher is protected: its address is taken through a derived class.
class CheckAccess : public CStructureCmd {
public:
    static constexpr auto kDataCheck = &CheckAccess::DataCheck;
};

class GeomChecksTest : public CommandFixture {
protected:
    void SetUp() override
    {
        CommandFixture::SetUp();
        if (!m_model->GetRefLinePtr(0))
            m_model->AddRefLine(std::make_unique<CRefLine>(0, "sections", 1), 0);
        m_model->AddRefLine(std::make_unique<CRefLine>(1, "line 1", 1), 0);
        m_model->AddConcrMatPar(std::make_unique<CConcrMatPar>(1, "concrete"), 0);
        m_model->AddConcrDesPar(std::make_unique<CConcrDesPar>(1, "concrete design"), 0);
        m_model->AddSectDesPar(std::make_unique<CSectDesPar>(1, "section design"), 0);
        // Steel sections name a steel set: on a concrete one they would check no buckling.
        auto steelSet = std::make_unique<CSectDesPar>(7, "steel section design");
        steelSet->SetType(2);
        m_model->AddSectDesPar(std::move(steelSet), 0);
        m_model->AddSteelMatPar(std::make_unique<CSteelMatPar>(1, "steel"), 0);
        m_model->AddSteelDesPar(std::make_unique<CSteelDesPar>(1), 0);
        m_model->AddReinfMatPar(std::make_unique<CReinfMatPar>(1, "reinforcement"), 0);
        m_model->AddReinfDesPar(std::make_unique<CReinfDesPar>(1, "reinforcement design"), 0);
        m_model->AddPrestMatPar(std::make_unique<CPrestMatPar>(1, "prestress"), 0);
        m_model->AddPrestDesPar(std::make_unique<CPrestDesPar>(1, "prestress design"), 0);
        m_model->AddReinfType(std::make_unique<CReinfType>(1, 1));
        m_model->AddReinfType(std::make_unique<CReinfType>(2, 1));
        auto shearType = std::make_unique<CShearReinfType>();
        shearType->SetNo(1);
        m_model->AddShearReinfType(std::move(shearType));
        m_model->AddDesignSetup(std::make_unique<CDesignSetup>(1, "setup"), 0);
        m_model->AddTendon(std::make_unique<CTendon>(1, "tendon"));
        // Line 0: a concrete section with two points at 10, a circular one at 20, a rectangle at 30.
        ASSERT_EQ(Run("XSECT, 0, 10, 13, CONCR, 1, 1, 1\r\nPT, 0, 10, 1, 0, 0, 0\r\nPT, 0, 10, 2, 0, 1000, 0\r\n"
                      "XSECT, 0, 20, 12, CONCR, 1, 1, 1\r\nXSECT, 0, 30, 3, 30000, 0.2\r\n"),
                  0)
            << m_messages;
        CKeySection* ks = m_model->GetKeySectionPtr(0, 10);
        ASSERT_NE(ks, nullptr);
        auto group = std::make_unique<CReinfGroup>();
        group->SetNo(1);
        ks->AddReinfGroup(std::move(group));
        auto shear = std::make_unique<CShearReinf>();
        shear->SetNo(1);
        ks->AddShearReinf(std::move(shear));
        auto sub = std::make_unique<CSubArea>(ks);
        sub->SetNo(1);
        ks->AddSubArea(std::move(sub));
        auto prest = std::make_unique<CPrestGroup>();
        prest->SetNo(1);
        ks->AddPrestGroup(std::move(prest));
        // Line 1 (no geometry: every station lies outside it) holds a section for CONN.
        Run("XSECT, 1, 100, 3, 30000, 0.2\r\nPT, 1, 100, 1, 0, 0, 0\r\n");
        ASSERT_NE(m_model->GetKeySectionPtr(1, 100), nullptr);
    }
    // Runs the check of a command number on the given values (the rest not given) with boxes
    // on, so that each message can be read back.
    int Check(int command, const std::vector<double>& values, int level)
    {
        CStructureCmd* cmd = m_model->GetStructureCmd();
        cmd->SetWarningLevel(level);
        cmd->ResetErrCount();
        m_boxes.clear();
        m_values.fill(NG);
        std::copy(values.begin(), values.end(), m_values.begin());
        const int r = (cmd->*CheckAccess::kDataCheck)(command, m_values.data(), 1);
        cmd->SetWarningLevel(1);
        return r;
    }
    // The message of a code; of a code whose whole text is composed by its check, the heading.
    std::string Expected(int code, int n, double x) const
    {
        std::string want = m_model->GetStructureCmd()->ComposeMessage(code, n, x, nullptr);
        if (want.size() >= 4 && want.compare(want.size() - 4, 4, "\r\n\r\n") == 0) want.resize(want.size() - 2);
        return want;
    }

    std::array<double, 220> m_values{};
};

struct Row {
    int command;
    std::vector<double> values;
    int level;
    int result;
    int code;  // 0: no message
    int n = 0;
    double x = 0.0;
};

}  // namespace

class GeomChecksTableTest : public GeomChecksTest {
protected:
    static constexpr int kSetValue = 3462;
    void RunRows(const std::vector<Row>& rows)
    {
        for (const Row& row : rows) {
            std::string trace = std::to_string(row.command) + ":";
            for (double v : row.values)
                trace += " " + std::to_string(v);
            trace += " level " + std::to_string(row.level);
            SCOPED_TRACE(trace);
            EXPECT_EQ(Check(row.command, row.values, row.level), row.result);
            if (row.code == 0) {
                EXPECT_TRUE(m_boxes.empty()) << m_boxes.front();
            } else {
                ASSERT_FALSE(m_boxes.empty());
                // A set's value is named with its position and its bound (message 3462's text).
                const std::string want =
                    row.code == kSetValue ? "\r\n*** Error ***\r\n" + vx::Format("%.15g", row.x) +
                                                " is not a valid value for parameter number " +
                                                std::to_string(row.n) + ": it must be "
                                          : Expected(row.code, row.n, row.x);
                EXPECT_EQ(m_boxes.front().substr(0, want.size()), want);
            }
        }
    }
};

TEST_F(GeomChecksTableTest, SectionsAndTheirParts)
{
    RunRows({
        // SECTINS: number, type, modulus, Poisson's ratio.
        {31, {1, 3, 30000, 0.3}, 1, 0, 0},
        {31, {0, 3, 30000, 0.3}, 1, -2, 3103},
        {31, {1, 6, 30000, 0.3}, 1, -2, 3304, 6},
        {31, {1, 2999, 30000, 0.3}, 1, 0, 0},
        {31, {1, 3, -1, 0.3}, 1, -2, 3104},
        {31, {1, 3, 30000, 1.5}, 1, -2, 3105},
        {31, {0, 6, -1, 2}, 1, -2, 3103},  // first failing test wins
        {31, {0, 6, -1, 2}, 0, 0, 0},      // level 0 checks nothing here
        // SECT: line, station, kind, concrete, concrete design, section design, connection.
        {1004, {0, 40, 13, 1, 1, 1, 1}, 1, 0, 0},
        {1004, {7, 40, 13, 1, 1, 1, 1}, 1, -2, 3010, 7},
        {1004, {0, 40, 14, 1, 1, 1, 1}, 1, -2, 3344, 14},
        {1004, {0, 40, 13, 2, 1, 1, 1}, 1, -2, 3045, 2},
        {1004, {0, 40, 13, 1, 2, 1, 1}, 1, -2, 3046, 2},
        {1004, {0, 40, 13, 1, 1, 2, 1}, 1, -2, 3047, 2},
        {1004, {0, 40, 13, 1, 1, 1, 5}, 1, -2, 3345, 5},
        {1004, {0, 40, 14, 2, 2, 2, 5}, 1, -2, 3344, 14},
        // XSECT: line, station, type, then material kind and sets or the COPY source.
        {130, {0, 40, 13, 1, 1, 1, 1}, 1, 0, 0},
        {130, {0, 40, 13, 2, 1, 1, 7}, 1, 0, 0},
        {130, {0, 40, 3, 30000, 0.2}, 1, 0, 0},
        {130, {0, 40, 3, -1, 0.2}, 1, -2, 3104},  // a section of values: SECTINS's limits
        {130, {0, 40, 3, 30000, 12}, 1, -2, 3105},
        {130, {0, 40, 1000, 2, 1, 1, 7}, 1, 0, 0},
        {130, {0, 40, 1000, 0, 1, 1, 1}, 1, -2, 3350, 0},  // the steel types all need their material
        {130, {9, 40, 3}, 1, -2, 3010, 9},
        {130, {0, 40, 99}, 1, -2, 3351},
        {130, {0, 40, 10980, 1, 1, 1, 1}, 1, -2, 3351},  // one past the library
        {130, {0, 40, 13, 3, 1, 1, 1}, 1, -2, 3350, 3},
        {130, {0, 40, 1001, 0, 1, 1, 1}, 1, -2, 3350, 0},
        {130, {0, 40, 13, 1, 2, 1, 1}, 1, -2, 3045, 2},
        {130, {0, 40, 13, 1, 1, 2, 1}, 1, -2, 3046, 2},
        {130, {0, 40, 13, 2, 2, 1, 1}, 1, -2, 3050, 2},
        {130, {0, 40, 13, 2, 1, 2, 1}, 1, -2, 3051, 2},
        {130, {0, 40, 13, 1, 1, 1, 2}, 1, -2, 3047, 2},
        {130, {0, 40, -10, 0, 10}, 1, 0, 0},
        {130, {0, 40, -10, 5, 10}, 1, -2, 3010, 5},
        {130, {0, 40, -10, 0, 99}, 1, -2, 3015, 0, 99},
        // DIM: a circular section needs the outer diameter above the inner one.
        {1001, {0, 20, 600, 500}, 1, 0, 0},
        {1001, {0, 20, 500, 0}, 1, 0, 0},
        {1001, {0, 20, 500, 500}, 1, -2, 3055, 0, 20},
        {1001, {0, 10, 500, 600}, 1, 0, 0},
        {1001, {0, 99, 500, 600}, 1, -2, 3015, 0, 99},
        // CONN: never on line 0; kind 1 or 2, kind 2 names a point of the section.
        {131, {1, 100, 1}, 1, 0, 0},
        {131, {1, 100, 2, 1}, 1, 0, 0},
        {131, {0, 10, 1}, 1, -2, 3353},
        {131, {1, 99, 1}, 1, -2, 3015, 1, 99},
        {131, {1, 100, 3}, 1, -2, 3352, 3},
        {131, {1, 100, 2, 7}, 1, -2, 3052, 7},
        // PTFUNC and POLY.
        {8, {0, 10}, 1, 0, 0},
        {8, {0, 99}, 1, -2, 3015, 0, 99},
        {5, {0, 10, 2, 0, 1}, 1, 0, 0},
        {5, {0, 99, 0, 2, 9}, 1, -2, 3015, 0, 99},
        {5, {0, 10, 0, 0, 1}, 1, -2, 3128},
        {5, {0, 10, 2, 2, 1}, 1, -2, 3332, 2},
        {5, {0, 10, 2, 0, 4}, 1, -2, 3333, 4},
        {5, {0, 10, 1, 0, 1}, 1, 0, 0},
        {5, {0, 10, 1, 0, 1}, 2, -2, 2023, 1},  // replaces polyline 1
        // PANEL: number, two points of the section, thickness above 0.
        {108, {0, 10, 1, 1, 2, 12}, 1, 0, 0},
        {108, {0, 10, 0, 1, 2, 12}, 1, -2, 3139},
        {108, {0, 10, 1, 1, 9, 12}, 1, -2, 3052, 9},
        {108, {0, 10, 1, 1, 2, 0}, 1, -2, 3602},
        {108, {0, 10, 1, 1, 2, 0}, 0, 0, 0},
    });
}

TEST_F(GeomChecksTableTest, ReinforcementPrestressAndAreas)
{
    RunRows({
        // RE: types 11 and 13 pass, circular sections need value 6 in 1 to 2, others refused.
        {61, {0, 10, 2, 0, 0, 0}, 1, 0, 0},
        {61, {0, 10, 0}, 1, -2, 3126},
        {61, {0, 20, 2, 0, 0, 1}, 1, 0, 0},
        {61, {0, 20, 2, 0, 0, 2}, 1, 0, 0},
        {61, {0, 20, 2, 0, 0, 0.5}, 1, -2, 3176},
        {61, {0, 20, 2, 0, 0, 2.5}, 1, -2, 3176},
        {61, {0, 30, 2, 0, 0, 1}, 1, -2, 3175},
        {61, {0, 10, 1, 0, 0, 0}, 2, -1, 2022, 1},
        // REAS: group, material, parameters, type, then the list of types from value 9.
        {62, {0, 10, 1, 1, 1, 0, 1}, 1, 0, 0},
        {62, {0, 10, 2, 1, 1, 0, 1}, 1, -2, 3037, 2},
        {62, {0, 10, 1, 2, 1, 0, 1}, 1, -2, 3033, 2},
        {62, {0, 10, 1, 1, 2, 0, 1}, 1, -2, 3034, 2},
        {62, {0, 10, 1, 1, 1, 0, 7}, 1, -2, 3032, 7},
        {62, {0, 10, 1, 1, 1, 0, 1, NG, 2, 1}, 1, 0, 0},
        {62, {0, 10, 1, 1, 1, 0, 1, NG, 2}, 1, -1, 2103},  // chosen type not in the list
        {62, {0, 10, 1, 1, 1, 0, 1, NG, 1, 5}, 1, -2, 3032, 5},
        // SHRE, SHREAS, SHREPT.
        {63, {0, 10, 2}, 1, 0, 0},
        {63, {0, 10, 0}, 1, -2, 3126},
        {63, {0, 10, 1}, 2, -1, 2024, 1},
        {64, {0, 10, 1, 1, 1, 0, 1}, 1, 0, 0},
        {64, {0, 10, 2, 1, 1, 0, 1}, 1, -2, 3040, 2},
        {64, {0, 10, 1, 1, 1, 0, 2}, 1, -2, 3032, 2},
        {65, {0, 10, 1}, 1, 0, 0},
        {65, {0, 10, 2}, 1, -2, 3040, 2},
        {65, {0, 99, 1}, 1, -2, 3015, 0, 99},
        // SHEAR and TORAR: the area number is tested before the key section.
        {68, {0, 10, 1, 0, 1}, 1, 0, 0},
        {68, {0, 99, 0, 0, 1}, 1, -2, 3129},
        {68, {0, 99, 1, 0, 1}, 1, -2, 3015, 0, 99},
        {68, {0, 10, 1, 3, 1}, 1, -2, 3334, 3},
        {68, {0, 10, 1, 0, 2}, 1, -2, 3035, 2},
        {70, {0, 10, 1, 0, 1}, 1, 0, 0},
        {70, {0, 10, 1, 1, 1, 1, 1, 1}, 1, 0, 0},
        {70, {0, 10, 1, 2, 1}, 1, -2, 3335, 2},
        {70, {0, 10, 1, 0, 2}, 1, -2, 3035, 2},
        {70, {0, 10, 1, 1, 1, 1, 1, 3}, 1, -2, 3035, 3},
        // SUBAR (section language): key section, area, type 0 to 5 (5 a plate, which the writer
        // writes and must read back), points from value 9.
        {1005, {0, 10, 1, 0}, 1, 0, 0},
        {1005, {0, 10, 1, 4, NG, NG, NG, NG, 1, 2}, 1, 0, 0},
        {1005, {0, 10, 1, 5, NG, NG, NG, NG, 1, 2}, 1, 0, 0},
        {1005, {0, 99, 0, 9}, 1, -2, 3015, 0, 99},
        {1005, {0, 10, 0, 0}, 1, -2, 3129},
        {1005, {0, 10, 1, 6}, 1, -2, 3336, 6},
        {1005, {0, 10, 1, 0, NG, NG, NG, NG, 1, 9}, 1, -2, 3052, 9, 9},
        // Number 69: pairs of polyline and point from value 9, corners up to pairs + 1.
        {69, {0, 10, 1, 1, 0, 0, 0, 0, 1, 1, 1, 2}, 1, 0, 0},
        {69, {0, 10, 1, 1, 1, 2, 3, 3, 1, 1, 1, 2}, 1, 0, 0},
        {69, {0, 10, 1, 0}, 1, -2, 3336, 0},
        {69, {0, 10, 1, 1, 0, 0, 0, 0, 1, 1, 1, 9}, 1, -2, 3036, 9, 9},
        {69, {0, 10, 1, 1, 1, 2, 3, 4, 1, 1, 1, 2}, 1, -2, 3601, 4},
        // TE: crack option not negative, tendon type 0 or 1.
        {66, {0, 10, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}, 1, 0, 0},
        {66, {0, 10, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 1}, 1, -2, 3172, -1},
        {66, {0, 10, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2}, 1, -2, 3173, 2},
        {66, {0, 10, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 2, -1, 2025, 1},
        // TEAS.
        {67, {0, 10, 1, 1, 1}, 1, 0, 0},
        {67, {0, 10, 2, 1, 1}, 1, -2, 3041, 2},
        {67, {0, 10, 1, 2, 1}, 1, -2, 3042, 2},
        {67, {0, 10, 1, 1, 2}, 1, -2, 3043, 2},
    });
}

TEST_F(GeomChecksTableTest, MaterialsParametersAndTypes)
{
    RunRows({
        // REINFTYP by kind; SHRETYP.
        {20, {3, 1, 0, 1, 1}, 1, 0, 0},
        {20, {0, 9}, 1, 0, 0},
        {20, {-1}, 1, -2, 3125},
        {20, {3, 1, 0, 5, 1}, 1, -2, 3600},
        {20, {3, 2, 1, 1, 1}, 1, 0, 0},
        {20, {3, 2, 1, 0, 1}, 1, -2, 3600},
        {20, {3, 3, 0, 1, 1, 2}, 1, 0, 0},
        {20, {3, 3, 0, 1, 1, 1}, 1, -2, 3600},
        {20, {3, 4, 0, 1, 0}, 1, -2, 3600},
        {20, {1, 1, 0, 1, 1}, 2, -2, 2021, 1},
        {80, {2, 1, 1, 1}, 1, 0, 0},
        {80, {2, 0.4, 1, 1}, 1, -2, 3600},
        {80, {2, 1, 0, 1}, 1, -2, 3600},
        {80, {-1}, 1, -2, 3125},
        {80, {1, 1, 1, 1}, 2, -2, 2021, 1},
        // MCONCR (codes other than 105): values 2, 4 to 10 and 12 above 0 when given, value 3 not
        // negative (a strength below 0 gave derived values that are no numbers).
        {22, {1}, 1, 0, 0},
        {22, {0}, 1, -2, 3130},
        {22, {1, NG, NG, 0}, 1, -2, 3462, 4, 0},
        {22, {1, 45, 2400, 30, 30, 30, 30, 30, 30, 30, -5, -1}, 1, -2, 3462, 12, -1},
        {22, {1, -5}, 1, -2, 3462, 2, -5},
        {22, {1, 0}, 1, -2, 3462, 2, 0},
        {22, {1, 45, -1}, 1, -2, 3462, 3, -1},
        {22, {1, 45, 0}, 1, 0, 0},
        // MSTEEL: not negative; MREINF; MPREST.
        {23, {1, 355, 0, 0, 0, 0, 0, 0}, 1, 0, 0},
        {23, {1, 1, -1}, 1, -2, 3462, 3, -1},
        {24, {1, 500, 200000, 0.01, 1, 1, 1}, 1, 0, 0},
        {24, {1, 0, 200000, 0.01, 1, 1, 1}, 1, -2, 3462, 2, 0},
        {24, {1, 500, 200000, 0.01, 5, 1, 1}, 1, -2, 3462, 5, 5},
        {24, {1, 500, 200000, 0.01, 1, 3, 1}, 1, -2, 3462, 6, 3},
        {24, {1, 500, 200000, 0.01, 1, 1, 0}, 1, -2, 3462, 7, 0},
        {53, {1}, 1, 0, 0},
        {53, {1, 0}, 1, -2, 3462, 2, 0},
        {53, {0, 0}, 1, -2, 3130},
        // Design parameter sets.
        {57, {1, 1.5, 1.2, 1}, 1, 0, 0},
        {57, {0}, 1, -2, 3131},
        {57, {1, 1.5, 1.2, -1}, 1, -2, 3462, 4, -1},
        {58, {1, 1, 1, 1, 0}, 1, -2, 3462, 5, 0},
        {59, {1}, 1, 0, 0},
        {59, {1, 1, 1, 1, NG, NG, NG, 0}, 1, -2, 3462, 8, 0},
        {59, {1, 1, 1, 1, NG, -1}, 1, 0, 0},  // value 6 is not tested under this code
        {60, {1, 1, 1, 0}, 1, -2, 3462, 4, 0},
        {56, {1, 1, 0, 0}, 1, 0, 0},
        {56, {0, 1}, 1, -2, 3131},
        {56, {1, 3}, 1, -2, 3131},
        {56, {1, 1, -1}, 1, -2, 3462, 3, -1},
        {56, {1, 1, -1}, 0, 0, 0},
    });
}

TEST_F(GeomChecksTableTest, TendonsAndDesignCalculations)
{
    RunRows({
        // TENDON.
        {110, {1, 0, 1, 1}, 1, 0, 0},
        {110, {-1, 0, 1, 1}, 1, -2, 3134, -1},
        {110, {2, 3, 1, 1}, 1, -2, 3349, 3},
        {110, {2, 0, 2, 1}, 1, -2, 3042, 2},
        {110, {2, 0, 1, 2}, 1, -2, 3043, 2},
        {110, {1, 0, 1, 1}, 2, -2, 2026, 1},
        {110, {0, 0, 1, 1}, 2, 0, 0},
        // TENGEO: tendon, geometry type, line, relative type, point of the line's first section.
        {112, {1, 0, 0, 1}, 1, 0, 0},
        {112, {1, 2, 0, 5, 1}, 1, 0, 0},
        {112, {2, 0, 0, 1}, 1, -2, 3044, 2},
        {112, {1, 3, 0, 1}, 1, -2, 3346, 3},
        {112, {1, 2, 9, 1}, 1, -2, 3048, 9},
        {112, {1, 2, 0, 6}, 1, -2, 3347, 6},
        {112, {1, 2, 0, 5, 99}, 1, -2, 3036, 99},
        // TENGEON, TENGEOL: the range 3-5 runs at every level. No element 1 to 5 exists: a row of
        // the tendon by elements over them is taken, and warned of (2421).
        {113, {1, 1, 1, 5, 1}, 1, -1, 2421},
        {113, {1, 1, 1, 5, 1}, 0, 0, 0},
        {113, {1, 5, 1, 5, 1, 0, 0, 1.5}, 1, -2, 3389},
        {113, {1, 5, 1, 5, 1, 0, 0, -0.5}, 1, -2, 3389},
        {113, {1, 1, 5, 1, 1}, 0, -2, 3500},
        {113, {2, 1, 1, 5, 1}, 1, -2, 3044, 2},
        {113, {1, 0, 1, 5, 1}, 1, -2, 3348, 0},
        {114, {1, 10, 1, 5, 1}, 1, -2, 3348, 10},
        // TENGEOL: an L row lies inside the extent of the N rows; without N rows nothing does.
        {114, {1, 9, 1, 1, 0}, 1, -2, 3355, 1},
        {114, {1, 9, 1, 1, 0}, 0, 0, 0},
        {115, {1}, 1, 0, 0},
        {115, {2}, 1, -2, 3044, 2},
        {115, {1, 1.5}, 1, -1, 2420},
        {115, {1, 0.2, 0.002, 6, 0.1}, 1, -1, 2420},
        {115, {1, 1.5}, 0, 0, 0},
        {116, {2}, 1, -2, 3044, 2},
        {116, {1, 75, 75, 1}, 1, 0, 0},
        {116, {1, 75, 75, 3}, 1, -2, 3389},
        {116, {1, 101, 75, 2}, 1, -1, 2420},
        // Design calculations.
        {72, {1, 0, 1}, 1, 0, 0},
        {72, {0, 0, 1}, 1, -2, 3132},
        {72, {1, 2, 1}, 1, -2, 3340, 2, 2},
        {72, {1, 0, 3}, 1, -2, 3341, 3, 3},
        {73, {-1}, 1, 0, 0},
        {73, {1}, 1, 0, 0},
        {73, {2}, 1, -2, 3038, 2},
        {76, {2}, 1, -2, 3038, 2},
        {74, {2, 1, 1}, 1, -2, 3038, 2},
        {75, {1, -1, 3, 1}, 1, 0, 0},
        {75, {1, 0}, 1, -2, 3321, 0},
        {75, {1, 4}, 1, -2, 3321, 4},
        {118, {1, 1, 1, 1, 0}, 1, 0, 0},
        {118, {0, 1, 1, 1, 0}, 1, -2, 3136},
        {118, {1, 1, 1, 1, -1}, 1, -2, 3136},
        // CHART: number, type, line, station of a line-0 section, limit state.
        {78, {1, 1, 0, 10, 1}, 1, 0, 0},
        {78, {0, 1, 0, 10, 1}, 1, -2, 3114},
        {78, {1, 5, 0, 10, 1}, 1, -2, 3342, 5},
        {78, {1, 1, 9, 10, 1}, 1, -2, 3010, 9},
        {78, {1, 1, 0, 99, 1}, 1, -2, 3015, 0, 99},
        {78, {1, 1, 0, 10, 4}, 1, -2, 3321, 4},
        // Reference-line checks share the table.
        {11, {-1, 1}, 1, -2, 3101, -1},
        {11, {2, 4}, 1, -2, 3301, 4},
        // A number without a check passes.
        {4, {-5, -5}, 2, 0, 0},
    });
}

TEST_F(GeomChecksTableTest, NorwegianCodeChecks)
{
    m_model->SetConcrCode(105);
    RunRows({
        // MCONCR: values 2, 4, 5 above 0 when given; value 3 not negative.
        {22, {1, 30, 0, 30, 30}, 1, 0, 0},
        {22, {1, 0, 0, 30, 30}, 1, -2, 3462, 2, 0},
        {22, {1, 30, -1, 30, 30}, 1, -2, 3462, 3, -1},
        {22, {1, 30, 0, 30, 0}, 1, -2, 3462, 5, 0},
        // DPREINF: values 2 to 5 above 0, value 3 at most 1.3, values 7 to 12 above 0.
        {59, {1, 1, 1.15, 1, 1, NG, 1, 1, 1, 1, 1, 1}, 1, 0, 0},
        {59, {1, 1, 1.5, 1, 1, NG, 1, 1, 1, 1, 1, 1}, 1, -2, 3462, 3, 1.5},
        {59, {1, 1, 1.15, 1, 1, NG, 1, 1, 1, 1, 1, 0}, 1, -2, 3462, 12, 0},
        // DPSECT kind 1: value 12 in 1 to 1000000.
        {56, {1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 100}, 1, 0, 0},
        {56, {1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 1, -2, 3462, 12, 0},
        {56, {1, 2, 0, 0}, 1, 0, 0},
        // SUBAR: strut angle 21.8 to 63.5, or -1 / -2; points from value 10.
        {1005, {0, 10, 1, 0, 21.8}, 1, 0, 0},
        {1005, {0, 10, 1, 0, 63.5}, 1, 0, 0},
        {1005, {0, 10, 1, 0, -1}, 1, 0, 0},
        {1005, {0, 10, 1, 0, -2}, 1, 0, 0},
        {1005, {0, 10, 1, 0, 20}, 1, -2, 3174, 20, 20},
        {1005, {0, 10, 1, 0, 45, NG, NG, NG, 9, 1, 2}, 1, 0, 0},  // value 9 is not a point here
        {1005, {0, 10, 1, 0, 45, NG, NG, NG, NG, 3}, 1, -2, 3052, 3, 3},
    });
}

TEST_F(GeomChecksTest, DesignRangesAreCompletedInPlace)
{
    EXPECT_EQ(Check(74, {1, 5, 2, 3, 1}, 1), 0);
    EXPECT_EQ(m_values[1], 5);
    EXPECT_EQ(m_values[2], 5);  // raised to value 2
    EXPECT_EQ(m_values[4], 3);  // raised to value 4
    EXPECT_EQ(Check(74, {1, 0, 2, 3, 7}, 1), 0);
    EXPECT_EQ(m_values[2], 2);  // a first value of 0 leaves the last alone
    EXPECT_EQ(m_values[4], 7);
    EXPECT_EQ(Check(75, {1, 1, 6, 2}, 1), 0);
    EXPECT_EQ(m_values[3], 6);
}

// Library profile n is type 10000 + n, from the first profile to the last of the library.
TEST_F(GeomChecksTest, TheProfileLibraryWidensTheSectionTypes)
{
    const int last = 10000 + static_cast<int>(m_model->GetProfileLib().size()) - 1;
    EXPECT_EQ(Check(130, {0, 40, 10000, 2, 1, 1, 7}, 1), 0);
    EXPECT_EQ(Check(130, {0, 40, double(last), 2, 1, 1, 7}, 1), 0);
    EXPECT_EQ(Check(130, {0, 40, 10003, 2, 2, 1, 1}, 1), -2);  // the material tests follow
    EXPECT_EQ(Check(130, {0, 40, double(last + 1), 2, 1, 1, 1}, 1), -2);
    EXPECT_EQ(Check(130, {0, 40, 99999, 2, 1, 1, 1}, 1), -2);
    std::string libprof = "LIBPROF, TUBE, 150, 10, \"T150\"\r\n";
    EXPECT_EQ(m_model->GetStructureCmd()->Command(libprof, nullptr, 0, 0), 0);
    EXPECT_EQ(Check(130, {0, 40, double(last + 1), 2, 1, 1, 7}, 1), 0);
}

// The section handlers run the checks before they change anything.
TEST_F(GeomChecksTest, SectionHandlersGiveTheNumberedMessages)
{
    const CStructureCmd* cmd = m_model->GetStructureCmd();
    const size_t sections = m_model->GetRefLinePtr(0)->GetKeySectionList()->size();

    EXPECT_EQ(Run("XSECT, 0, 50, 13, CONCR, 2, 1, 1\r\n"), -2);
    EXPECT_NE(m_messages.find(cmd->ComposeMessage(3045, 2, 0, nullptr)), std::string::npos) << m_messages;
    EXPECT_EQ(m_model->GetRefLinePtr(0)->GetKeySectionList()->size(), sections);

    EXPECT_EQ(Run("POLY, 0, 10, 0\r\n"), -2);
    EXPECT_NE(m_messages.find(cmd->ComposeMessage(3128, 0, 0, nullptr)), std::string::npos) << m_messages;

    EXPECT_EQ(Run("PANEL, 0, 10, 5, 1, 9, 12\r\n"), -2);
    EXPECT_NE(m_messages.find(cmd->ComposeMessage(3052, 9, 0, nullptr)), std::string::npos) << m_messages;
    EXPECT_EQ(m_model->GetKeySectionPtr(0, 10)->GetLineElemPtr(5), nullptr);

    // A panel without a thickness is refused by the check (the handler would take 0).
    EXPECT_EQ(Run("PANEL, 0, 10, 5, 1, 2\r\n"), -2);
    EXPECT_NE(m_messages.find(cmd->ComposeMessage(3602, 0, 0, nullptr)), std::string::npos) << m_messages;

    EXPECT_EQ(Run("CONN, 1, 100, 2, 7\r\n"), -2);
    EXPECT_NE(m_messages.find(cmd->ComposeMessage(3052, 7, 0, nullptr)), std::string::npos) << m_messages;

    EXPECT_EQ(Run("DIM, 0, 99, 500\r\n"), -2);
    EXPECT_NE(m_messages.find(cmd->ComposeMessage(3015, 0, 99, nullptr)), std::string::npos) << m_messages;

    EXPECT_EQ(Run("SECTINS, 1, 7\r\n"), -2);
    EXPECT_NE(m_messages.find(cmd->ComposeMessage(3304, 7, 0, nullptr)), std::string::npos) << m_messages;
}

TEST_F(GeomChecksTest, StationOutsideTheLineWarnsAndTheSectionIsStillMade)
{
    // Line 1 has no geometry: its interval is empty, so station 200.75 lies outside it. The warning
    // comes after the section's own tests: the unknown concrete 7 is refused (a section kept with
    // it would be refused when the written model is read), a section of known sets is made. It
    // names the station as given, not its whole part.
    CRefLine* line = m_model->GetRefLinePtr(1);
    const std::string interval = vx::Format("<%.3lf, %.3lf>", line->GetStationStart(), line->GetStationEnd());
    const std::string warning = m_model->GetStructureCmd()->ComposeMessage(2104, 1, 200.75, &interval);
    ASSERT_NE(warning.find("200.750"), std::string::npos) << warning;
    for (const char* command : {"SECT", "XSECT"}) {
        SCOPED_TRACE(command);
        m_model->DeleteAllObjects(0);
        m_model->AddRefLine(std::make_unique<CRefLine>(1, "line 1", 1), 0);
        m_model->AddConcrMatPar(std::make_unique<CConcrMatPar>(1, "concrete"), 0);
        m_model->AddConcrDesPar(std::make_unique<CConcrDesPar>(1, "concrete design"), 0);
        m_model->AddSectDesPar(std::make_unique<CSectDesPar>(1, "section design"), 0);
        const std::string unknown = std::string(command) +
                                    (std::string(command) == "SECT" ? ", 1, 200.75, 13, 7, 1, 1, 1\r\n"
                                                                    : ", 1, 200.75, 13, CONCR, 7, 1, 1\r\n");
        EXPECT_EQ(Run(unknown), -2);
        EXPECT_NE(m_messages.find(m_model->GetStructureCmd()->ComposeMessage(3045, 7, 0, nullptr)), std::string::npos)
            << m_messages;
        EXPECT_EQ(m_messages.find(warning), std::string::npos) << m_messages;
        EXPECT_EQ(m_model->GetKeySectionPtr(1, 200.75), nullptr);

        const std::string known = std::string(command) +
                                  (std::string(command) == "SECT" ? ", 1, 200.75, 13, 1, 1, 1, 1\r\n"
                                                                  : ", 1, 200.75, 13, CONCR, 1, 1, 1\r\n");
        EXPECT_GE(Run(known), -1);  // carried out
        EXPECT_NE(m_messages.find(warning), std::string::npos) << m_messages;
        EXPECT_NE(m_model->GetKeySectionPtr(1, 200.75), nullptr);
    }
}

TEST_F(GeomChecksTest, ReferenceLineGeometryChecksStopAtTheFirstFinding)
{
    ASSERT_EQ(Run("REFLINE, 2, 1\r\nRFLHORI, 1, 2, 1, 0, 0, 0, 100, 100, 0\r\nRFLVERT, 1, 2, 1, 0, 12, 100, 12, 0\r\n"), 0)
        << m_messages;
    // Level 2: the segment exists already and its end slope is not 0; only the first is told.
    EXPECT_EQ(Check(13, {1, 2, 1, 0, 12, 100, 12, 0.5}, 2), -1);
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_EQ(m_boxes[0].substr(0, Expected(2018, 1, 0).size()), Expected(2018, 1, 0));
    EXPECT_EQ(Check(13, {2, 2, 1, 0, 12, 100, 12, 0.5}, 2), -1);
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_EQ(m_boxes[0].substr(0, Expected(3171, 0, 0).size()), Expected(3171, 0, 0));

    // Inside the line's interval the section tests run; a negative station is refused by XSECT.
    EXPECT_EQ(Check(1004, {2, 50, 13, 7, 1, 1, 1}, 1), -2);
    EXPECT_EQ(m_boxes.at(0).substr(0, Expected(3045, 7, 0).size()), Expected(3045, 7, 0));
    EXPECT_EQ(Check(1004, {2, 50, 13, 1, 1, 1, 1}, 1), 0);
    // Outside the interval the section tests run first: the unknown concrete is refused, and known
    // sets give the station warning.
    EXPECT_EQ(Check(130, {2, 150, 13, 1, 7, 1, 1}, 1), -2);
    EXPECT_EQ(m_boxes.at(0).substr(0, Expected(3045, 7, 0).size()), Expected(3045, 7, 0));
    EXPECT_EQ(Check(130, {2, 150, 13, 1, 1, 1, 1}, 1), -1);
    EXPECT_EQ(m_boxes.size(), 1u);
}

TEST_F(GeomChecksTableTest, SegmentsNeedANumberedLineWithoutCoordinatePoints)
{
    // Line 2 is given by coordinate points, so it takes no segments.
    ASSERT_EQ(Run("REFLINE, 2, 2\r\nRFLCOORD, 1, 2, 1, 0, 0, 0, 100\r\n"), 0) << m_messages;
    for (int command : {12, 13}) {  // RFLHORI, RFLVERT: segment, line, type, ...
        RunRows({
            {command, {0, 1, 1}, 1, -2, 3119, 0},
            {command, {1, 0, 1}, 1, -2, 3120, 0},
            {command, {0, 0, 1}, 1, -2, 3119, 0},  // the segment number is tested first
            {command, {1, 7, 1}, 1, -2, 3010, 7},
            {command, {1, 2, 1}, 1, -2, 3507, 2},
            {command, {1, 7, 1}, 0, 0, 0},  // level 0 checks nothing
        });
    }
}
