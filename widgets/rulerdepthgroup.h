#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

namespace zorvcommon_qt_gui
{

class ruler_t;

// Rulers beside plots that share an axis across them (graphs stacked over
// one time span): each ruler is as deep as the deepest one needs, so that
// the plots beside them start and end at the same place however wide each
// one's own labels are.
class rulerDepthGroup_t : public QObject
{
    Q_OBJECT

public:
    explicit rulerDepthGroup_t(QObject *parent = nullptr);
    ~rulerDepthGroup_t() override;

    void addRuler(ruler_t *ruler);
    int depth() const;

private slots:
    void shareDepth();

private:
    QList<QPointer<ruler_t>> m_rulers;
    int m_depth = 0;
};

} // namespace zorvcommon_qt_gui
