#pragma once

#include "processing/app/basemainwindow.h"

// Trevan's main window: the processing main window with Trevan's session.
class trevanMainWindow_t : public corvel::baseMainWindow_t
{
    Q_OBJECT

public:
    explicit trevanMainWindow_t(corvel::context_t *context, QWidget *parent = nullptr);

protected:
    corvel::session_t *createSession() override;
};
