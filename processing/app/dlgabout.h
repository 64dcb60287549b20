#pragma once

#include "processing/app/dialog.h"

#include <memory>

namespace corvel
{

// The About box: the product family, the organisation's contact rows, the
// application's version and the date the library was built.
class dlgAbout_t : public dialog_t
{
    Q_OBJECT

public:
    explicit dlgAbout_t(context_t *context, QWidget *parent = nullptr);
    ~dlgAbout_t() override;

private:
    struct private_t;
    std::unique_ptr<private_t> d;
};

} // namespace corvel
