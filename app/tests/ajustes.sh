#!/usr/bin/env bash
# The administrator password setting: each row configures a scratch build
# with one value and compiles the settings alone; the build must refuse the
# value, naming the setting and the reason, or accept it.
#   bash ajustes.sh SOURCE_DIR
set -uo pipefail
fuente=$(realpath "$1")
trabajo=$(mktemp -d)
trap 'rm -rf "$trabajo"' EXIT

# value | expected: "ok" or the reason the build gives
filas=(
    "admin|ok"
    "clave ñ€|ok"
    'a"b\c;d$e `x` %s|ok'
    "|is empty"
    "$(printf 'clave\xf1')|is not valid UTF-8"
    "$(printf 'clave\xc0\x80')|is not valid UTF-8"
    "$(printf 'clave\xed\xa0\x80')|is not valid UTF-8"
    "clave→|cannot represent"
    "$(printf 'clave\xf0\x9f\x98\x80')|cannot represent"
)

probar() {
    local n=$1 valor=${2%|*} esperado=${2##*|}
    local dir="$trabajo/$n" salida
    salida=$({ cmake -S "$fuente" -B "$dir" -DTAVRELO_TESTS=OFF "-DTAVRELO_ADMIN_PASSWORD=$valor" &&
        cmake --build "$dir" --target tavrelo_ajustes; } 2>&1)
    local estado=$?
    local visto
    visto=$(printf '%q' "$valor")
    if [[ $esperado == ok ]]; then
        if [[ $estado -ne 0 ]]; then
            echo "FAIL: $visto was refused:"; echo "$salida" | grep -m3 -i 'error' ; return 1
        fi
        # The bytes in the program are the setting's, unchanged.
        local hex
        hex=$(printf '%s' "$valor" | od -An -tx1 | tr -d ' \n')
        local compilado
        compilado=$(grep -o 'password\[\] = {.*}' "$dir/app/Ajustes.cpp" | grep -o 'x[0-9a-f][0-9a-f]' | tr -d 'x\n')
        if [[ "$compilado" != "$hex" ]]; then
            echo "FAIL: $visto did not reach the program byte for byte"; return 1
        fi
    elif [[ $estado -eq 0 ]]; then
        echo "FAIL: $visto was accepted; expected it refused because it $esperado"; return 1
    elif ! grep -q "TAVRELO_ADMIN_PASSWORD.*$esperado" <<<"$salida"; then
        echo "FAIL: $visto was refused without naming the setting and \"$esperado\":"
        echo "$salida" | grep -m3 -i 'error'; return 1
    fi
    echo "ok: $visto -> $esperado"
}

fallos=0
pids=()
for i in "${!filas[@]}"; do
    probar "$i" "${filas[$i]}" >"$trabajo/resultado-$i" 2>&1 &
    pids+=($!)
done
for i in "${!pids[@]}"; do
    wait "${pids[$i]}" || fallos=$((fallos + 1))
    cat "$trabajo/resultado-$i"
done
echo "$((${#filas[@]} - fallos)) passed, $fallos failed"
[[ $fallos -eq 0 ]]
