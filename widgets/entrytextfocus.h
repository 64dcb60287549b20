#pragma once

#include <QObject>

class QLineEdit;

namespace zorvcommon_qt_gui
{

// How the text field of a compound entry (a widget that hands its focus to
// that field) takes focus. A form that gives the entry "focus by tab only"
// has Qt pass that policy on to the field, which would then ignore clicks:
// a click into the text still focuses it and puts the cursor there. With
// `selectOnTabOrClick`, a value reached by Tab or by a click from elsewhere
// is selected whole, so that what is typed replaces it instead of writing
// over its first characters, as a masked field otherwise does (where a click
// lands would decide which digits the typing writes over, and right of the
// text it takes none); a click into the text that has the focus places the
// cursor, for editing in place. A text field whose focus goes to the widget
// around it (a spin box's, through its focus proxy) is watched there too, for
// that widget gets the focus in its place.
class entryTextFocus_t : public QObject
{
public:
    enum tabFocus_t { cursorOnTab, selectOnTabOrClick };

    // Watches `text`, which owns the watcher.
    static void attach(QLineEdit *text, tabFocus_t onTab);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    entryTextFocus_t(QLineEdit *text, tabFocus_t onTab);

    QLineEdit *m_text;
    // The widget that takes the text's focus: the text itself, or its focus
    // proxy.
    QWidget *m_focusTaker;
    tabFocus_t m_onTab;
};

} // namespace zorvcommon_qt_gui
