#ifndef TAVRELO_MARCO_H
#define TAVRELO_MARCO_H

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/font.h>
#include <wx/sizer.h>
#include <wx/string.h>

// What every window of the program shares.

// The font that every control gets: Tahoma, 20 points unless a window says
// otherwise.
wxFont fuenteControl(int puntos = 20);

// The fixed sizes of every control were made for Tahoma's metrics: where the
// system has no Tahoma, the one in the build's font folder is registered for
// this process. Called once, before the first window; without either, the
// toolkit substitutes another font.
void registrarTahoma();

// The first steps of building a window: its window sizer, with automatic
// layout. Returns that sizer.
wxBoxSizer* empezarConstruccion(wxDialog* ventana, int orientacion);

// The closing steps of building a window: title, no icon, layout, fit, minimum
// size, centred; then the default button and maximising where asked for.
void terminarConstruccion(wxDialog* ventana, const wxString& titulo,
                          wxButton* botonPorDefecto, bool maximizar);

// Ends a window on a close request (or a "Cerrar" button): hidden, with the
// result 0, and destroyed later by its opener, which holds it on its stack.
void cerrarVentana(wxDialog* ventana);

// The window styles that the openers pass.
enum : long {
    ESTILO_INGRESO = 0x20088001,      // caption, tab traversal, stay on top, no parent
    ESTILO_VENTANA = 0x20009000,      // caption, stay on top, close box
    ESTILO_REDIMENSIONABLE = 0x20009040 // the same with a resizable border
};

#endif
