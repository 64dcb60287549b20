#pragma once

#include <sys/resource.h>

namespace quelt_test
{

// While it lives, no file of the process may grow beyond the given size: a
// write that would cross it writes what fits and the next one fails with
// "File too large", as a disk that fills up part-way through a run does.
// The signal the kernel sends on such a write is ignored meanwhile.
class fileSizeLimit_t
{
public:
    explicit fileSizeLimit_t(rlim_t bytes);
    ~fileSizeLimit_t();
    fileSizeLimit_t(const fileSizeLimit_t &) = delete;
    fileSizeLimit_t &operator=(const fileSizeLimit_t &) = delete;

    // False when the limit could not be set (the test should skip).
    bool isActive() const { return m_active; }

private:
    rlimit m_saved{};
    void (*m_savedHandler)(int) = nullptr;
    bool m_active = false;
};

} // namespace quelt_test
