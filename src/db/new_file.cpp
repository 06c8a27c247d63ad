/*
 * Functions that put bytes into files: writing a brand-new file, replacing an existing one in one
 * step through a temporary file beside it, or writing a device or FIFO in place. replaceFile first
 * checks by identity that the output is not the database, then examines the path to choose between
 * writing in place and replacing; placeFile carries out the replacement. Every failure, including
 * one on the temporary file, is reworded by writeFailure to name the path the user gave.
 */
#include "new_file.h"

#include <random>

namespace zelbor::db {
namespace {

// Any step's failure told as the failure to write `path`: the user never named the temporary
// file. Every FileError reads "Cannot <action> "<file>": <reason>.", so the reason follows the
// last quoted name.
FileError writeFailure(const Path& path, const FileError& error) {
  // For example, "Cannot create \"a.db.x1.tmp\": Permission denied." becomes "Cannot write
  // \"a.db\": Permission denied.". A message without that pattern is passed on unchanged.
  const std::size_t quote = error.message.rfind("\": ");
  if (quote == std::string::npos) return error;
  return {path, "Cannot write \"" + path.utf8() + error.message.substr(quote)};
}

// Writes all of `bytes` into a file opened for writing over and flushes it; removes it on failure.
Result<void> fillNewFile(FileSystem& fileSystem, const Path& path, File& file,
                         std::span<const Byte> bytes) {
  // Close is called even after a failed write or sync. Its own failure is reported only when
  // everything before it succeeded, so the first failure is the one kept.
  Result<void> written = file.writeAt(0, bytes);
  if (written) written = file.sync();
  Result<void> closed = file.close();
  if (written && !closed) written = closed;
  // The removal's own result is dropped, so the write's failure is the one reported.
  if (!written) (void)fileSystem.remove(path);
  return written;
}

// Writes `bytes` into what `path` names as it stands: a device or a FIFO cannot be replaced, nor
// flushed.
Result<void> writeInPlace(FileSystem& fileSystem, const Path& path, std::span<const Byte> bytes) {
  auto opened = fileSystem.openInPlace(path);
  if (!opened) return writeFailure(path, opened.error());
  // There is no sync, and the offset means nothing for a file opened in place.
  Result<void> written = opened.value()->writeAt(0, bytes);
  Result<void> closed = opened.value()->close();
  if (written && !closed) written = closed;
  if (!written) return writeFailure(path, written.error());
  return {};
}

// Ten characters drawn from 36 give 36^10, about 2^51.7, names. The generator is seeded once per
// process.
std::string randomSuffix() {
  static std::mt19937_64 generator{std::random_device{}()};
  static constexpr char kDigits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
  std::string suffix(10, '0');
  for (char& digit : suffix) digit = kDigits[generator() % (sizeof kDigits - 1)];
  return suffix;
}

// Only Windows also takes a backslash as a separator.
std::size_t lastSeparator(const std::string& path) {
#ifdef _WIN32
  return path.find_last_of("/\\");
#else
  return path.find_last_of('/');
#endif
}

}  // namespace

Path temporaryName(const Path& path, std::string_view extension) {
  return Path::fromSpelling(path.utf8() + "." + randomSuffix() + std::string(extension));
}

Path folderOf(const Path& path) {
  const std::string& text = path.utf8();
  const std::size_t separator = lastSeparator(text);
  // "b" gives ".", "/b" gives "/" (separator at 0), and "a/b" gives "a".
  if (separator == std::string::npos) return ".";
  return Path::fromSpelling(separator == 0 ? text.substr(0, 1) : text.substr(0, separator));
}

std::string nameOf(const Path& path) {
  const std::string& text = path.utf8();
  const std::size_t separator = lastSeparator(text);
  // A path ending in a separator gives an empty name.
  return separator == std::string::npos ? text : text.substr(separator + 1);
}

Result<void> writeNewFile(FileSystem& fileSystem, const Path& path,
                          std::span<const Byte> bytes) {
  auto created = fileSystem.createNew(path, {});
  if (!created) return created.error();
  return fillNewFile(fileSystem, path, *created.value(), bytes);
}

Result<bool> namesDatabase(FileSystem& fileSystem, const Path& path, const Path& database) {
  Result<bool> same = fileSystem.sameFile(path, database);
  // The original message is kept, with a second line telling why nothing was written.
  if (same) return same;
  return FileError{path, same.error().message + "\nCannot tell whether \"" + path.utf8() +
                             "\" is the database, so nothing was written."};
}

Result<void> replaceFile(FileSystem& fileSystem, const Path& path, std::span<const Byte> bytes,
                         const Path& database) {
  const Result<bool> same = namesDatabase(fileSystem, path, database);
  if (!same) return same.error();
  // This is checked before examining the path, so a link or another spelling of the database is
  // refused too.
  if (same.value()) return databaseAsOutput(path, database);
  const Result<PathEntry> entry = fileSystem.examine(path);
  if (!entry) return writeFailure(path, entry.error());
  if (entry.value().kind == PathEntry::Kind::Other) return writeInPlace(fileSystem, path, bytes);
  // Root may write anything; a file the user made read-only is still meant to stay.
  if (entry.value().readOnly) return readOnlyRefusal(path);
  // Through a symbolic link the temporary file sits beside the linked file, so the rename stays
  // within one folder and the link itself survives.
  const Path& replaced = entry.value().linkedFile.empty() ? path : entry.value().linkedFile;
  const Path temporary = temporaryName(replaced, ".tmp");
  auto created = fileSystem.createNew(temporary, entry.value().attributes);
  if (!created) return writeFailure(path, created.error());
  return placeFile(fileSystem, *created.value(), temporary, replaced, bytes, path);
}

Result<void> placeFile(FileSystem& fileSystem, File& file, const Path& temporary,
                       const Path& target, std::span<const Byte> bytes, const Path& path) {
  if (Result<void> filled = fillNewFile(fileSystem, temporary, file, bytes); !filled)
    return writeFailure(path, filled.error());
  // The old file stays untouched unless this rename succeeds.
  if (Result<void> renamed = fileSystem.rename(temporary, target); !renamed) {
    (void)fileSystem.remove(temporary);
    return writeFailure(path, renamed.error());
  }
  // A failure here is reported even though the rename has already put the new bytes under the
  // target name.
  if (Result<void> synced = fileSystem.syncFolder(folderOf(target)); !synced)
    return writeFailure(path, synced.error());
  return {};
}

}  // namespace zelbor::db
