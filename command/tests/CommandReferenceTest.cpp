// The command reference, docs/commands.md, is what the keyword table and the field descriptions
// give. Set VEXA_WRITE_COMMANDS_MD=1 to write the file instead of comparing (docs/maintainers.md, "Command
// reference").
#include "command/CommandReference.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>

#include "model/Structure.h"
#include "tests/support/CommandFixture.h"
#include "tests/support/TestPaths.h"

namespace {

const std::string kReferencePath = VEXA_TEST_DATA + "/../../docs/commands.md";

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(CommandReference, FileIsWhatTheTablesGive) {
    const std::string text = WriteCommandReference();
    const char* write = std::getenv("VEXA_WRITE_COMMANDS_MD");
    if (write && std::string(write) == "1") {
        std::ofstream(kReferencePath, std::ios::binary) << text;
        GTEST_SKIP() << "wrote " << kReferencePath;
    }
    EXPECT_EQ(ReadAll(kReferencePath), text)
        << "docs/commands.md is stale: run the command_tests with VEXA_WRITE_COMMANDS_MD=1 (docs/maintainers.md)";
}

TEST(CommandReference, EveryKeywordHasAHeadingOrTheObsoleteList) {
    const std::string text = WriteCommandReference();
    for (const CommandKeyword& k : CommandKeywords()) {
        SCOPED_TRACE(k.keyword);
        const std::string word = k.keyword;
        // A keyword stands in a heading ("### A, B") or in the obsolete list, as a whole word.
        bool found = false;
        for (size_t at = text.find(word); at != std::string::npos && !found; at = text.find(word, at + 1)) {
            const char before = at ? text[at - 1] : ' ';
            const char after = at + word.size() < text.size() ? text[at + word.size()] : '\n';
            found = (before == ' ') && (after == ',' || after == '\n' || after == '.');
        }
        EXPECT_TRUE(found);
    }
}

TEST(CommandReference, EveryDescribedCommandIsInTheKeywordTableWithItsFields) {
    std::set<int> numbers;
    for (const CommandKeyword& k : CommandKeywords()) numbers.insert(k.number);
    const std::string text = WriteCommandReference();
    int previous = 0;
    for (const CommandDoc& doc : CommandDocs()) {
        SCOPED_TRACE(doc.number);
        EXPECT_TRUE(numbers.count(doc.number)) << "a description of a command the table does not have";
        EXPECT_LT(previous, doc.number) << "keep the descriptions in command-number order";
        previous = doc.number;
        EXPECT_NE(text.find(std::string("    ") + doc.example + "\n"), std::string::npos);
        int described = 0;
        for (const CommandFieldDoc& f : doc.fields) {
            if (!f.position) break;
            ++described;
            EXPECT_NE(text.find(std::string("| ") + f.position + " | " + f.meaning + " |"), std::string::npos);
            EXPECT_TRUE(*f.defaultValue) << "field " << f.position << " without a default";
        }
        EXPECT_GT(described, 0);
    }
}

// Every keyword of the table is described: no section of the reference says otherwise.
TEST(CommandReference, EveryKeywordIsDescribed) {
    const std::string text = WriteCommandReference();
    EXPECT_EQ(text.find("not described yet"), std::string::npos);
    const size_t at = text.find("\n### TE\n");
    ASSERT_NE(at, std::string::npos);
    const size_t next = text.find("\n### ", at + 1);
    const std::string te = text.substr(at, next - at);
    EXPECT_NE(te.find("| 14 | tendon type: 0 post-tensioned, 1 pre-tensioned"), std::string::npos) << te;
    EXPECT_NE(te.find("    TE, 1, 20, 4, 1, 1, 2, 80, 70, 110, 90, 450, 3, 1, 0, \"Top\"\n"), std::string::npos) << te;
}

}  // namespace

namespace {

// The example lines of the reference, each run on a new project as a user would first try it.
// Block keywords need their block around them; STOP ends the text, which is its result.
class CommandReferenceExamples : public CommandFixture {};

TEST_F(CommandReferenceExamples, EveryExampleLineIsAccepted) {
    struct Around {
        const char* keyword;
        const char* before;
        const char* after;
        int result;
    };
    const Around arounds[] = {
        {"ELSEIF", "IF, 1, EQ, 0\r\n", "ENDIF\r\n", 0},
        {"ELSE", "IF, 1, EQ, 0\r\n", "ENDIF\r\n", 0},
        {"ENDIF", "IF, 1, EQ, 0\r\n", "", 0},
        {"IF", "", "ENDIF\r\n", 0},
        {"DO", "", "ENDDO\r\n", 0},
        {"ENDDO", "DO I, 1, 2\r\n", "", 0},
        {"STOP", "", "", -3},
    };
    // The section lines name a key section with its points: one is made first.
    const char* const keySection =
        "REFLINE, 1, 1\r\nXSECT, 1, 20, 11, CONCR, 1, 1, 1\r\nXSECT, 1, 30, ISS, STEEL, 1, 1, 1\r\n"
        "PT, 1, 20, 1, 0, 500, -200\r\nPT, 1, 20, 2, 0, 500, 200\r\nPT, 1, 20, 3, 0, 0, 300\r\n"
        "MCONCR, 2, 45, 2400\r\nDPCONCR, 3\r\nDPSECT, 4, 1\r\n";
    const std::set<std::string> onKeySection = {"PT", "DIM", "PANEL", "CONN", "SECT", "TE"};
    // Lines whose check refuses, on a new project, the objects they name with the general "values
    // not valid" message rather than naming what is missing.
    const std::set<std::string> needsObjects = {"SECTPT",   "AREAELEM",  "LINEELEM", "RFLPROF",  "RFLNODE",
                                                "AXISNODE", "AXIS2NOD",  "NODECOORD", "SAVE",    "SECTFACE",
                                                "SHREPT"};
    for (const CommandDoc& doc : CommandDocs()) {
        SCOPED_TRACE(doc.example);
        std::string text = std::string(doc.example) + "\r\n";
        int expected = 0;
        const std::string example = doc.example;
        const std::string keyword = example.substr(0, example.find_first_of(" ,"));
        for (const Around& a : arounds)
            if (keyword == a.keyword) {
                text = a.before + text + a.after;
                expected = a.result;
            }
        m_model = std::make_unique<CStructure>(2);
        if (onKeySection.count(keyword)) {
            m_model->CreateDefaultContents(2, 0);  // the sets the key sections name
            ASSERT_EQ(Run(keySection), 0) << m_messages;
        }
        const int result = Run(text);
        if (expected < 0) {
            EXPECT_EQ(result, expected) << m_messages;
            continue;
        }
        // Accepted (a warning, -1, is allowed), or refused only because a new project lacks an
        // object the line names, or because the command is not available yet.
        const bool lacksObject =
            !onKeySection.count(keyword) &&
            (Says("not defined!") || Says("not available yet") || Says("none of the elements") ||
             Says("Unable to locate, or open specified input file") || needsObjects.count(keyword));
        EXPECT_TRUE(result >= -1 || lacksObject) << "EXAMPLE " << doc.example << " => " << m_messages;
    }
}

}  // namespace
