/*
 * Edits a time-dependent Helmert shift in two group boxes, each filled by its own helmertFields_t:
 * one for the static values, one for the rates, with the epoch below the rates. setConfig()
 * spreads a configuration over these parts and config() gathers them into a new one. The epoch
 * passes through a date field that shows only the year, so it comes back as a whole number.
 */
#include "geodesy/ui-plugin/htdpdatumui.h"

#include "geodesy/config/htdpconfig.h"
#include "geodesy/ui-plugin/helmertfields.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

#include <cmath>

namespace zorvgeodesy
{
namespace gui
{

namespace
{
const char *const FormName = "htdpDatumEditor";
}

// Members are built in the order declared here, so the group boxes must stay ahead of the fields
// and epoch widgets that take them as parents.
struct htdpDatumUI_t::form_t {
    QGridLayout *layout;
    QGroupBox *staticGroup;
    QGroupBox *rateGroup;
    helmertFields_t staticFields;
    // The prefix "htdp" keeps the object names apart: translationX is the static field,
    // htdpTranslationX its rate.
    helmertFields_t rateFields;
    QLabel *epochLabel;
    QDateEdit *epochDateEdit;

    explicit form_t(QWidget *editor)
        : layout(new QGridLayout(editor)), staticGroup(new QGroupBox(editor)),
          rateGroup(new QGroupBox(editor)), staticFields(staticGroup, FormName),
          rateFields(rateGroup, FormName, "htdp"), epochLabel(new QLabel(rateGroup)),
          epochDateEdit(new QDateEdit(rateGroup))
    {
        layout->setObjectName(QStringLiteral("gridLayout"));
        staticGroup->setObjectName(QStringLiteral("staticGroupBox"));
        staticGroup->setTitle(QCoreApplication::translate(FormName, "Static"));
        auto *staticLayout = new QGridLayout(staticGroup);
        staticFields.addRowsTo(staticLayout);

        rateGroup->setObjectName(QStringLiteral("timeDependentGroupBox"));
        rateGroup->setTitle(QCoreApplication::translate(FormName, "Time-Dependent"));
        auto *rateLayout = new QGridLayout(rateGroup);
        rateFields.addRowsTo(rateLayout);

        epochLabel->setObjectName(QStringLiteral("epochLabel"));
        epochLabel->setText(QCoreApplication::translate(FormName, "Epoch"));
        epochLabel->setBuddy(epochDateEdit);
        epochDateEdit->setObjectName(QStringLiteral("epochDateEdit"));
        epochDateEdit->setDisplayFormat(QStringLiteral("yyyy"));
        epochDateEdit->setDate(QDate(2000, 1, 1));
        // addRowsTo() has filled rows 0 to 6, so RowCount, 7, is the first free one.
        rateLayout->addWidget(epochLabel, helmertFields_t::RowCount, 0);
        rateLayout->addWidget(epochDateEdit, helmertFields_t::RowCount, 1);

        layout->addWidget(staticGroup, 0, 0);
        layout->addWidget(rateGroup, 1, 0);
    }
};

htdpDatumUI_t::htdpDatumUI_t() : datumUI_t(nullptr)
{
    setObjectName(QString::fromLatin1(FormName));
    ui = std::make_unique<form_t>(this);
    setWindowTitle(QCoreApplication::translate(FormName, "Custom Datum Editor"));
}

htdpDatumUI_t::~htdpDatumUI_t() = default;

void htdpDatumUI_t::setConfig(const datumConfig_t &config)
{
    const auto &htdp = dynamic_cast<const htdpConfig_t &>(config);
    ui->staticFields.setValues(helmertValuesOf(htdp));
    ui->rateFields.setValues({htdp.htdpTranslationX(), htdp.htdpTranslationY(), htdp.htdpTranslationZ(),
                              htdp.htdpRotationX(), htdp.htdpRotationY(), htdp.htdpRotationZ(),
                              htdp.htdpScaleFactor()});

    // Checked before the conversion to int, which is undefined for a value
    // out of its range; QDate knows no year beyond these either way.
    const double year = std::trunc(htdp.epoch());
    // An infinite or NaN epoch stops here, as does one beyond a million years, and the date field
    // keeps its date.
    if (std::isfinite(year) && std::fabs(year) <= 1000000.0) {
        // An epoch of 2010.75 was cut to 2010 and becomes 1 January 2010.
        const QDate date(static_cast<int>(year), 1, 1);
        if (date.isValid())
            ui->epochDateEdit->setDate(date);
    }
}

QSharedPointer<datumConfig_t> htdpDatumUI_t::config() const
{
    auto config = QSharedPointer<htdpConfig_t>::create();
    setHelmertValues(*config, ui->staticFields.values());
    // Same order as in setConfig(): translations, rotations, scale. values() has already turned
    // the rotation rates back into radians.
    const helmertValues_t rates = ui->rateFields.values();
    config->setTimeDepTranslation(rates[0], rates[1], rates[2]);
    config->setTimeDepRotation(rates[3], rates[4], rates[5]);
    config->setTimeDepScaleFactor(rates[6]);
    config->setEpoch(static_cast<double>(ui->epochDateEdit->date().year()));
    return config;
}

bool htdpDatumUI_t::isValid() const
{
    return true;
}

} // namespace gui
} // namespace zorvgeodesy
