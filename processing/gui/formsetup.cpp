/*
 * Gives a form built in code its common start. begin() sets the object name before it asks for the
 * title, because text() takes the translation context from that name.
 */
#include "processing/gui/formsetup.h"

#include <QCoreApplication>
#include <QVBoxLayout>
#include <QWidget>

namespace corvel
{
namespace formSetup
{

QVBoxLayout *begin(QWidget *form, const char *name, int width, int height)
{
    form->setObjectName(QString::fromLatin1(name));
    form->resize(width, height);
    form->setWindowTitle(text(form, "Form"));
    auto *layout = named(new QVBoxLayout(form), "verticalLayout");
    layout->setContentsMargins(0, 0, 0, 0);
    return layout;
}

QString text(const QWidget *form, const char *text)
{
    return QCoreApplication::translate(form->objectName().toLatin1().constData(), text);
}

} // namespace formSetup
} // namespace corvel
