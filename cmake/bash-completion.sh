#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 the Vennaby developers <dev@vennaby.invalid>
# SPDX-License-Identifier: MIT

# bash-completion.sh <program> <output>: writes the bash completion of a
# command from the options its --help lists, so that a new option is
# completed without anyone listing it again. An option's value completes as
# file names when its placeholder is FILE (FILE.png: those files), as the
# words its help names after a colon ("The main icon: none, error ... or
# shield.", also through "named as for --icon"), and as nothing otherwise.
set -euo pipefail
program=$1
output=$2
name=$(basename "$program")
function=_$(tr -c 'A-Za-z0-9\n' _ <<<"$name")

# The help in English, whatever the builder's language.
help=$(LANGUAGE=C LC_ALL=C.UTF-8 ASAN_OPTIONS=detect_leaks=0 "$program" --help)

# One line an option: its names, its placeholder and its choices, separated by tabs.
table=$(awk '
  function flush(   n, names, value, text, words, count, i, choices) {
    if (head == "")
      return
    value = ""
    if (match(head, /<[^>]*>/))
      value = substr(head, RSTART + 1, RLENGTH - 2)
    names = head
    sub(/ *<.*/, "", names)
    gsub(/,/, "", names)
    text = desc
    while (gsub(/ *\([^()]*\)/, "", text)) {}
    choices = ""
    if (desc ~ /but for/) {
      choices = "" # named as another option, but not by its words
    } else if (match(text, /as for --[a-z0-9-]+/)) {
      choices = "@" substr(text, RSTART + 7, RLENGTH - 7)
    } else if (match(text, /: [^:]*$/)) {
      text = substr(text, RSTART + 2)
      sub(/\.$/, "", text)
      gsub(/ or /, ", ", text)
      # The words up to the first choice that is no single word (a theme
      # name, a file): "none, error, ... shield, a name of ... or a file".
      count = split(text, words, /, /)
      for (n = 0; n < count && words[n + 1] ~ /^[a-z][a-z0-9-]*$/; n++) {}
      if (n >= 2)
        for (i = 1; i <= n; i++)
          choices = choices (i > 1 ? " " : "") words[i]
    }
    printf "%s\t%s\t%s\n", names, value, choices
    head = ""
  }
  /^Options:$/ { options = 1; next }
  options && /^$/ { flush(); options = 0; next }
  options && /^  -/ {
    flush()
    line = substr($0, 3)
    split(line, parts, /   */)
    head = parts[1]
    desc = substr(line, length(parts[1]) + 1)
    sub(/^ +/, "", desc)
    next
  }
  options && /^   / { line = $0; sub(/^ +/, "", line); desc = desc " " line }
  END { flush() }
' <<<"$help")

if [[ -z $table ]]; then
  echo "bash-completion.sh: no options found in '$program --help'" >&2
  exit 1
fi

declare -A choices
all=() files=() texts=()
while IFS=$'\t' read -r names value words; do
  for option in $names; do
    all+=("$option")
    if [[ $value == FILE* ]]; then
      files+=("$option=${value#FILE}")
    elif [[ -n $value ]]; then
      texts+=("$option")
      [[ -n $words ]] && choices[$option]=$words
    fi
  done
done <<<"$table"
# "named as for --icon": the other option's words.
for option in "${!choices[@]}"; do
  if [[ ${choices[$option]} == @* ]]; then
    other=${choices[$option]#@}
    if [[ -n ${choices[$other]:-} && ${choices[$other]} != @* ]]; then
      choices[$option]=${choices[$other]}
    else
      unset "choices[$option]"
    fi
  fi
done

{
  echo "# bash completion for $name, written by the build from '$name --help'."
  echo "$function()"
  echo "{"
  echo "    local cur prev words cword"
  echo "    _init_completion || return"
  echo "    case \$prev in"
  for entry in "${files[@]}"; do
    option=${entry%%=*} extension=${entry#*=}
    echo "    $option)"
    echo "        _filedir${extension:+ ${extension#.}}"
    echo "        return ;;"
  done
  for option in "${texts[@]}"; do
    [[ -n ${choices[$option]:-} ]] || continue
    echo "    $option)"
    echo "        COMPREPLY=(\$(compgen -W '${choices[$option]}' -- \"\$cur\"))"
    echo "        return ;;"
  done
  plain=()
  for option in "${texts[@]}"; do
    [[ -n ${choices[$option]:-} ]] || plain+=("$option")
  done
  if ((${#plain[@]})); then
    echo "    $(
      IFS='|'
      echo "${plain[*]}"
    ))"
    echo "        return ;;"
  fi
  echo "    esac"
  echo "    COMPREPLY=(\$(compgen -W '${all[*]}' -- \"\$cur\"))"
  echo "}"
  echo "complete -F $function $name"
} >"$output.tmp"
mv "$output.tmp" "$output"
