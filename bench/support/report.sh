# Sourced by the benchmark scripts: the medians, the verdicts, the turns the
# programs take, and the one table each script prints. The caller sets
# report_table to the file that gathers the rows.

median() {
  sort -g | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# row MEASURE SIZE MEDIAN GOAL VERDICT
row() {
  printf '%s\t%s\t%s\t%s\t%s\n' "$@" >>"$report_table"
}

# verdict VALUE LIMIT: whether VALUE is at most LIMIT.
verdict() {
  awk -v value="$1" -v limit="$2" 'BEGIN { print (value <= limit) ? "met" : "missed" }'
}

# take_turns RUNS FIRST SECOND: runs the commands FIRST and SECOND RUNS times
# each, each going first every other time, so that a machine that grows
# busier or quieter weighs on both alike.
take_turns() {
  local i
  for ((i = 0; i < $1; i++)); do
    if ((i % 2 == 0)); then
      $2
      $3
    else
      $3
      $2
    fi
  done
}

# pair_ratio A.tsv B.tsv COLUMN: the median of the ratios A / B of that column
# in each pair of runs (line N of A against line N of B).
pair_ratio() {
  paste "$1" "$2" | awk -v c="$3" '{ print $c / $(c + NF / 2) }' | median
}

# The machine's processors and memory, for the heading.
machine() {
  echo "Machine: $(nproc) processors, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ *//'), $(awk '/MemTotal/ { printf "%.0f GiB", $2 / 1048576 }' /proc/meminfo) memory"
}

# The rows gathered so far as a table under a heading, columns aligned.
print_table() {
  awk -F'\t' '
    { for (i = 1; i <= NF; i++) { cell[NR, i] = $i; if (length($i) > width[i]) width[i] = length($i) } }
    END {
      split("measure\tsize\tmedian\tgoal\tverdict", head, "\t")
      for (i = 1; i <= 5; i++) if (length(head[i]) > width[i]) width[i] = length(head[i])
      line = ""
      for (i = 1; i <= 5; i++) { printf "%-*s  ", width[i], head[i]; dashes = sprintf("%*s", width[i], ""); gsub(/ /, "-", dashes); line = line dashes "  " }
      print ""; print line
      for (r = 1; r <= NR; r++) { for (i = 1; i <= 5; i++) printf "%-*s  ", width[i], cell[r, i]; print "" }
    }' "$report_table"
}
