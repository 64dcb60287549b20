/*
 * Saves and restores a splitter's pane sizes through the configuration and gives its handles a
 * split cursor. Saving writes one entry per pane and then the count; loading reads the count first
 * and applies the sizes only if that many were found. The handles come from the createHandle()
 * override, and each one pairs the override cursor it pushes with a single restore.
 */
#include "monitor-gui/frame/splitter.h"

#include "base/config/config.h"

#include <QApplication>
#include <QEnterEvent>
#include <QList>

namespace quelt_common_qt_gui
{

namespace
{

std::string positionKey(const std::string &prefix, int index)
{
    return prefix + "splitter_pos_" + std::to_string(index);
}

std::string countKey(const std::string &prefix)
{
    return prefix + "splitter_count";
}

} // namespace

splitter_t::splitter_t(QWidget *parent) : QSplitter(parent)
{
    setHandleWidth(5);
}

splitter_t::splitter_t(Qt::Orientation orientation, QWidget *parent) : QSplitter(orientation, parent)
{
    setHandleWidth(5);
}

void splitter_t::saveSettings(zorvconfig::config_t &config, std::string prefix)
{
    const QList<int> paneSizes = sizes();
    if (paneSizes.isEmpty())
        return;
    for (int i = 0; i < paneSizes.size(); ++i)
        config.set(positionKey(prefix, i), paneSizes.at(i));
    config.set(countKey(prefix), int(paneSizes.size()));
}

void splitter_t::loadSettings(zorvconfig::config_t &config, std::string prefix)
{
    int count = this->count();
    config.get(countKey(prefix), count);

    QList<int> paneSizes;
    for (int i = 0; i < count; ++i) {
        int size = 0;
        if (config.get(positionKey(prefix, i), size))
            paneSizes.append(size);
    }
    // With one of three sizes missing the list holds two, and the present layout stays rather than
    // sizes moving to the wrong panes.
    if (paneSizes.size() == count)
        setSizes(paneSizes);
}

QSplitterHandle *splitter_t::createHandle()
{
    return new splitterHandle_t(orientation(), this);
}

splitterHandle_t::splitterHandle_t(Qt::Orientation orientation, QSplitter *parent)
    : QSplitterHandle(orientation, parent)
{
}

splitterHandle_t::~splitterHandle_t()
{
    // Override cursors are a stack shared by the application, so a handle destroyed under the
    // pointer must pop its own.
    if (m_cursorOverridden)
        QApplication::restoreOverrideCursor();
}

void splitterHandle_t::enterEvent(QEnterEvent *event)
{
    if (!m_cursorOverridden) {
        QApplication::setOverrideCursor(orientation() == Qt::Vertical ? Qt::SplitVCursor : Qt::SplitHCursor);
        m_cursorOverridden = true;
    }
    event->accept();
}

void splitterHandle_t::leaveEvent(QEvent *event)
{
    if (m_cursorOverridden) {
        QApplication::restoreOverrideCursor();
        m_cursorOverridden = false;
    }
    event->accept();
}

} // namespace quelt_common_qt_gui
