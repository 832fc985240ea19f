#!/bin/sh
# Runs a test program with a keyring of its own: a private session bus, and the
# desktop's Secret Service on it, unlocked with a throw-away password. The keyring
# files live in a temporary home that is removed afterwards.
set -eu
home=$(mktemp -d "${TMPDIR:-/tmp}/provex-keyring-XXXXXX")
trap 'rm -rf "$home"' EXIT INT TERM
export HOME="$home" XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config"
export XDG_RUNTIME_DIR="$home/runtime"
mkdir -p "$XDG_DATA_HOME" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
exec dbus-run-session -- sh -c '
  printf "%s" "test-keyring-password" |
    gnome-keyring-daemon --unlock --components=secrets >/dev/null
  exec "$@"' sh "$@"
