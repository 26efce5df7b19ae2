#pragma once
// engine/services/StackFileWriter: writes text to an open file through a buffer of its own, so
// that code run while the game plays (a file refreshed every half minute) allocates nothing.
// It owns the descriptor and closes it.
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <string_view>

namespace engine {

class StackFileWriter {
 public:
  explicit StackFileWriter(int fd) : fd_(fd) {}
  StackFileWriter(const StackFileWriter&) = delete;
  StackFileWriter& operator=(const StackFileWriter&) = delete;
  ~StackFileWriter() {
    if (fd_ >= 0) ::close(fd_);
  }

  void Put(std::string_view text) {
    while (!text.empty()) {
      if (used_ == sizeof buffer_) Flush();
      const std::size_t n = std::min(text.size(), sizeof buffer_ - used_);
      std::memcpy(buffer_ + used_, text.data(), n);
      used_ += n;
      text.remove_prefix(n);
    }
  }
  // False when any part could not be written.
  bool Finish() {
    Flush();
    const bool closed = ::close(fd_) == 0;
    fd_ = -1;
    return ok_ && closed;
  }

 private:
  void Flush() {
    for (std::size_t done = 0; done < used_ && ok_;) {
      const ssize_t n = ::write(fd_, buffer_ + done, used_ - done);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) ok_ = false;
      else done += static_cast<std::size_t>(n);
    }
    used_ = 0;
  }
  int fd_;
  char buffer_[1024];
  std::size_t used_ = 0;
  bool ok_ = true;
};

}  // namespace engine
