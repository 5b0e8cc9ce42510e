#pragma once

#include <QString>
#include <QWidget>
#include <optional>
#include <string>

class AnonymiseServiceAdvanced;
class QLabel;
class QScrollArea;
class QVButton;
class QVCheckbox;
class QVDataTable;
class ServiceRouteTable;
class SessionExpiredView;

// The panel of the Anonymisation Services screen: the title, the row of actions (the button for
// the selected rows, the active-route count, auto retry) and the service table. A message given
// to it replaces everything; an expired session shows its own view; a loading fetch shows the
// loading indicator.
class AnonymizationServiceLeft : public QWidget {
    Q_OBJECT
public:
    explicit AnonymizationServiceLeft(QWidget *parent = nullptr);

    void setMessage(const std::optional<QString> &message);
    void render();

    // Opens the route editor of row `key`; it deletes itself when closed.
    AnonymiseServiceAdvanced *openEditor(const std::string &key);

    QVButton *multiRouteButton() const { return m_multiRoute; }
    QVCheckbox *autoRetryCheckbox() const { return m_autoRetry; }
    QLabel *activeRoutesText() const { return m_activeRoutes; }
    QWidget *emptyNote() const { return m_emptyBlock; }
    QWidget *loadingIndicator() const { return m_loading; }
    ServiceRouteTable *routeTable() const { return m_table; }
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

    std::optional<QString> m_message;
    QScrollArea *m_scroll = nullptr;
    SessionExpiredView *m_expired = nullptr;
    QLabel *m_messageText = nullptr;
    QWidget *m_loading = nullptr;
    QLabel *m_title = nullptr;
    QVButton *m_multiRoute = nullptr;
    QLabel *m_activeRoutes = nullptr;
    QVCheckbox *m_autoRetry = nullptr;
    QWidget *m_emptyBlock = nullptr;
    QLabel *m_emptyText = nullptr;
    QVDataTable *m_emptyOutline = nullptr;
    ServiceRouteTable *m_table = nullptr;
};
