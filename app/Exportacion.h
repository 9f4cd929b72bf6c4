#ifndef TAVRELO_EXPORTACION_H
#define TAVRELO_EXPORTACION_H

#include <functional>
#include <ostream>

// How an export ended.
enum class Exportado { ESCRITO, NO_ABIERTO, NO_ESCRITO };

// Writes the text that `escribir` puts on its stream to the file `ruta`
// (bytes as the file system takes them), each '\n' as CR LF. The path is
// opened as given. A name not taken yet, and a regular file where nobody
// could tell the difference, are replaced whole or not at all: the text goes
// to a temporary file in the same folder, which is renamed over the file once
// it is complete, so that a full disk leaves the last export as it was.
// Symbolic links stay links. Anything else (a file with a second name, extended
// attributes, an owner the new file could not get, a mount point, a device,
// a FIFO, a descriptor reached through /proc) is written in place.
Exportado exportar(const char* ruta, const std::function<void(std::ostream&)>& escribir);

#endif
