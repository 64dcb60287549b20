/*
 * Shows two signal levels as progress bars stacked in a widget of fixed height. The constructor
 * builds both bars alike, and updateSignals() then decides for each level whether it changes its
 * bar, hides it or is ignored.
 */
#include "monitor-gui/displays/satellites/signalcell.h"

#include <QProgressBar>
#include <QVBoxLayout>

#include <cmath>

namespace quelt_common_qt_gui
{

namespace
{

// In pixels. The layout margins take 2 at the top and 2 at the bottom, leaving 26 for both bars.
const int CellHeight = 30;
const int MaximumLevel = 64;
// L2 level of a satellite that sends no L2 signal.
const double NoL2Level = -2.0;

const char *const BarStyle =
    "QProgressBar { font: 12px; border: 1px solid #333333; border-radius: 4px; min-height: 5px; "
    "background-color: #dddddd; } QProgressBar::chunk { background-color: #0097a9; width: 1px; }";

QProgressBar *makeBar(const char *name, QWidget *parent)
{
    auto *bar = new QProgressBar(parent);
    bar->setObjectName(QString::fromLatin1(name));
    QFont font = bar->font();
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    bar->setFont(font);
    bar->setRange(0, MaximumLevel);
    bar->setValue(0);
    bar->setAlignment(Qt::AlignCenter);
    bar->setTextVisible(true);
    bar->setInvertedAppearance(false);
    // Writes the value itself, not a percentage: 32 reads "32", not "50%".
    bar->setFormat(QStringLiteral("%v"));
    bar->setStyleSheet(QString::fromLatin1(BarStyle));
    return bar;
}

// Shows a level truncated to whole units; a level outside the bar's range
// (or not a number) leaves the bar as it is, as QProgressBar does itself.
void showLevel(QProgressBar *bar, double level)
{
    const double whole = std::trunc(level);
    // Written as a negated range test because comparisons with NaN are false, so NaN returns here
    // before the conversion to int, which would be undefined for it. Truncation comes first: 64.9
    // counts as 64 and is shown, 65 is not.
    if (!(whole >= bar->minimum() && whole <= bar->maximum()))
        return;
    bar->setValue(int(whole));
}

} // namespace

struct signalCell_t::private_t {
    QVBoxLayout *layout = nullptr;
    QProgressBar *l1Signal = nullptr;
    QProgressBar *l2Signal = nullptr;
};

signalCell_t::signalCell_t(QWidget *parent) : QWidget(parent), d(std::make_unique<private_t>())
{
    setObjectName(QStringLiteral("signalCell"));
    setWindowTitle(QString());
    resize(250, CellHeight);
    setMinimumSize(0, CellHeight);
    setMaximumSize(QWIDGETSIZE_MAX, CellHeight);
    setBaseSize(0, CellHeight);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    d->layout = new QVBoxLayout(this);
    d->layout->setSpacing(0);
    d->layout->setContentsMargins(0, 2, 0, 2);
    d->layout->setSizeConstraint(QLayout::SetMinimumSize);
    d->l1Signal = makeBar("l1Signal", this);
    d->l2Signal = makeBar("l2Signal", this);
    d->layout->addWidget(d->l1Signal);
    d->layout->addWidget(d->l2Signal);
}

signalCell_t::~signalCell_t() = default;

void signalCell_t::updateSignals(double l1, double l2)
{
    if (l1 >= 0)
        showLevel(d->l1Signal, l1);
    // The exact comparison works because -2 has an exact double value. Other negative levels and
    // NaN match neither branch.
    if (l2 == NoL2Level)
        d->l2Signal->hide();
    else if (l2 >= 0)
        showLevel(d->l2Signal, l2);
}

} // namespace quelt_common_qt_gui
