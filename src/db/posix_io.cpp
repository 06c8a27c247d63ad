/*
 * Holds POSIX helpers shared by the file code: the standard wording of a system failure, and a
 * loop that writes a whole buffer at the descriptor's current position.
 */
#include "posix_io.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace zelbor::db {

FileError systemError(const Path& path, const std::string& action, int error) {
  return {path, "Cannot " + action + " \"" + path.utf8() + "\": " + std::strerror(error) + "."};
}

int writeAll(int descriptor, std::span<const Byte> bytes) {
  while (!bytes.empty()) {
    const ssize_t put = ::write(descriptor, bytes.data(), bytes.size());
    if (put < 0 && errno == EINTR) continue;
    if (put < 0) return errno;
    // A write that moves nothing would loop forever, so it becomes EIO; success returns 0.
    if (put == 0) return EIO;
    bytes = bytes.subspan(static_cast<std::size_t>(put));
  }
  return 0;
}

}  // namespace zelbor::db
