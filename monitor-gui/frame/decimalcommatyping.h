#pragma once

#include <QObject>

class QKeyEvent;
class QLineEdit;

namespace quelt_common_qt_gui
{

// A comma typed into a number field whose input mask has a decimal point is
// that point, as many keyboards and habits have it; the mask alone drops
// the comma without a word. The comma is sent on to the field as a typed
// point, so that the field, and whatever else watches its keys, does with
// it exactly what it does with a point. Fields without a mask, or whose mask
// has no point, are left to refuse the comma.
class decimalCommaTyping_t : public QObject
{
public:
    // Watches `text`, which owns the watcher. For number fields only: the
    // points of an address mask are no decimal points.
    static void attach(QLineEdit *text);

    // Sends `key` to `text` as a typed point when it is a comma and the
    // field's mask has a point: true when it did, and the comma itself must
    // go no further. For watchers of their own that see the keys first.
    static bool typeAsPoint(QLineEdit *text, const QKeyEvent &key);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit decimalCommaTyping_t(QLineEdit *text);

    QLineEdit *m_text;
};

} // namespace quelt_common_qt_gui
