#ifndef TAVRELO_CADENA_H
#define TAVRELO_CADENA_H

#include <cstdint>
#include <iosfwd>

// Single-byte NUL-terminated text that owns its buffer. The buffer is always
// allocated at the exact size needed; a failed allocation leaves the value
// empty (buffer null, capacidad 0) instead of throwing.
class Cadena
{
public:
    char* buffer;
    int32_t capacidad; // bytes in buffer, terminator included

    Cadena();
    Cadena(const char* texto);
    Cadena(const Cadena& otra);
    ~Cadena();

    Cadena& operator=(const char* texto);
    Cadena& operator=(const Cadena& otra);

    // Never null: the empty value reads as "".
    const char* getTexto() const;
    void liberar();
    // 1 when the new n-byte buffer was obtained, 0 when not (value left empty).
    int reservar(int32_t n);
    Cadena& operator+=(const char* texto);
};

Cadena operator+(const Cadena& a, const Cadena& b);
std::ostream& operator<<(std::ostream& os, const Cadena& c);
// Reads one whole line, without its newline, whatever its length.
std::istream& operator>>(std::istream& is, Cadena& c);

#endif
