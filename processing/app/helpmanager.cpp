#include "processing/app/helpmanager.h"

#include "processing/app/dlghelp.h"

#include <QPointer>

namespace corvel
{

helpManager_t *helpManager_t::INSTANCE = nullptr;

struct helpManager_t::private_t {
    // Guarded: the dialog deletes itself should it ever be closed for good.
    QPointer<dlgHelp_t> helpDialog;

    void dropHelpDialog()
    {
        delete helpDialog.data();
        helpDialog = nullptr;
    }
};

helpManager_t *helpManager_t::instance()
{
    if (!INSTANCE)
        INSTANCE = new helpManager_t;
    return INSTANCE;
}

helpManager_t::helpManager_t() : d(new private_t) {}

helpManager_t::~helpManager_t()
{
    d->dropHelpDialog();
    if (INSTANCE == this)
        INSTANCE = nullptr;
}

void helpManager_t::setContext(context_t *context)
{
    d->dropHelpDialog();
    d->helpDialog = new dlgHelp_t(context, nullptr);
    // Without a parent the browser would count as a window of its own: left
    // open, it would keep the program running, unseen, after the main
    // window has closed. The main window's close ends the program.
    d->helpDialog->setAttribute(Qt::WA_QuitOnClose, false);
}

void helpManager_t::showHelp(QString page_)
{
    if (d->helpDialog)
        d->helpDialog->showHelp(page_);
}

void helpManager_t::showContents()
{
    if (d->helpDialog)
        d->helpDialog->showContents();
}

} // namespace corvel
