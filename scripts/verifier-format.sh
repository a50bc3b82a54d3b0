#!/usr/bin/env bash
# Formatting is checked, not argued about: clang-format for C++, Prettier for
# the interface and the test scripts.
set -euo pipefail
cd "$(dirname "$0")/.."
git ls-files -co --exclude-standard -- 'src/*.cpp' 'src/*.hpp' 'config/*.cpp' 'config/*.hpp' 'tests/*.cpp' 'tests/*.hpp' 'bench/*.cpp' \
  | xargs -r clang-format --dry-run --Werror
npx --no-install prettier --check --log-level warn "interface/**/*.{ts,tsx,css,html}" "tests/**/*.{mjs,ts,tsx}" "bench/**/*.mjs" "*.ts" "*.js" \
  --no-error-on-unmatched-pattern
