#pragma once

#include <QString>
#include <QWidget>
#include <optional>
#include <string>

class QHBoxLayout;
class QLabel;
class QScrollArea;
class QVButton;
class QVCheckbox;
class QVDataTable;
class RouteTableHolder;
class RouteTableWidget;
class SessionExpiredView;

// The panel of a route-table screen: the title, the top row (the button for the selected rows,
// the count of active routes, auto retry and, where the feature has one, the kill switch, then
// the feature's own buttons), the note over an empty table's outline, and the route table. A
// message given to it replaces everything; an expired session shows its own view; a table whose
// holder is not ready shows the loading indicator where the feature has one.
//
// A feature's panel passes its options, then calls build() from its constructor; build() asks it
// for its buttons and its table in the order they stand on the screen.
class RouteTablePanel : public QWidget {
    Q_OBJECT
public:
    struct Options {
        // The first part of every object name ("anonymisationPlatform").
        QString prefix;
        // Names the rows in the log ("platform").
        std::string noun;
        bool killSwitch = false;
        bool loadingIndicator = false;
    };

    void setMessage(const std::optional<QString> &message);
    const std::optional<QString> &message() const { return m_message; }
    void render();

    QVButton *multiRouteButton() const { return m_multiRoute; }
    QVCheckbox *autoRetryCheckbox() const { return m_autoRetry; }
    // None where the feature has no kill switch.
    QVCheckbox *killSwitchCheckbox() const { return m_killSwitch; }
    QLabel *activeRoutesText() const { return m_activeRoutes; }
    QWidget *emptyNote() const { return m_emptyBlock; }
    // None where the feature has no loading indicator.
    QWidget *loadingIndicator() const { return m_loading; }
    SessionExpiredView *sessionExpiredView() const { return m_expired; }
    QLabel *messageText() const { return m_messageText; }

protected:
    RouteTablePanel(RouteTableHolder &holder, Options options, QWidget *parent);

    void build();
    // The feature's buttons at the end of the top row (each placed with addTopRowButton).
    virtual void buildFeatureButtons(QHBoxLayout *row, QWidget *parent);
    virtual RouteTableWidget *buildTable(QWidget *parent) = 0;
    // The panel's title, and the note over an empty table's outline.
    virtual QString titleText() const = 0;
    virtual QString emptyNoteText() const = 0;
    // The feature's texts of its buttons, at every drawing.
    virtual void renderFeatureButtons() {}
    static void addTopRowButton(QHBoxLayout *row, QWidget *button);

    void changeEvent(QEvent *event) override;

private:
    QWidget *buildContent();
    QWidget *buildTopRow(QWidget *parent);
    QWidget *buildEmptyBlock(QWidget *parent);
    void renderTopRow();
    void renderEmptyBlock();
    void pressMultiRoute();
    void toggleAutoRetry(bool checked);
    void toggleKillSwitch(bool checked);

    RouteTableHolder &m_holder;
    Options m_options;
    std::optional<QString> m_message;
    QScrollArea *m_scroll = nullptr;
    SessionExpiredView *m_expired = nullptr;
    QLabel *m_messageText = nullptr;
    QWidget *m_loading = nullptr;
    QLabel *m_title = nullptr;
    QVButton *m_multiRoute = nullptr;
    QLabel *m_activeRoutes = nullptr;
    QVCheckbox *m_autoRetry = nullptr;
    QVCheckbox *m_killSwitch = nullptr;
    QWidget *m_emptyBlock = nullptr;
    QLabel *m_emptyText = nullptr;
    QVDataTable *m_emptyOutline = nullptr;
    RouteTableWidget *m_table = nullptr;
};
