#!/usr/bin/env bash
# Fails when the Windows program imports a library that is not part of
# Windows itself: a statically linked build runs from any folder. With
# PATTERN, every import must match it instead.
# Usage: check-imports.sh OBJDUMP PROGRAM [PATTERN]
set -euo pipefail
objdump=$1
program=$2
system=${3:-'^(KERNEL32|USER32|GDI32|VERSION|SHELL32|ADVAPI32|COMCTL32|COMDLG32|OLE32|OLEAUT32|SHLWAPI|WS2_32|msvcrt|api-ms-win-[a-z0-9-]+)\.dll$'}
mapfile -t imports < <("$objdump" -p "$program" | sed -n 's/^\s*DLL Name: //p')
((${#imports[@]} > 0)) || { echo "no imports found in $program" >&2; exit 1; }
status=0
# Windows matches library names in any letter case, and linkers write them so.
shopt -s nocasematch
for dll in "${imports[@]}"; do
  if [[ $dll =~ $system ]]; then
    echo "allowed: $dll"
  else
    echo "NOT ALLOWED: $dll" >&2
    status=1
  fi
done
exit $status
