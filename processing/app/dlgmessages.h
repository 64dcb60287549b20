#pragma once

#include "processing/app/dialog.h"

#include <QString>

#include <memory>

namespace corvel
{

// The message log of a processing application: every message of a run is
// appended as a line until the user clears the log.
class dlgMessages_t : public dialog_t
{
    Q_OBJECT

public:
    explicit dlgMessages_t(context_t *context, QWidget *parent = nullptr);
    ~dlgMessages_t() override;

public slots:
    void handleMessage(QString desc_);

private:
    struct private_t;
    std::unique_ptr<private_t> d;
};

} // namespace corvel
