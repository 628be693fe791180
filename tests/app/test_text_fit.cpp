// Every text of the window's fixed-size widgets fits its widget, in English
// and in every translation: the real form, prepared, measured with the font
// it is drawn in and the room its style leaves for the text.
#include "lodestrap.h"
#include "support/testmachine.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QTextBrowser>
#include <QtMath>
#include <QTranslator>

class TestTextFit : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void everyTextFits_data();
    void everyTextFits();
    void pathLineIsCutInTheMiddle();
};

void TestTextFit::initTestCase()
{
    // Measured with what a person's window would use; without a font for a
    // script, its characters are boxes and no width means anything.
    registerEmbeddedResources();
    for (QFontDatabase::WritingSystem script :
         {QFontDatabase::Latin, QFontDatabase::Cyrillic, QFontDatabase::Vietnamese,
          QFontDatabase::Japanese, QFontDatabase::SimplifiedChinese})
        QVERIFY2(!QFontDatabase::families(script).isEmpty(),
                 qPrintable(QFontDatabase::writingSystemName(script) + " has no font"));
    qInfo("font: %s", qPrintable(QApplication::font().toString()));
}

void TestTextFit::everyTextFits_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("en") << QString();
    for (const char* language : {"ru", "it", "be", "hu", "uk", "ja", "de", "vn", "es", "pt", "fr", "zh"})
        QTest::newRow(language) << QString(language);
}

struct Room {
    QWidget* widget;
    QStringList texts;
    QRect rect;
};

static QRect buttonRoom(QAbstractButton* button, QStyle::SubElement contents)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    return button->style()->subElementRect(contents, &option, button);
}

static QRect comboRoom(QComboBox* combo)
{
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    option.frame = combo->hasFrame();
    option.subControls = QStyle::SC_All;
    // The styles draw the label one pixel in from each side of the field.
    return combo->style()
        ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo)
        .adjusted(1, 0, -1, 0);
}

// The page a widget lies on: the two pages are never shown together.
static QWidget* pageOf(QWidget* w)
{
    while (w->parentWidget() && w->parentWidget()->parentWidget())
        w = w->parentWidget();
    return w;
}

static QList<Room> roomsOf(QWidget* page)
{
    QList<Room> rooms;
    for (QWidget* w : page->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(page->window()))
            continue;
        w->ensurePolished();
        if (auto* combo = qobject_cast<QComboBox*>(w)) {
            QStringList items;
            for (int i = 0; i < combo->count(); ++i)
                items << combo->itemText(i);
            rooms << Room{w, items, comboRoom(combo)};
        } else if (auto* radio = qobject_cast<QRadioButton*>(w)) {
            rooms << Room{w, {radio->text()}, buttonRoom(radio, QStyle::SE_RadioButtonContents)};
        } else if (auto* check = qobject_cast<QCheckBox*>(w)) {
            rooms << Room{w, {check->text()}, buttonRoom(check, QStyle::SE_CheckBoxContents)};
        } else if (auto* push = qobject_cast<QPushButton*>(w)) {
            rooms << Room{w, {push->text()}, buttonRoom(push, QStyle::SE_PushButtonContents)};
        } else if (auto* label = qobject_cast<QLabel*>(w)) {
            const int m = label->margin();
            rooms << Room{w, {label->text()}, label->contentsRect().adjusted(m, m, -m, -m)};
        }
    }
    return rooms;
}

void TestTextFit::everyTextFits()
{
    QFETCH(QString, language);
    TestMachine machine;
    QTranslator translator;
    if (!language.isEmpty()) {
        QVERIFY(translator.load(QString(":/lodestrap_%1.qm").arg(language)));
        QApplication::installTranslator(&translator);
    }
    lodestrap w;
    w.prepareWindow();
    w.show();
    QList<Room> rooms = roomsOf(w.findChild<QWidget*>("firstlayer"));
    // The second page's fixed texts, in the longest form a stage label takes.
    auto* second = w.findChild<QWidget*>("secondlayer");
    second->show();
    w.findChild<QWidget*>("rebootlayer")->show();
    for (const Room& room : roomsOf(second)) {
        if (qobject_cast<QLabel*>(room.widget) && room.widget->objectName().startsWith("sdesc") &&
            !room.texts.value(0).isEmpty())
            rooms << Room{room.widget, {room.texts.value(0) + " (Current)"}, room.rect};
        else if (qobject_cast<QPushButton*>(room.widget))
            rooms << room;
    }

    // The welcome text is what the page opens with; the descriptions, with
    // their logos, scroll in the same box.
    QStringList cut;
    auto* intro = w.findChild<QTextBrowser*>("intromessage");
    QApplication::processEvents();
    const int introHeight = qCeil(intro->document()->size().height());
    if (introHeight > intro->viewport()->height())
        cut << QString("intromessage: %1 pixels high in %2")
                   .arg(introHeight)
                   .arg(intro->viewport()->height());
    QApplication::removeTranslator(&translator);

    // What a text beside a field must not reach: the widgets drawn next to
    // it, which the form lets overlap the end of a label or a button's room.
    QList<QWidget*> obstacles;
    for (QWidget* o : w.findChildren<QWidget*>())
        if (o->isVisibleTo(&w) && !o->objectName().isEmpty() && !o->objectName().startsWith("qt_") &&
            QString(o->metaObject()->className()) != "QWidget")
            obstacles << o;
    const int clearance = 3;

    int measured = 0;
    for (const Room& room : rooms) {
        QFont font = room.widget->font();
        if (room.widget->objectName().startsWith("sdesc"))
            font.setBold(true);
        const QFontMetrics metrics(font);
        for (const QString& text : room.texts) {
            if (text.isEmpty())
                continue;
            ++measured;
            const int width = metrics.horizontalAdvance(text);
            if (width > room.rect.width() || metrics.height() > room.rect.height())
                cut << QString("%1 \"%2\": %3 x %4 pixels in %5 x %6")
                           .arg(room.widget->objectName(), text)
                           .arg(width)
                           .arg(metrics.height())
                           .arg(room.rect.width())
                           .arg(room.rect.height());
            if (qobject_cast<QComboBox*>(room.widget) || qobject_cast<QPushButton*>(room.widget))
                continue;
            const QRect drawn(room.widget->mapTo(&w, room.rect.topLeft()),
                              QSize(width, room.rect.height()));
            for (QWidget* o : obstacles) {
                const QRect other(o->mapTo(&w, QPoint(0, 0)), o->size());
                const bool sameRow = other.top() < drawn.bottom() && other.bottom() > drawn.top();
                if (o != room.widget && pageOf(o) == pageOf(room.widget) && sameRow &&
                    other.left() > drawn.left() && other.left() < drawn.right() + 1 + clearance)
                    cut << QString("%1 \"%2\" ends %3 pixels before %4")
                               .arg(room.widget->objectName(), text)
                               .arg(other.left() - drawn.right() - 1)
                               .arg(o->objectName());
            }
        }
    }
    QVERIFY(measured > 20);
    QVERIFY2(cut.isEmpty(), qPrintable("\n" + cut.join("\n")));
}

void TestTextFit::pathLineIsCutInTheMiddle()
{
    TestMachine machine;
    lodestrap w;
    w.prepareWindow();
    auto* line = w.findChild<QLabel*>("pdesc3");
    QVERIFY(line);
    const QString name = "a-very-long-folder-name-for-the-test";
    const QString path = "live\\" + name + "\\" + name + "\\filesystem.squashfs (286 MB)";
    lodestrap::setPathLine(line, "<b>Source:</b> %1", path);
    // The caption, the start and the end remain; the whole line is the tip.
    QVERIFY2(line->text().startsWith("<b>Source:</b> live\\a-very") &&
                 line->text().endsWith("filesystem.squashfs (286 MB)") &&
                 line->text().contains(QChar(0x2026)),
             qPrintable(line->text()));
    QCOMPARE(line->toolTip(), "Source: " + path);
    // A path that fits stays whole, and the tip of the cut one goes.
    lodestrap::setPathLine(line, "<b>Source:</b> %1", "casper\\vmlinuz (2 MB)");
    QCOMPARE(line->text(), QString("<b>Source:</b> casper\\vmlinuz (2 MB)"));
    QCOMPARE(line->toolTip(), QString());
}

QTEST_MAIN(TestTextFit)
#include "test_text_fit.moc"
