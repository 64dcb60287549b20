#include "geodesy/math-plugin/projcontext_p.h"

namespace zorvgeodesy
{
namespace projmath
{

namespace
{

// Trivially destructible, so both stay readable while the thread's other
// thread-local objects are being destroyed.
thread_local PJ_CONTEXT *t_context = nullptr;
thread_local bool t_contextEnded = false;

struct contextOwner_t {
    ~contextOwner_t()
    {
        if (t_context)
            proj_context_destroy(t_context);
        t_context = nullptr;
        t_contextEnded = true;
    }
};

thread_local contextOwner_t t_contextOwner;

} // namespace

PJ_CONTEXT *threadContext()
{
    if (t_context)
        return t_context;
    if (t_contextEnded) {
        // Never destroyed: the operations that outlive every thread's own
        // context (at process exit) are destroyed with this one.
        static PJ_CONTEXT *const lastContext = [] {
            PJ_CONTEXT *context = proj_context_create();
            proj_log_level(context, PJ_LOG_NONE);
            return context;
        }();
        return lastContext;
    }
    // Taking the owner's address constructs it, which registers its
    // destructor for the end of this thread.
    static_cast<void>(&t_contextOwner);
    t_context = proj_context_create();
    // Failures are reported through our results; PROJ's own log would only
    // repeat them on the standard error stream.
    proj_log_level(t_context, PJ_LOG_NONE);
    return t_context;
}

std::string projErrorText(int error)
{
    const char *text = proj_context_errno_string(threadContext(), error);
    return text ? std::string(text) : std::string("unknown PROJ error ") + std::to_string(error);
}

} // namespace projmath
} // namespace zorvgeodesy
