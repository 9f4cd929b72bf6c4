#ifndef TAVRELO_WXASISTENCIADLG_H
#define TAVRELO_WXASISTENCIADLG_H

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/dialog.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "Evento.h"

// The attendance window: one event, stamped when the window is built.
class wxAsistenciaDlg : public wxDialog
{
public:
    wxAsistenciaDlg(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                    const wxSize& size, long style);
    virtual ~wxAsistenciaDlg();

    // The event filled in, owned; the opener appends a copy after
    // RESULTADO_ACEPTADO.
    Evento evento;

    // The controls, public like every window's: openers and tests reach them by
    // these names. The window owns them.
    wxStaticText* WxStaticText3;
    wxButton* WxCancelar;
    wxButton* WxAceptar;
    wxBoxSizer* WxBoxSizer5;
    wxTextCtrl* WxMemo1;
    wxStaticText* WxStaticText2;
    wxBoxSizer* WxBoxSizer4;
    wxChoice* WxChoice1;
    wxStaticText* WxStaticText1;
    wxBoxSizer* WxBoxSizer3;
    // Its label is set by the opener before ShowModal.
    wxStaticText* WxUsername;
    wxStaticText* WxStaticText4;
    wxBoxSizer* WxBoxSizer2;
    wxBoxSizer* WxBoxSizer1;

private:
    enum {
        ID_WXSTATICTEXT3 = 1016,
        ID_WXCANCELAR = 1015,
        ID_WXACEPTAR = 1014,
        ID_WXMEMO1 = 1011,
        ID_WXSTATICTEXT2 = 1010,
        ID_WXCHOICE1 = 1008,
        ID_WXSTATICTEXT1 = 1004,
        ID_WXUSERNAME = 1018,
        ID_WXSTATICTEXT4 = 1017
    };

    void WxAceptarClick(wxCommandEvent& event);
    void WxCancelarClick(wxCommandEvent& event);
    void wxAsistenciaDlgInitDialog(wxInitDialogEvent& event);
    void OnClose(wxCloseEvent& event);
    void CreateGUIControls();

    wxDECLARE_EVENT_TABLE();
};

#endif
