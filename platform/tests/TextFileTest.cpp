#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "platform/Format.h"
#include "platform/MessageBox.h"
#include "platform/TextFile.h"

using namespace vx;

TEST(Format, TakesSystemFormatsVerbatim) {
    EXPECT_EQ(Format("%9.3f|%i|%s", 1.5, 42, "ab"), "    1.500|42|ab");
    std::string longText(2000, 'x');
    EXPECT_EQ(Format("%s!", longText.c_str()).size(), 2001u);
}

TEST(TextFile, CrLfAndLfReadTheSame) {
    auto dir = std::filesystem::temp_directory_path();
    std::string a = (dir / "vx_crlf.txt").string(), b = (dir / "vx_lf.txt").string();
    ASSERT_TRUE(WriteTextFile(a, "NODEINS 1\r\nNODEINS 2\r\n\r\nEND"));
    ASSERT_TRUE(WriteTextFile(b, "NODEINS 1\nNODEINS 2\n\nEND"));
    std::vector<std::string> la, lb;
    ASSERT_TRUE(ReadTextLines(a, la));
    ASSERT_TRUE(ReadTextLines(b, lb));
    EXPECT_EQ(la, lb);
    EXPECT_EQ(la, (std::vector<std::string>{"NODEINS 1", "NODEINS 2", "", "END"}));
    std::remove(a.c_str());
    std::remove(b.c_str());
}

TEST(TextFile, Windows1252IsConverted) {
    EXPECT_TRUE(IsValidUtf8("bj\xC3\xB8rn"));
    EXPECT_FALSE(IsValidUtf8("bj\xF8rn"));
    EXPECT_EQ(Cp1252ToUtf8("bj\xF8rn \x80"), "bj\xC3\xB8rn \xE2\x82\xAC");
    auto path = (std::filesystem::temp_directory_path() / "vx_1252.txt").string();
    ASSERT_TRUE(WriteTextFile(path, "\xC6\xD8\xC5\r\n"));
    std::string text;
    ASSERT_TRUE(ReadTextFile(path, text));
    EXPECT_EQ(text, "\xC3\x86\xC3\x98\xC3\x85\r\n");
    std::remove(path.c_str());
}

TEST(TextFile, ToCrLfNormalisesEveryLineEnd) {
    EXPECT_EQ(ToCrLf("a\nb\r\nc\rd"), "a\r\nb\r\nc\r\nd");
}

TEST(TextFile, MissingFileFails) {
    std::string text;
    EXPECT_FALSE(ReadTextFile("/nonexistent/dir/file.inp", text));
    CTextFile f;
    EXPECT_FALSE(f.Open("/nonexistent/dir/file.inp", CTextFile::modeRead));
}

TEST(MessageBox, HandlerAnswersAndRecords) {
    std::vector<std::string> shown;
    auto old = SetMessageBoxHandler([&](const std::string& t, const std::string&, unsigned) {
        shown.push_back(t);
        return IDNO;
    });
    EXPECT_EQ(MessageBox("Delete?", "", MB_YESNO), IDNO);
    SetMessageBoxHandler(old);
    EXPECT_EQ(shown, std::vector<std::string>{"Delete?"});
    EXPECT_EQ(HeadlessMessageBox("x", "", MB_YESNO), IDYES);
    EXPECT_EQ(HeadlessMessageBox("x", "", MB_OK), IDOK);
}
