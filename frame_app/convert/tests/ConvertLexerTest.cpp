// The converter's keyword recogniser and readers, on small texts: the code or value each gives,
// its status and where it leaves the cursor; and the preparation of a file's bytes.
#include <gtest/gtest.h>

#include <string>

#include "frame_app/convert/ConvertDriver.h"
#include "frame_app/convert/FrameConvert.h"

namespace {

// What a reader gave: a code or value, a status (where there is one) and the text at the cursor.
struct LexCase {
    enum Op { kKeyword, kInteger, kReal, kName } op;
    std::string text;
    double value;    // the code, the number, or the name's result
    int status;      // -1: the reader has none
    std::string at;  // the text from the cursor on (its start)
    std::string name = "";
};

TEST(ConvertLexer, ReadsKeywordsNumbersAndNames) {
    const LexCase cases[] = {
        {LexCase::kKeyword, "nodeins 1 2 3", 101, -1, "1 2 3"},
        {LexCase::kKeyword, "NoDeInS 1 2 3", 101, -1, "1 2 3"},
        {LexCase::kKeyword, "NODEINS 1 2 3", 101, -1, "1 2 3"},
        // No blank behind the keyword: no keyword, the cursor on the next word.
        {LexCase::kKeyword, "NODEINS1 2 3", 0, -1, "2 3"},
        // The keyword as the last characters of the text.
        {LexCase::kKeyword, "NODEINS", -1, -1, ""},
        {LexCase::kKeyword, "NODE 1", -1, -1, ""},
        // The first list needs 6 characters, the second 8.
        {LexCase::kKeyword, "MODEL 1", 501, -1, "1"},
        {LexCase::kKeyword, "PANEL 1", -1, -1, ""},
        {LexCase::kKeyword, "PANEL 1.5 2", 180, -1, "1.5 2"},
        {LexCase::kKeyword, "PROFILE 3 1", 170, -1, "3 1"},
        {LexCase::kKeyword, "TENGEOL 1", 703, -1, "1"},
        {LexCase::kKeyword, "TENGEO 1 2", 702, -1, "1 2"},
        {LexCase::kKeyword, "tenstress 1 2", 705, -1, "1 2"},
        {LexCase::kKeyword, "AXIS2NOD 11 14", 106, -1, "11 14"},
        // A word that is no keyword stops at the line end: the next line's command stays.
        {LexCase::kKeyword, "note\r\nNODEINS 7", 0, -1, "\r\nNODEINS 7"},
        {LexCase::kInteger, "12 ", 12, 1, ""},
        {LexCase::kInteger, "1e2 ", 100, 1, ""},
        {LexCase::kInteger, "-3\r\n", -3, 1, "\r\n"},
        {LexCase::kInteger, "4,", -1, 0, ","},
        {LexCase::kInteger, "2.5 ", -1, 0, ".5 "},
        {LexCase::kInteger, "2147483647 ", 2147483647, 1, ""},
        {LexCase::kInteger, "2147483648 ", -1, 0, ""},
        {LexCase::kInteger, "-2147483649 ", -1, 0, ""},
        {LexCase::kInteger, "1e10 ", -1, 0, ""},
        {LexCase::kInteger, "- 5", -1, 0, "5"},
        {LexCase::kInteger, "1e ", -1, 0, ""},
        {LexCase::kInteger, "1234567890123456789012345678901 ", -1, 0, ""},
        // Nothing to read at a line end: the cursor stays on it.
        {LexCase::kInteger, "x\r\nNODEINS", -1, 0, "\r\nNODEINS"},
        {LexCase::kReal, ".5 ", 0.5, 1, ""},
        {LexCase::kReal, "-1.25e1\r\n", -12.5, 1, "\r\n"},
        {LexCase::kReal, "1.2.3 ", -1, 0, ".3 "},
        {LexCase::kReal, ". ", -1, 0, ""},
        {LexCase::kReal, "-. ", -1, 0, ""},
        {LexCase::kReal, "1e999 ", -1, 0, ""},
        {LexCase::kReal, "7", 7, 1, ""},
        {LexCase::kName, "Box girder  A1   \r\n", 1, 1, "\r\n", "Box girder  A1"},
        {LexCase::kName, "\r\nX", 0, 0, "\r\nX", ""},
        {LexCase::kName, "\xC5se \xF8st\r\n", 1, 1, "\r\n", "\xC5se \xF8st"},
        {LexCase::kName, "Box \"A\" 2\r\n", -1, 0, "2\r\n", ""},
        {LexCase::kName, "", -1, 0, "", ""},
    };
    for (const LexCase& c : cases) {
        SCOPED_TRACE(c.text);
        std::string text = c.text;
        CFrameConvert conv(&text);
        int status = -1;
        double got = 0;
        switch (c.op) {
        case LexCase::kKeyword: got = conv.RecogniseKeyword(); break;
        case LexCase::kInteger: got = conv.ReadInteger(&status); break;
        case LexCase::kReal: got = conv.ReadReal(&status); break;
        case LexCase::kName:
            got = conv.ReadName(&status);
            EXPECT_EQ(*conv.GetWorkString(), c.name);
            break;
        }
        EXPECT_EQ(got, c.value);
        EXPECT_EQ(status, c.status);
        EXPECT_EQ(text.substr(conv.GetCursor()), c.at);
    }
}

TEST(ConvertLexer, SkipsAndFindsTheFirstCommand) {
    std::string text = "0 0\r\nSECTINS 1 2 3\r\nELEMINS 1 2 3\r\n";
    CFrameConvert conv(&text);
    int code = 0;
    std::string line;
    EXPECT_EQ(conv.FindFirstCommand(&code, &line), 1);
    EXPECT_EQ(code, 125);
    EXPECT_EQ(line, "SECTINS 1 2 3\r\n");
    // A comment line no longer takes the command below it with it.
    text = "% note\r\nSECTINS 1 2 3\r\n";
    EXPECT_EQ(conv.FindFirstCommand(&code, &line), 1);
    EXPECT_EQ(code, 125);
    text = "no command here\r\n";
    EXPECT_EQ(conv.FindFirstCommand(&code, &line), 0);

    text = "a\rb\r\nc";
    conv.SetText(&text);
    EXPECT_EQ(conv.SkipToLineEnd(), 1);
    EXPECT_EQ(conv.GetCursor(), 5u);
    EXPECT_EQ(conv.SkipToLineEnd(), -1);
    EXPECT_EQ(conv.GetCursor(), text.size());
    text = "   x";
    conv.SetText(&text);
    EXPECT_EQ(conv.SkipBlanks(), 1);
    EXPECT_EQ(conv.SkipBlanks(), 0);
    EXPECT_EQ(conv.IsLetter(), 1);
    EXPECT_EQ(conv.IsNumberStart(), 0);
    conv.SetCursor(4);
    EXPECT_EQ(conv.IsLetter(), -1);
    EXPECT_EQ(conv.SkipBlanks(), -1);

    text = "a\r\nb\r\n\r\nc";
    conv.SetText(&text);
    conv.ConvertLineEnds(1);
    EXPECT_EQ(*conv.GetWorkString(), "a\nb\n\nc\n");
    text = "a\n\nb\nc";
    conv.SetText(&text);
    conv.ConvertLineEnds(0);
    EXPECT_EQ(*conv.GetWorkString(), "a\r\n\r\nb\r\n");
}

TEST(ConvertLexer, RangesAndIncrements) {
    int inc = 0;
    EXPECT_EQ(CFrameConvert::NormaliseIncrement(0, 0, &inc), 0);
    EXPECT_EQ(inc, 1);
    const int rows[][4] = {{1, 5, 0, 1}, {1, 5, -2, 1}, {5, 1, 0, -1}, {5, 1, 3, -1}, {3, 3, -7, 1}, {1, 9, 2, 2}};
    for (const auto& r : rows) {
        inc = r[2];
        EXPECT_EQ(CFrameConvert::NormaliseIncrement(r[0], r[1], &inc), 1);
        EXPECT_EQ(inc, r[3]);
    }
    EXPECT_EQ(CFrameConvert::InRange(0, 3, 5), 1);
    EXPECT_EQ(CFrameConvert::InRange(0, 6, 5), 0);
    EXPECT_EQ(CFrameConvert::InRange(1, 5, 3), 1);
    EXPECT_EQ(CFrameConvert::InRange(1, 2, 3), 0);
}

TEST(ConvertLexer, PreparesTheBytesOfAFile) {
    struct Row {
        std::string bytes;
        bool ok;
        std::string text;  // or the bad line as text
    } rows[] = {
        {"A\nB\r\nC\n", true, "A\r\nB\r\nC\r\n"},
        // UTF-8 becomes Windows-1252; a byte-order mark is dropped.
        {"\xEF\xBB\xBF\xC3\x86\xC3\xB8 \xE2\x82\xAC", true, "\xC6\xF8 \x80"},
        // Not UTF-8: taken as Windows-1252 already.
        {"\xC6\xF8\xE5\n", true, "\xC6\xF8\xE5\r\n"},
        // A character Windows-1252 lacks, on line 2: nothing is converted.
        {"ok\n\xE2\x88\x9E\n", false, "2"},
        {"", true, ""},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.bytes);
        std::string text;
        int bad = 0;
        EXPECT_EQ(vx::convert::PrepareOldText(r.bytes, text, bad), r.ok);
        EXPECT_EQ(r.ok ? text : std::to_string(bad), r.text);
    }
}

}  // namespace
