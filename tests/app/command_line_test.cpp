// The program's command line: its own options, the help and the version answered before any window,
// Qt's own options left alone, and a line it cannot use refused with the reason.
#include <QtTest>

#include "app/core/command_line.h"

using namespace tycorra::app;
using Action = CommandLine::Action;

// Registering the Action enum as a meta-type lets it sit in a QTest data column and be read back
// with QFETCH.
Q_DECLARE_METATYPE(CommandLine::Action)

class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    void readsTheLine_data() {
        QTest::addColumn<QStringList>("words");  // after the program's name
        QTest::addColumn<Action>("action");
        QTest::addColumn<QString>("dataFolder");
        QTest::addColumn<int>("layout");  // -1 none forced, 0 small, 1 large
        QTest::addColumn<bool>("noSound");
        QTest::addColumn<bool>("probe");
        QTest::addColumn<QString>("refusal");

        QTest::newRow("nothing: play") << QStringList{} << Action::Play << "" << -1 << false << false << "";
        QTest::newRow("every setting") << QStringList{"--no-sound", "--small", "--data", "/srv/t", "--probe"}
                                       << Action::Play << "/srv/t" << 0 << true << true << "";
        QTest::newRow("the last layout wins") << QStringList{"--small", "--large"} << Action::Play << "" << 1
                                              << false << false << "";
        QTest::newRow("Qt's options and their values are Qt's")
            << QStringList{"-platform", "offscreen", "-style", "fusion", "--large"} << Action::Play << "" << 1
            << false << false << "";
        // The word after --data is always taken as the folder, even when it reads like an option,
        // so here the folder is "--help" and no help is printed.
        QTest::newRow("a folder may look like an option") << QStringList{"--data", "--help"} << Action::Play
                                                          << "--help" << -1 << false << false << "";
        QTest::newRow("help") << QStringList{"--help"} << Action::PrintHelp << "" << -1 << false << false << "";
        // Help still wins when settings come first and an unknown option follows: "--small" has
        // been read (layout 0) and "--nonsense" brings no refusal.
        QTest::newRow("help after settings") << QStringList{"--small", "--help", "--nonsense"} << Action::PrintHelp
                                             << "" << 0 << false << false << "";
        QTest::newRow("version") << QStringList{"--version"} << Action::PrintVersion << "" << -1 << false << false
                                 << "";
        QTest::newRow("unknown option") << QStringList{"--no-sound", "--fast"} << Action::Refuse << "" << -1 << true
                                        << false << "tycorra: unknown option --fast";
        QTest::newRow("folder missing") << QStringList{"--data"} << Action::Refuse << "" << -1 << false << false
                                        << "tycorra: --data needs a FOLDER";
    }

    void readsTheLine() {
        QFETCH(QStringList, words);
        QFETCH(Action, action);
        QFETCH(QString, dataFolder);
        QFETCH(int, layout);
        QFETCH(bool, noSound);
        QFETCH(bool, probe);
        QFETCH(QString, refusal);

        // The data rows leave out the program's name, so it is put back in front of the words
        // before the line is read.
        const CommandLine line = ReadCommandLine(QStringList{"tycorra"} + words);
        QCOMPARE(line.action, action);
        if (action == Action::Refuse) {
            // A refused line must start with the row's reason on a line of its own and point to
            // "tycorra --help"; its settings and probe flag are not compared.
            QVERIFY2(line.refusal.startsWith(refusal + "\n"), qPrintable(line.refusal));
            QVERIFY(line.refusal.contains("tycorra --help"));
            return;
        }
        QCOMPARE(line.settings.dataFolder, dataFolder);
        // An unset layout counts as -1, and a set one as 0 for small (false) or 1 for large
        // (true), so one int column covers all three cases.
        QCOMPARE(line.settings.largeLayout.has_value() ? int(*line.settings.largeLayout) : -1, layout);
        QCOMPARE(line.settings.noSoundDevice, noSound);
        QCOMPARE(line.probe, probe);
    }
};

// Runs the tests with a QCoreApplication and no windows, as reading the line needs no widgets.
QTEST_GUILESS_MAIN(CommandLineTest)
#include "command_line_test.moc"
