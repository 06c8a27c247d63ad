/*
 * Builds each refusal the core decides as a FileError with a ready message and its own kind. Most
 * messages share the "Cannot write" prefix. The read-only wording names the marks that can cause
 * it on the platform being compiled for, chosen at compile time.
 */
#include "refusals.h"

namespace zelbor::db {
namespace {

// Gives, for example, Cannot write "a.db": for a.db, to be completed with the reason.
std::string cannotWrite(const Path& path) { return "Cannot write \"" + path.utf8() + "\": "; }

// Read-only refusals are worded by the marks that make a file or folder read-only on this
// platform: Windows itself only says "Access is denied".
#ifdef _WIN32
constexpr const char* kFileMarks = "its read-only attribute is set";
constexpr const char* kFolderMarks = kFileMarks;
#else
constexpr const char* kFileMarks = "no write permission bits, a read-only mount or an immutable file";
constexpr const char* kFolderMarks = "no write permission bits or a read-only mount";
#endif

}  // namespace

// For example, "Cannot write "a.db": it is read-only (…)." with the platform's marks in the
// parentheses.
FileError readOnlyRefusal(const Path& path) {
  return {path, cannotWrite(path) + "it is read-only (" + kFileMarks + ").",
          FileErrorKind::ReadOnly};
}

// Here the message names the folder without the "Cannot write" prefix.
FileError readOnlyFolderRefusal(const Path& folder) {
  return {folder, "\"" + folder.utf8() + "\" is read-only (" + kFolderMarks + ").",
          FileErrorKind::ReadOnly};
}

FileError databaseAsOutput(const Path& path, const Path& database) {
  return {path,
          cannotWrite(path) + "it is the database \"" + database.utf8() +
              "\" itself, so nothing was written.",
          FileErrorKind::IsTheDatabase};
}

FileError anotherWriterRefusal(const Path& database) {
  return {database, cannotWrite(database) + "another program is writing it.",
          FileErrorKind::AnotherWriter};
}

// Team 3 gives "…: team 3's players in the file were changed by another program since they were
// read."
FileError teamChangedRefusal(const Path& database, int team) {
  return {database,
          cannotWrite(database) + "team " + std::to_string(team) +
              "'s players in the file were changed by another program since they were read.",
          FileErrorKind::TeamChangedOnDisk};
}

FileError noBackupRefusal(const Path& database, const Path& folder) {
  return {database,
          "There is no backup of \"" + database.utf8() + "\" in \"" + folder.utf8() + "\" to restore.",
          FileErrorKind::NoBackup};
}

}  // namespace zelbor::db
