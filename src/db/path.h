#pragma once

#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>

#ifdef _WIN32
#include "win32_text.h"
#endif

namespace zelbor::db {

// A file's path as the program keeps it: UTF-8 text on Windows; on POSIX the bytes the system
// names the file by, which are that text in a UTF-8 locale. It becomes the platform's own form
// only at the edge: wide text for Win32, bytes for POSIX, char8_t for std::filesystem
// (filesystem_path.h). Text becomes a path only by saying where it came from, so a name in the
// system's encoding is never taken for UTF-8 text, nor the other way round.
class Path {
 public:
  Path() = default;
  // A literal: source text is UTF-8. A char array filled at run time is not one.
  template <std::size_t N>
  Path(const char (&literal)[N]) : utf8_(literal) {}  // NOLINT: a literal names a path as it stands
  template <std::size_t N>
  Path(char (&)[N]) = delete;

  // Text known to be UTF-8: typed into a window, read from a UTF-8 file, a Qt string's UTF-8.
  static Path fromUtf8(std::string text) { return Path(std::move(text)); }
  // A path spelled from other paths' spellings (a part of one, one with a name added to it): it
  // keeps their encoding.
  static Path fromSpelling(std::string spelling) { return Path(std::move(spelling)); }
#ifdef _WIN32
  // A Win32 name, UTF-16.
  static Path fromSystem(std::wstring_view name) {
    return Path(utf8FromWide(name));
  }
#else
  // A name as the system gives it (argv, the environment, realpath): its bytes are kept as they
  // are, so a name that is not valid UTF-8 still names its file.
  static Path fromSystem(std::string_view bytes) {
    return Path(std::string(bytes));
  }
#endif

  const std::string& utf8() const { return utf8_; }
  bool empty() const { return utf8_.empty(); }

  friend bool operator==(const Path&, const Path&) = default;
  // Messages are UTF-8 text too.
  friend std::ostream& operator<<(std::ostream& out, const Path& path) { return out << path.utf8_; }

 private:
  explicit Path(std::string utf8) : utf8_(std::move(utf8)) {}

  std::string utf8_;
};

}  // namespace zelbor::db
