/*
 * A person with a password, an administrator flag and an event list; the implicit copy is deep
 * because each member copies deeply.
 */
#ifndef TAVRELO_USUARIO_H
#define TAVRELO_USUARIO_H

#include "Cadena.h"
#include "Evento.h"
#include "Lista.h"
#include "Persona.h"

class Usuario : public Persona
{
public:
    Cadena password;
    bool administrador;
    Lista<Evento> eventos; // in the order they were recorded

    Usuario() : Persona(), password(), administrador(false), eventos() {}
};

#endif
