/* Loaded with LD_PRELOAD: fsync() marks that it was reached (a file named
 * by STALL_FSYNC_MARK) and then never returns, so a test can signal a
 * program in the middle of writing a file. */
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

int fsync(int fd) {
  (void)fd;
  const char* mark = getenv("STALL_FSYNC_MARK");
  if (mark) close(open(mark, O_WRONLY | O_CREAT, 0644));
  for (;;) pause();
}
