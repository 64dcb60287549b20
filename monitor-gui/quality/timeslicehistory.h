#pragma once

#include <QColor>
#include <QList>
#include <QWidget>

#include <memory>

namespace quelt_common_qt_gui
{

// A bar cut into cells, one per interval between two successive boundaries,
// each filled with its own colour, with the boundary values written beside
// it and, on request, the width of each interval beside each cell. It knows
// nothing of what the numbers and colours mean.
class timeSliceHistory_t : public QWidget
{
    Q_OBJECT

public:
    static constexpr int defaultThickness = 10;
    static constexpr int defaultOutlineWidth = 1;

    struct cellInfo_t {
        float firstBoundary = 0.0f;
        float secondBoundary = 0.0f;
        // Invalid when the cell has no colour.
        QColor color;
    };

    explicit timeSliceHistory_t(QWidget *parent = nullptr);
    ~timeSliceHistory_t() override;

    Qt::Orientation orientation() const;
    int thickness() const;
    int outlineWidth() const;
    const QList<float> &boundaries() const;
    const QList<QColor> &cellColors() const;
    int separationTextPrecision() const;
    int boundaryTextPrecision() const;
    bool showSeparationText() const;
    bool showBoundaryText() const;
    bool reversed() const;

    // Boundaries minus one once two or more are set, else 0.
    int cellCount() const;
    // False, leaving `info` as it is, for an index outside the cells.
    bool cellInfo(int index, cellInfo_t &info) const;

    QSize sizeHint() const override;

public slots:
    void setOrientation(Qt::Orientation orientation_);
    void setThickness(int thickness_);
    void setOutlineWidth(int outlineWidth_);
    void setBoundaries(const QList<float> &boundaries_);
    // The list may be shorter (the rest stays unfilled) or longer than the
    // number of cells (the rest is ignored).
    void setCellColors(const QList<QColor> &colors_);
    // An index outside the cells is ignored; a short list is padded with
    // invalid colours up to the index.
    void setCellColor(int index_, QColor color_);
    void setSeparationTextPrecision(int prec_);
    void setBoundaryTextPrecision(int prec_);
    void showSeparationText(bool show_);
    void showBoundaryText(bool show_);
    // Lays the cells out from the far end (bottom or right).
    void setReversed(bool reversed_);

protected:
    // The texts are measured again in a new font (one set on the bar or
    // inherited from the parent it is laid into).
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void applySizePolicy();
    void rebuildBoundaryTexts();
    void rebuildSeparationTexts();
    void layOut();

    struct private_t;
    std::unique_ptr<private_t> d;
};

} // namespace quelt_common_qt_gui
