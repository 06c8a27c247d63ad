#pragma once

#include <optional>
#include <string>
#include <utility>
#include <variant>

#include "path.h"

namespace zelbor::db {

// What kind of failure a FileError is, for a front end that words some kinds its own way or acts
// on them; the message is still complete on its own.
enum class FileErrorKind {
  System,             // the system refused: its reason is in the message
  ReadOnly,           // the file is marked read-only
  IsTheDatabase,      // an output or a replaced file is the open database itself
  AnotherWriter,      // another of our programs holds the writer's lock
  TeamChangedOnDisk,  // a team's players in the file are no longer what was read
  NoBackup,           // the database has no backup to restore
};

// A failed file operation. The message names the file and the system's reason and is fit to be
// shown to the user as it stands.
struct FileError {
  Path path;
  std::string message;
  FileErrorKind kind = FileErrorKind::System;
};

// The value of an operation that can fail with a FileError.
template <class T>
class [[nodiscard]] Result {
 public:
  Result(T value) : state_(std::move(value)) {}
  Result(FileError error) : state_(std::move(error)) {}

  bool ok() const { return state_.index() == 0; }
  explicit operator bool() const { return ok(); }

  T& value() & { return std::get<0>(state_); }
  const T& value() const& { return std::get<0>(state_); }
  T&& value() && { return std::get<0>(std::move(state_)); }
  const FileError& error() const { return std::get<1>(state_); }

 private:
  std::variant<T, FileError> state_;
};

template <>
class [[nodiscard]] Result<void> {
 public:
  Result() = default;
  Result(FileError error) : error_(std::move(error)) {}

  bool ok() const { return !error_.has_value(); }
  explicit operator bool() const { return ok(); }
  const FileError& error() const { return *error_; }

 private:
  std::optional<FileError> error_;
};

}  // namespace zelbor::db
