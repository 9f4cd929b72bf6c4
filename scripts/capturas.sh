#!/usr/bin/env bash
# Makes the screenshots of every window that the README shows, by driving the
# real program in a private X server under a window manager, with the helpers
# of the end-to-end tests.
#   bash scripts/capturas.sh    (builds first, with the default account)
set -euo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)

if [[ -z "${TAVRELO_E2E_PANTALLA:-}" ]]; then
    # A build folder of its own, with the account that the screenshots type.
    bash "$raiz/scripts/setup.sh"
    cmake -S "$raiz" -B "$raiz/build-capturas" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DTAVRELO_ADMIN_DNI=1 -DTAVRELO_ADMIN_PASSWORD=admin -DTAVRELO_TESTS=OFF
    cmake --build "$raiz/build-capturas" -j"$(nproc)" --target tavrelo
    export TAVRELO_E2E_RESOLUCION=1024x768
    set -- "$raiz/build-capturas/app/tavrelo" 1 "$(printf admin | od -An -tx1 | tr -d ' \n')"
fi
source "$raiz/app/tests/e2e_comun.sh"

destino="$raiz/docs/capturas"
mkdir -p "$destino"

# The window settles (focus, drawing) before it is taken.
foto() {
    sleep 0.7
    import -window root "$destino/$1.png"
    echo "  $1.png"
}

iniciar_gestor
iniciar_programa

paso "sign-in"
esperar_ventana "$TITULO_INGRESO"
activar "$TITULO_INGRESO"
escribir "$DNI_ADMIN"
foto ingreso
teclas Tab
escribir "$PASSWORD_ADMIN"
teclas Return
esperar_ventana "$TITULO_ADMIN"
activar "$TITULO_ADMIN"
foto administracion

paso "add-user window"
rellenar_alta 735 "Empleado Uno" clave
foto alta_usuario
aceptar_alta
activar "$TITULO_ADMIN"
teclas Tab Tab Tab Tab Tab Tab space               # Volver a la pantalla principal
esperar_cierre "$TITULO_ADMIN"

paso "attendance window"
ingresar 735 clave
esperar_ventana "Asistencia"
activar "Asistencia"
teclas Tab
escribir "Turno de mañana"
foto asistencia
teclas Return
esperar_cierre "Asistencia"

paso "both user lists"
ingresar "$DNI_ADMIN" "$PASSWORD_ADMIN"
esperar_ventana "$TITULO_ADMIN"
activar "$TITULO_ADMIN"
teclas Tab space                                   # Lista de usuarios [Opción 1]
esperar_ventana "Lista de usuarios"
activar "Lista de usuarios"
foto lista_texto
teclas Tab space                                   # Cerrar
esperar_cierre "Lista de usuarios"
activar "$TITULO_ADMIN"
teclas Tab space                                   # Lista de usuarios [Opción 2]
esperar_ventana "Lista de usuarios"
activar "Lista de usuarios"
teclas Down Down                                   # the new user, with its event
foto lista_usuarios
teclas alt+F4
esperar_cierre "Lista de usuarios"

paso "save-file dialog"
activar "$TITULO_ADMIN"
teclas Tab Tab space                               # Salida a archivo [Opción 2]
esperar_ventana "Archivo de destino"
foto guardar_archivo
teclas Escape
esperar_cierre "Archivo de destino"

paso "closing the application"
activar "$TITULO_ADMIN"
teclas Tab space                                   # Cerrar la aplicación
esperar_ventana "$TITULO_PREGUNTA"
activar "$TITULO_PREGUNTA"
foto cerrar
teclas Return                                      # Yes
esperar_fin
echo "Screenshots in $destino"
