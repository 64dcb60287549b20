#include "processing/gui/devicepositionsettingswidget.h"

#include "monitor-gui/frame/angleedit.h"
#include "monitor-gui/frame/distanceedit.h"
#include "processing/gui/formsetup.h"
#include "processing/gui/stationsfile.h"

#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <cfloat>
#include <cmath>

namespace corvel
{

using formSetup::named;
using quelt_common_qt::distanceUnitMeter;

namespace
{

QString &defaultFile()
{
    static QString file;
    return file;
}

QString &sharedFile()
{
    static QString file;
    return file;
}

// Room for a usual station name; longer ones scroll in the entry.
constexpr int StationNameColumns = 16;

bool isShowablePosition(const zorvgeodesy::coordLLE_t &position)
{
    const double latitude = position.latitude();
    const double longitude = position.longitude();
    const double height = position.elevation();
    // The comparisons also fail for NaN.
    return latitude >= -M_PI / 2.0 && latitude <= M_PI / 2.0 && longitude >= -M_PI && longitude <= M_PI &&
           height != DBL_MAX && std::isfinite(height);
}

} // namespace

struct devicePositionSettingsWidget_t::private_t {
    QComboBox *stationCombo = nullptr;
    QPushButton *saveStationButton = nullptr;
    QPushButton *deleteStationButton = nullptr;
    quelt_common_qt_gui::latitudeEdit_t *latitudeEdit = nullptr;
    quelt_common_qt_gui::longitudeEdit_t *longitudeEdit = nullptr;
    quelt_common_qt_gui::distanceEdit_t *heightEdit = nullptr;

    QString stationsFile;
    stationTable_t stations;
    // The lines of the file that are no station (notes, lines of an older
    // version or written by hand, a station's line that a later line of its
    // name replaced), written back as they stand, and the way the file was
    // written.
    QByteArray otherLines;
    stationsFile::textForm_t textForm;

    void buildForm(QWidget *form);
    QString enteredName() const { return stationsFile::stationName(stationCombo->currentText()); }
    bool entriesHold(const stationPosition_t &station) const;
};

// The entries hold the position a picked station gave them, exactly, while
// they show what picking it showed, in whatever notation or unit they have
// been switched to since. A position typed over it is another place, also
// one step of the shown digits away from a saved position that has more
// digits than the entries show (5.56 typed over 5.55 shown for 5.5550).
bool devicePositionSettingsWidget_t::private_t::entriesHold(const stationPosition_t &station) const
{
    const double angleTolerance = 1e-9 * M_PI / 180.0;
    const double heightTolerance = 1e-4;
    return std::fabs(latitudeEdit->radians() - station.latitude) < angleTolerance &&
           std::fabs(longitudeEdit->radians() - station.longitude) < angleTolerance &&
           std::fabs(heightEdit->meters() - station.height) < heightTolerance;
}

void devicePositionSettingsWidget_t::private_t::buildForm(QWidget *form)
{
    QVBoxLayout *verticalLayout = formSetup::begin(form, "devicePositionSettingsWidget", 428, 230);
    const auto formText = [form](const char *text) { return formSetup::text(form, text); };

    auto *stationsGroup = named(new QGroupBox(formText("Stations"), form), "stationsGroup");
    verticalLayout->addWidget(stationsGroup);
    auto *gridLayout3 = named(new QGridLayout(stationsGroup), "gridLayout_3");
    gridLayout3->addWidget(named(new QLabel(formText("Station:"), stationsGroup), "stationTitleLabel"), 0, 0);
    stationCombo = named(new QComboBox(stationsGroup), "stationCombo");
    stationCombo->setEditable(true);
    // Names join the list only through Save, so that the list and the table
    // of stations always hold the same names.
    stationCombo->setInsertPolicy(QComboBox::NoInsert);
    // The form's width does not follow the longest name of the file.
    stationCombo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    stationCombo->setMinimumContentsLength(StationNameColumns);
    gridLayout3->addWidget(stationCombo, 0, 1);
    auto *horizontalLayout = named(new QHBoxLayout(), "horizontalLayout");
    horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    saveStationButton = named(new QPushButton(formText("Save"), stationsGroup), "saveStationButton");
    horizontalLayout->addWidget(saveStationButton);
    deleteStationButton = named(new QPushButton(formText("Delete"), stationsGroup), "deleteStationButton");
    horizontalLayout->addWidget(deleteStationButton);
    gridLayout3->addLayout(horizontalLayout, 1, 0, 1, 2);

    auto *refPosGroup = named(new QGroupBox(formText("Reference Position"), form), "refPosGroup");
    verticalLayout->addWidget(refPosGroup);
    auto *gridLayout5 = named(new QGridLayout(refPosGroup), "gridLayout_5");
    gridLayout5->addWidget(named(new QLabel(formText("Latitude:"), refPosGroup), "refLatTitleLabel"), 0, 0);
    latitudeEdit = named(new quelt_common_qt_gui::latitudeEdit_t(refPosGroup), "latitudeEdit");
    latitudeEdit->setFocusPolicy(Qt::TabFocus);
    gridLayout5->addWidget(latitudeEdit, 0, 1);
    gridLayout5->addWidget(named(new QLabel(formText("Longitude:"), refPosGroup), "refLonTitleLabel"), 1, 0);
    longitudeEdit = named(new quelt_common_qt_gui::longitudeEdit_t(refPosGroup), "longitudeEdit");
    longitudeEdit->setFocusPolicy(Qt::TabFocus);
    gridLayout5->addWidget(longitudeEdit, 1, 1);
    gridLayout5->addWidget(named(new QLabel(formText("Height:"), refPosGroup), "refHeightTitleLabel"), 2, 0);
    heightEdit = named(new quelt_common_qt_gui::distanceEdit_t(refPosGroup), "heightEdit");
    heightEdit->setFocusPolicy(Qt::TabFocus);
    gridLayout5->addWidget(heightEdit, 2, 1);
}

devicePositionSettingsWidget_t::devicePositionSettingsWidget_t(QWidget *parent)
    : QWidget(parent), d(std::make_unique<private_t>())
{
    d->buildForm(this);
    connect(d->saveStationButton, &QPushButton::clicked, this, &devicePositionSettingsWidget_t::saveStation);
    connect(d->deleteStationButton, &QPushButton::clicked, this,
            &devicePositionSettingsWidget_t::deleteSelectedStation);
    connect(d->stationCombo, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &devicePositionSettingsWidget_t::updateSelectedStation);
    // Save lists a name without making it current, so the entry still
    // current may show another station's position; picking that entry
    // changes no index. The user's pick shows its station whatever the
    // index did.
    connect(d->stationCombo, &QComboBox::activated, this,
            &devicePositionSettingsWidget_t::updateSelectedStation);
    clearStations();
    d->stationsFile = defaultStationsFile();
    loadStations();
}

devicePositionSettingsWidget_t::~devicePositionSettingsWidget_t()
{
    // Closing the window around a focused name that another listed station
    // has makes the list pick that station; the table is gone by then.
    disconnect(d->stationCombo, nullptr, this, nullptr);
}

devicePositionSettings_t devicePositionSettingsWidget_t::getSettings() const
{
    devicePositionSettings_t settings;
    settings.stationName = d->enteredName();
    settings.position = zorvgeodesy::coordLLE_t::fromLonLatE(
        d->longitudeEdit->radians(), d->latitudeEdit->radians(), d->heightEdit->meters());
    // A saved station's name stands for its saved position: typed over
    // without a Save, the entries hold another place, which the run's report
    // must not give that name. The run then names no station.
    const auto station = d->stations.constFind(settings.stationName);
    if (station != d->stations.cend() && !d->entriesHold(*station))
        settings.stationName.clear();
    return settings;
}

void devicePositionSettingsWidget_t::setSettings(const devicePositionSettings_t &settings)
{
    if (!isShowablePosition(settings.position))
        return;
    d->latitudeEdit->setRadians(settings.position.latitude());
    d->longitudeEdit->setRadians(settings.position.longitude());
    d->heightEdit->setDistance(settings.position.elevation(), distanceUnitMeter);
    d->stationCombo->setEditText(settings.stationName);
}

void devicePositionSettingsWidget_t::setDefaultStationsFile(const QString &file)
{
    defaultFile() = file;
}

const QString &devicePositionSettingsWidget_t::defaultStationsFile()
{
    return defaultFile();
}

void devicePositionSettingsWidget_t::setSharedStationsFile(const QString &file)
{
    sharedFile() = file;
}

const QString &devicePositionSettingsWidget_t::sharedStationsFile()
{
    return sharedFile();
}

QString devicePositionSettingsWidget_t::positionProblem() const
{
    const struct {
        const char *what;
        const quelt_common_qt_gui::angleEdit_t *edit;
        double limit;
    } angles[] = {
        {"latitude", d->latitudeEdit, 90.0},
        {"longitude", d->longitudeEdit, 180.0},
    };
    for (const auto &angle : angles) {
        // 36 degrees 75 minutes would be taken as 37.25 degrees, a place
        // the user did not type.
        const quelt_common_qt_gui::angleEdit_t::typedFields_t fields = angle.edit->typedFields();
        if (fields.minutes >= 60.0 || fields.seconds >= 60.0) {
            return QStringLiteral("The reference %1 %2 has %3 of 60 or more")
                .arg(QLatin1String(angle.what), angle.edit->shownText(),
                     fields.minutes >= 60.0 ? QStringLiteral("minutes") : QStringLiteral("seconds"));
        }
        const double degrees = angle.edit->radians() * 180.0 / M_PI;
        if (!(std::fabs(degrees) <= angle.limit)) {
            return QStringLiteral("The reference %1 %2\u00b0 is outside the range -%3\u00b0 to %3\u00b0")
                .arg(QLatin1String(angle.what), QString::number(degrees, 'g', 10),
                     QString::number(angle.limit));
        }
    }
    return QString();
}

const QString &devicePositionSettingsWidget_t::stationsFile() const
{
    return d->stationsFile;
}

void devicePositionSettingsWidget_t::setStationsFile(const QString &file)
{
    clearStations();
    d->stationsFile = file;
    loadStations();
}

bool devicePositionSettingsWidget_t::loadStations()
{
    if (d->stationsFile.isEmpty())
        return false;
    stationList_t stations;
    // Until the user saved stations of their own, the shipped ones are
    // offered; saving then writes the user's file. A missing file simply
    // means no stations yet.
    QString source = d->stationsFile;
    if (source == defaultFile() && !sharedFile().isEmpty() && !QFileInfo::exists(source))
        source = sharedFile();
    if (!stationsFile::read(source, stations, d->otherLines, d->textForm))
        return false;
    // The table is filled first: the first name listed becomes current and
    // shows its position at once. The list is filled in one step; a search
    // of the list per station would take minutes for a large file.
    QStringList names;
    for (const auto &station : stations) {
        names.append(station.first);
        d->stations.insert(station.first, station.second);
    }
    d->stationCombo->addItems(names);
    return !stations.isEmpty();
}

void devicePositionSettingsWidget_t::clearStations()
{
    d->stations.clear();
    d->otherLines.clear();
    d->textForm = stationsFile::textForm_t();
    d->stationCombo->clear();
}

bool devicePositionSettingsWidget_t::saveStations() const
{
    if (d->stationsFile.isEmpty())
        return false;
    QString errorText;
    if (!stationsFile::write(d->stationsFile, d->otherLines, d->textForm, d->stations, errorText)) {
        showError(
            QStringLiteral("Failed to save stations to file\n\"%1\":\n%2").arg(d->stationsFile, errorText));
        return false;
    }
    return true;
}

void devicePositionSettingsWidget_t::saveStation()
{
    const QString name = d->enteredName();
    if (name.isEmpty()) {
        showError(QStringLiteral("Station name is empty"));
        return;
    }
    // A position that a run would refuse would also be dropped when the
    // file is read again: it is not written.
    for (const QString &problem : {stationsFile::nameProblem(name), positionProblem()}) {
        if (!problem.isEmpty()) {
            showError(problem);
            return;
        }
    }
    if (d->stations.contains(name)) {
        const QMessageBox::StandardButton answer = QMessageBox::warning(
            this, QStringLiteral("Station Exists"),
            QStringLiteral("A station with the name %1 already exists.\nDo you want to update it?").arg(name),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton);
        if (answer != QMessageBox::Yes)
            return;
    } else {
        d->stationCombo->addItem(name);
    }
    d->stations.insert(name,
                       {d->latitudeEdit->radians(), d->longitudeEdit->radians(), d->heightEdit->meters()});
    saveStations();
}

void devicePositionSettingsWidget_t::deleteSelectedStation()
{
    const QString name = d->enteredName();
    if (name.isEmpty()) {
        showError(QStringLiteral("Station name is empty"));
        return;
    }
    if (!d->stations.contains(name)) {
        showError(QStringLiteral("There is no station named %1 to delete").arg(name));
        return;
    }
    // Removing the current entry makes another current, whose position is
    // then shown; the table still knows it at that moment.
    const int index = d->stationCombo->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0)
        d->stationCombo->removeItem(index);
    d->stations.remove(name);
    saveStations();
}

void devicePositionSettingsWidget_t::updateSelectedStation()
{
    const auto it = d->stations.constFind(d->enteredName());
    if (it == d->stations.cend())
        return;
    d->latitudeEdit->setRadians(it->latitude);
    d->longitudeEdit->setRadians(it->longitude);
    d->heightEdit->setDistance(it->height, distanceUnitMeter);
}

void devicePositionSettingsWidget_t::showError(const QString &text) const
{
    auto *box = new QMessageBox(QMessageBox::NoIcon, QStringLiteral("Station Error"), text, QMessageBox::Ok,
                                window());
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setModal(true);
    box->show();
}

} // namespace corvel
