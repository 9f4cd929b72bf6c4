#ifndef TAVRELO_DATOS_H
#define TAVRELO_DATOS_H

// What the tests put into a register, and what they read back.

#include <wx/string.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "registros_prueba.h"

// The built-in administrator account of this build, as it is typed.
wxString dniAdministrador();
wxString passwordAdministrador();

// Local time is UTC, so that written hours do not depend on the machine.
void horaUniversal();

// Seconds since the epoch of a local date and time (`mes` from 1).
int32_t horaLocal(int dia, int mes, int anio, int h, int m, int s);

// A file's bytes; empty when it cannot be read.
std::string leerArchivo(const std::filesystem::path& ruta);

#endif
