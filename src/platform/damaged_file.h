// Moving a file that cannot be used out of the way, so a fresh start never writes over what the player or a
// maintainer may still want to look at.
#pragma once

#include <filesystem>
#include <optional>

namespace qv {

inline constexpr const char* kDamagedSuffix = ".damaged";

// Whether anything holds the name: a file, a folder, or a link, dangling or not.
bool standsThere(const std::filesystem::path& file);

// Renames `file` to "<file>.damaged", or "<file>.damaged.N" with the first N whose name is free, and says where it
// went; nothing is deleted. A rename that fails is one line on stderr and none.
std::optional<std::filesystem::path> moveAsideAsDamaged(const std::filesystem::path& file);

}  // namespace qv
