#pragma once

#include <QFrame>
#include <QPixmap>

#include <memory>

namespace zorvcommon_qt_gui
{

// A frame that shows a picture scaled to fit inside it, keeping its aspect
// ratio, centred.
class imageFrame_t : public QFrame
{
    Q_OBJECT

public:
    explicit imageFrame_t(QWidget *parent = nullptr);
    ~imageFrame_t() override;

    void setPixmap(const QPixmap &pixmap);
    const QPixmap *pixmap() const;

    // The height that shows the whole picture at this width; -1 (no
    // preference) without a picture.
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void scalePixmap();

    struct private_t;
    std::unique_ptr<private_t> d;
};

} // namespace zorvcommon_qt_gui
