#!/bin/sh
# Builds the program, creates the demo installation in ./demo (once) and
# starts the program in it. Without a display it runs under Xvfb.
set -eu
cd "$(dirname "$0")/.."
sh scripts/build.sh
root="$(pwd)"
if [ ! -f demo/orvella/dati.mdb ]; then
    mkdir -p demo
    # The demo supervisor's password (install/README.md), piped so that it
    # never shows in the process list.
    echo 1234 | ./build/orvella-setup --demo demo
fi
echo "Demo installation: $root/demo/orvella"
cd demo
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    exec xvfb-run -a "$root/build/orvella"
fi
exec "$root/build/orvella"
