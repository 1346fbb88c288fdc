/*
 * Start-up helpers that keep no state, each working only from its arguments or the standard paths.
 * They pick the layout and the game-area rectangle from the screen's available geometry, and turn
 * screen size and colour depth into message texts. They also build and create the saved-games path
 * and supply fixed texts.
 */
#include "app/presentation/startup.h"

#include <QDir>
#include <QStandardPaths>

namespace tycorra::app {

DisplayChoice ChooseDisplay(const QRect& screen, bool fullscreenOption) {
    DisplayChoice choice;
    // Both sides must reach the large size, so a 1280 x 720 screen gets the 800 x 600 layout.
    choice.largeLayout = screen.width() >= 1024 && screen.height() >= 768;
    const QSize area = choice.largeLayout ? QSize(1024, 768) : QSize(800, 600);
    choice.gameArea = QRect(QPoint(0, 0), area);
    // Example: on an 800 x 560 screen at the origin, centring puts the 800 x 600 area's top at
    // -20. The clamp below moves it to 0, so the bottom 40 pixels fall off the screen instead of
    // the top.
    choice.gameArea.moveCenter(screen.center());
    // Screens smaller than the game area still show its top left corner.
    choice.gameArea.moveTopLeft(QPoint(std::max(screen.left(), choice.gameArea.left()),
                                       std::max(screen.top(), choice.gameArea.top())));
    // Fullscreen is granted only with the large layout, whatever the option says.
    choice.fullscreen = fullscreenOption && choice.largeLayout;
    return choice;
}

QStringList DisplayProblems(const QSize& screen, int colourDepth) {
    QStringList problems;
    if (screen.width() < 800 || screen.height() < 600)
        problems << QStringLiteral(
                        "The desktop's graphic mode is set for a lower graphical resolution than Tycorra requires. "
                        "You need a screen of at least 800x600 pixels (1024x768 or more is best).\n\n"
                        "Change the resolution in the display settings of your desktop.\n\n"
                        "Of course, we assume that your screen and computer manages this resolution.");
    // A depth of 0 or less counts as unknown and raises no message.
    if (colourDepth > 0 && colourDepth < 16)
        problems << QStringLiteral(
                        "The desktop's graphic mode is set to show a less number of colors than Tycorra requires. "
                        "We recommend you to increase the number of colors to 65,536 (16 bits) or even better "
                        "millions of colors (24 or 32 bits).\n\n"
                        "Change the color depth in the display settings of your desktop.\n\n"
                        "Of course, we assume that your screen and computer manages this number of colors.");
    return problems;
}

QString SavedGamesFolder() {
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    // Used only when Qt reports no writable data location.
    if (base.isEmpty()) base = QDir::homePath() + "/.local/share";
    // The result ends with "/" so that callers can append a file name directly.
    return QDir(base).filePath("Tycorra/Tycorra II") + "/";
}

// mkpath also returns true when the folder already exists.
bool EnsureSavedGamesFolder() { return QDir().mkpath(SavedGamesFolder()); }

QString VersionText(int major, int minor) { return QString("Version %1.0%2").arg(major).arg(minor); }

QString NoSoundText() {
    return QStringLiteral("Tycorra won't be able to play any sounds.\nDidn't find any sound card on this computer.");
}

QString NoSoundDeviceText() {
    return QStringLiteral("Tycorra II won't be able to play any sounds.\nDidn't find any sound card on this computer.");
}

}  // namespace tycorra::app
