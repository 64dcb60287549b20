/*
 * Shows a text in a titled group box and plays a sound while an alert is ticking. Each
 * triggerAlert call is one tick; the running alertCount decides both whether that tick sounds and
 * whether eventFilter takes a click as an acknowledgement. Once acknowledged, ticks stay silent
 * until clearSound is called, so the caller has to do that before a later alert can be heard.
 */
#include "monitor-gui/quality/indicator.h"

#include "monitor-gui/frame/soundplayer.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace quelt_common_qt_gui
{

struct indicator_t::private_t {
    QVBoxLayout *verticalLayout = nullptr;
    QGroupBox *groupBox = nullptr;
    QVBoxLayout *innerLayout = nullptr;
    QLabel *label = nullptr;

    alertSoundSettings_t sound;
    bool acknowledged = false;
    QPoint pressPosition;
    bool pressed = false;
    // Ticks counted since the alert was last reset; 0 also tells eventFilter that there is nothing
    // to acknowledge.
    unsigned alertCount = 0;
};

indicator_t::indicator_t(QWidget *parent) : QWidget(parent), d(std::make_unique<private_t>())
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("indicator"));
    resize(100, 50);
    setMinimumSize(100, 50);
    setWindowTitle(QCoreApplication::translate("indicator", "Form"));

    d->verticalLayout = new QVBoxLayout(this);
    d->verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    d->verticalLayout->setContentsMargins(0, 0, 0, 0);
    d->groupBox = new QGroupBox(this);
    d->groupBox->setObjectName(QStringLiteral("groupBox"));
    // A hook for the applications' style sheets.
    d->groupBox->setProperty("groupBoxType", QStringLiteral("qualityIndicator"));
    d->groupBox->setTitle(QString());
    d->innerLayout = new QVBoxLayout(d->groupBox);
    d->innerLayout->setObjectName(QStringLiteral("verticalLayout_8"));
    d->innerLayout->setContentsMargins(0, 0, 0, 0);
    d->label = new QLabel(d->groupBox);
    d->label->setObjectName(QStringLiteral("label"));
    d->label->setAlignment(Qt::AlignCenter);
    d->label->setText(QCoreApplication::translate("indicator", "--"));
    d->innerLayout->addWidget(d->label);
    d->verticalLayout->addWidget(d->groupBox);

    // The filter sees the box's mouse events before the box does, which lets it consume the
    // acknowledging click.
    d->groupBox->installEventFilter(this);
}

indicator_t::~indicator_t() = default;

QString indicator_t::title() const
{
    return d->groupBox->title();
}

QGroupBox *indicator_t::groupBox() const
{
    return d->groupBox;
}

const alertSoundSettings_t &indicator_t::alertSoundSettings() const
{
    return d->sound;
}

void indicator_t::setTitle(const QString &title_)
{
    d->groupBox->setTitle(title_);
}

// The count and the acknowledgement are left alone, so new settings do not make an acknowledged
// alert sound again.
void indicator_t::setAlertSoundSettings(const alertSoundSettings_t &settings_)
{
    d->sound.enabled = settings_.enabled;
    d->sound.soundFile = settings_.soundFile;
    d->sound.repeatCount = settings_.repeatCount;
}

void indicator_t::triggerAlert()
{
    if (!d->sound.enabled || d->acknowledged) {
        // Zeroing the count makes eventFilter let clicks through again and restarts the repeat
        // rule when the sound is next allowed.
        d->alertCount = 0;
        return;
    }
    // A repeat count of 0 would divide by zero below; it sounds as 1 does.
    const unsigned repeat = d->sound.repeatCount > 0 ? d->sound.repeatCount : 1;
    // The count is tested before it is raised. With a repeat of 3, counts 0, 1, 2 and 3 sound, 4
    // and 5 are silent, and 6 sounds again.
    if (d->alertCount < repeat || d->alertCount % repeat == 0)
        soundPlayer_t::get()->play(d->sound.soundFile);
    ++d->alertCount;
}

void indicator_t::clearSound()
{
    d->acknowledged = false;
    d->alertCount = 0;
}

void indicator_t::setText(const QString &text)
{
    d->label->setText(text);
}

bool indicator_t::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != d->groupBox)
        return QWidget::eventFilter(watched, event);
    // Nothing to acknowledge: the box behaves as any other.
    if (d->alertCount == 0)
        return false;
    if (event->type() == QEvent::MouseButtonPress) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton) {
            // Rounded to whole pixels, as the release is: a press at (10.2, 5.4) and a release at
            // (9.8, 5.1) both become (10, 5) and match.
            d->pressPosition = mouse->position().toPoint();
            d->pressed = true;
            return true;
        }
    } else if (event->type() == QEvent::MouseButtonRelease && d->pressed) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->position().toPoint() == d->pressPosition) {
            d->acknowledged = true;
            d->pressed = false;
            return true;
        }
    }
    return false;
}

} // namespace quelt_common_qt_gui
