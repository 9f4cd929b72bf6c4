/*
 * Shows the register as read-only, wrapped text in one large field with a Cerrar button. The
 * opener fills WxMemo1 before ShowModal; the window itself only lays out the controls and closes.
 */
#include "wxListaUsuariosTextDlg.h"

#include "Marco.h"

wxBEGIN_EVENT_TABLE(wxListaUsuariosTextDlg, wxDialog)
    EVT_CLOSE(wxListaUsuariosTextDlg::OnClose)
    EVT_BUTTON(ID_WXBUTTON1, wxListaUsuariosTextDlg::WxButton1Click)
wxEND_EVENT_TABLE()

wxListaUsuariosTextDlg::wxListaUsuariosTextDlg(wxWindow* parent, wxWindowID id,
                                               const wxString& title, const wxPoint& position,
                                               const wxSize& size, long style)
    : wxDialog(parent, id, title, position, size, style)
{
    CreateGUIControls();
}

wxListaUsuariosTextDlg::~wxListaUsuariosTextDlg()
{
}

void wxListaUsuariosTextDlg::CreateGUIControls()
{
    WxBoxSizer1 = empezarConstruccion(this, wxVERTICAL);

    WxMemo1 = new wxTextCtrl(this, ID_WXMEMO1, wxEmptyString, wxPoint(5, 5), wxSize(600, 400),
                             wxTE_MULTILINE | wxTE_READONLY | wxTE_CHARWRAP | wxTE_WORDWRAP,
                             wxDefaultValidator, wxT("WxMemo1"));
    // A multi-line field has no length limit here, and the toolkit refuses
    // to be asked for none (SetMaxLength is for single-line fields only).
    WxMemo1->SetFocus();
    WxMemo1->SetInsertionPointEnd();
    // Proportion 1 with wxEXPAND lets the text take all spare space, while the button below keeps
    // its own size.
    colocar(WxMemo1, WxBoxSizer1, 1, wxEXPAND | wxALL, 5);

    WxButton1 = colocar(new wxButton(this, ID_WXBUTTON1, wxT("Cerrar"), wxPoint(247, 440),
                                     wxSize(115, 49), 0, wxDefaultValidator, wxT("WxButton1")),
                        WxBoxSizer1, 0, wxALIGN_CENTER | wxALL, 30);

    terminarConstruccion(this, wxT("Lista de usuarios"), nullptr, Apertura::MAXIMIZADA);
}

void wxListaUsuariosTextDlg::OnClose(wxCloseEvent& WXUNUSED(event))
{
    cerrarVentana(this);
}

void wxListaUsuariosTextDlg::WxButton1Click(wxCommandEvent& WXUNUSED(event))
{
    // The button ends the window the same way as the close box, through cerrarVentana.
    cerrarVentana(this);
}
