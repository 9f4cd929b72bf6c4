#include <wx/app.h>
#include <wx/display.h>

#include <gtest/gtest.h>

#include <string>

#include "Marco.h"
#include "Prueba.h"
#include "wxAdministracionDlg.h"
#include "wxTavreloDlg.h"

namespace {

// Ends the window when the step under test did not, so that a fault fails
// the test instead of hanging it.
void debeTerminar(wxDialog* d, const char* paso)
{
    if (!esperarHasta([d] { return !d->IsModal(); }, 2000)) {
        ADD_FAILURE() << paso << " did not end the window";
        d->EndModal(16);
    }
}

void esLaPregunta(const Mensaje& m)
{
    EXPECT_EQ(m.texto, wxT("\u00BFEst\u00E1 seguro de que desea cerrar la aplicaci\u00F3n?"));
    EXPECT_EQ(m.titulo, wxT("Sistema de Tavrelo"));
    EXPECT_EQ(m.estilo & (wxOK | wxYES_NO | wxCANCEL), wxYES_NO);
    EXPECT_TRUE(m.estilo & wxICON_QUESTION);
}

// The real sign-in window, through which an administrator reaches the real
// administration window.
class Administracion : public testing::Test
{
protected:
    void SetUp() override
    {
        ingreso = new wxTavreloDlg(nullptr, 1, wxT("Tavrelo"), wxDefaultPosition, wxDefaultSize,
                                   ESTILO_INGRESO);
        ingreso->Show(true);
        ASSERT_TRUE(esperarHasta([this] { return ingreso->IsShownOnScreen(); }));
    }

    void TearDown() override
    {
        if (!wxPendingDelete.Member(ingreso))
            ingreso->Destroy();
        esperar(20);
    }

    // Signs in; `guion` runs in the administration window once it is shown.
    void ingresar(const wxString& dni, const wxString& password,
                  std::function<void(wxAdministracionDlg*)> guion)
    {
        ingreso->WxDNI->SetValue(dni);
        ingreso->WxPass->SetValue(password);
        dialogos.ventana<wxAdministracionDlg>(std::move(guion));
        pulsar(ingreso->WxButton1);
    }

    void ingresoAbiertoVacioConFoco()
    {
        EXPECT_TRUE(ingreso->IsShownOnScreen());
        EXPECT_FALSE(wxPendingDelete.Member(ingreso));
        EXPECT_EQ(ingreso->WxDNI->GetValue(), wxString());
        EXPECT_EQ(ingreso->WxPass->GetValue(), wxString());
        EXPECT_TRUE(esperarHasta([this] { return wxWindow::FindFocus() == ingreso->WxDNI; }));
    }

    wxTavreloDlg* ingreso = nullptr;
    Dialogos dialogos;
};

TEST_F(Administracion, BuiltInAdministratorSeesTitleLabelAndRegister)
{
    ingresar(wxT("1"), wxT("admin"), [this](wxAdministracionDlg* d) {
        EXPECT_EQ(d->GetTitle(), wxT("Sistema de Tavrelo (ADMINISTRACI\u00D3N)"));
        EXPECT_EQ(d->WxUsername->GetLabel(), wxT("Usuario: \"Administrador\""));
        EXPECT_EQ(d->listaUsuarios, &ingreso->listaUsuarios);
        EXPECT_EQ(d->GetRect(), wxGetClientDisplayRect());
        EXPECT_EQ(d->GetDefaultItem(), nullptr);
        EXPECT_EQ(d->WxButton4->GetLabel(), wxT("Cerrar la aplicaci\u00F3n"));
        for (wxWindow* control : d->GetChildren()) {
            SCOPED_TRACE(control->GetName().ToStdString());
            EXPECT_EQ(control->GetFont().GetFaceName(), wxT("Tahoma"));
            EXPECT_EQ(control->GetFont().GetPointSize(), 20);
        }
        pulsar(d->WxButton5);
        debeTerminar(d, "Volver a la pantalla principal");
    });
    EXPECT_TRUE(dialogos.mensajes.empty());
    ingresoAbiertoVacioConFoco();
}

// "Volver" and a close request both go back to the sign-in window without a
// question, and what was added to the register meanwhile stays; a new
// administrator then gets a window of their own.
TEST_F(Administracion, VolverAndCloseRequestGoBackKeepingTheRegister)
{
    struct Caso
    {
        const char* como;
        std::function<void(wxAdministracionDlg*)> terminar;
        int32_t dni;
        const char* nombre;
    };
    const Caso casos[] = {
        {"Volver", [](wxAdministracionDlg* d) { pulsar(d->WxButton5); }, 70, "Jefa Uno"},
        {"close request", [](wxAdministracionDlg* d) { pedirCierre(d); }, 71, "Jefe Dos"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.como);
        ingresar(wxT("1"), wxT("admin"), [&](wxAdministracionDlg* d) {
            Usuario nuevo;
            nuevo.dni = caso.dni;
            nuevo.nombre = caso.nombre;
            nuevo.password = "jefe";
            nuevo.administrador = true;
            d->listaUsuarios->agregar(nuevo);
            caso.terminar(d);
            debeTerminar(d, caso.como);
        });
        EXPECT_TRUE(dialogos.mensajes.empty());
        ingresoAbiertoVacioConFoco();

        // Not shown: should the sign-in fail, its message box returns at once.
        wxString etiqueta;
        ingreso->WxDNI->SetValue(wxString::Format("%d", caso.dni));
        ingreso->WxPass->SetValue(wxT("jefe"));
        dialogos.responder(16, [&](wxDialog* d) {
            wxAdministracionDlg* admin = dynamic_cast<wxAdministracionDlg*>(d);
            ASSERT_NE(admin, nullptr) << "opened \"" << d->GetTitle() << "\" instead";
            etiqueta = admin->WxUsername->GetLabel();
        });
        pulsar(ingreso->WxButton1);
        EXPECT_EQ(etiqueta, wxString(wxT("Usuario: \"")) + caso.nombre + wxT("\""));
    }
    EXPECT_EQ(ingreso->listaUsuarios.cantidad, 3);
}

TEST_F(Administracion, CerrarAsksUntilYesThenTheSignInWindowGoes)
{
    ingresar(wxT("1"), wxT("admin"), [this](wxAdministracionDlg* d) {
        for (int vez = 1; vez <= 2; ++vez) {
            dialogos.mensaje(wxID_NO);
            pulsar(d->WxButton4);
            ASSERT_EQ(dialogos.mensajes.size(), static_cast<size_t>(vez));
            esLaPregunta(dialogos.mensajes.back());
            esperar(50);
            EXPECT_TRUE(d->IsModal()) << "No ended the window";
            if (!d->IsModal())
                return;
        }
        EXPECT_EQ(d->WxUsername->GetLabel(), wxT("Usuario: \"Administrador\""));
        dialogos.mensaje(wxID_YES);
        pulsar(d->WxButton4);
        debeTerminar(d, "Yes");
    });
    ASSERT_EQ(dialogos.mensajes.size(), 3u);
    esLaPregunta(dialogos.mensajes.back());
    EXPECT_TRUE(wxPendingDelete.Member(ingreso));
    EXPECT_FALSE(ingreso->IsShown());
}

TEST_F(Administracion, ShowModalGivesSixteenZeroOrFour)
{
    struct Caso
    {
        const char* como;
        std::function<void(wxAdministracionDlg*)> terminar;
        int resultado;
    };
    Dialogos& cajas = dialogos;
    const Caso casos[] = {
        {"Volver", [](wxAdministracionDlg* d) { pulsar(d->WxButton5); }, 16},
        {"close request", [](wxAdministracionDlg* d) { pedirCierre(d); }, 0},
        {"Cerrar, Yes",
         [&cajas](wxAdministracionDlg* d) {
             cajas.mensaje(wxID_YES);
             pulsar(d->WxButton4);
         },
         4},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.como);
        wxAdministracionDlg ventana(ingreso, 1, wxT("Sistema de Tavrelo (ADMINISTRACI\u00D3N)"),
                                    wxDefaultPosition, wxDefaultSize, ESTILO_VENTANA);
        ventana.listaUsuarios = &ingreso->listaUsuarios;
        dialogos.ventana<wxAdministracionDlg>([&](wxAdministracionDlg* d) {
            caso.terminar(d);
            debeTerminar(d, caso.como);
        });
        EXPECT_EQ(ventana.ShowModal(), caso.resultado);
        EXPECT_FALSE(wxPendingDelete.Member(&ventana));
    }
}

TEST_F(Administracion, EscapeOnAnyButtonChangesNothing)
{
    ingresar(wxT("1"), wxT("admin"), [](wxAdministracionDlg* d) {
        wxButton* botones[] = {d->WxButton1, d->WxButton2, d->WxButton7, d->WxButton3,
                               d->WxButton6, d->WxButton4, d->WxButton5};
        for (wxButton* boton : botones) {
            enfocar(boton);
            tecla(WXK_ESCAPE);
            EXPECT_TRUE(d->IsModal()) << "Escape on " << boton->GetName() << " ended the window";
            if (!d->IsModal())
                return;
        }
        pulsar(d->WxButton5);
        debeTerminar(d, "Volver");
    });
    EXPECT_TRUE(dialogos.mensajes.empty());
    EXPECT_EQ(ingreso->listaUsuarios.cantidad, 1);
}

} // namespace
