#!/usr/bin/env bash
# Whole-process start-up of the game. Measures, as the median of RUNS runs:
#   - headless: a run that plays one frame and quits (--headless --frames 1);
#   - windowed: the same in a 1280x720 window under Xvfb;
# each from exec to exit, so the figure is the time to the first drawn frame
# plus the shutdown (an upper bound); windowed, also from exec to the first
# frame shown (fin-friends-first-present.so, preloaded, notes when the first
# SDL_RenderPresent returns). The first run has a cold sprite cache; it is
# reported apart; beside the windowed run, a bare SDL window that shows one
# frame the same way (fin-friends-bare-window, built with the bench), and
# the game's times over it. Then the peak memory (RSS) of two seconds in the
# main menu, windowed. Targets: under 150 ms to the first frame, the first
# frame shown within 1.2 times the bare window's, and under 60 MiB peak in
# the main menu.
#   bench/startup.sh [BINARY]      default build/bin/fin-friends; RUNS=10
set -euo pipefail
cd "$(dirname "$0")/.."

source bench/game_binary.sh "$@"
runs=${RUNS:-10}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CACHE_HOME="$work/cache"
audible=(--data-dir "$work/data" --seed 1)
common=("${audible[@]}" --mute)

# Wall time of one run in milliseconds.
run_ms() {
    local start end
    start=$(date +%s%N)
    "$@" >/dev/null 2>&1 || { echo "failed: $*" >&2; exit 1; }
    end=$(date +%s%N)
    echo $(((end - start) / 1000000))
}

# Milliseconds from exec to the end of the first SDL_RenderPresent of one run.
shown_ms() {
    local start
    rm -f "$work/shown"
    start=$(date +%s%N)
    FF_FIRST_PRESENT="$work/shown" LD_PRELOAD="$shim" "$@" >/dev/null 2>&1 || { echo "failed: $*" >&2; exit 1; }
    [ -s "$work/shown" ] || { echo "no frame shown: $*" >&2; exit 1; }
    awk -v s="$start" '{printf "%.1f\n", ($1 - s / 1000) / 1000}' "$work/shown"
}

# The median of the numbers given.
median() { printf '%s\n' "$@" | sort -n | awk '{a[NR] = $1} END {print a[int((NR + 1) / 2)]}'; }

# Median wall time (ms) of the command run RUNS times.
median_ms() {
    local times=()
    for ((i = 0; i < runs; i++)); do times+=("$(run_ms "$@")"); done
    median "${times[@]}"
}

# The game's time over the bare window's, to two places.
times_over() { awk -v g="$1" -v b="$2" 'BEGIN {printf "%.2f", g / b}'; }

# "first run, median of the others" for a command; the median is left in $warm.
startup() {
    local first
    first=$(run_ms "$@")
    warm=$(median_ms "$@")
    echo "cold cache ${first} ms, warm median ${warm} ms"
}

if [ -z "${inside:-}" ]; then
    echo "headless, one frame:  $(startup "$bin" "${common[@]}" --headless --frames 1)"
    command -v xvfb-run >/dev/null || { echo "windowed: skipped (install xvfb)"; exit 0; }
    RUNS=$runs xvfb-run -a -s "-screen 0 1920x1080x24" "$0" --inside-xvfb "$bin"
    exit 0
fi

# Peak RSS (MiB) of two seconds of the main menu (frames without vsync are
# paced at 60 Hz).
menu_peak() {
    local out
    out=$(/usr/bin/time -f 'peak %M' "$bin" "${common[@]}" --window 1280x720 --scene MainScene --frames 120 2>&1 \
          >/dev/null) || { echo "failed: the main menu run" >&2; exit 1; }
    echo "$(($(echo "$out" | awk '/^peak/ {print $2}') / 1024)) MiB"
}

# The default: --renderer auto (without a GPU: SDL's software renderer, no GL loaded).
rm -rf "$XDG_CACHE_HOME"
startup "$bin" "${common[@]}" --window 1280x720 --frames 1 >"$work/windowed"
echo "windowed, one frame:  $(cat "$work/windowed")"
game_ms=$warm
shim="$(dirname "$bin")/fin-friends-first-present.so"
bare="$(dirname "$bin")/fin-friends-bare-window"
if [ -x "$bare" ]; then
    bare_ms=$(median_ms "$bare")
    echo "bare SDL window, one frame:  median ${bare_ms} ms; the game takes $(times_over "$game_ms" "$bare_ms") times that"
fi
if [ -x "$bare" ] && [ -f "$shim" ]; then
    # Taken in turns, so a change in the machine's load falls on both alike.
    # With sound too: the sound device opens on its own thread meanwhile.
    game_shown=() audible_shown=() bare_shown=()
    for ((i = 0; i < runs; i++)); do
        game_shown+=("$(shown_ms "$bin" "${common[@]}" --window 1280x720 --frames 1)")
        audible_shown+=("$(shown_ms "$bin" "${audible[@]}" --window 1280x720 --frames 1)")
        bare_shown+=("$(shown_ms "$bare")")
    done
    g=$(median "${game_shown[@]}") a=$(median "${audible_shown[@]}") b=$(median "${bare_shown[@]}")
    echo "first frame shown:  the game ${g} ms, with sound ${a} ms, the bare window ${b} ms (medians); $(times_over "$g" "$b") and $(times_over "$a" "$b") times"
fi
echo "main menu, peak RSS:  $(menu_peak)"
# For comparison: the GPU renderer forced (under Xvfb, Mesa's llvmpipe).
common+=(--renderer gpu)
rm -rf "$XDG_CACHE_HOME"
echo "GPU renderer, one frame:  $(startup "$bin" "${common[@]}" --window 1280x720 --frames 1)"
echo "GPU renderer, main menu peak RSS:  $(menu_peak)"
