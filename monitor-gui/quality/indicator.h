#pragma once

#include "monitor-gui/frame/alertsoundsettings.h"

#include <QString>
#include <QWidget>

#include <memory>

class QGroupBox;

namespace quelt_common_qt_gui
{

// A titled box with a centred text that sounds an alert by a repeat rule
// and is silenced by a click on the box.
class indicator_t : public QWidget
{
    Q_OBJECT

public:
    explicit indicator_t(QWidget *parent = nullptr);
    ~indicator_t() override;

    QString title() const;
    QGroupBox *groupBox() const;
    const alertSoundSettings_t &alertSoundSettings() const;

    // Acknowledges the alert: a left press and a release at the same place
    // on the box while the alert is sounding.
    bool eventFilter(QObject *watched, QEvent *event) override;

public slots:
    void setTitle(const QString &title_);
    void setAlertSoundSettings(const quelt_common_qt_gui::alertSoundSettings_t &settings_);
    // One tick of the alert: with repeat count N the first N ticks sound and
    // then every N-th one; silent while disabled or acknowledged.
    virtual void triggerAlert();
    // Forgets the acknowledgement and starts the repeat rule afresh.
    void clearSound();

protected:
    void setText(const QString &text);

private:
    struct private_t;
    std::unique_ptr<private_t> d;
};

} // namespace quelt_common_qt_gui
