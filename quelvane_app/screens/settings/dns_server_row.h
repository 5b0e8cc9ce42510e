#pragma once

#include <QWidget>

class QLabel;
class QVErrorText;
class QVInput;

// The DNS server row of the settings dialog: an address field that takes digits and dots. When
// the field loses the focus with a changed address, a valid one goes to the service in its usual
// form (a private one with a warning about DNS leaks); anything else is marked invalid and not
// sent.
class DnsServerRow : public QWidget {
    Q_OBJECT
public:
    explicit DnsServerRow(QWidget *parent = nullptr);

    QVInput *field() const { return m_field; }
    QVErrorText *invalidMark() const { return m_invalid; }
    // The first DNS server the service reports, empty for none.
    void setServer(const QString &server);

protected:
    void changeEvent(QEvent *event) override;

private:
    void commit();

    QLabel *m_label;
    QVInput *m_field;
    QVErrorText *m_invalid;
    QString m_server; // as the service holds it
};

// The warning after a private DNS address was saved; it closes only through its button.
void showPrivateDnsWarning(QWidget *screen);
