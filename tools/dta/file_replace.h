// Replaces a file's contents so that anyone reading it sees the old file or
// the whole new one, never a part, and nothing else is touched on the way;
// and reads a file's contents whole.
#pragma once
#include <string>

// Writes bytes to a fresh file beside the target (never through a link
// planted there), flushes it to the disk and renames it over the target.
// A target that is a symbolic link keeps its link: the file it points to
// is replaced the same way. The target's permission bits are kept; a
// read-only target or one that is not a regular file is refused. On any
// failure, and when SIGINT, SIGTERM or SIGHUP arrives during the write,
// the fresh file is removed. False with a reason in error.
bool ReplaceFileContents(const std::string& path, const std::string& bytes, std::string& error);

// All the bytes of a file; false when it cannot be opened.
bool ReadWholeFile(const std::string& path, std::string& bytes);
