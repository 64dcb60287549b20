/*
 * Pairs a device type combo box with a data file field and lets the file name steer the type. Each
 * change of the field's text, typed or set by the file dialog, first lets the suffix pick a combo
 * entry and then emits inputPathChanged. A change of the combo's index goes through
 * updateDeviceType, which reports it only when the type id differs from the stored one. The combo
 * is empty until setAppType fills it, so a suffix can select a type only after that call.
 */
#include "processing/app/inputselectwidget.h"

#include "monitor-gui/frame/dragndroplineedit.h"
#include "processing/app/devicestore.h"
#include "processing/core/deviceinfo.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace corvel
{

struct inputSelectWidget_t::private_t {
    // The id last announced by deviceTypeChanged, kept apart from the combo so that
    // updateDeviceType can tell a new choice from a repeated one.
    QString deviceType;
    QComboBox *deviceTypeCombo = nullptr;
    quelt_common_qt_gui::dragNDropLineEdit_t *dataFileLineEdit = nullptr;
    QPushButton *browseButton = nullptr;

    void buildForm(inputSelectWidget_t *widget)
    {
        widget->setObjectName(QStringLiteral("inputSelectWidget"));
        widget->resize(364, 72);
        widget->setWindowTitle(tr("Form"));
        auto *grid = new QGridLayout(widget);
        grid->setObjectName(QStringLiteral("gridLayout"));
        grid->setContentsMargins(0, 0, 0, 0);

        auto *typeLabel = new QLabel(tr("Device Type:"), widget);
        typeLabel->setObjectName(QStringLiteral("deviceTypeTitleLabel"));
        grid->addWidget(typeLabel, 0, 0);
        deviceTypeCombo = new QComboBox(widget);
        deviceTypeCombo->setObjectName(QStringLiteral("deviceTypeCombo"));
        grid->addWidget(deviceTypeCombo, 0, 1);

        auto *fileLabel = new QLabel(tr("Data File:"), widget);
        fileLabel->setObjectName(QStringLiteral("dataFileTitleLabel"));
        grid->addWidget(fileLabel, 1, 0);
        dataFileLineEdit = new quelt_common_qt_gui::dragNDropLineEdit_t(widget);
        dataFileLineEdit->setObjectName(QStringLiteral("dataFileLineEdit"));
        grid->addWidget(dataFileLineEdit, 1, 1);
        browseButton = new QPushButton(tr("Browse"), widget);
        browseButton->setObjectName(QStringLiteral("browseButton"));
        grid->addWidget(browseButton, 1, 4);
    }

    // private_t is no QObject, so it brings its own tr; translations are found only under this
    // exact context string.
    static QString tr(const char *text) { return QCoreApplication::translate("inputSelectWidget", text); }
};

inputSelectWidget_t::inputSelectWidget_t(QWidget *parent) : QWidget(parent), d(new private_t)
{
    d->buildForm(this);
    connect(d->browseButton, &QPushButton::clicked, this, &inputSelectWidget_t::browseForFile);
    connect(d->deviceTypeCombo, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &inputSelectWidget_t::updateDeviceType);
    // Slots run in the order of their connection: a listener to inputPathChanged already reads the
    // device type that the new path selected.
    connect(d->dataFileLineEdit, &QLineEdit::textChanged, this,
            &inputSelectWidget_t::updateDeviceTypeFromFile);
    connect(d->dataFileLineEdit, &QLineEdit::textChanged, this, &inputSelectWidget_t::inputPathChanged);
    updateDeviceType();
}

inputSelectWidget_t::~inputSelectWidget_t() = default;

QString inputSelectWidget_t::inputPath() const
{
    return d->dataFileLineEdit->text();
}

QString inputSelectWidget_t::deviceType() const
{
    return d->deviceType;
}

void inputSelectWidget_t::setAppType(quelt_common_qt::procAppType_t appType)
{
    const deviceStore_t &store = deviceStore_t::instance();
    const QStringList types = store.deviceTypes(appType);
    // Refilling drops the earlier choice: clear() sets the index to -1, which reads as an empty
    // id, and the first item added, "Unknown", becomes current with an empty id too. If a type was
    // chosen before, listeners therefore get one deviceTypeChanged; otherwise none.
    d->deviceTypeCombo->clear();
    d->deviceTypeCombo->addItem(QStringLiteral("Unknown"), QString());
    for (const QString &type : types) {
        if (const deviceInfo_t *info = store.deviceInfo(type))
            d->deviceTypeCombo->addItem(info->displayName, info->typeId);
    }
}

void inputSelectWidget_t::updateDeviceType()
{
    const QString type = d->deviceTypeCombo->currentData().toString();
    if (type == d->deviceType)
        return;
    d->deviceType = type;
    emit deviceTypeChanged();
}

// Selects the first entry in combo order whose suffix matches: "run.DAT" yields "DAT", which
// matches a fileSuffix of "dat". Without a suffix or a match the current choice stays.
void inputSelectWidget_t::updateDeviceTypeFromFile()
{
    // The part after the last dot of the file name, not of a folder name.
    const QString suffix = QFileInfo(d->dataFileLineEdit->text()).suffix();
    if (suffix.isEmpty())
        return;
    const deviceStore_t &store = deviceStore_t::instance();
    for (int i = 0; i < d->deviceTypeCombo->count(); ++i) {
        const deviceInfo_t *info = store.deviceInfo(d->deviceTypeCombo->itemData(i).toString());
        if (info && suffix.compare(info->fileSuffix, Qt::CaseInsensitive) == 0) {
            d->deviceTypeCombo->setCurrentIndex(i);
            return;
        }
    }
}

void inputSelectWidget_t::browseForFile()
{
    const QString file = QFileDialog::getOpenFileName(this, QStringLiteral("Load Data File"),
                                                      QDir::currentPath(), QStringLiteral("All Files (*)"));
    if (file.isEmpty())
        return;
    // Changes the working directory of the whole process: the next dialog opens in this folder,
    // and relative paths resolve from it.
    QDir::setCurrent(QFileInfo(file).absolutePath());
    d->dataFileLineEdit->setText(file);
}

} // namespace corvel
