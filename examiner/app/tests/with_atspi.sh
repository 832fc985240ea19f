#!/bin/sh
# Runs a command on a desktop of its own with assistive technology listening: an X
# server (Xvfb) with a window manager, a private session bus, the accessibility bus on it (started by the
# bus itself when first asked) and the desktop's switch that tells programs a screen
# reader is there. Home and settings are temporary.
set -eu
home=$(mktemp -d "${TMPDIR:-/tmp}/provex-atspi-XXXXXX")
xvfb="" wm=""
trap '[ -n "$wm" ] && kill "$wm" 2>/dev/null; [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null; rm -rf "$home"' EXIT INT TERM
export HOME="$home" XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config"
export XDG_RUNTIME_DIR="$home/runtime" XDG_CACHE_HOME="$home/cache"
mkdir -p "$XDG_DATA_HOME" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR" "$XDG_CACHE_HOME"
chmod 700 "$XDG_RUNTIME_DIR"
# Only the desktop's switch may turn accessibility on: that is what is tested.
unset QT_LINUX_ACCESSIBILITY_ALWAYS_ON QTWEBENGINE_CHROMIUM_FLAGS
export QT_QPA_PLATFORM=xcb

# The X server picks a free display itself and says which once it is ready, so that
# tests running side by side never race for one.
mkfifo "$home/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$home/display" 2>/dev/null &
xvfb=$!
read -r display <"$home/display"
export DISPLAY=":$display"
# A window manager gives a new window the keyboard, as on any desktop.
matchbox-window-manager -use_titlebar no >/dev/null 2>&1 &
wm=$!

status=0
dbus-run-session -- sh -c '
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
    org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled \
    variant:boolean:true >/dev/null
  exec "$@"' sh "$@" || status=$?
exit $status
