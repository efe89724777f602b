// Damaged data files: told once, and their original bytes kept beside them before a rewrite.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

class textReader;

// The suffix of a damaged file's kept copy: "TEAM001.CBT.damaged", then ".damaged.1", ...
inline constexpr const char* damagedSuffix = ".damaged";

// After a reader is done with the text of `path`: a text not read to its end, or one that
// held NUL bytes (left out of it; `nulLine` is the line of the first, 0 for none), marks the
// file damaged and, the first time, tells the user the file's name and the line. A whole,
// clean read takes the mark away.
void noteRead(const std::filesystem::path& path, const textReader& in, std::size_t nulLine = 0);
// The same for a read already done: whole, or stopped at `line`.
void noteRead(const std::filesystem::path& path, bool whole, std::size_t line,
              std::size_t nulLine = 0);

// Marks `path` damaged at `line` (for a fault the reader itself cannot see) and tells the
// user as noteRead does.
void markDamaged(const std::filesystem::path& path, std::size_t line);

bool isDamaged(const std::filesystem::path& path);
// The line where the last read of `path` stopped short of its end; 0 when it was read to its
// end (or is not marked).
std::size_t readOnlyUpTo(const std::filesystem::path& path);

// Before `path` is rewritten: when it is marked damaged and its original is not yet kept,
// keeps its bytes under the first free kept-copy name (an earlier copy is never replaced).
// False when they could not be kept; the file must then not be rewritten.
bool keepDamagedOriginal(const std::filesystem::path& path);

// After `path` was rewritten whole: it is no longer damaged.
void noteRewritten(const std::filesystem::path& path);

// The name the next kept copy of `path` would get.
std::filesystem::path keptCopyName(const std::filesystem::path& path);
// The name of the kept copy of damaged `path`: the one made, or the one the next rewrite makes.
std::filesystem::path keptCopyOf(const std::filesystem::path& path);

// True when some file is marked damaged: until one is, a whole, clean read has nothing to note.
bool anyFileMarkedDamaged();

// Forgets every mark (for a fresh start, as in tests).
void forgetDamagedFiles();
