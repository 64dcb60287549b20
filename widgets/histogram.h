#pragma once

#include <QWidget>

#include <memory>
#include <vector>

namespace zorvcommon_qt_gui
{

// Collects float samples and draws their distribution over a value range as
// one vertical bar per pixel column, scaled so that the fullest bin reaches
// the top. A highlighted value range gets a background band and bars of
// another colour. Bins are counted on the first paint after a change, so
// many addData() calls between two paints cost one count.
class histogram_t : public QWidget
{
    Q_OBJECT

public:
    explicit histogram_t(QWidget *parent = nullptr);
    ~histogram_t() override;

    // A maximum not above the minimum is a programming error and ends the
    // program.
    void range(float minimum, float maximum);
    // Fixed bin width; the bin count follows from the range. binSize() and
    // numBins() exclude each other: the last call decides.
    void binSize(double size);
    void numBins(unsigned int count);
    void addData(unsigned int count, const float *values);
    void clear();

    // The bin counts of the latest regeneration (counting them first when a
    // change made them stale); empty without samples.
    std::vector<unsigned int> binCounts();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public slots:
    void highlightRange(float low, float high);
    void clearHighlight();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void regen();

    struct private_t;
    std::unique_ptr<private_t> d;
};

} // namespace zorvcommon_qt_gui
