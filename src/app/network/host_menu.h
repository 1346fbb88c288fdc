#pragma once
// Hosting a network game from the main menu.

namespace tycorra::app {

class Program;

// The new game's screens as for a game at one computer, the seats marked at this computer or over the
// network, then the waiting screen until every network seat is taken, and the board. False when the player
// gave it up on the way; the main menu stays.
bool HostNetworkGameFromMenu(Program& program);

}  // namespace tycorra::app
