#!/usr/bin/env bash
# The whole program from outside: the administrator registers a user, the
# user records an arrival, the administrator exports the register and closes
# the application. Usage: e2e_completo.sh PATH_OF_TAVRELO
# With TAVRELO_E2E_CAPTURAS=1 a screenshot of every step stays in the temp dir.
set -euo pipefail
# xdotool reads the texts it types in the locale's encoding.
export LC_ALL=C.UTF-8

if [[ $# -ne 1 || ! -x "$1" ]]; then
    echo "usage: $0 PATH_OF_TAVRELO" >&2
    exit 2
fi
programa=$(realpath "$1")

# A display and a window manager of its own.
if [[ -z "${TAVRELO_E2E_PANTALLA:-}" ]]; then
    exec xvfb-run -a -s "-screen 0 1280x1024x24" \
        env TAVRELO_E2E_PANTALLA=1 bash "$(realpath "$0")" "$programa"
fi

dir=$(mktemp -d /tmp/tavrelo-e2e-XXXXXX)
archivo="$dir/salida.txt"
pid_wm=""
pid_app=""
paso="start"

terminar() {
    local rc=$?
    if [[ $rc -ne 0 ]]; then
        echo "e2e: FAILED during: $paso" >&2
        import -window root "$dir/fallo.png" 2>/dev/null &&
            echo "e2e: screenshot kept in $dir/fallo.png" >&2
    fi
    if [[ -n "$pid_app" ]] && kill -0 "$pid_app" 2>/dev/null; then kill "$pid_app" || true; fi
    if [[ -n "$pid_wm" ]] && kill -0 "$pid_wm" 2>/dev/null; then kill "$pid_wm" || true; fi
    if [[ $rc -eq 0 && -z "${TAVRELO_E2E_CAPTURAS:-}" ]]; then rm -rf "$dir"; fi
    exit $rc
}
trap terminar EXIT

fallar() {
    echo "e2e: $*" >&2
    exit 1
}

hacer() {
    paso="$*"
    echo "e2e: $paso"
}

capturar() {
    if [[ -n "${TAVRELO_E2E_CAPTURAS:-}" ]]; then
        sleep 0.5
        import -window root "$dir/$1.png"
        echo "e2e: screenshot $dir/$1.png"
    fi
}

# Waits up to 15 s for a visible window whose title matches the regular
# expression; prints its id.
esperar_ventana() {
    local titulo=$1 id
    for _ in $(seq 150); do
        id=$(xdotool search --onlyvisible --name "$titulo" 2>/dev/null | tail -n 1 || true)
        if [[ -n "$id" ]]; then
            echo "$id"
            return 0
        fi
        sleep 0.1
    done
    fallar "no window titled /$titulo/ appeared"
}

# Waits up to 15 s until no visible window matches.
esperar_cierre() {
    local titulo=$1
    for _ in $(seq 150); do
        if ! xdotool search --onlyvisible --name "$titulo" >/dev/null 2>&1; then
            return 0
        fi
        sleep 0.1
    done
    fallar "the window titled /$titulo/ did not go away"
}

# Brings a window to the front with the keyboard focus, then gives the
# toolkit a moment to settle the focus inside it.
activar() {
    xdotool windowactivate "$1" 2>/dev/null || xdotool windowfocus "$1"
    sleep 0.6
}

teclas() {
    xdotool key --clearmodifiers --delay 80 "$@"
    sleep 0.3
}

escribir() {
    xdotool type --clearmodifiers --delay 40 "$1"
    sleep 0.3
}

# Signs in through the sign-in window, whose DNI field has the focus.
ingresar() {
    local id
    id=$(esperar_ventana '^Tavrelo$')
    activar "$id"
    escribir "$1"
    teclas Tab
    escribir "$2"
    capturar "ingreso-$1"
    teclas Return
}

# Prints the id of the program's visible message box, if one is shown. Its
# caption is "Message", which this toolkit leaves out of the title bar.
buscar_mensaje() {
    local id nombre
    for id in $(xdotool search --onlyvisible --pid "$pid_app" 2>/dev/null || true); do
        nombre=$(xdotool getwindowname "$id" 2>/dev/null || echo "?")
        if [[ -z "$nombre" || "$nombre" == "Message" ]]; then
            echo "$id"
            return 0
        fi
    done
    return 0
}

# Answers the program's message box with its default button, OK.
aceptar_mensaje() {
    local id=""
    for _ in $(seq 150); do
        id=$(buscar_mensaje)
        [[ -n "$id" ]] && break
        sleep 0.1
    done
    [[ -n "$id" ]] || fallar "no message box appeared"
    activar "$id"
    capturar "mensaje-$1"
    teclas Return
    for _ in $(seq 150); do
        [[ -z "$(buscar_mensaje)" ]] && return 0
        sleep 0.1
    done
    fallar "the message box did not go away"
}

hacer "starting openbox"
openbox --sm-disable >/dev/null 2>&1 &
pid_wm=$!
# Only a window manager answers the desktop query.
gestor_listo() { xdotool get_desktop >/dev/null 2>&1; }
for _ in $(seq 100); do
    gestor_listo && break
    sleep 0.1
done
gestor_listo || fallar "openbox did not start"

hacer "starting $programa in $dir"
cd "$dir"
"$programa" &
pid_app=$!

hacer "administrator signs in"
ingresar 1 admin
admin=$(esperar_ventana '^Sistema de Tavrelo \(ADMIN')
activar "$admin"
capturar administracion

# The focus starts on "Alta de usuario..."; the buttons follow in this order:
# Alta, Lista 1, Lista 2, Salida 1, Salida 2, Cerrar la aplicación, Volver.
hacer "administrator opens Alta de usuario..."
teclas space
ventana=$(esperar_ventana '^Alta de usuario$')
activar "$ventana"
escribir 735
teclas Tab
escribir "Empleado Uno"
teclas Tab
escribir uno
capturar alta
teclas Return
esperar_cierre '^Alta de usuario$'
aceptar_mensaje alta

hacer "administrator goes back to the sign-in window"
activar "$admin"
teclas Tab Tab Tab Tab Tab Tab space
esperar_cierre '^Sistema de Tavrelo \(ADMIN'

hacer "the new user signs in and records an arrival"
ingresar 735 uno
ventana=$(esperar_ventana '^Asistencia$')
activar "$ventana"
# The type choice has the focus with "Ingreso" chosen; the justification follows.
teclas Tab
escribir "Turno de mañana"
capturar asistencia
teclas Return
esperar_cierre '^Asistencia$'
sleep 0.5
[[ -z "$(buscar_mensaje)" ]] ||
    fallar "a message box followed the attendance window: the justification's keys reached" \
        "the sign-in window, so the attendance window did not open with the focus on its type choice"

hacer "administrator exports through Salida a archivo... [Opción 1]"
ingresar 1 admin
admin=$(esperar_ventana '^Sistema de Tavrelo \(ADMIN')
activar "$admin"
teclas Tab Tab Tab space
ventana=$(esperar_ventana '^Archivo de destino$')
activar "$ventana"
teclas ctrl+a
escribir "$archivo"
capturar ruta
teclas Return
esperar_cierre '^Archivo de destino$'
aceptar_mensaje exportar
[[ -f "$archivo" ]] || fallar "no file at $archivo"

hacer "administrator closes the application"
activar "$admin"
teclas Tab Tab space
ventana=$(esperar_ventana '^Sistema de Tavrelo$')
activar "$ventana"
capturar confirmar
teclas Return

hacer "waiting for the program to end"
for _ in $(seq 150); do
    kill -0 "$pid_app" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$pid_app" 2>/dev/null && fallar "the program is still running"
set +e
wait "$pid_app"
estado=$?
set -e
pid_app=""
[[ $estado -eq 0 ]] || fallar "the program ended with status $estado"

hacer "checking $archivo"
# The built-in account, then the user with one arrival; every line ends CR LF.
printf 'DNI: 1\r\nNombre completo: Administrador\r\nPassword: ********\r\nAdministrador: 1\r\nCantidad de eventos: 0\r\nEventos:\r\n\r\n[Esta persona no posee eventos]\r\n\r\n' >"$dir/cabeza"
printf 'DNI: 735\r\nNombre completo: Empleado Uno\r\nPassword: ********\r\nAdministrador: 0\r\nCantidad de eventos: 1\r\nEventos:\r\n\r\nHora: ' >>"$dir/cabeza"
printf '\r\nTipo: Ingreso\r\nJustificaci\xf3n: Turno de ma\xf1ana\r\n\r\n\r\n' >"$dir/cola"
cabeza=$(stat -c %s "$dir/cabeza")
cola=$(stat -c %s "$dir/cola")
tamano=$(stat -c %s "$archivo")
[[ $tamano -eq $((cabeza + 19 + cola)) ]] ||
    fallar "the file has $tamano bytes, expected $((cabeza + 19 + cola))"
head -c "$cabeza" "$archivo" | cmp -s - "$dir/cabeza" ||
    fallar "the file does not start with the two blocks as expected"
tail -c "$cola" "$archivo" | cmp -s - "$dir/cola" ||
    fallar "the file does not end with the arrival and its justification"
hora=$(head -c $((cabeza + 19)) "$archivo" | tail -c 19)
[[ $hora =~ ^[0-3][0-9]/[01][0-9]/20[0-9][0-9]\ [0-2][0-9]:[0-5][0-9]:[0-5][0-9]$ ]] ||
    fallar "the time stamp '$hora' is not DD/MM/YYYY HH:MM:SS"
echo "e2e: the file holds the user's block with the arrival at $hora"
echo "e2e: passed"
