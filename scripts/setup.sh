#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Tavrelo
# need, and only those that are missing.
set -euo pipefail

paquetes=(
  g++ make cmake            # toolchain
  libgtest-dev              # GoogleTest
  libwxgtk3.2-dev           # wxWidgets (GTK 3)
  libx11-dev                # binds keys for the characters that the tests type
  xvfb xauth                # an X server for the GUI tests
  openbox xdotool x11-utils # window manager, driver and xprop for the end-to-end tests
  imagemagick               # screenshots
  fonts-wine                # Tahoma, for which the windows were sized
)

faltan=()
for p in "${paquetes[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    faltan+=("$p")
  fi
done

if ((${#faltan[@]} > 0)); then
  echo "Installing: ${faltan[*]}"
  como=()
  if [ "$(id -u)" -ne 0 ]; then como=(sudo); fi
  "${como[@]}" apt-get update
  # sudo resets the environment, so the setting goes through env.
  "${como[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y "${faltan[@]}"
fi
