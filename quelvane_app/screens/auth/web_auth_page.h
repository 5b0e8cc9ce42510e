#pragma once

#include <QCoro/QCoroTask>
#include <QWidget>

class LandingPageLayout;
class QLabel;
class QVButton;
class QVCard;
class QVErrorText;
class QVInput;

// The web mode's sign-in page: a local user's name and password in a card on the landing
// frame (without its footer). A successful sign-in is announced with signedIn(); what follows
// (a reboot of the client) is the main view's business.
class WebAuthPage : public QWidget {
    Q_OBJECT
public:
    explicit WebAuthPage(QWidget *parent = nullptr);

    QVInput *usernameInput() const { return m_username; }
    QVInput *passwordInput() const { return m_password; }
    QVButton *loginButton() const { return m_login; }
    QVErrorText *errorText() const { return m_error; }
    QString error() const { return m_errorMessage; }

    // Signs in with the name (blanks around it removed) and the password as typed.
    QCoro::Task<void> signIn();
    void render();

signals:
    void signedIn();

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void startSignIn();

    LandingPageLayout *m_layout;
    QVCard *m_card;
    QLabel *m_prompt;
    QVErrorText *m_error;
    QVInput *m_username;
    QVInput *m_password;
    QVButton *m_login;
    QString m_errorMessage;
};
