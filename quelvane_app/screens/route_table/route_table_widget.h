#pragma once

#include <QLabel>
#include <QList>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <string>

class QVCheckbox;
class QVDataTable;
class RouteTableHolder;
class RouteTableRow;

// A route table on the screen: a row per row of the holder, in its order, under a header whose
// check box selects every row it may; the columns after the first few share the width the fixed
// ones leave. A feature's table gives its options, makes its rows, and keeps its header check
// box's value for the life of the process.
class RouteTableWidget : public QWidget {
    Q_OBJECT
public:
    using RowId = std::string;

    struct Options {
        // The first part of the object names ("anonymisationPlatform").
        QString prefix;
        // The text headings after the check box's column; the first one heads the status column.
        std::function<QStringList()> headings;
        // The width of each column; 0 for the columns that share what is left.
        QList<int> widths;
        // The header check box's value, kept by the feature.
        bool *selectAll = nullptr;
        std::function<std::unique_ptr<RouteTableRow>(const RowId &id)> makeRow;
    };

    RouteTableWidget(RouteTableHolder &holder, Options options, QWidget *parent = nullptr);
    ~RouteTableWidget() override;

    void render();

    QVCheckbox *selectAllCheckbox() const { return m_selectAll; }
    QVDataTable *table() const { return m_table; }
    bool *selectAllFlag() const { return m_options.selectAll; }
    QStringList headings() const { return m_options.headings(); }
    // Nothing for a row the table does not show.
    RouteTableRow *row(const RowId &id) const;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void applyColumnWidths();

    RouteTableHolder &m_holder;
    Options m_options;
    QVDataTable *m_table;
    QVCheckbox *m_selectAll;
    QLabel *m_statusHeading;
    std::map<RowId, std::unique_ptr<RouteTableRow>> m_rows;
};
