#pragma once

#include "processing/core/devicesettings.h"

#include <QString>
#include <QWidget>

#include <memory>

namespace corvel
{

// The "Stations" and "Reference Position" boxes: the reference station's
// name, latitude, longitude and height, and a list of named stations kept in
// a stations file. Picking a station shows its position; "Save" stores the
// shown position under the typed name and "Delete" removes the typed name,
// each rewriting the file at once.
class devicePositionSettingsWidget_t : public QWidget
{
    Q_OBJECT

public:
    // Loads the default stations file.
    explicit devicePositionSettingsWidget_t(QWidget *parent = nullptr);
    ~devicePositionSettingsWidget_t() override;

    // The typed name and the shown position. The name of a saved station is
    // left out while the entries hold another position than its saved one
    // (typed over without a Save), so that a run never gives a station's
    // name to a position that is not that station's.
    devicePositionSettings_t getSettings() const;
    // Ignored as a whole unless the position lies on the earth (latitude
    // within ±π/2, longitude within ±π) and its height is a finite number.
    // Shows the name without selecting a station of the list.
    void setSettings(const devicePositionSettings_t &settings);

    // The stations file every new position entry loads and saves to (the
    // user's own); empty until set.
    static void setDefaultStationsFile(const QString &file);
    static const QString &defaultStationsFile();
    // The shipped stations file, read instead of the default one while the
    // user has saved no stations of their own; never written.
    static void setSharedStationsFile(const QString &file);
    static const QString &sharedStationsFile();

    // Why the entered position cannot be used (minutes or seconds of 60 or
    // more, a latitude beyond ±90° or a longitude beyond ±180°), or an empty
    // text when it can. Save refuses such a position too.
    QString positionProblem() const;

    const QString &stationsFile() const;
    // Replaces the list by the stations of `file`; a missing file gives an
    // empty list, silently.
    void setStationsFile(const QString &file);

private slots:
    void saveStation();
    void deleteSelectedStation();
    void updateSelectedStation();

private:
    bool loadStations();
    void clearStations();
    bool saveStations() const;
    // A non-blocking message box over the top-level window.
    void showError(const QString &text) const;

    struct private_t;
    std::unique_ptr<private_t> d;
};

} // namespace corvel
