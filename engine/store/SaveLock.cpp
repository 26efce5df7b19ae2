/*
 * Takes a non-blocking flock on a file beside the save; the open descriptor is the lock, moves
 * hand it on and closing it lets the lock go.
 */
#include "engine/store/SaveLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace engine {

std::optional<SaveLock> SaveLock::Take(const std::filesystem::path& save, std::string& error) {
  std::error_code ignored;
  std::filesystem::create_directories(save.parent_path(), ignored);
  const std::string file = save.string() + ".lock";
  int fd = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  // flock needs no write access, so a lock file that can only be read still serves.
  if (fd < 0) fd = open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return SaveLock(-1);
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    // Kept before close, which may set errno itself.
    const int cause = errno;
    close(fd);
    // A file system without locks (some network shares) must not keep the game from starting.
    if (cause != EWOULDBLOCK) return SaveLock(-1);
    error = "save file " + save.string() + " is in use by another running game";
    return std::nullopt;
  }
  return SaveLock(fd);
}

// The source is left at -1, so its destructor does not close the descriptor and drop the lock.
SaveLock::SaveLock(SaveLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

SaveLock& SaveLock::operator=(SaveLock&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) close(fd_);
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

SaveLock::~SaveLock() {
  if (fd_ >= 0) close(fd_);
}

}  // namespace engine
