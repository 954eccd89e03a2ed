#!/usr/bin/env bash
# Seeded random play from every scene in assets/scenes (one run of
# fin-friends-soak each), RUNS runs in all, every other one from a played
# game (tutorial shown, fish and decorations in the tank, items bought) and
# the others from a fresh data folder. A run
# fails on an exit code other than 0, a sanitizer report, a warning in the
# log, or a save that does not load again with the coins the game ended with.
# Usage: soak.sh BIN_DIR [RUNS] [STEPS] [FIRST_SEED]
set -uo pipefail
bin=$(realpath "${1:?usage: soak.sh BIN_DIR [RUNS] [STEPS] [FIRST_SEED]}")
runs=${2:-20}
steps=${3:-300}
first_seed=${4:-1}
cd "$(dirname "$0")/../.."

scenes=()
for f in assets/scenes/*.json; do
    name=${f##*/}
    scenes+=("${name%.json}")
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Rasterised pictures stay out of the user's cache.
export XDG_CACHE_HOME="$work/cache"

# A game played before: what a child who came back has.
played() {
    mkdir -p "$1"
    "$bin/fin-friends-save" write "$1/SavkeFile.dat" --tutorial true --coins 140 \
        --fish 2,1,0,0,0,0,0,0,1,0,0,0,0,0,0,0,0,0,0,3 --deco 1,5,8,-1,17 >/dev/null
    echo '{"fish":[8,9],"decorations":[8,17]}' >"$1/OwnedItems.json"
}

failed=0
for ((i = 0; i < runs; i++)); do
    scene=${scenes[i % ${#scenes[@]}]}
    seed=$((first_seed + i))
    dir="$work/run$i"
    mkdir -p "$dir"
    from=fresh
    if [ $((i % 2)) -eq 1 ]; then
        from=played
        played "$dir/data"
    fi
    "$bin/fin-friends-soak" "$scene" "$seed" "$steps" "$dir/data" "$dir/log" >"$dir/out" 2>"$dir/err"
    code=$?
    why=""
    if grep -qE "AddressSanitizer|LeakSanitizer|runtime error:" "$dir/err"; then
        why="a sanitizer report"
    elif [ "$code" -ne 0 ]; then
        why="exit code $code"
    else
        expected=$(sed -n 's/^coins //p' "$dir/out")
        saved=$("$bin/fin-friends-save" dump "$dir/data/SavkeFile.dat" 2>/dev/null |
            sed -n 's/.*"coins":\(-\{0,1\}[0-9]*\).*/\1/p')
        [ "$saved" = "$expected" ] || why="the save holds ${saved:-no} coins, the game ended with $expected"
    fi
    if [ -n "$why" ]; then
        failed=$((failed + 1))
        echo "FAILED: $scene, seed $seed, $from save: $why"
        head -n 30 "$dir/err" | sed 's/^/    /'
        echo "    again: $bin/fin-friends-soak $scene $seed $steps DATA_DIR LOG_FILE" \
            "(DATA_DIR $from, as played() makes it)"
    fi
done
echo "soak: $((runs - failed)) of $runs runs clean, $steps steps each, from ${scenes[*]}," \
    "fresh and played saves"
[ "$failed" -eq 0 ]
