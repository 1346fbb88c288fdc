#pragma once
// Which page of the manual belongs to which screen, so that F1 opens the page about the screen the player
// is looking at.

#include <QHash>
#include <QString>

class QWidget;

namespace tycorra::app {

// The page (a file of the help folder, with an anchor where the screen has a section of its own) for each
// screen, keyed by the screen's object name or, for a screen without one, its class name.
const QHash<QString, QString>& HelpPages();

// The key a window is listed under in HelpPages().
QString HelpKey(const QWidget* window);

// The page for a window: its own, else that of the window it opened over, else the start page.
QString HelpPageFor(const QWidget* window);

}  // namespace tycorra::app
