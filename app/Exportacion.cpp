#include "Exportacion.h"

#include <cerrno>
#include <climits>
#include <cstddef>
#include <fcntl.h>
#include <linux/magic.h>
#include <optional>
#include <streambuf>
#include <string>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/types.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

// As many links as the kernel itself follows before it gives up.
constexpr int MAXIMO_ENLACES = 40;

bool escribirTodo(int fd, const char* datos, size_t n)
{
    while (n > 0) {
        ssize_t escritos = write(fd, datos, n);
        if (escritos < 0 && errno == EINTR)
            continue;
        if (escritos <= 0)
            return false;
        datos += escritos;
        n -= static_cast<size_t>(escritos);
    }
    return true;
}

// Passes text on to a file descriptor with each '\n' as CR LF. It holds a
// few KiB at most, so the register is never held whole, and each line goes
// out when the writer ends it with std::endl.
class SalidaCrLf : public std::streambuf
{
public:
    explicit SalidaCrLf(int fd) : descriptor(fd) { setp(texto, texto + sizeof texto); }

protected:
    int_type overflow(int_type c) override
    {
        if (!vaciar())
            return traits_type::eof();
        if (!traits_type::eq_int_type(c, traits_type::eof())) {
            *pptr() = traits_type::to_char_type(c);
            pbump(1);
        }
        return traits_type::not_eof(c);
    }

    int sync() override { return vaciar() ? 0 : -1; }

private:
    bool vaciar()
    {
        char salida[2 * sizeof texto];
        char* fin = salida;
        for (const char* p = pbase(); p != pptr(); ++p) {
            if (*p == '\n')
                *fin++ = '\r';
            *fin++ = *p;
        }
        setp(texto, texto + sizeof texto);
        return escribirTodo(descriptor, salida, static_cast<size_t>(fin - salida));
    }

    int descriptor;
    char texto[4096];
};

bool volcar(int fd, const std::function<void(std::ostream&)>& escribir)
{
    SalidaCrLf salida(fd);
    std::ostream os(&salida);
    escribir(os);
    os.flush();
    return !os.fail();
}

std::string carpetaDe(const std::string& ruta)
{
    std::string::size_type barra = ruta.rfind('/');
    return barra == std::string::npos ? std::string() : ruta.substr(0, barra + 1);
}

struct Enlaces
{
    // Where the symbolic links that the path names lead; empty for a loop.
    std::string ruta;
    // Whether one of them is a link of /proc, whose text is not a path
    // (a pipe) or names a file that the descriptor behind it may no longer
    // have under that name.
    bool deProc = false;
};

bool estaEnProc(const std::string& ruta)
{
    std::string carpeta = carpetaDe(ruta);
    struct statfs sistema;
    return statfs(carpeta.empty() ? "." : carpeta.c_str(), &sistema) == 0 &&
           sistema.f_type == PROC_SUPER_MAGIC;
}

// The file that `ruta` leads to once the links that it names are followed,
// so that a rename replaces that file and leaves the links as they are.
Enlaces seguirEnlaces(std::string ruta)
{
    Enlaces enlaces;
    for (int saltos = 0; saltos <= MAXIMO_ENLACES; ++saltos) {
        char enlace[PATH_MAX];
        ssize_t n = readlink(ruta.c_str(), enlace, sizeof enlace);
        if (n <= 0) {
            enlaces.ruta = ruta;
            return enlaces;
        }
        if (n == static_cast<ssize_t>(sizeof enlace))
            return enlaces;
        enlaces.deProc = enlaces.deProc || estaEnProc(ruta);
        std::string destino(enlace, static_cast<size_t>(n));
        // A relative link is read from the link's own folder.
        ruta = destino[0] == '/' ? destino : carpetaDe(ruta) + destino;
    }
    return enlaces;
}

// A new file in `carpeta` that nobody else has. Not mkstemp: a new export
// gets the permissions that any new file gets here (0666 less the umask).
int crearTemporal(const std::string& carpeta, mode_t permisos, std::string& nombre)
{
    static unsigned serie = 0;
    for (int intento = 0; intento < 100; ++intento) {
        nombre = carpeta + ".tavrelo-" + std::to_string(getpid()) + "-" + std::to_string(++serie);
        int fd = open(nombre.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, permisos);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

// Whether nobody could tell a new file with the same owner, group and
// bits, renamed over this one, from this file written in place: it has one
// name, the path names no other file, and it has no extended attributes
// (ACLs and security labels live there).
bool sePuedeSustituir(int fd, const struct stat& abierto, const Enlaces& enlaces)
{
    struct stat destino;
    if (enlaces.ruta.empty() || enlaces.deProc || stat(enlaces.ruta.c_str(), &destino) != 0)
        return false;
    if (destino.st_dev != abierto.st_dev || destino.st_ino != abierto.st_ino ||
        abierto.st_nlink != 1)
        return false;
    ssize_t atributos = flistxattr(fd, nullptr, 0);
    return atributos == 0 || (atributos < 0 && errno == ENOTSUP);
}

// The temporary file gets the owner, group and permission bits of the file
// that it replaces, or the replacement would show.
bool igualarDueno(int fd, const struct stat& anterior)
{
    struct stat nuevo;
    // The owner first: changing it clears the set-id bits.
    return fchown(fd, anterior.st_uid, anterior.st_gid) == 0 &&
           fchmod(fd, anterior.st_mode & 07777) == 0 && fstat(fd, &nuevo) == 0 &&
           nuevo.st_uid == anterior.st_uid && nuevo.st_gid == anterior.st_gid &&
           (nuevo.st_mode & 07777) == (anterior.st_mode & 07777);
}

// After a rename the folder holds the new name; synced, so that a power
// cut leaves the new text. A folder that cannot be read keeps the rename
// without the sync.
bool sincronizarCarpeta(const std::string& carpeta)
{
    int fd = open(carpeta.empty() ? "." : carpeta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return true;
    // Some file systems do not sync folders; that is no failure of the export.
    bool bien = fsync(fd) == 0 || errno == EINVAL;
    close(fd);
    return bien;
}

// `destino` gets the whole text or stays as it was. `anterior`: the file
// being replaced, null when the name is new. Nothing when the file must be
// written in place instead, which is only decided before a byte of the
// text is in the temporary file, or when the rename is refused.
std::optional<Exportado> reemplazar(const std::string& destino, const struct stat* anterior,
                                    const std::function<void(std::ostream&)>& escribir)
{
    std::string temporal;
    int fd = crearTemporal(carpetaDe(destino), anterior ? 0600 : 0666, temporal);
    if (fd < 0) {
        if (anterior == nullptr)
            return Exportado::NO_ABIERTO;
        // A full disk stays a write error: writing in place there is what
        // would destroy the last good file.
        if (errno == ENOSPC || errno == EDQUOT)
            return Exportado::NO_ESCRITO;
        return std::nullopt;
    }
    if (anterior != nullptr && !igualarDueno(fd, *anterior)) {
        close(fd);
        unlink(temporal.c_str());
        return std::nullopt;
    }
    bool bien = volcar(fd, escribir) && fsync(fd) == 0;
    if (close(fd) != 0)
        bien = false;
    if (!bien) {
        unlink(temporal.c_str());
        return Exportado::NO_ESCRITO;
    }
    if (rename(temporal.c_str(), destino.c_str()) != 0) {
        unlink(temporal.c_str());
        // A mount point, for one, cannot be renamed over but can be written.
        if (anterior != nullptr)
            return std::nullopt;
        return Exportado::NO_ESCRITO;
    }
    return sincronizarCarpeta(carpetaDe(destino)) ? Exportado::ESCRITO : Exportado::NO_ESCRITO;
}

// Writes through the descriptor that is already open, as a plain output
// stream would: a regular file is emptied first.
Exportado escribirEnSitio(int fd, const struct stat& estado,
                          const std::function<void(std::ostream&)>& escribir)
{
    // Once it is open its writes may wait, as a reader takes the text.
    int banderas = fcntl(fd, F_GETFL);
    if (banderas < 0 || fcntl(fd, F_SETFL, banderas & ~O_NONBLOCK) != 0)
        return Exportado::NO_ABIERTO;
    bool regular = S_ISREG(estado.st_mode);
    if (regular && ftruncate(fd, 0) != 0)
        return Exportado::NO_ABIERTO;
    return volcar(fd, escribir) && (!regular || fsync(fd) == 0) ? Exportado::ESCRITO
                                                                : Exportado::NO_ESCRITO;
}

} // namespace

Exportado exportar(const char* ruta, const std::function<void(std::ostream&)>& escribir)
{
    // Null when the name had no form in the file system's encoding.
    if (ruta == nullptr)
        return Exportado::NO_ABIERTO;

    // The path as given, every link followed by the kernel, those of /proc
    // too. Opening without O_TRUNC leaves the target untouched until it is
    // known how it will be written; without blocking, so that a FIFO with
    // no reader fails at once instead of freezing the program.
    int fd = open(ruta, O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno != ENOENT)
            return Exportado::NO_ABIERTO;
        // Nothing there yet: made whole beside it, at the end of a dangling
        // link if that is what the name is. A missing folder shows when the
        // temporary file is made.
        std::string destino = seguirEnlaces(ruta).ruta;
        if (destino.empty() || destino.back() == '/')
            return Exportado::NO_ABIERTO;
        // A new name is never written in place: there is nothing to keep.
        return *reemplazar(destino, nullptr, escribir);
    }

    struct stat estado;
    if (fstat(fd, &estado) != 0) {
        close(fd);
        return Exportado::NO_ABIERTO;
    }
    if (S_ISREG(estado.st_mode)) {
        Enlaces enlaces = seguirEnlaces(ruta);
        if (sePuedeSustituir(fd, estado, enlaces)) {
            std::optional<Exportado> sustituido = reemplazar(enlaces.ruta, &estado, escribir);
            if (sustituido) {
                close(fd);
                return *sustituido;
            }
        }
    }
    Exportado resultado = escribirEnSitio(fd, estado, escribir);
    if (close(fd) != 0 && resultado == Exportado::ESCRITO)
        resultado = Exportado::NO_ESCRITO;
    return resultado;
}
