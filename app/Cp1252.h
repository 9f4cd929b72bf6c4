#ifndef TAVRELO_CP1252_H
#define TAVRELO_CP1252_H

#include <cstddef>

// The Windows-1252 code page, without the toolkit: the conversion of toolkit
// text (Conversion.h) and the build's check of the administrator password
// share this one table.

namespace cp1252 {

// Bytes 0x80 to 0x9F; the five bytes that the code page leaves undefined map
// to the control character of the same value.
// clang-format off
constexpr char32_t tabla80[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};
// clang-format on

// The character that a byte stands for.
constexpr char32_t caracter(unsigned char byte)
{
    return byte >= 0x80 && byte < 0xA0 ? tabla80[byte - 0x80] : char32_t(byte);
}

// The byte that stands for `c`; false when the code page has none. NUL has
// none either: it would cut a NUL-terminated text short.
constexpr bool byte(char32_t c, unsigned char& resultado)
{
    if (c == 0)
        return false;
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
        resultado = static_cast<unsigned char>(c);
        return true;
    }
    for (int i = 0; i < 32; ++i) {
        if (tabla80[i] == c) {
            resultado = static_cast<unsigned char>(0x80 + i);
            return true;
        }
    }
    return false;
}

// What a UTF-8 text is worth as a Windows-1252 text.
enum class Utf8 { EXACTO, VACIO, INVALIDO, FUERA_DEL_CODIGO };

// Reads `n` bytes of UTF-8 strictly (no overlong forms, no surrogates,
// nothing above U+10FFFF) and says whether every character has a byte here.
constexpr Utf8 comprobarUtf8(const char* texto, std::size_t n)
{
    if (n == 0)
        return Utf8::VACIO;
    bool fuera = false;
    std::size_t i = 0;
    while (i < n) {
        const unsigned char b = static_cast<unsigned char>(texto[i]);
        std::size_t largo = 0;
        char32_t c = 0;
        char32_t minimo = 0;
        if (b < 0x80) {
            largo = 1;
            c = b;
        } else if (b >= 0xC2 && b <= 0xDF) {
            largo = 2;
            c = b & 0x1F;
            minimo = 0x80;
        } else if (b >= 0xE0 && b <= 0xEF) {
            largo = 3;
            c = b & 0x0F;
            minimo = 0x800;
        } else if (b >= 0xF0 && b <= 0xF4) {
            largo = 4;
            c = b & 0x07;
            minimo = 0x10000;
        } else {
            return Utf8::INVALIDO;
        }
        if (n - i < largo)
            return Utf8::INVALIDO;
        for (std::size_t k = 1; k < largo; ++k) {
            const unsigned char sigue = static_cast<unsigned char>(texto[i + k]);
            if ((sigue & 0xC0) != 0x80)
                return Utf8::INVALIDO;
            c = (c << 6) | (sigue & 0x3F);
        }
        if (c < minimo || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
            return Utf8::INVALIDO;
        unsigned char descartado = 0;
        if (!byte(c, descartado))
            fuera = true;
        i += largo;
    }
    return fuera ? Utf8::FUERA_DEL_CODIGO : Utf8::EXACTO;
}

} // namespace cp1252

#endif
