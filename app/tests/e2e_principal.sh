#!/usr/bin/env bash
# Drives the real program from outside, in an X server and under a window
# manager of its own: start-up with arguments it must ignore, a close request
# that the sign-in window must survive, sign-in as the built-in administrator,
# and shut-down through "Cerrar la aplicación", answered No once and then Yes.
#
#   bash e2e_principal.sh PATH_OF_TAVRELO
set -euo pipefail
# xdotool reads the texts it types in the locale's encoding.
export LC_ALL=C.UTF-8

programa=${1:?usage: e2e_principal.sh PATH_OF_TAVRELO}

if [[ -z "${TAVRELO_E2E_PANTALLA:-}" ]]; then
    export TAVRELO_E2E_PANTALLA=1
    exec xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" "$programa"
fi

# The built-in administrator account of the default build settings.
DNI_ADMIN=1
PASSWORD_ADMIN=admin
TITULO_INGRESO="Tavrelo"
TITULO_ADMIN="Sistema de Tavrelo (ADMINISTRACIÓN)"
TITULO_PREGUNTA="Sistema de Tavrelo"

registro=$(mktemp -d)
pid_wm=""
pid=""

terminar() {
    if [[ -n "$pid" ]] && kill -0 "$pid" 2>/dev/null; then
        kill "$pid" 2>/dev/null || true
    fi
    if [[ -n "$pid_wm" ]] && kill -0 "$pid_wm" 2>/dev/null; then
        kill "$pid_wm" 2>/dev/null || true
    fi
    rm -rf "$registro"
}
trap terminar EXIT

paso() { echo "e2e: $*"; }

falla() {
    echo "e2e: FAILED: $*" >&2
    if [[ -s "$registro/tavrelo.log" ]]; then
        echo "e2e: output of the program:" >&2
        sed 's/^/    /' "$registro/tavrelo.log" >&2
    fi
    exit 1
}

# Runs a command every 0.2 s until it succeeds, for at most $1 seconds.
hasta() {
    local intentos=$(($1 * 5))
    shift
    while ! "$@"; do
        intentos=$((intentos - 1))
        ((intentos > 0)) || return 1
        sleep 0.2
    done
}

# The visible windows of the program whose title is exactly $1.
ventanas() {
    local w
    for w in $(xdotool search --onlyvisible --pid "$pid" --name . 2>/dev/null || true); do
        if [[ "$(xdotool getwindowname "$w" 2>/dev/null || true)" == "$1" ]]; then
            echo "$w"
        fi
    done
}

hay_ventana() { [[ -n "$(ventanas "$1")" ]]; }
no_hay_ventana() { [[ -z "$(ventanas "$1")" ]]; }
vive() { kill -0 "$pid" 2>/dev/null; }
termino() { ! vive; }
con_gestor() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

# Gives the keyboard to the window titled $1.
activar() {
    local w
    w=$(ventanas "$1" | head -n 1)
    [[ -n "$w" ]] || falla "no window titled \"$1\" to activate"
    timeout 5 xdotool windowactivate --sync "$w" >/dev/null 2>&1 ||
        falla "could not activate \"$1\""
    sleep 0.3
}

teclas() { timeout 5 xdotool key --clearmodifiers --delay 80 "$@"; sleep 0.3; }
escribir() { timeout 5 xdotool type --clearmodifiers --delay 80 "$1"; sleep 0.3; }

paso "X server on $DISPLAY; starting openbox"
openbox >"$registro/openbox.log" 2>&1 &
pid_wm=$!
hasta 10 con_gestor || falla "openbox did not start"

paso "starting $programa with arguments it must ignore: --help -x foo"
"$programa" --help -x foo >"$registro/tavrelo.log" 2>&1 &
pid=$!

paso "waiting for the window \"$TITULO_INGRESO\""
hasta 15 hay_ventana "$TITULO_INGRESO" || falla "no window titled \"$TITULO_INGRESO\" appeared"
vive || falla "the program ended on its own"
todas=$(xdotool search --onlyvisible --pid "$pid" --name . 2>/dev/null | wc -l || true)
[[ "$todas" -eq 1 ]] || falla "expected the sign-in window alone, found $todas windows"
if grep -qiE 'usage|unknown option' "$registro/tavrelo.log"; then
    falla "the program reacted to its arguments"
fi

paso "close request (Alt+F4) to the sign-in window: it must stay"
activar "$TITULO_INGRESO"
teclas alt+F4
sleep 1
vive || falla "the program ended on a close request"
hay_ventana "$TITULO_INGRESO" || falla "the sign-in window went away on a close request"

paso "signing in as DNI $DNI_ADMIN with Enter"
activar "$TITULO_INGRESO"
escribir "$DNI_ADMIN"
teclas Tab
escribir "$PASSWORD_ADMIN"
teclas Return

paso "waiting for the window \"$TITULO_ADMIN\""
hasta 10 hay_ventana "$TITULO_ADMIN" || falla "no window titled \"$TITULO_ADMIN\" appeared"

# The focus starts on the first button; "Cerrar la aplicación" is the sixth.
paso "pressing \"Cerrar la aplicación\" (Tab five times, then space), answering No"
activar "$TITULO_ADMIN"
teclas Tab Tab Tab Tab Tab space
hasta 10 hay_ventana "$TITULO_PREGUNTA" || falla "no question \"$TITULO_PREGUNTA\" appeared"
activar "$TITULO_PREGUNTA"
teclas alt+n
hasta 5 no_hay_ventana "$TITULO_PREGUNTA" || falla "the question did not close on No"
sleep 0.5
vive || falla "the program ended on No"
hay_ventana "$TITULO_ADMIN" || falla "the administration window went away on No"
hay_ventana "$TITULO_INGRESO" || falla "the sign-in window went away on No"

paso "pressing \"Cerrar la aplicación\" again, answering Yes"
activar "$TITULO_ADMIN"
teclas space
hasta 10 hay_ventana "$TITULO_PREGUNTA" || falla "the question was not asked again"
activar "$TITULO_PREGUNTA"
teclas alt+y

paso "waiting for the program to end"
hasta 10 termino || falla "the program was still running 10 s after Yes"
estado=0
wait "$pid" || estado=$?
[[ "$estado" -eq 0 ]] || falla "the program ended with exit status $estado"
for titulo in "$TITULO_INGRESO" "$TITULO_ADMIN" "$TITULO_PREGUNTA"; do
    restos=$(xdotool search --name "^${titulo//[()]/.}\$" 2>/dev/null || true)
    [[ -z "$restos" ]] || falla "a window titled \"$titulo\" was left behind"
done

paso "passed: the program ended with exit status 0 and left no window"
