#pragma once

#include "devicelink/model/quality.h"

#include <QObject>
#include <QString>

#include <memory>

class QWidget;

namespace quelt_common_qt_gui
{

class styleManager_t;

// Marks a widget with the style tag of its quality class, so that the
// application's style sheets colour it; follows every change of the sheets
// and of the global tags (day and night) at once.
class widgetQuality_t : public QObject
{
    Q_OBJECT

public:
    static const QString goodString;
    static const QString warnString;
    static const QString badString;

    // A null manager means the process-wide one.
    widgetQuality_t(QObject *parent, styleManager_t *manager = nullptr);
    ~widgetQuality_t() override;

    // The widget is not owned; null until set.
    void setWidget(QWidget *widget);
    QWidget *widget() const;

public slots:
    void setQuality(quelt_common_qt::quality_t quality_);

private slots:
    void updateState();

private:
    struct private_t;
    std::unique_ptr<private_t> d;
};

} // namespace quelt_common_qt_gui
