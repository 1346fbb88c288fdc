#include "program_run.h"

#include <gtest/gtest.h>

#include <QDeadlineTimer>

namespace tycorra::testing {

ProgramRun::ProgramRun(const QString& program, const QStringList& arguments) : output_(folder_.filePath(QStringLiteral("output"))) {
    process_.setProcessChannelMode(QProcess::MergedChannels);
    process_.setStandardOutputFile(output_.fileName());
    process_.start(program, arguments);
    if (!process_.waitForStarted(30'000)) ADD_FAILURE() << "could not start " << program.toStdString() << ": " << process_.errorString().toStdString();
    if (!output_.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) ADD_FAILURE() << "cannot read the output of " << program.toStdString();
}

ProgramRun::~ProgramRun() { Kill(); }

void ProgramRun::ReadLines() {
    partial_ += QString::fromUtf8(output_.readAll());
    qsizetype end;
    while ((end = partial_.indexOf(QLatin1Char('\n'))) >= 0) {
        lines_ << partial_.left(end);
        partial_.remove(0, end + 1);
    }
}

std::optional<QRegularExpressionMatch> ProgramRun::AwaitLine(const QString& pattern, int ms, const QString& what) {
    const QRegularExpression expression(pattern);
    QDeadlineTimer deadline(ms);
    while (true) {
        ReadLines();
        for (; searched_ < lines_.size(); ++searched_) {
            QRegularExpressionMatch match = expression.match(lines_[searched_]);
            if (match.hasMatch()) {
                ++searched_;
                return match;
            }
        }
        if (deadline.hasExpired() || process_.state() == QProcess::NotRunning) break;
        process_.waitForFinished(100);
    }
    ReadLines();
    ADD_FAILURE() << "waited " << ms << " ms for " << what.toStdString() << " (/" << pattern.toStdString() << "/) in vain; output:\n"
                  << Output().toStdString();
    return std::nullopt;
}

std::optional<int> ProgramRun::AwaitExit(int ms, const QString& what) {
    if (!process_.waitForFinished(ms) && process_.state() != QProcess::NotRunning) {
        ReadLines();
        ADD_FAILURE() << "waited " << ms << " ms for " << what.toStdString() << " to end in vain; output:\n" << Output().toStdString();
        return std::nullopt;
    }
    ReadLines();
    return process_.exitStatus() == QProcess::NormalExit ? std::optional<int>(process_.exitCode()) : std::nullopt;
}

void ProgramRun::Kill() {
    if (process_.state() == QProcess::NotRunning) return;
    process_.kill();
    process_.waitForFinished(10'000);
}

QString ProgramRun::Output() {
    ReadLines();
    return lines_.join(QLatin1Char('\n')) + QLatin1Char('\n') + partial_;
}

}  // namespace tycorra::testing
