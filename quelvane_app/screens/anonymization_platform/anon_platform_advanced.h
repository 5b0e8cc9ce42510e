#pragma once

#include "quelvane_app/components/qv_modal.h"

#include <QCoro/QCoroTask>
#include <QPointer>
#include <cstdint>
#include <optional>

class AnonymisationPlatformAdvanced;
class QComboBox;
class QVButton;
class QVCheckbox;
class QVErrorText;
class QVInput;

// The route editor of the platform: name, data source, source and destination filters, refresh
// period, start on boot and the five hops of a new route (no key) or of stored route `key`. The
// fields live in the platform holder; Save stays off until an edited route's fields are filled.
class AnonPlatformAdvanced : public QVModal {
    Q_OBJECT
public:
    AnonPlatformAdvanced(std::optional<std::int64_t> routeKey, QWidget *screen);

    bool toEdit() const { return m_routeKey.has_value(); }
    QVInput *nameInput() const { return m_name; }
    QVInput *sourceFilterInput() const { return m_sourceFilter; }
    QVInput *destinationFilterInput() const { return m_destinationFilter; }
    QVButton *dataSourceButton() const { return m_dataSource; }
    QComboBox *refreshPeriodBox() const { return m_refreshPeriod; }
    QVCheckbox *startOnBootCheckbox() const { return m_startOnBoot; }
    QVButton *saveButton() const { return m_save; }
    QVButton *cancelButton() const { return m_cancel; }
    QVErrorText *errorText() const { return m_error; }
    AnonymisationPlatformAdvanced *hopEditor() const { return m_hops; }

    static const QStringList &refreshPeriods();

private:
    QWidget *buildLeftColumn(QWidget *parent);
    void render();
    void selectDataSource();
    void save();
    static QCoro::Task<void> saveAndClose(AnonPlatformAdvanced *editor);
    static QCoro::Task<void> fillFromRoute(AnonPlatformAdvanced *editor, std::int64_t key);
    void clearFilters();

    std::optional<std::int64_t> m_routeKey;
    QPointer<QWidget> m_screen;
    bool m_filled = true;
    bool m_saving = false;
    QVInput *m_name = nullptr;
    QVButton *m_dataSource = nullptr;
    QVInput *m_sourceFilter = nullptr;
    QVInput *m_destinationFilter = nullptr;
    QComboBox *m_refreshPeriod = nullptr;
    QVCheckbox *m_startOnBoot = nullptr;
    QVButton *m_cancel = nullptr;
    QVButton *m_save = nullptr;
    QVErrorText *m_error = nullptr;
    AnonymisationPlatformAdvanced *m_hops = nullptr;
};
