#!/bin/sh
# Runs a command with the accessibility bus of the current D-Bus session started, the way
# at-spi2-core starts it for a desktop: by asking org.a11y.Bus for its address, which D-Bus
# activation answers by launching at-spi-bus-launcher. Qt's bridge waits for that bus to appear.
set -e
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
  >/dev/null
exec "$@"
