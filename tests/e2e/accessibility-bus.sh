# Sourced by the scripts that read Bunkwick as a screen reader does, after
# x11-session.sh: a11y_start PATIENCE starts a D-Bus session of the test's
# own and on it the accessibility bus, exporting DBUS_SESSION_BUS_ADDRESS.
# Skips the test (status 77), saying why, where the accessibility bus or
# Debian's python3-pyatspi is not there.

a11y_skip() {
  echo "SKIP: $*"
  exit 77
}

a11y_start() {
  local patience=$1 launcher=/usr/libexec/at-spi-bus-launcher
  [[ -x $launcher ]] || a11y_skip "no $launcher: install at-spi2-core"
  command -v dbus-daemon >/dev/null || a11y_skip "no dbus-daemon: install dbus-daemon"
  /usr/bin/python3 -c 'import pyatspi' 2>/dev/null ||
    a11y_skip "no pyatspi for /usr/bin/python3: install python3-pyatspi"

  export DBUS_SESSION_BUS_ADDRESS=unix:path=$x11_dir/session-bus
  x11_spawn session-bus dbus-daemon --session --nofork --nopidfile --address="$DBUS_SESSION_BUS_ADDRESS"
  a11y_session_bus=$x11_last_pid
  session_bus_ready() {
    x11_alive "$a11y_session_bus" || a11y_skip "the D-Bus session bus did not start: $(cat "$x11_dir/session-bus.log")"
    dbus-send --session --dest=org.freedesktop.DBus --print-reply / org.freedesktop.DBus.GetId >/dev/null 2>&1
  }
  x11_wait_until "$patience" "D-Bus session bus" session_bus_ready
  x11_spawn at-spi "$launcher" --launch-immediately
  a11y_at_spi=$x11_last_pid
  accessibility_bus_ready() {
    x11_alive "$a11y_at_spi" || a11y_skip "the accessibility bus did not start: $(cat "$x11_dir/at-spi.log")"
    dbus-send --session --dest=org.a11y.Bus --print-reply /org/a11y/bus org.a11y.Bus.GetAddress 2>/dev/null |
      grep -q 'unix:'
  }
  x11_wait_until "$patience" "accessibility bus" accessibility_bus_ready
}
