# Sourced by the scripts that take the README's pictures, after
# tests/e2e/x11-session.sh, once the program is started in a demo folder
# under openbox: pictures the main window, with the name read from the demo
# library, and the About window, each with the frame the window manager drew.
# Usage: picture_windows MAIN_PNG ABOUT_PNG PATIENCE
picture_windows() {
  local main_png=$1 about_png=$2 patience=$3
  picture_window Bunkwick "$main_png" "$patience"
  xdotool key --delay 100 alt+h a
  picture_window "About Bunkwick" "$about_png" "$patience"
  xdotool key Return
}

# picture_window TITLE PNG PATIENCE: pictures the one window titled TITLE,
# with the frame the window manager drew, once it has the keyboard; leaves
# its id in $window.
picture_window() {
  local title=$1 png=$2 patience=$3
  x11_only_window "$patience" "$title"
  x11_wait_until "$patience" "keyboard focus on the window titled $title" x11_has_focus "$window"
  import -window "$(xwininfo -id "$window" -tree | awk '/Parent window id:/ {print $4; exit}')" "$png"
  echo "wrote $png"
}

# picture_chooser PNG PATIENCE READY [ARGUMENT...]: pictures the chooser,
# with the frame the window manager drew, once READY answers that its list
# is filled; then gives up on it with Escape and closes the box that follows.
picture_chooser() {
  local png=$1 patience=$2
  shift 2
  frame() { xwininfo -id "$1" -tree | awk '/Parent window id:/ {print $4; exit}'; }
  x11_only_window "$patience" "Choose the game's folder"
  local chooser=$window
  x11_wait_until "$patience" "the chooser's list" "$@"
  x11_wait_until "$patience" "keyboard focus on the chooser" x11_has_focus "$chooser"
  import -window "$(frame "$chooser")" "$png"
  xdotool key Escape
  x11_only_window "$patience" Error
  x11_wait_until "$patience" "keyboard focus on the Error box" x11_has_focus "$window"
  xdotool key Return
  echo "wrote $png"
}
