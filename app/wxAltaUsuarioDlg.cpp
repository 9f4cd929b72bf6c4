#include "wxAltaUsuarioDlg.h"

#include <wx/msgdlg.h>

#include <string>

#include "Conversion.h"
#include "Marco.h"

namespace {

// Until the window is first shown the toolkit measures an empty label with
// the default font, and the window would grow after it was centred: give the
// label the height of its own font from the start.
void altoDeSuFuente(wxStaticText* etiqueta)
{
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

wxBoxSizer* wxAltaUsuarioDlg::agregarFila(wxStaticText*& etiqueta, const wxString& texto,
                                          const wxString& nombreEtiqueta, wxTextCtrl*& campo,
                                          long estilo, const wxString& nombreCampo)
{
    wxBoxSizer* fila = new wxBoxSizer(wxHORIZONTAL);
    WxBoxSizer2->Add(fila, 0, wxALIGN_CENTER | wxALL, 0);

    etiqueta = new wxStaticText(this, ID_WXETIQUETA, texto, wxPoint(5, 5), wxSize(220, 37),
                                wxST_NO_AUTORESIZE, nombreEtiqueta);
    etiqueta->SetFont(fuenteControl());
    fila->Add(etiqueta, 0, wxALIGN_CENTER | wxALL, 5);

    campo = new wxTextCtrl(this, ID_WXCAMPO, wxEmptyString, wxPoint(235, 6), wxSize(311, 35),
                           estilo, wxDefaultValidator, nombreCampo);
    if (estilo & wxTE_PASSWORD)
        campo->SetBackgroundColour(wxColour(245, 237, 175));
    campo->SetFont(fuenteControl());
    fila->Add(campo, 0, wxALIGN_CENTER | wxALL, 5);
    return fila;
}

void wxAltaUsuarioDlg::CreateGUIControls()
{
    WxBoxSizer1 = empezarConstruccion(this, wxHORIZONTAL);

    WxBoxSizer2 = new wxBoxSizer(wxVERTICAL);
    WxBoxSizer1->Add(WxBoxSizer2, 1, wxEXPAND | wxALIGN_CENTER | wxALL, 5);

    WxStaticText2 = new wxStaticText(this, ID_WXSTATICTEXT2, wxEmptyString, wxPoint(273, 5),
                                     wxDefaultSize, 0, wxT("WxStaticText2"));
    WxStaticText2->SetFont(fuenteControl());
    altoDeSuFuente(WxStaticText2);
    WxBoxSizer2->Add(WxStaticText2, 1, wxALIGN_CENTER | wxALL, 5);

    WxBoxSizer3 = agregarFila(WxStaticText1, wxT("DNI"), wxT("WxStaticText1"), WxDNI, 0,
                              wxT("WxDNI"));
    WxBoxSizer4 = agregarFila(WxStaticText4, wxT("Nombre Completo"), wxT("WxStaticText4"),
                              WxNombre, 0, wxT("WxNombre"));
    WxBoxSizer5 = agregarFila(WxStaticText5, wxT("Password"), wxT("WxStaticText5"), WxPassword,
                              wxTE_PASSWORD, wxT("WxPassword"));

    WxBoxSizer6 = new wxBoxSizer(wxHORIZONTAL);
    WxBoxSizer2->Add(WxBoxSizer6, 0, wxALL, 5);

    WxAdmin = new wxCheckBox(this, ID_WXADMIN, wxT("Administrador"), wxPoint(0, 10),
                             wxSize(192, 27), 0, wxDefaultValidator, wxT("WxAdmin"));
    WxAdmin->SetFont(fuenteControl());
    WxBoxSizer6->Add(WxAdmin, 1, wxTOP, 10);

    WxBoxSizer7 = new wxBoxSizer(wxHORIZONTAL);
    WxBoxSizer2->Add(WxBoxSizer7, 0, wxALIGN_CENTER | wxTOP, 30);

    WxAceptar = new wxButton(this, ID_WXACEPTAR, wxT("Aceptar"), wxPoint(5, 5), wxSize(118, 73),
                             0, wxDefaultValidator, wxT("WxAceptar"));
    WxAceptar->SetFont(fuenteControl());
    WxBoxSizer7->Add(WxAceptar, 0, wxALIGN_CENTER | wxALL, 5);

    WxCancelar = new wxButton(this, ID_WXCANCELAR, wxT("Cancelar"), wxPoint(133, 5),
                              wxSize(118, 73), 0, wxDefaultValidator, wxT("WxCancelar"));
    WxCancelar->SetFont(fuenteControl());
    WxBoxSizer7->Add(WxCancelar, 0, wxALIGN_CENTER | wxALL, 5);

    WxStaticText3 = new wxStaticText(this, ID_WXSTATICTEXT3, wxEmptyString, wxPoint(273, 320),
                                     wxDefaultSize, 0, wxT("WxStaticText3"));
    WxStaticText3->SetFont(fuenteControl());
    altoDeSuFuente(WxStaticText3);
    WxBoxSizer2->Add(WxStaticText3, 1, wxALIGN_CENTER | wxALL, 5);

    terminarConstruccion(this, wxT("Alta de usuario"), WxAceptar, false);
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
    if (dni.empty() || nombre.empty() || password.empty()) {
        wxMessageBox(wxT("Debe completar todos los campos"), wxT("Message"),
                     wxOK | wxICON_EXCLAMATION, nullptr, -1, -1);
        return;
    }

    // Stored as Windows-1252 bytes: a character without such a form would be
    // altered, so the user is asked to type it differently.
    std::string nombreBytes;
    std::string passwordBytes;
    bool nombreExacto = haciaCp1252(nombre, nombreBytes);
    bool passwordExacto = haciaCp1252(password, passwordBytes);
    if (!nombreExacto || !passwordExacto) {
        wxMessageBox(wxT("El nombre o el password contiene caracteres no admitidos"),
                     wxT("Message"), wxOK | wxICON_EXCLAMATION, nullptr, -1, -1);
        return;
    }

    usuario.dni = leerDni(dni);
    usuario.nombre = nombreBytes.c_str();
    usuario.password = passwordBytes.c_str();
    usuario.administrador = WxAdmin->GetValue();

    EndDialog(4);
}

void wxAltaUsuarioDlg::WxCancelarClick(wxCommandEvent& WXUNUSED(event))
{
    EndDialog(16);
}
