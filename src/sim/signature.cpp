#include "sim/signature.h"

#include <cstdint>
#include <cstdio>

#include "game/core/saved_game.h"
#include "sim/game_series.h"
#include "sim/simulation.h"

namespace tycorra {

namespace {

// FNV-1a, 64 bits: enough to notice any change in megabytes of game output.
class Fnv1a {
public:
    void Add(const std::string& bytes) {
        for (unsigned char c : bytes) {
            hash_ ^= c;
            hash_ *= 0x100000001b3ULL;
        }
        // A separator, so that moving a byte from one part to the next changes the hash.
        hash_ ^= 0xff;
        hash_ *= 0x100000001b3ULL;
    }
    std::string Hex() const {
        char text[17];
        std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash_));
        return text;
    }

private:
    std::uint64_t hash_ = 0xcbf29ce484222325ULL;
};

struct SignatureGame {
    int gameType;
    std::vector<int> humans;
    std::uint64_t firstSeed;
    int games;
};

// Every game type with computer players only, and every type again with a human seat answered headless,
// so that the screens' answers take part. The seeds and counts are fixed: changing them moves the hash.
constexpr int kGamesPerType = 25;
constexpr int kGamesWithHuman = 6;

std::vector<SignatureGame> SignatureSet() {
    std::vector<SignatureGame> set;
    for (int type = 1; type <= 4; ++type) {
        set.push_back({type, {}, 100, kGamesPerType});
        set.push_back({type, {1}, 500, kGamesWithHuman});
    }
    return set;
}

void AddGame(Fnv1a& hash, std::uint64_t seed, SimGame& game, const GameResult& result) {
    hash.Add(GameLine(seed, result, result.winner != kNoSeat ? game.play.Player(result.winner).Name : ""));
    for (const auto& line : game.play.log.Lines()) {
        hash.Add(line.text);
        hash.Add(std::to_string(line.colour.r) + "," + std::to_string(line.colour.g) + "," + std::to_string(line.colour.b));
    }
    hash.Add(WriteGame(game.play.state));
}

}  // namespace

std::string RulesSignature(const std::string& dataFolder) {
    Fnv1a hash;
    for (const SignatureGame& kind : SignatureSet()) {
        SimOptions options;
        options.dataFolder = dataFolder;
        options.gameType = kind.gameType;
        options.humans = kind.humans;
        options.target = "500000000";
        options.minutes = "30";
        options.maxTurns = 3000;
        for (int k = 0; k < kind.games; ++k) {
            options.seed = kind.firstSeed + static_cast<std::uint64_t>(k);
            SimGame game(options);
            if (auto error = SetUpGame(game.play, options)) return "error: " + *error;
            GameResult result = PlayGame(game, options);
            AddGame(hash, options.seed, game, result);
        }
    }
    return hash.Hex();
}

}  // namespace tycorra
