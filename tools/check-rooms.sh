#!/bin/sh
# Fails when an include in the engine layer runs from one room up to a room
# above it (docs/architecture.md draws them):
#   tools/check-rooms.sh SRC_DIR
set -eu
src=${1:?usage: check-rooms.sh SRC_DIR}/platform

# Lowest first: a room may include its own headers and those of the rooms
# before it.
rooms="base storage scene scene_file audio triggers effects ui animation services check setup headless sdl"

rank() {
    i=0
    for r in $rooms; do
        [ "$r" = "$1" ] && { echo $i; return; }
        i=$((i + 1))
    done
    echo -1
}

status=0
for room in $rooms; do
    own=$(rank "$room")
    for file in "$src/$room"/*.h "$src/$room"/*.cpp; do
        [ -e "$file" ] || continue
        rel=${file#"$src"/}
        for used in $(sed -n 's|^#include "platform/\([a-z_]*\)/.*|\1|p' "$file" | sort -u); do
            other=$(rank "$used")
            if [ "$other" -lt 0 ]; then
                echo "src/platform/$rel: includes from platform/$used, which is no room"
                status=1
            elif [ "$other" -gt "$own" ]; then
                echo "src/platform/$rel: includes from platform/$used, a room above $room"
                status=1
            fi
        done
    done
done
[ $status -eq 0 ] && echo "Rooms OK: every include runs down"
exit $status
