#pragma once

#include <QDoubleSpinBox>

namespace corvel
{

// A heading in degrees, 0 to 359.99 with two decimals. A typed 360 is a
// full turn, north: the box reads it as 0 and shows 0.00 once the typing is
// done. Without this the box's range would refuse the last key of "360"
// and keep 36.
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
