// The shear reinforcement, sub-area and shear-area listings written by OUTPUT, CONRES through
// vexa-batch on a new project, by element and by section number: each line is accepted and writes
// its frame and closing block (nothing is designed yet, so the closing block says there is no result).
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/BatchRun.h"

namespace {

namespace fs = std::filesystem;

size_t Count(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

TEST(ShearListingsBatchTest, OutputConresWritesItems6To8) {
    const fs::path dir = fs::temp_directory_path() / ("vexa-shear-listings-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::ofstream(dir / "shear.inp", std::ios::binary)
        << "OUTPUT, CONRES, 6, 2, 1, 0, -1, 1, 4, 10, 12, 0, \"shear.lst\"\r\n"
           "OUTPUT, CONRES, 6, 2, 0, 3, 0, 1, 2, 1, 2, APPEND, \"shear.lst\"\r\n"
           "OUTPUT, CONRES, 7, 4, 1, 2, -1, 1, 4, 1, 3, APPEND, \"shear.lst\"\r\n"
           "OUTPUT, CONRES, 7, 2, 0, 1, 0, 1, 2, 1, 2, APPEND, \"shear.lst\"\r\n"
           "OUTPUT, CONRES, 8, 2, 1, 0, -1, 1, 4, 10, 12, APPEND, \"shear.lst\"\r\n"
           "OUTPUT, CONRES, 8, 2, 0, 0, 0, 1, 2, 1, 2, APPEND, \"shear.lst\"\r\n";
    const vx::test::BatchResult r = vx::test::RunBatch(
        {"--codes", "105,202", "--doc", (dir / "shear.vmd").string(), (dir / "shear.inp").string()}, dir);
    EXPECT_EQ(r.exitCode, 0) << r.out;
    EXPECT_EQ(r.out, "");
    const std::string listing = vx::test::ReadWholeFile(dir / "shear.lst");
    EXPECT_EQ(Count(listing, "Listing of shear reinforcement results\r\n"), 2u) << listing;
    EXPECT_EQ(Count(listing, "Listing of sub area results\r\n"), 2u) << listing;
    EXPECT_EQ(Count(listing, "Listing of shear area results\r\n"), 2u) << listing;
    const std::string dashes = std::string(102, '-') + "\r\n";
    EXPECT_EQ(Count(listing,
                    dashes + "No results available for selected sections and loadcombinations\r\n" + dashes + "\r\n"),
              6u)
        << listing;
    fs::remove_all(dir);
}

}  // namespace
