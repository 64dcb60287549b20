#pragma once

#include <QWidget>

#include <memory>

namespace zorvcommon_qt_gui
{

class coordFormatSelector_t;

// Entry of one geographic coordinate: a masked line edit with the magnitude,
// a combo box with the hemisphere letter and an optional format selector.
// Angles cross the interface in radians, south and west negative.
class latLonEditor_t : public QWidget
{
    Q_OBJECT

public:
    enum latLonMode_t { LATITUDE = 0, LONGITUDE = 1 };
    // Also the printer's format and the index of the format selector.
    enum coordFormat_t { DEGREES = 0, DEGREES_MINUTES = 1, DEGREES_MINUTES_SECONDS = 2 };
    Q_ENUM(coordFormat_t)

    ~latLonEditor_t() override;

    // False, with `radians` untouched, while the text does not parse.
    bool value(double &radians) const;
    coordFormat_t selectedFormat() const;

    // Lets `selector` drive this editor's format; when bidirectional, a
    // change of this editor's format also moves `selector`.
    void connectFormatSelector(coordFormatSelector_t *selector, bool bidirectional);

    // Applies the current format to printer, own selector, validator and mask.
    void initialize();

public slots:
    void setValue(double radians);
    // Refused while the text does not parse, since the angle would be lost.
    void setCoordinateFormat(zorvcommon_qt_gui::latLonEditor_t::coordFormat_t format);
    void showFormatSelector(bool show = true);

signals:
    void valueChanged(double value);
    void valueValidityChanged(bool valid);

protected:
    latLonEditor_t(latLonMode_t mode, QWidget *parent);

private slots:
    void handleValueChanged();
    void handleFormatCBChanged(int index);

private:
    struct private_t;
    std::unique_ptr<private_t> d;
};

class latitudeEditor_t : public latLonEditor_t
{
    Q_OBJECT

public:
    explicit latitudeEditor_t(QWidget *parent = nullptr);
};

class longitudeEditor_t : public latLonEditor_t
{
    Q_OBJECT

public:
    explicit longitudeEditor_t(QWidget *parent = nullptr);
};

} // namespace zorvcommon_qt_gui
