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
    wxAdministracionDlg(wxWindow* parent, wxWindowID id, const wxString& title,
                        const wxPoint& pos, const wxSize& size, long style);
    virtual ~wxAdministracionDlg();

    void WxButton5Click(wxCommandEvent& event);
    void WxButton4Click(wxCommandEvent& event);
    void WxButton6Click(wxCommandEvent& event);
    void WxButton3Click(wxCommandEvent& event);
    void WxButton7Click(wxCommandEvent& event);
    void WxButton2Click(wxCommandEvent& event);
    void WxButton1Click(wxCommandEvent& event);
    void GuardarArchivo(const wxString& ruta);

    wxStaticText* WxStaticText2;
    wxButton* WxButton5;
    wxButton* WxButton4;
    wxButton* WxButton6;
    wxButton* WxButton3;
    wxButton* WxButton7;
    wxButton* WxButton2;
    wxButton* WxButton1;
    wxStaticText* WxUsername;
    wxStaticText* WxStaticText1;
    wxBoxSizer* WxBoxSizer2;
    wxBoxSizer* WxBoxSizer1;
    ListaUsuarios* listaUsuarios;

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

private:
    void OnClose(wxCloseEvent& event);
    void CreateGUIControls();
    wxButton* agregarBoton(wxWindowID id, const wxString& etiqueta, int y, const wxString& nombre);

    wxDECLARE_EVENT_TABLE();
};

#endif
