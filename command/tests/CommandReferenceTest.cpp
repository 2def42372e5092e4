// The command reference, docs/commands.md, is what the keyword table and the field descriptions
// give. Set VEXA_WRITE_COMMANDS_MD=1 to write the file instead of comparing (README, "Command
// reference").
#include "command/CommandReference.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

namespace {

const char* const kReferencePath = VEXA_TEST_DATA "/../../docs/commands.md";

std::string ReadAll(const char* path) {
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
        << "docs/commands.md is stale: run the command_tests with VEXA_WRITE_COMMANDS_MD=1 (README)";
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

TEST(CommandReference, UndescribedCommandSaysSo) {
    const std::string text = WriteCommandReference();
    // DCOPT has no description yet: its section says so.
    const size_t at = text.find("\n### DCOPT\n");
    ASSERT_NE(at, std::string::npos);
    const size_t next = text.find("\n### ", at + 1);
    EXPECT_NE(text.substr(at, next - at).find("Its fields are not described yet."), std::string::npos);
}

}  // namespace
