#include "tools/dta/file_replace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>

#include "common/fill_in.h"
#include "common/translation.h"

namespace {

// The fresh file while it exists, for the signal handler to remove.
char gTemporaryPath[PATH_MAX];
volatile sig_atomic_t gTemporaryExists = 0;

// SIGXFSZ: a file size limit (ulimit -f) met in the middle of the write.
const int kCleanupSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGXFSZ};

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

// The message with the system's reason for the failure just seen (gettext
// leaves errno as it was, so the message may be translated first).
std::string Reason(const std::string& what) {
  const std::string system = std::strerror(errno);
  return FillIn(TrUtf8("%s: %s"), {what, system});
}

// Whether a link may be followed, as the kernel's protected_symlinks has it
// (which does not apply here, where the links are resolved by hand): in a
// sticky folder anyone may write in, only a link of the caller's own or of
// the folder's owner; else another user could plant one to a file of ours.
bool LinkMayBeFollowed(const std::string& link, const struct stat& linkInfo, std::string& error) {
  struct stat folder;
  if (stat(FolderOf(link).c_str(), &folder) != 0) {
    error = Reason(FolderOf(link));
    return false;
  }
  const bool shared = (folder.st_mode & S_ISVTX) && (folder.st_mode & S_IWOTH);
  if (!shared || linkInfo.st_uid == geteuid() || linkInfo.st_uid == folder.st_uid) return true;
  error = FillIn(TrUtf8("%s is a link of another user in a shared folder; nothing written"), {link});
  return false;
}

// The file a path names after following its symbolic links; the path
// itself when it names no link (an existing file or a new one). A link to
// nothing is refused: writing would create a file where the link says.
bool FollowLinks(const std::string& path, std::string& target, std::string& error) {
  target = path;
  for (int hops = 0; hops < 40; ++hops) {
    struct stat info;
    if (lstat(target.c_str(), &info) != 0) {
      if (hops == 0 || errno != ENOENT) return true;
      error = FillIn(TrUtf8("%s is a link to nothing (%s); nothing written"), {path, target});
      return false;
    }
    if (!S_ISLNK(info.st_mode)) return true;
    if (!LinkMayBeFollowed(target, info, error)) return false;
    char link[PATH_MAX];
    const ssize_t length = readlink(target.c_str(), link, sizeof link - 1);
    if (length < 0) {
      error = Reason(FillIn(TrUtf8("cannot read the link %s"), {target}));
      return false;
    }
    link[length] = '\0';
    target = link[0] == '/' ? std::string(link) : FolderOf(target) + "/" + link;
  }
  error = FillIn(TrUtf8("%s: too many symbolic links"), {path});
  return false;
}

// The permission bits the new contents get: those of the file replaced, or
// those of a file created now; and the owner of the file replaced (-1 for
// a new file).
bool ModeToKeep(const std::string& target, mode_t& mode, uid_t& owner, gid_t& group, std::string& error) {
  owner = static_cast<uid_t>(-1);
  group = static_cast<gid_t>(-1);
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
    error = FillIn(TrUtf8("%s is not a regular file; nothing written"), {target});
    return false;
  }
  // Even for root, a file without write permission is one the user meant
  // to keep as it is.
  if ((info.st_mode & 0222) == 0 || access(target.c_str(), W_OK) != 0) {
    error = FillIn(TrUtf8("%s is read-only; nothing written (make it writable first)"), {target});
    return false;
  }
  mode = info.st_mode & 07777;
  owner = info.st_uid;
  group = info.st_gid;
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
  uid_t owner;
  gid_t group;
  if (!FollowLinks(path, target, error) || !ModeToKeep(target, mode, owner, group, error)) return false;
  const std::string folder = FolderOf(target);
  const std::string pattern = folder + "/." + NameOf(target) + ".XXXXXX";
  if (pattern.size() >= sizeof gTemporaryPath) {
    error = FillIn(TrUtf8("%s: the name is too long"), {target});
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
      error = Reason(FillIn(TrUtf8("cannot write in %s"), {folder}));
      return false;
    }
    gTemporaryExists = 1;
  }
  // Made before the writes, so that nothing comes between a failure and its errno.
  const std::string cannotWrite = FillIn(TrUtf8("cannot write %s"), {target});
  bool good = WriteAll(fd, bytes);
  if (!good) error = Reason(cannotWrite);
  // Root replacing a user's file leaves it the user's (else the user could
  // not replace it later); another caller cannot give a file away, and the
  // file is then its own.
  if (good && owner != static_cast<uid_t>(-1) && geteuid() == 0 && fchown(fd, owner, group) != 0) {
    error = Reason(FillIn(TrUtf8("cannot keep the owner of %s"), {target}));
    good = false;
  }
  if (good && fchmod(fd, mode) != 0) {
    error = Reason(FillIn(TrUtf8("cannot set the permissions of %s"), {target}));
    good = false;
  }
  if (good && fsync(fd) != 0) {
    error = Reason(cannotWrite);
    good = false;
  }
  if (close(fd) != 0 && good) {
    error = Reason(cannotWrite);
    good = false;
  }
  {
    SignalsHeld held;
    if (good && rename(gTemporaryPath, target.c_str()) != 0) {
      error = Reason(FillIn(TrUtf8("cannot replace %s"), {target}));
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

bool ReadWholeFile(const std::string& path, std::string& bytes) {
  // Opened without waiting: a FIFO in the folder must not stop the tool.
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat info;
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    close(fd);
    return false;
  }
  bytes.clear();
  char buffer[65536];
  for (;;) {
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      close(fd);
      return false;
    }
    if (n == 0) break;
    bytes.append(buffer, static_cast<size_t>(n));
  }
  close(fd);
  return true;
}
