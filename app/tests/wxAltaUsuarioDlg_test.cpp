/*
 * Tests the add-user window. The Alta fixture provides an administration window (ventana) over a
 * register of its own (registro), where the built-in account is the one entry at the start. alta
 * queues a script for the add-user window and then presses the button that opens it. The tests
 * check how accepted text becomes the stored bytes and how the DNI is parsed, which input is
 * refused with which box, the modal result of each ending, and the window's fresh state, layout
 * and Enter handling. AltaDesdeIngreso goes the whole way from the real sign-in window and then
 * signs in as the new users.
 */
#include <wx/app.h>

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>

#include "Marco.h"
#include "Prueba.h"
#include "wxAdministracionDlg.h"
#include "wxAltaUsuarioDlg.h"
#include "wxAsistenciaDlg.h"
#include "wxTavreloDlg.h"

namespace {

// The box shown after each accepted user.
void comprobarConfirmacion(const Mensaje& m)
{
    comprobarMensaje(m, wxT("Persona agregada satisfactoriamente"), CAJA_INFORMACION);
}

// An administration window of its own over a register of its own.
class Alta : public ConAdministracion
{
protected:
    // "Alta de usuario..." with `guion` run inside the add-user window.
    void alta(std::function<void(wxAltaUsuarioDlg*)> guion)
    {
        // The script is queued before the press, because the press is what opens the window.
        dialogos.ventana<wxAltaUsuarioDlg>(guion);
        pulsar(ventana->WxButton1);
    }

    // The register here always holds at least the built-in account, so the index is never below
    // zero.
    Usuario* ultimo() { return registro.obtener(registro.cantidad - 1); }
};

TEST_F(Alta, AcceptedUserIsAppendedAsItsBytesAndConfirmed)
{
    registrar(wxT("735"), wxT("Mu\u00F1oz P\u00E9rez \u20AC"), wxT("cla ve"), false);

    ASSERT_EQ(registro.cantidad, 2);
    Usuario* u = ultimo();
    EXPECT_EQ(u->dni, 735);
    // The name is stored as single code-page bytes: ñ becomes F1, é becomes E9 and € becomes 80,
    // as in Windows-1252.
    EXPECT_STREQ(u->nombre.getTexto(), "Mu\xF1oz P\xE9rez \x80");
    EXPECT_STREQ(u->password.getTexto(), "cla ve");
    EXPECT_FALSE(u->administrador);
    EXPECT_EQ(u->eventos.cantidad, 0);
    ASSERT_EQ(dialogos.mensajes.size(), 1u);
    comprobarConfirmacion(dialogos.mensajes[0]);
    // The administration window stays open after an add.
    EXPECT_TRUE(ventana->IsShown());
}

TEST_F(Alta, EmptyFieldsAreRefusedOnceEachAndTheWindowKeepsWhatWasTyped)
{
    struct Caso
    {
        const char* nombreCaso;
        const wchar_t* dni;
        const wchar_t* nombre;
        const wchar_t* password;
    } casos[] = {
        {"all empty", L"", L"", L""},
        {"no DNI", L"", L"Ana", L"x"},
        {"no name", L"5", L"", L"x"},
        {"no password", L"5", L"Ana", L""},
    };
    // One window serves all four cases. Each press must add exactly one error box and keep the
    // window modal, with the typed values and the checked box still there. usuario stays at DNI 0
    // with an empty name, so nothing was copied into it.
    alta([&](wxAltaUsuarioDlg* d) {
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.nombreCaso);
            completar(d, c.dni, c.nombre, c.password, true);
            size_t antes = dialogos.mensajes.size();
            // The answer for the error box is queued before the press that shows it.
            dialogos.mensaje(wxID_OK);
            pulsar(d->WxAceptar);
            ASSERT_EQ(dialogos.mensajes.size(), antes + 1);
            comprobarMensaje(dialogos.mensajes.back(), wxT("Debe completar todos los campos"),
                             CAJA_ERROR);
            EXPECT_TRUE(d->IsModal());
            EXPECT_TRUE(d->IsShown());
            EXPECT_EQ(d->WxDNI->GetValue(), c.dni);
            EXPECT_EQ(d->WxNombre->GetValue(), c.nombre);
            EXPECT_EQ(d->WxPassword->GetValue(), c.password);
            EXPECT_TRUE(d->WxAdmin->GetValue());
            EXPECT_EQ(d->usuario.dni, 0);
            EXPECT_STREQ(d->usuario.nombre.getTexto(), "");
        }
        pulsar(d->WxCancelar);
    });
    EXPECT_EQ(registro.cantidad, 1);
    EXPECT_EQ(dialogos.mensajes.size(), 4u);
}

TEST_F(Alta, DniTextsAreReadByStrtolRules)
{
    // Parsed as strtol does. Leading blanks are skipped, and "   " has no digits, so it gives 0.
    // Trailing text is ignored ("123abc" gives 123) and a sign is accepted. Values beyond int32
    // end at INT32_MAX or INT32_MIN.
    struct Caso
    {
        const wchar_t* texto;
        int32_t dni;
    } casos[] = {
        {L"   ", 0},
        {L"123abc", 123},
        {L"-45", -45},
        {L"+45", 45},
        {L"99999999999", INT32_MAX},
        {L"-99999999999", INT32_MIN},
    };
    for (const Caso& c : casos) {
        registrar(c.texto, wxT("Ana"), wxT("x"));
        EXPECT_EQ(ultimo()->dni, c.dni) << wxString(c.texto);
    }
    // The built-in account plus the six cases.
    EXPECT_EQ(registro.cantidad, 7);
}

TEST_F(Alta, BlanksOnlyNameAndPasswordAreStoredAsTyped)
{
    // Blanks are neither trimmed nor treated as empty, unlike the truly empty fields refused
    // above.
    registrar(wxT("8"), wxT("   "), wxT(" "));
    ASSERT_EQ(registro.cantidad, 2);
    EXPECT_STREQ(ultimo()->nombre.getTexto(), "   ");
    EXPECT_STREQ(ultimo()->password.getTexto(), " ");
}

// ë has a code-page byte, but 中 and Ā do not. Such text is refused with an error box instead of
// being stored with replacements.
TEST_F(Alta, CharactersOutsideTheCodePageAreRefusedAndTheWindowStaysOpen)
{
    struct Caso
    {
        const wchar_t* nombre;
        const wchar_t* password;
    } casos[] = {
        {L"Zo\u00EB \u4E2D", L"clave"},
        {L"Ana", L"\u0100bc"},
    };
    alta([&](wxAltaUsuarioDlg* d) {
        for (const Caso& c : casos) {
            completar(d, wxT("9"), c.nombre, c.password);
            size_t antes = dialogos.mensajes.size();
            dialogos.mensaje(wxID_OK);
            pulsar(d->WxAceptar);
            ASSERT_EQ(dialogos.mensajes.size(), antes + 1);
            comprobarMensaje(dialogos.mensajes.back(),
                             wxT("El nombre o el password contiene caracteres no admitidos"),
                             CAJA_ERROR);
            EXPECT_TRUE(d->IsModal());
            EXPECT_EQ(d->WxNombre->GetValue(), c.nombre);
            EXPECT_EQ(d->WxPassword->GetValue(), c.password);
            // Nothing typed was copied into the window's user.
            EXPECT_EQ(d->usuario.dni, 0);
        }
        pulsar(d->WxCancelar);
    });
    EXPECT_EQ(registro.cantidad, 1);
}

TEST_F(Alta, CancelAndCloseAddNothingAndShowNothing)
{
    alta([](wxAltaUsuarioDlg* d) {
        completar(d, wxT("5"), wxT("Ana"), wxT("x"));
        pulsar(d->WxCancelar);
    });
    alta([](wxAltaUsuarioDlg* d) {
        completar(d, wxT("6"), wxT("Eva"), wxT("y"));
        pedirCierre(d);
    });
    EXPECT_EQ(registro.cantidad, 1);
    EXPECT_TRUE(dialogos.mensajes.empty());
    // Both windows were opened, shown by two entries in titulos, yet no box appeared and the
    // register is unchanged.
    EXPECT_EQ(dialogos.titulos.size(), 2u);
    EXPECT_TRUE(ventana->IsShown());
}

TEST_F(Alta, ModalResultsAreFourSixteenAndZero)
{
    probarFinales<wxAltaUsuarioDlg>(
        dialogos,
        {
            {"Aceptar",
             [](wxAltaUsuarioDlg* d) {
                 completar(d, wxT("5"), wxT("Ana"), wxT("x"));
                 pulsar(d->WxAceptar);
             },
             RESULTADO_ACEPTADO},
            {"Cancelar", [](wxAltaUsuarioDlg* d) { pulsar(d->WxCancelar); }, RESULTADO_CANCELADO},
            {"close request", [](wxAltaUsuarioDlg* d) { pedirCierre(d); }, RESULTADO_CERRADO},
        },
        [this] {
            // Parented to the administration window, with the resizable style that the layout test
            // below relies on.
            return new wxAltaUsuarioDlg(ventana, 1, wxT("Alta de usuario"), wxDefaultPosition,
                                        wxDefaultSize, ESTILO_REDIMENSIONABLE);
        });
}

TEST_F(Alta, NextWindowAfterARegistrationStartsEmpty)
{
    // Registered with the admin box checked, so the next window shows whether that state carries
    // over. It must open with empty fields, the box unchecked and usuario zeroed.
    registrar(wxT("5"), wxT("Ana"), wxT("x"), true);
    ASSERT_EQ(registro.cantidad, 2);
    EXPECT_TRUE(ultimo()->administrador);

    alta([](wxAltaUsuarioDlg* d) {
        EXPECT_EQ(d->WxDNI->GetValue(), wxString());
        EXPECT_EQ(d->WxNombre->GetValue(), wxString());
        EXPECT_EQ(d->WxPassword->GetValue(), wxString());
        EXPECT_FALSE(d->WxAdmin->GetValue());
        EXPECT_EQ(d->usuario.dni, 0);
        EXPECT_STREQ(d->usuario.nombre.getTexto(), "");
        EXPECT_STREQ(d->usuario.password.getTexto(), "");
        EXPECT_FALSE(d->usuario.administrador);
        pulsar(d->WxCancelar);
    });
}

TEST_F(Alta, WindowIsCentredResizableNotMaximisedAndNoSmallerThanItsFit)
{
    alta([this](wxAltaUsuarioDlg* d) {
        EXPECT_EQ(d->GetTitle(), wxT("Alta de usuario"));
        EXPECT_FALSE(d->IsMaximized());
        EXPECT_TRUE(d->HasFlag(wxRESIZE_BORDER));
        EXPECT_TRUE(d->HasFlag(wxCLOSE_BOX));
        EXPECT_EQ(d->GetDefaultItem(), d->WxAceptar);
        comprobarTextosCaben(d);

        // The size at opening is the fitted size. It must also be the minimum, and narrower than
        // the display.
        wxSize ajustado = d->GetSize();
        EXPECT_EQ(d->GetMinSize(), ajustado);
        EXPECT_LT(ajustado.x, wxGetClientDisplayRect().width);
        // The window's centre is compared with its parent's centre within 2 px, which allows for
        // rounding when halving odd sizes.
        wxPoint centro = d->GetScreenRect().GetPosition() + ajustado / 2;
        wxRect padre = ventana->GetScreenRect();
        wxPoint centroPadre = padre.GetPosition() + padre.GetSize() / 2;
        EXPECT_NEAR(centro.x, centroPadre.x, 2);
        EXPECT_NEAR(centro.y, centroPadre.y, 2);

        // A size below the minimum is not applied: the window keeps at least its fitted size.
        d->SetSize(100, 50);
        esperar(50);
        EXPECT_GE(d->GetSize().x, ajustado.x);
        EXPECT_GE(d->GetSize().y, ajustado.y);
        d->SetSize(ajustado.x + 80, ajustado.y + 60);
        // Growing is applied later by the window manager, so the test waits up to 1000 ms for the
        // new width.
        esperarHasta(
            "the window to take its new size", [&] { return d->GetSize().x == ajustado.x + 80; },
            1000);
        EXPECT_EQ(d->GetSize(), wxSize(ajustado.x + 80, ajustado.y + 60));
        pulsar(d->WxCancelar);
    });
}

TEST_F(Alta, EnterInEachFieldPressesAceptar)
{
    // Member pointers let one loop run each field. Each pass fills all three fields, clears the
    // chosen one, types 7 there and presses Enter. So the DNI pass stores DNI 7, the name pass the
    // name "7" and the password pass the password "7", appended at indices 1, 2 and 3.
    wxTextCtrl* wxAltaUsuarioDlg::*campos[] = {
        &wxAltaUsuarioDlg::WxDNI, &wxAltaUsuarioDlg::WxNombre, &wxAltaUsuarioDlg::WxPassword};
    for (auto campo : campos) {
        dialogos.ventana<wxAltaUsuarioDlg>([=](wxAltaUsuarioDlg* d) {
            completar(d, wxT("1"), wxT("ana"), wxT("pw"));
            wxTextCtrl* enfocado = d->*campo;
            enfocado->Clear();
            enfocar(enfocado);
            teclear(wxT("7"));
            tecla(WXK_RETURN);
            if (!esperarHasta(
                    "Enter to close the window", [d] { return !d->IsShown(); }, 2000)) {
                ADD_FAILURE() << "Enter did not press Aceptar in " << enfocado->GetName();
                pulsar(d->WxCancelar);
            }
        });
        // The OK for the confirmation box is queued before the window that will show it opens.
        dialogos.mensaje(wxID_OK);
        pulsar(ventana->WxButton1);
    }
    ASSERT_EQ(registro.cantidad, 4);
    EXPECT_EQ(registro.obtener(1)->dni, 7);
    EXPECT_STREQ(registro.obtener(2)->nombre.getTexto(), "7");
    EXPECT_STREQ(registro.obtener(3)->password.getTexto(), "7");
}

// The whole road through the real sign-in window, which owns the register.
class AltaDesdeIngreso : public ConIngreso
{
protected:
    // The built-in administrator registers one user and goes back.
    void registrarComoAdministrador(const wxString& dni, const wxString& nombre,
                                    const wxString& password, bool admin)
    {
        // In the administration window: press "Alta de usuario", then Volver. prepararAlta
        // supplies the add-user window that the first press opens, so everything is queued before
        // the sign-in starts the chain.
        dialogos.ventana<wxAdministracionDlg>([](wxAdministracionDlg* d) {
            pulsar(d->WxButton1);
            pulsar(d->WxButton5);
        });
        prepararAlta(dialogos, dni, nombre, password, admin);
        ingresar(dniAdministrador(), passwordAdministrador());
    }
};

TEST_F(AltaDesdeIngreso, CheckboxDecidesWhichWindowTheNewUserReaches)
{
    registrarComoAdministrador(wxT("20"), wxT("Jefa"), wxT("j"), true);
    registrarComoAdministrador(wxT("21"), wxT("Pe\u00F3n"), wxT("p"), false);
    ASSERT_EQ(ingreso->listaUsuarios.cantidad, 3);

    // A user added with the box checked reaches the administration window, and one added without
    // it reaches the attendance window. Each window's closing button ends it after its label is
    // read.
    EXPECT_EQ(etiquetaTrasIngresar(wxT("20"), wxT("j"), &wxAdministracionDlg::WxButton5),
              wxT("Usuario: \"Jefa\""));

    EXPECT_EQ(etiquetaTrasIngresar(wxT("21"), wxT("p"), &wxAsistenciaDlg::WxCancelar),
              wxT("Usuario: \"Pe\u00F3n\""));
}

TEST_F(AltaDesdeIngreso, DuplicateDniIsAppendedButSignInFindsTheEarlierUser)
{
    registrarComoAdministrador(wxT("735"), wxT("Uno"), wxT("a"), false);
    registrarComoAdministrador(wxT("735"), wxT("Dos"), wxT("b"), false);
    ASSERT_EQ(ingreso->listaUsuarios.cantidad, 3);
    EXPECT_STREQ(ingreso->listaUsuarios.obtener(2)->nombre.getTexto(), "Dos");
    // One confirmation per registration, so index 1 belongs to the second one.
    comprobarConfirmacion(dialogos.mensajes[1]);

    dialogos.mensaje(wxID_OK);
    // The second user's password fails with "Contraseña incorrecta", while the first user's
    // password signs in as "Uno". Sign-in therefore matches only the earliest user with that DNI.
    ingresar(wxT("735"), wxT("b"));
    ASSERT_EQ(dialogos.mensajes.size(), 3u);
    EXPECT_EQ(dialogos.mensajes.back().texto, wxT("Contrase\u00F1a incorrecta"));

    EXPECT_EQ(etiquetaTrasIngresar(wxT("735"), wxT("a"), &wxAsistenciaDlg::WxCancelar),
              wxT("Usuario: \"Uno\""));
}

} // namespace
