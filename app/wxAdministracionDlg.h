#ifndef TAVRELO_WXADMINISTRACIONDLG_H
#define TAVRELO_WXADMINISTRACIONDLG_H

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "ListaUsuarios.h"

// The administration window: works on the sign-in window's register.
class wxAdministracionDlg : public wxDialog
{
public:
    wxAdministracionDlg(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                        const wxSize& size, long style);
    virtual ~wxAdministracionDlg();

    // The controls, public like every window's: openers and tests reach them by
    // these names. The window owns them.
    wxStaticText* WxStaticText2;
    wxButton* WxButton5;
    wxButton* WxButton4;
    wxButton* WxButton6;
    wxButton* WxButton3;
    wxButton* WxButton7;
    wxButton* WxButton2;
    wxButton* WxButton1;
    // Its label is set by the opener before ShowModal.
    wxStaticText* WxUsername;
    wxStaticText* WxStaticText1;
    wxBoxSizer* WxBoxSizer2;
    wxBoxSizer* WxBoxSizer1;
    // The sign-in window's register, set by the opener before ShowModal; not
    // owned.
    ListaUsuarios* listaUsuarios;

private:
    enum {
        ID_WXSTATICTEXT2 = 1031,
        ID_WXBUTTON5 = 1029,
        ID_WXBUTTON4 = 1028,
        ID_WXBUTTON6 = 1034,
        ID_WXBUTTON3 = 1027,
        ID_WXBUTTON7 = 1035,
        ID_WXBUTTON2 = 1026,
        ID_WXBUTTON1 = 1025,
        ID_WXUSERNAME = 1033,
        ID_WXSTATICTEXT1 = 1009
    };

    void WxButton5Click(wxCommandEvent& event);
    void WxButton4Click(wxCommandEvent& event);
    void WxButton6Click(wxCommandEvent& event);
    void WxButton3Click(wxCommandEvent& event);
    void WxButton7Click(wxCommandEvent& event);
    void WxButton2Click(wxCommandEvent& event);
    void WxButton1Click(wxCommandEvent& event);
    void GuardarArchivo(const wxString& ruta);
    void OnClose(wxCloseEvent& event);
    void CreateGUIControls();

    wxDECLARE_EVENT_TABLE();
};

#endif
