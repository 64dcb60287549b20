#pragma once

#include "devicelink/model/quality.h"

#include <QObject>

#include <memory>

class QLabel;

namespace quelt_common_qt_gui
{

// A lamp that shows a quality class as one of seven shared 22 x 22 images on
// a label. The image follows the display mode only at the next setQuality.
class qualityLight_t : public QObject
{
    Q_OBJECT

public:
    // The label is not owned and must outlive the light; it shows the
    // image of none at once.
    qualityLight_t(QLabel *label, QObject *parent);
    ~qualityLight_t() override;

    // The day or night image of the class, by the display mode now; a value
    // outside the classes shows the image of none.
    void setQuality(quelt_common_qt::quality_t quality);

private:
    struct private_t;
    std::unique_ptr<private_t> d;
};

} // namespace quelt_common_qt_gui
