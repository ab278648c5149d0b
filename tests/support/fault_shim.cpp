// SPDX-FileCopyrightText: 2026 The Vantorel Gravok Cup developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// A preload library for process tests of file handling (LD_PRELOAD). All
// switches are environment variables, read at each call:
//
//   GRAVOK_SHIM_FILE       the file name (last path part) the faults apply to
//   GRAVOK_SHIM_EIO_AFTER  reads of that file deliver this many bytes in all,
//                          then fail with EIO, as a failing disk or share does
//   GRAVOK_SHIM_LOG        a file to which every fsync, fdatasync, rename and
//                          linkat of the process is appended, one line each:
//                            fsync file PATH | fsync folder PATH | name PATH
//                          (name: the new name a rename or link gave a file)
//   GRAVOK_SHIM_DIE_AT_RENAME  when set, the process kills itself (SIGKILL) at
//                          its first rename, as a crash or power cut between
//                          writing a new file and renaming it would
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

template <typename Fn>
Fn Next(const char* name) {
  return reinterpret_cast<Fn>(dlsym(RTLD_NEXT, name));
}

std::string FdPath(int fd) {
  char link[64], target[4096];
  std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
  const ssize_t n = ::readlink(link, target, sizeof target - 1);
  return n > 0 ? std::string(target, static_cast<std::size_t>(n)) : std::string();
}

std::string AbsolutePath(int dirfd, const char* path) {
  if (path[0] == '/') return path;
  std::string base = dirfd == AT_FDCWD ? std::string() : FdPath(dirfd);
  if (base.empty()) {
    char cwd[4096];
    base = ::getcwd(cwd, sizeof cwd) ? cwd : "";
  }
  return base + '/' + path;
}

void Log(const std::string& line) {
  const char* log = std::getenv("GRAVOK_SHIM_LOG");
  if (!log) return;
  // O_APPEND keeps the lines of concurrent calls whole.
  const int fd = ::open(log, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (fd < 0) return;
  const std::string text = line + '\n';
  [[maybe_unused]] const ssize_t written = ::write(fd, text.data(), text.size());
  ::close(fd);
}

void LogSync(int fd) {
  struct stat st {};
  const bool folder = ::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode);
  Log(std::string(folder ? "fsync folder " : "fsync file ") + FdPath(fd));
}

using ReadFn = ssize_t (*)(int, void*, size_t);
// Bytes of the faulty file delivered so far, in this process.
std::atomic<long> g_served{0};

ssize_t LimitedRead(ReadFn real, int fd, void* buf, size_t count) {
  const char* name = std::getenv("GRAVOK_SHIM_FILE");
  const char* after = std::getenv("GRAVOK_SHIM_EIO_AFTER");
  if (name && after) {
    const std::string path = FdPath(fd);
    const std::size_t slash = path.rfind('/');
    if (slash != std::string::npos && path.compare(slash + 1, std::string::npos, name) == 0) {
      const long left = std::atol(after) - g_served.load();
      if (left <= 0) {
        errno = EIO;
        return -1;
      }
      const ssize_t got = real(fd, buf, std::min(count, static_cast<size_t>(left)));
      if (got > 0) g_served += got;
      return got;
    }
  }
  return real(fd, buf, count);
}

}  // namespace

extern "C" {

ssize_t read(int fd, void* buf, size_t count) {
  static const ReadFn real = Next<ReadFn>("read");
  return LimitedRead(real, fd, buf, count);
}

ssize_t __read_chk(int fd, void* buf, size_t count, size_t /*buflen*/) {
  static const ReadFn real = Next<ReadFn>("read");
  return LimitedRead(real, fd, buf, count);
}

int fsync(int fd) {
  static const auto real = Next<int (*)(int)>("fsync");
  LogSync(fd);
  return real(fd);
}

int fdatasync(int fd) {
  static const auto real = Next<int (*)(int)>("fdatasync");
  LogSync(fd);
  return real(fd);
}

static void DieIfAsked() {
  if (std::getenv("GRAVOK_SHIM_DIE_AT_RENAME")) ::kill(::getpid(), SIGKILL);
}

int rename(const char* from, const char* to) {
  static const auto real = Next<int (*)(const char*, const char*)>("rename");
  DieIfAsked();
  const int result = real(from, to);
  if (result == 0) Log("name " + AbsolutePath(AT_FDCWD, to));
  return result;
}

int renameat(int fromDir, const char* from, int toDir, const char* to) {
  static const auto real = Next<int (*)(int, const char*, int, const char*)>("renameat");
  DieIfAsked();
  const int result = real(fromDir, from, toDir, to);
  if (result == 0) Log("name " + AbsolutePath(toDir, to));
  return result;
}

int renameat2(int fromDir, const char* from, int toDir, const char* to, unsigned flags) {
  static const auto real = Next<int (*)(int, const char*, int, const char*, unsigned)>("renameat2");
  DieIfAsked();
  const int result = real(fromDir, from, toDir, to, flags);
  if (result == 0) Log("name " + AbsolutePath(toDir, to));
  return result;
}

int linkat(int fromDir, const char* from, int toDir, const char* to, int flags) {
  static const auto real = Next<int (*)(int, const char*, int, const char*, int)>("linkat");
  const int result = real(fromDir, from, toDir, to, flags);
  if (result == 0) Log("name " + AbsolutePath(toDir, to));
  return result;
}

}  // extern "C"
