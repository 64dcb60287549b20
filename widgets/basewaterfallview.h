#pragma once

#include <QWidget>

#include <memory>

class QEnterEvent;

namespace zorvcommon_qt_gui
{

class baseWaterfallModel_t;
class baseWaterfallRenderer_t;

// Shows a stream of items as a stack of one-pixel lines, the newest at the
// top (vertical) or at the right edge (horizontal). Each item is rendered
// once into a ring pixmap; a new item costs one render call and a scroll of
// the existing pixels. Derived views attach a model and a renderer, which
// belong to the application and must outlive the attachment.
class baseWaterfallView_t : public QWidget
{
    Q_OBJECT

public:
    ~baseWaterfallView_t() override;

    virtual baseWaterfallModel_t *model() const;
    virtual baseWaterfallRenderer_t *renderer() const;

    const Qt::Orientation &orientation() const;
    void orientation(Qt::Orientation orientation);

    double begBound() const;
    double endBound() const;

    // The number of the newest shown item.
    int position() const;

    // The item and the value across the line under a widget point; false
    // (and the item -2147483648) outside the widget. The item may lie
    // outside the model's items.
    bool mapToItem(const QPoint &point, int &item, double &value) const;

    QSize minimumSizeHint() const override;

public slots:
    void bounds(double begin, double end);
    // Scrolls so that item `item` is the newest shown one.
    void position(int item);

signals:
    void boundsChanged(double begin_, double end_);
    void positionChanged(int position_);
    // Outside the view the item is -2147483648 and the value NaN.
    void pointedItemChanged(int item_, double value_);

protected:
    explicit baseWaterfallView_t(QWidget *parent = nullptr);

    void _model(baseWaterfallModel_t *model);
    void _renderer(baseWaterfallRenderer_t *renderer);
    void signalPointedItemChanged();

    void mouseMoveEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private slots:
    void addItem();
    void dropItem();
    void regenAll();

private:
    void regen(long long last, long long count);
    void changeItem(long long item);
    void handleSizeChange();

    struct private_t;
    std::unique_ptr<private_t> d;
};

} // namespace zorvcommon_qt_gui
