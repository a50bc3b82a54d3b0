#!/bin/sh
# Runs a command inside a virtual display, a private session bus and a window
# manager (maximising needs one), as a user would have them. ORV_ECRAN sets the
# screen's size (1920x1080 unless given).
set -eu
if [ "${ORV_DANS_AFFICHAGE:-}" != 1 ]; then
  export ORV_DANS_AFFICHAGE=1
  # The session bus's services write to standard output: it goes to standard
  # error, and the command keeps the real standard output on descriptor 3.
  exec 3>&1
  # xvfb-run picks the first display number without a lock file, and two started at
  # the same moment can pick the same one: each display is chosen, and its server
  # started, under a lock of ours, given back once the command runs inside it.
  exec 9>>"${TMPDIR:-/tmp}/orv-lumesse-affichage.lock"
  flock 9
  # A key the test presses is held until its release reaches the server; on a loaded
  # machine that can be later than the server's autorepeat delay, and "1 623,40"
  # arrives as "1 6233,40". The display's autorepeat starts only after a minute.
  exec xvfb-run -a -s "-screen 0 ${ORV_ECRAN:-1920x1080}x24 -nolisten tcp -ardelay 60000" dbus-run-session -- "$0" "$@" 1>&2
fi
flock -u 9 2>/dev/null || true
exec 9>&-
# The display has no graphics card: Mesa draws in software with one thread per
# core by default, and programs side by side then fight over every core. Two
# threads each draw the same images for less work in all.
export LP_NUM_THREADS="${LP_NUM_THREADS:-2}"
# No accessibility bus in tests: it only adds noise to the output.
export GTK_A11Y=none NO_AT_BRIDGE=1
openbox --sm-disable >/dev/null 2>&1 &
wm=$!
trap 'kill $wm 2>/dev/null || true' EXIT
# Ready once it says which requests it supports (its check window comes a moment
# before): activating a window needs one of them. A loaded machine may take a while,
# and a window manager that gave up meanwhile is started again.
i=0
while [ $i -lt 1200 ] && ! xprop -root _NET_SUPPORTED 2>/dev/null | grep -q _NET_ACTIVE_WINDOW; do
  if ! kill -0 $wm 2>/dev/null; then
    openbox --sm-disable >/dev/null 2>&1 &
    wm=$!
  fi
  sleep 0.1
  i=$((i + 1))
done
"$@" 1>&3 3>&-
