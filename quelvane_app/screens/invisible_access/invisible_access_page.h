#pragma once

#include <QString>
#include <QWidget>
#include <optional>

class InvAccessLeft;
class InvAccessMap;
class Layout2Columns;
class PageRefreshDriver;
class QHBoxLayout;

// The Invisible Access screen: the control panel and, while the window is wider than 800, the
// world map beside it. It keeps its data fresh with a refresh driver and shows the driver's
// failures as the panel's error text.
class InvisibleAccessPage : public QWidget {
    Q_OBJECT
public:
    explicit InvisibleAccessPage(QWidget *parent = nullptr);

    const std::optional<QString> &errorText() const { return m_errorText; }
    void setErrorText(std::optional<QString> text);

    bool showsMap() const { return m_columns != nullptr; }
    InvAccessLeft *panel() const { return m_left; }
    // Nothing until the map was first shown.
    InvAccessMap *map() const { return m_map; }
    PageRefreshDriver *refreshDriver() const { return m_driver; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // Two columns or the panel alone, as the window's width asks.
    void arrange();

    std::optional<QString> m_errorText;
    QHBoxLayout *m_row;
    InvAccessLeft *m_left;
    InvAccessMap *m_map = nullptr;
    Layout2Columns *m_columns = nullptr;
    PageRefreshDriver *m_driver;
};
