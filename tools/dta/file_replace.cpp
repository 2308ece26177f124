#include "tools/dta/file_replace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <climits>
#include <cstring>

namespace {

// The fresh file while it exists, for the signal handler to remove.
char gTemporaryPath[PATH_MAX];
volatile sig_atomic_t gTemporaryExists = 0;

const int kCleanupSignals[] = {SIGINT, SIGTERM, SIGHUP};

extern "C" void RemoveTemporaryAndDie(int signal) {
  if (gTemporaryExists) unlink(gTemporaryPath);
  std::signal(signal, SIG_DFL);
  raise(signal);
}

// Blocks the clean-up signals while the fresh file is made and its name
// recorded, so no signal falls between the two.
class SignalsHeld {
 public:
  SignalsHeld() {
    sigset_t held;
    sigemptyset(&held);
    for (int s : kCleanupSignals) sigaddset(&held, s);
    sigprocmask(SIG_BLOCK, &held, &previous_);
  }
  ~SignalsHeld() { sigprocmask(SIG_SETMASK, &previous_, nullptr); }

 private:
  sigset_t previous_;
};

void InstallCleanupHandlers() {
  struct sigaction action {};
  action.sa_handler = RemoveTemporaryAndDie;
  sigemptyset(&action.sa_mask);
  for (int s : kCleanupSignals) sigaction(s, &action, nullptr);
}

std::string FolderOf(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string Reason(const std::string& what) { return what + ": " + std::strerror(errno); }

// The file a path names after following its symbolic links; the path
// itself when it names no link (an existing file or a new one).
bool FollowLinks(const std::string& path, std::string& target, std::string& error) {
  target = path;
  for (int hops = 0; hops < 40; ++hops) {
    struct stat info;
    if (lstat(target.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return true;
    char link[PATH_MAX];
    const ssize_t length = readlink(target.c_str(), link, sizeof link - 1);
    if (length < 0) {
      error = Reason("cannot read the link " + target);
      return false;
    }
    link[length] = '\0';
    target = link[0] == '/' ? std::string(link) : FolderOf(target) + "/" + link;
  }
  error = path + ": too many symbolic links";
  return false;
}

// The permission bits the new contents get: those of the file replaced, or
// those of a file created now.
bool ModeToKeep(const std::string& target, mode_t& mode, std::string& error) {
  struct stat info;
  if (stat(target.c_str(), &info) != 0) {
    if (errno != ENOENT) {
      error = Reason(target);
      return false;
    }
    const mode_t mask = umask(0);
    umask(mask);
    mode = 0666 & ~mask;
    return true;
  }
  if (!S_ISREG(info.st_mode)) {
    error = target + " is not a regular file; nothing written";
    return false;
  }
  // Even for root, a file without write permission is one the user meant
  // to keep as it is.
  if ((info.st_mode & 0222) == 0 || access(target.c_str(), W_OK) != 0) {
    error = target + " is read-only; nothing written (make it writable first)";
    return false;
  }
  mode = info.st_mode & 07777;
  return true;
}

bool WriteAll(int fd, const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

bool ReplaceFileContents(const std::string& path, const std::string& bytes, std::string& error) {
  std::string target;
  mode_t mode = 0;
  if (!FollowLinks(path, target, error) || !ModeToKeep(target, mode, error)) return false;
  const std::string folder = FolderOf(target);
  const std::string pattern = folder + "/." + NameOf(target) + ".XXXXXX";
  if (pattern.size() >= sizeof gTemporaryPath) {
    error = target + ": the name is too long";
    return false;
  }
  InstallCleanupHandlers();
  int fd;
  {
    SignalsHeld held;
    std::memcpy(gTemporaryPath, pattern.c_str(), pattern.size() + 1);
    // mkstemp creates with O_EXCL: a link planted under the name is not followed.
    fd = mkstemp(gTemporaryPath);
    if (fd < 0) {
      error = Reason("cannot write in " + folder);
      return false;
    }
    gTemporaryExists = 1;
  }
  bool good = WriteAll(fd, bytes);
  if (!good) error = Reason("cannot write " + target);
  if (good && fchmod(fd, mode) != 0) {
    error = Reason("cannot set the permissions of " + target);
    good = false;
  }
  if (good && fsync(fd) != 0) {
    error = Reason("cannot write " + target);
    good = false;
  }
  if (close(fd) != 0 && good) {
    error = Reason("cannot write " + target);
    good = false;
  }
  {
    SignalsHeld held;
    if (good && rename(gTemporaryPath, target.c_str()) != 0) {
      error = Reason("cannot replace " + target);
      good = false;
    }
    if (!good) unlink(gTemporaryPath);
    gTemporaryExists = 0;
  }
  if (!good) return false;
  // The new name is on the disk only when the folder is flushed too.
  const int folderFd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folderFd >= 0) {
    fsync(folderFd);
    close(folderFd);
  }
  return true;
}
