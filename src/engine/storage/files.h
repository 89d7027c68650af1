// Files in the data folder. Every write is atomic and synced: a kill at any moment leaves
// either the old file or the new one, never half of either.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace sg::files {

std::optional<std::string> Read(const std::filesystem::path& file);
// Writes beside the target, syncs, renames over it and syncs the folder. On failure the old
// file is untouched, the reason is logged once per path, and false is returned.
bool WriteAtomic(const std::filesystem::path& file, const std::string& text);
// Moves a damaged file aside under a free name ("saveData.damaged-1.txt"); returns the name.
std::optional<std::filesystem::path> SetAside(const std::filesystem::path& file);

}  // namespace sg::files
