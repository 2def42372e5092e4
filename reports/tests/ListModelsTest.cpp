// Model listings: the modifications of a model (504), the element results an analysis stored for it
// (503) and all data of every model (501), read through a calculation frame made for the model.
#include "analysis/Frame.h"
#include "model/MemResBase.h"
#include "model/ModeRes.h"
#include "model/Model.h"
#include "reports/tests/ListingFixture.h"

namespace {

std::string B(size_t n) { return std::string(n, ' '); }

// Five nodes 5 m apart, elements 7 to 10 on a 0.5 x 1.0 m rectangle, model 1 of all four.
const char* const kFrame = "REFLINE, 0, 1, \"Sections\"\n"
                           "SECTINS, 1, 3, 30000, 0.2, 0.5, 1.0, \"Rectangle\"\n"
                           "NODE, 1, 5, 1, 0, 0, 0, 5\n"
                           "ELEM, 7, 10, 1, 1, 2, 1\n"
                           "ELSPINS, 7, 10, 1, 1, 0, 4\n"
                           "MODEL, 1, -1, 3, 7, 10, 1, \"Deck\"";

class ListModelsTest : public ListingFixture {
protected:
    // The server lists model `no` through a frame made for it.
    void ListModel(int no) {
        m_frame = std::make_unique<CFrame>(m_model->GetModelPtr(no), nullptr, m_model.get(), nullptr);
        m_server.SetType(2);
        m_server.SetFrame(m_frame.get());
    }
    void Record(int modelNo, int element, double axial, double lkL, double lkN) {
        CModelElemRes r(element);
        r.SetAxialForce(axial);
        r.SetElementProperties(0.5, 0.5 / 12.0, 0.0, 0.125 / 12.0);
        r.SetYoungsModulus(30000.0);
        r.SetBucklingLengths(lkL, lkN);
        ASSERT_EQ(m_model->GetMemResBasePtr()->ModelElemResInBase(0, BASE_WRITE, m_model->GetNo(), modelNo, &r), 1);
    }
    void TearDown() override {
        m_server.SetFrame(nullptr);
        m_frame.reset();
        ListingFixture::TearDown();
    }
    std::unique_ptr<CFrame> m_frame;
};

const char* const kModifyHead = "Code Desription           First  Last  Incr";

}  // namespace

// Sections come mass, wind, axial whatever the order of the modifications; values that stand for
// whole numbers are truncated.
TEST_F(ListModelsTest, ModificationsAreGroupedByKind) {
    Input(std::string(kFrame) + "\nMODMODIF, 1, 30, 7, 8, 1, 1, 1.0, 2, 0.5\n"
                                "MODMODIF, 1, 20, 1, 10, 1, 2.9, 3, 0.5\n"
                                "MODMODIF, 1, 42, 7, 7, 1, 1, 2, 3, 4, 5\n"
                                "MODMODIF, 1, 33, 7, 10, 1");
    std::string text = "kept";
    EXPECT_EQ(m_server.MakeModelModificationListing(text), 0);  // no frame
    EXPECT_EQ(text, "kept");
    ListModel(1);
    text.clear();
    EXPECT_EQ(m_server.MakeModelModificationListing(text), 1);
    const std::vector<std::string> expected = {
        "",
        "Modifications made to element mass properties:",
        std::string(kModifyHead) + "Type     Dir   Value1   Value2",
        "  20 Add mass                 1    10     1     2     3    0.500    0.000",
        "",
        "Modifications made to element wind areas:",
        std::string(kModifyHead) + B(9) + "------------ L - Direction-----------  " + B(3) +
            "------------ N - Direction-----------",
        B(48) + "    Cd*H    CL*B dCL*B/a  CM*B*B dCM*B*B/a     Cd*H    CL*B dCL*B/a  CM*B*B dCM*B*B/a dCM*B*B/a",
        " 42  Add wind area L-dir          7     7     1    1.000   2.000   3.000   4.000   5.000 " + B(32),
        "",
        "Modifications made to element axial force level:",
        kModifyHead,
        "  30 Add loadcases            7     8     1        1    1.000        2    0.500        0    0.000",
        "  33 Load from database, applies to all elements!",
    };
    EXPECT_EQ(Lines(text), expected);

    // A model without modifications: 1 and nothing; the whole structure has no modifications to list.
    Input("MODEL, 2, -1, 3, 7, 8, 1, \"Plain\"");
    ListModel(2);
    text.clear();
    EXPECT_EQ(m_server.MakeModelModificationListing(text), 1);
    EXPECT_EQ(text, "");
}

// A record of element 7 (axial force given, so the column shows it), none of element 8 (no line);
// element 9's record shows blanks for its axial force. The interval keeps to element numbers.
TEST_F(ListModelsTest, ElementResultsOfTheFramesModel) {
    Input(std::string(kFrame) + "\nAXIAL, 7, 7, 1, 1, -1000");
    std::string text = "kept";
    EXPECT_EQ(m_server.MakeModelElemResListing(text, nullptr, 1), 0);
    EXPECT_EQ(text, "kept");

    ListModel(1);
    Record(1, 7, -1250.5, 12.5, 8.0);
    Record(1, 9, 10.0, 0.0, 0.0);
    Record(2, 8, 1.0, 0.0, 0.0);  // another model's record
    const auto lines = Lines(Listing(503));
    const std::string row7 =
        "     7        -1250.50   0.50000   0.04167   0.01042   0.00000      30000.0   12.5     8.0 ";
    const std::string row9 =
        "     9 " + B(15) + "   0.50000   0.04167   0.01042   0.00000      30000.0    0.0     0.0 ";
    const std::vector<std::string> expected = {
        "Listing based on:",
        "MODEL NO.       :  1",
        "Model name      :  Deck                            ",
        "Detailed model contents:  ",
        "",
        "",
        "Element axial force and/or section properties based on reference lines:",
        "    No           Axial      Area       I-L       I-N       I-M         YMod   Lk-L    Lk-N",
        "                  [kN]    [m**2]    [m**4]    [m**4]    [m**4]        [MPa]    [m]     [m]",
        std::string(106, '-'),
        row7,
        row9,
    };
    EXPECT_EQ(lines, expected);

    m_server.SetInterval(8, 10, 1);
    const auto kept = Lines(Listing(503));
    ASSERT_EQ(kept.size(), 11u);
    EXPECT_EQ(kept[10], row9);
}

TEST_F(ListModelsTest, AllModelDataBlockByBlock) {
    m_model->GetModelList()->Clear();
    EXPECT_EQ(Listing(501), "No data entered\r\n");

    Input(std::string(kFrame) + "\nBOUNDINS, 1, 1, 1, 1, 1, 1, 1, 0, 0\n"
                                "BOUNDINS, 3, 5, 1, 2, 0\n"
                                "JOINT, 7, 7, 1, 110011, 0\n"
                                "MASS, 7, 8, 1, 3, 0, 12.5\n"
                                "MODMODIF, 1, 20, 7, 8, 1, 3, 3, 1.0\n"
                                "MODEL, 2, -1, 3, 9, 10, 1, \"Span two\"\n"
                                "MODMODIF, 2, 32, 9, 10, 1, -500");
    Record(1, 7, -1250.5, 12.5, 8.0);
    const std::string text = Listing(501);
    const auto lines = Lines(text);
    const std::vector<std::string> head = {
        "MODEL NO.       :  1",
        "Model name      :  Deck                            ",
        "",
        "Detailed model contents:  ",
        "Model boundary conditions:  ",
        "          0 = free   1 = fixed",
        "",
        "   Node    Ux    Uy    Uz    Rx    Ry    Rz",
        "      1     1     1     1     1     0     0",
        "",
        "   Slave   Master     Slave   Master",
        "      3      2           4      2",
        "      5      2",
        "",
        "Model element data:  ",
        B(56) + "Released degrees of freedom",
        "  Elem  Node1  Node2   Length     Sect  Node3   Alfa    End1            End2",
        B(26) + "[m]" + B(20) + "[°]",
        "     7      1      2    5.000        1      0   0.00    PLPM    MMMN" + B(18),
    };
    ASSERT_GE(lines.size(), head.size()) << text;
    for (size_t i = 0; i < head.size(); ++i) EXPECT_EQ(lines[i], head[i]) << i;
    // 12.5 t/m on two elements of 5 m in every direction, and the model's own 1.0 t/m in Z on them.
    const size_t mass = head.size() + 4;  // after elements 8 to 10 and a blank line
    EXPECT_EQ(lines[mass], "Mass summary:    [tons] or [tons*m*m]");
    EXPECT_EQ(lines[mass + 1], "    Mass-X    Mass-Y    Mass-Z   Mass-RX   Mass-RY   Mass-RZ");
    EXPECT_EQ(lines[mass + 2], "   125.000   125.000   135.000     0.000     0.000     0.000");
    // The model's own modification, then its element results without buckling lengths.
    EXPECT_EQ(lines[mass + 5], "Modifications made to element mass properties:");
    EXPECT_EQ(lines[mass + 7], "  20 Add mass                 7     8     1     3     3    1.000    0.000");
    EXPECT_EQ(lines[mass + 9], "Element axial force and/or section properties based on reference lines:");
    EXPECT_EQ(lines[mass + 10], "    No           Axial      Area       I-L       I-N       I-M         YMod");
    // Element 7 carries no axial force in this model: blanks where the force would be.
    EXPECT_EQ(lines[mass + 11], "     7 " + B(15) + "   0.50000   0.04167   0.01042   0.00000      30000.0");
    EXPECT_EQ(lines[mass + 12], "");
    EXPECT_EQ(lines[mass + 13], "");
    EXPECT_EQ(lines[mass + 14], "MODEL NO.       :  2");
    // Model 2 lists its own modification and, without records, no element-result part.
    const std::string second = text.substr(text.find("MODEL NO.       :  2"));
    EXPECT_NE(second.find("  32 New axial value          9    10     1 -500.000\r\n"), std::string::npos) << second;
    EXPECT_EQ(second.find("Add mass"), std::string::npos);
    EXPECT_EQ(second.find("Element axial force"), std::string::npos);
    EXPECT_EQ(text.substr(text.size() - 4), "\r\n\r\n");
}
