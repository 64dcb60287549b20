#pragma once

#include <QString>
#include <QTextStream>

namespace quelt_common_qt_gui
{

namespace detail
{
// Holds the buffer so that it exists before the stream that writes into it.
struct errorTextBuffer_t {
    QString collected;
};
} // namespace detail

// Collects error lines through the stream operators and shows them all in
// one warning box.
class errorText_t : private detail::errorTextBuffer_t, public QTextStream
{
public:
    static const QString defaultTitle;

    errorText_t();

    // True while nothing has been written.
    bool isEmpty();
    void setCustomTitle(const QString &title);
    QString customTitle() const;

    // Shows the collected text in a warning box that deletes itself when
    // closed, and returns at once; does nothing while the text is empty.
    // The text is kept.
    void report();

private:
    QString m_customTitle;
};

} // namespace quelt_common_qt_gui
