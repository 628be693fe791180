// The window's question before Morva takes a partition from C: for a live
// system: it gives the size and says C: gets the room back, and its default
// answer is No.
#include "lodestrap.h"
#include "support/testmachine.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

class TestLivePartitionBox : public QObject {
    Q_OBJECT
private slots:
    void defaultIsNo_data()
    {
        QTest::addColumn<int>("key"); // pressed in the box; 0: the Yes button clicked
        QTest::addColumn<bool>("taken");
        QTest::newRow("Enter takes the default") << int(Qt::Key_Return) << false;
        QTest::newRow("Escape") << int(Qt::Key_Escape) << false;
        QTest::newRow("Yes clicked") << 0 << true;
    }

    void defaultIsNo()
    {
        QFETCH(int, key);
        QFETCH(bool, taken);
        TestMachine machine;
        lodestrap w;
        w.prepareWindow();
        QString text, defaultText;
        QTimer::singleShot(0, [&] {
            std::function<void()> answer;
            answer = [&] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                if (!box) {
                    QTimer::singleShot(10, answer);
                    return;
                }
                text = box->text();
                defaultText = box->defaultButton() ? box->defaultButton()->text() : QString();
                if (key)
                    QTest::keyClick(box, Qt::Key(key));
                else
                    box->button(QMessageBox::Yes)->click();
            };
            answer();
        });
        const bool answered = w.run.questions->takePartitionForLiveSystem("C:\\", qint64(1536) * 1024 * 1024);
        QCOMPARE(answered, taken);
        QCOMPARE(defaultText, QMessageBox(QMessageBox::Question, "", "", QMessageBox::No).button(QMessageBox::No)->text());
        QVERIFY2(text.contains(InstallEngine::sizeText(quint64(1536) * 1024 * 1024)) && text.contains("C:\\ gets the room back when Morva is removed"),
                 qPrintable(text));
    }
};

QTEST_MAIN(TestLivePartitionBox)
#include "test_live_partition_box.moc"
