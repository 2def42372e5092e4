// Profile entries: reading defaults, writing, replacing, sections kept apart.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "platform/Profile.h"
#include "platform/TextFile.h"
#include "platform/ui/RecentFiles.h"

namespace {

// Walks one profile file through its life: defaults while no file exists, writes into two
// sections, a replaced entry, then the exact text on disk. The process id in the directory name
// keeps runs at the same time apart.
TEST(Profile, WriteReadReplaceAndDefaults) {
    std::string dir = std::filesystem::temp_directory_path().string() + "/vexa_profile_" + std::to_string(::getpid());
    std::filesystem::remove_all(dir);
    const char* oldDir = std::getenv("VEXA_PROFILE_DIR");
    // Copied into a string because the pointer from getenv may not outlive the setenv below. Unset
    // and empty both become "", and the end of the test turns either into unset.
    const std::string restore = oldDir ? oldDir : "";
    ::setenv("VEXA_PROFILE_DIR", (dir + "/sub").c_str(), 1);
    vx::SetProfileName("ProfileTest");
    EXPECT_EQ(dir + "/sub/ProfileTest.ini", vx::GetProfilePath());

    EXPECT_EQ("dflt", vx::GetProfileString("Settings", "Viewer", "dflt"));  // no file yet
    ASSERT_TRUE(vx::WriteProfileString("Settings", "Viewer", "okular"));
    ASSERT_TRUE(vx::WriteProfileString("Recent File List", "File1", "/a b/c.vmd"));
    ASSERT_TRUE(vx::WriteProfileString("Settings", "Other", "1"));
    ASSERT_TRUE(vx::WriteProfileString("Settings", "Viewer", "evince"));

    EXPECT_EQ("evince", vx::GetProfileString("Settings", "Viewer"));
    EXPECT_EQ("evince", vx::GetProfileString("settings", "viewer"));  // names ignore case
    EXPECT_EQ("1", vx::GetProfileString("Settings", "Other"));
    EXPECT_EQ("/a b/c.vmd", vx::GetProfileString("Recent File List", "File1"));
    EXPECT_EQ("", vx::GetProfileString("Recent File List", "Viewer"));  // other section

    std::string text;
    ASSERT_TRUE(vx::ReadTextFile(vx::GetProfilePath(), text));
    // Replacing Viewer keeps its line ahead of Other, and Other joins the existing [Settings]
    // section although another section was written in between.
    EXPECT_EQ("[Settings]\nViewer=evince\nOther=1\n\n[Recent File List]\nFile1=/a b/c.vmd\n", text);

    vx::SetProfileName("Vexa");
    if (restore.empty()) ::unsetenv("VEXA_PROFILE_DIR");
    else ::setenv("VEXA_PROFILE_DIR", restore.c_str(), 1);
    std::filesystem::remove_all(dir);
}

// A list of its own section and entry names, and captions shortened to the display length.
TEST(Profile, ARecentListOfItsOwnSection) {
    // The directory override is not set here, so the process id in the name keeps this list out of
    // other profiles; the file is removed at the end.
    vx::SetProfileName("RecentListTest-" + std::to_string(::getpid()));
    vx::CRecentFileList list(12, "Input files", "%d", 30);
    list.Add("/work/projects/bridge/deck/spans.inp");
    list.Add("a.inp");
    ASSERT_TRUE(list.WriteList());
    // The newest file comes first: a.inp was added last and takes entry "1", the name that "%d"
    // gives.
    EXPECT_EQ(vx::GetProfileString("Input files", "1"), "a.inp");
    EXPECT_EQ(vx::GetProfileString("Input files", "2"), "/work/projects/bridge/deck/spans.inp");
    EXPECT_EQ(vx::GetProfileString("Input files", "12"), "");
    EXPECT_EQ(vx::GetProfileString(vx::CRecentFileList::kSection, "File1"), "");
    vx::CRecentFileList again(12, "Input files", "%d", 30);
    again.ReadList();
    EXPECT_EQ(again.GetFiles(), list.GetFiles());
    EXPECT_EQ(again.MenuCaption(0), "&1 a.inp");
    // The path has 36 characters and the limit is 30, so three dots stand before its last 27. The
    // "&2 " prefix is not counted.
    EXPECT_EQ(again.MenuCaption(1), "&2 ...jects/bridge/deck/spans.inp");
    std::filesystem::remove(vx::GetProfilePath());
    vx::SetProfileName("Vexa");
}

}  // namespace
