#!/usr/bin/env bash
# The whole program from outside: the administrator registers a user, the
# user records an arrival, the administrator exports the register and closes
# the application. Usage: e2e_completo.sh PATH_OF_TAVRELO ADMIN_DNI ADMIN_PASSWORD_HEX
# With TAVRELO_E2E_CAPTURAS=1 a screenshot of every step stays in the temp dir.
source "$(dirname "$(realpath "$0")")/e2e_comun.sh"

archivo="$dir/salida.txt"
iniciar_gestor
iniciar_programa

paso "administrator signs in"
ingresar "$DNI_ADMIN" "$PASSWORD_ADMIN"
esperar_ventana "$TITULO_ADMIN"
activar "$TITULO_ADMIN"
capturar administracion

# The focus starts on "Alta de usuario..."; the buttons follow in this order:
# Alta, Lista 1, Lista 2, Salida 1, Salida 2, Cerrar la aplicación, Volver.
paso "administrator opens Alta de usuario..."
rellenar_alta 735 "Empleado Uno" uno
capturar alta
aceptar_alta

paso "administrator goes back to the sign-in window"
activar "$TITULO_ADMIN"
teclas Tab Tab Tab Tab Tab Tab space
esperar_cierre "$TITULO_ADMIN"

paso "the new user signs in and records an arrival"
ingresar 735 uno
esperar_ventana "Asistencia"
activar "Asistencia"
# The type choice has the focus with "Ingreso" chosen; the justification follows.
teclas Tab
escribir "Turno de mañana"
capturar asistencia
teclas Return
esperar_cierre "Asistencia"
sleep 0.5
no_hay_mensaje ||
    falla "a message box followed the attendance window: the justification's keys reached" \
        "the sign-in window, so the attendance window did not open with the focus on its type choice"

paso "administrator exports through Salida a archivo... [Opción 1]"
ingresar "$DNI_ADMIN" "$PASSWORD_ADMIN"
esperar_ventana "$TITULO_ADMIN"
activar "$TITULO_ADMIN"
teclas Tab Tab Tab space
esperar_ventana "Archivo de destino"
activar "Archivo de destino"
teclas ctrl+a
escribir "$archivo"
capturar ruta
teclas Return
esperar_cierre "Archivo de destino"
aceptar_mensaje exportar
[[ -f "$archivo" ]] || falla "no file at $archivo"

paso "administrator closes the application"
activar "$TITULO_ADMIN"
teclas Tab Tab space
esperar_ventana "Sistema de Tavrelo"
activar "Sistema de Tavrelo"
capturar confirmar
teclas Return

esperar_fin

paso "checking $archivo"
# The built-in account, then the user with one arrival; every line ends CR LF.
printf 'DNI: %s\r\nNombre completo: Administrador\r\nPassword: ********\r\nAdministrador: 1\r\nCantidad de eventos: 0\r\nEventos:\r\n\r\n[Esta persona no posee eventos]\r\n\r\n' "$DNI_ADMIN" >"$dir/cabeza"
printf 'DNI: 735\r\nNombre completo: Empleado Uno\r\nPassword: ********\r\nAdministrador: 0\r\nCantidad de eventos: 1\r\nEventos:\r\n\r\nHora: ' >>"$dir/cabeza"
printf '\r\nTipo: Ingreso\r\nJustificaci\xf3n: Turno de ma\xf1ana\r\n\r\n\r\n' >"$dir/cola"
cabeza=$(stat -c %s "$dir/cabeza")
cola=$(stat -c %s "$dir/cola")
tamano=$(stat -c %s "$archivo")
[[ $tamano -eq $((cabeza + 19 + cola)) ]] ||
    falla "the file has $tamano bytes, expected $((cabeza + 19 + cola))"
head -c "$cabeza" "$archivo" | cmp -s - "$dir/cabeza" ||
    falla "the file does not start with the two blocks as expected"
tail -c "$cola" "$archivo" | cmp -s - "$dir/cola" ||
    falla "the file does not end with the arrival and its justification"
hora=$(head -c $((cabeza + 19)) "$archivo" | tail -c 19)
[[ $hora =~ ^[0-3][0-9]/[01][0-9]/20[0-9][0-9]\ [0-2][0-9]:[0-5][0-9]:[0-5][0-9]$ ]] ||
    falla "the time stamp '$hora' is not DD/MM/YYYY HH:MM:SS"
echo "e2e: the file holds the user's block with the arrival at $hora"
echo "e2e: passed"
