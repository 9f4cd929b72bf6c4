#!/usr/bin/env bash
# Drives the real program from outside, in an X server and under a window
# manager of its own: start-up with arguments it must ignore, a close request
# that the sign-in window must survive, sign-in as the built-in administrator,
# and shut-down through "Cerrar la aplicación", answered No once and then Yes.
#
#   bash e2e_principal.sh PATH_OF_TAVRELO ADMIN_DNI ADMIN_PASSWORD_HEX
source "$(dirname "$(realpath "$0")")/e2e_comun.sh"


iniciar_gestor
iniciar_programa --help -x foo

paso "waiting for the window \"$TITULO_INGRESO\""
esperar_ventana "$TITULO_INGRESO"
vive || falla "the program ended on its own"
todas=$(xdotool search --onlyvisible --pid "$pid" --name . 2>/dev/null | wc -l || true)
[[ "$todas" -eq 1 ]] || falla "expected the sign-in window alone, found $todas windows"
if grep -qiE 'usage|unknown option' "$dir/tavrelo.log"; then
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
esperar_ventana "$TITULO_ADMIN"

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

esperar_fin
for titulo in "$TITULO_INGRESO" "$TITULO_ADMIN" "$TITULO_PREGUNTA"; do
    restos=$(xdotool search --name "^${titulo//[()]/.}\$" 2>/dev/null || true)
    [[ -z "$restos" ]] || falla "a window titled \"$titulo\" was left behind"
done

paso "passed: the program ended with exit status 0 and left no window"
