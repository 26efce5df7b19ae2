#pragma once
// engine/store/SaveLock: one running game per save.
//
// Two processes writing one save would each overwrite the other's progress with their own, so
// a process holds an advisory lock on "<save>.lock" for as long as it runs (the kernel drops it
// when the process ends, however it ends). SQLite's own locks last one transaction only.
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

class SaveLock {
 public:
  // The lock of `save` for this process; nothing, with `error` filled, when another process
  // holds it. A folder where no lock file can be made (read-only) cannot be saved to either,
  // so the lock is then given without a file.
  static std::optional<SaveLock> Take(const std::filesystem::path& save, std::string& error);

  SaveLock(SaveLock&& other) noexcept;
  SaveLock& operator=(SaveLock&& other) noexcept;
  SaveLock(const SaveLock&) = delete;
  SaveLock& operator=(const SaveLock&) = delete;
  ~SaveLock();

 private:
  explicit SaveLock(int fd) : fd_(fd) {}
  int fd_ = -1;
};

}  // namespace engine
