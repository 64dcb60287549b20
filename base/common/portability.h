#pragma once

#include <cstdint>
#include <ctime>

// Command-line option parsing is the system's own: getopt, optarg, optind,
// opterr and optopt come from <unistd.h>. (glibc's getopt reorders argv
// unless the option string begins with "+".)
#include <unistd.h>

// POSIX-style services under their POSIX names, so that the command-line and
// daemon-style code of the product family builds alike everywhere. Each one
// maps onto the system's own call where there is one; results and errno are
// those of the C counterparts.
namespace zorvportability
{

// Creates one folder with the given permission bits (less the umask).
int mkdir(const char *path, int mode);
// Creates the folder and every missing folder above it. The result is that
// of creating the folder itself, so a folder that exists already gives -1.
int mkdirp(const char *path, int mode);

// The last element of a path ("." for an empty one) and the path without it
// ("." when there is no folder part, "/" for a file in the root). One
// trailing "/" is ignored; "/" alone gives "/" for both. The argument is not
// changed; the result lives in a buffer of the calling thread until that
// thread's next call of the same function.
char *basename(const char *path);
char *dirname(const char *path);

// Both return 0 after the full wait.
unsigned sleep(unsigned seconds);
int usleep(unsigned microseconds);

// The broken-down UTC time of the 64-bit Unix time *t; `out`, or null when
// the time cannot be converted.
struct tm *gmtime_r(const std::int64_t *t, struct tm *out);

int isatty(int fd);
// With `overwrite` 0 an existing variable stays as it is (result 0).
int setenv(const char *name, const char *value, int overwrite);
// 0 for values outside 0..255, where the C library's isdigit is undefined.
int isdigit(int c);

// Standard input has no text mode to leave here: 0 (the stream already reads
// bytes unchanged), or -1 when standard input is not open.
int set_stdin_binary();

} // namespace zorvportability
