/*
 * Gives the database core its files and folders through POSIX calls. systemFileSystem hands out
 * one process-wide PosixFileSystem, and its open and create methods return PosixFile objects that
 * each own one descriptor until close() or destruction. A PosixFile writes in one of two ways:
 * with pwrite at explicit offsets for files opened or created, or one chunk after another from the
 * current position for files rewritten in place after truncation. Calls interrupted by a signal
 * are retried in loops. Failures become FileErrors, most of them worded by systemError from the
 * path, an action word and errno. examine reports a file's mode bits and a link's resolved target,
 * which createNew can use to give a new file the same mode.
 */
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "file_system.h"
#include "posix_io.h"

namespace zelbor::db {
namespace {

// Whether a file's writes go to their offsets or one after the other.
enum class Writes { AtOffsets, InOrder };

// A file open on one descriptor. Its transfers loop until every byte has moved, because the system
// may move fewer bytes than asked.
class PosixFile final : public File {
 public:
  // Takes ownership of `descriptor`, which must be open; close() or the destructor releases it.
  PosixFile(Path path, int descriptor, Writes writes = Writes::AtOffsets)
      : path_(std::move(path)), descriptor_(descriptor), writes_(writes) {}
  // A descriptor of -1 marks one already released by close(), so the same number is never closed
  // twice.
  ~PosixFile() override {
    if (descriptor_ >= 0) ::close(descriptor_);
  }
  // Copying is refused because both copies would close the same descriptor.
  PosixFile(const PosixFile&) = delete;
  PosixFile& operator=(const PosixFile&) = delete;

  // Fills FileStatus in its order: size, device, inode and link count, each widened to 64 bits.
  Result<FileStatus> status() override {
    struct stat status {};
    if (::fstat(descriptor_, &status) != 0) return systemError(path_, "examine", errno);
    return FileStatus{
        static_cast<std::uint64_t>(status.st_size), static_cast<std::uint64_t>(status.st_dev),
        static_cast<std::uint64_t>(status.st_ino), static_cast<std::uint64_t>(status.st_nlink)};
  }

  // Fills all of `into` from `offset`, looping because pread may return fewer bytes than asked.
  // For example, reading 50 bytes at offset 100 of a 120-byte file gets 20 bytes, then 0, and
  // fails naming byte 120.
  Result<void> readAt(std::uint64_t offset, std::span<Byte> into) override {
    std::size_t done = 0;
    while (done < into.size()) {
      const ssize_t got = ::pread(descriptor_, into.data() + done, into.size() - done,
                                  static_cast<off_t>(offset + done));
      // An interrupted call moved no data, so it is simply repeated.
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) return systemError(path_, "read", errno);
      // Zero bytes means end of file; without this check the loop would never end.
      if (got == 0) {
        return FileError{path_, "Cannot read \"" + path_.utf8() + "\": the file ends at byte " +
                                    std::to_string(offset + done) + ", before the data needed."};
      }
      done += static_cast<std::size_t>(got);
    }
    return {};
  }

  // Writes all of `from`. In InOrder mode `offset` is ignored and the bytes follow whatever was
  // written before through this descriptor.
  Result<void> writeAt(std::uint64_t offset, std::span<const Byte> from) override {
    if (writes_ == Writes::InOrder) {
      if (const int error = writeAll(descriptor_, from); error != 0) {
        return systemError(path_, "write", error);
      }
      return {};
    }
    // pwrite leaves the descriptor's file position untouched, so offset writes do not disturb one
    // another.
    std::size_t done = 0;
    while (done < from.size()) {
      const ssize_t put = ::pwrite(descriptor_, from.data() + done, from.size() - done,
                                   static_cast<off_t>(offset + done));
      if (put < 0 && errno == EINTR) continue;
      if (put < 0) return systemError(path_, "write", errno);
      // A write that moves nothing would loop forever, so it is reported as an I/O error.
      if (put == 0) return systemError(path_, "write", EIO);
      done += static_cast<std::size_t>(put);
    }
    return {};
  }

  // fdatasync flushes the data and the metadata needed to read it back, and may skip times such as
  // the modification time.
  Result<void> sync() override {
    if (::fdatasync(descriptor_) != 0) return systemError(path_, "flush to disk", errno);
    return {};
  }

  // Takes the lock without waiting. It returns false, not an error, when another open file
  // description holds a conflicting lock, and is released when the descriptor closes.
  Result<bool> tryLock() override {
    // An open-file-description lock: it belongs to this open file, so closing another descriptor
    // of the same file in this process does not drop it, and threads exclude each other too.
    struct flock whole {};
    // With l_start and l_len left zero, the lock covers the whole file however long it grows. OFD
    // locks require l_pid to be zero, which the zeroed struct gives.
    whole.l_type = F_WRLCK;
    whole.l_whence = SEEK_SET;
    while (::fcntl(descriptor_, F_OFD_SETLK, &whole) != 0) {
      // F_OFD_SETLK reports a lock held elsewhere with either of these codes.
      if (errno == EAGAIN || errno == EACCES) return false;
      if (errno != EINTR) return systemError(path_, "lock", errno);
    }
    return true;
  }

  // The descriptor is marked closed before the call, so the destructor cannot later close the same
  // number after it has been reused for another file. An EINTR from close counts as success.
  Result<void> close() override {
    const int descriptor = descriptor_;
    descriptor_ = -1;
    // The descriptor is released even when close reports an error; never retry it.
    if (::close(descriptor) != 0 && errno != EINTR) return systemError(path_, "close", errno);
    return {};
  }

 private:
  Path path_;
  // -1 once closed.
  int descriptor_;
  // Fixed at construction; chooses between the two loops in writeAt.
  Writes writes_;
};

// The POSIX FileSystem. It holds no state, so its single instance serves every caller.
class PosixFileSystem final : public FileSystem {
 public:
  // Opens a file that must already exist and be a regular file. Anything else is closed again and
  // refused, so callers never receive a folder, device or FIFO.
  Result<std::unique_ptr<File>> openExisting(const Path& path, OpenMode mode) override {
    // No O_CREAT, O_TRUNC or O_APPEND: a file is only ever used as it already is. O_NONBLOCK keeps
    // a FIFO from waiting for a writer before its type can be checked; it changes nothing for the
    // regular files that are kept.
    const int flags =
        (mode == OpenMode::ReadOnly ? O_RDONLY : O_RDWR) | O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
    int descriptor = -1;
    do {
      descriptor = ::open(path.utf8().c_str(), flags);
    } while (descriptor < 0 && errno == EINTR);
    if (descriptor < 0) return systemError(path, "open", errno);
    struct stat status {};
    if (::fstat(descriptor, &status) != 0) {
      // errno is saved first because close may change it.
      const int error = errno;
      ::close(descriptor);
      return systemError(path, "open", error);
    }
    if (!S_ISREG(status.st_mode)) {
      ::close(descriptor);
      return FileError{path, "Cannot open \"" + path.utf8() + "\": not a regular file."};
    }
    return std::unique_ptr<File>(std::make_unique<PosixFile>(path, descriptor));
  }

  // Answers true when no write bit is set at all, or when access() refuses writing for a
  // permission refusal, a read-only mount, an unpermitted change or a running program's text. Any
  // other failure, such as a missing file, is returned as an error. stat and access follow
  // symbolic links, so a link is judged by its target.
  Result<bool> isReadOnly(const Path& path) override {
    struct stat status {};
    if (::stat(path.utf8().c_str(), &status) != 0) return systemError(path, "examine", errno);
    // For example, mode 0444 gives true here without calling access().
    if ((status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return true;
    if (::access(path.utf8().c_str(), W_OK) == 0) return false;
    const int error = errno;
    if (error == EACCES || error == EROFS || error == EPERM || error == ETXTBSY) return true;
    return systemError(path, "examine", error);
  }

  // Describes what is at `path` without opening it. The result is an empty PathEntry when nothing
  // is there, and Other for anything that is not a regular file and does not lead to one.
  // Otherwise it gives the read-only flag, the mode bits to keep and, for a symbolic link, the
  // file the link resolves to.
  Result<PathEntry> examine(const Path& path) override {
    struct stat status {};
    // lstat comes first, so a link is seen as a link rather than as its target; a missing path is
    // an answer, not an error.
    if (::lstat(path.utf8().c_str(), &status) != 0) {
      if (errno == ENOENT) return PathEntry{};
      return systemError(path, "examine", errno);
    }
    Path linkedFile;
    // For a link, status is overwritten with the target's. A dangling link keeps the lstat result,
    // which is not a regular file, so it becomes Other.
    if (S_ISLNK(status.st_mode) && ::stat(path.utf8().c_str(), &status) == 0 &&
        S_ISREG(status.st_mode)) {
      // realpath with a null buffer allocates its result with malloc, hence the free below.
      char* const resolved = ::realpath(path.utf8().c_str(), nullptr);
      if (resolved == nullptr) return systemError(path, "examine", errno);
      linkedFile = Path::fromSystem(resolved);
      std::free(resolved);
    }
    if (!S_ISREG(status.st_mode)) return PathEntry{PathEntry::Kind::Other, false, {}, {}};
    // The permission bits, not access(): root may write anything.
    return PathEntry{PathEntry::Kind::RegularFile,
                     (status.st_mode & 0222) == 0,
                     {static_cast<std::uint32_t>(status.st_mode & 07777)},
                     linkedFile};
  }

  // Truncates the existing file to zero length and returns it in InOrder mode, so the caller's
  // writes lay the new content down from the start, one after another. The file keeps its inode,
  // links and permission bits.
  Result<std::unique_ptr<File>> openInPlace(const Path& path) override {
    int descriptor = -1;
    do {
      descriptor = ::open(path.utf8().c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC | O_NOCTTY);
    } while (descriptor < 0 && errno == EINTR);
    if (descriptor < 0) return systemError(path, "write", errno);
    return std::unique_ptr<File>(std::make_unique<PosixFile>(path, descriptor, Writes::InOrder));
  }

  // Creates `path`, failing with EEXIST if anything is already there, a symbolic link included.
  // The 0666 mode is reduced by the umask. When kept bits are given, fchmod then sets them
  // exactly.
  Result<std::unique_ptr<File>> createNew(const Path& path,
                                          const KeptAttributes& attributes) override {
    int descriptor = -1;
    do {
      descriptor =
          ::open(path.utf8().c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
    } while (descriptor < 0 && errno == EINTR);
    if (descriptor < 0) return systemError(path, "create", errno);
    auto file = std::make_unique<PosixFile>(path, descriptor);
    if (attributes.bits && ::fchmod(descriptor, static_cast<mode_t>(*attributes.bits)) != 0) {
      const int error = errno;
      // The descriptor is closed before the half-made file is unlinked. errno was saved first
      // because both calls may change it.
      file.reset();
      ::unlink(path.utf8().c_str());
      return systemError(path, "create", error);
    }
    return std::unique_ptr<File>(std::move(file));
  }

  // Replaces `to` if it exists. The error is filed under `to` and names both paths.
  Result<void> rename(const Path& from, const Path& to) override {
    if (::rename(from.utf8().c_str(), to.utf8().c_str()) != 0) {
      return FileError{to, "Cannot rename \"" + from.utf8() + "\" to \"" + to.utf8() +
                               "\": " + std::strerror(errno) + "."};
    }
    return {};
  }

  Result<void> remove(const Path& path) override {
    if (::unlink(path.utf8().c_str()) != 0) return systemError(path, "remove", errno);
    return {};
  }

  // readdir returns null both at the end and on an error. errno is therefore cleared before each
  // call and read after the loop: zero means the listing ended normally.
  Result<std::vector<std::string>> listFolder(const Path& folder) override {
    DIR* const listing = ::opendir(folder.utf8().c_str());
    if (listing == nullptr) return systemError(folder, "list", errno);
    std::vector<std::string> names;
    errno = 0;
    while (const dirent* entry = ::readdir(listing)) {
      const std::string name = entry->d_name;
      // The folder's own "." and ".." are dropped. The order is whatever readdir gives.
      if (name != "." && name != "..") names.push_back(name);
      errno = 0;
    }
    // Saved before closedir can change it.
    const int error = errno;
    ::closedir(listing);
    if (error != 0) return systemError(folder, "list", error);
    return names;
  }

  // Creates the folder with owner-only access, or accepts an existing one. An existing symbolic
  // link is refused unless `links` accepts it and it leads to a folder. Anything else there that
  // is not a folder is refused.
  Result<void> makeFolder(const Path& folder, LinkedFolder links) override {
    if (::mkdir(folder.utf8().c_str(), 0700) == 0) return {};
    if (errno != EEXIST) return systemError(folder, "create the folder", errno);
    struct stat status {};
    if (::lstat(folder.utf8().c_str(), &status) != 0) return systemError(folder, "examine", errno);
    // When a link is accepted, status is replaced by its target's, so the checks below judge the
    // target.
    if (S_ISLNK(status.st_mode) && links == LinkedFolder::Accepted &&
        ::stat(folder.utf8().c_str(), &status) != 0) {
      return systemError(folder, "examine", errno);
    }
    if (S_ISLNK(status.st_mode)) {
      return FileError{folder, "Cannot use the folder \"" + folder.utf8() +
                                   "\": it is a symbolic link, not a folder of its own."};
    }
    if (!S_ISDIR(status.st_mode)) {
      return FileError{folder,
                       "Cannot use the folder \"" + folder.utf8() + "\": it is not a folder."};
    }
    return {};
  }

  // Flushes the folder's entries so that a rename inside it survives a crash.
  Result<void> syncFolder(const Path& folder) override {
    const int descriptor = ::open(folder.utf8().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return systemError(folder, "flush to disk", errno);
    // Some file systems cannot flush a folder (EINVAL); their renames are as safe as they get.
    int error = ::fsync(descriptor) == 0 || errno == EINVAL ? 0 : errno;
    // A close failure is reported only when fsync succeeded, so the first error wins; an EINTR
    // from close is not counted.
    if (::close(descriptor) != 0 && error == 0 && errno != EINTR) error = errno;
    if (error != 0) return systemError(folder, "flush to disk", error);
    return {};
  }

  // Two paths name one file when stat, which follows links, gives equal device and inode numbers.
  // A path that leads nowhere gives false rather than an error.
  Result<bool> sameFile(const Path& first, const Path& second) override {
    struct stat firstStatus {};
    struct stat secondStatus {};
    if (::stat(first.utf8().c_str(), &firstStatus) != 0) return notThere(first, errno);
    if (::stat(second.utf8().c_str(), &secondStatus) != 0) return notThere(second, errno);
    return firstStatus.st_dev == secondStatus.st_dev && firstStatus.st_ino == secondStatus.st_ino;
  }

 private:
  // A path that names nothing names no other file; any other failure leaves the question open.
  static Result<bool> notThere(const Path& path, int error) {
    // ENOTDIR arises when a path component is not a folder, so nothing can be there either.
    if (error == ENOENT || error == ENOTDIR) return false;
    return systemError(path, "examine", error);
  }
};

}  // namespace

// One instance for the process, built on the first call; C++ makes that first construction
// thread-safe.
FileSystem& systemFileSystem() {
  static PosixFileSystem fileSystem;
  return fileSystem;
}

}  // namespace zelbor::db
