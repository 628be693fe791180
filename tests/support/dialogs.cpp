#include "dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPushButton>

BoxAnswerer::BoxAnswerer(QList<QMessageBox::StandardButton> list, QMessageBox::StandardButton fb)
    : answers(list), fallback(fb)
{
    timer = startTimer(20);
}

BoxAnswerer::~BoxAnswerer() { killTimer(timer); }

void BoxAnswerer::poll()
{
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible() || box->property("answered").toBool())
        return;
    box->setProperty("answered", true);
    titles << box->windowTitle();
    texts << box->text();
    icons << box->icon();
    QStringList shown;
    for (QAbstractButton* b : box->buttons())
        shown << b->text();
    buttons << shown;
    defaults << (box->defaultButton() ? box->defaultButton()->text() : QString());
    QMessageBox::StandardButton answer = answers.isEmpty() ? fallback : answers.takeFirst();
    QAbstractButton* button = box->button(answer);
    if (button)
        button->click();
    else
        box->reject();
}

#include <QDialogButtonBox>
#include <QPushButton>
#include <QLineEdit>
#include <QTest>
#include <QFileDialog>

FileDialogAnswerer::FileDialogAnswerer(const QString& hostPath) : path(hostPath)
{
    timer = startTimer(20);
}

FileDialogAnswerer::~FileDialogAnswerer() { killTimer(timer); }

void FileDialogAnswerer::timerEvent(QTimerEvent*)
{
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!dialog || !dialog->isVisible())
        return;
    // Later ticks may meet the same dialog again; caption and folder are kept from the first sight
    // of it.
    if (!dialog->property("seen").toBool()) {
        dialog->setProperty("seen", true);
        caption = dialog->windowTitle();
        startDirectory = dialog->directory().absolutePath();
    }
    if (path.isEmpty()) {
        dialog->reject();
        return;
    }
    // Typed into the file name field and confirmed, as a person would.
    auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
    // The name belongs to Qt's own file dialog. Until the field is found, each tick tries again.
    if (!name)
        return;
    name->setText(path);
    QTest::keyClick(name, Qt::Key_Return);
}
