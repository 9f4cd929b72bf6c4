#ifndef TAVRELO_LISTAUSUARIOS_H
#define TAVRELO_LISTAUSUARIOS_H

#include <cstdint>

#include "Lista.h"
#include "Usuario.h"

// The register. Element 0 is the built-in administrator account; DNIs are
// not unique, and a lookup finds only the first user with a given DNI.
class ListaUsuarios : public Lista<Usuario>
{
public:
    ListaUsuarios(int32_t dniAdministrador, const char* passwordAdministrador);

    // The register keeps ownership; null when no user has that DNI.
    Usuario* buscarPorDNI(int32_t dni);
};

#endif
