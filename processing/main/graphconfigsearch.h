#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace corvel
{
class graphConfig_t;
}

// Finds the graph configurations of a run. The device type's own file
// (its name followed by "graphs.cfg") comes before the general
// "graphs.cfg", and for each name the user's copy comes before the shipped
// one: a user adjusts the graphs by copying a file into the user data folder.
class graphConfigSearch_t
{
public:
    // Both folders end in "/".
    graphConfigSearch_t(const QString &userDataDir, const QString &appDataDir);

    // The files looked at, in search order.
    QStringList candidates(const QString &deviceType) const;

    // The configurations of the first file in search order that describes
    // at least one graph (a file without graphs counts as missing); empty
    // when none does. The caller owns them.
    QList<corvel::graphConfig_t *> read(const QString &deviceType) const;

private:
    QString m_userDataDir;
    QString m_appDataDir;
};
