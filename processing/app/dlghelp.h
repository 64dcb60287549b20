#pragma once

#include "processing/app/dialog.h"

#include <QString>

#include <memory>

class QUrl;

namespace corvel
{

// The help browser: shows the pages of the "help/" folder of the
// application's resource folder.
class dlgHelp_t : public dialog_t
{
    Q_OBJECT

public:
    explicit dlgHelp_t(context_t *context, QWidget *parent = nullptr);
    ~dlgHelp_t() override;

public slots:
    // Shows the page file of that name from the help folder, or warns when
    // it does not exist.
    void showHelp(QString page_);
    void showContents();

protected:
    // The mouse's back and forward buttons page through the history.
    void mousePressEvent(QMouseEvent *event) override;

private:
    void showUrl(const QUrl &url);

    struct private_t;
    std::unique_ptr<private_t> d;
};

} // namespace corvel
