#ifndef TAVRELO_COMPROBACIONES_H
#define TAVRELO_COMPROBACIONES_H

// Checks of what the windows and message boxes show; each reports its own
// failures.

#include <wx/dialog.h>
#include <wx/gdicmn.h>
#include <wx/string.h>
#include <wx/window.h>

#include <ostream>
#include <vector>

#include "Dialogos.h"

// What a failed comparison prints of a size, point or rectangle; gtest finds
// these beside the types, in the global namespace.
void PrintTo(const wxSize& tamano, std::ostream* os);
void PrintTo(const wxPoint& punto, std::ostream* os);
void PrintTo(const wxRect& rectangulo, std::ostream* os);

// The program's information and error boxes, as the toolkit shows them.
constexpr long CAJA_INFORMACION = wxOK | wxCENTRE | wxICON_INFORMATION;
constexpr long CAJA_ERROR = wxOK | wxICON_EXCLAMATION;

// A message box: `texto`, the caption "Message", and the bits of its style
// under `mascara` (all of them unless given) equal to `estilo`.
void comprobarMensaje(const Mensaje& m, const wxString& texto, long estilo, long mascara = ~0L);

// Every control of `ventana` uses the program's font: Tahoma, 20 points.
void comprobarTahoma20(wxWindow* ventana);

// Every control of `ventana` that has a fixed size (labels, check box,
// buttons) holds its text in its own font.
void comprobarTextosCaben(wxWindow* ventana);

// Presses Escape with each of `controles` focused in turn; fails, and
// returns false, as soon as that ends the window `d`.
bool comprobarEscapeNoTermina(wxDialog* d, const std::vector<wxWindow*>& controles);

#endif
