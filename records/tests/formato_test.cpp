/*
 * Tests the text writers under fixed POSIX time zones. Each test starts in UTC through the
 * fixture, which saves the TZ variable and then restores or removes it afterwards. The cases cover
 * local-time conversion in zones east and west of UTC and a value localtime cannot convert. They
 * also cover fill and width handling, event labels and justifications, extreme DNIs, the masked
 * password, and the layout of a whole register with a non-ASCII justification.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <sstream>
#include <string>

#include "Formato.h"
#include "ListaUsuarios.h"
#include "registros_prueba.h"

namespace {

constexpr const char* kUtc = "UTC0";
// Central European rule: UTC+1 in winter, and UTC+2 from the last Sunday of March at 02:00 to the
// last Sunday of October at 03:00.
constexpr const char* kCet = "CET-1CEST,M3.5.0,M10.5.0/3";

// Sets a POSIX TZ string for one test and puts the old one back afterwards.
class Formato : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Copied into a string because the pointer getenv returns may not survive the setenv calls
        // that follow.
        const char* actual = std::getenv("TZ");
        habiaTz = actual != nullptr;
        if (habiaTz) {
            tzPrevia = actual;
        }
        zona(kUtc);
    }

    void TearDown() override
    {
        if (habiaTz) {
            setenv("TZ", tzPrevia.c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        // tzset makes localtime read the restored TZ; without it, the last test zone could stay in
        // effect.
        tzset();
    }

    static void zona(const char* tz)
    {
        setenv("TZ", tz, 1);
        tzset();
    }

    static std::string fecha(time_t hora)
    {
        std::ostringstream os;
        escribirFechaHora(os, hora);
        return os.str();
    }

    template <class T>
    static std::string texto(T& valor)
    {
        std::ostringstream os;
        os << valor;
        return os.str();
    }

private:
    bool habiaTz = false;
    std::string tzPrevia;
};

TEST_F(Formato, DateIsInLocalTime)
{
    // 1262304000 is midnight of 01/01/2010 in UTC, so CET shows 01:00 and the fixed zone three
    // hours west shows 21:00 the day before; -1 is the last second of 1969.
    const struct
    {
        const char* tz;
        time_t hora;
        const char* texto;
    } casos[] = {
        {kUtc, 1262304000, "01/01/2010 00:00:00"},
        {kUtc, 1236582303, "09/03/2009 07:05:03"},
        {kUtc, 1246780989, "05/07/2009 08:03:09"},
        {kUtc, -1, "31/12/1969 23:59:59"},
        {kCet, 1262304000, "01/01/2010 01:00:00"},
        {kCet, 1249286709, "03/08/2009 10:05:09"},
        {"<-03>3", 1262304000, "31/12/2009 21:00:00"},
        // Past what a struct tm can hold: localtime gives nothing.
        {kUtc, static_cast<time_t>(1e17), "00/00/0000 00:00:00"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(std::string(caso.tz) + " " + std::to_string(caso.hora));
        zona(caso.tz);
        EXPECT_EQ(fecha(caso.hora), caso.texto);
    }
}

TEST_F(Formato, DateIgnoresTheStreamsFillAndLeavesIt)
{
    std::ostringstream os;
    os.fill('*');
    // The date forces its own '0' fill for the numbers, then hands the '*' fill back.
    escribirFechaHora(os, 1236582303);
    EXPECT_EQ(os.str(), "09/03/2009 07:05:03");
    EXPECT_EQ(os.fill(), '*');
    EXPECT_EQ(os.width(), 0);
}

TEST_F(Formato, EventShowsItsHourTypeLabelAndJustification)
{
    const struct
    {
        int32_t tipo;
        const char* justificacion;
        const char* texto;
    } casos[] = {
        {3, "Dentista",
         "Hora: 01/01/2010 00:00:00\nTipo: Salida a almorzar\nJustificaci\xF3n: Dentista\n"},
        {0, "", "Hora: 01/01/2010 00:00:00\nTipo: \nJustificaci\xF3n: \n"},
        {5, nullptr, "Hora: 01/01/2010 00:00:00\nTipo: \nJustificaci\xF3n: \n"},
        {4, "uno\ndos",
         "Hora: 01/01/2010 00:00:00\nTipo: Vuelta de almorzar\nJustificaci\xF3n: uno\ndos\n"},
    };
    // Types 0 and 5 have no label, so "Tipo: " ends its line; a null justification gives the same
    // text as an empty one, and a newline inside one is written as is.
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.tipo);
        const Evento e = nuevoEvento(1262304000, caso.tipo, caso.justificacion);
        EXPECT_EQ(texto(e), caso.texto);
    }
}

TEST_F(Formato, PersonWithExtremeDnis)
{
    const struct
    {
        int32_t dni;
        const char* texto;
    } casos[] = {
        {-42, "DNI: -42\n"},
        {0, "DNI: 0\n"},
        {2147483647, "DNI: 2147483647\n"},
        {-2147483647 - 1, "DNI: -2147483648\n"},
    };
    // Each person has an empty name, so every expected text ends with an empty "Nombre completo"
    // line.
    for (const auto& caso : casos) {
        Persona p;
        p.dni = caso.dni;
        EXPECT_EQ(texto(p), std::string(caso.texto) + "Nombre completo: \n");
    }
}

TEST_F(Formato, UserWithoutEventsHidesThePassword)
{
    const struct
    {
        const char* password;
        bool administrador;
    } casos[] = {{"", true}, {nullptr, false}, {"una clave bastante larga", false}};
    // Whether the password is empty, null or long, it is masked with the same eight asterisks; the
    // flag prints as 1 or 0.
    for (const auto& caso : casos) {
        const Usuario u = nuevoUsuario(9, "Ana", caso.password, caso.administrador);
        EXPECT_EQ(texto(u), std::string("DNI: 9\n"
                                        "Nombre completo: Ana\n"
                                        "Password: ********\n"
                                        "Administrador: ") +
                                (caso.administrador ? "1" : "0") +
                                "\n"
                                "Cantidad de eventos: 0\n"
                                "Eventos:\n"
                                "\n"
                                "[Esta persona no posee eventos]\n");
    }
}

TEST_F(Formato, UserWithTwoEventsListsThemInOrder)
{
    Usuario u;
    u.dni = 1;
    u.eventos.agregar(nuevoEvento(1262304000, 1, "a"));
    u.eventos.agregar(nuevoEvento(1236582303, 2, "b"));
    // Events keep their insertion order, not time order: the 2010 event comes before the 2009 one,
    // and each is followed by an empty line.
    EXPECT_EQ(texto(u), "DNI: 1\n"
                        "Nombre completo: \n"
                        "Password: ********\n"
                        "Administrador: 0\n"
                        "Cantidad de eventos: 2\n"
                        "Eventos:\n"
                        "\n"
                        "Hora: 01/01/2010 00:00:00\n"
                        "Tipo: Ingreso\n"
                        "Justificaci\xF3n: a\n"
                        "\n"
                        "Hora: 09/03/2009 07:05:03\n"
                        "Tipo: Salida\n"
                        "Justificaci\xF3n: b\n"
                        "\n");
}

TEST_F(Formato, EmptyListWritesNothing)
{
    Lista<Evento> eventos;
    Lista<Usuario> usuarios;
    EXPECT_EQ(texto(eventos), "");
    EXPECT_EQ(texto(usuarios), "");
}

TEST_F(Formato, WholeRegisterIsWrittenInWindows1252)
{
    // The register starts with its administrator, so the employee becomes the second user.
    ListaUsuarios registro(12345678, "secreta");
    Usuario empleado = nuevoUsuario(735, "Empleado Uno", "clave");
    // Under the fixture's UTC, the hour that the date test shows as 10:05:09 in CET appears here
    // as 08:05:09.
    empleado.eventos.agregar(nuevoEvento(1249286709, 1, "Turno de ma\361ana"));
    registro.agregar(empleado);

    const std::string administrador = "DNI: 12345678\n"
                                      "Nombre completo: Administrador\n"
                                      "Password: ********\n"
                                      "Administrador: 1\n"
                                      "Cantidad de eventos: 0\n"
                                      "Eventos:\n"
                                      "\n"
                                      "[Esta persona no posee eventos]\n"
                                      "\n";
    const std::string usuario = "DNI: 735\n"
                                "Nombre completo: Empleado Uno\n"
                                "Password: ********\n"
                                "Administrador: 0\n"
                                "Cantidad de eventos: 1\n"
                                "Eventos:\n"
                                "\n"
                                "Hora: 03/08/2009 08:05:09\n"
                                "Tipo: Ingreso\n"
                                "Justificaci\xF3n: Turno de ma\361ana\n"
                                "\n"
                                "\n";
    // The sizes are checked first, so a mistake in the expected strings fails here rather than in
    // the comparison.
    ASSERT_EQ(administrador.size(), 139u + 8u);
    ASSERT_EQ(usuario.size(), 181u);

    const std::string salida = texto(registro);
    EXPECT_EQ(salida, administrador + usuario);

    // The tenth line of the employee's block is compared byte for byte with this table.
    const unsigned char linea10[] = {0x4A, 0x75, 0x73, 0x74, 0x69, 0x66, 0x69, 0x63, 0x61, 0x63,
                                     0x69, 0xF3, 0x6E, 0x3A, 0x20, 0x54, 0x75, 0x72, 0x6E, 0x6F,
                                     0x20, 0x64, 0x65, 0x20, 0x6D, 0x61, 0xF1, 0x61, 0x6E, 0x61};
    // Starting after the administrator's block, ten getline calls leave the tenth line, the
    // justification, in linea.
    std::istringstream lineas(salida.substr(administrador.size()));
    std::string linea;
    for (int i = 0; i < 10; ++i) {
        std::getline(lineas, linea);
    }
    EXPECT_EQ(linea, std::string(reinterpret_cast<const char*>(linea10), sizeof linea10));
}

} // namespace
