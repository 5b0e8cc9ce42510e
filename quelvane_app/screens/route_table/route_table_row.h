#pragma once

#include "quelvane_app/components/qv_button.h"
#include "quelvane_app/components/qv_checkbox.h"
#include "quelvane_app/components/qv_icon.h"
#include "quelvane_app/components/qv_icon_button.h"
#include "quelvane_app/components/qv_palette.h"
#include "quelvane_app/components/qv_status_indicator.h"
#include "quelvane_app/components/qv_table.h"

#include <QColor>
#include <QLabel>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>

class QVBoxLayout;
class RouteTableHolder;
struct QuelvaneConstraintBase;
struct QuelvaneRoute;

// The widgets of one row of a route table, kept across redraws so that a press is never lost to
// a rebuild. The table owns the widgets once they are placed; render() reads the row from the
// holders again. What every route table's row has lives here (the check box, the status with
// the refresh icon and the refresh period, the source and its filter, the reference of the
// running route, the connect and Edit buttons, the start-on-boot mark); a feature's row adds its
// own cells, lays out the status block and the buttons, and lists its cells in column order.
class RouteTableRow : public QObject {
    Q_OBJECT
public:
    using RowId = std::string;

    struct Options {
        // The first part of the row's object names ("anonymisationPlatform").
        QString prefix;
        // Names the row in the log ("platform").
        std::string noun;
        // The text size of the row's buttons; none for the kit's.
        std::optional<qreal> buttonTextSize;
    };

    ~RouteTableRow() override;

    const RowId &id() const { return m_id; }
    QVDataTable::Row cells() const;
    void render();

    QVCheckbox *checkbox() const { return m_checkbox; }
    QVButton *connectButton() const { return m_connect; }
    QVButton *editButton() const { return m_edit; }
    QVIconButton *refreshButton() const { return m_refresh; }
    QLabel *statusText() const { return m_statusText; }

protected:
    // `screen` carries the alerts of the row's actions; `onEdit` opens the route editor.
    RouteTableRow(RouteTableHolder &holder, RowId id, QWidget *screen, std::function<void()> onEdit,
                  Options options);

    // --- the shared cells; the feature places them ---
    // The status parts are made inside `block`: indicator, status text, refresh icon, period.
    void makeStatusParts(QWidget *block);
    // The row's buttons, made inside `block`: connect, Edit, and the feature's own, one above the
    // other in the column made first (`margin` above and below it).
    static QVBoxLayout *makeButtonColumn(QWidget *block, int margin = 0);
    QVButton *makeButton(const QString &name, QWidget *block);
    QVButton *makeConnectButton(QWidget *block);
    QVButton *makeEditButton(QWidget *block);
    QLabel *makeReference();
    // The cells in column order; the row deletes those no table took.
    void setCells(std::initializer_list<QWidget *> cells);

    // Draws the feature's cells of the row as the holders have it now.
    virtual void renderRow() = 0;
    // What a screen reader calls the row's check box.
    virtual QString checkboxName() const = 0;
    // The connect button's look: enabled when `allowed` and the row neither waits nor stops.
    void renderConnectButton(bool allowed);
    // The Edit button: enabled when `allowed` and the row is idle and not waiting; the answer.
    bool renderEditButton(bool allowed);
    // The route of the row in the global route table, while it runs.
    const QuelvaneRoute *runningRoute() const;
    QString objectName(const QString &part) const { return m_prefix + part; }

    static constexpr int kButtonHeight = 30;

    static QLabel *cellLabel(qreal size = 12, QColor colour = QVPalette::darkBlue);
    // A text that takes its column's width and as many lines as it needs.
    static QLabel *wrappingCell(const QString &objectName);

    RouteTableHolder &m_holder;
    RowId m_id;
    QPointer<QWidget> m_screen;
    QPointer<QVCheckbox> m_checkbox;
    QPointer<QVStatusIndicator> m_indicator;
    QPointer<QLabel> m_statusText;
    QPointer<QVIconButton> m_refresh;
    QPointer<QLabel> m_refreshPeriod;
    QPointer<QLabel> m_reference;
    QPointer<QLabel> m_source;
    QPointer<QLabel> m_sourceFilter;
    QPointer<QVButton> m_connect;
    QPointer<QVButton> m_edit;
    QPointer<QWidget> m_startOnBoot;

private:
    void renderShared(const QuelvaneConstraintBase &entry);
    void pressConnect();
    void pressRefresh();

    std::function<void()> m_onEdit;
    Options m_options;
    QString m_prefix;
    QPointer<QVIcon> m_startOnBootMark;
    QList<QPointer<QWidget>> m_cells;
};
