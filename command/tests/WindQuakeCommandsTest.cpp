// Dynamic loads and spectra: DYNWIND, EARTHQUA, WINDSPEC and its value commands, EQSPEC and
// EQSPECPT - values, defaults, refusals, and spectrum points that the spectrum cannot hold.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/DynLoad.h"
#include "model/EarthquakeSpectra.h"
#include "model/WindSpectra.h"
#include "command/StructureCmd.h"
#include "model/Loadcase.h"
#include "model/Structure.h"
#include "platform/MessageBox.h"
#include "tests/support/CommandFixture.h"

namespace {

// The tests feed command lines to Run, where 0 means taken and -2 refused, and then read the
// stored objects back from m_model, so a line that is accepted but puts a field in the wrong place
// fails too.
class WindQuakeCommandsTest : public CommandFixture {
protected:
    // Returns f of one point and hands its value out through `value`. The spectrum must be defined
    // before the call, since the pointer looked up by number is used without a check.
    double Point(int spectrum, int direction, int index, double* value)
    {
        double f = 0.0;
        m_model->GetEarthquakeSpectraPtr(spectrum)->GetPoint(direction, index, &f, value);
        return f;
    }
};

TEST_F(WindQuakeCommandsTest, DynamicLoadCases)
{
    // EARTHQUA below names spectrum 2, and a number other than 0 without a spectrum is refused, so
    // it has to be defined first.
    ASSERT_EQ(Run("EQSPEC, 2, 1\r\n"), 0);
    ASSERT_EQ(Run("EARTHQUA, 5, 1, 10, 2, 0.3, 1.0, 0.3, 0.0, 0.05, \"Quake X\"\r\n"), 0) << m_messages;
    CLoadcase* lc = m_model->GetLoadcasePtr(5);
    ASSERT_NE(lc, nullptr);
    EXPECT_EQ(lc->GetName(), "Quake X");
    EXPECT_TRUE(lc->GetDynamic());
    ASSERT_NE(lc->GetDynLoadPtr(), nullptr);
    EXPECT_EQ(lc->GetDynLoadPtr()->GetType(), 2);
    EXPECT_EQ(lc->GetDynLoadPtr()->GetEarthquakeSpectraNo(), 2);
    EXPECT_EQ(lc->GetDynLoadPtr()->GetFirstMode(), 1);
    EXPECT_EQ(lc->GetDynLoadPtr()->GetLastMode(), 10);

    // A wind load case numbered 0 is refused as an earthquake one is: a document could not hold it.
    EXPECT_EQ(Run("DYNWIND, 0, 1, 4, 3, 25.0, 90.0, 0.05, 0.008\r\n"), -2);
    EXPECT_TRUE(Says("Load case number must be greater than 0!")) << m_messages;
    // A refused line must leave nothing behind, not even a load case numbered 0.
    EXPECT_EQ(m_model->GetLoadcasePtr(0), nullptr);
    // No WINDSPEC has run in this test, yet wind spectrum 3 is taken and its number kept: unlike
    // EARTHQUA, DYNWIND does not ask for the spectrum at this point.
    ASSERT_EQ(Run("DYNWIND, 7, 1, 4, 3, 25.0, 90.0, 0.05, 0.008\r\n"), 0) << m_messages;
    CLoadcase* wind = m_model->GetLoadcasePtr(7);
    ASSERT_NE(wind, nullptr);
    EXPECT_EQ(wind->GetDynLoadPtr()->GetType(), 1);
    EXPECT_EQ(wind->GetDynLoadPtr()->GetWindSpectraNo(), 3);
    EXPECT_DOUBLE_EQ(wind->GetDynLoadPtr()->GetWindSpeed(), 25.0);

    // Spectrum 0 needs no spectrum; level 2 warns of an existing number and adds the new case after it.
    ASSERT_EQ(Run("EARTHQUA, 6, 1, 1, 0\r\n"), 0) << m_messages;
    Level(2);
    EXPECT_EQ(Run("EARTHQUA, 6\r\n"), 0);
    EXPECT_TRUE(Says("Replacing existing load case number! 6!")) << m_messages;
    // The four are 5, 7 and 6 twice: the refused 0 never came in, and the second 6 did not take
    // the old one's place.
    EXPECT_EQ(m_model->GetLoadcaseList()->GetCount(), 4);
}

// The message is checked besides the -2, since the result alone would not tell a bad load case
// number from an undefined spectrum.
TEST_F(WindQuakeCommandsTest, EarthquaRefusals)
{
    EXPECT_EQ(Run("EARTHQUA, 0\r\n"), -2);
    EXPECT_TRUE(Says("Load case number must be greater than 0!")) << m_messages;
    EXPECT_EQ(Run("EARTHQUA, 1, 1, 1, 4\r\n"), -2);
    EXPECT_TRUE(Says("Earthquake spectra number 4 is not defined!")) << m_messages;
    EXPECT_EQ(m_model->GetLoadcaseList()->GetCount(), 0);
}

TEST_F(WindQuakeCommandsTest, WindSpectraAndTheirValues)
{
    // Both lines carry number 2 and both spectra stay in the list. The second leaves two fields
    // empty, which sets up the check of the defaults at the end.
    ASSERT_EQ(Run("WINDSPEC, 2, 1, 10.0, 0, \"First\"\r\nWINDSPEC, 2, 101,,, \"Second\"\r\n"), 0) << m_messages;
    EXPECT_EQ(m_model->GetWindSpectraList()->GetCount(), 2);
    // The value commands name a spectrum only by its number, and with two of number 2 they reach
    // the first. The last line names spectrum 9, which was not defined, and the run still returns
    // 0.
    ASSERT_EQ(Run("WINDLEN, 2, 100, 30, 10\r\nWINDTURB, 2, 0.15, 0.12, 0.08\r\nWINDCOH, 2, 10, 8\r\n"
                  "WINDVRTX, 2, 1, 2, 3\r\nWINDLEN, 9, 1, 1, 1\r\n"),
              0)
        << m_messages;
    CWindSpectra* first = m_model->GetWindSpectraPtr(2);
    EXPECT_EQ(first->GetName(), "First");
    EXPECT_DOUBLE_EQ(first->GetRefHeight(), 10.0);
    EXPECT_EQ(first->GetAeroInclude(), 0);
    double a = 0, b = 0, c = 0;
    first->GetLengthScales(&a, &b, &c);
    EXPECT_DOUBLE_EQ(a, 100.0);
    EXPECT_DOUBLE_EQ(c, 10.0);
    first->GetTurbIntensity(&a, &b, &c);
    EXPECT_DOUBLE_EQ(b, 0.12);
    EXPECT_DOUBLE_EQ(first->GetHorCoherence(), 10.0);
    EXPECT_DOUBLE_EQ(first->GetVerCoherence(), 8.0);
    // The second spectrum of number 2 keeps its defaults.
    CWindSpectra* second = nullptr;
    // Lookup by number gives the first spectrum, so the second is found by walking the list for
    // the other pointer.
    for (CWindSpectra* s : *m_model->GetWindSpectraList())
        if (s != first)
            second = s;
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->GetType(), 101);
    // 1 is the default for the empty field; the first spectrum was given 0 there.
    EXPECT_EQ(second->GetAeroInclude(), 1);
    second->GetLengthScales(&a, &b, &c);
    EXPECT_DOUBLE_EQ(a, 0.0);
}

// A type the model does not know is refused at every warning level, the known ones taken: a
// spectrum of another type would be saved and then not open again.
TEST_F(WindQuakeCommandsTest, SpectrumTypesTheModelDoesNotKnowAreRefused)
{
    // Rows with `says` null must be taken. The wind rows stand on both sides of the limits: 4 and
    // 5, 0 and -1, 101 and 100. The 1e12 row is refused with a message that prints 0, although the
    // first row shows 0 to be a valid type, so the refusal cannot rest on the printed number.
    const struct {
        const char* line;
        int result;
        const char* says;
    } rows[] = {
        {"WINDSPEC, 1, 0\r\n", 0, nullptr},
        {"WINDSPEC, 1, 4\r\n", 0, nullptr},
        {"WINDSPEC, 1, 101\r\n", 0, nullptr},
        {"WINDSPEC, 1, 5\r\n", -2, "Not valid wind spectrum type (must be 0 to 4 or 101): 5!"},
        {"WINDSPEC, 1, -1\r\n", -2, "Not valid wind spectrum type (must be 0 to 4 or 101): -1!"},
        {"WINDSPEC, 1, 100\r\n", -2, "Not valid wind spectrum type (must be 0 to 4 or 101): 100!"},
        {"WINDSPEC, 1, 1e12\r\n", -2, "Not valid wind spectrum type (must be 0 to 4 or 101): 0!"},
        {"EQSPEC, 1, 0\r\n", 0, nullptr},
        {"EQSPEC, 1, 3\r\n", 0, nullptr},
        {"EQSPEC, 1, 4\r\n", -2, "Not valid earthquake specter type!"},
        {"EQSPEC, 1, -1\r\n", -2, "Not valid earthquake specter type!"},
    };
    for (int level : {0, 1}) {
        Level(level);
        for (const auto& row : rows) {
            SCOPED_TRACE(std::string(row.line) + " at level " + std::to_string(level));
            // The model is carried over from row to row, spectra of the accepted rows included, so
            // a refusal is judged by counts taken just before its line and not by an empty list.
            const int wind = m_model->GetWindSpectraList()->GetCount();
            const int quake = m_model->GetEarthquakeSpectraList()->GetCount();
            EXPECT_EQ(Run(row.line), row.result) << m_messages;
            if (row.says) {
                EXPECT_TRUE(Says(row.says)) << m_messages;
                EXPECT_EQ(m_model->GetWindSpectraList()->GetCount(), wind);
                EXPECT_EQ(m_model->GetEarthquakeSpectraList()->GetCount(), quake);
            }
        }
    }
}

TEST_F(WindQuakeCommandsTest, EqspecCodeValuesAndPointSpectra)
{
    // What the fields after the type mean depends on the type: for type 0 they fill the code data
    // from index 0, while for type 1 below they are normalization, damping and the damping
    // correction method.
    ASSERT_EQ(Run("EQSPEC, 1, 0, 3, 2, 0.25, \"Code spectrum\"\r\n"), 0) << m_messages;
    const CEarthquakeSpectra* code = m_model->GetEarthquakeSpectraPtr(1);
    ASSERT_NE(code, nullptr);
    EXPECT_EQ(code->GetName(), "Code spectrum");
    EXPECT_DOUBLE_EQ(code->GetCodeData(0), 3.0);
    EXPECT_DOUBLE_EQ(code->GetCodeData(1), 2.0);
    EXPECT_DOUBLE_EQ(code->GetCodeData(2), 0.25);
    // The line gave three code values, so the fourth is 0; the normalization and damping checked
    // next are defaults, not numbers from the line.
    EXPECT_DOUBLE_EQ(code->GetCodeData(3), 0.0);
    EXPECT_DOUBLE_EQ(code->GetNormalization(), 1.0);
    EXPECT_DOUBLE_EQ(code->GetDampening(), 5.0);
    EXPECT_EQ(code->GetDampCorrMethod(), 0);

    ASSERT_EQ(Run("EQSPEC, 2, 1, 9.81, 2.0, 1.7\r\nEQSPEC, 3, 2\r\n"), 0) << m_messages;
    const CEarthquakeSpectra* points = m_model->GetEarthquakeSpectraPtr(2);
    EXPECT_DOUBLE_EQ(points->GetNormalization(), 9.81);
    EXPECT_DOUBLE_EQ(points->GetDampening(), 2.0);
    // The method is a whole number: 1.7 is cut to 1, not rounded to 2.
    EXPECT_EQ(points->GetDampCorrMethod(), 1);
    EXPECT_DOUBLE_EQ(m_model->GetEarthquakeSpectraPtr(3)->GetDampening(), 5.0);  // default

    // Indexes 0 and 19 are the two ends of the 20 places a direction has.
    ASSERT_EQ(Run("EQSPECPT, 2, 1, 0, 0.5, 1.2\r\nEQSPECPT, 2, 2, 19, 33.0, 0.4\r\n"), 0) << m_messages;
    double value = 0;
    EXPECT_DOUBLE_EQ(Point(2, 1, 0, &value), 0.5);
    EXPECT_DOUBLE_EQ(value, 1.2);
    EXPECT_DOUBLE_EQ(Point(2, 2, 19, &value), 33.0);
    EXPECT_DOUBLE_EQ(value, 0.4);
}

// A point the spectrum cannot hold is refused at every level, never dropped silently.
TEST_F(WindQuakeCommandsTest, EqspecptRefusals)
{
    ASSERT_EQ(Run("EQSPEC, 1, 0\r\nEQSPEC, 2, 1\r\n"), 0);
    // A row holds the warning level, the line, the result and the message. Indexes run from 0 to
    // 19, so 20 is the first one refused, and -1 gets the same text. Spectrum 5 is undefined in
    // both the first and the last row: level 1 refuses the line, level 0 lets it pass.
    const std::vector<LevelCase> rows = {
        {1, "EQSPECPT, 5, 1, 0, 1, 1\r\n", -2, "Earthquake specter not defined!"},
        {1, "EQSPECPT, 1, 1, 0, 1, 1\r\n", -2, "Can not specify specter points for predefined earthquake specters!"},
        {1, "EQSPECPT, 2, 3, 0, 1, 1\r\n", -2, "Not valid earthquake specter direction!"},
        {1, "EQSPECPT, 2, 1, 20, 1, 1\r\n", -2, "Earthquake specter point number too large (max 20)!"},
        {1, "EQSPECPT, 2, 1, 21, 1, 1\r\n", -2, "Earthquake specter point number too large (max 20)!"},
        {1, "EQSPECPT, 2, 1, -1, 1, 1\r\n", -2, "Earthquake specter point number too large (max 20)!"},
        {0, "EQSPECPT, 2, 1, 20, 1, 1\r\n", -2, "Earthquake specter point number too large (max 20)!"},
        {0, "EQSPECPT, 2, 0, 3, 1, 1\r\n", -2, "Not valid earthquake specter direction!"},
        {0, "EQSPECPT, 5, 1, 0, 1, 1\r\n", 0, ""},  // no spectrum at level 0: nothing to change
    };
    RunLevelCases(rows);
    double value = 0;
    EXPECT_DOUBLE_EQ(Point(2, 1, 0, &value), -1.0);  // the unset mark: no refused line stored a point
}

}  // namespace
