#ifndef TAVRELO_FORMATO_H
#define TAVRELO_FORMATO_H

#include <cstdint>
#include <ctime>
#include <ostream>

#include "Evento.h"
#include "Lista.h"
#include "Persona.h"
#include "Usuario.h"

// Text rendering of the register, shared by the export file and the on-screen
// listing. Lines end with std::endl, so each line is flushed as it ends: the
// export relies on that to send the file its text line by line. The streams
// are never tested. A person and a user are written from copies of their
// own, taken by value, as the register format's writers always were.

// Local time as DD/MM/YYYY HH:MM:SS; "00/00/0000 00:00:00" when the C library
// cannot convert the value. Leaves the fill as it was and the width 0.
std::ostream& escribirFechaHora(std::ostream& os, time_t hora);

std::ostream& operator<<(std::ostream& os, const Evento& evento);
std::ostream& operator<<(std::ostream& os, Persona persona);
std::ostream& operator<<(std::ostream& os, Usuario usuario);

// Every element followed by an empty line; an empty list writes nothing.
template <class T>
std::ostream& operator<<(std::ostream& os, Lista<T>& lista)
{
    for (int32_t i = 0; i < lista.cantidad; ++i) {
        T* elemento = lista.obtener(i);
        if (elemento == nullptr) {
            continue;
        }
        os << *elemento << std::endl;
    }
    return os;
}

#endif
