#pragma once
// Reading and replacing the game's files on disk, safely against damaged, hostile or unlucky files: only
// regular files of a known greatest size are read, and a save replaces its files whole or not at all.
// The one place of the rules library that talks to the operating system (POSIX) directly: standard C++
// can neither open a file without blocking on a pipe, nor flush it to the disk, nor lock a folder.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace tycorra {

// What a read gives: the bytes, or the reason in plain words why there are none.
struct DiskRead {
    std::optional<std::string> bytes;
    std::string problem;
    bool missing = false;  // there is no such file
};

// Reads a whole regular file (a link to one is followed) of at most `limit` bytes. A folder, a pipe, a
// device or a larger file is refused at once, without waiting and without reading it.
DiskRead ReadRegularFile(const std::string& path, std::size_t limit);

// A file to be replaced, and its new bytes.
struct FileToWrite {
    std::string path;
    std::string bytes;
};

// Why a replacement did not happen: the file at fault (its index in the list given) and the reason in plain
// words ("the file is write-protected").
struct ReplaceProblem {
    std::size_t file = 0;
    std::string reason;
};

// Replaces the files, in the order given, each through a temporary file of a unique name in the folder
// of its target (a link is written through to the file it names). Every temporary file is flushed to the
// disk, with its folder, before the first rename, so that a crash leaves each file either old or new and
// whole. Other programs saving into the same folder wait for each other; one that cannot get its turn
// within a few seconds gives up. Temporary files left by an earlier crash are removed. A temporary name
// is never longer than the longest file name, whatever the target's. Returns the problem when nothing
// was replaced.
std::optional<ReplaceProblem> ReplaceFiles(const std::vector<FileToWrite>& files);

// The path a link finally names (the path itself when it is no link).
std::string FollowLinks(const std::string& path);

}  // namespace tycorra
