#ifndef TAVRELO_PRUEBA_H
#define TAVRELO_PRUEBA_H

// Helpers and fixtures for driving the real windows in an X server.

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/modalhook.h>
#include <wx/string.h>
#include <wx/uiaction.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "ListaUsuarios.h"
#include "wxAdministracionDlg.h"
#include "wxAltaUsuarioDlg.h"
#include "wxTavreloDlg.h"

// Runs the toolkit's pending events (idle time included) for `ms` milliseconds.
void esperar(int ms);

// Runs events until `condicion` holds or `ms` milliseconds have gone by;
// returns whether it held.
bool esperarHasta(const std::function<bool()>& condicion, int ms = 3000);

// Presses a button through its window's event table, as a click does.
void pulsar(wxButton* boton);

// Sends the window a close request, as the title bar's close box does.
void pedirCierre(wxWindow* ventana);

// Types through the X server into the window that has the focus (US keyboard
// layout for the shifted signs; xdotool for what that layout lacks).
void teclear(const wxString& texto);
void tecla(int codigo, int modificadores = wxMOD_NONE);

// Gives `control` the keyboard focus and waits until the toolkit reports it.
void enfocar(wxWindow* control);

// Gives the window `d` two seconds to end after the step under test, and
// ends it otherwise, so that a fault fails the test instead of hanging it.
void debeTerminar(wxDialog* d, const char* paso);

// Every control of `ventana` uses the program's font: Tahoma, 20 points.
void todosEnTahoma20(wxWindow* ventana);

// Every control of `ventana` that has a fixed size (labels, check box,
// buttons) holds its text in its own font.
void textosCaben(wxWindow* ventana);

// Presses Escape with each of `controles` focused in turn; fails, and
// returns false, as soon as that ends the window `d`.
bool escapeNoTermina(wxDialog* d, const std::vector<wxWindow*>& controles);

// The built-in administrator account of this build, as it is typed.
wxString dniAdministrador();
wxString passwordAdministrador();

// Local time is UTC, so that written hours do not depend on the machine.
void horaUniversal();

// Seconds since the epoch of a local date and time (`mes` from 1).
int32_t horaLocal(int dia, int mes, int anio, int h, int m, int s);

// Records for a register.
Usuario nuevoUsuario(int32_t dni, const char* nombre, const char* password, bool admin = false);
Evento nuevoEvento(int32_t hora, int32_t tipo, const char* justificacion);

// A file's bytes; empty when it cannot be read.
std::string leerArchivo(const std::filesystem::path& ruta);

// A message box as the program showed it.
struct Mensaje
{
    wxString texto;
    wxString titulo;
    long estilo;
};

// The program's information and error boxes.
constexpr long CAJA_INFORMACION = wxOK | wxCENTRE | wxICON_INFORMATION;
constexpr long CAJA_ERROR = wxOK | wxICON_EXCLAMATION;

// Checks a message box: `texto`, the caption "Message", and the bits of its
// style under `mascara` (all of them unless given) equal to `estilo`.
void esMensaje(const Mensaje& m, const wxString& texto, long estilo, long mascara = ~0L);

// Fills in the fields of an add-user window.
void completar(wxAltaUsuarioDlg* d, const wxString& dni, const wxString& nombre,
               const wxString& password, bool admin = false);

// Answers every modal dialog the program opens, in the order in which the
// test expects them. A message box is answered with a result code and
// recorded; any other dialog runs for real, and the test's script runs inside
// its modal loop once it is shown. An unexpected dialog fails the test and is
// answered with wxID_CANCEL, so that nothing hangs.
class Dialogos : public wxModalDialogHook
{
public:
    Dialogos();
    ~Dialogos() override;

    // The next dialog is a message box; it returns `respuesta` (wxID_OK,
    // wxID_YES, wxID_NO).
    void mensaje(int respuesta = wxID_OK);

    // The next dialog runs for real; `guion` runs inside its modal loop and
    // must end it.
    void ventana(std::function<void(wxDialog*)> guion);

    // The next dialog of type T runs for real, with `guion` as above.
    template <class T>
    void ventana(std::function<void(T*)> guion)
    {
        ventana([guion](wxDialog* d) {
            T* t = dynamic_cast<T*>(d);
            if (t == nullptr)
                falla(d);
            else
                guion(t);
        });
    }

    // The next dialog is not shown; ShowModal returns `resultado` at once.
    // `preparar` may set it up first (a text-entry dialog's value, ...).
    void responder(int resultado, std::function<void(wxDialog*)> preparar = nullptr);

    // Message boxes shown so far.
    std::vector<Mensaje> mensajes;
    // Titles of every dialog shown so far, in order.
    std::vector<wxString> titulos;

protected:
    int Enter(wxDialog* dialogo) override;
    void Exit(wxDialog* dialogo) override;

private:
    static void falla(wxDialog* d);

    struct Esperado
    {
        enum Tipo { MENSAJE, VENTANA, RESPUESTA } tipo;
        int resultado;
        std::function<void(wxDialog*)> guion;
    };
    std::deque<Esperado> esperados;
    std::set<wxDialog*> abiertos;
};

// The next add-user window is filled in and accepted, and its confirmation
// answered.
void esperarAlta(Dialogos& dialogos, const wxString& dni, const wxString& nombre,
                 const wxString& password, bool admin = false);

// A way of ending a window, and the result that ShowModal must give for it.
template <class T>
struct Final
{
    const char* como;
    std::function<void(T*)> terminar;
    int resultado;
};

// Shows a fresh window from `crear` modally for each way of ending it:
// inside, `dentro` runs first and then the ending; `despues` checks the
// window once ShowModal has returned.
template <class T>
void probarFinales(Dialogos& dialogos, const std::vector<Final<T>>& finales,
                   const std::function<T*()>& crear,
                   const std::function<void(T*)>& dentro = nullptr,
                   const std::function<void(T*)>& despues = nullptr)
{
    for (const Final<T>& fin : finales) {
        SCOPED_TRACE(fin.como);
        std::unique_ptr<T> ventana(crear());
        dialogos.ventana<T>([&](T* d) {
            if (dentro)
                dentro(d);
            fin.terminar(d);
            debeTerminar(d, fin.como);
        });
        EXPECT_EQ(ventana->ShowModal(), fin.resultado);
        if (despues)
            despues(ventana.get());
    }
}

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
    void camposVaciosConFoco();

    // The next window that the sign-in opens, of type T, is not shown:
    // ShowModal returns `resultado` at once. Records the window's user label.
    template <class T>
    void abrirSinMostrar(wxString& etiqueta, int resultado = 16)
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
