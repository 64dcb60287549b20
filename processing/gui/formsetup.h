#pragma once

#include <QString>

class QVBoxLayout;
class QWidget;

namespace corvel
{

// Helpers of the settings forms, which are built in code with the object
// names and texts a form file would give them.
namespace formSetup
{

// Gives the form its object name, initial size and the title "Form", and a
// vertical layout "verticalLayout" without margins, which it returns.
QVBoxLayout *begin(QWidget *form, const char *name, int width, int height);

// A text of the form, translated in the form's own context.
QString text(const QWidget *form, const char *text);

template <typename W> W *named(W *widget, const char *name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

} // namespace formSetup

} // namespace corvel
