// The local-axes figure of the command reference, docs/local-axes.svg, is what the drawing gives.
// Set VEXA_WRITE_COMMANDS_MD=1 to write the file instead of comparing (docs/maintainers.md, "Command
// reference"). The ids Cairo numbers per process (surfaces, clips) are left out of the comparison.
#include "views/LocalAxesFigure.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/DrawRecordDC.h"
#include "tests/support/TestPaths.h"

namespace {

const std::string kFigurePath = VEXA_TEST_DATA + "/../../docs/local-axes.svg";

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Every run of digits after one of Cairo's id prefixes is dropped ("surface12" -> "surface").
std::string WithoutIds(const std::string& svg) {
    std::string out;
    for (size_t i = 0; i < svg.size();) {
        bool dropped = false;
        for (const char* prefix : {"surface", "clip", "glyph", "pattern", "image", "source", "mask"}) {
            const std::string p = prefix;
            if (svg.compare(i, p.size(), p) != 0) continue;
            out += p;
            i += p.size();
            while (i < svg.size() && (std::isdigit(static_cast<unsigned char>(svg[i])) || svg[i] == '-' || svg[i] == '_')) ++i;
            dropped = true;
            break;
        }
        if (!dropped) out += svg[i++];
    }
    return out;
}

TEST(LocalAxesFigure, FileIsWhatTheDrawingGives) {
    const char* write = std::getenv("VEXA_WRITE_COMMANDS_MD");
    if (write && std::string(write) == "1") {
        ASSERT_TRUE(WriteLocalAxesSvg(kFigurePath));
        GTEST_SKIP() << "wrote " << kFigurePath;
    }
    const std::string temp = (std::filesystem::temp_directory_path() / "vexa-local-axes.svg").string();
    ASSERT_TRUE(WriteLocalAxesSvg(temp));
    const std::string drawn = ReadAll(temp);
    std::filesystem::remove(temp);
    EXPECT_NE(drawn.find("<svg"), std::string::npos);
    EXPECT_EQ(WithoutIds(ReadAll(kFigurePath)), WithoutIds(drawn))
        << "docs/local-axes.svg is stale: run the views_tests with VEXA_WRITE_COMMANDS_MD=1 (docs/maintainers.md)";
}

// The figure stays inside its frame: every point drawn lies within the width and height it has.
TEST(LocalAxesFigure, StaysInsideItsFrame) {
    vx::CRecordDC dc;
    DrawLocalAxesFigure(dc);
    int points = 0;
    for (const vx::DrawPrimitive& p : dc.Primitives())
        for (const vx::CPoint& q : p.points) {
            ++points;
            EXPECT_GE(q.x, 0);
            EXPECT_GE(q.y, 0);
            EXPECT_LE(q.x, kLocalAxesWidthPx);
            EXPECT_LE(q.y, kLocalAxesHeightPx);
        }
    EXPECT_GT(points, 20);
}

}  // namespace
