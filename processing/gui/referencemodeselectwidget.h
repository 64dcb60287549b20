#pragma once

#include "processing/core/referencemode.h"

#include <QWidget>

#include <memory>

namespace corvel
{

// The "Static/Dynamic" box: picks the reference mode of a run. The mode is
// always read back from the shown text, so a mode without a text reads as
// referenceModeNone.
class referenceModeSelectWidget_t : public QWidget
{
    Q_OBJECT

public:
    explicit referenceModeSelectWidget_t(QWidget *parent = nullptr);
    ~referenceModeSelectWidget_t() override;

    referenceMode_t referenceMode() const;

public slots:
    // A mode without a display text leaves no entry selected.
    void setReferenceMode(corvel::referenceMode_t mode_);

signals:
    // Whenever the selected entry changes, by the user or by setReferenceMode.
    void referenceModeChanged();

private:
    struct private_t;
    std::unique_ptr<private_t> d;
};

} // namespace corvel
