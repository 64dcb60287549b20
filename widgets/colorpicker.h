#pragma once

#include <QColor>
#include <QToolButton>

#include <memory>

namespace zorvcommon_qt_gui
{

// A tool button that shows the selected colour as its icon; a click opens
// the standard colour dialog to pick another one.
class colorPicker_t : public QToolButton
{
    Q_OBJECT

public:
    // Starts with red.
    explicit colorPicker_t(QWidget *parent = nullptr);
    // An invalid colour shows no icon until a colour is chosen.
    explicit colorPicker_t(const QColor &color, QWidget *parent = nullptr);
    ~colorPicker_t() override;

    // Setting the colour already selected changes nothing and emits nothing.
    void selectedColor(const QColor &color);
    QColor selectedColor() const;

signals:
    void selectedColorChanged(QColor color_);

private slots:
    void selectColor();

private:
    struct private_t;
    std::unique_ptr<private_t> d;
};

} // namespace zorvcommon_qt_gui
