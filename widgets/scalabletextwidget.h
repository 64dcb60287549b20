#pragma once

#include <QString>
#include <QWidget>

#include <memory>

namespace zorvcommon_qt_gui
{

// Shows one text centred, in the largest point size at which it still fits
// the widget.
class scalableTextWidget_t : public QWidget
{
    Q_OBJECT

public:
    explicit scalableTextWidget_t(QWidget *parent = nullptr);
    ~scalableTextWidget_t() override;

public slots:
    void setText(QString text);

protected slots:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void fitFont();

    struct private_t;
    std::unique_ptr<private_t> d;
};

} // namespace zorvcommon_qt_gui
