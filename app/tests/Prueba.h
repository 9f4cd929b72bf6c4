#ifndef TAVRELO_PRUEBA_H
#define TAVRELO_PRUEBA_H

// Helpers for driving the real windows in an X server.

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/modalhook.h>
#include <wx/string.h>
#include <wx/uiaction.h>

#include <deque>
#include <functional>
#include <set>
#include <string>
#include <vector>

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
// layout for the shifted signs).
void teclear(const wxString& texto);
void tecla(int codigo, int modificadores = wxMOD_NONE);

// Gives `control` the keyboard focus and waits until the toolkit reports it.
void enfocar(wxWindow* control);

// A message box as the program showed it.
struct Mensaje
{
    wxString texto;
    wxString titulo;
    long estilo;
};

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
    // Expectations not used up.
    size_t pendientes() const { return esperados.size(); }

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

#endif
