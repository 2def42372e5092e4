// The bounded reading of a file a user names: an ordinary file up to the bound of its kind is read
// whole, anything else is refused with its reason, and nothing is read without end.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/BoundedRead.h"

namespace {

namespace fs = std::filesystem;

TEST(BoundedRead, ReadsAnOrdinaryFileWithinItsBoundAndRefusesTheRest) {
    const fs::path dir = fs::temp_directory_path() / ("vexa-bounded-" + std::to_string(getpid()));
    fs::create_directories(dir);
    const fs::path file = dir / "settings.txt";
    std::ofstream(file, std::ios::binary) << std::string(100, 'x');
    const struct {
        std::string path;
        std::uint64_t limit;
        vx::FileRefusal refusal;
        const char* says;
    } rows[] = {
        {file.string(), 100, vx::FileRefusal::kNone, ""},
        {file.string(), 99, vx::FileRefusal::kTooLarge, "it is larger than 99 bytes"},
        {(dir / "missing.txt").string(), 100, vx::FileRefusal::kNoSuchFile, "no such file"},
        {dir.string(), 100, vx::FileRefusal::kFolder, "it is a folder"},
        // A device that never ends, and one that is empty: neither is an ordinary file.
        {"/dev/zero", vx::kMaxSettingsFileBytes, vx::FileRefusal::kNotOrdinary, "it is not an ordinary file"},
        {"/dev/null", vx::kMaxSettingsFileBytes, vx::FileRefusal::kNotOrdinary, "it is not an ordinary file"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.path + " within " + std::to_string(row.limit));
        std::string bytes = "kept";
        EXPECT_EQ(vx::ReadBoundedFile(row.path, row.limit, bytes), row.refusal);
        EXPECT_EQ(bytes, row.refusal == vx::FileRefusal::kNone ? std::string(100, 'x') : std::string());
        EXPECT_EQ(vx::FileRefusalText(row.refusal, row.limit), row.says);
    }
    EXPECT_EQ(vx::BytesText(vx::kMaxSettingsFileBytes), "1 MiB");
    EXPECT_EQ(vx::BytesText(vx::kMaxDocumentFileBytes), "64 GiB");
    fs::remove_all(dir);
}

}  // namespace
