#include "processing/app/dlgabout.h"

#include "processing/app/context.h"
#include "ui_dlgabout.h"

namespace corvel
{

struct dlgAbout_t::private_t {
    Ui::dlgAbout ui;
};

dlgAbout_t::dlgAbout_t(context_t *context, QWidget *parent)
    : dialog_t(context, parent), d(std::make_unique<private_t>())
{
    d->ui.setupUi(this);
    if (context)
        d->ui.versionLabel->setText(context->version());
    // __DATE__ pads a one-digit day with a blank ("Jul  8 2024").
    d->ui.dateLabel->setText(QString::fromLatin1(__DATE__).simplified());
}

dlgAbout_t::~dlgAbout_t() = default;

} // namespace corvel
