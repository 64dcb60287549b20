#pragma once

#include <QApplication>
#include <QString>

#include <memory>

namespace corvel
{

class instanceGuard_t;

// The application object of the processing programs. It knows the other
// instances of its id (see instanceGuard_t) and can bring its activation
// window forward when a later instance sends it a message; it never stops a
// second instance from starting.
class singleApplication_t : public QApplication
{
    Q_OBJECT

public:
    singleApplication_t(const QString &id, int &argc, char **argv);
    ~singleApplication_t() override;

    // Starts watching for the other instances; with activate, a message from
    // a later instance brings the activation window forward.
    void initialize(bool activate = true);

    QString id() const;
    bool isRunning() const;
    bool sendMessage(const QString &text, int timeoutMs = 5000);

    void setActivationWindow(QWidget *window);
    QWidget *activationWindow() const;

public slots:
    void activateWindow();

signals:
    void messageReceived(const QString &text);

private:
    struct private_t;
    std::unique_ptr<private_t> d;
};

} // namespace corvel
