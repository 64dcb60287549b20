#pragma once

#include <QObject>
#include <QString>

#include <memory>

namespace corvel
{

class context_t;

// The process-wide owner of the help browser. The main window gives it the
// context (which creates the browser) and destroys it when it goes.
class helpManager_t : public QObject
{
    Q_OBJECT

public:
    // The single manager, null until the first instance() call.
    static helpManager_t *INSTANCE;

    static helpManager_t *instance();
    ~helpManager_t() override;

    // Creates the help browser for that context.
    void setContext(context_t *context);

public slots:
    void showHelp(QString page_);
    void showContents();

private:
    helpManager_t();

    struct private_t;
    std::unique_ptr<private_t> d;
};

} // namespace corvel
