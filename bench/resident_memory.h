#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// The process's resident memory in kB, where the system tells it (Linux);
// -1 elsewhere.
inline long ResidentKilobytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine())
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').front().toLong();
    return -1;
}
