#pragma once

#include "devicelink/helpers/units.h"

#include <QString>
#include <QWidget>

#include <memory>

namespace quelt_common_qt_gui
{

// Edits a signed distance in metres or US survey feet. The number is typed
// into a zero-padded input mask of `width` characters with `precision`
// decimals, with or without its leading zeros; the sign has its own chooser,
// which a "-" or "+" typed with the number sets too.
// Changing the unit converts the shown number, so the distance stays the
// same: the distance given is held exactly while its number is shown, so
// that switching the unit any number of times never moves it.
class distanceEdit_t : public QWidget
{
    Q_OBJECT

public:
    static const unsigned defaultWidth = 8;
    static const unsigned defaultPrecision = 2;

    explicit distanceEdit_t(QWidget *parent = nullptr);
    ~distanceEdit_t() override;

    // The shown value in the current unit, negative when the sign is "-".
    double distance() const;
    double meters() const;

    quelt_common_qt::distanceUnit_t unit() const;
    bool allowNegative() const;
    unsigned width() const;
    unsigned precision() const;
    // A hint for an on-screen keypad.
    void setKeypadPrompt(QString prompt);

public slots:
    void setDistance(double value, quelt_common_qt::distanceUnit_t unit);
    // Ignores a unit outside the chooser's items.
    void setUnit(quelt_common_qt::distanceUnit_t unit);
    void allowNegative(bool allow);
    void setWidth(unsigned width);
    void setPrecision(unsigned precision);

signals:
    void unitChanged(quelt_common_qt::distanceUnit_t unit_);

private slots:
    void changeUnit(int index);

private:
    void applyMask();

    struct private_t;
    std::unique_ptr<private_t> d;
};

} // namespace quelt_common_qt_gui
