#pragma once

#include "devicelink/helpers/latlontext.h"

#include <QChar>
#include <QString>
#include <QWidget>

#include <memory>

class QKeyEvent;

namespace quelt_common_qt_gui
{

// Edits one geographic angle as text in one of the three latitude/longitude
// notations, with a hemisphere chooser and a notation chooser, and converts
// between that text and radians. The text is the one the rest of the
// applications show for the same notation. The angle given is held exactly
// while its text is shown: switching the notation shows it anew and never
// moves it. In the notations with minutes a point typed right after the
// degrees makes the number typed decimal degrees ("-36.848461"), shown in
// the entry's notation when the entry is left or Return is pressed. A
// pasted angle (decimal degrees, or as the entry shows it, with a sign or a
// hemisphere letter) is read as typed; any other pasted text is refused and
// leaves the angle as it was.
class angleEdit_t : public QWidget
{
    Q_OBJECT

public:
    // degreeDigits: the width of the whole degrees, 2 for latitudes, 3 for
    // longitudes (which also selects the longitude text). positive and
    // negative: the hemisphere letters.
    angleEdit_t(int degreeDigits, QChar positive, QChar negative, QWidget *parent = nullptr);
    ~angleEdit_t() override;

    // The entered angle, negative in the negative hemisphere; a text that
    // cannot be read gives 0.
    double radians() const;
    // The fields of the typed text, without the hemisphere; what does not
    // read counts as 0. Minutes or seconds of 60 or more still make an
    // angle (36 degrees 75 minutes reads as 37.25 degrees), which is rarely
    // what the user meant: the caller decides whether to take it.
    struct typedFields_t {
        double degrees = 0.0;
        double minutes = 0.0;
        double seconds = 0.0;
    };
    typedFields_t typedFields() const;
    // The text as shown, followed by the hemisphere letter.
    QString shownText() const;
    quelt_common_qt::latLonFormat_t format() const;
    // A hint for an on-screen keypad.
    void setKeypadPrompt(QString prompt);

public slots:
    void setRadians(double radians);
    // Ignores a notation outside the chooser's items.
    void setFormat(quelt_common_qt::latLonFormat_t format);

signals:
    void formatChanged(quelt_common_qt::latLonFormat_t format_);
    void editingFinished();
    void dirComboIndexChanged(int index_);

protected:
    // A minus typed into the text chooses the negative hemisphere (S or W),
    // a plus the positive one: the text itself holds no sign.
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void updateFormat();

private:
    // True when the key was taken here and the text must not see it.
    bool typeKey(const QKeyEvent &key);
    // True when a point typed now starts decimal degrees.
    bool startDecimalDegrees();
    // Shows decimal degrees typed in the entry's notation.
    void finishDecimalDegrees();
    // Why the pasted text is refused, or empty when it was taken.
    QString paste(const QString &pasted);

    struct private_t;
    std::unique_ptr<private_t> d;
};

// An angle entry for latitudes: two degree digits, N and S.
class latitudeEdit_t : public angleEdit_t
{
    Q_OBJECT

public:
    explicit latitudeEdit_t(QWidget *parent = nullptr);

public slots:
    void setLatitude(double radians);
};

// An angle entry for longitudes: three degree digits, E and W.
class longitudeEdit_t : public angleEdit_t
{
    Q_OBJECT

public:
    explicit longitudeEdit_t(QWidget *parent = nullptr);

public slots:
    void setLongitude(double radians);
};

} // namespace quelt_common_qt_gui
