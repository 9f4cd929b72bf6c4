#include "Exportacion.h"

#include <cerrno>
#include <climits>
#include <cstddef>
#include <fcntl.h>
#include <optional>
#include <streambuf>
#include <string>
#include <sys/stat.h>
#include <sys/types.h>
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

// The file that `ruta` leads to once the links that it names are followed,
// so that the rename replaces that file and leaves the links as they are.
// Empty for a loop of links.
std::string seguirEnlaces(std::string ruta)
{
    for (int saltos = 0; saltos <= MAXIMO_ENLACES; ++saltos) {
        char enlace[PATH_MAX];
        ssize_t n = readlink(ruta.c_str(), enlace, sizeof enlace);
        if (n <= 0)
            return ruta;
        if (n == static_cast<ssize_t>(sizeof enlace))
            return std::string();
        std::string destino(enlace, static_cast<size_t>(n));
        // A relative link is read from the link's own folder.
        ruta = destino[0] == '/' ? destino : carpetaDe(ruta) + destino;
    }
    return std::string();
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

// `destino` gets the whole text or stays as it was. `modo`: the permission
// bits of the file being replaced; none when it is new.
Exportado reemplazar(const std::string& destino, std::optional<mode_t> modo,
                     const std::function<void(std::ostream&)>& escribir)
{
    std::string temporal;
    int fd = crearTemporal(carpetaDe(destino), modo ? 0600 : 0666, temporal);
    if (fd < 0)
        return Exportado::NO_ABIERTO;
    bool bien = (!modo || fchmod(fd, *modo) == 0) && volcar(fd, escribir) && fsync(fd) == 0;
    if (close(fd) != 0)
        bien = false;
    if (bien && rename(temporal.c_str(), destino.c_str()) == 0)
        return Exportado::ESCRITO;
    unlink(temporal.c_str());
    return Exportado::NO_ESCRITO;
}

} // namespace

Exportado exportar(const char* ruta, const std::function<void(std::ostream&)>& escribir)
{
    // Null when the name had no form in the file system's encoding.
    if (ruta == nullptr)
        return Exportado::NO_ABIERTO;
    std::string destino = seguirEnlaces(ruta);
    if (destino.empty() || destino.back() == '/')
        return Exportado::NO_ABIERTO;

    // Opening without O_TRUNC tells whether the target may be written as
    // itself and leaves it untouched; without blocking, so that a FIFO with
    // no reader fails at once instead of freezing the program.
    int fd = open(destino.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    // Nothing there yet; a missing folder shows when the temporary file is made.
    if (fd < 0 && errno == ENOENT)
        return reemplazar(destino, std::nullopt, escribir);
    if (fd < 0)
        return Exportado::NO_ABIERTO;

    struct stat estado;
    if (fstat(fd, &estado) != 0) {
        close(fd);
        return Exportado::NO_ABIERTO;
    }
    if (S_ISREG(estado.st_mode)) {
        close(fd);
        return reemplazar(destino, estado.st_mode & 07777, escribir);
    }

    // A device or a FIFO is written in place; once it is open its writes
    // may wait, as a reader takes the text.
    int banderas = fcntl(fd, F_GETFL);
    if (banderas < 0 || fcntl(fd, F_SETFL, banderas & ~O_NONBLOCK) != 0) {
        close(fd);
        return Exportado::NO_ABIERTO;
    }
    bool bien = volcar(fd, escribir);
    if (close(fd) != 0)
        bien = false;
    return bien ? Exportado::ESCRITO : Exportado::NO_ESCRITO;
}
