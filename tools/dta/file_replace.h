// Replaces a file's contents so that anyone reading it sees the old file or
// the whole new one, never a part, and nothing else is touched on the way;
// and reads a file's contents whole.
#pragma once
#include <string>

// Writes bytes to a fresh file beside the target (never through a link
// planted there), flushes it to the disk and renames it over the target.
// A target that is a symbolic link keeps its link: the file it points to
// is replaced the same way (a link to nothing, or one another user planted
// in a sticky shared folder such as /tmp, is refused). The target's
// permission bits are kept, and its owner when root writes; a read-only
// target or one that is not a regular file is refused. On any failure, and
// when SIGINT, SIGTERM, SIGHUP or SIGXFSZ arrives during the write, the
// fresh file is removed. False with a reason in error.
bool ReplaceFileContents(const std::string& path, const std::string& bytes, std::string& error);

// All the bytes of a regular file; false when it cannot be read or is not
// a regular file (a FIFO is not waited on).
bool ReadWholeFile(const std::string& path, std::string& bytes);
