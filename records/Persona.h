/*
 * A name plus a signed 32-bit DNI, empty and zero by default.
 */
#ifndef TAVRELO_PERSONA_H
#define TAVRELO_PERSONA_H

#include <cstdint>

#include "Cadena.h"

class Persona
{
public:
    Cadena nombre;
    int32_t dni;

    Persona() : nombre(), dni(0) {}
};

#endif
