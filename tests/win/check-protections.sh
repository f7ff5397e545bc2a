#!/usr/bin/env bash
# Fails unless each Windows PROGRAM, unstripped, was built with stack
# protection (one guard, not seeded through the cryptographic provider, and
# the call that stops a program whose guard was overwritten); unless one of
# them at least carries the checked string functions that _FORTIFY_SOURCE
# puts in where a size is known only at run time; and unless the program may
# be loaded at any address, a high-entropy one too, with its data not
# executable.
# Usage: check-protections.sh OBJDUMP PROGRAM...
set -euo pipefail
objdump=$1
shift
status=0
any_checked=0
for program in "$@"; do
  symbols=$("$objdump" -t "$program")
  grep -qE "[[:space:]]__stack_chk_fail\$" <<<"$symbols" || { echo "$program: no __stack_chk_fail" >&2; status=1; }
  # One guard, whichever runtime or library gave it: a second one would
  # leave some functions checked against a guard nobody seeded.
  guards=$(grep -cE "[[:space:]]__stack_chk_guard\$" <<<"$symbols" || true)
  ((guards == 1)) || { echo "$program: $guards stack guards (__stack_chk_guard), not one" >&2; status=1; }
  # libssp's guard, seeded through the cryptographic provider, is not linked.
  if grep -qE "[[:space:]]__imp_CryptGenRandom\$" <<<"$symbols"; then
    echo "$program: the stack guard is seeded through the cryptographic provider (CryptGenRandom)" >&2
    status=1
  fi
  checked=$( (grep -oE '[[:space:]]__[a-z]+_chk$' <<<"$symbols" || true) | sort -u | tr -d ' \t' | tr '\n' ' ')
  [[ -n $checked ]] && any_checked=1
  headers=$("$objdump" -p "$program")
  for flag in HIGH_ENTROPY_VA DYNAMIC_BASE NX_COMPAT; do
    grep -qw "$flag" <<<"$headers" || { echo "$program: DllCharacteristics lack $flag" >&2; status=1; }
  done
  echo "$program: checked functions: ${checked:-none}"
  sed -n '/^DllCharacteristics/,/^SizeOfStackReserve/p' <<<"$headers" | sed '$d'
done
# Which calls need a check at run time depends on the compiler (GCC 14 sees
# every size in some programs that GCC 12 does not): one program among them
# at least, the probe that copies past its buffer, has one.
((any_checked)) || { echo "no checked function (__memcpy_chk, __strcpy_chk, ...) in any program" >&2; status=1; }
exit $status
