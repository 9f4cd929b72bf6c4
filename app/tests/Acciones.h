#ifndef TAVRELO_ACCIONES_H
#define TAVRELO_ACCIONES_H

// What a user does to the windows: buttons, close requests, keys, the pointer.

#include <wx/button.h>
#include <wx/string.h>
#include <wx/uiaction.h>
#include <wx/window.h>

// Presses a button through its window's event table, as a click does.
void pulsar(wxButton* boton);

// Sends the window a close request, as the title bar's close box does.
void pedirCierre(wxWindow* ventana);

// Types through the X server into the window that has the focus (US keyboard
// layout for capitals and the shifted signs; xdotool for what that layout
// lacks).
void teclear(const wxString& texto);
void tecla(int codigo, int modificadores = wxMOD_NONE);

// Moves the pointer to the middle of `ventana`. Without a window manager the
// X server gives the keys to the window under the pointer.
void apuntarA(wxWindow* ventana);

// Gives `control` the keyboard focus and waits until the toolkit reports it.
void enfocar(wxWindow* control);

#endif
