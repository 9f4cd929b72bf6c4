/*
 * Converts between Windows-1252 bytes and the toolkit's Unicode text, one character at a time,
 * through the shared cp1252 table, and reads a typed DNI. desdeCp1252 maps each byte up to the
 * NUL. haciaCp1252 maps each character back and reports any that had to be replaced. leerDni
 * reduces the text to ASCII before strtol and clamps the result to 32 bits.
 */
#include "Conversion.h"

#include <climits>
#include <cstdlib>

#include "Cp1252.h"

namespace {

bool byteDe(wxUniChar::value_type c, char& byte)
{
    unsigned char b = 0;
    if (!cp1252::byte(static_cast<char32_t>(c), b))
        return false;
    byte = static_cast<char>(b);
    return true;
}

} // namespace

wxString desdeCp1252(const char* bytes)
{
    wxString texto;
    if (bytes == nullptr)
        return texto;
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(bytes); *p; ++p)
        texto += wxUniChar(static_cast<wxUniChar::value_type>(cp1252::caracter(*p)));
    return texto;
}

bool haciaCp1252(const wxString& texto, std::string& bytes)
{
    bool exacto = true;
    bytes.clear();
    bytes.reserve(texto.length());
    for (wxString::const_iterator it = texto.begin(); it != texto.end(); ++it) {
        char byte;
        if (byteDe((*it).GetValue(), byte)) {
            bytes += byte;
        } else {
            // One byte per character keeps the length: "€x" gives 0x80 'x' and true, while "中x"
            // gives "?x" and false.
            bytes += '?';
            exacto = false;
        }
    }
    return exacto;
}

int32_t leerDni(const wxString& texto)
{
    // Only ASCII takes part in strtol's rules; anything else stops the digits
    // as any other non-digit would.
    std::string ascii;
    ascii.reserve(texto.length());
    for (wxString::const_iterator it = texto.begin(); it != texto.end(); ++it) {
        wxUniChar::value_type c = (*it).GetValue();
        // 'é' or an embedded NUL becomes '?', so "12é3" reads as 12 and the C string is never cut
        // short.
        ascii += (c != 0 && c < 0x80) ? static_cast<char>(c) : '?';
    }
    long valor = std::strtol(ascii.c_str(), nullptr, 10);
    // Where long is 64 bits, "9999999999" fits in long and is clamped here to INT32_MAX.
    if (valor > INT32_MAX)
        return INT32_MAX;
    if (valor < INT32_MIN)
        return INT32_MIN;
    return static_cast<int32_t>(valor);
}
