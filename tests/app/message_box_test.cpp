// The message box: it closes itself after its delay in a computer player's turn, never during the pause
// or a human's turn; its keys and answers; where it opens.
#include <QElapsedTimer>
#include <QLabel>
#include <QtTest>

#include "app_test_support.h"
#include "app/board/action_button.h"
#include "app/board/board_window.h"
#include "app/core/message_box.h"
#include "app/core/players_screen.h"
#include "app/presentation/picture_button.h"
#include "app/presentation/time_scale.h"

using namespace tycorra;
using namespace tycorra::app;
using testing::WhenShown;

namespace {

// Seat 1 a human, seat 2 a computer player; the turn is the given seat's.
void TurnOf(Play& play, int seat) {
    play.Player(Seat{1}).Status = PlayerStatus::Human;
    play.Player(Seat{2}).Status = PlayerStatus::Computer;
    play.Game().PlayerCount = 2;
    play.Game().CurrentPlayer = ToSeat(seat);
}

constexpr double kScale = 0.02;  // five seconds become 100 ms

}  // namespace

class MessageBoxTest : public QObject {
    Q_OBJECT

private slots:
    void init() { SetTimeScale(kScale); }

    void closesItselfInAComputerTurn() {
        auto program = testing::MakeProgram();
        TurnOf(program->GamePlay(), 2);
        bool selfClosing = false;
        WhenShown<MessageBox>([&](MessageBox* box) { selfClosing = box->SelfClosing(); });
        QElapsedTimer clock;
        clock.start();
        QVERIFY(ShowMessage(program->GamePlay(), "Uncle Bill has invested in shares."));
        QVERIFY(selfClosing);
        QVERIFY2(clock.elapsed() >= Scaled(kMessageSelfCloseMs) - 5, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(clock.elapsed() < 5000);
    }

    // During the pause, and in a human's turn, the box waits for OK however long it takes.
    void waitsForAHuman_data() {
        QTest::addColumn<int>("seat");
        QTest::addColumn<bool>("waitForHuman");
        QTest::newRow("pause in a computer turn") << 2 << true;
        QTest::newRow("human turn") << 1 << false;
    }

    void waitsForAHuman() {
        QFETCH(int, seat);
        QFETCH(bool, waitForHuman);
        auto program = testing::MakeProgram();
        TurnOf(program->GamePlay(), seat);
        program->GamePlay().Game().WaitForHuman = waitForHuman;
        bool stillOpen = false;
        WhenShown<MessageBox>([&](MessageBox* box) {
            QVERIFY(!box->SelfClosing());
            // Four times the self-close delay later it is still there, until OK is pressed.
            QTimer::singleShot(Scaled(kMessageSelfCloseMs) * 4, box, [&stillOpen, box] {
                stillOpen = box->isVisible();
                QTest::mouseClick(box->OkButton(), Qt::LeftButton);
            });
        });
        ShowMessage(program->GamePlay(), "\n\nClick OK to continue.", "Pause!");
        QVERIFY(stillOpen);
    }

    void keysPressOk_data() {
        QTest::addColumn<int>("key");
        for (int key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space, Qt::Key_P})
            QTest::newRow(qPrintable(QKeySequence(key).toString())) << key;
    }

    void keysPressOk() {
        QFETCH(int, key);
        auto program = testing::MakeProgram();
        WhenShown<MessageBox>([key](MessageBox* box) { QTest::keyClick(box, static_cast<Qt::Key>(key)); });
        QVERIFY(ShowMessage(program->GamePlay(), "Welcome"));
    }

    void yesNoAnswers_data() {
        QTest::addColumn<bool>("first");
        QTest::newRow("first button") << true;
        QTest::newRow("second button") << false;
    }

    void yesNoAnswers() {
        QFETCH(bool, first);
        auto program = testing::MakeProgram();
        MessageRequest question;
        question.text = "Would you like to save the game in progress?";
        question.yesNo = true;
        WhenShown<MessageBox>([first](MessageBox* box) {
            QVERIFY(!box->OkButton()->isVisible());
            // OK's keys do nothing while the answer buttons are shown.
            QTest::keyClick(box, Qt::Key_Return);
            QVERIFY(box->isVisible());
            QTest::mouseClick(first ? box->YesButton() : box->NoButton(), Qt::LeftButton);
        });
        QCOMPARE(program->GamePlay().table.ShowMessage(program->GamePlay(), question), first);
    }

    void titleAndFixedPitchText() {
        auto program = testing::MakeProgram();
        MessageRequest request;
        request.text = "You are in prison and must skip\nthis turn.";
        request.title = "Prison";
        MessageBox box(*program, request);
        QCOMPARE(box.Title(), QString("Prison"));
        QCOMPARE(box.Text(), QString::fromStdString(request.text));
        QVERIFY(box.findChild<QLabel*>("messageText")->font().fixedPitch());
    }

    // Centred on the game area while a setup screen is open; on the board window during a game.
    void position() {
        auto program = testing::MakeProgram(true);
        program->Start();
        AWAIT(program->Board(), "the game loaded after the menu");
        QPoint centre;
        WhenShown<MessageBox>([&centre](MessageBox* box) {
            centre = box->geometry().center();
            box->OkButton()->click();
        });
        PlayersScreen players(*program);
        program->SetupScreenOpened();
        program->Board()->move(program->GameArea().topLeft() + QPoint(40, 30));
        program->Board()->show();
        program->ShowMessage("Please enter name of player.\n");
        QVERIFY((centre - program->GameArea().center()).manhattanLength() <= 2);
        program->SetupScreenClosed();

        WhenShown<MessageBox>([&centre](MessageBox* box) {
            centre = box->geometry().center();
            box->OkButton()->click();
        });
        program->ShowMessage("Barry Broker has taken over a company.");
        QVERIFY((centre - program->Board()->frameGeometry().center()).manhattanLength() <= 2);
    }
};

QTEST_MAIN(MessageBoxTest)
#include "message_box_test.moc"
