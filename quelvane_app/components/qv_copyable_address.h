#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QVButton;

// An address the user can take elsewhere by hand: the text in a read-only field (plain text,
// selectable by mouse and keyboard) with a button that puts it on the clipboard, and a short
// note once it is there.
class QVCopyableAddress : public QWidget {
    Q_OBJECT
public:
    explicit QVCopyableAddress(const QString &address, QWidget *parent = nullptr);

    QString address() const { return m_address; }
    QLineEdit *field() const { return m_field; }
    QVButton *copyButton() const { return m_copy; }
    QLabel *copiedNote() const { return m_note; }

    void copyToClipboard();

signals:
    void copied();

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();

    QString m_address;
    QLineEdit *m_field;
    QVButton *m_copy;
    QLabel *m_note;
};
