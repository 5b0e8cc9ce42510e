#pragma once

#include <QTemporaryDir>

// Points the pipe layer at a fresh private directory for the lifetime of the object, so
// that tests never meet a service (real or stand-in) that the developer is running.
class PrivatePipeDir {
public:
    PrivatePipeDir();
    ~PrivatePipeDir();
    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    QByteArray m_previous;
    bool m_hadPrevious = false;
};

// Gives the whole test program a private pipe directory for the rest of its run, unless one is
// set already. Test programs run side by side: without it two of them would share the default
// directory and a client in one could reach the fake service of the other.
void usePrivatePipeDirForProcess();
