#!/usr/bin/env bash
# bunkwick.exe under Wine, on the Wine session's display with openbox,
# driven by xdotool like a player, in a made-up game folder.
# Usage: end-to-end.sh CASE STATE BUNKWICK TITLED_WINDOWS FILE_HOLDER MAKE_DEMO_FOLDER
#                      WINDOW_TEXTS PLANTED_VERSION_LIBRARY CARELESS_LOADER
#
#   main-window      the main window shows the stored name; Cancel ends it
#   game-running     another Wine program's window is titled like the game's:
#                    one Error box, Return, and the program ends
#   library-missing  no FileManager.dll in the folder given: one Error box,
#                    Return, and the end
#   game-running-unknown-folder
#                    the same window open, the program started from a folder
#                    without the game and without one: the same Error box,
#                    and no chooser before it
#   chooser          started from another folder without one, with Steam in
#                    the registry as Steam writes it and two libraries in its
#                    libraryfolders.vdf, each holding a copy: the chooser
#                    lists both, Steam's own first, and Down and Return open
#                    the second library's, whose name the main window shows
#   own-folder       the program lies in the game's folder and is started
#                    from another folder without one: it works on the game
#                    at once, no chooser
#   save             a new name typed and saved: only the field changed
#   save-from-elsewhere
#                    the same, the program started in another folder with the
#                    game's folder, named with spaces and letters outside
#                    ASCII, as its argument in Windows' form (Z:\...)
#   save-cyrillic    in the Russian locale, which gives Wine the code page
#                    1251, "лод" pasted and saved: the field holds its
#                    Windows-1251 bytes
#   save-keys        after Save by the keyboard the keyboard goes on: Save,
#                    which disables itself, hands it to Readme, and Space
#                    there opens the readme
#   held             the library held by another Wine program: Save shows the
#                    Error box and nothing changes
#   readme           Readme hands the file to the desktop's opener
#   about            Help > About opens the About window and Return closes it,
#                    twice
#   about-japanese   in the Japanese locale (code page 932) the About window
#                    shows the version and the copyright line with its sign
#   non-ansi-folder  the program started from a folder whose name lies
#                    outside code page 1252, with the game's folder as its
#                    argument: no box at start, and the About window shows
#                    the version and the copyright line
#   planted-in-game-folder, planted-elsewhere
#                    a version.dll that logs its callers lies beside the
#                    program (in the game's folder, or in another folder the
#                    program starts from, and then in the game's folder too),
#                    with Wine told to prefer it as Windows would: a careless
#                    program there that names version.dll without a path
#                    calls the planted copy, yet Bunkwick works, and no call
#                    of its own reaches that copy
#   ordinary-user    an ordinary Linux user, in a prefix of its own, saves
#                    over a library that belongs to root: one Error box that
#                    gives the library's Linux path and Linux's remedies, and
#                    the library unchanged
#
# Every wait has a deadline; everything started here ends with the script.
set -euo pipefail
here=$(dirname "${BASH_SOURCE[0]}")
case=$1 state=$2 bunkwick=$3 titled_windows=$4 file_holder=$5 make_demo_folder=$6 window_texts=$7
planted_library=$8 careless_loader=$9
source "$here/wine-environment.sh" "$state"
source "$here/../e2e/x11-session.sh"
source "$here/../e2e/russian-locale.sh"
[[ -n ${DISPLAY:-} ]] || x11_fail "the Wine session has no display"
# Wine's start on a busy machine, and the program's.
patience=60

# openbox on the session's display, so that windows are managed and focused
# as on a desktop.
x11_openbox

game=$x11_dir/game
[[ $case == save-from-elsewhere ]] && game="$x11_dir/Silent Hunter Ü 3"
# A name of its own, so that the one shown is the one read.
[[ $case == chooser ]] && game="$x11_dir/SteamLibrary/steamapps/common/Silent Hunter III"
[[ $case == own-folder ]] && game="$x11_dir/Games/Silent Hunter III"
"$make_demo_folder" "$game" U7x
[[ $case == library-missing ]] && rm "$game/FileManager.dll"
[[ $case == own-folder ]] && cp "$bunkwick" "$game/"
cp -a "$game" "$x11_dir/game-before"
# Windows' view of a file of this machine.
windows_path() { printf 'Z:%s' "${1//\//\\}"; }

# A Wine helper that keeps going until its input closes: its input is a pipe
# this script holds on descriptor 7.
start_helper() {
  local name=$1 ready=$2
  shift 2
  mkfifo "$x11_dir/$name.in"
  exec 7<>"$x11_dir/$name.in"
  # Started here rather than by x11_spawn: a job put in the background by a
  # function gets /dev/null for input unless its own command line says else.
  wine "$@" <"$x11_dir/$name.in" 7>&- >"$x11_dir/$name.log" 2>&1 &
  local helper=$!
  x11_pids+=("$helper")
  helper_ready() {
    x11_alive "$helper" || x11_fail "$name ended: $(cat "$x11_dir/$name.log")"
    grep -q "^$ready" "$x11_dir/$name.log"
  }
  x11_wait_until $patience "$name ready" helper_ready
}

if [[ $case == game-running || $case == game-running-unknown-folder ]]; then
  start_helper game ready "$titled_windows" "SilentHunter3 - patrol" "a hidden window"
fi

# The desktop's opener, as Wine calls it: first on the path, it writes down
# what it was given.
mkdir "$x11_dir/bin"
cat >"$x11_dir/bin/xdg-open" <<OPENER
#!/bin/sh
printf '%s\n' "\$*" >>'$x11_dir/opened'
OPENER
chmod +x "$x11_dir/bin/xdg-open"
export PATH=$x11_dir/bin:$PATH

locale_env=()
if [[ $case == save-cyrillic ]]; then
  russian_locale "$x11_dir/locales"
  locale_env=("${russian_env[@]}")
elif [[ $case == about-japanese ]]; then
  made_locale ja_JP "$x11_dir/locales"
fi
# The locale's code page is the point of these runs; the program's words,
# which they read, stay English. Wine takes the code page from the
# character set's locale and the display language from the messages', which
# must be a language: in C it takes the character set's.
if ((${#locale_env[@]})); then
  character_set=("${locale_env[@]/#LC_ALL=/LC_CTYPE=}")
  made_locale en_US "$x11_dir/locales"
  locale_env=(-u LC_ALL "${character_set[@]}" "${locale_env[@]/#LC_ALL=/LC_MESSAGES=}")
fi

# The texts of the controls of the window titled TITLE hold a line LINE, as
# another Wine program reads them. An ordinary user's reader runs as that
# user, in that user's prefix.
reader=(wine)
shows_line() {
  "${reader[@]}" "$window_texts" "$1" 2>/dev/null | tr -d '\r' | grep -qxF -- "$2"
}

if [[ $case == ordinary-user ]]; then
  ((EUID == 0)) || { echo "SKIP: making an ordinary user needs root" >&2; exit 77; }
  player=bunkwick-player
  # Made once and kept: an account that logs nobody in, and owns nothing
  # outside the tests' folders.
  if ! id -u "$player" >/dev/null 2>&1; then
    command -v useradd >/dev/null || { echo "SKIP: no useradd to make an ordinary user" >&2; exit 77; }
    useradd --system --no-create-home --home-dir /nonexistent --shell /usr/sbin/nologin "$player" ||
      { echo "SKIP: useradd could not make $player" >&2; exit 77; }
  fi
  (($(id -u "$player") != 0)) || x11_fail "$player is root"
  chmod 755 "$x11_dir"
  home=$x11_dir/player
  mkdir "$home"
  cp "$bunkwick" "$window_texts" "$home/"
  chown -R "$player:" "$home"
  player_env=(runuser -u "$player" -- env HOME="$home" WINEPREFIX="$home/prefix" WINEDEBUG=-all
    WINEDLLOVERRIDES=winemenubuilder.exe=d DISPLAY="$DISPLAY" LC_ALL=C.UTF-8 PATH="$PATH")
  reader=("${player_env[@]}" wine)
  window_texts=$home/${window_texts##*/}
  # The player's Wine server ends with the test, whatever its outcome.
  stop_players_wine() {
    local status=$?
    "${player_env[@]}" wineserver -k </dev/null >/dev/null 2>&1 || true
    return $status
  }
  trap 'stop_players_wine; x11_cleanup' EXIT
  # The player's own prefix, made before the program starts, so that the
  # program's start is timed alike.
  "${player_env[@]}" wine cmd /c exit </dev/null >"$x11_dir/prefix.log" 2>&1 ||
    x11_fail "Wine could not make the player's prefix"
  x11_spawn bunkwick "${player_env[@]}" env -C "$game" wine "$home/${bunkwick##*/}"
elif [[ $case == library-missing ]]; then
  # Given the folder: started there without one, Bunkwick would look for
  # the game elsewhere instead.
  x11_spawn bunkwick env -C "$game" wine "$bunkwick" "$(windows_path "$game")"
elif [[ $case == chooser ]]; then
  # Steam's own folder as Steam writes it in the registry, in lower case
  # with forward slashes, and its list of libraries: its own, then a second
  # one, in Windows' form with escaped backslashes.
  steam=$x11_dir/Steam
  mkdir -p "$steam/steamapps"
  "$make_demo_folder" "$steam/steamapps/common/Silent Hunter III" STM
  escaped() { local path; path=$(windows_path "$1"); printf '%s' "${path//\\/\\\\}"; }
  cat >"$steam/steamapps/libraryfolders.vdf" <<VDF
"libraryfolders"
{
	"0"
	{
		"path"		"$(escaped "$steam")"
	}
	"1"
	{
		"path"		"$(escaped "$x11_dir/SteamLibrary")"
	}
}
VDF
  steam_path=$(windows_path "$steam")
  steam_path=${steam_path,,}
  # The session's prefix serves every test: the entry goes with this one.
  forget_steam() {
    local status=$?
    wine reg delete 'HKCU\Software\Valve\Steam' /f </dev/null >/dev/null 2>&1 || true
    return $status
  }
  trap 'forget_steam; x11_cleanup' EXIT
  wine reg add 'HKCU\Software\Valve\Steam' /v SteamPath /t REG_SZ /d "${steam_path//\\//}" /f \
    </dev/null >"$x11_dir/reg.log" 2>&1 || x11_fail "wine reg add failed: $(cat "$x11_dir/reg.log")"
  mkdir "$x11_dir/Downloads"
  x11_spawn bunkwick env -C "$x11_dir/Downloads" wine "$bunkwick"
elif [[ $case == game-running-unknown-folder ]]; then
  mkdir "$x11_dir/Downloads"
  x11_spawn bunkwick env -C "$x11_dir/Downloads" wine "$bunkwick"
elif [[ $case == own-folder ]]; then
  mkdir "$x11_dir/Downloads"
  x11_spawn bunkwick env -C "$x11_dir/Downloads" wine "$game/${bunkwick##*/}"
elif [[ $case == save-from-elsewhere ]]; then
  # The library is looked for in the game's folder, never where the
  # program starts.
  "$make_demo_folder" "$x11_dir/elsewhere" ELS
  x11_spawn bunkwick env -C "$x11_dir/elsewhere" "${locale_env[@]}" wine "$bunkwick" "$(windows_path "$game")"
elif [[ $case == non-ansi-folder ]]; then
  # Cyrillic and a star: neither is in code page 1252, Wine's for the C
  # locale.
  folder="$x11_dir/Загрузки ★"
  mkdir "$folder"
  cp "$bunkwick" "$folder/"
  x11_spawn bunkwick env -C "$folder" wine "$folder/${bunkwick##*/}" "$(windows_path "$game")"
elif [[ $case == planted-* ]]; then
  # Wine prefers its own libraries; told to prefer one from the program's
  # folder, it loads as Windows would for a library Windows does not keep
  # on its list of known ones.
  # The common controls, which the program imports, come by the manifest's
  # side-by-side redirection, never from a folder: a comctl32.dll beside the
  # program, which lacks every call of the real one, is never loaded.
  export WINEDLLOVERRIDES="$WINEDLLOVERRIDES;version,comctl32=n,b"
  if [[ $case == planted-in-game-folder ]]; then
    from=$game
  else
    from=$x11_dir/Downloads
    mkdir "$from"
    cp "$planted_library" "$game/version.dll"
  fi
  cp "$bunkwick" "$planted_library" "$from/"
  cp "$planted_library" "$from/comctl32.dll"
  # The planted copy is in reach: a careless program in the same folder
  # calls it. Wine 8's own libraries load it at start of themselves; Wine 10's
  # do not, so this is what shows it under either.
  cp "$careless_loader" "$from/"
  careless=${careless_loader##*/}
  status=0
  timeout 60 env -C "$from" wine "$from/$careless" </dev/null >/dev/null 2>&1 || status=$?
  ((status == 0)) || x11_fail "the careless program could not call version.dll (status $status)"
  grep -v '^loaded into' "$from/version.dll.log" | grep -qiF "\\$careless" ||
    x11_fail "the careless program's call did not reach the planted version.dll: $(cat "$from/version.dll.log" 2>&1)"
  if [[ $case == planted-in-game-folder ]]; then
    x11_spawn bunkwick env -C "$game" wine "$game/${bunkwick##*/}"
  else
    x11_spawn bunkwick env -C "$from" wine "$from/${bunkwick##*/}" "$(windows_path "$game")"
  fi
else
  x11_spawn bunkwick env -C "$game" "${locale_env[@]}" wine "$bunkwick"
fi
program=$x11_last_pid

ends_with_status_0() {
  x11_wait_until $patience "end of the program" x11_ended "$program"
  local status=0
  wait "$program" || status=$?
  ((status == 0)) || x11_fail "the program ended with status $status"
}

unchanged() {
  diff -r "$x11_dir/game-before" "$game" || x11_fail "the game folder changed"
}

# One box titled TITLE comes up, takes the keyboard and goes with Return;
# no second one follows.
one_box() {
  x11_only_window $patience "$1"
  x11_wait_until $patience "keyboard focus on the $1 box" x11_has_focus "$window"
  xdotool key Return
  x11_wait_until $patience "close of the $1 box" bash -c "! xdotool search --onlyvisible --name '^$1\$' >/dev/null"
}

# The program ends with status 0, and no box titled TITLE came up meanwhile:
# a modal one would keep it from ending.
ends_without_box() {
  ended_without_box() {
    if x11_window_exists "$1"; then x11_fail "a $1 box came up"; fi
    x11_ended "$program"
  }
  x11_wait_until $patience "end of the program" ended_without_box "$1"
  ends_with_status_0
}

case $case in
game-running | library-missing | game-running-unknown-folder)
  # A second box that waited for the user would keep the program from ending.
  x11_only_window $patience Error
  ! x11_window_exists "Choose the game's folder" || x11_fail "the chooser came with the box"
  one_box Error
  ends_with_status_0
  unchanged
  exit 0
  ;;
esac

if [[ $case == chooser ]]; then
  x11_only_window $patience "Choose the game's folder"
  x11_wait_until $patience "the two copies listed" shows_line "Choose the game's folder" "rows: 2"
  x11_wait_until $patience "keyboard focus on the chooser" x11_has_focus "$window"
  xdotool key --delay 100 Down Return
fi

# The first start of an ordinary user's program sets up the rest of its
# prefix.
[[ $case == ordinary-user ]] && patience=180
x11_only_window $patience Bunkwick
main=$window
# A box titled as the program, rather than its main window: the version
# resource could not be read at start.
case $case in
about-japanese | non-ansi-folder | planted-*)
  texts=$("${reader[@]}" "$window_texts" Bunkwick 2>/dev/null | tr -d '\r')
  if grep -q 'error #:' <<<"$texts"; then x11_fail "a box came up at start: $texts"; fi
  ;;
esac
x11_wait_until $patience "keyboard focus on the main window" x11_has_focus "$main"
# The program's own icon, which Wine hands to the X server as the window's:
# its folder's amber (0xfff5b942, opaque), which Wine's default icon lacks.
x11_wait_until $patience "program's icon on the main window" x11_has_icon_pixel "$main" 0xfff5b942

# The name box has the keyboard with the stored name selected: copied, it
# reaches the desktop's clipboard. Once it does, activation has run, so any
# box it raised would be up, and keys typed from now on meet the name.
no_error_box_and_copies_the_name() {
  if x11_window_exists Error; then x11_fail "an Error box came up"; fi
  x11_copies U7x
}
x11_wait_until $patience "stored name U7x on the clipboard" no_error_box_and_copies_the_name

# The three bytes of the field read NAME.
field_reads() { [[ $(dd if="$game/FileManager.dll" bs=1 skip=38520 count=3 status=none) == "$1" ]]; }

case $case in
main-window | chooser | own-folder)
  # Save is disabled: two tabs from the name box reach Cancel.
  xdotool key --delay 100 Tab Tab space
  ends_with_status_0
  unchanged
  ;;
save | save-from-elsewhere | held)
  if [[ $case == held ]]; then
    start_helper holder held "$file_holder" exclusive "$(windows_path "$game/FileManager.dll")"
  fi
  xdotool type --delay 100 "NEW"
  # Save is the first button: Tab from the name box, then space.
  xdotool key --delay 100 Tab space
  if [[ $case == held ]]; then
    one_box Error
    exec 7>&-
    xdotool key --delay 100 alt+f x
    ends_with_status_0
    unchanged
  else
    x11_wait_until $patience "the field to read NEW" field_reads NEW
    xdotool key --delay 100 alt+f x
    ends_with_status_0
    # Exactly the three bytes of the field, at offsets 38520 to 38522 (cmp
    # counts from 1; it fails when the files differ, as they must).
    differences=$({ cmp -l "$x11_dir/game-before/FileManager.dll" "$game/FileManager.dll" || true; } |
      awk '{print $1}' | tr '\n' ' ')
    [[ $differences == "38521 38522 38523 " ]] || x11_fail "bytes changed at: $differences"
    field_reads NEW || x11_fail "the field does not read NEW"
    if [[ $case == save-from-elsewhere ]]; then
      [[ $(dd if="$x11_dir/elsewhere/FileManager.dll" bs=1 skip=38520 count=3 status=none) == ELS ]] ||
        x11_fail "the library of the folder the program started in changed"
    fi
  fi
  ;;
save-cyrillic)
  # xdotool cannot type Cyrillic into a Wine window; a player's paste can.
  x11_paste $'\320\273\320\276\320\264'
  xdotool key --delay 100 Tab space
  field_is_cyrillic() { [[ $(od -An -tx1 -j38520 -N3 "$game/FileManager.dll" | tr -d ' ') == ebeee4 ]]; }
  x11_wait_until $patience "the field to hold eb ee e4" field_is_cyrillic
  xdotool key --delay 100 alt+f x
  ends_with_status_0
  differences=$({ cmp -l "$x11_dir/game-before/FileManager.dll" "$game/FileManager.dll" || true; } |
    awk '{print $1}' | tr '\n' ' ')
  [[ $differences == "38521 38522 38523 " ]] || x11_fail "bytes changed at: $differences"
  ;;
save-keys)
  xdotool type --delay 100 "NEW"
  xdotool key --delay 100 Tab space
  x11_wait_until $patience "the field to read NEW" field_reads NEW
  # Save has disabled itself; the keyboard is on Readme now, with no mouse.
  xdotool key space
  x11_wait_until $patience "call of the opener" test -s "$x11_dir/opened"
  grep -q 'ReadMe\.htm' "$x11_dir/opened" || x11_fail "the opener was given: $(cat "$x11_dir/opened")"
  xdotool key --delay 100 alt+f x
  ends_without_box Warning
  ;;
readme)
  # Tab passes over Save, which is disabled, to Readme.
  xdotool key --delay 100 Tab space
  x11_wait_until $patience "call of the opener" test -s "$x11_dir/opened"
  grep -q 'ReadMe\.htm' "$x11_dir/opened" || x11_fail "the opener was given: $(cat "$x11_dir/opened")"
  xdotool key --delay 100 alt+f x
  ends_without_box Warning
  unchanged
  ;;
about)
  # Twice: the window comes again as often as asked, and the program goes on
  # after each close.
  for round in 1 2; do
    xdotool key --delay 100 alt+h a
    x11_only_window $patience "About Bunkwick"
    x11_wait_until $patience "keyboard focus on the About window ($round)" x11_has_focus "$window"
    xdotool key Return
    x11_wait_until $patience "close of the About window ($round)" bash -c "! xdotool search --onlyvisible --name '^About Bunkwick\$' >/dev/null"
    x11_wait_until $patience "keyboard focus back on the main window ($round)" x11_has_focus "$main"
  done
  xdotool key --delay 100 alt+f x
  ends_with_status_0
  unchanged
  ;;
about-japanese | non-ansi-folder)
  # The version resource read, whatever the code page and the folder's name:
  # no box came before the main window, and About shows what it holds.
  xdotool key --delay 100 alt+h a
  x11_only_window $patience "About Bunkwick"
  x11_wait_until $patience "the version line" shows_line "About Bunkwick" "Version: 1.0.1.0"
  x11_wait_until $patience "the copyright line with its sign" shows_line "About Bunkwick" \
    "Copyright © 2026 the Bunkwick project"
  xdotool key Return
  x11_wait_until $patience "close of the About window" bash -c "! xdotool search --onlyvisible --name '^About Bunkwick\$' >/dev/null"
  xdotool key --delay 100 alt+f x
  ends_with_status_0
  unchanged
  ;;
planted-in-game-folder | planted-elsewhere)
  # The program read its own version resource: About shows it.
  xdotool key --delay 100 alt+h a
  x11_only_window $patience "About Bunkwick"
  x11_wait_until $patience "the version line" shows_line "About Bunkwick" "Version: 1.0.1.0"
  xdotool key Return
  x11_wait_until $patience "close of the About window" bash -c "! xdotool search --onlyvisible --name '^About Bunkwick\$' >/dev/null"
  xdotool key --delay 100 alt+f x
  ends_with_status_0
  # The planted copy was in reach, as the careless program showed, yet no
  # call from the program's own module came to it.
  logs=("$from/version.dll.log")
  [[ $from == "$game" ]] || logs+=("$game/version.dll.log")
  [[ ! -e $from/comctl32.dll.log ]] || x11_fail "the planted comctl32.dll was loaded: $(cat "$from/comctl32.dll.log")"
  exe_name=${bunkwick##*/}
  for log in "${logs[@]}"; do
    [[ -e $log ]] || continue
    if grep -v '^loaded into' "$log" | grep -qiF "\\$exe_name"; then
      x11_fail "the program's own calls reached the planted copy: $(cat "$log")"
    fi
  done
  ;;
ordinary-user)
  xdotool type --delay 100 "NEW"
  xdotool key --delay 100 Tab space
  x11_only_window $patience Error
  box=$window
  # One box, which names the file where the player can find it and what to
  # do there; Wine has no administrator to run as.
  box_names_linux_path() {
    "${reader[@]}" "$window_texts" Error 2>/dev/null | grep -qF -- "$game/FileManager.dll"
  }
  x11_wait_until $patience "the library's Linux path in the box" box_names_linux_path
  advice=$("${reader[@]}" "$window_texts" Error 2>/dev/null | tr -d '\r')
  for part in chmod chown "another Linux user" "$player"; do
    grep -qF -- "$part" <<<"$advice" || x11_fail "no \"$part\" in the box: $advice"
  done
  if grep -qiF administrator <<<"$advice"; then x11_fail "the box speaks of an administrator: $advice"; fi
  x11_wait_until $patience "keyboard focus on the Error box" x11_has_focus "$box"
  xdotool key Return
  x11_wait_until $patience "close of the Error box" bash -c "! xdotool search --onlyvisible --name '^Error\$' >/dev/null"
  xdotool key --delay 100 alt+f x
  ends_with_status_0
  unchanged
  ;;
*) x11_fail "unknown case: $case" ;;
esac
