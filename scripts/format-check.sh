#!/usr/bin/env bash
# Checks that every tracked C++ file of src, tests, bench, fuzz and examples is formatted as
# .clang-format says (clang-format 14, Debian's clang-format package), changing nothing. Prints
# each difference and exits 1 when there is any.
#   scripts/format-check.sh            # all of them
#   scripts/format-check.sh src/engine # those under the given paths
set -euo pipefail
cd "$(dirname "$0")/.."
format=${CLANG_FORMAT:-clang-format}
if ! command -v "$format" >/dev/null; then
  echo "format-check: $format not found (scripts/setup.sh installs it)" >&2
  exit 2
fi
paths=("$@")
((${#paths[@]})) || paths=(src tests bench fuzz examples)
status=0
git ls-files -z -- "${paths[@]}" | grep -zE '\.(h|cpp)$' |
  xargs -0 -r "$format" --dry-run --Werror --style=file || status=1
exit $status
