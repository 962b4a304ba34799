// The names of the files that downloads write before their bytes are verified, and the clean-up of the ones
// that a process left behind when it died.
#pragma once

#include <filesystem>

namespace Assets {

// The partial file of one try: `partial` followed by ".<process id>.<n>", with an n that no other try of
// this process uses, so that two downloads of the same file at once (in one process or in two sharing a
// cache) never write, verify or rename each other's bytes.
std::filesystem::path UniquePartialPath(const std::filesystem::path& partial);

// Removes the partial files in `folder` whose writing process no longer runs. Files of a running process,
// this one included, and files whose name carries no process id are left alone; so is everything when the
// folder cannot be read.
void RemoveOrphanedPartials(const std::filesystem::path& folder);

}  // namespace Assets
