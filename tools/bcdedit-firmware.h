// Firmware commands of the bcdedit stand-in (/enum firmware, /copy, the
// {fwbootmgr} elements, firmware applications); false when `args` is none.
#pragma once

#include <QStringList>

bool firmwareCommand(const QStringList& args, int* exitCode);
