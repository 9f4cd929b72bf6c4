/*
 * Implements Cadena's owning text buffer. Assignment reuses the buffer when the new text fits with
 * its terminator, and otherwise reallocates to the exact size. Appending grows the same way, and
 * reservar sets an explicit size. Every allocation uses nothrow new, and each failure path either
 * calls liberar or resets capacidad, so the value reads as empty. Copying and concatenation go
 * through the char* assignment and the append, so they share those rules.
 */
#include "Cadena.h"

#include <algorithm>
#include <cstring>
#include <istream>
#include <new>
#include <ostream>

namespace {

int32_t longitud(const char* texto)
{
    return static_cast<int32_t>(std::strlen(texto));
}

} // namespace

Cadena::Cadena() : buffer(nullptr), capacidad(0)
{
}

Cadena::Cadena(const char* texto) : Cadena()
{
    *this = texto;
}

Cadena::Cadena(const Cadena& otra) : Cadena()
{
    *this = otra.buffer;
}

Cadena::~Cadena()
{
    delete[] buffer;
}

Cadena& Cadena::operator=(const char* texto)
{
    if (texto == nullptr) {
        liberar();
        return *this;
    }
    const int32_t n = longitud(texto);
    // Strictly greater: capacidad 4 holds "abc" (n 3) in place, but "abcd" (n 4) needs 5 bytes and
    // reallocates.
    if (capacidad > n) {
        // memmove: the text may already lie in our own buffer.
        std::memmove(buffer, texto, static_cast<size_t>(n) + 1);
        return *this;
    }
    // Reached only when the text is longer than the buffer could hold, so the text cannot lie
    // inside the buffer being freed.
    delete[] buffer;
    capacidad = n + 1;
    buffer = new (std::nothrow) char[capacidad];
    if (buffer == nullptr) {
        capacidad = 0;
        return *this;
    }
    std::memcpy(buffer, texto, static_cast<size_t>(n) + 1);
    return *this;
}

Cadena& Cadena::operator=(const Cadena& otra)
{
    return *this = otra.buffer;
}

const char* Cadena::getTexto() const
{
    return buffer != nullptr ? buffer : "";
}

void Cadena::liberar()
{
    delete[] buffer;
    buffer = nullptr;
    capacidad = 0;
}

int Cadena::reservar(int32_t n)
{
    // An n of zero or less counts as a failure and empties the value, just like a failed
    // allocation.
    char* nuevo = n > 0 ? new (std::nothrow) char[n] : nullptr;
    if (nuevo == nullptr) {
        liberar();
        return 0;
    }
    capacidad = n;
    int32_t copiados = 0;
    if (buffer != nullptr) {
        // A buffer smaller than the text keeps only what fits.
        copiados = std::min(longitud(buffer), n - 1);
        std::memcpy(nuevo, buffer, static_cast<size_t>(copiados));
        delete[] buffer;
    }
    nuevo[copiados] = '\0';
    buffer = nuevo;
    return 1;
}

Cadena& Cadena::operator+=(const char* texto)
{
    if (texto == nullptr) {
        return *this;
    }
    const int32_t propia = buffer != nullptr ? longitud(buffer) : 0;
    const int32_t agregada = longitud(texto);
    const int32_t total = propia + agregada;
    // The room check counts the terminator: "abcdef" plus "ghi" needs 10 bytes, so a 20-byte
    // buffer takes it in place.
    if (capacidad > total) {
        std::memmove(buffer + propia, texto, static_cast<size_t>(agregada) + 1);
        return *this;
    }
    char* nuevo = new (std::nothrow) char[total + 1];
    if (nuevo == nullptr) {
        liberar();
        return *this;
    }
    if (buffer != nullptr) {
        std::memcpy(nuevo, buffer, static_cast<size_t>(propia));
    }
    // Copied before the old buffer goes, in case the text came from it.
    std::memcpy(nuevo + propia, texto, static_cast<size_t>(agregada) + 1);
    delete[] buffer;
    buffer = nuevo;
    capacidad = total + 1;
    return *this;
}

Cadena operator+(const Cadena& a, const Cadena& b)
{
    Cadena resultado(a);
    resultado += b.buffer;
    return resultado;
}

std::ostream& operator<<(std::ostream& os, const Cadena& c)
{
    return os << c.getTexto();
}

std::istream& operator>>(std::istream& is, Cadena& c)
{
    // Starts from the empty value so that each chunk of up to 15 characters is appended; a
    // 40-character line takes three reads.
    c.liberar();
    char trozo[16];
    std::ios::iostate estado;
    do {
        // Clearing first also drops any failbit left from before the call, so an earlier failure
        // does not stop the read.
        is.clear();
        is.getline(trozo, sizeof trozo, is.widen('\n'));
        c += trozo;
        estado = is.rdstate();
        // failbit alone means the chunk filled up before the line ended.
    } while (estado == std::ios::failbit);
    return is;
}
