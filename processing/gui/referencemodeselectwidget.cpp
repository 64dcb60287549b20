/*
 * Offers three reference modes in a combo box, whose selected text is the only state. Setting a
 * mode turns it into text and looks up the entry; reading turns the text back into a mode. Both
 * directions therefore depend on toString() and referenceModeFromString() agreeing on the texts.
 */
#include "processing/gui/referencemodeselectwidget.h"

#include "processing/gui/formsetup.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace corvel
{

using formSetup::named;

struct referenceModeSelectWidget_t::private_t {
    QComboBox *modeCombo = nullptr;
};

referenceModeSelectWidget_t::referenceModeSelectWidget_t(QWidget *parent)
    : QWidget(parent), d(std::make_unique<private_t>())
{
    QVBoxLayout *layout = formSetup::begin(this, "referenceModeSelectWidget", 222, 86);
    auto *modeGroup = named(new QGroupBox(formSetup::text(this, "Static/Dynamic"), this), "modeGroup");
    layout->addWidget(modeGroup);
    auto *grid = named(new QGridLayout(modeGroup), "gridLayout_4");
    grid->addWidget(named(new QLabel(formSetup::text(this, "Mode:"), modeGroup), "modeTitleLabel"), 0, 0);
    d->modeCombo = named(new QComboBox(modeGroup), "modeCombo");
    grid->addWidget(d->modeCombo, 0, 1);

    // The first entry added to an empty combo box becomes current, so the widget starts at
    // referenceStaticKnown.
    for (const referenceMode_t mode : {referenceStaticKnown, referenceStaticUnknown, referenceDynamic})
        d->modeCombo->addItem(toString(mode));
    // Connected only now, so that filling the list announces nothing.
    connect(d->modeCombo, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &referenceModeSelectWidget_t::referenceModeChanged);
}

referenceModeSelectWidget_t::~referenceModeSelectWidget_t() = default;

referenceMode_t referenceModeSelectWidget_t::referenceMode() const
{
    return referenceModeFromString(d->modeCombo->currentText());
}

void referenceModeSelectWidget_t::setReferenceMode(referenceMode_t mode_)
{
    const QString text = toString(mode_);
    // findText() also gives -1 for a text that is not listed, which clears the selection too.
    // Setting the index already current emits no referenceModeChanged().
    d->modeCombo->setCurrentIndex(
        text.isEmpty() ? -1 : d->modeCombo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

} // namespace corvel
