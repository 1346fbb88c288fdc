/*
 * Raises the logic error for an out-of-range number, naming its kind and value.
 */
#include "game/core/ids.h"

#include <stdexcept>
#include <string>

namespace tycorra {

void ThrowBadNumber(const char* what, int number) {
    throw std::logic_error(std::string("there is no ") + what + " " + std::to_string(number) + " in the game");
}

}  // namespace tycorra
