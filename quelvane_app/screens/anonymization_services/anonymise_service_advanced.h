#pragma once

#include "quelvane_app/components/qv_modal.h"

#include <QCoro/QCoroTask>
#include <QPointer>
#include <string>

class AnonymisationServiceAdvanced;
class QComboBox;
class QLabel;
class QVButton;
class QVCheckbox;
class QVInput;

// The route editor of one service row: data source and filter, refresh period, start on boot,
// and the tunnel and privacy hops. Its fields live in the services holder; they reach the row
// and the service only on Save, and however the editor closes it is empty again afterwards.
class AnonymiseServiceAdvanced : public QVModal {
    Q_OBJECT
public:
    AnonymiseServiceAdvanced(std::string serviceKey, QWidget *screen);

    const std::string &serviceKey() const { return m_serviceKey; }
    QVButton *dataSourceButton() const { return m_dataSource; }
    QVInput *sourceFilterInput() const { return m_sourceFilter; }
    QComboBox *refreshPeriodBox() const { return m_refreshPeriod; }
    QVCheckbox *startOnBootCheckbox() const { return m_startOnBoot; }
    QVButton *saveButton() const { return m_save; }
    QVButton *cancelButton() const { return m_cancel; }
    AnonymisationServiceAdvanced *routeEditor() const { return m_panels; }

private:
    QWidget *buildHeader(QWidget *parent);
    QWidget *buildLeftColumn(QWidget *parent);
    void render();
    void selectDataSource();
    void save();

    std::string m_serviceKey;
    QPointer<QWidget> m_screen;
    QLabel *m_organization = nullptr;
    QLabel *m_name = nullptr;
    QVButton *m_dataSource = nullptr;
    QVInput *m_sourceFilter = nullptr;
    QComboBox *m_refreshPeriod = nullptr;
    QVCheckbox *m_startOnBoot = nullptr;
    QVButton *m_cancel = nullptr;
    QVButton *m_save = nullptr;
    AnonymisationServiceAdvanced *m_panels = nullptr;
};
