// The reference of the older syntax, docs/old-syntax.md, against the converter: the file is what
// the table of value layouts gives (set VEXA_WRITE_COMMANDS_MD=1 to write it instead of comparing,
// docs/maintainers.md, "Command reference"), and every keyword's row says what the converter does
// with its example line on the reference's example project: cut short before a value the row
// says may be left out, the line converts to the same model as the line with the row's defaults
// written; cut short before a required value, it is refused at its line; a further number behind
// its values is warned of where the row says so.
#include "frame_app/convert/OldSyntaxReference.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "frame_app/convert/ConvertDriver.h"
#include "frame_app/convert/ConvertFields.h"
#include "frame_app/convert/FrameConvert.h"
#include "model/Structure.h"
#include "platform/MessageBox.h"
#include "tests/support/BatchRun.h"
#include "tests/support/Describe.h"
#include "tests/support/TestPaths.h"

namespace {

using vx::convert::OldKeyword;
using vx::convert::OldValue;

const std::string kReferencePath = VEXA_TEST_DATA + "/../../docs/old-syntax.md";

std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream in(line);
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

std::string Joined(const std::vector<std::string>& words, size_t from, size_t to) {
    std::string s;
    for (size_t i = from; i < to && i < words.size(); ++i) s += (s.empty() ? "" : " ") + words[i];
    return s;
}

// What a conversion of one older line on the example project left: the model, and the notes at the
// line (the line is 2: a comment leads it).
struct Converted {
    std::vector<std::string> model;
    int errorsAtLine = 0;
    int warningsAtLine = 0;
    std::string notes;
};

class OldSyntaxReference : public ::testing::Test {
protected:
    void SetUp() override {
        vx::SetMessageBoxHandler(
            [](const std::string& text, const std::string&, unsigned) { return vx::convert::KeepingAnswer(text); });
    }
    void TearDown() override { vx::SetMessageBoxHandler({}); }

    static Converted Convert(const std::string& line) {
        auto model = std::make_unique<CStructure>(2);
        model->SetNo(1);
        model->CreateDefaultContents(2, 0);
        const std::string project = vx::convert::OldExampleProject();
        std::string messages;
        model->CommandConvert(&project, &messages, 0);
        EXPECT_EQ(messages, "") << "the example project runs clean";
        CFrameConvert converter;
        std::string text;
        vx::convert::ConvertOldCommands(*model, "% the example\r\n" + line + "\r\n", converter, text);
        Converted c;
        c.model = Describe(*model);
        for (const ConvertNote& n : converter.GetNotes()) {
            c.notes += n.text;
            if (n.line == 2) ++(n.error ? c.errorsAtLine : c.warningsAtLine);
        }
        return c;
    }
};

// The values of the keyword the example line reads, their conditions decided by its own values.
std::vector<const OldValue*> ValuesRead(const OldKeyword& k, const std::vector<std::string>& words) {
    std::vector<const OldValue*> read;
    std::vector<int> slots;
    for (const OldValue& v : k.values) {
        if (v.when >= 0 && (v.when >= static_cast<int>(slots.size()) || slots[v.when] != v.whenIs)) continue;
        const size_t at = read.size() + 1;  // words[0] is the keyword
        if (v.whole && at < words.size()) slots.push_back(std::atoi(words[at].c_str()));
        read.push_back(&v);
    }
    return read;
}

// The number a default text begins with ("0 (none)" gives "0").
std::string DefaultNumber(const char* leftOut) { return Words(leftOut).front(); }

TEST_F(OldSyntaxReference, FileIsWhatTheTableGives) {
    const std::string text = WriteOldSyntaxReference();
    const char* write = std::getenv("VEXA_WRITE_COMMANDS_MD");
    if (write && std::string(write) == "1") {
        std::ofstream(kReferencePath, std::ios::binary) << text;
        GTEST_SKIP() << "wrote " << kReferencePath;
    }
    EXPECT_EQ(vx::test::ReadWholeFile(kReferencePath), text)
        << "docs/old-syntax.md is stale: run the convert_tests with VEXA_WRITE_COMMANDS_MD=1 (docs/maintainers.md)";
}

TEST_F(OldSyntaxReference, EveryKeywordHasOneRowInCodeOrder) {
    int previous = 0;
    for (const OldKeyword& k : vx::convert::OldKeywords()) {
        SCOPED_TRACE(k.code);
        EXPECT_LT(previous, k.code) << "keep the rows in keyword-code order";
        previous = k.code;
        const char* keyword = CFrameConvert::KeywordOf(k.code);
        ASSERT_NE(keyword, nullptr) << "a row for a code the keyword table lacks";
        EXPECT_EQ(Words(k.example).front(), keyword) << "the example is a line of its keyword";
    }
    // The keyword table holds 57 keywords (ConvertLexer.cpp): each has its row.
    EXPECT_EQ(vx::convert::OldKeywords().size(), 57u);
}

// Cut short before each of its values, the example line either converts as the line with the
// defaults of the values left out written (where the row says the value may be left out), or is
// refused at its line (where the row says it is required).
TEST_F(OldSyntaxReference, ValuesLeftOutTakeTheirDefaultsAndRequiredOnesRefuse) {
    for (const OldKeyword& k : vx::convert::OldKeywords()) {
        SCOPED_TRACE(k.example);
        const std::vector<std::string> words = Words(k.example);
        const std::vector<const OldValue*> read = ValuesRead(k, words);
        // Keywords with a rule of their own read further values behind the table's (all required in
        // the examples); a name follows the values.
        const size_t values = k.more ? words.size() - 1 : read.size();
        ASSERT_GE(words.size() - 1, values) << "the example writes every value its row reads";
        const std::string name = k.name ? Joined(words, values + 1, words.size()) : "";
        EXPECT_EQ(k.name != nullptr, !name.empty()) << "a keyword that takes a name shows one";
        const Converted whole = Convert(k.example);
        EXPECT_EQ(whole.errorsAtLine, 0) << whole.notes;
        for (size_t cut = 0; cut < values; ++cut) {
            const std::string shortLine = Joined(words, 0, cut + 1) + (name.empty() ? "" : " " + name);
            SCOPED_TRACE(shortLine);
            const Converted shortened = Convert(shortLine);
            const bool mayBeLeftOut = cut < read.size() && read[cut]->leftOut;
            if (cut == 0 && name.empty()) {
                // The keyword alone: no command, warned of and ignored.
                EXPECT_EQ(shortened.errorsAtLine, 0) << shortened.notes;
                EXPECT_EQ(shortened.warningsAtLine, 1) << shortened.notes;
                continue;
            }
            if (!mayBeLeftOut) {
                EXPECT_GE(shortened.errorsAtLine, 1) << "a required value missing refuses the line at its line";
                continue;
            }
            EXPECT_EQ(shortened.errorsAtLine, 0) << shortened.notes;
            // The values behind a value left out are left out too: the defaults of the row, and 0 for
            // a value that goes with one left out (a factor with its number).
            std::string written = Joined(words, 0, cut + 1);
            for (size_t i = cut; i < read.size(); ++i)
                written += " " + (read[i]->leftOut ? DefaultNumber(read[i]->leftOut) : std::string("0"));
            if (!name.empty()) written += " " + name;
            SCOPED_TRACE(written);
            const Converted full = Convert(written);
            EXPECT_EQ(full.errorsAtLine, 0) << full.notes;
            EXPECT_EQ(shortened.model, full.model);
        }
    }
}

// A number behind the last value: warned of where the row says so, read into the name without a
// word where the keyword has a name and no such test; a name that begins with a digit alike.
TEST_F(OldSyntaxReference, AFurtherNumberIsWarnedOfWhereTheRowSaysSo) {
    for (const OldKeyword& k : vx::convert::OldKeywords()) {
        SCOPED_TRACE(k.example);
        const std::vector<std::string> words = Words(k.example);
        const size_t values = k.more ? words.size() - 1 : ValuesRead(k, words).size();
        const std::string longer = Joined(words, 0, values + 1) + " 7" +
                                   (k.name ? " " + Joined(words, values + 1, words.size()) : std::string());
        SCOPED_TRACE(longer);
        const Converted plain = Convert(k.example);
        const Converted extra = Convert(longer);
        EXPECT_EQ(extra.errorsAtLine, 0) << extra.notes;
        const bool warned = extra.warningsAtLine > plain.warningsAtLine;
        EXPECT_EQ(warned, k.surplusTest || !k.name) << extra.notes;
        if (!k.name) continue;
        // A name that begins with a digit passes the same test.
        const Converted digit =
            Convert(Joined(words, 0, values + 1) + " 2nd " + Joined(words, values + 1, words.size()));
        EXPECT_EQ(digit.errorsAtLine, 0) << digit.notes;
        EXPECT_EQ(digit.warningsAtLine > plain.warningsAtLine, k.surplusTest) << digit.notes;
    }
}

}  // namespace
