#ifndef TAVRELO_CON_VENTANAS_H
#define TAVRELO_CON_VENTANAS_H

// Fixtures that show the program's real windows, and the steps they share.

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/string.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "Acciones.h"
#include "Dialogos.h"
#include "ListaUsuarios.h"
#include "Marco.h"
#include "wxAdministracionDlg.h"
#include "wxAltaUsuarioDlg.h"
#include "wxTavreloDlg.h"

// Fills in the fields of an add-user window.
void completar(wxAltaUsuarioDlg* d, const wxString& dni, const wxString& nombre,
               const wxString& password, bool admin = false);

// Queues the script of the next add-user window: filled in and accepted, and
// its confirmation answered.
void prepararAlta(Dialogos& dialogos, const wxString& dni, const wxString& nombre,
                  const wxString& password, bool admin = false);

// The real sign-in window, shown, with the register it owns.
class ConIngreso : public testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Appends a user to the register and returns the register's own record.
    Usuario* agregar(int32_t dni, const char* nombre, const char* password, bool admin = false);

    void escribirCampos(const wxString& dni, const wxString& password);
    // Fills in both fields and presses "Ingresar".
    void ingresar(const wxString& dni, const wxString& password);
    // Both fields empty, and the focus in the DNI field.
    void comprobarCamposVaciosConFoco();

    // The next window that the sign-in opens, of type T, is not shown:
    // ShowModal returns `resultado` at once. Records the window's user label.
    template <class T>
    void abrirSinMostrar(wxString& etiqueta, int resultado = RESULTADO_CANCELADO)
    {
        dialogos.responder(resultado, [&etiqueta](wxDialog* d) {
            T* ventana = dynamic_cast<T*>(d);
            ASSERT_NE(ventana, nullptr) << "opened \"" << d->GetTitle() << "\" instead";
            etiqueta = ventana->WxUsername->GetLabel();
        });
    }

    // Signs in and returns the user label of the window of type T that
    // opens, which is shown for real and left with its button `salir`.
    template <class T>
    wxString etiquetaTrasIngresar(const wxString& dni, const wxString& password,
                                  wxButton* T::*salir)
    {
        // Shared, in case the window never opens and the script outlives this call.
        auto etiqueta = std::make_shared<wxString>();
        dialogos.ventana<T>([etiqueta, salir](T* d) {
            *etiqueta = d->WxUsername->GetLabel();
            pulsar(d->*salir);
        });
        ingresar(dni, password);
        return *etiqueta;
    }

    wxTavreloDlg* ingreso = nullptr;
    Dialogos dialogos;
};

// An administration window of its own, shown, over a register of its own.
class ConAdministracion : public testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Registers one user through the add-user window and its confirmation.
    void registrar(const wxString& dni, const wxString& nombre, const wxString& password,
                   bool admin = false);

    // Export option 1 accepted with `ruta`; returns the message box that followed.
    Mensaje exportarOpcion1(const wxString& ruta);

    ListaUsuarios registro{1, "admin"};
    wxAdministracionDlg* ventana = nullptr;
    Dialogos dialogos;
};

#endif
