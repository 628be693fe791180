#include "dialogs.h"

#include <QAbstractButton>
#include <QApplication>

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
    QMessageBox::StandardButton answer = answers.isEmpty() ? fallback : answers.takeFirst();
    QAbstractButton* button = box->button(answer);
    if (button)
        button->click();
    else
        box->reject();
}
