/*
 * Turns a band number into a quality and shows both, the number in a label and the quality on a
 * group box through the style marker. Changes to the band go through redisplay, which writes the
 * label and then calls updateQuality; blink changes call updateQuality alone, as they leave the
 * text as it is. The group box and label can be swapped with another indicator, while band and
 * qualities stay with this one.
 */
#include "monitor-gui/quality/qcqualityindicator.h"

#include "devicelink/helpers/constants.h"
#include "monitor-gui/quality/widgetquality.h"

#include <QGroupBox>
#include <QLabel>

#include <utility>

namespace quelt_common_qt_gui
{

// Band 3 gives warn and band 5 gives good; 6 and above, like negative bands, give none.
quelt_common_qt::quality_t qcBandQuality(int band)
{
    switch (band) {
    case 0:
    case 1:
        return quelt_common_qt::bad;
    case 2:
    case 3:
        return quelt_common_qt::warn;
    case 4:
    case 5:
        return quelt_common_qt::good;
    default:
        return quelt_common_qt::none;
    }
}

struct qcQualityIndicator_t::private_t {
    QLabel *label = nullptr;
    QGroupBox *groupBox = nullptr;
    widgetQuality_t *styleMarker = nullptr;
    bool bandValid = false;
    // Meaningful only while bandValid is true; after a negative band or clear() it still holds the
    // last valid value.
    int band = 0;
    quelt_common_qt::quality_t quality = quelt_common_qt::none;
    quelt_common_qt::quality_t blinkQuality = quelt_common_qt::none;
    bool blinkState = false;
};

qcQualityIndicator_t::qcQualityIndicator_t(QObject *parent)
    : QObject(parent), d(std::make_unique<private_t>())
{
    d->styleMarker = new widgetQuality_t(this);
}

qcQualityIndicator_t::~qcQualityIndicator_t() = default;

void qcQualityIndicator_t::setUi(QGroupBox *groupBox, QLabel *label)
{
    d->groupBox = groupBox;
    d->label = label;
    d->styleMarker->setWidget(groupBox);
    // Only the marker is refreshed here; the label gets its text at the next setBand, clear or
    // swapUi.
    updateQuality();
}

QGroupBox *qcQualityIndicator_t::groupBox() const
{
    return d->groupBox;
}

QLabel *qcQualityIndicator_t::label() const
{
    return d->label;
}

void qcQualityIndicator_t::setBand(int band)
{
    if (band < 0) {
        d->bandValid = false;
        d->quality = quelt_common_qt::none;
    } else {
        d->band = band;
        d->bandValid = true;
        d->quality = qcBandQuality(band);
    }
    redisplay();
}

bool qcQualityIndicator_t::bandValid() const
{
    return d->bandValid;
}

int qcQualityIndicator_t::band() const
{
    return d->band;
}

quelt_common_qt::quality_t qcQualityIndicator_t::quality() const
{
    return d->quality;
}

void qcQualityIndicator_t::setBlinkQuality(quelt_common_qt::quality_t quality)
{
    d->blinkQuality = quality;
    updateQuality();
}

quelt_common_qt::quality_t qcQualityIndicator_t::blinkQuality() const
{
    return d->blinkQuality;
}

void qcQualityIndicator_t::setBlinkState(bool state)
{
    d->blinkState = state;
    updateQuality();
}

bool qcQualityIndicator_t::blinkState() const
{
    return d->blinkState;
}

quelt_common_qt::quality_t qcQualityIndicator_t::displayedQuality() const
{
    // With quality good and blinkQuality bad, a toggling blink state shows good and bad in turn.
    return d->blinkState ? d->blinkQuality : d->quality;
}

// The blink state is left alone, so the indicator stays in step with others that are toggled
// together with it.
void qcQualityIndicator_t::clear()
{
    d->bandValid = false;
    d->quality = quelt_common_qt::none;
    d->blinkQuality = quelt_common_qt::none;
    redisplay();
}

void qcQualityIndicator_t::swapUi(qcQualityIndicator_t &other)
{
    if (&other == this)
        return;
    std::swap(d->groupBox, other.d->groupBox);
    std::swap(d->label, other.d->label);
    // The boxes keep their places in the form, so the titles follow the
    // indicators.
    if (d->groupBox && other.d->groupBox) {
        const QString title = d->groupBox->title();
        d->groupBox->setTitle(other.d->groupBox->title());
        other.d->groupBox->setTitle(title);
    }
    // The markers still hold the boxes from before the swap and have to be moved before the
    // redraw. Both indicators are then redrawn, since each now writes to the other's former label.
    d->styleMarker->setWidget(d->groupBox);
    other.d->styleMarker->setWidget(other.d->groupBox);
    redisplay();
    other.redisplay();
}

void qcQualityIndicator_t::redisplay()
{
    if (d->label)
        d->label->setText(d->bandValid ? QString::number(d->band) : quelt_common_qt::NoDataString);
    updateQuality();
}

void qcQualityIndicator_t::updateQuality()
{
    d->styleMarker->setQuality(displayedQuality());
}

} // namespace quelt_common_qt_gui
