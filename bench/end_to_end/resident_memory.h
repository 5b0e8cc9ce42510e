#pragma once

#include <QFile>
#include <malloc.h>
#include <unistd.h>

// The process's resident memory in MiB, from /proc/self/statm; 0 where it cannot be read. This
// is what the user sees: it counts what the allocator keeps for later as well.
inline double residentMiB()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const auto fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toDouble() * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0)
                             : 0;
}

// The resident memory once the allocator has handed back to the system what it keeps free
// (malloc_trim): what the program still holds. It changes what residentMiB() reads afterwards,
// so read that first. Never the figure a goal is measured by: the user's client has nobody to
// trim for it.
inline double residentAfterTrimMiB()
{
    ::malloc_trim(0);
    return residentMiB();
}
