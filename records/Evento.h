#ifndef TAVRELO_EVENTO_H
#define TAVRELO_EVENTO_H

#include <cstdint>

#include "Cadena.h"

// One attendance event. Type codes: 1 Ingreso, 2 Salida, 3 Salida a almorzar,
// 4 Vuelta de almorzar; any other code has no label.
class Evento
{
public:
    int32_t hora; // seconds since 1970-01-01 00:00:00 UTC
    int32_t tipo;
    Cadena justificacion;

    Evento();

    // A static text; "" for an unknown code.
    const char* getTipoTexto() const;
};

#endif
