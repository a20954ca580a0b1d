// Writing a whole file so that a crash, a full disk or a bad path never leaves a half-written file behind.
#pragma once

#include <filesystem>
#include <string_view>

namespace qv {

// A regular file (or a new one) is written to "<file>.tmp" beside it, flushed to disk and renamed over it, so
// readers see either the old file or the new one, never a part; a failure removes the temporary file and keeps
// the old one. A device or a pipe (/dev/full, /dev/stdout, a named pipe) is written directly. Every failure is
// reported as one line on stderr naming the path and the reason, and gives false; nothing throws.
bool writeFileSafely(const std::filesystem::path& file, std::string_view bytes);

// The temporary file a regular file is written to before it is renamed over it.
std::filesystem::path temporaryFileFor(const std::filesystem::path& file);

}  // namespace qv
