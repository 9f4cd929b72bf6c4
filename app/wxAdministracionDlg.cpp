/*
 * Builds the administration window and handles its seven buttons, which work on the register the
 * opener stores in listaUsuarios before ShowModal. "Volver" ends the modal loop with
 * RESULTADO_CANCELADO. "Cerrar la aplicación" asks first and ends with RESULTADO_ACEPTADO. The two
 * list buttons show the register either as text, streamed through operator<< and converted from
 * Windows-1252, or by handing the pointer to wxListaUsuariosDlg. The two file buttons take a path
 * from a text entry or a save dialog, and both write through GuardarArchivo. "Alta de usuario"
 * appends the new user only when that window is accepted.
 */
#include "wxAdministracionDlg.h"

#include <wx/filedlg.h>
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
    // listaUsuarios starts null. Only WxButton1Click checks it for null, so the other handlers
    // rely on the opener having set it.
    CreateGUIControls();
}

wxAdministracionDlg::~wxAdministracionDlg()
{
}

void wxAdministracionDlg::CreateGUIControls()
{
    WxBoxSizer1 = empezarConstruccion(this, wxHORIZONTAL);

    WxBoxSizer2 = new wxBoxSizer(wxVERTICAL);
    // Proportion 1 with centring keeps the button column in the middle of the maximized window.
    WxBoxSizer1->Add(WxBoxSizer2, 1, wxALIGN_CENTER | wxALL, 5);

    // This blank text and the one after the buttons both take proportion 1. The buttons take 0, so
    // spare height is split between the two blanks and the buttons sit centred vertically.
    WxStaticText1 = colocar(new wxStaticText(this, ID_WXSTATICTEXT1, wxT("       "),
                                             wxPoint(279, 5), wxDefaultSize, 0,
                                             wxT("WxStaticText1")),
                            WxBoxSizer2, 1, wxALIGN_CENTER | wxALL, 5);
    WxUsername = colocarEtiquetaUsuario(this, WxBoxSizer2, ID_WXUSERNAME, wxPoint(194, 67));

    // Seven buttons of one size, one under the other.
    struct Boton
    {
        // A reference to the member pointer, so the loop fills each named field.
        wxButton*& boton;
        wxWindowID id;
        const wxChar* etiqueta;
        // The rows are 51 apart: the 41-pixel button height plus 10.
        int y;
        const wxChar* nombre;
    };
    const Boton botones[] = {
        {WxButton1, ID_WXBUTTON1, wxT("Alta de usuario..."), 129, wxT("WxButton1")},
        {WxButton2, ID_WXBUTTON2, wxT("Lista de usuarios (datos adquiridos)... [Opci\u00F3n 1]"),
         180, wxT("WxButton2")},
        {WxButton7, ID_WXBUTTON7, wxT("Lista de usuarios (datos adquiridos)... [Opci\u00F3n 2]"),
         231, wxT("WxButton7")},
        {WxButton3, ID_WXBUTTON3, wxT("Salida a archivo... [Opci\u00F3n 1]"), 282,
         wxT("WxButton3")},
        {WxButton6, ID_WXBUTTON6, wxT("Salida a archivo... [Opci\u00F3n 2]"), 333,
         wxT("WxButton6")},
        {WxButton4, ID_WXBUTTON4, wxT("Cerrar la aplicaci\u00F3n"), 384, wxT("WxButton4")},
        {WxButton5, ID_WXBUTTON5, wxT("Volver a la pantalla principal"), 435, wxT("WxButton5")},
    };
    for (const Boton& b : botones)
        b.boton = colocar(new wxButton(this, b.id, b.etiqueta, wxPoint(5, b.y), wxSize(608, 41), 0,
                                       wxDefaultValidator, b.nombre),
                          WxBoxSizer2, 0, wxALIGN_CENTER | wxALL, 5);

    WxStaticText2 = colocar(new wxStaticText(this, ID_WXSTATICTEXT2, wxT("      "),
                                             wxPoint(283, 486), wxDefaultSize, 0,
                                             wxT("WxStaticText2")),
                            WxBoxSizer2, 1, wxALIGN_CENTER | wxALL, 5);

    terminarConstruccion(this, wxT("Sistema de Tavrelo (ADMINISTRACI\u00D3N)"), nullptr,
                         Apertura::MAXIMIZADA);
}

void wxAdministracionDlg::OnClose(wxCloseEvent& WXUNUSED(event))
{
    cerrarVentana(this);
}

void wxAdministracionDlg::WxButton5Click(wxCommandEvent& WXUNUSED(event))
{
    // Hands control back to the sign-in window.
    EndModal(RESULTADO_CANCELADO);
}

void wxAdministracionDlg::WxButton4Click(wxCommandEvent& WXUNUSED(event))
{
    int respuesta = mostrarMensaje(
        wxT("\u00BFEst\u00E1 seguro de que desea cerrar la aplicaci\u00F3n?"), MENSAJE_PREGUNTA,
        wxT("Sistema de Tavrelo"));
    // Any answer other than wxYES leaves the window open.
    if (respuesta == wxYES)
        EndModal(RESULTADO_ACEPTADO);
}

void wxAdministracionDlg::WxButton3Click(wxCommandEvent& WXUNUSED(event))
{
    // The default "Asistencia.txt" is a relative path, resolved against the current working
    // directory.
    wxTextEntryDialog dialogo(
        this, wxT("Ruta del archivo de destino (ej: \"C:\\Asistencia.txt\" o \"Asistencia.txt\""),
        wxT("Archivo de destino"), wxT("Asistencia.txt"), wxOK | wxCANCEL, wxDefaultPosition);
    if (dialogo.ShowModal() == wxID_OK)
        GuardarArchivo(dialogo.GetValue());
}

void wxAdministracionDlg::WxButton6Click(wxCommandEvent& WXUNUSED(event))
{
    // wxFD_OVERWRITE_PROMPT makes the dialog itself confirm replacing an existing file.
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
    // exportar opens the path converted by fn_str and calls the lambda with the stream. Its result
    // tells an open failure apart from a write failure.
    Exportado resultado = exportar(ruta.fn_str(),
                                   [this](std::ostream& os) { os << *listaUsuarios; });
    if (resultado == Exportado::NO_ABIERTO) {
        mostrarMensaje(wxT("Error al intentar abrir el archivo especificado"), MENSAJE_ERROR);
        return;
    }
    if (resultado == Exportado::NO_ESCRITO) {
        mostrarMensaje(wxT("Error al intentar escribir el archivo especificado"), MENSAJE_ERROR);
        return;
    }
    // Reached only when the export neither failed to open nor failed to write.
    mostrarMensaje(wxT("Archivo guardado satisfactoriamente"), MENSAJE_EXITO);
}

void wxAdministracionDlg::WxButton2Click(wxCommandEvent& WXUNUSED(event))
{
    std::stringstream texto;
    // The stream gets the register as Windows-1252 bytes, in the same format the file export
    // writes.
    texto << *listaUsuarios;

    wxListaUsuariosTextDlg ventana(this, 1, wxT("Lista de usuarios"), wxDefaultPosition,
                                   wxDefaultSize, ESTILO_VENTANA);
    // The bytes are converted to Unicode for the memo, so accented names show as text.
    ventana.WxMemo1->SetValue(desdeCp1252(texto.str().c_str()));
    // The result is ignored, because this view changes nothing.
    ventana.ShowModal();
}

void wxAdministracionDlg::WxButton7Click(wxCommandEvent& WXUNUSED(event))
{
    wxListaUsuariosDlg ventana(this, 1, wxT("Lista de usuarios"), wxDefaultPosition, wxDefaultSize,
                               ESTILO_VENTANA);
    // Only the pointer is handed over, so the list window reads this same register.
    ventana.listaUsuarios = listaUsuarios;
    ventana.ShowModal();
}

void wxAdministracionDlg::WxButton1Click(wxCommandEvent& WXUNUSED(event))
{
    wxAltaUsuarioDlg ventana(this, 1, wxT("Alta de usuario"), wxDefaultPosition, wxDefaultSize,
                             ESTILO_REDIMENSIONABLE);
    // The user is added only when the dialog ends accepted and a register has been set.
    if (ventana.ShowModal() == RESULTADO_ACEPTADO && listaUsuarios != nullptr) {
        listaUsuarios->agregar(ventana.usuario);
        mostrarMensaje(wxT("Persona agregada satisfactoriamente"), MENSAJE_EXITO);
    }
}
