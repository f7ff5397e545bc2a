# A UTF-8 locale for the program a test starts: the system's own where it
# has one, else one made with localedef in a folder of the test's. Where
# neither can be had the test is skipped (status 77), saying why.
# Usage: made_locale LOCALE DIR (LOCALE as ru_RU); then "${locale_env[@]}"
# goes before the program's command line, after env. russian_locale DIR
# does the same for ru_RU into "${russian_env[@]}".
made_locale() {
  local name=$1 dir=$2
  if locale -a 2>/dev/null | grep -qix "$name\.utf-\?8"; then
    locale_env=(LC_ALL="$name.UTF-8")
    return
  fi
  if ! command -v localedef >/dev/null; then
    echo "SKIP: the system has no $name.UTF-8 locale and no localedef to make one (package locales)" >&2
    exit 77
  fi
  mkdir -p "$dir"
  # localedef fails for warnings too; what counts is the locale it leaves.
  localedef -i "$name" -f UTF-8 "$dir/$name.UTF-8" >"$dir/localedef-$name.log" 2>&1 || true
  if [[ ! -s $dir/$name.UTF-8/LC_CTYPE ]]; then
    echo "SKIP: localedef could not make $name.UTF-8: $(cat "$dir/localedef-$name.log")" >&2
    exit 77
  fi
  locale_env=(LOCPATH="$dir" LC_ALL="$name.UTF-8")
}

russian_locale() {
  made_locale ru_RU "$1"
  russian_env=("${locale_env[@]}")
}
