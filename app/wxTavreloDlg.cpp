#include "wxTavreloDlg.h"

#include <wx/msgdlg.h>

#include <cstring>
#include <string>

#include "Ajustes.h"
#include "Conversion.h"
#include "Marco.h"
#include "wxAdministracionDlg.h"
#include "wxAsistenciaDlg.h"

namespace {

std::string passwordAdministrador()
{
    std::string bytes;
    haciaCp1252(wxString::FromUTF8(ajustePasswordAdministrador()), bytes);
    return bytes;
}

wxString etiquetaUsuario(const Usuario& usuario)
{
    return wxString(wxT("Usuario: \"")) + desdeCp1252(usuario.nombre.getTexto()) + wxT("\"");
}

} // namespace

wxBEGIN_EVENT_TABLE(wxTavreloDlg, wxDialog)
    EVT_CLOSE(wxTavreloDlg::OnClose)
    EVT_BUTTON(ID_WXBUTTON1, wxTavreloDlg::WxButton1Click)
wxEND_EVENT_TABLE()

wxTavreloDlg::wxTavreloDlg(wxWindow* parent, wxWindowID id, const wxString& title,
                           const wxPoint& position, const wxSize& size, long style)
    : wxDialog(parent, id, title, position, size, style),
      listaUsuarios(ajusteDniAdministrador(), passwordAdministrador().c_str())
{
    CreateGUIControls();
}

wxTavreloDlg::~wxTavreloDlg()
{
}

void wxTavreloDlg::CreateGUIControls()
{
    WxBoxSizer1 = empezarConstruccion(this, wxVERTICAL);

    WxBoxSizer2 = new wxBoxSizer(wxVERTICAL);
    WxBoxSizer1->Add(WxBoxSizer2, 1, wxALIGN_CENTER | wxALL, 5);

    WxStaticText4 = new wxStaticText(this, ID_WXSTATICTEXT4, wxT("    "), wxPoint(157, 5),
                                     wxDefaultSize, 0, wxT("WxStaticText4"));
    WxStaticText4->SetFont(fuenteControl());
    WxBoxSizer2->Add(WxStaticText4, 1, wxALIGN_CENTER | wxALL, 5);

    WxBoxSizer3 = new wxBoxSizer(wxHORIZONTAL);
    WxBoxSizer2->Add(WxBoxSizer3, 0, wxALL, 0);

    WxStaticText1 = new wxStaticText(this, ID_WXSTATICTEXT1, wxT("DNI"), wxPoint(5, 8),
                                     wxSize(139, 27), wxST_NO_AUTORESIZE, wxT("WxStaticText1"));
    WxStaticText1->SetFont(fuenteControl());
    WxBoxSizer3->Add(WxStaticText1, 0, wxALL, 5);

    WxDNI = new wxTextCtrl(this, ID_WXDNI, wxEmptyString, wxPoint(154, 29), wxSize(191, 34), 0,
                           wxDefaultValidator, wxT("WxDNI"));
    WxDNI->SetFont(fuenteControl());
    WxBoxSizer3->Add(WxDNI, 0, wxALIGN_CENTER | wxALIGN_RIGHT | wxALL, 5);

    WxBoxSizer4 = new wxBoxSizer(wxHORIZONTAL);
    WxBoxSizer2->Add(WxBoxSizer4, 0, wxALL, 0);

    WxStaticText2 = new wxStaticText(this, ID_WXSTATICTEXT2, wxT("Contrase\u00F1a"), wxPoint(5, 8),
                                     wxSize(139, 27), wxST_NO_AUTORESIZE, wxT("WxStaticText2"));
    WxStaticText2->SetFont(fuenteControl());
    WxBoxSizer4->Add(WxStaticText2, 0, wxALIGN_CENTER | wxALL, 5);

    WxPass = new wxTextCtrl(this, ID_WXPASS, wxEmptyString, wxPoint(154, 5), wxSize(191, 34),
                            wxTE_PASSWORD, wxDefaultValidator, wxT("WxPass"));
    WxPass->SetBackgroundColour(wxColour(245, 237, 175));
    WxPass->SetFont(fuenteControl());
    WxBoxSizer4->Add(WxPass, 0, wxALIGN_CENTER | wxALL, 5);

    WxButton1 = new wxButton(this, ID_WXBUTTON1, wxT("Ingresar"), wxPoint(114, 140),
                             wxSize(121, 44), 0, wxDefaultValidator, wxT("WxButton1"));
    WxButton1->SetFont(fuenteControl());
    WxBoxSizer2->Add(WxButton1, 0, wxALIGN_RIGHT | wxALL, 5);

    WxStaticText3 = new wxStaticText(this, ID_WXSTATICTEXT3, wxT("    "), wxPoint(157, 194),
                                     wxDefaultSize, 0, wxT("WxStaticText3"));
    WxStaticText3->SetFont(fuenteControl());
    WxBoxSizer2->Add(WxStaticText3, 1, wxALIGN_CENTER | wxALL, 5);

    terminarConstruccion(this, wxT("Tavrelo"), WxButton1, true);
}

void wxTavreloDlg::OnClose(wxCloseEvent& WXUNUSED(event))
{
    // Only "Cerrar la aplicación" ends the program.
}

void wxTavreloDlg::WxButton1Click(wxCommandEvent& WXUNUSED(event))
{
    int32_t dni = leerDni(WxDNI->GetValue());
    Usuario* usuario = listaUsuarios.buscarPorDNI(dni);
    if (usuario == nullptr) {
        wxMessageBox(wxT("DNI desconocido"), wxT("Message"), wxOK | wxCENTRE | wxICON_EXCLAMATION,
                     nullptr, -1, -1);
    } else {
        // A typed character that Windows-1252 cannot hold would have been
        // stored as '?': such a password never matches.
        std::string tecleada;
        bool representable = haciaCp1252(WxPass->GetValue(), tecleada);
        Cadena escrita;
        escrita = tecleada.c_str();
        Cadena guardada(usuario->password);
        bool iguales = representable && std::strcmp(escrita.getTexto(), guardada.getTexto()) == 0;
        escrita.liberar();
        guardada.liberar();

        if (!iguales)
            wxMessageBox(wxT("Contrase\u00F1a incorrecta"), wxT("Message"),
                         wxOK | wxCENTRE | wxICON_EXCLAMATION, nullptr, -1, -1);
        else if (usuario->administrador)
            abrirAdministracion(*usuario);
        else
            abrirAsistencia(*usuario);
    }

    WxDNI->SetValue(wxEmptyString);
    WxPass->SetValue(wxEmptyString);
    WxDNI->SetFocus();
}

void wxTavreloDlg::abrirAdministracion(Usuario& usuario)
{
    wxAdministracionDlg ventana(this, 1, wxT("Sistema de Tavrelo (ADMINISTRACI\u00D3N)"),
                                wxDefaultPosition, wxDefaultSize, ESTILO_VENTANA);
    ventana.listaUsuarios = &listaUsuarios;
    ventana.WxUsername->SetLabel(etiquetaUsuario(usuario));
    if (ventana.ShowModal() == 4) {
        Destroy();
        // The toolkit hides a window queued for deletion only while another
        // one is shown, and the ended administration window no longer is.
        Hide();
    }
}

void wxTavreloDlg::abrirAsistencia(Usuario& usuario)
{
    wxAsistenciaDlg ventana(this, 1, wxT("Asistencia"), wxDefaultPosition, wxDefaultSize,
                            ESTILO_VENTANA);
    ventana.WxUsername->SetLabel(etiquetaUsuario(usuario));
    if (ventana.ShowModal() == 4)
        usuario.eventos.agregar(ventana.evento);
}
