#pragma once

#include <QList>
#include <QString>

namespace quelt_common_qt
{

// The description of one alarm bit. The alarm displays decide what the flag
// means (an alarm that cannot be acknowledged).
struct alarmInfo_t {
    bool flag = false;
    QString text;

    alarmInfo_t() = default;
    alarmInfo_t(bool flag, const QString &text) : flag(flag), text(text) {}
};

// The descriptions of the ten general alarm bits that every device reports;
// entry i describes bit i.
const QList<alarmInfo_t> &generalAlarmTable();

} // namespace quelt_common_qt
