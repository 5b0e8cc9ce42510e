#pragma once

#include <QFile>
#include <unistd.h>

// The process's resident memory in MiB, from /proc/self/statm; 0 where it cannot be read.
inline double residentMiB()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const auto fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toDouble() * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0)
                             : 0;
}
