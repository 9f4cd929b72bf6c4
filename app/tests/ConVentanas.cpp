/*
 * Builds the program's real sign-in and administration windows for the fixtures and drives them as
 * a user would. Fields are set directly, and buttons are pressed by sending their click event.
 * Every modal dialog that a step opens must already be queued on the fixture's Dialogos script.
 * The add-user steps queue two entries in order, the add-user window and then its confirmation
 * box, so the button pressed must open exactly those two. SetUp waits until the window is on
 * screen before any test step runs.
 */
#include "ConVentanas.h"

#include <wx/app.h>
#include <wx/textdlg.h>

#include "Datos.h"
#include "Esperas.h"

void completar(wxAltaUsuarioDlg* d, const wxString& dni, const wxString& nombre,
               const wxString& password, bool admin)
{
    d->WxDNI->SetValue(dni);
    d->WxNombre->SetValue(nombre);
    d->WxPassword->SetValue(password);
    d->WxAdmin->SetValue(admin);
}

void prepararAlta(Dialogos& dialogos, const wxString& dni, const wxString& nombre,
                  const wxString& password, bool admin)
{
    // The lambda captures by value because it runs later, inside the add-user window's modal loop,
    // after this function has returned.
    dialogos.ventana<wxAltaUsuarioDlg>([=](wxAltaUsuarioDlg* d) {
        completar(d, dni, nombre, password, admin);
        pulsar(d->WxAceptar);
    });
    // Queued second, because the confirmation box is expected only after the add-user window has
    // ended.
    dialogos.mensaje(wxID_OK);
}

void ConIngreso::SetUp()
{
    ingreso = new wxTavreloDlg(nullptr, 1, wxT("Tavrelo"), wxDefaultPosition, wxDefaultSize,
                               ESTILO_INGRESO);
    ingreso->Show(true);
    ASSERT_TRUE(esperarHasta("the sign-in window to show on screen",
                             [this] { return ingreso->IsShownOnScreen(); }));
}

void ConIngreso::TearDown()
{
    // Unless the program has already closed it.
    if (!wxPendingDelete.Member(ingreso))
        ingreso->Destroy();
    // Destroy only defers the deletion; the short wait runs the events and idle handlers that
    // carry it out before the next test starts.
    esperar(20);
}

Usuario* ConIngreso::agregar(int32_t dni, const char* nombre, const char* password, bool admin)
{
    // agregar gives the index of the new record, and the returned pointer is what obtener gives
    // for that index in the window's own register.
    int i = ingreso->listaUsuarios.agregar(nuevoUsuario(dni, nombre, password, admin));
    return ingreso->listaUsuarios.obtener(i);
}

void ConIngreso::escribirCampos(const wxString& dni, const wxString& password)
{
    ingreso->WxDNI->SetValue(dni);
    ingreso->WxPass->SetValue(password);
}

void ConIngreso::ingresar(const wxString& dni, const wxString& password)
{
    escribirCampos(dni, password);
    pulsar(ingreso->WxButton1);
}

void ConIngreso::comprobarCamposVaciosConFoco()
{
    EXPECT_EQ(ingreso->WxDNI->GetValue(), wxString());
    EXPECT_EQ(ingreso->WxPass->GetValue(), wxString());
    EXPECT_TRUE(tieneElFoco(ingreso->WxDNI));
}

void ConAdministracion::SetUp()
{
    ventana = new wxAdministracionDlg(nullptr, 1, wxT("Sistema de Tavrelo (ADMINISTRACI\u00D3N)"),
                                      wxDefaultPosition, wxDefaultSize, ESTILO_VENTANA);
    // The window reads and changes the fixture's register rather than one of its own.
    ventana->listaUsuarios = &registro;
    ventana->Show(true);
    ASSERT_TRUE(esperarHasta("the administration window to show on screen",
                             [this] { return ventana->IsShownOnScreen(); }));
}

void ConAdministracion::TearDown()
{
    ventana->Destroy();
    esperar(20);
}

void ConAdministracion::registrar(const wxString& dni, const wxString& nombre,
                                  const wxString& password, bool admin)
{
    prepararAlta(dialogos, dni, nombre, password, admin);
    pulsar(ventana->WxButton1);
}

Mensaje ConAdministracion::exportarOpcion1(const wxString& ruta)
{
    // Queued first: the text-entry dialog that asks for the path is not shown, gets ruta as its
    // value and returns wxID_OK at once. The box that reports the export is queued second.
    dialogos.responder(wxID_OK,
                       [ruta](wxDialog* d) { static_cast<wxTextEntryDialog*>(d)->SetValue(ruta); });
    dialogos.mensaje(wxID_OK);
    // The queued answer alone does not prove the box appeared, so the recorded boxes are counted
    // before and after the press and exactly one new one is returned.
    size_t antes = dialogos.mensajes.size();
    pulsar(ventana->WxButton3);
    if (dialogos.mensajes.size() != antes + 1) {
        ADD_FAILURE() << "expected one message box after the export";
        return Mensaje();
    }
    return dialogos.mensajes.back();
}
