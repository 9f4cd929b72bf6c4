#ifndef TAVRELO_AJUSTES_H
#define TAVRELO_AJUSTES_H

#include <cstdint>

// The built-in administrator account, fixed when the program is built.
int32_t ajusteDniAdministrador();
// UTF-8, as it was written in the build setting; the build refuses one that
// is empty or that Windows-1252 cannot hold.
const char* ajustePasswordAdministrador();

// Where the program finds Tahoma when the system has none.
const char* ajusteCarpetaFuentes();

#endif
