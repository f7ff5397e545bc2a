# Sourced with the session folder STATE: the environment every Wine program
# of the tests runs in. The prefix is the build's own; no debug channels, as
# each start would otherwise warn of the missing 32-bit Wine; no menu files
# written into the home folder.
export WINEPREFIX=$1/prefix
export WINEDEBUG=-all
export WINEDLLOVERRIDES=winemenubuilder.exe=d
if [[ -s $1/display ]]; then
  DISPLAY=$(cat "$1/display")
  export DISPLAY
fi
