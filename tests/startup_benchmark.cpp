#include "arena/frmArena.h"
#include "forms/font.h"
#include "forms/random_source.h"

#include <QMainWindow>
#include <QMenuBar>
#include <QtTest>

// The main window from nothing to shown, against a bare main window with a
// menu bar: the 400 cells and their shared pictures should cost little.
class StartupBenchmark : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { forms::InstallFontSubstitutes(); }

    void bareMainWindow()
    {
        QBENCHMARK {
            QMainWindow window;
            window.menuBar()->addMenu(QStringLiteral("File"))->addAction(QStringLiteral("Exit"));
            window.resize(617, 533);
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
        }
    }

    void arena()
    {
        QBENCHMARK {
            auto *window = new frmArena(QStringLiteral("."), std::make_unique<forms::ClockRandom>());
            window->show();
            QVERIFY(QTest::qWaitForWindowExposed(window));
            delete window;
        }
    }
};

QTEST_MAIN(StartupBenchmark)
#include "startup_benchmark.moc"
