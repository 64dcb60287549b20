/*
 * Keeps the context pointer given at construction and hands it back unchanged; destroying the
 * dialog leaves the context alone.
 */
#include "processing/app/dialog.h"

namespace corvel
{

struct dialog_t::private_t {
    context_t *context = nullptr;
};

dialog_t::dialog_t(context_t *context, QWidget *parent)
    : quelt_common_qt_gui::pardixDialog_t(parent), d(std::make_unique<private_t>())
{
    d->context = context;
}

dialog_t::~dialog_t() = default;

context_t *dialog_t::context() const
{
    return d->context;
}

} // namespace corvel
