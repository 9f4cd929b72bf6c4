#ifndef TAVRELO_TESTS_REGISTROS_PRUEBA_H
#define TAVRELO_TESTS_REGISTROS_PRUEBA_H

// Records built in one call, for the tests of the records and of the windows.

#include <cstdint>

#include "Evento.h"
#include "Usuario.h"

inline Usuario nuevoUsuario(int32_t dni, const char* nombre, const char* password,
                            bool admin = false)
{
    Usuario u;
    u.dni = dni;
    u.nombre = nombre;
    u.password = password;
    u.administrador = admin;
    return u;
}

inline Evento nuevoEvento(int32_t hora, int32_t tipo, const char* justificacion)
{
    Evento e;
    e.hora = hora;
    e.tipo = tipo;
    e.justificacion = justificacion;
    return e;
}

#endif
