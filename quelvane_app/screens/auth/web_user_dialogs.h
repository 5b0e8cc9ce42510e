#pragma once

#include "quelvane_app/components/qv_modal.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <functional>

class QLabel;
class QVBoxLayout;
class QVButton;
class QVCheckbox;
class QVInput;

// A form of the authentication settings: inputs in a column, Cancel (clears and closes) and one
// action button. A check that fails shows its message and leaves the form as it is.
class WebUserFormDialog : public QVModal {
    Q_OBJECT
public:
    QVButton *cancelButton() const { return m_cancel; }
    QVButton *actionButton() const { return m_action; }
    // Empties the inputs, hides the passwords again and unticks the box.
    virtual void clearForm();

protected:
    WebUserFormDialog(const QString &title, const QString &name, QWidget *parent);
    QVInput *addInput(bool password, const QString &name, const QString &label);
    void addAction(const QString &label);
    // Runs `submit` for the action button (and Enter in an input); its failures become an alert.
    virtual QCoro::Task<void> submit() = 0;
    // A message of this form, at the bottom of the main window.
    void showMessage(const QString &text);
    QWidget *messageWindow() const;

    QVBoxLayout *m_column;
    QList<QVInput *> m_inputs;
    QVButton *m_cancel;
    QVButton *m_action = nullptr;
};

class AddAuthUserDialog : public WebUserFormDialog {
    Q_OBJECT
public:
    explicit AddAuthUserDialog(QWidget *parent);
    void clearForm() override;

    QVInput *username;
    QVInput *password;
    QVInput *confirmation;
    QVCheckbox *admin;

protected:
    QCoro::Task<void> submit() override;
};

class ChangeAuthPasswordDialog : public WebUserFormDialog {
    Q_OBJECT
public:
    explicit ChangeAuthPasswordDialog(QWidget *parent);

    QVInput *current;
    QVInput *next;
    QVInput *confirmation;

protected:
    QCoro::Task<void> submit() override;
};

// "Confirm Delete" of the user `username`: Delete closes and runs `onDelete`, Cancel only closes.
QVModal *showDeleteAuthUserConfirmation(QWidget *screen, const QString &username, std::function<void()> onDelete);

// A message of the authentication settings at the bottom of the window that holds `screen`;
// it goes after two seconds.
void showAuthenticationSettingsMessage(QWidget *screen, const QString &text);
