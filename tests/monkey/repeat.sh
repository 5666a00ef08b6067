#!/bin/sh
# Plays the script on standard input twice with the same arguments, and fails unless both runs print the same, but for
# the server's port. Usage: repeat.sh DRIVE [ARGUMENTS...]
set -eu
drive=$1
shift
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cat >"$folder/script.drive"
for run in first second; do
    if ! "$drive" "$@" "$folder/script.drive" >"$folder/$run" 2>&1; then
        cat "$folder/$run"
        exit 1
    fi
    sed -E -i 's/127\.0\.0\.1:[0-9]+/127.0.0.1:PORT/g' "$folder/$run"
done
if ! cmp -s "$folder/first" "$folder/second"; then
    echo "The second run went otherwise:"
    diff "$folder/first" "$folder/second" | cut -c 1-400 | head -n 40
    exit 1
fi
echo "Both runs printed the same $(wc -c <"$folder/first") bytes"
