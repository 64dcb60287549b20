#pragma once

#include "devicelink/messages/endiantypes.h"

#include <QColor>
#include <QWidget>

#include <memory>

class QLabel;

namespace quelt_common_qt_gui
{

class baseGraphWidget_t;

// A device's heading twice: as a large number in a label and on a heading
// display below it. The label's text follows the graph text colour of the
// GUI settings; its font grows and shrinks with the widget's height as long
// as the number fits into four fifths of the width. The two classes below
// differ only in the display and in two layout details.
class headingStatusBase_t : public QWidget
{
    Q_OBJECT

public:
    ~headingStatusBase_t() override;

public slots:
    // In radians. The label shows every heading, also one the display
    // ignores because it lies outside 0 to 2 pi.
    void setHeading(endian::f32_t hdg_);
    // Clears the display; the label shows "--".
    void clear();
    void handleNewTextColor(const QColor &color_);
    // The colour of the display's needle or pointers.
    void handleNewDeviceColor(const QColor &color_);

protected:
    // How a form differs: its names, size, the inner layout's spacing and
    // the display with its heading slot.
    struct form_t {
        const char *formName;
        QSize size;
        const char *outerLayoutName;
        const char *innerLayoutName;
        bool tightInnerLayout; // spacing and margins 0
        const char *displayName;
        baseGraphWidget_t *(*makeDisplay)(QWidget *parent);
        void (*showHeading)(baseGraphWidget_t *display, float heading);
    };

    headingStatusBase_t(QWidget *parent, const form_t &form);

    void resizeEvent(QResizeEvent *event) override;

private:
    struct private_t;
    std::unique_ptr<private_t> d;
};

// The heading over a compass rose.
class compassRoseStatusWidget_t : public headingStatusBase_t
{
    Q_OBJECT

public:
    explicit compassRoseStatusWidget_t(QWidget *parent = nullptr);
    ~compassRoseStatusWidget_t() override;
};

// The heading over a heading tape.
class headingStatusWidget_t : public headingStatusBase_t
{
    Q_OBJECT

public:
    explicit headingStatusWidget_t(QWidget *parent = nullptr);
    ~headingStatusWidget_t() override;
};

} // namespace quelt_common_qt_gui
