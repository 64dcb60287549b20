/*
 * Offers three coordinate formats in a combo box and reports the choice through
 * selectionChanged(). A user's pick and a programmatic changeSelection() both move the combo
 * index, and the index handler turns it back into a format. The index itself is the format's
 * number, so no lookup table exists.
 */
#include "widgets/coordformatselector.h"

#include <QComboBox>
#include <QHBoxLayout>

namespace zorvcommon_qt_gui
{

const QString &coordFormatSelector_t::degreesLabel()
{
    static const QString label = QStringLiteral("DD\u00b0");
    return label;
}

const QString &coordFormatSelector_t::degreesMinutesLabel()
{
    static const QString label = QStringLiteral("DD\u00b0MM'");
    return label;
}

const QString &coordFormatSelector_t::degreesMinutesSecondsLabel()
{
    static const QString label = QStringLiteral("DD\u00b0MM'SS\"");
    return label;
}

coordFormatSelector_t::coordFormatSelector_t(QWidget *parent)
    : QWidget(parent), comboBox_(new QComboBox(this))
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(comboBox_);
    // The items must be added in the order of coordFormat_t: index 1 has to be DEGREES_MINUTES,
    // because indexes and formats are converted by a plain cast.
    comboBox_->addItem(degreesLabel());
    comboBox_->addItem(degreesMinutesLabel());
    comboBox_->addItem(degreesMinutesSecondsLabel());
    comboBox_->setCurrentIndex(latLonEditor_t::DEGREES_MINUTES);
    // Connected only now, so that construction emits nothing.
    connect(comboBox_, &QComboBox::currentIndexChanged, this,
            &coordFormatSelector_t::handleCurrentIndexChanged);
}

void coordFormatSelector_t::changeSelection(latLonEditor_t::coordFormat_t format)
{
    if (comboBox_->currentIndex() == format)
        return;
    // The index change announces itself; the second announcement is
    // harmless, since followers ignore a format they already have.
    comboBox_->setCurrentIndex(format);
    emit selectionChanged(format);
}

void coordFormatSelector_t::handleCurrentIndexChanged(int index)
{
    // A combo box reports -1 when it has no current item, which matches no format.
    if (index < 0)
        return;
    emit selectionChanged(static_cast<latLonEditor_t::coordFormat_t>(index));
}

} // namespace zorvcommon_qt_gui
