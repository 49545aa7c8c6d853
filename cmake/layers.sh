#!/bin/sh
# The layers' check (cmake/layers.cmake runs it before anything is built):
# asks the compiler which files each translation unit of the build really
# opens, and judges every include between two files of ours by the table.
#
#   layers.sh <source tree> <build tree> <stamp> <extra flags> <table rows...>
#
# Each unit of ours in compile_commands.json is preprocessed with its own
# flags and -H, which prints every file it opens, its depth in dots, so each
# file's direct includes are known: an include in a comment, under a false #if
# or in a string never counts; one through a macro, or in any file (.inl
# too), always does. The C and C++ libraries' own headers are left unread
# (-nostdinc; -MG takes a header not found for one still to be made): no
# include of ours rests on them, and reading them takes most of the time.
# The extra flags are the compiler's: clang's -fshow-skipped-includes also
# lists an include whose header was read already (#pragma once); GCC's -H has
# no such list, so an include of a header that every unit had read before is
# judged in the clang build alone. An include that breaks a rule is looked for
# in its unit preprocessed whole (-E), whose line markers give its line.
#
# Prints one line for each include that breaks a rule and one for each folder
# of ours that the table has no row for, and fails after them if there was
# any; else touches the stamp. Its depfile (<stamp>.d) lists every file of
# ours that was read.
set -eu
root=$1 build=$2 stamp=$3 extra=$4
shift 4
work=$build/layers
rm -rf "$work"
mkdir -p "$work"
if [ ! -f "$build/compile_commands.json" ]; then
  echo "layers.sh: $build/compile_commands.json is missing (the Makefiles and Ninja generators write it)" >&2
  exit 1
fi
printf '%s\n' "$@" > "$work/table"

# The units whose source is ours, one a line: number, folder, source and the
# command without its output; and the job that lists each one's includes in
# <number>.includes. A JSON string escapes only quotes and backslashes here.
awk -v root="$root/" -v build="$build/" -v work="$work" -v extra="$extra" '
  function value(line,   s, out, i) {
    s = line
    sub(/^[ \t]*"[a-z]+": "/, "", s)
    sub(/",?[ \t]*$/, "", s)
    out = ""
    while ((i = index(s, "\\")) > 0) {
      out = out substr(s, 1, i - 1) substr(s, i + 1, 1)
      s = substr(s, i + 2)
    }
    return out s
  }
  /^[ \t]*"directory": "/ { dir = value($0) }
  /^[ \t]*"command": "/ { command = value($0) }
  /^[ \t]*"file": "/ {
    file = value($0)
    if (index(file, root) != 1 || index(file, build) == 1)
      next
    gsub(/ -o [^ ]+/, "", command)
    sub(/ -c /, " ", command)
    units++
    printf "%d\t%s\t%s\t%s\n", units, dir, file, command > (work "/units")
    printf "cd \047%s\047 && %s -M -MG -nostdinc -nostdinc++ -H %s -o /dev/null 2>\047%s/%d.includes\047\n",
           dir, command, extra, work, units
  }
' "$build/compile_commands.json" > "$work/jobs"
# (Both files are there even when no unit is ours.)
: >> "$work/units"
: > "$work/0.includes"

# As many at once as there are processors.
workers=$(getconf _NPROCESSORS_ONLN 2>/dev/null || echo 4)
i=0
while [ "$i" -lt "$workers" ]; do
  awk -v n="$workers" -v i="$i" 'NR % n == i' "$work/jobs" | sh 2>/dev/null &
  i=$((i + 1))
done
wait

# The judge. A table row is "place: what its files may include besides their
# own folder", a place being a folder (ending in /) or a file; "*" is anything.
awk -v root="$root" -v build="$build/" -v table="$work/table" -v units="$work/units" -v stamp="$stamp" '
  function norm(path, dir,   parts, kept, n, k, i, out) {
    if (path !~ /^\//)
      path = dir "/" path
    n = split(path, parts, "/")
    k = 0
    for (i = 1; i <= n; i++) {
      if (parts[i] == "" || parts[i] == ".")
        continue
      if (parts[i] == "..") {
        if (k > 0)
          k--
        continue
      }
      kept[++k] = parts[i]
    }
    out = ""
    for (i = 1; i <= k; i++)
      out = out "/" kept[i]
    return out
  }
  function ours(path) {
    return index(path, root "/") == 1 && index(path, build) != 1
  }
  # Whether a place or an allowed entry (a folder ending in /, or a file) covers a path.
  function covers(entry, rel) {
    return entry ~ /\/$/ ? index(rel, entry) == 1 : rel == entry
  }
  function place(rel,   i) {
    for (i = 1; i <= rows; i++)
      if (covers(places[i], rel))
        return places[i]
    return ""
  }
  function reach(path,   rel, top) {
    if (!ours(path) || path in read)
      return
    read[path] = 1
    rel = substr(path, length(root) + 2)
    if (place(rel) != "")
      return
    top = rel
    sub(/\/.*/, "/", top)
    if (!(top in unnamed)) {
      unnamed[top] = 1
      print rel ": " top " has no row in the layers\047 table: give it one (cmake/layers.cmake)"
    }
  }
  # The line of "from" whose include opens "to" in the unit, from the line
  # markers of its preprocessed text: returning to "from" out of "to" names
  # the line after the include. 0 where it was not opened there.
  function marked(unit, from, to,   command, text, file, inside, line) {
    command = "cd \047" dirs[unit] "\047 && " commands[unit] " -E 2>/dev/null"
    line = 0
    while ((command | getline text) > 0) {
      if (text !~ /^# [0-9]+ "/)
        continue
      file = text
      sub(/^# [0-9]+ "/, "", file)
      sub(/"[^"]*$/, "", file)
      file = norm(file, dirs[unit])
      if (!line && inside == to && file == from && text ~ /" 2( |$)/)
        line = substr(text, 3, index(substr(text, 3), " ") - 1) - 1
      inside = file
    }
    close(command)
    return line
  }
  # The first include line of "from" that names "to", for an include the
  # unit skipped (its header read already); 0 where none does.
  function named(from, to,   dir, text, name, at, line) {
    dir = from
    sub(/\/[^\/]*$/, "", dir)
    at = 0
    line = 0
    while ((getline text < from) > 0) {
      at++
      if (line || text !~ /^[ \t]*#[ \t]*include[ \t]*[<"][^>"]+[>"]/)
        continue
      name = text
      sub(/^[ \t]*#[ \t]*include[ \t]*[<"]/, "", name)
      sub(/[>"].*/, "", name)
      if (norm(name, dir) == to || substr(to, length(to) - length(name)) == "/" name)
        line = at
    }
    close(from)
    return line
  }
  function judge(unit, from, to,   rel, at, allowed, entries, n, i, target, line, text) {
    if (!ours(from) || !ours(to) || (from, to) in judged)
      return
    judged[from, to] = 1
    rel = substr(from, length(root) + 2)
    at = place(rel)
    if (at == "" || rules[at] == "*")
      return
    allowed = (at ~ /\/$/ ? at " " : "") rules[at]
    sub(/ +$/, "", allowed)
    target = substr(to, length(root) + 2)
    n = split(allowed, entries, " ")
    for (i = 1; i <= n; i++)
      if (covers(entries[i], target))
        return
    line = marked(unit, from, to)
    if (!line)
      line = named(from, to)
    if (line) {
      for (i = 1; i <= line; i++)
        getline text < from
      close(from)
      sub(/^[ \t]+/, "", text)
      sub(/[ \t]+$/, "", text)
      rel = rel ":" line ": " text
    } else {
      rel = rel ": an include of " target
    }
    print rel " breaks the layers: " at " may include " allowed " (cmake/layers.cmake)"
  }
  FILENAME == table {
    split($0, row, ":")
    places[++rows] = row[1]
    rules[row[1]] = row[2]
    sub(/^ +/, "", rules[row[1]])
    next
  }
  FILENAME == units {
    split($0, field, "\t")
    dirs[field[1]] = field[2]
    sources[field[1]] = norm(field[3], field[2])
    commands[field[1]] = field[4]
    reach(sources[field[1]])
    next
  }
  FNR == 1 {
    current = FILENAME
    sub(/.*\//, "", current)
    sub(/\.includes$/, "", current)
    depth[0] = sources[current]
  }
  /^\.+ / {
    d = index($0, " ") - 1
    depth[d] = norm(substr($0, d + 2), dirs[current])
    reach(depth[d])
    judge(current, depth[d - 1], depth[d])
  }
  END {
    printf "%s:", stamp > (stamp ".d")
    for (path in read)
      printf " %s", path > (stamp ".d")
    printf "\n" > (stamp ".d")
  }
' "$work/table" "$work/units" "$work"/*.includes > "$work/faults"

if [ -s "$work/faults" ]; then
  LC_ALL=C sort "$work/faults" >&2
  echo "the layers' check found $(wc -l < "$work/faults") fault(s)" >&2
  exit 1
fi
touch "$stamp"
