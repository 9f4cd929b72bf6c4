/*
 * Shared checks for the window tests. The PrintTo overloads let gtest show sizes, points and
 * rectangles readably when a check fails. The other checks cover message-box arguments, and the
 * fonts and text fit of a window's direct children. The Escape check uses the Acciones helpers to
 * focus each control and press the key.
 */
#include "Comprobaciones.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/dcscreen.h>
#include <wx/stattext.h>

#include <gtest/gtest.h>

#include "Acciones.h"

void PrintTo(const wxSize& tamano, std::ostream* os)
{
    *os << tamano.x << "x" << tamano.y;
}

void PrintTo(const wxPoint& punto, std::ostream* os)
{
    *os << "(" << punto.x << ", " << punto.y << ")";
}

void PrintTo(const wxRect& rectangulo, std::ostream* os)
{
    PrintTo(rectangulo.GetSize(), os);
    *os << " at ";
    PrintTo(rectangulo.GetPosition(), os);
}

// Only the style bits in mascara are compared. The caption must be mostrarMensaje's default,
// "Message".
void comprobarMensaje(const Mensaje& m, const wxString& texto, long estilo, long mascara)
{
    EXPECT_EQ(m.texto, texto);
    EXPECT_EQ(m.titulo, wxT("Message"));
    EXPECT_EQ(m.estilo & mascara, estilo);
}

void comprobarTahoma20(wxWindow* ventana)
{
    // Sizers are not windows, so controls placed in nested sizers are still direct children here.
    for (wxWindow* control : ventana->GetChildren()) {
        SCOPED_TRACE(control->GetName().ToStdString());
        EXPECT_EQ(control->GetFont().GetFaceName(), wxT("Tahoma"));
        EXPECT_EQ(control->GetFont().GetPointSize(), 20);
    }
}

void comprobarTextosCaben(wxWindow* ventana)
{
    wxScreenDC dc;
    for (wxWindow* control : ventana->GetChildren()) {
        // Only these controls keep a size that does not follow their label. For example, a label
        // 130 pixels wide in a 118-wide button fails.
        bool fijo = dynamic_cast<wxButton*>(control) != nullptr ||
                    dynamic_cast<wxCheckBox*>(control) != nullptr ||
                    (dynamic_cast<wxStaticText*>(control) != nullptr &&
                     control->HasFlag(wxST_NO_AUTORESIZE));
        if (!fijo)
            continue;
        dc.SetFont(control->GetFont());
        wxSize texto = dc.GetTextExtent(control->GetLabel());
        wxSize caja = control->GetSize();
        EXPECT_TRUE(texto.x <= caja.x && texto.y <= caja.y)
            << control->GetName() << " \"" << control->GetLabel() << "\" needs " << texto.x << "x"
            << texto.y << " in " << control->GetFont().GetFaceName() << " but has " << caja.x << "x"
            << caja.y;
    }
}

// Focuses each control in turn and presses Escape. It stops at the first one that ends the modal
// loop, so no later control is driven on a closed window.
bool comprobarEscapeNoTermina(wxDialog* d, const std::vector<wxWindow*>& controles)
{
    for (wxWindow* control : controles) {
        enfocar(control);
        tecla(WXK_ESCAPE);
        EXPECT_TRUE(d->IsModal()) << "Escape in " << control->GetName() << " ended the window";
        if (!d->IsModal())
            return false;
    }
    return true;
}
