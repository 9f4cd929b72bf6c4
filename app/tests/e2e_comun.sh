# What the end-to-end scripts share: a private X server with a window manager,
# the program started in a temporary directory, bounded waits, and keys typed
# through xdotool. Sourced by a script whose arguments are the program and
# the built-in administrator account it was built with: its DNI and its
# password as hexadecimal UTF-8 bytes.
set -euo pipefail
# xdotool reads the texts it types in the locale's encoding.
export LC_ALL=C.UTF-8

if [[ $# -lt 3 || ! -x "$1" ]]; then
    echo "usage: $0 PATH_OF_TAVRELO ADMIN_DNI ADMIN_PASSWORD_HEX" >&2
    exit 2
fi
programa=$(realpath "$1")
DNI_ADMIN=$2
PASSWORD_ADMIN=$(printf '%b' "$(sed 's/../\\x&/g' <<<"$3")")

# A display of its own, 1280x1024 unless TAVRELO_E2E_RESOLUCION says
# otherwise: the script runs again inside xvfb-run.
if [[ -z "${TAVRELO_E2E_PANTALLA:-}" ]]; then
    exec xvfb-run -a -s "-screen 0 ${TAVRELO_E2E_RESOLUCION:-1280x1024}x24" \
        env TAVRELO_E2E_PANTALLA=1 bash "$(realpath "$0")" "$programa" "$2" "$3"
fi

TITULO_INGRESO="Tavrelo"
TITULO_ADMIN="Sistema de Tavrelo (ADMINISTRACIÓN)"
TITULO_PREGUNTA="Sistema de Tavrelo"

dir=$(mktemp -d "${TMPDIR:-/tmp}/tavrelo-e2e-XXXXXX")
pid=""
pid_wm=""
paso_actual="start"

paso() {
    paso_actual="$*"
    echo "e2e: $paso_actual"
}

falla() {
    echo "e2e: FAILED: $*" >&2
    exit 1
}

# On failure: the step, a screenshot and what the program printed. Always:
# nothing of the program or the window manager left running.
terminar() {
    local rc=$?
    if [[ $rc -ne 0 ]]; then
        echo "e2e: FAILED during: $paso_actual" >&2
        import -window root "$dir/fallo.png" 2>/dev/null &&
            echo "e2e: screenshot kept in $dir/fallo.png" >&2
        if [[ -s "$dir/tavrelo.log" ]]; then
            echo "e2e: output of the program:" >&2
            sed 's/^/    /' "$dir/tavrelo.log" >&2
        fi
    fi
    if [[ -n "$pid" ]] && kill -0 "$pid" 2>/dev/null; then kill "$pid" || true; fi
    if [[ -n "$pid_wm" ]] && kill -0 "$pid_wm" 2>/dev/null; then kill "$pid_wm" || true; fi
    if [[ $rc -eq 0 && -z "${TAVRELO_E2E_CAPTURAS:-}" ]]; then rm -rf "$dir"; fi
    exit $rc
}
trap terminar EXIT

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

# Waits up to 15 s for the window titled $1.
esperar_ventana() {
    hasta 15 hay_ventana "$1" || falla "no window titled \"$1\" appeared"
}

# Waits up to 15 s until the window titled $1 is gone.
esperar_cierre() {
    hasta 15 no_hay_ventana "$1" || falla "the window titled \"$1\" did not go away"
}

# Gives the keyboard to the window $1 (a window id), then lets the toolkit
# settle the focus inside it.
activar_id() {
    timeout 5 xdotool windowactivate --sync "$1" >/dev/null 2>&1 ||
        timeout 5 xdotool windowfocus "$1" >/dev/null 2>&1 ||
        falla "could not activate window $1"
    sleep 0.5
}

# Gives the keyboard to the window titled $1.
activar() {
    local w
    w=$(ventanas "$1" | head -n 1)
    [[ -n "$w" ]] || falla "no window titled \"$1\" to activate"
    activar_id "$w"
}

teclas() { timeout 5 xdotool key --clearmodifiers --delay 80 "$@"; sleep 0.3; }
escribir() { timeout 10 xdotool type --clearmodifiers --delay 60 -- "$1"; sleep 0.3; }

# Signs in through the sign-in window, whose DNI field has the focus.
ingresar() {
    esperar_ventana "$TITULO_INGRESO"
    activar "$TITULO_INGRESO"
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
    for id in $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null || true); do
        nombre=$(xdotool getwindowname "$id" 2>/dev/null || echo "?")
        if [[ -z "$nombre" || "$nombre" == "Message" ]]; then
            echo "$id"
            return 0
        fi
    done
    return 0
}

hay_mensaje() { [[ -n "$(buscar_mensaje)" ]]; }
no_hay_mensaje() { ! hay_mensaje; }

# Answers the program's message box with its default button, OK.
aceptar_mensaje() {
    hasta 15 hay_mensaje || falla "no message box appeared"
    activar_id "$(buscar_mensaje)"
    capturar "mensaje-$1"
    teclas Return
    hasta 15 no_hay_mensaje || falla "the message box did not go away"
}

# From the administration window, with the focus on "Alta de usuario...":
# opens the add-user window and fills in the DNI, the name and the password.
rellenar_alta() {
    teclas space
    esperar_ventana "Alta de usuario"
    activar "Alta de usuario"
    escribir "$1"
    teclas Tab
    escribir "$2"
    teclas Tab
    escribir "$3"
}

# Accepts the add-user window, then its confirmation.
aceptar_alta() {
    teclas Return
    esperar_cierre "Alta de usuario"
    aceptar_mensaje alta
}

# A screenshot of the step, kept with TAVRELO_E2E_CAPTURAS=1.
capturar() {
    if [[ -n "${TAVRELO_E2E_CAPTURAS:-}" ]]; then
        sleep 0.5
        import -window root "$dir/$1.png"
        echo "e2e: screenshot $dir/$1.png"
    fi
}

# Only a window manager answers for its check window on the root.
con_gestor() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

iniciar_gestor() {
    paso "X server on $DISPLAY; starting openbox"
    openbox --sm-disable >"$dir/openbox.log" 2>&1 &
    pid_wm=$!
    hasta 10 con_gestor || falla "openbox did not start"
}

# Starts the program with the given arguments, in the temporary directory,
# with its output in tavrelo.log there.
iniciar_programa() {
    paso "starting $programa $* in $dir"
    cd "$dir"
    "$programa" "$@" >"$dir/tavrelo.log" 2>&1 &
    pid=$!
}

# Waits up to 15 s for the program to end; it must end with status 0, and
# without a warning from the toolkit (a control too small for its text, ...).
esperar_fin() {
    paso "waiting for the program to end"
    hasta 15 termino || falla "the program was still running 15 s later"
    local estado=0
    wait "$pid" || estado=$?
    pid=""
    [[ "$estado" -eq 0 ]] || falla "the program ended with exit status $estado"
    if grep -qE 'Gtk-(CRITICAL|WARNING)' "$dir/tavrelo.log"; then
        falla "the toolkit warned while the program ran"
    fi
}
