#!/usr/bin/env bash
# Fails unless each Windows PROGRAM, unstripped, was built with stack
# protection (its guard and the call that stops a program whose guard was
# overwritten) and with the checked string functions that _FORTIFY_SOURCE
# puts in where a size is known only at run time; and unless the program may
# be loaded at any address, a high-entropy one too, with its data not
# executable.
# Usage: check-protections.sh OBJDUMP PROGRAM...
set -euo pipefail
objdump=$1
shift
status=0
for program in "$@"; do
  symbols=$("$objdump" -t "$program")
  for symbol in __stack_chk_fail __stack_chk_guard; do
    grep -qE "[[:space:]]${symbol}\$" <<<"$symbols" || { echo "$program: no $symbol" >&2; status=1; }
  done
  checked=$( (grep -oE '[[:space:]]__[a-z]+_chk$' <<<"$symbols" || true) | sort -u | tr -d ' \t' | tr '\n' ' ')
  [[ -n $checked ]] || { echo "$program: no checked function (__memcpy_chk, __strcpy_chk, ...)" >&2; status=1; }
  headers=$("$objdump" -p "$program")
  for flag in HIGH_ENTROPY_VA DYNAMIC_BASE NX_COMPAT; do
    grep -qw "$flag" <<<"$headers" || { echo "$program: DllCharacteristics lack $flag" >&2; status=1; }
  done
  echo "$program: checked functions: ${checked:-none}"
  sed -n '/^DllCharacteristics/,/^SizeOfStackReserve/p' <<<"$headers" | sed '$d'
done
exit $status
