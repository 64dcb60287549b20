#pragma once

#include "widgets/latloneditor.h"

#include <QWidget>

class QComboBox;

namespace zorvcommon_qt_gui
{

// One combo box choosing a coordinate format; a form can let one selector
// drive several latitude/longitude editors.
class coordFormatSelector_t : public QWidget
{
    Q_OBJECT

public:
    explicit coordFormatSelector_t(QWidget *parent = nullptr);

    static const QString &degreesLabel();
    static const QString &degreesMinutesLabel();
    static const QString &degreesMinutesSecondsLabel();

    QComboBox *comboBox() const { return comboBox_; }

public slots:
    // Does nothing when `format` is already chosen, which ends the loop of
    // two selectors joined both ways.
    void changeSelection(zorvcommon_qt_gui::latLonEditor_t::coordFormat_t format);

signals:
    void selectionChanged(zorvcommon_qt_gui::latLonEditor_t::coordFormat_t format);

private slots:
    void handleCurrentIndexChanged(int index);

private:
    QComboBox *comboBox_;
};

} // namespace zorvcommon_qt_gui
