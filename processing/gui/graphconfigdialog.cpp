/*
 * Wraps a graph editor in a dialog that OK closes only after validation. The constructor builds
 * the button row, setGraphConfigWidget() later puts an editor above it, and accept() asks that
 * editor to check its entries. Without an editor, OK simply closes the dialog.
 */
#include "processing/gui/graphconfigdialog.h"

#include "monitor-gui/frame/longtextbox.h"
#include "processing/gui/graphconfigwidget.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QVBoxLayout>

namespace corvel
{

struct graphConfigDialog_t::private_t {
    graphConfigWidget_t *editor = nullptr;
    QVBoxLayout *layout = nullptr;

    void buildForm(QDialog *form)
    {
        form->setObjectName(QStringLiteral("graphConfigDialog"));
        form->resize(400, 47);
        form->setWindowTitle(QCoreApplication::translate("graphConfigDialog", "Configure Graph"));
        layout = new QVBoxLayout(form);
        layout->setObjectName(QStringLiteral("verticalLayout"));
        auto *buttonBox = new QDialogButtonBox(form);
        buttonBox->setObjectName(QStringLiteral("buttonBox"));
        buttonBox->setOrientation(Qt::Horizontal);
        buttonBox->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        layout->addWidget(buttonBox);
        // accept() is virtual, so OK runs this class's override with its validation although the
        // base method is named here.
        QObject::connect(buttonBox, &QDialogButtonBox::accepted, form, &QDialog::accept);
        QObject::connect(buttonBox, &QDialogButtonBox::rejected, form, &QDialog::reject);
    }
};

graphConfigDialog_t::graphConfigDialog_t(QWidget *parent) : QDialog(parent), d(std::make_unique<private_t>())
{
    d->buildForm(this);
}

graphConfigDialog_t::~graphConfigDialog_t() = default;

void graphConfigDialog_t::setGraphConfigWidget(graphConfigWidget_t *widget)
{
    // Passing the held editor again must end here: the lines below would delete it and then insert
    // the dangling pointer.
    if (widget == d->editor)
        return;
    // Deleting the widget also takes it out of the layout, so a null argument leaves just the
    // buttons.
    delete d->editor;
    d->editor = widget;
    if (widget)
        d->layout->insertWidget(0, widget, 1);
}

graphConfigWidget_t *graphConfigDialog_t::graphConfigWidget() const
{
    return d->editor;
}

void graphConfigDialog_t::accept()
{
    // Checked before closing: closed first, the dialog would take the
    // user's typing with it.
    if (d->editor && !d->editor->validateGraphConfig()) {
        quelt_common_qt_gui::longTextBox::critical(this, QStringLiteral("Errors in Graph Configuration"),
                                                   d->editor->errorString());
        return;
    }
    QDialog::accept();
}

} // namespace corvel
