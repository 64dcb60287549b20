/*
 * Builds a modal window that puts the settings form above an OK and Cancel row. The buttons merely
 * close the dialog with a result; the form keeps its contents, so the owner reaches it through
 * configWidget() before and after running the dialog.
 */
#include "monitor-gui/displays/messages/rawmsgviewconfigdialog.h"

#include "monitor-gui/displays/messages/rawmsgviewconfigwidget.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace quelt_common_qt_gui
{

rawMsgViewConfigDialog_t::rawMsgViewConfigDialog_t(QWidget *parent) : QDialog(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("rawMsgViewConfigDialog"));
    resize(462, 299);
    setModal(true);
    setWindowTitle(QCoreApplication::translate("rawMsgViewConfigDialog", "Raw Message Viewer Settings"));

    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setContentsMargins(0, 0, 0, 0);

    auto *formBox = new QGroupBox(this);
    formBox->setObjectName(QStringLiteral("groupBox"));
    auto *formLayout = new QVBoxLayout(formBox);
    // The form belongs to the dialog through its parent, so the pointer from configWidget() is
    // valid as long as the dialog lives.
    m_configWidget = new rawMsgViewConfigWidget_t(formBox);
    m_configWidget->setObjectName(QStringLiteral("configWidget"));
    formLayout->addWidget(m_configWidget);
    // The stretch of 1 gives the form the extra height when the dialog grows; the button row keeps
    // its size.
    layout->addWidget(formBox, 1);

    auto *buttonBox = new QGroupBox(this);
    buttonBox->setObjectName(QStringLiteral("groupBox_2"));
    auto *buttonLayout = new QHBoxLayout(buttonBox);
    auto *buttons =
        new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, buttonBox);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    buttonLayout->addWidget(buttons);
    layout->addWidget(buttonBox);

    // Both slots hide the dialog and set its result. After a cancel the form still holds the
    // edited values, so the owner has to check the result before reading them.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

rawMsgViewConfigDialog_t::~rawMsgViewConfigDialog_t() = default;

rawMsgViewConfigWidget_t *rawMsgViewConfigDialog_t::configWidget() const
{
    return m_configWidget;
}

} // namespace quelt_common_qt_gui
