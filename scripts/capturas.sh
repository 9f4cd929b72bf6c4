#!/usr/bin/env bash
# Makes the screenshots of every window that the README shows, by driving the
# real program in a private X server under a window manager.
#   bash scripts/capturas.sh            (builds first)
#   bash scripts/capturas.sh PROGRAMA   (uses that executable)
set -euo pipefail
# xdotool reads the texts it types in the locale's encoding.
export LC_ALL=C.UTF-8
cd "$(dirname "$0")/.."

if [ $# -ge 1 ]; then
  programa="$(realpath "$1")"
else
  bash scripts/setup.sh
  cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
  cmake --build build -j"$(nproc)" --target tavrelo
  programa="$PWD/build/app/tavrelo"
fi
destino="$PWD/docs/capturas"
mkdir -p "$destino"

export PROGRAMA="$programa" DESTINO="$destino"
xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
  set -euo pipefail
  openbox >/dev/null 2>&1 &
  sleep 1
  trabajo="$(mktemp -d)"
  cd "$trabajo"
  "$PROGRAMA" 2>/dev/null &
  pid=$!

  esperar_ventana() {  # title, as a regular expression
    for _ in $(seq 1 50); do
      if xdotool search --name "^$1\$" >/dev/null 2>&1; then sleep 0.7; return 0; fi
      sleep 0.2
    done
    echo "window \"$1\" did not appear" >&2; kill "$pid"; exit 1
  }
  foto() { import -window root "$DESTINO/$1.png"; echo "  $1.png"; }
  ingresar() { xdotool type --delay 30 "$1"; xdotool key Tab; xdotool type --delay 30 "$2"; xdotool key Return; }
  admin="Sistema de Tavrelo \\(ADMINISTRACI.*N\\)"

  esperar_ventana Tavrelo
  xdotool type --delay 30 "1"
  foto ingreso
  xdotool key Tab; xdotool type --delay 30 "admin"; xdotool key Return
  esperar_ventana "$admin"
  foto administracion

  xdotool key space                                   # Alta de usuario...
  esperar_ventana "Alta de usuario"
  xdotool type --delay 30 "735"; xdotool key Tab
  xdotool type --delay 30 "Empleado Uno"; xdotool key Tab
  xdotool type --delay 30 "clave"
  foto alta_usuario
  xdotool key Return; sleep 1; xdotool key Return; sleep 0.5   # accept, then the confirmation
  xdotool key Tab Tab Tab Tab Tab Tab space            # Volver a la pantalla principal
  sleep 1

  ingresar 735 clave
  esperar_ventana Asistencia
  xdotool key Tab; xdotool type --delay 30 "Turno de mañana"
  foto asistencia
  xdotool key Return; sleep 1

  ingresar 1 admin
  esperar_ventana "$admin"
  xdotool key Tab space                                # Lista de usuarios [Opción 1]
  esperar_ventana "Lista de usuarios"
  foto lista_texto
  xdotool key Tab space; sleep 1                       # Cerrar
  xdotool key Tab space                                # Lista de usuarios [Opción 2]
  esperar_ventana "Lista de usuarios"
  xdotool key Down Down; sleep 0.7                     # select the new user
  foto lista_usuarios
  xdotool key alt+F4; sleep 1

  xdotool key Tab Tab space                            # Salida a archivo [Opción 2]
  sleep 2
  foto guardar_archivo
  xdotool key Escape; sleep 1
  xdotool key Tab space; sleep 1                       # Cerrar la aplicación
  foto cerrar
  xdotool key Return                                   # Yes
  for _ in $(seq 1 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.2; done
  if kill -0 "$pid" 2>/dev/null; then echo "the program did not end" >&2; kill "$pid"; exit 1; fi
  rm -rf "$trabajo"
'
echo "Screenshots in $destino"
