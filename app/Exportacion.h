#ifndef TAVRELO_EXPORTACION_H
#define TAVRELO_EXPORTACION_H

#include <functional>
#include <ostream>

// How an export ended.
enum class Exportado { ESCRITO, NO_ABIERTO, NO_ESCRITO };

// Writes the text that `escribir` puts on its stream to the file `ruta`
// (bytes as the file system takes them), each '\n' as CR LF. A regular file,
// or a name not taken yet, is replaced whole or not at all: the text goes to
// a temporary file in the same folder, which is renamed over it once it is
// complete. Symbolic links are followed and stay links. Anything else that
// can be opened for writing (a device, a FIFO) is written directly.
Exportado exportar(const char* ruta, const std::function<void(std::ostream&)>& escribir);

#endif
