#!/usr/bin/env bash
# Makes the saved-game fuzz target's base game and seeds with the simulator: the base is an early game,
# each seed another early game written as its differences from the base (see fuzz_game.h), a few
# kilobytes each. Run from the repository with a built simulator:
#   bash tests/fuzz/make_read_game_seeds.sh [build/bin]
set -euo pipefail
cd "$(dirname "$0")/../.."
bin=${1:-build/bin}
seeds=tests/fuzz/seeds
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

sim() { "$bin/tycorra-sim" --data "$bin" "$@" >/dev/null 2>&1; }

# "=N" for N lines the same as the base's, "-N" for N lines of the base left out, other lines as they are.
differences() {
    diff --old-line-format='-%L' --new-line-format='+%L' --unchanged-line-format='=%L' "$1" "$2" |
        awk '{ mark = substr($0, 1, 1) }
             mark != run && count > 0 { print run count; count = 0 }
             mark == "+" { print substr($0, 2); run = ""; next }
             { run = mark; count++ }
             END { if (count > 0) print run count }' || true
}

sim --seed 1 --max-turns 10 --save "$scratch/base.sav"
cp "$scratch/base.sav" "$seeds/read_game_base.sav"
rm -rf "$seeds/read_game"
mkdir "$seeds/read_game"
make_seed() {
    local name=$1
    shift
    sim "$@" --save "$scratch/$name.sav"
    differences "$seeds/read_game_base.sav" "$scratch/$name.sav" >"$seeds/read_game/$name"
}
make_seed base_game --seed 1 --max-turns 10
make_seed four_players --seed 1 --max-turns 25
make_seed two_players_human --seed 1 --seats 1,3 --humans 1 --max-turns 20
make_seed timed_against_computer --seed 1 --seats 1,2 --humans 1 --game-type 3 --minutes 60 --max-turns 15
make_seed target_fortune --seed 1 --game-type 2 --target 500000000 --max-turns 20
ls -l "$seeds"/read_game
