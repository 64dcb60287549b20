#pragma once

#include "processing/core/csvcolumns.h"

#include <QFont>
#include <QImage>
#include <QObject>
#include <QPen>
#include <QPixmap>

#include <memory>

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

    // Takes the title and sets up pens and font; derived painters draw the
    // static parts of their graph.
    virtual void init(const corvel::graphContext_t *context, const corvel::graphConfig_t &config);

    // Copies of the image as drawn so far.
    QPixmap pixmap() const;
    QImage image() const;

public slots:
    virtual void setColumnMap(const QString &inputType, const corvel::csvColumnMap_t &map) = 0;
    virtual void handleColumnData(const QString &inputType, double tstamp,
                                  const corvel::csvData_t &values) = 0;
    // Ends painting; the image does not change afterwards.
    virtual void finish();

protected:
    // Replaces the image and opens a new painter on it.
    void setImage(const QImage &image);
    // The open painter, or null once finished.
    QPainter *painter() const;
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
    double labelAscent() const;
    // The title, centred over the plot area, when there is one.
    void drawTitle(const QRectF &plotArea);

private:
    struct private_t;
    std::unique_ptr<private_t> d;
};

} // namespace corvel
