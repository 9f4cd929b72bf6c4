/*
 * Tests how Cadena, Lista<Evento> and ListaUsuarios behave when memory requests fail. Each test
 * arms the window just around the operation under test, so setup and gtest allocations are neither
 * counted nor failed. The expected outcomes follow one pattern. A Cadena that cannot get memory
 * ends up empty. An append to a list that fails returns -1 and leaves the links alone. A list copy
 * drops only the node or text whose request failed. Reuse of a buffer that is big enough must
 * allocate nothing.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "Cadena.h"
#include "Evento.h"
#include "Lista.h"
#include "ListaUsuarios.h"
#include "memoria_controlada.h"
#include "registros_prueba.h"

namespace {

// Disarms even when a test stops half-way.
class Memoria : public ::testing::Test
{
protected:
    // TearDown runs even after a failed ASSERT ends the test early, so later tests never inherit a
    // failing window.
    void TearDown() override { memoria::desarmar(); }
};

// An empty Cadena means a null buffer and a capacity of 0, not a pointer to an empty text.
void comprobarVacia(const Cadena& c)
{
    EXPECT_EQ(c.buffer, nullptr);
    EXPECT_EQ(c.capacidad, 0);
}

TEST_F(Memoria, AssignmentWithoutMemoryLeavesTheStringEmpty)
{
    Cadena c("abc");
    memoria::armar(1);
    // Six characters do not fit in the 4 bytes of "abc", so a new buffer is requested and that
    // request fails.
    c = "abcdef";
    memoria::desarmar();
    comprobarVacia(c);
}

TEST_F(Memoria, CopyWithoutMemoryIsEmptyAndLeavesTheSource)
{
    const Cadena fuente("abc");
    memoria::armar(1);
    const Cadena copia(fuente);
    memoria::desarmar();
    comprobarVacia(copia);
    EXPECT_STREQ(fuente.getTexto(), "abc");
}

TEST_F(Memoria, AppendWithoutMemoryEmptiesTheStringInsteadOfAppending)
{
    Cadena c("abc");
    memoria::armar(1);
    c += "def";
    memoria::desarmar();
    comprobarVacia(c);
}

TEST_F(Memoria, ReserveWithoutMemoryReturnsZeroAndEmpties)
{
    Cadena c("abc");
    memoria::armar(1);
    const int resultado = c.reservar(10);
    memoria::desarmar();
    EXPECT_EQ(resultado, 0);
    comprobarVacia(c);
}

TEST_F(Memoria, ConcatenationWhoseFirstCopyFailsGivesTheSecondOperand)
{
    const Cadena a("ab");
    const Cadena b("cd");
    memoria::armar(1);
    // The first request in a + b fails. The result is still "cd" with capacity 3, which is two
    // characters plus the terminator.
    const Cadena suma = a + b;
    memoria::desarmar();
    EXPECT_STREQ(suma.getTexto(), "cd");
    EXPECT_EQ(suma.capacidad, 3);
}

TEST_F(Memoria, ReusingTheBufferAllocatesNothing)
{
    const struct
    {
        const char* nombre;
        void (*operacion)(Cadena&);
    } casos[] = {
        {"texto que cabe", [](Cadena& c) { c = "ab"; }},
        {"su propio texto", [](Cadena& c) { c = c.getTexto(); }},
        {"si misma",
         [](Cadena& c) {
             Cadena& alias = c;
             c = alias;
         }},
        {"agregar vacio", [](Cadena& c) { c += ""; }},
        {"agregar nulo", [](Cadena& c) { c += nullptr; }},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        Cadena c("abc");
        const char* original = c.buffer;
        // Called with no arguments, armar only counts, so asignaciones must stay 0.
        memoria::armar();
        caso.operacion(c);
        memoria::desarmar();
        EXPECT_EQ(memoria::asignaciones(), 0);
        EXPECT_EQ(c.buffer, original);
        // A capacity of 4 is "abc" plus its terminator, unchanged after each case.
        EXPECT_EQ(c.capacidad, 4);
    }
}

TEST_F(Memoria, ReadingAllocatesOncePerChunkOfFifteenBytes)
{
    const struct
    {
        std::size_t longitud;
        int asignaciones;
    } casos[] = {{0, 1}, {15, 1}, {16, 2}, {40, 3}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.longitud);
        // The newline ends the read.
        std::istringstream is(std::string(caso.longitud, 'a') + "\n");
        Cadena c;
        memoria::armar();
        is >> c;
        memoria::desarmar();
        EXPECT_EQ(memoria::asignaciones(), caso.asignaciones);
        // The capacity ends at exactly the length plus the terminator.
        EXPECT_EQ(c.capacidad, static_cast<int32_t>(caso.longitud) + 1);
    }
}

class MemoriaLista : public Memoria
{
protected:
    void SetUp() override
    {
        // These allocations happen before any armar, so they stay outside the counted window.
        lista.agregar(nuevoEvento(1, 1, "uno"));
        lista.agregar(nuevoEvento(2, 1, "dos"));
        lista.agregar(nuevoEvento(3, 1, "tres"));
    }

    Lista<Evento> lista;
};

TEST_F(MemoriaLista, AppendWithoutANodeLeavesTheListAsItWas)
{
    Nodo<Evento>* const primero = lista.primero;
    Nodo<Evento>* const ultimo = lista.ultimo;
    const Evento cuarto = nuevoEvento(4, 1, "cuatro");
    memoria::armar(1);
    const int indice = lista.agregar(cuarto);
    memoria::desarmar();
    // The node request fails, so the append reports -1.
    EXPECT_EQ(indice, -1);
    EXPECT_EQ(lista.cantidad, 3);
    EXPECT_EQ(lista.primero, primero);
    EXPECT_EQ(lista.ultimo, ultimo);
    EXPECT_EQ(lista.ultimo->siguiente, nullptr);

    // With memory back, the same append returns index 3. This shows the failed attempt did not
    // advance the count.
    EXPECT_EQ(lista.agregar(cuarto), 3);
}

// Each element costs two allocations: its node, then its text.
TEST_F(MemoriaLista, CopyLosesOnlyTheElementOrTextWhoseAllocationFailed)
{
    const struct
    {
        int falla;
        int32_t cantidad;
        int32_t horas[3];
        const char* justificaciones[3];
    } casos[] = {
        {1, 2, {2, 3, 0}, {"dos", "tres", nullptr}},
        {3, 2, {1, 3, 0}, {"uno", "tres", nullptr}},
        {5, 2, {1, 2, 0}, {"uno", "dos", nullptr}},
        {4, 3, {1, 2, 3}, {"uno", "", "tres"}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.falla);
        memoria::armar(caso.falla);
        const Lista<Evento> copia(lista);
        memoria::desarmar();
        ASSERT_EQ(copia.cantidad, caso.cantidad);
        const Nodo<Evento>* nodo = copia.primero;
        for (int32_t i = 0; i < caso.cantidad; ++i) {
            ASSERT_NE(nodo, nullptr);
            EXPECT_EQ(nodo->elemento.hora, caso.horas[i]);
            EXPECT_STREQ(nodo->elemento.justificacion.getTexto(), caso.justificaciones[i]);
            if (i + 1 == caso.cantidad) {
                // The last node reached must also be the list's ultimo.
                EXPECT_EQ(nodo, copia.ultimo);
            }
            nodo = nodo->siguiente;
        }
        // The node after the last one must be null.
        EXPECT_EQ(nodo, nullptr);
    }
}

TEST_F(Memoria, RegisterWithoutMemoryStartsWithNoUsers)
{
    // Every request in the constructor fails, including the one for the administrator, so the
    // register must start with no users and both ends null.
    memoria::fallarTodas();
    ListaUsuarios registro(1, "clave");
    memoria::desarmar();
    EXPECT_EQ(registro.cantidad, 0);
    EXPECT_EQ(registro.primero, nullptr);
    EXPECT_EQ(registro.ultimo, nullptr);
    EXPECT_EQ(registro.buscarPorDNI(1), nullptr);
}

} // namespace
