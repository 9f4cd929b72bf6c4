/*
 * Tests Cadena's buffer rules with GoogleTest. They check when assignment and append reuse the
 * buffer or reallocate to the exact size, how copies and concatenation get fresh buffers, how
 * reservar resizes, and how the stream operators write and read whole lines. Buffer pointers are
 * compared to tell in-place writes from reallocation, and capacidad is compared to check the exact
 * sizes.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "Cadena.h"

namespace {

void comprobarVacia(const Cadena& c)
{
    EXPECT_EQ(c.buffer, nullptr);
    EXPECT_EQ(c.capacidad, 0);
    EXPECT_STREQ(c.getTexto(), "");
}

TEST(Cadena, AssignmentGrowsOnlyWhenTheTextDoesNotFit)
{
    Cadena c;
    comprobarVacia(c);

    c = "abc";
    EXPECT_STREQ(c.getTexto(), "abc");
    EXPECT_EQ(c.capacidad, 4);
    const char* original = c.buffer;

    c = "ab";
    EXPECT_EQ(c.buffer, original);
    EXPECT_EQ(c.capacidad, 4);
    EXPECT_STREQ(c.getTexto(), "ab");

    // A capacidad of 4 is not greater than the length 4, so a five-byte buffer is made.
    c = "abcd";
    EXPECT_EQ(c.capacidad, 5);
    EXPECT_STREQ(c.getTexto(), "abcd");
}

TEST(Cadena, EmptyTextTakesOneByteAndIsNotTheEmptyValue)
{
    Cadena c;
    c = "";
    ASSERT_NE(c.buffer, nullptr);
    EXPECT_EQ(c.capacidad, 1);
    EXPECT_STREQ(c.getTexto(), "");
}

TEST(Cadena, AssigningNullOrTheEmptyValueFreesLikeLiberar)
{
    Cadena conNulo("abc");
    conNulo = static_cast<const char*>(nullptr);
    comprobarVacia(conNulo);

    Cadena conVacio("abc");
    // Cadena() has a null buffer, which the Cadena assignment passes on to the char* assignment as
    // null.
    conVacio = Cadena();
    comprobarVacia(conVacio);

    Cadena conLiberar("abc");
    conLiberar.liberar();
    comprobarVacia(conLiberar);
}

TEST(Cadena, CopyIsDeepWithJustTheCapacityItNeeds)
{
    Cadena fuente("abc");
    // The reserve gives the source spare room, so the copy's capacidad of 4 shows that copies are
    // sized to the text, not to the source buffer.
    ASSERT_EQ(fuente.reservar(10), 1);

    Cadena copia(fuente);
    EXPECT_EQ(copia.capacidad, 4);
    EXPECT_NE(copia.buffer, fuente.buffer);
    EXPECT_STREQ(copia.getTexto(), "abc");

    copia = "xyz";
    copia += "w";
    EXPECT_STREQ(fuente.getTexto(), "abc");
    EXPECT_EQ(fuente.capacidad, 10);

    Cadena asignada;
    asignada = fuente;
    EXPECT_EQ(asignada.capacidad, 4);
    EXPECT_NE(asignada.buffer, fuente.buffer);

    const Cadena vacia;
    comprobarVacia(Cadena(vacia));
}

TEST(Cadena, SelfAssignmentChangesNothing)
{
    Cadena c("abc");
    ASSERT_EQ(c.reservar(10), 1);
    const char* original = c.buffer;
    Cadena& alias = c;

    // Both assignments find that the text fits the 10-byte buffer, so they move it onto itself in
    // place.
    c = alias;
    c = c.getTexto();
    EXPECT_EQ(c.buffer, original);
    EXPECT_EQ(c.capacidad, 10);
    EXPECT_STREQ(c.getTexto(), "abc");
}

TEST(Cadena, AppendGrowsToTheExactSizeUnlessReservedRoomHoldsIt)
{
    Cadena c("abc");
    c += "def";
    EXPECT_STREQ(c.getTexto(), "abcdef");
    EXPECT_EQ(c.capacidad, 7);

    const char* tras = c.buffer;
    // An empty append fits in place (total 6 is below 7) and a null one returns early, so neither
    // moves the buffer.
    c += "";
    c += nullptr;
    EXPECT_EQ(c.buffer, tras);
    EXPECT_EQ(c.capacidad, 7);
    EXPECT_STREQ(c.getTexto(), "abcdef");

    // A reserve leaves room, so the next append happens in place.
    ASSERT_EQ(c.reservar(20), 1);
    const char* reservado = c.buffer;
    c += "ghi";
    EXPECT_EQ(c.buffer, reservado);
    EXPECT_EQ(c.capacidad, 20);
    EXPECT_STREQ(c.getTexto(), "abcdefghi");

    Cadena vacia;
    // Appending "" to the empty value still allocates one byte, since a capacidad of 0 is not
    // greater than a total of 0.
    vacia += "";
    ASSERT_NE(vacia.buffer, nullptr);
    EXPECT_EQ(vacia.capacidad, 1);
}

TEST(Cadena, AppendingItsOwnTextDoublesIt)
{
    Cadena c("abc");
    // A total of 6 does not fit a capacidad of 4, so this takes the reallocating path while the
    // source points into the old buffer.
    c += c.getTexto();
    EXPECT_STREQ(c.getTexto(), "abcabc");
    EXPECT_EQ(c.capacidad, 7);
}

TEST(Cadena, ReserveKeepsTheText)
{
    Cadena c("abc");
    EXPECT_EQ(c.reservar(10), 1);
    EXPECT_EQ(c.capacidad, 10);
    EXPECT_STREQ(c.getTexto(), "abc");

    // Shrinking is allowed as long as the text still fits.
    EXPECT_EQ(c.reservar(4), 1);
    EXPECT_EQ(c.capacidad, 4);
    EXPECT_STREQ(c.getTexto(), "abc");

    Cadena vacia;
    EXPECT_EQ(vacia.reservar(10), 1);
    ASSERT_NE(vacia.buffer, nullptr);
    EXPECT_EQ(vacia.capacidad, 10);
    EXPECT_STREQ(vacia.getTexto(), "");
}

TEST(Cadena, ConcatenationMakesANewStringOfExactCapacity)
{
    Cadena conTextoVacio("");
    const struct
    {
        Cadena a;
        Cadena b;
        const char* texto;
        int32_t capacidad;
    } casos[] = {
        {"ab", "cd", "abcd", 5},
        {"ab", conTextoVacio, "ab", 3},
        {Cadena(), "cd", "cd", 3},
        {Cadena(), Cadena(), "", 0},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.texto);
        const Cadena suma = caso.a + caso.b;
        EXPECT_STREQ(suma.getTexto(), caso.texto);
        EXPECT_EQ(suma.capacidad, caso.capacidad);
        // Only the both-empty case keeps a null buffer, because += receives null and returns
        // early; an operand holding empty text still adds its byte.
        EXPECT_EQ(suma.buffer == nullptr, caso.capacidad == 0);
        if (suma.buffer != nullptr) {
            EXPECT_NE(suma.buffer, caso.a.buffer);
            EXPECT_NE(suma.buffer, caso.b.buffer);
        }
    }
    EXPECT_STREQ(casos[0].a.getTexto(), "ab");
    EXPECT_STREQ(casos[0].b.getTexto(), "cd");
}

TEST(Cadena, WritesItsTextToAStreamAndNothingWhenEmpty)
{
    std::ostringstream os;
    os << Cadena() << '|' << Cadena("abc") << '|' << Cadena("");
    EXPECT_EQ(os.str(), "|abc|");
}

TEST(Cadena, ReadsLinesOfAnyLength)
{
    const std::string de15(15, 'a');
    const std::string de16 = "0123456789abcdef";
    const std::string de40 = std::string(15, 'x') + std::string(15, 'y') + std::string(10, 'z');
    const struct
    {
        std::string linea;
    } casos[] = {{""}, {de15}, {de16}, {de40}, {"con CR\r"}};
    // The cases sit around the 15-character chunk size: 15 characters fill one chunk and the
    // newline still ends it, 16 need a second read, and 40 need three; the CR stays in the text.
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.linea);
        std::istringstream is(caso.linea + "\nresto");
        Cadena c("previo");
        is >> c;
        EXPECT_EQ(std::string(c.getTexto()), caso.linea);
        EXPECT_EQ(c.capacidad, static_cast<int32_t>(caso.linea.size()) + 1);
        // The newline is consumed and the stream stays good, so the next getline starts at
        // "resto".
        EXPECT_TRUE(is.good());
        std::string resto;
        std::getline(is, resto);
        EXPECT_EQ(resto, "resto");
    }
}

TEST(Cadena, ReadsUpToTheEndOfInputThenGivesAnEmptyText)
{
    std::istringstream is(std::string(20, 'q'));
    Cadena c;
    is >> c;
    EXPECT_EQ(std::string(c.getTexto()), std::string(20, 'q'));
    // The second chunk meets end of input after 5 characters, which sets eofbit alone and ends the
    // loop.
    EXPECT_EQ(is.rdstate(), std::ios::eofbit);

    is >> c;
    ASSERT_NE(c.buffer, nullptr);
    EXPECT_EQ(c.capacidad, 1);
    EXPECT_STREQ(c.getTexto(), "");
    EXPECT_EQ(is.rdstate(), std::ios::eofbit | std::ios::failbit);
}

TEST(Cadena, ReadingClearsTheStreamsEarlierState)
{
    std::istringstream is("uno\ndos\n");
    is.setstate(std::ios::failbit);
    Cadena c;
    is >> c;
    EXPECT_STREQ(c.getTexto(), "uno");
    EXPECT_TRUE(is.good());
}

} // namespace
