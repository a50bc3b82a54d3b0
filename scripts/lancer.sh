#!/usr/bin/env bash
# Installs what the program needs, builds it, and starts ORV Lumesse.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/preparer.sh programme
exec build/orv-lumesse
