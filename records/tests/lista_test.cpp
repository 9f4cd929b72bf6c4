/*
 * Tests the record types and the linked list. They cover the default values of events and users,
 * type labels, deep copies of persons and users, and Lista's linking, indexing, emptying and
 * assignment. The ListaDeTres fixture fills a list with three events at hours 100 to 102 with
 * types 1 to 3, which later tests read or copy. Several checks compare node and buffer pointers to
 * tell shared storage from copies.
 */
#include <gtest/gtest.h>

#include "Evento.h"
#include "Lista.h"
#include "Persona.h"
#include "Usuario.h"
#include "registros_prueba.h"

namespace {

TEST(Evento, StartsAtHourZeroWithoutJustification)
{
    const Evento e;
    EXPECT_EQ(e.hora, 0);
    // The default justification is the empty value, with no buffer at all.
    EXPECT_EQ(e.justificacion.buffer, nullptr);
    EXPECT_EQ(e.justificacion.capacidad, 0);
}

TEST(Evento, TypeLabelIsEmptyOutsideOneToFour)
{
    const struct
    {
        int32_t tipo;
        const char* etiqueta;
    } casos[] = {
        {1, "Ingreso"}, {2, "Salida"}, {3, "Salida a almorzar"}, {4, "Vuelta de almorzar"}, {0, ""},
        {5, ""},        {-1, ""},
    };
    // Codes outside 1 to 4, including 0 and negatives, fall through to the empty default label.
    for (const auto& caso : casos) {
        Evento e;
        e.tipo = caso.tipo;
        EXPECT_STREQ(e.getTipoTexto(), caso.etiqueta) << "tipo " << caso.tipo;
    }
}

TEST(Usuario, StartsEmptyNotAdministratorAndWithoutEvents)
{
    const Usuario u;
    EXPECT_EQ(u.nombre.buffer, nullptr);
    EXPECT_EQ(u.password.buffer, nullptr);
    EXPECT_EQ(u.dni, 0);
    EXPECT_FALSE(u.administrador);
    EXPECT_EQ(u.eventos.cantidad, 0);
    EXPECT_EQ(u.eventos.primero, nullptr);
    EXPECT_EQ(u.eventos.ultimo, nullptr);
}

TEST(Persona, CopyIsDeep)
{
    Persona fuente;
    fuente.nombre = "Ana";
    fuente.dni = 7;

    Persona copia(fuente);
    EXPECT_NE(copia.nombre.buffer, fuente.nombre.buffer);
    copia.nombre = "Berta";
    copia.dni = 8;
    EXPECT_STREQ(fuente.nombre.getTexto(), "Ana");
    EXPECT_EQ(fuente.dni, 7);
}

class ListaDeTres : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (int32_t i = 0; i < 3; ++i) {
            // A failed ASSERT in SetUp keeps the test body from running; each returned index must
            // match the loop counter.
            ASSERT_EQ(lista.agregar(nuevoEvento(100 + i, i + 1, "j")), i);
        }
    }

    Lista<Evento> lista;
};

TEST(Lista, AppendLinksAtTheTail)
{
    Lista<Evento> lista;
    EXPECT_EQ(lista.agregar(nuevoEvento(1, 1, "")), 0);
    ASSERT_NE(lista.primero, nullptr);
    EXPECT_EQ(lista.primero, lista.ultimo);
    EXPECT_EQ(lista.ultimo->siguiente, nullptr);

    EXPECT_EQ(lista.agregar(nuevoEvento(2, 2, "")), 1);
    EXPECT_EQ(lista.cantidad, 2);
    EXPECT_EQ(lista.primero->siguiente, lista.ultimo);
    EXPECT_EQ(lista.ultimo->elemento.hora, 2);
    EXPECT_EQ(lista.ultimo->siguiente, nullptr);
}

TEST_F(ListaDeTres, NegativeIndexGivesTheFirstAndPastTheEndGivesNull)
{
    const struct
    {
        int32_t indice;
        int32_t hora; // 0: null expected
    } casos[] = {
        {-5, 100}, {-1, 100}, {0, 100}, {1, 101}, {2, 102}, {3, 0}, {4, 0},
    };
    // obtener checks only the upper bound, so a negative index skips the walk loop and returns the
    // head.
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.indice);
        const Evento* e = lista.obtener(caso.indice);
        if (caso.hora == 0) {
            EXPECT_EQ(e, nullptr);
        } else {
            ASSERT_NE(e, nullptr);
            EXPECT_EQ(e->hora, caso.hora);
        }
    }
    EXPECT_EQ(lista.obtener(1), &lista.primero->siguiente->elemento);
}

TEST(Lista, GetOnAnEmptyListGivesNull)
{
    Lista<Evento> lista;
    // Indices 0 and 1 fail the bound check; -1 passes it but finds no head node, so it also gives
    // null.
    for (int32_t i : {-1, 0, 1}) {
        EXPECT_EQ(lista.obtener(i), nullptr) << i;
    }
}

TEST_F(ListaDeTres, EmptyingThenAppendingStartsAfresh)
{
    lista.vaciar();
    EXPECT_EQ(lista.primero, nullptr);
    EXPECT_EQ(lista.ultimo, nullptr);
    EXPECT_EQ(lista.cantidad, 0);
    EXPECT_EQ(lista.obtener(0), nullptr);

    // After vaciar, agregar sees a null tail and links the new node as the head again.
    EXPECT_EQ(lista.agregar(nuevoEvento(9, 1, "")), 0);
    EXPECT_EQ(lista.primero, lista.ultimo);
}

TEST_F(ListaDeTres, SelfAssignmentKeepsTheNodes)
{
    Nodo<Evento>* const primero = lista.primero;
    Nodo<Evento>* const ultimo = lista.ultimo;
    Lista<Evento>& alias = lista;
    // The self-check in operator= keeps vaciar from deleting the very nodes it would copy from.
    lista = alias;
    EXPECT_EQ(lista.primero, primero);
    EXPECT_EQ(lista.ultimo, ultimo);
    EXPECT_EQ(lista.cantidad, 3);
    EXPECT_EQ(lista.obtener(2)->hora, 102);
}

TEST_F(ListaDeTres, AssignmentReplacesTheContent)
{
    Lista<Evento> destino;
    destino.agregar(nuevoEvento(1, 1, "viejo"));
    destino.agregar(nuevoEvento(2, 1, "viejo"));
    // vaciar frees the two old nodes before the three copies are appended.
    destino = lista;
    ASSERT_EQ(destino.cantidad, 3);
    for (int32_t i = 0; i < 3; ++i) {
        EXPECT_EQ(destino.obtener(i)->hora, 100 + i);
    }
    EXPECT_EQ(destino.ultimo->siguiente, nullptr);
}

TEST_F(ListaDeTres, UserCopyIsIndependentOfTheOriginal)
{
    Usuario fuente = nuevoUsuario(5, "Ana", "clave", true);
    fuente.eventos = lista;

    // Usuario's implicit copy constructor copies each member, and the Cadena and Lista copies
    // allocate new buffers and nodes.
    Usuario copia(fuente);
    EXPECT_STREQ(copia.nombre.getTexto(), "Ana");
    EXPECT_STREQ(copia.password.getTexto(), "clave");
    EXPECT_EQ(copia.dni, 5);
    EXPECT_TRUE(copia.administrador);
    ASSERT_EQ(copia.eventos.cantidad, 3);
    for (int32_t i = 0; i < 3; ++i) {
        const Evento* original = fuente.eventos.obtener(i);
        const Evento* copiado = copia.eventos.obtener(i);
        EXPECT_NE(copiado, original);
        EXPECT_EQ(copiado->hora, original->hora);
        EXPECT_EQ(copiado->tipo, original->tipo);
        EXPECT_NE(copiado->justificacion.buffer, original->justificacion.buffer);
        EXPECT_STREQ(copiado->justificacion.getTexto(), "j");
    }

    // Later changes to the source's list, event text and password must not show in the copy.
    fuente.eventos.agregar(nuevoEvento(200, 2, ""));
    fuente.eventos.obtener(0)->justificacion = "cambiada";
    fuente.password = "otra";
    EXPECT_EQ(copia.eventos.cantidad, 3);
    EXPECT_STREQ(copia.eventos.obtener(0)->justificacion.getTexto(), "j");
    EXPECT_STREQ(copia.password.getTexto(), "clave");

    Usuario asignado;
    // The implicit copy assignment goes through Lista::operator=, which gives new nodes.
    asignado = copia;
    EXPECT_EQ(asignado.eventos.cantidad, 3);
    EXPECT_NE(asignado.eventos.primero, copia.eventos.primero);
}

} // namespace
