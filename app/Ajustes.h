#ifndef TAVRELO_AJUSTES_H
#define TAVRELO_AJUSTES_H

#include <cstdint>

// The built-in administrator account, fixed when the program is built.
int32_t ajusteDniAdministrador();
// UTF-8, as it was written in the build setting.
const char* ajustePasswordAdministrador();

#endif
