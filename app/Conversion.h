#ifndef TAVRELO_CONVERSION_H
#define TAVRELO_CONVERSION_H

#include <wx/string.h>

#include <cstdint>
#include <string>

// The register holds Windows-1252 bytes and the toolkit holds Unicode text;
// every window crosses between the two through these functions only.

// The Windows-1252 bytes of a NUL-terminated text as toolkit text.
wxString desdeCp1252(const char* bytes);

// Fills `bytes` with the Windows-1252 form of `texto`. A character that has no
// such form (or a NUL, which would cut the text short) becomes '?', and the
// result is then false, so that callers can refuse the text instead.
bool haciaCp1252(const wxString& texto, std::string& bytes);

// A DNI as typed: read by strtol's rules in base 10 (leading white space, an
// optional sign, digits up to the first other character, 0 without digits)
// and saturated to the signed 32-bit range.
int32_t leerDni(const wxString& texto);

#endif
