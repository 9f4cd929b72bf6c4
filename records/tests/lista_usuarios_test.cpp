/*
 * Tests the user register built on the list template. A new register holds one administrator
 * account made from the constructor's DNI and password. buscarPorDNI walks the users in order and
 * returns the first one with the DNI, or null. A pointer it returns must still reach the same user
 * after many more users are added.
 */
#include <gtest/gtest.h>

#include "ListaUsuarios.h"
#include "registros_prueba.h"

namespace {

constexpr int32_t kDniAdministrador = 1234;

TEST(ListaUsuarios, StartsWithTheAdministratorAccount)
{
    ListaUsuarios registro(kDniAdministrador, "secreta");
    ASSERT_EQ(registro.cantidad, 1);
    const Usuario* admin = registro.obtener(0);
    ASSERT_NE(admin, nullptr);
    EXPECT_STREQ(admin->nombre.getTexto(), "Administrador");
    EXPECT_EQ(admin->dni, kDniAdministrador);
    EXPECT_STREQ(admin->password.getTexto(), "secreta");
    EXPECT_TRUE(admin->administrador);
    EXPECT_EQ(admin->eventos.cantidad, 0);

    EXPECT_EQ(registro.buscarPorDNI(kDniAdministrador), admin);
    // Neither DNI 0 nor the next DNI matches, so both searches fall through to null.
    EXPECT_EQ(registro.buscarPorDNI(0), nullptr);
    EXPECT_EQ(registro.buscarPorDNI(kDniAdministrador + 1), nullptr);
}

TEST(ListaUsuarios, SearchFindsTheFirstUserWithTheDni)
{
    ListaUsuarios registro(kDniAdministrador, "secreta");
    // The register accepts a second user with the administrator's DNI, so the lookup below must
    // still stop at index 0.
    registro.agregar(nuevoUsuario(kDniAdministrador, "Impostor", "x"));
    registro.agregar(nuevoUsuario(100, "Primero", "x"));
    registro.agregar(nuevoUsuario(100, "Segundo", "x"));

    EXPECT_EQ(registro.buscarPorDNI(kDniAdministrador), registro.obtener(0));
    const Usuario* encontrado = registro.buscarPorDNI(100);
    ASSERT_NE(encontrado, nullptr);
    // Index 2, because index 0 is the administrator and index 1 is "Impostor". The later user with
    // DNI 100 is never reached.
    EXPECT_EQ(encontrado, registro.obtener(2));
    EXPECT_STREQ(encontrado->nombre.getTexto(), "Primero");
}

TEST(ListaUsuarios, PointerFromASearchStaysValidAsUsersAreAdded)
{
    ListaUsuarios registro(kDniAdministrador, "secreta");
    registro.agregar(nuevoUsuario(-7, "Buscado", "x"));
    Usuario* buscado = registro.buscarPorDNI(-7);
    ASSERT_NE(buscado, nullptr);

    // Fifty more additions, so the list grows well past its starting size while the pointer is
    // held.
    for (int32_t dni = 1; dni <= 50; ++dni) {
        registro.agregar(nuevoUsuario(dni * 10, "Otro", "x"));
    }
    // The old pointer is written through. The return of 0 is the index of the user's first event.
    EXPECT_EQ(buscado->eventos.agregar(nuevoEvento(0, 1, "tarde")), 0);

    EXPECT_EQ(registro.buscarPorDNI(-7), buscado);
    // Index 1, right after the administrator.
    EXPECT_EQ(registro.obtener(1), buscado);
    EXPECT_STREQ(buscado->nombre.getTexto(), "Buscado");
    EXPECT_EQ(registro.obtener(1)->eventos.cantidad, 1);
}

} // namespace
