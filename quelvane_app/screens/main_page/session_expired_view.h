#pragma once

#include <QCoro/QCoroTask>
#include <QWidget>
#include <functional>

class QVButton;
class QLabel;

// What a multi-route panel shows once the session is no longer valid: the user signs in again,
// or first stops the feature's routes (`stopRoutes`) and then signs in. Object names begin with
// `prefix`.
class SessionExpiredView : public QWidget {
    Q_OBJECT
public:
    SessionExpiredView(const QString &prefix, std::function<QCoro::Task<void>()> stopRoutes,
                       QWidget *parent = nullptr);

    QVButton *loginButton() const { return m_login; }
    QVButton *stopRoutesButton() const { return m_stopRoutes; }

private:
    QVButton *m_login;
    QVButton *m_stopRoutes;
};
