#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <vector>

class QMessageBox;

namespace corvel_test
{

// Sets environment variables for the life of the object and then puts back
// what was there before.
class scopedEnv_t
{
public:
    scopedEnv_t() = default;
    scopedEnv_t(const scopedEnv_t &) = delete;
    scopedEnv_t &operator=(const scopedEnv_t &) = delete;
    ~scopedEnv_t();

    void set(const char *name, const QString &value);
    void unset(const char *name);

private:
    void remember(const char *name);

    struct saved_t {
        const char *name;
        QByteArray value;
        bool wasSet;
    };
    std::vector<saved_t> m_saved;
};

// Answers the next modal message box with the button and hands back its
// text; call before the code that opens the box. `seen` runs on the box
// before it is answered.
void answerNextMessageBox(int button, QString *text = nullptr, QString *title = nullptr,
                          std::function<void(QMessageBox *)> seen = {});

} // namespace corvel_test
