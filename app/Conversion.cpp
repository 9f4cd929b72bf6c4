#include "Conversion.h"

#include <climits>
#include <cstdlib>

namespace {

// Windows-1252 bytes 0x80 to 0x9F; the five bytes that the code page leaves
// undefined map to the control character of the same value.
const wchar_t tabla80[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

bool byteDe(wxUniChar::value_type c, char& byte)
{
    if (c == 0)
        return false;
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
        byte = static_cast<char>(static_cast<unsigned char>(c));
        return true;
    }
    for (int i = 0; i < 32; ++i) {
        if (static_cast<wxUniChar::value_type>(tabla80[i]) == c) {
            byte = static_cast<char>(0x80 + i);
            return true;
        }
    }
    return false;
}

} // namespace

wxString desdeCp1252(const char* bytes)
{
    wxString texto;
    if (bytes == nullptr)
        return texto;
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(bytes); *p; ++p) {
        if (*p >= 0x80 && *p < 0xA0)
            texto += wxUniChar(static_cast<wxUniChar::value_type>(tabla80[*p - 0x80]));
        else
            texto += wxUniChar(static_cast<wxUniChar::value_type>(*p));
    }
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
        ascii += (c != 0 && c < 0x80) ? static_cast<char>(c) : '?';
    }
    long valor = std::strtol(ascii.c_str(), nullptr, 10);
    if (valor > INT32_MAX)
        return INT32_MAX;
    if (valor < INT32_MIN)
        return INT32_MIN;
    return static_cast<int32_t>(valor);
}
