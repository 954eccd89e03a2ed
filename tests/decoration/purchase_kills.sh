#!/usr/bin/env bash
# Two purchases in the real game, killed at every file rename in turn and at
# random points of their file writes, and made with each stored file out of
# reach: after the next start the coins and the owned items always agree
# with one of the purchases' states, and every purchase the game logged (so
# had shown) is kept.
# Usage: purchase_kills.sh BIN_DIR [RANDOM_KILLS] [SEED]
set -uo pipefail
bin=$(realpath "${1:?usage: purchase_kills.sh BIN_DIR [RANDOM_KILLS] [SEED]}")
random_kills=${2:-50}
RANDOM=${3:-1}
cd "$(dirname "$0")/../.."
if ! strace -qq -o /dev/null true 2>/dev/null; then
    echo "strace cannot trace here (no strace, or tracing is not allowed): skipped"
    exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CACHE_HOME="$work/cache"

list=Canvas/FishList/Viewport/Content
# Scrolls the fish list up to the priced fish, then buys two of them.
cat >"$work/buy.script" <<SCRIPT
wait 2
press 1480 250
move 1480 500
move 1480 750
move 1480 1000
wait 0.5
release
wait 1.5
tap $list/FishButton08
wait 0.5
tap $list/FishButton09
wait 1
quit
SCRIPT

fresh() {  # a played game with 100 coins in folder $1
    rm -rf "$1" && mkdir -p "$1"
    "$bin/fin-friends-save" write "$1/SavkeFile.dat" --tutorial true --coins 100 >/dev/null
}
play() {  # data folder, log file, then strace's options, if any
    local data=$1 log=$2
    shift 2
    local run=("$bin/fin-friends" --headless --seed 1 --data-dir "$data" --scene AquariumDecoration
        --script "$work/buy.script" --log "$log")
    if [ $# -gt 0 ]; then (strace -qq -o /dev/null "$@" "${run[@]}") 2>/dev/null; else "${run[@]}"; fi
}
state() {  # "COINS FISH" as the next start finds it
    "$bin/fin-friends" --headless --data-dir "$1" --scene MainScene --frames 2 >/dev/null 2>&1
    local coins fish
    coins=$("$bin/fin-friends-save" dump "$1/SavkeFile.dat" | sed -n 's/.*"coins":\([0-9]*\).*/\1/p')
    fish=$("$bin/fin-friends-save" owned "$1/OwnedItems.json" 2>/dev/null |
        sed -n 's/.*"fish":\[\([0-9,]*\)\].*/\1/p')
    echo "$coins ${fish:-none}"
}

# The states a purchase may leave, from an uninterrupted run's log.
fresh "$work/ref"
play "$work/ref" "$work/ref.log" || { echo "the purchases do not play"; exit 1; }
after8=$(sed -n 's/^Coins -[0-9]* (bought fish 8): //p' "$work/ref.log")
after9=$(sed -n 's/^Coins -[0-9]* (bought fish 9): //p' "$work/ref.log")
[ -n "$after8" ] && [ -n "$after9" ] || { echo "the run bought nothing"; exit 1; }
valid=("100 none" "$after8 8" "$after9 8,9")

failed=0
check() {  # what was done, data folder, its log
    local got ok=0 v
    got=$(state "$2")
    for v in "${valid[@]}"; do [ "$got" = "$v" ] && ok=1; done
    if [ $ok -eq 0 ]; then
        echo "FAILED: $1: coins and items disagree: $got"
        failed=$((failed + 1))
    elif grep -q '^Coins -[0-9]* (bought fish 9)' "$3" && [ "$got" != "${valid[2]}" ] ||
        grep -q '^Coins -[0-9]* (bought fish 8)' "$3" && [ "$got" = "${valid[0]}" ]; then
        echo "FAILED: $1: a purchase shown was lost: $got"
        failed=$((failed + 1))
    elif ls "$2" | grep -qE '\.tmp$|^Purchase\.journal$'; then
        echo "FAILED: $1: left $(ls "$2" | tr '\n' ' ')"
        failed=$((failed + 1))
    fi
}

# Each rename in turn, until a run gets through all of them.
renames=0
for ((n = 1; ; n++)); do
    fresh "$work/r$n"
    play "$work/r$n" "$work/r$n.log" -e inject=rename:signal=SIGKILL:when=$n 2>/dev/null
    [ $? -eq 137 ] || break
    renames=$n
    check "killed at rename $n" "$work/r$n" "$work/r$n.log"
done
[ "$renames" -ge 6 ] || { echo "FAILED: only $renames renames were killed"; failed=$((failed + 1)); }

# Random kills among the file calls of the two purchases (open, write, sync,
# rename, remove): the n-th call of one of them, counted as strace counts,
# from the first journal opened to the last one removed.
strace -qq -o "$work/calls" -e trace=openat,write,fsync,rename,unlink \
    "$bin/fin-friends" --headless --seed 1 --data-dir "$(fresh "$work/t"; echo "$work/t")" \
    --scene AquariumDecoration --script "$work/buy.script" --log "$work/t.log"
mapfile -t during < <(awk -F'(' '
    { n[$1]++ }
    /Purchase\.journal\.tmp/ && !first { first = NR }
    first { call[NR] = $1 " " n[$1] }
    /^unlink\(.*Purchase\.journal"/ { last = NR }
    END { for (i = first; i <= last; i++) print call[i] }' "$work/calls")
[ "${#during[@]}" -ge 20 ] || { echo "FAILED: only ${#during[@]} file calls in the purchases"; exit 1; }
kills=0
for ((i = 0; i < random_kills; i++)); do
    read -r call n <<<"${during[RANDOM % ${#during[@]}]}"
    fresh "$work/k$i"
    play "$work/k$i" "$work/k$i.log" -e inject=$call:signal=SIGKILL:when=$n 2>/dev/null
    [ $? -eq 137 ] && kills=$((kills + 1))
    check "killed at $call $n" "$work/k$i" "$work/k$i.log"
done
[ "$kills" -eq "$random_kills" ] || { echo "FAILED: $kills of $random_kills kills hit"; failed=$((failed + 1)); }

# Each stored file out of reach: a folder in its place.
for file in SavkeFile.dat OwnedItems.json Purchase.journal prefs.json; do
    dir="$work/blocked-${file%%.*}"
    fresh "$dir"
    [ "$file" = SavkeFile.dat ] && rm "$dir/$file"
    mkdir "$dir/$file"
    play "$dir" "$dir.log"
    rmdir "$dir/$file" 2>/dev/null
    [ "$file" = SavkeFile.dat ] && "$bin/fin-friends-save" write "$dir/$file" --tutorial true --coins 100 >/dev/null
    check "$file a folder" "$dir" "$dir.log"
done

echo "purchase kills: $renames renames, $kills of $random_kills random kills, 4 files out of reach; $failed failed"
[ "$failed" -eq 0 ]
