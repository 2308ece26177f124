/* Loaded with LD_PRELOAD: getaddrinfo() notes each name it is asked for
 * (a line in SLOW_RESOLVER_LOG) and first waits SLOW_RESOLVER_DELAY_MS,
 * as a resolver that does not answer would; then it answers as usual. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <netdb.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

int getaddrinfo(const char* node, const char* service, const struct addrinfo* hints, struct addrinfo** res) {
  const char* log = getenv("SLOW_RESOLVER_LOG");
  if (log) {
    FILE* file = fopen(log, "a");
    if (file) {
      fprintf(file, "%s\n", node ? node : "");
      fclose(file);
    }
  }
  const char* delay = getenv("SLOW_RESOLVER_DELAY_MS");
  if (delay) {
    const long ms = atol(delay);
    struct timespec wait = {ms / 1000, (ms % 1000) * 1000000L};
    nanosleep(&wait, NULL);
  }
  int (*real)(const char*, const char*, const struct addrinfo*, struct addrinfo**) =
      (int (*)(const char*, const char*, const struct addrinfo*, struct addrinfo**))dlsym(RTLD_NEXT, "getaddrinfo");
  return real(node, service, hints, res);
}
