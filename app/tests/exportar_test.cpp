#include <wx/filedlg.h>
#include <wx/stattext.h>
#include <wx/textdlg.h>
#include <wx/uiaction.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

#include "Marco.h"
#include "Prueba.h"
#include "wxAdministracionDlg.h"

namespace fs = std::filesystem;

namespace {

// The register text of the built-in account with DNI 1, as a file holds it.
const std::string bloqueAdministrador =
    "DNI: 1\r\n"
    "Nombre completo: Administrador\r\n"
    "Password: ********\r\n"
    "Administrador: 1\r\n"
    "Cantidad de eventos: 0\r\n"
    "Eventos:\r\n"
    "\r\n"
    "[Esta persona no posee eventos]\r\n"
    "\r\n";

const std::string bloqueEmpleado =
    "DNI: 735\r\n"
    "Nombre completo: Empleado Uno\r\n"
    "Password: ********\r\n"
    "Administrador: 0\r\n"
    "Cantidad de eventos: 1\r\n"
    "Eventos:\r\n"
    "\r\n"
    "Hora: 03/08/2009 08:05:09\r\n"
    "Tipo: Ingreso\r\n"
    "Justificaci\xF3n: Turno de ma\xF1" "ana\r\n"
    "\r\n"
    "\r\n";

const wxString mensajeRuta =
    wxT("Ruta del archivo de destino (ej: \"C:\\Asistencia.txt\" o \"Asistencia.txt\"");

void escribir(const fs::path& ruta, const std::string& contenido)
{
    std::ofstream f(ruta, std::ios::binary);
    f << contenido;
}

// The text that a text-entry dialog shows above its field.
wxString textoDe(wxDialog* d)
{
    wxString texto;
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
    static long de(wxTextEntryDialog* d) { return d->*(&EstiloEntrada::m_dialogStyle); }
};

void dialogoGuardar(Dialogos& dialogos, std::function<void(wxFileDialog*)> guion)
{
    dialogos.ventana<wxFileDialog>(guion);
}

// Puts the pointer over the save-file dialog, which gets the keys then.
void apuntar(wxFileDialog* d)
{
    wxUIActionSimulator simulador;
    wxRect r = d->GetScreenRect();
    simulador.MouseMove(r.x + r.width / 2, r.y + r.height / 2);
    esperar(300);
}

void esExito(const Mensaje& m)
{
    esMensaje(m, wxT("Archivo guardado satisfactoriamente"), CAJA_INFORMACION);
}

void esError(const Mensaje& m, const wxString& texto)
{
    esMensaje(m, texto, CAJA_ERROR);
}

class Exportar : public ConAdministracion
{
protected:
    void SetUp() override
    {
        ConAdministracion::SetUp();
        horaUniversal();
        static int vez = 0;
        dir = fs::path("/tmp") /
              ("tavrelo-exportar-" + std::to_string(getpid()) + "-" + std::to_string(++vez));
        fs::remove_all(dir);
        ASSERT_TRUE(fs::create_directory(dir));
        inicial = fs::current_path();
    }

    void TearDown() override
    {
        ConAdministracion::TearDown();
        fs::current_path(inicial);
        std::error_code ec;
        fs::remove_all(dir, ec);
    }

    // The user of the worked example: DNI 735 with one arrival.
    void agregarEmpleado(const char* justificacion = "Turno de ma\xF1" "ana")
    {
        Usuario u = nuevoUsuario(735, "Empleado Uno", "uno");
        u.eventos.agregar(nuevoEvento(horaLocal(3, 8, 2009, 8, 5, 9), 1, justificacion));
        registro.agregar(u);
    }

    fs::path dir;
    fs::path inicial;
};

TEST_F(Exportar, WorkedExampleIsWrittenByteForByte)
{
    agregarEmpleado();
    fs::path ruta = dir / "registro.txt";
    esExito(exportarOpcion1(ruta.string()));

    std::string archivo = leerArchivo(ruta);
    EXPECT_EQ(bloqueAdministrador.size(), 149u);
    EXPECT_EQ(bloqueEmpleado.size(), 193u);
    EXPECT_EQ(archivo, bloqueAdministrador + bloqueEmpleado);
    EXPECT_NE(archivo.find("Justificaci\xF3n: Turno de ma\xF1" "ana\r\n"), std::string::npos);
    EXPECT_TRUE(ventana->IsShown());
}

TEST_F(Exportar, Option1AsksWithItsOwnTextAndItsDefaultWritesInTheWorkingDirectory)
{
    fs::current_path(dir);
    wxString mensaje, titulo, valor;
    long estilo = 0;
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
    EXPECT_EQ(estilo & (wxOK | wxCANCEL), wxOK | wxCANCEL);
    EXPECT_EQ(estilo & wxCENTRE, 0);
    ASSERT_EQ(dialogos.mensajes.size(), 1u);
    esExito(dialogos.mensajes[0]);
    EXPECT_EQ(leerArchivo(dir / "Asistencia.txt"), bloqueAdministrador);
}

TEST_F(Exportar, LineBreakInAJustificationBecomesCrLfAndRepeatsGiveTheSameFile)
{
    agregarEmpleado("primera\nsegunda");
    fs::path ruta = dir / "dos.txt";
    // An existing, longer file is replaced without a question.
    escribir(ruta, std::string(4000, 'x'));
    esExito(exportarOpcion1(ruta.string()));
    std::string primera = leerArchivo(ruta);
    esExito(exportarOpcion1(ruta.string()));
    std::string segunda = leerArchivo(ruta);

    EXPECT_NE(primera.find("Justificaci\xF3n: primera\r\nsegunda\r\n\r\n\r\n"), std::string::npos)
        << primera;
    EXPECT_EQ(primera.find('x'), std::string::npos);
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

TEST_F(Exportar, PathsThatCannotBeOpenedShowTheOpenErrorAndCreateNothing)
{
    fs::current_path(dir);
    fs::create_directory(dir / "carpeta");
    struct Caso
    {
        const char* nombre;
        std::string ruta;
    } casos[] = {
        {"empty path", ""},
        {"missing directory", (dir / "no" / "existe.txt").string()},
        {"a directory", (dir / "carpeta").string()},
        {"under /proc", "/proc/tavrelo-no-existe.txt"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        esError(exportarOpcion1(wxString::FromUTF8(c.ruta.c_str())),
                wxT("Error al intentar abrir el archivo especificado"));
    }
    EXPECT_FALSE(fs::exists(dir / "no"));
    EXPECT_TRUE(fs::is_directory(dir / "carpeta"));
    EXPECT_TRUE(fs::is_empty(dir / "carpeta"));
    // Nothing else appeared in the working directory.
    size_t entradas = std::distance(fs::directory_iterator(dir), fs::directory_iterator());
    EXPECT_EQ(entradas, 1u);
    EXPECT_TRUE(ventana->IsShown());
}

TEST_F(Exportar, ReadOnlyFileKeepsItsContent)
{
    fs::path ruta = dir / "protegido.txt";
    escribir(ruta, "lo de antes\r\n");
    fs::permissions(ruta, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    // Root writes through permissions; only the immutable attribute stops it.
    if (geteuid() == 0) {
        std::string orden = "chattr +i '" + ruta.string() + "' 2>/dev/null";
        if (std::system(orden.c_str()) != 0)
            GTEST_SKIP() << "running as root and this file system has no immutable attribute";
    }
    esError(exportarOpcion1(ruta.string()), wxT("Error al intentar abrir el archivo especificado"));
    if (geteuid() == 0) {
        std::string orden = "chattr -i '" + ruta.string() + "'";
        EXPECT_EQ(std::system(orden.c_str()), 0);
    }
    EXPECT_EQ(leerArchivo(ruta), "lo de antes\r\n");
}

TEST_F(Exportar, FullDiskIsReportedAsAWriteError)
{
    esError(exportarOpcion1(wxT("/dev/full")), wxT("Error al intentar escribir el archivo especificado"));
}

TEST_F(Exportar, CancellingEitherDialogTouchesNothingAndShowsNothing)
{
    fs::current_path(dir);
    escribir(dir / "Asistencia.txt", "anterior");

    dialogos.responder(wxID_CANCEL);
    pulsar(ventana->WxButton3);

    // The save-file dialog, cancelled for real with Escape.
    bool visto = false;
    dialogoGuardar(dialogos, [&](wxFileDialog* d) {
        visto = true;
        apuntar(d);
        tecla(WXK_ESCAPE);
        if (!esperarHasta([d] { return !d->IsShown(); }, 3000))
            d->EndModal(wxID_CANCEL);
    });
    pulsar(ventana->WxButton6);

    EXPECT_TRUE(visto);
    EXPECT_TRUE(dialogos.mensajes.empty());
    EXPECT_EQ(leerArchivo(dir / "Asistencia.txt"), "anterior");
    size_t entradas = std::distance(fs::directory_iterator(dir), fs::directory_iterator());
    EXPECT_EQ(entradas, 1u);
    EXPECT_TRUE(ventana->IsShown());
}

TEST_F(Exportar, Option2WritesThePathChosenInTheSaveDialog)
{
    agregarEmpleado();
    fs::path trabajo = dir / "trabajo";
    fs::create_directory(trabajo);
    fs::current_path(trabajo);
    fs::path ruta = dir / "elegido.txt";

    wxString mensaje, archivo, filtro, nombre;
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
        apuntar(d);
        tecla('A', wxMOD_CONTROL);
        teclear(wxString::FromUTF8(ruta.string().c_str()));
        tecla(WXK_RETURN);
        if (!esperarHasta([d] { return !d->IsShown(); }, 5000)) {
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
    esExito(dialogos.mensajes[0]);
    EXPECT_EQ(leerArchivo(ruta), bloqueAdministrador + bloqueEmpleado);
    EXPECT_EQ(fs::current_path(), trabajo);
    EXPECT_TRUE(fs::is_empty(trabajo));
}

} // namespace
