#pragma once

#include <QWidget>

#include <memory>

namespace quelt_common_qt_gui
{

// The signal levels of one satellite as two thin bars with the value written
// in them, L1 above L2; meant for a cell of a satellite table.
class signalCell_t : public QWidget
{
    Q_OBJECT

public:
    explicit signalCell_t(QWidget *parent = nullptr);
    ~signalCell_t() override;

    // A negative level leaves its bar as it is, except an L2 level of exactly
    // -2, which says the satellite sends no L2: that bar is hidden for good.
    // Levels are shown truncated; a level beyond the bars' range of 0 to 64
    // leaves the bar as it is.
    void updateSignals(double l1, double l2);

private:
    struct private_t;
    std::unique_ptr<private_t> d;
};

} // namespace quelt_common_qt_gui
