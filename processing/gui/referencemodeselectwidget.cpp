#include "processing/gui/referencemodeselectwidget.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace corvel {

namespace {

QString formText(const char* text)
{
    return QCoreApplication::translate("referenceModeSelectWidget", text);
}

} // namespace

struct referenceModeSelectWidget_t::private_t {
    QVBoxLayout* verticalLayout = nullptr;
    QGroupBox* modeGroup = nullptr;
    QGridLayout* gridLayout4 = nullptr;
    QLabel* modeTitleLabel = nullptr;
    QComboBox* modeCombo = nullptr;
};

referenceModeSelectWidget_t::referenceModeSelectWidget_t(QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<private_t>())
{
    setObjectName(QStringLiteral("referenceModeSelectWidget"));
    resize(222, 86);
    setWindowTitle(formText("Form"));

    d->verticalLayout = new QVBoxLayout(this);
    d->verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    d->verticalLayout->setContentsMargins(0, 0, 0, 0);
    d->modeGroup = new QGroupBox(formText("Static/Dynamic"), this);
    d->modeGroup->setObjectName(QStringLiteral("modeGroup"));
    d->verticalLayout->addWidget(d->modeGroup);
    d->gridLayout4 = new QGridLayout(d->modeGroup);
    d->gridLayout4->setObjectName(QStringLiteral("gridLayout_4"));
    d->modeTitleLabel = new QLabel(formText("Mode:"), d->modeGroup);
    d->modeTitleLabel->setObjectName(QStringLiteral("modeTitleLabel"));
    d->gridLayout4->addWidget(d->modeTitleLabel, 0, 0);
    d->modeCombo = new QComboBox(d->modeGroup);
    d->modeCombo->setObjectName(QStringLiteral("modeCombo"));
    d->gridLayout4->addWidget(d->modeCombo, 0, 1);

    for (const referenceMode_t mode : { referenceStaticKnown, referenceStaticUnknown, referenceDynamic })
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
    d->modeCombo->setCurrentIndex(text.isEmpty() ? -1 : d->modeCombo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

} // namespace corvel
