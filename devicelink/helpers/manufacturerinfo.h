#pragma once

#include <QString>

namespace quelt_common_qt
{

// Reads the computer's manufacturer and model from the firmware tables the
// kernel exposes. Returns 0 on success; 1 when either cannot be read, after
// printing one line naming the file on standard output, and then both
// strings keep their values.
int checkManufacturerInfo(QString &model, QString &manufacturer);

// The folder that holds the tables, /sys/class/dmi/id by default; tests
// point it at a folder of their own. An empty path restores the default.
void setManufacturerInfoRoot(const QString &root);
QString manufacturerInfoRoot();

} // namespace quelt_common_qt
