#include "wxAdministracionDlg.h"

#include <wx/filedlg.h>
#include <wx/msgdlg.h>
#include <wx/textdlg.h>

#include <ostream>
#include <sstream>

#include "Conversion.h"
#include "Exportacion.h"
#include "Formato.h"
#include "Marco.h"
#include "wxAltaUsuarioDlg.h"
#include "wxListaUsuariosDlg.h"
#include "wxListaUsuariosTextDlg.h"

wxBEGIN_EVENT_TABLE(wxAdministracionDlg, wxDialog)
    EVT_CLOSE(wxAdministracionDlg::OnClose)
    EVT_BUTTON(ID_WXBUTTON5, wxAdministracionDlg::WxButton5Click)
    EVT_BUTTON(ID_WXBUTTON4, wxAdministracionDlg::WxButton4Click)
    EVT_BUTTON(ID_WXBUTTON6, wxAdministracionDlg::WxButton6Click)
    EVT_BUTTON(ID_WXBUTTON3, wxAdministracionDlg::WxButton3Click)
    EVT_BUTTON(ID_WXBUTTON7, wxAdministracionDlg::WxButton7Click)
    EVT_BUTTON(ID_WXBUTTON2, wxAdministracionDlg::WxButton2Click)
    EVT_BUTTON(ID_WXBUTTON1, wxAdministracionDlg::WxButton1Click)
wxEND_EVENT_TABLE()

wxAdministracionDlg::wxAdministracionDlg(wxWindow* parent, wxWindowID id, const wxString& title,
                                         const wxPoint& position, const wxSize& size, long style)
    : wxDialog(parent, id, title, position, size, style), listaUsuarios(nullptr)
{
    CreateGUIControls();
}

wxAdministracionDlg::~wxAdministracionDlg()
{
}

wxButton* wxAdministracionDlg::agregarBoton(wxWindowID id, const wxString& etiqueta, int y,
                                            const wxString& nombre)
{
    wxButton* boton = new wxButton(this, id, etiqueta, wxPoint(5, y), wxSize(608, 41), 0,
                                   wxDefaultValidator, nombre);
    boton->SetFont(fuenteControl());
    WxBoxSizer2->Add(boton, 0, wxALIGN_CENTER | wxALL, 5);
    return boton;
}

void wxAdministracionDlg::CreateGUIControls()
{
    WxBoxSizer1 = empezarConstruccion(this, wxHORIZONTAL);

    WxBoxSizer2 = new wxBoxSizer(wxVERTICAL);
    WxBoxSizer1->Add(WxBoxSizer2, 1, wxALIGN_CENTER | wxALL, 5);

    WxStaticText1 = new wxStaticText(this, ID_WXSTATICTEXT1, wxT("       "), wxPoint(279, 5),
                                     wxDefaultSize, 0, wxT("WxStaticText1"));
    WxStaticText1->SetFont(fuenteControl());
    WxBoxSizer2->Add(WxStaticText1, 1, wxALIGN_CENTER | wxALL, 5);

    WxUsername = new wxStaticText(this, ID_WXUSERNAME, wxT("Usuario: \"XXXXXX\""),
                                  wxPoint(194, 67), wxDefaultSize, 0, wxT("WxUsername"));
    WxUsername->SetFont(fuenteControl());
    WxBoxSizer2->Add(WxUsername, 0, wxALIGN_CENTER | wxALL, 20);

    WxButton1 = agregarBoton(ID_WXBUTTON1, wxT("Alta de usuario..."), 129, wxT("WxButton1"));
    WxButton2 = agregarBoton(ID_WXBUTTON2,
                             wxT("Lista de usuarios (datos adquiridos)... [Opci\u00F3n 1]"), 180,
                             wxT("WxButton2"));
    WxButton7 = agregarBoton(ID_WXBUTTON7,
                             wxT("Lista de usuarios (datos adquiridos)... [Opci\u00F3n 2]"), 231,
                             wxT("WxButton7"));
    WxButton3 = agregarBoton(ID_WXBUTTON3, wxT("Salida a archivo... [Opci\u00F3n 1]"), 282,
                             wxT("WxButton3"));
    WxButton6 = agregarBoton(ID_WXBUTTON6, wxT("Salida a archivo... [Opci\u00F3n 2]"), 333,
                             wxT("WxButton6"));
    WxButton4 = agregarBoton(ID_WXBUTTON4, wxT("Cerrar la aplicaci\u00F3n"), 384, wxT("WxButton4"));
    WxButton5 = agregarBoton(ID_WXBUTTON5, wxT("Volver a la pantalla principal"), 435,
                             wxT("WxButton5"));

    WxStaticText2 = new wxStaticText(this, ID_WXSTATICTEXT2, wxT("      "), wxPoint(283, 486),
                                     wxDefaultSize, 0, wxT("WxStaticText2"));
    WxStaticText2->SetFont(fuenteControl());
    WxBoxSizer2->Add(WxStaticText2, 1, wxALIGN_CENTER | wxALL, 5);

    terminarConstruccion(this, wxT("Sistema de Tavrelo (ADMINISTRACI\u00D3N)"), nullptr, true);
}

void wxAdministracionDlg::OnClose(wxCloseEvent& WXUNUSED(event))
{
    cerrarVentana(this);
}

void wxAdministracionDlg::WxButton5Click(wxCommandEvent& WXUNUSED(event))
{
    EndModal(16);
}

void wxAdministracionDlg::WxButton4Click(wxCommandEvent& WXUNUSED(event))
{
    int respuesta = wxMessageBox(wxT("\u00BFEst\u00E1 seguro de que desea cerrar la aplicaci\u00F3n?"),
                                 wxT("Sistema de Tavrelo"), wxYES_NO, nullptr, -1, -1);
    if (respuesta == wxYES)
        EndModal(4);
}

void wxAdministracionDlg::WxButton3Click(wxCommandEvent& WXUNUSED(event))
{
    wxTextEntryDialog dialogo(
        this, wxT("Ruta del archivo de destino (ej: \"C:\\Asistencia.txt\" o \"Asistencia.txt\""),
        wxT("Archivo de destino"), wxT("Asistencia.txt"), wxOK | wxCANCEL, wxDefaultPosition);
    if (dialogo.ShowModal() == wxID_OK)
        GuardarArchivo(dialogo.GetValue());
}

void wxAdministracionDlg::WxButton6Click(wxCommandEvent& WXUNUSED(event))
{
    wxFileDialog dialogo(this, wxT("Archivo de destino"), wxEmptyString, wxT("Asistencia.txt"),
                         wxT("Archivos de texto (*.txt)|*.txt"), wxFD_SAVE | wxFD_OVERWRITE_PROMPT,
                         wxDefaultPosition, wxDefaultSize, wxT("filedlg"));
    // The native dialog of this toolkit drops the name that it is given.
    dialogo.SetName(wxT("filedlg"));
    if (dialogo.ShowModal() == wxID_OK)
        GuardarArchivo(dialogo.GetPath());
}

void wxAdministracionDlg::GuardarArchivo(const wxString& ruta)
{
    Exportado resultado =
        exportar(ruta.fn_str(), [this](std::ostream& os) { os << *listaUsuarios; });
    if (resultado == Exportado::NO_ABIERTO) {
        wxMessageBox(wxT("Error al intentar abrir el archivo especificado"), wxT("Message"),
                     wxOK | wxICON_EXCLAMATION, nullptr, -1, -1);
        return;
    }
    if (resultado == Exportado::NO_ESCRITO) {
        wxMessageBox(wxT("Error al intentar escribir el archivo especificado"), wxT("Message"),
                     wxOK | wxICON_EXCLAMATION, nullptr, -1, -1);
        return;
    }
    wxMessageBox(wxT("Archivo guardado satisfactoriamente"), wxT("Message"), wxOK | wxCENTRE,
                 nullptr, -1, -1);
}

void wxAdministracionDlg::WxButton2Click(wxCommandEvent& WXUNUSED(event))
{
    std::stringstream texto;
    texto << *listaUsuarios;

    wxListaUsuariosTextDlg ventana(this, 1, wxT("Lista de usuarios"), wxDefaultPosition,
                                   wxDefaultSize, ESTILO_VENTANA);
    ventana.WxMemo1->SetValue(desdeCp1252(texto.str().c_str()));
    ventana.ShowModal();
}

void wxAdministracionDlg::WxButton7Click(wxCommandEvent& WXUNUSED(event))
{
    wxListaUsuariosDlg ventana(this, 1, wxT("Lista de usuarios"), wxDefaultPosition,
                               wxDefaultSize, ESTILO_VENTANA);
    ventana.listaUsuarios = listaUsuarios;
    ventana.ShowModal();
}

void wxAdministracionDlg::WxButton1Click(wxCommandEvent& WXUNUSED(event))
{
    wxAltaUsuarioDlg ventana(this, 1, wxT("Alta de usuario"), wxDefaultPosition, wxDefaultSize,
                             ESTILO_REDIMENSIONABLE);
    if (ventana.ShowModal() == 4 && listaUsuarios != nullptr) {
        listaUsuarios->agregar(ventana.usuario);
        wxMessageBox(wxT("Persona agregada satisfactoriamente"), wxT("Message"), wxOK | wxCENTRE,
                     nullptr, -1, -1);
    }
}
