#pragma once

#include <QSplitter>
#include <QSplitterHandle>

#include <string>

namespace zorvconfig
{
class config_t;
}

namespace quelt_common_qt_gui
{

// A splitter whose pane sizes are kept in the settings file under
// <prefix>splitter_pos_<i> and <prefix>splitter_count.
class splitter_t : public QSplitter
{
    Q_OBJECT

public:
    explicit splitter_t(QWidget *parent = nullptr);
    splitter_t(Qt::Orientation orientation, QWidget *parent = nullptr);

    void saveSettings(zorvconfig::config_t &config, std::string prefix);
    // Applies the saved sizes only when all of them are there.
    void loadSettings(zorvconfig::config_t &config, std::string prefix);

protected:
    QSplitterHandle *createHandle() override;
};

// Shows the split cursor while the pointer is over the handle.
class splitterHandle_t : public QSplitterHandle
{
    Q_OBJECT

public:
    splitterHandle_t(Qt::Orientation orientation, QSplitter *parent);
    ~splitterHandle_t() override;

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    // Only the cursor this handle pushed is popped again.
    bool m_cursorOverridden = false;
};

} // namespace quelt_common_qt_gui
