#include <wx/app.h>
#include <wx/display.h>

#include <gtest/gtest.h>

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

    // Replaces the register's users with the given ones.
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

} // namespace
