#!/usr/bin/env bash
# Counts the instructions the rules take, under callgrind, for a fixed set of seeded runs of the simulator:
# per throw of whole computer games, per market period, per game set-up, per save and per load. Counted
# instructions do not swing with the machine's load as wall-clock times do, so these are the figures to
# compare between two builds. Usage: bench/instructions.sh [BUILD_FOLDER] (default: build).
set -euo pipefail

build=${1:-build}
sim=$build/bin/tycorra-sim
[ -x "$sim" ] || { echo "no simulator at $sim: build first (bash scripts/build.sh $build)" >&2; exit 2; }
command -v valgrind > /dev/null || { echo "valgrind is missing: apt-get install -y valgrind" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Runs the simulator under callgrind; the profile goes to $work/$1.out and the simulator's output to $1.log.
profile() {
    local name=$1
    shift
    valgrind --tool=callgrind --callgrind-out-file="$work/$name.out" "$sim" "$@" > "$work/$name.log" 2>&1 ||
        { echo "the simulator failed under callgrind: $sim $*" >&2; cat "$work/$name.log" >&2; exit 1; }
}

# All instructions of a profile.
total() { awk '/^summary:/ { print $2 }' "$work/$1.out"; }

# The instructions of one function (named with its namespace) with all it calls, in a profile: the first
# line that names it, the largest, since the lines come sorted.
inclusive() {
    callgrind_annotate --inclusive=yes --threshold=100 "$work/$1.out" 2> /dev/null |
        awk -v name="$2" '!found && index($0, ":" name "(") + index($0, ":" name "[") { gsub(",", "", $1); print $1; found = 1 }'
}

per() { awk -v n="$1" -v d="$2" 'BEGIN { if (d > 0) printf "%.0f", n / d; else print "-" }'; }

games=20
profile games --games $games --seed 1
throws=$(awk '/ throws in / { print $1 }' "$work/games.log")
prepare=$(inclusive games tycorra::PrepareGame)

periods=500
profile market --market $periods --seed 1
market=$(inclusive market tycorra::UpdateSharePrices)

profile save --games 1 --seed 7 --max-turns 1000 --save "$work/late.sav"
save=$(inclusive save tycorra::WriteGame)
profile load --load "$work/late.sav" --max-turns 1
load=$(inclusive load tycorra::ReadGame)

printf "%-44s %14s\n" "instructions (callgrind)" "per unit"
printf "%-44s %14s\n" "throw ($games games, seed 1: $throws throws)" "$(per "$(total games)" "$throws")"
printf "%-44s %14s\n" "game set-up (PrepareGame)" "$(per "$prepare" $games)"
printf "%-44s %14s\n" "market period ($periods periods, seed 1)" "$(per "$market" $periods)"
printf "%-44s %14s\n" "save of a game 1,000 throws in (WriteGame)" "$save"
printf "%-44s %14s\n" "load of that game (ReadGame)" "$load"
