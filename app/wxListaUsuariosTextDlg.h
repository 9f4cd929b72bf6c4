#ifndef TAVRELO_WXLISTAUSUARIOSTEXTDLG_H
#define TAVRELO_WXLISTAUSUARIOSTEXTDLG_H

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

// The register as read-only text, a snapshot set by the opener.
class wxListaUsuariosTextDlg : public wxDialog
{
public:
    wxListaUsuariosTextDlg(wxWindow* parent, wxWindowID id, const wxString& title,
                           const wxPoint& pos, const wxSize& size, long style);
    virtual ~wxListaUsuariosTextDlg();

    // The controls, public like every window's: openers and tests reach them by
    // these names. The window owns them.
    wxButton* WxButton1;
    // Its text, the register as text, is set by the opener before ShowModal.
    wxTextCtrl* WxMemo1;
    wxBoxSizer* WxBoxSizer1;

private:
    enum { ID_WXBUTTON1 = 1010, ID_WXMEMO1 = 1009 };

    void WxButton1Click(wxCommandEvent& event);
    void OnClose(wxCloseEvent& event);
    void CreateGUIControls();

    wxDECLARE_EVENT_TABLE();
};

#endif
