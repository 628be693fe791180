// Answers the modal message boxes a test provokes, as a person would.
#pragma once

#include <QMessageBox>
#include <QObject>
#include <QStringList>

class BoxAnswerer : public QObject {
    Q_OBJECT
public:
    // Each box that appears is answered with the next button of the list;
    // when the list runs out, with `fallback`.
    explicit BoxAnswerer(QList<QMessageBox::StandardButton> answers = {},
                         QMessageBox::StandardButton fallback = QMessageBox::Ok);
    ~BoxAnswerer() override;

    QStringList titles;
    QStringList texts;
    QList<QMessageBox::Icon> icons;
    QList<QStringList> buttons; // each box's button texts, in its order
    QStringList defaults;       // each box's default button's text; empty: none

private slots:
    void poll();

private:
    QList<QMessageBox::StandardButton> answers;
    QMessageBox::StandardButton fallback;
    int timer = 0;
    void timerEvent(QTimerEvent*) override { poll(); }
};

// Answers the next open-file dialog: picks `hostPath`, or cancels when it is
// empty. Records the caption it saw.
class FileDialogAnswerer : public QObject {
    Q_OBJECT
public:
    explicit FileDialogAnswerer(const QString& hostPath);
    ~FileDialogAnswerer() override;
    QString caption;
    QString startDirectory;

private:
    QString path;
    int timer = 0;
    void timerEvent(QTimerEvent*) override;
};
