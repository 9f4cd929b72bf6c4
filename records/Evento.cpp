/*
 * Gives an event a zero hour and type with an empty justification, and maps type codes to fixed
 * Spanish labels.
 */
#include "Evento.h"

Evento::Evento() : hora(0), tipo(0), justificacion()
{
}

const char* Evento::getTipoTexto() const
{
    switch (tipo) {
    case 1:
        return "Ingreso";
    case 2:
        return "Salida";
    case 3:
        return "Salida a almorzar";
    case 4:
        return "Vuelta de almorzar";
    default:
        return "";
    }
}
