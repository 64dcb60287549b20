#include "processing/gui/deviceheadingsettingswidget.h"

#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <cmath>

namespace corvel {

namespace {

QString formText(const char* text)
{
    return QCoreApplication::translate("deviceHeadingSettingsWidget", text);
}

} // namespace

struct deviceHeadingSettingsWidget_t::private_t {
    QVBoxLayout* verticalLayout = nullptr;
    QGroupBox* headingGroup = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QLabel* headingTitleLabel = nullptr;
    QDoubleSpinBox* doubleSpinBox = nullptr;
};

deviceHeadingSettingsWidget_t::deviceHeadingSettingsWidget_t(QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<private_t>())
{
    setObjectName(QStringLiteral("deviceHeadingSettingsWidget"));
    resize(400, 74);
    setWindowTitle(formText("Form"));

    d->verticalLayout = new QVBoxLayout(this);
    d->verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    d->verticalLayout->setContentsMargins(0, 0, 0, 0);
    d->headingGroup = new QGroupBox(formText("Reference Heading"), this);
    d->headingGroup->setObjectName(QStringLiteral("headingGroup"));
    d->verticalLayout->addWidget(d->headingGroup);
    d->horizontalLayout = new QHBoxLayout(d->headingGroup);
    d->horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    d->headingTitleLabel = new QLabel(formText("Heading:"), d->headingGroup);
    d->headingTitleLabel->setObjectName(QStringLiteral("headingTitleLabel"));
    d->headingTitleLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    d->horizontalLayout->addWidget(d->headingTitleLabel);
    d->doubleSpinBox = new QDoubleSpinBox(d->headingGroup);
    d->doubleSpinBox->setObjectName(QStringLiteral("doubleSpinBox"));
    d->doubleSpinBox->setDecimals(2);
    d->doubleSpinBox->setRange(0.0, 359.99);
    d->horizontalLayout->addWidget(d->doubleSpinBox);
}

deviceHeadingSettingsWidget_t::~deviceHeadingSettingsWidget_t() = default;

deviceHeadingSettings_t deviceHeadingSettingsWidget_t::getSettings() const
{
    deviceHeadingSettings_t settings;
    settings.heading = d->doubleSpinBox->value() * M_PI / 180.0;
    return settings;
}

void deviceHeadingSettingsWidget_t::setSettings(const deviceHeadingSettings_t& settings)
{
    d->doubleSpinBox->setValue(settings.heading * 180.0 / M_PI);
}

} // namespace corvel
