// The manual: every link and picture of its pages resolves and every page can be reached from the start
// page; F1 on each screen opens the page about that screen; the help menu opens the start page and the
// about window; and the help can be read over a screen that waits for an answer.
#include <QDir>
#include <QRegularExpression>
#include <QSet>
#include <QTextBrowser>
#include <QtTest>

#include "app_test_support.h"
#include "app/board/bank_screen.h"
#include "app/board/board_controller.h"
#include "app/board/board_window.h"
#include "app/board/bonds_screen.h"
#include "app/board/buildings_screen.h"
#include "app/board/company_information_screen.h"
#include "app/board/menu_overlay.h"
#include "app/board/stock_exchange_screen.h"
#include "app/core/about_screen.h"
#include "app/core/credits.h"
#include "app/core/game_type_screen.h"
#include "app/core/hall_of_fame_screen.h"
#include "app/core/help_pages.h"
#include "app/core/help_window.h"
#include "app/core/main_menu.h"
#include "app/core/message_box.h"
#include "app/core/players_screen.h"
#include "event_sessions.h"
#include "app/events/event_screen.h"
#include "app/presentation/fonts.h"
#include "app/presentation/skin.h"
#include "app/presentation/time_scale.h"

using namespace tycorra;
using namespace tycorra::app;
using namespace tycorra::app::testing;

namespace {

// Every page, link target and picture is looked up under the help subfolder of the directory named
// by TYCORRA_DATA_DIR.
const QString kHelpFolder = QString(TYCORRA_DATA_DIR) + "/help";

// A file that cannot be opened gives an empty string, and callers take empty as missing, so a page
// that exists but is empty also counts as missing.
QString Read(const QString& file) {
    QFile f(kHelpFolder + "/" + file);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Returns the first capture group of every match in document order, with duplicates kept; the
// case-insensitive option lets the lowercase pattern href= also match HREF= in a page.
QStringList Captures(const QString& html, const QString& pattern) {
    QStringList found;
    auto it = QRegularExpression(pattern, QRegularExpression::CaseInsensitiveOption).globalMatch(html);
    while (it.hasNext()) found << it.next().captured(1);
    return found;
}

// Why a link of the manual ("bank.htm#rating", or "#rating" within page) leads nowhere; empty when it
// leads to a page of the help folder and, if it names one, to an anchor of that page.
QString Broken(const QString& link, const QString& page) {
    // For "bank.htm#rating" the file is bank.htm and the anchor is rating; for "#rating" on page
    // bonds.htm the file is bonds.htm; for plain "bank.htm" section(1) finds no '#' and the anchor
    // stays empty, so only the file has to exist.
    const QString file = link.startsWith('#') ? page : link.section('#', 0, 0);
    const QString anchor = link.section('#', 1);
    const QString html = Read(file);
    if (html.isEmpty()) return file + " is missing";
    if (anchor.isEmpty()) return {};
    // Only double-quoted name or id attributes count as anchors, so an anchor written with single
    // quotes would be reported as absent.
    const QStringList anchors = Captures(html, "(?:name|id)\\s*=\\s*\"([^\"]+)\"");
    return anchors.contains(anchor) ? QString() : file + " has no anchor " + anchor;
}

// Only these three schemes are skipped; any other link, such as one with ftp:, is checked as a
// file in the help folder.
bool External(const QString& link) {
    return link.startsWith("http:") || link.startsWith("https:") || link.startsWith("mailto:");
}

}  // namespace

// Each test that needs the program assigns a new one to program_, and that assignment destroys the
// program the previous test left there.
class HelpManualTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Program> program_;

    // Shows a window, presses F1 on it and returns the page the help opened at.
    QString PageOnF1(QWidget* window) {
        // processEvents lets the show take effect before the key arrives; hiding an open help
        // window first means a visible one afterwards can only come from this F1.
        window->show();
        QCoreApplication::processEvents();
        if (program_->Help()) program_->Help()->hide();
        QTest::keyClick(window, Qt::Key_F1);
        HelpWindow* help = program_->Help();
        return help && help->isVisible() ? help->Page() : QString("(no help shown)");
    }

private slots:
    // Qt Test calls init before every test function, so each one starts at time scale 0.
    void init() { SetTimeScale(0); }

    void everyLinkAndPictureResolves() {
        // Only .htm files directly in the help folder are listed, not those in subfolders; the
        // start page and both hall-of-fame pages must be among them.
        const QStringList pages = QDir(kHelpFolder).entryList({"*.htm"}, QDir::Files);
        QVERIFY(pages.contains("index.htm"));
        QVERIFY(pages.contains("interhf.htm"));
        QVERIFY(pages.contains("halloffame.htm"));
        QStringList faults;
        for (const QString& page : pages) {
            const QString html = Read(page);
            // A plain, case-sensitive substring test on the title's start.
            if (!html.contains("<title>Tycorra II - Manual")) faults << page + ": its title does not name the manual";
            for (const QString& link : Captures(html, "href\\s*=\\s*\"([^\"]+)\"")) {
                if (External(link)) continue;
                if (const QString why = Broken(link, page); !why.isEmpty()) faults << page + ": " + link + ": " + why;
            }
            // A picture path is taken relative to the help folder, and QImage is null both when
            // the file is missing and when it cannot be decoded.
            for (const QString& picture : Captures(html, "<img[^>]*src\\s*=\\s*\"([^\"]+)\"")) {
                const QImage image(kHelpFolder + "/" + picture);
                if (image.isNull()) faults << page + ": the picture " + picture + " is missing";
                // The manual travels with the game: its pictures stay small.
                else if (QFileInfo(kHelpFolder + "/" + picture).size() > 250'000)
                    faults << page + ": the picture " + picture + " is larger than 250 kB";
            }
        }
        // Faults are gathered over all pages instead of stopping at the first, so one run lists
        // every broken link and picture.
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    void everyPageCanBeReachedFromTheStartPage() {
        // A breadth-first walk from the start page, which counts as reached before any link is
        // read.
        QSet<QString> reached{"index.htm"};
        QStringList toVisit{"index.htm"};
        while (!toVisit.isEmpty()) {
            const QString page = toVisit.takeFirst();
            // The group excludes '#', so "bank.htm#rating" yields bank.htm and a link to an anchor
            // on the same page yields nothing; names are compared exactly as written, so a
            // differently cased link does not count.
            for (const QString& link : Captures(Read(page), "href\\s*=\\s*\"([^\"#]+\\.htm)[^\"]*\"")) {
                if (External(link) || reached.contains(link)) continue;
                reached.insert(link);
                toVisit << link;
            }
        }
        const QStringList pages = QDir(kHelpFolder).entryList({"*.htm"}, QDir::Files);
        for (const QString& page : pages) QVERIFY2(reached.contains(page), qPrintable(page + " has no link to it"));
    }

    void everyScreensPageExists() {
        // An empty page is passed, so a screen's link that began with '#' would resolve to an
        // empty file name and be reported missing.
        for (auto it = HelpPages().begin(); it != HelpPages().end(); ++it) {
            const QString why = Broken(it.value(), QString());
            QVERIFY2(why.isEmpty(), qPrintable(it.key() + ": " + why));
        }
    }

    void f1OpensThePageOfTheScreen() {
        // true asks for the large layout, as in the other tests that pass a layout flag.
        program_ = MakeProgram(true);
        program_->Start();
        AWAIT(program_->Board(), "the game loaded after the menu");
        // The main menu has no page of its own and opens the start page.
        QCOMPARE(PageOnF1(program_->Menu()), QString("index.htm"));
        {
            // Both screens live in this block and are destroyed before the game starts.
            PlayersScreen players(*program_);
            QCOMPARE(PageOnF1(&players), QString("starting.htm#players"));
            GameTypeScreen type(*program_);
            QCOMPARE(PageOnF1(&type), QString("starting.htm#gametypes"));
        }

        StartGame(*program_, 2, {false, false, false, false, false});
        BoardWindow* board = program_->Board();
        // Stopping the timers keeps the game from moving on while the screens below are opened
        // over the board.
        board->Controller().StopTimers();
        QCOMPARE(PageOnF1(board), QString("index.htm"));

        // Each entry holds a name for the failure message, a factory, and the page F1 must open.
        const std::vector<std::tuple<QString, std::function<QWidget*()>, QString>> screens = {
            {"credits", [&] { return new CreditsScreen(*program_); }, "index.htm#about"},
            {"about", [&] { return new AboutScreen(*program_); }, "index.htm#about"},
            {"hall of fame", [&] { return new HallOfFameScreen(*program_); }, "halloffame.htm"},
            {"stock exchange", [&] { return new StockExchangeScreen(*program_, board); }, "market.htm#exchange"},
            {"buildings", [&] { return new BuildingsScreen(*program_, board); }, "buildings.htm"},
            {"bonds", [&] { return new BondsScreen(*program_, board); }, "bonds.htm"},
            {"bond conditions", [&] { return new BondConditionsScreen(*program_, board); }, "bonds.htm#buying"},
            {"bank", [&] { return new BankScreen(*program_, board); }, "bank.htm"},
            {"bank conditions", [&] { return new BankConditionsScreen(*program_, board); }, "bank.htm#rating"},
            {"company information", [&] { return new CompanyInformationScreen(*program_, CompanyId{5}, board); },
             "companies.htm#information"},
        };
        for (const auto& [name, make, page] : screens) {
            // The unique_ptr deletes each screen before the next one is made.
            std::unique_ptr<QWidget> screen(make());
            QVERIFY2(PageOnF1(screen.get()) == page, qPrintable(name + " opens " + program_->Help()->Page()));
        }

        // A message box belongs to the screen it tells about.
        {
            StockExchangeScreen exchange(*program_, board);
            exchange.show();
            MessageRequest request;
            request.text = "Total order amount is larger than your cash capital!";
            // The box is parented to the exchange screen, so F1 on it must open the exchange's
            // page, not a page of its own.
            MessageBox box(*program_, request, &exchange);
            QCOMPARE(PageOnF1(&box), QString("market.htm#exchange"));
        }

        const QHash<QString, QString> squares = {
            {"chance card", "events.htm#chance"},       {"electricity", "events.htm#bills"},
            {"water", "events.htm#bills"},              {"vacation", "events.htm#vacation"},
            {"robbery", "events.htm#robbery"},          {"mayor", "events.htm#mayor"},
            {"dividend", "market.htm#dividends"},       {"insider", "market.htm#insider"},
            {"court", "events.htm#court"},              {"salary", "events.htm#salary"},
            {"dice game", "events.htm#dice21"},         {"car race", "events.htm#carrace"},
            {"luck coin", "events.htm#luckcoin"},       {"site purchase", "companies.htm#buying"},
            {"visitor's fee", "companies.htm#fees"},    {"bond drawing", "bonds.htm#drawing"},
        };
        // The returned object is kept in a variable until the end of the function instead of being
        // dropped at once.
        const auto answers = AnswerMessageBoxes();
        for (auto& [name, make] : EveryEventScreen()) {
            // The part before the first comma picks the page: a name of the form "court, X" is
            // looked up as court.
            const QString square = name.section(',', 0, 0);
            QVERIFY2(squares.contains(square), qPrintable("no page named for the screen " + name));
            auto session = make(program_->GamePlay());
            EventScreenDialog dialog(*program_, *session, board);
            QVERIFY2(PageOnF1(&dialog) == squares[square], qPrintable(name + " opens " + program_->Help()->Page()));
            // done closes the dialog before it goes out of scope at the end of the iteration.
            dialog.done(QDialog::Rejected);
        }
    }

    void helpMenuOpensTheStartPageAndTheAboutWindow() {
        program_ = MakeProgram(false);
        program_->Start();
        StartGame(*program_, 2, {false, false, false, false, false});
        BoardWindow* board = program_->Board();
        board->Controller().StopTimers();
        // The menu signal is emitted directly with the item's key, with no click on the menu.
        emit board->Menus()->Activated("help.help");
        QVERIFY(program_->Help() && program_->Help()->isVisible());
        QCOMPARE(program_->Help()->Page(), QString("index.htm"));
        QCOMPARE(program_->Help()->windowTitle(), QString("Tycorra II - Manual"));
        program_->Help()->hide();

        QString about;
        // The text is read inside the handler, where the screen is also closed with Escape, so the
        // checks below run on the captured copy.
        WhenShown<AboutScreen>([&](AboutScreen* screen) {
            about = screen->Text();
            QTest::keyClick(screen, Qt::Key_Escape);
        });
        emit board->Menus()->Activated("help.about");
        QVERIFY2(about.contains("800 x 600"), qPrintable(about));
        // The data folder must appear with native separators, which are backslashes on Windows.
        QVERIFY2(about.contains(QDir::toNativeSeparators(TYCORRA_DATA_DIR)), qPrintable(about));
    }

    // Over a screen that waits for an answer the help window takes the clicks itself, and goes back to
    // standing beside the board once that screen has gone.
    void helpCanBeReadOverAModalScreen() {
        program_ = MakeProgram(false);
        program_->Start();
        AWAIT(program_->Board(), "the game loaded after the menu");
        bool helpOnTop = false;
        WhenShown<CreditsScreen>([&](CreditsScreen* credits) {
            QTest::keyClick(credits, Qt::Key_F1);
            // The check is made while the credits screen is still open; the help is closed before
            // the credits are accepted, so no modal screen remains afterwards.
            helpOnTop = QApplication::activeModalWidget() == program_->Help();
            program_->Help()->close();
            credits->accept();
        });
        program_->ShowCredits();
        QVERIFY(helpOnTop);
        // With the credits gone, F1 on the menu must give a help window that is no longer modal.
        QTest::keyClick(program_->Menu(), Qt::Key_F1);
        QCOMPARE(program_->Help()->windowModality(), Qt::NonModal);
    }

    // The credits name every font the game draws its text with.
    void creditsNameTheFontsInUse() {
        program_ = MakeProgram(false);
        // The credits screen is made without calling Start on the program.
        CreditsScreen credits(*program_);
        // Each family whole, as an item of the list: "DejaVu Sans" is not "DejaVu Sans Mono".
        for (const fonts::NamedFace& face : fonts::kNamedFaces)
            QVERIFY2(credits.Text().contains(
                         QRegularExpression(QRegularExpression::escape(face.family) + "(,| and| \\()")),
                     face.family);
    }
};

// QTEST_MAIN supplies main and runs every private slot; the moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(HelpManualTest)
#include "help_manual_test.moc"
