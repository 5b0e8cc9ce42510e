#pragma once

#include "quelvane_app/components/qv_modal.h"

#include <QCoro/QCoroTask>
#include <string>

class QLabel;
class QVButton;
class QVChip;
class QVDataTable;
class QVIconButton;
class QVTableCell;

// The authentication settings of web mode: who is signed in, a change of their password and,
// for an administrator, the service's local users with adding and deleting. It lists the users
// and asks the server who is signed in once it shows; the user management appears only after
// that reload has succeeded.
class WebAuthenticationSettings : public QVModal {
    Q_OBJECT
public:
    explicit WebAuthenticationSettings(QWidget *parent);

    QCoro::Task<void> reload();
    void render();
    bool isLoaded() const { return m_loaded; }

    QLabel *currentUserLine() const { return m_userLine; }
    QVIconButton *copyButton() const { return m_copy; }
    QVChip *currentRole() const { return m_role; }
    QVButton *changePasswordButton() const { return m_changePassword; }
    QWidget *managementSection() const { return m_management; }
    QVButton *addUserButton() const { return m_addUser; }
    QVDataTable *table() const { return m_table; }

    void openAddUser();
    void openChangePassword();
    void confirmDelete(const std::string &username);

protected:
    void changeEvent(QEvent *event) override;

private:
    QList<QList<QVTableCell>> userRows();
    QWidget *messageWindow() const;
    void copyUsername(const QString &username);

    QLabel *m_heading;
    QLabel *m_userLine;
    QVIconButton *m_copy;
    QLabel *m_roleLabel;
    QVChip *m_role;
    QVButton *m_changePassword;
    QWidget *m_management;
    QLabel *m_managementHeading;
    QVButton *m_addUser;
    QVDataTable *m_table;
    bool m_loaded = false;
};

// Opens the dialog over the window that holds `screen`.
WebAuthenticationSettings *showWebAuthenticationSettings(QWidget *screen);
