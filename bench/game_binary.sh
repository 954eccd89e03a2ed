# Sourced by the bench scripts with their arguments: sets `bin` to the game
# binary they measure (the first argument, default build/bin/fin-friends)
# and `inside` when the script runs again under Xvfb (--inside-xvfb first).
if [ "${1:-}" = --inside-xvfb ]; then
    inside=1
    shift
fi
bin=$(realpath "${1:-build/bin/fin-friends}")
[ -x "$bin" ] || { echo "no game binary at $bin (build it first)" >&2; exit 2; }
