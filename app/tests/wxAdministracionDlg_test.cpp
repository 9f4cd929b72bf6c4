/*
 * Tests the administration window by signing in through the real sign-in window as the built-in
 * administrator. The Administracion fixture queues a script for the administration window before
 * it signs in, so the script runs inside that window once it is shown. Each test then checks the
 * sign-in window, the register and the message boxes that were recorded. The tests cover the
 * window's look, the ways back to sign-in that keep added users, the close question that repeats
 * until Yes, the ShowModal codes of each ending, and Escape on every button.
 */
#include <wx/app.h>
#include <wx/display.h>

#include <gtest/gtest.h>

#include <string>

#include "Marco.h"
#include "Prueba.h"
#include "wxAdministracionDlg.h"
#include "wxTavreloDlg.h"

namespace {

// Masking the OK, YES_NO and CANCEL bits makes the check fail on any extra OK or Cancel button,
// not only on a missing Yes/No pair.
void comprobarPregunta(const Mensaje& m)
{
    EXPECT_EQ(m.texto, wxT("\u00BFEst\u00E1 seguro de que desea cerrar la aplicaci\u00F3n?"));
    EXPECT_EQ(m.titulo, wxT("Sistema de Tavrelo"));
    EXPECT_EQ(m.estilo & (wxOK | wxYES_NO | wxCANCEL), wxYES_NO);
    EXPECT_TRUE(m.estilo & wxICON_QUESTION);
}

// The real sign-in window, through which an administrator reaches the real
// administration window.
class Administracion : public ConIngreso
{
protected:
    // Signs in; `guion` runs in the administration window once it is shown.
    void ingresar(const wxString& dni, const wxString& password,
                  std::function<void(wxAdministracionDlg*)> guion)
    {
        // The script is queued first, because signing in is what opens the window it must run in.
        dialogos.ventana<wxAdministracionDlg>(std::move(guion));
        ConIngreso::ingresar(dni, password);
    }

    // The sign-in window open again, empty, with the focus in the DNI field.
    void comprobarVueltaAlIngreso()
    {
        EXPECT_TRUE(ingreso->IsShownOnScreen());
        // wxPendingDelete holds windows scheduled for destruction. The sign-in window must not be
        // among them after a mere return to it.
        EXPECT_FALSE(wxPendingDelete.Member(ingreso));
        comprobarCamposVaciosConFoco();
    }
};

TEST_F(Administracion, BuiltInAdministratorSeesTitleLabelAndRegister)
{
    ingresar(dniAdministrador(), passwordAdministrador(), [this](wxAdministracionDlg* d) {
        EXPECT_EQ(d->GetTitle(), wxT("Sistema de Tavrelo (ADMINISTRACI\u00D3N)"));
        EXPECT_EQ(d->WxUsername->GetLabel(), wxT("Usuario: \"Administrador\""));
        // The pointer is compared, not the contents, so users added in this window land in the
        // sign-in window's own register and stay there.
        EXPECT_EQ(d->listaUsuarios, &ingreso->listaUsuarios);
        EXPECT_EQ(d->GetRect(), wxGetClientDisplayRect());
        // No default button, so Enter presses nothing in this window.
        EXPECT_EQ(d->GetDefaultItem(), nullptr);
        EXPECT_EQ(d->WxButton4->GetLabel(), wxT("Cerrar la aplicaci\u00F3n"));
        comprobarTahoma20(d);
        comprobarTextosCaben(d);
        pulsar(d->WxButton5);
        comprobarQueTermina(d, "Volver a la pantalla principal");
    });
    EXPECT_TRUE(dialogos.mensajes.empty());
    comprobarVueltaAlIngreso();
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
    // Each case adds an administrator with a new DNI and the password "jefe", then leaves by its
    // own route.
    const Caso casos[] = {
        {"Volver", [](wxAdministracionDlg* d) { pulsar(d->WxButton5); }, 70, "Jefa Uno"},
        {"close request", [](wxAdministracionDlg* d) { pedirCierre(d); }, 71, "Jefe Dos"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.como);
        ingresar(dniAdministrador(), passwordAdministrador(), [&](wxAdministracionDlg* d) {
            d->listaUsuarios->agregar(nuevoUsuario(caso.dni, caso.nombre, "jefe", true));
            caso.terminar(d);
            comprobarQueTermina(d, caso.como);
        });
        EXPECT_TRUE(dialogos.mensajes.empty());
        comprobarVueltaAlIngreso();

        // Not shown: should the sign-in fail, its message box returns at once.
        wxString etiqueta;
        // After the sign-in below, etiqueta must hold the user label of the administration window
        // that this user reaches. That shows the sign-in found the user added inside the earlier
        // window.
        abrirSinMostrar<wxAdministracionDlg>(etiqueta);
        ConIngreso::ingresar(wxString::Format("%d", caso.dni), wxT("jefe"));
        EXPECT_EQ(etiqueta, wxString(wxT("Usuario: \"")) + caso.nombre + wxT("\""));
    }
    // The built-in administrator plus the two users added by the cases.
    EXPECT_EQ(ingreso->listaUsuarios.cantidad, 3);
}

TEST_F(Administracion, CerrarAsksUntilYesThenTheSignInWindowGoes)
{
    ingresar(dniAdministrador(), passwordAdministrador(), [this](wxAdministracionDlg* d) {
        // Each No adds exactly one question, so the box count equals vez. The early return stops
        // the script when a No wrongly ended the window, so nothing is pressed on a closed window.
        for (int vez = 1; vez <= 2; ++vez) {
            dialogos.mensaje(wxID_NO);
            pulsar(d->WxButton4);
            ASSERT_EQ(dialogos.mensajes.size(), static_cast<size_t>(vez));
            comprobarPregunta(dialogos.mensajes.back());
            // Gives a window that a No wrongly ended time to leave its modal state before it is
            // checked.
            esperar(50);
            EXPECT_TRUE(d->IsModal()) << "No ended the window";
            if (!d->IsModal())
                return;
        }
        EXPECT_EQ(d->WxUsername->GetLabel(), wxT("Usuario: \"Administrador\""));
        dialogos.mensaje(wxID_YES);
        pulsar(d->WxButton4);
        comprobarQueTermina(d, "Yes");
    });
    // Two questions answered No plus the one answered Yes.
    ASSERT_EQ(dialogos.mensajes.size(), 3u);
    comprobarPregunta(dialogos.mensajes.back());
    // After Yes, the sign-in window is hidden and scheduled for deletion rather than shown again.
    EXPECT_TRUE(wxPendingDelete.Member(ingreso));
    EXPECT_FALSE(ingreso->IsShown());
}

TEST_F(Administracion, ShowModalGivesSixteenZeroOrFour)
{
    // A local reference lets the Yes case's lambda reach the box queue without capturing this.
    Dialogos& cajas = dialogos;
    probarFinales<wxAdministracionDlg>(
        dialogos,
        {
            {"Volver", [](wxAdministracionDlg* d) { pulsar(d->WxButton5); }, RESULTADO_CANCELADO},
            {"close request", [](wxAdministracionDlg* d) { pedirCierre(d); }, RESULTADO_CERRADO},
            {"Cerrar, Yes",
             [&cajas](wxAdministracionDlg* d) {
                 cajas.mensaje(wxID_YES);
                 pulsar(d->WxButton4);
             },
             RESULTADO_ACEPTADO},
        },
        [this] {
            // Built by hand with the sign-in window as parent, and wired to its register, because
            // no sign-in runs here to set listaUsuarios.
            auto* v = new wxAdministracionDlg(ingreso, 1,
                                              wxT("Sistema de Tavrelo (ADMINISTRACI\u00D3N)"),
                                              wxDefaultPosition, wxDefaultSize, ESTILO_VENTANA);
            v->listaUsuarios = &ingreso->listaUsuarios;
            return v;
        },
        nullptr, [](wxAdministracionDlg* v) { EXPECT_FALSE(wxPendingDelete.Member(v)); });
}

TEST_F(Administracion, EscapeOnAnyButtonChangesNothing)
{
    ingresar(dniAdministrador(), passwordAdministrador(), [](wxAdministracionDlg* d) {
        // Escape is sent on each of the seven buttons. The script returns if any of them ended the
        // window.
        if (!comprobarEscapeNoTermina(d, {d->WxButton1, d->WxButton2, d->WxButton7, d->WxButton3,
                                          d->WxButton6, d->WxButton4, d->WxButton5}))
            return;
        pulsar(d->WxButton5);
        comprobarQueTermina(d, "Volver");
    });
    EXPECT_TRUE(dialogos.mensajes.empty());
    // Still only the built-in administrator: Escape added nobody.
    EXPECT_EQ(ingreso->listaUsuarios.cantidad, 1);
}

} // namespace
