// Traffic lines, loads and tracks; wind and earthquake spectra records.
#include <gtest/gtest.h>

#include "model/DynLoad.h"
#include "model/EarthquakeSpectra.h"
#include "model/TrafLine.h"
#include "model/TrafLoad.h"
#include "model/WindSpectra.h"

namespace {

// These tests pin the contracts of small model records: constructor argument order, defaults,
// look-ups by number, bounds and copying. Each test builds its own objects, so none depends on
// another having run first. Values go in through constructors or setters and come back through
// getters, several of which write to output pointers. The copy tests compare values for equality
// and, where a record owns a list, also check that the copied entries have different addresses.
TEST(TrafLoad, ConstructorDefaultsAndTrackValueOrder) {
    CTrafLoad load(101, 2, "LM1");
    EXPECT_EQ(999, load.GetPrintLc());
    EXPECT_EQ(0, load.GetPrintTrafLoad());
    EXPECT_EQ("", load.GetStrPrintTrafLoad());
    EXPECT_EQ(999, CTrafLoad().GetPrintLc());

    // Direction comes before type in the constructor.
    auto* track = new CTrafTrack(1, 2, 6, 3.5, -3.5, 9.0, 300, 200, 100, 1.2, 2.0);
    EXPECT_EQ(2, track->GetTrafDirection());
    EXPECT_EQ(6, track->GetTrafType());
    double eccMax = 0, eccMin = 0, q = 0, b = 0;
    // The four null arguments pass over the values between q and b, so the getter has to accept
    // null for an output the caller doesn't want.
    track->GetTrafTrackValues(&eccMax, &eccMin, &q, nullptr, nullptr, nullptr, nullptr, &b);
    EXPECT_DOUBLE_EQ(3.5, eccMax);
    EXPECT_DOUBLE_EQ(-3.5, eccMin);
    EXPECT_DOUBLE_EQ(9.0, q);
    EXPECT_DOUBLE_EQ(2.0, b);
    EXPECT_DOUBLE_EQ(9.0, track->GetQ());
    EXPECT_DOUBLE_EQ(1.2, track->GetTrafTrackAdist());
    EXPECT_DOUBLE_EQ(2.0, track->GetTrafTrackBdist());
    // Ownership moves into the load here. The raw pointer stays usable only because the load
    // outlives it, and the next check relies on the load keeping this very object. The look-up
    // goes by the track's own number, its first constructor argument.
    load.AddTrafTrack(std::unique_ptr<CTrafTrack>(track));
    EXPECT_EQ(track, load.GetTrafTrackPtr(1));
    EXPECT_EQ(nullptr, load.GetTrafTrackPtr(2));
}

TEST(TrafLoad, CopyHasItsOwnTracksWithEqualValues) {
    auto load = std::make_unique<CTrafLoad>(101, 2, "LM1");
    load->SetPrintLc(5);
    load->AddTrafTrack(std::make_unique<CTrafTrack>(1, 1, 1, 3.5, -1.5, 9, 300, 200, 0, 1.2, 2));
    load->AddTrafTrack(std::make_unique<CTrafTrack>(2, 1, 2, 0, 0.2, 80, 250, 0, 0, 1.6, 0));
    CTrafLoad copy(*load);
    // Stops the test here on a wrong count, since the loop below dereferences tracks 1 and 2.
    ASSERT_EQ(2u, copy.GetTrafTrackList()->size());
    for (int no : {1, 2}) {
        double a[8], b[8];
        load->GetTrafTrackPtr(no)->GetTrafTrackValues(&a[0], &a[1], &a[2], &a[3], &a[4], &a[5], &a[6], &a[7]);
        copy.GetTrafTrackPtr(no)->GetTrafTrackValues(&b[0], &b[1], &b[2], &b[3], &b[4], &b[5], &b[6], &b[7]);
        for (int i = 0; i < 8; ++i) EXPECT_DOUBLE_EQ(a[i], b[i]) << "track " << no << " value " << i;
        EXPECT_NE(load->GetTrafTrackPtr(no), copy.GetTrafTrackPtr(no));
    }
    // The source is destroyed before the copy's print load case and name are read, so a copy that
    // merely shared the source's storage would show up here.
    load.reset();
    EXPECT_EQ(5, copy.GetPrintLc());
    EXPECT_EQ("LM1", *copy.GetName());
}

TEST(TrafLine, PositionLookUpsByUnitLoadCase) {
    CTrafLine line(1, "Lane");
    auto* data = line.GetTrafLoadDataList();
    // Arguments are unit load case, distance, accumulated position. The figures fit midpoints of
    // consecutive stretches: lengths 5, 5 and 2 cover 0-5, 5-10 and 10-12, with midpoints 2.5, 7.5
    // and 11.
    data->push_back(std::make_unique<CTrafLoadData>(1, 5.0, 2.5));
    data->push_back(std::make_unique<CTrafLoadData>(3, 5.0, 7.5));
    data->push_back(std::make_unique<CTrafLoadData>(5, 2.0, 11.0));
    // Case 4 falls in the gap between 3 and 5, which shows the look-up matches the number and not
    // the list position. The distance functions answer 0.0 for a missing case, so only the pointer
    // tells it apart from a real distance of zero.
    EXPECT_EQ(nullptr, line.GetTrafLoadDataPtr(4));
    EXPECT_DOUBLE_EQ(0.0, line.CalcPosDistByLcNo(4));
    EXPECT_DOUBLE_EQ(7.5, line.CalcDistToAccPosByLcNo(3));
    EXPECT_DOUBLE_EQ(2.0, line.CalcPosDistByLcNo(5));
    // Takes the accumulated position of the last entry; a line without entries gives 0.0, as
    // checked below.
    EXPECT_DOUBLE_EQ(11.0, line.GetDistToLastPos());
    EXPECT_DOUBLE_EQ(0.0, line.CalcPosDistByLcPtr(nullptr));
    EXPECT_DOUBLE_EQ(0.0, CTrafLine().GetDistToLastPos());

    line.AddTrafLineElem(std::make_unique<CTrafLineElem>(12, 2));
    line.AddTrafLineInp(std::make_unique<CTrafLineInp>(12, 14, 2, 2, 1.5));
    ASSERT_NE(nullptr, line.GetTrafLineElemPtr(12));
    EXPECT_EQ(2, line.GetTrafLineElemPtr(12)->GetTrafLineElemPosNo());
    EXPECT_EQ(nullptr, line.GetTrafLineElemPtr(13));
    int from = 0, to = 0, inc = 0, pos = 0;
    double minDist = 0;
    line.GetTrafLineInpList()->front()->GetTrafLineData(&from, &to, &inc, &pos, &minDist);
    EXPECT_EQ(14, to);
    EXPECT_DOUBLE_EQ(1.5, minDist);

    CTrafLine copy(line);
    EXPECT_EQ(3u, copy.GetTrafLoadDataList()->size());
    EXPECT_NE(line.GetTrafLineElemPtr(12), copy.GetTrafLineElemPtr(12));
}

TEST(WindSpectra, DefaultsAndCopy) {
    CWindSpectra spectrum;
    spectrum.SetDefaultSpectra();
    EXPECT_EQ(1, spectrum.GetType());
    EXPECT_EQ("NS3491-4 (Default)", spectrum.GetName());
    EXPECT_DOUBLE_EQ(9.0, spectrum.GetHorCoherence());
    EXPECT_DOUBLE_EQ(6.0, spectrum.GetVerCoherence());
    EXPECT_EQ(1, spectrum.GetAeroInclude());
    EXPECT_EQ(1, spectrum.GetIntermedRes());

    CWindSpectra given(3, 2, "vK");
    given.SetValues(0.2, 0.15, 0.1, 150, 40, 12);
    // The flag is already 1 although neither SetDefaultSpectra nor a setter for it was called on
    // this object.
    EXPECT_EQ(1, given.GetAeroInclude());
    CWindSpectra copy(given);
    double iu, iv, iw, xlu, xlv, xlw;
    copy.GetValues(&iu, &iv, &iw, &xlu, &xlv, &xlw);
    EXPECT_DOUBLE_EQ(0.2, iu);
    EXPECT_DOUBLE_EQ(12.0, xlw);
    EXPECT_EQ(0, copy.GetUpdated());
}

TEST(EarthquakeSpectra, PointAccessIsBoundedByArrayAndIndex) {
    CEarthquakeSpectra spectrum(1, 1, "S");
    EXPECT_DOUBLE_EQ(1.0, spectrum.GetNormalization());
    EXPECT_DOUBLE_EQ(5.0, spectrum.GetDampening());
    EXPECT_DOUBLE_EQ(-1.0, spectrum.GetCodeData(0));
    // The first argument picks array 1 or 2, the second one of its 20 places, 0 to 19; the two
    // stored points sit at the opposite ends of that range.
    spectrum.SetPoint(1, 0, 0.2, 0.22);
    spectrum.SetPoint(2, 19, 40.0, 0.04);
    spectrum.SetPoint(3, 0, 9.0, 9.0);   // ignored
    spectrum.SetPoint(1, 20, 9.0, 9.0);  // ignored
    double f = 0, v = 0;
    spectrum.GetPoint(1, 0, &f, &v);
    EXPECT_DOUBLE_EQ(0.2, f);
    EXPECT_DOUBLE_EQ(0.22, v);
    spectrum.GetPoint(2, 19, &f, &v);
    EXPECT_DOUBLE_EQ(40.0, f);
    spectrum.GetPoint(1, 20, &f, &v);
    EXPECT_DOUBLE_EQ(-1.0, f);
    EXPECT_DOUBLE_EQ(-1.0, v);
    // The marker 7.0 separates two kinds of refusal: an index out of range writes -1 to both
    // outputs, while an unknown array leaves them untouched. A caller must therefore initialise
    // its outputs.
    f = 7.0;
    spectrum.GetPoint(3, 0, &f, &v);
    EXPECT_DOUBLE_EQ(7.0, f);
    spectrum.GetPoint(1, 1, &f, &v);
    EXPECT_DOUBLE_EQ(-1.0, f) << "unset points are (-1, -1)";

    double a1[20][2], a2[20][2], a3[20][2];
    spectrum.GetPointArray(a1, a2, a3);
    // The first subscript is the point, the second its pair member: 0 for the frequency, 1 for the
    // value.
    EXPECT_DOUBLE_EQ(0.22, a1[0][1]);
    CEarthquakeSpectra copy(spectrum);
    copy.GetPoint(2, 19, &f, &v);
    EXPECT_DOUBLE_EQ(0.04, v);
    EXPECT_DOUBLE_EQ(1.0, CEarthquakeSpectra().GetNormalization());
}

}  // namespace

namespace {

TEST(EarthquakeSpectra, PredefinedSpectraFillTheirPointsAndMarkTheEnd) {
    CEarthquakeSpectra spectrum(4, 0, "mine");
    spectrum.SetDampCorrMethod(2);
    // Replaces what was set above: type 0 becomes 2, damping correction method 2 becomes 0, and
    // the name "mine" is lost.
    ASSERT_EQ(1, spectrum.MakeSpectra(3));
    EXPECT_EQ("SZoN SOIL B", spectrum.GetName());
    EXPECT_EQ(2, spectrum.GetType()) << "the SZoN values are pseudo-velocities";
    EXPECT_EQ(0, spectrum.GetDampCorrMethod());
    EXPECT_DOUBLE_EQ(9.81, spectrum.GetNormalization());
    double f, v;
    spectrum.GetPoint(1, 8, &f, &v);
    EXPECT_DOUBLE_EQ(8.0, f);
    EXPECT_DOUBLE_EQ(1.2241, v);
    spectrum.GetPoint(2, 13, &f, &v);
    EXPECT_DOUBLE_EQ(100.0, f);
    EXPECT_DOUBLE_EQ(0.0109, v);
    // Array 2 holds points 0 to 13, so index 14 carries the -1 that ends the list.
    spectrum.GetPoint(2, 14, &f, &v);
    EXPECT_DOUBLE_EQ(-1.0, f);

    CEarthquakeSpectra byDefault;
    byDefault.SetPoint(1, 12, 50.0, 0.5);  // beyond the cleared pairs: left as it was
    byDefault.SetDefaultSpectra();
    EXPECT_EQ("NPD 10000 years (Default)", byDefault.GetName());
    EXPECT_DOUBLE_EQ(10.0, byDefault.GetNormalization());
    byDefault.GetPoint(1, 1, &f, &v);
    EXPECT_DOUBLE_EQ(0.631, f);
    byDefault.GetPoint(1, 5, &f, &v);
    EXPECT_DOUBLE_EQ(-1.0, f);
    // Readers must stop at the first -1, here at index 5: a point from earlier use can still stand
    // further on, like this 50.0.
    byDefault.GetPoint(1, 12, &f, &v);
    EXPECT_DOUBLE_EQ(50.0, f);

    CEarthquakeSpectra unchanged(1, 2, "keep");
    // An unknown spectrum number returns 0 and leaves name and type as they were.
    EXPECT_EQ(0, unchanged.MakeSpectra(7));
    EXPECT_EQ("keep", unchanged.GetName());
    EXPECT_EQ(2, unchanged.GetType());
}

TEST(EarthquakeSpectra, SetPointSaysWhetherThePointWasStored) {
    CEarthquakeSpectra spectrum(1, 1, "S");
    EXPECT_EQ(1, spectrum.SetPoint(1, 0, 1.0, 2.0));
    EXPECT_EQ(1, spectrum.SetPoint(2, 19, 1.0, 2.0));
    EXPECT_EQ(0, spectrum.SetPoint(1, 20, 1.0, 2.0));
    EXPECT_EQ(0, spectrum.SetPoint(3, 0, 1.0, 2.0));
    EXPECT_EQ(0, spectrum.SetPoint(1, -1, 1.0, 2.0));
}

TEST(DynLoad, WindAndEarthquakeForms) {
    // The number of arguments picks the form: six make a wind load of type 1, seven an earthquake
    // load of type 2. Leaving out the last earthquake argument would still compile, but as wind.
    CDynLoad wind(1, 6, 30.0, 90.0, 0.05, 0.8);
    wind.SetWindSpectraNo(2);
    EXPECT_EQ(1, wind.GetType());
    EXPECT_EQ(6, wind.GetLastMode());
    EXPECT_DOUBLE_EQ(0.05, wind.GetRoughness());
    EXPECT_DOUBLE_EQ(0.0, wind.GetGroundLevel());
    EXPECT_DOUBLE_EQ(0.0, wind.GetGroundAcc());
    EXPECT_EQ(2, wind.GetWindSpectraNo());

    CDynLoad quake(1, 10, 0.5, 1.0, 0.3, 0.0, 5.0);
    quake.SetEarthquakeSpectraNo(3);
    EXPECT_EQ(2, quake.GetType());
    EXPECT_DOUBLE_EQ(0.3, quake.GetScaleY());
    EXPECT_DOUBLE_EQ(0.0, quake.GetWindSpeed());
    // The spectra number is set after construction, so the copy has to carry it along with the
    // constructor's values.
    CDynLoad copy(quake);
    int first, last;
    double acc, sx, sy, sz, damping;
    copy.GetEarthQuakeData(&first, &last, &acc, &sx, &sy, &sz, &damping);
    EXPECT_EQ(10, last);
    EXPECT_DOUBLE_EQ(5.0, damping);
    EXPECT_EQ(3, copy.GetEarthquakeSpectraNo());
    // Type 0 marks a load that is neither wind nor earthquake.
    EXPECT_EQ(0, CDynLoad().GetType());
}

}  // namespace
