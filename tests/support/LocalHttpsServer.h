#pragma once
// A throwaway HTTPS server on 127.0.0.1 for tests of the game's web requests: `openssl s_server
// -WWW` serving the files of a temporary folder with a freshly made self-signed certificate.
// `certificate()` is that certificate, for a client told to trust it; every other client must
// refuse the server. A `SilentServer` accepts connections and never answers.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

namespace testing_support {

inline int FreePort() {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
  socklen_t length = sizeof address;
  getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
  close(fd);
  return ntohs(address.sin_port);
}

inline bool Connectable(int port) {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  const bool ok = connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  close(fd);
  return ok;
}

class LocalHttpsServer {
 public:
  // False (with nothing running) where openssl is missing or would not start.
  bool Start() {
    dir_ = std::filesystem::temp_directory_path() / ("marbelon_https_" + std::to_string(getpid()) + "_" + std::to_string(++count_));
    std::filesystem::create_directories(dir_);
    const std::string make = "cd '" + dir_.string() + "' && openssl req -x509 -newkey rsa:2048 -nodes -keyout key.pem -out cert.pem "
                             "-days 1 -subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1 >/dev/null 2>&1";
    if (std::system(make.c_str()) != 0) return false;
    port_ = FreePort();
    pid_ = fork();
    if (pid_ == 0) {
      if (chdir(dir_.c_str()) != 0) _exit(127);
      const std::string port = std::to_string(port_);
      execlp("openssl", "openssl", "s_server", "-quiet", "-accept", port.c_str(), "-cert", "cert.pem", "-key", "key.pem",
             "-WWW", static_cast<char*>(nullptr));
      _exit(127);
    }
    for (int i = 0; i < 100; ++i) {
      if (Connectable(port_)) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    Stop();
    return false;
  }
  ~LocalHttpsServer() { Stop(); }

  void Serve(const std::string& name, const std::string& body) const { std::ofstream(dir_ / name) << body; }
  std::string Url(const std::string& name) const { return "https://127.0.0.1:" + std::to_string(port_) + "/" + name; }
  std::string certificate() const { return (dir_ / "cert.pem").string(); }

 private:
  void Stop() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
      pid_ = -1;
    }
    if (!dir_.empty()) std::filesystem::remove_all(dir_);
  }
  static inline int count_ = 0;
  std::filesystem::path dir_;
  int port_ = 0;
  pid_t pid_ = -1;
};

// Takes connections into its backlog and never reads or answers them.
class SilentServer {
 public:
  SilentServer() {
    fd_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    listen(fd_, 8);
    socklen_t length = sizeof address;
    getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
  }
  ~SilentServer() { close(fd_); }
  std::string Url() const { return "https://127.0.0.1:" + std::to_string(port_) + "/geo"; }

 private:
  int fd_ = -1;
  int port_ = 0;
};

}  // namespace testing_support
