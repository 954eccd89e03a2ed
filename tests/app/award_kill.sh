#!/usr/bin/env bash
# The doctor's and the cleaning's awards are saved as they are given: the
# game, killed (SIGKILL, no pause, no quit) once it has logged the award,
# leaves the new balance in the save.
# Usage: award_kill.sh BIN_DIR
set -uo pipefail
bin=$(realpath "${1:?usage: award_kill.sh BIN_DIR}")
cd "$(dirname "$0")/../.."
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CACHE_HOME="$work/cache"

failed=0
# Waits up to $3 seconds for a line matching $2 at or after one matching $1
# in the log $4.
await() {
    local i
    for ((i = 0; i < $3 * 10; i++)); do
        sed -n "/$1/,\$p" "$4" 2>/dev/null | grep -q "$2" && return 0
        sleep 0.1
    done
    return 1
}
for mode in "AquariumDoctor doctor-1 55" "AquariumCleaning cleaning 60"; do
    read -r scene script coins <<<"$mode"
    data="$work/$script" log="$work/$script.log"
    grep -vx quit "tests/scripts/$script.script" >"$work/$script.script"
    "$bin/fin-friends" --headless --seed 1 --data-dir "$data" --scene "$scene" \
        --script "$work/$script.script" --log "$log" >/dev/null 2>&1 &
    pid=$!
    # However slow the machine, the award comes; its save follows in the same frame.
    if await "^Coins +" "^Coins +" 300 "$log"; then
        await "^Coins +" "^Data path: " 5 "$log"
    else
        echo "FAILED: $scene: no award logged"
        failed=$((failed + 1))
    fi
    kill -KILL $pid
    wait $pid 2>/dev/null
    saved=$("$bin/fin-friends-save" dump "$data/SavkeFile.dat" 2>/dev/null |
        sed -n 's/.*"coins":\([0-9]*\).*/\1/p')
    if [ "$saved" != "$coins" ]; then
        echo "FAILED: $scene: killed after the award, the save holds ${saved:-no} coins, not $coins"
        failed=$((failed + 1))
    fi
done
[ "$failed" -eq 0 ]
