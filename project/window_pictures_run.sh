#!/bin/sh
# Runs the picture program ($1, with its folder $2) under Wine on a virtual
# display. Wine's server and desktop must start on that display, so the run
# has a prefix of its own (WINEPREFIX, set by CTest) and sets it up there:
# Wine draws the window captions itself, as no window manager runs.
exec xvfb-run -a -s "-screen 0 1024x768x24" sh -c '
  wine reg add "HKCU\\Software\\Wine\\X11 Driver" /v Decorated /t REG_SZ /d N /f >/dev/null 2>&1
  wine "$0" "$1"
  status=$?
  wineserver -w
  exit $status' "$1" "$2"
