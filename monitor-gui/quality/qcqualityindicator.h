#pragma once

#include "devicelink/model/quality.h"

#include <QObject>

#include <memory>

class QGroupBox;
class QLabel;

namespace quelt_common_qt_gui
{

// The quality class of a QC band: 0 and 1 bad, 2 and 3 warn, 4 and 5 good,
// anything else (negative bands included) none.
quelt_common_qt::quality_t qcBandQuality(int band);

// One QC indicator: shows a band as a number on a label and colours a group
// box with the band's quality class, alternating with a second quality while
// the blink state is on. The label and the group box belong to a form.
class qcQualityIndicator_t : public QObject
{
    Q_OBJECT

public:
    explicit qcQualityIndicator_t(QObject *parent = nullptr);
    ~qcQualityIndicator_t() override;

    // Neither is owned; the box is restyled at once.
    void setUi(QGroupBox *groupBox, QLabel *label);
    QGroupBox *groupBox() const;
    QLabel *label() const;

    // A negative band shows "--" with no quality; the band value is kept.
    void setBand(int band);
    bool bandValid() const;
    int band() const;
    // The class of the band; none while the band is not valid.
    quelt_common_qt::quality_t quality() const;

    void setBlinkQuality(quelt_common_qt::quality_t quality);
    quelt_common_qt::quality_t blinkQuality() const;
    void setBlinkState(bool state);
    bool blinkState() const;
    // The blink quality while the blink state is on, else the quality.
    quelt_common_qt::quality_t displayedQuality() const;

    // No band, no quality, no blink quality; the blink state stays.
    void clear();

    // Each indicator moves to the other's box and label; the boxes stay in
    // place and exchange their titles.
    void swapUi(qcQualityIndicator_t &other);

private:
    void redisplay();
    void updateQuality();

    struct private_t;
    std::unique_ptr<private_t> d;
};

} // namespace quelt_common_qt_gui
