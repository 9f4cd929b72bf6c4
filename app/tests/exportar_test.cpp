/*
 * Drives the administration window's two export buttons against real files, folders, links, pipes,
 * devices and mounts, and checks the exact bytes written, the message box shown, the time taken
 * and which folder entries appear. Each test gets a fresh folder from the Exportar fixture, which
 * also undoes what a test changed in the system: it restores the working directory, clears
 * immutable attributes and unmounts mounts before the folder is deleted. Most checks go through
 * exportarOpcion1, which returns the message that the export showed. The remaining tests answer
 * the entry dialog or the save dialog themselves to check their texts, styles and cancel paths.
 */
#include <wx/filedlg.h>
#include <wx/stattext.h>
#include <wx/textdlg.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <optional>
#include <sched.h>
#include <set>
#include <string>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "Marco.h"
#include "Prueba.h"
#include "wxAdministracionDlg.h"

namespace fs = std::filesystem;

namespace {

// The register text of the built-in account with DNI 1, as a file holds it.
const std::string bloqueAdministrador = "DNI: 1\r\n"
                                        "Nombre completo: Administrador\r\n"
                                        "Password: ********\r\n"
                                        "Administrador: 1\r\n"
                                        "Cantidad de eventos: 0\r\n"
                                        "Eventos:\r\n"
                                        "\r\n"
                                        "[Esta persona no posee eventos]\r\n"
                                        "\r\n";

// The register text of employee 735 as agregarEmpleado builds it: one event whose time,
// horaLocal(3, 8, 2009, 8, 5, 9), appears as 03/08/2009 08:05:09. The escaped bytes are compared
// raw, so the export must pass them through unchanged. The event ends with two CRLF pairs, and the
// whole block is 193 bytes long.
const std::string bloqueEmpleado = "DNI: 735\r\n"
                                   "Nombre completo: Empleado Uno\r\n"
                                   "Password: ********\r\n"
                                   "Administrador: 0\r\n"
                                   "Cantidad de eventos: 1\r\n"
                                   "Eventos:\r\n"
                                   "\r\n"
                                   "Hora: 03/08/2009 08:05:09\r\n"
                                   "Tipo: Ingreso\r\n"
                                   "Justificaci\xF3n: Turno de ma\361ana\r\n"
                                   "\r\n"
                                   "\r\n";

// The exact prompt that option 1's entry dialog must show; the test compares it character for
// character and also pins its length at 71.
const wxString mensajeRuta = wxT(
    "Ruta del archivo de destino (ej: \"C:\\Asistencia.txt\" o \"Asistencia.txt\"");

// Writes in binary mode, so the file holds exactly `contenido`. Setup files are built with this,
// and an existing target's old bytes are known.
void escribir(const fs::path& ruta, const std::string& contenido)
{
    std::ofstream f(ruta, std::ios::binary);
    f << contenido;
}

// What stat says of the file that `ruta` leads to.
struct stat estadoDe(const fs::path& ruta)
{
    // Zero-filled so a failed stat yields zeros rather than garbage; the EXPECT records the
    // failure without stopping the caller.
    struct stat st = {};
    EXPECT_EQ(stat(ruta.c_str(), &st), 0) << ruta;
    return st;
}

// Permission bits of the file that `ruta` leads to.
mode_t modo(const fs::path& ruta)
{
    // Masks to 07777 so that only the permission, setuid, setgid and sticky bits are compared,
    // never the file-type bits.
    return estadoDe(ruta).st_mode & 07777;
}

// Sets or clears the immutable attribute; false where the file system has none.
bool hacerInmutable(const fs::path& ruta, bool inmutable)
{
    // Runs chattr through the shell with its error output discarded; a nonzero exit status,
    // whether from a missing attribute or no permission, becomes false.
    std::string orden = std::string("chattr ") + (inmutable ? "+i" : "-i") + " '" + ruta.string() +
                        "' 2>/dev/null";
    return std::system(orden.c_str()) == 0;
}

// Every entry under `carpeta`, links not followed, relative to it.
std::set<std::string> entradas(const fs::path& carpeta)
{
    std::set<std::string> nombres;
    // The set is ordered and holds nested entries as relative paths such as "sub/real.txt", so
    // comparing two snapshots shows any stray temporary file the export left anywhere under the
    // folder.
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(carpeta))
        nombres.insert(e.path().lexically_relative(carpeta).string());
    return nombres;
}

// The text that a text-entry dialog shows above its field.
wxString textoDe(wxDialog* d)
{
    wxString texto;
    // Only direct children are scanned, and labels are joined with no separator, so a prompt split
    // over several static texts comes out as one string.
    for (wxWindow* hijo : d->GetChildren()) {
        wxStaticText* etiqueta = dynamic_cast<wxStaticText*>(hijo);
        if (etiqueta != nullptr)
            texto += etiqueta->GetLabel();
    }
    return texto;
}

// The style that the program passed to a text-entry dialog.
struct EstiloEntrada : wxTextEntryDialog
{
    // Deriving from the dialog gives access to its protected m_dialogStyle. The pointer to that
    // member is applied to a plain wxTextEntryDialog, so no EstiloEntrada object is ever made.
    static long de(wxTextEntryDialog* d) { return d->*(&EstiloEntrada::m_dialogStyle); }
};

// Hands the script for the next save-file dialog to the shared Dialogos helper.
void dialogoGuardar(Dialogos& dialogos, std::function<void(wxFileDialog*)> guion)
{
    dialogos.ventana<wxFileDialog>(guion);
}

// Success is the information box with this exact text; the error cases use comprobarError with an
// error box.
void comprobarExito(const Mensaje& m)
{
    comprobarMensaje(m, wxT("Archivo guardado satisfactoriamente"), CAJA_INFORMACION);
}

void comprobarError(const Mensaje& m, const wxString& texto)
{
    comprobarMensaje(m, texto, CAJA_ERROR);
}

// Fixture for every test below: a per-test temporary folder, the saved working directory, and
// lists of mounts and immutable paths that TearDown undoes in a fixed order.
class Exportar : public ConAdministracion
{
protected:
    void SetUp() override
    {
        ConAdministracion::SetUp();
        horaUniversal();
        // The static counter makes each test's folder name distinct within one process, e.g. the
        // second test of pid 4242 gets tavrelo-exportar-4242-2.
        static int vez = 0;
        dir = fs::temp_directory_path() /
              ("tavrelo-exportar-" + std::to_string(getpid()) + "-" + std::to_string(++vez));
        // A folder left by an earlier run with the same pid is removed first, because
        // create_directory returns false for an existing folder and the ASSERT would fail.
        fs::remove_all(dir);
        ASSERT_TRUE(fs::create_directory(dir));
        // Saved before any test changes directory, so TearDown can leave the folder before
        // deleting it.
        inicial = fs::current_path();
    }

    void TearDown() override
    {
        ConAdministracion::TearDown();
        // The working directory goes back first, because the tests set it inside `dir`, which is
        // deleted at the end.
        fs::current_path(inicial);
        // Immutable paths must be cleared before remove_all, or their folders and files could not
        // be deleted.
        for (const fs::path& p : inmutables)
            hacerInmutable(p, false);
        // Unmounts newest first, so a mount made over an earlier one is removed before it;
        // MNT_DETACH detaches even while something still uses the mount.
        for (auto p = montajes.rbegin(); p != montajes.rend(); ++p)
            umount2(p->c_str(), MNT_DETACH);
        std::error_code ec;
        // The error_code form keeps a failed removal from throwing out of TearDown.
        fs::remove_all(dir, ec);
    }

    // An employee, DNI 735, with one arrival.
    void agregarEmpleado(const char* justificacion = "Turno de ma\361ana")
    {
        // Calling this twice adds two users with DNI 735; the long-line test relies on both being
        // written, in the order they were added.
        Usuario u = nuevoUsuario(735, "Empleado Uno", "uno");
        u.eventos.agregar(nuevoEvento(horaLocal(3, 8, 2009, 8, 5, 9), 1, justificacion));
        registro.agregar(u);
    }

    // Mounts made from now on stay in a namespace of this thread's own, so
    // they go with the process even when a watchdog ends it. Empty when
    // that works, otherwise why not.
    std::string montarAparte()
    {
        // The new mount namespace belongs to the calling thread; making "/" recursively private
        // keeps later mounts from propagating back to the namespace it came from.
        if (unshare(CLONE_NEWNS) != 0 ||
            mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            return std::string("no mount namespace here (") + std::strerror(errno) + ")";
        return std::string();
    }

    fs::path dir;
    fs::path inicial;
    // What a test mounted, unmounted when it ends.
    std::vector<fs::path> montajes;
    // What a test made immutable, made mutable again when it ends.
    std::vector<fs::path> inmutables;
};

TEST_F(Exportar, AdministratorAndAUserWithOneArrivalAreWrittenByteForByte)
{
    agregarEmpleado();
    fs::path ruta = dir / "registro.txt";
    comprobarExito(exportarOpcion1(ruta.string()));

    std::string archivo = leerArchivo(ruta);
    EXPECT_EQ(bloqueAdministrador.size(), 149u);
    EXPECT_EQ(bloqueEmpleado.size(), 193u);
    // The administrator is always written first, then each added user in order.
    EXPECT_EQ(archivo, bloqueAdministrador + bloqueEmpleado);
    EXPECT_NE(archivo.find("Justificaci\xF3n: Turno de ma\361ana\r\n"), std::string::npos);
    EXPECT_TRUE(ventana->IsShown());
}

TEST_F(Exportar, Option1AsksWithItsOwnTextAndItsDefaultWritesInTheWorkingDirectory)
{
    // The dialog's default value is a relative name, so the working directory decides where the
    // file lands.
    fs::current_path(dir);
    wxString mensaje, titulo, valor;
    long estilo = 0;
    // The callback reads the entry dialog's prompt, title, default value and style before it is
    // answered with OK.
    dialogos.responder(wxID_OK, [&](wxDialog* d) {
        wxTextEntryDialog* entrada = dynamic_cast<wxTextEntryDialog*>(d);
        ASSERT_NE(entrada, nullptr);
        mensaje = textoDe(entrada);
        titulo = entrada->GetTitle();
        valor = entrada->GetValue();
        estilo = EstiloEntrada::de(entrada);
    });
    dialogos.mensaje(wxID_OK);
    pulsar(ventana->WxButton3);

    EXPECT_EQ(mensaje.length(), 71u);
    EXPECT_EQ(mensaje, mensajeRuta);
    EXPECT_EQ(titulo, wxT("Archivo de destino"));
    EXPECT_EQ(valor, wxT("Asistencia.txt"));
    // Both buttons must be requested; any other style bits are ignored except wxCENTRE, checked
    // next.
    EXPECT_EQ(estilo & (wxOK | wxCANCEL), wxOK | wxCANCEL);
    EXPECT_EQ(estilo & wxCENTRE, 0);
    ASSERT_EQ(dialogos.mensajes.size(), 1u);
    comprobarExito(dialogos.mensajes[0]);
    // No employee was added here, so the default file holds only the administrator block.
    EXPECT_EQ(leerArchivo(dir / "Asistencia.txt"), bloqueAdministrador);
}

TEST_F(Exportar, LineBreakInAJustificationBecomesCrLfAndRepeatsGiveTheSameFile)
{
    agregarEmpleado("primera\nsegunda");
    fs::path ruta = dir / "dos.txt";
    // An existing, longer file is replaced without a question.
    escribir(ruta, std::string(4000, 'x'));
    // The first run must truncate the 4000-byte file, not merely overwrite its start.
    comprobarExito(exportarOpcion1(ruta.string()));
    std::string primera = leerArchivo(ruta);
    comprobarExito(exportarOpcion1(ruta.string()));
    std::string segunda = leerArchivo(ruta);

    // The LF inside the justification becomes CRLF, and the line's own CRLF plus the two that end
    // the event follow it.
    EXPECT_NE(primera.find("Justificaci\xF3n: primera\r\nsegunda\r\n\r\n\r\n"), std::string::npos)
        << primera;
    // Any 'x' left would mean bytes of the longer old file survived past the new end.
    EXPECT_EQ(primera.find('x'), std::string::npos);
    // A second export over its own output must give identical bytes.
    EXPECT_EQ(segunda, primera);
    // Every LF of the file comes after a CR, and no CR stands alone.
    for (size_t i = 0; i < primera.size(); ++i) {
        if (primera[i] == '\n') {
            EXPECT_TRUE(i > 0 && primera[i - 1] == '\r') << "bare LF at " << i;
        }
        if (primera[i] == '\r') {
            EXPECT_TRUE(i + 1 < primera.size() && primera[i + 1] == '\n') << "bare CR at " << i;
        }
    }
}

TEST_F(Exportar, ALineLongerThanAnyBufferIsWrittenWhole)
{
    // One line of the register far longer than the buffer, full of line
    // breaks of its own: it goes out in pieces between two std::endl.
    std::string larga, enArchivo;
    // 3000 lines of 7 bytes make a 21000-byte justification, which becomes 24000 bytes once each
    // LF is written as CRLF.
    for (int i = 0; i < 3000; ++i) {
        larga += "abcdef\n";
        enArchivo += "abcdef\r\n";
    }
    agregarEmpleado(larga.c_str());
    // A second, normal employee after the long one shows that the output carries on correctly
    // after the long line.
    agregarEmpleado();
    fs::path ruta = dir / "largo.txt";
    comprobarExito(exportarOpcion1(ruta.string()));

    std::string bloqueLargo = bloqueEmpleado;
    const std::string corta = "Turno de ma\361ana\r\n";
    // The short justification and its CRLF are replaced by the converted long text plus the line's
    // own CRLF, because the long text already ends in its own converted line break.
    bloqueLargo.replace(bloqueLargo.find(corta), corta.size(), enArchivo + "\r\n");
    EXPECT_EQ(leerArchivo(ruta), bloqueAdministrador + bloqueLargo + bloqueEmpleado);
}

TEST_F(Exportar, EachKindOfTargetGetsItsBoxAndNothingStrayIsLeft)
{
    agregarEmpleado();
    const std::string texto = bloqueAdministrador + bloqueEmpleado;
    const std::string antes = "lo de antes\r\n" + std::string(4000, 'x');
    const wxString bien = wxT("Archivo guardado satisfactoriamente");
    const wxString abrir = wxT("Error al intentar abrir el archivo especificado");
    const wxString escritura = wxT("Error al intentar escribir el archivo especificado");

    // More than the small file system below holds.
    ListaUsuarios grande{1, "admin"};
    // This user's 200000-byte justification is far larger than the 64k tmpfs below and than a
    // pipe's buffer; rows switch the window to `grande` to force a write failure.
    Usuario u = nuevoUsuario(736, "Empleado Dos", "dos");
    std::string larga(200000, 'j');
    u.eventos.agregar(nuevoEvento(horaLocal(3, 8, 2009, 8, 5, 9), 1, larga.c_str()));
    grande.agregar(u);
    // These locals are shared by reference between a row's preparar and comprobar lambdas, e.g.
    // the inode saved before the export and compared after it.
    std::string anterior;
    ino_t inodo = 0;
    int descriptor = -1;
    int tubo[2] = {-1, -1};
    // Why the row being prepared cannot run here, if it cannot.
    std::string omitida;
    std::vector<std::string> omitidas;

    // One row of the table: its name, how to set up its folder, the message it must end with, the
    // entries the export may add, and an optional extra check run after the export.
    struct Destino
    {
        const char* caso;
        // Sets up the row's folder, which is the working directory; gives the
        // path to export to, or nothing when the row cannot run here.
        std::function<std::optional<std::string>(const fs::path&)> preparar;
        wxString mensaje;
        // Entries that the export adds to the folder.
        std::set<std::string> nuevas;
        std::function<void(const fs::path&)> comprobar;
    };
    // Rows run in this order, each in its own numbered folder that is also the working directory.
    const std::vector<Destino> destinos = {
        {"new file",
         [](const fs::path& c) { return (c / "nuevo.txt").string(); },
         bien,
         {"nuevo.txt"},
         [&](const fs::path& c) {
             EXPECT_EQ(leerArchivo(c / "nuevo.txt"), texto);
             // Under the umask of 022 set before the loop, a new file gets 0666 & ~022 = 0644.
             EXPECT_EQ(modo(c / "nuevo.txt"), 0644u);
         }},
        {"existing file",
         [&](const fs::path& c) {
             escribir(c / "viejo.txt", antes);
             fs::permissions(c / "viejo.txt", fs::perms::owner_read | fs::perms::owner_write |
                                                  fs::perms::group_read);
             return (c / "viejo.txt").string();
         },
         bien,
         {},
         [&](const fs::path& c) {
             EXPECT_EQ(leerArchivo(c / "viejo.txt"), texto);
             // owner read and write plus group read is 0640; an existing file keeps its mode
             // rather than getting the new-file 0644.
             EXPECT_EQ(modo(c / "viejo.txt"), 0640u);
         }},
        {"symbolic link to a file",
         [&](const fs::path& c) {
             escribir(c / "real.txt", antes);
             fs::create_symlink("real.txt", c / "enlace.txt");
             return (c / "enlace.txt").string();
         },
         bien,
         {},
         [&](const fs::path& c) {
             EXPECT_TRUE(fs::is_symlink(c / "enlace.txt"));
             EXPECT_EQ(fs::read_symlink(c / "enlace.txt"), "real.txt");
             EXPECT_EQ(leerArchivo(c / "real.txt"), texto);
         }},
        // Each relative link resolves against its own folder.
        {"chain of relative links",
         [&](const fs::path& c) {
             fs::create_directory(c / "sub");
             escribir(c / "sub" / "real.txt", antes);
             fs::create_symlink("sub/b", c / "a");
             fs::create_symlink("real.txt", c / "sub" / "b");
             return (c / "a").string();
         },
         bien,
         {},
         [&](const fs::path& c) {
             EXPECT_EQ(fs::read_symlink(c / "a"), "sub/b");
             EXPECT_EQ(fs::read_symlink(c / "sub" / "b"), "real.txt");
             EXPECT_EQ(leerArchivo(c / "sub" / "real.txt"), texto);
         }},
        {"link to nothing yet",
         [](const fs::path& c) {
             fs::create_symlink("destino.txt", c / "enlace.txt");
             return (c / "enlace.txt").string();
         },
         bien,
         {"destino.txt"},
         [&](const fs::path& c) {
             EXPECT_TRUE(fs::is_symlink(c / "enlace.txt"));
             EXPECT_EQ(leerArchivo(c / "destino.txt"), texto);
         }},
        // Every name of the file shows the new text.
        {"file with a second name",
         [&](const fs::path& c) {
             escribir(c / "uno.txt", antes);
             fs::create_hard_link(c / "uno.txt", c / "otro.txt");
             // The inode is saved before the export; after it both names must still share it,
             // which shows the file was written in place and not replaced by a new one.
             inodo = estadoDe(c / "uno.txt").st_ino;
             return (c / "uno.txt").string();
         },
         bien,
         {},
         [&](const fs::path& c) {
             EXPECT_EQ(leerArchivo(c / "uno.txt"), texto);
             EXPECT_EQ(leerArchivo(c / "otro.txt"), texto);
             EXPECT_EQ(estadoDe(c / "uno.txt").st_ino, inodo);
             EXPECT_EQ(estadoDe(c / "otro.txt").st_ino, inodo);
         }},
        {"file of another user and group",
         [&](const fs::path& c) -> std::optional<std::string> {
             escribir(c / "ajeno.txt", antes);
             if (geteuid() != 0) {
                 omitida = "only root can give a file another owner";
                 return std::nullopt;
             }
             // Owner and group become 4242 and 4343 and the mode 0664; comprobar checks that all
             // three survive the export.
             EXPECT_EQ(chown((c / "ajeno.txt").c_str(), 4242, 4343), 0);
             EXPECT_EQ(chmod((c / "ajeno.txt").c_str(), 0664), 0);
             return (c / "ajeno.txt").string();
         },
         bien,
         {},
         [&](const fs::path& c) {
             EXPECT_EQ(leerArchivo(c / "ajeno.txt"), texto);
             struct stat st = estadoDe(c / "ajeno.txt");
             EXPECT_EQ(st.st_uid, 4242u);
             EXPECT_EQ(st.st_gid, 4343u);
             EXPECT_EQ(modo(c / "ajeno.txt"), 0664u);
         }},
        // Extended attributes hold ACLs and security labels.
        {"file with an extended attribute",
         [&](const fs::path& c) -> std::optional<std::string> {
             escribir(c / "marcado.txt", antes);
             if (setxattr((c / "marcado.txt").c_str(), "user.tavrelo", "1", 1, 0) != 0) {
                 omitida = std::string("no user extended attributes here (") +
                           std::strerror(errno) + ")";
                 return std::nullopt;
             }
             return (c / "marcado.txt").string();
         },
         bien,
         {},
         [&](const fs::path& c) {
             EXPECT_EQ(leerArchivo(c / "marcado.txt"), texto);
             char valor[4] = {};
             // The attribute still being there after the export shows the file itself was written,
             // not replaced by a new one without it.
             EXPECT_EQ(getxattr((c / "marcado.txt").c_str(), "user.tavrelo", valor, sizeof valor),
                       1);
             EXPECT_EQ(valor[0], '1');
         }},
        // Single-file mounts, as containers use.
        {"file mounted over another",
         [&](const fs::path& c) -> std::optional<std::string> {
             escribir(c / "fuente.txt", antes);
             escribir(c / "montado.txt", "debajo");
             omitida = montarAparte();
             // The bind mount is made only if montarAparte succeeded; otherwise omitida already
             // holds the reason and the row is skipped.
             if (omitida.empty() && mount((c / "fuente.txt").c_str(), (c / "montado.txt").c_str(),
                                          nullptr, MS_BIND, nullptr) != 0)
                 omitida = std::string("cannot bind-mount a file (") + std::strerror(errno) + ")";
             if (!omitida.empty())
                 return std::nullopt;
             // Recorded only after a successful mount, so TearDown unmounts exactly what was
             // mounted.
             montajes.push_back(c / "montado.txt");
             return (c / "montado.txt").string();
         },
         bien,
         {},
         [&](const fs::path& c) {
             EXPECT_EQ(leerArchivo(c / "montado.txt"), texto);
             // The source file shows the text too, so the bytes went through the mount into the
             // file underneath it.
             EXPECT_EQ(leerArchivo(c / "fuente.txt"), texto);
         }},
        // No temporary file can be made beside it.
        {"writable file in a folder that takes no new file",
         [&](const fs::path& c) -> std::optional<std::string> {
             fs::create_directory(c / "cerrada");
             escribir(c / "cerrada" / "dentro.txt", antes);
             // Root writes through permissions; only the immutable attribute stops it.
             if (geteuid() != 0) {
                 // Read and search only: the file inside stays writable, but no new entry can be
                 // made in the folder.
                 fs::permissions(c / "cerrada", fs::perms::owner_read | fs::perms::owner_exec);
                 return (c / "cerrada" / "dentro.txt").string();
             }
             // The file inside stays mutable.
             if (!hacerInmutable(c / "cerrada", true)) {
                 omitida = "running as root and this file system has no immutable attribute";
                 return std::nullopt;
             }
             // Registered so that TearDown clears the attribute even if comprobar never runs.
             inmutables.push_back(c / "cerrada");
             return (c / "cerrada" / "dentro.txt").string();
         },
         bien,
         {},
         [&](const fs::path& c) {
             EXPECT_EQ(leerArchivo(c / "cerrada" / "dentro.txt"), texto);
             if (geteuid() == 0) {
                 EXPECT_TRUE(hacerInmutable(c / "cerrada", false));
             } else {
                 // Full permissions come back so TearDown can delete the folder's contents.
                 fs::permissions(c / "cerrada", fs::perms::owner_all);
             }
         }},
        // The text goes to the file that the descriptor holds, not to a new
        // file under the name that the descriptor's link shows.
        {"regular file reached through /proc/self/fd",
         [&](const fs::path& c) {
             escribir(c / "abierto.txt", antes);
             // The descriptor is read-only and stays open across the export; /proc/self/fd/N names
             // the file behind it.
             descriptor = open((c / "abierto.txt").c_str(), O_RDONLY | O_CLOEXEC);
             EXPECT_GE(descriptor, 0);
             return "/proc/self/fd/" + std::to_string(descriptor);
         },
         bien,
         {},
         [&](const fs::path& c) {
             // One byte more than expected is requested, so a file longer than `texto` makes pread
             // return more than texto.size().
             std::string leido(texto.size() + 1, '\0');
             EXPECT_EQ(pread(descriptor, &leido[0], leido.size(), 0),
                       static_cast<ssize_t>(texto.size()));
             leido.resize(texto.size());
             EXPECT_EQ(leido, texto);
             EXPECT_EQ(leerArchivo(c / "abierto.txt"), texto);
             close(descriptor);
         }},
        // As /dev/stdout is when the program's output goes to a pipe.
        {"pipe reached through /proc/self/fd",
         [&](const fs::path&) {
             // O_CLOEXEC keeps both pipe ends out of any program this process starts.
             EXPECT_EQ(pipe2(tubo, O_CLOEXEC), 0);
             return "/proc/self/fd/" + std::to_string(tubo[1]);
         },
         bien,
         {},
         [&](const fs::path&) {
             // The text fits in the pipe; the reader sees its end once the
             // last writer is closed.
             close(tubo[1]);
             // The loop stops once read returns 0 at end of data or a negative value on error.
             std::string leido;
             char trozo[4096];
             ssize_t n;
             while ((n = read(tubo[0], trozo, sizeof trozo)) > 0)
                 leido.append(trozo, static_cast<size_t>(n));
             close(tubo[0]);
             EXPECT_EQ(leido, texto);
         }},
        {"loop of links",
         [](const fs::path& c) {
             // Two links pointing at each other cannot be resolved, so opening "a" fails and the
             // open-error box must show.
             fs::create_symlink("b", c / "a");
             fs::create_symlink("a", c / "b");
             return (c / "a").string();
         },
         abrir,
         {},
         nullptr},
        {"full disk with an earlier export",
         [&](const fs::path& c) -> std::optional<std::string> {
             fs::path punto = c / "lleno";
             fs::create_directory(punto);
             omitida = montarAparte();
             // A 64k tmpfs stands in for a full disk; it is mounted only in this thread's own
             // namespace.
             if (omitida.empty() && mount("tavrelo", punto.c_str(), "tmpfs",
                                          MS_NOSUID | MS_NODEV | MS_NOEXEC, "size=64k") != 0)
                 omitida = std::string("cannot mount a tmpfs (") + std::strerror(errno) + ")";
             if (!omitida.empty())
                 return std::nullopt;
             montajes.push_back(punto);
             fs::path ruta = punto / "registro.txt";
             // The first export, of the normal register, fits and must succeed; its bytes are what
             // the failing export must leave intact.
             comprobarExito(exportarOpcion1(ruta.string()));
             anterior = leerArchivo(ruta);
             EXPECT_EQ(anterior, texto);
             // The loop puts `registro` back after the row, so only this row's main export uses
             // the oversized register.
             ventana->listaUsuarios = &grande;
             return ruta.string();
         },
         escritura,
         {},
         [&](const fs::path& c) {
             std::string despues = leerArchivo(c / "lleno" / "registro.txt");
             // Plain EXPECT_TRUE with its own message, so a mismatch reports sizes rather than
             // printing both files.
             EXPECT_TRUE(despues == anterior) << "the earlier export now has " << despues.size()
                                              << " bytes instead of " << anterior.size();
         }},
        {"/dev/full",
         [](const fs::path&) { return std::string("/dev/full"); },
         escritura,
         {},
         [](const fs::path&) { EXPECT_TRUE(fs::is_character_file("/dev/full")); }},
        {"missing folder",
         [](const fs::path& c) { return (c / "no" / "existe.txt").string(); },
         abrir,
         {},
         nullptr},
        {"a folder",
         [](const fs::path& c) {
             // A folder as target must give the open-error box and must still be a folder
             // afterwards.
             fs::create_directory(c / "carpeta");
             return (c / "carpeta").string();
         },
         abrir,
         {},
         [](const fs::path& c) { EXPECT_TRUE(fs::is_directory(c / "carpeta")); }},
        {"empty path", [](const fs::path&) { return std::string(); }, abrir, {}, nullptr},
        // Where no temporary file can be made either.
        {"under /proc",
         [](const fs::path&) { return std::string("/proc/tavrelo-no-existe.txt"); },
         abrir,
         {},
         nullptr},
        // Last: a program that blocks here is ended by the harness's watchdog.
        {"FIFO without a reader",
         [](const fs::path& c) {
             // 0600 under umask 022 stays 0600.
             EXPECT_EQ(mkfifo((c / "tubo").c_str(), 0600), 0);
             return (c / "tubo").string();
         },
         abrir,
         {},
         [](const fs::path& c) { EXPECT_TRUE(fs::is_fifo(c / "tubo")); }},
        // The text outgrows the pipe, and the reader goes away meanwhile.
        {"FIFO whose reader goes away",
         [&](const fs::path& c) {
             EXPECT_EQ(mkfifo((c / "tubo").c_str(), 0600), 0);
             // O_NONBLOCK lets this open return at once even though no writer is there yet.
             int lector = open((c / "tubo").c_str(), O_RDONLY | O_NONBLOCK);
             EXPECT_GE(lector, 0);
             // The detached thread closes the only reader after 300 ms, while the export of the
             // oversized register is still writing into the full pipe.
             std::thread([lector] {
                 std::this_thread::sleep_for(std::chrono::milliseconds(300));
                 close(lector);
             }).detach();
             // The oversized register outgrows the pipe's buffer, so the export is still writing
             // when the reader goes away.
             ventana->listaUsuarios = &grande;
             return (c / "tubo").string();
         },
         escritura,
         {},
         nullptr},
    };

    // A new file gets 0666 less this.
    mode_t mascara = umask(022);
    for (size_t i = 0; i < destinos.size(); ++i) {
        const Destino& d = destinos[i];
        SCOPED_TRACE(d.caso);
        // A numbered folder per row keeps rows from seeing each other's files.
        fs::path carpeta = dir / std::to_string(i);
        fs::create_directory(carpeta);
        fs::current_path(carpeta);
        // Cleared so that a row skipped here reports only its own reason.
        omitida.clear();
        std::optional<std::string> ruta = d.preparar(carpeta);
        if (!ruta) {
            omitidas.push_back(std::string(d.caso) + ": " + omitida);
            continue;
        }
        // The snapshot is taken after preparar, so its files count as already there; only the
        // row's `nuevas` may be added.
        std::set<std::string> esperadas = entradas(carpeta);
        esperadas.insert(d.nuevas.begin(), d.nuevas.end());

        auto inicio = std::chrono::steady_clock::now();
        // The path goes through FromUTF8 so that a UTF-8 byte path reaches the window unchanged as
        // a wxString.
        Mensaje m = exportarOpcion1(wxString::FromUTF8(ruta->c_str()));
        auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                      std::chrono::steady_clock::now() - inicio)
                      .count();
        // Each row's time is recorded in the test report by row name.
        RecordProperty(std::string("ms ") + d.caso, static_cast<int>(ms));

        // The box kind follows from the expected text: the success text needs an information box,
        // any other an error box.
        comprobarMensaje(m, d.mensaje, d.mensaje == bien ? CAJA_INFORMACION : CAJA_ERROR);
        // Every row must finish within one second; this covers the 300 ms wait of the FIFO rows.
        EXPECT_LT(ms, 1000);
        // Any stray temporary or backup file the export left makes the entry sets differ.
        EXPECT_EQ(entradas(carpeta), esperadas);
        if (d.comprobar)
            d.comprobar(carpeta);
        // The window's register is reset after every row, including rows that switched it to
        // `grande`.
        ventana->listaUsuarios = &registro;
    }
    // The umask in force before the loop comes back here.
    umask(mascara);
    EXPECT_TRUE(ventana->IsShown());
    if (!omitidas.empty()) {
        std::string porque;
        for (const std::string& o : omitidas)
            porque += "\n  " + o;
        // Skipping comes only after every runnable row has run its checks, and the message lists
        // each skipped row with its reason.
        GTEST_SKIP() << "every other row ran; rows not run here:" << porque;
    }
}

TEST_F(Exportar, ReadOnlyFileKeepsItsContent)
{
    fs::path ruta = dir / "protegido.txt";
    escribir(ruta, "lo de antes\r\n");
    // 0444 leaves no write permission for anyone, so a non-root open for writing fails.
    fs::permissions(ruta, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    // Root writes through permissions; only the immutable attribute stops it.
    if (geteuid() == 0 && !hacerInmutable(ruta, true)) {
        GTEST_SKIP() << "running as root and this file system has no immutable attribute";
    }
    comprobarError(exportarOpcion1(ruta.string()),
                   wxT("Error al intentar abrir el archivo especificado"));
    // This path is not in `inmutables`, so its attribute must be cleared here for TearDown to
    // delete it.
    if (geteuid() == 0) {
        EXPECT_TRUE(hacerInmutable(ruta, false));
    }
    EXPECT_EQ(leerArchivo(ruta), "lo de antes\r\n");
}

TEST_F(Exportar, CancellingEitherDialogTouchesNothingAndShowsNothing)
{
    fs::current_path(dir);
    escribir(dir / "Asistencia.txt", "anterior");

    // Cancelling option 1's entry dialog must end the export with no message and no file change.
    dialogos.responder(wxID_CANCEL);
    pulsar(ventana->WxButton3);

    // The save-file dialog, cancelled for real with Escape.
    bool visto = false;
    dialogoGuardar(dialogos, [&](wxFileDialog* d) {
        visto = true;
        // The dialog gets the keys once the pointer is over it.
        apuntarA(d);
        esperar(300);
        tecla(WXK_ESCAPE);
        // If Escape does not close the dialog within 3000 ms it is ended with Cancel, so the test
        // still finishes.
        if (!esperarHasta(
                "Escape to close the save-file dialog", [d] { return !d->IsShown(); }, 3000))
            d->EndModal(wxID_CANCEL);
    });
    pulsar(ventana->WxButton6);

    EXPECT_TRUE(visto);
    EXPECT_TRUE(dialogos.mensajes.empty());
    EXPECT_EQ(leerArchivo(dir / "Asistencia.txt"), "anterior");
    // Only the file written at the start may exist; a cancelled export must create nothing.
    size_t entradas = std::distance(fs::directory_iterator(dir), fs::directory_iterator());
    EXPECT_EQ(entradas, 1u);
    EXPECT_TRUE(ventana->IsShown());
}

TEST_F(Exportar, Option2WritesThePathChosenInTheSaveDialog)
{
    agregarEmpleado();
    fs::path trabajo = dir / "trabajo";
    fs::create_directory(trabajo);
    // The working directory differs from the chosen file's folder, so the test can see whether the
    // dialog changed it.
    fs::current_path(trabajo);
    fs::path ruta = dir / "elegido.txt";

    wxString mensaje, archivo, filtro, nombre;
    // cambiaDir starts true, so it reads false only if the dialog was actually reached and found
    // without wxFD_CHANGE_DIR.
    bool guardar = false, sobrescribir = false, cambiaDir = true;
    dialogoGuardar(dialogos, [&](wxFileDialog* d) {
        mensaje = d->GetMessage();
        archivo = d->GetFilename();
        filtro = d->GetWildcard();
        nombre = d->GetName();
        guardar = d->HasFdFlag(wxFD_SAVE);
        sobrescribir = d->HasFdFlag(wxFD_OVERWRITE_PROMPT);
        cambiaDir = d->HasFdFlag(wxFD_CHANGE_DIR);

        // The name field has the focus: replace its text with a full path.
        apuntarA(d);
        esperar(300);
        // Ctrl+A selects the name already in the field, so the typed full path replaces it.
        tecla('A', wxMOD_CONTROL);
        teclear(wxString::FromUTF8(ruta.string().c_str()));
        tecla(WXK_RETURN);
        // On timeout the failure is recorded and the dialog is ended with Cancel, so the test does
        // not hang.
        if (!esperarHasta(
                "the save-file dialog to accept the typed path", [d] { return !d->IsShown(); },
                5000)) {
            ADD_FAILURE() << "the save-file dialog did not accept the typed path";
            d->EndModal(wxID_CANCEL);
        }
    });
    dialogos.mensaje(wxID_OK);
    pulsar(ventana->WxButton6);

    EXPECT_EQ(mensaje, wxT("Archivo de destino"));
    EXPECT_EQ(archivo, wxT("Asistencia.txt"));
    EXPECT_EQ(filtro, wxT("Archivos de texto (*.txt)|*.txt"));
    EXPECT_EQ(nombre, wxT("filedlg"));
    EXPECT_TRUE(guardar);
    EXPECT_TRUE(sobrescribir);
    EXPECT_FALSE(cambiaDir);
    ASSERT_EQ(dialogos.mensajes.size(), 1u);
    comprobarExito(dialogos.mensajes[0]);
    EXPECT_EQ(leerArchivo(ruta), bloqueAdministrador + bloqueEmpleado);
    // The working directory is unchanged, and `trabajo` stays empty, so nothing was written
    // relative to it.
    EXPECT_EQ(fs::current_path(), trabajo);
    EXPECT_TRUE(fs::is_empty(trabajo));
}

} // namespace
