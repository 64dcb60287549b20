#pragma once

#include "processing/core/csvcolumns.h"

#include <QFont>
#include <QImage>
#include <QObject>
#include <QPen>
#include <QPixmap>

#include <memory>
#include <vector>

class QPainter;
class QRectF;

namespace corvel
{

class graphConfig_t;
class graphContext_t;

// Draws one graph into an image of ImageSize pixels: the parts that need no
// data at init(), then the parsed lines of the CSV files it reads, and the
// rest at finish(). Used in the GUI thread only; reader threads reach the
// slots through queued connections.
//
// That image is the one saved as a file. For a screen whose device pixels
// are smaller than its logical ones (a scaled high-resolution screen), the
// painter can draw the same graph at once into a second image with that many
// more pixels, which the screen shows at the graph's logical size and sharp.
class graphPainter_t : public QObject
{
    Q_OBJECT

public:
    static const QSize ImageSize;
    // Grids, their labels and rings are left out when they would need more
    // lines than this: at this image size they would merge into a solid fill,
    // and an interval that is tiny against its range must not stall the
    // program.
    static const int MaxGridLines;

    explicit graphPainter_t(QObject *parent = nullptr);
    ~graphPainter_t() override;

    // Also draws the graph for a screen of this device pixel ratio: an image
    // of ImageSize logical pixels, `ratio` device pixels each. Call it before
    // init(); a ratio of 1 (or one that is not a positive number, or beyond
    // any screen's) leaves only the image of the file.
    void setDevicePixelRatio(qreal ratio);

    // Takes the title and sets up pens and font; derived painters draw the
    // static parts of their graph.
    virtual void init(const corvel::graphContext_t *context, const corvel::graphConfig_t &config);

    // Copies of the image as drawn so far: the file's image, always of
    // ImageSize pixels.
    QPixmap pixmap() const;
    QImage image() const;
    // The image for the screen of setDevicePixelRatio(), or the file's image
    // when there is no other.
    QPixmap screenPixmap() const;
    QImage screenImage() const;

public slots:
    virtual void setColumnMap(const QString &inputType, const corvel::csvColumnMap_t &map) = 0;
    virtual void handleColumnData(const QString &inputType, double tstamp,
                                  const corvel::csvData_t &values) = 0;
    // Ends painting; the image does not change afterwards.
    virtual void finish();

protected:
    // Replaces the image (the screen's one too, scaled to its pixels) and
    // opens new painters on them.
    void setImage(const QImage &image);
    // Runs `draw` with each open painter (none once finished), the file's
    // image first: every stroke goes into both images alike. Coordinates are
    // the file image's pixels on either.
    template <typename Draw> void paint(Draw &&draw)
    {
        for (QPainter *painter : painters())
            draw(*painter);
    }
    // Whether painting goes on (init() has a painter, finish() has not run).
    bool painting() const;
    const QString &title() const;
    QPen &gridBoxPen();
    QPen &gridLinePen();
    QPen &labelPen();
    QFont &labelFont();

    // Texts go with the label pen and font to whole-pixel baseline starts
    // (each coordinate truncated toward zero).
    void drawLabel(double x, double baseline, const QString &text);
    // Width and height of a text's bounding rectangle in the label font.
    QSizeF labelSize(const QString &text) const;
    // Where drawLabel() puts the bounding rectangle of the text.
    QRectF labelRect(double x, double baseline, const QString &text) const;
    double labelAscent() const;
    // The title, centred over the plot area, when there is one.
    void drawTitle(const QRectF &plotArea);

private:
    std::vector<QPainter *> painters() const;

    struct private_t;
    std::unique_ptr<private_t> d;
};

} // namespace corvel
