#pragma once

#include <QString>
#include <Qt>

class QFrame;
class QGridLayout;
class QLabel;
class QLineEdit;
class QWidget;

namespace quelt_common_qt_gui
{

// How one threshold row of a quality settings form looks; texts are
// translated in the form's context.
struct thresholdRowForm_t {
    const char *labelName;
    const char *labelText;
    // The controls are named prefix + "WarnLabel", "WarnLineEdit",
    // "AlertLabel" and "AlertLineEdit".
    const char *prefix;
    const char *inputMask;
    const char *initialText;
    const char *warnPrompt;
    const char *alertPrompt;
};

// One threshold row: the value last loaded (a bold label) beside the editor
// of the new value, for the warn and the alert level.
class thresholdRow_t
{
public:
    // Places the row's title and its four controls in columns 0 to 4 of
    // the grid row. Value labels start at "--", right-aligned and vertically
    // centred unless told otherwise; the editors carry the hooks of the
    // applications' on-screen keypad.
    void build(QGridLayout *grid, int gridRow, const thresholdRowForm_t &form, const char *context,
               QWidget *parent, bool alignValueLabels = true);

    // Labels show the plain number, editors the zero-filled one ("%1" at the
    // width, with one decimal for the decimal form).
    void showIntegers(unsigned warn, unsigned alert, int width);
    void showDecimals(double warn, double alert, int width);

    // The editors' texts as numbers; text that does not read as one gives 0.
    unsigned warnUnsigned() const;
    unsigned alertUnsigned() const;
    float warnFloat() const;
    float alertFloat() const;

private:
    QLabel *m_warnLabel = nullptr;
    QLineEdit *m_warnEdit = nullptr;
    QLabel *m_alertLabel = nullptr;
    QLineEdit *m_alertEdit = nullptr;
};

// A bold value label starting at "--".
QLabel *makeValueLabel(const QString &objectName, QWidget *parent, bool alignRight = true);
// The centred headers of the warn (column 2) and alert (column 4) editors.
void addThresholdHeaders(QGridLayout *grid, const char *warnName, const char *warnText, const char *alertName,
                         const char *alertText, const char *context, QWidget *parent);
// The sunken line "line" between the parts of a form, horizontal unless
// told otherwise.
QFrame *makeSeparatorLine(QWidget *parent, Qt::Orientation orientation = Qt::Horizontal);

} // namespace quelt_common_qt_gui
