/*
 * Reads a whole file in three steps. It opens the file read-only, takes its size from status() and
 * refuses anything over `sizeLimit` before allocating. It then reads exactly that many bytes from
 * offset 0, so a file that shrinks in between fails at end of file instead of returning fewer
 * bytes.
 */
#include "whole_file.h"

namespace zelbor::db {

Result<std::vector<Byte>> readWholeFile(FileSystem& fileSystem, const Path& path,
                                        std::uint64_t sizeLimit, std::string_view what) {
  auto file = fileSystem.openExisting(path, OpenMode::ReadOnly);
  if (!file) return file.error();
  const Result<FileStatus> status = file.value()->status();
  if (!status) return status.error();
  if (status.value().size > sizeLimit) {
    return FileError{path, "Cannot read \"" + path.utf8() + "\": it is " +
                               std::to_string(status.value().size) + " bytes long; " +
                               std::string(what) + " may hold at most " +
                               std::to_string(sizeLimit) + " bytes."};
  }
  // An empty file gives an empty vector; readAt's loop then does nothing.
  std::vector<Byte> bytes(status.value().size);
  if (Result<void> read = file.value()->readAt(0, bytes); !read) return read.error();
  // A close failure is reported. On the early returns above, the File's destructor closes it.
  if (Result<void> closed = file.value()->close(); !closed) return closed.error();
  return bytes;
}

}  // namespace zelbor::db
