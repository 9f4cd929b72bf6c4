#ifndef TAVRELO_MARCO_H
#define TAVRELO_MARCO_H

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/font.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/string.h>

// What every window of the program shares.

// The modal results of the program's own windows. Openers decode them by
// value, and treat RESULTADO_CERRADO like a cancel.
enum ResultadoModal : int {
    RESULTADO_CERRADO = 0,   // a close request, or "Cerrar" in the two lists
    RESULTADO_ACEPTADO = 4,  // accepted; in the administration window: close the application
    RESULTADO_CANCELADO = 16 // cancelled, or back to the sign-in window
};

// The window styles that the openers pass.
// Sign-in: a title bar without system menu or close box, so that nobody
// closes it; the register lives as long as it does.
constexpr long ESTILO_INGRESO = wxCAPTION | wxTAB_TRAVERSAL | wxSTAY_ON_TOP | wxDIALOG_NO_PARENT;
// Every other window: a title bar with a close box, kept above the others.
constexpr long ESTILO_VENTANA = wxCAPTION | wxSTAY_ON_TOP | wxCLOSE_BOX;
// The add-user window, which alone keeps its fitted size and may grow.
constexpr long ESTILO_REDIMENSIONABLE = ESTILO_VENTANA | wxRESIZE_BORDER;
static_assert(ESTILO_INGRESO == 0x20088020, "the sign-in window's style");
static_assert(ESTILO_VENTANA == 0x20009000, "the windows' style");
static_assert(ESTILO_REDIMENSIONABLE == 0x20009040, "the add-user window's style");

// The styles of the program's message boxes.
constexpr long MENSAJE_ERROR = wxOK | wxICON_EXCLAMATION;
constexpr long MENSAJE_AVISO = wxOK | wxCENTRE | wxICON_EXCLAMATION; // the sign-in's refusals
constexpr long MENSAJE_EXITO = wxOK | wxCENTRE; // the toolkit adds its information icon
constexpr long MENSAJE_PREGUNTA = wxYES_NO;
static_assert(MENSAJE_ERROR == 0x104 && MENSAJE_AVISO == 0x105 && MENSAJE_EXITO == 5 &&
                  MENSAJE_PREGUNTA == 0xA,
              "the message boxes' styles");

// A message box with no parent at the default position; the caption is
// "Message" unless one is given. Returns the button pressed (wxYES, wxOK...).
int mostrarMensaje(const wxString& texto, long estilo, const wxString& titulo = wxT("Message"));

// The fixed sizes of every control were made for Tahoma's metrics: where the
// system has no Tahoma, the one in the build's font folder is registered for
// this process. Called once, before the first window; without either, the
// toolkit substitutes another font.
void registrarTahoma();

// The font that every control gets: Tahoma, 20 points unless a window says
// otherwise. A new font for each control.
wxFont fuenteControl(int puntos = 20);

// Gives `control` its own font and then adds it to `sizer`, the last steps
// of making every control. Returns the control.
template <class T>
T* colocar(T* control, wxSizer* sizer, int proporcion, int flags, int borde, int puntos = 20)
{
    control->SetFont(fuenteControl(puntos));
    sizer->Add(control, proporcion, flags, borde);
    return control;
}

// The label of the signed-in user that the administration and attendance
// windows show, added to `sizer`; a placeholder until the opener sets it.
wxStaticText* colocarEtiquetaUsuario(wxDialog* ventana, wxSizer* sizer, wxWindowID id,
                                     const wxPoint& posicion);

// The row of "Aceptar" and "Cancelar" that closes the add-user and attendance
// windows, added to `sizer`. Returns the row.
wxBoxSizer* agregarAceptarCancelar(wxDialog* ventana, wxSizer* sizer, wxWindowID idAceptar,
                                   wxButton*& aceptar, wxWindowID idCancelar, wxButton*& cancelar);

// The first steps of building a window: its window sizer, with automatic
// layout. Returns that sizer.
wxBoxSizer* empezarConstruccion(wxDialog* ventana, int orientacion);

// How a window opens: at its fitted size, or over the whole work area.
enum class Apertura { AJUSTADA, MAXIMIZADA };

// The closing steps of building a window: title, no icon, layout, fit, minimum
// size, centred; then the default button, where there is one, and the size.
void terminarConstruccion(wxDialog* ventana, const wxString& titulo, wxButton* botonPorDefecto,
                          Apertura apertura);

// Ends a window on a close request (or a "Cerrar" button): hidden, with
// RESULTADO_CERRADO, and destroyed later by its opener, which holds it on
// its stack.
void cerrarVentana(wxDialog* ventana);

#endif
