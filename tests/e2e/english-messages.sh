# Sourced by the end-to-end runs, which check the program's English words:
# whatever language the machine is set to, the programs they start speak
# English, the rest of the locale (the character set above all) kept as the
# machine has it. A run that checks another language sets its own.
if [[ -n ${LC_ALL:-} ]]; then
  export LC_CTYPE=$LC_ALL
  unset LC_ALL
fi
export LC_MESSAGES=C
unset LANGUAGE
