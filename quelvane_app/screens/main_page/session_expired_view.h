#pragma once

#include <QWidget>

class QVButton;
class QLabel;

// What the platform panel shows once the session is no longer valid: the user signs in again,
// or first stops the platform's routes and then signs in.
class SessionExpiredView : public QWidget {
    Q_OBJECT
public:
    explicit SessionExpiredView(QWidget *parent = nullptr);

    QVButton *loginButton() const { return m_login; }
    QVButton *stopRoutesButton() const { return m_stopRoutes; }

private:
    QVButton *m_login;
    QVButton *m_stopRoutes;
};
