#!/usr/bin/env bash
# Installs what is needed, builds, and starts ORV Lumesse.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/preparer.sh
exec build/orv-lumesse
