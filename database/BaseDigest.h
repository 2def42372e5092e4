#pragma once
// The digest of a base: "<base>.GDS" beside the four files, one line per file with its length and
// a 64-bit hash of its bytes, written when a save has put the files in place and checked before a
// base opens. The base's own bytes stay as their layout fixes them; the digest only tells whether
// they are still the bytes of the last save that finished.
//
// Rules (who keeps them):
// 1. A save writes the digest last, after the four files are in place (CVexaBase::RenameOver); a
//    save stopped before that leaves the base without one.
// 2. The first change of a base file in place removes the digest before any byte changes
//    (CvBaseJournal::Start); the binding writes a new one when it closes the base
//    (CVexaBase::CloseBase). A change stopped on the way leaves the base without one.
// 3. A base with a digest opens only when every file has the length and hash it names; a base
//    without one (written by an earlier version, or by a change that was stopped) opens as it
//    stands, and its opener says so.
// The digest file itself is text ("VXGDS 1", then "GDH <bytes> <hash>" and so on), written through
// a temporary and renamed into place.
#include <array>
#include <cstdint>
#include <string>

class CvFileIo;

namespace base_digest {

inline constexpr const char* kExtension = ".GDS";

// The digest's path for the path of the base's header file ("bridge.GDH" -> "bridge.GDS").
std::string PathOf(const std::string& headerPath);

// 64-bit hash of a byte range, continued from `seed` (a fast multiply-rotate hash: it tells
// changed bytes apart, it is not meant to withstand an adversary).
std::uint64_t Hash(const unsigned char* data, std::size_t size, std::uint64_t seed = 0);

// Writes the digest of the four files (`paths`: .GDH, .GDD, .GDN, .GDI) to `digest`. False with
// `why` when a file cannot be read or the digest cannot be written.
bool Write(CvFileIo& io, const std::array<std::string, 4>& paths, const std::string& digest, std::string& why);

enum class Check { kNone, kMatches, kDiffers, kUnreadable };
// Whether the four files are those the digest names: kNone without a digest file; kDiffers with
// the first file that differs, its index in `file` and what differs in `why`; kUnreadable when a
// file or the digest cannot be read (or the digest is not one: `why`).
Check Verify(CvFileIo& io, const std::array<std::string, 4>& paths, const std::string& digest, int& file,
             std::string& why);

}  // namespace base_digest
