/*
 * An in-memory file system for the fuzzers: one database byte vector that every path opens unless
 * the code has created a file under that path, plus a map from path text to the bytes of each
 * created file. Each MemoryFile holds a reference to the vector it was opened on, so its writes
 * land straight in the file system's storage, and a file must not be used after its
 * MemoryFileSystem is gone or after its created entry is renamed or removed. Created files grow as
 * they are written; the database never changes size. Rename, remove and folder listing work only
 * on created files and never touch the database.
 */
#include "memory_file_system.h"

#include <algorithm>

namespace zelbor::fuzz {
namespace {

class MemoryFile final : public db::File {
 public:
  MemoryFile(std::vector<db::Byte>& contents, db::Path path, bool writable, bool growable)
      : contents_(contents), path_(std::move(path)), writable_(writable), growable_(growable) {}

  db::Result<db::FileStatus> status() override { return db::FileStatus{contents_.size(), 1, 1}; }

  db::Result<void> readAt(std::uint64_t offset, std::span<db::Byte> into) override {
    // The offset is compared before the subtraction so `size - offset` cannot wrap: with 100
    // bytes, a read of 20 at offset 90 fails because 20 > 10, and a read at offset 120 fails on
    // the first test.
    if (offset > contents_.size() || into.size() > contents_.size() - offset) {
      return db::FileError{path_, "Cannot read \"" + path_.utf8() + "\": the file ends early."};
    }
    std::copy_n(contents_.begin() + static_cast<std::ptrdiff_t>(offset), into.size(), into.begin());
    return {};
  }

  db::Result<void> writeAt(std::uint64_t offset, std::span<const db::Byte> from) override {
    // Only files from createNew grow: an empty backup written with 4096 bytes at offset 0 is
    // resized to 4096 first, so the bounds test below passes for it.
    if (growable_ && offset + from.size() > contents_.size()) {
      contents_.resize(static_cast<std::size_t>(offset + from.size()));
    }
    // A write past the end would extend the database, which must never be asked for.
    if (!writable_ || offset > contents_.size() || from.size() > contents_.size() - offset) {
      // Trapping instead of returning an error makes the fuzzer stop and report the input on the
      // first such request.
      __builtin_trap();
    }
    // Writes past the end have trapped by now, so the copy stays inside the vector.
    std::copy(from.begin(), from.end(), contents_.begin() + static_cast<std::ptrdiff_t>(offset));
    return {};
  }

  db::Result<void> sync() override { return {}; }
  // One process, one file: nobody else can hold the lock.
  db::Result<bool> tryLock() override { return true; }
  db::Result<void> close() override { return {}; }

 private:
  std::vector<db::Byte>& contents_;
  db::Path path_;
  bool writable_;
  bool growable_;
};

// Builds the same "No such file" wording for each operation that finds no created file.
db::FileError missing(const db::Path& path, const char* action) {
  return {path, std::string("Cannot ") + action + " \"" + path.utf8() + "\": No such file."};
}

}  // namespace

db::Result<std::unique_ptr<db::File>> MemoryFileSystem::openExisting(const db::Path& path,
                                                                     db::OpenMode mode) {
  const bool writable = mode == db::OpenMode::ReadWrite;
  // A created file wins over the database, so a backup's path reads its own bytes; any other path
  // reads the one database.
  if (const auto file = created_.find(path.utf8()); file != created_.end()) {
    return std::unique_ptr<db::File>(
        std::make_unique<MemoryFile>(file->second, path, writable, false));
  }
  return std::unique_ptr<db::File>(std::make_unique<MemoryFile>(contents_, path, writable, false));
}

db::Result<db::PathEntry> MemoryFileSystem::examine(const db::Path& path) {
  // Paths that were never created, the database's own path included, get a default-constructed
  // entry.
  if (!created_.contains(path.utf8())) return db::PathEntry{};
  return db::PathEntry{db::PathEntry::Kind::RegularFile, false, {}, {}};
}

db::Result<std::unique_ptr<db::File>> MemoryFileSystem::openInPlace(const db::Path& path) {
  // Nothing is ever written in place here, so this open always fails with the missing-file error.
  return missing(path, "write");
}

db::Result<std::unique_ptr<db::File>> MemoryFileSystem::createNew(const db::Path& path,
                                                                  const db::KeptAttributes&) {
  // try_emplace refuses a name already in the map, so creating a file twice fails like O_EXCL; a
  // new entry starts empty and grows as it is written.
  const auto [file, added] = created_.try_emplace(path.utf8());
  if (!added) return db::FileError{path, "Cannot create \"" + path.utf8() + "\": File exists."};
  return std::unique_ptr<db::File>(std::make_unique<MemoryFile>(file->second, path, true, true));
}

db::Result<void> MemoryFileSystem::rename(const db::Path& from, const db::Path& to) {
  const auto file = created_.find(from.utf8());
  if (file == created_.end()) return missing(from, "rename");
  // The bytes move to the new name, and an existing file under that name is replaced by the
  // assignment.
  std::vector<db::Byte> bytes = std::move(file->second);
  created_.erase(file);
  created_[to.utf8()] = std::move(bytes);
  return {};
}

db::Result<void> MemoryFileSystem::remove(const db::Path& path) {
  // erase returns how many entries went, so zero means the name was never created.
  if (created_.erase(path.utf8()) == 0) return missing(path, "remove");
  return {};
}

db::Result<std::vector<std::string>> MemoryFileSystem::listFolder(const db::Path& folder) {
  std::vector<std::string> names;
  // Only direct children are listed: under folder "a", "a/b" gives "b" while "a/b/c" is skipped
  // because a slash follows the prefix.
  const std::string prefix = folder.utf8() + "/";
  for (const auto& [path, bytes] : created_) {
    if (path.starts_with(prefix) && path.find('/', prefix.size()) == std::string::npos)
      names.push_back(path.substr(prefix.size()));
  }
  return names;
}

}  // namespace zelbor::fuzz
