#pragma once

#include <QString>
#include <QWidget>
#include <cstdint>
#include <optional>

class AnonPlatformRouteTable;
class QLabel;
class QScrollArea;
class QVBoxLayout;
class QVButton;
class QVCheckbox;
class QVDataTable;
class SessionExpiredView;

// The panel of the Anonymisation Platform screen: the title, the row of actions (the button for
// the selected routes, the active-route count, auto retry and kill switch, Create, Import and
// Export) and the route table. A message given to it replaces everything; an expired session
// shows its own view.
class AnonPlatformLeft : public QWidget {
    Q_OBJECT
public:
    explicit AnonPlatformLeft(QWidget *parent = nullptr);

    void setMessage(const std::optional<QString> &message);
    const std::optional<QString> &message() const { return m_message; }
    void render();

    // Opens the route editor: a new route (no key) or the stored route `key`.
    void openEditor(std::optional<std::int64_t> key);

    QVButton *multiRouteButton() const { return m_multiRoute; }
    QVButton *createButton() const { return m_create; }
    QVButton *importButton() const { return m_import; }
    QVButton *exportButton() const { return m_export; }
    QVCheckbox *autoRetryCheckbox() const { return m_autoRetry; }
    QVCheckbox *killSwitchCheckbox() const { return m_killSwitch; }
    QLabel *activeRoutesText() const { return m_activeRoutes; }
    QWidget *emptyNote() const { return m_emptyBlock; }
    AnonPlatformRouteTable *routeTable() const { return m_table; }
    SessionExpiredView *sessionExpiredView() const { return m_expired; }
    QLabel *messageText() const { return m_messageText; }

protected:
    void changeEvent(QEvent *event) override;

private:
    QWidget *buildContent();
    QWidget *buildTopRow(QWidget *parent);
    QWidget *buildEmptyBlock(QWidget *parent);
    void renderTopRow();
    void pressMultiRoute();
    void toggleAutoRetry(bool checked);
    void toggleKillSwitch(bool checked);

    std::optional<QString> m_message;
    QScrollArea *m_scroll = nullptr;
    SessionExpiredView *m_expired = nullptr;
    QLabel *m_messageText = nullptr;
    QLabel *m_title = nullptr;
    QVButton *m_multiRoute = nullptr;
    QLabel *m_activeRoutes = nullptr;
    QVCheckbox *m_autoRetry = nullptr;
    QVCheckbox *m_killSwitch = nullptr;
    QVButton *m_create = nullptr;
    QVButton *m_import = nullptr;
    QVButton *m_export = nullptr;
    QWidget *m_emptyBlock = nullptr;
    QLabel *m_emptyText = nullptr;
    QVDataTable *m_emptyOutline = nullptr;
    AnonPlatformRouteTable *m_table = nullptr;
};
