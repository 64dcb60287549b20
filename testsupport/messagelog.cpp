/*
 * Swaps in a Qt message handler that stores each message in a file-wide list, and puts the earlier
 * handler back on destruction. The list and the saved handler belong to no single object, so one
 * messageLog_t must end before the next begins.
 */
#include "testsupport/messagelog.h"

namespace
{

std::vector<messageLog_t::message_t> recorded;
QtMessageHandler previousHandler = nullptr;

void record(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    recorded.push_back({type, text});
}

} // namespace

messageLog_t::messageLog_t()
{
    // The list outlives the object, so what an earlier log recorded is dropped here.
    recorded.clear();
    previousHandler = qInstallMessageHandler(record);
}

messageLog_t::~messageLog_t()
{
    qInstallMessageHandler(previousHandler);
}

const std::vector<messageLog_t::message_t> &messageLog_t::messages() const
{
    return recorded;
}

int messageLog_t::count(QtMsgType type, const QString &containing) const
{
    int n = 0;
    for (const message_t &m : recorded)
        if (m.type == type && m.text.contains(containing))
            ++n;
    return n;
}

QString messageLog_t::all() const
{
    QString text;
    for (const message_t &m : recorded)
        text += QString::number(int(m.type)) + ": " + m.text + '\n';
    return text;
}
