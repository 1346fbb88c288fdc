/*
 * Shows the frameless start window: the menu picture painted across the game area, seven plate
 * buttons stacked on it, and the version in a corner. Each button calls one Program action.
 * Because the window has no frame, pressing and dragging with the left button moves it. Closing
 * the window goes through Program::Quit instead of closing directly.
 */
#include "app/core/main_menu.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QPainter>

#include "app/core/program.h"
#include "app/presentation/picture_button.h"
#include "app/presentation/skin.h"
#include "app/presentation/startup.h"

namespace tycorra::app {

namespace {
// The captions are in MenuButton order, because the constructor casts each index to MenuButton and
// Button() indexes by it.
constexpr std::array<const char*, 7> kCaptions = {"New game", "Network game", "Open game", "Hall of fame", "Help", "Credits", "Quit"};
// The seven plates fill the baize table of the menu's picture (its cloth from 229 to 551).
constexpr double kButtonWidth = 232, kButtonHeight = 40, kFirstButtonTop = 236, kButtonStep = 45;
}  // namespace

MainMenu::MainMenu(Program& program) : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), program_(program) {
    const Skin& skin = program.Look();
    setWindowTitle("Tycorra II");
    setFixedSize(skin.GameArea());
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        auto* b = new PictureButton(skin, "plate", QSizeF(kButtonWidth, kButtonHeight), kCaptions[i], this);
        b->SetCaptionSize(16);
        // The plates are centred on the 800-unit-wide area at x = (800 - 232) / 2 = 284. Their
        // tops run 236, 281, and so on up to 236 + 45 * 6 = 506, so the last plate ends at 546.
        b->move(skin.Px((800 - kButtonWidth) / 2), skin.Px(kFirstButtonTop + kButtonStep * static_cast<double>(i)));
        b->setObjectName(QString("menuButton%1").arg(i));
        buttons_[i] = b;
        // Every button clicks, except the hall of fame, whose screen has a sound of its own.
        if (static_cast<MenuButton>(i) != MenuButton::HallOfFame) b->SetClickSound([&program] { program.Click(); });
    }
    connect(Button(MenuButton::NewGame), &QAbstractButton::clicked, this, [this] { program_.NewGameFromMenu(); });
    connect(Button(MenuButton::NetworkGame), &QAbstractButton::clicked, this, [this] { program_.NetworkGameFromMenu(); });
    connect(Button(MenuButton::OpenGame), &QAbstractButton::clicked, this, [this] { program_.OpenGameFromMenu(); });
    connect(Button(MenuButton::Help), &QAbstractButton::clicked, this, [this] { program_.ShowHelp(); });
    connect(Button(MenuButton::Credits), &QAbstractButton::clicked, this, [this] { program_.ShowCredits(); });
    connect(Button(MenuButton::Quit), &QAbstractButton::clicked, this, [this] { program_.Quit(); });
    connect(Button(MenuButton::HallOfFame), &QAbstractButton::clicked, this, [this] { program_.ShowHallOfFame(); });

    // The version text is kept so that paintEvent and VersionLabel show the same string.
    version_ = VersionText(TYCORRA_VERSION_MAJOR, TYCORRA_VERSION_MINOR);
}

QString MainMenu::VersionLabel() const { return version_; }

void MainMenu::paintEvent(QPaintEvent*) {
    const Skin& skin = program_.Look();
    QPainter painter(this);
    // Wood is filled first, under the menu picture, so any part the picture leaves uncovered shows
    // wood.
    painter.fillRect(rect(), colours::WoodDark);
    painter.drawPixmap(rect(), skin.PictureInPixels("other/menu", size()));
    // The version label in the lower right corner, kept as a picture like the buttons.
    const QRect label(skin.Px(560), skin.Px(566), skin.Px(224), skin.Px(22));
    // The key passed to Drawn carries the version text. The lambda draws that text right-aligned
    // on the label's bottom edge in the label's own coordinates.
    painter.drawPixmap(label, skin.Drawn("version|" + version_, label.size(), [&](QPainter& p) {
        p.setFont(skin.Serif(12));
        p.setPen(colours::Gold);
        p.drawText(QRect(QPoint(0, 0), label.size()), Qt::AlignRight | Qt::AlignBottom, version_);
    }));
}

void MainMenu::mousePressEvent(QMouseEvent* event) {
    // Remembers where the press landed relative to the frame's top-left, in screen coordinates, so
    // mouseMoveEvent can keep that point under the cursor.
    dragOffset_ = event->globalPosition().toPoint() - frameGeometry().topLeft();
}

void MainMenu::mouseMoveEvent(QMouseEvent* event) {
    // The window moves only while the left button is held, and never in full screen.
    if ((event->buttons() & Qt::LeftButton) && !isFullScreen()) move(event->globalPosition().toPoint() - dragOffset_);
}

void MainMenu::closeEvent(QCloseEvent* event) {
    // Closing the menu window (Alt+F4) ends the program like its Quit button.
    if (!program_.Closing()) {
        // Ignoring the event keeps the window open and leaves the ending to Program::Quit. The
        // close is accepted only once Closing() reports true.
        event->ignore();
        program_.Quit();
        return;
    }
    event->accept();
}

}  // namespace tycorra::app
