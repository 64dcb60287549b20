/*
 * Appends each message it is handed to a plain-text area, which a Clear button added in code
 * empties.
 */
#include "processing/app/dlgmessages.h"

#include "ui_dlgmessages.h"

#include <QPushButton>

namespace corvel
{

struct dlgMessages_t::private_t {
    Ui::dlgMessages ui;
    QPushButton *clearButton = nullptr;
};

dlgMessages_t::dlgMessages_t(context_t *context, QWidget *parent)
    : dialog_t(context, parent), d(std::make_unique<private_t>())
{
    d->ui.setupUi(this);
    // With ActionRole a click makes the button box emit neither accepted nor rejected, so clearing
    // leaves the dialog open.
    d->clearButton = d->ui.buttonBox->addButton(QStringLiteral("Clear"), QDialogButtonBox::ActionRole);
    connect(d->clearButton, &QPushButton::clicked, d->ui.messageArea, &QPlainTextEdit::clear);
}

dlgMessages_t::~dlgMessages_t() = default;

void dlgMessages_t::handleMessage(QString desc_)
{
    d->ui.messageArea->appendPlainText(desc_);
}

} // namespace corvel
