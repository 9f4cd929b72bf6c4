/*
 * Builds an event from its three fields in one expression, for use in test tables.
 */
#ifndef TAVRELO_TESTS_AYUDAS_H
#define TAVRELO_TESTS_AYUDAS_H

#include <cstdint>

#include "Evento.h"

inline Evento evento(int32_t hora, int32_t tipo, const char* justificacion) {
    Evento e;
    e.hora = hora;
    e.tipo = tipo;
    e.justificacion = justificacion;
    return e;
}

#endif
