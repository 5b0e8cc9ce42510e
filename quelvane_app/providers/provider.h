#pragma once

#include <QObject>

// A state holder: one instance for the process, plain fields, and one signal after each
// change. reset() never notifies.
class Provider : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;
    void notifyListeners() { emit changed(); }

signals:
    void changed();
};
