#ifndef TAVRELO_WXTAVRELODLG_H
#define TAVRELO_WXTAVRELODLG_H

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "ListaUsuarios.h"

// The sign-in window: the application's top window, owner of the register.
class wxTavreloDlg : public wxDialog
{
public:
    wxTavreloDlg(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                 const wxSize& size, long style);
    virtual ~wxTavreloDlg();

    // The controls, public like every window's: openers and tests reach them by
    // these names. The window owns them.
    wxStaticText* WxStaticText3;
    wxButton* WxButton1;
    wxTextCtrl* WxPass;
    wxStaticText* WxStaticText2;
    wxBoxSizer* WxBoxSizer4;
    wxTextCtrl* WxDNI;
    wxStaticText* WxStaticText1;
    wxBoxSizer* WxBoxSizer3;
    wxStaticText* WxStaticText4;
    wxBoxSizer* WxBoxSizer2;
    wxBoxSizer* WxBoxSizer1;
    // The register, owned from construction to destruction.
    ListaUsuarios listaUsuarios;

private:
    enum {
        ID_WXSTATICTEXT3 = 1045,
        ID_WXBUTTON1 = 1048,
        ID_WXPASS = 1035,
        ID_WXSTATICTEXT2 = 1027,
        ID_WXDNI = 1041,
        ID_WXSTATICTEXT1 = 1040,
        ID_WXSTATICTEXT4 = 1046
    };

    void WxButton1Click(wxCommandEvent& event);
    void OnClose(wxCloseEvent& event);
    void CreateGUIControls();
    void abrirAdministracion(Usuario& usuario);
    void abrirAsistencia(Usuario& usuario);

    wxDECLARE_EVENT_TABLE();
};

#endif
