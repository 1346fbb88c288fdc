#pragma once
// A plain board window: the game's name, the players with their figures, the game log, the dice and the
// throw button. It makes a game playable from start to end until the full board window takes its place.

#include <QTimer>
#include <QWidget>
#include <array>
#include <string>

#include "core/game_log.h"

class QLabel;
class QTextEdit;

namespace tycorra::app {

class Program;
class PictureButton;

class PlainBoard : public QWidget {
    Q_OBJECT
public:
    explicit PlainBoard(Program& program);

    // Titles, the log and the first turn of a game set up in the state.
    void StartGame();
    void Refresh();
    void AppendLog(const tycorra::LogLine& line);
    void SetThrowEnabled(bool enabled);
    // The turn went to a computer player: its business and throw follow after 1.2 seconds.
    void ArmComputer();
    void StopTimers();
    // The area of the board picture on the screen; message boxes are centred over it.
    QRect BoardArea() const;
    PictureButton* ThrowButton() const { return throw_; }
    QString GameNameLabel() const;
    void SetDice(int die1, int die2, bool rolling);
    void SetTitles(const std::string& caption, const std::string& label);

protected:
    void paintEvent(QPaintEvent*) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Throw();

    Program& program_;
    QLabel* gameName_;
    std::array<QLabel*, 5> players_{};
    QTextEdit* log_;
    QLabel* dice_;
    PictureButton* throw_;
    QTimer computerDriver_;
};

}  // namespace tycorra::app
