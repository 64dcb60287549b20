#pragma once

#include <QObject>

namespace zorvcommon_qt_gui
{

class baseWaterfallModel_t;

// Turns one waterfall item into the colours of one line of pixels.
class baseWaterfallRenderer_t : public QObject
{
    Q_OBJECT

public:
    struct lineInfo_t {
        unsigned int pixels;  // pixels across the line
        double begBound;      // value at the line's first pixel
        double endBound;      // value at the line's far end
        double pixelsPerUnit; // pixels / (endBound - begBound)
    };

    ~baseWaterfallRenderer_t() override;

    // Writes the item's colours (QColor::rgb values, alpha ignored) into
    // `line`, which holds `info.pixels` entries already filled with the
    // background; entry 0 is the left end of a row or the top end of a
    // column. A value x lies at pixel (x - begBound) * pixelsPerUnit.
    virtual void render(const lineInfo_t &info, unsigned int *line, baseWaterfallModel_t *model,
                        int item) = 0;

signals:
    // The colouring changed: the views render every line again.
    void rendererChanged();

protected:
    explicit baseWaterfallRenderer_t(QObject *parent = nullptr);
};

} // namespace zorvcommon_qt_gui
