#pragma once

#include <QString>
#include <QtGlobal>

#include <vector>

// Records the Qt messages of its lifetime instead of printing them, so that
// tests can check what was reported and how often.
class messageLog_t
{
public:
    struct message_t {
        QtMsgType type;
        QString text;
    };

    messageLog_t();
    ~messageLog_t();

    const std::vector<message_t> &messages() const;
    // How many messages of the type contain the text.
    int count(QtMsgType type, const QString &containing = QString()) const;
    // Every message, one a line, for failure output.
    QString all() const;
};
