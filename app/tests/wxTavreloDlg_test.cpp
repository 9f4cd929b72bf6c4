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

class Ingreso : public testing::Test
{
protected:
    void SetUp() override
    {
        ventana = new wxTavreloDlg(nullptr, 1, wxT("Tavrelo"), wxDefaultPosition, wxDefaultSize,
                                   ESTILO_INGRESO);
        ventana->Show(true);
        ASSERT_TRUE(esperarHasta([this] { return ventana->IsShownOnScreen(); }));
    }

    void TearDown() override
    {
        if (!wxPendingDelete.Member(ventana))
            ventana->Destroy();
        esperar(20);
    }

    // Appends a user to the register and returns the register's own record.
    Usuario* agregar(int32_t dni, const char* nombre, const char* password, bool admin = false)
    {
        Usuario u;
        u.dni = dni;
        u.nombre = nombre;
        u.password = password;
        u.administrador = admin;
        int i = ventana->listaUsuarios.agregar(u);
        return ventana->listaUsuarios.obtener(i);
    }

    void escribirCampos(const wxString& dni, const wxString& password)
    {
        ventana->WxDNI->SetValue(dni);
        ventana->WxPass->SetValue(password);
    }

    // Types into both fields through the X server, as a user does.
    void teclearCampos(const wxString& dni, const wxString& password)
    {
        enfocar(ventana->WxDNI);
        teclear(dni);
        enfocar(ventana->WxPass);
        teclear(password);
    }

    // The next window that the sign-in opens is not shown: ShowModal returns
    // `resultado` at once. Records the label of an attendance window.
    void abrirSinMostrar(wxString& etiqueta, int resultado = 16)
    {
        dialogos.responder(resultado, [&etiqueta](wxDialog* d) {
            wxAsistenciaDlg* asistencia = dynamic_cast<wxAsistenciaDlg*>(d);
            ASSERT_NE(asistencia, nullptr) << "opened \"" << d->GetTitle() << "\" instead";
            etiqueta = asistencia->WxUsername->GetLabel();
        });
    }

    int eventosEnRegistro()
    {
        int total = 0;
        for (int i = 0; i < ventana->listaUsuarios.cantidad; ++i)
            total += ventana->listaUsuarios.obtener(i)->eventos.cantidad;
        return total;
    }

    void camposVaciosConFoco()
    {
        EXPECT_EQ(ventana->WxDNI->GetValue(), wxString());
        EXPECT_EQ(ventana->WxPass->GetValue(), wxString());
        EXPECT_TRUE(esperarHasta([this] { return wxWindow::FindFocus() == ventana->WxDNI; }));
    }

    wxTavreloDlg* ventana = nullptr;
    Dialogos dialogos;
};

TEST_F(Ingreso, UnknownDniIsReportedAndFieldsAreEmptied)
{
    escribirCampos(wxT("777"), wxT("admin"));
    dialogos.mensaje(wxID_OK);
    pulsar(ventana->WxButton1);

    ASSERT_EQ(dialogos.mensajes.size(), 1u);
    EXPECT_EQ(dialogos.mensajes[0].texto, wxT("DNI desconocido"));
    EXPECT_EQ(dialogos.mensajes[0].titulo, wxT("Message"));
    EXPECT_EQ(dialogos.mensajes[0].estilo & (wxOK | wxCENTRE | wxICON_EXCLAMATION),
              wxOK | wxCENTRE | wxICON_EXCLAMATION);
    EXPECT_EQ(ventana->listaUsuarios.cantidad, 1);
    camposVaciosConFoco();
}

TEST_F(Ingreso, OrdinaryUserReachesAttendanceWindowWithNameLabel)
{
    agregar(735, "Mu\xF1oz", "clave");
    escribirCampos(wxT("735"), wxT("clave"));
    wxString etiqueta;
    dialogos.ventana<wxAsistenciaDlg>([&](wxAsistenciaDlg* d) {
        etiqueta = d->WxUsername->GetLabel();
        pulsar(d->WxCancelar);
    });
    pulsar(ventana->WxButton1);

    EXPECT_EQ(etiqueta, wxT("Usuario: \"Mu\u00F1oz\""));
    camposVaciosConFoco();
}

TEST_F(Ingreso, EnterInPasswordFieldPressesIngresar)
{
    enfocar(ventana->WxDNI);
    teclear(wxT("1"));
    enfocar(ventana->WxPass);
    teclear(wxT("admin"));
    bool abierta = false;
    dialogos.ventana<wxAdministracionDlg>([&](wxAdministracionDlg* d) {
        abierta = true;
        pulsar(d->WxButton5);
    });
    tecla(WXK_RETURN);
    EXPECT_TRUE(esperarHasta([&] { return abierta && wxWindow::FindFocus() == ventana->WxDNI; }));
    camposVaciosConFoco();
}

TEST_F(Ingreso, StartsWithOnlyTheBuiltInAdministratorAndFillsTheScreen)
{
    ASSERT_EQ(ventana->listaUsuarios.cantidad, 1);
    const Usuario* admin = ventana->listaUsuarios.obtener(0);
    EXPECT_EQ(admin->dni, ajusteDniAdministrador());
    EXPECT_STREQ(admin->nombre.getTexto(), "Administrador");
    EXPECT_EQ(desdeCp1252(admin->password.getTexto()),
              wxString::FromUTF8(ajustePasswordAdministrador()));
    EXPECT_TRUE(admin->administrador);
    EXPECT_EQ(admin->eventos.cantidad, 0);

    EXPECT_EQ(ventana->GetTitle(), wxT("Tavrelo"));
    EXPECT_EQ(ventana->WxDNI->GetValue(), wxString());
    EXPECT_EQ(ventana->WxPass->GetValue(), wxString());
    EXPECT_EQ(ventana->GetRect(), wxGetClientDisplayRect());
    EXPECT_EQ(ventana->GetWindowStyleFlag() & wxCLOSE_BOX, 0);
    EXPECT_EQ(ventana->GetDefaultItem(), ventana->WxButton1);
    EXPECT_TRUE(ventana->WxPass->HasFlag(wxTE_PASSWORD));
    EXPECT_EQ(ventana->WxStaticText2->GetLabel(), wxT("Contrase\u00F1a"));

    for (wxWindow* control : ventana->GetChildren()) {
        SCOPED_TRACE(control->GetName().ToStdString());
        EXPECT_EQ(control->GetFont().GetFaceName(), wxT("Tahoma"));
        EXPECT_EQ(control->GetFont().GetPointSize(), 20);
    }
}

TEST_F(Ingreso, TabGoesFromDniToPasswordToIngresarAndBack)
{
    enfocar(ventana->WxDNI);
    wxWindow* orden[] = {ventana->WxPass, ventana->WxButton1, ventana->WxDNI};
    for (wxWindow* siguiente : orden) {
        tecla(WXK_TAB);
        EXPECT_TRUE(esperarHasta([siguiente] { return wxWindow::FindFocus() == siguiente; }))
            << "Tab did not reach " << siguiente->GetName();
    }
}

// The simulator sends a character's own key without Shift, so capitals and
// '+' (a US keyboard's Shift+'=') need it added.
void teclearAscii(const char* texto)
{
    for (const char* c = texto; *c; ++c) {
        if (*c >= 'A' && *c <= 'Z')
            tecla(*c - 'A' + 'a', wxMOD_SHIFT);
        else if (*c == '+')
            tecla('=', wxMOD_SHIFT);
        else
            teclear(wxString(*c));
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
    const Caso casos[] = {
        {"12x", 12},         {"abc", 0},   {"", 0},     {"   ", 0},
        {"-", 0},            {"  42", 42}, {"42 ", 42}, {"+17", 17},
        {"-17", -17},        {"0x1F", 0},  {"1 2", 1},  {"99999999999", INT32_MAX},
        {"-99999999999", INT32_MIN},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(std::string("DNI field \"") + caso.texto + "\"");
        ventana->listaUsuarios.vaciar();
        agregar(caso.dni, "Elegido", "p");

        enfocar(ventana->WxDNI);
        teclearAscii(caso.texto);
        enfocar(ventana->WxPass);
        teclear(wxT("p"));
        ASSERT_EQ(ventana->WxDNI->GetValue(), wxString(caso.texto)) << "the keys did not arrive";
        wxString etiqueta;
        abrirSinMostrar(etiqueta);
        pulsar(ventana->WxButton1);

        EXPECT_EQ(etiqueta, wxT("Usuario: \"Elegido\""));
        EXPECT_TRUE(dialogos.mensajes.empty());
        dialogos.mensajes.clear();
        camposVaciosConFoco();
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
    const Caso casos[] = {
        {"Clave", L"Clave", true},
        {"Clave", L"clave", false},
        {"Clave", L"Clave ", false},
        {"Clave", L" Clave", false},
        {"Clave", L"", false},
        {"", L"", true},
        {"", L" ", false},
        {"\xF1" "and\xFA", L"\u00F1and\u00FA", true},
        // A typed character that Windows-1252 lacks must not pass for '?'.
        {"?", L"\u2192", false},
        {"a?b", L"a\u2192b", false},
        {"?", L"?", true},
    };
    int32_t dni = 500;
    for (const Caso& caso : casos) {
        SCOPED_TRACE(wxString::Format("stored \"%s\", typed \"%s\"", desdeCp1252(caso.guardada),
                                      caso.escrita).utf8_string());
        ++dni;
        agregar(dni, "Persona", caso.guardada);
        int32_t usuarios = ventana->listaUsuarios.cantidad;
        escribirCampos(wxString::Format("%d", dni), caso.escrita);

        wxString etiqueta;
        if (caso.entra)
            abrirSinMostrar(etiqueta);
        else
            dialogos.mensaje(wxID_OK);
        dialogos.mensajes.clear();
        pulsar(ventana->WxButton1);

        if (caso.entra) {
            EXPECT_EQ(etiqueta, wxT("Usuario: \"Persona\""));
            EXPECT_TRUE(dialogos.mensajes.empty());
        } else {
            ASSERT_EQ(dialogos.mensajes.size(), 1u);
            EXPECT_EQ(dialogos.mensajes[0].texto, wxT("Contrase\u00F1a incorrecta"));
            EXPECT_EQ(dialogos.mensajes[0].titulo, wxT("Message"));
            EXPECT_EQ(dialogos.mensajes[0].estilo & (wxOK | wxCENTRE | wxICON_EXCLAMATION),
                      wxOK | wxCENTRE | wxICON_EXCLAMATION);
        }
        EXPECT_EQ(ventana->listaUsuarios.cantidad, usuarios);
        EXPECT_EQ(eventosEnRegistro(), 0);
        camposVaciosConFoco();
    }
}

TEST_F(Ingreso, FirstOfTwoUsersWithOneDniWins)
{
    agregar(50, "Primero", "uno");
    agregar(50, "Segundo", "dos");
    Usuario* tercero = agregar(60, "Tercero", "igual");
    Usuario* cuarto = agregar(60, "Cuarto", "igual");

    escribirCampos(wxT("50"), wxT("dos"));
    dialogos.mensaje(wxID_OK);
    pulsar(ventana->WxButton1);
    ASSERT_EQ(dialogos.mensajes.size(), 1u);
    EXPECT_EQ(dialogos.mensajes[0].texto, wxT("Contrase\u00F1a incorrecta"));

    wxString etiqueta;
    escribirCampos(wxT("50"), wxT("uno"));
    abrirSinMostrar(etiqueta);
    pulsar(ventana->WxButton1);
    EXPECT_EQ(etiqueta, wxT("Usuario: \"Primero\""));

    // With equal passwords the event goes to the earlier user.
    escribirCampos(wxT("60"), wxT("igual"));
    abrirSinMostrar(etiqueta, 4);
    pulsar(ventana->WxButton1);
    EXPECT_EQ(etiqueta, wxT("Usuario: \"Tercero\""));
    EXPECT_EQ(tercero->eventos.cantidad, 1);
    EXPECT_EQ(cuarto->eventos.cantidad, 0);
}

TEST_F(Ingreso, EnterInDniFieldSignsInWithWhatBothFieldsHold)
{
    enfocar(ventana->WxDNI);
    teclear(wxT("777"));
    dialogos.mensaje(wxID_OK);
    tecla(WXK_RETURN);
    ASSERT_TRUE(esperarHasta([this] { return dialogos.mensajes.size() == 1; }));
    EXPECT_EQ(dialogos.mensajes[0].texto, wxT("DNI desconocido"));
    camposVaciosConFoco();

    teclearCampos(wxT("1"), wxT("admin"));
    enfocar(ventana->WxDNI);
    bool administracion = false;
    dialogos.responder(16, [&](wxDialog* d) {
        administracion = dynamic_cast<wxAdministracionDlg*>(d) != nullptr;
    });
    tecla(WXK_RETURN);
    EXPECT_TRUE(esperarHasta([&] { return administracion; }));
    camposVaciosConFoco();
}

TEST_F(Ingreso, CloseRequestAndEscapeLeaveTheWindowAsItWas)
{
    teclearCampos(wxT("123"), wxT("secreto"));
    auto igual = [this](const char* tras) {
        SCOPED_TRACE(tras);
        EXPECT_TRUE(ventana->IsShownOnScreen());
        EXPECT_FALSE(wxPendingDelete.Member(ventana));
        EXPECT_EQ(ventana->WxDNI->GetValue(), wxT("123"));
        EXPECT_EQ(ventana->WxPass->GetValue(), wxT("secreto"));
    };

    pedirCierre(ventana);
    esperar(200);
    igual("close request");

    // Focusing raises the window, which would show it again: the close
    // request is checked first.
    wxWindow* controles[] = {ventana->WxDNI, ventana->WxPass, ventana->WxButton1};
    for (wxWindow* control : controles) {
        enfocar(control);
        tecla(WXK_ESCAPE);
    }
    esperar(200);
    igual("Escape");
    EXPECT_TRUE(dialogos.titulos.empty());
    EXPECT_EQ(ventana->listaUsuarios.cantidad, 1);
}

} // namespace
