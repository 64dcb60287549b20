/*
 * Stacks the QC settings form over an OK and Cancel box and turns those buttons into the dialog's
 * result. No threshold is read or written here, so entries typed before Cancel stay in the form
 * until it is loaded again.
 */
#include "monitor-gui/quality/qcsettingsdialog.h"

#include "monitor-gui/quality/qcsettingswidget.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace quelt_common_qt_gui
{

// These pointers do not own: the widgets are deleted through their Qt parents, not with this
// struct.
struct qcSettingsDialog_t::private_t {
    qcSettingsWidget_t *settingsWidget = nullptr;
    QDialogButtonBox *buttonBox = nullptr;
};

qcSettingsDialog_t::qcSettingsDialog_t(QWidget *parent) : QDialog(parent), d(std::make_unique<private_t>())
{
    setObjectName(QStringLiteral("qcSettingsDialog"));
    resize(669, 425);
    setWindowTitle(QCoreApplication::translate("qcSettingsDialog", "QC Settings"));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    d->settingsWidget = new qcSettingsWidget_t(this);
    d->settingsWidget->setObjectName(QStringLiteral("qcSettingsWidget"));
    d->settingsWidget->setFocusPolicy(Qt::TabFocus);
    layout->addWidget(d->settingsWidget);
    // The expanding spacer can take up spare height between the form and the buttons.
    layout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));

    auto *buttonsGroup = new QGroupBox(this);
    buttonsGroup->setObjectName(QStringLiteral("buttonsGroup"));
    auto *buttonsLayout = new QVBoxLayout(buttonsGroup);
    d->buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, buttonsGroup);
    d->buttonBox->setObjectName(QStringLiteral("buttonBox"));
    buttonsLayout->addWidget(d->buttonBox);
    layout->addWidget(buttonsGroup);

    setTabOrder(d->buttonBox, d->settingsWidget);
    connect(d->buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(d->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

// Defaulted here, where private_t is complete, because unique_ptr needs the full type to delete
// it.
qcSettingsDialog_t::~qcSettingsDialog_t() = default;

qcSettingsWidget_t *qcSettingsDialog_t::settingsWidget() const
{
    return d->settingsWidget;
}

} // namespace quelt_common_qt_gui
