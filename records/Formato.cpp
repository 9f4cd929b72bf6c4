/*
 * Renders dates, events, people and users as the register's text lines. The date is written field
 * by field, each field through its own localtime call with a fixed width and zero fill. Users
 * reuse the person writer, and the list writer writes their events.
 */
#include "Formato.h"

#include <iomanip>

namespace {

// localtime's result lives in storage shared by the whole process, so each
// field is read straight after its own conversion.
int campoLocal(time_t hora, int std::tm::*campo, int desplazamiento)
{
    const std::tm* local = std::localtime(&hora);
    // On a null result the offset is skipped, so a failed conversion gives 0 even for the month
    // and the year.
    return local != nullptr ? local->*campo + desplazamiento : 0;
}

void escribirCampo(std::ostream& os, time_t hora, int std::tm::*campo, int desplazamiento,
                   int ancho)
{
    os << std::setw(ancho) << campoLocal(hora, campo, desplazamiento);
}

} // namespace

std::ostream& escribirFechaHora(std::ostream& os, time_t hora)
{
    // fill hands back the old character, which is put back at the end; each setw lapses after one
    // number.
    const char relleno = os.fill('0');
    escribirCampo(os, hora, &std::tm::tm_mday, 0, 2);
    os << '/';
    escribirCampo(os, hora, &std::tm::tm_mon, 1, 2);
    os << '/';
    // tm_year counts from 1900: 109 plus 1900 writes 2009.
    escribirCampo(os, hora, &std::tm::tm_year, 1900, 4);
    os << ' ';
    escribirCampo(os, hora, &std::tm::tm_hour, 0, 2);
    os << ':';
    escribirCampo(os, hora, &std::tm::tm_min, 0, 2);
    os << ':';
    escribirCampo(os, hora, &std::tm::tm_sec, 0, 2);
    os.fill(relleno);
    return os;
}

std::ostream& operator<<(std::ostream& os, const Evento& evento)
{
    os << "Hora: ";
    escribirFechaHora(os, evento.hora) << std::endl;
    os << "Tipo: " << evento.getTipoTexto() << std::endl;
    os << "Justificaci\xF3n: " << evento.justificacion << std::endl;
    return os;
}

std::ostream& operator<<(std::ostream& os, Persona persona)
{
    os << "DNI: " << static_cast<long>(persona.dni) << std::endl;
    os << "Nombre completo: " << persona.nombre << std::endl;
    return os;
}

std::ostream& operator<<(std::ostream& os, Usuario usuario)
{
    // The by-value copy is not const, which lets usuario.eventos bind to the list writer's
    // non-const reference further down.
    os << static_cast<const Persona&>(usuario);
    // The password itself is never written.
    os << "Password: "
       << "********" << std::endl;
    // Without boolalpha the flag prints as 1 or 0.
    os << "Administrador: " << usuario.administrador << std::endl;
    os << "Cantidad de eventos: " << usuario.eventos.cantidad << std::endl;
    os << "Eventos:" << std::endl;
    os << std::endl;
    if (usuario.eventos.cantidad != 0) {
        os << usuario.eventos;
    } else {
        os << "[Esta persona no posee eventos]" << std::endl;
    }
    return os;
}
