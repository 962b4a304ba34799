// The temporary names that writers give a file before it is complete, one per writer so that writers of the
// same file (in one process or in several sharing a folder) never touch each other's bytes, and the clean-up
// of the ones that a process left behind when it died.
#pragma once

#include <filesystem>

namespace Files {

// A temporary name for a write of `path`: `path` followed by ".<process id>.<n>", with an n that no other
// write of this process uses. Renaming it onto its final name is the only step that writers share.
std::filesystem::path UniqueWriterPath(const std::filesystem::path& path);

// Removes the files in `folder` named by UniqueWriterPath whose writing process no longer runs. Files of a
// running process, this one included, and files whose name carries no process id are left alone; so is
// everything when the folder cannot be read.
void RemoveOrphanedWriterFiles(const std::filesystem::path& folder);

}  // namespace Files
