# Sourced by the scripts that run programs on a private X server.
#
# x11_start brings up Xvfb, and openbox when asked, and exports DISPLAY.
# Every process started here is ended when the script exits, however it
# exits, and what each one printed is shown when the script fails.
# Waiting is always for something to become true, with a deadline.

source "$(dirname "${BASH_SOURCE[0]}")/english-messages.sh"

x11_pids=()
x11_dir=$(mktemp -d "${TMPDIR:-/tmp}/bunkwick-x11.XXXXXX")

x11_fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Whether PID is still running (a finished child not yet waited for is not).
x11_alive() {
  local stat
  stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 1
  stat=${stat##*) }
  [[ ${stat:0:1} != Z ]]
}

# Ends PID: politely first, then for sure.
x11_stop() {
  local pid=$1 deadline=$((SECONDS + 5))
  if x11_alive "$pid"; then
    kill "$pid" 2>/dev/null || true
    while x11_alive "$pid" && ((SECONDS < deadline)); do sleep 0.05; done
    kill -KILL "$pid" 2>/dev/null || true
  fi
  wait "$pid" 2>/dev/null || true
}

x11_cleanup() {
  local status=$? i log
  for ((i = ${#x11_pids[@]} - 1; i >= 0; i--)); do
    x11_stop "${x11_pids[i]}"
  done
  if ((status != 0)); then
    for log in "$x11_dir"/*.log; do
      [[ -s $log ]] || continue
      echo "--- ${log##*/}" >&2
      cat "$log" >&2
    done
  fi
  # A script may keep something of its folder first, once its programs have
  # ended.
  if declare -F x11_before_removal >/dev/null; then x11_before_removal; fi
  rm -rf "$x11_dir"
  exit "$status"
}
trap x11_cleanup EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM

# x11_spawn NAME COMMAND [ARGUMENT...]: starts COMMAND in the background,
# its output going to NAME.log, and leaves its process id in x11_last_pid.
x11_spawn() {
  local name=$1
  shift
  "$@" >"$x11_dir/$name.log" 2>&1 &
  x11_last_pid=$!
  x11_pids+=("$x11_last_pid")
}

# x11_wait_until SECONDS WHAT COMMAND [ARGUMENT...]: runs COMMAND until it
# succeeds; fails the script, naming WHAT, when SECONDS pass first.
x11_wait_until() {
  local seconds=$1 what=$2
  shift 2
  local deadline=$((SECONDS + seconds))
  until "$@"; do
    ((SECONDS < deadline)) || x11_fail "no $what within $seconds s"
    sleep 0.05
  done
}

# x11_openbox: starts openbox on DISPLAY and waits until it manages windows.
x11_openbox() {
  # A window mapped after openbox has claimed the root window but before
  # it has finished starting can be left unmanaged and never shown. The
  # startup command runs once it has finished.
  x11_spawn openbox openbox --sm-disable --startup "touch '$x11_dir/openbox-ready'"
  local openbox=$x11_last_pid
  x11_openbox_ready() {
    x11_alive "$openbox" || x11_fail "openbox ended"
    [[ -e $x11_dir/openbox-ready ]]
  }
  x11_wait_until 20 "window manager on $DISPLAY" x11_openbox_ready
}

# x11_start [--screens N] none|openbox
x11_start() {
  local screens=1
  if [[ $1 == --screens ]]; then
    screens=$2
    shift 2
  fi
  local wm=$1 number s
  local args=(-displayfd 3 -nolisten tcp -noreset)
  for ((s = 0; s < screens; s++)); do
    args+=(-screen "$s" 1024x768x24)
  done

  # Programs on this display keep their settings, caches and sockets here.
  export XDG_RUNTIME_DIR=$x11_dir/runtime XDG_CONFIG_HOME=$x11_dir/config XDG_CACHE_HOME=$x11_dir/cache
  mkdir -m 700 "$XDG_RUNTIME_DIR"
  export QT_QPA_PLATFORM=xcb
  unset WAYLAND_DISPLAY

  # Xvfb names the display it took once it accepts clients.
  mkfifo "$x11_dir/displayfd"
  Xvfb "${args[@]}" 3>"$x11_dir/displayfd" >"$x11_dir/xvfb.log" 2>&1 &
  x11_pids+=("$!")
  read -r -t 20 number <"$x11_dir/displayfd" || x11_fail "Xvfb did not start"
  export DISPLAY=:$number

  case $wm in
  none) ;;
  openbox) x11_openbox ;;
  *) x11_fail "unknown window manager: $wm" ;;
  esac
}

# The visible top-level windows whose title is exactly TITLE, one id a line.
x11_windows_titled() {
  xdotool search --onlyvisible --name "^$1\$" 2>/dev/null || true
}

x11_window_exists() {
  [[ -n $(x11_windows_titled "$1") ]]
}

# x11_only_window SECONDS TITLE: waits for the visible window titled TITLE,
# makes sure there is only one, and leaves its id in window.
x11_only_window() {
  x11_wait_until "$1" "window titled $2" x11_window_exists "$2"
  window=$(x11_windows_titled "$2")
  local count
  count=$(wc -l <<<"$window")
  ((count == 1)) || x11_fail "$count windows titled $2 at once"
}

x11_has_focus() {
  [[ $(xdotool getwindowfocus 2>/dev/null) == "$1" ]]
}

x11_ended() {
  ! x11_alive "$1"
}

# x11_copies TEXT: presses ctrl+c and answers whether the clipboard then
# holds TEXT. Pressed anew on each try, so that a press that came before the
# window had its text does not decide.
x11_copies() {
  xdotool key ctrl+c
  x11_clipboard_holds "$1"
}

# x11_shows_name TEXT: answers whether the main window's name box, which
# has the keyboard, copies TEXT; an Error box up instead fails the test at
# once.
x11_shows_name() {
  if x11_window_exists Error; then x11_fail "an Error box came up"; fi
  x11_copies "$1"
}

# x11_paste TEXT: puts TEXT on the clipboard, waits until it is there, and
# pastes it with ctrl+v: the way in for letters xdotool cannot type into
# every program, as for a player who pastes them.
x11_paste() {
  printf '%s' "$1" >"$x11_dir/paste"
  x11_spawn clipboard xclip -quiet -selection clipboard -i "$x11_dir/paste"
  x11_wait_until "${patience:-60}" "the text to paste on the clipboard" x11_clipboard_holds "$1"
  xdotool key --delay 100 ctrl+v
}

x11_clipboard_holds() {
  [[ $(xclip -o -selection clipboard 2>/dev/null) == "$1" ]]
}

# x11_has_icon_pixel WINDOW ARGB: whether the icon that WINDOW hands the
# window manager (_NET_WM_ICON) holds a pixel of colour ARGB (0xAARRGGBB).
# The property is read whole before it is searched: a search that stops at
# the first match would cut off the reader, and the pipe would then fail.
x11_has_icon_pixel() {
  local values
  values=$(xprop -id "$1" -f _NET_WM_ICON 32x ' = $0+\n' _NET_WM_ICON 2>/dev/null) || return 1
  values=$(tr -s ', ' '\n\n' <<<"$values")
  grep -qix "$2" <<<"$values"
}
