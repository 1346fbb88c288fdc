#pragma once
// A program of the network game run as a process of its own for a test: its output read line by line,
// every wait bounded and named, and the process killed if the test ends first. The output goes to a file,
// not a pipe: a test waits on one program at a time, and a program whose pipe nobody reads would stop at
// its next line once the pipe is full.

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <optional>

namespace tycorra::testing {

class ProgramRun {
public:
    ProgramRun(const QString& program, const QStringList& arguments);
    ~ProgramRun();

    // The first match of the pattern in a line of output, waiting at most `ms`; nothing when the time ran
    // out or the program ended first (`what` names what was awaited, in the test's failure).
    std::optional<QRegularExpressionMatch> AwaitLine(const QString& pattern, int ms, const QString& what);
    // The exit code once the program has ended, waiting at most `ms`.
    std::optional<int> AwaitExit(int ms, const QString& what);
    void Kill();
    // Asks the program to stop (SIGTERM), as a service manager would.
    void Terminate() { process_.terminate(); }
    // Every line of output so far.
    QString Output();

private:
    void ReadLines();

    QTemporaryDir folder_;
    QFile output_;
    QProcess process_;
    QStringList lines_;
    QString partial_;
    qsizetype searched_ = 0;
};

}  // namespace tycorra::testing
