#pragma once

#include "quelvane_app/components/qv_modal.h"

#include <QList>

class ClickableText;
class QVButton;
class QVCheckbox;

// "Select data source": the gateway's interfaces to pick one from, and whether the router traffic
// is captured too. Each choice is saved in the service as it is made; both buttons only close the
// dialog. It deletes itself when closed.
class DataSourceDialog : public QVModal {
    Q_OBJECT
public:
    explicit DataSourceDialog(QWidget *parent);

    ClickableText *entry(int index) const { return m_entries.value(index); }
    int entryCount() const { return static_cast<int>(m_entries.size()); }
    QVCheckbox *routerTrafficCheckbox() const { return m_routerTraffic; }
    QVButton *okButton() const { return m_ok; }

private:
    void markSelected();

    QList<ClickableText *> m_entries;
    QVCheckbox *m_routerTraffic = nullptr;
    QVButton *m_ok = nullptr;
};
