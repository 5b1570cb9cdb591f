# Installs the Debian packages the build needs, when any is missing.
# Sourced by scripts/test.sh and scripts/run.sh.
BRISVANE_PACKAGES=(
  g++ cmake ninja-build pkg-config
  libsqlite3-dev libpcre2-dev libcurl4-openssl-dev libmicrohttpd-dev
  libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev
)

ensure_deps() {
  local missing=()
  local pkg
  for pkg in "${BRISVANE_PACKAGES[@]}" "$@"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" ||
      missing+=("$pkg")
  done
  if [ ${#missing[@]} -eq 0 ]; then
    return 0
  fi
  echo "installing: ${missing[*]}" >&2
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    sudo=(sudo)
  fi
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends \
    "${missing[@]}"
}
