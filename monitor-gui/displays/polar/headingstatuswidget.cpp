/*
 * Shows one heading as text in a label and, below it, on a graphical display that a subclass
 * chooses. The two subclasses only hand the base constructor a form with names, a size and two
 * functions: one creates the display, the other casts it back to its type and passes it a heading.
 * The base builds the layout once from that form; after that, setHeading and clear update label
 * and display together. Resizing refits the label's font, while the two colour slots act on one
 * part each.
 */
#include "monitor-gui/displays/polar/headingstatuswidget.h"

#include "devicelink/helpers/constants.h"
#include "devicelink/helpers/latlontext.h"
#include "monitor-gui/displays/polar/compassrosewidget.h"
#include "monitor-gui/displays/polar/tapedisplaywidget.h"
#include "monitor-gui/frame/guisettings.h"

#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QResizeEvent>
#include <QVBoxLayout>

#include <cmath>

namespace quelt_common_qt_gui
{

namespace
{

const int HeadingPointSize = 72;
const QSize DisplayMinimumSize(500, 200);
const int HeadingDecimals = 2;
// The label's point size is a tenth of the widget's height; the number may
// take four fifths of the width at most (its width times 1.25).
const double PixelsOfHeightPerPoint = 10.0;
const double WidthMargin = 1.25;

} // namespace

// Label and display belong to the group box as Qt children, so nothing is deleted here. The
// function pointer lets the base drive a display whose concrete type it does not know.
struct headingStatusBase_t::private_t {
    QLabel *label = nullptr;
    baseGraphWidget_t *display = nullptr;
    void (*showHeading)(baseGraphWidget_t *, float) = nullptr;
};

headingStatusBase_t::headingStatusBase_t(QWidget *parent, const form_t &form)
    : QWidget(parent), d(std::make_unique<private_t>())
{
    // The form is a temporary of the derived constructor, so the one function needed later is
    // copied.
    d->showHeading = form.showHeading;

    setObjectName(QString::fromLatin1(form.formName));
    resize(form.size);
    setWindowTitle(QString());
    auto *outerLayout = new QVBoxLayout(this);
    outerLayout->setObjectName(QString::fromLatin1(form.outerLayoutName));
    outerLayout->setContentsMargins(0, 0, 0, 0);

    auto *groupBox = new QGroupBox(this);
    groupBox->setObjectName(QStringLiteral("groupBox"));
    groupBox->setTitle(QString());
    outerLayout->addWidget(groupBox);
    auto *innerLayout = new QVBoxLayout(groupBox);
    innerLayout->setObjectName(QString::fromLatin1(form.innerLayoutName));
    if (form.tightInnerLayout) {
        innerLayout->setSpacing(0);
        innerLayout->setContentsMargins(0, 0, 0, 0);
    }

    QFont headingFont = font();
    headingFont.setPointSize(HeadingPointSize);

    d->label = new QLabel(groupBox);
    d->label->setObjectName(QStringLiteral("headingLabel"));
    d->label->setFont(headingFont);
    d->label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    d->label->setLayoutDirection(Qt::LeftToRight);
    d->label->setScaledContents(true);
    d->label->setAlignment(Qt::AlignCenter);
    d->label->setText(quelt_common_qt::NoDataString);
    innerLayout->addWidget(d->label, 0);

    d->display = form.makeDisplay(groupBox);
    d->display->setObjectName(QString::fromLatin1(form.displayName));
    d->display->setMinimumSize(DisplayMinimumSize);
    d->display->setFont(headingFont);
    // Stretch 1 against the label's 0 gives the display the spare height.
    innerLayout->addWidget(d->display, 1);

    guiSettings_t *settings = guiSettings_t::get();
    connect(settings, &guiSettings_t::textGraphColorChanged, this, &headingStatusBase_t::handleNewTextColor);
    // The signal reports later changes only, so the current colour is applied once by hand.
    handleNewTextColor(settings->textGraphColor());
}

headingStatusBase_t::~headingStatusBase_t() = default;

void headingStatusBase_t::setHeading(endian::f32_t hdg_)
{
    d->showHeading(d->display, hdg_);
    // Not a number is no heading at all.
    d->label->setText(std::isnan(hdg_) ? quelt_common_qt::NoDataString
                                       : quelt_common_qt::angleString(hdg_, HeadingDecimals));
}

void headingStatusBase_t::clear()
{
    d->display->clear();
    d->label->setText(quelt_common_qt::NoDataString);
}

void headingStatusBase_t::handleNewTextColor(const QColor &color_)
{
    // QColor::name() yields #rrggbb, so an alpha value in the setting has no effect on the text.
    d->label->setStyleSheet(QStringLiteral("QLabel { color: %1 }").arg(color_.name()));
}

void headingStatusBase_t::handleNewDeviceColor(const QColor &color_)
{
    d->display->setDrawColor(color_);
}

void headingStatusBase_t::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // At 378 pixels high the target is 37.8 points, hence the floating-point size below.
    const double pointSize = event->size().height() / PixelsOfHeightPerPoint;
    // A widget too low for any font keeps the one it has.
    if (!(pointSize > 0.0))
        return;
    QFont font = d->label->font();
    font.setPointSizeF(pointSize);
    // Measured with the text shown now, at the new size, before the label changes. At width 616
    // the number may take 616 / 1.25 = 492.8 pixels; a wider one leaves the current font in place.
    const double textWidth = QFontMetricsF(font).horizontalAdvance(d->label->text());
    if (WidthMargin * textWidth > event->size().width())
        return;
    d->label->setFont(font);
}

compassRoseStatusWidget_t::compassRoseStatusWidget_t(QWidget *parent)
    : headingStatusBase_t(
          parent, {"compassRoseStatusWidget", QSize(616, 378), "verticalLayout_2", "verticalLayout", true,
                   "compassRoseWidget",
                   [](QWidget *parent) -> baseGraphWidget_t * { return new compassRoseWidget_t(parent); },
                   [](baseGraphWidget_t *display, float heading) {
                       // The cast holds because the function above created exactly this type; the
                       // two must be changed together.
                       static_cast<compassRoseWidget_t *>(display)->setHeading(heading);
                   }})
{
}

compassRoseStatusWidget_t::~compassRoseStatusWidget_t() = default;

// Keeps the style's default inner spacing and margins, since the tight flag is false.
headingStatusWidget_t::headingStatusWidget_t(QWidget *parent)
    : headingStatusBase_t(
          parent, {"headingStatusWidget", QSize(518, 366), "verticalLayout", "verticalLayout_3", false,
                   "tapeDisplayWidget",
                   [](QWidget *parent) -> baseGraphWidget_t * { return new tapeDisplayWidget_t(parent); },
                   [](baseGraphWidget_t *display, float heading) {
                       static_cast<tapeDisplayWidget_t *>(display)->setHeading(heading);
                   }})
{
}

headingStatusWidget_t::~headingStatusWidget_t() = default;

} // namespace quelt_common_qt_gui
