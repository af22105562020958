#!/usr/bin/env bash
# Installs the build $1 afresh under the prefix $2: bin/ gets the command and
# nothing else, and the command leads to the folder with the levels.
set -euo pipefail
build=$1
prefix=$2
rm -rf "$prefix"
cmake --install "$build" --prefix "$prefix"

diff <(echo gridfray) <(ls -A "$prefix/bin")
folder=$(dirname "$(realpath "$prefix/bin/gridfray")")
diff --exclude=gridfray --exclude=CMakeLists.txt "$(dirname "$0")/../levels" "$folder"
