#!/bin/sh
# Runs a Windows program ($1, with its arguments) under Wine on a virtual
# display. Wine's server and desktop must start on that display, so the
# caller gives a prefix of its own (WINEPREFIX) and one such run at a time.
# No window manager runs there: Wine draws the captions itself and waits for
# none to withdraw a window.
exec xvfb-run -a -s "-screen 0 1024x768x24" sh -c '
  for setting in Decorated Managed; do
    wine reg add "HKCU\\Software\\Wine\\X11 Driver" /v $setting /t REG_SZ /d N /f >/dev/null 2>&1
  done
  wine "$@"
  status=$?
  wineserver -w
  exit $status' run "$@"
