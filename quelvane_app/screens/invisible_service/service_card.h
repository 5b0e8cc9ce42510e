#pragma once

#include <QWidget>
#include <string>

class QLabel;
class QVButton;
class QVIcon;
class QVModal;
class QVStatusIndicator;

// One of the account's services on the Invisible Services screen: its organisation and name,
// the status of its route, connect and open buttons, and a button for its details.
class ServiceCard : public QWidget {
    Q_OBJECT
public:
    // `screen` carries the alerts of the card's actions.
    ServiceCard(std::string serviceId, QWidget *screen, QWidget *parent = nullptr);

    const std::string &serviceId() const { return m_id; }
    void render();
    QVModal *showServiceInfoDialog();

    QLabel *tenantText() const { return m_tenant; }
    QLabel *nameText() const { return m_name; }
    QLabel *statusText() const { return m_statusText; }
    QVButton *connectButton() const { return m_connect; }
    QVButton *openButton() const { return m_open; }
    QVButton *moreButton() const { return m_more; }

private:
    void pressOpen();

    std::string m_id;
    QWidget *m_screen;
    QLabel *m_tenant;
    QLabel *m_name;
    QVStatusIndicator *m_indicator;
    QVIcon *m_offlineMark;
    QLabel *m_statusText;
    QVButton *m_connect;
    QVButton *m_open;
    QVButton *m_more;
};
