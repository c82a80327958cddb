#!/bin/sh
# Runs a window test on the virtual display of xvfb-run under a window manager (openbox), as
# a user's desktop frames and places the windows: what the offscreen platform cannot show.
openbox --sm-disable >/dev/null 2>&1 &
manager=$!
sleep 1
QT_QPA_PLATFORM=xcb "$@"
status=$?
kill "$manager" 2>/dev/null
exit $status
