/* A parallel port for the tests of the ppdev backend, loaded with
 * LD_PRELOAD: open() of FAKE_PPDEV_PATH and the ppdev ioctls on it are
 * answered here, every other call goes to the C library.
 *
 * As the kernel does, every data/status/control ioctl before PPCLAIM fails
 * with EINVAL. Behind the port sits a small card: the data byte is taken on
 * the strobe (control bit 0 going 0 -> 1); status bit 4 (on target) is set
 * while the byte taken equals FAKE_PPDEV_ANTENNA; the other status bits come
 * from FAKE_PPDEV_STATUS (hex, default 87: ready, automatic, idle lines).
 * PPRCONTROL gives the last value written (FAKE_PPDEV_CONTROL at first).
 *
 * Settings: FAKE_PPDEV_PATH (default /dev/parport-fake), FAKE_PPDEV_LOG (a
 * file that gets one line per ioctl), FAKE_PPDEV_FAIL=open|claim. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <linux/ppdev.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/ioctl.h>
#include <unistd.h>

static int fake_fd = -1;
static int claimed;
static int taken = -1;            /* data byte taken on the last strobe */
static unsigned char data_latch;
static unsigned char control_reg;
static FILE *log_file;

static const char *setting(const char *name, const char *fallback) {
  const char *value = getenv(name);
  return value && *value ? value : fallback;
}

static void log_line(const char *what, int value) {
  if (!log_file) {
    const char *path = getenv("FAKE_PPDEV_LOG");
    if (!path || !*path) return;
    log_file = fopen(path, "a");
    if (!log_file) return;
  }
  if (value < 0) fprintf(log_file, "%s\n", what);
  else fprintf(log_file, "%s %02x\n", what, value);
  fflush(log_file);
}

static int is_fake(const char *path) {
  return path && strcmp(path, setting("FAKE_PPDEV_PATH", "/dev/parport-fake")) == 0;
}

static int open_fake(void) {
  int (*real_open)(const char *, int, ...) = (int (*)(const char *, int, ...))dlsym(RTLD_NEXT, "open");
  if (strcmp(setting("FAKE_PPDEV_FAIL", ""), "open") == 0) {
    log_line("OPEN failed", -1);
    errno = ENOENT;
    return -1;
  }
  fake_fd = real_open("/dev/null", O_RDWR | O_CLOEXEC);
  claimed = 0;
  control_reg = (unsigned char)strtol(setting("FAKE_PPDEV_CONTROL", "04"), NULL, 16);
  log_line("OPEN", -1);
  return fake_fd;
}

#define OPEN_WRAPPER(name)                                                       \
  int name(const char *path, int flags, ...) {                                   \
    mode_t mode = 0;                                                             \
    if (flags & (O_CREAT | O_TMPFILE)) {                                         \
      va_list args;                                                              \
      va_start(args, flags);                                                     \
      mode = va_arg(args, mode_t);                                               \
      va_end(args);                                                              \
    }                                                                            \
    if (is_fake(path)) return open_fake();                                       \
    int (*real)(const char *, int, ...) = (int (*)(const char *, int, ...))dlsym(RTLD_NEXT, #name); \
    return real(path, flags, mode);                                              \
  }
OPEN_WRAPPER(open)
OPEN_WRAPPER(open64)

int __open_2(const char *path, int flags) { return open(path, flags); }
int __open64_2(const char *path, int flags) { return open64(path, flags); }

int close(int fd) {
  int (*real_close)(int) = (int (*)(int))dlsym(RTLD_NEXT, "close");
  if (fd >= 0 && fd == fake_fd) {
    log_line("CLOSE", -1);
    fake_fd = -1;
    claimed = 0;
  }
  return real_close(fd);
}

static unsigned char status_now(void) {
  unsigned char status = (unsigned char)strtol(setting("FAKE_PPDEV_STATUS", "87"), NULL, 16) & ~0x10;
  if (taken >= 0 && taken == atoi(setting("FAKE_PPDEV_ANTENNA", "0"))) status |= 0x10;
  return status;
}

int ioctl(int fd, unsigned long request, ...) {
  va_list args;
  va_start(args, request);
  void *arg = va_arg(args, void *);
  va_end(args);
  if (fd < 0 || fd != fake_fd) {
    int (*real_ioctl)(int, unsigned long, ...) = (int (*)(int, unsigned long, ...))dlsym(RTLD_NEXT, "ioctl");
    return real_ioctl(fd, request, arg);
  }
  unsigned char *byte = (unsigned char *)arg;
  if (request == PPCLAIM) {
    if (strcmp(setting("FAKE_PPDEV_FAIL", ""), "claim") == 0) {
      log_line("CLAIM failed", -1);
      errno = EBUSY;
      return -1;
    }
    claimed = 1;
    log_line("CLAIM", -1);
    return 0;
  }
  if (request == PPRELEASE) {
    log_line("RELEASE", -1);
    claimed = 0;
    return 0;
  }
  const char *name = request == PPWDATA ? "WDATA" : request == PPRDATA ? "RDATA"
                   : request == PPRSTATUS ? "RSTATUS" : request == PPWCONTROL ? "WCONTROL"
                   : request == PPRCONTROL ? "RCONTROL" : NULL;
  if (!name) {
    log_line("UNKNOWN", -1);
    errno = ENOTTY;
    return -1;
  }
  if (!claimed) {
    log_line("EINVAL unclaimed", -1);
    errno = EINVAL;
    return -1;
  }
  if (request == PPWDATA) data_latch = *byte;
  if (request == PPRDATA) *byte = data_latch;
  if (request == PPRSTATUS) *byte = status_now();
  if (request == PPRCONTROL) *byte = control_reg;
  if (request == PPWCONTROL) {
    if (!(control_reg & 1) && (*byte & 1)) taken = data_latch;
    control_reg = *byte & 0x0F;
  }
  log_line(name, *byte);
  return 0;
}
