#ifndef TAVRELO_WXLISTAUSUARIOSDLG_H
#define TAVRELO_WXLISTAUSUARIOSDLG_H

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "ListaUsuarios.h"

// The register as two linked lists: users, and the events of the user
// selected last.
class wxListaUsuariosDlg : public wxDialog
{
public:
    wxListaUsuariosDlg(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                       const wxSize& size, long style);
    virtual ~wxListaUsuariosDlg();

    // The controls, public like every window's: openers and tests reach them by
    // these names. The window owns them.
    wxButton* WxButton1;
    wxListCtrl* WxListCtrl2;
    wxStaticText* WxStaticText2;
    wxListCtrl* WxListCtrl1;
    wxStaticText* WxStaticText1;
    wxBoxSizer* WxBoxSizer1;
    // The register to show, set by the opener before ShowModal; not owned.
    ListaUsuarios* listaUsuarios;

private:
    enum {
        ID_WXBUTTON1 = 1006,
        ID_WXLISTCTRL2 = 1005,
        ID_WXSTATICTEXT2 = 1004,
        ID_WXLISTCTRL1 = 1003,
        ID_WXSTATICTEXT1 = 1002
    };

    void CargarUsuarios();
    void CargarEventos(long item);
    void AjustarColumnas(wxListCtrl* lista);
    void wxListaUsuariosDlgInitDialog(wxInitDialogEvent& event);
    void WxButton1Click(wxCommandEvent& event);
    void listCtrlSelected(wxListEvent& event);
    void listCtrlDeselected(wxListEvent& event);
    void OnClose(wxCloseEvent& event);
    void CreateGUIControls();

    wxDECLARE_EVENT_TABLE();
};

#endif
