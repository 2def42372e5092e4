/*
 * Records the length and hash of four files in a small text file and later compares the files with
 * it. Write and Verify both read the files through DigestOf, which chains Hash over chunks, so the
 * two agree only while chunk size, constants and file order stay the same. Write finishes the
 * whole text before it touches the disk; Verify accepts only exactly that text and stops at the
 * first file that differs. No state is kept between calls.
 */
#include "database/BaseDigest.h"

#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <vector>

#include "database/FileIo.h"

namespace base_digest {

namespace {

constexpr const char* kHeadLine = "VXGDS 1";
// Index i here goes with paths[i] in Write and Verify, and the lines must stand in this order.
constexpr const char* kNames[4] = {"GDH", "GDD", "GDN", "GDI"};
// Part of the hash, not just a buffer size: every chunk is hashed to the end before the next
// begins, so another size gives longer files another hash.
constexpr std::size_t kChunk = 1 << 20;  // bytes read at a time

// All three are odd, so multiplying by them modulo 2^64 loses no bits. Hashes already stored
// depend on their values.
constexpr std::uint64_t kP1 = 0x9E3779B185EBCA87ull, kP2 = 0xC2B2AE3D27D4EB4Full, kP3 = 0x165667B19E3779F9ull;

// r must be 1 to 63, because a shift by 64 is undefined.
inline std::uint64_t Rotl(std::uint64_t x, int r) { return (x << r) | (x >> (64 - r)); }
// Copying avoids an unaligned read; the value follows the machine's byte order, and so does the
// hash.
inline std::uint64_t Load64(const unsigned char* p) {
    std::uint64_t v;
    std::memcpy(&v, p, 8);
    return v;
}
inline std::uint64_t Round(std::uint64_t acc, std::uint64_t lane) { return Rotl(acc + lane * kP2, 31) * kP1; }

struct FileDigest {
    std::int64_t bytes = 0;
    std::uint64_t hash = 0;
};

// The length and hash of one file; false with `why`.
bool DigestOf(CvFileIo& io, const std::string& path, FileDigest& out, std::string& why) {
    const int fd = io.Open(path, CvFileIo::kReadOnly);
    if (fd < 0) {
        why = path + ": " + std::strerror(errno);
        return false;
    }
    std::vector<unsigned char> buffer(kChunk);
    std::uint64_t hash = 0;
    std::int64_t at = 0;
    for (;;) {
        const std::int64_t n = io.Read(fd, buffer.data(), buffer.size(), at);
        if (n < 0) {
            // The text is made before Close, which could change errno.
            why = path + ": " + std::strerror(errno);
            io.Close(fd);
            return false;
        }
        // An empty file ends here at once, with length 0 and hash 0.
        if (n == 0) break;
        // Each chunk is hashed on from the hash of the chunks before it, and its place.
        hash = Hash(buffer.data(), static_cast<std::size_t>(n), hash ^ static_cast<std::uint64_t>(at));
        at += n;
        // A short read is taken as the end of the file; a file of exactly whole chunks ends at the
        // zero read instead.
        if (n < static_cast<std::int64_t>(buffer.size())) break;
    }
    io.Close(fd);
    out.bytes = at;
    out.hash = hash;
    return true;
}

// "a/b.GDS" gives "a", "/b.GDS" gives "/", and a bare name gives ".".
std::string Folder(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string(".") : slash == 0 ? std::string("/") : path.substr(0, slash);
}

}  // namespace

// The last four characters are cut whatever they are; a path of four or fewer gets the extension
// added.
std::string PathOf(const std::string& headerPath) {
    return headerPath.size() > 4 ? headerPath.substr(0, headerPath.size() - 4) + kExtension : headerPath + kExtension;
}

std::uint64_t Hash(const unsigned char* data, std::size_t size, std::uint64_t seed) {
    // Four lanes of 8 bytes at a time, folded together with the length and the tail.
    std::uint64_t a = seed + kP1 + kP2, b = seed + kP2, c = seed, d = seed - kP1;
    // 45 bytes, for example, go as one step of 32, one of 8 and five single bytes.
    std::size_t i = 0;
    for (; i + 32 <= size; i += 32) {
        a = Round(a, Load64(data + i));
        b = Round(b, Load64(data + i + 8));
        c = Round(c, Load64(data + i + 16));
        d = Round(d, Load64(data + i + 24));
    }
    // The different rotations make the lanes' order count. Under 32 bytes the lanes still bring in
    // the seed.
    std::uint64_t h = Rotl(a, 1) + Rotl(b, 7) + Rotl(c, 12) + Rotl(d, 18) + static_cast<std::uint64_t>(size);
    for (; i + 8 <= size; i += 8) h = Rotl(h ^ Round(0, Load64(data + i)), 27) * kP1 + kP3;
    for (; i < size; ++i) h = Rotl(h ^ (data[i] * kP3), 11) * kP1;
    // Multiplication carries only upwards, so the shifts bring high bits back down.
    h ^= h >> 33;
    h *= kP2;
    h ^= h >> 29;
    h *= kP3;
    return h ^ (h >> 32);
}

bool Write(CvFileIo& io, const std::array<std::string, 4>& paths, const std::string& digest, std::string& why) {
    std::string text = std::string(kHeadLine) + "\n";
    for (int i = 0; i < 4; ++i) {
        FileDigest d;
        if (!DigestOf(io, paths[static_cast<size_t>(i)], d, why)) return false;
        // The longest line takes 3 + 1 + 19 + 1 + 16 + 1 = 41 characters.
        char line[96];
        std::snprintf(line, sizeof line, "%s %" PRId64 " %016" PRIx64 "\n", kNames[i], d.bytes, d.hash);
        text += line;
    }
    const std::string temp = digest + ".tmp";
    io.Remove(temp);
    const int fd = io.Open(temp, CvFileIo::kReadWrite | CvFileIo::kCreate);
    // Sync comes before the rename, so that the final name does not point to text still waiting to
    // be written.
    bool ok = fd >= 0 && io.Truncate(fd, 0) && io.Write(fd, text.data(), text.size(), 0) && io.Sync(fd);
    const int error = errno;
    // Close stands first so that it runs even after a failure, and its own failure counts too.
    if (fd >= 0) ok = io.Close(fd) && ok;
    ok = ok && io.Rename(temp, digest);
    if (!ok) {
        why = digest + ": " + std::strerror(error ? error : EIO);
        io.Remove(temp);
        return false;
    }
    // Syncing the folder makes the rename itself last; the result stays true either way, as the
    // digest is in place.
    const int folder = io.Open(Folder(digest), CvFileIo::kReadOnly);
    if (folder >= 0) {
        io.Sync(folder);
        io.Close(folder);
    }
    return true;
}

Check Verify(CvFileIo& io, const std::array<std::string, 4>& paths, const std::string& digest, int& file,
             std::string& why) {
    // Stays -1 for every result but kDiffers.
    file = -1;
    const int fd = io.Open(digest, CvFileIo::kReadOnly);
    if (fd < 0) {
        if (errno == ENOENT) return Check::kNone;
        why = digest + ": " + std::strerror(errno);
        return Check::kUnreadable;
    }
    // A whole digest is at most 8 + 4 * 41 = 172 characters; one byte is kept for the terminator.
    char buffer[512];
    const std::int64_t n = io.Read(fd, buffer, sizeof buffer - 1, 0);
    io.Close(fd);
    if (n < 0) {
        why = digest + ": " + std::strerror(errno);
        return Check::kUnreadable;
    }
    buffer[n] = '\0';
    FileDigest named[4];
    int used = 0;
    char head[16] = {};
    // %n stores how far the scan came and is not counted in the result, hence 1 here and 3 below.
    bool sound = std::sscanf(buffer, "%15[^\n]\n%n", head, &used) == 1 && std::strcmp(head, kHeadLine) == 0;
    const char* at = buffer + used;
    for (int i = 0; i < 4 && sound; ++i) {
        char name[8] = {};
        std::int64_t bytes = 0;
        std::uint64_t hash = 0;
        sound = std::sscanf(at, "%7s %" SCNd64 " %" SCNx64 "\n%n", name, &bytes, &hash, &used) == 3 &&
                std::strcmp(name, kNames[i]) == 0 && bytes >= 0;
        named[i] = {bytes, hash};
        at += used;
    }
    // Text after the fourth line is refused as well.
    if (!sound || *at != '\0') {
        why = digest + ": it is not a digest of a base (its lines are damaged)";
        return Check::kUnreadable;
    }
    for (int i = 0; i < 4; ++i) {
        FileDigest now;
        if (!DigestOf(io, paths[static_cast<size_t>(i)], now, why)) return Check::kUnreadable;
        if (now.bytes == named[i].bytes && now.hash == named[i].hash) continue;
        file = i;
        why = now.bytes != named[i].bytes
                  ? "it holds " + std::to_string(now.bytes) + " bytes, and its save wrote " +
                        std::to_string(named[i].bytes)
                  : "its bytes are not the ones its save wrote (" + std::to_string(now.bytes) + " bytes)";
        return Check::kDiffers;
    }
    return Check::kMatches;
}

}  // namespace base_digest
