// The presentation services: stored options with nonsense falling back to defaults, the start-up
// choices, the sound resources, the event screen's answers, the credits window and the menu, and the
// pictures drawn sharp on a high-density screen.
#include <QDir>
#include <QFile>
#include <QLibrary>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <cstdlib>

#include "app_test_support.h"
#include "app/board/board_charts.h"
#include "app/core/credits.h"
#include "app/core/message_box.h"
#include "app/core/hall_of_fame_screen.h"
#include "app/presentation/settings_store.h"
#include "app/presentation/skin.h"
#include "app/core/main_menu.h"
#include "app/events/event_screen.h"
#include "app/presentation/picture_button.h"
#include "app/presentation/settings.h"
#include "app/presentation/sound_bank.h"
#include "app/presentation/startup.h"
#include "app/presentation/time_scale.h"

using namespace tycorra;
using namespace tycorra::app;
using testing::WhenShown;

namespace {

// How many pixels of two images of one size differ by more than a shade in some channel. Text in a picture
// may land a fraction of a pixel apart from one rendering to the next, so pictures are compared by this.
int PixelsApart(const QImage& a, const QImage& b) {
    int apart = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            apart += std::abs(qRed(p) - qRed(q)) > 24 || std::abs(qGreen(p) - qGreen(q)) > 24 ||
                     std::abs(qBlue(p) - qBlue(q)) > 24 || std::abs(qAlpha(p) - qAlpha(q)) > 24;
        }
    return apart;
}

std::unique_ptr<QSettings> FreshSettings() {
    auto settings = OpenSettings();
    settings->clear();
    return settings;
}

EventScreen Bill() {
    EventScreen s;
    s.name = screen_names::kWaterBill;
    s.picture = "illustr/water";
    s.caption = "Water bill";
    s.lines = {"The water bill is $420,000."};
    s.buttons = {{"Pay", true}, {"Complain", true}};
    s.computerAnswer = 1;
    s.computerDelayMs = 4200;
    return s;
}

}  // namespace

class PresentationTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QApplication::setApplicationName("Tycorra II");
        QApplication::setOrganizationName("Tycorra");
        SetTimeScale(0.01);
    }

    void optionsDefaultWhenNothingIsStored() {
        auto settings = FreshSettings();
        const Options o = LoadOptions(*settings);
        const Options defaults;
        QCOMPARE(o.Sound, true);
        QCOMPARE(o.TokenAnimation, 2);
        QCOMPARE(o.Fullscreen, false);
        QVERIFY(o.Messages == defaults.Messages);
        QVERIFY(o.Message(MessageSwitch::BuyShares));
        QVERIFY(!o.Message(MessageSwitch::Build));
    }

    void nonsenseFallsBackToTheDefaults() {
        auto settings = FreshSettings();
        settings->setValue(QString("Options/") + option_names::kSound, "Maybe");
        settings->setValue(QString("Options/") + option_names::kTokenAnimation, "7");
        settings->setValue(QString("Options/") + option_names::kDiceAnimation, "0");
        settings->setValue(QString("Options/Meddelande - Bygga"), "yes");
        settings->setValue(QString("Options/Meddelande - K\u00f6pa aktier"), "False");
        const Options o = LoadOptions(*settings);
        QCOMPARE(o.Sound, true);
        QCOMPARE(o.TokenAnimation, 2);
        QCOMPARE(o.DiceAnimation, true);
        QCOMPARE(o.Message(MessageSwitch::Build), false);
        QCOMPARE(o.Message(MessageSwitch::BuyShares), false);
    }

    void optionsAreStoredAsTrueAndFalse() {
        auto settings = FreshSettings();
        Options o;
        o.Sound = false;
        o.TokenAnimation = 3;
        o.SetMessage(MessageSwitch::ConsumerPrices, true);
        SaveOptions(*settings, o);
        QCOMPARE(settings->value("Options/Ljud").toString(), QString("False"));
        QCOMPARE(settings->value("Options/Fullscreen").toString(), QString("False"));
        QCOMPARE(settings->value(QString::fromUtf8("Options/Meddelande - Hyresf\xC3\xB6r\xC3\xA4ndring")).toString(),
                 QString("True"));
        const Options back = LoadOptions(*settings);
        QCOMPARE(back.Sound, false);
        QCOMPARE(back.TokenAnimation, 3);
        QVERIFY(back.Messages == o.Messages);
    }

    void layoutAndGameArea_data() {
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<bool>("fullscreenOption");
        QTest::addColumn<bool>("large");
        QTest::addColumn<QRect>("area");
        QTest::addColumn<bool>("fullscreen");
        QTest::newRow("1920x1080") << QRect(0, 0, 1920, 1080) << false << true << QRect(448, 156, 1024, 768) << false;
        QTest::newRow("1920x1080 full screen") << QRect(0, 0, 1920, 1080) << true << true << QRect(448, 156, 1024, 768) << true;
        QTest::newRow("1024x768") << QRect(0, 0, 1024, 768) << false << true << QRect(0, 0, 1024, 768) << false;
        QTest::newRow("1000x740") << QRect(0, 0, 1000, 740) << true << false << QRect(100, 70, 800, 600) << false;
        QTest::newRow("640x480") << QRect(0, 0, 640, 480) << false << false << QRect(0, 0, 800, 600) << false;
    }

    void layoutAndGameArea() {
        QFETCH(QRect, screen);
        QFETCH(bool, fullscreenOption);
        QFETCH(bool, large);
        QFETCH(QRect, area);
        QFETCH(bool, fullscreen);
        const DisplayChoice c = ChooseDisplay(screen, fullscreenOption);
        QCOMPARE(c.largeLayout, large);
        QCOMPARE(c.gameArea, area);
        QCOMPARE(c.fullscreen, fullscreen);
    }

    void displayProblems() {
        QVERIFY(DisplayProblems(QSize(1024, 768), 24).isEmpty());
        QCOMPARE(DisplayProblems(QSize(640, 480), 24).size(), 1);
        QCOMPARE(DisplayProblems(QSize(1024, 768), 8).size(), 1);
    }

    // Without a sound device the game warns once, at its first start, and says at every start that it
    // cannot play sounds; a player who chose silence (--no-sound) is told nothing after the first start.
    void noSoundWarningAtEveryStartWithoutADevice() {
        {
            auto settings = FreshSettings();
        }
        // Every box of the start is read and answered, however many there are.
        QStringList shown;
        QTimer answering;
        answering.setInterval(5);
        connect(&answering, &QTimer::timeout, this, [&shown] {
            if (auto* box = qobject_cast<MessageBox*>(QApplication::activeModalWidget())) {
                shown << box->Text();
                box->OkButton()->click();
            }
        });
        answering.start();
        QTemporaryDir noModules;  // no sound module: no sound device
        const QList<QStringList> expected = {{NoSoundText(), NoSoundDeviceText()}, {NoSoundDeviceText()}, {}};
        for (int start = 0; start < 3; ++start) {
            shown.clear();
            ProgramSettings config;
            config.dataFolder = TYCORRA_DATA_DIR;
            config.moduleFolder = noModules.path();
            config.largeLayout = false;
            config.noSoundDevice = start == 2;  // the player chose silence
            Program program(config);
            program.Start();
            // The board is made in the same step of the start as its messages: once it is there, they are over.
            AWAIT(program.Board(), "the game loaded after the menu");
            QVERIFY(!program.GamePlay().options.Sound);
            QCOMPARE(shown, expected[start]);
        }
    }

    void versionLabel() {
        QCOMPARE(VersionText(1, 8), QString("Version 1.08"));
        auto program = testing::MakeProgram();
        program->Start();
        QCOMPARE(program->Menu()->VersionLabel(), VersionText(TYCORRA_VERSION_MAJOR, TYCORRA_VERSION_MINOR));
    }

    void savedGamesFolderIsMadeAtStart() {
        QDir(SavedGamesFolder()).removeRecursively();
        auto program = testing::MakeProgram();
        program->Start();
        AWAIT(QDir(SavedGamesFolder()).exists(), "the saved-games folder made at the start");
        QVERIFY(SavedGamesFolder().endsWith("/Tycorra/Tycorra II/"));
        QVERIFY(!SavedGamesFolder().startsWith(QString(TYCORRA_DATA_DIR)));
    }

    // Every sound is in the program, as 16-bit PCM WAVE data.
    void soundsAreEmbedded() {
        for (int n = kFirstSound; n < kFirstSound + kSoundCount; ++n) {
            const Sound sound = static_cast<Sound>(n);
            QFile wav(QString(":/sounds/%1.wav").arg(SoundName(sound)));
            QVERIFY2(wav.open(QIODevice::ReadOnly), SoundName(sound));
            const QByteArray head = wav.read(44);
            QCOMPARE(head.mid(0, 4), QByteArray("RIFF"));
            QCOMPARE(head.mid(8, 4), QByteArray("WAVE"));
            QCOMPARE(static_cast<int>(head[20]), 1);   // PCM
            QCOMPARE(static_cast<int>(head[34]), 16);  // bits per sample
        }
        // The game's sounds reach the recordings made for them, the takes of the dice in order.
        const std::pair<Sound, const char*> recordings[] = {
            {Sound::DiceGame, "baccarat"},  {Sound::Click, "click"},
            {Sound::Message, "message"},    {Variant(Sound::DiceCup, 1), "cupdic12"},
            {Sound::DiceThrow, "cupdice1"}, {Variant(Sound::DiceThrow, kDiceThrowSounds - 1), "cupdice4"},
            {Sound::ElectricityBill, "el"}, {Sound::TokenArrives, "token2"},
            {Sound::WaterBill, "water"},    {Sound::None, ""}};
        for (const auto& [sound, name] : recordings) QCOMPARE(QString(SoundName(sound)), QString(name));
        QCOMPARE(QString(SoundName(static_cast<Sound>(127))), QString());
    }

    // The sound module loads, and its players take every sound, with or without an audio device.
    void soundModulePlays() {
        QLibrary module(TYCORRA_SOUND_MODULE);
        using Make = SoundPlayer* (*)();
        auto make = reinterpret_cast<Make>(module.resolve("TycorraMakeSoundPlayer"));
        QVERIFY2(make, qPrintable(module.errorString()));
        std::unique_ptr<SoundPlayer> player(make());
        player->Load();
        for (int n = kFirstSound; n < kFirstSound + kSoundCount; ++n)
            for (int i = 0; i <= kPlayersPerSound; ++i) player->Play(n);
        player->Stop();
    }

    void eventScreenAnswersItselfForAComputer() {
        auto program = testing::MakeProgram();
        Play& play = program->GamePlay();
        play.Player(Seat{1}).Status = PlayerStatus::Computer;
        play.Game().CurrentPlayer = Seat{1};
        bool buttonsDisabled = false;
        WhenShown<EventScreenDialog>([&](EventScreenDialog* s) {
            buttonsDisabled = !s->Buttons()[0]->isEnabled() && !s->Buttons()[1]->isEnabled();
        });
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(play.table.ShowEventScreen(play, Bill()), 1);
        QVERIFY(buttonsDisabled);
        QVERIFY(clock.elapsed() >= Scaled(4200) - 5);
    }

    void eventScreenWaitsForAHumansClick() {
        auto program = testing::MakeProgram();
        Play& play = program->GamePlay();
        play.Player(Seat{1}).Status = PlayerStatus::Human;
        play.Game().CurrentPlayer = Seat{1};
        EventScreen bill = Bill();
        bill.computerDelayMs = 0;  // a human answers
        WhenShown<EventScreenDialog>([](EventScreenDialog* s) {
            QVERIFY(!s->ComputerAnswers());
            // Watched for three times a computer player's delay, the screen must not close by itself.
            QVERIFY2(!QTest::qWaitFor([s] { return !s->isVisible(); }, Scaled(4200) * 3), "the human's screen closed by itself");
            QTest::mouseClick(s->Buttons()[0], Qt::LeftButton);
        });
        QCOMPARE(play.table.ShowEventScreen(play, bill), 0);
    }

    void creditsCloseWithTheirKeys() {
        auto program = testing::MakeProgram();
        for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Space}) {
            CreditsScreen credits(*program);
            credits.show();
            QTest::keyClick(&credits, key);
            QVERIFY(!credits.isVisible());
        }
    }

    // The menu's hall-of-fame button shows this computer's three places from the settings.
    void hallOfFameFromTheMenu() {
        auto program = testing::MakeProgram();
        program->Settings().remove("Hall of Fame");
        SettingsStore store(program->Settings(), "Hall of Fame");
        EnterHallOfFame(store, "Victoria", Money::FromWhole(2'500'000'000));
        program->Start();
        QString first, third;
        WhenShown<HallOfFameScreen>([&](HallOfFameScreen* s) {
            first = s->Row(1);
            third = s->Row(3);
            QTest::keyClick(s, Qt::Key_Escape);
        });
        QTest::mouseClick(program->Menu()->Button(MenuButton::HallOfFame), Qt::LeftButton);
        QCOMPARE(first, QString("1. Victoria  $2,500,000,000"));
        QCOMPARE(third, QString("3. Mr Clubs  $80,000,000"));
    }

    // On a screen of device pixel ratio 2 a picture has twice the pixels each way, drawn from its vector
    // art at that size: the same pixels as the picture drawn twice as large at ratio 1, not an enlarged
    // copy of the small one. A picture kept from an earlier start comes back the same, opaque or not.
    void picturesAreDrawnAtTheDeviceRatio_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("opaque menu") << "other/menu";
        QTest::newRow("board") << "other/board";
        QTest::newRow("transparent button") << "buttons/board_bank_normal";
        QTest::newRow("transparent cup") << "other/cup0";
    }

    void picturesAreDrawnAtTheDeviceRatio() {
        QFETCH(QString, name);
        QDir(QStandardPaths::writableLocation(QStandardPaths::CacheLocation)).removeRecursively();
        const QString images = QString(TYCORRA_DATA_DIR) + "/images";
        const QSize logical(300, 240);
        const QPixmap sharp = Skin(images, false, 2.0).PictureInPixels(name, logical);
        QCOMPARE(sharp.size(), logical * 2);
        QCOMPARE(sharp.devicePixelRatio(), 2.0);
        QCOMPARE(sharp.deviceIndependentSize(), QSizeF(logical));
        const QPixmap twiceAsLarge = Skin(images, false, 1.0).PictureInPixels(name, logical * 2);
        const auto pixels = [](const QPixmap& p) {
            QImage image = p.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(1);
            return image;
        };
        // The small picture enlarged would blur every edge: far more than a few pixels of text.
        QCOMPARE(pixels(twiceAsLarge).size(), pixels(sharp).size());
        QVERIFY2(PixelsApart(pixels(sharp), pixels(twiceAsLarge)) < sharp.width() * sharp.height() / 500,
                 qPrintable(QString::number(PixelsApart(pixels(sharp), pixels(twiceAsLarge)))));
        const QPixmap kept = Skin(images, false, 2.0).PictureInPixels(name, logical);
        QCOMPARE(kept.devicePixelRatio(), 2.0);
        QCOMPARE(pixels(kept), pixels(sharp));
    }

    void boardChartIsDrawnAtTheDeviceRatio() {
        BoardChart chart(QSize(180, 90), 2.0);
        chart.Plot({{Qt::yellow, {QPointF(0, 1), QPointF(1, 3), QPointF(2, 2)}}});
        QCOMPARE(chart.Picture().size(), QSize(360, 180));
        QCOMPARE(chart.Picture().deviceIndependentSize(), QSizeF(180, 90));
        // The chart fills the whole picture, not a quarter of it twice as large: the line starts at its
        // lowest point, in the lower left corner of the pixels.
        const QImage image = chart.Picture().toImage();
        bool lineStartsLowerLeft = false;
        for (int y = image.height() / 2; y < image.height(); ++y)
            for (int x = 0; x < image.width() / 10; ++x) {
                const QColor c = image.pixelColor(x, y);
                lineStartsLowerLeft |= c.alpha() == 255 && c.red() > 200 && c.green() > 200 && c.blue() < 80;
            }
        QVERIFY(lineStartsLowerLeft);
    }

    void boardChartDrawsAFlatLineAcrossTheMiddle() {
        // A fortune that has not moved yet spans no values: the line still shows, halfway up, end to end.
        BoardChart chart(QSize(180, 90), 1.0);
        chart.Plot({{Qt::yellow, {QPointF(0, 500), QPointF(1, 500), QPointF(2, 500)}}});
        const QImage image = chart.Picture().toImage();
        const auto yellowRows = [&image](int x) {
            QList<int> rows;
            for (int y = 0; y < image.height(); ++y) {
                const QColor c = image.pixelColor(x, y);
                if (c.alpha() > 200 && c.red() > 200 && c.green() > 200 && c.blue() < 80) rows << y;
            }
            return rows;
        };
        for (int x : {10, 90, 170}) {
            const QList<int> rows = yellowRows(x);
            QVERIFY2(!rows.isEmpty(), qPrintable(QString("no line at x %1").arg(x)));
            QVERIFY(std::abs(rows.front() - 44) <= 2);
        }
    }

    void menuHasSevenPictureButtonsOnItsTable() {
        auto program = testing::MakeProgram();
        program->Start();
        const QStringList captions = {"New game", "Network game", "Open game", "Hall of fame", "Help", "Credits", "Quit"};
        // The baize cloth of the menu's picture, in its units: the plates stand on it, one below the other.
        const QRect cloth(program->Look().Px(257), program->Look().Px(229), program->Look().Px(286), program->Look().Px(322));
        QRect above;
        for (int i = 0; i < captions.size(); ++i) {
            const PictureButton* button = program->Menu()->Button(static_cast<MenuButton>(i));
            QCOMPARE(button->text(), captions[i]);
            QVERIFY2(cloth.contains(button->geometry()), qPrintable(captions[i]));
            QVERIFY2(button->geometry().top() > above.bottom(), qPrintable(captions[i]));
            above = button->geometry();
        }
    }
};

QTEST_MAIN(PresentationTest)
#include "presentation_test.moc"
