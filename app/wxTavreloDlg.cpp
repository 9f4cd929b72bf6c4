/*
 * The sign-in window is the top of the application and owns the register, which it creates from
 * the configured administrator DNI and password. WxButton1Click looks up the DNI and compares the
 * typed password byte for byte with the stored one. On a match it opens either the administration
 * window, with the whole register, or the attendance window, whose accepted event is appended to
 * that user. After every attempt both fields are cleared, and only an accepted administration
 * window ends this one.
 */
#include "wxTavreloDlg.h"

#include <cstring>
#include <string>

#include "Ajustes.h"
#include "Conversion.h"
#include "Marco.h"
#include "wxAdministracionDlg.h"
#include "wxAsistenciaDlg.h"

namespace {

// The register's form of the setting; the build has refused any setting
// that would not convert exactly.
std::string passwordAdministrador()
{
    std::string bytes;
    // The setting is read as UTF-8 and turned into the register's Windows-1252 bytes.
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

    WxStaticText4 = colocar(new wxStaticText(this, ID_WXSTATICTEXT4, wxT("    "), wxPoint(157, 5),
                                             wxDefaultSize, 0, wxT("WxStaticText4")),
                            WxBoxSizer2, 1, wxALIGN_CENTER | wxALL, 5);

    WxBoxSizer3 = new wxBoxSizer(wxHORIZONTAL);
    WxBoxSizer2->Add(WxBoxSizer3, 0, wxALL, 0);

    WxStaticText1 = colocar(new wxStaticText(this, ID_WXSTATICTEXT1, wxT("DNI"), wxPoint(5, 8),
                                             wxSize(139, 27), wxST_NO_AUTORESIZE,
                                             wxT("WxStaticText1")),
                            WxBoxSizer3, 0, wxALL, 5);
    WxDNI = colocar(new wxTextCtrl(this, ID_WXDNI, wxEmptyString, wxPoint(154, 29), wxSize(191, 34),
                                   0, wxDefaultValidator, wxT("WxDNI")),
                    WxBoxSizer3, 0, wxALIGN_CENTER | wxALIGN_RIGHT | wxALL, 5);

    WxBoxSizer4 = new wxBoxSizer(wxHORIZONTAL);
    WxBoxSizer2->Add(WxBoxSizer4, 0, wxALL, 0);

    WxStaticText2 = colocar(new wxStaticText(this, ID_WXSTATICTEXT2, wxT("Contrase\u00F1a"),
                                             wxPoint(5, 8), wxSize(139, 27), wxST_NO_AUTORESIZE,
                                             wxT("WxStaticText2")),
                            WxBoxSizer4, 0, wxALIGN_CENTER | wxALL, 5);
    WxPass = new wxTextCtrl(this, ID_WXPASS, wxEmptyString, wxPoint(154, 5), wxSize(191, 34),
                            wxTE_PASSWORD, wxDefaultValidator, wxT("WxPass"));
    // The password field is tinted like the password field of the add-user window.
    WxPass->SetBackgroundColour(wxColour(245, 237, 175));
    colocar(WxPass, WxBoxSizer4, 0, wxALIGN_CENTER | wxALL, 5);

    WxButton1 = colocar(new wxButton(this, ID_WXBUTTON1, wxT("Ingresar"), wxPoint(114, 140),
                                     wxSize(121, 44), 0, wxDefaultValidator, wxT("WxButton1")),
                        WxBoxSizer2, 0, wxALIGN_RIGHT | wxALL, 5);

    WxStaticText3 = colocar(new wxStaticText(this, ID_WXSTATICTEXT3, wxT("    "), wxPoint(157, 194),
                                             wxDefaultSize, 0, wxT("WxStaticText3")),
                            WxBoxSizer2, 1, wxALIGN_CENTER | wxALL, 5);

    terminarConstruccion(this, wxT("Tavrelo"), WxButton1, Apertura::MAXIMIZADA);
}

// The handler neither skips the event nor destroys the window, so the close box leaves the sign-in
// window open.
void wxTavreloDlg::OnClose(wxCloseEvent& WXUNUSED(event))
{
    // Only "Cerrar la aplicación" ends the program.
}

void wxTavreloDlg::WxButton1Click(wxCommandEvent& WXUNUSED(event))
{
    int32_t dni = leerDni(WxDNI->GetValue());
    Usuario* usuario = listaUsuarios.buscarPorDNI(dni);
    // A DNI not in the register makes buscarPorDNI return null.
    if (usuario == nullptr) {
        mostrarMensaje(wxT("DNI desconocido"), MENSAJE_AVISO);
    } else {
        // A typed character that Windows-1252 cannot hold would have been
        // stored as '?': such a password never matches. Both passwords are
        // compared as copies of their own, which are freed at once, so that
        // neither outlives the check.
        std::string tecleada;
        bool representable = haciaCp1252(WxPass->GetValue(), tecleada);
        Cadena escrita;
        escrita = tecleada.c_str();
        Cadena guardada(usuario->password);
        // The && stops before strcmp when the typed text was not representable, so such a password
        // fails even if its '?' form would match.
        bool iguales = representable && std::strcmp(escrita.getTexto(), guardada.getTexto()) == 0;
        escrita.liberar();
        guardada.liberar();

        // A match opens administration for administrators and attendance for everyone else.
        if (!iguales)
            mostrarMensaje(wxT("Contrase\u00F1a incorrecta"), MENSAJE_AVISO);
        else if (usuario->administrador)
            abrirAdministracion(*usuario);
        else
            abrirAsistencia(*usuario);
    }

    // Clearing both fields after every outcome, success or failure, keeps a typed password from
    // staying on screen for the next person, and the focus returns to DNI for the next sign-in.
    WxDNI->SetValue(wxEmptyString);
    WxPass->SetValue(wxEmptyString);
    WxDNI->SetFocus();
}

void wxTavreloDlg::abrirAdministracion(Usuario& usuario)
{
    // The window lives on the stack and is gone when this method returns.
    wxAdministracionDlg ventana(this, 1, wxT("Sistema de Tavrelo (ADMINISTRACI\u00D3N)"),
                                wxDefaultPosition, wxDefaultSize, ESTILO_VENTANA);
    // Set before ShowModal, pointing at the register this window owns.
    ventana.listaUsuarios = &listaUsuarios;
    ventana.WxUsername->SetLabel(etiquetaUsuario(usuario));
    // Only an accepted administration window ends the sign-in window; any other result returns to
    // sign-in.
    if (ventana.ShowModal() == RESULTADO_ACEPTADO) {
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
    // The event is appended only on acceptance; its time is the moment the attendance window was
    // built, not when Aceptar was pressed.
    if (ventana.ShowModal() == RESULTADO_ACEPTADO)
        usuario.eventos.agregar(ventana.evento);
}
