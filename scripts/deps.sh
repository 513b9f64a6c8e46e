#!/bin/sh
# Installs the Debian 12 packages that building, running and testing need,
# only those that are missing. Needs root (or sudo) the first time only.
set -eu
packages="build-essential cmake ninja-build pkg-config git
qt6-base-dev qt6-serialport-dev libgl-dev
libsqlite3-dev sqlite3 libcurl4-openssl-dev libsodium-dev zlib1g-dev
libgtest-dev libgmock-dev libbenchmark-dev
python3 python3-pyftpdlib python3-openssl openssl unzip zip fonts-liberation fonts-dejavu-core
xauth xvfb libx11-dev libxcb1-dev libxtst-dev openbox"
missing=""
for p in $packages; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $p"
    fi
done
[ -z "$missing" ] && exit 0
echo "Installing:$missing"
if [ "$(id -u)" -eq 0 ]; then
    SUDO=""
elif command -v sudo >/dev/null 2>&1; then
    SUDO="sudo"
else
    echo "These packages are missing and this user cannot install them:$missing" >&2
    exit 1
fi
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends $missing
