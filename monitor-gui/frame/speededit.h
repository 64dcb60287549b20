#pragma once

#include "devicelink/helpers/units.h"

#include <QString>
#include <QWidget>

#include <memory>

namespace quelt_common_qt_gui
{

// Edits a speed (never negative) in knots, metres per second, kilometres
// per hour or miles per hour, typed into a zero-padded input mask of
// `wholeDigits` digits, a point and `precision` decimals, with or without
// its leading zeros. Changing the unit converts the shown number.
class speedEdit_t : public QWidget
{
    Q_OBJECT

public:
    static const unsigned defaultWholeDigits = 3;
    static const unsigned defaultPrecision = 2;

    explicit speedEdit_t(QWidget *parent = nullptr);
    ~speedEdit_t() override;

    // The shown value in the current unit.
    double speed() const;
    double metersPerSecond() const;

    quelt_common_qt::speedUnit_t unit() const;
    unsigned wholeDigits() const;
    unsigned precision() const;
    // A hint for an on-screen keypad.
    void setKeypadPrompt(QString prompt);

public slots:
    // Ignores a negative value.
    void setSpeed(double value, quelt_common_qt::speedUnit_t unit);
    // Ignores a unit outside the chooser's items.
    void setUnit(quelt_common_qt::speedUnit_t unit);
    void setWholeDigits(unsigned wholeDigits);
    void setPrecision(unsigned precision);

signals:
    void unitChanged(quelt_common_qt::speedUnit_t unit_);

private slots:
    void changeUnit(int index);

private:
    void applyMask();

    struct private_t;
    std::unique_ptr<private_t> d;
};

} // namespace quelt_common_qt_gui
