#pragma once

#include <QList>
#include <QWidget>

class QLabel;
class QStackedWidget;

namespace quelt_common_qt_gui
{

class qcGraph_t;

// Stacks QC graphs so that one shows at a time, with its legend and the
// covered time range above it. Nothing here drives itself: the owner calls
// the graphs' update and setCurrentTimestamp.
class qcGraphsView_t : public QWidget
{
    Q_OBJECT

public:
    static const double defaultDuration;

    explicit qcGraphsView_t(QWidget *parent = nullptr);
    ~qcGraphsView_t() override;

    int currentIndex() const;
    int graphCount() const;
    qcGraph_t *graphAt(int index) const;
    qcGraph_t *currentGraph() const;

    // The view becomes the graph's parent and shows its widget and legend
    // (an empty page when it has none, so both stacks keep the same pages).
    // The graph must have its widget set.
    void addGraph(qcGraph_t *graph);

    // The label above the graphs, for tests and style sheets.
    QLabel *timeRangeLabel() const;
    QStackedWidget *legendStack() const;

public slots:
    void setCurrentIndex(int index_);
    void setCurrentTimestamp(double tstamp_);

signals:
    void currentIndexChanged(int index_);

private slots:
    void updateCurrentIndex();

private:
    void updateTimestamps();

    QStackedWidget *m_legendStack;
    QLabel *m_timeRangeLabel;
    QStackedWidget *m_graphStack;
    QList<qcGraph_t *> m_graphs;
    double m_currentTimestamp = 0.0;
};

// The view of the four standard graphs: RAIM (the first and current page),
// reliability, precision and unit variance.
class stdQcGraphsView_t : public qcGraphsView_t
{
    Q_OBJECT

public:
    explicit stdQcGraphsView_t(double duration = qcGraphsView_t::defaultDuration, QWidget *parent = nullptr);
};

} // namespace quelt_common_qt_gui
