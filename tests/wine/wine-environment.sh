# Sourced with the session folder STATE: the environment every Wine program
# of the tests runs in. The prefix is the build's own; no debug channels, as
# each start would otherwise warn of the missing 32-bit Wine; no menu files
# written into the home folder.
export WINEPREFIX=$1/prefix
export WINEDEBUG=-all
export WINEDLLOVERRIDES=winemenubuilder.exe=d
# Wine takes its ANSI code page and its language from the locale; the tests
# expect Windows-1252 and English (what Wine makes of the C locale),
# whatever the machine's own locale.
export LC_ALL=C.UTF-8
# A list of languages (LANGUAGE) would come before the locale: it goes too.
unset LANGUAGE
if [[ -s $1/display ]]; then
  DISPLAY=$(cat "$1/display")
  export DISPLAY
fi
# The fonts a session's prefix draws Tahoma with, when its start found out
# (wine-session.sh start-stock).
if [[ -s $1/fonts ]]; then
  BUNKWICK_SESSION_FONTS=$(cat "$1/fonts")
  export BUNKWICK_SESSION_FONTS
fi
