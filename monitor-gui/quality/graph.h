#pragma once

#include <QString>
#include <QWidget>

#include <memory>

namespace quelt_common_qt
{
class remoteDevice_t;
}

namespace quelt_common_qt_gui
{

class qualityGraph_t;

// The titled strip-chart graph of one quantity over the last half hour,
// bound to a graph source. Each update draws the source's items newer than
// the newest point drawn, coloured by quality class; a pause of more than
// 1.5 s between items drops to a grey zero. The caption shows the time and
// value under the mouse.
class graph_t : public QWidget
{
    Q_OBJECT

public:
    explicit graph_t(QWidget *parent = nullptr);
    ~graph_t() override;

    const QString &title() const;
    qualityGraph_t *source() const;
    // Time of the newest point drawn; 0 while nothing is drawn.
    double lastTimestamp() const;

    using QWidget::update;

public slots:
    void setTitle(QString title_);
    // Not owned; the graph unbinds itself when the source is destroyed.
    void setSource(quelt_common_qt_gui::qualityGraph_t *source_);
    // The next update draws the source's whole history again.
    void clear();
    void update(double now_, quelt_common_qt::remoteDevice_t *device_);

private slots:
    void handleSourceDestroyed();
    void displayMousePos(double x_, double y_);

private:
    struct private_t;
    std::unique_ptr<private_t> d;
};

} // namespace quelt_common_qt_gui
