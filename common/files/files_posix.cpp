#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include "files/file_lock.h"
#include "files/lock_steps.h"
#include "files/file_steps.h"
#include "files/files.h"
#include "text/gbk.h"

namespace files {
namespace {

// Maps the programs' '\\' separators to '/', stepping over GBK double-byte characters.
std::string HostPath(const std::string& path) {
  std::string out;
  out.reserve(path.size());
  for (size_t i = 0; i < path.size();) {
    const size_t len = gbk::CharLength(path, i);
    if (len == 1 && path[i] == '\\')
      out += '/';
    else
      out.append(path, i, len);
    i += len;
  }
  return out;
}

bool IsRegularFile(const std::string& host) {
  struct stat st;
  return ::stat(host.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace

File OpenForRead(const std::string& path) {
  const std::string host = HostPath(path);
  return File(IsRegularFile(host) ? std::fopen(host.c_str(), "rb") : nullptr);
}

bool Exists(const std::string& path) {
  struct stat st;
  return ::stat(HostPath(path).c_str(), &st) == 0;
}

std::string CurrentDirectory() {
  char buf[4096];
  return ::getcwd(buf, sizeof buf) ? std::string(buf) : std::string();
}

bool ChangeDirectory(const std::string& path) { return ::chdir(HostPath(path).c_str()) == 0; }

bool ListFolder(const std::string& folder, std::vector<FolderEntry>& entries, ListTimes times) {
  // The entries of the list given are written over, so that a list kept from folder to folder
  // keeps its names' room.
  size_t count = 0;
  DIR* dir = ::opendir(HostPath(folder).c_str());
  if (!dir) {
    entries.clear();
    return false;
  }
  while (const dirent* e = ::readdir(dir)) {
    bool isFolder = e->d_type == DT_DIR;
    std::uint64_t lastWrite = 0, size = 0;
    // The listing says neither the time nor, sometimes, the kind: ask.
    if (times == ListTimes::kYes || e->d_type == DT_UNKNOWN || e->d_type == DT_LNK) {
      struct stat st;
      if (::fstatat(::dirfd(dir), e->d_name, &st, 0) != 0) continue;  // vanished, or dangling
      isFolder = S_ISDIR(st.st_mode);
      if (times == ListTimes::kYes) {
        lastWrite = static_cast<std::uint64_t>(st.st_mtim.tv_sec) * 1000000000u +
                    static_cast<std::uint64_t>(st.st_mtim.tv_nsec);
        size = static_cast<std::uint64_t>(st.st_size);
      }
    }
    if (count == entries.size()) entries.emplace_back();
    FolderEntry& entry = entries[count++];
    entry.name.assign(e->d_name);
    entry.attributes = isFolder ? kAttributeDirectory : kAttributeArchive;
    entry.lastWrite = lastWrite;
    entry.size = size;
  }
  ::closedir(dir);
  entries.resize(count);
  return count > 0;
}

bool CreateFolder(const std::string& path) { return ::mkdir(HostPath(path).c_str(), 0777) == 0; }

bool RemoveFolder(const std::string& path) { return ::rmdir(HostPath(path).c_str()) == 0; }

namespace lock_steps {

std::intptr_t Open(const std::string& path) {
  return ::open(HostPath(path).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
}

void Close(std::intptr_t file) { ::close(static_cast<int>(file)); }

namespace {

// A lock of one byte of the open file description: two opens of one file conflict even in one
// process, as the handles of Windows do.
bool SetLock(std::intptr_t file, int byte, short type) {
  struct flock range = {};
  range.l_type = type;
  range.l_whence = SEEK_SET;
  range.l_start = byte;
  range.l_len = 1;
  return ::fcntl(static_cast<int>(file), F_OFD_SETLK, &range) == 0;
}

}  // namespace

bool TryExclusive(std::intptr_t file, int byte) { return SetLock(file, byte, F_WRLCK); }
bool TryShared(std::intptr_t file, int byte) { return SetLock(file, byte, F_RDLCK); }
void Unlock(std::intptr_t file, int byte) { SetLock(file, byte, F_UNLCK); }

void Pause() {
  const timespec pause{0, 500 * 1000};
  ::nanosleep(&pause, nullptr);
}

}  // namespace lock_steps

bool FileTimes(const std::string& path, std::uint64_t& lastWrite, std::uint64_t& size) {
  struct stat st;
  if (::stat(HostPath(path).c_str(), &st) != 0) return false;
  lastWrite = static_cast<std::uint64_t>(st.st_mtim.tv_sec) * 1000000000u +
              static_cast<std::uint64_t>(st.st_mtim.tv_nsec);
  size = static_cast<std::uint64_t>(st.st_size);
  return true;
}

namespace steps {

class Output {
 public:
  explicit Output(int fd) : fd(fd) {}
  int fd;
};

Output* Create(const std::string& path) {
  const std::string host = HostPath(path);
  const int fd = ::open(host.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  return fd < 0 ? nullptr : new Output(fd);
}

bool Write(Output* out, const char* data, size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(out->fd, data, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    data += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

bool Flush(Output* out) { return ::fsync(out->fd) == 0; }

bool Close(Output* out) {
  const bool closed = ::close(out->fd) == 0;
  delete out;
  return closed;
}

bool Replace(const std::string& from, const std::string& to) {
  const std::string target = HostPath(to);
  struct stat old;
  // The file keeps its permissions; a new one gets those the user's mask allows.
  if (::stat(target.c_str(), &old) == 0) ::chmod(HostPath(from).c_str(), old.st_mode & 07777);
  if (::rename(HostPath(from).c_str(), target.c_str()) != 0) return false;
  // The rename itself lasts only when the folder's entry is on the disk.
  const size_t slash = target.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : target.substr(0, slash + 1);
  const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}

bool Rename(const std::string& from, const std::string& to) {
  // rename would replace a file or an empty folder: an existing target is refused first, as the
  // Windows move without the replace flag does.
  const std::string target = HostPath(to);
  struct stat st;
  if (::lstat(target.c_str(), &st) == 0) return false;
  return ::rename(HostPath(from).c_str(), target.c_str()) == 0;
}

bool IsReadOnly(const std::string& path) {
  struct stat st;
  return ::stat(HostPath(path).c_str(), &st) == 0 && !(st.st_mode & S_IWUSR);
}

File OpenForUpdate(const std::string& path) {
  const std::string host = HostPath(path);
  return File(IsRegularFile(host) ? std::fopen(host.c_str(), "r+b") : nullptr);
}

File OpenForWrite(const std::string& path) { return File(std::fopen(HostPath(path).c_str(), "wb")); }

}  // namespace steps

bool CopyFileTo(const std::string& from, const std::string& to) {
  std::string data;
  return ReadWhole(from, data) && WriteWhole(to, data);
}

bool RemoveFile(const std::string& path) { return ::unlink(HostPath(path).c_str()) == 0; }

}  // namespace files
