#pragma once

#include <QDialog>
#include <QKeySequence>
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

signals:
    // A key that the notice took from the user: it has the keyboard while
    // it is shown, and keys typed meanwhile still reach it after it closed.
    // Its owner may act on them once it is done (Escape is not taken).
    void keyTaken(const QKeySequence &key_);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void placeCentredIn(const QRect &area);

    struct private_t;
    std::unique_ptr<private_t> d;
};

} // namespace corvel
