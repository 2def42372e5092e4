// Buckling-length folding: each source alone, the largest length and smallest factor across
// sources, missing sources and results, and the clamp of values no source gave.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <memory>
#include <utility>

#include "model/Element.h"
#include "design/DesPar.h"
#include "analysis/BucklingLength.h"
#include "model/Structure.h"

namespace {

struct Res {
    double le[2], lv[2];
};

// A model as the fold sees it, filled per test.
class FakeSources : public IBucklingSources {
public:
    bool store = true;
    std::map<int, std::array<double, 6>> sets;
    struct Elem {
        double length;
        double d[2][3];
    };
    std::map<int, Elem> elements;
    std::vector<int> models;
    std::map<std::pair<int, int>, Res> results;  // (model, element)

    bool HasResultStore() const override { return store; }
    bool GetSectDesPar(int no, double v[6]) const override {
        auto it = sets.find(no);
        if (it == sets.end()) return false;
        for (int i = 0; i < 6; ++i) v[i] = it->second[i];
        return true;
    }
    bool GetElement(int no, double& length, double d[2][3]) const override {
        auto it = elements.find(no);
        if (it == elements.end()) return false;
        length = it->second.length;
        for (int r = 0; r < 2; ++r)
            for (int k = 0; k < 3; ++k) d[r][k] = it->second.d[r][k];
        return true;
    }
    bool ModelExists(int no) const override {
        for (int m : models)
            if (m == no) return true;
        return false;
    }
    std::vector<int> GetModelNumbers() const override { return models; }
    bool GetModelElemRes(int model, int element, double le[2], double lv[2]) const override {
        auto it = results.find({model, element});
        if (it == results.end()) return false;
        le[0] = it->second.le[0], le[1] = it->second.le[1];
        lv[0] = it->second.lv[0], lv[1] = it->second.lv[1];
        return true;
    }
};

void ExpectOut(const double want[2][3], const double got[2][3]) {
    for (int r = 0; r < 2; ++r)
        for (int k = 0; k < 3; ++k) {
            SCOPED_TRACE(testing::Message() << "out[" << r << "][" << k << "]");
            EXPECT_NEAR(want[r][k], got[r][k], 1e-12);
        }
}

// Element 7 of length 12 with rows (0.7, 1.0, 0.9) and (1.0, 0.5, 0.0).
FakeSources WithElement7() {
    FakeSources s;
    s.elements[7] = {12.0, {{0.7, 1.0, 0.9}, {1.0, 0.5, 0.0}}};
    return s;
}

TEST(BucklingLength, ElementDataAlone) {
    FakeSources s = WithElement7();
    double out[2][3];
    EXPECT_EQ(1, CalcBucklingLengths(s, 10, 7, 1, out, -1));
    // The X factor 0.0 is not taken; the 100 that remains is returned as 0.
    const double want[2][3] = {{8.4, 12.0, 0.9}, {12.0, 6.0, 0.0}};
    ExpectOut(want, out);
}

TEST(BucklingLength, MissingSourcesGiveZerosAndNoResult) {
    FakeSources s = WithElement7();
    const double zeros[2][3] = {{0, 0, 0}, {0, 0, 0}};
    double out[2][3];
    EXPECT_EQ(0, CalcBucklingLengths(s, 100, 7, 3, out, -1));  // no parameter set 3
    ExpectOut(zeros, out);
    EXPECT_EQ(0, CalcBucklingLengths(s, 10, 8, 3, out, -1));  // no element 8
    ExpectOut(zeros, out);
    EXPECT_EQ(0, CalcBucklingLengths(s, 0, 7, 3, out, -1));  // nothing chosen
    ExpectOut(zeros, out);
}

TEST(BucklingLength, NoResultStoreLeavesOutputUntouched) {
    FakeSources s = WithElement7();
    s.store = false;
    double out[2][3] = {{9, 9, 9}, {9, 9, 9}};
    EXPECT_EQ(0, CalcBucklingLengths(s, 10, 7, 1, out, -1));
    const double want[2][3] = {{9, 9, 9}, {9, 9, 9}};
    ExpectOut(want, out);
}

TEST(BucklingLength, LargestLengthAndSmallestFactorAcrossSources) {
    FakeSources s = WithElement7();
    s.sets[2] = {5.0, 2.0, 4.0, 1.0, 0.5, 0.7};  // LeY, LeX, LvY, LvX, LatMomY, LatMomX
    double out[2][3];
    EXPECT_EQ(1, CalcBucklingLengths(s, 110, 7, 2, out, -1));
    const double want110[2][3] = {{8.4, 12.0, 0.5}, {12.0, 6.0, 0.7}};
    ExpectOut(want110, out);

    // With an analysis result whose LeY (10) beats both; its lateral data yield to the element's.
    s.models = {1};
    s.results[{1, 7}] = {{10.0, 3.0}, {99.0, 99.0}};
    EXPECT_EQ(1, CalcBucklingLengths(s, 111, 7, 2, out, 1));
    const double want111[2][3] = {{10.0, 12.0, 0.5}, {12.0, 6.0, 0.7}};
    ExpectOut(want111, out);
}

TEST(BucklingLength, MissingAnalysisResultCancelsUsedFlag) {
    FakeSources s = WithElement7();
    s.models = {1};
    double out[2][3];
    // Analysis results alone: lengths 0, no factor, result 0.
    EXPECT_EQ(0, CalcBucklingLengths(s, 1, 7, 1, out, 1));
    const double zeros[2][3] = {{0, 0, 0}, {0, 0, 0}};
    ExpectOut(zeros, out);
    // After the element data: the element's values stand, but the result is 0.
    EXPECT_EQ(0, CalcBucklingLengths(s, 11, 7, 1, out, 1));
    const double want[2][3] = {{8.4, 12.0, 0.9}, {12.0, 6.0, 0.0}};
    ExpectOut(want, out);
    // A model that does not exist is no source at all: the element's result 1 stands.
    EXPECT_EQ(1, CalcBucklingLengths(s, 11, 7, 1, out, 5));
}

TEST(BucklingLength, NegativeElementFactorTakesAnalysisLengthOfSameSet) {
    FakeSources s;
    s.elements[3] = {10.0, {{0.5, -1.0, -1.0}, {0.8, 0.3, 0.6}}};
    s.models = {2};
    s.results[{2, 3}] = {{7.0, 9.0}, {20.0, 20.0}};
    double out[2][3];
    EXPECT_EQ(1, CalcBucklingLengths(s, 1, 3, 1, out, 2));
    // LvY = LeY of the result (factor not given), LvX = 10 * 0.3; LatMomY 1.0 (not given).
    const double want[2][3] = {{7.0, 7.0, 1.0}, {9.0, 3.0, 0.6}};
    ExpectOut(want, out);
}

TEST(BucklingLength, EveryModelKeepsTheLargest) {
    FakeSources s;
    s.elements[4] = {10.0, {{-1.0, -1.0, -1.0}, {-1.0, -1.0, -1.0}}};
    s.models = {1, 2};
    s.results[{1, 4}] = {{5.0, 6.0}, {1.0, 1.0}};
    s.results[{2, 4}] = {{8.0, 2.0}, {1.0, 1.0}};
    double out[2][3];
    EXPECT_EQ(1, CalcBucklingLengths(s, 1, 4, 1, out, -1));
    const double want[2][3] = {{8.0, 8.0, 1.0}, {6.0, 6.0, 1.0}};
    ExpectOut(want, out);

    // Models but no stored result: used all the same, only the element's factors (1.0) remain.
    s.results.clear();
    EXPECT_EQ(1, CalcBucklingLengths(s, 1, 4, 1, out, -1));
    const double none[2][3] = {{0.0, 0.0, 1.0}, {0.0, 0.0, 1.0}};
    ExpectOut(none, out);
}

TEST(BucklingLength, NoModelsReadsModelZeroAndKeepsUsedFlag) {
    FakeSources s;
    s.elements[4] = {10.0, {{-1.0, 0.2, 0.8}, {-1.0, -1.0, -1.0}}};
    s.results[{0, 4}] = {{4.0, 5.0}, {2.0, 2.0}};
    double out[2][3];
    EXPECT_EQ(0, CalcBucklingLengths(s, 1, 4, 1, out, -1));
    const double want[2][3] = {{4.0, 2.0, 0.8}, {5.0, 5.0, 1.0}};
    ExpectOut(want, out);
}

// The same fold read from a model: parameter set, element data and the structure's own lists.
TEST(BucklingLength, ReadsTheModel) {
    CStructure model(2);
    auto e = std::make_unique<CElement>(7);
    e->SetLength(12.0);
    e->SetBucklingData(0.7, 1.0, 0.9, 1.0, 0.5, 0.0);
    model.AddElement(std::move(e));
    auto set = std::make_unique<CSectDesPar>(2, "steel");
    set->SetLeY(5.0);
    set->SetLeX(14.0);
    set->SetLatMomY(0.5);
    model.AddSectDesPar(std::move(set), 0);

    double out[2][3];
    EXPECT_EQ(1, model.CalculateBucklingLenghts(10, 7, 2, out, -1));
    const double element[2][3] = {{8.4, 12.0, 0.9}, {12.0, 6.0, 0.0}};
    ExpectOut(element, out);
    EXPECT_EQ(1, model.CalculateBucklingLenghts(110, 7, 2, out, -1));
    const double both[2][3] = {{8.4, 12.0, 0.5}, {14.0, 6.0, 0.0}};
    ExpectOut(both, out);
    EXPECT_EQ(0, model.CalculateBucklingLenghts(100, 7, 9, out, -1));
}

}  // namespace
