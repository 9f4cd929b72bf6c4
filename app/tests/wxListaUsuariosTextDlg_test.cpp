/*
 * Tests the read-only text window that the administration window's "[Opción 1]" list button opens.
 * The ConAdministracion fixture supplies the register, the open administration window and
 * `dialogos`. verTexto registers a handler with `dialogos` for the next wxListaUsuariosTextDlg,
 * then presses the button. The handler therefore runs while that window is modal: it reads the
 * memo and then presses Cerrar. The tests check four things: the memo matches the file export, it
 * is rebuilt on each opening, keys and clipboard leave it unchanged, and how the window looks and
 * ends.
 */
#include <wx/app.h>
#include <wx/clipbrd.h>
#include <wx/textdlg.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "Ajustes.h"
#include "Conversion.h"
#include "Marco.h"
#include "Prueba.h"
#include "wxAdministracionDlg.h"
#include "wxAltaUsuarioDlg.h"
#include "wxListaUsuariosTextDlg.h"
#include "wxTavreloDlg.h"

namespace fs = std::filesystem;

namespace {

// The register text of a built-in account with that DNI.
wxString bloqueAdministrador(int32_t dni)
{
    // Each block ends in a blank line after the no-events note, so blocks for several users join
    // end to end, as the second test expects.
    return wxString::Format(wxT("DNI: %d\n"), dni) + wxT("Nombre completo: Administrador\n"
                                                         "Password: ********\n"
                                                         "Administrador: 1\n"
                                                         "Cantidad de eventos: 0\n"
                                                         "Eventos:\n"
                                                         "\n"
                                                         "[Esta persona no posee eventos]\n"
                                                         "\n");
}

// "Lista de usuarios (datos adquiridos)... [Opción 1]" pressed in `d`; returns
// what the text window showed, after closing it with "Cerrar".
wxString verTexto(Dialogos& dialogos, wxAdministracionDlg* d)
{
    wxString memo;
    // The handler has to be registered before the press, because WxButton2Click shows the window
    // modally and only returns after Cerrar.
    dialogos.ventana<wxListaUsuariosTextDlg>([&memo](wxListaUsuariosTextDlg* t) {
        memo = t->WxMemo1->GetValue();
        pulsar(t->WxButton1);
    });
    pulsar(d->WxButton2);
    return memo;
}

class ListaTexto : public ConAdministracion
{
protected:
    void SetUp() override
    {
        ConAdministracion::SetUp();
        horaUniversal();
    }

    void agregarConEventos()
    {
        // The name holds Windows-1252 bytes that the memo must show as the Unicode text checked in
        // the first test. The three events start 3600 s apart and get 1, 2 and 3 as second
        // argument. Their justifications are accented, empty, and with an embedded line feed.
        Usuario u = nuevoUsuario(-735, "Mu\xF1oz \x80", "clave");
        const char* justificaciones[] = {"Turno de ma\361ana", "", "dos\nl\xEDneas"};
        for (int i = 0; i < 3; ++i)
            u.eventos.agregar(nuevoEvento(1249286709 + i * 3600, i + 1, justificaciones[i]));
        registro.agregar(u);
    }
};

TEST_F(ListaTexto, MemoIsTheExportFileWithLineFeeds)
{
    agregarConEventos();
    // The process id in the name keeps simultaneous runs from writing to the same file.
    fs::path ruta = fs::temp_directory_path() /
                    ("tavrelo-lista-" + std::to_string(getpid()) + ".txt");
    exportarOpcion1(ruta.string());
    std::string archivo = leerArchivo(ruta);
    fs::remove(ruta);
    ASSERT_FALSE(archivo.empty());

    wxString memo = verTexto(dialogos, ventana);

    std::string lineas;
    // Drops each CR that directly precedes an LF, so "a\r\nb" becomes "a\nb". A lone CR is kept,
    // and the check after the comparison then fails on it.
    for (size_t i = 0; i < archivo.size(); ++i) {
        if (!(archivo[i] == '\r' && i + 1 < archivo.size() && archivo[i + 1] == '\n'))
            lineas += archivo[i];
    }
    // Converted the same way WxButton2Click converts its stream.
    EXPECT_EQ(memo, desdeCp1252(lineas.c_str()));
    EXPECT_EQ(memo.Find(wxT('\r')), wxNOT_FOUND);
    EXPECT_NE(memo.Find(wxT("Nombre completo: Mu\u00F1oz \u20AC\n")), wxNOT_FOUND);
    EXPECT_NE(memo.Find(wxT("Justificaci\u00F3n: dos\nl\u00EDneas\n")), wxNOT_FOUND);
    EXPECT_TRUE(ventana->IsShown());
}

TEST_F(ListaTexto, UserAddedAfterClosingShowsOnTheNextOpening)
{
    wxString antes = verTexto(dialogos, ventana);
    EXPECT_EQ(antes, bloqueAdministrador(1));

    // The memo must be rebuilt from the register at every press, so a user added between two
    // openings appears in the second one.
    registrar(wxT("42"), wxT("Nueva"), wxT("n"));

    wxString despues = verTexto(dialogos, ventana);
    EXPECT_EQ(despues, antes + wxT("DNI: 42\n"
                                   "Nombre completo: Nueva\n"
                                   "Password: ********\n"
                                   "Administrador: 0\n"
                                   "Cantidad de eventos: 0\n"
                                   "Eventos:\n"
                                   "\n"
                                   "[Esta persona no posee eventos]\n"
                                   "\n"));
}

TEST_F(ListaTexto, TypingPastingAndDeletingChangeNothing)
{
    agregarConEventos();
    wxString antes, despues;
    bool abierta = false;
    dialogos.ventana<wxListaUsuariosTextDlg>([&](wxListaUsuariosTextDlg* t) {
        antes = t->WxMemo1->GetValue();
        enfocar(t->WxMemo1);
        // Offset 10 lies inside the first line. Typing, Back, Delete, Return, paste and cut must
        // all leave the text as it was.
        t->WxMemo1->SetInsertionPoint(10);
        teclear(wxT("xyz"));
        tecla(WXK_BACK);
        tecla(WXK_DELETE);
        tecla(WXK_RETURN);
        // If the clipboard cannot be opened, Ctrl+V pastes whatever was already there, and the
        // check on the memo still holds.
        if (wxTheClipboard->Open()) {
            wxTheClipboard->SetData(new wxTextDataObject(wxT("pegado")));
            wxTheClipboard->Close();
        }
        tecla('V', wxMOD_CONTROL);
        tecla('X', wxMOD_CONTROL);
        despues = t->WxMemo1->GetValue();
        // Read before Cerrar, so it shows whether one of the keys had already ended the modal
        // loop.
        abierta = t->IsModal();
        pulsar(t->WxButton1);
    });
    pulsar(ventana->WxButton2);

    EXPECT_EQ(despues, antes);
    EXPECT_TRUE(abierta) << "a key ended the window";
    // The built-in administrator plus the one added user: no key reached the register.
    EXPECT_EQ(registro.cantidad, 2);
}

TEST_F(ListaTexto, CerrarAndTheCloseRequestBothEndWithZero)
{
    wxSize pantalla = wxGetClientDisplayRect().GetSize();
    // Each ending runs on a fresh window from the factory below. The look is checked by the next
    // lambda and the state after ending by the last one. Both endings must return
    // RESULTADO_CERRADO.
    probarFinales<wxListaUsuariosTextDlg>(
        dialogos,
        {
            {"Cerrar", [](wxListaUsuariosTextDlg* t) { pulsar(t->WxButton1); }, RESULTADO_CERRADO},
            {"close request", [](wxListaUsuariosTextDlg* t) { pedirCierre(t); }, RESULTADO_CERRADO},
        },
        [this] {
            auto* t = new wxListaUsuariosTextDlg(ventana, 1, wxT("Lista de usuarios"),
                                                 wxDefaultPosition, wxDefaultSize, ESTILO_VENTANA);
            t->WxMemo1->SetValue(wxT("texto"));
            return t;
        },
        [&pantalla](wxListaUsuariosTextDlg* d) {
            EXPECT_EQ(d->GetTitle(), wxT("Lista de usuarios"));
            EXPECT_EQ(d->GetSize(), pantalla);
            EXPECT_FALSE(d->HasFlag(wxRESIZE_BORDER));
            EXPECT_TRUE(d->WxMemo1->IsMultiLine());
            EXPECT_FALSE(d->WxMemo1->IsEditable());
            // With no default item, Return in the memo does not press Cerrar.
            EXPECT_EQ(d->GetDefaultItem(), nullptr);
            comprobarTextosCaben(d);
        },
        [](wxListaUsuariosTextDlg* t) { EXPECT_FALSE(t->IsShown()); });
    EXPECT_TRUE(ventana->IsShown());
}

// Right after start-up: the sign-in window's own register.
using ListaTextoAlIniciar = ConIngreso;

// Signing in as the built-in administrator opens the administration window. Its handler opens the
// text view while still modal, so the memo shows the register the sign-in window built at
// start-up.
TEST_F(ListaTextoAlIniciar, ShowsOnlyTheBuiltInAccount)
{
    wxString memo;
    bool sigueAbierta = false;
    dialogos.ventana<wxAdministracionDlg>([&](wxAdministracionDlg* d) {
        memo = verTexto(dialogos, d);
        sigueAbierta = d->IsModal();
        // Returning to the sign-in window lets ingresar finish.
        pulsar(d->WxButton5);
    });
    ingresar(dniAdministrador(), passwordAdministrador());

    EXPECT_EQ(memo, bloqueAdministrador(ajusteDniAdministrador()));
    EXPECT_TRUE(sigueAbierta);
}

} // namespace
