#pragma once

#include <QDoubleSpinBox>

namespace corvel
{

// A heading in degrees, 0 to 359.99 with two decimals. A typed 360 is a
// full turn, north: the box reads it as 0 and shows 0.00 once the typing is
// done. Without this the box's range would refuse the last key of "360"
// and keep 36.
//
// The box types as the program's other number entries: the heading is
// selected when the box is tabbed or clicked into from another field, so
// that the number typed replaces it (a spin box alone puts the cursor where
// the click was and refuses the keys that would make no heading there); a
// point and a comma are both the decimal point and the heading is shown
// with a point, whatever the user's locale, as the height beside it is
// (the locale alone would read a typed point as a thousands separator);
// blanks around a pasted number are ignored.
class headingSpinBox_t : public QDoubleSpinBox
{
public:
    explicit headingSpinBox_t(QWidget *parent = nullptr);

    QValidator::State validate(QString &text, int &pos) const override;
    double valueFromText(const QString &text) const override;

private:
    // "360", with up to the box's decimals of zeros after a point.
    bool isFullTurn(const QString &text) const;
};

} // namespace corvel
