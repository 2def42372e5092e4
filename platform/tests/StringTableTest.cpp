// The string table: the frame program's and the class library's texts under their numbers, texts
// registered at run time in front of them, and an empty text for a number nobody holds.
#include <gtest/gtest.h>

#include <string>

#include "platform/StringTable.h"

namespace {

TEST(StringTable, ServesTheFrameProgramsAndTheLibrarysTexts) {
    struct Row {
        int id;
        const char* text;
    } rows[] = {
        {40300, "Element no"},
        {40302, "has no defined design sections\r\n"},
        {40306, "No nodes defined.\r\n"},
        {40314, "No eigenmodes are calculated for.\r\n"},
        {41001, "Error!\n\nUnable to open or access temporary files! Run will be terminated!"},
        {41002, "Error!\n\nUnable to allocate enough memory! Run will be terminated!"},
        {41003, "Warning!\n\nNegative Stiffness value on main diagonal!"},
        {41004, "Error!\n\nZero stiffness on main diagonal! Run will be terminated!"},
        {41005, "Error!\n\nSystem too large! Run will be terminated!"},
        {41006, "Error!\n\nSystem with no degrees of freedom! Run will be terminated!"},
        {41007, "Error!\n\nBand width is too large!\nUnable to perform analysis!"},
        {41008, "Frame input data are incomplete!"},
        {41009, "Error!\n\nNot enough memory available!\nUnable to perform analysis."},
        {41010, "Building system matrices!"},
        {41011, "Deleting old loadcase results."},
        {41012, "Deleting old loadcombination results."},
        {41013, "Frame input data are incomplete \n for performing static analysis with traffic loads!"},
    };
    for (const Row& row : rows) {
        std::string text = "stale";
        EXPECT_TRUE(vx::LoadResourceString(row.id, text)) << row.id;
        EXPECT_EQ(text, row.text) << row.id;
    }
    for (int missing : {0, -1, 40301, 41000, 41014}) {
        std::string text = "stale";
        EXPECT_FALSE(vx::LoadResourceString(missing, text)) << missing;
        EXPECT_EQ(text, "") << missing;
    }
}

TEST(StringTable, RegisteredTextsComeFirst) {
    vx::SetResourceString(41010, "Building!");
    EXPECT_EQ(vx::LoadResourceString(41010), "Building!");
    vx::AddResourceStrings({{41010, "Building system matrices!"}, {50001, "Own text"}});
    EXPECT_EQ(vx::LoadResourceString(41010), "Building system matrices!");
    EXPECT_EQ(vx::LoadResourceString(50001), "Own text");
}

// vexa-batch acts as the frame program: the frame view's legend texts are in the built-in table.
TEST(StringTable, TheFrameLegendsTextsAreBuiltIn) {
    const struct {
        int id;
        const char* text;
    } rows[] = {
        {62560, "Geometric sections"},
        {62567, "Max./min. sect.for. for all curves"},
        {62568, "Max./min. sect.for. for each curve"},
        {63054, "Value [kN/ kNm]"},
        {63055, "L.Comb."},
        {63061, "Line no."},
        {63500, "PL"},
        {63505, "MN"},
    };
    for (const auto& row : rows) EXPECT_EQ(vx::LoadResourceString(row.id), row.text) << row.id;
}

// The design result listings ask the class library's own table: some of its numbers the frame
// program's table gives other words, and a text of the design program's own table (63054) is empty
// until that program registers it.
TEST(StringTable, LibraryTextsAreTheClassLibrarysOwn) {
    const struct {
        int id;
        const char* text;
    } rows[] = {
        {35101, "Value"},
        {35113, "UR"},
        {63052, "Included elements:"},
        {63055, "Extreme values"},
        {63056, "Maximum utilization ratios"},
        {63070, "No results available for selected sections and loadcombinations"},
        {63088, "Maximum values "},
        {63089, "Minimum values"},
    };
    for (const auto& row : rows) EXPECT_EQ(vx::LoadLibraryString(row.id), row.text) << row.id;
    EXPECT_EQ(vx::LoadResourceString(63052), "Envelope curves are plotted");
    for (int id : {35141, 35142, 63054, 40300}) {
        std::string text = "stale";
        EXPECT_FALSE(vx::LoadLibraryString(id, text)) << id;
        EXPECT_EQ(text, "") << id;
    }
    vx::SetResourceString(35141, "Max");
    EXPECT_EQ(vx::LoadLibraryString(35141), "Max");
    vx::RemoveResourceString(35141);
    EXPECT_EQ(vx::LoadLibraryString(35141), "");
}

}  // namespace
