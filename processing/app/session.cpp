/*
 * Stores the context pointer given at construction and hands it back unchanged; the destructor
 * does not delete it.
 */
#include "processing/app/session.h"

namespace corvel
{

struct session_t::private_t {
    context_t *context = nullptr;
};

session_t::session_t(context_t *context, QObject *parent) : QObject(parent), d(new private_t)
{
    d->context = context;
}

session_t::~session_t() = default;

context_t *session_t::context() const
{
    return d->context;
}

} // namespace corvel
