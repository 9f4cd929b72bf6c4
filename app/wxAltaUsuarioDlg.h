#ifndef TAVRELO_WXALTAUSUARIODLG_H
#define TAVRELO_WXALTAUSUARIODLG_H

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/dialog.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "Usuario.h"

// The add-user window: fills one user, which its opener appends.
class wxAltaUsuarioDlg : public wxDialog
{
public:
    wxAltaUsuarioDlg(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                     const wxSize& size, long style);
    virtual ~wxAltaUsuarioDlg();

    // The user filled in, owned; the opener appends a copy after
    // RESULTADO_ACEPTADO.
    Usuario usuario;

    // The controls, public like every window's: openers and tests reach them by
    // these names. The window owns them.
    wxStaticText* WxStaticText3;
    wxButton* WxCancelar;
    wxButton* WxAceptar;
    wxBoxSizer* WxBoxSizer7;
    wxCheckBox* WxAdmin;
    wxBoxSizer* WxBoxSizer6;
    wxTextCtrl* WxPassword;
    wxStaticText* WxStaticText5;
    wxBoxSizer* WxBoxSizer5;
    wxTextCtrl* WxNombre;
    wxStaticText* WxStaticText4;
    wxBoxSizer* WxBoxSizer4;
    wxTextCtrl* WxDNI;
    wxStaticText* WxStaticText1;
    wxBoxSizer* WxBoxSizer3;
    wxStaticText* WxStaticText2;
    wxBoxSizer* WxBoxSizer2;
    wxBoxSizer* WxBoxSizer1;

private:
    enum {
        ID_WXSTATICTEXT3 = 1013,
        ID_WXCANCELAR = 1025,
        ID_WXACEPTAR = 1024,
        ID_WXADMIN = 1029,
        ID_WXETIQUETA = 1015, // the three labels share it
        ID_WXCAMPO = 1016,    // and the three fields this one
        ID_WXSTATICTEXT2 = 1012
    };

    void WxCancelarClick(wxCommandEvent& event);
    void WxAceptarClick(wxCommandEvent& event);
    void OnClose(wxCloseEvent& event);
    void CreateGUIControls();

    wxDECLARE_EVENT_TABLE();
};

#endif
