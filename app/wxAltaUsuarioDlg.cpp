/*
 * Builds and runs the add-user window: labelled fields for DNI, full name and password, an
 * administrator check box, and accept and cancel buttons. CreateGUIControls lays everything out
 * once, from the constructor. WxAceptarClick checks the fields and converts name and password to
 * Windows-1252 bytes. Only when every check passes does it fill the public usuario and end the
 * window with RESULTADO_ACEPTADO. Cancel ends it with RESULTADO_CANCELADO and leaves usuario
 * unfilled.
 */
#include "wxAltaUsuarioDlg.h"

#include <string>

#include "Conversion.h"
#include "Marco.h"

namespace {

// Until the window is first shown the toolkit measures an empty label with
// the default font, and the window would grow after it was centred: give the
// label the height of its own font from the start.
void altoDeSuFuente(wxStaticText* etiqueta)
{
    // A width of -1 leaves the width to the sizer; only the minimum height is fixed.
    etiqueta->SetMinSize(wxSize(-1, etiqueta->GetCharHeight()));
}

} // namespace

wxBEGIN_EVENT_TABLE(wxAltaUsuarioDlg, wxDialog)
    EVT_CLOSE(wxAltaUsuarioDlg::OnClose)
    EVT_BUTTON(ID_WXCANCELAR, wxAltaUsuarioDlg::WxCancelarClick)
    EVT_BUTTON(ID_WXACEPTAR, wxAltaUsuarioDlg::WxAceptarClick)
wxEND_EVENT_TABLE()

wxAltaUsuarioDlg::wxAltaUsuarioDlg(wxWindow* parent, wxWindowID id, const wxString& title,
                                   const wxPoint& position, const wxSize& size, long style)
    : wxDialog(parent, id, title, position, size, style)
{
    CreateGUIControls();
}

wxAltaUsuarioDlg::~wxAltaUsuarioDlg()
{
}

void wxAltaUsuarioDlg::CreateGUIControls()
{
    WxBoxSizer1 = empezarConstruccion(this, wxHORIZONTAL);

    WxBoxSizer2 = new wxBoxSizer(wxVERTICAL);
    WxBoxSizer1->Add(WxBoxSizer2, 1, wxEXPAND | wxALIGN_CENTER | wxALL, 5);

    // This empty label and the one at the bottom are added with proportion 1 while the rows take
    // 0, so the two share the spare height and keep the form centred vertically.
    WxStaticText2 = new wxStaticText(this, ID_WXSTATICTEXT2, wxEmptyString, wxPoint(273, 5),
                                     wxDefaultSize, 0, wxT("WxStaticText2"));
    WxStaticText2->SetFont(fuenteControl());
    altoDeSuFuente(WxStaticText2);
    WxBoxSizer2->Add(WxStaticText2, 1, wxALIGN_CENTER | wxALL, 5);

    // Three rows of a label and its field; the labels share one id, and the
    // fields another.
    struct Fila
    {
        // The members are references to the window's own pointers, so the loop's assignments fill
        // WxBoxSizer3, WxStaticText1, WxDNI and the rest even though each array element is const.
        wxBoxSizer*& fila;
        wxStaticText*& etiqueta;
        const wxChar* texto;
        const wxChar* nombreEtiqueta;
        wxTextCtrl*& campo;
        long estilo;
        const wxChar* nombreCampo;
    };
    const Fila filas[] = {
        {WxBoxSizer3, WxStaticText1, wxT("DNI"), wxT("WxStaticText1"), WxDNI, 0, wxT("WxDNI")},
        {WxBoxSizer4, WxStaticText4, wxT("Nombre Completo"), wxT("WxStaticText4"), WxNombre, 0,
         wxT("WxNombre")},
        {WxBoxSizer5, WxStaticText5, wxT("Password"), wxT("WxStaticText5"), WxPassword,
         wxTE_PASSWORD, wxT("WxPassword")},
    };
    for (const Fila& f : filas) {
        f.fila = new wxBoxSizer(wxHORIZONTAL);
        WxBoxSizer2->Add(f.fila, 0, wxALIGN_CENTER | wxALL, 0);
        f.etiqueta = colocar(new wxStaticText(this, ID_WXETIQUETA, f.texto, wxPoint(5, 5),
                                              wxSize(220, 37), wxST_NO_AUTORESIZE,
                                              f.nombreEtiqueta),
                             f.fila, 0, wxALIGN_CENTER | wxALL, 5);
        f.campo = new wxTextCtrl(this, ID_WXCAMPO, wxEmptyString, wxPoint(235, 6), wxSize(311, 35),
                                 f.estilo, wxDefaultValidator, f.nombreCampo);
        // Only the password row gets this background, the same colour as the sign-in window's
        // password field.
        if (f.estilo & wxTE_PASSWORD)
            f.campo->SetBackgroundColour(wxColour(245, 237, 175));
        colocar(f.campo, f.fila, 0, wxALIGN_CENTER | wxALL, 5);
    }

    WxBoxSizer6 = new wxBoxSizer(wxHORIZONTAL);
    WxBoxSizer2->Add(WxBoxSizer6, 0, wxALL, 5);
    WxAdmin = colocar(new wxCheckBox(this, ID_WXADMIN, wxT("Administrador"), wxPoint(0, 10),
                                     wxSize(192, 27), 0, wxDefaultValidator, wxT("WxAdmin")),
                      WxBoxSizer6, 1, wxTOP, 10);

    WxBoxSizer7 = agregarAceptarCancelar(this, WxBoxSizer2, ID_WXACEPTAR, WxAceptar, ID_WXCANCELAR,
                                         WxCancelar);

    WxStaticText3 = new wxStaticText(this, ID_WXSTATICTEXT3, wxEmptyString, wxPoint(273, 320),
                                     wxDefaultSize, 0, wxT("WxStaticText3"));
    WxStaticText3->SetFont(fuenteControl());
    altoDeSuFuente(WxStaticText3);
    WxBoxSizer2->Add(WxStaticText3, 1, wxALIGN_CENTER | wxALL, 5);

    terminarConstruccion(this, wxT("Alta de usuario"), WxAceptar, Apertura::AJUSTADA);
}

void wxAltaUsuarioDlg::OnClose(wxCloseEvent& WXUNUSED(event))
{
    cerrarVentana(this);
}

void wxAltaUsuarioDlg::WxAceptarClick(wxCommandEvent& WXUNUSED(event))
{
    wxString dni = WxDNI->GetValue();
    wxString nombre = WxNombre->GetValue();
    wxString password = WxPassword->GetValue();
    // Any empty field stops here with the window still open, so the user can correct it.
    if (dni.empty() || nombre.empty() || password.empty()) {
        mostrarMensaje(wxT("Debe completar todos los campos"), MENSAJE_ERROR);
        return;
    }

    // Stored as Windows-1252 bytes: a character without such a form would be
    // altered, so the user is asked to type it differently.
    std::string nombreBytes;
    std::string passwordBytes;
    // haciaCp1252 returns whether its conversion was exact; an inexact result from either field
    // rejects the entry.
    bool nombreExacto = haciaCp1252(nombre, nombreBytes);
    bool passwordExacto = haciaCp1252(password, passwordBytes);
    if (!nombreExacto || !passwordExacto) {
        mostrarMensaje(wxT("El nombre o el password contiene caracteres no admitidos"),
                       MENSAJE_ERROR);
        return;
    }

    // The members are written only after every check has passed, so a rejected attempt leaves
    // usuario as it was.
    usuario.dni = leerDni(dni);
    usuario.nombre = nombreBytes.c_str();
    usuario.password = passwordBytes.c_str();
    usuario.administrador = WxAdmin->GetValue();

    EndDialog(RESULTADO_ACEPTADO);
}

void wxAltaUsuarioDlg::WxCancelarClick(wxCommandEvent& WXUNUSED(event))
{
    // Cancelling writes nothing to usuario.
    EndDialog(RESULTADO_CANCELADO);
}
