# The Russian UTF-8 locale for the program a test starts: the system's own
# where it has one, else one made with localedef in a folder of the test's.
# Where neither can be had the test is skipped (status 77), saying why.
# Usage: russian_locale DIR; then "${russian_env[@]}" goes before the
# program's command line, after env.
russian_locale() {
  local dir=$1
  if locale -a 2>/dev/null | grep -qix 'ru_RU\.utf-\?8'; then
    russian_env=(LC_ALL=ru_RU.UTF-8)
    return
  fi
  if ! command -v localedef >/dev/null; then
    echo "SKIP: the system has no ru_RU.UTF-8 locale and no localedef to make one (package locales)" >&2
    exit 77
  fi
  mkdir -p "$dir"
  # localedef fails for warnings too; what counts is the locale it leaves.
  localedef -i ru_RU -f UTF-8 "$dir/ru_RU.UTF-8" >"$dir/localedef.log" 2>&1 || true
  if [[ ! -s $dir/ru_RU.UTF-8/LC_CTYPE ]]; then
    echo "SKIP: localedef could not make ru_RU.UTF-8: $(cat "$dir/localedef.log")" >&2
    exit 77
  fi
  russian_env=(LOCPATH="$dir" LC_ALL=ru_RU.UTF-8)
}
