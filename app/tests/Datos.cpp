/*
 * Builds the values that the tests type and compare against: the administrator's DNI and password
 * from the build's settings, and times computed in a fixed time zone.
 */
#include "Datos.h"

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iterator>

#include "Ajustes.h"

wxString dniAdministrador()
{
    return wxString::Format(wxT("%d"), ajusteDniAdministrador());
}

wxString passwordAdministrador()
{
    return wxString::FromUTF8(ajustePasswordAdministrador());
}

void horaUniversal()
{
    // Once TZ is set and tzset has run, mktime in horaLocal reads its fields as UTC.
    setenv("TZ", "UTC0", 1);
    tzset();
}

int32_t horaLocal(int dia, int mes, int anio, int h, int m, int s)
{
    std::tm t = {};
    t.tm_mday = dia;
    t.tm_mon = mes - 1;
    t.tm_year = anio - 1900;
    t.tm_hour = h;
    t.tm_min = m;
    t.tm_sec = s;
    t.tm_isdst = -1;
    return static_cast<int32_t>(std::mktime(&t));
}

std::string leerArchivo(const std::filesystem::path& ruta)
{
    std::ifstream f(ruta, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}
