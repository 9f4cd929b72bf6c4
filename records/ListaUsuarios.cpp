/*
 * Builds the register with one administrator account from the given DNI and password, and looks
 * users up by DNI in a linear scan from index 0.
 */
#include "ListaUsuarios.h"

ListaUsuarios::ListaUsuarios(int32_t dniAdministrador, const char* passwordAdministrador)
{
    Usuario administrador;
    administrador.nombre = "Administrador";
    administrador.dni = dniAdministrador;
    administrador.password = passwordAdministrador;
    administrador.administrador = true;
    // Out of memory the register simply starts empty.
    agregar(administrador);
}

Usuario* ListaUsuarios::buscarPorDNI(int32_t dni)
{
    for (int32_t i = 0; i < cantidad; ++i) {
        Usuario* usuario = obtener(i);
        if (usuario != nullptr && usuario->dni == dni) {
            return usuario;
        }
    }
    return nullptr;
}
