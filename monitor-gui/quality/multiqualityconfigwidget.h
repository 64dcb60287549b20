#pragma once

#include "monitor-gui/quality/qualityconfigwidget.h"

#include <QString>

#include <memory>

namespace quelt_common_qt_gui
{

// Several quality settings forms stacked under a category chooser; loading
// and reading go to every form in page order, so where forms edit the same
// field the last one's value is kept.
class multiQualityConfigWidget_t : public qualityConfigWidget_t
{
public:
    explicit multiQualityConfigWidget_t(QWidget *parent = nullptr);
    ~multiQualityConfigWidget_t() override;

    // Adds the form as the last page (the stack owns it) under the category
    // name; a form that is already a page, or null, is ignored.
    void addConfigWidget(qualityConfigWidget_t *widget, const QString &category);

    void setQualitySettings(const quelt_common_qt::qualitySettings_t *settings) override;
    void getQualitySettings(quelt_common_qt::qualitySettings_t *settings) const override;

private:
    struct private_t;
    std::unique_ptr<private_t> d;
};

} // namespace quelt_common_qt_gui
