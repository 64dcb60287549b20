// Draws the application's icons and logos. The PNG files it writes are
// committed beside it; run regenerate-icons.sh after changing a drawing.
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QString>
#include <QTextStream>

#include <cmath>
#include <functional>

namespace
{

// These three colours are shared by several drawings, so changing one means regenerating more than
// one image.
const QColor Navy(0x12, 0x3a, 0x5c);
const QColor Teal(0x1b, 0x8a, 0x8f);
const QColor Sand(0xf2, 0xc1, 0x4e);

using drawing_t = std::function<void(QPainter &, const QSizeF &)>;

// Hands the drawing function a fresh canvas with its size in pixels, then encodes the result as
// PNG. The folder must already exist, since saving creates no directories; a failed save comes
// back as false.
bool writeImage(const QString &folder, const QString &name, const QSize &size, const drawing_t &draw)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised memory, so without this fill the areas no drawing covers
    // would show random pixels.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    draw(painter, QSizeF(size));
    // Painting has to be finished before the image is read for saving; the painter would otherwise
    // stay active on it until the function returns.
    painter.end();
    return image.save(folder + QLatin1Char('/') + name, "PNG");
}

// A round badge with a symbol drawn on top, the shape of the menu icons.
void badge(QPainter &p, const QSizeF &s, const QColor &colour)
{
    // The 1.5 pixel pen straddles the outline, so the inset keeps its outer half and the smoothed
    // edge inside the image. A 32 pixel icon gets a circle from 1.5 to 30.5.
    const QRectF r(1.5, 1.5, s.width() - 3, s.height() - 3);
    // The light spot sits up and to the left of the middle: at 32 pixels the circle is 29 wide, so
    // the centre moves from 16 to 10.2 on both axes.
    QRadialGradient fill(r.center() - QPointF(r.width() / 5, r.height() / 5), r.width() * 0.75);
    fill.setColorAt(0, colour.lighter(150));
    fill.setColorAt(1, colour);
    p.setPen(QPen(colour.darker(150), 1.5));
    p.setBrush(fill);
    p.drawEllipse(r);
}

// Sizes the font in pixels rather than points, so the text keeps its proportion to the image
// whatever the screen resolution. The font and pen stay set on the painter afterwards.
void centredText(QPainter &p, const QRectF &r, const QString &text, int pixelSize, bool bold,
                 const QColor &colour)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    p.setFont(font);
    p.setPen(colour);
    p.drawText(r, Qt::AlignCenter, text);
}

// An orbit around a small globe with a satellite on it, under a trace of
// processed values: the program turns recordings into graphs.
void drawProgramIcon(QPainter &p, const QSizeF &s)
{
    // Everything is scaled from the width alone, so the drawing expects a square image.
    const double w = s.width();
    QLinearGradient back(0, 0, 0, w);
    back.setColorAt(0, Teal);
    back.setColorAt(1, Navy);
    p.setPen(Qt::NoPen);
    p.setBrush(back);
    p.drawRoundedRect(QRectF(0, 0, w, w), w * 0.18, w * 0.18);

    p.setBrush(QColor(0x9f, 0xd8, 0xf0));
    p.drawEllipse(QPointF(w * 0.5, w * 0.42), w * 0.15, w * 0.15);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::white, w * 0.035));
    p.drawEllipse(QPointF(w * 0.5, w * 0.42), w * 0.34, w * 0.14);
    p.setPen(Qt::NoPen);
    p.setBrush(Sand);
    // The satellite's centre lies almost on the orbit: it is 0.32 of 0.34 across and 0.04 of 0.14
    // up from the middle, and the squares of these ratios add up to about 0.97.
    p.drawEllipse(QPointF(w * 0.82, w * 0.38), w * 0.06, w * 0.06);

    QPainterPath trace;
    trace.moveTo(w * 0.12, w * 0.82);
    // Nine levels make eight steps, taking the trace from 0.12 to 0.88 of the width. Adding a
    // level means changing the 8 here and the loop bound.
    const double step = w * 0.76 / 8;
    const double level[] = {0.82, 0.74, 0.78, 0.68, 0.72, 0.62, 0.70, 0.64, 0.66};
    // Starts at 1 because moveTo has already placed the first point at level[0]. Smaller levels
    // lie higher, as y grows downwards.
    for (int i = 1; i < 9; ++i)
        trace.lineTo(w * 0.12 + i * step, w * level[i]);
    // With a brush set, drawPath would fill the open trace as if it were closed.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Sand, w * 0.045, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(trace);
}

// The product family's word mark beside three nested arcs.
void drawFamilyLogo(QPainter &p, const QSizeF &s)
{
    const double h = s.height();
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 3; ++i) {
        // The radii are 0.18, 0.30 and 0.42 of the height; with half the pen width the outermost
        // reaches 0.45, just inside the image.
        const double r = h * (0.18 + 0.12 * i);
        p.setPen(QPen(i == 0 ? Sand : Teal, h * 0.06, Qt::SolidLine, Qt::RoundCap));
        // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock, so
        // this runs from 30 to 150 degrees, over the top.
        p.drawArc(QRectF(h * 0.5 - r, h * 0.5 - r, 2 * r, 2 * r), 30 * 16, 120 * 16);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(Navy);
    p.drawEllipse(QPointF(h * 0.5, h * 0.55), h * 0.08, h * 0.08);
    // The arcs take a square as wide as the image is high, and the text is centred in the rest:
    // 127 of 205 pixels at a height of 78.
    centredText(p, QRectF(h, 0, s.width() - h, h), QStringLiteral("QUELT"), int(h * 0.5), true, Navy);
}

// The organisation's mark: a compass needle in a ring with its name below.
void drawOrganisationLogo(QPainter &p, const QSizeF &s)
{
    const double h = s.height();
    const QPointF c(s.width() / 2, h * 0.36);
    // Ring and pen end at 0.66 of the height, clear of the name, whose box begins at 0.7.
    const double r = h * 0.28;
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Navy, h * 0.04));
    p.drawEllipse(c, r, r);
    QPainterPath north;
    // The tip stops at 0.85 of the radius to stay within the ring's stroke. Both halves share the
    // same base through the centre.
    north.moveTo(c + QPointF(0, -r * 0.85));
    north.lineTo(c + QPointF(r * 0.25, 0));
    north.lineTo(c + QPointF(-r * 0.25, 0));
    north.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(Teal);
    p.drawPath(north);
    QPainterPath south;
    south.moveTo(c + QPointF(0, r * 0.85));
    south.lineTo(c + QPointF(r * 0.25, 0));
    south.lineTo(c + QPointF(-r * 0.25, 0));
    south.closeSubpath();
    p.setBrush(Sand);
    p.drawPath(south);
    centredText(p, QRectF(0, h * 0.7, s.width(), h * 0.3), QStringLiteral("Quelt Positioning"), int(h * 0.16),
                true, Navy);
}

void drawQuit(QPainter &p, const QSizeF &s)
{
    badge(p, s, QColor(0xc0, 0x39, 0x2b));
    const double w = s.width();
    p.setPen(QPen(Qt::white, w * 0.1, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Sweeping 300 degrees from 120 ends at 60, which leaves a 60 degree gap at the top for the
    // upright line.
    p.drawArc(QRectF(w * 0.27, w * 0.27, w * 0.46, w * 0.46), 120 * 16, 300 * 16);
    p.drawLine(QPointF(w * 0.5, w * 0.2), QPointF(w * 0.5, w * 0.48));
}

void drawWhatsNew(QPainter &p, const QSizeF &s)
{
    const double w = s.width();
    QPainterPath star;
    for (int i = 0; i < 10; ++i) {
        // Points are 36 degrees apart, beginning straight up; even ones are the tips and odd ones
        // the notches between them.
        const double angle = M_PI / 2 + i * M_PI / 5;
        const double r = (i % 2 == 0 ? 0.48 : 0.21) * w;
        // The sine is subtracted because y grows downwards. The centre is slightly below the
        // middle since a five-pointed star reaches less far down than up: its tips span about 0.05
        // to 0.92 of the width.
        const QPointF point(w / 2 + r * std::cos(angle), w * 0.53 - r * std::sin(angle));
        if (i == 0)
            star.moveTo(point);
        else
            star.lineTo(point);
    }
    star.closeSubpath();
    p.setPen(QPen(Sand.darker(160), 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Sand);
    p.drawPath(star);
}

void drawHelp(QPainter &p, const QSizeF &s)
{
    badge(p, s, QColor(0x2e, 0x6d, 0xb4));
    centredText(p, QRectF(QPointF(0, 0), s), QStringLiteral("?"), int(s.height() * 0.7), true, Qt::white);
}

void drawInfo(QPainter &p, const QSizeF &s)
{
    badge(p, s, Teal);
    const double w = s.width();
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(w * 0.5, w * 0.28), w * 0.07, w * 0.07);
    p.drawRoundedRect(QRectF(w * 0.43, w * 0.42, w * 0.14, w * 0.38), w * 0.04, w * 0.04);
}

} // namespace

int main(int argc, char **argv)
{
    // The application object picks its platform plugin when constructed, so this must come first;
    // it lets the program run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Checked after the application object exists, because that removes the options Qt itself
    // understands from argc and argv.
    if (argc != 2) {
        QTextStream(stderr) << "usage: makeicons <output folder>\n";
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const struct {
        const char *name;
        QSize size;
        drawing_t draw;
    } images[] = {
        {"Trevan.png", QSize(128, 128), drawProgramIcon},
        {"Quelt.png", QSize(205, 78), drawFamilyLogo},
        {"organisationLogo.png", QSize(242, 100), drawOrganisationLogo},
        {"quit.png", QSize(32, 32), drawQuit},
        {"whatsNew.png", QSize(32, 32), drawWhatsNew},
        {"help.png", QSize(32, 32), drawHelp},
        {"info.png", QSize(32, 32), drawInfo},
    };
    // Stops at the first image that cannot be written; those before it stay on disk. Exit status 1
    // means a failed write, 2 wrong usage.
    for (const auto &image : images) {
        if (!writeImage(folder, QString::fromLatin1(image.name), image.size, image.draw)) {
            QTextStream(stderr) << "cannot write " << image.name << " in " << folder << "\n";
            return 1;
        }
    }
    return 0;
}
