#pragma once

#include <QString>

#include <memory>

class QWidget;

namespace zorvcommon_qt_gui
{

// An application's About box: a compiled-in HTML template filled with the
// application object's name, version and organisation and the caller's
// copyright years, followed by the caller's own text.
class aboutBox_t
{
public:
    explicit aboutBox_t(QWidget *parent = nullptr);
    ~aboutBox_t();
    aboutBox_t(const aboutBox_t &) = delete;
    aboutBox_t &operator=(const aboutBox_t &) = delete;

    void copyrightYears(const QString &years);
    void addText(const QString &text);
    // Modal: returns when the box is closed.
    void showAboutBox();

private:
    friend struct aboutBoxTestAccess;

    QString aboutText();
    QString title() const;
    // Where the template is read from; only the tests move it.
    void useTemplate(const QString &path);

    struct private_t;
    std::unique_ptr<private_t> d;
};

} // namespace zorvcommon_qt_gui
