#pragma once

#include "monitor-gui/frame/pardixdialog.h"

#include <memory>

class QWidget;

namespace corvel
{

class context_t;

// A sub-window of a processing application that knows the application
// context.
class dialog_t : public quelt_common_qt_gui::pardixDialog_t
{
    Q_OBJECT

public:
    // The context is not owned and may be null.
    explicit dialog_t(context_t *context, QWidget *parent = nullptr);
    ~dialog_t() override;

    context_t *context() const;

private:
    struct private_t;
    std::unique_ptr<private_t> d;
};

} // namespace corvel
