#pragma once

#include <QDialog>
#include <QPoint>
#include <QString>

#include <memory>

class QRect;
class QSize;

namespace corvel
{

// A modal notice shown while the application is busy. The user cannot close
// it; its owner shows it with a text and closes it when the work is done.
class dlgBusy_t : public QDialog
{
    Q_OBJECT

public:
    // Without a centre widget the notice sits in the middle of the primary
    // screen; with one it is centred over that widget at every show.
    explicit dlgBusy_t(QWidget *centre = nullptr);
    ~dlgBusy_t() override;

    // The top-left corner that centres a box of that size in the area.
    static QPoint centredTopLeft(const QRect &area, const QSize &size);

public slots:
    // Shows the notice with the text and paints it before returning.
    void showWithText(QString text_);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void placeCentredIn(const QRect &area);

    struct private_t;
    std::unique_ptr<private_t> d;
};

} // namespace corvel
