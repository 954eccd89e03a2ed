#!/usr/bin/env bash
# The game in a full-HD window without a GPU, on one core (taskset -c 0;
# CORES=0,1 for two), under Xvfb: --renderer auto takes SDL's software renderer there, and sound
# plays (music decoded or streamed as the game does) on SDL's silent driver
# when there is no device. With a tank of 30 fish and five decorations, it
# measures
#   - every scene while it plays: frames shown a second, and the 95th
#     percentile and the longest of the gaps between them (from
#     --frame-times, seconds 2 to RUN_SECONDS), and the CPU it takes then
#     (all its threads, in shares of one core);
#   - every scene at rest: the share of one core it takes over the 5 s
#     after REST_SECONDS without input;
#   - the peak memory (RSS) of a tour of every scene, twice.
# Targets: 60 fps with a p95 gap under 20 ms, at most 10 % of a core at
# rest, a peak under 100 MiB.
#   bench/window.sh [BINARY]   default build/bin/fin-friends; RUN_SECONDS=8 REST_SECONDS=15
#   PARTS="play rest tour" (the default) chooses what to measure; CORES the
#   cores it runs on (taskset's list, default 0).
set -euo pipefail
cd "$(dirname "$0")/.."

source bench/game_binary.sh "$@"
if [ -z "${inside:-}" ]; then
    command -v xvfb-run >/dev/null || { echo "needs xvfb-run (Debian package xvfb)" >&2; exit 2; }
    exec xvfb-run -a -s "-screen 0 1920x1080x24" "$0" --inside-xvfb "$bin"
fi
run_seconds=${RUN_SECONDS:-8}
rest_seconds=${REST_SECONDS:-15}
scenes=(MainScene AquariumCleaning AquariumDecoration AquariumDoctor)
parts=" ${PARTS:-play rest tour} "

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CACHE_HOME="$work/cache"
data="$work/data"
mkdir -p "$data"
# 30 fish: two of each of the first ten kinds, one of each of the other ten.
"$(dirname "$bin")/fin-friends-save" write "$data/SavkeFile.dat" \
    --fish 2,2,2,2,2,2,2,2,2,2,1,1,1,1,1,1,1,1,1,1 --deco 0,4,9,13,17 --tutorial true >/dev/null
game=(taskset -c "${CORES:-0}" "$bin" --data-dir "$data" --seed 1 --window 1920x1080)

# The sprites of every scene rasterised once, so no run below pays for it.
for scene in "${scenes[@]}"; do "${game[@]}" --scene "$scene" --frames 30 >/dev/null 2>&1; done

# "fps, p95 gap, longest gap" from a file of frame times (ms), after 2 s.
frame_stats() {
    local kept="$work/kept" gaps="$work/gaps"
    awk 'NR == 1 {start = $1} $1 - start >= 2000' "$1" >"$kept"
    awk 'NR > 1 {print $1 - last} {last = $1}' "$kept" | sort -n >"$gaps"
    local n
    n=$(wc -l <"$gaps")
    if [ "$n" -lt 1 ]; then echo "no frames"; return; fi
    local span p95 longest
    span=$(($(tail -n 1 "$kept") - $(head -n 1 "$kept")))
    p95=$(sed -n "$(((n * 95 + 99) / 100))p" "$gaps")
    longest=$(tail -n 1 "$gaps")
    echo "$((n * 1000 / span)) fps, p95 gap ${p95} ms, longest ${longest} ms"
}

# Utime plus stime of a process, in clock ticks.
cpu_ticks() {
    awk '{print $14 + $15}' "/proc/$1/stat"
}

hz=$(getconf CLK_TCK)
[[ $parts == *" play "* ]] && echo "while playing (no input, seconds 2 to $run_seconds):"
[[ $parts == *" play "* ]] && for scene in "${scenes[@]}"; do
    printf 'wait %s\nquit\n' "$run_seconds" >"$work/run.script"
    rm -f "$work/times"
    "${game[@]}" --scene "$scene" --script "$work/run.script" --frame-times "$work/times" \
        >/dev/null 2>&1 &
    pid=$!
    sleep 2
    before=$(cpu_ticks "$pid" 2>/dev/null || echo 0)
    sleep $((run_seconds - 2))
    after=$(cpu_ticks "$pid" 2>/dev/null || echo "$before")
    wait "$pid" 2>/dev/null || true
    [ -f "$work/times" ] || echo 0 >"$work/times"  # a game from before --frame-times
    printf '  %-20s %s, CPU %d %% of one core\n' "$scene" "$(frame_stats "$work/times")" \
        $(((after - before) * 100 / ((run_seconds - 2) * hz)))
done

[[ $parts == *" rest "* ]] && echo "at rest (the 5 s after ${rest_seconds} s without input), share of one core:"
[[ $parts == *" rest "* ]] && for scene in "${scenes[@]}"; do
    "${game[@]}" --scene "$scene" >/dev/null 2>&1 &
    pid=$!
    sleep "$rest_seconds"
    before=$(cpu_ticks "$pid")
    sleep 5
    after=$(cpu_ticks "$pid")
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    printf '  %-20s %d %%\n' "$scene" $(((after - before) * 100 / (5 * hz)))
done

[[ $parts == *" tour "* ]] || exit 0
# The tour: from the splash into the menu, then each mode and back, twice.
{
    echo "wait 6"
    for _ in 1 2; do
        for mode in ModeCleaning ModeDecoration ModeDoctor; do
            printf 'tap Canvas/Modes/%s\nwait 5\nback\nwait 3\n' "$mode"
        done
    done
    echo quit
} >"$work/tour.script"
peak=$(/usr/bin/time -f 'peak %M' "${game[@]}" --script "$work/tour.script" --log "$work/tour.log" \
    2>&1 >/dev/null | awk '/^peak/ {print $2}')
loads=$(grep -c '^Scene to load 3' "$work/tour.log" || true)
echo "a tour of every scene twice ($loads scene loads): peak RSS $((peak / 1024)) MiB"
