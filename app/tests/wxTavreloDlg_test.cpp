/*
 * Tests the sign-in window held in `ingreso` by the ConIngreso fixture, whose register starts with
 * only the built-in administrator. Each test fills the DNI and password fields, either directly
 * with escribirCampos or by keystrokes. It then tells `dialogos` how to answer the next message
 * box or window, and presses Ingresar or Return. It checks the message text and style, which
 * window opened, the user label it showed, and that both fields end empty with the focus back. The
 * cases cover DNI parsing, byte-exact password matching, duplicate DNIs, tab order, and that a
 * close request or Escape changes nothing.
 */
#include <wx/app.h>
#include <wx/display.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "Ajustes.h"
#include "Conversion.h"
#include "Marco.h"
#include "Prueba.h"
#include "wxAdministracionDlg.h"
#include "wxAsistenciaDlg.h"
#include "wxTavreloDlg.h"

namespace {

// The style bits that the sign-in's warnings must hold.
const long AVISO = wxOK | wxCENTRE | wxICON_EXCLAMATION;

class Ingreso : public ConIngreso
{
protected:
    // Types into both fields through the X server, as a user does.
    void teclearCampos(const wxString& dni, const wxString& password)
    {
        enfocar(ingreso->WxDNI);
        teclear(dni);
        enfocar(ingreso->WxPass);
        teclear(password);
    }

    // Sums events over every user in the register. A refused sign-in, or an attendance window left
    // without accepting, must leave it at zero.
    int eventosEnRegistro()
    {
        int total = 0;
        for (int i = 0; i < ingreso->listaUsuarios.cantidad; ++i)
            total += ingreso->listaUsuarios.obtener(i)->eventos.cantidad;
        return total;
    }
};

TEST_F(Ingreso, UnknownDniIsReportedAndFieldsAreEmptied)
{
    escribirCampos(wxT("777"), wxT("admin"));
    // Answers the next message box with wxID_OK so it returns at once, and records its text and
    // style in `dialogos.mensajes`.
    dialogos.mensaje(wxID_OK);
    pulsar(ingreso->WxButton1);

    ASSERT_EQ(dialogos.mensajes.size(), 1u);
    comprobarMensaje(dialogos.mensajes[0], wxT("DNI desconocido"), AVISO, AVISO);
    // A refused DNI adds nobody to the register.
    EXPECT_EQ(ingreso->listaUsuarios.cantidad, 1);
    comprobarCamposVaciosConFoco();
}

TEST_F(Ingreso, OrdinaryUserReachesAttendanceWindowWithNameLabel)
{
    agregar(735, "Mu\xF1oz", "clave");
    // The stored name holds a Windows-1252 byte. The label must show it converted and in quotes.
    EXPECT_EQ(etiquetaTrasIngresar(wxT("735"), wxT("clave"), &wxAsistenciaDlg::WxCancelar),
              wxT("Usuario: \"Mu\u00F1oz\""));
    comprobarCamposVaciosConFoco();
}

TEST_F(Ingreso, EnterInPasswordFieldPressesIngresar)
{
    enfocar(ingreso->WxDNI);
    teclear(dniAdministrador());
    enfocar(ingreso->WxPass);
    teclear(passwordAdministrador());
    // Without this guard, lost keystrokes would surface later as a misleading sign-in failure.
    ASSERT_EQ(ingreso->WxPass->GetValue(), passwordAdministrador()) << "the keys did not arrive";
    bool abierta = false;
    dialogos.ventana<wxAdministracionDlg>([&](wxAdministracionDlg* d) {
        abierta = true;
        pulsar(d->WxButton5);
    });
    // Return reaches WxButton1 as the window's default item, which the start-up test checks.
    tecla(WXK_RETURN);
    // The focus back in the DNI field is checked below.
    EXPECT_TRUE(esperarHasta("the administration window to open", [&] { return abierta; }));
    comprobarCamposVaciosConFoco();
}

TEST_F(Ingreso, StartsWithOnlyTheBuiltInAdministratorAndFillsTheScreen)
{
    ASSERT_EQ(ingreso->listaUsuarios.cantidad, 1);
    const Usuario* admin = ingreso->listaUsuarios.obtener(0);
    EXPECT_EQ(admin->dni, ajusteDniAdministrador());
    EXPECT_STREQ(admin->nombre.getTexto(), "Administrador");
    EXPECT_EQ(desdeCp1252(admin->password.getTexto()),
              wxString::FromUTF8(ajustePasswordAdministrador()));
    EXPECT_TRUE(admin->administrador);
    EXPECT_EQ(admin->eventos.cantidad, 0);

    EXPECT_EQ(ingreso->GetTitle(), wxT("Tavrelo"));
    EXPECT_EQ(ingreso->WxDNI->GetValue(), wxString());
    EXPECT_EQ(ingreso->WxPass->GetValue(), wxString());
    EXPECT_EQ(ingreso->GetRect(), wxGetClientDisplayRect());
    // With no close box, the user has no title-bar way to quit the sign-in window.
    EXPECT_EQ(ingreso->GetWindowStyleFlag() & wxCLOSE_BOX, 0);
    // Being the default item is what lets Return in either field sign in.
    EXPECT_EQ(ingreso->GetDefaultItem(), ingreso->WxButton1);
    EXPECT_TRUE(ingreso->WxPass->HasFlag(wxTE_PASSWORD));
    EXPECT_EQ(ingreso->WxStaticText2->GetLabel(), wxT("Contrase\u00F1a"));

    comprobarTahoma20(ingreso);
    comprobarTextosCaben(ingreso);
}

TEST_F(Ingreso, TabGoesFromDniToPasswordToIngresarAndBack)
{
    enfocar(ingreso->WxDNI);
    // The last Tab wraps back to the DNI field.
    wxWindow* orden[] = {ingreso->WxPass, ingreso->WxButton1, ingreso->WxDNI};
    for (wxWindow* siguiente : orden) {
        tecla(WXK_TAB);
        EXPECT_TRUE(tieneElFoco(siguiente)) << "after Tab";
    }
}

// The DNI is whatever strtol reads in base 10, saturated to 32 bits: each row
// registers one user with the DNI that the typed text must give, so any other
// reading shows "DNI desconocido" instead.
TEST_F(Ingreso, TypedDniIsReadByStrtolRules)
{
    struct Caso
    {
        const char* texto;
        int32_t dni;
    };
    // Worked readings: "12x" stops at the x and gives 12. "0x1F" in base 10 stops at the x and
    // gives 0. "1 2" stops at the space and gives 1. "99999999999" exceeds 32 bits and saturates
    // to INT32_MAX.
    const Caso casos[] = {
        {"12x", 12},
        {"abc", 0},
        {"", 0},
        {"   ", 0},
        {"-", 0},
        {"  42", 42},
        {"42 ", 42},
        {"+17", 17},
        {"-17", -17},
        {"0x1F", 0},
        {"1 2", 1},
        {"99999999999", INT32_MAX},
        {"-99999999999", INT32_MIN},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(std::string("DNI field \"") + caso.texto + "\"");
        // Emptying the register, built-in administrator included, leaves exactly one candidate, so
        // any other reading of the DNI is reported as unknown.
        ingreso->listaUsuarios.vaciar();
        agregar(caso.dni, "Elegido", "p");

        enfocar(ingreso->WxDNI);
        teclear(caso.texto);
        enfocar(ingreso->WxPass);
        teclear(wxT("p"));
        ASSERT_EQ(ingreso->WxDNI->GetValue(), wxString(caso.texto)) << "the keys did not arrive";
        wxString etiqueta;
        // Captures the attendance window's user label without showing the window.
        abrirSinMostrar<wxAsistenciaDlg>(etiqueta);
        pulsar(ingreso->WxButton1);

        EXPECT_EQ(etiqueta, wxT("Usuario: \"Elegido\""));
        EXPECT_TRUE(dialogos.mensajes.empty());
        // Cleared so that a message from one row cannot count against the next.
        dialogos.mensajes.clear();
        comprobarCamposVaciosConFoco();
    }
}

TEST_F(Ingreso, PasswordMustMatchByteForByte)
{
    struct Caso
    {
        const char* guardada; // Windows-1252 bytes
        const wchar_t* escrita;
        bool entra;
    };
    // Spaces are not trimmed, case matters, and an empty stored password accepts only an empty
    // field.
    const Caso casos[] = {
        {"Clave", L"Clave", true},
        {"Clave", L"clave", false},
        {"Clave", L"Clave ", false},
        {"Clave", L" Clave", false},
        {"Clave", L"", false},
        {"", L"", true},
        {"", L" ", false},
        {"\361and\xFA", L"\u00F1and\u00FA", true},
        // A typed character that Windows-1252 lacks must not pass for '?'.
        {"?", L"\u2192", false},
        {"a?b", L"a\u2192b", false},
        {"?", L"?", true},
    };
    // Raised before each row, so every row adds a user whose DNI no earlier row used, while the
    // register keeps growing.
    int32_t dni = 500;
    for (const Caso& caso : casos) {
        SCOPED_TRACE(wxString::Format("stored \"%s\", typed \"%s\"", desdeCp1252(caso.guardada),
                                      caso.escrita)
                         .utf8_string());
        ++dni;
        agregar(dni, "Persona", caso.guardada);
        int32_t usuarios = ingreso->listaUsuarios.cantidad;
        escribirCampos(wxString::Format("%d", dni), caso.escrita);

        wxString etiqueta;
        if (caso.entra)
            abrirSinMostrar<wxAsistenciaDlg>(etiqueta);
        else
            dialogos.mensaje(wxID_OK);
        // Cleared before the press, so a failing row is judged only on its own messages.
        dialogos.mensajes.clear();
        pulsar(ingreso->WxButton1);

        if (caso.entra) {
            EXPECT_EQ(etiqueta, wxT("Usuario: \"Persona\""));
            EXPECT_TRUE(dialogos.mensajes.empty());
        } else {
            ASSERT_EQ(dialogos.mensajes.size(), 1u);
            comprobarMensaje(dialogos.mensajes[0], wxT("Contrase\u00F1a incorrecta"), AVISO, AVISO);
        }
        EXPECT_EQ(ingreso->listaUsuarios.cantidad, usuarios);
        EXPECT_EQ(eventosEnRegistro(), 0);
        comprobarCamposVaciosConFoco();
    }
}

TEST_F(Ingreso, FirstOfTwoUsersWithOneDniWins)
{
    agregar(50, "Primero", "uno");
    agregar(50, "Segundo", "dos");
    Usuario* tercero = agregar(60, "Tercero", "igual");
    Usuario* cuarto = agregar(60, "Cuarto", "igual");

    // "dos" is the second user's password, but the lookup stops at the first user with DNI 50, so
    // the password is refused.
    escribirCampos(wxT("50"), wxT("dos"));
    dialogos.mensaje(wxID_OK);
    pulsar(ingreso->WxButton1);
    ASSERT_EQ(dialogos.mensajes.size(), 1u);
    EXPECT_EQ(dialogos.mensajes[0].texto, wxT("Contrase\u00F1a incorrecta"));

    wxString etiqueta;
    escribirCampos(wxT("50"), wxT("uno"));
    abrirSinMostrar<wxAsistenciaDlg>(etiqueta);
    pulsar(ingreso->WxButton1);
    EXPECT_EQ(etiqueta, wxT("Usuario: \"Primero\""));

    // With equal passwords the event goes to the earlier user.
    escribirCampos(wxT("60"), wxT("igual"));
    // Accepting the attendance window records one event on the user that was found.
    abrirSinMostrar<wxAsistenciaDlg>(etiqueta, RESULTADO_ACEPTADO);
    pulsar(ingreso->WxButton1);
    EXPECT_EQ(etiqueta, wxT("Usuario: \"Tercero\""));
    EXPECT_EQ(tercero->eventos.cantidad, 1);
    EXPECT_EQ(cuarto->eventos.cantidad, 0);
}

TEST_F(Ingreso, EnterInDniFieldSignsInWithWhatBothFieldsHold)
{
    enfocar(ingreso->WxDNI);
    teclear(wxT("777"));
    dialogos.mensaje(wxID_OK);
    // Return from the DNI field signs in with the empty password field, and the unknown DNI is
    // reported.
    tecla(WXK_RETURN);
    ASSERT_TRUE(esperarHasta("a message box", [this] { return dialogos.mensajes.size() == 1; }));
    EXPECT_EQ(dialogos.mensajes[0].texto, wxT("DNI desconocido"));
    comprobarCamposVaciosConFoco();

    teclearCampos(dniAdministrador(), passwordAdministrador());
    // Focus is put back in the DNI field, so this Return again comes from that field, now with
    // both fields filled.
    enfocar(ingreso->WxDNI);
    bool administracion = false;
    dialogos.responder(RESULTADO_CANCELADO, [&](wxDialog* d) {
        administracion = dynamic_cast<wxAdministracionDlg*>(d) != nullptr;
    });
    tecla(WXK_RETURN);
    EXPECT_TRUE(esperarHasta("the administration window to open", [&] { return administracion; }));
    comprobarCamposVaciosConFoco();
}

TEST_F(Ingreso, CloseRequestAndEscapeLeaveTheWindowAsItWas)
{
    teclearCampos(wxT("123"), wxT("secreto"));
    auto igual = [this](const char* tras) {
        SCOPED_TRACE(tras);
        EXPECT_TRUE(ingreso->IsShownOnScreen());
        // The window must not be queued for deletion by the close request.
        EXPECT_FALSE(wxPendingDelete.Member(ingreso));
        EXPECT_EQ(ingreso->WxDNI->GetValue(), wxT("123"));
        EXPECT_EQ(ingreso->WxPass->GetValue(), wxT("secreto"));
    };

    pedirCierre(ingreso);
    // Gives any queued close handling 200 ms to run before the checks.
    esperar(200);
    igual("close request");

    // Focusing raises the window, which would show it again: the close
    // request is checked first.
    wxWindow* controles[] = {ingreso->WxDNI, ingreso->WxPass, ingreso->WxButton1};
    for (wxWindow* control : controles) {
        enfocar(control);
        tecla(WXK_ESCAPE);
    }
    esperar(200);
    igual("Escape");
    // No titles were recorded, so neither the close request nor Escape opened any dialog.
    EXPECT_TRUE(dialogos.titulos.empty());
    EXPECT_EQ(ingreso->listaUsuarios.cantidad, 1);
}

} // namespace
