/*
 * Plugs a trevanSession_t into the base window's session creation.
 */
#include "processing/main/trevanmainwindow.h"

#include "processing/main/trevansession.h"

trevanMainWindow_t::trevanMainWindow_t(corvel::context_t *context, QWidget *parent)
    : corvel::baseMainWindow_t(context, parent)
{
}

corvel::session_t *trevanMainWindow_t::createSession()
{
    // The session takes ownership of the settings and centres its windows over this parent.
    return new trevanSession_t(context(), deviceType(), deviceSettings(), inputPath(), this);
}
