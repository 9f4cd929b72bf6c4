#include <wx/app.h>
#include <wx/clipbrd.h>
#include <wx/textdlg.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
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

const wxString tituloAdministracion = wxT("Sistema de Tavrelo (ADMINISTRACI\u00D3N)");

// The register text of a built-in account with that DNI.
wxString bloqueAdministrador(int32_t dni)
{
    return wxString::Format(wxT("DNI: %d\n"), dni) +
           wxT("Nombre completo: Administrador\n"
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
    dialogos.ventana<wxListaUsuariosTextDlg>([&memo](wxListaUsuariosTextDlg* t) {
        memo = t->WxMemo1->GetValue();
        pulsar(t->WxButton1);
    });
    pulsar(d->WxButton2);
    return memo;
}

class ListaTexto : public testing::Test
{
protected:
    void SetUp() override
    {
        setenv("TZ", "UTC0", 1);
        tzset();
        ventana = new wxAdministracionDlg(nullptr, 1, tituloAdministracion, wxDefaultPosition,
                                          wxDefaultSize, ESTILO_VENTANA);
        ventana->listaUsuarios = &registro;
        ventana->Show(true);
        ASSERT_TRUE(esperarHasta([this] { return ventana->IsShownOnScreen(); }));
    }

    void TearDown() override
    {
        ventana->Destroy();
        esperar(20);
    }

    void agregarConEventos()
    {
        Usuario u;
        u.dni = -735;
        u.nombre = "Mu\xF1oz \x80";
        u.password = "clave";
        const char* justificaciones[] = {"Turno de ma\xF1" "ana", "", "dos\nl\xEDneas"};
        for (int i = 0; i < 3; ++i) {
            Evento e;
            e.hora = 1249286709 + i * 3600;
            e.tipo = i + 1;
            e.justificacion = justificaciones[i];
            u.eventos.agregar(e);
        }
        registro.agregar(u);
    }

    ListaUsuarios registro{1, "admin"};
    wxAdministracionDlg* ventana = nullptr;
    Dialogos dialogos;
};

TEST_F(ListaTexto, MemoIsTheExportFileWithLineFeeds)
{
    agregarConEventos();
    fs::path ruta = fs::path("/tmp") / ("tavrelo-lista-" + std::to_string(getpid()) + ".txt");
    dialogos.responder(wxID_OK, [&ruta](wxDialog* d) {
        static_cast<wxTextEntryDialog*>(d)->SetValue(ruta.string());
    });
    dialogos.mensaje(wxID_OK);
    pulsar(ventana->WxButton3);
    std::ifstream f(ruta, std::ios::binary);
    std::string archivo((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    f.close();
    fs::remove(ruta);
    ASSERT_FALSE(archivo.empty());

    wxString memo = verTexto(dialogos, ventana);

    std::string lineas;
    for (size_t i = 0; i < archivo.size(); ++i) {
        if (!(archivo[i] == '\r' && i + 1 < archivo.size() && archivo[i + 1] == '\n'))
            lineas += archivo[i];
    }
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

    dialogos.ventana<wxAltaUsuarioDlg>([](wxAltaUsuarioDlg* d) {
        d->WxDNI->SetValue(wxT("42"));
        d->WxNombre->SetValue(wxT("Nueva"));
        d->WxPassword->SetValue(wxT("n"));
        pulsar(d->WxAceptar);
    });
    dialogos.mensaje(wxID_OK);
    pulsar(ventana->WxButton1);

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
        t->WxMemo1->SetInsertionPoint(10);
        teclear(wxT("xyz"));
        tecla(WXK_BACK);
        tecla(WXK_DELETE);
        tecla(WXK_RETURN);
        if (wxTheClipboard->Open()) {
            wxTheClipboard->SetData(new wxTextDataObject(wxT("pegado")));
            wxTheClipboard->Close();
        }
        tecla('V', wxMOD_CONTROL);
        tecla('X', wxMOD_CONTROL);
        despues = t->WxMemo1->GetValue();
        abierta = t->IsModal();
        pulsar(t->WxButton1);
    });
    pulsar(ventana->WxButton2);

    EXPECT_EQ(despues, antes);
    EXPECT_TRUE(abierta) << "a key ended the window";
    EXPECT_EQ(registro.cantidad, 2);
}

TEST_F(ListaTexto, CerrarAndTheCloseRequestBothEndWithZero)
{
    struct Caso
    {
        const char* accion;
        void (*cerrar)(wxListaUsuariosTextDlg*);
    } casos[] = {
        {"Cerrar", [](wxListaUsuariosTextDlg* t) { pulsar(t->WxButton1); }},
        {"close request", [](wxListaUsuariosTextDlg* t) { pedirCierre(t); }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.accion);
        wxListaUsuariosTextDlg t(ventana, 1, wxT("Lista de usuarios"), wxDefaultPosition,
                                 wxDefaultSize, ESTILO_VENTANA);
        t.WxMemo1->SetValue(wxT("texto"));
        wxSize pantalla = wxGetClientDisplayRect().GetSize();
        dialogos.ventana<wxListaUsuariosTextDlg>([&](wxListaUsuariosTextDlg* d) {
            EXPECT_EQ(d->GetTitle(), wxT("Lista de usuarios"));
            EXPECT_EQ(d->GetSize(), pantalla);
            EXPECT_FALSE(d->HasFlag(wxRESIZE_BORDER));
            EXPECT_TRUE(d->WxMemo1->IsMultiLine());
            EXPECT_FALSE(d->WxMemo1->IsEditable());
            EXPECT_EQ(d->GetDefaultItem(), nullptr);
            c.cerrar(d);
        });
        EXPECT_EQ(t.ShowModal(), 0);
        EXPECT_FALSE(t.IsShown());
    }
    EXPECT_TRUE(ventana->IsShown());
}

// Right after start-up: the sign-in window's own register.
TEST(ListaTextoAlIniciar, ShowsOnlyTheBuiltInAccount)
{
    wxTavreloDlg* ingreso = new wxTavreloDlg(nullptr, 1, wxT("Tavrelo"), wxDefaultPosition,
                                             wxDefaultSize, ESTILO_INGRESO);
    ingreso->Show(true);
    ASSERT_TRUE(esperarHasta([ingreso] { return ingreso->IsShownOnScreen(); }));
    {
        Dialogos dialogos;
        wxString memo;
        bool sigueAbierta = false;
        dialogos.ventana<wxAdministracionDlg>([&](wxAdministracionDlg* d) {
            memo = verTexto(dialogos, d);
            sigueAbierta = d->IsModal();
            pulsar(d->WxButton5);
        });
        ingreso->WxDNI->SetValue(wxString::Format(wxT("%d"), ajusteDniAdministrador()));
        ingreso->WxPass->SetValue(wxString::FromUTF8(ajustePasswordAdministrador()));
        pulsar(ingreso->WxButton1);

        EXPECT_EQ(memo, bloqueAdministrador(ajusteDniAdministrador()));
        EXPECT_TRUE(sigueAbierta);
    }
    ingreso->Destroy();
    esperar(20);
}

} // namespace
