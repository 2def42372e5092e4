// Utility functions: arc bulge, signed distance, vector base, dates, line ends, load-case labels,
// manuals and the viewer started without a shell.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "model/Utility.h"
#include "platform/Clock.h"
#include "platform/MessageBox.h"
#include "platform/Process.h"
#include "platform/Profile.h"
#include "platform/TextFile.h"

namespace {

TEST(Utility, BulgeFromRadius) {
    struct Row {
        double x1, y1, x2, y2, radius;
        int result;
        double bulge;  // expected when result is 1; tolerance 1e-9 unless noted
    };
    // Oracle: bulge = 2 * sagitta / chord, sagitta = R - sqrt(R^2 - c^2/4).
    const double r5s = 5.0 - std::sqrt(25.0 - 4.0);  // radius 5 over a chord of 4
    const Row rows[] = {
        {0, 0, 2, 0, 1.0, 1, 1.0},            // half circle
        {0, 0, 2, 0, -1.0, 1, -1.0},          // the other way
        {0, 0, 4, 0, 5.0, 1, 2 * r5s / 4.0},  // shorter arc
        {0, 0, 4, 0, -5.0, 1, -2 * r5s / 4.0},
        {0, 0, 2, 0, 0.5, 0, 0.0},            // radius too small
        {1, 1, 1, 1, 3.0, 0, 0.0},            // coincident points
        {0, 0, 2, 0, 0.0, 0, 0.0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.radius);
        double bulge = 77.0;
        EXPECT_EQ(r.result, CalcBulgeFromRadius(r.x1, r.y1, r.x2, r.y2, r.radius, &bulge));
        if (r.result) { EXPECT_NEAR(r.bulge, bulge, 1e-9); }
        else { EXPECT_EQ(77.0, bulge); }
    }
    // Just inside the tolerance: still an arc, close to the half circle.
    double bulge = 0.0;
    EXPECT_EQ(1, CalcBulgeFromRadius(0, 0, 2, 0, 0.9999999, &bulge));
    EXPECT_NEAR(1.0, bulge, 1e-3);
}

TEST(Utility, SignedDistanceToAxis) {
    const double pi = 3.14159265358979;
    struct Row {
        double px, py, ax, ay, angle, dist;
    };
    const Row rows[] = {
        {0, 1, 0, 0, 0.0, -1.0},
        {0, -1, 0, 0, 0.0, 1.0},
        {5, 0, 0, 0, 0.0, 0.0},          // on the axis
        {2, 3, 2, 3, 0.3, 0.0},          // at the axis point
        {1, 0, 0, 0, pi / 2, 1.0},       // axis along +y, point to its right
        {1, 0, 0, 0, -3 * pi / 2, 1.0},  // the same axis given by a negative angle
        {3, 4, 1, 1, 0.0, -3.0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.px * 10 + r.py);
        EXPECT_NEAR(r.dist, SignedDistToAxis(r.px, r.py, r.ax, r.ay, r.angle), 1e-9);
    }
}

TEST(Utility, UnitVectorBase) {
    double d0[3] = {0, 0, 0}, v[3] = {9, 9, 9}, w[3] = {9, 9, 9};
    EXPECT_EQ(0, MakeUnitVectorBase(d0, v, w));
    EXPECT_EQ(9.0, v[0]);

    // Along the axes the base is the other two axes.
    double dx[3] = {3, 0, 0};
    ASSERT_EQ(1, MakeUnitVectorBase(dx, v, w));
    EXPECT_DOUBLE_EQ(1.0, dx[0]);
    EXPECT_DOUBLE_EQ(1.0, v[1]);
    EXPECT_DOUBLE_EQ(0.0, v[2]);
    EXPECT_DOUBLE_EQ(1.0, w[2]);  // x cross y

    double dz[3] = {0, 0, -2};
    ASSERT_EQ(1, MakeUnitVectorBase(dz, v, w));
    EXPECT_DOUBLE_EQ(-1.0, dz[2]);
    EXPECT_DOUBLE_EQ(0.0, v[0]);
    EXPECT_DOUBLE_EQ(1.0, v[1]);

    // General directions, one per largest component. The raw v of each branch is worked by hand
    // from its formula (x, y, z the unit d): d = (1, 2, 3)/sqrt(14) has z largest, so
    // vx = x^2/(y^2 (1 - x^2)) = 7/26, vy = x/(y (1 - x^2)) = 7/13, vz = 0, i.e. v along (1, 2, 0);
    // w = d x v. v is not normal to d in general: only w is.
    struct Row {
        double d[3];
        double v[3], w[3];  // directions, normalised below
    };
    const Row rows[] = {
        {{1, 2, 3}, {1, 2, 0}, {-2, 1, 0}},   // z largest
        {{3, 1, 2}, {0, 2, 1}, {-1, -1, 2}},  // x largest: vy = z^2/(y^2 (1 - z^2)), vz = z/(y (1 - z^2))
        {{1, 3, 2}, {2, 0, 1}, {1, 1, -2}},   // y largest: vx = z^2/(x^2 (1 - z^2)), vz = z/(x (1 - z^2))
    };
    auto len = [](const double* a) { return std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]); };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.d[0] * 100 + r.d[1] * 10 + r.d[2]);
        double d[3] = {r.d[0], r.d[1], r.d[2]};
        ASSERT_EQ(1, MakeUnitVectorBase(d, v, w));
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(r.d[i] / len(r.d), d[i], 1e-12);
            EXPECT_NEAR(r.v[i] / len(r.v), v[i], 1e-12);
            EXPECT_NEAR(r.w[i] / len(r.w), w[i], 1e-12);
        }
    }
}

TEST(Utility, DateAndTimeTexts) {
    vx::SetClock([] { return vx::LocalTime{2014, 3, 7, 9, 5, 0}; });
    EXPECT_EQ("7/3-2014", GetDateString());
    EXPECT_EQ("9:05", GetTimeString());
    vx::SetClock([] { return vx::LocalTime{1999, 12, 31, 23, 59, 59}; });
    EXPECT_EQ("31/12-1999", GetDateString());
    EXPECT_EQ("23:59", GetTimeString());
    vx::SetClock({});
}

TEST(Utility, ConvertLineEnds) {
    struct Row {
        const char* in;
        int toLF;
        const char* out;
    };
    const Row rows[] = {
        {"ab\r\ncd", 1, "ab\ncd"},
        {"ab\ncd", 1, "ab\ncd"},
        {"a\rb\r\n\r\nc\r", 1, "a\rb\n\nc\r"},  // lone CRs stay
        {"", 1, ""},
        {"x", 0, "x"},
        {"ab\ncd", 0, "ab\r\ncd"},
        {"ab\r\ncd\n", 0, "ab\r\r\ncd\r\n"},   // a CR already there stays
        {"", 0, ""},
        {"\n\n", 0, "\r\n\r\n"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.in);
        std::string text = r.in;
        ConvertLineEnds(text, r.toLF);
        EXPECT_EQ(r.out, text);
    }
}

TEST(Utility, LoadcaseKindLabels) {
    struct Row {
        int kind;
        const char* label;
    };
    const Row rows[] = {
        {1, "   LC"},   {2, "   OC"},   {11, "Ex.LC"},  {12, "Ex.OC"},  {15, "VDxLc"},  {16, "Lc"},
        {21, "Max-PL"}, {26, "Max-MN"}, {27, "Min-PL"}, {32, "Min-MN"}, {41, "Max-PL"}, {43, "Max-PN"},
        {46, "Max-MN"}, {47, "Min-PL"}, {50, "Min-ML"}, {52, "Min-MN"}, {0, "???"},     {3, "???"},
        {33, "???"},    {40, "???"},    {53, "???"},    {-1, "???"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.kind);
        std::string label = "old";
        GetLoadcaseKindLabel(label, r.kind, 0);
        EXPECT_EQ(r.label, label);
        GetLoadcaseKindLabel(label, r.kind, 2);
        EXPECT_EQ(r.label, label);
        GetLoadcaseKindLabel(label, r.kind, 1);
        EXPECT_EQ("???", label);
        GetLoadcaseKindLabel(label, r.kind, 3);
        EXPECT_EQ("???", label);
    }
}

// A fresh folder for one test.
std::string TempDir(const std::string& name) {
    std::string dir = std::filesystem::temp_directory_path().string() + "/vexa_util_" + name + "_" +
                      std::to_string(::getpid());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

class ManualViewer : public ::testing::Test {
protected:
    void SetUp() override {
        m_dir = TempDir("manual");
        if (const char* old = std::getenv("VEXA_PROFILE_DIR")) m_oldProfileDir = old;
        ::setenv("VEXA_PROFILE_DIR", (m_dir + "/profile").c_str(), 1);
        vx::SetProfileName("UtilityTest");
        vx::SetProcessStarter([this](const std::vector<std::string>& argv) {
            m_started.push_back(argv);
            return argv[0] == m_accept;
        });
        vx::SetMessageBoxHandler([this](const std::string& text, const std::string&, unsigned) {
            m_boxes.push_back(text);
            return vx::IDOK;
        });
    }
    void TearDown() override {
        vx::SetProcessStarter({});
        vx::SetMessageBoxHandler({});
        vx::SetProfileName("Vexa");
        if (m_oldProfileDir.empty()) ::unsetenv("VEXA_PROFILE_DIR");
        else ::setenv("VEXA_PROFILE_DIR", m_oldProfileDir.c_str(), 1);
        std::filesystem::remove_all(m_dir);
    }
    std::string m_dir;
    std::string m_oldProfileDir;
    std::string m_accept;
    std::vector<std::vector<std::string>> m_started;
    std::vector<std::string> m_boxes;
};

TEST_F(ManualViewer, PathIsOneArgumentWhateverItHolds) {
    m_accept = "my-viewer";
    OpenManualFile("a\" --evil \"b.pdf", "/opt/x y", "my-viewer");
    ASSERT_EQ(1u, m_started.size());
    EXPECT_EQ((std::vector<std::string>{"my-viewer", "/opt/x y/Manuals/a\" --evil \"b.pdf"}), m_started[0]);
    EXPECT_TRUE(m_boxes.empty());
}

TEST_F(ManualViewer, DefaultIsDesktopOpenerAndProfileNamesAnother) {
    m_accept = "xdg-open";
    OpenManualFile("m.pdf", "/base", nullptr);
    ASSERT_EQ(1u, m_started.size());
    EXPECT_EQ((std::vector<std::string>{"xdg-open", "/base/Manuals/m.pdf"}), m_started[0]);

    ASSERT_TRUE(vx::WriteProfileString("Settings", "ManualViewer", "okular"));
    m_accept = "okular";
    m_started.clear();
    OpenManualFile("m.pdf", "/base", nullptr);
    ASSERT_EQ(1u, m_started.size());
    EXPECT_EQ("okular", m_started[0][0]);
}

TEST_F(ManualViewer, FallsBackToOpenerThenSaysSo) {
    m_accept = "xdg-open";
    OpenManualFile("m.pdf", "/base", "missing-viewer");
    ASSERT_EQ(2u, m_started.size());
    EXPECT_EQ("missing-viewer", m_started[0][0]);
    EXPECT_EQ("xdg-open", m_started[1][0]);
    EXPECT_TRUE(m_boxes.empty());

    m_accept = "nothing";
    m_started.clear();
    OpenManualFile("m.pdf", "/base", "");  // an empty viewer is not started
    ASSERT_EQ(1u, m_started.size());
    EXPECT_EQ("xdg-open", m_started[0][0]);
    ASSERT_EQ(1u, m_boxes.size());
    EXPECT_EQ("Klarer ikke åpne filen", m_boxes[0]);
}

TEST(Utility, RealViewerGetsThePathVerbatim) {
    // A viewer script that writes its argument count (one: the path) and that argument to a file.
    std::string dir = TempDir("spawn");
    std::string out = dir + "/args.txt";
    std::string script = dir + "/viewer.sh";
    {
        std::ofstream s(script);
        s << "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > \"" << out << ".tmp\"\nmv \"" << out << ".tmp\" \"" << out
          << "\"\n";
    }
    ::chmod(script.c_str(), 0755);
    std::string name = "x\"; touch " + dir + "/injected; \".pdf";
    OpenManualFile(name, dir.c_str(), script.c_str());
    std::string text;
    for (int i = 0; i < 200 && !vx::ReadTextFile(out, text); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ("1|" + dir + "/Manuals/" + name, text);
    EXPECT_FALSE(std::filesystem::exists(dir + "/injected"));
    std::filesystem::remove_all(dir);
}

TEST(Utility, FindManualFileLooksBesideTheProgramFolder) {
    std::string base = GetManualBaseFolder();
    ASSERT_FALSE(base.empty());
    std::string manuals = base + "/Manuals";
    bool made = !std::filesystem::exists(manuals);
    std::filesystem::create_directories(manuals);
    std::string name = "vexa_test_manual_" + std::to_string(::getpid()) + ".pdf";
    std::string path = "unchanged";
    EXPECT_EQ(0, FindManualFile(name, &path));
    EXPECT_EQ("unchanged", path);
    vx::WriteTextFile(manuals + "/" + name, "%PDF");
    EXPECT_EQ(1, FindManualFile(name, nullptr));
    EXPECT_EQ(1, FindManualFile(name, &path));
    EXPECT_EQ(manuals + "/" + name, path);
    std::filesystem::remove(manuals + "/" + name);
    if (made) std::filesystem::remove(manuals);
}

}  // namespace
