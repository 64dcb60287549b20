#pragma once

#include "processing/app/dialog.h"

#include <memory>

namespace corvel
{

// The window that shows the graphs of a finished run. Closing it (after the
// user confirms) emits finished(1); the session that shows the window then
// ends and disposes of it, so the window does not delete itself on close.
class dlgGraphs_t : public dialog_t
{
    Q_OBJECT

public:
    // The widget becomes a child of the window and its current page.
    explicit dlgGraphs_t(QWidget *widget, QWidget *parent = nullptr);

    ~dlgGraphs_t() override;

protected:
    // Escape asks to close the window; no key reaches the base class.
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    // Keeps the window within its screen's available area.
    void showEvent(QShowEvent *event) override;

private:
    struct private_t;
    std::unique_ptr<private_t> d;
};

} // namespace corvel
