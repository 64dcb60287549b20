/*
 * Maps POSIX-named calls onto the system's own, adding checks for null arguments and out-of-range
 * characters before handing over. Inside the namespace an unqualified name finds the wrapper
 * itself, so the system call is reached through "::" or "std::"; without the prefix a wrapper
 * would call itself without end. basename and dirname share the trimming and storing helpers, but
 * each keeps its result in its own thread-local buffer.
 */
#include "base/common/portability.h"

#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <thread>

namespace zorvportability
{

namespace
{

// True for an entry of any kind, a plain file included; false also when stat fails for another
// reason, such as a folder that may not be searched.
bool pathExists(const std::string &path)
{
    struct stat info;
    return ::stat(path.c_str(), &info) == 0;
}

// The path without one trailing "/" ("/" itself stays).
std::string withoutTrailingSeparator(const char *path)
{
    std::string text = path ? path : "";
    if (text.size() > 1 && text.back() == '/')
        text.pop_back();
    return text;
}

// The pointer is writable and null-terminated, and holds until the buffer is next assigned or its
// thread ends.
char *keep(std::string &buffer, const std::string &text)
{
    buffer = text;
    return &buffer[0];
}

} // namespace

int mkdir(const char *path, int mode)
{
    if (!path) {
        errno = EINVAL;
        return -1;
    }
    return ::mkdir(path, static_cast<mode_t>(mode)) == 0 ? 0 : -1;
}

// Works upwards first: for "a/b/c" with only "a" present, the call for "a/b" finds its parent and
// creates it, then "c" follows. The result of the inner call is dropped, since a parent that could
// not be made lets the last mkdir fail too.
int mkdirp(const char *path, int mode)
{
    if (!path) {
        errno = EINVAL;
        return -1;
    }
    std::string folder = path;
    // "a/b/" names the folder "a/b": its parent is "a".
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    const std::string::size_type separator = folder.rfind('/');
    const std::string parent =
        separator == std::string::npos ? "." : (separator == 0 ? "/" : folder.substr(0, separator));
    // The parent is always shorter than the folder, except "." and "/",
    // which are their own parents: the recursion ends.
    if (parent != folder && !pathExists(parent))
        mkdirp(parent.c_str(), mode);
    return mkdir(folder.c_str(), mode);
}

char *basename(const char *path)
{
    thread_local std::string buffer;
    const std::string text = withoutTrailingSeparator(path);
    if (text == "/")
        return keep(buffer, text);
    const std::string::size_type separator = text.rfind('/');
    const std::string name = separator == std::string::npos ? text : text.substr(separator + 1);
    // An empty or null path ends up here with an empty name and gives ".".
    return keep(buffer, name.empty() ? "." : name);
}

char *dirname(const char *path)
{
    thread_local std::string buffer;
    const std::string text = withoutTrailingSeparator(path);
    const std::string::size_type separator = text.rfind('/');
    if (separator == std::string::npos)
        return keep(buffer, ".");
    // The cut keeps the separator so that "/file" leaves "/" and not an empty text; "a//b" leaves
    // "a//", which the loop shortens to "a".
    std::string folder = text.substr(0, separator + 1);
    // Without its trailing separators, but the root keeps its own.
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    return keep(buffer, folder);
}

unsigned sleep(unsigned seconds)
{
    std::this_thread::sleep_for(std::chrono::seconds(seconds));
    return 0;
}

int usleep(unsigned microseconds)
{
    std::this_thread::sleep_for(std::chrono::microseconds(microseconds));
    return 0;
}

struct tm *gmtime_r(const std::int64_t *t, struct tm *out)
{
    if (!t || !out)
        return nullptr;
    // Copied into a time_t because std::int64_t may be a different type, whose pointer the system
    // call would not accept.
    const std::time_t time = static_cast<std::time_t>(*t);
    return ::gmtime_r(&time, out);
}

int isatty(int fd)
{
    return ::isatty(fd);
}

int setenv(const char *name, const char *value, int overwrite)
{
    if (!name || !value) {
        errno = EINVAL;
        return -1;
    }
    return ::setenv(name, value, overwrite);
}

int isdigit(int c)
{
    if (c < 0 || c > 255)
        return 0;
    return std::isdigit(c);
}

int set_stdin_binary()
{
    // F_GETFL changes nothing; it fails only if the descriptor cannot be queried, as when it is
    // closed.
    return ::fcntl(STDIN_FILENO, F_GETFL) == -1 ? -1 : 0;
}

} // namespace zorvportability
