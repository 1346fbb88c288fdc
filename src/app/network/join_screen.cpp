/*
 * Runs the join screen: host, port, join code and name boxes, a list of the host's open games, a
 * status line, and the Join and Cancel keys. Look for games opens a short-lived lobby client that
 * fills the list and is dropped once it answers or closes. Join opens the player client, which the
 * screen keeps until the session has a seat and a game; the screen then remembers the form and
 * accepts. JoinNetworkGameFromMenu takes that client and starts the joined game. A client the
 * screen gives up is disconnected from it and deleted later.
 */
#include "app/network/join_screen.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSettings>

#include "app/core/main_menu.h"
#include "app/core/program.h"
#include "app/core/screen_placement.h"
#include "app/presentation/picture_button.h"
#include "app/presentation/skin.h"
#include "app/presentation/widgets_style.h"
#include "game/core/player_name.h"
#include "game/network/join_code.h"
#include "game/network/join_form.h"
#include "netplay/game_setup.h"

namespace tycorra::app {

namespace {

constexpr double kWidth = 600, kHeight = 560;
constexpr double kLabelX = 44, kBoxX = 250, kRowTop = 104, kRowStep = 46, kBoxH = 32;
constexpr double kButtonW = 140, kButtonH = 40;

// What the screen offers next time: the host and the name of the last join that was seated.
constexpr char kLastAddress[] = "Network/LastAddress";
constexpr char kLastPort[] = "Network/LastPort";
constexpr char kLastName[] = "Network/LastName";

}  // namespace

JoinScreen::JoinScreen(Program& program, net::ClientSettings settings, QWidget* parent)
    : SkinnedDialog(program.Look(), "Join a network game", QSizeF(kWidth, kHeight), parent),
      program_(program),
      settings_(settings) {
    const Skin& skin = program.Look();
    setObjectName("joinScreen");
    setStyleSheet(FieldStyle(skin));

    auto* heading = new QLabel("Join a network game", this);
    heading->setFont(skin.Serif(20, true));
    heading->setStyleSheet("color: #5A3A1E; background: transparent;");
    heading->setAlignment(Qt::AlignCenter);
    heading->setGeometry(QRect(At(30, 52), QSize(skin.Px(kWidth - 60), skin.Px(40))));

    QSettings& stored = program.Settings();
    address_ = AddRow("Host (name or address):", kRowTop, 300, "address");
    address_->setMaxLength(static_cast<int>(net::kLongestHostName));
    // Only the address, port and name come back from the settings, with localhost and the usual
    // port as defaults; the code box starts empty.
    address_->setText(stored.value(kLastAddress, "localhost").toString());
    port_ = AddRow("Port:", kRowTop + kRowStep, 90, "port");
    port_->setMaxLength(5);
    port_->setText(stored.value(kLastPort, net::kUsualHostPort).toString());
    code_ = AddRow("Join code:", kRowTop + 2 * kRowStep, 180, "code");
    code_->setMaxLength(static_cast<int>(2 * net::kJoinCodeLength));
    name_ = AddRow("Your name:", kRowTop + 3 * kRowStep, 220, "name");
    name_->setMaxLength(static_cast<int>(kLongestPlayerName));
    name_->setText(stored.value(kLastName).toString());

    look_ = new PictureButton(skin, "key", QSizeF(190, kBoxH + 2), "Look for games", this);
    look_->setObjectName("look");
    look_->move(At(kBoxX + 110, kRowTop + kRowStep - 1));
    look_->SetClickSound([this] { program_.Click(); });
    connect(look_, &QAbstractButton::clicked, this, [this] { LookForGames(); });

    auto* listCaption = new QLabel("The host's open games (Look for games lists them):", this);
    listCaption->setFont(skin.Serif(13));
    listCaption->setStyleSheet("color: #5A3A1E; background: transparent;");
    listCaption->setGeometry(QRect(At(kLabelX, kRowTop + 4 * kRowStep), QSize(skin.Px(kWidth - 2 * kLabelX), skin.Px(22))));
    games_ = new QListWidget(this);
    games_->setObjectName("games");
    games_->setFont(skin.Serif(13));
    games_->setGeometry(QRect(At(kLabelX, kRowTop + 4 * kRowStep + 24), QSize(skin.Px(kWidth - 2 * kLabelX), skin.Px(94))));
    listCaption->setBuddy(games_);
    // listedCodes_ runs parallel to the list's rows, so choosing a row puts its code in the code
    // box. A cleared list reports row -1, which the range check ignores.
    connect(games_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0 && row < static_cast<int>(listedCodes_.size()))
            code_->setText(QString::fromStdString(listedCodes_[static_cast<std::size_t>(row)]));
    });

    status_ = new QLabel(this);
    status_->setObjectName("status");
    status_->setFont(skin.Serif(13));
    status_->setWordWrap(true);
    status_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    status_->setGeometry(QRect(At(kLabelX, kRowTop + 4 * kRowStep + 118), QSize(skin.Px(kWidth - 2 * kLabelX), skin.Px(72))));

    join_ = new PictureButton(skin, "key", QSizeF(kButtonW, kButtonH), "Join", this);
    join_->setObjectName("join");
    // Join sits one key and 16 to the left of Cancel. On the 600 by 560 screen Cancel is at 424,
    // Join at 268, and both at 484.
    join_->move(At(kWidth - 36 - 2 * kButtonW - 16, kHeight - 36 - kButtonH));
    join_->SetClickSound([this] { program_.Click(); });
    connect(join_, &QAbstractButton::clicked, this, [this] { PressJoin(); });
    cancel_ = new PictureButton(skin, "key", QSizeF(kButtonW, kButtonH), "Cancel", this);
    cancel_->setObjectName("cancel");
    cancel_->move(At(kWidth - 36 - kButtonW, kHeight - 36 - kButtonH));
    cancel_->SetClickSound([this] { program_.Click(); });
    connect(cancel_, &QAbstractButton::clicked, this, [this] { Cancel(); });
    KeepKeysForScreen();

    // The company data the host's game is read over; without it no game can be joined.
    if (auto error = net::PreparedGame(program.DataFolder().toStdString(), prepared_)) {
        SetStatus(QString::fromStdString(*error + "\nA network game cannot be joined without the company data."), true);
        join_->setEnabled(false);
    }
    (code_->text().isEmpty() && !address_->text().isEmpty() ? code_ : address_)->setFocus();
}

JoinScreen::~JoinScreen() = default;

QLineEdit* JoinScreen::AddRow(const QString& label, double y, double width, const QString& name) {
    const Skin& skin = program_.Look();
    auto* caption = new QLabel(label, this);
    caption->setFont(skin.Serif(14));
    caption->setStyleSheet("color: #5A3A1E; background: transparent;");
    // The caption fills the room left of the box less 8: 250 − 44 − 8 = 198. As the box's buddy,
    // it passes focus to the box.
    caption->setGeometry(QRect(At(kLabelX, y), QSize(skin.Px(kBoxX - kLabelX - 8), skin.Px(kBoxH))));
    auto* box = new QLineEdit(this);
    box->setObjectName(name);
    box->setFont(skin.Serif(14));
    box->setGeometry(QRect(At(kBoxX, y), QSize(skin.Px(width), skin.Px(kBoxH))));
    caption->setBuddy(box);
    return box;
}

void JoinScreen::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        // Escape goes through Cancel so a pending join or lobby request is dropped first. Enter
        // joins only while Join is enabled, which it is not during a join or without the company
        // data.
        case Qt::Key_Escape: Cancel(); return;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (join_->isEnabled()) PressJoin();
            return;
        default: SkinnedDialog::keyPressEvent(event);
    }
}

namespace {

// An IPv6 address is connected to without its brackets.
QString Connectable(const std::string& address) {
    const QString typed = QString::fromStdString(address);
    // Drops the first and last characters when the text opens with a bracket: [::1] becomes ::1.
    return typed.startsWith('[') ? typed.mid(1, typed.size() - 2) : typed;
}

}  // namespace

net::JoinForm JoinScreen::Form() const {
    return {address_->text().toStdString(), port_->text().toStdString(), code_->text().toStdString(), name_->text().toStdString()};
}

void JoinScreen::ShowRefusal(const net::JoinRefusal& refusal) {
    SetStatus(QString::fromStdString(refusal.message), true);
    QLineEdit* boxes[] = {address_, port_, code_, name_};
    // The refusal's field indexes this array, so its order has to stay address, port, code, name.
    QLineEdit* box = boxes[static_cast<int>(refusal.field)];
    box->setFocus();
    box->selectAll();
}

void JoinScreen::PressJoin() {
    // A second press while a client is joining does nothing.
    if (client_) return;
    net::JoinTarget target;
    if (auto refusal = net::CheckJoinForm(Form(), &target)) return ShowRefusal(*refusal);
    SetStatus(QString("Joining the game at %1 port %2 ...").arg(QString::fromStdString(target.address)).arg(target.port), false);
    join_->setEnabled(false);
    // A fresh client is made for each attempt. Changed may fire more than once before the seat
    // arrives, and Closed ends the attempt.
    client_ = std::make_unique<net::PlayerClient>(prepared_, settings_);
    connect(client_.get(), &net::PlayerClient::Changed, this, &JoinScreen::Answered);
    connect(client_.get(), &net::PlayerClient::Closed, this, &JoinScreen::Failed);
    client_->Join(Connectable(target.address), target.port, target.name, target.code);
}

void JoinScreen::LookForGames() {
    // The same guard as Join: one lobby request at a time, with Look disabled until it is dropped.
    if (lobby_) return;
    net::JoinTarget target;
    if (auto refusal = net::CheckHostOfForm(Form(), &target)) return ShowRefusal(*refusal);
    SetStatus(QString("Asking the host at %1 port %2 for its open games ...").arg(QString::fromStdString(target.address)).arg(target.port), false);
    look_->setEnabled(false);
    lobby_ = std::make_unique<net::PlayerClient>(prepared_, settings_);
    connect(lobby_.get(), &net::PlayerClient::Changed, this, &JoinScreen::GamesListed);
    connect(lobby_.get(), &net::PlayerClient::Closed, this, &JoinScreen::LobbyFailed);
    // The lobby has its own client, so asking for games leaves a join in progress untouched.
    lobby_->AskLobby(Connectable(target.address), target.port, net::ListGames{});
}

void JoinScreen::GamesListed() {
    const auto& list = lobby_->Session().Games();
    // Changed can come before the list does; until Games() holds one, the lobby is kept.
    if (!list) return;
    games_->clear();
    listedCodes_.clear();
    for (const net::OpenGameEntry& game : list->games) {
        games_->addItem(QString("%1   (game type %2, %3 of %4 seats open)")
                            .arg(QString::fromStdString(game.title))
                            .arg(game.gameType)
                            .arg(game.openSeats)
                            .arg(game.networkSeats));
        // Codes are pushed in row order, matching the index currentRowChanged reports.
        listedCodes_.push_back(game.joinCode);
    }
    SetStatus(list->games.empty() ? "The host has no game open to anyone: ask its players for a join code."
                                  : "Choose a game, type your name, then Join.",
              false);
    // Each Look connects anew, since the lobby goes as soon as one list arrives.
    DropLobby();
}

void JoinScreen::LobbyFailed() {
    SetStatus(lobby_->Ended(), true);
    DropLobby();
}

void JoinScreen::DropLobby() {
    // The client goes once its own signal has returned.
    lobby_->disconnect(this);
    // release() gives up ownership so that unique_ptr does not delete the client at once;
    // deleteLater ends it after the current signal returns.
    lobby_.release()->deleteLater();
    look_->setEnabled(true);
}

void JoinScreen::Answered() {
    const net::PlayerSession& session = client_->Session();
    // Waits until the session has both a seat and the game, and only while the client has not
    // ended; earlier Changed signals return here.
    if (!session.MySeat() || !session.HasGame() || !client_->Ended().isEmpty()) return;
    // Cut from the screen before accept, so later changes no longer reach it.
    client_->disconnect(this);
    RememberForm();
    accept();
}

void JoinScreen::Failed() {
    // The client goes once its own signal has returned.
    SetStatus(client_->Ended(), true);
    client_->disconnect(this);
    client_.release()->deleteLater();
    join_->setEnabled(true);
}

void JoinScreen::Cancel() {
    if (lobby_) DropLobby();
    if (client_) {
        client_->disconnect(this);
        // A join under way is told why before its client is dropped; the lobby is dropped without
        // a goodbye.
        client_->Leave("The player cancelled the join.");
        client_.release()->deleteLater();
    }
    reject();
}

void JoinScreen::SetStatus(const QString& text, bool fault) {
    status_->setStyleSheet(fault ? "color: #8B1A1A; background: transparent;" : "color: #2A1B0C; background: transparent;");
    status_->setText(text);
}

void JoinScreen::RememberForm() {
    QSettings& stored = program_.Settings();
    // The trimmed text is stored, and the code never is; these are saved only after a join is
    // seated.
    stored.setValue(kLastAddress, address_->text().trimmed());
    stored.setValue(kLastPort, port_->text().trimmed());
    stored.setValue(kLastName, name_->text().trimmed());
}

bool JoinNetworkGameFromMenu(Program& program, net::ClientSettings settings) {
    JoinScreen screen(program, settings, program.Menu());
    // Opened and closed by hand around exec, so the setup-screen state covers just the time the
    // join screen is shown.
    program.SetupScreenOpened();
    PlaceScreen(program, screen, ScreenRole::SetUp);
    const bool joined = screen.exec() == QDialog::Accepted && !program.Closing();
    program.SetupScreenClosed();
    if (!joined) return false;
    // In this screen accept is called only from Answered, once a seat and a game are in hand.
    program.StartJoinedGame(screen.TakeClient());
    return true;
}

}  // namespace tycorra::app
