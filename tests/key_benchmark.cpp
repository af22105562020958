#include "arena_probe.h"
#include "forms/font.h"

#include <QtTest>

// How long one key-down takes from the focused cell to the end of its step.
class KeyBenchmark : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { forms::InstallFontSubstitutes(); }

    void keyDown_data()
    {
        QTest::addColumn<bool>("painted");
        QTest::newRow("handled") << false;
        QTest::newRow("handled and painted") << true;
    }

    // Blue steps right and left on open floor, so every key-down is a made step.
    void keyDown()
    {
        QFETCH(bool, painted);
        TestArena arena;
        arena.Load(QStringLiteral("open_no_walls.txt"));
        arena.Start({150, 250, 341, 343, 345, 347, 349});
        QWidget *cell = QApplication::focusWidget();
        QKeyEvent right(QEvent::KeyPress, Qt::Key_D, Qt::NoModifier, QStringLiteral("d"));
        QKeyEvent left(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        bool toRight = true;
        QBENCHMARK {
            QApplication::sendEvent(cell, toRight ? &right : &left);
            toRight = !toRight;
            if (painted)
                QCoreApplication::processEvents();
        }
        const int tob = arena.probe().TobPos();
        QVERIFY(tob == 150 || tob == 151);
    }
};

QTEST_MAIN(KeyBenchmark)
#include "key_benchmark.moc"
