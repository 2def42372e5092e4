// Listings written by the OUTPUT command of a command file, as a user runs them.
#include <unistd.h>

#include <filesystem>

#include "platform/TextFile.h"
#include "reports/tests/ListingFixture.h"

using ListingOutputTest = ListingFixture;

TEST_F(ListingOutputTest, OutputWritesAndAppendsListingsFromACommandFile) {
    const std::string dir = std::filesystem::temp_directory_path().string() + "/vexa_listing_" + std::to_string(::getpid());
    std::filesystem::create_directories(dir);
    const std::string out = dir + "/nodes.lst";
    const std::string input = dir + "/run.inp";
    ASSERT_TRUE(vx::WriteTextFile(input, "NODE, 1, 4, 1, 0, 0, 0, 2.5\n"
                                         "BOUNDINS, 1, 1, 1, 1, 1, 1, 0, 0, 0\n"
                                         "OUTPUT, MODEL, 201, 2, 3, \"" + out + "\"\n"
                                         "OUTPUT, MODEL, 203, 0, 0, 0, 0, 0, 0, 0, 0, APPEND, \"" + out + "\"\n"));
    std::string messages;
    EXPECT_EQ(m_model->ReadCommandFile(input, &messages, 0), 0);
    EXPECT_EQ(messages, "");

    std::string nodes, boundary;
    m_server.SetInterval(2, 3, 1);
    m_server.MakeListing(201, nodes);
    m_server.MakeListing(203, boundary);
    std::string written;
    ASSERT_TRUE(vx::ReadTextFile(out, written));
    EXPECT_EQ(written, nodes + "\r\n\r\n" + boundary + "\r\n\r\n");
    EXPECT_NE(written.find("      3     5.000     0.000     0.000      N/A\r\n"), std::string::npos);
    EXPECT_EQ(written.find("      4     7.500"), std::string::npos);
    EXPECT_NE(written.find("      1     1     1     1     0     0     0\r\n"), std::string::npos);
    std::filesystem::remove_all(dir);
}
