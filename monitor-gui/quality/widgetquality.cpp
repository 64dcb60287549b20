/*
 * Keeps one widget's style sheet in step with a quality class. The class becomes at most one tag,
 * the style manager finds the sheet for it, and the widget receives that sheet only if it differs.
 * A new widget, a new class and the manager's updated signal all lead to updateState, which reads
 * only stored state, so the setters may be called in any order.
 */
#include "monitor-gui/quality/widgetquality.h"

#include "monitor-gui/frame/stylemanager.h"

#include <QPointer>
#include <QSet>
#include <QWidget>

namespace quelt_common_qt_gui
{

const QString widgetQuality_t::goodString = QStringLiteral("quality:good");
const QString widgetQuality_t::warnString = QStringLiteral("quality:warn");
const QString widgetQuality_t::badString = QStringLiteral("quality:bad");

struct widgetQuality_t::private_t {
    // Guarded: the widget may go before its marker.
    QPointer<QWidget> widget;
    // Not owned; updateState dereferences it whenever a widget is set.
    styleManager_t *manager = nullptr;
    quelt_common_qt::quality_t quality = quelt_common_qt::none;
};

widgetQuality_t::widgetQuality_t(QObject *parent, styleManager_t *manager)
    : QObject(parent), d(std::make_unique<private_t>())
{
    d->manager = manager ? manager : styleManager_t::get();
    connect(d->manager, &styleManager_t::updated, this, &widgetQuality_t::updateState);
    d->quality = quelt_common_qt::none;
    updateState();
}

widgetQuality_t::~widgetQuality_t() = default;

void widgetQuality_t::setWidget(QWidget *widget)
{
    d->widget = widget;
    updateState();
}

QWidget *widgetQuality_t::widget() const
{
    return d->widget;
}

void widgetQuality_t::setQuality(quelt_common_qt::quality_t quality_)
{
    d->quality = quality_;
    updateState();
}

void widgetQuality_t::updateState()
{
    if (!d->widget)
        return;
    QSet<QString> tags;
    switch (d->quality) {
    case quelt_common_qt::bad:
        tags.insert(badString);
        break;
    case quelt_common_qt::warn:
        tags.insert(warnString);
        break;
    case quelt_common_qt::good:
        tags.insert(goodString);
        break;
    // Without a quality class the tag set stays empty, and the lookup still runs.
    default:
        break;
    }
    // A null result becomes an empty sheet below, which removes an earlier colour.
    const QString *sheet = d->manager->widgetStyle(tags);
    // Setting a sheet repolishes the widget and its children even when the
    // text is the same; panels update many times a second, so skip that.
    const QString wanted = sheet ? *sheet : QString();
    if (d->widget->styleSheet() != wanted)
        d->widget->setStyleSheet(wanted);
}

} // namespace quelt_common_qt_gui
